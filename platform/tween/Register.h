/*
 * Declares the call that enters the tween component in a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterTween(TypeRegistry& types);

}  // namespace engine
