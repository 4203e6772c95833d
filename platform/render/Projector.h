#pragma once

#include "platform/render/Renderer.h"

namespace engine {

/// Casts its material's picture, tinted by its "_Color", straight along its forward axis onto the faces of the meshes
/// that lie in its box and face it: a blob under a walker, a ring under what is chosen, a spot of light. Pointed down
/// (turned 90 degrees about x), it marks what lies below it.
///
///     Projector& blob = enemy.AddChild("Blob").AddComponent<Projector>();
///     blob.transform().SetLocalEulerAngles({90, 0, 0});
///     blob.material().SetMainTexture(shadow);
///     blob.orthographicSize = 0.6f;
///
/// The box is `orthographicSize` from the middle to the top and bottom edges, times `aspectRatio` to the sides, and
/// runs from `nearClipPlane` to `farClipPlane` ahead. Meshes on the layers of `ignoreLayers` receive nothing.
class Projector final : public Renderer {
public:
    static void Describe(Type<Projector>& type);

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;

    float orthographicSize = 1;
    float aspectRatio = 1;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10;
    int ignoreLayers = 0;

protected:
    std::string_view defaultShader() const override { return Shader::kProjector; }

private:
    /// Maps the world into the box: x and y from 0 to 1 across it, and z from 0 at its near end to 1 at its far end.
    void SetProjection(ValueBlock& values) const;
};

}  // namespace engine
