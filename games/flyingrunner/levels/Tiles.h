/*
 * Names the tile templates as compile-time strings, so that each text is spelled in one place and
 * a mistyped constant fails to compile. An id is a view of a literal that lives as long as the
 * program, so it can be copied and stored without an owner. Families differ in which opening,
 * closing and objective tiles they have, and the functions at the end draw only from the numbered
 * variants of five city families. The text does not follow from the constant's name by a fixed
 * rule, so take an id from here and do not assemble it.
 */
#pragma once

#include <string_view>

namespace Jetvane {

/// The ids of the tile templates that levels are laid from.
namespace TILES {

using Id = std::string_view;

// Opening a level and entering the family midway are separate tiles: the first is LEVEL_START, the
// second START.
inline constexpr Id CITY_ALLEY_LEVEL_START = "Block_city_alley_level_start";
inline constexpr Id CITY_ALLEY_START = "Block_city_alley_start";
inline constexpr Id CITY_ALLEY_END = "Block_city_alley_end";
inline constexpr Id CITY_ALLEY_1 = "Block_city_alley_1";
inline constexpr Id CITY_ALLEY_2 = "Block_city_alley_2";
inline constexpr Id CITY_ALLEY_3 = "Block_city_alley_3";
inline constexpr Id CITY_ALLEY_4 = "Block_city_alley_4";
inline constexpr Id CITY_ALLEY_OBJECTIVE = "Block_city_alley_objective";

inline constexpr Id CITY_CELEBRATION_LEVEL_START = "Block_city_celebration_level_start";
inline constexpr Id CITY_CELEBRATION_START = "Block_city_celebration_start";
inline constexpr Id CITY_CELEBRATION_END = "Block_city_celebration_end";
inline constexpr Id CITY_CELEBRATION_1 = "Block_city_celebration_1";
inline constexpr Id CITY_CELEBRATION_2 = "Block_city_celebration_2";
inline constexpr Id CITY_CELEBRATION_3 = "Block_city_celebration_3";
inline constexpr Id CITY_CELEBRATION_4 = "Block_city_celebration_4";
inline constexpr Id CITY_CELEBRATION_OBJECTIVE = "Block_city_celebration_objective";

// The park has no start or end tile, unlike the alley and the celebration.
inline constexpr Id CITY_PARK_LEVEL_START = "Block_city_park_level_start";
inline constexpr Id CITY_PARK_1 = "Block_city_park_1";
inline constexpr Id CITY_PARK_2 = "Block_city_park_2";
inline constexpr Id CITY_PARK_3 = "Block_city_park_3";
inline constexpr Id CITY_PARK_4 = "Block_city_park_4";
inline constexpr Id CITY_PARK_OBJECTIVE = "Block_city_park_objective";

// This family has an empty tile and no objective tile, so an objective cannot be placed by
// swapping the family name.
inline constexpr Id CITY_TRAFFIC_LEVEL_START = "Block_city_traffic_level_start";
inline constexpr Id CITY_TRAFFIC_START = "Block_city_traffic_start";
inline constexpr Id CITY_TRAFFIC_END = "Block_city_traffic_end";
inline constexpr Id CITY_TRAFFIC_1 = "Block_city_traffic_1";
inline constexpr Id CITY_TRAFFIC_2 = "Block_city_traffic_2";
inline constexpr Id CITY_TRAFFIC_3 = "Block_city_traffic_3";
inline constexpr Id CITY_TRAFFIC_4 = "Block_city_traffic_4";
inline constexpr Id CITY_TRAFFIC_EMPTY = "Block_city_traffic_empty";

// The farm and the forest have no start or end tile. No function below draws from a country
// family, so a variant has to be named outright.
inline constexpr Id COUNTRY_FARM_LEVEL_START = "Block_country_farm_level_start";
inline constexpr Id COUNTRY_FARM_1 = "Block_country_farm_1";
inline constexpr Id COUNTRY_FARM_2 = "Block_country_farm_2";
inline constexpr Id COUNTRY_FARM_3 = "Block_country_farm_3";
inline constexpr Id COUNTRY_FARM_4 = "Block_country_farm_4";
inline constexpr Id COUNTRY_FARM_OBJECTIVE = "Block_country_farm_objective";

inline constexpr Id COUNTRY_FOREST_LEVEL_START = "Block_country_forest_level_start";
inline constexpr Id COUNTRY_FOREST_1 = "Block_country_forest_1";
inline constexpr Id COUNTRY_FOREST_2 = "Block_country_forest_2";
inline constexpr Id COUNTRY_FOREST_3 = "Block_country_forest_3";
inline constexpr Id COUNTRY_FOREST_4 = "Block_country_forest_4";
inline constexpr Id COUNTRY_FOREST_OBJECTIVE = "Block_country_forest_objective";

// Unlike the city's traffic, this family has an objective tile and no empty one.
inline constexpr Id COUNTRY_TRAFFIC_LEVEL_START = "Block_country_traffic_level_start";
inline constexpr Id COUNTRY_TRAFFIC_START = "Block_country_traffic_start";
inline constexpr Id COUNTRY_TRAFFIC_END = "Block_country_traffic_end";
inline constexpr Id COUNTRY_TRAFFIC_1 = "Block_country_traffic_1";
inline constexpr Id COUNTRY_TRAFFIC_2 = "Block_country_traffic_2";
inline constexpr Id COUNTRY_TRAFFIC_3 = "Block_country_traffic_3";
inline constexpr Id COUNTRY_TRAFFIC_4 = "Block_country_traffic_4";
inline constexpr Id COUNTRY_TRAFFIC_OBJECTIVE = "Block_country_traffic_objective";

inline constexpr Id COUNTRY_TRAIN_LEVEL_START = "Block_country_train_level_start";
inline constexpr Id COUNTRY_TRAIN_START = "Block_country_train_start";
inline constexpr Id COUNTRY_TRAIN_END = "Block_country_train_end";
inline constexpr Id COUNTRY_TRAIN_1 = "Block_country_train_1";
inline constexpr Id COUNTRY_TRAIN_2 = "Block_country_train_2";
inline constexpr Id COUNTRY_TRAIN_3 = "Block_country_train_3";
inline constexpr Id COUNTRY_TRAIN_4 = "Block_country_train_4";
inline constexpr Id COUNTRY_TRAIN_OBJECTIVE = "Block_country_train_objective";

// The first text is a prefix of the second, so compare whole ids: a prefix test for the plain
// airfield would match both.
inline constexpr Id COUNTRY_AIRFIELD_SETPIECE = "Block_country_airfield_setpiece";
inline constexpr Id COUNTRY_AIRFIELD_SETPIECE_SKITTERBIT = "Block_country_airfield_setpiece_skitterbit";

// The texts in this group begin with "tile_" where the families above use "Block_". The start and
// end carry a number of their own, but CityRoadRandom leaves them out.
inline constexpr Id CITY_ROAD_START_1 = "tile_city_road_start_1";
inline constexpr Id CITY_ROAD_END_1 = "tile_city_road_end_1";
inline constexpr Id CITY_ROAD_1 = "tile_city_road_1";
inline constexpr Id CITY_ROAD_2 = "tile_city_road_2";
inline constexpr Id CITY_ROAD_3 = "tile_city_road_3";
// The rooftop has a single numbered tile and no end tile, so there is nothing to draw among.
inline constexpr Id CITY_ROOFTOP_START = "tile_city_rooftop_start";
inline constexpr Id CITY_ROOFTOP_1 = "tile_city_rooftop_1";
inline constexpr Id CITY_ROAD_MORVO_POWERUP_1 = "tile_city_road_morvo_powerup_1";
inline constexpr Id CITY_ROAD_MORVO_POWERUP_2 = "tile_city_road_morvo_powerup_2";
inline constexpr Id COUNTRY_ROAD_MORVO_POWERUP_1 = "tile_country_road_morvo_powerup_1";
inline constexpr Id COUNTRY_ROAD_MORVO_POWERUP_2 = "tile_country_road_morvo_powerup_2";

// The two setpieces are spelled differently: one text puts the place before the name, the other
// puts it last.
inline constexpr Id CITY_VARROW_SETPIECE = "Block_city_varrow";
inline constexpr Id CITY_SKITTERBIT_SETPIECE = "Block_bexa_city";
// The text says "town" where the constant says CITY, which also keeps these apart from the
// "Block_city_park" family.
inline constexpr Id CITY_SETPIECE_PARK_EAST_CAFE = "tile_town_park_east";
inline constexpr Id CITY_SETPIECE_PARK_EAST_KRELLAN = "tile_town_park_east_krellan";
inline constexpr Id CITY_SETPIECE_PARK_WEST = "tile_town_park_west";
inline constexpr Id CITY_SETPIECE_PARK_WEST_PLANE = "tile_town_park_west_plane";
inline constexpr Id CITY_SETPIECE_PARK_VARROW_END = "tile_town_park_varrow_end";
inline constexpr Id CITY_SETPIECE_PARK_SKITTERBIT_END = "tile_town_park_skitterbit_end";
inline constexpr Id COUNTRY_VARROW_SETPIECE = "Block_country_varrow";
inline constexpr Id COUNTRY_SKITTERBIT_SETPIECE = "Block_bexa_forest";
// Constant and text count differently: PLANE_1 has no number in its text, PLANE_2 ends in 1 and
// PLANE_3 ends in 2.
inline constexpr Id COUNTRY_PLANE_START = "tile_country_plane_boss_start";
inline constexpr Id COUNTRY_PLANE_1 = "tile_country_plane_boss";
inline constexpr Id COUNTRY_PLANE_2 = "Block_plane_boss_country_1";
inline constexpr Id COUNTRY_PLANE_3 = "Block_plane_boss_country_2";
inline constexpr Id COUNTRY_PLANE_TRANSITION_DOWN = "tile_final_boss_transition_down";
inline constexpr Id COUNTRY_PLANE_TRANSITION_UP = "tile_final_boss_transition_up";

// Each draws one of its family's numbered tiles.
Id CityRoadRandom();
// Draws from variants 1 to 4; start, end, level start and objective tiles never come up.
Id CityAlleyRandom();
Id CityCelebrationRandom();
Id CityParkRandom();
// The empty tile is not among the four that can be drawn.
Id CityTrafficRandom();

}  // namespace TILES

}  // namespace Jetvane
