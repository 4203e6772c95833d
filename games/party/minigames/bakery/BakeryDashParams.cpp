#include "games/party/minigames/bakery/BakeryDashParams.h"

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/util/Common.h"

namespace QEL::Bakery {
namespace {

const engine::Json& Document() { return Pavo::AppResources::GetJSONData(kConfigId); }

}  // namespace

void BakeryDashParams::Describe(engine::Type<BakeryDashParams>&) {}

void BakeryDashParams::Load() {
    using Pavo::Common::GetFloat;
    const engine::Json& settings = Document()["settings"];
    delayTimer = GetFloat(settings, "DELAY_TIMER");
    tapCooldown = GetFloat(settings, "TAP_COOLDOWN");
    scoreToAdd = Pavo::Common::GetInt(settings, "SCORE_TO_ADD");
    ingredientsAmount = Pavo::Common::GetInt(settings, "INGREDIENTS_AMOUNT");
    for (int round = 0; round < kRounds; ++round) {
        const std::string n = std::to_string(round + 1);
        roundTime[static_cast<std::size_t>(round)] = GetFloat(settings, "ROUND_TIME_" + n);
        speedToRotation[static_cast<std::size_t>(round)] = GetFloat(settings, "SPEED_TO_ROTATION_" + n);
    }
    probabilitySoundIncorrectMug = GetFloat(settings, "PROBABILITY_SOUND_INCORRECT_MUG");
    recipesList.clear();
    const engine::Json& recipes = Document()["recipes"];
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const engine::Json& entry = recipes[i];
        RecipeList recipe{.id = Pavo::Common::GetInt(entry, "id"), .amout = Pavo::Common::GetInt(entry, "amount")};
        for (int k = 1; k <= recipe.amout; ++k)
            recipe.ingredientNames.push_back(Pavo::Common::GetString(entry, "ingredient" + std::to_string(k)));
        recipesList.push_back(std::move(recipe));
    }
    ingredients.clear();
    const engine::Json& names = Document()["ingredients"];
    for (std::size_t i = 0; i < names.size(); ++i) ingredients.push_back(Pavo::Common::GetString(names[i], "name"));
}

void BakeryDashAIParams::Describe(engine::Type<BakeryDashAIParams>&) {}

void BakeryDashAIParams::Load() {
    const engine::Json& settings = Document()["settings"];
    randomWaitMin = Pavo::Common::GetFloat(settings, "AI_RANDOM_WAIT_MIN");
    randomWaitMax = Pavo::Common::GetFloat(settings, "AI_RANDOM_WAIT_MAX");
}

}  // namespace QEL::Bakery
