#pragma once

#include <vector>

#include "games/herosar/scenery/TargetRangeRailVisual.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// One location. Everything below its two rail objects is a marker, which an obstacle replaces when the range is first
/// placed.
class TargetRangeSetting final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeSetting>& type);

    void SetUp(RailType railType);

    engine::Ref<engine::SceneObject> straightRailObjects, curvedRailObjects;
    std::vector<engine::Ref<engine::SceneObject>> obstaclePrefabs;

private:
    void SpawnAndPlaceObstacles(engine::SceneObject& railObject);

    std::vector<engine::Ref<engine::SceneObject>> filled;
};

enum class Location { City, Park };

/// Chooses between the two locations.
class TargetRangeSettingManager final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeSettingManager>& type);

    void SetUpLocation(Location location, RailType railType);
    void SetUpRandomLocation(RailType railType);

    engine::Ref<TargetRangeSetting> city, park;
    Location currentLocation = Location::City;
};

}  // namespace com::lantermoss::kestroar
