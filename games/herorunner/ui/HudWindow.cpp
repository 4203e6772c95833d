/*
 * Shows the state of a running level in meters, a boss gauge and a pause button, and steers the
 * end of a boss fight. Events from the hero and the boss store wanted values, and OnUpdate moves
 * the meters toward them frame by frame. After the final blow, control passes by callbacks through
 * OnBossFinalBlowStarted, OnBossFinalBlowCompleted, AfterBlow and OnFadeInCompleted, in that
 * order, and ends with the result handed to the boss. CoinHud is a separate component that moves
 * its object to a target and plays particles there.
 */
#include "games/herorunner/ui/HudWindow.h"

#include <cmath>

#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace Kestro {
namespace {

constexpr float kMeterSmoothing = 0.25f;
// The fill from which the bolt meter's cap has its full width; below it the cap shrinks in
// proportion.
constexpr float kFullCapFill = 0.01f;
constexpr float kFullCircle = 360;
// Boss health counts from 100 down, so dividing by this gives the gauge's fill: 80 left gives 0.8.
constexpr float kBossHealth = 100;
constexpr float kAfterBlowSeconds = 1;
constexpr float kGlowSeconds = 3;

void SetFill(const engine::Ref<engine::Image>& image, float fill) {
    if (image) image->fillAmount = fill;
}

void Trigger(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

engine::Ref<GameplayManager> Gameplay() { return GameplayManager::Exists() ? GameplayManager::Instance() : nullptr; }

engine::Ref<Zaptor> Boss() { return LevelManager::Exists() ? LevelManager::Instance()->Zaptor : nullptr; }

engine::Ref<KestroCamera> HeroCamera(const engine::Ref<Player::Kestro>& hero) {
    return hero ? hero->KestroCamera : nullptr;
}

}  // namespace

void HudFade::Describe(engine::Type<HudFade>& type) { type.Method("OnFadeInCompleted", &HudFade::OnFadeInCompleted); }

// Passes the end of the fade-in on to whoever subscribed. HudWindow listens just for the fade that
// follows a final blow.
void HudFade::OnFadeInCompleted() { FadeInCompleted.Raise(); }

void HudWindow::Describe(engine::Type<HudWindow>& type) {
    type.Base<VYK::BaseWindow>()
        .Field("boltsAnimator", &HudWindow::boltsAnimator)
        .Field("zaptorSorbersAnimator", &HudWindow::zaptorSorbersAnimator)
        .Field("webCanistersAnimator", &HudWindow::webCanistersAnimator)
        .Field("boltsMeter", &HudWindow::boltsMeter)
        .Field("boltsMeterCap", &HudWindow::boltsMeterCap)
        .Field("boltsGlowMeter", &HudWindow::boltsGlowMeter)
        .Field("zaptorSorbersMeter", &HudWindow::zaptorSorbersMeter)
        .Field("webCanistersMeter", &HudWindow::webCanistersMeter)
        .Field("bossUI", &HudWindow::bossUI)
        .Field("zaptorBossMeter", &HudWindow::zaptorBossMeter)
        .Field("zaptorBossMeterVFX", &HudWindow::zaptorBossMeterVFX)
        .Field("zaptorBossFinish", &HudWindow::zaptorBossFinish)
        .Field("bossParent", &HudWindow::bossParent)
        .Field("bossGauge", &HudWindow::bossGauge)
        .Field("boltUIPrefab", &HudWindow::boltUIPrefab)
        .Field("psCoinsGlow", &HudWindow::psCoinsGlow)
        .Field("screenSizeTransform", &HudWindow::screenSizeTransform)
        .Field("bossGaugeAnimator", &HudWindow::bossGaugeAnimator)
        .Field("bossRedGauge", &HudWindow::bossRedGauge)
        .Field("fadeAnimator", &HudWindow::fadeAnimator)
        .Field("hudFade", &HudWindow::hudFade)
        .Field("pauseButton", &HudWindow::pauseButton)
        .Method("OnClick_Pause", &HudWindow::OnClick_Pause)
        .Method("FadeInOut", &HudWindow::FadeInOut)
        .Method("FlashInOut", &HudWindow::FlashInOut)
        .Method("HidePauseButton", &HudWindow::HidePauseButton)
        .Method("DisablePauseButton", &HudWindow::DisablePauseButton);
}

// The hero is kept once found. While it is still null, each call looks again, so an early call
// does no lasting harm.
engine::Ref<Player::Kestro> HudWindow::KestroInstance() {
    if (!kestro && LevelManager::Exists()) kestro = LevelManager::Instance()->Kestro;
    return kestro;
}

// A count of zero gives an empty meter instead of a division by zero. The result is not clamped: 3
// of 4 gives 0.75, 5 of 4 gives 1.25.
float HudWindow::Fill(float value, float count) { return count == 0 ? 0.0f : value / count; }

// The number of canisters that fills the meter. A level whose rooms hold none but that has a boss
// uses the hits needed to beat it: with 5 hits to go for, 2 canisters fill 0.4. With neither, the
// count is 0 and the meter is hidden.
float HudWindow::CanisterMeterCount(const LevelManager& level) {
    const int inRooms = level.NumberOfCanisters();
    if (inRooms > 0 || !level.Zaptor) return static_cast<float>(inRooms);
    return level.Zaptor->HitsToBeat();
}

void HudWindow::HideMetersThatCannotFill(const LevelManager& level) {
    const auto show = [](const engine::Ref<engine::Animator>& meter, bool shown) {
        if (meter) meter->object().SetActive(shown);
    };
    show(webCanistersAnimator, CanisterMeterCount(level) > 0);
    show(zaptorSorbersAnimator, level.NumberOfZaptorZorbers() > 0);
}

// Keeps the cap from showing on an empty meter: fill 0 gives width 0, 0.004 gives 0.4, and 0.01 or
// more gives 1.
float HudWindow::CapScale(float fill) { return std::clamp(fill / kFullCapFill, 0.0f, 1.0f); }

void HudWindow::OnStart() {
    const engine::Ref<Player::Kestro> hero = KestroInstance();
    if (hero && hero->HealthModule) {
        hero->HealthModule->OnHurt.Add(this, &HudWindow::OnKestroHurt);
        hero->HealthModule->OnHealthChange.Add(this, &HudWindow::RefreshHealth);
    }
    if (hero) hero->OnCollect.Add(this, &HudWindow::RefreshCollectable);
    const bool bossLevel = LevelManager::Exists() && LevelManager::Instance()->IsBossFightLevel();
    if (LevelManager::Exists()) levelData = LevelManager::Instance()->LevelData;
    if (bossLevel) {
        Boss()->OnHurt.Add(this, &HudWindow::OnZaptorHurt);
        Boss()->FinalBlowStarted.Add(this, &HudWindow::OnBossFinalBlowStarted);
    }
    if (bossUI) {
        bossUI->SetActive(bossLevel);
        UpdateBossLifePosition();
    }
    // The gauge starts full, because OnZaptorHurt brings a health value only once the boss is hit.
    wantedZaptorBossValue = kBossHealth;
    SetFill(zaptorBossMeter, 1);
    if (bossParent) bossParent->SetActive(false);
    // Runs before the refreshes below, since these send "In" just to meters whose object is
    // active.
    if (LevelManager::Exists()) HideMetersThatCannotFill(*LevelManager::Instance());
    // Takes over what the hero already holds, as OnCollect reports later pickups only.
    RefreshCollectableByType(Collectible::Type::WebCanister);
    RefreshCollectableByType(Collectible::Type::ZaptorOrber);
    RefreshHealth();
    const GameData::Level* level =
        ApplicationManager::Exists() ? ApplicationManager::Instance()->LevelLoaded() : nullptr;
    // With the button's object off, PauseButtonShown is false, so neither the back key nor a loss
    // of focus opens the pause popup in a tutorial level.
    if (level && level->data && level->data->isTutorialLevel) HidePauseButton();
    if (const engine::Ref<GameplayManager> gameplay = Gameplay()) {
        gameplay->OnGameStarted.Add(this, &HudWindow::OnGameStarted);
        gameplay->OnGameEnded.Add(this, &HudWindow::OnGameEnded);
    }
}

void HudWindow::OnUpdate() {
    BaseWindow::OnUpdate();
    if (!LevelManager::Exists()) return;
    const engine::Ref<LevelManager> level = LevelManager::Instance();
    // Without level data the maximum is 0, and Fill then keeps the bolt meter empty.
    const float boltMax = levelData ? static_cast<float>(levelData->boltMeterMax) : 0.0f;
    const float bolts = Fill(smoothBolt.Smooth(wantedBoltValue, kMeterSmoothing), boltMax);
    SetFill(boltsMeter, bolts);
    if (boltsMeterCap) {
        // The cap turns by the same share of a circle as the meter fills, so it stays at the end
        // of the ring: 30 bolts of 120 give a fill of 0.25 and a turn of 90 degrees.
        boltsMeterCap->transform().SetLocalRotation(engine::Quat::Euler({0, 0, bolts * kFullCircle}));
        boltsMeterCap->transform().SetLocalScale({CapScale(bolts), 1, 1});
    }
    SetFill(boltsGlowMeter, bolts);
    SetFill(webCanistersMeter,
            Fill(smoothWebCanister.Smooth(wantedWebCanisterValue, kMeterSmoothing), CanisterMeterCount(*level)));
    SetFill(zaptorSorbersMeter, Fill(smoothZaptorSorber.Smooth(wantedZaptorSorberValue, kMeterSmoothing),
                                     static_cast<float>(level->NumberOfZaptorZorbers())));
    SetFill(zaptorBossMeter, smoothZaptorBoss.Smooth(wantedZaptorBossValue, kMeterSmoothing) / kBossHealth);
    UpdateBossLifePosition();
}

// Keeps the gauge on the boss as boss and camera move, so it runs each frame and once at start.
// When the boss, the gauge, the camera or the canvas is missing, it returns early and the gauge
// stays as it was.
void HudWindow::UpdateBossLifePosition() {
    const engine::Ref<Zaptor> boss = Boss();
    const engine::Ref<KestroCamera> rig = HeroCamera(KestroInstance());
    if (!boss || !bossGauge || !rig || !rig->Cam() || !VYK::WindowManager::Exists()) return;
    const engine::Ref<engine::Canvas> canvas = VYK::WindowManager::Instance()->MainCanvas();
    if (!canvas) return;
    const engine::Vec3 screen = rig->Cam()->WorldToScreenPoint(boss->transform().position());
    const engine::RectTransform& area = canvas->object().rect();
    const engine::Vec2 size = area.size(), delta = area.sizeDelta();
    const float w = static_cast<float>(rig->Cam()->pixelWidth()), h = static_cast<float>(rig->Cam()->pixelHeight());
    // Scales camera pixels to canvas units, then moves the origin by half of sizeDelta. With a
    // camera 1000 pixels wide and a canvas whose size and delta are both 2000, pixel 500 gives x =
    // 0 and pixel 750 gives x = 500.
    bossGauge->SetAnchoredPosition({screen.x * size.x / w - delta.x / 2, screen.y * size.y / h - delta.y / 2});
    // Set on every call, so the gauge comes back by itself once the popup closes. Code that hides
    // the gauge object elsewhere would be overruled by the next frame.
    bossGauge->object().SetActive(!WindowEnum::TryAgainPopup.IsOpen());
}

// Stores the hero's own total instead of adding one, so repeated calls for the same pickup do no
// harm. Types other than these two fall through unchanged.
void HudWindow::RefreshCollectableByType(Collectible::Type type) {
    const engine::Ref<Player::Kestro> hero = KestroInstance();
    if (!hero) return;
    if (type == Collectible::Type::ZaptorOrber) {
        wantedZaptorSorberValue = static_cast<float>(hero->ZaptorOrbers);
        if (zaptorSorbersAnimator && zaptorSorbersAnimator->object().IsActive())
            zaptorSorbersAnimator->SetTrigger("In");
    } else if (type == Collectible::Type::WebCanister) {
        wantedWebCanisterValue = static_cast<float>(hero->WebCanisters);
        if (webCanistersAnimator && webCanistersAnimator->object().IsActive()) webCanistersAnimator->SetTrigger("In");
    }
}

void HudWindow::RefreshCollectable(Collectible& collectible) {
    const Collectible::Type type = collectible.CollectibleType();
    RefreshCollectableByType(type);
    // A coin changes no wanted value here; the bolt count arrives through RefreshHealth. What is
    // left to do is to send a bolt image from the coin's place in the world to the meter.
    if (type != Collectible::Type::Coin || !boltUIPrefab || !boltsMeter) return;
    const engine::Ref<VYK::WindowManager> windows =
        VYK::WindowManager::Exists() ? VYK::WindowManager::Instance() : nullptr;
    KestroUtils::SpawnToHud(*boltUIPrefab, collectible.transform().position(), boltsMeter->transform().position(),
                            windows ? windows->MainCanvas() : nullptr, windows ? windows->UICamera() : nullptr,
                            engine::Camera::Main(), psCoinsGlow);
}

// Bolts are the hero's health, so both gains and losses come through here by way of
// OnHealthChange.
void HudWindow::RefreshHealth() {
    const engine::Ref<Player::Kestro> hero = KestroInstance();
    if (!hero || !hero->HealthModule) return;
    wantedBoltValue = static_cast<float>(hero->HealthModule->Bolts);
    Trigger(boltsAnimator, "In");
}

void HudWindow::OnKestroHurt(Player::KestroHealth::HurtType) { Trigger(boltsAnimator, "GetHit"); }

void HudWindow::OnZaptorHurt(float health) {
    // Must read wantedZaptorBossValue before it is overwritten below. The red gauge then shows the
    // health before this hit while the main meter sinks to the new one: a hit from 100 to 80
    // leaves red at 1.0 and moves the meter toward 0.8.
    SetFill(bossRedGauge, wantedZaptorBossValue / kBossHealth);
    if (zaptorBossMeterVFX) {
        if (health <= 0) {
            zaptorBossMeterVFX->SetActive(false);
        } else {
            // Health of 80 gives a depth scale of 0.8, in step with the meter; at zero or below
            // the effect is turned off instead.
            zaptorBossMeterVFX->transform().SetLocalScale({1, 1, health * 0.01f});
        }
    }
    wantedZaptorBossValue = health;
    Trigger(bossGaugeAnimator, "In");
}

// The back key and a loss of focus come through here as well, so these refusals hold for them too:
// no pause during a tutorial, on top of another pause, or over the try-again popup.
void HudWindow::OnClick_Pause() {
    const engine::Ref<GameplayManager> gameplay = Gameplay();
    if (gameplay && (gameplay->InTutorial() || gameplay->InPause())) return;
    if (WindowEnum::TryAgainPopup.IsOpen()) return;
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(AudioEnum::UI_Menu_Button);
    WindowEnum::PausePopup.Open();
}

bool HudWindow::PauseButtonShown() const { return pauseButton && pauseButton->object().IsActive(); }

// Returns true whether or not a pause was opened.
bool HudWindow::OnBackButton() {
    if (PauseButtonShown()) OnClick_Pause();
    return true;
}

void HudWindow::OnApplicationFocus(bool focused) {
    const engine::Ref<GameplayManager> gameplay = Gameplay();
    // Acts on losing focus, not on regaining it, and just while a game is being played with the
    // button shown.
    if (focused || !gameplay || gameplay->InPause() || !PauseButtonShown() || !gameplay->IsPlaying) return;
    OnClick_Pause();
}

void HudWindow::FadeInOut() { Trigger(fadeAnimator, "In"); }

void HudWindow::FlashInOut() { Trigger(fadeAnimator, "FlashIn"); }

void HudWindow::OnGameEnded(bool) { HidePauseButton(); }

// True turns the button off. This acts on the button itself, while HidePauseButton turns off its
// scene object, which is what PauseButtonShown reads.
void HudWindow::DisablePauseButton(bool disable) {
    if (pauseButton) pauseButton->SetActive(!disable);
}

void HudWindow::HidePauseButton() {
    if (pauseButton) pauseButton->object().SetActive(false);
}

void HudWindow::OnBossFinalBlowStarted() {
    if (const engine::Ref<KestroCamera> rig = HeroCamera(KestroInstance())) rig->ShakeDefault();
    if (bossParent) bossParent->SetActive(true);
    if (!zaptorBossFinish) return;
    zaptorBossFinish->Init();
    zaptorBossFinish->Completed.Add(this, &HudWindow::OnBossFinalBlowCompleted);
}

void HudWindow::OnBossFinalBlowCompleted() {
    if (const engine::Ref<KestroCamera> rig = HeroCamera(KestroInstance())) rig->ShakeIntense();
    StartRoutine(AfterBlow(kAfterBlowSeconds));
}

// Closes the boss display after a pause and starts the fade that covers the change. The handler is
// removed first, so this finish object cannot start the sequence a second time.
engine::Routine HudWindow::AfterBlow(float duration) {
    Trigger(bossGaugeAnimator, "Out");
    co_await engine::Seconds(duration);
    if (zaptorBossFinish) zaptorBossFinish->Completed.Remove(this, &HudWindow::OnBossFinalBlowCompleted);
    if (bossParent) bossParent->SetActive(false);
    if (bossUI) bossUI->SetActive(false);
    // Subscribed before the animator is triggered, so the end of the fade cannot be missed.
    if (hudFade) hudFade->FadeInCompleted.Add(this, &HudWindow::OnFadeInCompleted);
    // A successful finish gets the flash, any other result the plain fade.
    const bool perfect = zaptorBossFinish && zaptorBossFinish->Succeed();
    Trigger(fadeAnimator, perfect ? "FlashIn" : "In");
    // Without a fade to wait for, the screen counts as covered at once.
    if (!hudFade) OnFadeInCompleted();
}

// Runs while the screen is covered, so play stops and the HUD parts vanish unseen before the boss
// gets the outcome. Without a finish object the outcome passed on is false.
void HudWindow::OnFadeInCompleted() {
    // FadeInOut and FlashInOut use the same animator. Were the handler left in place, a later fade
    // would end the fight again.
    if (hudFade) hudFade->FadeInCompleted.Remove(this, &HudWindow::OnFadeInCompleted);
    Trigger(fadeAnimator, "Out");
    if (const engine::Ref<GameplayManager> gameplay = Gameplay()) gameplay->Stop();
    HidePauseButton();
    if (boltsAnimator) boltsAnimator->object().SetActive(false);
    if (const engine::Ref<Zaptor> boss = Boss()) {
        boss->CompleteFinalBlow(zaptorBossFinish && zaptorBossFinish->Succeed());
    }
}

// The intro window is closed along with the HUD.
void HudWindow::WindowClosed() {
    BaseWindow::WindowClosed();
    WindowEnum::IntroWindow.Close(0);
}

void CoinHud::Describe(engine::Type<CoinHud>& type) {
    type.Field("CanvasRect", &CoinHud::CanvasRect)
        .Field("particles", &CoinHud::particles)
        .Field("TargetTransform", &CoinHud::TargetTransform)
        .Field("destinationDistance", &CoinHud::destinationDistance)
        .Field("speed", &CoinHud::speed);
}

void CoinHud::OnStart() { rectTransform = object().GetComponent<engine::RectTransform>(); }

void CoinHud::OnUpdate() {
    if (!TargetTransform) return;
    const engine::Vec3 at = transform().localPosition();
    const engine::Vec3 goal = TargetTransform->localPosition();
    // The step is speed times the frame's time, so the pace does not depend on the frame rate:
    // speed 500 at 0.02 seconds moves 10 units. MoveTowards stops at the goal and does not
    // overshoot.
    const engine::Vec2 next =
        engine::MoveTowards(engine::Vec2{at.x, at.y}, engine::Vec2{goal.x, goal.y}, speed * engine::Time::Delta());
    transform().SetLocalPosition({next.x, next.y, 0});
    const engine::Vec3 world = transform().position(), target = TargetTransform->position();
    // Arrival is measured in world space, though the step above runs in local space, so
    // destinationDistance is in world units. Depth is left out of both.
    distance = engine::Distance(engine::Vec2{world.x, world.y}, engine::Vec2{target.x, target.y});
    if (distance >= destinationDistance) return;
    if (particles) particles->Play();
    StartRoutine(Glow());
}

// Lets the particles run for three seconds, then puts the object back at its parent's origin.
// While TargetTransform is set, OnUpdate sends it toward the target again from there.
engine::Routine CoinHud::Glow() {
    co_await engine::Seconds(kGlowSeconds);
    if (particles) particles->Stop();
    transform().SetLocalPosition({});
}

}  // namespace Kestro
