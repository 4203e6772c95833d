/*
 * Adds both particle components to the registry in one call, so callers need neither type.
 */
#include "platform/particles/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/UiParticles.h"

namespace engine {

void RegisterParticles(TypeRegistry& registry) { registry.Add<ParticleSystem, UiParticles>(); }

}  // namespace engine
