#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace QEL::Bakery {

/// The id of the document that tunes the bakery dash, its recipes and its ingredients.
inline constexpr char kConfigId[] = "config_bakeryDash";
inline constexpr int kRounds = 5;

/// The bakery dash's tuning, on the scene object "Params", filled from the game's configuration. Seconds.
class BakeryDashParams final : public engine::Component {
public:
    /// One round's recipe.
    struct RecipeList {
        int id = 0;
        int amout = 0;
        std::vector<std::string> ingredientNames;
    };

    static void Describe(engine::Type<BakeryDashParams>& type);

    /// Reads the configuration; missing numbers read as 0, with a warning.
    void Load();

    float delayTimer = 0;  ///< A round's opening pause.
    float tapCooldown = 0;
    int scoreToAdd = 0;
    int ingredientsAmount = 0;  ///< Different ingredients on the wheel, each twice.
    std::array<float, kRounds> roundTime{};
    std::array<float, kRounds> speedToRotation{};  ///< Degrees a second.
    float probabilitySoundIncorrectMug = 0;
    std::vector<RecipeList> recipesList;   ///< By round.
    std::vector<std::string> ingredients;  ///< By ingredient number.
};

/// How long the bots wait before they tap, on the first child of "AI". Seconds.
class BakeryDashAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<BakeryDashAIParams>& type);

    void Load();

    float randomWaitMin = 0;
    float randomWaitMax = 0;
};

}  // namespace QEL::Bakery
