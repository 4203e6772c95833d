#pragma once

#include <array>
#include <memory>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/rollingballs/RollingBallsBall.h"
#include "games/party/minigames/rollingballs/RollingBallsParams.h"

namespace QEL::RollingBalls {

/// A player of the rolling balls: it stands, jumps over a ball for points, and a ball that touches it leaves it dizzy.
class RollingBallsPlayer final : public engine::Component {
public:
    enum class RbPlayerState : int { None = 0, Stand, Jump, Landing, Dizzy };
    static void Describe(engine::Type<RollingBallsPlayer>& type);

    void Init(RollingBallsMinigame& minigame, engine::Transform& skin, int playerId);
    void OnStart();
    void Jump();
    void OnPlayerTap();
    void OnPlayerRelease() { m_hold = false; }
    /// A frame of `dt` seconds of the player's state.
    void GameUpdate(float dt);
    void Stun();
    void AddScore(bool special);
    void Warn();
    void Finish();
    int Score(int n) { return m_score += n; }
    int Score() const { return m_score; }
    bool IsStand() const { return m_state == RbPlayerState::None || m_state == RbPlayerState::Stand; }
    void DisableJump() { m_canJump = false; }
    void DisableStates() { m_state = RbPlayerState::None; }
    void SetAnimState(std::string_view name, bool value) const;
    void SetAnimTrigger(std::string_view name) const;
    void Celebrate();
    RbPlayerState state() const { return m_state; }
    float jumpY() const { return m_jumpY; }
    int GetId() const { return m_playerId; }

private:
    void JumpStep(float dt);
    void LandingStep();
    void DizzyStep(float dt);
    void BecomeDizzy();
    void SetSkinHeight(float h);
    void FlashCopy(const engine::Ref<engine::SceneObject>& effect, engine::Vec3 at) const;

    engine::Ref<RollingBallsMinigame> m_minigame;
    engine::Ref<engine::SceneObject> m_scoreTrigger;
    engine::Ref<engine::SceneObject> m_fxHit, m_fxStun, m_fxJump, m_fxSparkles, m_fxPlusTwo;
    engine::Ref<engine::Transform> m_skin;
    RbPlayerState m_state = RbPlayerState::None;
    int m_playerId = 0;
    int m_score = 0;
    bool m_canJump = false;
    bool m_hold = false;
    float m_jumpTime = 0, m_jumpY = 0;
    float m_elapsedTimeInJump = 0, m_elapsedTimeInLanding = 0, m_elapsedTimeInStun = 0;
};

/// On a player's skin: a ball that touches it hits the player.
class RollingBallsStunner final : public engine::Component {
public:
    static void Describe(engine::Type<RollingBallsStunner>& type);
    void Init(RollingBallsPlayer& player) { m_player = player; }
    void Stun() {
        if (m_player) m_player->Stun();
    }

private:
    engine::Ref<RollingBallsPlayer> m_player;
};

/// Under a jumping player: a ball that passes it scores.
class RollingBallsAggregatorScore final : public engine::Component {
public:
    static void Describe(engine::Type<RollingBallsAggregatorScore>& type);
    void Init(RollingBallsPlayer& player) { m_player = player; }
    void AddScore(bool special) {
        if (m_player) m_player->AddScore(special);
    }

private:
    engine::Ref<RollingBallsPlayer> m_player;
};

/// Beside a player: a ball that comes near warns the player's bot.
class RollingBallsHazardTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<RollingBallsHazardTrigger>& type);
    void Init(RollingBallsPlayer& player) { m_player = player; }
    void Warn() {
        if (m_player) m_player->Warn();
    }

private:
    engine::Ref<RollingBallsPlayer> m_player;
};

/// Four characters in a row jump the balls that roll in from the screen's edges: a ball passing under a jump scores,
/// one that touches a player leaves it dizzy. When the time is up and everyone stands, the highest score wins.
class RollingBallsMinigame final : public BaseMinigame {
public:
    RollingBallsMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                         int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;

    /// A ball reached a hazard trigger of the player: its bot may jump.
    void WarnHazard(int playerId);
    engine::Ref<RollingBallsPlayer> GetPlayer(int playerId) const {
        return playerId >= 0 && playerId < kPlayers ? m_players[static_cast<std::size_t>(playerId)] : nullptr;
    }
    /// Through the scene's main camera; zero without one.
    engine::Vec3 GetWorldToViewportPoint(engine::Vec3 world) const;
    engine::Vec3 GetViewportToWorldPoint(engine::Vec3 viewport) const;
    const RollingBallsParams& Params() const { return *m_params; }
    const RollingBallsAIParams& AIParams() const { return *m_aiParams; }
    engine::Ref<RollingBallsBallShooter> shooter() const { return m_ballShooter; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitParams();
    void InitPlayers();
    void InitBallShooter();
    void ResolveWinners();

    engine::Ref<RollingBallsParams> m_params;
    engine::Ref<RollingBallsAIParams> m_aiParams;
    std::array<engine::Ref<RollingBallsPlayer>, kPlayers> m_players;
    engine::Ref<RollingBallsBallShooter> m_ballShooter;
    std::array<int, kPlayers> m_scores{};
    bool m_resolved = false;
};

}  // namespace QEL::RollingBalls
