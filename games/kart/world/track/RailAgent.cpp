/*
 * Advances an agent along the track's rail one time step at a time and keeps its list of current
 * contacts. `Update` depends on its order: the rail point is saved before the move, a new section
 * brings its floor and bend push, then height compensation, sideways pushes and falling use those
 * values, and contacts follow through `PreVisualsUpdate`. Position lives in the lap distance,
 * `horizontal` and `vertical`; the scene object is only placed from them at the end. Zones, ramps
 * and platforms act by calling the setters, whose values persist between steps until changed.
 */
#include "games/kart/world/track/RailAgent.h"

#include <algorithm>
#include <cmath>

#include "games/kart/race/data/DataVehicle.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/track/Ramps.h"
#include "platform/core/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr float kLowestForcedSpeed = 3;
// A conveyor that drops from 20 to 0 leaves a dropoff of 20, which is gone after 0.4 seconds.
constexpr float kConveyorDropoffDecay = 50;  ///< Per second.
constexpr float kPitchRelaxDegrees = 8;      ///< Over `rampPitchTime`.
constexpr float kTooShort = 1e-15f;

constexpr float kPlatformTurnSeconds = 0.5f;

/// How far `v` reaches along `axis`, whichever way.
float ProjectedLength(engine::Vec3 v, engine::Vec3 axis) {
    // The result has no sign, so callers lose whether `v` ran with or against the axis. A
    // near-zero axis gives 0 rather than a projection onto nothing.
    return axis.SqrLength() < kTooShort ? 0 : engine::Project(v, axis).Length();
}

// Rounding can push the cosine of two parallel vectors just past 1, where `acos` yields NaN; the
// clamp prevents that. A vanishing vector counts as an angle of 0.
float DegreesBetween(engine::Vec3 a, engine::Vec3 b) {
    const float lengths = a.Length() * b.Length();
    if (lengths < kTooShort) return 0;
    return std::acos(std::clamp(engine::Dot(a, b) / lengths, -1.f, 1.f)) * engine::Math::kRadToDeg;
}

}  // namespace

// The initialisers read the parameter `track`, not the member of the same name, which is not yet
// bound when the base class is built.
RailAgent::RailAgent(Track& track, const DataVehicleCommon& common, engine::Ref<engine::SceneObject> sceneObject,
                     float halfWidth, float frontLength, float backLength, float distance, float horizontal,
                     float maxSpeed, float accel)
    : Interactable(track.rails(), sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0),
      maxSpeed(maxSpeed),
      accel(accel),
      track(track),
      common(common) {}

void RailAgent::Init() {
    currentSpeed = 0;
    rampBackDistanceToEnd = std::numeric_limits<float>::max();
    rampHeight = rampPitch = 0;
    horizontal = vertical = 0;
    Distance(0);
    conveyorPushSpeed = conveyorPushSign = 0;
    fwdConveyorSpeed = fwdConveyorDropoff = 0;
    minHeight = ySpeed = curvePushRemaining = 0;
    hasForcedAccel = false;
    minSpeed = minSpeedAccel = 0;
    gravityFactor = 1;
    rotAdjustTimer = 0;
    // Goes straight to the base class: this class's own `Platform` would put the agent in the air
    // and start a turn of the model.
    Interactable::Platform(nullptr);
    onAir = false;
    // Contacts are dropped without `StopCollision`, so the objects touched are not told that the
    // agent has gone.
    currentCollisions.clear();
}

void RailAgent::Init(const RailAgent& parent) {
    ySpeed = parent.ySpeed;
    vertical = parent.vertical;
    onAir = parent.onAir;
    minHeight = parent.minHeight;
    // The copied height is already relative to the parent's platform. The overriding `Platform`
    // would convert it a second time.
    Interactable::Platform(parent.Platform());
    oldRotation = parent.oldRotation;
    rotAdjustTimer = parent.rotAdjustTimer;
    hasForcedAccel = false;
    gravityFactor = 1;
}

