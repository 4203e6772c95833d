#include "games/playset/events/ParticleSystemToggleOnTap.h"

#include "platform/particles/ParticleSystem.h"

namespace Playset {

void ParticleSystemToggleOnTap::Describe(engine::Type<ParticleSystemToggleOnTap>& type) {
    type.Field("m_thisParticleSystem", &ParticleSystemToggleOnTap::m_thisParticleSystem)
        .Method("Tap", &ParticleSystemToggleOnTap::Tap);
}

void ParticleSystemToggleOnTap::Tap() {
    if (!m_thisParticleSystem) return;
    if (m_thisParticleSystem->IsPlaying()) {
        m_thisParticleSystem->Stop();
    } else {
        m_thisParticleSystem->Play();
    }
}

}  // namespace Playset
