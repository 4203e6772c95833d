#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/countreact/ToadCount.h"
#include "games/party/minigames/toads/ToadHost.h"
#include "platform/particles/ParticleSystem.h"

namespace QEL::Toads {
class TToad;
}

namespace QEL::CountReact {

/// The toad-counting game's tuning, on the scene object "Params".
class CountReactParams final : public engine::Component {
public:
    static void Describe(engine::Type<CountReactParams>& type);

    ToadCountTuning tuning;
};

/// How its bots count, on the first child of "AI"; one for every bot.
class CountReactAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<CountReactAIParams>& type);

    ToadCountBotTuning tuning;
};

/// What a player's holder "PlayerAvatar<n>" shows: a jump for a right tap, a burst for a wrong one.
class CountReactAvatar final : public engine::Component {
public:
    static void Describe(engine::Type<CountReactAvatar>& type);

    void Celebrate() { Play(m_celebrateFx, "FxJump"); }
    void Cry() { Play(m_hitFx, "FxHit"); }

private:
    void Play(engine::Ref<engine::ParticleSystem>& fx, std::string_view child);

    engine::Ref<engine::ParticleSystem> m_celebrateFx, m_hitFx;  ///< Looked up on first use.
};

/// The earlier count-and-react game: toads of up to seven colours hop about a round centre zone, and each round asks
/// for a number of toads of one colour. A player taps once at least that many are inside: right scores and ends the
/// round, wrong locks the player out for a moment. After the rounds, or once a player has the points to win, the top
/// scores win. No screen opens it: whoever does makes it with a scene that holds "Params", "AI", "CenterTrigger", the
/// seven toad templates and "PlayerAvatar1" to "PlayerAvatar4".
class CountReactMinigame final : public BaseMinigame, public Toads::ToadHost {
public:
    enum WinConditionColor {
        COLOR_RED,
        COLOR_GREEN,
        COLOR_YELLOW,
        COLOR_PURPLE,
        COLOR_WHITE,
        COLOR_BLUE,
        COLOR_ORANGE,
        COLOR_COUNT
    };
    static constexpr int kToadLayer = 9;

    CountReactMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void SetupHud() override;
    void OnStart() override;
    void Update(float dt) override;
    /// The round is over; after the last, the top scores win.
    void OnStop() override;
    void SetPaused(bool pause) override;

    // What the toads tell it.
    engine::Vec3 GetCenterPos() const override;
    void OnToadChange(bool enteredCenter, int condition) override;
    void CheckCenterToads() override;

    /// Shows every toad and hides the objective.
    void RevealElements();
    float WinConditionRatio() const;

    const ToadCountTuning& tuning() const { return m_tuning; }
    int Round() const { return m_round; }
    int ColorCondition() const { return m_colorCondition; }
    int ToadsToWin() const { return m_toadsToWin; }
    int CurrentToads() const { return m_currentToads; }
    int Score(int slot) const { return m_scores.at(static_cast<std::size_t>(slot)); }
    bool BetweenRounds() const { return m_newRoundTimer > 0; }
    const std::vector<engine::Ref<Toads::TToad>>& toads() const { return m_toads; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;

private:
    void InitValues();
    void InitToads();
    void InitPlayers();
    engine::Ref<Toads::TToad> Instantiate(int colour);
    void ShowObjectives();
    void HideObjectives();
    void StartToadsLater();
    void DestroyToads();

    ToadCountTuning m_tuning;
    std::array<engine::Ref<engine::SceneObject>, COLOR_COUNT> m_templates;  ///< By colour, from the assets.
    engine::Ref<engine::SceneObject> m_center;                              ///< "CenterTrigger".
    float m_centerRadius = 0;
    int m_round = 0;
    int m_totalToads = 0;
    int m_maxWinCondition = 0;  ///< Colours this round.
    int m_colorCondition = 0;
    int m_toadsToWin = 0;
    int m_currentToads = 0;  ///< Of the target colour, inside the centre.
    std::vector<engine::Ref<Toads::TToad>> m_toads;
    std::vector<engine::Ref<engine::SceneObject>> m_objectives;
    float m_initDelay = 0;
    float m_newRoundTimer = 0;
    std::array<float, kPlayers> m_tapCooldowns{};
    std::array<int, kPlayers> m_scores{};
    std::array<engine::Ref<CountReactAvatar>, kPlayers> m_playerAvatars;
    int toadsRedyToRest = 0;
    bool m_objectiveShown = false;
};

}  // namespace QEL::CountReact
