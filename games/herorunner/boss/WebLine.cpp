/*
 * Keeps a line renderer in step with a row of moving control points, and separately draws a
 * two-point line between a hand and a target. In CurvedLineRenderer an update gathers the
 * children's places, blends them towards a straight run or towards guide objects, compares the
 * result with what was last drawn, and resamples the curve when it differs. Attach resets the
 * blend and fires the clip trigger; Straighten then advances the blend frame by frame for as long
 * as Attach allowed. WebSling has no curve: it rewrites both ends each frame, and a timer lets go
 * of the target.
 */
#include "games/herorunner/boss/WebLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/geometry/Spline.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace Kestro {
namespace {

// Two places closer than 1e-5 units count as the same, since 1e-5 squared is 1e-10.
constexpr float kSame = 1e-10f;  ///< Squared distance.
/// A web drawn finer than this many pieces looks no different, and a tiny segment size must not make millions.
constexpr float kMostPieces = 1000;

/// A smooth curve through the points, sampled about `segment` apart along its length.
std::vector<engine::Vec3> SmoothLine(const std::vector<engine::Vec3>& points, float segment) {
    // A curve needs two points and the division below a positive segment; otherwise the raw points
    // are drawn as they are.
    if (points.size() < 2 || segment <= 0) return points;
    const engine::BakedSpline curve(engine::Spline{points, {}, false});
    // Clamped while still a float, so a huge quotient never reaches the cast to int. A curve of
    // length 1 with segment 0.3 gives ceil(3.33) = 4 pieces, 0.25 apart. A curve of no length
    // still gives one piece, which keeps the division by `pieces` valid.
    const int pieces = static_cast<int>(std::clamp(std::ceil(curve.length() / segment), 1.f, kMostPieces));
    std::vector<engine::Vec3> line;
    line.reserve(pieces + 1);
    // Both ends are included, hence one point more than pieces. Each distance is worked out from
    // `i` rather than by adding steps, so rounding does not pile up.
    for (int i = 0; i <= pieces; ++i) line.push_back(curve.PointAtDistance(curve.length() * float(i) / float(pieces)));
    return line;
}

}  // namespace

void CurvedLinePoint::Describe(engine::Type<CurvedLinePoint>& type) {
    type.Field("showGizmo", &CurvedLinePoint::showGizmo)
        .Field("gizmoSize", &CurvedLinePoint::gizmoSize)
        .Field("gizmoColor", &CurvedLinePoint::gizmoColor);
}

// The name "Straighten" is bound to StartStraighten, not to the coroutine, so a call by name also
// starts the routine on this component.
void CurvedLineRenderer::Describe(engine::Type<CurvedLineRenderer>& type) {
    type.Field("lineSegmentSize", &CurvedLineRenderer::lineSegmentSize)
        .Field("lineWidth", &CurvedLineRenderer::lineWidth)
        .Field("useCustomEndWidth", &CurvedLineRenderer::useCustomEndWidth)
        .Field("endWidth", &CurvedLineRenderer::endWidth)
        .Field("autoUpdate", &CurvedLineRenderer::autoUpdate)
        .Field("allowWidthEditOnCurveGraph", &CurvedLineRenderer::allowWidthEditOnCurveGraph)
        .Field("showGizmos", &CurvedLineRenderer::showGizmos)
        .Field("gizmoSize", &CurvedLineRenderer::gizmoSize)
        .Field("gizmoColor", &CurvedLineRenderer::gizmoColor)
        .Field("WebLineStraightAmount", &CurvedLineRenderer::WebLineStraightAmount)
        .Field("WebLineOutAmount", &CurvedLineRenderer::WebLineOutAmount)
        .Field("out_interpolation_points", &CurvedLineRenderer::out_interpolation_points)
        .Field("EndPoint", &CurvedLineRenderer::EndPoint)
        .Field("handBone", &CurvedLineRenderer::handBone)
        .Method("ResetWeb", &CurvedLineRenderer::ResetWeb)
        .Method("ForceStop", &CurvedLineRenderer::ForceStop)
        .Method("UpdateLineRenderer", &CurvedLineRenderer::UpdateLineRenderer)
        .Method("Straighten", &CurvedLineRenderer::StartStraighten);
}

