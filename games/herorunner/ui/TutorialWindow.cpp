/*
 * Runs each lesson as a pair of calls, a Play method and the Stop method that clears the same
 * animation. Play blocks the pause button, speaks the line and starts a delayed routine for the
 * hand; Stop frees the button, clears the animator's flags and ends the lesson. The two halves
 * meet in inTutorial, which the routine reads after its delay. Apart from lessons, the window
 * speaks when the hero is hurt and when the game ends.
 */
#include "games/herorunner/ui/TutorialWindow.h"

#include "games/herorunner/app/Names.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/HudWindow.h"

namespace Kestro {
namespace {

using A = AudioEnum;
constexpr float kHandDelay = 0.25f;  ///< Real seconds: the lesson may have frozen the game.

engine::Ref<Player::Kestro> Hero() { return LevelManager::Exists() ? LevelManager::Instance()->Kestro : nullptr; }

}  // namespace

void TutorialWindow::Describe(engine::Type<TutorialWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("animHand", &TutorialWindow::animHand)
        .Method("PlayJump", &TutorialWindow::PlayJump)
        .Method("PlayAvoid", &TutorialWindow::PlayAvoid)
        .Method("PlayLeftAvoid", &TutorialWindow::PlayLeftAvoid)
        .Method("PlayRightAvoid", &TutorialWindow::PlayRightAvoid)
        .Method("PlayDuck", &TutorialWindow::PlayDuck)
        .Method("PlayTap", &TutorialWindow::PlayTap)
        .Method("StopJump", &TutorialWindow::StopJump)
        .Method("StopAvoid", &TutorialWindow::StopAvoid)
        .Method("StopDuck", &TutorialWindow::StopDuck)
        .Method("StopTap", &TutorialWindow::StopTap);
}

const char* TutorialWindow::AnimationFor(InputUtils::Direction direction) {
    switch (direction) {
        case InputUtils::Direction::up: return JUMP_ANIM;
        case InputUtils::Direction::down: return DUCK_ANIM;
        case InputUtils::Direction::right: return AVOID_RIGHT_ANIM;
        case InputUtils::Direction::left: return AVOID_LEFT_ANIM;
        case InputUtils::Direction::leftRight: return AVOID_ANIM;
        case InputUtils::Direction::none: break;
    }
    // The value none, or one outside the enumeration, ends up here as a tap.
    return TAP_ANIM;
}

void TutorialWindow::OnStart() {
    if (animHand) handAnimator = animHand->GetComponent<engine::Animator>();
    if (GameplayManager::Exists()) GameplayManager::Instance()->OnGameEnded.Add(this, &TutorialWindow::OnGameEnded);
    const engine::Ref<Player::Kestro> hero = Hero();
    // Without a hero the game's end is still announced, but this window hears of no hurt.
    if (!hero) return;
    if (hero->HealthModule) hero->HealthModule->OnHurt.Add(this, &TutorialWindow::OnKestroHurt);
    hero->OnCollect.Add(this, &TutorialWindow::OnKestroCollect);
}

void TutorialWindow::PauseButton(bool disable) {
    const engine::Ref<Player::Kestro> hero = Hero();
    if (hero && hero->Hud) hero->Hud->DisablePauseButton(disable);
}

void TutorialWindow::Play(const VYK::AudioValue* line, const char* animation) {
    PauseButton(true);
    if (line) AudioUtils::PlayTutorialVO(*line, 0);
    StartRoutine(ShowHand(animation));
    // Set after the routine starts, which is early enough: ShowHand waits 0.25 seconds before it
    // reads the flag.
    inTutorial = true;
}

engine::Routine TutorialWindow::ShowHand(const char* animation) {
    co_await engine::RealSeconds(kHandDelay);
    // A lesson stopped during the delay shows no hand: with Stop at 0.1 seconds the flag is false
    // at 0.25, so the animation is not set after Stop has cleared it.
    if (inTutorial && handAnimator) handAnimator->SetBool(animation, true);
}

void TutorialWindow::Stop(std::initializer_list<const char*> animations) {
    PauseButton(false);
    for (const char* animation : animations) {
        if (handAnimator) handAnimator->SetBool(animation, false);
    }
    inTutorial = false;
}

void TutorialWindow::PlayJump() {
    // A missing hero counts as airborne and gets the second line.
    const bool grounded = Hero() && Hero()->IsGrounded();
    Play(grounded ? &A::VO_Tutorial_Quorrin_02 : &A::VO_Tutorial_Quorrin_03, JUMP_ANIM);
}

void TutorialWindow::PlayAvoid() { Play(&A::VO_Tutorial_Quorrin_01, AVOID_ANIM); }
void TutorialWindow::PlayLeftAvoid() { Play(&A::VO_Tutorial_Quorrin_01, AVOID_LEFT_ANIM); }
void TutorialWindow::PlayRightAvoid() { Play(&A::VO_Tutorial_Quorrin_01, AVOID_RIGHT_ANIM); }
void TutorialWindow::PlayDuck() { Play(&A::VO_Tutorial_Quorrin_04, DUCK_ANIM); }
void TutorialWindow::PlayTap() { Play(nullptr, TAP_ANIM); }
// The gesture decides which Stop method fits: up sets Jump and needs StopJump, leftRight sets
// Avoid and needs StopAvoid, none sets Tap and needs StopTap.
void TutorialWindow::PlayCoin(InputUtils::Direction direction) {
    Play(&A::VO_Tutorial_Quorrin_05, AnimationFor(direction));
}
void TutorialWindow::PlayEnemy(InputUtils::Direction direction) {
    Play(&A::VO_Tutorial_Quorrin_09, AnimationFor(direction));
}

void TutorialWindow::StopJump() { Stop({JUMP_ANIM}); }
// Clears all three avoid flags, so the caller need not know which side the lesson asked for.
void TutorialWindow::StopAvoid() { Stop({AVOID_ANIM, AVOID_LEFT_ANIM, AVOID_RIGHT_ANIM}); }
void TutorialWindow::StopDuck() { Stop({DUCK_ANIM}); }
void TutorialWindow::StopTap() { Stop({TAP_ANIM}); }

void TutorialWindow::OnGameEnded(bool) { AudioUtils::PlayTutorialVO(A::VO_Tutorial_Quorrin_10, 0); }

void TutorialWindow::OnKestroHurt(Player::KestroHealth::HurtType hurtType) {
    // Obstacle and wall share a line, orb repeats the one PlayEnemy uses, and zaptor stays silent.
    switch (hurtType) {
        case Player::KestroHealth::HurtType::obstacle:
        case Player::KestroHealth::HurtType::wall: return AudioUtils::PlayTutorialVO(A::VO_Tutorial_Quorrin_06, 0);
        case Player::KestroHealth::HurtType::orb: return AudioUtils::PlayTutorialVO(A::VO_Tutorial_Quorrin_09, 0);
        case Player::KestroHealth::HurtType::zaptor: return;
    }
}

}  // namespace Kestro
