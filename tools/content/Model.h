#pragma once

#include "platform/render/MeshData.h"
#include "tools/content/Bundle.h"

namespace content {

/// A mesh put together from coloured shapes. It is drawn in one call, however many it has.
///
///     Model tree;
///     tree.Add(Primitive::Cylinder, kBrown, {0, 0.5f, 0}, {0.4f, 0.5f, 0.4f});
///     tree.Add(Primitive::Cone, kGreen, {0, 2, 0}, {1.6f, 2, 1.6f});
///     scene.Add(ModelNode(bundle, "Tree", tree));
class Model {
public:
    Model& Add(engine::Primitive shape, engine::Color color, engine::Vec3 centre, engine::Vec3 scale,
               engine::Vec3 degrees = {});
    Model& Add(const engine::MeshData& shape, engine::Color color, engine::Vec3 centre, engine::Vec3 scale,
               engine::Vec3 degrees = {});

    /// The shapes that follow take the next material slot.
    Model& NextMaterial();
    /// The shapes that follow move with a new bone. `joint` is in the model's space; the first bone has no parent.
    Model& Bone(std::string name, engine::Vec3 joint, std::string parent = {});
    /// The blend shape of that name scales the last shape about its centre.
    Model& Morph(const std::string& blendShape, engine::Vec3 scale);

    /// The bones as nodes, or nothing for a model without any.
    std::vector<Node> Skeleton() const;
    engine::Bytes ToGlb() const;

private:
    struct Joint {
        engine::Vec3 position;
        std::string parent;
    };

    std::vector<Node> BonesBelow(const std::string& parent, engine::Vec3 origin) const;

    engine::MeshData mesh{.submeshes = {{}}};
    std::vector<Joint> joints;
    std::size_t lastShapeStart = 0;
    engine::Vec3 lastShapeCentre;
};

/// Returns the mesh's name, for use as a reference.
std::string AddModel(Bundle& bundle, std::string name, const Model& model);

/// Adds the mesh under the node's name. The node has a "MeshRenderer"; for a model with bones, it has the bones and a
/// child "Body" with a "SkinnedMeshRenderer".
Node ModelNode(Bundle& bundle, std::string name, const Model& model, const Json& fields = {});

/// A skinned figure, 2 units tall, that stands on its origin and looks along z. Its bones are "Hips", "Hips/Spine",
/// below the spine "Head", "LeftArm" and "RightArm", and below the hips "LeftLeg" and "RightLeg". Its blend shapes are
/// 0 "Smile" and 1 "Blink".
Node Puppet(Bundle& bundle, std::string name, engine::Color color);

}  // namespace content
