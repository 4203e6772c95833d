/*
 * Keeps two levels from 0 to 1: the target, which drain, hits and pickups change at once, and the
 * shown level, which moves after it at a limited speed. Update does both once the entrance
 * animation has ended, and the loss waits for the shown level, so the bar is seen to run out
 * first. After the entrance the fill's animations are held at speed 0 and placed by percent.
 */
#include "games/flyingrunner/screens/EnergyMeter.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/SceneLookup.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr std::string_view kFillIn = "energy_fill_in";
constexpr std::string_view kNeutral = "energy_fill_scrub_neutral";
constexpr float kDrainPerSecond = 0.01f;
constexpr float kFillSpeed = 0.3f;
constexpr float kPerHealthPoint = 0.333f;
constexpr float kTopUp = 0.2f;
}  // namespace

EnergyMeter::EnergyMeter()
    : frame(Named<QZV::SkeletalAnimatedElement>("energy_skeleton")),
      fill(Named<QZV::SkeletalAnimatedElement>("energy_fill_skeleton")),
      sparkle(Named<ParticleSystem>("energy_meter_collect")) {
    sparkle->Stop();
    fill->animationCompleteDelegate.Add(this, &EnergyMeter::OnFillAnimationEnd);
}

void EnergyMeter::Enter() {
    frame->SetAnimation(0, "energy_frame_in", 1, false, true);
    fill->SetAnimation(0, kFillIn, 1, false, true);
}

void EnergyMeter::OnFillAnimationEnd(const QZV::SkeletalAnimatedElement::TrackEntry& entry) {
    if (entry.name != kFillIn) return;
    hasEntered = true;
    Scrub(kNeutral);
    fill->SetAnimationPercent(0, shown);
}

void EnergyMeter::Update(float dt) {
    if (!hasEntered || StageKit::MainBase::PAUSED() || !QZV::Cloud::GetBool(CLOUD::BOOL_DRAIN_PLAYER_ENERGY)) return;
    target = std::max(target - kDrainPerSecond * dt, 0.f);
    shown = Math::MoveTowards(shown, target, kFillSpeed * dt);
    // The drain lowers the target 30 times slower than the fill may move, so the shown level
    // catches up after a hit. The name check keeps the neutral animation from being set again
    // every frame.
    if (shown == target && fill->animationName() != kNeutral) Scrub(kNeutral);
    fill->SetAnimationPercent(0, shown);
    if (shown <= 0) DeclareLoss();
}

void EnergyMeter::OnHealth(int health) {
    sparkle->Clear();
    // The exchange stores the new health and yields the old one, so a report is compared with the
    // one before it.
    if (health > std::exchange(previousHealth, health)) {
        sparkle->Play();
        return React("energy_fill_scrub_gain", "energy_frame_gain", kPerHealthPoint);
    }
    React("energy_fill_scrub_hit", "energy_frame_hit", -kPerHealthPoint);
    if (health == 1) JetvaneSoundManager::Say(JetvaneSoundManager::EitherOf("energy_warning_"));
}

// Before the entrance ends only the target moves, so a change made then is not lost. With the
// target at 0.9, a gain of 0.333 stops at 1.
void EnergyMeter::React(std::string_view fillAnimation, std::string_view frameAnimation, float change) {
    target = Math::Clamp01(target + change);
    if (!hasEntered) return;
    Scrub(fillAnimation);
    fill->SetAnimationPercent(0, shown);
    frame->SetAnimation(0, frameAnimation, 1, false, true);
}

void EnergyMeter::TopUp() {
    sparkle->Stop();
    sparkle->Clear();
    sparkle->Play();
    target = Math::Clamp01(target + kTopUp);
}

}  // namespace Jetvane
