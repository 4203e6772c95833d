/*
 * Declares the call that registers the geometry module's component type.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterGeometry(TypeRegistry& registry);

}  // namespace engine
