/*
 * Slides a row of tiles half a canvas width apart and centres one by moving the content to minus
 * the spacing times selectedIndex. Next, Previous, the horizontal axis and SelectIndex pick a tile
 * first and then move the content to it. A drag works the other way round: tiles write
 * selectedIndex as they pass the middle, and once the coast slows the view snaps to the last one
 * that did. Animated moves end in Tween, and the scrolling and isSnapping flags hold back further
 * input meanwhile. A separate component reports turns of the screen.
 */
#include "games/colouring/carousel/CarouselView.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "container/Debug.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace Vexlo {

using namespace engine;

namespace {

constexpr float kSnapBelowSpeed = 500;
constexpr float kSnapSeconds = 0.1f;
// isSnapping outlasts the tween by this long, which holds back the axis and any new snap.
constexpr float kSnapCoolingSeconds = 1;
constexpr int kWidthTries = 10;
// In world units, like the distances in UpdateScale; FitTileWidth divides it by the canvas scale
// to use it on a local width.
constexpr float kRightWindowExtra = 200;
constexpr float kOnTileDistance = 0.5f;  ///< Of the content from its centred tile's place, in its parent's units.

Ref<RectTransform> UiCanvasRect() {
    const Ref<SceneObject> canvas = SceneObject::Find("UICanvas");
    return canvas ? Ref<RectTransform>(&canvas->rect()) : nullptr;
}

}  // namespace

void CarouselView::Describe(Type<CarouselView>& type) {
    type.Field("maxScale", &CarouselView::maxScale)
        .Field("minScale", &CarouselView::minScale)
        .Field("axisSlideDuration", &CarouselView::axisSlideDuration)
        .Field("indexChangedDelegate", &CarouselView::indexChangedDelegate)
        .Field("selectedIndex", &CarouselView::selectedIndex)
        .Field("overrideItemPositions", &CarouselView::overrideItemPositions)
        .Field("fitTileWidths", &CarouselView::fitTileWidths)
        .Method("Next", &CarouselView::Next)
        .Method("Previous", &CarouselView::Previous)
        .Method("snappingOff", &CarouselView::snappingOff);
}

// Without a "Viewport/Content" child the tile count stays 0, so SelectIndex refuses every index
// and the moves do nothing.
void CarouselView::OnCreate() {
    if (const Ref<Transform> content = transform().Find("Viewport/Content")) contentT = &content->object().rect();
    rectT = &rect();
    scrollT = GetComponent<ScrollView>();
}

// Keeps the old width and canvas when there is no object named "UICanvas", so a caller may simply
// try again.
void CarouselView::ReadViewWidth() {
    if (const Ref<RectTransform> canvas = UiCanvasRect()) {
        parentCanvas = canvas->object().GetComponent<Canvas>();
        viewWidth = canvas->rect().width;
    }
}

int CarouselView::TileCount() const { return contentT ? contentT->transform().ChildCount() : 0; }

Ref<Transform> CarouselView::Tile(int index) const {
    if (!contentT || index < 0 || index >= TileCount()) return nullptr;
    return &contentT->transform().Child(index);
}

void CarouselView::OnStart() {
    Debug::Log("LOADED");
    scrolling = false;
    ReadViewWidth();
    if (overrideItemPositions && contentT) {
        // One spacing is left free at either end. With a view 800 wide and three tiles the spacing
        // is 400, the content 1600 wide, and the tiles stand at 400, 800 and 1200.
        contentT->SetSize({Spacing() * (TileCount() + 1), contentT->size().y});
        for (int k = 0; k < TileCount(); ++k) {
            Transform& tile = contentT->transform().Child(k);
            const Vec3 place = tile.localPosition();
            tile.SetLocalPosition({Spacing() * (k + 1), place.y, place.z});
            if (fitTileWidths) FitTileWidth(tile.object().rect());
        }
    }
    if (scrollT) scrollT->onValueChanged.Add(this, &CarouselView::ScrollChanged);
}

void CarouselView::FitTileWidth(RectTransform& tile) const {
    // A tile claims the middle while it stands from half its width left of the middle to half its width and the
    // window's extra right of it. A tile as wide on the screen as the spacing less that extra has its window begin
    // where its neighbour's ends: a drag turns to the next tile as far short of half way as it turns back to the
    // last one past it, and no narrower or wider tile brings both turns nearer half way.
    const float canvasScale = parentCanvas ? parentCanvas->transform().localScale().x : 1;
    // With a spacing of 400 and a canvas scale of 2 the width is 400 - 100 = 300, or 600 in world
    // units. The window then runs from -300 to 500, which is 800 long and exactly one spacing at
    // that scale.
    const float width = std::max(0.f, Spacing() - kRightWindowExtra / canvasScale);
    tile.SetSize({width, tile.size().y});
}

