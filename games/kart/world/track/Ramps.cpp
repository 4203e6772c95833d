/*
 * Decides what ramps, tilting ramps, raised platforms and tapering walls do to an agent that
 * touches them. StartCollision judges the contact and returns whether it holds, UpdateCollision
 * corrects the agent while it lasts, and StopCollision undoes or hands on what was set. The
 * results travel in the agent's own fields: a ramp writes rampHeight during contact and turns it
 * into vertical and ySpeed at the end. DynamicRamp works by changing the angle that the inherited
 * ramp code reads, while a wall splits its box into three stretches and tests each on its own.
 */
#include "games/kart/world/track/Ramps.h"

#include <algorithm>
#include <cmath>

#include "games/kart/world/missiles/Missile.h"
#include "games/kart/world/track/RailAgent.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/core/math/Math.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using Side = CircularFloat::Side;

constexpr float kMissileLaunchShare = 1.f / 3;
// Compared with a squared length, so it stands for a vector shorter than 0.001.
constexpr float kTooShort = 1e-6f;

float Tan(float degrees) { return std::tan(degrees * engine::Math::kDegToRad); }
float Cos(float degrees) { return std::cos(degrees * engine::Math::kDegToRad); }
float Sin(float degrees) { return std::sin(degrees * engine::Math::kDegToRad); }

}  // namespace

Ramp::Ramp(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
           float backLength, float distance, float horizontal, float vertical, float angle, float maxSpeedY)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
      maxSpeedY(maxSpeedY),
      angle(angle) {}

float Ramp::Height() const { return (frontLength + backLength) * Tan(angle); }

// The signed distance turns negative once the point is past the start, hence the minus: 3 past the
// start of a 20 degree ramp gives about 1.09. Nothing is clamped, so a point before the start gets
// a negative height.
float Ramp::RampHeight(const CircularFloat& at) const { return -at.MinSignedDistance(Start()) * Tan(angle); }

float Ramp::RampHeight(const RailAgent& agent) const {
    const float d = agent.LapDist().MinSignedDistance(Start());
    const float h = -d * Tan(angle);
    // The rear has passed the start too, so the whole agent is on the slope and the plain height
    // holds.
    if (agent.backLength <= -d) return h;
    const float e = std::sin(agent.CurrentRampAngle() * engine::Math::kDegToRad);
    // The rear is still on the road while the nose climbs: the pitch alone lifts the centre by
    // backLength * sin, and the higher of that and the slope wins.
    float r = std::max(h, agent.backLength * e);
    // Can only apply with a negative pitch, as r is at least h: it then raises the centre until
    // the lowered nose is level with h.
    if (agent.frontLength * e + r - h < 0) r = h - agent.frontLength * e;
    return r;
}

void Ramp::BumpInside(RailAgent& agent, bool right) const {
    agent.horizontal = horizontal + (right ? halfWidth : -halfWidth);
}

void Ramp::BumpOutside(RailAgent& agent, bool right) const {
    const float gap = halfWidth + agent.halfWidth;
    agent.horizontal = horizontal + (right ? gap : -gap);
}

bool Ramp::StartCollision(RailAgent& agent) {
    if (RampHeight(agent) < agent.vertical) return false;  // Passing above the surface.
    // The agent's centre decides. With a ramp edge at 2 and an agent 0.5 to each side, a centre at
    // 1.8 is moved to 2 and climbs, while one at 2.2 is moved to 2.5 and stays off the ramp.
    if (agent.Left() < Left() || agent.Right() > Right()) {
        const bool right = agent.horizontal >= horizontal;
        if (agent.horizontal < Left() || agent.horizontal > Right()) {
            BumpOutside(agent, right);
            return false;
        }
        BumpInside(agent, right);
    }
    agent.rampPitch = angle;
    agent.rampSpeedFactor = Cos(angle);
    return true;
}

void Ramp::UpdateCollision(RailAgent& agent, float /*deltaTime*/) {
    agent.horizontal = std::clamp(agent.horizontal, Left(), Right());
    agent.rampHeight = RampHeight(agent);
    // From the agent's rear to the ramp's front end. For a ramp at 120 reaching 3 ahead and an
    // agent at 122 with a rear of 1, it is -2 + 1 + 3 = 2, the way from 121 to 123.
    agent.rampBackDistanceToEnd = agent.LapDist().MinSignedDistance(Distance()) + agent.backLength + frontLength;
}

