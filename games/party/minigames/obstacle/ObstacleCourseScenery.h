#pragma once

#include <vector>

#include "games/party/utils/BezierPath.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace QEL::ObstacleCourse {

/// Something that walks a Bezier path beside the course, stopping at fractions of the path's time (`stops`). It
/// eases towards its place on the path while it walks; the scene's animations and events tell it when.
class ObstacleCourseBezierPathObject final : public Utils::BezierPathObject {
public:
    static void Describe(engine::Type<ObstacleCourseBezierPathObject>& type);

    void MoveToNextStop();
    void MoveToStop(int stop);
    /// The path's clock jumps to the next stop at once.
    void JumpToNextStop();
    void Pause(bool value);
    void AttachToSpline(bool value) { m_isAttached = value; }

    std::vector<float> stops;  ///< Fractions of the path's time.
    engine::Ref<engine::Animator> animator;
    bool moving = false;
    int targetStop = -1;

private:
    void OnStart() override;
    void AddTime() override;
    void AddPos(engine::Vec3 position) override;
    void AddRot(engine::Quat rotation) override;
    void Walk(bool walking);
    /// The share of the way to the path's place that one frame covers.
    static float Catch();

    bool m_isAttached = true;
};

/// A camera that follows the rearmost of its targets along x, at the offset it starts with.
class ObstacleCourseCamera final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseCamera>& type);

    void AddTargetPlayer(engine::SceneObject& target);
    void GameUpdate(float dt);

private:
    void OnStart() override;

    engine::Vec3 m_offset;
    std::vector<engine::Ref<engine::SceneObject>> m_targets;
};

}  // namespace QEL::ObstacleCourse
