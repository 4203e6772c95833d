/*
 * Matches an object's name to a fill level and then updates the filled flags. Matching changes
 * nothing; the caller passes the level it found to `ApplyFill`.
 */
#include "games/playset/rules/FillLevels.h"

#include <algorithm>
#include <cctype>

namespace Playset {

namespace {

bool SameLetter(char a, char b) {
    // `tolower` is undefined for negative values other than EOF, which a plain char may hold,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // A search for an empty part yields an empty range, just like a failed one, so that case needs
    // its own test.
    return !std::ranges::search(text, part, SameLetter).empty() || part.empty();
}

bool FillLevel::CheckRequirements(std::string_view name) const {
    return std::ranges::any_of(requirements, [&](const std::string& r) { return ContainsIgnoringCase(name, r); });
}

FillMatch MatchFillLevel(std::span<const FillLevel> levels, std::string_view name) {
    return MatchFillLevel(levels.size(), [&](std::size_t i) -> const FillLevel& { return levels[i]; }, name);
}

FillMatch MatchFillLevel(std::size_t count, const std::function<const FillLevel&(std::size_t)>& levelAt,
                         std::string_view name) {
    if (count == 0) return {true, std::nullopt};
    for (std::size_t i = 0; i < count; ++i) {
        if (const FillLevel& level = levelAt(i); !level.filled && level.CheckRequirements(name)) return {true, i};
    }
    return {};
}

std::vector<std::size_t> ApplyFill(std::span<FillLevel> levels, std::size_t chosen, bool canHaveMultipleFilled) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // With level 0 filled and 2 chosen, single filling changes both and returns {0, 2};
        // multiple filling returns {2}.
        const bool wanted = i == chosen ? true : (canHaveMultipleFilled ? levels[i].filled : false);
        if (levels[i].filled == wanted) continue;
        levels[i].filled = wanted;
        changed.push_back(i);
    }
    return changed;
}

}  // namespace Playset