void CurvedLineRenderer::OnCreate() {
    lineRenderer = object().GetComponent<engine::LineRenderer>();
    m_Animator = object().GetComponent<engine::Animator>();
}

// The time and the end point are set before the trigger, because the clip it fires leads to
// Straighten, which counts `timeLeft` down.
void CurvedLineRenderer::Attach(engine::Vec3 target, float duration) {
    timeLeft = duration;
    EndPoint = target;
    isAttached = true;
    ResetWeb();
    if (m_Animator) m_Animator->SetTrigger("On");
}

// Stops a running Straighten where it is: the straight amount keeps its last value until ResetWeb
// clears it.
void CurvedLineRenderer::ForceStop() {
    isAttached = false;
    StopAllRoutines();
}

// The initial places exist only after the first GetPoints; before that the loop has nothing to
// copy. The two size checks also cover a change in the number of control points since then.
void CurvedLineRenderer::ResetWeb() {
    WebLineStraightAmount = 0;
    timeElapsed = 0;
    for (std::size_t i = 0; i < linePositions.size() && i < linePositionsInitial.size(); ++i) {
        linePositions[i] = linePositionsInitial[i];
    }
}

void CurvedLineRenderer::UpdateLineRenderer() {
    GetPoints();
    SetPointsToLine();
    MaterialStep();
}

void CurvedLineRenderer::OnUpdate() {
    if (autoUpdate) UpdateLineRenderer();
    // Done after the update, so the points read this frame are those from before the move.
    if (handBone && lineRenderer) lineRenderer->transform().SetPosition(handBone->position());
}

// Rebuilds the points from the children on each call, so children may be added or removed at run
// time. Blending starts from the transforms' present places, never from last frame's blended
// result.
void CurvedLineRenderer::GetPoints() {
    linePoints.clear();
    for (const engine::Ref<engine::Transform>& child : transform().Children()) {
        if (const engine::Ref<CurvedLinePoint> point = child->object().GetComponent<CurvedLinePoint>()) {
            linePoints.push_back(point);
        }
    }
    const std::size_t count = linePoints.size();
    linePositions.resize(count);
    for (std::size_t j = 0; j < count; ++j) linePositions[j] = linePoints[j]->transform().position();
    linePositionsStraight.resize(count);
    // Taken before the loop below changes the first position, since each straight place is
    // measured from it.
    if (count > 0) StartPoint = linePositions[0];
    const float straight = std::clamp(WebLineStraightAmount, 0.0f, 1.0f);
    const float out = std::clamp(WebLineOutAmount, 0.0f, 1.0f);
    // The amount is tested first, so a line that is not being drawn out never reports missing
    // guides.
    const bool drawsOut = WebLineOutAmount > 0 && HasGuidesFor(count);
    for (std::size_t j = 0; j < count; ++j) {
        // The straight reference stops one step short of the target.
        linePositionsStraight[j] = StartPoint + (EndPoint - StartPoint) * (float(j) / float(count));
        linePositions[j] = linePositions[j] + (linePositionsStraight[j] - linePositions[j]) * straight;
        // Drawing out starts from the straight place and replaces the blend above, so the straight
        // amount has no effect while this is on. A null guide leaves its point on the straight
        // place.
        if (drawsOut) {
            const engine::Ref<engine::SceneObject>& guide = out_interpolation_points[j];
            const engine::Vec3 toward = guide ? guide->transform().position() : linePositionsStraight[j];
            linePositions[j] = linePositionsStraight[j] + (toward - linePositionsStraight[j]) * out;
        }
    }
    // Runs once, on the first call. It reads the transforms again because `linePositions` may
    // already be blended by now.
    if (Initialized) return;
    Initialized = true;
    linePositionsInitial.resize(count);
    for (std::size_t j = 0; j < count; ++j) linePositionsInitial[j] = linePoints[j]->transform().position();
}

bool CurvedLineRenderer::HasGuidesFor(std::size_t points) {
    const std::size_t guides = out_interpolation_points.size();
    if (points <= guides) return true;
    // The exchange sets the flag and returns its old value, so one component logs this once rather
    // than every frame.
    if (!std::exchange(saidGuidesAreFew, true)) {
        engine::Log::Error("{}: a web line of {} control points has only {} guide objects, and is not drawn out",
                           object().Path(), points, guides);
    }
    return false;
}

