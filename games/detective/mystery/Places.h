/*
 * Ties each place to its scene and bundle through a table that is indexed by the enum's value,
 * with the menu as the answer for a value outside the table.
 */
#pragma once

#include <array>

#include "games/detective/app/Constants.h"

namespace NivraOstrell {

// The values index `kPlaces`, so a new place needs its row at the same position, ahead of OFFICE.
// MARKET is 4 and finds the fifth row; OFFICE is 15, one past the last row.
enum class MYSTERY_WORLDS {
    BIKESHOP,
    BOUTIQUE,
    CLOCK_TOWER,
    UNDERGROUND,
    MARKET,
    MARKET_ALLEY,
    DETECTIVE_OFFICE,
    PALACE_BASEMENT,
    PALACE_COURTYARD,
    PALACE_HALL,
    PALACE_SECRET_ROOM,
    PARK_1,
    PARK_2,
    POLOFIELD,
    WATERFRONT,
    OFFICE,  ///< Has no scene: it stands for being between mysteries.
};

struct Place {
    std::string_view scene;
    std::string_view bundle;
    // Rows that give just two strings can be drawn at random; a place marked false is reached
    // through an authored level.
    bool isInRandomPool = true;
};

inline constexpr Place kMenu{SCENE::MENU, "nivra_menu", false};

/// In the order of `MYSTERY_WORLDS`.
inline constexpr std::array<Place, 15> kPlaces{{
    {SCENE::BIKESHOP, "nivra_bikeshop"},
    {SCENE::BOUTIQUE, "nivra_boutique"},
    {SCENE::CLOCK_TOWER, "nivra_clocktower"},
    {"world_hiddentunnel", "nivra_hiddentunnel"},
    {SCENE::MARKET, "nivra_market"},
    {"world_market_alley", "nivra_market_alley", false},
    {"world_office", "nivra_office"},
    {"world_palace_basement", "nivra_palace_basement", false},
    {"world_palace_courtyard", "nivra_palace_courtyard"},
    {"world_palace_hall", "nivra_palace_hall"},
    {"world_palace_secretroom", "nivra_palace_secretroom", false},
    {SCENE::PARK_1, "nivra_park"},
    {SCENE::PARK_2, "nivra_park2"},
    {"world_polofield", "nivra_polofield", false},
    {SCENE::WATERFRONT, "nivra_waterfront"},
}};

/// The menu, for a value that has no scene of its own.
constexpr const Place& PlaceOf(MYSTERY_WORLDS world) {
    // A negative value would become a huge unsigned one, so the single comparison below covers
    // both ends.
    const auto index = static_cast<std::size_t>(world);
    return index < kPlaces.size() ? kPlaces[index] : kMenu;
}

}  // namespace NivraOstrell
