#pragma once

#include <vector>

#include "platform/core/math/Vec.h"

namespace engine {

/// A closed outline in the plane, its last point joined to its first. Counter-clockwise outlines are solid, and
/// clockwise ones, where results have them, are holes.
using Polygon = std::vector<Vec2>;

enum class PolygonOperation { Intersection, Union, Difference, Xor };

/// Clipping of outlines against each other, exact to a millionth of a unit, in a plane of a few thousand units round
/// the origin. Overlapping outlines of one side count once, and outlines that cross themselves fill by the even-odd
/// rule. A point that is not a number or lies more than a thousand million units out, or a distance that is not a
/// number, throws `std::invalid_argument`, which says what it was; `Contains` answers false for such a point.
///
///     const std::vector<Polygon> left = Polygons::Clip({lawn}, {pond}, PolygonOperation::Difference);
namespace Polygons {

/// The outlines of what `subjects` and `clips` give together: their overlap, their union, `subjects` less `clips`,
/// or what lies in one of them alone. Empty when nothing is left.
std::vector<Polygon> Clip(const std::vector<Polygon>& subjects, const std::vector<Polygon>& clips,
                          PolygonOperation operation);
/// The outlines grown outwards by `distance`, or shrunk where it is negative, with round corners.
std::vector<Polygon> Offset(const std::vector<Polygon>& polygons, float distance);
/// Positive for counter-clockwise outlines, negative for clockwise ones.
float SignedArea(const Polygon& polygon);
/// By the even-odd rule, on the edge or not.
bool Contains(const Polygon& polygon, Vec2 point);

}  // namespace Polygons
}  // namespace engine
