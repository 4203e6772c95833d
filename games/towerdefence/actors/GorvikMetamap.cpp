/*
 * Walks the robot from node to node on the level map. A move is accepted only if the target node
 * exists and a curve ends there; the timer started for it then drives OnUpdate, which places the
 * robot on that curve and turns it between the two nodes. When the timer runs out, OnMoveComplete
 * makes the target the current node and snaps the robot onto it. A robot at rest takes its
 * rotation from its node each frame.
 */
#include "games/towerdefence/actors/GorvikMetamap.h"

#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/Motion.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void GorvikMetamap::Describe(engine::Type<GorvikMetamap>& type) { type.Field("index", &GorvikMetamap::index); }

void GorvikMetamap::OnCreate() {
    timerComp.AddTimer(TM_MOVE, kWalkSeconds, {this, &GorvikMetamap::OnMoveComplete});
    if (const engine::Ref<engine::Transform> model = Pavo::Common::FindChild(transform(), "Model"))
        animator = model->object().GetComponentInChildren<engine::Animator>();
}

void GorvikMetamap::OnStart() {
    moveState = MoveState::IDLE;
    UpdatePosition();
}

const QuadraticBezierCurve* GorvikMetamap::PathTo(int target) const {
    // Curve i ends at node i + 1, so node 3 is reached by movePaths[2]. Node 0 has no curve, and a
    // walk to it is refused.
    const int path = target - 1;
    if (path < 0 || path >= static_cast<int>(movePaths.size())) return nullptr;
    return movePaths[static_cast<std::size_t>(path)].Get();
}

void GorvikMetamap::MoveToNext(float duration) { MoveToIndex(index + 1, duration); }

void GorvikMetamap::MoveToPrevious(float duration) { MoveToIndex(index - 1, duration); }

void GorvikMetamap::MoveToIndex(int target, float duration) {
    // A node without a curve to it, past the last one, is not walked to.
    if (target < 0 || target >= static_cast<int>(movePoints.size()) || !PathTo(target)) return;
    moveState = MoveState::MOVING;
    isStopping = false;
    if (animator) animator->SetTrigger("toggleMovement");
    destIndex = target;
    timerComp.ModifyTimer(TM_MOVE, duration, false, false);
    timerComp.ActivateTimer(TM_MOVE, true, true);
}

void GorvikMetamap::OnUpdate() {
    timerComp.Update(engine::Time::Delta());
    const auto at = [this](int i) -> engine::Ref<engine::Transform> {
        return i >= 0 && i < static_cast<int>(movePoints.size()) ? movePoints[static_cast<std::size_t>(i)] : nullptr;
    };
    if (moveState == MoveState::MOVING) {
        const float p = std::max(0.f, timerComp.GetTimerProgress(TM_MOVE));
        // The same trigger starts and winds down the walking animation, so isStopping lets it fire
        // just once here: in a walk of 1.5 s, after 1.2 s.
        if (p > kStopShare && !isStopping) {
            isStopping = true;
            if (animator) animator->SetTrigger("toggleMovement");
        }
        if (const QuadraticBezierCurve* path = PathTo(destIndex))
            transform().SetPosition(path->Position(Easings::CubicEaseInOut(p)));
        if (const auto from = at(index), to = at(destIndex); from && to)
            transform().SetRotation(engine::Slerp(from->rotation(), to->rotation(), p));
        return;
    }
    if (const auto here = at(index)) transform().SetRotation(here->rotation());
}

void GorvikMetamap::OnMoveComplete() {
    moveState = MoveState::IDLE;
    // Until this moment index still names the node the walk began at, which OnUpdate needs as the
    // start of its turn.
    index = destIndex;
    UpdatePosition();
}

void GorvikMetamap::UpdatePosition() {
    if (index < 0 || index >= static_cast<int>(movePoints.size())) return;
    const engine::Ref<engine::Transform>& point = movePoints[static_cast<std::size_t>(index)];
    if (!point) return;
    transform().SetPosition(point->position());
    transform().SetRotation(point->rotation());
}

}  // namespace Kz9Tower