// Needs a line renderer, which SetPointsToLine checks before calling. The comparison is with the
// points last drawn, not with last frame's, so a slow drift adds up until it passes the threshold
// and is drawn.
bool CurvedLineRenderer::Unchanged(float wantedEnd) const {
    if (lineRenderer->startWidth != lineWidth || lineRenderer->endWidth != wantedEnd) return false;
    if (linePositionsOld.size() != linePositions.size()) return false;
    for (std::size_t i = 0; i < linePositions.size(); ++i) {
        if ((linePositions[i] - linePositionsOld[i]).SqrLength() >= kSame) return false;
    }
    return true;
}

void CurvedLineRenderer::SetPointsToLine() {
    if (!lineRenderer) lineRenderer = object().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    if (allowWidthEditOnCurveGraph) {
        // A width changed on the renderer is taken over only if this component's own width has not
        // changed since the last redraw; otherwise the component wins. With both at 0.1, setting
        // the renderer to 0.3 makes `lineWidth` 0.3.
        if (lineWidth == oldLineWidth && lineRenderer->startWidth != oldLineRendererStartWidth) {
            lineWidth = lineRenderer->startWidth;
        }
        if (endWidth == oldEndWidth && lineRenderer->endWidth != oldLineRendererEndWidth) {
            endWidth = lineRenderer->endWidth;
            // An end width that differs from the start must be marked as custom, or the next line
            // would overwrite it with `lineWidth`.
            if (endWidth != lineWidth) useCustomEndWidth = true;
        }
    }
    const float wantedEnd = useCustomEndWidth ? endWidth : lineWidth;
    if (Unchanged(wantedEnd)) return;
    // The control points are remembered, not the sampled curve, because Unchanged compares control
    // points.
    linePositionsOld = linePositions;
    lineRenderer->positions = SmoothLine(linePositions, lineSegmentSize);
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = wantedEnd;
    oldLineWidth = lineWidth;
    oldEndWidth = endWidth;
    oldLineRendererStartWidth = lineRenderer->startWidth;
    oldLineRendererEndWidth = lineRenderer->endWidth;
    ++refreshes;
}

void CurvedLineRenderer::MaterialStep() {
    if (!lineRenderer) lineRenderer = object().GetComponent<engine::LineRenderer>();
    if (!lineRenderer) return;
    const engine::Ref<engine::Material> material = lineRenderer->sharedMaterial();
    // The shader name is looked up only when the material changes. No material counts as taking no
    // light.
    if (material == lineRendererMaterial) return;
    generateLightingData = material && !material->shader().name().starts_with("Unlit");
    lineRendererMaterial = material;
}

// `timeLeft` from Attach decides how long this runs, `duration` how fast the line straightens.
// Attached for 1 second with a duration of 0.5, it is straight halfway through and stays clamped
// at 1 for the rest.
engine::Routine CurvedLineRenderer::Straighten(float duration) {
    while (timeLeft >= 0) {
        timeElapsed += engine::Time::Delta();
        timeLeft -= engine::Time::Delta();
        WebLineStraightAmount = std::clamp(timeElapsed / duration, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
}

void WebSling::Describe(engine::Type<WebSling>& type) {
    type.Field("handBone", &WebSling::handBone).Method("ForceStop", &WebSling::ForceStop);
}

void WebSling::OnCreate() {
    lineRenderer = object().GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->positions = {engine::Vec3{}, engine::Vec3{}};
    // Without a parent, the line no longer moves along with the object it was created under.
    transform().SetParent(nullptr);
    transform().SetPosition({});
}

void WebSling::Attach(engine::Vec3 aim, float duration) {
    target = aim;
    isAttached = true;
    StartRoutine(Detach(duration));
}

// The wait belongs to this component, so ForceStop ends it together with the attachment.
engine::Routine WebSling::Detach(float duration) {
    co_await engine::Seconds(duration);
    isAttached = false;
}

void WebSling::ForceStop() {
    isAttached = false;
    StopAllRoutines();
}

void WebSling::OnUpdate() {
    if (!lineRenderer) return;
    // When not attached both ends lie on the origin, which leaves a line of no length instead of
    // switching the renderer off.
    lineRenderer->positions = {isAttached && handBone ? handBone->position() : engine::Vec3{},
                               isAttached ? target : engine::Vec3{}};
}

}  // namespace Kestro
