#include "games/playset/events/ParticleSystemToggleOnTap.h"

#include "platform/particles/ParticleSystem.h"

namespace Playset {

void ParticleSystemToggleOnTap::Describe(engine::Type<ParticleSystemToggleOnTap>& type) {
    type.Field("m_thisParticleSystem", &ParticleSystemToggleOnTap::m_thisParticleSystem)
        .Method("Tap", &ParticleSystemToggleOnTap::Tap);
}

void ParticleSystemToggleOnTap::Tap() {
    if (!m_thisParticleSystem) return;
    // A stopped effect plays on while its last particles die: only a running emission counts as on.
    if (m_thisParticleSystem->IsEmitting()) {
        m_thisParticleSystem->Stop();
    } else {
        m_thisParticleSystem->Play();
    }
}

}  // namespace Playset
