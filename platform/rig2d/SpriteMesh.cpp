/*
 * Copies a mesh asset's sprite, geometry and weights into the skin on the same object. The skin
 * then draws from its own lists, so a later edit to the asset's lists needs another `Show`.
 */
#include "platform/rig2d/SpriteMesh.h"

#include "platform/rig2d/SpriteSkin.h"

namespace engine {

void SpriteMesh::Describe(Type<SpriteMesh>& type) {
    type.Field("sprite", &SpriteMesh::sprite)
        .Field("vertices", &SpriteMesh::vertices)
        .Field("triangles", &SpriteMesh::triangles)
        .Field("boneIndices", &SpriteMesh::boneIndices)
        .Field("boneWeights", &SpriteMesh::boneWeights);
}

void SpriteMeshInstance::Describe(Type<SpriteMeshInstance>& type) {
    type.Field("spriteMesh", &SpriteMeshInstance::mesh);
}

void SpriteMeshInstance::SetSpriteMesh(Ref<SpriteMesh> spriteMesh) {
    mesh = std::move(spriteMesh);
    if (IsActiveAndEnabled()) Show();
}

void SpriteMeshInstance::Show() {
    const Ref<SpriteSkin> skin = GetComponent<SpriteSkin>();
    if (!skin || !mesh) return;
    // `bones` is left alone, so the mesh's bone indices must suit the bones that the skin already
    // has.
    skin->sprite = mesh->sprite;
    skin->vertices = mesh->vertices;
    skin->triangles = mesh->triangles;
    skin->boneIndices = mesh->boneIndices;
    skin->boneWeights = mesh->boneWeights;
}

}  // namespace engine
