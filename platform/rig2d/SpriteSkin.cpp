/*
 * Bends a sprite's triangles by blending bone matrices, and hands them to the painter in the
 * object's space. `Draw` runs `Fits` first, because `Posed` indexes the lists with no checks of
 * its own. `Posed` in turn needs `restInverses`, which `Rest` fills from the bones' current poses.
 */
#include "platform/rig2d/SpriteSkin.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void SpriteSkin::Describe(Type<SpriteSkin>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteSkin::sprite)
        .Field("color", &SpriteSkin::color)
        .Field("vertices", &SpriteSkin::vertices)
        .Field("triangles", &SpriteSkin::triangles)
        .Field("bones", &SpriteSkin::bones)
        .Field("boneIndices", &SpriteSkin::boneIndices)
        .Field("boneWeights", &SpriteSkin::boneWeights)
        .Method("Rest", &SpriteSkin::Rest);
}

bool SpriteSkin::Fits() const {
    const int count = int(vertices.size());
    const bool trianglesFit = triangles.size() % 3 == 0 &&
                              std::ranges::all_of(triangles, [&](int index) { return index >= 0 && index < count; });
    // With just one of the two lists filled, the sizes below cannot both equal `count`, so the
    // skin does not fit.
    if (boneWeights.empty() && boneIndices.empty()) return trianglesFit;
    const bool weightsFit = int(boneWeights.size()) == count && int(boneIndices.size()) == count &&
                            std::ranges::all_of(boneIndices, [&](const Vec4& each) {
                                return std::ranges::all_of(std::array{each.x, each.y, each.z, each.w}, [&](float bone) {
                                    // Unused slots are checked too, so a slot of weight 0 still
                                    // needs a valid index, such as 0.
                                    return bone >= 0 && bone < float(bones.size());
                                });
                            });
    return trianglesFit && weightsFit;
}

void SpriteSkin::Rest() {
    restInverses.clear();
    const Mat4 intoObject = transform().worldToLocal();
    for (const Ref<Transform>& bone : bones) {
        // A missing bone still takes a place, so that `restInverses` and `bones` share their
        // indices.
        restInverses.push_back(bone ? (intoObject * bone->localToWorld()).Inverse() : Mat4::Identity);
    }
}

std::vector<Vec3> SpriteSkin::Posed() {
    std::vector<Vec3> posed;
    posed.reserve(vertices.size());
    if (boneWeights.empty()) {
        for (const Vec2& vertex : vertices) posed.push_back({vertex.x, vertex.y, 0});
        return posed;
    }
    // True at the first weighted draw and after the number of bones changes. Replacing a bone by
    // another keeps the size, so it needs a call to `Rest`.
    if (restInverses.size() != bones.size()) Rest();
    // Each bone's move since its rest, in the object's space.
    const Mat4 intoObject = transform().worldToLocal();
    std::vector<Mat4> moves;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Read from the right: into the bone's space at rest, out by its pose now, back into the
        // object's space. With an elbow at (40, 0) turned by 90 degrees, (80, 5) becomes (40, 5),
        // then (-5, 40), then (35, 40).
        moves.push_back(bones[i] ? intoObject * bones[i]->localToWorld() * restInverses[i] : Mat4::Identity);
    }
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const Vec3 rest{vertices[v].x, vertices[v].y, 0};
        const float weights[] = {boneWeights[v].x, boneWeights[v].y, boneWeights[v].z, boneWeights[v].w};
        const float indices[] = {boneIndices[v].x, boneIndices[v].y, boneIndices[v].z, boneIndices[v].w};
        Vec3 at;
        for (int k = 0; k < 4; ++k) {
            // The sum is not divided by the total weight, so weights adding up to 0.5 would pull
            // the vertex halfway to the object's origin.
            if (weights[k] != 0) at += moves[std::size_t(indices[k])].TransformPoint(rest) * weights[k];
        }
        posed.push_back(at);
    }
    return posed;
}

Bounds SpriteSkin::localBounds() const {
    if (vertices.empty()) return {};
    Vec2 low = vertices.front(), high = vertices.front();
    for (const Vec2& vertex : vertices) {
        low = {std::min(low.x, vertex.x), std::min(low.y, vertex.y)};
        high = {std::max(high.x, vertex.x), std::max(high.y, vertex.y)};
    }
    // Bones may carry vertices far from where they rest.
    const Vec2 room = (high - low) * 0.5f;
    // Vertices from (0, -5) to (80, 5) give a room of (40, 5), so the bounds run from (-40, -10)
    // to (120, 10).
    return Bounds::MinMax({low.x - room.x, low.y - room.y, -1}, {high.x + room.x, high.y + room.y, 1});
}

void SpriteSkin::Draw(Painter& painter) {
    if (!sprite || !sprite->texture || vertices.empty()) return;
    if (!Fits()) {
        // The flag is not reset, so a skin logs this once, not at every draw.
        if (!std::exchange(saidWhyNot, true))
            Log::Error("{}: its vertices, triangles and weights do not fit", object().Path());
        return;
    }
    // A vertex's place on the sprite gives its point of the picture, as the sprite is drawn unskinned.
    const Rect area = sprite->localRect(), uv = sprite->uvRect();
    const std::vector<Vec3> posed = Posed();
    std::vector<Vertex> drawn;
    drawn.reserve(posed.size());
    for (std::size_t v = 0; v < posed.size(); ++v) {
        // Taken from the resting vertex, not the posed one, so the picture bends along with the
        // triangles.
        const Vec2 share{(vertices[v].x - area.x) / area.width, (vertices[v].y - area.y) / area.height};
        drawn.push_back({posed[v], {uv.x + share.x * uv.width, uv.y + share.y * uv.height}, Color32::From(color)});
    }
    const std::vector<std::uint32_t> indices(triangles.begin(), triangles.end());
    Brush brush = BrushFor(0);
    brush.texture = sprite->texture.Get();
    painter.DrawTriangles(drawn, indices, transform().localToWorld(), brush);
}

}  // namespace engine
