/*
 * Simulates hanging ropes as chains of points and draws them as lines. Each physics step first
 * moves the points by their last motion and gravity, then runs many passes that restore the
 * spacing between neighbours. Both ropes share these helpers and differ in gravity, number of
 * passes and how strongly a pass corrects. Drawing happens per frame and only reads the chain,
 * which OnStart() must have filled first.
 */
#include "games/herorunner/effects/Ropes.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

// One pass fixes a pair but disturbs its neighbour, so many are needed; fewer passes make a rope
// stretch more.
constexpr int kRopePasses = 100, kBridgePasses = 50;
constexpr float kRopeGravity = -1.5f, kTiny = 0.00001f, kSideWobble = 0.01f;

engine::Vec3 UnitOrZero(engine::Vec3 v) {
    const float length = v.Length();
    return length <= kTiny ? engine::Vec3{} : v / length;
}

/// Every point but the first carries on as it moved, plus the pull of gravity over one step.
void Integrate(std::vector<RopeSegment>& chain, engine::Vec3 gravity) {
    const float step = engine::Time::FixedStep();
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // This is a distance per step, not per second. Gravity is added in the same way: -1.5 with
        // a step of 0.02 seconds adds -0.03 to the movement of each step.
        const engine::Vec3 velocity = chain[i].posNow - chain[i].posOld;
        // The old position must be saved before the point moves, or the next step would find no
        // velocity.
        chain[i].posOld = chain[i].posNow;
        chain[i].posNow = chain[i].posNow + velocity + gravity * step;
    }
}

/// One pass that pins both ends and pulls each pair, in order, back to its rest distance. The pinned first point never
/// moves; the two points of an inner pair each move by `share` of the error.
void Constrain(std::vector<RopeSegment>& chain, engine::Vec3 first, engine::Vec3 last, float rest, float share) {
    // The ends are set again in each pass because the last pair also moves the end point. The
    // chain must not be empty here.
    chain.front().posNow = first;
    chain.back().posNow = last;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        RopeSegment& a = chain[i];
        RopeSegment& b = chain[i + 1];
        const float distance = engine::Distance(a.posNow, b.posNow);
        // The error has no sign; the direction below carries it. With rest 0.25 and inner points
        // at x = 0 and 0.35, the change is -0.1, and a share of 0.5 moves them to 0.05 and 0.30,
        // which is 0.25 apart.
        const float error = std::abs(distance - rest);
        engine::Vec3 direction;
        if (distance > rest) direction = UnitOrZero(a.posNow - b.posNow);
        if (distance < rest) direction = UnitOrZero(b.posNow - a.posNow);
        const engine::Vec3 change = direction * error;
        if (i == 0) {
            // The first point is pinned, so the second takes the whole error.
            b.posNow = b.posNow + change;
        } else {
            a.posNow = a.posNow - change * share;
            b.posNow = b.posNow + change * share;
        }
    }
}

// A new point has equal old and new positions, so the chain starts at rest.
std::vector<RopeSegment> Column(engine::Vec3 top, int points, float spacing) {
    std::vector<RopeSegment> chain;
    for (int i = 0; i < points; ++i) chain.emplace_back(top - engine::Vec3{0, spacing * static_cast<float>(i), 0});
    return chain;
}

}  // namespace

void Rope::Describe(engine::Type<Rope>& type) {
    type.Field("ropeSegLen", &Rope::ropeSegLen)
        .Field("segmentLength", &Rope::segmentLength)
        .Field("lineWidth", &Rope::lineWidth)
        .Field("RopeStartConstraintObject", &Rope::RopeStartConstraintObject)
        .Field("RopeEndConstraintObject", &Rope::RopeEndConstraintObject);
}

void Rope::OnStart() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    // The chain first hangs from where the pointer is; the first step pins its ends to their objects.
    const engine::Vec2 pointer = engine::Input::MousePosition();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Vec3 top = camera ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0}) : engine::Vec3{};
    // At least two points are made, so the two pinned ends are separate points.
    ropeSegments = Column(top, std::max(segmentLength, 2), ropeSegLen);
}

// The points move once and are then corrected many times; moving them in every pass would apply
// gravity a hundredfold.
void Rope::OnFixedUpdate() {
    if (ropeSegments.size() < 2 || !RopeStartConstraintObject || !RopeEndConstraintObject) return;
    Integrate(ropeSegments, {0, kRopeGravity, 0});
    for (int pass = 0; pass < kRopePasses; ++pass) {
        Constrain(ropeSegments, RopeStartConstraintObject->transform().position(),
                  RopeEndConstraintObject->transform().position(), ropeSegLen, 0.5f);
    }
}

void Rope::OnUpdate() {
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    lineRenderer->positions.clear();
    for (const RopeSegment& point : ropeSegments) lineRenderer->positions.push_back(point.posNow);
}

void RopeBridge::Describe(engine::Type<RopeBridge>& type) {
    type.Field("Reset", &RopeBridge::Reset)
        .Field("StartPoint", &RopeBridge::StartPoint)
        .Field("EndPoint", &RopeBridge::EndPoint)
        .Field("simTension", &RopeBridge::simTension)
        .Field("simGravity", &RopeBridge::simGravity)
        .Field("simGravityX", &RopeBridge::simGravityX)
        .Field("segmentLength", &RopeBridge::segmentLength)
        .Field("lineWidth", &RopeBridge::lineWidth)
        .Field("SinVar1", &RopeBridge::SinVar1)
        .Field("SinVarSpeed", &RopeBridge::SinVarSpeed)
        .Field("dampentest", &RopeBridge::dampentest)
        .Method("DoReset", &RopeBridge::DoReset);
}

// Moves only the end transform; the chain follows when the next physics step pins its last point
// there. It relies on the position that OnStart() saved.
void RopeBridge::DoReset() {
    if (EndPoint) EndPoint->SetPosition(EndStartPoint);
}

void RopeBridge::OnStart() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    ropeSegments = Column(StartPoint ? StartPoint->position() : engine::Vec3{}, std::max(segmentLength, 2), simTension);
    if (EndPoint) EndStartPoint = EndPoint->position();
}

void RopeBridge::OnFixedUpdate() {
    // Done before the simulation, so this same step already pins the chain to the restored end.
    if (std::exchange(Reset, false)) DoReset();
    if (ropeSegments.size() < 2 || !StartPoint || !EndPoint) return;
    Integrate(ropeSegments, {simGravityX, simGravity, 0});
    for (int pass = 0; pass < kBridgePasses; ++pass) {
        // Each inner point moves by `dampentest` times the error: 0.5 closes the gap in one visit,
        // 0.25 only half of it, which makes the bridge softer.
        Constrain(ropeSegments, StartPoint->position(), EndPoint->position(), simTension, dampentest);
    }
}

void RopeBridge::OnUpdate() {
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    lineRenderer->positions.clear();
    const float t = engine::Time::Now();
    for (std::size_t i = 0; i < ropeSegments.size(); ++i) {
        // The wobble is drawn only: the simulated points do not carry it.
        const float s = std::sin(t * SinVarSpeed + static_cast<float>(i));
        // Adding the index to the phase sets neighbours one radian apart, so a wave of about six
        // points runs along the line. At its peak a point is drawn SinVar1 higher and 0.01 to the
        // side, the two ends included.
        lineRenderer->positions.push_back(ropeSegments[i].posNow + engine::Vec3{s * kSideWobble, s * SinVar1, 0});
    }
}

}  // namespace Kestro
