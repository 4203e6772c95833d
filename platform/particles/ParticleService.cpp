/*
 * Systems add and remove themselves here, and the Particles phase advances them in the order they
 * came.
 */
#include "platform/particles/ParticleService.h"

#include "platform/particles/ParticleSystem.h"

namespace engine {

void ParticleService::Add(ParticleSystem& system) { systems.emplace_back(system); }
void ParticleService::Remove(ParticleSystem& system) { std::erase(systems, Ref(system)); }

void ParticleService::OnPhase(Phase phase) {
    if (phase != Phase::Particles) return;
    // Advance must not add or remove systems: that would invalidate this loop.
    for (const Ref<ParticleSystem>& system : systems) system->Advance();
}

void ParticleService::Count(Census& census) const {
    if (!systems.empty()) census["particle systems"] += std::ssize(systems);
}

}  // namespace engine
