/*
 * Turns what a computer-driven kart sees into target areas, which the running behaviours offer to
 * the driver's AIBrain afresh from update to update. AIBehavior handles the cooldown and the
 * start, and AIBehaviorContinuous keeps a behaviour going until its OnUpdate answers true. Some
 * behaviours depend on each other: BehaviorVehicle records in the brain which karts to crash into,
 * BehaviorEvade asks the brain which to avoid, and the limits that BehaviorEvade finds between
 * walls go to the driver, whose perceived limits shape the areas for normal driving and for bends.
 */
#include "games/kart/race/ai/AIBehaviors.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/race/ai/AIInstance.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/CarEffect.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/hazards/HitboxHazard.h"
#include "games/kart/world/track/BoostPad.h"
#include "games/kart/world/track/Pickable.h"
#include "games/kart/world/track/Ramps.h"
#include "games/kart/world/track/Zones.h"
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
// Keeps the area for normal driving a little narrower than the perceived road, by 5% of its width.
constexpr float kRoadAheadShare = 0.95f;

/// A target area with no scene object.
engine::Owned<Interactable> Zone(const TrackRails& rails, float backLength = 1) {
    return engine::MakeOwned<Interactable>(rails, nullptr, 1, 1, backLength, 0, 0, 0, Interactable::kUnbounded);
}

using Seen = std::vector<engine::Ref<Interactable>>;

/// The front of the object has not yet passed the kart's rear.
bool Ahead(const Interactable& kart, const Interactable& object) {
    return kart.LapDist().MinSignedDistance(object.LapFront()) > -kart.backLength;
}

// Gives null for an empty reference as well as for another type, so callers need one test. Classes
// derived from Kind match too.
template <class Kind>
const Kind* AsA(const engine::Ref<Interactable>& object) {
    return object ? dynamic_cast<const Kind*>(object.Get()) : nullptr;
}

template <class Kind>
bool SeesA(const Seen& seen) {
    return std::ranges::any_of(seen, [](const engine::Ref<Interactable>& o) { return AsA<Kind>(o) != nullptr; });
}

constexpr engine::Color kKartColor{0, 1, 0, 1};
constexpr float kKartHeight = 2;
constexpr float kKartLookAhead = 0.5f;  ///< Seconds of the other kart's speed that its target reaches ahead.
constexpr std::string_view kShrunk = "ShrinkRayVictim";

constexpr engine::Color kEvadeColor{0, 0, 1, 1};
constexpr float kEvadeHeight = 1;
constexpr float kEvadeInset = 0.01f;  ///< Each area's ends are moved in by this, so that touching areas do not meet.

constexpr engine::Color kPadColor{0, 1, 1, 1};
constexpr float kPadHeight = 2;
constexpr std::string_view kPadBoost = "BoostPadBoost";
constexpr float kBoostLeftToStart = 0.75f;  ///< Seconds of a pad's boost beyond which no pad is sought.
constexpr float kBoostLeftToLook = 0.25f;

constexpr engine::Color kConveyorColor = kBeforeCurve;
constexpr float kConveyorHeight = 1;

// A kart without the effect has 0 seconds left, which passes both limits for seeking a pad.
float PadBoostLeft(const Vehicle& kart) {
    const CarEffect* boost = kart.Effects().GetEffect<CarEffect>(kPadBoost);
    return boost ? boost->timeRemaining : 0;
}

/// How much of the road to give up before a bend, by how much steering the kart would have to spare.
float NarrowingFor(float spare) {
    // The less steering is to spare, the more road is given up. Each limit belongs to the next
    // band, so a spare of exactly 5 gives 0.35 and exactly 10 gives 0.15.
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

// The timer stops at 0 and does not go negative: 0.1 left and an update of 0.25 leave 0. It runs
// down before the start is considered, so a cooldown that ends in this update can allow a start in
// it.
void AIBehavior::Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) {
    lastUsedTimer = std::max(lastUsedTimer - elapsed, 0.f);
    if (CanStart() && IsReadyToStart(seen)) Start(seen);
}

