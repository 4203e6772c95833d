/*
 * Lets callers register the 2D rig types without including their headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRig2D(TypeRegistry& registry);

}  // namespace engine
