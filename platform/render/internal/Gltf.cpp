/*
 * Turns a binary glTF file into a single mesh. GlbReader's constructor splits the file into JSON
 * and binary data; Read then walks the nodes and appends the primitives of each mesh that it meets
 * to shared lists. Numbers come through ReadAccessor as lists of Vec4, whatever their stored type,
 * and are counted against limits on the way. A primitive starts at the number of positions so far,
 * and lists that fell short are filled up to that number, so that one index means the same vertex
 * in each.
 */
#include "platform/render/internal/Gltf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

#include "platform/assets/AssetFile.h"
#include "platform/core/Json.h"

namespace engine {
namespace {

using Span = std::span<const std::uint8_t>;

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
constexpr std::size_t kHeaderBytes = 12;
constexpr int kTriangles = 4;
/// Accessors may be used many times over, so the file's size alone does not bound the memory that it takes.
constexpr std::size_t kMaxNumbers = 32'000'000;
constexpr std::size_t kMaxNodeDepth = 256;
/// A position, a normal, texture coordinates and a colour.
constexpr std::size_t kBytesPerVertex = 2 * sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32);
constexpr Mat4 kMirror{{{-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// The numbers are glTF's own. SizeOf relies on their order: up to 5121 one byte, up to 5123 two,
// and four above.
enum ComponentType { kInt8 = 5120, kUint8, kInt16, kUint16, kUint32 = 5125, kFloat };

// Subtracting instead of adding keeps a huge offset or length from wrapping round: of 100 bytes,
// offset 90 leaves 10, so a length of 20 throws.
Span Slice(Span bytes, std::size_t offset, std::size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset) throw FormatError("the model's data is cut short");
    return bytes.subspan(offset, length);
}

template <class T>
T Load(Span bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, Slice(bytes, offset, sizeof value).data(), sizeof value);
    return value;
}

// Normalized integers are shares of the type's largest value: an unsigned byte of 51 becomes 51 /
// 255 = 0.2.
template <class T>
float LoadNumber(Span bytes, std::size_t offset, bool normalized) {
    const auto value = float(Load<T>(bytes, offset));
    return normalized ? value / float(std::numeric_limits<T>::max()) : value;
}

std::size_t SizeOf(int type) { return type <= kUint8 ? 1 : type <= kUint16 ? 2 : 4; }

float LoadComponent(Span bytes, std::size_t offset, int type, bool normalized) {
    switch (type) {
        case kInt8: return LoadNumber<std::int8_t>(bytes, offset, normalized);
        case kUint8: return LoadNumber<std::uint8_t>(bytes, offset, normalized);
        case kInt16: return LoadNumber<std::int16_t>(bytes, offset, normalized);
        case kUint16: return LoadNumber<std::uint16_t>(bytes, offset, normalized);
        case kUint32: return LoadNumber<std::uint32_t>(bytes, offset, false);
        case kFloat: return Load<float>(bytes, offset);
        default: throw FormatError("an accessor has an unknown component type");
    }
}

/// An index, a count or an offset; 0 where it is left out.
std::size_t Natural(const Json& json) {
    if (json.IntOr(0) < 0) throw FormatError("an index or a size is negative");
    return json.IntOr(0);
}

Vec4 VectorOr(const Json& json, Vec4 value) {
    for (int i = 0; i < 4; ++i) value[i] = json[i].FloatOr(value[i]);
    return value;
}

Mat4 LocalMatrix(const Json& node) {
    if (node.Has("matrix")) {
        Mat4 matrix;
        // The file lists the matrix column by column: number 13 goes to columns[3][1], the y of
        // the translation.
        for (int i = 0; i < 16; ++i) matrix.columns[i / 4][i % 4] = node["matrix"].At(i).AsFloat();
        return matrix;
    }
    const auto [x, y, z, w] = VectorOr(node["rotation"], {0, 0, 0, 1});
    return Mat4::Trs(VectorOr(node["translation"], {}).xyz(), {x, y, z, w}, VectorOr(node["scale"], Vec4::One).xyz());
}

/// An accessor's elements, with the share of the content's budget that they hold.
struct Elements : std::vector<Vec4> {
    ContentMemory::Share memory;
};

/// Reads the file once, and asks the budget (when it has one) for memory before it takes it: for the mesh that it
/// returns, for as long as the mesh lasts, and for each accessor's elements while they are in use.
class GlbReader {
public:
    // After the 12-byte header come two chunks, each with 8 bytes of length and type before its
    // data. With 100 bytes of JSON, the text starts at 20, the binary chunk at 120 and its data at
    // 128. The binary span points into the file, whose bytes must outlive the reader.
    GlbReader(Span file, AssetFile* budget) : budget(budget) {
        if (Load<std::uint32_t>(file, 0) != kMagic) throw FormatError("not a binary glTF file");
        const Span text = Slice(file, kHeaderBytes + 8, Load<std::uint32_t>(file, kHeaderBytes));
        root = Json::Parse({reinterpret_cast<const char*>(text.data()), text.size()});
        const std::size_t next = kHeaderBytes + 8 + text.size();
        binary = Slice(file, next + 8, Load<std::uint32_t>(file, next));
    }

    MeshData Read() {
        const std::vector<Json>& nodes = root.At("nodes").items();
        // Nodes name their children only, so the links upward must be complete before AddNode
        // climbs them in WorldMatrix.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            for (const Json& child : nodes[i]["children"].items()) parents[Natural(child)] = i;
        }
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].Has("mesh")) AddNode(i);
        }
        PadLists();
        if (lacksNormals) mesh.RecalculateNormals();
        return std::move(mesh);
    }

