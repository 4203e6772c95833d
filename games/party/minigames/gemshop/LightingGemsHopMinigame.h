#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/gemshop/HopRules.h"
#include "games/party/minigames/gemshop/LightingGemsHopBoard.h"
#include "games/party/minigames/gemshop/LightingGemsHopGem.h"
#include "games/party/minigames/gemshop/LightingGemsHopLightning.h"
#include "games/party/minigames/gemshop/LightingGemsHopParams.h"
#include "games/party/minigames/gemshop/LightingGemsHopPlayer.h"
#include "games/party/minigames/gemshop/Lightning.h"

namespace QEL::GemsHop {

/// Four players hop across a board of platforms for the gems that spin around its middle; each gem taken scores and
/// jumps to another platform near its start spot. Lightning strikes random platforms, more often as the time runs
/// down, and the platform of a player that stays put too long; a struck player is stunned for a while. When the time
/// is up the highest score wins.
class LightingGemsHopMinigame final : public BaseMinigame {
public:
    static constexpr int LIGHTNINGS_COUNT = kLightningsCount;
    static constexpr int kGems = 4;

    LightingGemsHopMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud,
                            int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;

    /// A strike on a random platform, and one on the platform at (`x`, `z`); none when every lightning is in use.
    void AppearLighting();
    void AppearLighting(int x, int z);
    void RecycleLighting(LightingGemsHopLightning& lightning);
    /// The gem jumps to a platform near its start spot.
    void RecycleGem(LightingGemsHopGem& gem);
    void SetFxPickUpGemsPosition(engine::Vec3 position);
    /// Every player works out its free directions again.
    void RecalculateTargets();

    const LightingGemsHopParams& Params() const { return *m_params; }
    const LightingGemsHopAIParams& AIParams() const { return *m_aiParams; }
    int ScoreToAdd() const { return Params().scoreToAdd; }
    float MaxTimeOnAPlatform() const { return Params().maxTimeOnAPlatform; }
    HopBoard& board() { return *m_board; }
    engine::Vec3 PlatformPosition(Platform platform) const;
    /// Where each gem lies, in gem order.
    std::vector<Platform> GemPlatforms() const;
    engine::Ref<LightingGemsHopPlayer> GetPlayer(int index) const {
        return index >= 0 && index < kPlayers ? m_players[static_cast<std::size_t>(index)] : nullptr;
    }
    const std::vector<engine::Ref<LightingGemsHopGem>>& Gems() const { return m_gems; }
    int LightningsInUse() const { return kLightningsCount - m_lightningsPool.Idle(); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;

private:
    void InitializeParams();
    void InitializeLightningsPool();
    void CreateStartingGems();
    void InitializePlayers();
    void TimeOut();
    void ResolveWinners();

    engine::Ref<LightingGemsHopParams> m_params;
    engine::Ref<LightingGemsHopAIParams> m_aiParams;
    engine::Ref<LightingGemsHopPlatformGridGenerator> m_platformGridGenerator;
    std::optional<HopBoard> m_board;
    std::array<engine::Ref<LightingGemsHopPlayer>, kPlayers> m_players;
    std::vector<engine::Ref<LightingGemsHopLightning>> m_lightnings;  ///< By the pool's index.
    LightningPool m_lightningsPool;
    std::vector<engine::Ref<LightingGemsHopGem>> m_gems;
    std::vector<engine::Ref<engine::SceneObject>> m_fxGems;
    int m_fxGemsId = 0;
    std::array<int, kPlayers> m_scores{};
    static constexpr std::array<Platform, kGems> m_gemsStartPosition{{{1, 3}, {3, 3}, {3, 1}, {1, 1}}};
    std::optional<StrikeTimer> m_lightningTimer;
    bool m_resolved = false;
};

}  // namespace QEL::GemsHop