void AIBehaviorContinuous::Start(const std::vector<engine::Ref<Interactable>>& seen) {
    isActive = true;
    OnStart(seen);
}

void AIBehaviorContinuous::Update(float elapsed, const std::vector<engine::Ref<Interactable>>& seen) {
    // A behaviour started by this call is already active on the next line, so it gets its first
    // OnUpdate in the same update.
    AIBehavior::Update(elapsed, seen);
    if (!isActive || !OnUpdate(elapsed, seen)) return;
    // The behaviour is marked as ended and its cooldown set before OnFinish, so an action taken
    // there finds it already inactive.
    isActive = false;
    lastUsedTimer = cooldown;
    OnFinish(seen);
}

BehaviorNormalDrive::BehaviorNormalDrive(AIInstance& driver, float weight)
    : AIBehaviorContinuous(driver), weight(weight), positiveFeedback(Zone(driver.Kart().rails)) {}

bool BehaviorNormalDrive::OnUpdate(float, const std::vector<engine::Ref<Interactable>>&) {
    const Vehicle& kart = driver.Kart();
    Interactable& zone = *positiveFeedback;
    // The area is moved along each time, so it stays at the edge of the driver's vision in front
    // of the kart. With perceived limits of -4 and 6 it is centred on 1 with a half width of 4.75.
    zone.Distance(kart.LapFront() + driver.Skill().visionForward);
    zone.horizontal = (driver.PerceivedMin + driver.PerceivedMax) / 2;
    zone.halfWidth = (driver.PerceivedMax - driver.PerceivedMin) / 2 * kRoadAheadShare;
    driver.Brain().AddInterest(this, zone, weight, true, false, ID_NORMAL_DRIVE, kRoadAhead, kRoadAheadHeight);
    // Never finishes by itself: once started, normal driving stays on offer beside the other
    // behaviours.
    return false;
}

BehaviorAnticipateCurve::BehaviorAnticipateCurve(AIInstance& driver, float weight)
    : AIBehaviorContinuous(driver), weight(weight), beforeCurve(Zone(driver.Kart().rails)) {}

bool BehaviorAnticipateCurve::IsReadyToStart(const std::vector<engine::Ref<Interactable>>&) {
    return driver.Kart().SignedCurvePushSpeed() == 0;
}

bool BehaviorAnticipateCurve::OnUpdate(float, const std::vector<engine::Ref<Interactable>>&) {
    const Vehicle& kart = driver.Kart();
    // The bend has begun, so preparing for it is over. IsReadyToStart asks for the opposite, which
    // keeps the behaviour to the stretches without a push.
    if (kart.SignedCurvePushSpeed() != 0) return true;
    AIBrain& brain = driver.Brain();
    // The area for a bend is worked out once and then offered unchanged until the kart reaches the
    // bend's node, so the target does not shift while the kart lines up for it.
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
    // Looks at the nodes after the kart's own, at most one lap of them, for the first with a push.
    // They come in order of distance, so the first one beyond the driver's vision ends the search.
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
    // The spare steering is what the kart can steer over the bend, less the size of the push.
    // Handling of 0.5 over a distance of 40 against a push of -12 leaves 8, so 0.35 of the road is
    // given up.
    const float f = NarrowingFor(kart.handling * bend.totalDistance - std::abs(bend.curvePush));
    float lo = driver.PerceivedMin, hi = driver.PerceivedMax;
    // The sign of the push picks the edge that moves in. With limits of -5 and 5, a share of 0.35
    // and a negative push, the lower limit rises to -1.5, which gives an area centred on 1.75 with
    // a half width of 3.25.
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
    // A turbo that fills up while coins are being followed ends the behaviour, unless the driver
    // wants coins with a full turbo too.
    if (!WantsCoins()) return true;
    const Vehicle& kart = driver.Kart();
    bool added = false;
    for (const engine::Ref<Interactable>& object : seen) {
        if (!object || !IsVisibleCoin(*object)) continue;
        // A coin counts as behind once its front is level with the kart's rear. With a back length
        // of 2, a coin at -1 is still a target and one at -2 is not.
        if (kart.LapDist().MinSignedDistance(object->LapFront()) <= -kart.backLength) continue;  // behind
        driver.Brain().AddInterest(this, *object, weight, true, true, ID_COIN, kCoinColor, kCoinHeight);
        added = true;
    }
    // Finishes when no visible coin is left ahead. The start test does not look at position, so
    // seeing only coins behind starts and finishes the behaviour in one update.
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
        // The same cut as for coins: a box beside the kart can still be a target, one past its
        // rear cannot.
        if (kart.LapDist().MinSignedDistance(object->LapFront()) <= -kart.backLength) continue;  // behind
        driver.Brain().AddInterest(this, *object, weight, true, true, ID_PUBOX, kBoxColor, kBoxHeight);
        added = true;
    }
    return !added;
}

}  // namespace Zipwick

