#include "games/ride/content/ContentData.h"

#include "games/ride/global/PlayerProgress.h"
#include "platform/core/Bounds.h"

namespace QBTrundleLine {

using namespace engine;

void PlaceableObjectData::Describe(Type<PlaceableObjectData>& type) {
    type.Field("name", &PlaceableObjectData::name)
        .Field("price", &PlaceableObjectData::price)
        .Field("template", &PlaceableObjectData::template_)
        .Field("trayImage", &PlaceableObjectData::trayImage);
}

// A price below nothing would pay the player for the object, and points past their ceiling are none the game
// keeps: such an object is gone from its world, and the error says which it was.
void PlaceableObjectData::OnLoad() {
    try {
        engine::Bounded(price, 0, SaveData::kMostPoints, Path(), "price");
    } catch (const engine::FormatError&) {
        Unload();
        throw;
    }
}

void WorldData::Describe(Type<WorldData>& type) {
    type.Field("name", &WorldData::name)
        .Field("template", &WorldData::template_)
        .Field("menuImage", &WorldData::menuImage)
        .Field("aRPinImage", &WorldData::aRPinImage)
        .Field("musicName", &WorldData::musicName)
        .Field("raceName", &WorldData::raceName)
        .Field("placeableObjects", &WorldData::placeableObjects);
}

void VehicleData::Describe(Type<VehicleData>& type) {
    type.Field("name", &VehicleData::name)
        .Field("template", &VehicleData::template_)
        .Field("menuImage", &VehicleData::menuImage);
}

void ContentData::Describe(Type<ContentData>& type) {
    type.Field("worldData", &ContentData::worldData)
        .Field("vehicleData", &ContentData::vehicleData)
        .Field("picnicItemTemplates", &ContentData::picnicItemTemplates);
}

std::size_t ContentData::PlaceableObjectCount() const {
    std::size_t count = 0;
    for (const Ref<WorldData>& world : worldData)
        if (world) count += world->placeableObjects.size();
    return count;
}

}  // namespace QBTrundleLine