void RailAgent::Stopped(bool value) {
    // Speed is lost only on the change to stopped, and builds up again from zero once released.
    if (value && !stopped) currentSpeed = 0;
    stopped = value;
}

void RailAgent::IsGliding(bool value) {
    if (value == isGliding) return;
    isGliding = value;
    OnGlidingChange(value);
}

void RailAgent::SetForcedAccel(float value) {
    hasForcedAccel = true;
    forcedAccel = value;
}

void RailAgent::SetMinSpeed(float speed, float speedAccel) {
    minSpeed = speed;
    minSpeedAccel = speedAccel;
}

void RailAgent::SetConveyorPush(float speed) {
    // Size and direction are kept apart, since `HorizontalPushes` tests only for a size above
    // zero. A speed of 0 therefore pushes nothing, whatever its sign.
    conveyorPushSpeed = std::abs(speed);
    conveyorPushSign = speed >= 0 ? 1 : -1;
}

void RailAgent::SetFwdConveyorSpeed(float speed) {
    // Must be computed before the old speed is overwritten. Slowing from 20 to 5 leaves 15, so the
    // sum stays 20 at first and then fades; speeding up leaves nothing and takes effect at once.
    fwdConveyorDropoff = std::max(fwdConveyorSpeed - speed, 0.f);
    fwdConveyorSpeed = speed;
}

bool RailAgent::IsColliding(const Interactable& object) const {
    return std::ranges::any_of(currentCollisions,
                               [&](const engine::Ref<Interactable>& o) { return o.Get() == &object; });
}

bool RailAgent::IsFalling() const {
    // Resting on a raised floor still counts as falling unless a platform carries the agent, which
    // is what lets `Fall` start the slide. The exact comparison works because clamping stores
    // `minHeight` itself.
    if (minHeight > 0 && vertical == minHeight && vertical > 0) return !Platform();
    return vertical > 0;
}

void RailAgent::UpdateSpeed(float deltaTime) {
    // A minimum above the normal maximum raises the ceiling too, so the agent can reach it.
    const float top = std::max(GetMaxSpeed(), minSpeed);
    if (hasForcedAccel) {
        // Forced acceleration ignores the ceiling, and a negative one brakes no lower than
        // `kLowestForcedSpeed`.
        currentSpeed = std::max(currentSpeed + forcedAccel * deltaTime, kLowestForcedSpeed);
    } else if (currentSpeed > top) {
        currentSpeed = std::max(currentSpeed - common.overMaxSpeedDeaccel * deltaTime, top);
    } else if (currentSpeed < top) {
        // Below the minimum speed its own acceleration applies, and above it the normal one takes
        // over.
        const float a = minSpeed > 0 && currentSpeed < minSpeed ? minSpeedAccel : GetAccel();
        currentSpeed = std::min(currentSpeed + a * deltaTime, top);
    }
}

void RailAgent::Update(float deltaTime) {
    if (!stopped) {
        UpdateSpeed(deltaTime);
        if (fwdConveyorDropoff > 0)
            fwdConveyorDropoff = std::max(fwdConveyorDropoff - kConveyorDropoffDecay * deltaTime, 0.f);
        // While sliding, `ySpeed` is normally negative, so the two signs cancel: -10 at 30 degrees
        // adds 5 to the forward speed.
        const float slide = isAirSliding ? ySpeed * std::sin(-airSlideAngle * engine::Math::kDegToRad) : 0;

        // Taken before the move, because `UpdateConstantY` and `Platform` measure the rail's
        // change of height from it.
        prevNode = GetRailNode();
        const int oldSection = SplineNode();
        const float goal = track.GoalDistance();
        // The side is compared before and after the move, so the line is noticed even when the
        // step jumps over it.
        const Side side0 = LapDist().NearestSide(goal);

        float v = slide + fwdConveyorSpeed + fwdConveyorDropoff + (ReverseMovement ? -currentSpeed : currentSpeed);
        if (!ReverseMovement) v = std::max(v, 0.f);  // Never rolls backward.
        const float travelled = v * deltaTime;
        Distance(LapDist().Value() + travelled);
        if (side0 == Side::RIGHT && LapDist().NearestSide(goal) == Side::LEFT) OnLapComplete();

        float curvePushDistance = travelled;
        // Has to precede the height and push steps, which need the new section's floor and bend.
        // It also cuts the push distance to the part travelled inside that section.
        if (SplineNode() != oldSection) OnSectionChange(curvePushDistance);
        UpdateConstantY();
        HorizontalPushes(deltaTime, travelled, curvePushDistance);
        Fall(deltaTime);
        PreVisualsUpdate(deltaTime);
        if (rotAdjustTimer > 0) rotAdjustTimer = std::max(rotAdjustTimer - deltaTime, 0.f);
    }
    // Runs for a stopped agent as well, so its model still follows a moving platform.
    RefreshVisuals(deltaTime);
}