// The launch.
void Ramp::StopCollision(RailAgent& agent) {
    // Must come before rampHeight is cleared below, or the agent would drop to the road instead of
    // leaving from the height it had reached.
    agent.vertical = std::max(agent.vertical, agent.rampHeight);
    const float v = std::min(agent.currentSpeed, agent.maxSpeed * Cos(angle));
    // The cap comes before the missile's share: 45 forward at 20 degrees gives 16.4, a maxSpeedY
    // of 15 cuts it to 15, and a missile leaves with 5.
    float up = std::min(maxSpeedY, Tan(angle) * v);
    if (dynamic_cast<const Missile*>(&agent)) up *= kMissileLaunchShare;
    agent.ySpeed = up;
    agent.rampHeight = 0;
    // The largest float means that no ramp end lies ahead.
    agent.rampBackDistanceToEnd = std::numeric_limits<float>::max();
    agent.rampSpeedFactor = 1;
    agent.rampPitch = 0;
    agent.OnJumpExit(true);
}

DynamicRamp::DynamicRamp(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                         float frontLength, float backLength, float distance, float horizontal, float angle1,
                         float angle2, float switchTime, float transitionTime, float timeOffset, bool onIniAngle)
    : Ramp(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0,
           onIniAngle ? angle1 : angle2),
      iniAngle(angle1),
      endAngle(angle2),
      transitionTime(transitionTime),
      switchTime(switchTime),
      switchTimer(switchTime),
      offsetTimer(timeOffset),
      onIniAngle(onIniAngle) {}

// The base sets the pitch on entry only; here the angle can change under the agent, so it is
// written again on each update.
void DynamicRamp::UpdateCollision(RailAgent& agent, float deltaTime) {
    agent.rampPitch = angle;
    Ramp::UpdateCollision(agent, deltaTime);
}

// Runs one phase per call: the first wait, then rest and tilt by turns. The rest timer stands
// still during the other two, so each rest lasts its full switchTime.
void DynamicRamp::Update(float deltaTime) {
    if (offsetTimer > 0) {
        offsetTimer -= deltaTime;
    } else if (isInTransition) {
        transitionTimer = std::max(transitionTimer - deltaTime, 0.f);
        const float rest = onIniAngle ? iniAngle : endAngle, other = onIniAngle ? endAngle : iniAngle;
        // Falls from 1 to 0 as the tilt goes on. From 0 to 20 degrees with a quarter of the time
        // left, the angle is 20 + (0 - 20) * 0.25 = 15. A transitionTime of 0 skips the division
        // and lands on the other angle at once.
        const float share = transitionTime > 0 ? std::clamp(transitionTimer / transitionTime, 0.f, 1.f) : 0;
        angle = other + (rest - other) * share;
        if (transitionTimer <= 0) {
            // Flipped only at the end, since the lines above read it as the side that the tilt
            // started from.
            onIniAngle = !onIniAngle;
            isInTransition = false;
        }
    } else if ((switchTimer -= deltaTime) <= 0) {
        isInTransition = true;
        switchTimer = switchTime;
        transitionTimer = transitionTime;
    }
    ShapeSurface();
}

// Fits the first child of the scene object to the current angle; without an object or a child the
// ramp still works, unseen.
void DynamicRamp::ShapeSurface() const {
    if (!sceneObject || sceneObject->transform().ChildCount() == 0) return;
    engine::Transform& surface = *sceneObject->transform().Children().front();
    const float length = frontLength + backLength;
    surface.SetLocalScale({length, Sin(angle) * length, 2 * halfWidth});
    surface.SetLocalRotation(engine::Quat::Euler(0, -90, 0));
    // The ramp's position need not be its middle: with 4 ahead and 2 behind, the centre lies 1
    // ahead.
    surface.SetLocalPosition({0, 0, (frontLength - backLength) * 0.5f});
}

Platform::Platform(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                   float frontLength, float backLength, float distance, float horizontal, float vertical)
    : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical + kLift) {}

bool Platform::CollidesWith(const Interactable& o2, const CircularFloat& lapDistance, float front, float back) const {
    const Zipwick::SplineNode here = GetRailNode(), there = GetRailNode(o2.LapDist().Percentage());
    const engine::Vec3 up = here.rotation * engine::Vec3::Up;
    // Only the part of the offset along the platform's up direction counts, and as a length, so a
    // rise and a drop add alike. A near-zero up vector gives no direction to project on and adds
    // nothing.
    const engine::Vec3 climb =
        up.SqrLength() < kTooShort ? engine::Vec3::Zero : engine::Project(there.position - here.position, up);
    return Overlaps(o2, lapDistance, front, back, o2.PlatformVertical() + climb.Length());
}

// Replaces a platform entered earlier, whose own StopCollision then finds another one here and
// leaves it alone.
bool Platform::StartCollision(RailAgent& agent) {
    agent.Platform(*this);
    return true;
}

void Platform::StopCollision(RailAgent& agent) {
    // Only the platform that the agent stands on lets it go: leaving one of two that touch keeps the other.
    if (agent.Platform().Get() == this) agent.Platform(nullptr);
}

