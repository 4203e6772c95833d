/*
 * Clones a hidden template into a burst of images, each with a random sprite, push and spin. The
 * list of spawned images lets Clear remove them early; those with a limited life fade and destroy
 * themselves, which leaves empty references that both Emit and Clear have to expect.
 */
#include "games/herosar/widgets/OverlayParticle.h"

#include <algorithm>
#include <utility>

#include "games/herosar/session/Lists.h"
#include "platform/core/Random.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kMaxTorque = 360;
}

void OverlayParticle::Describe(Type<OverlayParticle>& type) {
    type.Field("particleTemplate", &OverlayParticle::particleTemplate)
        .Field("particleSprites", &OverlayParticle::particleSprites)
        .Field("emitForce", &OverlayParticle::emitForce)
        .Field("emitCount", &OverlayParticle::emitCount)
        .Field("emitLife", &OverlayParticle::emitLife)
        .Field("fadeTime", &OverlayParticle::fadeTime)
        .Field("emitOnStart", &OverlayParticle::emitOnStart)
        .Method("Emit", &OverlayParticle::Emit)
        .Method("Clear", &OverlayParticle::Clear);
}

void OverlayParticle::OnStart() {
    // The template serves only as a pattern, so each clone has to be switched on again.
    particleTemplate->object().SetActive(false);
    if (emitOnStart) Emit();
}

void OverlayParticle::Emit() {
    // Drops particles that have already gone, or the list would grow with every burst.
    std::erase_if(spawns, [](const Ref<Image>& particle) { return !particle; });
    const auto [least, limit] = emitCount;
    // An empty or reversed range emits nothing.
    if (limit <= least) return;
    for (int left = Random::Range(least, limit); left > 0; --left) spawns.emplace_back(Spawn());
}

Image& OverlayParticle::Spawn() {
    Image& particle = Clone(*particleTemplate, transform());
    particle.object().SetActive(true);
    particle.rect().SetAnchoredPosition({});
    particle.sprite = AnyOf(particleSprites);
    particle.SetNativeSize();
    if (emitLife > 0) {
        // The fade ends the life: with a life of 2 and a fade of 0.5 it starts at 1.5. A fade
        // longer than the life starts at once and runs its full length.
        Tween::Fade(particle, 0, fadeTime)
            .SetDelay(std::max(emitLife - fadeTime, 0.f))
            .OnComplete({particle, [&particle] { Destroy(particle.object()); }});
    }
    if (const auto body = particle.GetComponent<Rigidbody2D>()) {
        // Any direction in the full circle is possible.
        const float angle = Random::Range(0.f, 2 * Math::kPi);
        body->AddForce(Vec2{std::cos(angle), std::sin(angle)} * Random::Range(emitForce.x, emitForce.y),
                       ForceMode::Impulse);
        body->AddTorque(Random::Range(-kMaxTorque, kMaxTorque));
    }
    return particle;
}

void OverlayParticle::Clear() {
    for (const Ref<Image>& particle : std::exchange(spawns, {})) {
        if (particle) Destroy(particle->object());
    }
}

}  // namespace com::lantermoss::kestroar
