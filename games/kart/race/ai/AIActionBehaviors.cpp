/*
 * Decides when a computer-driven kart does a trick, fires its turbo or uses the power-up it holds.
 * The delayed behaviours test their condition once, wait out a reaction time and then act through
 * the driver in OnFinish, while the air trick acts at once and BehaviorPuMax acts from OnUpdate.
 * What a held power-up needs before use depends on its group: a rival in reach, a follower close
 * behind, or nothing but the delay. The tests on rivals are static and take the karts as an
 * argument, so they can be called without a running race.
 */
#include "games/kart/race/ai/AIActionBehaviors.h"

#include <algorithm>

#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/powerups/PowerupManager.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;
using P = Powerup;

constexpr P kProjectiles[] = {P::HotDog,  P::Frisbee, P::Hookshot, P::Spellbook, P::ZovoVozive,
                              P::ZuriDid, P::Chicken, P::VavoZar,  P::Whirlet};
constexpr P kAimedEffects[] = {P::ShrinkRay, P::Graffiti, P::RodarEzud};
constexpr P kOwnEffects[] = {P::SuperCharge,     P::Boltwing,      P::Rurevarez,   P::Mirror,    P::BofflinGas,
                             P::MagnifyingGlass, P::LightMagic,    P::SuperCollar, P::GhostForm, P::Glintplum,
                             P::LightningBolt,   P::CorvessasCuff, P::CarSiren,    P::DudezIzera};
constexpr float kAirtrickCooldown = 1;
// The draw stops short of 1, so that a chance of 1 always passes the strict comparison in
// BehaviorAirtrick; a chance of 0 never does.
constexpr float kHighestDraw = 0.99f;

// Takes the array by reference, so its length comes from its type and a list can grow without a
// change here.
template <std::size_t N>
bool OneOf(const P (&set)[N], P powerup) {
    return std::ranges::find(set, powerup) != std::end(set);
}

/// The other karts of `karts`, leader first, until `visit` answers true.
template <class Visit>
void ForEachRival(const Vehicle& kart, const std::vector<engine::Owned<Vehicle>>& karts, Visit visit) {
    // The kart itself is recognised by its address, so it is skipped only if it is the very object
    // in the list. The entries must not be null.
    for (const engine::Owned<Vehicle>& other : karts) {
        if (other.Get() != &kart && visit(*other)) return;
    }
}

// Measured forward round the lap, so a rival just behind counts as almost a whole lap ahead: on a
// lap of 300, one that is 10 behind is 290 ahead.
float Ahead(const Vehicle& kart, const Vehicle& other) {
    return kart.LapDist().Distance(other.Distance(), Side::RIGHT);
}
float Behind(const Vehicle& kart, const Vehicle& other) {
    return kart.LapDist().Distance(other.Distance(), Side::LEFT);
}

}  // namespace

// The cooldown begins with the act, since there is no running phase to wait for.
// AIBehaviorContinuous sets it on finishing instead.
void AIBehaviorImmediate::Start(const std::vector<engine::Ref<Interactable>>& seen) {
    lastUsedTimer = cooldown;
    OnStart(seen);
}

// Behaviours built from a single reaction time pass it as both limits, which makes the wait fixed.
void AiBehaviorImmediateDelayed::OnStart(const std::vector<engine::Ref<Interactable>>&) {
    currentWait = engine::Random::Range(minDelay, maxDelay);
}

// The update that starts the behaviour already counts towards the wait. With a wait of 0.5 and
// updates of 0.2, the third one brings it to -0.1 and finishes.
bool AiBehaviorImmediateDelayed::OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>&) {
    currentWait -= elapsed;
    return currentWait <= 0;
}

Powerup AiBehaviorImmediateDelayed::Held() const { return driver.Kart().Powerups().CurrentPowerup(); }

BehaviorAirtrick::BehaviorAirtrick(AIInstance& driver, float chance) : AIBehaviorImmediate(driver), chance(chance) {
    cooldown = kAirtrickCooldown;
}

bool BehaviorAirtrick::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return driver.Kart().rampHeight > 0;
}

void BehaviorAirtrick::OnStart(const std::vector<engine::Ref<Interactable>>&) {
    // The driver is told of a failed draw as well as a successful one. Either way the cooldown has
    // been set, so a kart still on the ramp does not draw again on the next update.
    driver.SetAirtrick(engine::Random::Range(0.f, kHighestDraw) < chance);
}

bool BehaviorMindlessTurbo::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return driver.Kart().IsTurboFull();
}

void BehaviorMindlessTurbo::OnFinish(const std::vector<engine::Ref<Interactable>>&) { driver.ActivateTurbo(); }

BehaviorPuShootAhead::BehaviorPuShootAhead(AIInstance& driver, float reactionTime)
    : AiBehaviorImmediateDelayed(driver, reactionTime, reactionTime) {
    cooldown = kCooldown;
}

// A missile is worth firing when, at its speed, it catches a rival within its reach; a targeted effect when the
// first rival of the race is in its range.
bool BehaviorPuShootAhead::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    const auto race = RailsGame::instance();
    return race && TargetInReach(driver.Kart(), Held(), race->Vehicles());
}

