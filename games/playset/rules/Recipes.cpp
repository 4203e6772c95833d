/*
 * Tests each recipe against the names of the contents and takes the first that has no miss. The
 * order of the contents matters, since only the most recent non-base item is compared with the
 * required one.
 */
#include "games/playset/rules/Recipes.h"

#include <algorithm>

namespace Playset {

bool RecipeRule::IsBase(const std::string& name) const { return std::ranges::find(baseItems, name) != baseItems.end(); }

std::optional<std::size_t> MostRecentNonBaseItem(const RecipeRule& recipe, std::span<const IngredientName> contents) {
    const auto latest =
        std::ranges::find_if(contents, [&](const IngredientName& n) { return n && !recipe.IsBase(*n); });
    if (latest == contents.end()) return std::nullopt;
    return static_cast<std::size_t>(latest - contents.begin());
}

namespace {

std::optional<RecipeMiss> Miss(const RecipeRule& recipe, std::span<const IngredientName> contents) {
    const bool hasBase = std::ranges::any_of(contents, [&](const IngredientName& n) { return n && recipe.IsBase(*n); });
    if (!hasBase) return RecipeMiss::NoBaseItem;
    const std::optional<std::size_t> latest = MostRecentNonBaseItem(recipe, contents);
    if (!latest) return RecipeMiss::NoNonBaseItem;
    // The index found refers to an entry with a name, so the dereference holds. With base dough
    // and required cheese, [dough, cheese, ham] matches, while [ham, cheese, dough] is a wrong
    // item.
    if (*contents[*latest] != recipe.requiredItem) return RecipeMiss::WrongRequiredItem;
    return std::nullopt;
}

}  // namespace

std::optional<std::size_t> ChooseRecipe(std::span<const RecipeRule> recipes,
                                        std::span<const IngredientName> contentsMostRecentFirst,
                                        std::vector<RecipeMiss>* misses) {
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const std::optional<RecipeMiss> miss = Miss(recipes[i], contentsMostRecentFirst);
        if (!miss) return i;
        // Entries are appended; what the caller's list already held stays.
        if (misses) misses->push_back(*miss);
    }
    return std::nullopt;
}

float ShownItemOffsetX(std::size_t indexFromTop, std::size_t stackSize, float offset) {
    // With offset 2, three items stand at 0, -2 and -4, and a lone one at -2.
    return stackSize < 2 ? -offset : -offset * static_cast<float>(indexFromTop);
}

}  // namespace Playset
