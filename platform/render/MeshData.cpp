/*
 * Builds the primitive shapes and checks, measures and completes geometry from elsewhere. Flat
 * shapes are grids of vertices; round ones are outlines, made by Arc() or Facets(), that Lathe()
 * turns about the y axis. Both add their vertices row by row and leave the triangles to
 * JoinGrid(), which relies on that order. The disc alone is built as a fan.
 */
#include "platform/render/MeshData.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kSegments = 32;
constexpr int kPlaneCells = 10;

/// A point of an outline that is turned about the y axis: x is its distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// Joins the last (columns + 1) * (rows + 1) vertices, which run rightwards and then upwards as seen from the front.
void JoinGrid(MeshData& mesh, int columns, int rows) {
    // Created once and then reused, so the six faces of a box end up in one submesh.
    if (mesh.submeshes.empty()) mesh.submeshes.emplace_back();
    const std::uint32_t stride = columns + 1;
    // Counted back from the end, so the grid has to be joined right after its vertices are added
    // and before any others follow.
    const std::uint32_t first = mesh.positions.size() - stride * (rows + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t low = first + row * stride + column;
            const std::uint32_t high = low + stride;
            // A single cell has vertices 0 to 3 and a stride of 2, which gives {0, 2, 3, 3, 1, 0}:
            // clockwise from the front.
            mesh.submeshes[0].insert(mesh.submeshes[0].end(), {low, high, high + 1, high + 1, low + 1, low});
        }
    }
}

// `right` and `up` are full side lengths, and the sheet is centred on `centre`. It faces Cross(up,
// right): right along x and up along y give a normal of -z. With 10 cells it has 11 by 11
// vertices.
void AddSheet(MeshData& mesh, Vec3 centre, Vec3 right, Vec3 up, int cells = 1) {
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vec2 uv = Vec2{float(column), float(row)} / float(cells);
            mesh.positions.push_back(centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            mesh.normals.push_back(Cross(up, right).Normalized());
            mesh.uvs.push_back(uv);
        }
    }
    JoinGrid(mesh, cells, cells);
}

MeshData Sheet(Vec3 right, Vec3 up, int cells) {
    MeshData mesh;
    AddSheet(mesh, {}, right, up, cells);
    return mesh;
}

MeshData Box() {
    MeshData mesh;
    // Each face has four vertices of its own, 24 in all, so that normals stay sharp at the edges.
    for (Vec3 normal : {Vec3::Back, Vec3::Forward, Vec3::Left, Vec3::Right, Vec3::Up, Vec3::Down}) {
        // The top and bottom need another axis: an `up` parallel to the normal would make the
        // cross product below zero.
        const Vec3 up = normal.y == 0 ? Vec3::Up : Vec3::Forward;
        AddSheet(mesh, normal / 2, Cross(normal, up), up);
    }
    return mesh;
}

/// The profile runs from the bottom upwards on the outside, turned in `segments` steps.
MeshData Lathe(const Profile& profile, int segments = kSegments) {
    MeshData mesh;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        // The column at `segments` repeats the positions of column 0, because u has to be 1 there
        // and 0 at the start.
        for (int column = 0; column <= segments; ++column) {
            const float turn = float(column) / float(segments);
            const Vec3 outwards{-std::sin(turn * 2 * Math::kPi), 0, std::cos(turn * 2 * Math::kPi)};
            const auto& [position, normal] = profile[row];
            mesh.positions.push_back(outwards * position.x + Vec3::Up * position.y);
            mesh.normals.push_back(outwards * normal.x + Vec3::Up * normal.y);
            // v rises evenly by row, not by distance along the outline. The division needs a
            // profile of at least two points.
            mesh.uvs.push_back({turn, float(row) / float(profile.size() - 1)});
        }
    }
    JoinGrid(mesh, segments, int(profile.size()) - 1);
    return mesh;
}

// Angles run from the outward axis: -90 is the bottom, 0 the outermost point, 90 the top. The
// steps + 1 new points go after those of the given profile, so that arcs can be chained.
Profile Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps, Profile profile = {}) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = Math::Lerp(fromDegrees, toDegrees, float(step) / float(steps)) * Math::kDegToRad;
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({centre + normal * radius, normal});
    }
    return profile;
}

/// Straight sides with sharp corners between them.
Profile Facets(const std::vector<Vec2>& corners) {
    Profile profile;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 along = (corners[i] - corners[i - 1]).Normalized();
        // Each side adds both of its ends with its own normal, so an inner corner occurs twice and
        // is not shaded smoothly. The normal is the direction turned clockwise: a side going up,
        // (0, 1), faces outwards, (1, 0).
        for (Vec2 end : {corners[i - 1], corners[i]}) profile.push_back({end, {along.y, -along.x}});
    }
    return profile;
}

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(std::string("the mesh has ") + fault);
}

}  // namespace

std::size_t MeshData::IndexCount() const {
    std::size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size();
    return count;
}

