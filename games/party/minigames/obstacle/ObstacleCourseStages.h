#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace QEL::ObstacleCourse {

class ObstacleCourseMinigame;
class ObstacleCoursePlayer;

/// The tuning of one stage of a team, on "ObstacleCourseTeam<team + 1>/MicroGameParams/Stage<n>Params". Angles in
/// degrees, angular speeds in degrees a second.
class ObstacleCourseMicrogameParams final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseMicrogameParams>& type);

    float pressTime = 2;    ///< Stage 1: seconds of holding a barrier.
    int obstacleCount = 1;  ///< Obstacles in the stage.
    /// Stage 1: barriers 1 and 2; stage 2: the wheels (1, 2) and the gate's leaves (3, 4); stage 3: the platform (1).
    engine::Ref<engine::SceneObject> obstacleObj1, obstacleObj2, obstacleObj3, obstacleObj4;
    /// Hints: 1 for the active side or the first obstacle, 2 for the support side or the later ones.
    engine::Ref<engine::ParticleSystem> obstacleFx1, obstacleFx2, obstacleFx3, obstacleFx4;
    float wheelAccel = 100;
    float maxAngularSpeed = 200;
};

/// A wheel of stage 2, turned about its x axis by its player's button; it is at its mark within `angleAllowance` of
/// a whole turn.
class ObstacleCourseSlot final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseSlot>& type);

    void SetRandInitAngle(float angle);
    /// `dt` in milliseconds.
    void GameUpdate(float dt, float wheelAccel, float maxAngularSpeed);
    bool OnWinningAngle() const;
    void OnFinishedMoving();
    void SetFinished() { m_finished = true; }
    void SetPressing(bool value) { m_pressing = value; }
    void SetIndex(int value) { m_index = value; }
    void SetFinishMovementCallback(std::function<void(int)> callback) {
        m_finishMovementCallback = std::move(callback);
    }

    float angle() const { return m_currentAngle; }
    float speed() const { return m_speed; }
    bool finished() const { return m_finished; }

    float angleAllowance = 10;

private:
    void OnCreate() override;

    int m_index = 0;
    float m_speed = 0;
    bool m_pressing = false;
    float m_currentAngle = 0;
    engine::Ref<engine::Transform> m_rotatingObj;
    bool m_finished = false;
    std::function<void(int)> m_finishMovementCallback;  ///< Told the slot's index when it coasts to a stop.
};

/// The turning platform of stage 3, about its y axis: it receives a runner at 0 degrees and delivers it at 180.
class ObstacleCoursePlatform final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCoursePlatform>& type);

    static constexpr float kReceivingAngle = 0, kDeliveringAngle = 180;

    void SetRandInitAngle(float angle);
    void SetPressing(bool value) { m_pressing = value; }
    bool IsPressed() const { return m_pressing; }
    /// Carried along from now on, at its present offset from the platform's cylinder; none lets go.
    void AddAttachedActor(engine::SceneObject* actor);
    bool OnReceivingAngle(bool exact) const;
    bool OnDeliverAngle(bool exact) const;
    void AlignToReceivingAngle();
    void AlignToDeliveringAngle();
    /// `dt` in milliseconds.
    void GameUpdate(float dt, float wheelAccel, float maxAngularSpeed);

    float angle() const { return m_currentAngle; }
    bool aligning() const { return m_aligning; }

    float angleAllowance = 10;

private:
    void OnCreate() override;
    void Turn(float degrees);

    float m_speed = 0;
    bool m_pressing = false;
    float m_currentAngle = 0;
    engine::Ref<engine::Transform> m_rotatingObj, m_platformObj;
    engine::Ref<engine::SceneObject> m_attachedActor;
    engine::Vec3 m_offset;
    bool m_aligning = false;
    float m_alignAngle = 0;
    float m_alignDirection = 1;
};

/// A volume where a runner takes a role at a stage: support or active, for the slot in `m_playerId`.
class ObstacleCourseTrigger final : public engine::Component {
public:
    enum class TriggerType : int { PlayerSupport = 0, PlayerActive };

    static void Describe(engine::Type<ObstacleCourseTrigger>& type);

    TriggerType m_triggerType = TriggerType::PlayerSupport;
    int m_playerId = 0;

    engine::Ref<ObstacleCoursePlayer> lastEntered() const { return m_lastEntered; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<ObstacleCoursePlayer> m_lastEntered;
};

/// A stage obstacle that a team of two works together: one runner takes the active role, the other the support
/// role; both stand while their buttons work the obstacle. Its owner activates it, hands it the two roles, forwards
/// the two players' presses, and steps it until `Update` says that the stage is finished.
class ObstacleCourseMicrogame {
public:
    /// `stageId` names the stage's tuning, as "Stage2".
    ObstacleCourseMicrogame(engine::Ref<ObstacleCourseMinigame> minigame, int team, const std::string& stageId);
    virtual ~ObstacleCourseMicrogame() = default;
    ObstacleCourseMicrogame(const ObstacleCourseMicrogame&) = delete;
    ObstacleCourseMicrogame& operator=(const ObstacleCourseMicrogame&) = delete;

    void ActivateMicrogame();
    void OnPlayerTap(int playerId);
    void OnPlayerRelease(int playerId);
    void SetPlayerSupport(ObstacleCoursePlayer& player);
    void SetPlayerActive(ObstacleCoursePlayer& player);
    /// The team's two runners.
    void SetTeam(ObstacleCoursePlayer& first, ObstacleCoursePlayer& second);

