/*
 * Makes objects follow the pose, visibility or facing of another, and measures how far an object
 * has turned lately. The followers find their source as they are made or started, then read it
 * every frame and write the result to their own transform or active flag, keeping no history.
 * GetAverageRotation is the exception: it keeps a ring of past angles and changes, sized once in
 * OnCreate, and writes their sum to a variable. The selfie and match-3 ways of a component share
 * one class and part at a flag, so a change to a common step reaches both.
 */
#include "frameworks/variables/follow/Followers.h"

#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/values/Listening.h"
#include "platform/core/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Variables {
namespace {

constexpr float kHalfTurn = 180;
constexpr float kTurn = 360;
/// Ten seconds of frames: every update sums the whole window.
constexpr int kMostAveragedFrames = 600;

/// One copied angle: half a turn added unless flipped, negated unless inverted, then scaled.
float CopiedAngle(float angle, bool flip, bool invert, float scale) {
    // The half turn is added before the sign and the scale apply. At scale 1, an angle of 30 gives
    // 210 with flip off and invert on, and -30 with flip on and invert off.
    return (invert ? 1.0f : -1.0f) * scale * (angle + (flip ? 0.0f : kHalfTurn));
}

// Takes off at most one turn, so it expects angles from 0 to 360: 350 becomes -10, while 180 stays
// 180.
float Signed(float degrees) { return degrees > kHalfTurn ? degrees - kTurn : degrees; }

engine::Vec3 AxisVector(ObjectBillboard::Axis axis) {
    switch (axis) {
        case ObjectBillboard::Axis::down: return engine::Vec3::Down;
        case ObjectBillboard::Axis::left: return engine::Vec3::Left;
        case ObjectBillboard::Axis::right: return engine::Vec3::Right;
        case ObjectBillboard::Axis::forward: return engine::Vec3::Forward;
        case ObjectBillboard::Axis::back: return engine::Vec3::Back;
        case ObjectBillboard::Axis::up: break;
    }
    return engine::Vec3::Up;
}

}  // namespace

void copyPositionAndOrientation::Describe(engine::Type<copyPositionAndOrientation>& type) {
    using C = copyPositionAndOrientation;
    type.Field("mode", &C::mode)
        .Field("usePosition", &C::usePosition)
        .Field("positionScale", &C::positionScale)
        .Field("offsetScale", &C::offsetScale)
        .Field("XOffset", &C::XOffset)
        .Field("YOffset", &C::YOffset)
        .Field("ZOffset", &C::ZOffset)
        .Field("useRotation", &C::useRotation)
        .Field("rotationScale", &C::rotationScale)
        .Field("flipXAxis", &C::flipXAxis)
        .Field("flipYAxis", &C::flipYAxis)
        .Field("flipZAxis", &C::flipZAxis)
        .Field("invertXAxis", &C::invertXAxis)
        .Field("invertYAxis", &C::invertYAxis)
        .Field("invertZAxis", &C::invertZAxis)
        .Field("TrackedObject", &C::TrackedObject)
        .Field("asksSharedObjects", &C::asksSharedObjects);
}

// Both conversions ask this first, so an unknown mode leaves position and rotation alike
// untouched.
bool copyPositionAndOrientation::KnowsMode() const {
    return mode == 0 || mode == 1 || (mode == 2 && asksSharedObjects);
}

std::optional<engine::Vec3> copyPositionAndOrientation::PositionFrom(engine::Vec3 tracked) const {
    if (!KnowsMode()) return std::nullopt;
    // The offset is in the tracked object's units, as it is scaled along with the position: x 2
    // with XOffset 1, positionScale 10 and offsetScale.x 0.5 gives (2 + 1) * 10 * 0.5 = 15.
    const float a = (tracked.x + XOffset) * positionScale * offsetScale.x;
    const float c = (tracked.y + YOffset) * positionScale * offsetScale.y;
    const float e = (tracked.z + ZOffset) * positionScale * offsetScale.z;
    if (mode == 0) return engine::Vec3{a, c, e};
    // Modes 1 and 2 share this mapping and differ in their angles alone: scaled values (1, 2, 3)
    // become (-3, -1, 2).
    return engine::Vec3{-e, -a, c};
}

std::optional<engine::Vec3> copyPositionAndOrientation::AnglesFrom(engine::Vec3 tracked) const {
    if (!KnowsMode()) return std::nullopt;
    // Flip, invert and scale belong to the tracked axis, not to the one it ends up on: in mode 1,
    // flipXAxis changes the y angle of the result.
    const float x = CopiedAngle(tracked.x, flipXAxis, invertXAxis, rotationScale.x);
    const float y = CopiedAngle(tracked.y, flipYAxis, invertYAxis, rotationScale.y);
    const float z = CopiedAngle(tracked.z, flipZAxis, invertZAxis, rotationScale.z);
    if (mode == 0) return engine::Vec3{x, y, z};
    if (mode == 1) return engine::Vec3{z, x, y};
    return engine::Vec3{y, x, z};
}

void copyPositionAndOrientation::OnCreate() {
    // Replaces whatever the field held before. If nothing is found, OnUpdate copies nothing, as
    // this way does not look again.
    if (!asksSharedObjects) TrackedObject = engine::SceneObject::Find(kTrackedObjectName);
}

