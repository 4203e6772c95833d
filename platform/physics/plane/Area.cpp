/*
 * Builds flat shapes as lists of convex Box2D pieces and answers geometric questions about them.
 * An outline is tidied, then cut into triangles until the rest is one convex polygon. Pieces are
 * kept in world coordinates, so Box2D calls that ask for a pose get the identity. Sweeps, gaps,
 * bounds and comparisons go through distance proxies, while point tests and rays use the shapes
 * directly. Functions that take another `Geometry` cast it to `Area` unchecked, so callers must
 * pass areas.
 */
#include "platform/physics/plane/Area.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine::physics {
namespace {

constexpr float kShortestEdge = 0.001f;
constexpr float kSmallestArea = 1e-5f;  ///< Box2D aborts on polygons with no surface.
// Tolerance for `Resembles`: shapes taken into a moving solid's coordinates pick up rounding,
// which must not count as a new shape.
constexpr float kSamePlace = 0.004f;
constexpr float kTouching = 0.002f;
constexpr int kMaxAdvances = 32;
const b2Transform kWorld({0, 0}, b2Rot(0));

using Ring = std::vector<b2Vec2>;

float Turn(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); }

// Sums a fan of triangles from the first corner; in a concave ring the negative ones cancel the
// excess. Anticlockwise is positive, and fewer than three points give 0.
float SignedArea(std::span<const b2Vec2> ring) {
    float twice = 0;
    for (std::size_t i = 2; i < ring.size(); ++i) twice += Turn(ring[0], ring[i - 1], ring[i]);
    return twice / 2;
}

/// Anticlockwise, with no repeated corner.
Ring Tidy(std::span<const Vec2> outline) {
    Ring ring;
    for (Vec2 point : outline) {
        if (ring.empty() || b2Distance(ring.back(), ToBox2D(point)) > kShortestEdge) ring.push_back(ToBox2D(point));
    }
    while (ring.size() > 1 && b2Distance(ring.front(), ring.back()) <= kShortestEdge) ring.pop_back();
    if (SignedArea(ring) < 0) std::ranges::reverse(ring);
    return ring;
}

Ring CornerAt(const Ring& ring, std::size_t i) {
    return {ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
}

// Box2D's vertex arrays have a fixed size, so even a convex ring is refused when it has too many
// corners. Straight corners fail as well, as their area is 0.
bool FitsOnePiece(const Ring& ring) {
    if (ring.size() > b2_maxPolygonVertices) return false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (SignedArea(CornerAt(ring, i)) <= 0) return false;
    }
    return true;
}

/// A corner that can be cut off without cutting through the rest of the outline.
std::optional<std::size_t> FindEar(const Ring& ring) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Ring ear = CornerAt(ring, i);
        const auto inside = [&](b2Vec2 p) {
            // The ear's own corners are left out by value. Any other corner inside the triangle or
            // on its border forbids the cut.
            return std::ranges::count(ear, p) == 0 && Turn(ear[0], ear[1], p) >= 0 && Turn(ear[1], ear[2], p) >= 0 &&
                   Turn(ear[2], ear[0], p) >= 0;
        };
        // Flat corners, of area 0, are accepted too, so that they leave the ring; `Polygon` adds
        // no piece for them.
        if (SignedArea(ear) >= 0 && std::ranges::none_of(ring, inside)) return i;
    }
    return std::nullopt;
}

// Filled in by hand, because b2PolygonShape::Set aborts on slivers.
b2PolygonShape MakePolygon(std::span<const b2Vec2> ring) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        polygon.m_vertices[i] = ring[i];
        // Crossing an edge with 1 turns it clockwise, which points outwards on an anticlockwise
        // ring: edge (2, 0) gives (0, -2), normalized to (0, -1).
        polygon.m_normals[i] = b2Cross(ring[(i + 1) % ring.size()] - ring[i], 1.f);
        polygon.m_normals[i].Normalize();
        polygon.m_centroid += 1 / static_cast<float>(ring.size()) * ring[i];
    }
    return polygon;
}

