#pragma once

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Pavo {

/// A particle effect that takes itself away: once its lifetime has run out it stops emitting, lets what it has
/// emitted finish, and is destroyed as long again later. One with a negative lifetime lasts until its owner calls
/// `Delete`.
class Effect final : public engine::Component {
public:
    static void Describe(engine::Type<Effect>& type);

    /// Stops the emission, tells the animators, and destroys the object after `destroyDelay` seconds.
    void Delete(float destroyDelay);
    engine::Ref<engine::ParticleSystem> Particles() const { return particles; }

    float lifetime = -1;  ///< Seconds; with `deleteOnEnd` and particles, the particles' own duration.
    bool deleteOnEnd = true;
    bool smoothDelete = true;  ///< Stops the emission first, so that live particles finish.
    bool hasAnimator = false;  ///< Animators below are sent to "state" 1 when it goes.
    bool isFinished = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    float timer = -1;
    engine::Ref<engine::ParticleSystem> particles;  ///< Its own, else the first below it; may be absent.
};

}  // namespace Pavo
