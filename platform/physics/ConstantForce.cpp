/*
 * Looks up the Rigidbody beside it anew at every fixed step and adds `force` to it; without one it
 * does nothing.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void ConstantForce::Describe(Type<ConstantForce>& type) { type.Field("force", &ConstantForce::force); }

void ConstantForce::OnFixedUpdate() {
    if (const Ref<Rigidbody> body = object().GetComponent<Rigidbody>()) body->AddForce(force);
}

}  // namespace engine