// The base gets the whole length as front and 0 as back, so Distance() is the wall's rear end. At
// 100 with back 2, middle 5 and front 3, the stretches are 100 to 102, 102 to 107 and 107 to 110.
Wall::Wall(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
           float middleLength, float backLength, float distance, float horizontal, float vertical,
           Orientation orientation)
    : Interactable(rails, sceneObject, halfWidth, frontLength + middleLength + backLength, 0, distance, horizontal,
                   vertical),
      wallBackLength(backLength),
      wallFrontLength(frontLength),
      wallMidLength(middleLength),
      orientation(orientation),
      auxLapDist(LapDist()) {}

bool Wall::TouchesMiddle(const RailAgent& agent) {
    // auxLapDist is scratch space shared with FrontTaper, so each sets it before reading it.
    auxLapDist.Value(Distance() + wallBackLength);
    return CollidesWith(agent, auxLapDist, wallMidLength, 0);
}

std::optional<Wall::Edges> Wall::FrontTaper(const RailAgent& agent) {
    auxLapDist.Value(Distance() + wallBackLength + wallMidLength);
    if (!CollidesWith(agent, auxLapDist, wallFrontLength, 0)) return std::nullopt;
    // The taper narrows ahead, so the agent's rear meets its widest part. With length 4 and half
    // width 1 the divisor is 2: a rear 1 past the taper's start takes 0.5 off the width of 2.
    const float s = (agent.LapDist().Distance(auxLapDist.Value(), Side::LEFT) - agent.backLength) /
                    (wallFrontLength / halfWidth * 0.5f);
    Edges edges{Left(), Right()};
    if (orientation == Orientation::Right) {
        edges.left += s;
    } else {
        edges.right -= s;
    }
    // The box test above used the full width; this one keeps only agents that reach the narrowed
    // part.
    if (edges.right >= agent.Left() && edges.left <= agent.Right()) return edges;
    return std::nullopt;
}

std::optional<Wall::Edges> Wall::BackTaper(const RailAgent& agent) const {
    if (!CollidesWith(agent, LapDist(), wallBackLength, 0)) return std::nullopt;
    // Here the wall widens ahead, so the agent's nose counts: 3 into a taper of length 4 with half
    // width 1, the wall is 1.5 wide.
    const float s = LapDist().Distance(agent.LapFront(), Side::RIGHT) / (wallBackLength / halfWidth * 0.5f);
    const Edges edges = orientation == Orientation::Right ? Edges{Right() - s, Right()} : Edges{Left(), Left() + s};
    if (edges.right >= agent.Left() && edges.left <= agent.Right()) return edges;
    return std::nullopt;
}

// A missile put on the wall's right side has the wall on its left.
void Wall::Push(RailAgent& agent, float to, bool toTheRight) const {
    // An agent that is neither a vehicle nor a missile is not moved.
    if (auto* vehicle = dynamic_cast<Vehicle*>(&agent)) {
        vehicle->CollideWithWallObj(to, toTheRight);
    } else if (auto* missile = dynamic_cast<Missile*>(&agent)) {
        missile->horizontal = to;
        missile->OnCollidedWall(!toTheRight);
    }
}

// The first stretch that touches decides the push, from front to back. False means that the agent
// met the wall's box but none of its stretches, as beside a taper.
bool Wall::StartCollision(RailAgent& agent) {
    const bool right = orientation == Orientation::Left;  // The free side.
    const auto pushTo = [&](Edges edges) {
        return right ? edges.right + agent.halfWidth : edges.left - agent.halfWidth;
    };
    if (const std::optional<Edges> front = FrontTaper(agent)) {
        Push(agent, pushTo(*front), right);
        return true;
    }
    if (TouchesMiddle(agent)) {
        Push(agent, pushTo({Left(), Right()}), right);
        return true;
    }
    if (const std::optional<Edges> back = BackTaper(agent)) {
        Push(agent, pushTo(*back), right);
        return true;
    }
    return false;
}

// Keeps the agent out by position alone and reports no further hit.
void Wall::UpdateCollision(RailAgent& agent, float /*deltaTime*/) {
    const bool right = orientation == Orientation::Left;
    const auto clear = [&](Edges edges) {
        return right ? edges.right + agent.halfWidth + kClearance : edges.left - agent.halfWidth - kClearance;
    };
    if (TouchesMiddle(agent)) {
        // Along the middle the agent leaves by the side its centre is on, whatever the
        // orientation; the tapers use the free side.
        agent.horizontal = horizontal > agent.horizontal ? Left() - agent.halfWidth - kClearance
                                                         : Right() + agent.halfWidth + kClearance;
    } else if (const std::optional<Edges> back = BackTaper(agent)) {
        agent.horizontal = clear(*back);
    } else if (const std::optional<Edges> front = FrontTaper(agent)) {
        agent.horizontal = clear(*front);
    }
}

}  // namespace Zipwick
