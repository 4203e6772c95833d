/*
 * Keeps the map's scroll as two values, the current snap point and an offset from it along x, and
 * Update writes their sum to the follow object. A press frees the scroller, swipes change the
 * offset, and the end of a swipe may pass the scroller on to a neighbour before SnapBack starts
 * the timed ease to offset 0. The input handlers change these values without moving the object, so
 * the map shows a change at the next Update.
 */
#include "games/towerdefence/gui/GuiMetamapInput.h"

#include <algorithm>

#include "frameworks/pavo/app/AppScreen.h"
#include "games/towerdefence/core/Motion.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

GuiMetamapInput::GuiMetamapInput(engine::Ref<engine::SceneObject> followObj,
                                 std::vector<engine::Ref<engine::SceneObject>> snapPoints)
    : snapPoints(std::move(snapPoints)), followObj(followObj) {
    timerComp.AddTimer(TM_ADJUST, kAdjustSeconds, {this, &GuiMetamapInput::OnSnapComplete});
}

void GuiMetamapInput::OnPress(engine::Vec2, int) { state = SliderState::FREE; }

void GuiMetamapInput::OnRelease(engine::Vec2, int) {
    // The end of a swipe may have started the ease already; the state is then SNAP, and the timer
    // is not started over.
    if (state == SliderState::FREE) SnapBack();
}

void GuiMetamapInput::OnSwipe(engine::Vec2 direction, engine::Vec2) {
    // The way comes in the canvas's units, and the camera's scale is in screen pixels.
    const float pixels = PixelsPerUnit();
    if (pixels > 0) m_offset += -direction.y * Pavo::AppScreen::PixelsPerUnit() / pixels;
    if (m_currIndex == 0) m_offset = std::max(m_offset, 0.f);
    if (m_currIndex == Count() - 1) m_offset = std::min(m_offset, 0.f);
}

// Moves one area at most, however far the drag went; an offset of exactly 2 goes back.
void GuiMetamapInput::OnSwipeFinish(engine::Vec2) {
    // The drag's clamps keep the offset from passing an end, so a neighbour is there.
    if (m_offset < -kStepOffset && m_currIndex > 0) {
        Step(-1);
        OnChangeIndex.Raise(m_currIndex);
    } else if (m_offset > kStepOffset && m_currIndex < Count() - 1) {
        Step(1);
        OnChangeIndex.Raise(m_currIndex);
    }
    SnapBack();
}

// With snap points at x 0 and 20 and offset 3, a step up gives index 1 and offset -17, and 20 - 17
// is still 3. This needs points that differ in x alone, since the distance is taken in 3D.
void GuiMetamapInput::Step(int by) {
    if (by > 0) {
        m_offset -= DistanceToNext(m_currIndex);
        ++m_currIndex;
    } else {
        m_offset += DistanceToNext(m_currIndex - 1);
        --m_currIndex;
    }
}

void GuiMetamapInput::SnapBack() {
    if (m_offset == 0) {
        state = SliderState::NEUTRAL;
        return;
    }
    m_oldOffset = m_offset;
    state = SliderState::SNAP;
    timerComp.ActivateTimer(TM_ADJUST, true, true);
}

void GuiMetamapInput::OnSnapComplete() {
    // A press during an ease leaves its timer running; without this check its end would pull the
    // map away from under the finger.
    if (state == SliderState::FREE) return;
    m_offset = 0;
    state = SliderState::NEUTRAL;
}

void GuiMetamapInput::SetIndex(int index) {
    m_offset = 0;
    m_currIndex = index;
    OnChangeIndex.Raise(index);
}

void GuiMetamapInput::SnapTo(int index) {
    if (index < 0 || index >= Count() || index == m_currIndex) return;
    // The follow object sets off from the old snap point.
    m_offset = 0;
    while (m_currIndex != index) Step(index > m_currIndex ? 1 : -1);
    OnChangeIndex.Raise(index);
    SnapBack();
}

void GuiMetamapInput::Update(float dt) {
    timerComp.Update(dt);
    Place();
    if (state != SliderState::SNAP) return;
    const float progress = std::clamp(timerComp.GetTimerProgress(TM_ADJUST), 0.f, 1.f);
    // Scales the offset saved at the start, because scaling m_offset itself would compound from
    // one update to the next.
    m_offset = m_oldOffset * (1 - Easings::CubicEaseOut(progress));
}

void GuiMetamapInput::Place() {
    if (followObj) followObj->transform().SetPosition({SnapX(m_currIndex) + m_offset, 0, 0});
}

float GuiMetamapInput::SnapX(int index) const {
    if (index < 0 || index >= Count()) return 0;
    const engine::Ref<engine::SceneObject>& point = snapPoints[static_cast<std::size_t>(index)];
    return point ? point->transform().position().x : 0;
}

float GuiMetamapInput::DistanceToNext(int index) const {
    if (index < 0 || index + 1 >= Count()) return kNoNeighbour;
    const engine::Ref<engine::SceneObject>& from = snapPoints[static_cast<std::size_t>(index)];
    const engine::Ref<engine::SceneObject>& to = snapPoints[static_cast<std::size_t>(index + 1)];
    if (!from || !to) return kNoNeighbour;
    return engine::Distance(from->transform().position(), to->transform().position());
}

float GuiMetamapInput::PixelsPerUnit() const {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !followObj) return 0;
    const engine::Vec3 at = followObj->transform().position();
    const engine::Vec3 a = camera->WorldToScreenPoint(at);
    // A step to the camera's right stays at the same depth, so perspective does not distort the
    // measure.
    const engine::Vec3 b = camera->WorldToScreenPoint(at + camera->transform().right());
    return engine::Distance(engine::Vec2{a.x, a.y}, engine::Vec2{b.x, b.y});
}

}  // namespace Kz9Tower
