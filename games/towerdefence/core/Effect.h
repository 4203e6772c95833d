#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Kz9Tower {

/// A particle effect that takes itself away: once its lifetime has run out it stops emitting, lets what it has
/// emitted fade, and is destroyed one lifetime later. One with a negative lifetime lasts until `Delete`.
class Effect final : public engine::Component {
public:
    static void Describe(engine::Type<Effect>& type);

    /// Stops emitting (or at once, without `smoothDelete`), and destroys the object after the delay in seconds.
    void Delete(float destroyDelay);
    engine::Ref<engine::ParticleSystem> Particles() const { return particles; }

    float lifetime = -1;  ///< Seconds; with `deleteOnEnd` and particles, the particles' own duration.
    bool deleteOnEnd = true;
    bool smoothDelete = true;
    bool isFinished = false;
    bool hasAnimator = false;  ///< Animators below are sent to "state" 1 when it goes.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float timer = 0;
    engine::Ref<engine::ParticleSystem> particles;
};

}  // namespace Kz9Tower
