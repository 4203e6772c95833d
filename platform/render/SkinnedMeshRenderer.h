#pragma once

#include "platform/render/MeshRenderer.h"

namespace engine {

class Transform;

/// Shows a mesh bent by bones and blend shapes. The bones are ordinary transforms, so clips animate them.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    /// Weights run from 0 to 100. An index that the mesh lacks is ignored, and reads as 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The mesh as it is posed now, in this object's space.
    MeshData Bake() const;

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;

    /// In the order of the mesh's bones. While it is empty they are found by name below `rootBone`, or else below
    /// this object's parent. A bone that is absent leaves its vertices at rest.
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    std::vector<float> blendShapeWeights;

private:
    /// What a pose is made from. The same inputs make the same pose, so a figure that keeps still is posed once.
    struct PoseInputs {
        Ref<Mesh> mesh;
        int revision = 0;
        std::vector<float> weights;
        std::vector<Mat4> bones;

        bool operator==(const PoseInputs&) const = default;
    };

    const std::vector<Ref<Transform>>& Bones() const;
    std::vector<Mat4> BoneMatrices() const;
    MeshData Posed(const std::vector<Mat4>& boneMatrices) const;

    mutable std::vector<Ref<Transform>> namedBones;
    mutable Ref<Mesh> namedFor;
    Owned<Mesh> posed;
    PoseInputs posedFrom;
};

}  // namespace engine
