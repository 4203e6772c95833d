/*
 * Clips and grows outlines with the Clipper library, which works on integers. Points are checked,
 * scaled to whole numbers and handed to Clipper, and its result is scaled back to floats. The
 * check has to come before the rounding, since a coordinate that is not a number has no whole
 * value to turn into.
 */
#include "platform/geometry/Polygons.h"

#include <fmt/format.h>
#include <clipper.hpp>

#include <cmath>
#include <stdexcept>

namespace engine::Polygons {
namespace {

constexpr double kScale = 1e6;                       // Clipping works on whole numbers: a unit is a million of them.
constexpr double kRoundness = 0.25 * kScale / 1000;  // How closely a round corner follows its arc.

constexpr double kFarthest = 1e9;  // Units from the origin that a point may lie.

// A comparison with a value that is not a number is false, so such a point fails here too. At the
// limit, 1e9 units become 1e15, which fits 64 bits.
bool IsUsable(Vec2 point) { return std::abs(point.x) <= kFarthest && std::abs(point.y) <= kFarthest; }

ClipperLib::cInt Whole(float coordinate) { return ClipperLib::cInt(std::llround(coordinate * kScale)); }

ClipperLib::Path ToPath(const Polygon& polygon) {
    ClipperLib::Path path;
    path.reserve(polygon.size());
    for (const Vec2& point : polygon) {
        if (!IsUsable(point))
            throw std::invalid_argument(fmt::format("A polygon's point ({}, {}) cannot be clipped", point.x, point.y));
        path.push_back({Whole(point.x), Whole(point.y)});
    }
    return path;
}

ClipperLib::Paths ToPaths(const std::vector<Polygon>& polygons) {
    ClipperLib::Paths paths;
    for (const Polygon& polygon : polygons) {
        if (polygon.size() >= 3) paths.push_back(ToPath(polygon));
    }
    return paths;
}

std::vector<Polygon> FromPaths(const ClipperLib::Paths& paths) {
    std::vector<Polygon> polygons;
    for (const ClipperLib::Path& path : paths) {
        Polygon& polygon = polygons.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            polygon.push_back({float(point.X / kScale), float(point.Y / kScale)});
    }
    return polygons;
}

// Indexed by the value of PolygonOperation, so the order must match that enum.
constexpr ClipperLib::ClipType kTypes[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion, ClipperLib::ctDifference,
                                           ClipperLib::ctXor};

}  // namespace

std::vector<Polygon> Clip(const std::vector<Polygon>& subjects, const std::vector<Polygon>& clips,
                          PolygonOperation operation) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(subjects), ClipperLib::ptSubject, true);
    clipper.AddPaths(ToPaths(clips), ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(kTypes[static_cast<int>(operation)], result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return FromPaths(result);
}

std::vector<Polygon> Offset(const std::vector<Polygon>& polygons, float distance) {
    // Written as a negation so that a distance that is not a number is refused as well.
    if (!(std::abs(distance) <= kFarthest))
        throw std::invalid_argument(fmt::format("Polygons cannot grow by {}", distance));
    ClipperLib::ClipperOffset offset(2, kRoundness);
    offset.AddPaths(ToPaths(polygons), ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, double(distance) * kScale);
    return FromPaths(result);
}

float SignedArea(const Polygon& polygon) {
    double twice = 0;
    // `j` trails `i` by one and starts at the last point, which adds the closing edge. For an
    // empty outline the loop does not run, and the area is 0.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        twice += double(polygon[j].x) * polygon[i].y - double(polygon[i].x) * polygon[j].y;
    }
    return float(twice / 2);
}

bool Contains(const Polygon& polygon, Vec2 point) {
    if (!IsUsable(point)) return false;
    // Clipper answers 0 outside, 1 inside and -1 on the edge, so anything but 0 counts as
    // contained.
    return polygon.size() >= 3 && ClipperLib::PointInPolygon(ToPath({point}).front(), ToPath(polygon)) != 0;
}

}  // namespace engine::Polygons
