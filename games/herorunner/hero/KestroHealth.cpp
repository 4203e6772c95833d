/*
 * Keeps the hero's bolts, which serve as his health, and decides which contacts cost him some.
 * Collisions come in through the hero's OnCollision event and are sorted by the side they were met
 * on; trigger hits come straight to StartHurt from the hero. StartHurt either kills a hero without
 * bolts or takes some, raises OnHurt and starts the blinking. During play the count changes
 * through GiveBolts and RemoveBolts, which keep it within the meter, refresh the glow and raise
 * OnHealthChange.
 */
#include "games/herorunner/hero/KestroHealth.h"

#include <cmath>

#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/cameras/KestroCamera.h"
#include "games/herorunner/gameplay/AudioUtils.h"
#include "games/herorunner/gameplay/Breakables.h"
#include "games/herorunner/gameplay/KestroUtils.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/Time.h"

namespace Kestro::Player {
namespace {

constexpr float kLaneHitSeconds = 0.25f;
constexpr float kObstacleIgnoreSeconds = 2;
constexpr float kBlinkFrequency = 10, kBlinkSpeedUp = 40;  ///< Radians a second, from the first to the last.
constexpr int kHurtLinePriority = 1;
const engine::Vec3 kBack{0, 0, -1}, kDown{0, -1, 0}, kForward{0, 0, 1}, kRight{1, 0, 0}, kLeft{-1, 0, 0};

// Skips a null sound, so the result of a lookup can be passed in untested.
void Play(const VYK::AudioValue* sound) {
    if (sound && VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(*sound);
}

void Play(std::string_view sound) {
    if (VYK::AudioManager::Exists()) VYK::AudioManager::Instance()->Play(sound);
}

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void KestroHealth::Describe(engine::Type<KestroHealth>& type) {
    type.Base<KestroModule>()
        .Field("VFXHurtLoseCoins", &KestroHealth::VFXHurtLoseCoins)
        .Field("VFXHurtShock", &KestroHealth::VFXHurtShock)
        .Field("glowMat", &KestroHealth::glowMat)
        .Field("VFXGroundShadow", &KestroHealth::VFXGroundShadow)
        .Method("GiveBolts", &KestroHealth::GiveBolts)
        .Method("RemoveBolts", &KestroHealth::RemoveBolts)
        .Method("StopHurt", &KestroHealth::StopHurt);
}

// 0 without level data, which holds the bolts at 0 and turns the glow off.
int KestroHealth::MeterMax() const {
    const engine::Ref<LevelData> level = Kestro() ? Kestro()->LevelData() : nullptr;
    return level ? level->boltMeterMax : 0;
}

// A boss level starts with a full meter. The glow is refreshed after that, since its strength
// comes from the count.
void KestroHealth::OnStart() {
    if (Kestro()) Kestro()->OnCollision.Add(this, &KestroHealth::OnContact);
    if (LevelManager::Exists() && LevelManager::Instance()->IsBossFightLevel()) Bolts = MeterMax();
    RefreshGlow();
}

void KestroHealth::OnDestroy() {
    if (glowMat) glowMat->SetFloat("_OutlineSize", 0);
}

// The filled share of the meter: 15 bolts of 60 give 0.25. The casts matter, as whole-number
// division would give 0 for anything short of full, and an empty meter returns before the
// division.
float KestroHealth::GlowAlpha() const {
    const int most = MeterMax();
    if (most == 0) return 0;
    const float share = static_cast<float>(Bolts) / static_cast<float>(most);
    return std::isfinite(share) ? std::clamp(share, 0.0f, 1.0f) : 0.0f;
}

void KestroHealth::RefreshGlow() {
    if (!glowMat) return;
    engine::Color color = glowMat->GetColor("_Color");
    color.a = GlowAlpha();
    glowMat->SetColor("_Color", color);
}

// The total counts the whole amount even when the meter cuts it: 5 more at 49 of 50 leave 50 bolts
// but add 5 to the total. The inner max keeps the clamp's upper bound from falling below its lower
// one, which std::clamp does not allow.
void KestroHealth::GiveBolts(int amount) {
    if (isDead) return;
    Bolts += amount;
    TotalCollectedBolts += amount;
    Bolts = std::clamp(Bolts, 0, std::max(0, MeterMax()));
    RefreshGlow();
    OnHealthChange.Raise();
}

void KestroHealth::RemoveBolts(int amount) {
    Bolts = std::clamp(Bolts - amount, 0, std::max(0, MeterMax()));
    RefreshGlow();
    OnHealthChange.Raise();
}

// The cameras shake even if the hero is protected and loses nothing. Otherwise the sounds and
// effects of the hit play first, then the bolts decide: with 3 bolts and a loss of 10 he drops to
// 0 and lives, and the next hurt that gets through kills him.
void KestroHealth::StartHurt(HurtType hurtType) {
    if (Kestro() && Kestro()->KestroCamera) Kestro()->KestroCamera->ShakeDefault();
    if (Kestro() && Kestro()->KestroHudCamera) Kestro()->KestroHudCamera->ShakeDefault();
    if (IsHurt()) return;  // Protected.
    const engine::Ref<LevelData> level = Kestro() ? Kestro()->LevelData() : nullptr;
    const engine::Ref<KestroData> data = Data();
    int loss = 0;
    switch (hurtType) {
        case HurtType::obstacle:
        case HurtType::wall:
            loss = level ? level->boltsLostPerObstacle : 0;
            // OnContact has to store the obstacle before it calls StartHurt. A wall without an
            // Obstacle component leaves this empty and makes no hit sound.
            if (lastObstacleCollision) Play(lastObstacleCollision->HitSfx());
            if (data) Play(data->CollidingObstacleVo());
            break;
        case HurtType::zaptor: {
            const engine::Ref<Zaptor> boss = LevelManager::Exists() ? LevelManager::Instance()->Zaptor : nullptr;
            loss = boss && boss->Data() ? boss->Data()->projectileDamage : 0;
            PlayEffect(VFXHurtShock);
            Play("Kestros_Hurt");
            if (data) Play(data->CollidingOpponentVo());
            break;
        }
        case HurtType::orb:
            loss = level ? level->boltsLostPerEnemy : 0;
            PlayEffect(VFXHurtShock);
            Play("Kestros_Colliding_Opponent");
            if (data) Play(data->CollidingOpponentVo());
            break;
    }
    // A hurt with bolts left never kills, even when it takes the last of them.
    if (Bolts < 1) return Die();
    AudioUtils::PlayKestroVOHurt(kHurtLinePriority);
    RemoveBolts(loss);
    PlayEffect(VFXHurtLoseCoins);
    // Raised after the loss, so listeners see the new count.
    OnHurt.Raise(hurtType);
    blink = StartRoutine(Blink(data ? data->hurtDuration : 0));
}

void KestroHealth::Die() {
    // The hero dies once: later hurts at no bolts find it dead already.
    if (std::exchange(isDead, true)) return;
    OnDeath.Raise();
}

// The rate climbs from 10 to 50 radians a second: halfway through a 5 s hurt it is 10 + 40 × 0.5 =
// 30. The hero shows while the sine is 0 or more. A duration of 0 skips the loop, and with it the
// division.
engine::Routine KestroHealth::Blink(float duration) {
    for (float t = 0; t < duration;) {
        t += engine::Time::Delta();
        const float share = t / duration;
        const float frequency = kBlinkFrequency + kBlinkSpeedUp * (share < 0 ? 0.0f : std::min(share, 1.0f));
        const bool shown = std::sin(t * frequency) >= 0;
        if (Kestro() && Kestro()->visual) Kestro()->visual->SetEnabled(shown);
        if (Kestro() && Kestro()->bones) Kestro()->bones->SetActive(shown);
        co_await engine::EndOfFrame();
    }
    // Emptied first, so that StopHurt does not stop the very routine that is calling it.
    blink = {};
    StopHurt();
}

void KestroHealth::StopHurt() {
    blink.Stop();
    blink = {};
    // The blinking may end on a hidden beat, so both parts are switched back on.
    if (Kestro() && Kestro()->visual) Kestro()->visual->SetEnabled(true);
    if (Kestro() && Kestro()->bones) Kestro()->bones->SetActive(true);
}

void KestroHealth::OnContact(engine::Collider& collider, engine::Vec3, engine::Vec3 normal) {
    const std::string& tag = collider.object().tag();
    if (tag == KestroUtils::PROJECTILE_TAG) return;
    // The normal is turned round to point from the hero toward what he met, so forward means
    // head-on and down means that he stands on it. Obstacles touched from above or from behind him
    // do no harm.
    const engine::Vec3 side = KestroUtils::AbsoluteDirection(-normal);
    const bool isObstacle = tag == KestroUtils::OBSTACLE_TAG || tag == KestroUtils::OBSTACLEDUCK_TAG;
    if (side != kBack && side != kDown && isObstacle) {
        // Met head-on, it lets the hero run through after the hit.
        if (side == kForward && Kestro()) Kestro()->IgnoreCollider(collider, kObstacleIgnoreSeconds);
        const bool sliding = Kestro() && Kestro()->MovementModule && Kestro()->MovementModule->IsSliding;
        // A plain obstacle hurts in any pose, one to duck under only a hero who is not sliding.
        if (tag == KestroUtils::OBSTACLE_TAG || !sliding) {
            lastObstacleCollision = collider.object().GetComponent<Obstacle>();
            StartHurt(HurtType::obstacle);
        }
    }
    // This applies to whatever is met sideways, not only obstacles; an obstacle hit from the side
    // goes through both blocks.
    if (side == kRight || side == kLeft) {
        lastObstacleCollision = collider.object().GetComponent<Obstacle>();
        ChangeLaneCollision();
        AudioUtils::Play("Kestros_Colliding_Obstacle_Concrete");
    }
}

// Acts only during a lane change and once per bump, since one wall can report several contacts.
// The hero is hurt as by a wall and sent back the way he came.
void KestroHealth::ChangeLaneCollision() {
    if (alreadyCollidedWithLane || !Kestro() || !Kestro()->MovementModule) return;
    const int direction = Kestro()->MovementModule->LaneTransitionDirection();
    if (direction == 0) return;
    StartHurt(HurtType::wall);
    alreadyCollidedWithLaneTimer = 0;
    alreadyCollidedWithLane = true;
    Kestro()->MovementModule->StepBack(direction);
}

void KestroHealth::OnUpdate() {
    alreadyCollidedWithLaneTimer += engine::Time::Delta();
    const bool settled = Kestro() && Kestro()->MovementModule && !Kestro()->MovementModule->IsInLaneTransition();
    // The next bump counts once the lane change is over, or after 0.25 s if it is still going on.
    if (alreadyCollidedWithLane && (settled || alreadyCollidedWithLaneTimer >= kLaneHitSeconds)) {
        alreadyCollidedWithLane = false;
    }
    // Calls Die directly, so neither bolts nor the protection after a hurt prevent it.
    if (KestroUtils::DeveloperKey(engine::Key::K)) Die();
}

}  // namespace Kestro::Player
