/*
 * Declares the window that teaches gestures, with Play methods to begin a lesson and Stop methods
 * to end it. The Play and Stop methods without parameters are registered by name in Describe,
 * while PlayCoin and PlayEnemy, which take a direction, are not. InTutorial tells other code
 * whether a lesson is running.
 */
#pragma once

#include "frameworks/vyk/windows/BaseWindow.h"
#include "games/herorunner/hero/Inputs.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/level/RoomObject.h"
#include "platform/animation/Animator.h"

namespace VYK {
// Declared only, since this header uses it through a pointer.
class AudioValue;
}

namespace Kestro {

/// In a lesson, a hand shows the gesture to make while a voice explains it; the pause button waits meanwhile.
class TutorialWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<TutorialWindow>& type);

    // Names of animator flags: Play sets one and Stop clears it, so the strings have to match the
    // hand's animator.
    static constexpr const char *JUMP_ANIM = "Jump", *AVOID_ANIM = "Avoid", *AVOID_LEFT_ANIM = "AvoidLeft",
                                *AVOID_RIGHT_ANIM = "AvoidRight", *DUCK_ANIM = "Duck", *TAP_ANIM = "Tap";
    /// The hand's animation for a gesture.
    static const char* AnimationFor(InputUtils::Direction direction);

    void PlayJump();
    void PlayAvoid();
    void PlayLeftAvoid();
    void PlayRightAvoid();
    void PlayDuck();
    void PlayTap();
    void PlayCoin(InputUtils::Direction direction);
    void PlayEnemy(InputUtils::Direction direction);
    void StopJump();
    void StopAvoid();
    void StopDuck();
    void StopTap();
    bool InTutorial() const { return inTutorial; }

    engine::Ref<engine::SceneObject> animHand;

private:
    void OnStart() override;
    void OnGameEnded(bool success);
    void OnKestroHurt(Player::KestroHealth::HurtType hurtType);
    void OnKestroCollect(Collectible&) {}
    void Play(const VYK::AudioValue* line, const char* animation);
    void Stop(std::initializer_list<const char*> animations);
    void PauseButton(bool disable);
    engine::Routine ShowHand(const char* animation);

    // Null before OnStart and when animHand is not set, so its users test it.
    engine::Ref<engine::Animator> handAnimator;
    bool inTutorial = false;
};

}  // namespace Kestro
