/*
 * Turns events of the movement module, the health module and the gameplay manager into animator
 * triggers, flags and sounds. OnStart makes the subscriptions; after that OnUpdate only advances
 * the double-jump timer and notices the start of a fall. The start and the end of a game run as
 * routines that lock or stop the movement module, wait for a clip, the ground or a time, and then
 * open the next window or load the map. The falling flag links the two halves: OnUpdate sets it,
 * and landing or jumping clears it.
 */
#include "games/herorunner/hero/KestroAnimation.h"

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/hero/KestroWebSling.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/ui/HudWindow.h"
#include "platform/core/Time.h"

namespace Kestro::Player {
namespace {

// Forward speed at which the outro takes the hero as stopped, so it need not wait for exactly 0.
constexpr float kStoppedSpeed = 1;
constexpr int kLongFinishOrder = 7;
constexpr float kLongFinishSeconds = 5.5f, kFinishSeconds = 3;
constexpr float kHurtSeconds = 0.25f;
constexpr float kBossTryAgainDelay = 2;
constexpr int kDeathChecks = 10;

const GameData::Level* LoadedLevel() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
}

engine::Ref<GameplayManager> Gameplay() { return GameplayManager::Exists() ? GameplayManager::Instance() : nullptr; }

}  // namespace

// The registered method names are the ones the clips' events call, so a rename here has to be made
// in the clips as well.
void KestroAnimation::Describe(engine::Type<KestroAnimation>& type) {
    type.Base<KestroModule>()
        .Field("animator", &KestroAnimation::animator)
        .Field("outroCurve", &KestroAnimation::outroCurve)
        .Method("FinishGreeting", &KestroAnimation::FinishGreeting)
        .Method("Footstep", &KestroAnimation::Footstep)
        .Method("ThrowWebSlingRT", &KestroAnimation::ThrowWebSlingRT)
        .Method("ThrowWebSlingLT", &KestroAnimation::ThrowWebSlingLT);
}

void KestroAnimation::SetTrigger(const std::string& id) {
    if (animator) animator->SetTrigger(id);
}

void KestroAnimation::ResetTrigger(const std::string& id) {
    if (animator) animator->ResetTrigger(id);
}

void KestroAnimation::SetBool(const std::string& id, bool value) {
    if (animator) animator->SetBool(id, value);
}

void KestroAnimation::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

float KestroAnimation::GetSpeed() const { return animator ? animator->speed : 1.0f; }

// The field and the animator's flag change together, because OnUpdate reads the field to avoid
// setting the flag again each frame.
void KestroAnimation::SetFallingState(bool fall) {
    isFalling = fall;
    SetBool(FALL_BOOL, fall);
}

// The swing's speed applies to the whole animator, so leaving the swing puts it back to 1. That
// also ends a freeze made by Stop.
void KestroAnimation::EnableWebSwing(bool enable) {
    const engine::Ref<KestroWebSling> sling = Kestro() ? Kestro()->WebSlingModule : nullptr;
    SetSpeed(enable && sling ? sling->SwingSpeed() : 1.0f);
    SetBool(WEBSWING_BOOL, enable);
}

void KestroAnimation::PlaySound(std::string_view sound) const {
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(sound);
}

void KestroAnimation::Footstep() { PlaySound("Kestros_Footsteps_Run"); }

void KestroAnimation::ThrowWebSlingRT() {
    if (Kestro() && Kestro()->WebSlingModule) Kestro()->WebSlingModule->ThrowWebSling(true, false);
}

void KestroAnimation::ThrowWebSlingLT() {
    if (Kestro() && Kestro()->WebSlingModule) Kestro()->WebSlingModule->ThrowWebSling(false, false);
}

// The hero's OnCreate has to have run by now, since a module reference that is still empty is
// skipped and its events are then not heard. Without a gameplay manager the intro, outro and death
// do not start.
void KestroAnimation::OnStart() {
    if (const engine::Ref<GameplayManager> gameplay = Gameplay()) {
        gameplay->OnGameStarted.Add(this, &KestroAnimation::OnGameStarted);
        gameplay->OnGameEnded.Add(this, &KestroAnimation::OnGameEnded);
    }
    if (!Kestro()) return;
    Kestro()->OnThrowWeb.Add(this, &KestroAnimation::OnThrowWeb);
    if (Kestro()->HealthModule) Kestro()->HealthModule->OnHurt.Add(this, &KestroAnimation::OnHurt);
    if (const engine::Ref<KestroMovement> movement = Kestro()->MovementModule) {
        movement->OnDashing.Add(this, &KestroAnimation::OnDashing);
        movement->OnJumping.Add(this, &KestroAnimation::OnJumping);
        movement->OnLanding.Add(this, &KestroAnimation::OnLanding);
        movement->OnSliding.Add(this, &KestroAnimation::OnSliding);
    }
}

