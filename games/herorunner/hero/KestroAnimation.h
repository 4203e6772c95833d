#pragma once

#include "games/herorunner/hero/KestroHealth.h"
#include "platform/animation/Animator.h"
#include "platform/core/math/Curve.h"

namespace Kestro::Player {

/// Drives the hero's animator from what the other modules and the gameplay manager report, plays the body's sounds,
/// and runs a level's three scripted stretches: the intro (a greeting, then the controls and the HUD), the outro of a
/// won level (the centre lane, the finish pose, then the result or the map) and the death (a fall, then the try-again
/// popup). Its clips call back `FinishGreeting`, `Footstep`, `ThrowWebSlingRT` and `ThrowWebSlingLT`.
class KestroAnimation final : public KestroModule {
public:
    static void Describe(engine::Type<KestroAnimation>& type);

    static constexpr const char *INTRO_BOOL = "Intro", *FALL_BOOL = "Fall", *WEBSWING_BOOL = "WebSwing",
                                *RUN_TRIGGER = "Run", *DUCK_TRIGGER = "Duck", *HURT_TRIGGER = "Hurt",
                                *DEATH_TRIGGER = "Death", *ATTACK_TRIGGER = "Attack", *DASHL_TRIGGER = "DashLT",
                                *DASHR_TRIGGER = "DashRT", *JUMP_TRIGGER = "JumpUp", *DOUBLEJUMP_TRIGGER = "DoubleJump",
                                *FINISH_TRIGGER = "Finish";

    bool IsFalling() const { return isFalling; }
    bool IsGreetingFinished() const { return isGreetingFinished; }
    bool InDoubleJump() const { return doubleJumpTimer < kDoubleJumpWindow; }
    float DoubleJumpTimer() const { return doubleJumpTimer; }

    void SetTrigger(const std::string& id);
    void ResetTrigger(const std::string& id);
    void SetBool(const std::string& id, bool value);
    void SetSpeed(float speed);
    /// 1 without an animator.
    float GetSpeed() const;
    void SetFallingState(bool fall);
    void Stop() { SetSpeed(0); }
    void EnableWebSwing(bool enable);

    // Clip events.
    void FinishGreeting() { isGreetingFinished = true; }
    void Footstep();
    void ThrowWebSlingRT();
    void ThrowWebSlingLT();

    static constexpr float kDoubleJumpWindow = 0.4f;

    engine::Ref<engine::Animator> animator;  ///< May be absent: every call then does nothing.
    engine::Curve outroCurve = engine::Curve::Linear(0, 1, 1, 1);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnSliding(bool started);
    void OnLanding();
    void OnDashing(int side);
    void OnJumping(bool isDoubleJump);
    void OnHurt(KestroHealth::HurtType hurtType);
    void OnThrowWeb();
    void OnGameStarted();
    void OnGameEnded(bool win);
    void PlaySound(std::string_view sound) const;
    engine::Routine Intro();
    engine::Routine Outro();
    engine::Routine Death();

    bool isFalling = false;
    bool isGreetingFinished = false;
    float doubleJumpTimer = 0;
};

}  // namespace Kestro::Player
