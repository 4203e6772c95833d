#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/pizza/PizzaParams.h"
#include "games/party/minigames/pizza/PizzaRules.h"

namespace QEL {
class PlayerCharacterAnimHandler;
}

namespace QEL::Pizza {

class PizzaAI;

/// A pizza turns in front of the four players, who throw their ingredients at it: a throw lands on the slice passing
/// the player's sign, and scores when that slice lacks the player's ingredient. The first to cover every slice wins;
/// the pizza turns faster once the leader has covered half of them.
class PizzaMinigame final : public BaseMinigame {
public:
    PizzaMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void OnStop() override;
    /// At the throw event of a character's animation: true when the throw placed the ingredient.
    std::optional<bool> ResolvePlayerThrow(int playerId) override;

    /// The slice that the slot's sign points at now.
    const PizzaSlice& GetCurrentAimingSlice(int playerId) const;
    int GetEmtpySliceCount(int playerId) const;
    int TotalSlices() const { return m_paramObj->slices; }
    int Score(int playerId) const { return m_scores.at(static_cast<std::size_t>(playerId)); }
    float PlayerAngle(int playerId) const { return playerAngles.at(static_cast<std::size_t>(playerId)); }
    float TapCooldown(int playerId) const { return m_tapCooldowns.at(static_cast<std::size_t>(playerId)); }
    engine::Ref<engine::SceneObject> Wheel() const { return m_wheel; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;

private:
    void InitPlayers();
    std::size_t AimedSlice(int playerId) const;
    void CheckGoalReached(int best);
    engine::Ref<PlayerCharacterAnimHandler> HandlerOf(int playerId) const;
    engine::Ref<engine::Animator> CharacterAnimator(int playerId) const;
    void PlaySpotEffect(int playerId, std::string_view effect, bool play) const;

    std::array<float, kPlayers> playerAngles{};
    std::vector<PizzaSlice> m_slices;
    engine::Ref<engine::SceneObject> m_wheel;
    std::array<int, kPlayers> m_scores{};
    std::array<engine::Ref<engine::SceneObject>, kPlayers> m_ingredients;
    engine::Ref<PizzaParams> m_paramObj;
    engine::Ref<PizzaAIParams> m_aiParams;
    std::array<float, kPlayers> m_tapCooldowns{};
    std::array<engine::Ref<engine::SceneObject>, kPlayers> m_playerAvatars;
    std::array<PizzaAI*, kPlayers> m_bots{};  ///< Of `aiInstances`, which own them; none for a human.
    float m_currentSpeed = 0;
    bool m_firstTime = false;
    float m_speedFactor = 0;  ///< The turn's direction and ramp, from 0 to -1.
    bool m_resolved = false;
};

}  // namespace QEL::Pizza
