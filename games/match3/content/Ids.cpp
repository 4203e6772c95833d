/*
 * Turns enumeration values into the names that content keys are built from. Each overload hands
 * its own table and the number of its first member to one shared helper, so a table must list the
 * names in the order of the enumeration's declaration.
 */
#include "games/match3/content/Ids.h"

#include <span>

namespace Match3 {
namespace {

/// Names of an enumeration whose members run from `first` without gaps.
std::string NameIn(std::span<const std::string_view> names, int first, int value) {
    // Content may hold any number, so the distance is taken wider than an int.
    const long long at = static_cast<long long>(value) - first;
    // Location 12 lies at distance 13 in a table of 10 names, so it comes back as "12".
    if (at < 0 || at >= static_cast<long long>(names.size())) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(at)]);
}

constexpr std::string_view kLocations[] = {"NONE",      "BRISAS_STUDIO", "SCHOOL_GROUNDS", "TOWER_DORM",
                                           "FIELD_GYM", "HAIR_SALON",    "MOSS_LAKE",      "CURIO_EXT",
                                           "OVERLOOK",  "QUENDRY_PLAZA"};
constexpr std::string_view kCharacters[] = {"VESKA", "BRISA", "PERRIN", "GORSE",   "ULRIC",     "YSOLT",
                                            "TANSY", "KOBB",  "ORIEL",  "SULVANE", "DR_HASKETT"};
constexpr std::string_view kMoods[] = {"IDLE", "SURPRISED", "EXCITED", "FROWN"};
constexpr std::string_view kPoses[] = {"IDLE", "HANDS_GESTURE", "HANDS_BEHIND", "HANDS_HIPS", "HANDS_FOLDED"};
constexpr std::string_view kInteractions[] = {"UNLOCKED", "COMPLETED", "ACTIVATED"};

}  // namespace

// Numbering starts at -1 here, which puts "NONE" at index 0 and BRISAS_STUDIO, value 0, at index
// 1.
std::string NameOf(LocationId value) { return NameIn(kLocations, -1, static_cast<int>(value)); }
std::string NameOf(CharacterId value) { return NameIn(kCharacters, 0, static_cast<int>(value)); }
std::string NameOf(MoodId value) { return NameIn(kMoods, 0, static_cast<int>(value)); }
std::string NameOf(PoseId value) { return NameIn(kPoses, 0, static_cast<int>(value)); }
std::string NameOf(HotspotInteractionType value) { return NameIn(kInteractions, 0, static_cast<int>(value)); }

}  // namespace Match3
