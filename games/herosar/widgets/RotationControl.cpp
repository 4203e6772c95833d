/*
 * Adds a share of the turning speed to the object's Euler angles on each update while it is
 * active.
 */
#include "games/herosar/widgets/RotationControl.h"

#include "platform/core/Time.h"
#include "platform/core/Type.h"

namespace com::lantermoss::kestroar {

using namespace engine;

void RotationControl::Describe(Type<RotationControl>& type) {
    type.Field("rotationActive", &RotationControl::rotationActive)
        .Field("degreesPerSecond", &RotationControl::degreesPerSecond)
        .Field("isLocal", &RotationControl::isLocal);
}

void RotationControl::OnUpdate() {
    if (!rotationActive) return;
    Transform& place = transform();
    // Scaling by the frame time keeps the speed the same at any frame rate: 90 degrees a second is
    // 1.5 degrees in a frame of 1/60 second.
    const Vec3 step = degreesPerSecond * Time::Delta();
    isLocal ? place.SetLocalEulerAngles(place.localEulerAngles() + step)
            : place.SetEulerAngles(place.eulerAngles() + step);
}

}  // namespace com::lantermoss::kestroar
