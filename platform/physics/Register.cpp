/*
 * Adds the module's component types to the registry, in groups for 3D, for 2D and for those that
 * work through them. PhysicsBody and PhysicsShape are not added themselves: they are abstract, so
 * no object of them can be made.
 */
#include "platform/physics/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/IgnoredLayers.h"
#include "platform/physics/WheeledVehicle.h"

namespace engine {

void RegisterPhysics(TypeRegistry& registry) {
    registry.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController>();
    registry.Add<Rigidbody2D, BoxCollider2D, CircleCollider2D, PolygonCollider2D>();
    registry.Add<WheeledVehicle, ConstantForce, IgnoredLayers>();
}

}  // namespace engine
