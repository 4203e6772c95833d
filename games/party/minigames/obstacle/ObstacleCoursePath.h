#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/math/Vec.h"
#include "platform/render/Material.h"
#include "platform/scene/Transform.h"

namespace QEL::ObstacleCourse {

class ObstacleCourseMinigame;
class ObstacleCourseParams;
class ObstacleCoursePlayer;
class ObstacleCourseSegment;

/// A runner's lane: a chain of track pieces under the scene object "PathPivot<slot + 1>", built from the course's
/// order. The runner stays where it is; its lane slides back under it while it runs, or to a place (a respawn, a
/// platform) over a short time. Owned by its runner.
class ObstacleCoursePath final : public engine::Object {
public:
    ObstacleCoursePath(ObstacleCoursePlayer& player, const ObstacleCourseParams& params, bool isAi,
                       ObstacleCourseMinigame& minigame);

    /// `dt` in milliseconds: the slide, the scroll while the runner runs, and the hazards from the runner's piece on.
    void GameUpdate(float dt);
    /// The lane slides over `waitTime` seconds by what takes `posB` to the x of `posA`.
    void FixPathPosition(engine::Vec3 posA, engine::Vec3 posB, float waitTime);
    /// The hazard of piece `index`, if it blocks, becomes passable.
    void HideTrap(int index);
    void HideTraps();

    float Distance() const;  ///< From the runner to the goal, along x; 0 without a goal.
    /// The end piece was made, with its goal: the lane can be run to its end.
    bool HasGoal() const { return static_cast<bool>(m_goal); }
    float TotalDistance() const { return m_totalDistance; }
    int Id() const;
    int currentSegment() const { return m_currentSegment; }
    const std::vector<engine::Ref<ObstacleCourseSegment>>& segments() const { return m_segments; }
    engine::Ref<engine::Transform> pivot() const { return m_pathPivot; }

private:
    std::string_view PlayerMat() const;
    void CreatePath(bool isAi);
    void SpawnSegment(std::string_view name, bool isAi);
    void UpdateCurrentPos();

    const ObstacleCourseParams& m_paramObj;  ///< The scene's, which outlives the race.
    engine::Ref<ObstacleCoursePlayer> m_player;
    engine::Ref<ObstacleCourseMinigame> m_minigame;
    int m_totalSegments = 0;
    std::vector<engine::Ref<ObstacleCourseSegment>> m_segments;
    engine::Ref<engine::Material> m_mat;
    engine::Ref<engine::Transform> m_pathPivot;
    engine::Ref<engine::Transform> m_previousEnd;
    float m_totalDistance = 0;
    int m_currentSegment = 0;
    engine::Vec3 m_startPos, m_targetPos;
    float m_waitTime = 0, m_timer = 0;
    engine::Ref<engine::Transform> m_goal;
};

}  // namespace QEL::ObstacleCourse
