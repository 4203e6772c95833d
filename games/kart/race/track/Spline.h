#pragma once

#include <optional>
#include <vector>

#include "games/kart/race/track/SplineNode.h"

namespace Zipwick {

/// The track's rail: a closed Catmull-Rom curve through the control points, baked into about 2048 evenly spaced
/// nodes so that equal steps of the lap fraction are nearly equal steps along the track.
///
///     Spline rail;
///     rail.points = ControlPointsOf(track);
///     rail.ReIndex();                        // once, when the track loads: some hundred thousand evaluations
///     Vec3 kart = rail.GetNode(lapDistance / lapLength).position;
///
/// A race only reads it. The queries on control nodes need `ReIndex` first, and wrap every index.
class Spline {
public:
    bool closed = true;
    std::vector<SplineNode> points;  ///< Control points, in lap order.

    /// Rebuilds the baked nodes and each control point's lap fraction from `points`.
    void ReIndex();
    /// Four points along z, for a track that is being laid out.
    void Reset();

    /// The baked curve at lap fraction `t` in [0, 1]: four reads and one evaluation, with no search.
    SplineNode GetNode(float t) const;
    /// From `t1` forward to `t2`, wrapping past 1: normally `stepCount` + 1 nodes.
    std::vector<SplineNode> GetNodes(float t1, float t2, int stepCount) const;
    /// The curve through the control points at its own parameter, which is not even along the track.
    SplineNode GetNonUniformNode(float t) const;
    SplineNode GetDistance(float distance);

    float Length();  ///< Measured on first use and kept.
    float GetLength(float step) const;
    engine::Vec3 FindClosest(engine::Vec3 point) const;

    engine::Vec3 GetForward(float t) const;
    engine::Vec3 GetBackward(float t) const { return -GetForward(t); }
    engine::Vec3 GetRight(float t) const;
    engine::Vec3 GetLeft(float t) const { return -GetRight(t); }
    engine::Vec3 GetUp(float t) const;
    engine::Vec3 GetDown(float t) const { return -GetUp(t); }

    const SplineNode& GetControlPoint(int index) const { return points.at(index); }
    void SetControlNode(int index, const SplineNode& node) { points.at(index) = node; }
    void InsertControlNode(int index, const SplineNode& node);
    void RemoveControlNode(int index) { points.erase(points.begin() + CheckedIndex(index)); }
    int ControlPointCount() const { return static_cast<int>(points.size()); }

    const SplineNode& GetControlNode(int id) const;
    float GetControlNodePos(int id) const;
    /// Forward from the first to the second, wrapping past 1.
    float GetControlNodePosDistance(int idIni, int idEnd) const;
    /// How far `totalProgress` lies into the section that starts at `idNode`, as a fraction of it.
    float SectionProgress(int idNode, float totalProgress) const;
    /// Signed degrees between this control node's tangent and the next one's, about this node's up.
    float AngleWithNext(int idNode) const;
    /// The section that holds `perc`, searched from the caller's last one.
    int GetLastNodeId(float perc, int fromId) const;

    const std::vector<SplineNode>& linearNodes() const { return m_linearNodes; }
    const std::vector<float>& controlNodeLocs() const { return m_controlNodeLocs; }

private:
    /// The four nodes around a place on the curve, and how far it lies between the middle two.
    struct Span {
        const SplineNode &p0, &p1, &p2, &p3;
        float u;
    };
    Span ControlSpan(float t) const;  ///< Of four control points or more.
    Span BakedSpan(float t) const;
    engine::Vec3 NonUniformPosition(float t) const;
    engine::Vec3 BakedPosition(float t) const;

    const SplineNode& PointByIndex(long long index) const;
    std::size_t CheckedIndex(int index) const;
    void FindControlNodes();

    std::optional<float> m_length;
    std::vector<SplineNode> m_linearNodes;
    std::vector<float> m_controlNodeLocs;    ///< Ascending; the first is 0.
    std::vector<SplineNode> m_controlNodes;  ///< The control points, with the baked curve's tangent.
};

}  // namespace Zipwick
