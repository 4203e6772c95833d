/*
 * Clones an effect template three units above the given character and has the clone destroyed
 * after 0.2 seconds.
 */
#include "games/dance/characters/SmokeEffect.h"

namespace Tressol::Nivra::VFX {
namespace {

constexpr float kHeight = 3;
constexpr float kSeconds = 0.2f;

}  // namespace

void SmokeEffect::Describe(engine::Type<SmokeEffect>& type) {
    type.Field("SmokeEffectVfx", &SmokeEffect::SmokeEffectVfx).Method("ApplyEffect", &SmokeEffect::ApplyEffect);
}

void SmokeEffect::ApplyEffect(engine::SceneObject& character) {
    // The offset is a fixed up vector and the rotation is the identity, so a turned or tilted
    // character does not tilt the effect.
    const engine::Placement above{.position = character.transform().position() + engine::Vec3::Up * kHeight,
                                  .rotation = engine::Quat::Identity};
    engine::Destroy(engine::Clone(*SmokeEffectVfx, above), kSeconds);
}

}  // namespace Tressol::Nivra::VFX
