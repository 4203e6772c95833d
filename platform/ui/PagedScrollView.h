#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace engine {

/// A horizontal scroll view that settles on a page. The content's children are the pages: it puts them side by side,
/// one view's width apart, in a content that is centred on its pivot. A quick swipe turns one page.
class PagedScrollView : public ScrollView {
public:
    PagedScrollView() { vertical = false; }
    static void Describe(Type<PagedScrollView>& type);

    int pageCount() const;
    int currentPage() const;

    /// Both clamp the index and make it the current page at once; the first then glides there.
    void LerpToPage(int index);
    void SetPage(int index);
    /// For arrow buttons: these raise `onStep`, then glide.
    void NextPage() { Step(1); }
    void PreviousPage() { Step(-1); }

    void OnEndDrag(const PointerEvent& event) override;

    Ref<Transform> pageDots;  ///< Its children's images show the current page with the two sprites. May be absent.
    Ref<Sprite> dotOn;
    Ref<Sprite> dotOff;
    float glideRate = 10;  ///< Each frame covers this, times its seconds, of the way that is left.

    Event<> onStep;
    Event<int> onPageChanged;

protected:
    void OnEnable() override { Arrange(); }
    void Advance(float seconds) override;
    void Coast(float seconds) override;

private:
    void Step(int pages);
    /// Lays the pages out again if their number or the view's size has changed.
    void Arrange();
    void ShowDots();
    Vec2 PositionOf(int index) const;

    int page = 0;
    int arrangedCount = -1;
    Vec2 arrangedSize;
};

}  // namespace engine
