/*
 * Turns a row of world points into a flat band of triangles, built anew for each draw. The base
 * class asks the virtual WorldPoints() for the points, for the bounds as well as for drawing, and
 * widens them across the line of sight. The line takes its points from a list, the trail from
 * positions that it records in OnLateUpdate() and drops by age.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"

namespace engine {
namespace {

// In perspective the direction differs from point to point, so the band may twist along its
// length; an orthographic camera has one for all.
Vec3 SightLine(const Camera* camera, Vec3 point) {
    if (!camera) return Vec3::Forward;
    return camera->orthographic ? camera->transform().forward() : point - camera->transform().position();
}

}  // namespace

void BandRenderer::Describe(Type<BandRenderer>& type) {
    type.Base<Renderer>()
        .Field("startWidth", &BandRenderer::startWidth)
        .Field("endWidth", &BandRenderer::endWidth)
        .Field("widthMultiplier", &BandRenderer::widthMultiplier)
        .Field("startColor", &BandRenderer::startColor)
        .Field("endColor", &BandRenderer::endColor);
}

Bounds BandRenderer::localBounds() const { return bounds().Transformed(transform().worldToLocal()); }

Bounds BandRenderer::bounds() const {
    const MeshData line{WorldPoints()};
    if (line.positions.empty()) return {transform().position()};
    const Bounds thin = line.bounds();
    // The band may turn any way, so every axis grows by the larger width: widths 1 and 0.5 with a
    // multiplier of 2 add 2, which is 1 on either side.
    return {thin.center, thin.size + Vec3::One * (std::max(startWidth, endWidth) * widthMultiplier)};
}

void BandRenderer::Draw(Painter& painter) {
    std::vector<Vec3> points = WorldPoints();
    // Equal neighbours have no direction between them. Without them, two or more points also mean
    // a total length above zero, by which `share` is divided.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) return;

    std::vector<float> travelled{0};
    for (std::size_t i = 1; i < points.size(); ++i)
        travelled.push_back(travelled.back() + Distance(points[i - 1], points[i]));

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Vec3 before = i > 0 ? (points[i] - points[i - 1]).Normalized() : Vec3{};
        const Vec3 after = i + 1 < points.size() ? (points[i + 1] - points[i]).Normalized() : Vec3{};
        const float share = travelled[i] / travelled.back();
        const float halfWidth = Math::Lerp(startWidth, endWidth, share) * widthMultiplier / 2;
        // The missing neighbour of an end point counts as zero, so an end follows its one segment
        // and an inner point the average of two.
        const Vec3 side = Cross(SightLine(painter.camera(), points[i]), before + after).Normalized() * halfWidth;
        const Color32 color = Color32::From(Lerp(startColor, endColor, share));
        vertices.push_back({points[i] - side, {share, 0}, color});
        vertices.push_back({points[i] + side, {share, 1}, color});
        // For i = 1 this is {0, 1, 3, 3, 2, 0}: two triangles between the last pair of vertices
        // and this one.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i + 1, 2 * i, 2 * i - 2});
    }
    painter.DrawTriangles(vertices, indices, Mat4::Identity, BrushFor(0));
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<BandRenderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> points = positions;
    if (loop && points.size() > 2) points.push_back(points.front());
    if (!useWorldSpace) {
        for (Vec3& point : points) point = transform().TransformPoint(point);
    }
    return points;
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<BandRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateUpdate() {
    for (Point& point : points) point.age += Time::Delta();
    std::erase_if(points, [&](const Point& point) { return point.age > time; });

    const Vec3 here = transform().position();
    if (emitting && (points.empty() || Distance(points.back().position, here) > minVertexDistance))
        points.push_back({here});
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
    std::vector<Vec3> line;
    // The newest recorded point may lag behind by up to minVertexDistance, so the object's own
    // position closes the gap. The recorded points follow backwards, which puts startWidth and
    // startColor at the object.
    if (emitting && !points.empty()) line.push_back(transform().position());
    for (auto point = points.rbegin(); point != points.rend(); ++point) line.push_back(point->position);
    return line;
}

}  // namespace engine
