/*
 * Lays out the row from one number, the offset of the current item from the centre, which swipes
 * change directly and a timer eases back to zero. Update feeds the touch input, places, scales and
 * fades the items from that offset, then works out the offset for the next frame. A release picks
 * the current item and ends in the same snap that SnapTo uses. A positive offset brings earlier
 * items towards the centre, a negative one later items.
 */
#include "games/towerdefence/gui/GuiContentSlider.h"

#include <algorithm>
#include <cmath>

#include "games/towerdefence/core/Motion.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Mask.h"

namespace Kz9Tower {

ContentSlider::ContentSlider(engine::Vec2 size, std::vector<engine::Owned<Pavo::SScreen>> screens)
    : SScreen("gui_empty"), m_size(size), m_screens(std::move(screens)) {}

void ContentSlider::OnCreate() {
    m_inputControl = std::make_unique<Pavo::InputControl>(*this);
    m_inputControl->ignoreUI = true;
    if (const engine::Ref<engine::SceneObject> root = gameObject()) {
        root->GetOrAddComponent<engine::RectMask>();
        root->rect().SetSize(m_size);
    }
    timerComp.AddTimer(TM_ADJUST, SNAP_MS, {this, &ContentSlider::OnSnapComplete});
    for (const engine::Owned<Pavo::SScreen>& item : m_screens)
        if (item) item->SetParent(gameObject(), true);
}

void ContentSlider::Update(float dt) {
    SScreen::Update(dt);
    if (m_inputControl) m_inputControl->Update(dt / 1000);
    timerComp.Update(dt);
    for (const engine::Owned<Pavo::SScreen>& item : m_screens)
        if (item) item->Update(dt);
    // The items stand where the last frame's ease left the row; the ease then moves on for the next frame, so a
    // snap shows the row where it was on its first frame.
    PlaceItems();
    // What is left of the starting offset shrinks as the eased progress grows: from 150, a
    // progress of 0.8 leaves 30.
    if (state == SliderState::SNAP) {
        const float progress = std::clamp(Easings::CubicEaseOut(timerComp.GetTimerProgress(TM_ADJUST)), 0.f, 1.f);
        m_xOffset = m_oldX * (1 - progress);
    }
}

void ContentSlider::PlaceItems() {
    for (int i = 0; i < Count(); ++i) {
        const engine::Ref<Pavo::SScreen> item = ElementAt(i);
        if (!item) continue;
        item->SetX(m_xOffset + static_cast<float>(itemDistance * (i - m_currIndex)));
        // The distance from the centre counted in items, a fraction while the row is between two.
        // At a spacing of 150 and an offset of -75, the current item and the next are both 0.5
        // away, so with the default deltas both get scale 0.825 and alpha 0.8.
        const float away = std::abs(m_xOffset / static_cast<float>(itemDistance) + static_cast<float>(i - m_currIndex));
        const float scale = 1 - neighborScaleDelta * away;
        if (const engine::Ref<engine::SceneObject> object = item->gameObject())
            object->transform().SetLocalScale({scale, scale, 0});
        item->SetAlpha(1 - neighborAlphaDelta * away);
    }
}

void ContentSlider::Free() {
    // The items hang under this screen's object, so they are freed before the screen itself.
    for (engine::Owned<Pavo::SScreen>& item : m_screens)
        if (item) item->Free();
    m_screens.clear();
    SScreen::Free();
}

// Jumps without an ease and checks no range, so the caller must pass an index that exists.
// Listeners are told even when the index stays the same.
void ContentSlider::SetIndex(int index) {
    m_xOffset = 0;
    m_currIndex = index;
    OnChangeIndex.Raise(index);
}

void ContentSlider::NextItem(int offset) {
    const int next = m_currIndex + offset;
    if (next >= 0 && next < Count()) SnapTo(next);
}

void ContentSlider::SnapTo(int index) {
    if (index == m_currIndex) return;
    // From item 1 to item 2 at a spacing of 150 the offset becomes 150: item 1 is still placed at
    // 0 and item 2 at 150, and the ease then brings item 2 in.
    const int old = std::exchange(m_currIndex, index);
    // The row keeps its place on the screen, and eases to the new item from there.
    m_xOffset = static_cast<float>((index - old) * itemDistance);
    OnChangeIndex.Raise(index);
    SnapBack();
}

void ContentSlider::SnapBack() {
    if (m_xOffset == 0) {
        state = SliderState::NEUTRAL;
        return;
    }
    // The ease scales this saved start; scaling the current offset on each frame would compound
    // the progress.
    m_oldX = m_xOffset;
    state = SliderState::SNAP;
    timerComp.ActivateTimer(TM_ADJUST, true);
}

void ContentSlider::OnSnapComplete() {
    m_xOffset = 0;
    state = SliderState::NEUTRAL;
}

void ContentSlider::OnPress(engine::Vec2, int) { state = SliderState::FREE; }

void ContentSlider::OnSwipe(engine::Vec2 direction, engine::Vec2) {
    m_xOffset += direction.x;
    const float distance = static_cast<float>(itemDistance);
    // Neither the first item nor the last goes past the centre.
    const float along = static_cast<float>(m_currIndex) * distance - m_xOffset;
    // Three items 150 apart let the centre stand from 0 to 300 along the row. On the last item an
    // offset of -40 gives 340, and the 40 too many are added back.
    const float last = distance * static_cast<float>(Count() - 1);
    if (along < 0) m_xOffset = static_cast<float>(m_currIndex) * distance;
    if (along > last) m_xOffset += along - last;
}

void ContentSlider::OnSwipeFinish(engine::Vec2) {
    if (std::abs(m_xOffset) > SWIPE_TO_MOVE) {
        const float along = static_cast<float>(itemDistance * m_currIndex) - m_xOffset;
        // From item 1, an offset of -240 puts the centre at 390: 90 past item 2, more than half
        // the spacing, so item 3 becomes current with an offset of 60. At -210 the centre is at
        // 360, so item 2 is nearest and the offset is -60.
        const float rest = std::fmod(along, static_cast<float>(itemDistance));
        const int below = static_cast<int>(std::floor(along / static_cast<float>(itemDistance)));
        const bool upper = rest > static_cast<float>(itemDistance / 2);
        const float offset = upper ? static_cast<float>(itemDistance) - rest : -rest;
        // SetIndex zeroes the offset, so the remainder is put back after it; otherwise the row
        // would jump to the item instead of easing there.
        SetIndex(upper ? below + 1 : below);
        m_xOffset = offset;
    }
    SnapBack();
}

}  // namespace Kz9Tower