    virtual void EvaluateFinishStage();
    virtual void ResetVariables();
    /// `dt` in milliseconds; true once the stage is finished.
    virtual bool Update(float dt);
    /// The hint of the active side (`active`) or the support side, played (`value`) or stopped.
    virtual void ActivateFx(bool active, bool value);
    /// The hint of the obstacle at hand: the first while two are left, the second after.
    virtual void ActivateFx(bool value);
    virtual void OnObstacleCompleted() {}
    virtual void OnStageFinished() {}
    virtual int GetStage() const { return 0; }

    engine::Ref<ObstacleCoursePlayer> GetSupport() const { return m_supportPlayer; }
    engine::Ref<ObstacleCoursePlayer> GetActive() const { return m_activePlayer; }
    /// The slot of team runner `index`; -1 when it is not set.
    int GetPlayerIndex(int index) const;
    int obstaclesLeft() const { return m_obstaclesCount; }
    bool stageFinished() const { return m_stageFinished; }
    const ObstacleCourseMicrogameParams* params() const { return m_paramObj.Get(); }

protected:
    virtual void OnActivateMicrogame() {}
    virtual void ResolveOnPlayerTap(int /*playerId*/) {}
    virtual void ResolveOnPlayerRelease(int /*playerId*/) {}
    virtual void ResolveSetPlayerSupport() {}
    virtual void ResolveSetPlayerActive() {}
    bool BothRoles() const { return m_activePlayer && m_supportPlayer; }
    bool IsSupport(int playerId) const;
    bool IsActive(int playerId) const;
    /// Both role runners run on.
    void ReleaseRoles();

    std::array<engine::Ref<ObstacleCoursePlayer>, 2> m_players;
    engine::Ref<ObstacleCourseMinigame> m_minigame;  ///< May be absent.
    engine::Ref<ObstacleCourseMicrogameParams> m_paramObj;
    bool m_isActive = false;
    bool m_stageFinished = false;
    int m_obstaclesCount = 0;
    engine::Ref<ObstacleCoursePlayer> m_activePlayer, m_supportPlayer;
    int m_team = 0;
};

/// Stage 1: the support player holds for `pressTime` to sink a barrier out of the way.
class Stage1Microgame final : public ObstacleCourseMicrogame {
public:
    Stage1Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team);

    bool Update(float dt) override;
    void ResetVariables() override;
    void OnObstacleCompleted() override { ReleaseRoles(); }
    int GetStage() const override { return 1; }
    float pressTimer() const { return m_pressTimer; }

private:
    void ResolveOnPlayerTap(int playerId) override;
    void ResolveOnPlayerRelease(int playerId) override;
    void ResolveSetPlayerSupport() override;
    void ResolveSetPlayerActive() override;
    engine::Ref<engine::SceneObject> Barrier() const;

    float m_pressTimer = 0;
    bool m_isPressing = false;
    float m_initialY = 0;
};

/// Stage 2: each player spins a wheel; when both rest at their mark together, the gate's two leaves slide open.
class Stage2Microgame final : public ObstacleCourseMicrogame {
public:
    Stage2Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team, float randAngle1, float randAngle2);
    ~Stage2Microgame() override;

    bool Update(float dt) override;
    void ResetVariables() override;
    void OnObstacleCompleted() override { ReleaseRoles(); }
    int GetStage() const override { return 2; }
    bool IsOnWinningAngle(const ObstacleCoursePlayer& player) const;
    bool opening() const { return m_waitingForOpenning; }

private:
    void ResolveOnPlayerTap(int playerId) override;
    void ResolveOnPlayerRelease(int playerId) override;
    void ResolveSetPlayerSupport() override;
    void ResolveSetPlayerActive() override;
    void SlotFinishedMovement(int index);
    void Hint(int slot, bool value);
    /// Moves a leaf along its local z towards `limit`; true once it is there.
    static bool SlideLeaf(const engine::Ref<engine::SceneObject>& leaf, float step, float limit);

    std::array<engine::Ref<ObstacleCourseSlot>, 2> m_slots;
    bool m_waitingForOpenning = false;
};

/// Stage 3: the support player turns a platform to face the active runner, who steps on, then half a turn on to
/// deliver it to the far side.
class Stage3Microgame final : public ObstacleCourseMicrogame {
public:
    enum class PlatformPhases : int { Receiving = 0, AlignReceiving, Delivering, AlignDelivering };

    Stage3Microgame(engine::Ref<ObstacleCourseMinigame> minigame, int team, float randAngle);

    bool Update(float dt) override;
    void ResetVariables() override;
    void OnObstacleCompleted() override { ReleaseRoles(); }
    int GetStage() const override { return 3; }
    PlatformPhases GetPhase() const { return m_phase; }
    bool IsOnReceivingAngle(const ObstacleCoursePlayer& player) const;
    bool IsOnDeliveringAngle(const ObstacleCoursePlayer& player) const;

private:
    void ResolveOnPlayerTap(int playerId) override;
    void ResolveOnPlayerRelease(int playerId) override;
    void ResolveSetPlayerSupport() override;
    void ResolveSetPlayerActive() override;
    bool TakesPresses(int playerId) const;

    PlatformPhases m_phase = PlatformPhases::Receiving;
    engine::Ref<ObstacleCoursePlatform> m_platform;
    bool m_waitingForDetach = false;
};

}  // namespace QEL::ObstacleCourse
