#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace engine {

/// A track and a handle beside a scroll view: its value, 0 at the content's left edge and 1 at its right, follows
/// the view's horizontal position, and setting it, or dragging the handle, scrolls the view there. It may hide while
/// the view's content fits across its window, as there is then nothing to scroll.
class Scrollbar : public Slider {
public:
    static void Describe(Type<Scrollbar>& type);

    Ref<ScrollView> scrollView;  ///< May be absent: then it is a plain slider.
    bool hidesWhileContentFits = false;

protected:
    void OnValueSet() override;
    void Advance(float seconds) override;

private:
    /// Draws the track and the handle, which take touches, or neither.
    void Show(bool shown);

    bool following = false;  ///< The value is being taken from the view, and is not to be given back to it.
};

}  // namespace engine
