#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Playset {

/// Whether `text` contains `part`, ignoring letter case. Every text contains the empty one.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// One named fill level of a fillable: shown as filled or not, filled by objects whose name contains one of its texts.
struct FillLevel {
    bool filled = false;
    std::vector<std::string> requirements;

    /// Whether some requirement is contained in `name`, ignoring case. False for no requirements.
    bool CheckRequirements(std::string_view name) const;
};

/// What an object's name picks from a list of levels.
struct FillMatch {
    bool matched = false;
    std::optional<std::size_t> level;  ///< None with a match of an empty list.
};

/// An empty list matches with no level chosen; otherwise the first level that is not filled and whose requirements
/// hold for `name`.
FillMatch MatchFillLevel(std::span<const FillLevel> levels, std::string_view name);
/// The same over `count` levels that `levelAt` gives by index, for lists of records that carry a level.
FillMatch MatchFillLevel(std::size_t count, const std::function<const FillLevel&(std::size_t)>& levelAt,
                         std::string_view name);

/// Fills `chosen`; unless several may be filled at once, empties the other levels of the same list. Returns the
/// levels that changed, filled or emptied, in list order, so that their events play; a level already in the wanted
/// state is left alone.
std::vector<std::size_t> ApplyFill(std::span<FillLevel> levels, std::size_t chosen, bool canHaveMultipleFilled);

}  // namespace Playset
