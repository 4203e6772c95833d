/*
 * Maps session space to the world by subtracting `pivot` and then applying this transform; the way
 * back undoes both in reverse.
 */
#include "platform/devices/ar/ArOrigin.h"

namespace engine {

void ArOrigin::Describe(Type<ArOrigin>&) {}

void ArOrigin::MakeContentAppearAt(const Transform& content, Vec3 position) {
    // Must precede the move, since `ToSession` reads the transform as it still stands.
    pivot = ToSession(position);
    transform().SetPosition(content.position());
}

void ArOrigin::MakeContentAppearAt(const Transform& content, Quat rotation) {
    transform().SetRotation(content.rotation() * rotation.Inverse());
}

Pose ArOrigin::ToWorld(const Pose& inSession) const {
    return {transform().TransformPoint(inSession.position - pivot), transform().rotation() * inSession.rotation};
}

Vec3 ArOrigin::ToSession(Vec3 inWorld) const { return transform().InverseTransformPoint(inWorld) + pivot; }

}  // namespace engine
