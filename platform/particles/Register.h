/*
 * Declares the single call that registers the particle components with a registry.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterParticles(TypeRegistry& registry);

}  // namespace engine
