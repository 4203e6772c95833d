/*
 * Declares the call that adds the physics components to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterPhysics(TypeRegistry& registry);

}  // namespace engine
