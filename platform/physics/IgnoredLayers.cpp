#include "platform/physics/IgnoredLayers.h"

#include "platform/physics/Physics.h"

namespace engine {

void IgnoredLayers::Describe(Type<IgnoredLayers>& type) {
    type.Field("first", &IgnoredLayers::first).Field("second", &IgnoredLayers::second);
}

void IgnoredLayers::OnCreate() { Physics::IgnoreLayerCollision(first, second); }

}  // namespace engine
