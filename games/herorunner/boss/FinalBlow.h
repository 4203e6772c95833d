#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Slider.h"

namespace Kestro {

/// The timed meter of the boss's final blow, in the HUD: a cursor sweeps the bar to and fro until the child taps.
/// A stop inside the middle tenth is a perfect blow; any other stop a plain one. Time running out stops it only outside
/// the middle, so it never gives a perfect blow.
class FinalBlowMeter final : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<FinalBlowMeter>& type);

    static constexpr float SUCCESS_MIN = 0.45f, SUCCESS_MAX = 0.55f;
    static bool IsPerfect(float value) { return value >= SUCCESS_MIN && value <= SUCCESS_MAX; }

    void Init();
    void OnPointerDown();
    bool Succeed() const;
    bool Started() const { return started; }
    bool Stopped() const { return stopped; }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::ParticleSystem> onTapVFX;  ///< May be absent.
    engine::Event<> Completed;

private:
    void OnUpdate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void StopCursor();
    engine::Routine Complete();
    void PlaySound(std::string_view sound) const;

    bool started = false;
    bool stopped = false;
    float direction = 1;
    float timer = 0;
};

/// The end room's two waiting heroes, those not being played; each strikes its finish pose as the game ends.
class EndRoomSequence final : public engine::Component {
public:
    static void Describe(engine::Type<EndRoomSequence>& type);

    static constexpr const char *WAITING_TRIGGER = "Waiting", *FINISH_TRIGGER = "Finish";

    engine::Ref<engine::SceneObject> kestro, nimbra, torveln;
    engine::Ref<engine::Transform> spot1, spot2;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGameEnded(bool win);
    engine::Routine FinishAfter(engine::Ref<engine::Animator> animator, float delay);

    engine::Ref<engine::Animator> kestroAnimator, nimbraAnimator, torvelnAnimator;
    engine::Ref<engine::Animator> first, second;
};

/// Keeps a cutscene rig a fixed distance along z from the hero.
class CutsceneAnchor final : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneAnchor>& type);

    engine::Ref<engine::SceneObject> objectToOffset;
    float offset = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Kestro