void RailAgent::OnSectionChange(float& curvePushDistance) {
    // Clearing the remainder first makes the catch-up below add nothing when bends are switched
    // off.
    if (!useCurvePush) curvePushRemaining = 0;
    // What the last section had left to push comes at once.
    horizontal += curvePushRemaining * curvePushSign * curvePushFactor;

    const Spline& spline = rails.spline;
    const int section = SplineNode();
    const float length = spline.GetControlNodePosDistance(section, section + 1);
    minHeight = spline.GetControlNode(section).minHeight;
    if (minHeight > 0) gravityDir = spline.GetControlNode(section + 1).rotation * engine::Vec3::Up;
    if (!useCurvePush) return;

    const float push = track.CurvePush(section);
    const float lap = track.TotalLapDistance();
    curvePushRemaining = std::abs(push);
    // Spreads the push evenly over the section: -3 on a section of 0.05 of a 400 lap is 0.15 per
    // unit over 20 units, with the direction held in the sign.
    curvePushSpeed = std::abs(push) / (lap * length);
    curvePushSign = push >= 0 ? 1 : -1;
    curvePushDistance = lap * (LapDist().Percentage() - spline.GetControlNodePos(section));
}

void RailAgent::HorizontalPushes(float deltaTime, float /*travelledDistance*/, float curvePushDistance) {
    if (curvePushRemaining > 0) {
        // The cap keeps the total at exactly the section's push, however long the step.
        const float step = std::min(curvePushRemaining, curvePushSpeed * curvePushDistance);
        curvePushRemaining -= step;
        if (useCurvePush) horizontal += step * curvePushSign * curvePushFactor;
    }
    if (useConveyors && conveyorPushSpeed > 0) horizontal += conveyorPushSpeed * deltaTime * conveyorPushSign;
}

void RailAgent::UpdateConstantY() {
    // On a platform or on the rail itself the agent follows its ground. Otherwise its height is
    // corrected against the rail's: if the rail rises by 0.2, `vertical` goes from 1.0 to 0.8 and
    // the agent stays level.
    if (Platform() || (minHeight <= 0 && !onAir)) return;
    const engine::Vec3 delta = GetRailNode().position - prevNode.position;
    const engine::Vec3 proj =
        gravityDir.SqrLength() < kTooShort ? engine::Vec3::Zero : engine::Project(delta, gravityDir);
    const float along = engine::Dot(proj, gravityDir);
    // The rail rose, fell, or kept its height: even then the agent is lifted onto a raised floor that its section
    // has just brought.
    ModifyVertical(along > 0 ? -proj.Length() : along < 0 ? proj.Length() : 0);
}

