#pragma once

#include "platform/particles/ParticleSystem.h"

namespace NivraOstrell {

// Zibbo and Quarro, the two animals who come out for snacks. Each has an object that is inactive until it is its turn.

/// A spot in a stage where one of the two shows itself when it is picked, and which then rests for a while.
class ViewSnacks final : public engine::Component {
public:
    static void Describe(engine::Type<ViewSnacks>& type);

    void ClickedSnack();

    engine::Ref<engine::SceneObject> zibboAnimator;
    engine::Ref<engine::SceneObject> quarroAnimator;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAnimEnd(const std::string& message);
    engine::SceneObject& Companion() const { return isZibbo ? *zibboAnimator : *quarroAnimator; }

    bool isZibbo = true;
    bool isCooledDown = true;
    bool isPlaying = false;
    float restedSeconds = 0;
};

/// The overlay on which one of the two eats the stage's snack, once.
class SnacksCamera final : public engine::Component {
public:
    static void Describe(engine::Type<SnacksCamera>& type);

    void ShowMongoose();
    void PlayChewing();
    void HideMongoose() { Companion().SetActive(false); }

    engine::Ref<engine::SceneObject> zibboUI;
    engine::Ref<engine::SceneObject> quarroUI;

private:
    engine::SceneObject& Companion() const { return isZibbo ? *zibboUI : *quarroUI; }

    bool isZibbo = false;
    bool hasPlayed = false;
};

/// Names the crumbs of a companion on the overlay.
class ParticleHolder final : public engine::Component {
public:
    static void Describe(engine::Type<ParticleHolder>& type);

    engine::Ref<engine::ParticleSystem> eatingParticle;
};

}  // namespace NivraOstrell
