#pragma once

#include <array>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/timejump/TimeJumpParams.h"
#include "games/party/minigames/timejump/TimeJumpPlayer.h"

namespace engine {
class SceneObject;
}

namespace QEL::TimeJump {

/// Four players by a wheel that turns faster in each eighth of the time; its hazard hits whoever stands on the
/// ground. Three lives each; the game ends when the time runs out or fewer than two players are left, and the players
/// with the most lives win.
class TimeJumpMinigame final : public BaseMinigame {
public:
    TimeJumpMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void SetupHud() override;
    void Update(float dt) override;
    void OnStop() override;

    void OnPlayerHit(int player);
    void OnAIHazardTriggered(int player);

    /// Degrees a second with `remaining` of `total` seconds left.
    static float WheelSpeed(const TimeJumpParams& params, float remaining);

    const TimeJumpParams& params() const { return *m_paramObj; }
    int lives(int player) const { return m_lives.at(static_cast<std::size_t>(player)); }
    int alivePlayers() const { return m_alivePlayers; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;

private:
    void ResolveWinners();

    engine::Ref<TimeJumpParams> m_paramObj;
    engine::Ref<engine::SceneObject> m_wheel;
    std::array<engine::Ref<TimeJumpPlayer>, kPlayers> m_players;
    std::array<int, kPlayers> m_lives{};
    float m_speedFactor = 1;
    int m_alivePlayers = kPlayers;
};

}  // namespace QEL::TimeJump
