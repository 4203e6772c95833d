#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"

namespace engine {

/// A drawable with materials and bounds: the base of sprite, mesh, line, trail and text renderers.
class Renderer : public Drawable {
public:
    static void Describe(Type<Renderer>& type);

    /// The first material as it is, shared with others. May be absent, which draws with the default.
    Ref<Material> sharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);

    /// The first material as this renderer's own copy, "<name> (Instance)", made on first use and destroyed with it.
    Material& material();
    /// All of them as own copies.
    const std::vector<Ref<Material>>& materials();

    /// The box around what it draws, in its own space and in the world.
    virtual Bounds localBounds() const = 0;
    virtual Bounds bounds() const;
    /// Whether its bounds lie in the view of an enabled camera. It does not depend on anything being drawn.
    bool IsVisible() const;

    int queue() const override;

    std::vector<Ref<Material>> sharedMaterials;  ///< One for each submesh.
    ValueBlock overrides;                        ///< Shader values of this object alone.

protected:
    /// What draws it while it has no material.
    virtual std::string_view defaultShader() const { return Shader::kSprite; }
    /// The material of a slot and the overrides.
    Brush BrushFor(std::size_t slot) const;

private:
    /// Drawn by the batcher's own sprite shader: the slot has no material, and the default is that shader.
    bool IsPlainSprite(std::size_t slot) const;
    Material& OwnMaterial(std::size_t slot);
    void TakeMaterials(std::vector<Ref<Material>> given);
    const Material& ShownMaterial(std::size_t slot) const;

    std::vector<Owned<Material>> ownCopies;
};

}  // namespace engine
