#pragma once

#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/world/PicnicItems.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// The root of a world: it makes the chosen vehicle at its start and puts it back there. A starting line in the
/// world's own template is removed, since a race starts only from a line that the player placed.
class WorldController final : public engine::Component {
public:
    static void Describe(engine::Type<WorldController>& type);

    /// Makes the manager's current vehicle at the start, without a parent.
    engine::Ref<VehicleController> AddVehicle();
    void ResetVehicle();
    void ShowARGround(bool show);

    engine::Ref<engine::Transform> vehicleStartTransform;  ///< May be absent: the world's own transform.
    engine::Ref<engine::SceneObject> aRGround;             ///< May be absent.
    engine::Ref<PicnicItemSpawner> picnicItemSpawner;
    engine::Ref<engine::SceneObject> worldVehicle;

private:
    void OnEnable() override;
    engine::Transform& VehicleStart();

    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
