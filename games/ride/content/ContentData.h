#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace QBTrundleLine {

/// An object that the tray offers for a world, bought by its name.
class PlaceableObjectData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<PlaceableObjectData>& type);

    std::string name;  ///< The tray's label, and the key of the bought items.
    int price = 0;     ///< 0 to the points' ceiling; content that asks another is refused, and the tray offers none.
    engine::Ref<engine::SceneObject> template_;  ///< The object that is placed.
    engine::Ref<engine::Sprite> trayImage;

private:
    void OnLoad() override;
};

/// A world of the menu: its template carries a `WorldController`.
class WorldData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<WorldData>& type);

    std::string name;
    engine::Ref<engine::SceneObject> template_;
    engine::Ref<engine::Sprite> menuImage;
    engine::Ref<engine::Sprite> aRPinImage;
    std::string musicName;  ///< Played in the world.
    std::string raceName;   ///< Played during a race.
    std::vector<engine::Ref<PlaceableObjectData>> placeableObjects;
};

/// A vehicle of the menu: its template carries a `VehicleController`.
class VehicleData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<VehicleData>& type);

    std::string name;
    engine::Ref<engine::SceneObject> template_;
    engine::Ref<engine::Sprite> menuImage;
};

/// All that the menu offers, in menu order, and the looks of a picnic item.
class ContentData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<ContentData>& type);

    /// What the trays of every world offer to buy, counted once for each world that offers it.
    std::size_t PlaceableObjectCount() const;

    std::vector<engine::Ref<WorldData>> worldData;
    std::vector<engine::Ref<VehicleData>> vehicleData;
    std::vector<engine::Ref<engine::SceneObject>> picnicItemTemplates;
};

}  // namespace QBTrundleLine
