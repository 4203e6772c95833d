/*
 * Declares the call that adds the animation types to a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);

}  // namespace engine
