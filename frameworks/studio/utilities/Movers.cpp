/*
 * Moves objects by elapsed time: one component eases towards a goal in the physics step, the other
 * spins in the frame update.
 */
#include "frameworks/studio/utilities/Movers.h"

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"

namespace Studio {

using namespace engine;

void MoveToTarget::Describe(Type<MoveToTarget>& type) {
    type.Field("targetPos", &MoveToTarget::targetPos)
        .Field("targetRot", &MoveToTarget::targetRot)
        .Field("followSpeed", &MoveToTarget::followSpeed)
        .Method("Move", &MoveToTarget::Move);
}

void MoveToTarget::OnEnable() {
    // `std::exchange` sets the flag and returns its old value, so the start pose is recorded at
    // the first enabling and survives later ones.
    if (std::exchange(recorded, true)) return;
    startingPos = transform().position();
    startingRot = transform().rotation();
}

void MoveToTarget::OnFixedUpdate() { Move(); }

void MoveToTarget::Move() {
    // At speed 10 and a step of 0.02 s the share is 0.2 of the way left, so steps shrink near the
    // goal. The clamp stops a long step from overshooting.
    const float share = Math::Clamp01(followSpeed * Time::Delta());
    transform().SetPosition(Lerp(transform().position(), targetPos, share));
    transform().SetRotation(engine::Lerp(transform().rotation(), targetRot, share));
}

void RotatingObsticle::Describe(Type<RotatingObsticle>& type) {
    type.Field("rotationDirection", &RotatingObsticle::rotationDirection)
        .Field("RotationSpeed", &RotatingObsticle::RotationSpeed);
}

void RotatingObsticle::OnUpdate() { transform().Rotate(rotationDirection * RotationSpeed * Time::Delta()); }

}  // namespace Studio
