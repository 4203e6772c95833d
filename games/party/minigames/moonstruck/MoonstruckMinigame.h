#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/moonstruck/MoonstruckGiantGem.h"
#include "games/party/minigames/moonstruck/MoonstruckParams.h"
#include "games/party/minigames/moonstruck/MoonstruckPickups.h"
#include "games/party/minigames/moonstruck/MoonstruckPlaces.h"
#include "games/party/minigames/moonstruck/MoonstruckPlayer.h"

namespace QEL::Moonstruck {

/// Four characters walk out to their moon stones and back to their beams; the first back take the best places. The
/// giant gem's real pulses leave everyone not under a shield dizzy; the button raises the shield, and a player under
/// it stands still. The game ends when every place is given, when the last human is back (the other places then go
/// by how far each has come), or when the time is up; the highest score wins.
class MoonstruckMinigame final : public BaseMinigame {
public:
    static constexpr int PLAYER_ONE_ID = 0, PLAYER_TWO_ID = 1;

    MoonstruckMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;

    /// The HUD's warning over each human's button, as a real pulse is announced.
    void CreateTapStars();
    /// A real pulse reaches every player.
    void TryStunPlayers();
    void SetPlayerWhoReachedTheGoal(MoonstruckPlayer& player);

    const MoonstruckParams& Params() const { return *m_params; }
    const MoonstruckAIParams& AIParams() const { return *m_aiParams; }
    engine::Ref<MoonstruckPlayer> GetPlayer(int index) const {
        return index >= 0 && index < kPlayers ? m_players[static_cast<std::size_t>(index)] : nullptr;
    }
    engine::Ref<MoonstruckGiantGem> GiantGem() const { return m_giantGem; }
    /// The slot in each place.
    const std::array<int, kPlayers>& Places() const { return m_places->places(); }

    /// The bots' cue: the second after each firing of the giant gem.
    bool PrepareToBeStun = false;

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitializeParameters();
    void InitializePortals();
    void InitializeGems();
    /// The giant gem.
    void InitializeMoonStone();
    void InitializePlayers();
    /// Before play, and again after it: the players grow from nothing to their full size.
    void Appear(float seconds);
    void ResolveWinners();
    void FlagAll(std::string_view flag, bool value);

    engine::Ref<MoonstruckParams> m_params;
    engine::Ref<MoonstruckAIParams> m_aiParams;
    engine::Ref<MoonstruckGiantGem> m_giantGem;
    std::array<engine::Ref<MoonstruckPlayer>, kPlayers> m_players;
    std::vector<engine::Ref<MoonstruckTeleportBeam>> m_teleportBeams;
    std::vector<engine::Ref<MoonstruckGem>> m_gems;
    std::array<int, kPlayers> m_scores{};
    std::optional<MoonstruckPlaces> m_places;
    float m_timeToExpand = 100, m_timerToExpand = 100;
    bool m_resolved = false;
};

}  // namespace QEL::Moonstruck
