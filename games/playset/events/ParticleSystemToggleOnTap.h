#pragma once

#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Playset {

/// A tap starts the effect, and the next one stops it.
class ParticleSystemToggleOnTap final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<ParticleSystemToggleOnTap>& type);
    void Tap() override;

    engine::Ref<engine::ParticleSystem> m_thisParticleSystem;  ///< May be absent: taps then do nothing.
};

}  // namespace Playset
