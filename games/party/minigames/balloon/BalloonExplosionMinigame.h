#pragma once

#include <array>
#include <memory>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/balloon/BalloonExplosionParams.h"
#include "games/party/minigames/balloon/BalloonPump.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"

namespace QEL::Balloon {

class BalloonExplosionMinigame;

/// One player's balloon and machine: the pump, the balloon's shape, the machine's turn to the next station.
class BalloonExplosionPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<BalloonExplosionPlayer>& type);

    void Setup(int playerId, BalloonExplosionMinigame& minigame);
    void OnPlayerTap();
    /// True when a balloon was used up.
    bool OnPlayerRelease();
    /// A frame of `dt` milliseconds; true when the balloon burst in it.
    bool GameUpdate(float dt);

    const BalloonPump& pump() const { return *m_pump; }
    int playerId() const { return m_playerId; }
    /// Where the station of the balloon in play is: the machine's, when it has no such station.
    engine::Vec3 Machine() const;
    /// The winner's jump.
    void Celebrate();

private:
    static constexpr int kStations = 3;

    const BalloonExplosionParams& params() const;
    /// The station of the balloon in play; absent when the machine lacks it.
    engine::Ref<engine::Transform> Station() const;
    void SetMachineFx();
    /// What a balloon let go, burst or not, shows: the effects, the machine's turn, the used balloon at its station.
    void LetGo(BalloonPump::Release release);
    void ShowShape();
    void TurnMachine();
    void ShowCurrentBalloon();

    int m_playerId = 0;
    engine::Ref<BalloonExplosionMinigame> m_minigame;
    std::unique_ptr<BalloonPump> m_pump;
    engine::Ref<engine::SceneObject> m_balloon;
    engine::Ref<engine::SceneObject> m_machine;
    /// The stations, which stay upright while the machine turns under them, and their rotations at the start.
    std::array<engine::Ref<engine::Transform>, kStations> m_machines;
    std::array<engine::Quat, kStations> m_machinesRotations;
    engine::Quat m_machineRotStart, m_machineRotEnd;
    engine::Ref<engine::ParticleSystem> m_celebrateFx, m_hitFx, m_pumpOverFx, m_warnFx, m_warn2Fx;
    engine::Ref<engine::ParticleSystem> m_balloonMachineFx, m_balloonFailFx;  ///< The current station's.
    engine::Ref<engine::ParticleSystem> m_remoteFx;                           ///< On the remote in the hand.
    float m_lerpTime = 0;
    bool m_transition = false;
    int m_currentBalloonIndex = 0;  ///< The station of the balloon in play.
};

/// Each player pumps balloons: holding inflates, releasing scores by the time held, holding too long bursts. The
/// highest score wins once the time is up or nobody has a balloon left.
class BalloonExplosionMinigame final : public BaseMinigame {
public:
    BalloonExplosionMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                             int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;

    void OnBalloonRelease(int playerId, bool exploded);
    const BalloonExplosionParams& params() const { return *m_paramObj; }
    engine::Ref<BalloonExplosionPlayer> Player(int slot) const { return m_players.at(static_cast<std::size_t>(slot)); }
    int Lives(int slot) const { return m_lives.at(static_cast<std::size_t>(slot)); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void ResolveWinners();

    engine::Ref<BalloonExplosionParams> m_paramObj;
    std::array<engine::Ref<BalloonExplosionPlayer>, kPlayers> m_players;
    std::array<int, kPlayers> m_lives{};
    std::array<int, kPlayers> m_scores{};
    int m_alivePlayers = kPlayers;
    bool m_resolved = false;
};

}  // namespace QEL::Balloon