b2DistanceProxy ProxyOf(const Area::Piece& piece) {
    b2DistanceProxy proxy;
    // The proxy points into the piece's own vertices, so the piece must outlive it.
    proxy.Set(&Area::ShapeOf(piece), 0);
    // Polygons carry a skin for the solver's sake, which is no part of their shape.
    if (std::holds_alternative<b2PolygonShape>(piece)) proxy.m_radius = 0;
    return proxy;
}

b2DistanceOutput GapBetween(const Area::Piece& a, b2Vec2 shift, const Area::Piece& b) {
    // Radii are included, so circles are measured from their rims, and overlapping shapes give 0.
    const b2DistanceInput input{ProxyOf(a), ProxyOf(b), b2Transform(shift, kWorld.q), kWorld, true};
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &input);
    return gap;
}

/// Advances to the line that separates the two, again and again, until no gap is left.
std::optional<Area::Hit> SweepPiece(const Area::Piece& mover, const Area::Piece& target, b2Vec2 direction,
                                    float length) {
    b2Vec2 normal = -direction;
    float distance = 0;
    for (int i = 0; i < kMaxAdvances && distance <= length; ++i) {
        const b2DistanceOutput gap = GapBetween(mover, distance * direction, target);
        if (gap.distance <= kTouching) return Area::Hit{distance, Raised(gap.pointB), Raised(normal)};
        normal = 1 / gap.distance * (gap.pointA - gap.pointB);
        const float approach = -b2Dot(direction, normal);
        if (approach <= b2_epsilon) break;
        // Only the part of the way that runs against the normal closes the gap. With a gap of 2
        // and an approach of 0.5 the mover can go 4 units before it meets the separating line, so
        // it cannot skip past a convex target.
        distance += gap.distance / approach;
    }
    return std::nullopt;
}

/// The same area with its points moved. A move that mirrors it, or narrows it to a line, still leaves each polygon
/// wound anticlockwise, with its edges' normals.
template <class MovePoint>
Area Mapped(const Area& area, MovePoint move) {
    Area mapped = area;
    for (Area::Piece& piece : mapped.pieces) {
        if (auto* circle = std::get_if<b2CircleShape>(&piece)) {
            circle->m_p = move(circle->m_p);
            continue;
        }
        auto& polygon = std::get<b2PolygonShape>(piece);
        const std::span corners(polygon.m_vertices, static_cast<std::size_t>(polygon.m_count));
        for (b2Vec2& corner : corners) corner = move(corner);
        if (SignedArea(corners) < 0) std::ranges::reverse(corners);
        polygon = MakePolygon(corners);
    }
    return mapped;
}

}  // namespace

Area Area::Circle(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(center);
    circle.m_radius = std::max(radius, kShortestEdge);
    Area area;
    area.pieces = {circle};
    return area;
}

Area Area::Polygon(std::span<const Vec2> outline) {
    Area area;
    const auto add = [&](const Ring& convex) {
        if (SignedArea(convex) > kSmallestArea) area.pieces.emplace_back(MakePolygon(convex));
    };
    Ring ring = Tidy(outline);
    // An L with corners (0, 0), (2, 0), (2, 1), (1, 1), (1, 2), (0, 2) loses the ears at (2, 0)
    // and then (2, 1), which leaves four convex corners: three pieces in all.
    while (ring.size() >= 3 && !FitsOnePiece(ring)) {
        const auto ear = FindEar(ring);
        if (!ear) return area;  // The outline crosses itself.
        add(CornerAt(ring, *ear));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*ear));
    }
    add(ring);
    return area;
}

const b2Shape& Area::ShapeOf(const Piece& piece) {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, piece);
}

Area Area::Within(const b2Transform& frame) const {
    return Mapped(*this, [&](b2Vec2 point) { return b2MulT(frame, point); });
}

