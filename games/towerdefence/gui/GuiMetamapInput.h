#pragma once

#include <string_view>
#include <vector>

#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace engine {
class SceneObject;
}

namespace Kz9Tower {

/// Scrolls the level map between its snap points (areas 1 to 3, and the endless area when there is one) by moving
/// the object that the map's camera follows along world x. A finger drags it along; on release it either goes back
/// to its area, or, once it is more than two units past it, on to the neighbouring one, easing there in 0.85 s. It
/// neither goes below the first area nor past the last. It owns nothing: the map owns it.
class GuiMetamapInput final : public engine::Object, public Pavo::InputHandler {
public:
    enum class SliderState { NEUTRAL = 0, FREE = 1, SNAP = 2 };
    static constexpr std::string_view TM_ADJUST = "tm_adjust";
    static constexpr float kAdjustSeconds = 0.85f;
    static constexpr float kStepOffset = 2;  ///< World units past its area that a release needs to change areas.
    /// The distance to a neighbour beyond the ends, which no drag reaches.
    static constexpr float kNoNeighbour = 9'000'000;

    GuiMetamapInput(engine::Ref<engine::SceneObject> followObj,
                    std::vector<engine::Ref<engine::SceneObject>> snapPoints);

    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2 position, int touchId) override;
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    /// Only the vertical part of the way scrolls, by as many screen pixels as the finger went at the follow object's
    /// depth, so that the map keeps under the finger.
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2 momentum) override;

    void Update(float dt);  ///< In seconds.

    /// At once, with no easing; the map's title hears of it.
    void SetIndex(int index);
    int GetIndex() const { return m_currIndex; }
    int Count() const { return static_cast<int>(snapPoints.size()); }
    /// To the snap point `offset` along, or `index`, easing from where it stands; outside the list, nothing.
    void NextItem(int offset) { SnapTo(m_currIndex + offset); }
    void ToItem(int index) { SnapTo(index); }
    void SnapBack();
    bool IsSnapped() const { return state == SliderState::NEUTRAL; }
    SliderState State() const { return state; }
    float Offset() const { return m_offset; }

    engine::Event<int> OnChangeIndex;

private:
    void SnapTo(int index);
    void OnSnapComplete();
    void Place();
    /// Steps the current index by one, keeping the follow object where it stands.
    void Step(int by);
    /// World x of a snap point, and the distance between neighbours; beyond the ends `kNoNeighbour`.
    float SnapX(int index) const;
    float DistanceToNext(int index) const;
    /// Screen pixels a world unit at the follow object, seen by the main camera; 0 without one.
    float PixelsPerUnit() const;

    std::vector<engine::Ref<engine::SceneObject>> snapPoints;
    engine::Ref<engine::SceneObject> followObj;
    SliderState state = SliderState::NEUTRAL;
    Pavo::TimerComponent timerComp;
    float m_offset = 0;     ///< Of the follow object from the current snap point, along x.
    float m_oldOffset = 0;  ///< At the start of an ease.
    int m_currIndex = 0;
};

}  // namespace Kz9Tower
