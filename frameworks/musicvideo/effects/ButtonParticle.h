#pragma once

#include "frameworks/musicvideo/CopyComponent.h"

namespace MusicVideo {

/// Beside a button: at its click, or on request, clones a particle template at its own place under "ParticleFXCanvas".
class ButtonParticle final : public CopyComponent {
public:
    static void Describe(engine::Type<ButtonParticle>& type);

    /// Asks for a burst. While the last one lives there is none, unless `allowParticleSpam` is set.
    void ParticleEffect();
    /// Moves there first. The canvas is an overlay, so its world units are screen pixels.
    void ParticleEffectAt(engine::Vec2 screen);

    void ChangeParticle(engine::Ref<engine::SceneObject> particle) { buttonPressParticle = particle; }
    engine::Ref<engine::SceneObject> GetParticle() const { return buttonPressParticle; }

    bool allowParticleSpam = false;
    bool WaitForSeconds = false;
    float secondsToWait = 0;
    /// Raised once: `secondsToWait` after the first burst or, without `WaitForSeconds`, when the newest burst is gone.
    engine::Event<> OnParticleFinished;

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine FinishLater();

    /// After version 1, scenes name an object with a `ParticleReference` here, which is looked through at creation.
    engine::Ref<engine::SceneObject> buttonPressParticle;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::SceneObject> newestBurst;
    bool hasFinished = false;
};

/// Names a particle template for all the buttons of a theme.
class ParticleReference final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleReference>& type);

    engine::Ref<engine::SceneObject> GetParticle() const { return particle; }

    engine::Ref<engine::SceneObject> particle;
};

/// Beside a particle system: destroys its object when the system's duration has passed.
class ParticleStopper final : public engine::Component {
private:
    void OnCreate() override;
};

/// Fires several bursts together.
class CornerEffect final : public engine::Component {
public:
    static void Describe(engine::Type<CornerEffect>& type);

    void PlayCornerEffect();

    std::vector<engine::Ref<ButtonParticle>> buttonParticles;
    bool isAllowed = true;
};

}  // namespace MusicVideo