void CarouselView::ReportIndex() {
    if (indexChangedDelegate) indexChangedDelegate->Send("IndexChanged", selectedIndex + 1, Receiver::Optional);
}

// Runs on each movement of the scroll view. A released coast at speed 1200 only marks the content
// as scrolling; at 300 it is handed to the snap. A speed of exactly 0 starts no snap here, and
// OnUpdate deals with that case.
void CarouselView::ScrollChanged(Vec2) {
    ReportIndex();
    if (isPressed || !scrollT || !contentT) return;
    const float v = scrollT->velocity.x;
    if (v != 0 && std::abs(v) < kSnapBelowSpeed) {
        if (!isSnapping) SnapToSelected();
        return;
    }
    scrolling = v != 0;
}

void CarouselView::SnapToSelected() {
    // The remaining coast would otherwise go on moving the content against the tween.
    scrollT->StopMovement();
    snapper = StartRoutine(Tween(&contentT->transform(), -Spacing() * selectedIndex,
                                 contentT->transform().localPosition().y, kSnapSeconds));
}

bool CarouselView::RestsBetweenTiles() const {
    if (isPressed || isSnapping || !scrollT || !contentT || selectedIndex < 0) return false;
    // Zero when the selected tile is centred. With a spacing of 400 and index 2, content at -800.3
    // counts as in place, while -770 is 30 off and calls for a snap.
    const float offTile = contentT->transform().localPosition().x + Spacing() * selectedIndex;
    return scrollT->velocity.x == 0 && std::abs(offTile) > kOnTileDistance;
}

Routine CarouselView::Tween(Ref<Transform> item, float x, float y, float duration) {
    isSnapping = true;
    // The frame count is fixed from the current frame time: 0.3 s at 0.02 s a frame gives 15 equal
    // steps. At least one step keeps the division below valid for very short durations.
    const int n = std::max(1, static_cast<int>(std::nearbyint(duration / Time::Delta())));
    const float step = (x - item->localPosition().x) / static_cast<float>(n);
    co_await EndOfFrame();
    for (int i = 0; i < n && item; ++i) {
        item->SetLocalPosition({item->localPosition().x + step, y, 0});
        co_await EndOfFrame();
    }
    if (!item) co_return;
    // Lands on the exact target, whatever rounding the added steps have gathered.
    item->SetLocalPosition({x, y, 0});
    Timer::After(kSnapCoolingSeconds, {this, &CarouselView::snappingOff}, "snappingOff");
    scrolling = false;
    if (scrollT) scrollT->StopMovement();
    ReportIndex();
}

void CarouselView::Move() {
    scrolling = true;
    const Ref<Transform> tile = Tile(selectedIndex);
    selectedItem = tile ? &tile->object() : nullptr;
    if (scrollT) scrollT->StopMovement();
    if (!contentT) return;
    // The target is worked out before the slide starts, so tiles that claim selectedIndex on the
    // way do not redirect it.
    snapper = StartRoutine(Tween(&contentT->transform(), -Spacing() * selectedIndex,
                                 contentT->transform().localPosition().y, axisSlideDuration));
}

void CarouselView::SelectIndex(int index, bool animate) {
    if (scrolling) return;
    // With no tiles the upper bound is -1, so index 0 is refused too.
    if (index < 0 || index > TileCount() - 1) {
        Debug::LogError("Index Out of Bound!");
        return;
    }
    selectedIndex = index;
    if (animate)
        Move();
    else
        SetPosition();
}

void CarouselView::SetPosition() {
    int tries = kWidthTries;
    // The view may be placed before OnStart has read the width. The tries follow one another
    // without waiting for a frame; if all fail, the spacing is 0 and the content goes to x = 0.
    while (viewWidth == 0 && tries > 0) {
        ReadViewWidth();
        --tries;
    }
    Debug::Log(fmt::format("{}", tries));
    const Ref<Transform> tile = Tile(selectedIndex);
    selectedItem = tile ? &tile->object() : nullptr;
    if (scrollT) scrollT->StopMovement();
    if (contentT) {
        contentT->transform().SetLocalPosition(
            {-Spacing() * selectedIndex, contentT->transform().localPosition().y, 0});
    }
}

void CarouselView::Next() {
    // There is no wrapping at the last tile. From the initial -1 this moves to tile 0.
    if (scrolling || selectedIndex >= TileCount() - 1) return;
    ++selectedIndex;
    Move();
}

void CarouselView::Previous() {
    if (scrolling || selectedIndex <= 0) return;
    --selectedIndex;
    Move();
}