void KestroAnimation::OnUpdate() {
    // Seconds since the last double jump that got its own animation; OnJumping sets it back to 0.
    doubleJumpTimer += engine::Time::Delta();
    // A fall begins when the hero is off the ground and moving down, so the rise of a jump does
    // not count. Landing is not handled here: the flag stays set until OnLanding or OnJumping
    // clears it.
    if (isFalling || !Kestro() || Kestro()->IsGrounded() || !Rigidbody()) return;
    if (Rigidbody()->velocity().y < 0) SetFallingState(true);
}

void KestroAnimation::OnSliding(bool started) {
    if (!started) return SetTrigger(RUN_TRIGGER);
    SetTrigger(DUCK_TRIGGER);
    // A Run trigger still waiting from before would pull the hero out of the duck at once.
    ResetTrigger(RUN_TRIGGER);
    PlaySound("Kestros_ScrubbingGround");
}

void KestroAnimation::OnLanding() {
    SetFallingState(false);
    // Only the sound is held back during loading; the falling flag is cleared in either case.
    if (!WindowEnum::LoadingWindow.IsOpen()) PlaySound("Kestros_Footsteps_Lands");
}

// A side below 1 plays the left dash and 1 the right one. While sliding or swinging the lane still
// changes, but that pose is kept and there is no sound.
void KestroAnimation::OnDashing(int side) {
    const engine::Ref<KestroMovement> movement = Kestro() ? Kestro()->MovementModule : nullptr;
    if ((movement && movement->IsSliding) ||
        (Kestro() && Kestro()->WebSlingModule && Kestro()->WebSlingModule->IsActive)) {
        return;
    }
    SetTrigger(side < 1 ? DASHL_TRIGGER : DASHR_TRIGGER);
    if (!(Gameplay() && Gameplay()->IsInGameCutscene)) PlaySound("Kestros_ChangeLane");
}

// A second jump gets the double-jump clip and a web only if at least 0.4 s have passed since the
// last one that did. With the timer at 0.3 it is shown as a plain jump and the timer runs on; at
// 0.5 it throws the web and the timer restarts.
void KestroAnimation::OnJumping(bool isDoubleJump) {
    SetFallingState(false);
    if (!isDoubleJump || doubleJumpTimer < kDoubleJumpWindow) {
        SetTrigger(JUMP_TRIGGER);
        const engine::Ref<Zaptor> boss = LevelManager::Exists() ? LevelManager::Instance()->Zaptor : nullptr;
        const bool bossBeaten = boss && boss->IsDead();
        const engine::Ref<GameplayManager> gameplay = Gameplay();
        const bool inCutscene = gameplay && gameplay->inGameCutscene && gameplay->inGameCutscene->IsPlaying();
        // Once the boss is beaten or while a cutscene plays, the jump is still animated but
        // silent.
        if (!bossBeaten && !inCutscene) PlaySound("Kestros_Jump");
    } else {
        SetTrigger(DOUBLEJUMP_TRIGGER);
        if (Kestro() && Kestro()->WebSlingModule) Kestro()->WebSlingModule->ThrowWebSling(true, true);
        doubleJumpTimer = 0;
    }
    // As with the duck, a leftover Run trigger would cut the jump short.
    ResetTrigger(RUN_TRIGGER);
}

// The kind of hurt makes no difference to the clip. The hurt that kills does not raise OnHurt, so
// Death sets this trigger itself.
void KestroAnimation::OnHurt(KestroHealth::HurtType) { SetTrigger(HURT_TRIGGER); }

void KestroAnimation::OnThrowWeb() {
    // In the air the jump clip goes on and only the sound tells of the throw.
    if (Kestro() && Kestro()->MovementModule && Kestro()->MovementModule->jumpCount < 1) SetTrigger(ATTACK_TRIGGER);
    PlaySound("Kestros_Kick_WebBall");
}

void KestroAnimation::OnGameStarted() { StartRoutine(Intro()); }

// A loss is handled the same way in each level, but a win in a boss level starts no outro, so this
// class does not open the result window there.
void KestroAnimation::OnGameEnded(bool win) {
    if (!win) {
        StartRoutine(Death());
        return;
    }
    if (LevelManager::Exists() && LevelManager::Instance()->IsBossFightLevel()) {
        // The final blow takes over from the running hero.
        if (Kestro() && Kestro()->MovementModule) Kestro()->MovementModule->ToogleMovement(0);
        return;
    }
    StartRoutine(Outro());
}

