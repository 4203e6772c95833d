/*
 * Answers the first touch of a hidden thing with growth, a particle burst and a fade, and picks
 * the flip-book cell that a particle system draws. The touch starts both tweens at once, and the
 * end of the growth sets off the burst.
 */
#include "frameworks/musicvideo/interactive/SeekObj.h"

#include "platform/core/Random.h"
#include "platform/particles/UiParticles.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kGrowth = 0.15f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void SeekObj::Describe(Type<SeekObj>& type) { type.Field("particleEffectGO", &SeekObj::particleEffectGO); }

void SeekObj::OnCreate() { particleParentGO = SceneObject::Find("ParticleFXCanvas"); }

void SeekObj::Find() {
    // One press can bring enter, down and exit; only the first gets past this.
    if (std::exchange(wasFound, true)) return;
    Tween::Scale(transform(), transform().localScale().x + kGrowth, kGrowSeconds)
        .SetEase(Ease::InOutBack)
        .OnComplete({this, &SeekObj::Burst});
    // The delay runs from the touch, so the fade lasts from 1 to 1.25 seconds, well after the
    // burst at 0.2.
    Tween::Fade(RequireComponent<Image>(), 0, kFadeSeconds).SetEase(Ease::Linear).SetDelay(kFadeDelay);
}

void SeekObj::Burst() {
    Clone(*particleEffectGO, {particleParentGO->transform(), transform().position(), Quat::Identity});
}

void FlipbookHelper::Describe(Type<FlipbookHelper>& type) {
    type.Field("cellCount", &FlipbookHelper::cellCount)
        .Field("isRandom", &FlipbookHelper::isRandom)
        .Field("targetIndex", &FlipbookHelper::targetIndex);
}

void FlipbookHelper::OnStart() {
    UiParticles& particles = RequireComponent<UiParticles>();
    if (isRandom) targetIndex = Random::Range(0, cellCount);
    // Without a copy, the index would change for everything that shares the material.
    particles.material = Material::Create(*particles.material);
    particles.material->SetInt("_Index", targetIndex);
    ownMaterial = particles.material;
}

}  // namespace MusicVideo