void RailAgent::Platform(engine::Ref<Interactable> platform) {
    rotAdjustTime = rotAdjustTimer = kPlatformTurnSeconds;
    if (sceneObject) oldRotation = sceneObject->transform().rotation();
    if (platform) {
        const Zipwick::SplineNode base = platform->GetRailNode();
        const engine::Vec3 up = base.rotation * engine::Vec3::Up;
        // Rebases the height to the platform's top: with both rail points level, 3.5 above the
        // rail and a platform at 3 give 0.5.
        ModifyVertical(ProjectedLength(GetRailNode().position - base.position, up) - platform->PlatformVertical());
    } else {
        onAir = true;
        gravityDir = engine::Vec3::Up;
        // The old platform must be read before the base class replaces it below, as its up
        // direction measures the height being left.
        const engine::Ref<Interactable> old = Interactable::Platform();
        if (old && old->sceneObject && sceneObject) {
            const engine::Vec3 up = old->sceneObject->transform().up();
            ModifyVertical(ProjectedLength(sceneObject->transform().position() - prevNode.position, up));
        }
    }
    Interactable::Platform(platform);
    // Returns at once when a platform was just set; after leaving one, it accounts for the rail's
    // change since `prevNode`.
    UpdateConstantY();
}

void RailAgent::ModifyVertical(float value) { vertical = std::max(vertical + value, minHeight); }

void RailAgent::Fall(float deltaTime) {
    const float gravity = common.gravity * gravityFactor;
    if (!IsFalling() && !onAir) {
        // An upward speed lifts an agent off the ground here; with `vertical` above 0, the next
        // step takes the falling path.
        if (ySpeed > 0) {
            vertical = std::max(vertical + ySpeed * deltaTime, minHeight);
            ySpeed -= gravity * deltaTime;
        }
        return;
    }
    const float old = vertical;
    vertical = std::max(vertical + ySpeed * deltaTime, minHeight);
    ySpeed -= gravity * deltaTime;
    // The slide begins only if the step started on the raised floor, and its angle is measured
    // once, at that moment.
    if (minHeight > 0 && old == minHeight && !isAirSliding) {
        isAirSliding = true;
        const Zipwick::SplineNode node = GetRailNode();
        airSlideAngle = DegreesBetween(node.rotation * engine::Vec3::Forward, node.tangent);
    }
    if (IsFalling()) return;
    // Saved, and the state cleared, before the callback, so that a new `ySpeed` set there, such as
    // a bounce, is kept.
    const float hitSpeed = ySpeed;
    onAir = isAirSliding = false;
    vertical = ySpeed = 0;
    OnCollideFloor(hitSpeed);
}

void RailAgent::RefreshVisuals(float deltaTime) {
    LocateSceneObject(alignRelativePos, false);
    if (sceneObject && alignRelativePos) {
        engine::Transform& pose = sceneObject->transform();
        pose.Translate({0, rampHeight, 0});
        pose.Rotate({-currentRampPitch, 0, 0});
    }
    if (rampPitch > currentRampPitch) {
        // Tilts up to a 20 degree ramp at 160 degrees per second, but relaxes at 64. The minimum
        // and maximum stop it from overshooting the target.
        currentRampPitch = std::min(currentRampPitch + rampPitch / rampPitchTime * deltaTime, rampPitch);
    } else if (rampPitch < currentRampPitch) {
        currentRampPitch = std::max(currentRampPitch - kPitchRelaxDegrees / rampPitchTime * deltaTime, rampPitch);
    }
}

// On a platform the model takes the platform's pose: its rotation, and its height along the platform's up.
void RailAgent::LocateSceneObject(bool alignHorizontal, bool alignVertical) {
    if (!sceneObject) return;
    Interactable::LocateSceneObject(alignHorizontal, alignVertical);
    engine::Transform& pose = sceneObject->transform();
    const engine::Ref<Interactable> platform = Interactable::Platform();
    const engine::Transform* top = platform && platform->sceneObject ? &platform->sceneObject->transform() : nullptr;
    const engine::Quat ground = top ? top->rotation() : pose.rotation();
    if (rotAdjustTimer > 0) {
        // Blends from the rotation saved at the change of ground: with 0.25 of 0.5 seconds left,
        // the model is halfway round.
        const float t = std::clamp(1 - rotAdjustTimer / rotAdjustTime, 0.f, 1.f);
        pose.SetRotation(engine::Lerp(oldRotation, ground, t));
    } else {
        pose.SetRotation(ground);
    }
    if (top) {
        const engine::Vec3 up = top->up();
        pose.Translate(up * ProjectedLength(top->position() - pose.position(), up));
    } else if (alignRelativePos) {
        pose.Translate({0, vertical, 0});
    }
}

