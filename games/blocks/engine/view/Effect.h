#pragma once

#include "platform/particles/ParticleSystem.h"

namespace Plinkett {

/// Ends a particle effect: it stops emitting after its lifetime, and is destroyed after as long again.
class Effect final : public engine::Component {
public:
    static void Describe(engine::Type<Effect>& type);

    void Delete(float destroyDelay);

    float lifetime = -1;      ///< Seconds. Below 0, the effect lasts until its owner deletes it.
    bool deleteOnEnd = true;  ///< Takes the lifetime from the particles' duration.
    bool smoothDelete = true;
    bool hasAnimator = false;                       ///< Its animators leave when "state" becomes 1.
    engine::Ref<engine::ParticleSystem> particles;  ///< May be absent.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool isFinished = false;
    float timer = 0;
};

}  // namespace Plinkett