private:
    void Spend(std::size_t numbers) {
        if ((numbersRead += numbers) > kMaxNumbers) throw FormatError("the model is too large");
    }

    /// For the mesh that is returned.
    void Keep(std::size_t bytes) {
        if (budget) budget->Reserve(bytes);
    }

    /// Reads `count` elements of `width` numbers into `elements`, from the buffer view that `source` names; without
    /// one they are zeros.
    void ReadNumbers(const Json& source, std::size_t width, int type, bool normalized, Elements& elements) {
        const std::size_t count = elements.size();
        Spend(count * width);
        if (!source.Has("bufferView")) return;

        const Json& view = root.At("bufferViews").At(Natural(source["bufferView"]));
        if (root.At("buffers").At(Natural(view["buffer"])).Has("uri"))
            throw FormatError("the model needs another file");
        const Span bytes = Slice(binary, Natural(view["byteOffset"]), Natural(view.At("byteLength")));
        const std::size_t stride = view.Has("byteStride") ? Natural(view["byteStride"]) : width * SizeOf(type);
        const std::size_t start = Natural(source["byteOffset"]);
        // Each number is found on its own and checked against the view by Slice. For three floats
        // with a stride of 24, i = 7 is the y of element 2, at start + 2 * 24 + 4.
        for (std::size_t i = 0; i < count * width; ++i) {
            elements[i / width][int(i % width)] =
                LoadComponent(bytes, start + i / width * stride + i % width * SizeOf(type), type, normalized);
        }
    }

    /// Reserved, and then made: a few bytes of JSON can claim millions of elements that no data backs.
    Elements MakeElements(const Json& source, std::size_t count, std::size_t width) {
        if (const Json* view = source.Find("bufferView"); view && count > 0) {
            const std::size_t length = Natural(root.At("bufferViews").At(Natural(*view)).At("byteLength"));
            // A number takes at least one byte, which gives a coarse bound before anything is
            // allocated: 30 bytes at width 3 let up to 11 elements through, and ReadNumbers finds
            // a smaller overrun when it reads.
            if (count - 1 > length / std::max<std::size_t>(width, 1)) {
                throw FormatError(fmt::format("an accessor claims {} elements, which its data cannot hold", count));
            }
        }
        Elements elements;
        if (budget) elements.memory = budget->ReserveForNow(count * sizeof(Vec4));
        elements.assign(count, {0, 0, 0, 1});
        return elements;
    }

    /// An accessor's elements; a fourth number that it lacks is 1. A matrix counts as four elements.
    Elements ReadAccessor(const Json& index) {
        // An attribute that is left out reads as an empty list, so callers can loop over it
        // without asking.
        if (index.IsNull()) return {};
        const Json& accessor = root.At("accessors").At(Natural(index));
        const std::string& shape = accessor.At("type").AsString();
        const std::size_t width = shape == "SCALAR" ? 1 : shape == "VEC2" ? 2 : shape == "VEC3" ? 3 : 4;
        const std::size_t count = Natural(accessor.At("count")) * (shape == "MAT4" ? 4 : 1);
        const int type = accessor.At("componentType").AsInt();
        const bool normalized = accessor["normalized"].BoolOr(false);
        Elements elements = MakeElements(accessor, count, width);
        ReadNumbers(accessor, width, type, normalized, elements);
        if (const Json* sparse = accessor.Find("sparse")) ApplySparse(*sparse, width, type, normalized, elements);
        return elements;
    }

    /// Replaces the elements that a sparse accessor names.
    void ApplySparse(const Json& sparse, std::size_t width, int type, bool normalized, Elements& elements) {
        const Json& where = sparse.At("indices");
        const std::size_t count = Natural(sparse.At("count"));
        Elements places = MakeElements(where, count, 1);
        ReadNumbers(where, 1, where.At("componentType").AsInt(), false, places);
        Elements values = MakeElements(sparse.At("values"), count, width);
        ReadNumbers(sparse.At("values"), width, type, normalized, values);
        for (std::size_t i = 0; i < count; ++i) {
            const float place = places[i].x;
            // Written as a negation so that a NaN fails too; the cast to an index below needs a
            // number in range.
            if (!(place >= 0 && place < float(elements.size()))) {
                throw FormatError(fmt::format("a sparse accessor changes element {} of {}", place, elements.size()));
            }
            for (std::size_t k = 0; k < width; ++k) elements[std::size_t(place)][int(k)] = values[i][int(k)];
        }
    }

    // Climbs from the node to its root, putting each parent's matrix on the left so that the
    // child's applies first. Without the limit, nodes that are each other's ancestors would keep
    // the loop running for ever; a chain with more than 256 ancestors is refused as well.
    Mat4 WorldMatrix(std::size_t node) const {
        Mat4 matrix = LocalMatrix(root["nodes"].At(node));
        for (std::size_t depth = 0; parents.contains(node); ++depth) {
            if (depth == kMaxNodeDepth) throw FormatError("the model's nodes form a loop");
            node = parents.at(node);
            matrix = LocalMatrix(root["nodes"].At(node)) * matrix;
        }
        return matrix;
    }

    // A mesh that two nodes use is added twice, once for each node. For each primitive AddVertices
    // has to run first: triangles without indices count the positions that it added, and the other
    // lists start at the vertex number taken before it.
    void AddNode(std::size_t index) {
        const Json& node = root["nodes"][index];
        const Json& source = root.At("meshes").At(Natural(node["mesh"]));
        // The bones place a skinned mesh, and its node does not.
        const Mat4 place = node.Has("skin") ? kMirror : kMirror * WorldMatrix(index);
        const std::size_t firstBone = node.Has("skin") ? AddSkin(Natural(node["skin"])) : 0;
        for (const Json& primitive : source.At("primitives").items()) {
            if (primitive["mode"].IntOr(kTriangles) != kTriangles) throw FormatError("a primitive is not triangles");
            const std::size_t first = mesh.positions.size();
            AddVertices(primitive.At("attributes"), place);
            if (node.Has("skin")) AddWeights(primitive["attributes"], first, firstBone);
            AddTriangles(primitive["indices"], first, place);
            AddBlendShapes(primitive["targets"], source["extras"]["targetNames"], first, place);
        }
    }

    /// Returns the number of the skin's first bone.
    std::size_t AddSkin(std::size_t index) {
        // The bones of all skins share one list: if the first skin has 20 joints, the next starts
        // at bone 20. A skin met again gives its earlier number and adds nothing.
        const auto [known, isNew] = firstBones.try_emplace(index, mesh.boneNames.size());
        if (!isNew) return known->second;
        const Json& skin = root.At("skins").At(index);
        const Elements columns = ReadAccessor(skin["inverseBindMatrices"]);
        const std::vector<Json>& joints = skin.At("joints").items();
        if (!columns.empty() && columns.size() < joints.size() * 4) {
            throw FormatError("a skin has fewer bind matrices than joints");
        }
        Keep(joints.size() * (sizeof(Mat4) + sizeof(std::string)));
        std::size_t next = 0;
        for (const Json& joint : joints) {
            Mat4 bindPose;
            if (!columns.empty()) std::ranges::generate(bindPose.columns, [&] { return columns[next++]; });
            mesh.boneNames.push_back(root["nodes"].At(Natural(joint))["name"].StringOr(""));
            // Vertices are mirrored already, so the matrix is wrapped: the first mirror takes a
            // point back to the file's space and the second returns the result to the mesh's.
            mesh.bindPoses.push_back(kMirror * bindPose * kMirror);
        }
        return known->second;
    }

    void AddVertices(const Json& attributes, const Mat4& place) {
        const std::size_t first = mesh.positions.size();
        const Elements positions = ReadAccessor(attributes.At("POSITION"));
        // Every list of the mesh has an element for each vertex, whether the file gives it or not.
        Keep(positions.size() * kBytesPerVertex);
        for (Vec4 v : positions) mesh.positions.push_back(place.TransformPoint(v.xyz()));

        // The inverse transpose keeps normals upright on a surface that is stretched unevenly:
        // with x scaled by 2, the normal (1, 1, 0) turns towards (0.5, 1, 0).
        const Mat4 normalPlace = place.Inverse().Transposed();
        lacksNormals |= !attributes.Has("NORMAL");
        mesh.normals.resize(first);
        for (Vec4 v : ReadAccessor(attributes["NORMAL"]))
            mesh.normals.push_back(normalPlace.TransformVector(v.xyz()).Normalized());
        mesh.uvs.resize(first);
        // glTF measures v from the top of the picture and the mesh from the bottom, so 0.25
        // becomes 0.75.
        for (Vec4 v : ReadAccessor(attributes["TEXCOORD_0"])) mesh.uvs.push_back({v.x, 1 - v.y});
        mesh.colors.resize(first, Color32::From(Color::White));
        for (Vec4 v : ReadAccessor(attributes["COLOR_0"])) mesh.colors.push_back(Color32::From({v.x, v.y, v.z, v.w}));
    }

    void AddWeights(const Json& attributes, std::size_t first, std::size_t firstBone) {
        const Elements joints = ReadAccessor(attributes["JOINTS_0"]);
        const Elements weights = ReadAccessor(attributes["WEIGHTS_0"]);
        if (weights.size() < joints.size()) throw FormatError("a skin has fewer weights than joints");
        // Pays for the gap as well as the new entries: with 100 in the list, first at 150 and 30
        // joints, that makes 50 + 30 = 80.
        Keep((first - std::min(first, mesh.skin.size()) + joints.size()) * sizeof(MeshData::BoneWeights));
        mesh.skin.resize(first);
        for (std::size_t i = 0; i < joints.size(); ++i) {
            MeshData::BoneWeights& vertex = mesh.skin.emplace_back();
            for (int k = 0; k < 4; ++k) {
                vertex.bones[k] = std::uint16_t(firstBone + Math::ToInt(joints[i][k]));
                vertex.weights[k] = weights[i][k];
            }
        }
    }

    // A primitive becomes a submesh of its own. Its indices count from its own first vertex, so
    // first is added: index 2 of a primitive that starts at 500 becomes 502. Without an accessor
    // the vertices are taken in order, three to a triangle.
    void AddTriangles(const Json& accessor, std::size_t first, const Mat4& place) {
        std::vector<std::uint32_t>& indices = mesh.submeshes.emplace_back();
        const Elements read = ReadAccessor(accessor);
        Keep((accessor.IsNull() ? mesh.positions.size() - first : read.size()) * sizeof(std::uint32_t));
        for (Vec4 index : read) indices.push_back(std::uint32_t(first + Math::ToInt(index.x)));
        if (accessor.IsNull()) {
            indices.resize(mesh.positions.size() - first);
            std::iota(indices.begin(), indices.end(), std::uint32_t(first));
        }
        // A mirrored place turns triangles inside out; swapping two corners, 0 1 2 to 0 2 1,
        // restores the side that faces outward.
        if (place.scale().x < 0) {
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
        }
    }

    // Primitives share a shape when their targets have the same name, and a target without one
    // goes by its number. Offsets are directions, so TransformVector leaves the node's translation
    // out of them.
    void AddBlendShapes(const Json& targets, const Json& names, std::size_t first, const Mat4& place) {
        for (std::size_t i = 0; i < targets.items().size(); ++i) {
            const std::string name = names[i].StringOr(std::to_string(i));
            auto shape = std::ranges::find(mesh.blendShapes, name, &MeshData::BlendShape::name);
            if (shape == mesh.blendShapes.end()) shape = mesh.blendShapes.insert(shape, {name});
            Pad(shape->offsets, first);
            const Elements offsets = ReadAccessor(targets[i]["POSITION"]);
            Keep(offsets.size() * sizeof(Vec3));
            for (Vec4 v : offsets) shape->offsets.push_back(place.TransformVector(v.xyz()));
        }
    }

    // Filling grows with shapes times vertices without any accessor behind it, so it is counted as
    // reading is: 50 shapes over 100,000 vertices are 15 million numbers.
    void Pad(std::vector<Vec3>& offsets, std::size_t length) {
        if (length > offsets.size()) {
            Spend((length - offsets.size()) * 3);
            Keep((length - offsets.size()) * sizeof(Vec3));
        }
        offsets.resize(length);
    }

    /// Not every primitive has every list.
    void PadLists() {
        const std::size_t count = mesh.positions.size();
        mesh.normals.resize(count);
        mesh.uvs.resize(count);
        mesh.colors.resize(count, Color32::From(Color::White));
        // A mesh without bones keeps an empty skin list; once there are bones, vertices of
        // unskinned primitives need entries too.
        if (!mesh.bindPoses.empty() && count > mesh.skin.size()) {
            Keep((count - mesh.skin.size()) * sizeof(MeshData::BoneWeights));
            mesh.skin.resize(count);
        }
        for (MeshData::BlendShape& shape : mesh.blendShapes) Pad(shape.offsets, count);
    }

    AssetFile* const budget;
    Json root;
    Span binary;
    std::map<std::size_t, std::size_t> parents;
    std::map<std::size_t, std::size_t> firstBones;
    std::size_t numbersRead = 0;
    bool lacksNormals = false;
    MeshData mesh;
};

}  // namespace

// Without a budget nothing is reserved, and kMaxNumbers alone limits the numbers read.
MeshData ReadGlb(Span file) { return GlbReader(file, nullptr).Read(); }

MeshData ReadGlb(AssetFile& file) { return GlbReader(file.bytes(), &file).Read(); }

}  // namespace engine
