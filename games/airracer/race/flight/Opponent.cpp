/*
 * Flies the computer's ship from ring to ring. TargetRingManager keeps a queue of ring positions
 * sorted by z, and Opponent reads its front on each fixed step, adds pushes from ray casts and
 * turns gradually towards the sum. ResetRace must fill the queue before StartRace lets the ship
 * go, or nextTarget is not yet a ring. Gates and the finish line are noticed as triggers and
 * reported to RingManager and RaceManager.
 */
#include "games/airracer/race/flight/Opponent.h"

#include <algorithm>
#include <cmath>

#include "games/airracer/race/EndRaceReason.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/Rings.h"
#include "games/airracer/race/flight/Player.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kFrontLength = 400;
constexpr float kFrontWeight = 5;
constexpr float kSideOffset = 30;
constexpr float kSideLength = 200;
constexpr float kSideWeight = 3;
constexpr float kTurnRate = 3;
constexpr float kBank = 15;
constexpr float kGateVolume = 0.3f;

PerLaunch<Ref<Opponent>> instance;

}  // namespace

void TargetRingManager::Describe(engine::Type<TargetRingManager>& type) {
    // Meant to run ahead of Opponent, which reads nextTarget in its own fixed step.
    type.RunOrder(-1)
        .Field("ringParent", &TargetRingManager::ringParent)
        .Method("ResetTargets", &TargetRingManager::ResetTargets);
}

void TargetRingManager::ResetTargets() {
    targets.clear();
    for (const Ref<RingController>& ring : FindComponents<RingController>())
        targets.push_back(ring->transform().position());
    std::ranges::sort(targets, {}, &Vec3::z);
    const Vec3 last = targets.empty() ? transform().position() : targets.back();
    // The endless target keeps the last ring's x and y. It also means that the queue is not empty
    // after a reset, even with no rings.
    targets.push_back(last.WithZ(Math::kInfinity));
}

void TargetRingManager::OnFixedUpdate() {
    if (targets.empty()) return;
    // At most one target goes per step, so after passing two at once the ship needs two steps to
    // catch up. The size check keeps the endless target from being removed.
    if (targets.size() > 1 && targets.front().z <= transform().position().z) targets.erase(targets.begin());
    nextTarget = targets.front();
}

void Opponent::Describe(engine::Type<Opponent>& type) {
    type.Field("raceManager", &Opponent::raceManager)
        .Field("shipHolder", &Opponent::shipHolder)
        .Field("player", &Opponent::player)
        .Field("speed", &Opponent::speed)
        .Field("turnSpeed", &Opponent::turnSpeed)
        .Field("crashChance", &Opponent::crashChance)
        .Field("dirNormalized", &Opponent::dirNormalized)
        .Field("allowedToRace", &Opponent::allowedToRace)
        .Method("StartRace", &Opponent::StartRace)
        .Method("ResetRace", &Opponent::ResetRace);
}

Ref<Opponent> Opponent::Instance() { return *instance; }

void Opponent::OnCreate() {
    if (!*instance) *instance = this;
}

void Opponent::OnStart() { Clone(*RaceManager::CurrentOpponent().shipPrefab, *shipHolder); }

void Opponent::ResetRace() {
    allowedToRace = false;
    RequireComponent<TargetRingManager>().ResetTargets();
}

void Opponent::SetOpponentStartSpeed(float playerSpeed, int min, int max) {
    // With a player speed of 300 and a range of 10 to 20, the result is 310 to 319.
    speed = static_cast<float>(Random::Range(min, max)) + playerSpeed;
}

void Opponent::OnFixedUpdate() {
    if (!allowedToRace) return;
    target = RequireComponent<TargetRingManager>().nextTarget;
    const Quat look = Quat::LookRotation(Heading());

    Transform& ship = transform();
    // Moves along the old heading; the turn below takes effect in the next step.
    ship.SetPosition(ship.position() + ship.forward() * speed * Time::Delta());
    // Covers a share of the remaining angle: at a step of 0.02 s that is 6%, so the turn slows as
    // it nears the wanted heading.
    ship.SetRotation(Slerp(ship.rotation(), look, kTurnRate * Time::Delta()));
    const Quat turned = ship.rotation();
    // The bank follows the wanted heading, not the rate of turn: a look.y of 0.2 contributes -3 to
    // the roll.
    ship.Rotate({turned.x, turned.y, turned.z - kBank * look.y});
}

Vec3 Opponent::Heading() const {
    // The way to an infinitely far point cannot be normalised.
    const Vec3 way = std::isinf(target.z) ? Vec3::Forward : (target - transform().position()).Normalized();
    // The way has length 1 when the target is a ring, while a push from the front at 0.02 s is 5 *
    // 0.02 = 0.1, so obstacles nudge the course over many steps instead of reversing it.
    return way + Feel({}, kFrontLength, kFrontWeight).value_or(Vec3::Zero) + FeelEitherSide(Vec3::Left) +
           FeelEitherSide(Vec3::Up);
}

std::optional<Vec3> Opponent::Feel(Vec3 offset, float length, float weight) const {
    const Ray ray{transform().position() + offset, transform().forward()};
    // The mask is inverted: the ray feels every layer but "Obsticle".
    const auto hit = Physics::Raycast(ray, length, {.layers = ~Layers::Mask({"Obsticle"})});
    if (!hit) return std::nullopt;
    // Compares the object's origin, not the point that was hit. Something at or beyond the target
    // gives zero and not nullopt, which still counts as a touch and stops FeelEitherSide from
    // trying the other side.
    const bool isInTheWay = &hit->object() != &object() && hit->object().transform().position().z < target.z;
    return isInTheWay ? hit->normal * weight * Time::Delta() : Vec3::Zero;
}

Vec3 Opponent::FeelEitherSide(Vec3 side) const {
    if (const auto push = Feel(side * kSideOffset, kSideLength, kSideWeight)) return *push;
    return Feel(-side * kSideOffset, kSideLength, kSideWeight).value_or(Vec3::Zero);
}

void Opponent::OnTriggerEnter(Collider& other) {
    // Gates are tested first, so a collider that belongs to a ring never gets as far as the name
    // check.
    if (const Ref<RingController> ring = RingController::OfGate(other)) {
        RingManager::Instance()->PassGate(ring->object(), kGateVolume);
    } else if (other.name() == "FinishLine") {
        LightFinishRing(other.object());
        raceManager->EndRace(EndRaceReason::OpponentWin);
    }
}

}  // namespace TQVarlowRacer