void RailAgent::CollideWithInteractable(Interactable& object, float deltaTime) {
    const bool touching = &object != this && object.CollidesWith(*this);
    // Contacts are matched by identity. An object whose `StartCollision` returns false is not
    // remembered, so it is asked again at the next test and gets no `StopCollision`.
    const auto known =
        std::ranges::find_if(currentCollisions, [&](const engine::Ref<Interactable>& o) { return o.Get() == &object; });
    if (known != currentCollisions.end()) {
        if (touching) {
            object.UpdateCollision(*this, deltaTime);
        } else {
            // Erased before the callback, so the contact is already gone from `IsColliding` and
            // the list may change during the call.
            currentCollisions.erase(known);
            object.StopCollision(*this);
        }
    } else if (touching && object.StartCollision(*this)) {
        currentCollisions.emplace_back(object);
    }
}

void RailAgent::SetObjectInRamp(Interactable& object) const {
    const Ramp* ramp = nullptr;
    for (int index : track.Ramps()) {
        const auto* candidate = dynamic_cast<const Ramp*>(&track.GetStatic(index));
        if (candidate && object.CollidesWith(*candidate)) {
            ramp = candidate;
            break;
        }
    }
    if (ramp) {
        const float start = ramp->Distance() - ramp->backLength, end = ramp->Distance() + ramp->frontLength;
        const auto place = [&](float at) {
            object.Distance(at);
            object.LocateSceneObject(true, true);
        };
        // True while the object's rear is still short of the ramp's start; it then goes wholly
        // before the ramp.
        if (object.LapDist().MinSignedDistance(start) > -object.backLength) {
            place(start - object.frontLength);  // Its front against the ramp's start.
        } else {
            if (object.LapDist().MinSignedDistance(end) < object.frontLength) place(end - object.frontLength);
            // Read after any shift back from the ramp's end. At 4 past the start, `d` is -4, and a
            // 30 degree ramp lifts the object by about 2.3.
            const float d = object.LapDist().MinSignedDistance(start);
            if (object.sceneObject) {
                engine::Transform& pose = object.sceneObject->transform();
                pose.Translate({0, -d * std::tan(ramp->Angle() * engine::Math::kDegToRad), 0});
                pose.Rotate({-ramp->Angle(), 0, 0});
            }
        }
    }
    if (object.sceneObject) object.sceneObject->transform().Translate({0, object.PlatformVertical(), 0});
}

// A contact that the agent left together with its segments in one step is no longer among the nearby objects: it
// is let go of here, once, so that a zone's or ramp's hold ends with the overlap.
void RailAgent::CollideWithStatic(float deltaTime) {
    const float at = LapDist().Value();
    std::vector<const Interactable*> seen;
    for (int index : track.StaticNearby(at - backLength, at + frontLength)) {
        Interactable& object = track.GetStatic(index);
        seen.push_back(&object);
        CollideWithInteractable(object, deltaTime);
    }
    // Walks a copy, because the body erases from the real list and `StopCollision` may change it
    // too. Contacts from `CollideWithList` share this list, so those are released here as well
    // once they no longer overlap.
    for (const engine::Ref<Interactable>& known : std::vector(currentCollisions)) {
        if (!known || std::ranges::find(seen, known.Get()) != seen.end() || known->CollidesWith(*this)) continue;
        std::erase_if(currentCollisions, [&](const engine::Ref<Interactable>& o) { return o.Get() == known.Get(); });
        known->StopCollision(*this);
    }
}

}  // namespace Zipwick
