#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Playset {

/// What a recipe needs: at least one base ingredient, and a most recent other ingredient of one name. Names are
/// prop names, compared exactly.
struct RecipeRule {
    std::vector<std::string> baseItems;
    std::string requiredItem;

    bool IsBase(const std::string& name) const;
};

/// An ingredient's prop name; none for an object without prop data, which matches nothing.
using IngredientName = std::optional<std::string>;

/// Why a recipe was passed over, for the oven's log.
enum class RecipeMiss { NoBaseItem, NoNonBaseItem, WrongRequiredItem };

/// Where in `contents` (most recent first) the most recent ingredient that is not one of the recipe's base items lies;
/// none when all are base items or have no name.
std::optional<std::size_t> MostRecentNonBaseItem(const RecipeRule& recipe,
                                                 std::span<const IngredientName> contentsMostRecentFirst);

/// The first recipe, in list order, whose rule holds for `contents` (most recent first): one of them is a base item,
/// and the most recent of the others is the required item. None when no rule holds: the oven then bakes its default.
/// `misses`, when given, gets one entry for each recipe passed over.
std::optional<std::size_t> ChooseRecipe(std::span<const RecipeRule> recipes,
                                        std::span<const IngredientName> contentsMostRecentFirst,
                                        std::vector<RecipeMiss>* misses = nullptr);

/// Where the i-th shown item from the top stands, along x from the showing position: a lone item one `offset` to the
/// left, otherwise `offset` further left for each place down the stack.
float ShownItemOffsetX(std::size_t indexFromTop, std::size_t stackSize, float offset);

}  // namespace Playset