std::size_t MeshData::Bytes() const {
    const auto bytesOf = [](const auto& list) { return list.size() * sizeof(list[0]); };
    std::size_t bytes =
        bytesOf(positions) + bytesOf(normals) + bytesOf(uvs) + bytesOf(colors) + bytesOf(skin) + bytesOf(bindPoses);
    for (const auto& indices : submeshes) bytes += bytesOf(indices);
    for (const std::string& name : boneNames) bytes += name.size();
    for (const BlendShape& shape : blendShapes) bytes += bytesOf(shape.offsets);
    return bytes;
}

MeshData MeshData::Of(Primitive shape) {
    switch (shape) {
        case Primitive::Box: return Box();
        case Primitive::Sphere: return Ball(kSegments);
        case Primitive::Cylinder: return Lathe(Facets({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}));
        // The inner Arc() is the lower half and comes first. It ends at (0.5, -0.5) and the upper
        // one starts at (0.5, 0.5), so joining those two rows makes the straight wall.
        case Primitive::Capsule: return Lathe(Arc({0, 0.5f}, 0.5f, 0, 90, 8, Arc({0, -0.5f}, 0.5f, -90, 0, 8)));
        case Primitive::Plane: return Sheet(Vec3::Right * kPlaneCells, Vec3::Forward * kPlaneCells, kPlaneCells);
        case Primitive::Quad: return Sheet(Vec3::Right, Vec3::Up, 1);
        case Primitive::Torus: return Torus(0.4f, 0.1f);
        case Primitive::Cone: return Lathe(Facets({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}));
    }
    // Reached only by a number cast to Primitive that names none of its values.
    throw std::runtime_error("there is no such primitive");
}

// The outline is a whole circle that starts and ends on the inner side of the tube; its first and
// last points coincide, as the lathe's seam does.
MeshData MeshData::Torus(float radius, float tubeRadius) { return Lathe(Arc({radius, 0}, tubeRadius, -180, 180, 12)); }

MeshData MeshData::Ball(int segments) {
    if (segments < 4) throw std::invalid_argument("a ball needs at least four segments");
    // The division drops a remainder: 5 segments give 2 steps from pole to pole.
    return Lathe(Arc({}, 0.5f, -90, 90, segments / 2), segments);
}

MeshData MeshData::Disc(int segments) {
    if (segments < 3) throw std::invalid_argument("a disc needs at least three segments");
    MeshData mesh{.submeshes = {{}}};
    const auto add = [&](Vec3 position) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(Vec3::Up);
        mesh.uvs.push_back({position.x + 0.5f, position.z + 0.5f});
    };
    add({});
    for (int segment = 0; segment < segments; ++segment) {
        const float turn = float(segment) / float(segments);
        add(Vec3{-std::sin(turn * 2 * Math::kPi), 0, std::cos(turn * 2 * Math::kPi)} * 0.5f);
        // Vertex 0 is the middle and the rim starts at 1. The last triangle wraps round: with 4
        // segments, segment 3 has rim 4 and next 1.
        const std::uint32_t rim = segment + 1, next = (segment + 1) % segments + 1;
        mesh.submeshes[0].insert(mesh.submeshes[0].end(), {0, next, rim});
    }
    return mesh;
}

Bounds MeshData::bounds() const {
    if (positions.empty()) return {};
    Vec3 low = positions.front();
    Vec3 high = low;
    for (Vec3 position : positions) {
        low = Min(low, position);
        high = Max(high, position);
    }
    return Bounds::MinMax(low, high);
}

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), {});
    for (const std::vector<std::uint32_t>& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 first = positions.at(indices[i]);
            // The cross product is twice as long as the triangle's area, so large triangles count
            // for more in the sum. at() throws for an index out of range before normals[index] is
            // written.
            const Vec3 weighted = Cross(positions.at(indices[i + 1]) - first, positions.at(indices[i + 2]) - first);
            for (std::uint32_t index : std::span(indices).subspan(i, 3)) normals[index] += weighted;
        }
    }
    // Tiny triangles give sums that are too short for Normalized().
    for (Vec3& normal : normals) normal = normal.SqrLength() > 0 ? normal / normal.Length() : Vec3::Up;
}

void MeshData::Validate() const {
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == positions.size(); };
    Require(fits(normals) && fits(uvs) && fits(colors) && fits(skin), "lists of vertex values that differ in length");
    Require(std::ranges::all_of(blendShapes, fits, &BlendShape::offsets), "a blend shape of another length");
    Require(boneNames.size() == bindPoses.size(), "not one bind pose for each bone");
    for (const std::vector<std::uint32_t>& indices : submeshes) {
        Require(indices.size() % 3 == 0, "an incomplete triangle");
        // The test for an empty list has to come first, as std::ranges::max must not be given an
        // empty range.
        Require(indices.empty() || std::ranges::max(indices) < positions.size(), "an index beyond its vertices");
    }
    for (const BoneWeights& vertex : skin)
        Require(std::ranges::max(vertex.bones) < bindPoses.size(), "a weight for no bone");
}

}  // namespace engine
