/*
 * Drives a copy of a kart along the rail at a fixed speed, with its driver's idle animation
 * triggered once at construction; each update moves the lap distance first and the scene object
 * after it.
 */
#include "games/kart/world/track/FakeVehicle.h"

#include "frameworks/pavo/util/Common.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

FakeVehicle::FakeVehicle(const TrackRails& rails, engine::SceneObject& sceneObject, float halfWidth, float frontLength,
                         float backLength, float distance, float horizontal, bool /*won*/)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0) {
    if (const auto character = Pavo::Common::FindChild(sceneObject.transform(), "charModel")) {
        animator = character->object().GetComponent<engine::Animator>();
    }
    if (animator) animator->SetTrigger("Idle");
}

void FakeVehicle::Update(float deltaTime) {
    // A frame of 0.02 s adds 0.5, and the setter wraps the sum into the lap.
    Distance(LapDist().Value() + SPEED * deltaTime);
    LocateSceneObject(true, true);
}

}  // namespace Zipwick
