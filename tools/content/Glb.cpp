/*
 * Turns a mesh into the bytes of a binary glTF file, a JSON chunk that describes the data and a
 * binary chunk that holds it. `Accessor` appends an array to `binary`, describes it in `views` and
 * `accessors`, and returns the index by which the rest of the JSON refers to it. `Framed` comes
 * last, since it needs both parts complete. Geometry and bind poses are mirrored in x on the way,
 * to get from the engine's space to glTF's right-handed one.
 */
#include "tools/content/Glb.h"

#include <algorithm>

#include "platform/core/Json.h"

namespace content {
namespace {

using namespace engine;

// These are glTF's own codes for the types, so they go into the JSON as they are.
enum ComponentType { kUint8 = 5121, kUint16 = 5123, kUint32 = 5125, kFloat = 5126 };
// Flipping one axis changes the handedness. Doing it twice changes nothing, so the mirror is its
// own inverse.
constexpr Vec3 kMirror{-1, 1, 1};

// Copies the values as they lie in memory, so `T` must be plain data without padding, in the
// little-endian order that glTF asks for.
template <class T>
void Append(Bytes& bytes, const std::vector<T>& values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.data());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

template <class T, class Convert>
auto Each(const std::vector<T>& values, Convert convert) {
    // A member pointer as `convert` yields a reference. `remove_cvref_t` strips it, so that the
    // vector holds values.
    std::vector<std::remove_cvref_t<std::invoke_result_t<Convert, const T&>>> converted(values.size());
    std::ranges::transform(values, converted.begin(), convert);
    return converted;
}

class GlbWriter {
public:
    // Keeps a reference, so the mesh must outlive the writer.
    explicit GlbWriter(const MeshData& mesh) : mesh(mesh) {}

    Bytes Write() {
        // The vertex data is written once, and all submeshes refer to it. They differ in their
        // indices.
        const Json attributes = Attributes();
        const Json targets =
            Each(mesh.blendShapes, [&](const auto& shape) { return Json{{"POSITION", Vectors(shape.offsets)}}; });
        Json primitives;
        for (std::vector<std::uint32_t> indices : mesh.submeshes) {
            // Mirroring turns the triangles inside out, and swapping two corners turns them back:
            // 0, 1, 2 becomes 0, 2, 1. The loop variable is a copy, as the mesh itself must not
            // change.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
            Json& primitive =
                primitives.Add({{"attributes", attributes}, {"indices", Accessor(indices, "SCALAR", kUint32)}});
            if (!mesh.blendShapes.empty()) primitive.Set("targets", targets);
        }
        // The names match the targets by position, so both lists have to follow the order of
        // `blendShapes`.
        const Json extras = {{"targetNames", Each(mesh.blendShapes, &MeshData::BlendShape::name)}};
        root.Set("meshes", Json::Array({Json{{"primitives", primitives}, {"extras", extras}}}));
        // Has to come before the accessors, views and buffer size are stored, because the bind
        // matrices add to all three.
        AddNodes();
        root.Set("accessors", accessors);
        root.Set("bufferViews", views);
        root.Set("buffers", Json::Array({Json{{"byteLength", binary.size()}}}));
        return Framed();
    }

private:
    template <class T>
    Json Accessor(const std::vector<T>& values, const char* shape, ComponentType type, const Json& more = {}) {
        // Views and accessors are added in pairs, so one index serves for both.
        const std::size_t index = accessors.size();
        // The offset is the size of `binary` before the append below. Three positions of 12 bytes
        // fill bytes 0 to 35, and the next array starts at 36. The element types used here are
        // multiples of 4 bytes, which keeps the arrays aligned without padding.
        views.Add({{"buffer", 0}, {"byteOffset", binary.size()}, {"byteLength", values.size() * sizeof(T)}});
        accessors.Add({{"bufferView", index}, {"componentType", type}, {"count", values.size()}, {"type", shape}})
            .Merge(more);
        Append(binary, values);
        return index;
    }

    Json Vectors(const std::vector<Vec3>& vectors) {
        const MeshData mirrored{Each(vectors, [](Vec3 v) { return v * kMirror; })};
        // The bounds are taken after mirroring, which swaps the ends of x: a range of 1 to 3
        // becomes -3 to -1.
        const Bounds box = mirrored.bounds();
        return Accessor(mirrored.positions, "VEC3", kFloat, {{"min", box.min()}, {"max", box.max()}});
    }

