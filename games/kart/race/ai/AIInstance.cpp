/*
 * Drives one computer kart by writing to its input. At timed intervals a refresh gathers what the
 * driver sees, lets the behaviours add interests to the brain and copies the plan that the brain
 * makes of them. Each frame the steering walks that copy, marks the steps it has reached, and
 * turns the first target still ahead into -1, 0 or +1. The perceived band of the road is shared
 * state: a refresh resets it, the behaviours may narrow it, and the steering obeys it until the
 * next refresh.
 */
#include "games/kart/race/ai/AIInstance.h"

#include <algorithm>

#include "games/kart/race/ai/AIActionBehaviors.h"
#include "games/kart/race/ai/AIBehaviors.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/Random.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

// Distance from either edge of the perceived band within which steering further outwards is
// cancelled.
constexpr float kEdgeGuard = 0.25f;

}  // namespace

// The personality and skill must be filled in first, because the behaviours are created from their
// values. The brain keeps references to the `skill` member and to the kart, so this object must
// stay at one address while the brain lives.
AIInstance::AIInstance(Vehicle& vehicle, AIInput& inputHandler, const std::string& personalityId)
    : vehicle(vehicle), inputHandler(inputHandler) {
    const RailsGame& race = *RailsGame::instance();
    race.Config().GetDataAiPersonality(personalityId, personality, skill);
    brain.emplace(AIDriver{
        .kart = vehicle,
        .handling = vehicle.handling,
        .skill = skill,
        .sections = race.Track().sections(),
        .curveFactor = [&track = race.Track()] { return track.CurvePushFactor(); },
    });
    vehicle.aiSpeedFactor = personality.maxSpeed;
    vehicle.aiAccelFactor = personality.accel;
    vehicle.aiHandlingFactor = personality.handling;
    vehicle.aiSlipFactor = personality.slip;
    CreateBehaviors();
    ResetPerceived();
}

// Defined here, where AIBehavior is a complete type: the header only declares it, and the
// unique_ptrs need its destructor.
AIInstance::~AIInstance() = default;

void AIInstance::CreateBehaviors() {
    // The karts come first: their crash list is what the evading reads, and the evading's walls narrow the band
    // that the road ahead reads.
    availableBehaviors.push_back(std::make_unique<BehaviorVehicle>(*this));
    // A weight of 0 or less leaves the behaviour out altogether, here and for the weights below.
    if (personality.evade > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorEvade>(
            *this, personality.evade, skill.dynamicHazardsTimeError, skill.internalOffset));
    }
    if (personality.normalDrive > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorNormalDrive>(*this, personality.normalDrive));
    }
    if (personality.anticipateCurve > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorAnticipateCurve>(*this, personality.anticipateCurve));
    }
    if (personality.boostPad > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorBoostPad>(*this, personality.boostPad));
    }
    if (personality.conveyorBelt > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorConveyorBelt>(*this, personality.conveyorBelt));
    }
    if (personality.coin > 0) {
        availableBehaviors.push_back(
            std::make_unique<BehaviorCoin>(*this, personality.coin, personality.withFullTurbo));
    }
    if (personality.puBox > 0) availableBehaviors.push_back(std::make_unique<BehaviorPuBox>(*this, personality.puBox));
    if (skill.airtrickChance > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorAirtrick>(*this, skill.airtrickChance));
    }
    availableBehaviors.push_back(
        std::make_unique<BehaviorMindlessTurbo>(*this, skill.mindlessTurboMinDelay, skill.mindlessTurboMaxDelay));
    availableBehaviors.push_back(std::make_unique<BehaviorPuShootAhead>(*this, skill.puReactionTime));
    availableBehaviors.push_back(std::make_unique<BehaviorPuNear>(*this, skill.puReactionTime));
    // A `puDropType` above 0 adds this behaviour; exactly 0 instead sets the last flag of
    // BehaviorPuMindless below.
    if (skill.puDropType > 0) {
        availableBehaviors.push_back(std::make_unique<BehaviorPuDropBehind>(*this, skill.puReactionTime));
    }
    availableBehaviors.push_back(std::make_unique<BehaviorPuMindless>(*this, skill.mindlessPuMinDelay,
                                                                      skill.mindlessPuMaxDelay, skill.puDropType == 0));
    availableBehaviors.push_back(std::make_unique<BehaviorPuMax>(*this, skill.maxPuTime));
}

void AIInstance::ActivateTurbo() { inputHandler.turboInput = true; }
void AIInstance::ActivatePowerup() { inputHandler.powerupInput = true; }
void AIInstance::SetAirtrick(bool on) { inputHandler.airtrickInput = on; }

// Intersects the bands, so the order of the calls does not matter: from -4..4, the calls (-10, 2)
// and (-1, 10) leave -1..2.
void AIInstance::PerceiveMinMax(float min, float max) {
    PerceivedMin = std::max(PerceivedMin, min);
    PerceivedMax = std::min(PerceivedMax, max);
}

// The band is for the kart's centre, so half its width comes off each side: a track 10 wide and a
// half width of 1 give -4..4.
void AIInstance::ResetPerceived() {
    const float half = vehicle.rails.trackWidth / 2;
    PerceivedMin = vehicle.halfWidth - half;
    PerceivedMax = half - vehicle.halfWidth;
}

