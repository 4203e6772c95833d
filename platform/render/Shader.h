#pragma once

#include <optional>

#include "platform/core/math/Vec.h"
#include "platform/render/RenderState.h"
#include "platform/render/ShaderValues.h"

namespace engine {
namespace gl {
class Program;
}

/// A few lines of GLSL ES 3.00 on top of the engine's prelude; docs/content/render.md has the whole language.
/// A bundle brings one as a ".shader" file, a game by Create.
///
///     Shader::Create("Orchard/Wipe", R"(
///         #pragma blend alpha
///         uniform float _Progress = 0.0;
///         vec4 Shade(Surface s) { return s.uv.x < _Progress ? BaseColor(s) : vec4(0.0); }
///     )");
class Shader final : public Asset {
public:
    static constexpr std::string_view kSprite = "Sprites/Default";  ///< Texture times colour, blended.
    static constexpr std::string_view kAdditive = "Particles/Additive";
    static constexpr std::string_view kMultiply = "Particles/Multiply";
    static constexpr std::string_view kErase = "Sprites/Erase";  ///< Takes its alpha out of the target.
    static constexpr std::string_view kCopy = "Hidden/Copy";     ///< Replaces the target's pixels.
    static constexpr std::string_view kUnlit = "Unlit";          ///< Opaque, with fog.
    static constexpr std::string_view kLit = "Lit";              ///< Opaque, with lights, "_EmissionColor" and fog.
    static constexpr std::string_view kLitTransparent = "Lit/Transparent";
    static constexpr std::string_view kSkyGradient = "Sky/Gradient";  ///< "_SkyColor", "_HorizonColor", "_GroundColor".
    /// "_MainTex" all round, turned by "_Rotation", spanning up the degrees that "_Band" holds (from straight down to
    /// straight up unless set), the edge rows' colours beyond it.
    static constexpr std::string_view kSkyPanorama = "Sky/Panorama";
    /// What a `Projector` casts: "_MainTex" times "_Color" over the faces that face it, blended.
    static constexpr std::string_view kProjector = "Projector";
    /// Texture times colour, blended, with its alpha times that of "_SoftMaskTex" at the fragment's place in a
    /// rectangle: "_SoftMaskX" and "_SoftMaskY" are the rows of the map from the world into it, from 0 to 1, and
    /// "_SoftMaskUV" is where the picture lies in the texture (offset, then size). Nothing shows outside the rectangle.
    static constexpr std::string_view kSoftMasked = "UI/Soft Masked";

    Shader();
    ~Shader() override;
    static void Describe(Type<Shader>& type);

    /// Among the shaders that were created, then the built-in ones, then those of loaded bundles. May be absent.
    static Ref<Shader> Find(std::string_view name);
    /// Lasts until the clean-up. Throws for a bad directive; an error in the GLSL is logged when it is first drawn.
    static Ref<Shader> Create(std::string_view name, std::string_view source);
    /// Values that every shader sees. The clean-up clears them.
    static ShaderValues& Globals();

    void SetSource(std::string_view source);

    const RenderState& state() const { return renderState; }
    int queue() const { return renderQueue; }
    /// Whether it moves vertices, so that a mesh's bounds do not say where it shows.
    bool deforms() const { return movesVertices; }
    /// How far it may move a vertex along the world's x, y and z, if it says. A mesh whose bounds, grown by that much,
    /// lie outside the view is then left out; without it, every mesh that the shader deforms is drawn.
    const std::optional<Vec3>& reach() const { return deformReach; }
    const ShaderValues& defaults() const { return defaultValues; }

private:
    friend class Device;

    /// A clone is compiled on its own when it is first drawn.
    void CopyContent(const Asset& original) override;
    void ReadDirective(std::string_view directive);
    /// Takes the defaults out of the uniforms' declarations, wherever they lie, and returns what GLSL is to see.
    std::string ReadUniforms(std::string_view text);
    /// One declaration, from "uniform" to its ";" (left out).
    std::string ReadUniform(std::string_view declaration);

    std::string code;
    RenderState renderState;
    int renderQueue = RenderQueue::kTransparent;
    bool movesVertices = false;
    std::optional<Vec3> deformReach;
    ValueBlock defaultValues;
    mutable std::unique_ptr<gl::Program> program;
};

}  // namespace engine
