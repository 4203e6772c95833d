#pragma once

#include "platform/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace Zipwick {

/// On a one-off effect that the race creates: it stops the effect's particles once their run, or `lifetime`, is
/// over, and removes the effect as long again later, so that live particles finish.
class Effect final : public engine::Component {
public:
    static void Describe(engine::Type<Effect>& type);

    /// Stops the emission, tells the animators, and destroys the effect after `destroyDelay` seconds.
    void Delete(float destroyDelay);
    engine::Ref<engine::ParticleSystem> Particles() const { return particles; }

    float lifetime = -1;  ///< Seconds; below 0 it lives until its owner removes it.
    bool deleteOnEnd = true;
    bool smoothDelete = true;
    bool hasAnimator = false;
    bool isFinished = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float timer = -1;
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace Zipwick
