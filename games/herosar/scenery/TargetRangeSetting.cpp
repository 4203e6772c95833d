/*
 * Prepares a location for a rail type and fills its rails with obstacles. The manager records the
 * location and passes the rail type to that location's SetUp, which switches the rails on and, the
 * first time, swaps their markers for clones of the templates.
 */
#include "games/herosar/scenery/TargetRangeSetting.h"

#include <algorithm>

#include "games/herosar/session/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void TargetRangeSetting::Describe(Type<TargetRangeSetting>& type) {
    type.Field("straightRailObjects", &TargetRangeSetting::straightRailObjects)
        .Field("curvedRailObjects", &TargetRangeSetting::curvedRailObjects)
        .Field("obstaclePrefabs", &TargetRangeSetting::obstaclePrefabs);
}

void TargetRangeSetting::SetUp(RailType railType) {
    object().SetActive(true);
    // A value outside the enum still switches the location on, but touches no rails.
    if (railType != RailType::Straight && railType != RailType::Curved) return;
    const Ref<SceneObject> rails = railType == RailType::Straight ? straightRailObjects : curvedRailObjects;
    rails->SetActive(true);
    // A second pass would take the obstacles placed by the first for markers and replace them too.
    if (std::ranges::count(filled, rails) > 0) return;
    filled.push_back(rails);
    SpawnAndPlaceObstacles(*rails);
}

void TargetRangeSetting::SpawnAndPlaceObstacles(SceneObject& railObject) {
    if (obstaclePrefabs.empty()) return;
    std::vector<Ref<SceneObject>> markers = Descendants(railObject);
    // The first entry is neither replaced nor destroyed.
    markers.erase(markers.begin());

    // Every template is used before any is used again.
    std::vector<int> deal = Indices(std::max(markers.size(), obstaclePrefabs.size()));
    // With 3 markers and 5 templates, three different templates are used; with 7 markers and 3
    // templates, the remainders give one template three times and the others twice.
    Random::Shuffle(deal);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const Transform& marker = markers[i]->transform();
        const SceneObject& prefab = *obstaclePrefabs[deal[i] % obstaclePrefabs.size()];
        Clone(prefab, {railObject.transform(), marker.position(), marker.rotation()})
            .transform()
            .SetLocalScale(marker.localScale());
        // The clone has taken over the marker's position, rotation and scale by now.
        Destroy(markers[i]);
    }
}

void TargetRangeSettingManager::Describe(Type<TargetRangeSettingManager>& type) {
    type.Field("city", &TargetRangeSettingManager::city)
        .Field("park", &TargetRangeSettingManager::park)
        .Field("currentLocation", &TargetRangeSettingManager::currentLocation);
}

void TargetRangeSettingManager::SetUpLocation(Location location, RailType railType) {
    currentLocation = location;
    if (location == Location::Park) park->SetUp(railType);
    if (location == Location::City) city->SetUp(railType);
}

void TargetRangeSettingManager::SetUpRandomLocation(RailType railType) {
    SetUpLocation(Random::Range(0, 2) == 1 ? Location::Park : Location::City, railType);
}

}  // namespace com::lantermoss::kestroar
