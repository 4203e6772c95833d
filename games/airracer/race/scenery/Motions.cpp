/*
 * Small per-frame movements for scenery and effects: spray under the ship, a vertical bob, a
 * noise-driven wobble and a turn toward the camera. Each component works on its own and sets its
 * position or rotation afresh from a stored base, the clock or another object, so errors do not
 * add up over frames.
 */
#include "games/airracer/race/scenery/Motions.h"

#include <cmath>

#include "games/airracer/race/course/Course.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kSprayHeight = 50;
constexpr int kDryLayer = 10;

}  // namespace

void Water_Effect::Describe(engine::Type<Water_Effect>& type) {
    type.Field("ShipTransform", &Water_Effect::ShipTransform)
        .Field("waterEffects", &Water_Effect::waterEffects)
        .Field("environmentController", &Water_Effect::environmentController)
        .Field("positionOffset", &Water_Effect::positionOffset);
}

void Water_Effect::OnUpdate() {
    if (!activeWaterEffect) {
        // The effect is picked once and then kept, so a later change of activeEnvironmentIndex
        // does not swap it. Placing it starts with the next update.
        activeWaterEffect = waterEffects.at(environmentController->activeEnvironmentIndex);
        return;
    }
    Transform& spray = activeWaterEffect->transform();
    // Follows the ship in x and z but keeps the spray's own height, so it stays at the surface as
    // the ship climbs.
    spray.SetPosition((ShipTransform->position() + positionOffset).WithY(spray.position().y));
    // The ray leaves through the ship's underside, so it tilts with the ship when it banks.
    const Ray down{ShipTransform->position(), -ShipTransform->up()};
    // The spray shows while the ray hits something within kSprayHeight. The inverted mask leaves
    // out kDryLayer, so objects on that layer raise no spray.
    activeWaterEffect->SetActive(Physics::Raycast(down, kSprayHeight, {.layers = ~Layers::Bit(kDryLayer)}).has_value());
}

void BobbleHover::Describe(engine::Type<BobbleHover>& type) {
    type.Field("speed", &BobbleHover::speed)
        .Field("floatStrength", &BobbleHover::floatStrength)
        .Field("delay", &BobbleHover::delay);
}

void BobbleHover::OnStart() {
    originalY = transform().position().y;
    beginsAt = Time::Now() + delay;
}

void BobbleHover::OnUpdate() {
    const float seconds = Time::Now() - beginsAt;
    // Nothing moves until the delay has passed. The sine then starts from 0, so the bob begins at
    // originalY without a jump.
    if (seconds >= 0)
        transform().SetPosition(transform().position().WithY(originalY + floatStrength * std::sin(seconds * speed)));
}

void RotationHover::Describe(engine::Type<RotationHover>& type) {
    type.Field("rotationOffset", &RotationHover::rotationOffset).Field("rotationSpeed", &RotationHover::rotationSpeed);
}

void RotationHover::OnUpdate() {
    // One noise value scales all three angles, so they swing together in the proportions of
    // rotationOffset.
    transform().SetLocalEulerAngles(rotationOffset * Math::PerlinNoise(Time::Now() * rotationSpeed, 0));
}

void Billboard::Describe(engine::Type<Billboard>& type) { type.Field("type", &Billboard::type); }

void Billboard::OnLateUpdate() {
    if (camera) transform().LookAt(camera->transform().position());
}

}  // namespace TQVarlowRacer
