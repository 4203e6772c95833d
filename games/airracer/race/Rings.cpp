/*
 * Tracks which gates the player flies through and which are left behind. A trigger marks a ring as
 * passed and lights it briefly, while RingManager compares positions in each fixed step of a
 * running race to find misses and count the rings ahead. Misses go to RaceManager, and the
 * remaining count tells RaceVO when to fall silent. ResetUnflaggedRings has to fill the lists
 * before the race starts.
 */
#include "games/airracer/race/Rings.h"

#include <algorithm>
#include <array>

#include "games/airracer/audio/AudioManager.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/race/flight/Player.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kLitSeconds = 0.3f;
// A ring at z 100 counts as behind only once the player is beyond 120, which leaves time for its
// trigger to register.
constexpr float kBehindMargin = 20;
constexpr std::array kPassSounds{"gate", "gate2"};

PerLaunch<Ref<RingManager>> instance;

}  // namespace

void RingController::Describe(engine::Type<RingController>& type) {
    type.Field("litInnerRingMaterial", &RingController::litInnerRingMaterial)
        .Field("originalMaterial", &RingController::originalMaterial);
}

// Gives null for a collider not named "Gate", so callers can pass in whatever they touched.
Ref<RingController> RingController::OfGate(const Collider& collider) {
    return collider.name() == "Gate" ? collider.object().GetComponentInParent<RingController>() : nullptr;
}

void RingController::SetPassed(bool value) {
    passed = value;
    SetLit(true);
    // The light goes out again after 0.3 seconds.
    StartRoutine(ResetInnerMaterial());
}

void RingController::SetLit(bool lit) {
    object()
        .FindChild("Inner_Ring")
        ->RequireComponent<Renderer>()
        .SetSharedMaterial(lit ? litInnerRingMaterial : originalMaterial);
    object().FindChild("Light")->SetActive(lit);
}

Routine RingController::ResetInnerMaterial() {
    co_await Seconds(kLitSeconds);
    SetLit(false);
}

void RingManager::Describe(engine::Type<RingManager>& type) {
    type.Field("player", &RingManager::player).Method("ResetUnflaggedRings", &RingManager::ResetUnflaggedRings);
}

Ref<RingManager> RingManager::Instance() { return *instance; }

void RingManager::OnCreate() {
    // A manager that already holds the place is not displaced.
    if (!*instance) *instance = this;
}

void RingManager::OnStart() {
    if (!player) player = Player::Instance();
    player->bypassRings = false;
    // Relies on the scene object's name, and on a RaceManager being attached to it.
    raceManager = SceneObject::Find("RaceManager")->GetComponent<RaceManager>();
}

void RingManager::OnFixedUpdate() {
    if (!IsRaceInProgress()) return;
    // Bypassing stops misses from being reported, but the remaining count is still kept.
    if (!player->bypassRings) CheckForMissedRings();
    UpdateRemainingRingCount();
}

void RingManager::ResetUnflaggedRings() {
    totalRingsList = FindComponents<RingController>();
    for (const Ref<RingController>& ring : totalRingsList) {
        ring->SetMissed(false);
        unflaggedRings.emplace_back(ring->transform());
    }
}

void RingManager::PassGate(const SceneObject& ring, float volume) {
    ring.RequireComponent<RingController>().SetPassed(true);
    // Outside a running race the ring still lights up, but silently.
    if (IsRaceInProgress()) AudioManager::Instance().PlaySFX(Random::Pick(kPassSounds), volume);
}

// Handles at most one ring per step; a second one missed at the same time is found in the next.
// Places whose object is gone and rings already passed are skipped.
void RingManager::CheckForMissedRings() {
    const auto missed = std::ranges::find_if(unflaggedRings, [this](const Ref<Transform>& place) {
        if (!place || !IsBehindPlayer(*place)) return false;
        const Ref<RingController> ring = place->object().GetComponent<RingController>();
        return ring && !ring->successPass;
    });
    if (missed == unflaggedRings.end()) return;
    (*missed)->object().RequireComponent<RingController>().SetMissed(true);
    // Taken off the list so that the same ring is not reported again in the next step.
    unflaggedRings.erase(missed);
    raceManager->RingMissed();
}

void RingManager::UpdateRemainingRingCount() {
    // Leaves the count as it was until the list has been filled; once the last ring is behind, it
    // stays at 0.
    if (totalRingsList.empty()) return;
    std::erase_if(totalRingsList,
                  [this](const Ref<RingController>& ring) { return !ring || IsBehindPlayer(ring->transform()); });
    remainingRingCount = static_cast<int>(totalRingsList.size());
}

// Looks at z alone, so courses have to run towards increasing z.
bool RingManager::IsBehindPlayer(const Transform& ring) const {
    return player->transform().position().z > ring.position().z + kBehindMargin;
}

void GateCollider::OnTriggerEnter(Collider& other) {
    const Ref<RingController> ring = RingController::OfGate(other);
    if (!ring) return;
    // This flag is what keeps CheckForMissedRings from reporting the ring once it is behind.
    ring->successPass = true;
    RingManager::Instance()->PassGate(ring->object(), 1);
}

// The light is looked up beside the finish line, under their common parent, as "InnerRing/Light".
void LightFinishRing(const SceneObject& finishLine) {
    finishLine.parent()->FindChild("InnerRing/Light")->SetActive(true);
}

}  // namespace TQVarlowRacer
