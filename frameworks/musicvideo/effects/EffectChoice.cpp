/*
 * Lets a row of radio buttons decide which effects the touch and trail managers use. A press
 * enters through `PlayParticle`, which marks the button and passes its effects on. The row's
 * manager makes the first choice at its start through `ManualButtonPress`, which skips the reset
 * and the sample burst.
 */
#include "frameworks/musicvideo/effects/EffectChoice.h"

#include "platform/core/Random.h"
#include "platform/core/Screen.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kSampleSpread = 0.125f;  ///< Of the button's distance from the left edge, to either side.

}  // namespace

void ButtonParticleEffect::Describe(Type<ButtonParticleEffect>& type) {
    using Self = ButtonParticleEffect;
    type.Base<RadioButton>()
        .Field("tapParticles", &Self::tapParticles)
        .Field("tapParticle", &Self::tapParticle)
        .Field("trailParticle", &Self::trailParticle)
        .Field("tapParticlePlayer", &Self::tapParticlePlayer)
        .Field("trailParticlePlayer", &Self::trailParticlePlayer)
        .Field("touchEffectManager", &Self::touchEffectManager)
        .Field("trailEffectManager", &Self::trailEffectManager)
        .Field("buttonParticleEffectManager", &Self::buttonParticleEffectManager)
        .Field("clickAudioLst", &Self::clickAudioLst)
        .Field("emitParticles", &Self::emitParticles)
        .Method("PlayParticle", &Self::PlayParticle)
        .Method("ManualButtonPress", &Self::ManualButtonPress);
}

void ButtonParticleEffect::PlayParticle() {
    if (!IsDown()) {
        // The reset must precede the press: it covers every button in the row, so if this one is
        // listed, the opposite order would release it again.
        buttonParticleEffectManager->ResetAll();
        PressDown();
        PopUp();
    }
    // The hand-over stands first in the condition because it has to run even when no sample burst
    // is wanted.
    if (HandOverEffects() && emitParticles) EmitParticles();
}

void ButtonParticleEffect::ManualButtonPress() {
    PressDown();
    HandOverEffects();
}

bool ButtonParticleEffect::HandOverEffects() {
    const bool draws = copy().drawsTapEffect;
    // Leaves before either manager is touched, so both keep their former effects, and the random
    // pick never sees an empty list.
    if (draws && tapParticles.empty()) return false;
    touchEffectManager->ChangeParticle(draws ? Random::Pick(tapParticles) : tapParticle);
    trailEffectManager->ChangeParticle(trailParticle);
    return true;
}

void ButtonParticleEffect::EmitParticles() {
    const float y = Random::Range(rect().sizeDelta().y, Screen::Size().y);
    const float ownX = transform().position().x;
    // The spread grows with the distance from the left edge: a button at x = 400 gives 350 to 450,
    // one at x = 80 only 70 to 90.
    tapParticlePlayer->ParticleEffectAt({Random::Range(ownX - kSampleSpread * ownX, ownX + kSampleSpread * ownX), y});
}

void ButtonParticleEffectManager::Describe(Type<ButtonParticleEffectManager>& type) {
    using Self = ButtonParticleEffectManager;
    type.Field("startingButtonParticleEffect", &Self::startingButtonParticleEffect)
        .Field("buttonsLst", &Self::buttonsLst)
        .Method("ResetAll", &Self::ResetAll);
}

void ButtonParticleEffectManager::ResetAll() {
    for (const Ref<ButtonParticleEffect>& button : buttonsLst) button->Reset();
}

}  // namespace MusicVideo
