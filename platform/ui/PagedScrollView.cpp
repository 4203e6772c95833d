/*
 * Keeps a current page and steers the content towards it. Choosing a page only changes the index,
 * the dots and the event; Coast then moves the content a little at a time, while SetPage puts it
 * there at once. Each Advance first checks the layout, so that the glide aims at positions that
 * fit the present page count and view size.
 */
#include "platform/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Image.h"

namespace engine {
namespace {

constexpr float kSwipeSpeed = 400;  // Units a second.
constexpr float kArrivedDistance = 0.5f;
constexpr Vec2 kCenter{0.5f, 0.5f};

}  // namespace

void PagedScrollView::Describe(Type<PagedScrollView>& type) {
    type.Base<ScrollView>()
        .Field("startingPage", &PagedScrollView::page)
        .Field("pageDots", &PagedScrollView::pageDots)
        .Field("dotOn", &PagedScrollView::dotOn)
        .Field("dotOff", &PagedScrollView::dotOff)
        .Field("glideRate", &PagedScrollView::glideRate)
        .Field("onStep", &PagedScrollView::onStep)
        .Field("onPageChanged", &PagedScrollView::onPageChanged)
        .Method("LerpToPage", &PagedScrollView::LerpToPage)
        .Method("SetPage", &PagedScrollView::SetPage)
        .Method("NextPage", &PagedScrollView::NextPage)
        .Method("PreviousPage", &PagedScrollView::PreviousPage);
}

int PagedScrollView::pageCount() const { return content ? content->transform().ChildCount() : 0; }

// Clamped on reading, as pages may come and go after the index was stored. The lower bound is
// applied last, so that no pages gives 0 and not -1.
int PagedScrollView::currentPage() const { return std::max(std::min(page, pageCount() - 1), 0); }

// Where the content must stand for the page to fill the view. Three pages in a view 300 wide give
// 300, 0 and -300.
Vec2 PagedScrollView::PositionOf(int index) const {
    return {view().size().x * (static_cast<float>(pageCount() - 1) / 2 - static_cast<float>(index)), 0};
}

void PagedScrollView::LerpToPage(int index) {
    const int before = currentPage();
    page = index;
    page = currentPage();
    ShowDots();
    if (page != before) onPageChanged.Raise(currentPage());
}

void PagedScrollView::SetPage(int index) {
    LerpToPage(index);
    if (content) MoveContentTo(PositionOf(currentPage()));
}

void PagedScrollView::Step(int pages) {
    onStep.Raise();
    LerpToPage(currentPage() + pages);
}

void PagedScrollView::OnEndDrag(const PointerEvent& event) {
    // Read before the base class handles the event, which may end the drag; only that change
    // settles a page.
    const bool wasDragging = IsDragging();
    ScrollView::OnEndDrag(event);
    if (!wasDragging || IsDragging() || !content) return;

    // The inverse of PositionOf: with three pages 300 wide and the content at 100, (300 - 100) /
    // 300 rounds to page 1.
    int nearest = Math::RoundToInt((PositionOf(0).x - content->anchoredPosition().x) / view().size().x);
    // A swipe counts only if the drag has not already reached another page, so that it never turns
    // two. Content moving left brings the next page.
    if (nearest == currentPage() && std::abs(velocity.x) > kSwipeSpeed) nearest += velocity.x < 0 ? 1 : -1;
    LerpToPage(nearest);
}

void PagedScrollView::Advance(float seconds) {
    Arrange();
    ScrollView::Advance(seconds);
}

void PagedScrollView::Coast(float seconds) {
    StopMovement();
    const Vec2 target = PositionOf(currentPage());
    const Vec2 next = Lerp(content->anchoredPosition(), target, glideRate * seconds);
    // Each step covers a share of what is left, so it would creep without arriving: at rate 10,
    // 0.02 seconds turn 100 into 80. Within half a unit it lands exactly.
    MoveContentTo(std::abs(next.x - target.x) < kArrivedDistance ? target : next);
}

void PagedScrollView::Arrange() {
    if (!content || (arrangedCount == pageCount() && arrangedSize == view().size())) return;
    arrangedCount = pageCount();
    arrangedSize = view().size();

    content->SetAnchors(kCenter, kCenter);
    content->SetPivot(kCenter);
    content->SetSizeDelta(arrangedSize * Vec2{static_cast<float>(arrangedCount), 1});
    content->SetAnchoredPosition(PositionOf(currentPage()));
    for (int index = 0; index < pageCount(); ++index) {
        RectTransform& sheet = content->transform().Child(index).object().rect();
        // With anchors apart, the size delta is relative to the parent and would be wrong once
        // they meet, so the sheet gets the view's size. Others keep their own.
        if (sheet.anchorMin() != sheet.anchorMax()) {
            sheet.SetSizeDelta(arrangedSize);
        }
        sheet.SetAnchors(kCenter, kCenter);
        // The opposite of the content's position for this page, so that the two cancel and the
        // page lies in the middle of the view.
        sheet.SetAnchoredPosition(-PositionOf(index));
    }
    ShowDots();
}

void PagedScrollView::ShowDots() {
    for (int index = 0; pageDots && index < pageDots->ChildCount(); ++index) {
        const Ref<Image> dot = pageDots->Child(index).object().GetComponent<Image>();
        if (dot) dot->sprite = index == currentPage() ? dotOn : dotOff;
    }
}

}  // namespace engine