bool Area::Resembles(const Area& other) const {
    return std::ranges::equal(pieces, other.pieces, [](const Piece& first, const Piece& second) {
        const b2DistanceProxy a = ProxyOf(first);
        const b2DistanceProxy b = ProxyOf(second);
        return std::abs(a.m_radius - b.m_radius) < kSamePlace &&
               std::equal(
                   a.m_vertices, a.m_vertices + a.m_count, b.m_vertices, b.m_vertices + b.m_count,
                   [](b2Vec2 p, b2Vec2 q) { return b2Distance(p, q) < kSamePlace; });
    });
}

Bounds Area::bounds() const {
    b2Vec2 min(b2_maxFloat, b2_maxFloat);
    b2Vec2 max = -min;
    for (const Piece& piece : pieces) {
        const b2DistanceProxy proxy = ProxyOf(piece);
        const b2Vec2 radius(proxy.m_radius, proxy.m_radius);
        for (b2Vec2 point : std::span(proxy.m_vertices, static_cast<std::size_t>(proxy.m_count))) {
            min = b2Min(min, point - radius);
            max = b2Max(max, point + radius);
        }
    }
    return {{(min.x + max.x) / 2, (min.y + max.y) / 2, 0}, {max.x - min.x, max.y - min.y, 0}};
}

bool Area::Contains(Vec2 point) const {
    return std::ranges::any_of(pieces,
                               [&](const Piece& piece) { return ShapeOf(piece).TestPoint(kWorld, ToBox2D(point)); });
}

// A sweep of length 0 measures once, in place, so the direction has no effect. Pieces up to
// `kTouching` apart count as overlapping.
bool Area::Overlaps(const Geometry& other) const { return Sweep(other, {1, 0, 0}, 0).has_value(); }

std::optional<Area::Hit> Area::Sweep(const Geometry& target, Vec3 direction, float length) const {
    std::optional<Hit> nearest;
    for (const Piece& mine : pieces) {
        for (const Piece& theirs : static_cast<const Area&>(target).pieces) {
            // The best hit so far becomes the limit, so later pairs can only match or shorten it.
            if (auto hit = SweepPiece(mine, theirs, Flat(direction), nearest ? nearest->distance : length))
                nearest = hit;
        }
    }
    return nearest;
}

float Area::Gap(const Geometry& other, float within) const {
    // Starting from `within` caps the answer: areas further apart than that return `within`
    // itself, and overlapping ones 0.
    float nearest = within;
    for (const Piece& mine : pieces) {
        for (const Piece& theirs : static_cast<const Area&>(other).pieces)
            nearest = std::min(nearest, GapBetween(mine, {0, 0}, theirs).distance);
    }
    return nearest;
}

// What a turn about an axis in the plane, such as a flip, takes out of it is seen by its shadow, which narrows to the
// axis and widens again mirrored.
std::unique_ptr<Geometry> Area::Carried(const Carry& carry) const {
    // Turned 60 degrees about the x axis, a corner at y = 2 casts its shadow at y = 1; at 180
    // degrees it lands at -2, and `Mapped` restores the winding.
    return std::make_unique<Area>(Mapped(*this, [&](b2Vec2 point) { return Flat(carry(Raised(point))); }));
}

Vec3 Area::InOwnSpace(Vec3 point) const { return point.WithZ(0); }

std::optional<Area::Hit> Area::Raycast(Vec3 origin, Vec3 direction, float length) const {
    // A ray that starts inside one piece could otherwise report the seam with a neighbouring piece
    // as a hit.
    if (Contains({origin.x, origin.y})) return std::nullopt;
    b2RayCastInput ray{Flat(origin), Flat(origin + direction * length), 1};
    std::optional<Hit> nearest;
    for (const Piece& piece : pieces) {
        b2RayCastOutput hit;
        if (!ShapeOf(piece).RayCast(&hit, ray, kWorld, 0)) continue;
        // Box2D ignores hits beyond this fraction, so a later piece cannot replace a nearer one.
        // With a length of 10, a fraction of 0.3 means a distance of 3.
        ray.maxFraction = hit.fraction;
        nearest = Hit{hit.fraction * length, origin + direction * (hit.fraction * length), Raised(hit.normal)};
    }
    return nearest;
}

}  // namespace engine::physics
