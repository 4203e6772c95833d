/*
 * Moves objects by simple rules that are applied again on each update: forces on rigid bodies,
 * turns towards a target angle, shapes stretched between two points, a steady spin and a slow
 * rise. The components do not depend on one another. Those that follow other transforms read their
 * positions afresh each time, so moving an end point is enough to move the shape. Forces are left
 * to the rigid body, while the other motions write the transform directly.
 */
#include "games/selfie/effects/SceneMotions.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {

void ApplyParentForce::OnCreate() {
    parent = transform().parent();
    body = object().GetComponent<engine::Rigidbody>();
}

void ApplyParentForce::OnUpdate() {
    if (!parent) return;
    const engine::Vec3 now = parent->position();
    // The force points against the parent's movement since the last update, so the body lags
    // behind it. A step of 0.1 to the right pushes left with 0.1 * kForcePerUnit, and a parent at
    // rest gives no force.
    if (body) body->AddForce((lastParentPosition - now) * kForcePerUnit);
    lastParentPosition = now;
}

void GravityMachine::Describe(engine::Type<GravityMachine>& type) {
    type.Field("gravityScale", &GravityMachine::gravityScale);
}

void GravityMachine::OnEnable() {
    body = object().GetComponent<engine::Rigidbody>();
    // The body's built-in gravity has to be off, or it would add to the force applied in
    // OnFixedUpdate.
    if (body) body->useGravity = false;
}

void GravityMachine::OnFixedUpdate() {
    // Acceleration mode leaves the mass out, so heavy and light bodies fall alike. A gravityScale
    // of 0 lets the body float.
    if (body) body->AddForce(engine::Vec3::Up * (globalGravity * gravityScale), engine::ForceMode::Acceleration);
}

void RotationClamp::Describe(engine::Type<RotationClamp>& type) {
    type.Field("clampRotationX", &RotationClamp::clampRotationX)
        .Field("clampRotationY", &RotationClamp::clampRotationY)
        .Field("clampRotationZ", &RotationClamp::clampRotationZ)
        .Field("rotationTarget", &RotationClamp::rotationTarget)
        .Field("interpolationRate", &RotationClamp::interpolationRate);
}

// Takes the shorter way round the circle. From 350 to 10 the raw difference is -340, which becomes
// 20; at rate 0.5 the result is 360, the same direction as 0. Clamping the rate keeps the angle
// from passing its target.
float RotationClamp::Towards(float angle, float target, float rate) {
    float difference = std::fmod(target - angle, 360.f);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return angle + difference * engine::Math::Clamp01(rate);
}

void RotationClamp::OnUpdate() {
    // All three angles are read and written back together, so an axis whose flag is off keeps its
    // value.
    engine::Vec3 angles = transform().localEulerAngles();
    if (clampRotationX) angles.x = Towards(angles.x, rotationTarget.x, interpolationRate);
    if (clampRotationY) angles.y = Towards(angles.y, rotationTarget.y, interpolationRate);
    if (clampRotationZ) angles.z = Towards(angles.z, rotationTarget.z, interpolationRate);
    transform().SetLocalEulerAngles(angles);
}

void AttachLineRenderer::Describe(engine::Type<AttachLineRenderer>& type) {
    type.Field("start", &AttachLineRenderer::start)
        .Field("target", &AttachLineRenderer::target)
        .Field("LineWidth", &AttachLineRenderer::LineWidth);
}

void AttachLineRenderer::OnStart() {
    line = object().GetComponent<engine::LineRenderer>();
    capsule = object().AddComponent<engine::CapsuleCollider>([&](engine::CapsuleCollider& c) {
        c.radius = LineWidth * 0.5f;
        c.center = {};
        // LookAt in OnUpdate points the z axis along the line, so the capsule must lie on that
        // axis to cover it.
        c.axis = engine::CapsuleCollider::Axis::Z;
    });
}

void AttachLineRenderer::OnUpdate() {
    if (!start || !target) return;
    const engine::Vec3 from = start->position(), to = target->position();
    if (line) line->positions = {from, to};
    // The position comes first, because LookAt takes its direction from it. Ends at z 0 and z 4
    // put the object at z 2 with a capsule height of 4.
    transform().SetPosition((from + to) * 0.5f);
    transform().LookAt(from);
    if (capsule) capsule->height = (to - from).Length();
}

void StretchCube::Describe(engine::Type<StretchCube>& type) {
    type.Field("start", &StretchCube::start).Field("end", &StretchCube::end).Field("factor", &StretchCube::factor);
}

void StretchCube::OnUpdate() {
    if (!start || !end) return;
    const engine::Vec3 from = start->position(), to = end->position();
    transform().SetPosition((from + to) * 0.5f);
    const engine::Vec3 along = to - from;
    // Two ends at the same point give no direction, so the last rotation is kept.
    if (along.Length() > 0) transform().SetRotation(engine::Quat::FromTo(engine::Vec3::Up, along));
    const engine::Vec3 scale = transform().localScale();
    // Only y is stretched, the axis just turned along the line. A length of 4 with factor 0.5
    // gives a y scale of 2.
    transform().SetLocalScale({scale.x, along.Length() * factor, scale.z});
}

void SlowRotator::Describe(engine::Type<SlowRotator>& type) { type.Field("speed", &SlowRotator::speed); }

void SlowRotator::OnUpdate() {
    // The frame time makes the spin equally fast at any frame rate. Multiplying on the right turns
    // the object about its own y axis, even when it is tilted.
    transform().SetRotation(transform().rotation() * engine::Quat::Euler({0, speed * engine::Time::Delta(), 0}));
}

void GoldPileAnimator::Describe(engine::Type<GoldPileAnimator>& type) {
    type.Field("StartHeight", &GoldPileAnimator::StartHeight)
        .Field("MaxHeight", &GoldPileAnimator::MaxHeight)
        .Field("Speed", &GoldPileAnimator::Speed)
        .Field("Delay", &GoldPileAnimator::Delay);
}

void GoldPileAnimator::OnCreate() { transform().SetLocalPosition({0, 0, StartHeight}); }

void GoldPileAnimator::OnUpdate() {
    const engine::Vec3 at = transform().localPosition();
    if (!(at.z < MaxHeight)) return;
    // Delay counts updates, not seconds: with 30, the pile first moves on the 31st.
    if (frames < Delay) return void(++frames);
    // A pile whose top is its start has nowhere to rise.
    if (MaxHeight == StartHeight) return;
    // The share of the climb that is left, which slows the pile as it nears the top. From 0 to 10
    // at speed 0.5, a step is 0.5 at the bottom, 0.25 at height 5 and 0.05 at height 9.
    SpeedDampener = (MaxHeight - at.z) / (MaxHeight - StartHeight);
    PosZ = at.z + Speed * SpeedDampener;
    transform().SetLocalPosition({at.x, at.y, PosZ});
}

void KeepBoxCollider::OnStart() {
    // Turns on a box collider that was disabled before the start; an object without one is left
    // alone.
    if (const engine::Ref<engine::BoxCollider> box = object().GetComponent<engine::BoxCollider>())
        box->SetEnabled(true);
}

}  // namespace Selfie
