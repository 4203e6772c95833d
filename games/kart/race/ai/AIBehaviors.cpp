#include "games/kart/race/ai/AIBehaviors.h"

#include <algorithm>
#include <cmath>

#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/math/Color.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr engine::Color kRoadAhead{1, 1, 1, 1};
constexpr engine::Color kBeforeCurve{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kCoinColor = kBeforeCurve;
constexpr float kCoinHeight = 1;
constexpr float kRoadAheadHeight = 10, kBeforeCurveHeight = 5;
constexpr float kRoadAheadShare = 0.95f;

/// A target area with no scene object.
engine::Owned<Interactable> Zone(const TrackRails& rails) {
    return engine::MakeOwned<Interactable>(rails, nullptr, 1, 1, 1, 0, 0, 0, Interactable::kUnbounded);
}

/// How much of the road to give up before a bend, by how much steering the kart would have to spare.
float NarrowingFor(float spare) {
    if (spare <= 0) return 0.8f;
    if (spare < 5) return 0.55f;
    if (spare < 10) return 0.35f;
    return 0.15f;
}

constexpr engine::Color kBoxColor{1, 0, 1, 1};
constexpr float kBoxHeight = 1;

bool IsBox(const Interactable& object) {
    const auto* pickable = dynamic_cast<const Pickable*>(&object);
    return pickable && pickable->active && pickable->PickableType() == Pickable::Type::Powerup;
}

bool IsVisibleCoin(const Interactable& object) {
    const auto* pickable = dynamic_cast<const Pickable*>(&object);
    return pickable && pickable->AiVisible();
}

}  // namespace

void AIBehavior::Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) {
    lastUsedTimer = std::max(lastUsedTimer - elapsed, 0.f);
    if (CanStart() && IsReadyToStart(seen)) Start(seen);
}

void AIBehaviorContinuous::Start(const std::vector<engine::Ref<Interactable>>& seen) {
    isActive = true;
    OnStart(seen);
}

void AIBehaviorContinuous::Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) {
    AIBehavior::Update(elapsed, seen);
    if (!isActive || !OnUpdate(elapsed, seen)) return;
    isActive = false;
    lastUsedTimer = cooldown;
    OnFinish(seen);
}

BehaviorNormalDrive::BehaviorNormalDrive(AIInstance& driver, float weight)
    : AIBehaviorContinuous(driver), weight(weight), positiveFeedback(Zone(driver.Kart().rails)) {}

bool BehaviorNormalDrive::OnUpdate(float, const std::vector<engine::Ref<Interactable>>&) {
    const Vehicle& kart = driver.Kart();
    Interactable& zone = *positiveFeedback;
    zone.Distance(kart.LapFront() + driver.Skill().visionForward);
    zone.horizontal = (driver.PerceivedMin + driver.PerceivedMax) / 2;
    zone.halfWidth = (driver.PerceivedMax - driver.PerceivedMin) / 2 * kRoadAheadShare;
    driver.Brain().AddInterest(this, zone, weight, true, false, ID_NORMAL_DRIVE, kRoadAhead, kRoadAheadHeight);
    return false;
}

BehaviorAnticipateCurve::BehaviorAnticipateCurve(AIInstance& driver, float weight)
    : AIBehaviorContinuous(driver), weight(weight), beforeCurve(Zone(driver.Kart().rails)) {}

bool BehaviorAnticipateCurve::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return driver.Kart().SignedCurvePushSpeed() == 0;
}

bool BehaviorAnticipateCurve::OnUpdate(float, const std::vector<engine::Ref<Interactable>>&) {
    const Vehicle& kart = driver.Kart();
    if (kart.SignedCurvePushSpeed() != 0) return true;
    AIBrain& brain = driver.Brain();
    if (nextCurveNode && kart.SplineNode() < *nextCurveNode) {
        brain.AddInterest(this, *beforeCurve, weight, true, false, ID_ANTICIPATE_CURVE, kBeforeCurve,
                          kBeforeCurveHeight);
        return false;
    }
    const Spline& spline = kart.rails.spline;
    const RailsGame& race = *RailsGame::instance();
    const float lap = kart.rails.lapLength;
    const int count = spline.ControlPointCount();
    int curve = -1;
    float d = 0;
    for (int s = kart.SplineNode() + 1; s <= kart.SplineNode() + count; ++s) {
        d = kart.LapDist().Distance(lap * spline.GetControlNodePos(s + 1), Side::RIGHT);
        if (d > driver.Skill().visionForward) return false;
        if (race.Track().CurvePush(s) != 0) {
            curve = s;
            break;
        }
    }
    if (curve < 0) return false;

    const TrackSections::Stretch bend = brain.GetPushAndDistanceUntilStraight(curve);
    const float f = NarrowingFor(kart.handling * bend.totalDistance - std::abs(bend.curvePush));
    float lo = driver.PerceivedMin, hi = driver.PerceivedMax;
    if (bend.curvePush < 0) {
        lo = lo * (1 - f) + hi * f;
    } else {
        hi = hi * (1 - f) + lo * f;
    }
    Interactable& zone = *beforeCurve;
    zone.halfWidth = (hi - lo) / 2;
    zone.horizontal = (lo + hi) / 2;
    zone.Distance(kart.LapDist().Value() + d);
    brain.AddInterest(this, zone, weight, true, false, ID_ANTICIPATE_CURVE, kBeforeCurve, kBeforeCurveHeight);
    nextCurveNode = curve;
    return false;
}

bool BehaviorCoin::WantsCoins() const { return withFullTurbo || !driver.Kart().IsTurboFull(); }

bool BehaviorCoin::IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) {
    return WantsCoins() &&
           std::ranges::any_of(seen, [](const engine::Ref<Interactable>& o) { return o && IsVisibleCoin(*o); });
}

bool BehaviorCoin::OnUpdate(float, const std::vector<engine::Ref<Interactable>>& seen) {
    if (!WantsCoins()) return true;
    const Vehicle& kart = driver.Kart();
    bool added = false;
    for (const engine::Ref<Interactable>& object : seen) {
        if (!object || !IsVisibleCoin(*object)) continue;
        if (kart.LapDist().MinSignedDistance(object->LapFront()) <= -kart.backLength) continue;  // behind
        driver.Brain().AddInterest(this, *object, weight, true, true, ID_COIN, kCoinColor, kCoinHeight);
        added = true;
    }
    return !added;
}

bool BehaviorPuBox::IsReadyToStart(const std::vector<engine::Ref<Interactable>>& seen) {
    return std::ranges::any_of(seen, [](const engine::Ref<Interactable>& o) { return o && IsBox(*o); });
}

bool BehaviorPuBox::OnUpdate(float, const std::vector<engine::Ref<Interactable>>& seen) {
    const Vehicle& kart = driver.Kart();
    bool added = false;
    for (const engine::Ref<Interactable>& object : seen) {
        if (!object || !IsBox(*object)) continue;
        if (kart.LapDist().MinSignedDistance(object->LapFront()) <= -kart.backLength) continue;  // behind
        driver.Brain().AddInterest(this, *object, weight, true, true, ID_PUBOX, kBoxColor, kBoxHeight);
        added = true;
    }
    return !added;
}

}  // namespace Zipwick
