/*
 * Fills the two tuning components from one shared JSON document, in which game and bot timings sit
 * side by side under "settings". The game's Load also rebuilds the recipe and ingredient lists,
 * whose order in the document gives each entry its index. Fields keep their zero defaults until
 * Load has run.
 */
#include "games/party/minigames/bakery/BakeryDashParams.h"

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Bounds.h"

namespace QEL::Bakery {
namespace {

// The wheel holds each ingredient twice, and its dealing swaps places up to 8, so it needs five at least; more than
// the most would be no wheel that a child can read.
constexpr int kFewestIngredients = 5;
constexpr int kMostIngredients = 32;

const engine::Json& Document() { return Pavo::AppResources::GetJSONData(kConfigId); }

// Recipes use the default lower bound of 0, while the wheel's amount passes its own, higher one.
// The key goes along to name the value being bounded.
int IngredientCount(const engine::Json& table, std::string_view key, int fewest = 0) {
    return engine::Bounded(Pavo::Common::GetInt(table, key), fewest, kMostIngredients, kConfigId, key);
}

}  // namespace

void BakeryDashParams::Describe(engine::Type<BakeryDashParams>&) {}

void BakeryDashParams::Load() {
    using Pavo::Common::GetFloat;
    const engine::Json& settings = Document()["settings"];
    delayTimer = GetFloat(settings, "DELAY_TIMER");
    tapCooldown = GetFloat(settings, "TAP_COOLDOWN");
    scoreToAdd = Pavo::Common::GetInt(settings, "SCORE_TO_ADD");
    ingredientsAmount = IngredientCount(settings, "INGREDIENTS_AMOUNT", kFewestIngredients);
    for (int round = 0; round < kRounds; ++round) {
        // Keys count from 1 and the arrays from 0, so ROUND_TIME_1 lands in roundTime[0] and
        // ROUND_TIME_5 in roundTime[4].
        const std::string n = std::to_string(round + 1);
        roundTime[static_cast<std::size_t>(round)] = GetFloat(settings, "ROUND_TIME_" + n);
        speedToRotation[static_cast<std::size_t>(round)] = GetFloat(settings, "SPEED_TO_ROTATION_" + n);
    }
    probabilitySoundIncorrectMug = GetFloat(settings, "PROBABILITY_SOUND_INCORRECT_MUG");
    // Cleared first, so a second Load replaces the recipes instead of appending to them.
    recipesList.clear();
    const engine::Json& recipes = Document()["recipes"];
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const engine::Json& entry = recipes[i];
        RecipeList recipe{.id = Pavo::Common::GetInt(entry, "id"), .amout = IngredientCount(entry, "amount")};
        // The bounded amount decides which keys are read: with 3, ingredient1 to ingredient3; with
        // 0, none, leaving the name list empty.
        for (int k = 1; k <= recipe.amout; ++k)
            recipe.ingredientNames.push_back(Pavo::Common::GetString(entry, "ingredient" + std::to_string(k)));
        recipesList.push_back(std::move(recipe));
    }
    ingredients.clear();
    const engine::Json& names = Document()["ingredients"];
    // The position in the list becomes the ingredient's number, so reordering the document
    // renumbers the ingredients.
    for (std::size_t i = 0; i < names.size(); ++i) ingredients.push_back(Pavo::Common::GetString(names[i], "name"));
}

void BakeryDashAIParams::Describe(engine::Type<BakeryDashAIParams>&) {}

void BakeryDashAIParams::Load() {
    const engine::Json& settings = Document()["settings"];
    randomWaitMin = Pavo::Common::GetFloat(settings, "AI_RANDOM_WAIT_MIN");
    randomWaitMax = Pavo::Common::GetFloat(settings, "AI_RANDOM_WAIT_MAX");
}

}  // namespace QEL::Bakery
