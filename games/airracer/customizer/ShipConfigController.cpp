/*
 * Drives the stat panel. SetValues stores clamped targets for the two bars and switches the
 * shields at once, while UpdateBars, run each frame, eases the bars towards those targets.
 * ConfigShield plays its tween whenever its icon is enabled.
 */
#include "games/airracer/customizer/ShipConfigController.h"

#include <utility>

#include "platform/core/math/Math.h"
#include "platform/tween/TweenAnimation.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kBestStat = 3;

}  // namespace

void ShipConfigController::Describe(engine::Type<ShipConfigController>& type) {
    type.Field("agilityBar", &ShipConfigController::agilityBar)
        .Field("speedBar", &ShipConfigController::speedBar)
        .Field("shield1", &ShipConfigController::shield1)
        .Field("shield2", &ShipConfigController::shield2)
        .Field("shield3", &ShipConfigController::shield3)
        .Field("barLerpSpeed", &ShipConfigController::barLerpSpeed)
        .Field("agility", &ShipConfigController::agility)
        .Field("speed", &ShipConfigController::speed)
        .Field("shield", &ShipConfigController::shield)
        .Method("SetShields", &ShipConfigController::SetShields)
        .Method("UpdateBars", &ShipConfigController::UpdateBars);
}

void ShipConfigController::SetValues(float newAgility, float newSpeed, float newShield) {
    // The targets stay within 1 to 3, so a bar settles between a third of its full scale and all
    // of it. The shield amount is not clamped, but checked in SetShields.
    agility = Math::Clamp(newAgility, 1, kBestStat);
    speed = Math::Clamp(newSpeed, 1, kBestStat);
    SetShields(newShield);
}

void ShipConfigController::SetShields(float amount) {
    if (amount != 1 && amount != 2 && amount != 3) return;
    shield1->object().SetActive(true);
    // An amount of 2 shows the first two icons and hides the third.
    shield2->object().SetActive(amount >= 2);
    shield3->object().SetActive(amount >= 3);
}

void ShipConfigController::UpdateBars(bool animate) {
    for (const auto& [bar, value] : {std::pair{agilityBar, agility}, std::pair{speedBar, speed}}) {
        const Vec3 scale = bar->transform().localScale();
        // Each step covers a fixed share of the remaining gap, so the bar slows as it nears its
        // target. With a speed of 0.1 and a value of 3, it goes from 0 to 0.1, then 0.19.
        bar->transform().SetLocalScale(scale.WithX(animate ? Math::Lerp(scale.x, value / kBestStat, barLerpSpeed) : 0));
    }
}

void ConfigShield::Describe(engine::Type<ConfigShield>& type) { type.Method("Hide", &ConfigShield::Hide); }

void ConfigShield::OnEnable() {
    if (const Ref<TweenAnimation> tween = GetComponent<TweenAnimation>()) tween->Restart();
}

void ConfigShield::Hide() {
    if (const Ref<TweenAnimation> tween = GetComponent<TweenAnimation>()) tween->PlayBackwards();
}

}  // namespace TQVarlowRacer