bool AIInstance::CanBeSeen(const Interactable& other) const {
    const CircularFloat& at = vehicle.LapDist();
    if (at.Distance(other.LapBack(), Side::RIGHT) <= skill.visionForward) return true;
    if (at.Distance(other.LapFront(), Side::LEFT) <= skill.visionBackward) return true;
    // Catches an object that the kart is alongside, whose back is behind and whose front is ahead.
    // On a lap of 100, at 50 with an object from 40 to 60, the way forward is 90 to its back and
    // 10 to its front.
    return at.Distance(other.LapBack(), Side::RIGHT) > at.Distance(other.LapFront(), Side::RIGHT);
}

void AIInstance::GetSeen(std::vector<engine::Ref<Interactable>>& result) const {
    result.clear();
    RailsGame& race = *RailsGame::instance();
    for (const engine::Owned<Vehicle>& kart : race.Vehicles()) {
        if (CanBeSeen(*kart)) result.emplace_back(*kart);
    }
    for (const engine::Owned<Interactable>& object : race.TemporaryObjects()) {
        if (CanBeSeen(*object)) result.emplace_back(*object);
    }
    const float at = vehicle.LapDist().Value();
    const int band = vehicle.rails.GetYSection(vehicle.PlatformVertical());
    // Only the static objects are also filtered by height section; karts and temporary objects
    // need only be within sight.
    for (int index : race.Track().StaticNearby(at - skill.visionBackward, at + skill.visionForward)) {
        Interactable& object = race.Track().GetStatic(index);
        if (vehicle.rails.GetYSection(object.PlatformVertical()) == band && CanBeSeen(object)) {
            result.emplace_back(object);
        }
    }
}

void AIInstance::Update(float deltaTime) {
    Refresh(deltaTime);
    Steer(deltaTime);
}

// The timer starts at 0, so the first call plans at once. A planned target that is gone or deleted
// cuts the wait short, so that the kart does not steer for it.
void AIInstance::Refresh(float deltaTime) {
    if (refreshTimer > 0) {
        refreshTimer -= deltaTime;
        const bool lostTarget = std::ranges::any_of(
            plannedPath, [](const AIPathNode& node) { return !node.Interactable || node.Interactable->Deleted(); });
        if (lostTarget) refreshTimer = 0;
        if (refreshTimer > 0) return;
    }
    GetSeen(seenInteractables);
    // Interests pile up in the brain until cleared, so this and the reset of the band must come
    // before the behaviours run.
    brain->ClearInterests();
    ResetPerceived();
    for (const std::unique_ptr<AIBehavior>& behavior : availableBehaviors) {
        // The behaviours get the interval drawn at the previous refresh, which is 0 the first
        // time.
        behavior->Update(lastRefreshTimer, seenInteractables);
    }
    // A copy, since the brain's list is valid only until its next plan and the steering sets
    // `Ignore` on the steps.
    plannedPath = brain->PlanPath();
    refreshTimer = lastRefreshTimer = engine::Random::Range(skill.minRefreshTime, skill.maxRefreshTime);
}

void AIInstance::Steer(float deltaTime) {
    const CircularFloat& at = vehicle.LapDist();
    firstInFront.reset();
    for (AIPathNode& node : plannedPath) {
        if (node.Ignore) continue;
        const bool inBand = vehicle.horizontal > node.MinHorizontal && vehicle.horizontal < node.MaxHorizontal;
        // Reached from the moment the nose meets the target's back until the kart's tail has left
        // its front.
        const bool reached = at.Distance(node.MinDistance, Side::RIGHT) <= vehicle.frontLength ||
                             at.Distance(node.MaxDistance, Side::LEFT) <= vehicle.backLength;
        if (node.OnlyOnce && inBand && reached) {
            node.Ignore = true;
            continue;
        }
        // A step that was not consumed stays the target until its front is more than `backLength`
        // behind the kart, then the next one takes over.
        if (node.Interactable && at.MinSignedDistance(node.Interactable->LapFront()) > -vehicle.backLength) {
            firstInFront = node;
            break;
        }
    }

    // After a change the input is held for MIN_TIME_FOR_DIRECTION, which stops it flickering. The
    // search above still runs meanwhile, so steps reached during the hold are marked.
    if (timeSinceLastDirection > 0) {
        timeSinceLastDirection -= deltaTime;
        return;
    }
    const float old = inputHandler.horizontalInput;
    // Without a target the last input stays, unless the edge guard below clears it.
    float input = old;
    if (firstInFront && firstInFront->Interactable) {
        const float dist = at.Distance(firstInFront->Interactable->LapFront(), Side::RIGHT);
        // Where the bends would carry the kart if it did not steer. At 1, with 12 to go, a
        // `frontLength` of 2 and a push of -0.2, it would arrive at -1; for a band of 0..2 it
        // steers +1, although it is inside the band now.
        const float predicted = vehicle.horizontal + (dist - vehicle.frontLength) * firstInFront->CurvePushSpeed;
        input = predicted < firstInFront->MinHorizontal ? 1 : predicted > firstInFront->MaxHorizontal ? -1 : 0;
    }
    if (vehicle.horizontal < PerceivedMin + kEdgeGuard && input == -1) input = 0;
    if (vehicle.horizontal > PerceivedMax - kEdgeGuard && input == 1) input = 0;
    inputHandler.horizontalInput = input;
    if (input != old) timeSinceLastDirection = MIN_TIME_FOR_DIRECTION;
}

}  // namespace Zipwick
