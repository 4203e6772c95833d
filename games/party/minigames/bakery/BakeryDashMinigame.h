#pragma once

#include <array>
#include <map>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/bakery/BakeryDashParams.h"
#include "games/party/minigames/bakery/BakeryRules.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"

namespace QEL::Bakery {

class BakeryDashMinigame;

/// An ingredient, on the wheel or on a tray: its model, its plate and its spawn effect.
class BakeryDashIngredient final : public engine::Component {
public:
    static void Describe(engine::Type<BakeryDashIngredient>& type);

    void SetIngredientFeedback(bool state);
    void SetPlateFeedback(bool state);
    void SetFXFeedback();
    bool ModelShown() const;

    std::string aName;  ///< The name that recipes use.
    bool taken = false;

private:
    void OnCreate() override;

    engine::Ref<engine::MeshRenderer> m_modelRenderer, m_plateRenderer;
    engine::Ref<engine::ParticleSystem> m_fxFoodSpawn;
};

/// The turning wheel of ingredients, on "Machine".
class BakeryDashMachine final : public engine::Component {
public:
    static constexpr float kRadius = 2.7f;

    static void Describe(engine::Type<BakeryDashMachine>& type);

    void SetGame(BakeryDashMinigame& minigame);
    void InitMachine();
    std::vector<int> GetIngredientList() const;
    void SetIngredientsPos(engine::Transform& parent);
    void ReorderIngredients();
    void HideIngredients();
    engine::Ref<engine::Transform> wheel() const { return m_ingredientWheel; }

private:
    void Fill(engine::Transform& slot, int number);

    std::vector<int> m_ingredientList;
    engine::Ref<engine::Transform> m_ingredientWheel;
    engine::Ref<BakeryDashMinigame> m_minigame;
};

/// A player's station, "PlayerMachineP<n>": its trigger sees what passes on the wheel, and a tap takes it.
class BakeryDashPlayer final : public engine::Component {
public:
    static constexpr float kReload = 0.35f;  ///< Seconds from a completed recipe to a new one.
    static constexpr float kAnimatorDisable = 0.45f;

    static void Describe(engine::Type<BakeryDashPlayer>& type);

    void Init(BakeryDashMinigame& minigame, int slot);
    void OnPlayerTap();
    void OnPlayerRelease() { m_hold = false; }
    void GameUpdate(float dt);
    void Finish();
    int Score(int add);
    int Score() const { return m_score; }
    void Celebrate() {}

    bool canTap = false;  ///< Something is in front of the station.
    engine::Ref<BakeryDashIngredient> current() const { return m_currentIngredient; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void TakeIngredient();
    bool CanTakeIngredient(BakeryDashIngredient& ingredient);
    void EnableIngredientTaken();

    engine::Ref<BakeryDashMinigame> m_minigame;
    int m_playerId = 0;
    int m_score = 0;
    engine::Ref<BakeryDashIngredient> m_currentIngredient;  ///< What entered last; kept when it leaves.
    engine::Ref<BakeryDashIngredient> m_takenIngredient;
    engine::Ref<engine::ParticleSystem> m_fxFoodCorrect, m_fxFoodWrong;
    bool m_hold = false;
    int m_ingredientCount = 0;  ///< The next tray place.
    float m_waitToCanPress = 0, m_waitToReload = 0, m_waitToAnimatorDisable = 0, m_waitToShowTaken = 0;
    float m_currentProbabilitySoundIncorrectMug = 0;  ///< Percent.
};

/// A trigger that names the ingredient in it, for the scene's author.
class BakeryDashIngredientTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<BakeryDashIngredientTrigger>& type);

    void Init(BakeryDashPlayer& player) { m_player = player; }
    void CollectableIngredient(bool state);

    std::string ingredientType = " ";

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpdate() override;

    engine::Ref<BakeryDashPlayer> m_player;
    engine::Ref<BakeryDashIngredient> m_ingredient, m_prevIngredient;
    float m_showAgain = 0;
};

/// Ingredients ride a turning wheel past four stations; a tap takes the one in front, which goes onto the tray when
/// the round's recipe needs it. A completed recipe scores and starts again. After five rounds, each with its own
/// recipe, length and speed, the highest score wins.
class BakeryDashMinigame final : public BaseMinigame {
public:
    BakeryDashMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;
    /// The round banner has ended: the round begins.
    void OnBannerEnd() override { GameStart(); }
    void GameStart();

    const BakeryDashParams& params() const { return *m_paramsObj; }
    bool CanTap() const { return m_gameTime > 0 && m_waitToRound <= 0; }
    int round() const { return m_roundId; }
    float CurrentSpeedToRotate() const { return m_currentSpeedToRotate; }
    float TapCooldown() const { return params().tapCooldown; }
    float GetProbabilitySoundIncorrectMug() const { return params().probabilitySoundIncorrectMug; }
    Recipe& GetRecipe(int playerId);
    engine::Ref<engine::Transform> GetParent(int playerId, int place) const;
    engine::Ref<BakeryDashIngredient> GetIngredient(const std::string& name, engine::Transform& parent) const;
    engine::Ref<BakeryDashPlayer> GetPlayer(int slot) const { return m_players.at(static_cast<std::size_t>(slot)); }
    bool IsCompleteRecipe(int playerId);
    void RestartCompleteRecipe(int playerId, bool isNewRound);
    void SetThrowEnable(int playerId);
    void SetThrowDisable(int playerId);

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitPlayers();
    void InitBook();
    void InitRecipes();
    void PrepareNewRound();
    void ResolveWinners();
    void ShowRoundBanner();
    static void DisableBookIngredients(engine::Transform& parent);
    engine::Ref<engine::Transform> BookPage() const;

    engine::Ref<BakeryDashParams> m_paramsObj;
    std::array<engine::Ref<BakeryDashPlayer>, kPlayers> m_players;
    std::array<int, kPlayers> m_scores{};
    int m_roundId = 0;
    float m_waitToRound = 0;
    float m_currentRoundTimer = 0;
    float m_currentSpeedToRotate = 0;
    engine::Ref<BakeryDashMachine> m_machine;
    engine::Ref<engine::ParticleSystem> m_fxFoodChange, m_fxRecipeDisappear;
    std::array<engine::Ref<engine::ParticleSystem>, kPlayers> m_fxsFoodCompleted;
    std::array<engine::Ref<engine::Transform>, kPlayers> m_takenIngredientsParent;
    engine::Ref<engine::Transform> m_recipeBookTransform;
    std::vector<engine::Ref<engine::Transform>> m_recipeBookTransforms;
    engine::Ref<engine::Animator> m_recipeBookAnimator;
    std::array<float, kPlayers> m_quadrantAngles{270, 180, 360, 90};
    float m_deltaAngle = 45;
    std::map<int, std::vector<Recipe>> m_recipes;
};

}  // namespace QEL::Bakery
