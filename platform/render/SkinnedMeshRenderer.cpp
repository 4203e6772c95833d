/*
 * Bends a mesh on the CPU and draws the result. BoneMatrices finds the joints through Bones and
 * gives one matrix for each bind pose; Posed adds the blend shapes to a copy of the rest mesh and
 * then skins it. Draw keeps that mesh and rebuilds it only when its inputs differ, whereas Bake
 * and localBounds pose it anew at each call. Bones, BoneMatrices and Posed need a mesh, which Draw
 * and Bake check for first.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

constexpr float kFullWeight = 100;

/// Turns normals as the inverse transpose of the bone would, so that they stay square to a stretched surface. Its
/// columns are the cofactors, which also exist where a scale is 0.
using NormalTurn = std::array<Vec3, 3>;

// Cofactors are the inverse transpose times the determinant, so a mirrored bone, whose determinant
// is negative, needs its sign turned back; the length goes away in Turned. A bone that doubles x
// gives the columns (1, 0, 0), (0, 2, 0) and (0, 0, 2), which turn the normal (1, 1, 0) towards
// (1, 2, 0).
NormalTurn NormalTurnOf(const Mat4& bone) {
    const Vec3 x = bone.columns[0].xyz();
    const Vec3 y = bone.columns[1].xyz();
    const Vec3 z = bone.columns[2].xyz();
    const float side = Dot(x, Cross(y, z)) < 0 ? -1.f : 1.f;
    return {Cross(y, z) * side, Cross(z, x) * side, Cross(x, y) * side};
}

Vec3 Turned(const NormalTurn& turn, Vec3 normal) {
    return (turn[0] * normal.x + turn[1] * normal.y + turn[2] * normal.z).Normalized();
}

void Skin(MeshData& posed, const std::vector<MeshData::BoneWeights>& skin, const std::vector<Mat4>& bones) {
    std::vector<NormalTurn> turns;
    if (!posed.normals.empty()) std::ranges::transform(bones, std::back_inserter(turns), NormalTurnOf);
    for (std::size_t i = 0; i < skin.size(); ++i) {
        Vec3 position;
        Vec3 normal;
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float weight = skin[i].weights[k];
            if (weight == 0) continue;
            const std::uint16_t bone = skin[i].bones[k];
            position += bones[bone].TransformPoint(posed.positions[i]) * weight;
            if (!posed.normals.empty()) normal += Turned(turns[bone], posed.normals[i]) * weight;
            total += weight;
        }
        // Weights need not add up to 1: with 0.5 and 0.25 the sum is divided by 0.75. A vertex
        // without weights keeps the position and normal it came with.
        if (total == 0) continue;
        posed.positions[i] = position / total;
        if (!posed.normals.empty()) posed.normals[i] = normal.Normalized();
    }
}

}  // namespace

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Base<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);

    constexpr int kAnimatedShapes = 16;
    for (int index = 0; index < kAnimatedShapes; ++index) {
        type.DerivedProperty(
            "blendShape" + std::to_string(index),
            [index](SkinnedMeshRenderer& self) { return self.GetBlendShapeWeight(index); },
            [index](SkinnedMeshRenderer& self, float weight) { self.SetBlendShapeWeight(index, weight); });
    }
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->data().blendShapes)) return;
    // The list grows only as far as it must: setting index 3 in an empty one makes four weights,
    // the first three 0.
    if (index >= std::ssize(blendShapeWeights)) blendShapeWeights.resize(index + 1);
    blendShapeWeights[index] = weight;
}

MeshData SkinnedMeshRenderer::Bake() const { return mesh ? Posed(BoneMatrices()) : MeshData{}; }

MeshData SkinnedMeshRenderer::Posed(const std::vector<Mat4>& boneMatrices) const {
    const MeshData& rest = mesh->data();
    MeshData baked{rest.positions, rest.normals, rest.uvs, rest.colors, rest.submeshes};
    for (int shape = 0; shape < std::ssize(rest.blendShapes); ++shape) {
        // Offsets are added before skinning because they apply to the rest positions; a weight of
        // 50 adds half of each.
        const float share = GetBlendShapeWeight(shape) / kFullWeight;
        if (share == 0) continue;
        const std::vector<Vec3>& offsets = rest.blendShapes[shape].offsets;
        for (std::size_t i = 0; i < offsets.size(); ++i) baked.positions[i] += offsets[i] * share;
    }
    Skin(baked, rest.skin, boneMatrices);
    return baked;
}

Bounds SkinnedMeshRenderer::localBounds() const { return Bake().bounds(); }

void SkinnedMeshRenderer::Draw(Painter& painter) {
    if (!mesh) return;
    PoseInputs inputs{mesh, mesh->revision(), blendShapeWeights, BoneMatrices()};
    if (!posed || inputs != posedFrom) {
        if (!posed) posed = MakeOwned<Mesh>();
        posed->SetData(Posed(inputs.bones));
        // Moved only after Posed has read the matrices out of it.
        posedFrom = std::move(inputs);
    }
    DrawSubmeshes(painter, *posed);
}

const std::vector<Ref<Transform>>& SkinnedMeshRenderer::Bones() const {
    if (!bones.empty()) return bones;
    const std::vector<std::string>& names = mesh->data().boneNames;
    if (namedFor == mesh && namedBones.size() == names.size()) return namedBones;

    const Ref<Transform> top = rootBone ? rootBone : transform().parent() ? transform().parent() : Ref(transform());
    const std::vector<Ref<SceneObject>> candidates = Descendants(top->object());
    namedFor = mesh;
    namedBones.clear();
    for (const std::string& name : names) {
        const auto found =
            std::ranges::find(candidates, name, [](const Ref<SceneObject>& object) { return object->name(); });
        // An absent bone still takes its place as null, so that the list keeps the order of
        // boneNames and each joint meets its own bind pose in BoneMatrices.
        namedBones.push_back(found != candidates.end() ? &(*found)->transform() : nullptr);
    }
    return namedBones;
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const std::vector<Mat4>& bindPoses = mesh->data().bindPoses;
    const std::vector<Ref<Transform>>& joints = Bones();
    const Mat4 toLocal = transform().worldToLocal();
    std::vector<Mat4> matrices(bindPoses.size());
    for (std::size_t i = 0; i < std::min(matrices.size(), joints.size()); ++i) {
        // Read from the right: the bind pose takes a rest vertex into the bone's space, the joint
        // takes it to the world, and toLocal brings it into this renderer's space.
        if (joints[i]) matrices[i] = toLocal * joints[i]->localToWorld() * bindPoses[i];
    }
    return matrices;
}

}  // namespace engine
