#pragma once

#include <array>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/render/LineRenderer.h"

namespace Kestro {

/// A control point of a curved line: a child of the line's object that its clip moves.
class CurvedLinePoint final : public engine::Component {
public:
    static void Describe(engine::Type<CurvedLinePoint>& type);

    bool showGizmo = true;
    float gizmoSize = 0.1f;
    engine::Color gizmoColor{1, 0, 0, 0.5f};
};

/// A web line from the hero's hand: a smooth line through its control points, which can be drawn straight towards
/// the place it is attached to, or out towards guide objects. A frame in which nothing moved leaves the line alone.
class CurvedLineRenderer final : public engine::Component {
public:
    static void Describe(engine::Type<CurvedLineRenderer>& type);

    static constexpr int kGuides = 7;

    const std::vector<engine::Ref<CurvedLinePoint>>& LinePoints() const { return linePoints; }
    bool IsAttached() const { return isAttached; }
    /// Whether the line's material takes light: any shader but an "Unlit" one.
    bool GeneratesLightingData() const { return generateLightingData; }
    const std::vector<engine::Vec3>& LinePositions() const { return linePositions; }
    int Refreshes() const { return refreshes; }

    void Attach(engine::Vec3 target, float duration);
    void ForceStop();
    void ResetWeb();
    void UpdateLineRenderer();
    /// Over `duration`, the line becomes straight.
    engine::Routine Straighten(float duration);
    /// Starts `Straighten`; the line's "On" clip calls it by name with the attach time.
    void StartStraighten(float duration) { StartRoutine(Straighten(duration)); }

    float lineSegmentSize = 0.15f;
    float lineWidth = 0.1f;
    bool useCustomEndWidth = false;
    float endWidth = 0.1f;
    bool autoUpdate = true;
    bool allowWidthEditOnCurveGraph = true;
    bool showGizmos = true;
    float gizmoSize = 0.1f;
    engine::Color gizmoColor{1, 0, 0, 0.5f};
    float WebLineStraightAmount = 0;
    float WebLineOutAmount = 0;
    std::vector<engine::Ref<engine::SceneObject>> out_interpolation_points =
        std::vector<engine::Ref<engine::SceneObject>>(kGuides);
    engine::Vec3 EndPoint{5, 10, 10};
    engine::Ref<engine::Transform> handBone;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void GetPoints();
    void SetPointsToLine();
    void MaterialStep();
    bool Unchanged(float wantedEnd) const;
    /// Each control point needs a guide to be drawn out towards. Content that gives fewer is not drawn out at all,
    /// and the first time that is said.
    bool HasGuidesFor(std::size_t points);

    std::vector<engine::Ref<CurvedLinePoint>> linePoints;
    std::vector<engine::Vec3> linePositions, linePositionsInitial, linePositionsOld, linePositionsStraight;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Material> lineRendererMaterial;
    float oldLineWidth = 0, oldEndWidth = 0, oldLineRendererStartWidth = 0, oldLineRendererEndWidth = 0;
    engine::Vec3 StartPoint;
    float timeElapsed = 0, timeLeft = 0;
    bool Initialized = false;
    bool isAttached = false;
    bool generateLightingData = false;
    bool saidGuidesAreFew = false;
    int refreshes = 0;
    engine::Ref<engine::Animator> m_Animator;
};

/// A straight web from a hand to a target, for a while.
class WebSling final : public engine::Component {
public:
    static void Describe(engine::Type<WebSling>& type);

    bool IsAttached() const { return isAttached; }
    void Attach(engine::Vec3 target, float duration);
    void ForceStop();

    engine::Ref<engine::Transform> handBone;
    engine::Vec3 target;

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine Detach(float duration);

    engine::Ref<engine::LineRenderer> lineRenderer;
    bool isAttached = false;
};

}  // namespace Kestro
