#pragma once

#include <vector>

#include "platform/render/LineRenderer.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// One point of a rope's chain; its velocity is how far it moved in the last step.
struct RopeSegment {
    explicit RopeSegment(engine::Vec3 position) : posNow(position), posOld(position) {}

    engine::Vec3 posNow, posOld;
};

/// A rope hung between two objects: a chain of points that falls each physics step and is then pulled back to its
/// length by repeated passes, drawn as a line every frame.
class Rope final : public engine::Component {
public:
    static void Describe(engine::Type<Rope>& type);

    float ropeSegLen = 0.25f;  ///< World units between neighbouring points.
    int segmentLength = 35;    ///< Points, at least two.
    float lineWidth = 0.1f;
    engine::Ref<engine::SceneObject> RopeStartConstraintObject, RopeEndConstraintObject;

    const std::vector<RopeSegment>& Segments() const { return ropeSegments; }

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
};

/// A rope between two transforms whose drawn line also wobbles, and whose end can be put back where it started.
class RopeBridge final : public engine::Component {
public:
    static void Describe(engine::Type<RopeBridge>& type);

    /// Puts the end back at once.
    void DoReset();

    bool Reset = false;  ///< Asks the next physics step to put the end back.
    engine::Ref<engine::Transform> StartPoint, EndPoint;
    float simTension = 0.25f;  ///< World units between neighbouring points.
    float simGravity = -1;
    float simGravityX = 0;
    int segmentLength = 20;
    float lineWidth = 0.1f;
    float SinVar1 = 0.5f;     ///< Height of the drawn wobble.
    float SinVarSpeed = 1;    ///< Radians a second.
    float dampentest = 0.5f;  ///< Share of an inner pair's error that each of its points moves.

    const std::vector<RopeSegment>& Segments() const { return ropeSegments; }

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    engine::Vec3 EndStartPoint;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
};

}  // namespace Kestro
