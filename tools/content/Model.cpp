/*
 * Gathers shapes into one mesh, already placed in the model's space, and writes it as a GLB with
 * nodes for its bones. `Add` remembers where the last shape starts and its centre, which `Morph`
 * needs. `NextMaterial` and `Bone` set what later shapes belong to, so they go before those
 * shapes. `ModelNode` adds the finished mesh to the bundle and builds the node that shows it.
 */
#include "tools/content/Model.h"

#include <algorithm>

#include "tools/content/Glb.h"

namespace content {

using engine::Color;
using engine::Mat4;
using engine::MeshData;
using engine::Primitive;
using engine::Vec3;

Model& Model::Add(Primitive shape, Color color, Vec3 centre, Vec3 scale, Vec3 degrees) {
    return Add(MeshData::Of(shape), color, centre, scale, degrees);
}

Model& Model::Add(const MeshData& shape, Color color, Vec3 centre, Vec3 scale, Vec3 degrees) {
    const Mat4 place = Mat4::Trs(centre, engine::Quat::Euler(degrees), scale);
    // Keeps normals at right angles to a surface under uneven scale: with scale (2, 1, 1), the
    // normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized. A scale of 0 on an axis has no
    // inverse.
    const Mat4 normalPlace = place.Inverse().Transposed();
    lastShapeStart = mesh.positions.size();
    lastShapeCentre = centre;
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        mesh.positions.push_back(place.TransformPoint(shape.positions[i]));
        mesh.normals.push_back(normalPlace.TransformVector(shape.normals.at(i)).Normalized());
        mesh.uvs.push_back(shape.uvs.empty() ? engine::Vec2{} : shape.uvs[i]);
        mesh.colors.push_back(engine::Color32::From(color));
    }
    for (const auto& indices : shape.submeshes) {
        // The shape's own submeshes all go into the current material slot. Its indices count from
        // its first vertex, so after 24 earlier vertices index 3 becomes 27.
        for (std::uint32_t index : indices) mesh.submeshes.back().push_back(std::uint32_t(lastShapeStart + index));
    }
    // Only vertices without a skin entry are filled, with full weight on the newest bone. Shapes
    // added before the first bone get theirs at the next `Add` after it.
    if (!joints.empty()) mesh.skin.resize(mesh.positions.size(), {{std::uint16_t(joints.size() - 1)}, {1}});
    for (MeshData::BlendShape& blendShape : mesh.blendShapes) blendShape.offsets.resize(mesh.positions.size());
    return *this;
}

Model& Model::NextMaterial() {
    mesh.submeshes.emplace_back();
    return *this;
}

Model& Model::Bone(std::string name, Vec3 joint, std::string parent) {
    mesh.boneNames.push_back(std::move(name));
    // Takes a vertex from the model's space to the joint's. It only translates, so bones have no
    // rotation at rest. Name, bind pose and joint share one index.
    mesh.bindPoses.push_back(Mat4::Translate(-joint));
    joints.push_back({joint, std::move(parent)});
    return *this;
}

Model& Model::Morph(const std::string& blendShape, Vec3 scale) {
    auto shape = std::ranges::find(mesh.blendShapes, blendShape, &MeshData::BlendShape::name);
    if (shape == mesh.blendShapes.end()) shape = mesh.blendShapes.insert(shape, {blendShape});
    shape->offsets.resize(mesh.positions.size());
    for (std::size_t i = lastShapeStart; i < mesh.positions.size(); ++i) {
        shape->offsets[i] = (mesh.positions[i] - lastShapeCentre) * (scale - Vec3::One);
    }
    return *this;
}

std::vector<Node> Model::Skeleton() const { return BonesBelow({}, {}); }

std::vector<Node> Model::BonesBelow(const std::string& parent, Vec3 origin) const {
    std::vector<Node> bones;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].parent != parent) continue;
        const std::string& name = mesh.boneNames[i];
        bones.push_back(Node(name).At(joints[i].position - origin).Holding(BonesBelow(name, joints[i].position)));
    }
    return bones;
}

engine::Bytes Model::ToGlb() const { return WriteGlb(mesh); }

std::string AddModel(Bundle& bundle, std::string name, const Model& model) {
    bundle.AddFile({name + ".glb", model.ToGlb()});
    return name;
}

Node ModelNode(Bundle& bundle, std::string name, const Model& model, const Json& fields) {
    Json renderer = {{"mesh", "@" + AddModel(bundle, name, model)}};
    // Merged last, so the caller's fields win over the mesh set here.
    renderer.Merge(fields);
    Node node(std::move(name));
    std::vector<Node> skeleton = model.Skeleton();
    if (skeleton.empty()) return node.With("MeshRenderer", renderer);
    node.Add("Body").With("SkinnedMeshRenderer", renderer);
    return node.Holding(std::move(skeleton));
}

Node Puppet(Bundle& bundle, std::string name, Color color) {
    Model figure;
    figure.Bone("Hips", {0, 0.65f, 0});
    figure.Bone("Spine", {0, 0.7f, 0}, "Hips").Add(Primitive::Sphere, color, {0, 0.9f, 0}, {0.7f, 0.85f, 0.55f});
    figure.Bone("Head", {0, 1.25f, 0}, "Spine").Add(Primitive::Sphere, kCream, {0, 1.6f, 0}, {0.85f, 0.8f, 0.8f});
    figure.Add(Primitive::Sphere, kRed, {0, 1.45f, 0.35f}, {0.2f, 0.06f, 0.08f}).Morph("Smile", {1.5f, 2.5f, 1});
    // The eyes come before the next `Bone` call, so that they follow the head like the mouth.
    for (float side : {-1.f, 1.f}) {
        figure.Add(Primitive::Sphere, kInk, {0.15f * side, 1.67f, 0.35f}, {0.1f, 0.15f, 0.08f})
            .Morph("Blink", {1.2f, 0.15f, 1});
    }
    for (const auto& [prefix, side] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
        figure.Bone(prefix + "Arm", {0.3f * side, 1.15f, 0}, "Spine");
        figure.Add(Primitive::Capsule, color, {0.42f * side, 0.92f, 0}, {0.2f, 0.3f, 0.2f}, {0, 0, 25 * side});
        figure.Bone(prefix + "Leg", {0.16f * side, 0.62f, 0}, "Hips");
        figure.Add(Primitive::Capsule, kInk, {0.16f * side, 0.33f, 0}, {0.24f, 0.33f, 0.24f});
    }
    return ModelNode(bundle, std::move(name), figure);
}

}  // namespace content
