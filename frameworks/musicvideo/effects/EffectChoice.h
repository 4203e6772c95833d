#pragma once

#include "frameworks/musicvideo/effects/TouchEffects.h"
#include "frameworks/musicvideo/menus/RadioButton.h"

namespace MusicVideo {

class ButtonParticleEffectManager;

/// One of a row of buttons with which the child picks the tap and trail effects.
class ButtonParticleEffect final : public RadioButton {
public:
    static void Describe(engine::Type<ButtonParticleEffect>& type);

    /// Its press. Pressing it again draws another tap effect.
    void PlayParticle();
    /// Chooses it without any show, and leaves the other buttons as they are.
    void ManualButtonPress();

    std::vector<engine::Ref<engine::SceneObject>> tapParticles;  ///< In a copy that draws the tap effect;
    engine::Ref<engine::SceneObject> tapParticle;                ///< in the others.
    engine::Ref<engine::SceneObject> trailParticle;
    engine::Ref<TouchEffectManager> touchEffectManager;
    engine::Ref<TrailEffectManager> trailEffectManager;
    engine::Ref<ButtonParticleEffectManager> buttonParticleEffectManager;
    bool emitParticles = false;  ///< Each press also fires `tapParticlePlayer`, somewhere above the button.
    engine::Ref<ButtonParticle> tapParticlePlayer;

    // Without effect.
    engine::Ref<ButtonParticle> trailParticlePlayer;
    std::vector<engine::Ref<engine::AudioClip>> clickAudioLst;

private:
    /// False if there is no tap effect to draw from.
    bool HandOverEffects();
    void EmitParticles();
};

/// The row of those buttons.
class ButtonParticleEffectManager final : public engine::Component {
public:
    static void Describe(engine::Type<ButtonParticleEffectManager>& type);

    void ResetAll();

    engine::Ref<ButtonParticleEffect> startingButtonParticleEffect;
    std::vector<engine::Ref<ButtonParticleEffect>> buttonsLst;

private:
    void OnStart() override { startingButtonParticleEffect->ManualButtonPress(); }
};

}  // namespace MusicVideo
