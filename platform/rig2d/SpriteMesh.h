#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {

/// One look of a bending part: a sprite with its triangles and each vertex's bone weights, as a `SpriteSkin` holds
/// them. A character swaps looks by swapping meshes; its bones stay.
class SpriteMesh final : public DataAsset {
public:
    static void Describe(Type<SpriteMesh>& type);

    Ref<Sprite> sprite;
    std::vector<Vec2> vertices;
    std::vector<int> triangles;
    std::vector<Vec4> boneIndices;
    std::vector<Vec4> boneWeights;
};

/// Shows its sprite mesh on the `SpriteSkin` beside it, as it is enabled and whenever the mesh is changed. None
/// leaves the skin as it was.
class SpriteMeshInstance final : public Component {
public:
    static void Describe(Type<SpriteMeshInstance>& type);

    const Ref<SpriteMesh>& spriteMesh() const { return mesh; }
    void SetSpriteMesh(Ref<SpriteMesh> spriteMesh);

private:
    void OnEnable() override { Show(); }
    void Show();

    Ref<SpriteMesh> mesh;
};

}  // namespace engine
