#pragma once

#include <array>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/bumpercups/BumperCupsParams.h"
#include "games/party/minigames/bumpercups/BumperCupsRules.h"
#include "games/party/minigames/common/BodyPause.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

namespace QEL::BumperCups {

class BumperCupsMinigame;

/// One player's cup, on "PlayerCupP<n>": it spins while still, dashes ahead on a tap, rebounds from what it meets,
/// and scores while it is in the flower's zone.
class BumperCupsPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<BumperCupsPlayer>& type);

    void Init(BumperCupsMinigame& minigame, int index);
    /// A frame of `dt` milliseconds of play.
    void GameUpdate(float dt);
    void OnPlayerTap();
    void OnPlayerRelease() { m_motion.Hold(false); }
    void Finish();

    int Score() const { return m_score; }
    int Score(int add);
    bool Holding() const { return m_motion.Held(); }
    bool InFlowerZone() const { return m_award.Inside(); }
    const CupMotion& motion() const { return m_motion; }
    engine::Ref<engine::Rigidbody> body() const { return m_rigidbody; }
    /// Its hit effect is not playing.
    bool CanPlayFxHit() const { return !(m_fxHit && m_fxHit->IsPlaying()); }

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Dash();
    void UpdateVelocity();
    void Rotate(float s);
    bool CanAnimation() const;
    void PlayAt(const engine::Ref<engine::ParticleSystem>& fx, engine::Vec3 point);

    engine::Ref<BumperCupsMinigame> m_minigame;
    int m_playerId = 0;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::ParticleSystem> m_fxHit, m_fxBounce, m_fxSparkles;
    int m_score = 0;
    CupMotion m_motion;
    CupAward m_award;
    bool m_started = false;
};

enum class MarshmallowFlowersState { Idle, Patrol, Time, Distance, End };

/// The big flower, on "MarshmallowFlowers": it glides towards its target and, on patrol, from point to point.
class BumperCupBigFlowers final : public engine::Component {
public:
    static constexpr int kPathPoints = 5;

    static void Describe(engine::Type<BumperCupBigFlowers>& type);

    void Init(BumperCupsMinigame& minigame);
    void GameUpdate(float dt);
    void SetState(MarshmallowFlowersState state) { m_state = state; }
    void SetVelocity(float velocity) { m_velocity = velocity; }
    void EnableSparkle();
    void DisableSparkle();
    /// Back to its start, and then to where it first stood.
    void EndGame();
    /// A random point in its bounds, at its start's height.
    engine::Vec3 GetTargetPosition() const;

    MarshmallowFlowersState state() const { return m_state; }
    engine::Vec3 target() const { return m_target; }

    float m_bounds = 2.8f;  ///< Radius of its random targets.

private:
    void OnStart() override;

    engine::Ref<BumperCupsMinigame> m_minigame;
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<engine::ParticleSystem> m_fxFlowerSparkle;
    std::array<engine::Vec3, kPathPoints> m_pathPosition{};
    engine::Vec3 m_initPosition, m_startPosition, m_target;
    int m_pathIndex = 0;
    float m_minimumThreshold = 0.125f;
    float m_waitForChangeTarget = 0;  ///< Seconds.
    float m_velocity = 0;             ///< Follow rate, a second.
    MarshmallowFlowersState m_state = MarshmallowFlowersState::Idle;
    bool m_ready = false;
};

/// Builds an arena's ring of wall boxes under its object, for the scene's author.
class BumperCupsTriggerBounds final : public engine::Component {
public:
    static void Describe(engine::Type<BumperCupsTriggerBounds>& type);

    void SetTriggerObject();
    void CleanObjectsChild();

    int triggersAmount = 10;
    engine::Vec3 triggersSize{1, 1, 1};
    bool isTrigger = true;
    float startAngle = 0;
    float endAngle = 360;
    float height = 3.75f;
    float radius = 4.5f;

private:
    float m_angleStep = 0;
    float m_angle = 0;
};

/// Each player rides a spinning cup in a round arena: a tap dashes it the way it faces, cups rebound from each other
/// and from the walls, and a cup in the gliding flower's zone scores at once and every two seconds. At the end of the
/// time everybody gets a bonus, and the highest scores win.
class BumperCupsMinigame final : public BaseMinigame {
public:
    BumperCupsMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;
    void SetPaused(bool pause) override;
    void OnInitialPlayerRelease(int playerId) override;

    const BumperCupsTuning& tuning() const { return m_tuning; }
    engine::Ref<BumperCupsPlayer> GetPlayer(int playerId) const;
    engine::Ref<engine::Animator> GetAnimator(int playerId) const { return animatorOf(playerId); }
    engine::Ref<BumperCupBigFlowers> flowers() const { return m_flowers; }
    float CurrentSpeedRotate() const { return m_currentSpeedRotate; }
    int ScoreToAdd() const { return m_tuning.scoreToAdd; }
    float CurrentDashVelocity() const { return m_tuning.dashVelocity; }
    float CurrentCupBounceVelocity() const { return m_tuning.cupBounceVelocity; }
    float CurrentWallBounceVelocity() const { return m_tuning.wallBounceVelocity; }
    float DecelerationRatePerSecond() const { return BumperCups::DecelerationRatePerSecond(m_tuning); }
    float BrakeRatePerSecond() const { return BumperCups::BrakeRatePerSecond(m_tuning); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitPlayers();
    void InitMarshmallowFlowers();
    void ResolveWinners();
    void Fire(int slot, std::string_view trigger);

    BumperCupsTuning m_tuning;
    std::array<engine::Ref<BumperCupsPlayer>, kPlayers> m_players;
    engine::Ref<BumperCupBigFlowers> m_flowers;
    std::array<int, kPlayers> m_scores{};
    float m_currentSpeedRotate = 0;
    BodyPause m_bodyPause;
};

}  // namespace QEL::BumperCups
