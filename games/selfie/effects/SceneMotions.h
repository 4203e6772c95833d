#pragma once

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class CapsuleCollider;
class LineRenderer;
class Rigidbody;
}  // namespace engine

// Small motions that scene objects give themselves: pushes from a moving parent, gravity of their own, clamped turns,
// stretches between two points, a slow spin and a rising pile.

namespace Selfie {

/// Pushes its body against its parent's movement, as if left behind by it.
class ApplyParentForce final : public engine::Component {
public:
    static void Describe(engine::Type<ApplyParentForce>&) {}

    static constexpr float kForcePerUnit = 50000;

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Rigidbody> body;
    engine::Vec3 lastParentPosition;
};

/// Its body falls by a gravity of its own, a share of the common one, in place of the world's.
class GravityMachine final : public engine::Component {
public:
    static void Describe(engine::Type<GravityMachine>& type);

    static constexpr float globalGravity = -9.81f;
    float gravityScale = 1;

private:
    void OnEnable() override;
    void OnFixedUpdate() override;

    engine::Ref<engine::Rigidbody> body;
};

/// Turns, on each chosen axis, a share of the shortest way towards its target angles each frame.
class RotationClamp final : public engine::Component {
public:
    static void Describe(engine::Type<RotationClamp>& type);

    /// `angle` moved by `rate` (within 0 to 1) of the shortest turn to `target`, in degrees.
    static float Towards(float angle, float target, float rate);

    bool clampRotationX = false;
    bool clampRotationY = false;
    bool clampRotationZ = false;
    engine::Vec3 rotationTarget;
    float interpolationRate = 0.2f;  ///< A share a frame.

private:
    void OnUpdate() override;
};

/// A line from `start` to `target`, with a capsule around it that takes touches and contacts.
class AttachLineRenderer final : public engine::Component {
public:
    static void Describe(engine::Type<AttachLineRenderer>& type);

    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> target;
    float LineWidth = 0.1f;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::CapsuleCollider> capsule;
};

/// A cube stretched from `start` to `end`.
class StretchCube final : public engine::Component {
public:
    static void Describe(engine::Type<StretchCube>& type);

    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    float factor = 1;

private:
    void OnUpdate() override;
};

/// Spins slowly about its own up axis.
class SlowRotator final : public engine::Component {
public:
    static void Describe(engine::Type<SlowRotator>& type);

    static constexpr float kDegreesASecond = 3;
    float speed = kDegreesASecond;

private:
    void OnStart() override { speed = kDegreesASecond; }
    void OnUpdate() override;
};

/// A pile that rises from its start height to its top, slowing as it nears it, after a delay in frames.
class GoldPileAnimator final : public engine::Component {
public:
    static void Describe(engine::Type<GoldPileAnimator>& type);

    float StartHeight = 0;
    float MaxHeight = 1;
    float Speed = 0.01f;  ///< Units a frame, far from the top.
    int Delay = 0;        ///< Frames before it rises.

private:
    void OnCreate() override;
    void OnUpdate() override;

    int frames = 0;
    float SpeedDampener = 1;
    float PosZ = 0;
};

/// Keeps its box collider on from the start, whatever the template left.
class KeepBoxCollider final : public engine::Component {
public:
    static void Describe(engine::Type<KeepBoxCollider>&) {}

private:
    void OnStart() override;
};

}  // namespace Selfie