namespace Zipwick {

// The karts.

bool BehaviorVehicle::ShouldHit(const Vehicle& first, const Vehicle& second) {
    const EffectManager& a = first.Effects();
    const EffectManager& b = second.Effects();
    // A hitbox pays off against a kart without a shield, but if both have hitboxes, only when the
    // first is shielded too. This comes before the test for shrinking, so a shrunk kart with such
    // a hitbox still hits.
    if (a.HasHitbox() && !b.HasShield() && (!b.HasHitbox() || a.HasShield())) return true;
    // Without a hitbox to rely on, a shrunk kart avoids the crash even if the other is shrunk as
    // well.
    if (a.HasEffect(kShrunk)) return false;
    return b.HasEffect(kShrunk);
}

bool BehaviorVehicle::HasShieldAdvantage(const Vehicle& first, const Vehicle& second) {
    const EffectManager& a = first.Effects();
    const EffectManager& b = second.Effects();
    return a.HasShield() && !a.HasHitbox() && !b.HasShield() && !b.HasHitbox();
}

// The first rule that applies, from the most aggressive or defensive driver down.
BehaviorVehicle::Decision BehaviorVehicle::Decide(const Vehicle& own, const Vehicle& other, int aggression,
                                                  int defensiveness) {
    using B = BehaviorVehicle;
    // At this level the driver crashes whatever the two karts carry; ShouldHit merely picks the
    // weight. It is tested before defensiveness, so a driver with 3 in both crashes.
    if (aggression >= 3) return {true, B::ShouldHit(own, other) ? B::HITBOX_WEIGHT : B::WEIGHT_ADVANTAGE_WEIGHT};
    if (defensiveness >= 3) return {false};
    if (B::HasShieldAdvantage(own, other) && aggression >= 2) return {true, B::WEIGHT_ADVANTAGE_WEIGHT};
    if (B::HasShieldAdvantage(other, own) && defensiveness >= 2) return {false};
    if (B::ShouldHit(own, other) && aggression >= 1) return {true, B::HITBOX_WEIGHT};
    if (B::ShouldHit(other, own) && defensiveness >= 1) return {false};
    if (own.durability > other.durability && aggression >= 1) return {true, B::WEIGHT_ADVANTAGE_WEIGHT};
    // Equal durability counts against the kart here, as the rule above asks for strictly more.
    if (own.durability <= other.durability && defensiveness >= 1) return {false};
    // Reached when no rule fits the driver, for example with aggression and defensiveness both 0,
    // or with aggression 1, defensiveness 0, no advantage from effects and a kart that is not the
    // more durable.
    return {};
}

Interactable& BehaviorVehicle::TargetFor(const Vehicle& other) {
    // Drops the targets of karts that no longer exist. The others are kept and reused, one for
    // each kart.
    std::erase_if(positiveFeedback, [](const auto& entry) { return !entry.first; });
    const auto known = std::ranges::find_if(positiveFeedback, [&](const auto& e) { return e.first == &other; });
    if (known != positiveFeedback.end()) return *known->second;
    auto target = engine::MakeOwned<Interactable>(other.rails, nullptr, other.halfWidth, 0, other.backLength, 0, 0, 0);
    // Taken before the move, because target must not be used after it.
    Interactable& made = *target;
    positiveFeedback.emplace_back(other, std::move(target));
    return made;
}

bool BehaviorVehicle::OnUpdate(float, const Seen& seen) {
    const Vehicle& own = driver.Kart();
    const DataAiPersonality& personality = driver.Personality();
    AIBrain& brain = driver.Brain();
    // The verdicts are built anew in each update, so a kart that has left the view, is tumbling or
    // has turned invisible does not keep an old one.
    brain.ResetCrashList();
    int targets = 0;
    for (const engine::Ref<Interactable>& object : seen) {
        const Vehicle* other = AsA<Vehicle>(object);
        if (!other || other == &own || other->Tumbling() || other->IsInvisible()) continue;
        const Decision decision = Decide(own, *other, personality.carAggression, personality.carDefensiveness);
        // Recorded even when the decision has no weight, because BehaviorEvade relies on the
        // brain's answer for karts that are not targets.
        brain.SetCrashList(*other, decision.crash);
        if (decision.weight <= 0) continue;
        Interactable& target = TargetFor(*other);
        target.horizontal = other->horizontal;
        // Stretches the target ahead of the other kart by half a second of its travel: a front
        // length of 2 at speed 30 becomes 17.
        target.frontLength = other->frontLength + other->CurrentSpeed() * kKartLookAhead;
        target.Distance(other->LapDist().Value());
        // The count goes up only for karts that are offered, so the targets get consecutive ids,
        // each its own.
        brain.AddInterest(this, target, decision.weight, true, true, ID_VEHICLE + targets++, kKartColor, kKartHeight);
    }
    return false;
}

// Evading.

BehaviorEvade::BehaviorEvade(AIInstance& driver, float weight, float dynamicHazardsTimeError, float internalOffset)
    : AIBehaviorContinuous(driver),
      weight(weight),
      dynamicHazardsTimeError(dynamicHazardsTimeError),
      intervals(2 * internalOffset) {
    // All the areas are made up front and reused by AddGaps. Their back length is 0 because
    // AddGaps places each one at the start of its slice and gives it its length through the front.
    for (int i = 0; i < MAX_DIVISIONS; ++i) divisions.push_back(Zone(driver.Kart().rails, 0));
}

bool BehaviorEvade::ShouldEvade(const Interactable& object) const {
    return ShouldEvade(driver.Kart(), object, driver.Brain());
}

bool BehaviorEvade::ShouldEvade(const Vehicle& kart, const Interactable& object, const AIBrain& brain) {
    // An object on another vertical section of the track is not in the way, whatever its kind.
    if (kart.rails.GetYSection(object.PlatformVertical()) != kart.rails.GetYSection(kart.PlatformVertical())) {
        return false;
    }
    // Hazards matter only until they have passed the kart's rear, walls at any position, and karts
    // by the brain's verdict. Anything else, such as a coin, falls through to false.
    if (dynamic_cast<const HitboxHazard*>(&object)) return Ahead(kart, object);
    if (dynamic_cast<const Wall*>(&object)) return true;
    const auto* other = dynamic_cast<const Vehicle*>(&object);
    return other && brain.ShouldEvade(*other);
}

bool BehaviorEvade::IsReadyToStart(const Seen& seen) {
    return std::ranges::any_of(seen, [&](const engine::Ref<Interactable>& o) { return o && ShouldEvade(*o); });
}

bool BehaviorEvade::OnUpdate(float, const Seen& seen) {
    const Vehicle& kart = driver.Kart();
    toEvade.clear();
    for (const engine::Ref<Interactable>& object : seen) {
        if (!object || !ShouldEvade(*object)) continue;
        const Rectangle* area =
            object->RectToAvoid(kart.LapFront(), kart.LapBack(), kart.CurrentSpeed(), dynamicHazardsTimeError);
        // An object may have no area to avoid at the moment. If that holds for all of them, the
        // behaviour ends below, though the start test passed.
        if (area) toEvade.push_back({dynamic_cast<const Wall*>(object.Get()) != nullptr, *area});
    }
    if (toEvade.empty()) return true;
    // Has to run before AddGaps, which reads the start and end of each area and the sorted end
    // points.
    MeasureAreas();
    AddGaps();
    return false;
}

// Where each area begins and ends, forward from the kart's rear; its ends inside vision cut the road into slices.
void BehaviorEvade::MeasureAreas() {
    const Vehicle& kart = driver.Kart();
    const CircularFloat& at = kart.LapDist();
    const float vision = driver.Skill().visionForward;
    endPoints.clear();
    const auto addEndPoint = [&](float point) {
        // Points at or behind the rear, or out of vision, cut nothing. Leaving out duplicates
        // avoids slices of no length.
        if (point > 0 && point < vision && std::ranges::find(endPoints, point) == endPoints.end()) {
            endPoints.push_back(point);
        }
    };
    for (Area& area : toEvade) {
        // The near edge is rect.top and the far one rect.bottom; adding the back length measures
        // both from the rear. For a kart at 100 with a back length of 2, an area from 110 to 115
        // runs from 12 to 17.
        const float toTop = at.Distance(area.rect.top, Side::RIGHT);
        const float toBottom = at.Distance(area.rect.bottom, Side::RIGHT);
        // An area that began behind the kart and reaches ahead of it starts below 0.
        const float start =
            toBottom < toTop ? -(at.Distance(area.rect.top, Side::LEFT) + kart.backLength) : toTop + kart.backLength;
        const float end = toBottom + kart.backLength;
        // Only the area is moved in, while the end points keep the exact values. An area from 12
        // to 17 then ends at 16.99 and is not counted in the slice that begins at 17.
        area.start = start + kEvadeInset;
        area.end = end - kEvadeInset;
        addEndPoint(start);
        addEndPoint(end);
    }
    // Vision closes the last slice, so there is always at least one. The sorting matters because
    // each slice begins at the point before its own.
    endPoints.push_back(vision);
    std::ranges::sort(endPoints);
}

void BehaviorEvade::AddGaps() {
    const Vehicle& kart = driver.Kart();
    // The furthest that the kart's centre may go to either side: a track 12 wide and a half width
    // of 1 give -5 to 5.
    const float edge = kart.rails.trackWidth / 2 - kart.halfWidth;
    // The distance covered while the shield lasts: speed 20 with 1.5 seconds left gives 30. A
    // slice from 25 to 40 is still handled in full, as only its end is compared.
    const float shielded = kart.CurrentSpeed() * kart.Effects().GetRemainingShieldTime();
    int used = 0;
    for (std::size_t i = 0; i < endPoints.size(); ++i) {
        const float until = endPoints[i];
        if (until < shielded) continue;  // the shield still holds there
        const float from = i == 0 ? 0 : endPoints[i - 1];
        intervals.Reset(-edge, edge);
        bool inSlice = false, hazard = false;
        for (const Area& area : toEvade) {
            if (!(area.start < until && area.end > from)) continue;
            inSlice = true;
            hazard = hazard || !area.isWall;
            // Widened by half the kart on both sides, because the intervals are places for its
            // centre. An area from -1 to 1 and a half width of 1 take out -2 to 2, which leaves -5
            // to -2 and 2 to 5 on a road of -5 to 5.
            intervals.Remove(area.rect.left - kart.halfWidth, area.rect.right + kart.halfWidth);
        }
        if (!inSlice) continue;
        if (!hazard) {
            // Walls alone give no target. They narrow the driver's perceived limits instead, and
            // only from the nearest slice with one gap left, as two gaps do not make a single pair
            // of limits.
            if (i == 0 && intervals.Count() == 1) driver.PerceiveMinMax(intervals.Min(0), intervals.Max(0));
            continue;
        }
        for (int g = 0; g < intervals.Count(); ++g) {
            Interactable& division = *divisions.at(static_cast<std::size_t>(used + g));
            division.horizontal = (intervals.Min(g) + intervals.Max(g)) / 2;
            division.halfWidth = (intervals.Max(g) - intervals.Min(g)) / 2;
            division.frontLength = until - from;
            division.Distance(from + kart.LapBack());
            // The gaps of one slice share an id, since they are alternatives: the kart passes
            // through one of them and then goes on to the next slice.
            driver.Brain().AddInterest(this, division, weight, false, false, ID_EVADE + static_cast<int>(i),
                                       kEvadeColor, kEvadeHeight);
            // The last prepared area has been used, and going on would index past the end of
            // divisions. The slices are handled from near to far, so the ones given up are the
            // furthest.
            if (used + g + 1 == MAX_DIVISIONS) {
                Pavo::AppLog::Warn("AI: Reached max division rectangles for evading hazards.");
                return;
            }
        }
        used += intervals.Count();
    }
}

// Boost pads.

bool BehaviorBoostPad::IsBanned(const Interactable& pad) const {
    // Compares addresses, so a reference whose pad is gone matches nothing.
    return std::ranges::any_of(banned, [&](const engine::Ref<Interactable>& b) { return b.Get() == &pad; });
}

bool BehaviorBoostPad::IsReadyToStart(const Seen& seen) {
    return PadBoostLeft(driver.Kart()) <= kBoostLeftToStart && SeesA<BoostPad>(seen);
}

int BehaviorBoostPad::Rows::Of(const Interactable& pad) {
    const std::pair<float, float> next{pad.LapBack(), pad.frontLength + pad.backLength};
    // Pads with the same back edge and length form a row and share a number. Only the pad before
    // is compared, so a row has to arrive together: backs of 120, 120 and 140 with equal lengths
    // give two numbers.
    if (!last || *last != next) ++row;
    last = next;
    return row;
}

bool BehaviorBoostPad::OnUpdate(float, const Seen& seen) {
    const Vehicle& kart = driver.Kart();
    bool added = false;
    // Pads become targets only when the boost is nearly used up, a lower limit than the one for
    // starting.
    if (PadBoostLeft(kart) <= kBoostLeftToLook) {
        Rows rows;
        for (const engine::Ref<Interactable>& object : seen) {
            const BoostPad* pad = AsA<BoostPad>(object);
            if (!pad || IsBanned(*pad)) continue;
            // A pad under the kart is put on the list so that it is not sought again while the
            // kart is still on it.
            if (kart.IsColliding(*pad)) {
                banned.emplace_back(*object);
                continue;
            }
            if (!Ahead(kart, *pad)) continue;
            driver.Brain().AddInterest(this, *object, weight, true, true, ID_BOOST_PAD + rows.Of(*pad), kPadColor,
                                       kPadHeight);
            added = true;
        }
    }
    // Frees the list of pads that are gone or wholly behind the kart, so that a pad can be a
    // target again on a later lap.
    std::erase_if(banned, [&](const engine::Ref<Interactable>& pad) {
        return !pad || kart.LapDist().MinSignedDistance(pad->LapFront()) < -kart.backLength;
    });
    // Stays active while pads are listed, since the list is cleared up only in this method.
    return !added && banned.empty();
}

// Conveyors.

bool BehaviorConveyorBelt::IsReadyToStart(const Seen& seen) { return SeesA<FwdConveyor>(seen); }

bool BehaviorConveyorBelt::OnUpdate(float, const Seen& seen) {
    const Vehicle& kart = driver.Kart();
    bool added = false;
    for (const engine::Ref<Interactable>& object : seen) {
        const FwdConveyor* conveyor = AsA<FwdConveyor>(object);
        // Any conveyor in view starts the behaviour, but only those not yet passed become targets;
        // with none left it finishes.
        if (!conveyor || !Ahead(kart, *conveyor)) continue;
        // Conveyors share the coins' id: a plan never takes a conveyor and a coin one straight after the other.
        driver.Brain().AddInterest(this, *object, weight, true, true, ID_COIN, kConveyorColor, kConveyorHeight);
        added = true;
    }
    return !added;
}

}  // namespace Zipwick
