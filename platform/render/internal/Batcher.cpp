/*
 * Turns the painting calls of one view into as few device draws as their order allows. Triangles,
 * quads and rects are moved to world space and joined in one pending batch for as long as texture
 * and material agree; meshes wait in a queue of their own while mesh, submesh and resolved values
 * match. At most one of the two holds anything, because gathering geometry sends the meshes first
 * and queuing a mesh sends the geometry first. Clips and masks flush before they change anything,
 * since pending geometry takes the scissor and mask depth that hold when it is sent.
 */
#include "platform/render/internal/Batcher.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/internal/BuiltInShaders.h"

namespace engine {
namespace {

/// How far, in pixels, a clip's side may slant and still be taken for upright.
constexpr float kUprightTolerance = 0.5f;

// Goes round from the lower left by way of the upper left; PushClip picks corners 0, 1 and 2 by
// that order.
std::array<Vertex, 4> CornersOf(const Rect& rect, const Rect& uv) {
    return {{{{rect.x, rect.y, 0}, uv.min()},
             {{rect.x, rect.yMax(), 0}, {uv.x, uv.yMax()}},
             {{rect.xMax(), rect.yMax(), 0}, uv.max()},
             {{rect.xMax(), rect.y, 0}, {uv.xMax(), uv.y}}}};
}

bool HasOverrides(const Brush& brush) { return brush.overrides && brush.overrides->HasValues(); }

// Four vertices allow the indices 0 to 3; an empty list passes.
bool IndexesWithin(std::span<const std::uint32_t> indices, std::size_t count) {
    return std::ranges::all_of(indices, [count](std::uint32_t index) { return index < count; });
}

// The 127 rounds to the nearest step: 100 times 129 is 12900, which gives 51 where plain division
// would cut it to 50. Multiplying by 255 changes nothing.
Color32 Multiply(Color32 a, Color32 b) {
    const auto channel = [](int x, int y) { return std::uint8_t((x * y + 127) / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// Grows the list by `count` elements, and returns the first of them.
template <class T>
T* Append(std::vector<T>& list, std::size_t count) {
    list.resize(list.size() + count);
    return list.data() + list.size() - count;
}

Vec2 Rounded(Vec2 point) { return {Math::Round(point.x), Math::Round(point.y)}; }

/// The "_Color" that a mesh shows before its tint: the object's own value, or else its material's.
Color OwnColor(const Brush& brush) {
    if (const ShaderValues::Entry* own = brush.overrides ? brush.overrides->FindValue("_Color") : nullptr) {
        return {own->numbers.x, own->numbers.y, own->numbers.z, own->numbers.w};
    }
    return brush.material ? brush.material->color() : Color::White;
}

}  // namespace

// Keeps the view by reference, and queued calls hold its address, so the view must outlive the
// batcher. Gathered draws are not sent by the destructor; Flush has to come before it.
Batcher::Batcher(Device& device, const View& view)
    : device(device),
      view(view),
      plainShader(*Shader::Find(Shader::kSprite)),
      pending(Borrowed()),
      scissor(view.viewport.Intersection(Rect::MinMax({}, view.target.size()))) {}

Batcher::~Batcher() {
    for (Level& level : levels) {
        if (level.mask) GiveBack(*level.mask);
    }
    GiveBack(pending);
}

Batcher::Batch Batcher::Borrowed() {
    Batch batch;
    static_cast<GatheredGeometry&>(batch) = device.BorrowGeometry();
    return batch;
}

void Batcher::GiveBack(Batch& batch) { device.GiveBack(std::move(static_cast<GatheredGeometry&>(batch))); }

// The second row of the view-projection gives clip heights per world unit, and clip space is two
// high, hence the half. With a scale of 1, a row length of 0.2, a viewport 600 high and a w of 1,
// a unit covers 60 pixels. An origin at or behind the eye gives 0.
float Batcher::PixelsPerUnit(const Mat4& toWorld) const {
    const float distance = (view.viewProjection * toWorld.columns[3]).w;
    const Vec3 upwards = view.viewProjection.Transposed().columns[1].xyz();
    const float scale = std::max(toWorld.columns[0].xyz().Length(), toWorld.columns[1].xyz().Length());
    return distance > 0 ? scale * upwards.Length() * view.viewport.height / 2 / distance : 0;
}

void Batcher::DrawTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Mat4& toWorld, const Brush& brush) {
    // Checked before anything is gathered, so a refused draw leaves the pending batch as it was.
    if (!IndexesWithin(indices, vertices.size())) return;
    const std::uint32_t first = Gather(vertices, toWorld, brush);
    AddTriangles(indices, first, Mirrors(toWorld));
    FlushIfOverridden(brush);
}

void Batcher::DrawQuads(std::span<const Vertex> corners, const Mat4& toWorld, const Brush& brush) {
    const std::uint32_t first = Gather(corners, toWorld, brush);
    const bool mirrored = Mirrors(toWorld);
    for (std::uint32_t quad = first; quad + 4 <= pending.vertices.size(); quad += 4) {
        AddTriangles(Sprite::kTriangles, quad, mirrored);
    }
    FlushIfOverridden(brush);
}

void Batcher::DrawRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Brush& brush) {
    Suit(brush);
    // The corners share their terms, and are the same sums as when each is transformed on its own.
    const Vec3 left = toWorld.columns[0].xyz() * rect.x;
    const Vec3 right = toWorld.columns[0].xyz() * rect.xMax();
    const Vec3 bottom = toWorld.columns[1].xyz() * rect.y;
    const Vec3 top = toWorld.columns[1].xyz() * rect.yMax();
    const Vec3 origin = toWorld.translation();
    const Color32 color = Color32::From(brush.tint);
    const auto first = std::uint32_t(pending.vertices.size());
    Vertex* corner = Append(pending.vertices, 4);
    corner[0] = {left + bottom + origin, uv.min(), color};
    corner[1] = {left + top + origin, {uv.x, uv.yMax()}, color};
    corner[2] = {right + top + origin, uv.max(), color};
    corner[3] = {right + bottom + origin, {uv.xMax(), uv.y}, color};
    AddTriangles(Sprite::kTriangles, first, Mirrors(toWorld));
    FlushIfOverridden(brush);
}

void Batcher::DrawMesh(const Mesh& mesh, int submesh, const Mat4& toWorld, const Brush& brush) {
    if (submesh < 0 || submesh >= std::ssize(mesh.data().submeshes)) return;
    DrawSetup setup = SetupFor(brush, toWorld);
    // A mesh out of view leaves here before either queue is touched, so it does not break up a run
    // of draws.
    if (!MayShow(mesh.bounds(), toWorld, setup.shader)) return;

    // Lives as long as this call, which is enough: CallFor copies the numbers out of it. It starts
    // from the brush's overrides because it takes their place as a whole.
    ValueBlock tinted;
    if (brush.tint != Color::White) {
        if (brush.overrides) static_cast<ShaderValues&>(tinted) = *brush.overrides;
        tinted.SetColor("_Color", brush.tint * OwnColor(brush));
        setup.brush.overrides = &tinted;
    }
    SendGeometry(nullptr);
    DrawCall call = device.CallFor(setup);
    if (meshes && meshes->Takes(call, mesh, submesh)) {
        meshes->objects.push_back(toWorld);
        return;
    }
    SendMeshes();
    meshes = MeshDraws{std::move(call), mesh, submesh, {toWorld}};
}

void Batcher::PushClip(const Rect& rect, const Mat4& toWorld) {
    const std::array<Vertex, 4> corners = CornersOf(rect, {});
    const Vec2 low = ToPixels(corners[0].position, toWorld);
    const Vec2 high = ToPixels(corners[2].position, toWorld);
    const Vec2 topLeft = ToPixels(corners[1].position, toWorld);
    // An upright clip has its upper left corner at low's x and high's y. With low at (100, 100)
    // and high at (300, 200), a corner at (98, 200) is two pixels off, so the clip becomes a mask.
    if (Distance(topLeft, Vec2{low.x, high.y}) > kUprightTolerance) {
        return PushMask(corners, Sprite::kTriangles, toWorld, nullptr);
    }
    Flush();
    levels.push_back({scissor});
    // A mirrored or half-turned rect swaps its corners, so they are sorted first. The intersection
    // keeps an inner clip from reaching outside the outer one.
    scissor = scissor.Intersection(Rect::MinMax(Rounded(Min(low, high)), Rounded(Max(low, high))));
}

void Batcher::PushMask(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                       const Texture* texture) {
    Flush();
    // This brush has no overrides, so the shape is gathered and not sent, and can be taken out of
    // `pending` whole. If its indices are refused, the level is still pushed and the later pop
    // finds its match.
    DrawTriangles(vertices, indices, toWorld, {.texture = texture});
    levels.push_back({scissor, std::exchange(pending, Borrowed())});
    StampMask(*levels.back().mask, StencilOp::Increment);
    ++maskDepth;
}

// Serves clips and masks alike, as a slanted clip was pushed as a mask; the level itself tells
// which it is. A pop too many does nothing.
void Batcher::Pop() {
    if (levels.empty()) return;
    Flush();
    if (levels.back().mask) {
        StampMask(*levels.back().mask, StencilOp::Decrement);
        GiveBack(*levels.back().mask);
        --maskDepth;
    }
    scissor = levels.back().outerScissor;
    levels.pop_back();
}

void Batcher::PopAll() {
    while (!levels.empty()) Pop();
}

// Tests for the current depth, so it must run before maskDepth goes up and before it goes down
// again. Within one mask, pixels at 1 become 2 and those at 0 stay; popping turns 2 back into 1.
// Triangles that overlap count once, since the first changes the value that the second tests for.
// SetupFor is passed by, as it would put Keep in place of the operation.
void Batcher::StampMask(const Batch& shape, StencilOp operation) {
    const Shader& shader = *Shader::Find(kMaskShader);
    RenderState state = shader.state();
    state.stencilTest = Compare::Equal;
    state.stencilValue = maskDepth;
    state.stencilPass = operation;
    device.Draw({view, shader, {.texture = shape.texture.Get()}, state, scissor}, shape.vertices, shape.indices);
}

void Batcher::Suit(const Brush& brush) {
    SendMeshes();
    const Material* material = MaterialOf(brush);
    // Overrides apply to a batch as a whole, so a brush that has them starts a new one, and
    // FlushIfOverridden sends it at once.
    if (brush.texture == pending.texture.Get() && material == pending.material.Get() && !HasOverrides(brush)) return;
    Flush();
    pending.texture = brush.texture;
    pending.material = material;
}

const Material* Batcher::MaterialOf(const Brush& brush) const {
    return view.replacement ? view.replacement : brush.material;
}

std::uint32_t Batcher::Gather(std::span<const Vertex> vertices, const Mat4& toWorld, const Brush& brush) {
    // Must come before `first` is read, because it may send the batch and empty it.
    Suit(brush);
    const auto first = std::uint32_t(pending.vertices.size());
    const Color32 tint = Color32::From(brush.tint);
    const bool isTinted = tint != Color32::From(Color::White);
    for (const Vertex& vertex : vertices) {
        pending.vertices.push_back({toWorld.TransformPoint(vertex.position), vertex.uv,
                                    isTinted ? Multiply(vertex.color, tint) : vertex.color});
    }
    return first;
}

void Batcher::AddTriangles(std::span<const std::uint32_t> indices, std::uint32_t first, bool mirrored) {
    // The batch is in world space, where a mirrored triangle would show its back.
    const std::size_t second = mirrored ? 2 : 1;
    // Indices that do not fill a triangle are dropped: 7 become 6.
    const std::size_t count = indices.size() / 3 * 3;
    std::uint32_t* added = Append(pending.indices, count);
    for (std::size_t i = 0; i < count; i += 3) {
        // For indices 0, 1, 2 and a `first` of 8, this adds 8, 9, 10, or 8, 10, 9 when mirrored.
        added[i] = first + indices[i];
        added[i + 1] = first + indices[i + second];
        added[i + 2] = first + indices[i + 3 - second];
    }
}

void Batcher::Flush() {
    SendMeshes();
    SendGeometry(nullptr);
}

void Batcher::FlushIfOverridden(const Brush& brush) {
    if (HasOverrides(brush)) SendGeometry(brush.overrides);
}

void Batcher::SendMeshes() {
    if (meshes) device.Draw(*meshes);
    meshes.reset();
}

void Batcher::SendGeometry(const ShaderValues* overrides) {
    if (!pending.indices.empty()) {
        const Brush brush{pending.texture.Get(), pending.material.Get(), overrides};
        device.Draw(SetupFor(brush, Mat4::Identity), pending.vertices, pending.indices);
    }
    pending.vertices.clear();
    pending.indices.clear();
}

DrawSetup Batcher::SetupFor(const Brush& given, const Mat4& toWorld) const {
    Brush brush = given;
    brush.material = MaterialOf(given);
    RenderState state = brush.material ? brush.material->state() : plainShader.state();
    if (!view.hasDepth) state.depthTest = Compare::Disabled;
    // Stands after the check for depth, so a backdrop asks for the test even in a view without
    // depth. Writing none, it cannot hide what is drawn later.
    if (view.isBackdrop) {
        state.depthTest = Compare::LessEqual;
        state.depthWrite = false;
    }
    if (maskDepth > 0) {
        // A material with a stencil comparison of its own keeps it, but compares with the mask
        // depth, and cannot change the counts that open masks rely on.
        if (state.stencilTest == Compare::Disabled || state.stencilTest == Compare::Always)
            state.stencilTest = Compare::Equal;
        state.stencilValue = maskDepth;
        state.stencilPass = StencilOp::Keep;
    }
    return {view, brush.material ? brush.material->shader() : plainShader, brush, state, scissor, toWorld};
}

bool Batcher::MayShow(const Bounds& bounds, const Mat4& toWorld, const Shader& shader) const {
    const Mat4& culling = view.culling ? *view.culling : view.viewProjection;
    if (!shader.deforms()) return ReachesClipSpace(bounds, culling * toWorld);
    // A shader that moves vertices by an unknown distance is not culled at all.
    if (!shader.reach()) return true;
    Bounds moved = bounds.Transformed(toWorld);
    // The reach is added in world space and on both sides: with a reach of 0.5, a side of 2
    // becomes 3.
    moved.size += *shader.reach() * 2;
    return ReachesClipSpace(moved, culling);
}

Vec2 Batcher::ToPixels(Vec3 local, const Mat4& toWorld) const {
    const Vec2 clip = view.viewProjection.ProjectPoint(toWorld.TransformPoint(local)).xy();
    return view.viewport.PointAt((clip + Vec2::One) / 2);
}

}  // namespace engine