    Json Attributes() {
        Json attributes = {{"POSITION", Vectors(mesh.positions)}};
        if (!mesh.normals.empty()) attributes.Set("NORMAL", Vectors(mesh.normals));
        if (!mesh.uvs.empty()) {
            // glTF counts v from the top of the image, so 0.25 becomes 0.75.
            attributes.Set("TEXCOORD_0",
                           Accessor(Each(mesh.uvs, [](Vec2 uv) { return Vec2{uv.x, 1 - uv.y}; }), "VEC2", kFloat));
        }
        // "normalized" makes a reader take the bytes 0 to 255 as 0 to 1.
        if (!mesh.colors.empty())
            attributes.Set("COLOR_0", Accessor(mesh.colors, "VEC4", kUint8, {{"normalized", true}}));
        if (!mesh.skin.empty()) {
            attributes.Set("JOINTS_0", Accessor(Each(mesh.skin, &MeshData::BoneWeights::bones), "VEC4", kUint16));
            attributes.Set("WEIGHTS_0", Accessor(Each(mesh.skin, &MeshData::BoneWeights::weights), "VEC4", kFloat));
        }
        return attributes;
    }

    /// One for each bone, all of them roots, and last the mesh's own.
    void AddNodes() {
        const Mat4 mirror = Mat4::Scale(kMirror);
        // Mirrors on both sides, because a pose both takes in and gives out points, and both are
        // now in the mirrored space.
        const std::vector<Mat4> bindPoses =
            Each(mesh.bindPoses, [&](const Mat4& pose) { return mirror * pose * mirror; });
        Json nodes;
        Json listed;
        for (std::size_t i = 0; i < bindPoses.size(); ++i) {
            // A bind pose leads from the mesh to the bone, so its inverse is where the bone rests.
            // As the bones have no parents, that is also the node's own matrix.
            const Mat4 rest = bindPoses[i].Inverse();
            // `at` throws `std::out_of_range` if there are fewer names than bind poses.
            nodes.Add({{"name", mesh.boneNames.at(i)}, {"matrix", std::vector<float>(rest.data(), rest.data() + 16)}});
            listed.Add(i);
        }
        Json& node = nodes.Add({{"mesh", 0}});
        if (!bindPoses.empty()) {
            node.Set("skin", 0);
            root.Set(
                "skins",
                Json::Array({Json{{"joints", listed}, {"inverseBindMatrices", Accessor(bindPoses, "MAT4", kFloat)}}}));
        }
        // The mesh's node follows the bones: with two bones it is node 2. It joins the list after
        // the skin has copied it, or it would count as a joint.
        listed.Add(bindPoses.size());
        root.Set("nodes", nodes);
        root.Set("scenes", Json::Array({Json{{"nodes", listed}}}));
    }

    Bytes Framed() const {
        constexpr std::uint32_t kGltf = 0x46546C67, kVersion = 2, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942;
        // The file header has 12 bytes and the two chunk headers 8 each. That matches the seven
        // 32-bit numbers appended below.
        constexpr std::size_t kFramingBytes = 28;
        Bytes text = ToBytes(root.Dump());
        // Chunks must end on a multiple of 4 bytes, and JSON may be padded with spaces: 13 bytes
        // become 16.
        text.resize((text.size() + 3) / 4 * 4, ' ');

        Bytes file;
        const auto length = std::uint32_t(kFramingBytes + text.size() + binary.size());
        Append<std::uint32_t>(file, {kGltf, kVersion, length, std::uint32_t(text.size()), kJsonChunk});
        Append(file, text);
        Append<std::uint32_t>(file, {std::uint32_t(binary.size()), kBinaryChunk});
        Append(file, binary);
        return file;
    }

    const MeshData& mesh;
    Json root = {{"asset", {{"version", "2.0"}}}};
    Json accessors;
    Json views;
    Bytes binary;
};

}  // namespace

engine::Bytes WriteGlb(const engine::MeshData& mesh) { return GlbWriter(mesh).Write(); }

}  // namespace content