void CarouselView::JumpToPosition(Transform& item, Vec2 destination) {
    item.SetLocalPosition({destination.x, destination.y, 0});
}

void CarouselView::OnUpdate() {
    // The scroll view takes the drag; the carousel follows whether a finger holds it.
    const bool dragging = scrollT && scrollT->IsDragging();
    // Only the first frame of a drag cancels a running snap, so the finger and the tween do not
    // both move the content.
    if (dragging && !isPressed) {
        snapper.Stop();
        isSnapping = false;
    }
    isPressed = dragging;
    // A drag let go at rest, or begun and let go within one frame, leaves no coast whose slowing would snap it. The
    // tiles claim the middle as they are drawn, after this update: a flick that came whole within this frame has moved
    // the content since, so they claim it anew before the snap aims at the one under it.
    if (!RestsBetweenTiles()) return;
    ClaimTheMiddle();
    SnapToSelected();
}

void CarouselView::ClaimTheMiddle() {
    // Tiles are asked in sibling order and each claim overwrites the one before, so where windows
    // overlap the later tile wins.
    for (int k = 0; k < TileCount(); ++k) {
        if (const Ref<CarouselItem> item = Tile(k)->object().GetComponent<CarouselItem>()) item->UpdateScale();
    }
}

void CarouselView::OnGui() {
    // A held direction therefore steps again only after the slide and the cooling second, about
    // 1.3 s with the default duration.
    if (isSnapping) return;
    const float axis = Input::Axis("Horizontal");
    if (axis > 0 && !scrolling) Next();
    if (axis < 0 && !scrolling) Previous();
}

void CarouselItem::Describe(Type<CarouselItem>& type) { type.Field("selectionMargin", &CarouselItem::selectionMargin); }

void CarouselItem::OnStart() {
    // Three steps up lead from the tile through Content and Viewport to the view. A tile placed at
    // another depth finds no view and stays inert.
    Transform* view = &transform();
    for (int up = 0; up < 3 && view; ++up) {
        const Ref<SceneObject> parent = view->object().parent();
        view = parent ? &parent->transform() : nullptr;
    }
    if (view) carouselView = view->object().GetComponent<CarouselView>();
    if (!carouselView) return;
    maxScale = carouselView->maxScale;
    minScale = carouselView->minScale;
    const Ref<Canvas> canvas = carouselView->parentCanvas;
    const float canvasScale = canvas ? canvas->transform().localScale().x : 1;
    // Replaces the value set on the field. It is measured once, so later changes to the tile's
    // size or the canvas scale do not reach it.
    selectionMargin = rect().size().x * 0.5f * canvasScale;
    rightLimit = carouselView->rect().size().x * canvasScale * 0.5f;
    scaleDiff = maxScale - minScale;
    scaleRatio = rightLimit != 0 ? scaleDiff / rightLimit : 0;
    if (const Ref<Button> button = GetComponent<Button>()) button->onClick.Add(this, &CarouselItem::Tapped);
    UpdateScale();
}

void CarouselItem::Tapped() {
    // The index is 0-based here, unlike the one sent with "IndexChanged".
    if (carouselView) carouselView->OnItemClick.Raise(transform().SiblingIndex());
}

void CarouselItem::UpdateScale() {
    if (!carouselView) return;
    const float d = transform().position().x - carouselView->transform().position().x;
    // Falls evenly with distance. With scales 1 and 0.5 and a limit of 400, a tile in the middle
    // gets 1, one 200 away 0.75 and one 400 away 0.5.
    const float scale = minScale + (rightLimit - std::abs(d)) * scaleRatio;
    transform().SetLocalScale({scale, scale, 1});
    // With a margin of 100 the tile claims the selection from -100 to 300, both ends included.
    if (d < -selectionMargin || d > selectionMargin + kRightWindowExtra) return;
    carouselView->selectedIndex = transform().SiblingIndex();
    carouselView->selectedItem = &object();
}

void DeviceOrientation::Describe(Type<DeviceOrientation>& type) {
    type.Field("orientation", &DeviceOrientation::orientation);
}

void DeviceOrientation::OnUpdate() {
    // A square screen counts as horizontal. Listeners hear only changes, so a start that matches
    // the stored orientation raises nothing.
    const bool upright = Screen::Width() < Screen::Height();
    if (upright && orientation != Orientation::Vertical) {
        orientation = Orientation::Vertical;
        OnOrientationChange.Raise(orientation);
    } else if (!upright && orientation != Orientation::Horizontal) {
        orientation = Orientation::Horizontal;
        OnOrientationChange.Raise(orientation);
    }
}

}  // namespace Vexlo
