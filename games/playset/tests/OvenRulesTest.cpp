/*
 * Checks the oven's two rule sets on plain values. Recipes are tried in list order against the
 * ingredients, most recent first, and the reason for each miss is noted. The stack keeps what was
 * put in, works out which items show and where, and gives them back one by one or all together for
 * a bake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/playset/rules/OvenStack.h"
#include "games/playset/rules/Recipes.h"

namespace Playset {
namespace {

// The order matters, since the first match wins. Any ingredients that suit recipe 2 suit recipe 1
// as well.
const std::vector<RecipeRule> kRecipes{
    {.baseItems = {"flour", "egg"}, .requiredItem = "berry"},  // 0: berry pie
    {.baseItems = {"flour"}, .requiredItem = "apple"},         // 1: apple pie
    {.baseItems = {"flour", "egg"}, .requiredItem = "apple"},  // 2: never reached before 1
    {.baseItems = {}, .requiredItem = "berry"},                // 3: no base list, never matches
};

TEST(Recipes, TheFirstRecipeWhoseRuleHoldsWinsElseTheDefault) {
    using Names = std::vector<IngredientName>;
    const struct {
        const char* what;
        Names mostRecentFirst;
        std::optional<std::size_t> recipe;
        // One reason for each recipe that failed before the winner, in list order; without a
        // winner there are four. For egg and flour, recipe 1 counts egg as a non-base item and
        // misses on the wrong one, while recipes 0 and 2 see base items alone.
        std::vector<RecipeMiss> misses;
    } cases[] = {
        {"berry on flour", {"berry", "flour"}, 0, {}},
        {"apple on flour and egg: list order decides", {"apple", "egg", "flour"}, 1, {RecipeMiss::WrongRequiredItem}},
        {"only the most recent non-base item counts", {"apple", "berry", "flour"}, 1, {RecipeMiss::WrongRequiredItem}},
        {"base items only",
         {"egg", "flour"},
         std::nullopt,
         {RecipeMiss::NoNonBaseItem, RecipeMiss::WrongRequiredItem, RecipeMiss::NoNonBaseItem, RecipeMiss::NoBaseItem}},
        {"no base item",
         {"berry"},
         std::nullopt,
         {RecipeMiss::NoBaseItem, RecipeMiss::NoBaseItem, RecipeMiss::NoBaseItem, RecipeMiss::NoBaseItem}},
        {"items without prop data are passed over", {std::nullopt, "berry", std::nullopt, "flour"}, 0, {}},
        {"names match exactly",
         {"Berry", "flour"},
         std::nullopt,
         {RecipeMiss::WrongRequiredItem, RecipeMiss::WrongRequiredItem, RecipeMiss::WrongRequiredItem,
          RecipeMiss::NoBaseItem}},
    };
    for (const auto& c : cases) {
        std::vector<RecipeMiss> misses;
        EXPECT_EQ(ChooseRecipe(kRecipes, c.mostRecentFirst, &misses), c.recipe) << c.what;
        EXPECT_EQ(misses, c.misses) << c.what;
    }
}

// The offset depends on the stack's size as well as the place from the top: a lone item gets -0.5,
// the top one of several 0. A fourth item is kept but not shown.
TEST(OvenStack, ShowsTheTopThreeInARowLeftOfTheShowingPosition) {
    const struct {
        std::size_t stackSize;
        std::vector<float> offsets;
    } cases[] = {{1, {-0.5f}}, {2, {0, -0.5f}}, {3, {0, -0.5f, -1.0f}}, {4, {0, -0.5f, -1.0f}}};
    for (const auto& c : cases) {
        OvenStack<int> stack;
        for (int i = 0; i < int(c.stackSize); ++i) stack.Push(i, {1, 1, 1});
        std::vector<float> offsets;
        for (std::size_t i = 0; i < stack.ShownCount(); ++i) offsets.push_back(ShownItemOffsetX(i, stack.size(), 0.5f));
        EXPECT_EQ(offsets, c.offsets) << c.stackSize << " items";
        EXPECT_EQ(stack.FromTop(0).item, int(c.stackSize) - 1) << "the most recent stands at the showing position";
    }
}

TEST(OvenStack, TakingOutAnItemRemovesTheOnePickedWithTheScaleItHadGoingIn) {
    OvenStack<std::string> oven;
    oven.Push("flour", {1, 1, 1});
    oven.Push("egg", {0.8f, 0.8f, 1});
    oven.Push("berry", {2, 2, 1});

    const auto egg = oven.Remove(std::string("egg"));  // a lower visible item
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->item, "egg");
    EXPECT_EQ(egg->originalScale, (engine::Vec3{0.8f, 0.8f, 1}));

    const auto top = oven.Remove();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->item, "berry");
    // An item that isn't in the stack makes Remove take the top one instead. Flour is still there,
    // so the result holds a value; the next call finds the stack empty and returns none.
    EXPECT_EQ(oven.Remove(std::string("not in the oven"))->item, "flour");
    EXPECT_FALSE(oven.Remove());
}

// An item taken out before the bake must not be consumed, and the gap it leaves must not disturb
// the order of the rest.
TEST(OvenStack, ABakeConsumesWhatIsLeftMostRecentFirst) {
    OvenStack<std::string> oven;
    for (const char* name : {"flour", "egg", "berry"}) oven.Push(name, {1, 1, 1});
    oven.Remove(std::string("egg"));
    std::vector<std::string> consumed;
    for (auto& entry : oven.TakeAll()) consumed.push_back(entry.item);
    EXPECT_EQ(consumed, (std::vector<std::string>{"berry", "flour"}));
    EXPECT_TRUE(oven.empty());
}

}  // namespace
}  // namespace Playset
