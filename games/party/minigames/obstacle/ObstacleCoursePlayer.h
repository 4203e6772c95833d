#pragma once

#include "games/party/minigames/obstacle/ObstacleBot.h"
#include "games/party/minigames/obstacle/ObstacleCoursePath.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace QEL::ObstacleCourse {

class ObstacleCourseAIParams;
class ObstacleCourseHazard;

/// A runner, added by the course to "RunnerP<slot + 1>". It runs by itself, and stands while its player holds the
/// button. A hazard met while it blocks knocks it back to the piece's respawn point and stuns it; a gap's platform
/// carries it across when it is there. A bot's runner stops before a hazard by chance and waits for it to open.
class ObstacleCoursePlayer final : public engine::Component {
public:
    enum class State : int { Running = 0, Paused, Hit, Stunned, StunEnd, Waiting };

    static void Describe(engine::Type<ObstacleCoursePlayer>& type);

    void Init(int playerId, bool isAi, ObstacleCourseMinigame& game);
    /// `dt` in milliseconds.
    void GameUpdate(float dt);
    /// The player wants the runner stopped (true) or running; it takes effect at once only while running or stopped.
    void Pause(bool value);
    void RestarMovement();
    void SetFinished(bool winner);
    void Hit(ObstacleCourseHazard& hazard);
    void Respawn();
    void StunEnd();
    void AttachToPlatform(ObstacleCourseHazard& hazard);
    void GetOnPlatform();
    void GetOffPlatform();
    void AICheck(ObstacleCourseHazard& hazard);
    void FixPosition(float dt);

    bool IsPaused() const { return m_state != State::Running; }
    bool IsFinished() const { return m_finished; }
    bool IsAi() const { return m_isAi; }
    bool IsAiWaiting() const { return m_aiWait.Waiting(); }
    State state() const { return m_state; }
    float Distance() const { return m_finished || !m_path ? 0 : m_path->Distance(); }
    float TotalDistance() const { return m_path ? m_path->TotalDistance() : 0; }
    int playerId() const { return m_playerId; }
    engine::Ref<ObstacleCourseMinigame> game() const { return m_game; }  ///< Absent before `Init`.
    engine::Ref<ObstacleCoursePath> path() const { return m_path ? engine::Ref(*m_path) : nullptr; }
    engine::Vec3 startPos() const { return m_startPos; }
    engine::Ref<engine::Rigidbody> body() const { return m_rb; }

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    /// The hazard above a volume, when it belongs to this runner's lane.
    engine::Ref<ObstacleCourseHazard> OwnHazardOf(engine::Collider& other, bool& foreign) const;
    void SetBool(std::string_view name, bool value);
    void Fire(std::string_view trigger);
    void StepTimers(float t);
    void PlayFootsteps(float dt);

    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<ObstacleCourseParams> m_paramObj;
    engine::Ref<ObstacleCourseAIParams> m_aiParamObj;
    engine::Owned<ObstacleCoursePath> m_path;
    bool m_isAi = false;
    ObstacleBotWait m_aiWait;  ///< Whether the bot waits for a hazard, and its moment before it runs on.
    engine::Ref<engine::ParticleSystem> m_stunFx, m_hitDoorFx, m_hitFallFx;
    float m_stepTimer = 0;  ///< Milliseconds since the last footstep.
    float m_fallTimer = 0;
    bool m_falling = false;
    engine::Vec3 m_startPos;
    engine::Ref<engine::Animator> m_anim;
    bool m_updateAnimation = false;
    bool m_paused = false;
    State m_state = State::Running;
    engine::Ref<ObstacleCourseSegment> m_segmentRef;
    float m_timer = -1;
    engine::Ref<ObstacleCourseHazard> m_hazardRef;
    float m_platformTimer = 0;
    engine::Ref<engine::Transform> m_homeParent;  ///< Where the runner hangs when no platform carries it.
    engine::Ref<ObstacleCourseMinigame> m_game;
    int m_playerId = 0;
    bool m_finished = false;
};

}  // namespace QEL::ObstacleCourse
