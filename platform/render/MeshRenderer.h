#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Shows a mesh, each submesh with the material of its slot; materials beyond them draw the last submesh again.
class MeshRenderer : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds localBounds() const override;
    void Draw(Painter& painter) override;
    bool HidesWhatIsBehind() const override;

    Ref<Mesh> mesh;              ///< May be absent: nothing is drawn.
    Color color = Color::White;  ///< Multiplies the colour of its materials.

protected:
    std::string_view defaultShader() const override { return Shader::kLit; }
    void DrawSubmeshes(Painter& painter, const Mesh& shown) const;
};

}  // namespace engine
