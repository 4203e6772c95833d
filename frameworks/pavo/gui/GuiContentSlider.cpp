/*
 * Turns finger input into the motion of a strip and lays the item screens out from the result.
 * Touches arrive through `InputControl` as handler calls, which go to `ContentStrip`; the strip
 * then works out a placement for each item, and `PlaceItems` applies it. `OnCreate` has to run
 * before touches or blockers have an effect, since it makes the input control.
 */
#include "frameworks/pavo/gui/GuiContentSlider.h"

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Raycaster.h"

namespace Pavo {
namespace {
constexpr float kMsPerSecond = 1000;
}

ContentSliderScreen::ContentSliderScreen(engine::Vec2 size, std::vector<engine::Ref<SScreen>> screens, Mode mode)
    : SScreen("gui_empty"),
      m_size(size),
      m_screens(std::move(screens)),
      m_strip(static_cast<int>(m_screens.size()), mode) {}

void ContentSliderScreen::OnCreate() {
    m_inputControl = std::make_unique<InputControl>(*this, InputControl::Fingers::FirstOnly);
    m_inputControl->ignoreUI = true;
    const engine::Ref<engine::SceneObject> root = gameObject();
    if (!root) return;
    root->GetOrAddComponent<engine::RectMask>();
    root->rect().SetSize(m_size);
    for (const engine::Ref<SScreen>& item : m_screens) {
        if (!item) continue;
        item->SetParent(root, false);
        const engine::Ref<engine::SceneObject> object = item->gameObject();
        if (m_strip.mode != Mode::Circular || !object) continue;
        engine::Canvas& canvas = object->GetOrAddComponent<engine::Canvas>();
        // Ring items overlap, so drawing order must follow `sortingOrder`, which changes as the
        // ring turns, and not the order of the children.
        canvas.overrideSorting = true;
        object->GetOrAddComponent<engine::GraphicRaycaster>();
        m_canvases.emplace_back(canvas);
    }
}

void ContentSliderScreen::SetBlockedByUI(bool blocked) {
    // Does nothing before `OnCreate` or after `Free`. The flag is inverted: blocked by the
    // interface means not ignoring it.
    if (m_inputControl) m_inputControl->ignoreUI = !blocked;
}

void ContentSliderScreen::AddUIBlocker(engine::SceneObject& object) {
    if (m_inputControl) m_inputControl->AddUIBlocker(object);
}

void ContentSliderScreen::OnPress(engine::Vec2 /*position*/, int /*touchId*/) { m_strip.OnPress(); }

void ContentSliderScreen::OnSwipe(engine::Vec2 direction, engine::Vec2 /*position*/) { m_strip.OnSwipe(direction.x); }

void ContentSliderScreen::Update(float dt) {
    SScreen::Update(dt);
    // The input control takes seconds and the strip milliseconds: a frame of 16 becomes 0.016
    // here. Input runs before the strip, and the strip before the placing, so a drag shows in the
    // same frame.
    if (TouchEnabled && m_inputControl) m_inputControl->Update(dt / kMsPerSecond);
    m_strip.Update(dt);
    PlaceItems();
}

void ContentSliderScreen::PlaceItems() {
    const std::vector<ContentStrip::Placement>& placements = m_strip.placements();
    for (std::size_t i = 0; i < m_screens.size() && i < placements.size(); ++i) {
        const engine::Ref<SScreen>& item = m_screens[i];
        const ContentStrip::Placement& place = placements[i];
        if (!item) continue;
        if (const engine::Ref<SAnimation> body = item->clip()) body->SetVisible(place.visible);
        // A hidden item keeps its last position and scale, and is not told its distance until it
        // shows again.
        if (!place.visible) continue;
        item->SetX(place.x);
        if (const engine::Ref<engine::SceneObject> object = item->gameObject()) {
            object->transform().SetLocalScale({place.scale, place.scale, 0});
        }
        // In a lateral slider `m_canvases` is empty, so the bounds test skips the sorting.
        if (i < m_canvases.size() && m_canvases[i]) m_canvases[i]->sortingOrder = place.sortingOrder;
        // Items need not implement `IContentItem`; those that don't are just placed.
        if (auto* reacting = dynamic_cast<IContentItem*>(item.Get())) reacting->NeighborAction(place.neighbor);
    }
}

void ContentSliderScreen::Free() {
    // The input control was given this screen as its handler, so it goes first. The items belong
    // to the owner: only the references are dropped.
    m_inputControl.reset();
    m_screens.clear();
    m_canvases.clear();
    SScreen::Free();
}

}  // namespace Pavo