// An invisible kart holds its fire, and a power-up from neither group, or one without a
// configuration entry, gives false. The walk over projectile targets stops at the first rival that
// can be caught; an aimed effect is judged on one rival alone, which is the second kart when this
// one leads.
bool BehaviorPuShootAhead::TargetInReach(const Vehicle& kart, P held,
                                         const std::vector<engine::Owned<Vehicle>>& karts) {
    if (kart.Effects().HasInvisibleFx()) return false;
    const ConfigZazuvIvadad& config = kart.Config();
    const std::string name(PowerupManager::GetName(held));
    bool ready = false;
    if (OneOf(kProjectiles, held)) {
        const DataProjectile* shot = config.GetDataProjectile(name);
        if (!shot) return false;
        ForEachRival(kart, karts, [&](const Vehicle& target) {
            // The shot flies for maxDistance / speed seconds, and the gap plus the target's travel
            // in that time must stay below maxDistance; multiplying by speed avoids the division.
            // With speed 40, maxDistance 100 and a target at speed 20, a gap of 30 gives 2800 >
            // 2000 and is worth firing, while a gap of 60 gives 1600 and is not.
            ready = shot->speed * (shot->maxDistance - Ahead(kart, target)) > shot->maxDistance * target.currentSpeed;
            return ready;
        });
    } else if (OneOf(kAimedEffects, held)) {
        const DataCarEffect* effect = config.GetDataCarEffect(name);
        if (!effect) return false;
        ForEachRival(kart, karts, [&](const Vehicle& target) {
            ready = Ahead(kart, target) < effect->distForward || Behind(kart, target) < effect->distBackward;
            return true;  // Only the first.
        });
    }
    return ready;
}

void BehaviorPuShootAhead::OnFinish(const std::vector<engine::Ref<Interactable>>&) { driver.ActivatePowerup(); }

BehaviorPuNear::BehaviorPuNear(AIInstance& driver, float reactionTime)
    : AiBehaviorImmediateDelayed(driver, reactionTime, reactionTime) {
    // The distances are read once, at construction, so a later change of the skill does not reach
    // this behaviour.
    const DataAiSkill& skill = driver.Skill();
    dist = {{P::Staff, {skill.staffDistFw, skill.staffDistBack}},
            {P::Keytar, {skill.keytarDistFw, skill.keytarDistBack}}};
}

bool BehaviorPuNear::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    // A power-up with no entry in the map, or no power-up at all, is not found here and never
    // starts the wait.
    const auto reach = dist.find(Held());
    const auto race = RailsGame::instance();
    return race && reach != dist.end() && RivalWithin(driver.Kart(), reach->second, race->Vehicles());
}

bool BehaviorPuNear::RivalWithin(const Vehicle& kart, std::pair<float, float> reach,
                                 const std::vector<engine::Owned<Vehicle>>& karts) {
    bool ready = false;
    ForEachRival(kart, karts, [&](const Vehicle& other) {
        // Both limits are strict and apart from each other: with a reach of 10 forward and 5
        // backward, a rival 7 ahead counts and one 7 behind does not.
        ready = Ahead(kart, other) < reach.first || Behind(kart, other) < reach.second;
        return ready;
    });
    return ready;
}

void BehaviorPuNear::OnFinish(const std::vector<engine::Ref<Interactable>>&) { driver.ActivatePowerup(); }

BehaviorPuDropBehind::BehaviorPuDropBehind(AIInstance& driver, float reactionTime)
    : AiBehaviorImmediateDelayed(driver, reactionTime, reactionTime) {
    const DataAiSkill& skill = driver.Skill();
    time = {{P::Gumball, skill.dropGumballTime}, {P::SmokeBomb, skill.dropBombTime},
            {P::ZevoZeziro, skill.dropBombTime}, {P::BathBomb, skill.dropBombTime},
            {P::MotorOil, skill.dropOilTime},    {P::DudevevIdire, skill.dropTwistTime}};
}

// A follower behind the kart's rear that reaches the spot within the time; one standing still never does.
bool BehaviorPuDropBehind::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    const auto within = time.find(Held());
    const auto race = RailsGame::instance();
    return race && within != time.end() && FollowerArrives(driver.Kart(), within->second, race->Vehicles());
}

bool BehaviorPuDropBehind::FollowerArrives(const Vehicle& kart, float seconds,
                                           const std::vector<engine::Owned<Vehicle>>& karts) {
    bool ready = false;
    ForEachRival(kart, karts, [&](const Vehicle& other) {
        const float d = Behind(kart, other);
        // The first test leaves out karts level with this one, and the second keeps the division
        // from having a zero speed. With a time of 1.5, a follower 30 behind at speed 25 arrives
        // in 1.2 seconds and counts; at speed 15 it needs 2 and does not.
        ready = d > kart.backLength && other.currentSpeed > 0 && d / other.currentSpeed < seconds;
        return ready;
    });
    return ready;
}

void BehaviorPuDropBehind::OnFinish(const std::vector<engine::Ref<Interactable>>&) { driver.ActivatePowerup(); }

bool BehaviorPuMindless::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return UsedAnyTime(Held(), includeDrops);
}

bool BehaviorPuMindless::UsedAnyTime(P held, bool includeDrops) {
    return OneOf(kOwnEffects, held) || (includeDrops && PowerupManager::IsDrop(held));
}

void BehaviorPuMindless::OnFinish(const std::vector<engine::Ref<Interactable>>&) { driver.ActivatePowerup(); }

bool BehaviorPuMax::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return driver.Kart().Powerups().CurrentPowerup() != P::None;
}

bool BehaviorPuMax::OnUpdate(float elapsed, const std::vector<engine::Ref<Interactable>>&) {
    // The time runs from the start of the behaviour, not from a given power-up: one swapped for
    // another between two updates inherits the time already counted.
    timer += elapsed;
    if (timer >= maxTime) {
        driver.ActivatePowerup();
        return true;
    }
    // Ends early when the power-up is gone, for instance because another behaviour used it, so
    // that the next one gets its full time.
    return driver.Kart().Powerups().CurrentPowerup() == P::None;
}

}  // namespace Zipwick
