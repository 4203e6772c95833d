#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

/// A sprite cut into triangles whose corners follow bones: a character's arm bends at the elbow, its body breathes.
/// Each vertex, in the object's units, follows up to four bones by its weights, which add up to 1. The bones' poses as
/// the skin is first drawn are its rest pose, in which the sprite looks as drawn.
///
///     skin.vertices = {{0, -0.1f}, {1, -0.1f}, {1, 0.1f}, {0, 0.1f}, ...};
///     skin.triangles = {0, 1, 2, 2, 3, 0, ...};
///     skin.bones = {shoulder, elbow};
///     skin.boneIndices = {{0, 0, 0, 0}, {1, 0, 0, 0}, ...};   // one per vertex
///     skin.boneWeights = {{1, 0, 0, 0}, {1, 0, 0, 0}, ...};
///
/// Without weights it shows the triangles as they are. Lists that do not fit together draw nothing, with an error.
class SpriteSkin final : public Renderer {
public:
    static void Describe(Type<SpriteSkin>& type);

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;
    /// Takes the bones' poses now as the rest pose.
    void Rest();

    Ref<Sprite> sprite;
    Color color = Color::White;
    std::vector<Vec2> vertices;
    std::vector<int> triangles;  ///< Three vertex indices a triangle.
    std::vector<Ref<Transform>> bones;
    std::vector<Vec4> boneIndices;  ///< For each vertex, up to four indices into `bones`.
    std::vector<Vec4> boneWeights;  ///< For each vertex, the weight of each of those bones.

private:
    /// Where each vertex lies now, in the object's space.
    std::vector<Vec3> Posed();
    bool Fits() const;

    std::vector<Mat4> restInverses;  ///< Of each bone, from the object's space at rest.
    bool saidWhyNot = false;
};

}  // namespace engine