engine::Routine KestroAnimation::Intro() {
    const engine::Ref<KestroMovement> movement = Kestro() ? Kestro()->MovementModule : nullptr;
    if (!movement) co_return;
    movement->OnGameStarted();
    // Set after the movement module's own start, so that the lock has the last word while the hero
    // greets.
    movement->CanMove = false;
    movement->CanIntroJump = false;
    SetBool(INTRO_BOOL, true);
    // Set by the clip through FinishGreeting. Until that call comes, the controls stay locked and
    // the HUD stays closed.
    co_await engine::Until([this] { return isGreetingFinished; });
    SetBool(INTRO_BOOL, false);
    movement->CanMove = true;
    movement->CanIntroJump = true;
    if (!VYK::WindowManager::Exists()) co_return;
    const engine::Ref<HudWindow> hud = WindowEnum::HudWindow.Open<HudWindow>();
    if (LevelManager::Exists() && LevelManager::Instance()->Kestro) LevelManager::Instance()->Kestro->Hud = hud;
}

engine::Routine KestroAnimation::Outro() {
    const engine::Ref<KestroMovement> movement = Kestro() ? Kestro()->MovementModule : nullptr;
    const engine::Ref<engine::Rigidbody> body = Rigidbody();
    if (!movement || !body) co_return;
    // Two waits, because the ground test alone also passes in the first moments of a jump, when
    // the hero is still within the grounded distance but already rising.
    co_await engine::Until([this] { return Kestro()->IsGrounded(); });
    co_await engine::Until([body] { return body->velocity().y <= 0; });
    // From a side lane one swipe leads back to the centre. It is sent while CanMove is still true,
    // before the movement is shut off.
    if (movement->lane == KestroMovement::Lane::left) {
        movement->OnPrimaryTouchSwipe(InputUtils::Direction::right, true);
    } else if (movement->lane == KestroMovement::Lane::right) {
        movement->OnPrimaryTouchSwipe(InputUtils::Direction::left, true);
    }
    movement->CanMove = false;
    movement->ToogleMovement(0);
    co_await engine::Until([body] { return body->velocity().z <= kStoppedSpeed; });
    // Without gravity and as a kinematic body the hero holds his place for the finish pose. Doing
    // this before he has slowed down would stop him dead.
    body->useGravity = false;
    body->isKinematic = true;
    SetTrigger(FINISH_TRIGGER);
    const GameData::Level* level = LoadedLevel();
    co_await engine::Seconds(level && level->levelOrderIndex == kLongFinishOrder ? kLongFinishSeconds : kFinishSeconds);
    const engine::Ref<LevelData> data = Kestro()->LevelData();
    // A level without data counts as an ordinary one and shows the result. A tutorial level skips
    // that window, unlocks the next level and goes to the map.
    if (!data || !data->isTutorialLevel) {
        WindowEnum::ResultScreenWindow.Open();
        co_return;
    }
    const engine::Ref<GameData> game =
        ApplicationManager::Exists() ? ApplicationManager::Instance()->GameData() : nullptr;
    if (!game || !level) co_return;
    // The next level is found by its place in the order but unlocked by its id: after place 3 it
    // is the id of the level at place 4. After the last place nothing is unlocked, and the map
    // still loads.
    if (const GameData::Level* next = game->GetLevelByLevelOrderId(level->levelOrderIndex + 1)) {
        ProgressionManager::Instance()->UnlockNextLevel(next->id);
    }
    if (VYK::WindowManager::Exists()) VYK::WindowManager::Instance()->CloseAllWindowsExcept();
    game->LoadSelector();
}

engine::Routine KestroAnimation::Death() {
    const engine::Ref<KestroMovement> movement = Kestro() ? Kestro()->MovementModule : nullptr;
    if (!movement) co_return;
    SetTrigger(HURT_TRIGGER);
    co_await engine::Seconds(kHurtSeconds);
    // A hero hurt in mid-air plays the death only once he has come down.
    co_await engine::Until([this] { return Kestro()->IsGrounded(); });
    SetTrigger(DEATH_TRIGGER);
    movement->targetMoveSpeed = 0;
    movement->enableJump = false;
    const bool boss = LevelManager::Exists() && LevelManager::Instance()->IsBossFightLevel();
    // A boss level has its fixed wait; elsewhere the hero's data decides, and without data the
    // popup comes with no delay.
    const float delay = boss ? kBossTryAgainDelay : (Data() ? Data()->tryAgainDelay : 0.0f);
    if (!Kestro()->IsGrounded()) movement->ForceStop();
    // The wait is cut into ten parts with a ground test after each, so a hero who leaves the
    // ground while dying is stopped soon after. The boss delay of 2 s gives a test every 0.2 s.
    for (int i = 0; i < kDeathChecks; ++i) {
        co_await engine::Seconds(delay / kDeathChecks);
        if (!Kestro()->IsGrounded()) movement->ForceStop();
    }
    WindowEnum::TryAgainPopup.Open();
}

}  // namespace Kestro::Player
