#pragma once

#include <vector>

#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// The robot on the level map: it stands on the node of the newest level, and walks along the curve to the next
/// node when a level opens, easing in and out and turning as it goes. The map fills its nodes and curves.
class GorvikMetamap final : public engine::Component {
public:
    enum class MoveState { IDLE = 0, MOVING = 1 };
    static constexpr std::string_view TM_MOVE = "tm_move";
    static constexpr float kWalkSeconds = 1.5f;
    static constexpr float kStopShare = 0.8f;  ///< Of the walk, after which its animation winds down.

    static void Describe(engine::Type<GorvikMetamap>& type);

    /// A walk to the next node; none from the last node, which has no curve onward.
    void MoveToNext(float duration);
    void MoveToPrevious(float duration);
    MoveState State() const { return moveState; }
    int Index() const { return index; }

    int index = 0;
    std::vector<engine::Ref<engine::Transform>> movePoints;
    std::vector<engine::Ref<QuadraticBezierCurve>> movePaths;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void MoveToIndex(int target, float duration);
    void OnMoveComplete();
    void UpdatePosition();
    /// The curve that ends at `target`, or none.
    const QuadraticBezierCurve* PathTo(int target) const;

    Pavo::TimerComponent timerComp;
    engine::Ref<engine::Animator> animator;
    MoveState moveState = MoveState::IDLE;
    int destIndex = 0;
    bool isStopping = false;
};

}  // namespace Kz9Tower
