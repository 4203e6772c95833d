/*
 * Draws a random tile id from the numbered variants of a city family; a new variant has to be
 * added to its list here before it can come up.
 */
#include "games/flyingrunner/levels/Tiles.h"

#include <array>

#include "frameworks/qzv/random/Random.h"

namespace Jetvane {

TILES::Id TILES::CityRoadRandom() {
    // The array is a temporary, but the returned id views a literal and so outlives it.
    return QZV::Random::RandomObject(std::array{CITY_ROAD_1, CITY_ROAD_2, CITY_ROAD_3});
}

TILES::Id TILES::CityAlleyRandom() {
    return QZV::Random::RandomObject(std::array{CITY_ALLEY_1, CITY_ALLEY_2, CITY_ALLEY_3, CITY_ALLEY_4});
}

TILES::Id TILES::CityCelebrationRandom() {
    return QZV::Random::RandomObject(
        std::array{CITY_CELEBRATION_1, CITY_CELEBRATION_2, CITY_CELEBRATION_3, CITY_CELEBRATION_4});
}

TILES::Id TILES::CityParkRandom() {
    return QZV::Random::RandomObject(std::array{CITY_PARK_1, CITY_PARK_2, CITY_PARK_3, CITY_PARK_4});
}

TILES::Id TILES::CityTrafficRandom() {
    return QZV::Random::RandomObject(std::array{CITY_TRAFFIC_1, CITY_TRAFFIC_2, CITY_TRAFFIC_3, CITY_TRAFFIC_4});
}

}  // namespace Jetvane