void copyPositionAndOrientation::OnStart() {
    if (!asksSharedObjects) return;
    // Assigns only what was found, so that a failed search keeps an object already set in the
    // field.
    if (const engine::Ref<engine::SceneObject> shared = FindSharedObject(kTrackedObjectName)) TrackedObject = shared;
}

void copyPositionAndOrientation::OnUpdate() {
    if (!TrackedObject) {
        // The selfie copy looks again, and copies from the next frame on.
        if (asksSharedObjects) TrackedObject = FindSharedObject(kTrackedObjectName);
        return;
    }
    const engine::Transform& tracked = TrackedObject->transform();
    if (usePosition) {
        // Whichever space it is read in, the result is written as a local position, so this
        // object's parent still shifts it.
        const engine::Vec3 from = asksSharedObjects ? tracked.position() : tracked.localPosition();
        if (const auto position = PositionFrom(from)) transform().SetLocalPosition(*position);
    }
    if (useRotation) {
        if (const auto angles = AnglesFrom(tracked.localEulerAngles())) transform().SetLocalEulerAngles(*angles);
    }
}

void copyVisibility::Describe(engine::Type<copyVisibility>& type) {
    type.Field("TrackedObject", &copyVisibility::TrackedObject);
}

void copyVisibility::OnUpdate() { object().SetActive(TrackedObject->activeSelf()); }

void ObjectBillboard::Describe(engine::Type<ObjectBillboard>& type) {
    type.Field("TrackedObject", &ObjectBillboard::TrackedObject)
        .Field("referenceCamera", &ObjectBillboard::referenceCamera)
        .Field("reverseFace", &ObjectBillboard::reverseFace)
        .Field("axis", &ObjectBillboard::axis)
        .Field("followsTrackedObject", &ObjectBillboard::followsTrackedObject);
}

void ObjectBillboard::OnCreate() {
    if (followsTrackedObject) {
        if (!TrackedObject) TrackedObject = engine::SceneObject::Find(kTrackedObjectName);
    } else if (!referenceCamera) {
        referenceCamera = engine::Camera::Main();
    }
}

void ObjectBillboard::OnLateUpdate() {
    if (followsTrackedObject) {
        const engine::Vec3 tracked = TrackedObject->transform().localEulerAngles();
        // The tracked roll is dropped and its yaw becomes a roll the other way: (10, 20, 5) gives
        // (10, 0, -20).
        transform().SetLocalEulerAngles({tracked.x, 0, -tracked.y});
        return;
    }
    // Uses the camera's turn, not its position, so objects anywhere on the screen face the same
    // way instead of each turning towards the camera.
    const engine::Quat turn = referenceCamera->transform().rotation();
    const engine::Vec3 facing = turn * (reverseFace ? engine::Vec3::Forward : engine::Vec3::Back);
    // LookAt takes a point, hence the own position plus the direction. The up vector is turned
    // with the camera too, so the object rolls along with it.
    transform().LookAt(transform().position() + facing, turn * AxisVector(axis));
}

void GetAverageRotation::Describe(engine::Type<GetAverageRotation>& type) {
    type.Field("m_numFrames", &GetAverageRotation::m_numFrames)
        .Field("m_deltaRotation", &GetAverageRotation::m_deltaRotation);
}

void GetAverageRotation::OnCreate() {
    // A negative count becomes 0, which must happen before the cast to an unsigned size; OnUpdate
    // then has no window to fill.
    const auto frames = static_cast<std::size_t>(
        engine::Bounded(std::max(0, m_numFrames.Value()), 0, kMostAveragedFrames, Path(), "m_numFrames"));
    // Zeros stand for frames not yet seen, so the sum is usable before the window has filled.
    m_rotationValues.assign(frames, engine::Vec3{});
    m_deltaRotationValues.assign(frames, engine::Vec3{});
    // Has to stay one slot ahead of m_previousIndex. OnUpdate moves both by one, so the previous
    // slot is the one written the frame before.
    m_currentIndex = 1;
    m_previousIndex = 0;
    m_initialOrientation = engine::Quat::Identity;
}

void GetAverageRotation::OnEnable() { m_initialOrientation = transform().localRotation(); }

void GetAverageRotation::OnUpdate() {
    const int frames = static_cast<int>(m_rotationValues.size());
    // The write index starts at 1: a window of fewer than two frames has nowhere to write.
    if (frames < 2) return;
    // The inverse of the reference on the left leaves the turn made since enabling, which is zero
    // on each axis while the object has not moved.
    const engine::Vec3 turned = (m_initialOrientation.Inverse() * transform().localRotation()).EulerAngles();
    const auto current = static_cast<std::size_t>(m_currentIndex);
    m_rotationValues[current] = {Signed(turned.x), Signed(turned.y), Signed(turned.z)};
    m_deltaRotationValues[current] = m_rotationValues[current] - m_rotationValues.at(m_previousIndex);
    // A sum, not divided by the frame count. With 3 slots and angles 10, 20, 30, 40 on one axis,
    // the changes are 10 each; the fourth overwrites the first, and the sum stays 30, which is 40
    // - 10.
    engine::Vec3 sum;
    for (const engine::Vec3& delta : m_deltaRotationValues) sum = sum + delta;
    Write(m_deltaRotation, sum);
    m_currentIndex = (m_currentIndex + 1) % frames;
    m_previousIndex = (m_previousIndex + 1) % frames;
}

}  // namespace Variables
