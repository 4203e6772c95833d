/*
 * Moves the scenery walkers along their paths and keeps the camera behind the runners. A walker
 * takes over the path base's time, position and rotation steps: its clock runs only while it is
 * moving, and its transform follows only while it is also attached. It closes a share of the gap
 * each frame instead of snapping to the path. The camera takes its offset on start and then shifts
 * along x alone.
 */
#include "games/party/minigames/obstacle/ObstacleCourseScenery.h"

#include <algorithm>
#include <limits>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {
namespace {

constexpr float kCatchRate = 15;  // Per second: how quickly a walker closes on its place on the path.

}  // namespace

void ObstacleCourseBezierPathObject::Describe(engine::Type<ObstacleCourseBezierPathObject>& type) {
    type.Field("bezierPath", &ObstacleCourseBezierPathObject::bezierPath)
        .Field("delay", &ObstacleCourseBezierPathObject::delay)
        .Field("rotate", &ObstacleCourseBezierPathObject::rotate)
        .Field("stops", &ObstacleCourseBezierPathObject::stops)
        .Field("animator", &ObstacleCourseBezierPathObject::animator)
        .Field("moving", &ObstacleCourseBezierPathObject::moving)
        .Field("targetStop", &ObstacleCourseBezierPathObject::targetStop)
        .Method("MoveToNextStop", &ObstacleCourseBezierPathObject::MoveToNextStop)
        .Method("MoveToStop", &ObstacleCourseBezierPathObject::MoveToStop)
        .Method("JumpToNextStop", &ObstacleCourseBezierPathObject::JumpToNextStop)
        .Method("Pause", &ObstacleCourseBezierPathObject::Pause)
        .Method("AttachToSpline", &ObstacleCourseBezierPathObject::AttachToSpline);
}

void ObstacleCourseBezierPathObject::OnStart() {
    if (!animator) animator = object().GetComponentInChildren<engine::Animator>();
}

void ObstacleCourseBezierPathObject::Walk(bool walking) {
    if (animator) animator->SetBool("Walking", walking);
}

void ObstacleCourseBezierPathObject::MoveToNextStop() {
    // The index starts at -1, so the first call selects stop 0.
    targetStop = std::max(targetStop + 1, 0);
    moving = true;
    Walk(true);
}

void ObstacleCourseBezierPathObject::MoveToStop(int stop) {
    targetStop = std::max(stop, 0);
    moving = true;
    Walk(true);
}

void ObstacleCourseBezierPathObject::JumpToNextStop() {
    targetStop = std::max(targetStop + 1, 0);
    // The clock jumps to a share of the path's time: a stop of 0.25 on a path of 8 seconds sets it
    // to 2. Past the last stop the index still goes up, but the clock is left as it is. The moving
    // flag is not touched, so a paused walker stays paused.
    if (bezierPath && targetStop < static_cast<int>(stops.size()))
        timer = stops[static_cast<std::size_t>(targetStop)] * bezierPath->pathTime;
    Walk(true);
}

void ObstacleCourseBezierPathObject::Pause(bool value) {
    moving = !value;
    Walk(!value);
}

// At 60 frames a second this is 15 / 60, a quarter of the remaining gap. The cap matters for
// frames longer than 1/15 second, where a share above 1 would carry the walker past its place.
float ObstacleCourseBezierPathObject::Catch() { return std::min(1.f, kCatchRate * engine::Time::Delta()); }

void ObstacleCourseBezierPathObject::AddTime() {
    if (moving) BezierPathObject::AddTime();
}

void ObstacleCourseBezierPathObject::AddPos(engine::Vec3 position) {
    if (!m_isAttached || !moving) return;
    const engine::Vec3 at = transform().position();
    transform().SetPosition(at + (position - at) * Catch());
}

void ObstacleCourseBezierPathObject::AddRot(engine::Quat rotation) {
    if (!m_isAttached || !moving) return;
    transform().SetRotation(engine::Slerp(transform().rotation(), rotation, Catch()));
}

void ObstacleCourseCamera::Describe(engine::Type<ObstacleCourseCamera>&) {}

void ObstacleCourseCamera::OnStart() { m_offset = transform().position(); }

void ObstacleCourseCamera::AddTargetPlayer(engine::SceneObject& target) { m_targets.push_back(target); }

void ObstacleCourseCamera::GameUpdate(float) {
    float rear = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::SceneObject>& target : m_targets) {
        if (target) rear = std::min(rear, target->transform().position().x);
    }
    // Infinity is left only when there is no live target; the camera then keeps its last position.
    if (rear == std::numeric_limits<float>::infinity()) return;
    transform().SetPosition({m_offset.x + rear, m_offset.y, m_offset.z});
}

}  // namespace QEL::ObstacleCourse
