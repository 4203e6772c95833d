#pragma once

#include <array>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/sledrace/SledRaceRules.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Component.h"

namespace QEL::SledRace {

class SledRaceMinigame;

/// The race's tuning, on the scene object "Params".
class SledRaceParams final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceParams>& type);

    SledTuning tuning;
};

/// How the bots steer, on the first child of "AI"; one for every bot.
class SledRaceAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceAIParams>& type);

    SledBotTuning tuning;
};

/// One sled, with a rigid body, under "Team1" or "Team2". It runs forward on its own; its left-seat player steers it
/// left and its right-seat player right, by holding their press. Times are milliseconds where they come from the
/// game, seconds inside.
class SledRaceTeam final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceTeam>& type);

    void SetMinigame(SledRaceMinigame& minigame);
    /// The left-seat and the right-seat player. The colours are not used.
    void SetPlayerIds(int left, int right, engine::Color leftColor = {}, engine::Color rightColor = {});
    /// The race starts: full speed ahead.
    void StartRace();
    void GameUpdate(float dt);
    void OnPause(bool pause);
    void OnPlayerTap(int playerId) { Press(playerId, true); }
    void OnPlayerRelease(int playerId) { Press(playerId, false); }
    /// Left the track: it stands for the respawn time, then is put back at `position`. Ignored while respawning.
    void Respawn(engine::Vec3 position);
    void RespawnToClosestPoint();
    void AddTurbo(float time) { m_motion.AddTurbo(time); }
    /// A hazard area's penalty as it comes in, or taken off as it goes out.
    void OnHazard(float penalty) { m_motion.speedPenalty += penalty; }
    void AddOutOfCameraBoost();
    /// The race is over: the sled freezes.
    void Stop();
    void OnFinish();

    /// Its way along the track, x over the goal's x.
    float GetRatio() const;
    bool IsRespawning() const { return m_respawnTimer > 0; }
    /// The other seat of this sled presses.
    bool TeammateIsSteering(int playerId) const;
    bool IsPlayerControlingRight(int playerId) const { return m_playerIds[1] == playerId; }
    bool Seats(int playerId) const { return m_playerIds[0] == playerId || m_playerIds[1] == playerId; }

    engine::Ref<SledRaceMinigame> minigame() const { return m_minigame; }
    const std::array<int, 2>& playerIds() const { return m_playerIds; }
    const SledMotion& motion() const { return m_motion; }
    engine::Ref<engine::Rigidbody> body() const { return m_rb; }
    bool finished() const { return m_finished; }

    float m_totalDistance = 0;  ///< World x of the goal.

private:
    void OnCreate() override;
    void Press(int playerId, bool down);
    void ShowTurn();

    engine::Ref<SledRaceMinigame> m_minigame;
    engine::Ref<SledRaceParams> m_paramObj;
    std::array<int, 2> m_playerIds{-1, -1};
    bool m_pressingLeft = false, m_pressingRight = false;
    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<engine::SceneObject> m_rotatingObj;
    engine::Ref<engine::Animator> m_leftAnim, m_rightAnim;
    engine::Ref<engine::ParticleSystem> m_finishFx, m_hitFx;
    SledMotion m_motion;
    engine::Vec3 m_respawnPosition;
    float m_respawnTimer = 0;
    engine::Vec3 m_pausedVelocity;
    bool m_stopping = false, m_finished = false;
};

/// A stretch of the track that slows every sled in it by its penalty; overlapping ones add up.
class SledRaceHazard final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceHazard>& type);

    float speedPenalty = 0.5f;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<engine::Ref<engine::SceneObject>> m_insideTeams;  ///< Each collider of a sled counts on its own.
};

/// A boost pad: a sled that runs over it builds up its boost again from 0, for the pad's time.
class SledRaceTurbo final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceTurbo>& type);

    float turboTime = 1;  ///< Seconds.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Off the track: a sled that comes in is put back at the respawn point.
class SledRaceOutOfBounds final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceOutOfBounds>& type);

    engine::Ref<engine::SceneObject> m_respawnPoint;  ///< Set in the scene; without one the area does nothing.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The goal line: the first sled over it wins.
class SledRaceGoal final : public engine::Component {
public:
    static void Describe(engine::Type<SledRaceGoal>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The camera on "Main Camera": it follows the leading sled, rises as the sleds drift apart, and has the trailing one
/// pushed on while it is out of view.
class SledCamera final : public engine::Component {
public:
    static void Describe(engine::Type<SledCamera>& type);

    void SetMinigame(SledRaceMinigame& minigame);
    void AddTargetPlayer(engine::SceneObject& sled) { m_targetPlayers.push_back(sled); }
    void GameUpdate(float dt);

    float m_maxZoom = 5;               ///< Highest rise, world units.
    float m_distForZoomOut = 10;       ///< Lead at which it starts to rise.
    float m_outOfCameraDistance = 15;  ///< Lead at which the trailing sled is out of view.

private:
    void OnStart() override;

    engine::Ref<SledRaceMinigame> m_minigame;
    std::vector<engine::Ref<engine::SceneObject>> m_targetPlayers;
    engine::Vec3 m_offset;
    float m_initY = 0;
};

/// Two against two on sleds that run on their own towards the goal: each seat steers its side, hazards slow, pads
/// boost, a sled off the track is put back after a pause, a sled far behind gets a push, and the first sled over the
/// goal wins for both its players. No screen opens it: whoever does makes it with the scene that holds "Team1",
/// "Team2", "SledGoal", "Params", "AI" and "Main Camera".
class SledRaceMinigame final : public BaseMinigame {
public:
    static constexpr int kSleds = 2;

    SledRaceMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void SetupHud() override;
    void Update(float dt) override;
    void SetPaused(bool pause) override;
    void OnStop() override;
    using BaseMinigame::OnActorsOutOfZoom;
    /// The camera lost sight of this sled: it gets the catch-up push.
    void OnActorsOutOfZoom(engine::SceneObject& sled);
    /// A sled crossed the goal; only the first counts.
    void OnPlayersFinish(SledRaceTeam& team);
    void OnPlayersFinish(int id1, int id2);

    const SledTuning& tuning() const { return m_tuning; }
    engine::Ref<SledRaceTeam> team(int sled) const {
        return sled >= 0 && sled < kSleds ? m_teams[static_cast<std::size_t>(sled)] : nullptr;
    }
    /// The sled of a slot.
    engine::Ref<SledRaceTeam> TeamOf(int playerId) const;

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    SledTuning m_tuning;
    std::array<engine::Ref<SledRaceTeam>, kSleds> m_teams;
    engine::Ref<SledCamera> m_camera;
};

}  // namespace QEL::SledRace
