/*
 * Brings a piece of scenery into view by raising two floats of its material. Dissolve() takes its
 * timing and noise scale from the sprite, if there is one, and hands both rising values to one
 * sequence that belongs to the component. The debug component calls the same method on each listed
 * piece when space is pressed.
 */
#include "games/herosar/scenery/TargetRangeDissolve.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Type.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kLongestSeconds = 2;
constexpr float kLongestDelay = 0.5f;
constexpr float kPixelsPerSecond = 1000;
constexpr float kPixelsPerNoiseScale = 1000;
constexpr float kBorderWidth = 0.05f;
constexpr float kBorderShareOfTime = 0.1f;

float LongerSide(Vec2 size) { return std::max(size.x, size.y); }
}  // namespace

void TargetRangeDissolve::Dissolve() {
    Material& material = RequireComponent<Renderer>().material();
    float duration = kLongestSeconds;
    if (const auto picture = GetComponent<SpriteRenderer>(); picture && picture->sprite) {
        // A longer side of 500 takes 0.5 s; from 2000 up the time stays at 2 s.
        duration = std::min(LongerSide(picture->sprite->rect().size()) / kPixelsPerSecond, kLongestSeconds);
        material.SetFloat("_NoiseScale",
                          Math::Clamp(LongerSide(picture->sprite->texture->size()) / kPixelsPerNoiseScale, 3, 5));
    }
    const auto grow = [&material](const char* name, float to, float seconds) {
        // Zeroed while the sequence is being built, so the piece already holds its start value
        // during the random delay.
        material.SetFloat(name, 0);
        return Tween::Between(material, 0.f, to, seconds,
                              [&material, name](float value) { material.SetFloat(name, value); })
            .SetEase(Ease::InCubic);
    };
    // Without this, a repeated call would leave an older sequence writing the same floats.
    Tween::KillAll(*this);
    Sequence::Make(*this)
        .AppendInterval(Random::Range(0.f, kLongestDelay))
        .Append(grow("_Border", kBorderWidth, duration * kBorderShareOfTime))
        .Join(grow("_Dissolve", 1, duration));
}

void DEBUGDISSOLVE::Describe(Type<DEBUGDISSOLVE>& type) { type.Field("Dissolves", &DEBUGDISSOLVE::Dissolves); }

void DEBUGDISSOLVE::OnUpdate() {
    if (!Input::KeyDown(Key::Space)) return;
    for (const Ref<TargetRangeDissolve>& part : Dissolves) part->Dissolve();
}

}  // namespace com::lantermoss::kestroar
