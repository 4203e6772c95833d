/*
 * Turns a few control points into a rail that can be read by lap fraction at an even pace. The
 * control curve moves unevenly, as each section takes the same share of the parameter whatever its
 * length; `ReIndex` therefore walks it and keeps nodes at equal spacing in `m_linearNodes`.
 * `FindControlNodes` then finds each control point's lap fraction on that baked curve. The baked
 * lookups and the control node queries throw until `ReIndex` has run, and they show changed points
 * only after it runs again.
 */
#include "games/kart/race/track/Spline.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/core/math/Math.h"

namespace Zipwick {
namespace {

using engine::Vec3;

// The number the lap length is divided by; the walk in `ReIndex` may end with slightly more or
// fewer nodes.
constexpr int kBakedNodes = 2048;
// Far finer than the spacing of the baked nodes, so that each kept node lies close to the exact
// spacing.
constexpr float kMeasureStep = 1e-5f;   // of the curve parameter, when baking
constexpr float kLengthStep = 0.001f;   // when `Length` is first asked for
constexpr float kScanStep = 0.000005f;  // of the lap fraction, when finding the control points on the baked curve
constexpr float kDirectionReach = 0.001f;
constexpr int kClosestSamples = 1024;
// Stand for a distance longer than any on a track.
constexpr float kFarAtStart = 9000000;
constexpr float kFarAfterHit = 900000;
constexpr double kDegreesPerRadian = 57.29578;

// Whole sections below `x`; an infinite or undefined `x` gives the smallest index, as the rail has always done.
std::int64_t Section(float x) {
    // Converting such a value to an integer would be undefined behaviour.
    if (!std::isfinite(x)) return std::numeric_limits<int>::min();
    return static_cast<std::int64_t>(std::floor(x));
}

// `%` keeps the sign of its left side, hence the second step: -1 of 8 gives -1, then 7. `count`
// must be above 0.
std::int64_t Wrap(std::int64_t index, std::int64_t count) { return ((index % count) + count) % count; }

Vec3 NormalizedOrZero(Vec3 v) {
    const float length = v.Length();
    // A direction this short is mostly rounding, and dividing by its length could give a
    // meaningless result.
    return length > 1e-5f ? v / length : Vec3::Zero;
}

}  // namespace

Spline::Span Spline::ControlSpan(float t) const {
    const auto count = static_cast<std::int64_t>(points.size());
    const std::int64_t sections = closed ? count : count - 3;
    // The cap keeps t = 1 in the last section, with u = 1, instead of opening one past the end. On
    // a closed rail of 8 points, t = 0.3 gives 2.4: section 2, u = 0.4, between points 2 and 3,
    // with points 1 and 4 as outer neighbours.
    const std::int64_t k = std::min(Section(static_cast<float>(sections) * t), sections - 1);
    std::int64_t base = k - 1;
    if (base < 0) base += sections;
    const float u = static_cast<float>(sections) * t - static_cast<float>(k);
    return {PointByIndex(base), PointByIndex(base + 1), PointByIndex(base + 2), PointByIndex(base + 3), u};
}

SplineNode Spline::GetNonUniformNode(float t) const {
    // `ControlSpan` needs four points, so smaller sets are answered here; with three, the middle
    // one stands for the whole curve.
    switch (points.size()) {
        case 0: return {};
        case 1: return points[0];
        case 2: return SplineNode::Lerp(points[0], points[1], t);
        case 3: return points[1];
        default: break;
    }
    const Span span = ControlSpan(t);
    return SplineNode::Interpolate(span.p0, span.p1, span.p2, span.p3, span.u);
}

Vec3 Spline::NonUniformPosition(float t) const {
    // These cases must match those of `GetNonUniformNode`: `ReIndex` measures with this method and
    // keeps nodes from the other, at the same parameter.
    switch (points.size()) {
        case 0: return SplineNode{}.position;
        case 1: return points[0].position;
        case 2: return SplineNode::Lerp(points[0], points[1], t).position;
        case 3: return points[1].position;
        default: break;
    }
    const Span span = ControlSpan(t);
    return SplineNode::InterpolatedPosition(span.p0, span.p1, span.p2, span.p3, span.u);
}

const SplineNode& Spline::PointByIndex(long long index) const {
    // Wrapping lets a span run across the finish line. There must be at least one point.
    return points[static_cast<std::size_t>(Wrap(index, static_cast<std::int64_t>(points.size())))];
}

Spline::Span Spline::BakedSpan(float t) const {
    const auto count = static_cast<std::int64_t>(m_linearNodes.size());
    if (count == 0) throw std::logic_error("The rail has not been baked");
    const std::int64_t sections = closed ? count : count - 3;
    std::int64_t k = std::min(Section(static_cast<float>(sections) * t), sections - 1);
    if (k <= -1) k += count;
    std::int64_t base = k - 1;
    if (base < 0) base += count;
    // With 2048 nodes on a closed rail, t = 0.2501 gives about 512.2: the span starts at node 511,
    // and the result lies a fifth of the way from node 512 to 513.
    const float u = static_cast<float>(sections) * t - static_cast<float>(k);
    const auto node = [&](int j) -> const SplineNode& {
        return m_linearNodes[static_cast<std::size_t>(Wrap(base + j, count))];
    };
    return {node(0), node(1), node(2), node(3), u};
}

SplineNode Spline::GetNode(float t) const {
    const Span span = BakedSpan(t);
    return SplineNode::Interpolate(span.p0, span.p1, span.p2, span.p3, span.u);
}

Vec3 Spline::BakedPosition(float t) const {
    const Span span = BakedSpan(t);
    return SplineNode::InterpolatedPosition(span.p0, span.p1, span.p2, span.p3, span.u);
}

std::vector<SplineNode> Spline::GetNodes(float t1, float t2, int stepCount) const {
    if (t1 < 0) t1 += 1;
    if (t2 < 0) t2 += 1;
    std::vector<SplineNode> nodes{GetNode(std::fmod(t1, 1.0f))};
    // An end at or before the start means a stretch across the finish line: from 0.9 to 0.1 in 4
    // steps runs to 1.1 by 0.05. Equal ends give a whole lap.
    const float end = t2 > t1 ? t2 : t2 + 1;
    const float step = (end - t1) / static_cast<float>(stepCount);
    // A step of 0 or less would never reach the end.
    if (!(step > 0)) return nodes;
    // Until a sample lies past the end: one that lands on it exactly is followed by one more.
    do {
        t1 += step;
        // `t1` itself keeps growing past 1, so that the loop can compare it with `end`; only the
        // lookup is brought back into the lap.
        nodes.push_back(GetNode(t1 > 1 ? std::fmod(t1, 1.0f) : t1));
    } while (t1 <= end);
    return nodes;
}

// Dividing by the length is enough to get the place, because the baked nodes are evenly spaced
// along the rail.
SplineNode Spline::GetDistance(float distance) { return GetNode(distance / Length()); }

float Spline::Length() {
    // Measured on the control curve at the first call and kept, since each measurement walks the
    // whole lap.
    if (!m_length) m_length = GetLength(kLengthStep);
    return *m_length;
}

float Spline::GetLength(float step) const {
    float sum = 0;
    Vec3 previous = NonUniformPosition(0);
    for (float x = 0; x < 1; x += step) {
        const Vec3 position = NonUniformPosition(x);
        // Adds up straight chords, which cut the bends, so a smaller step gives a longer and
        // closer length. The first turn adds 0. `step` must be above 0, or the loop would not end.
        sum += engine::Distance(position, previous);
        previous = position;
    }
    return sum;
}

void Spline::ReIndex() {
    // `FindControlNodes` appends to both lists, so they have to start empty.
    m_controlNodeLocs.clear();
    m_controlNodes.clear();
    const float spacing = GetLength(kMeasureStep) / kBakedNodes;

    std::vector<SplineNode> nodes{GetNonUniformNode(0)};
    const Vec3 first = nodes.front().position;
    Vec3 previous = first;
    float c = 0;
    bool done = false;
    // Only the nodes that are kept are made whole: the walk between them reads positions alone.
    while (!done && c <= 1) {
        Vec3 position = NonUniformPosition(c);
        // Moves on until the chord from the last kept node exceeds the spacing. Squared lengths
        // spare a root at each of the many steps. If all positions coincide, the walk runs to the
        // end and only the first node remains.
        while ((position - previous).SqrLength() <= spacing * spacing && c < 1) {
            c += kMeasureStep;
            position = NonUniformPosition(c);
        }
        if (c >= 1) break;
        previous = position;
        // The loop closes once a node lies within one and a half spacings of the first.
        if (c > 0.9f) done = engine::Distance(position, first) - spacing <= spacing / 2;
        nodes.push_back(GetNonUniformNode(c));
    }
    m_linearNodes = std::move(nodes);
    // Reads the baked curve, so it has to follow the assignment of the new nodes.
    FindControlNodes();
}

// Walks the baked curve, and takes the place where it stops coming closer to each control point in turn.
void Spline::FindControlNodes() {
    float best = kFarAtStart;
    std::size_t i = 0;
    // `x` is not set back between points, so the control points have to follow one another along
    // the lap, and the locations found come out in rising order, which `GetLastNodeId` relies on.
    for (float x = 0; i < points.size() && x <= 1; x += kScanStep) {
        const float distance = engine::Distance(BakedPosition(x), points[i].position);
        if (distance < best) {
            best = distance;
            continue;
        }
        // The step before this one was the closest: distances of 0.3, 0.1 and 0.2 choose the
        // second.
        const float location = x - kScanStep;
        // The control point itself takes the tangent of the baked curve, and the copy kept below
        // carries it to `AngleWithNext`. Both lists grow together, so one index serves for both.
        points[i].tangent = GetNode(location).tangent;
        m_controlNodeLocs.push_back(location);
        m_controlNodes.push_back(points[i]);
        ++i;
        // Larger than the distance to the next point, so that the next sample starts a new search.
        best = kFarAfterHit;
    }
}

void Spline::Reset() {
    points.clear();
    // A straight line along z with four points, the smallest set that `ControlSpan` works on.
    for (float z : {3.0f, 6.0f, 9.0f, 12.0f}) points.push_back({.position = {0, 0, z}});
}

Vec3 Spline::FindClosest(Vec3 point) const {
    Vec3 closest;
    float best = std::numeric_limits<float>::max();
    // The answer is one of 1025 samples, not a refined point: on a lap of 1024 units they are
    // about 1 apart. The first of equally close samples wins.
    for (int i = 0; i <= kClosestSamples; ++i) {
        const Vec3 position = GetNode(static_cast<float>(i) / kClosestSamples).position;
        const float distance = (position - point).SqrLength();
        if (distance < best) {
            best = distance;
            closest = position;
        }
    }
    return closest;
}

Vec3 Spline::GetForward(float t) const {
    // The direction of the chord between two places a thousandth of a lap to either side.
    return NormalizedOrZero(GetNode(t + kDirectionReach).position - GetNode(t - kDirectionReach).position);
}

Vec3 Spline::GetRight(float t) const {
    const Vec3 d = GetNode(t + kDirectionReach).position - GetNode(t - kDirectionReach).position;
    return NormalizedOrZero({-d.z, 0, d.x});
}

Vec3 Spline::GetUp(float t) const { return engine::Cross(GetForward(t), GetRight(t)); }

void Spline::InsertControlNode(int index, const SplineNode& node) {
    // An index outside the list, its size included, appends the node; otherwise the node takes
    // that index and the later ones move up.
    if (index >= 0 && index < ControlPointCount()) {
        points.insert(points.begin() + index, node);
    } else {
        points.push_back(node);
    }
}

std::size_t Spline::CheckedIndex(int index) const {
    if (index < 0 || index >= ControlPointCount()) throw std::out_of_range("No control point " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

const SplineNode& Spline::GetControlNode(int id) const {
    const auto count = static_cast<std::int64_t>(m_controlNodes.size());
    if (count == 0) throw std::logic_error("The rail has not been baked");
    // Wraps, so the node after the last is the first, and -1 is the last.
    return m_controlNodes[static_cast<std::size_t>(Wrap(id, count))];
}

float Spline::GetControlNodePos(int id) const {
    const auto count = static_cast<std::int64_t>(m_controlNodeLocs.size());
    if (count == 0) throw std::logic_error("The rail has not been baked");
    return m_controlNodeLocs[static_cast<std::size_t>(Wrap(id, count))];
}

float Spline::GetControlNodePosDistance(int idIni, int idEnd) const {
    const float a = GetControlNodePos(idIni);
    const float b = GetControlNodePos(idEnd);
    // Always measured forwards: from 0.9 to 0.1 is 1.1 - 0.9, or 0.2 of a lap. The same node twice
    // gives 0.
    return (a > b ? b + 1 : b) - a;
}

float Spline::SectionProgress(int idNode, float totalProgress) const {
    const float start = GetControlNodePos(idNode);
    return (totalProgress - start) / (GetControlNodePos(idNode + 1) - start);
}

float Spline::AngleWithNext(int idNode) const {
    const SplineNode& node = GetControlNode(idNode);
    // The tangents are compared in space, so a change of slope counts too; the node's up axis only
    // decides the sign.
    const Vec3 a = node.tangent;
    const Vec3 b = GetControlNode(idNode + 1).tangent;
    const Vec3 axis = node.rotation * Vec3::Up;
    const double lengths = std::sqrt(static_cast<double>(a.SqrLength()) * b.SqrLength());
    if (lengths < 1e-15) return 0;
    const double cosine = std::clamp(Dot(a, b) / lengths, -1.0, 1.0);
    const auto angle = static_cast<float>(std::acos(cosine) * kDegreesPerRadian);
    return Dot(axis, engine::Cross(a, b)) >= 0 ? angle : -angle;
}

int Spline::GetLastNodeId(float perc, int fromId) const {
    const int count = static_cast<int>(m_controlNodeLocs.size());
    if (count == 0) throw std::logic_error("The rail has not been baked");
    if (fromId <= -1) fromId += count;
    // `fromId` is a hint that shortens the search when the caller knows the last node passed. A
    // hint that lies beyond `perc` is dropped, and the search starts at node 0.
    const int start = GetControlNodePos(fromId) > perc ? 0 : fromId;
    for (int i = 0; i < count; ++i) {
        const int index = (start + i) % count;
        // The first node beyond `perc` ends the search, and the one before it is the answer: with
        // nodes at 0, 0.3 and 0.6, 0.4 gives 1, and 0.8 falls through to the last, 2. A place
        // before the first node gives -1.
        if (m_controlNodeLocs[static_cast<std::size_t>(index)] > perc) return index - 1;
    }
    return count - 1;
}

}  // namespace Zipwick
