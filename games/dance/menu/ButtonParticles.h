#pragma once

#include "platform/particles/ParticleSystem.h"

namespace Tressol::Nivra::UI {

/// Puts a burst of particles behind the button on its object at every click.
class ButtonParticles final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonParticles>& type);

    void DoParticleEffect();

    engine::Ref<engine::ParticleSystem> effect;  ///< The template.

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<engine::Ref<engine::ParticleSystem>> spawnedParticles;
};

}  // namespace Tressol::Nivra::UI
