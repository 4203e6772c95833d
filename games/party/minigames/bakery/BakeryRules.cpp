/*
 * Deals the wheel's order as ingredient numbers and tracks which entries of a recipe have been
 * collected. Randomness comes in through the caller's function, so the same draws give the same
 * order.
 */
#include "games/party/minigames/bakery/BakeryRules.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace QEL::Bakery {
namespace {

constexpr int kFirstHalfReach = 5;            ///< A first-half entry swaps with one of places 1 to this.
constexpr int kJoinLeft = 7, kJoinRight = 8;  ///< Places checked for a repeat at the halves' join.

// Characters pass as unsigned because std::tolower is undefined for negative values other than
// EOF.
bool SameName(const std::string& a, const std::string& b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::vector<int> WheelOrder(int ingredientsAmount, const std::function<int(int, int)>& randomInt) {
    const int length = 2 * ingredientsAmount;
    const int half = length / 2;
    std::vector<int> order(static_cast<std::size_t>(length));
    // With 8 ingredients, places 0 and 8 both get number 0. Everything later is a swap, so each
    // number still appears twice.
    for (int i = 0; i < length; ++i) order[static_cast<std::size_t>(i)] = i % ingredientsAmount;
    const auto swapWith = [&](int i, int j) {
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
    };
    for (int i = 0; i < half; ++i) swapWith(i, randomInt(1, kFirstHalfReach));
    for (int j = half; j < length; ++j) swapWith(j, randomInt(half, length - 1));
    // The wheel is closed, making the first and last places neighbours. Drawing from 1 keeps place
    // 0 from swapping with itself.
    if (order.front() == order.back()) swapWith(0, randomInt(1, half - 1));
    if (length > kJoinRight && order[kJoinLeft] == order[kJoinRight]) swapWith(kJoinLeft, randomInt(1, half - 1));
    return order;
}

Recipe::Recipe(std::vector<std::string> ingredients)
    : m_ingredients(std::move(ingredients)), m_taken(m_ingredients.size(), false) {}

bool Recipe::Take(const std::string& name) {
    for (std::size_t i = 0; i < m_ingredients.size(); ++i) {
        // Skipping taken entries lets a recipe that lists a name twice accept it twice, then
        // refuse a third.
        if (m_taken[i] || !SameName(m_ingredients[i], name)) continue;
        m_taken[i] = true;
        return true;
    }
    return false;
}

bool Recipe::Complete() const {
    // An empty recipe counts as complete, since all_of is true for no elements.
    return std::ranges::all_of(m_taken, [](bool taken) { return taken; });
}

void Recipe::Reset() { m_taken.assign(m_ingredients.size(), false); }

}  // namespace QEL::Bakery
