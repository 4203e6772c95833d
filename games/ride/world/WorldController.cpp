/*
 * Prepares a world's own parts when it is first enabled, then makes the chosen vehicle and returns
 * it to the start on demand. `AddVehicle` and `ResetVehicle` share `worldVehicle` and take the
 * start pose from `VehicleStart`, so both put the vehicle in the same place. Until a vehicle has
 * been made, a reset does nothing.
 */
#include "games/ride/world/WorldController.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/world/WorldObjects.h"
#include "platform/physics/Rigidbody.h"

namespace QBTrundleLine {

using namespace engine;

void WorldController::Describe(Type<WorldController>& type) {
    type.Field("vehicleStartTransform", &WorldController::vehicleStartTransform)
        .Field("aRGround", &WorldController::aRGround)
        .Field("picnicItemSpawner", &WorldController::picnicItemSpawner)
        .Method("ResetVehicle", &WorldController::ResetVehicle)
        .Method("ShowARGround", &WorldController::ShowARGround);
}

void WorldController::OnEnable() {
    // Marking happens once, so that objects added as children later aren't taken for parts of the
    // template.
    if (std::exchange(wasEnabled, true)) return;
    for (const Ref<Transform>& child : transform().Children()) {
        SceneObject& part = child->object();
        // The test keeps a part that already carries the marker from getting a second one.
        if (!part.GetComponent<WorldBaseObject>()) part.AddComponent<WorldBaseObject>();
        // Only the child's own object is tested; a starting line deeper in the hierarchy isn't
        // found here.
        if (part.GetComponent<StartingLineController>()) {
            Debug::Log("Found StartingLine in the base world, removing....");
            Destroy(part);
        }
    }
}

Transform& WorldController::VehicleStart() {
    // The fallback is stored, so from the first call on `vehicleStartTransform` is set and the
    // returned reference is valid.
    if (!vehicleStartTransform) vehicleStartTransform = transform();
    return *vehicleStartTransform;
}

Ref<VehicleController> WorldController::AddVehicle() {
    Transform& start = VehicleStart();
    const Ref<GameManager> manager = GameManager::Instance();
    // With no vehicle chosen the caller gets null, and `worldVehicle` stays as it was.
    if (!manager || !manager->currentVehicle || !manager->currentVehicle->template_) return nullptr;
    worldVehicle = Clone(*manager->currentVehicle->template_, Placement{{}, start.position(), start.rotation()});
    return worldVehicle->GetComponent<VehicleController>();
}

void WorldController::ResetVehicle() {
    if (!worldVehicle) return;
    Transform& start = VehicleStart();
    worldVehicle->transform().SetPosition(start.position());
    worldVehicle->transform().SetRotation(start.rotation());
    if (const Ref<Rigidbody> body = worldVehicle->GetComponent<Rigidbody>()) {
        // Moving the transform alone would leave the vehicle rolling on from the start with its
        // old speed and spin.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void WorldController::ShowARGround(bool show) {
    if (aRGround) aRGround->SetActive(show);
}

}  // namespace QBTrundleLine
