#pragma once

#include <optional>

#include "platform/render/Shader.h"

namespace engine {

/// A shader with its values (SetFloat, SetColor, SetTexture...). Whatever shares a material is drawn in one batch.
/// The values "_Stencil", "_StencilComp" (a Compare) and "_StencilOp" (a StencilOp) set the stencil state; inside
/// a mask, "_StencilComp" alone changes how the mask is tested.
///
///     Ref<Material> glow = Material::Create(Shader::kAdditive);
///     glow->SetColor(Color::Yellow);
class Material final : public Asset, public ShaderValues {
public:
    static void Describe(Type<Material>& type);

    static Ref<Material> Create(std::string_view shaderName);
    static Ref<Material> Create(Shader& shader);
    /// A copy with the same name.
    static Ref<Material> Create(const Material& original);
    /// Takes over the name, the shader, the values and the state.
    void CopyFrom(const Material& original);

    /// One that cannot be found is reported once, and Shader::kSprite stands in until it can.
    const Shader& shader() const;
    void SetShader(Shader& shader);
    const std::string& shaderName() const { return wantedShader; }
    void SetShaderName(std::string name);

    using ShaderValues::SetColor;
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }
    Ref<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }
    Vec2 mainTextureScale() const;
    void SetMainTextureScale(Vec2 scale);
    Vec2 mainTextureOffset() const { return TextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vec2 offset) { SetTextureOffset("_MainTex", offset); }
    /// Where any texture of the material starts, as a fraction of it: the last two numbers of "<texture>_ST".
    Vec2 TextureOffset(std::string_view texture) const;
    void SetTextureOffset(std::string_view texture, Vec2 offset);
    /// Whether it or its shader has a value of this name.
    bool HasValue(std::string_view name) const { return FindValue(name) || FindDefault(name); }

    /// The shader's state and queue, with this material's changes.
    RenderState state() const;
    int queue() const { return renderQueue >= 0 ? renderQueue : shader().queue(); }

    int renderQueue = -1;  ///< Negative: the shader's.
    std::optional<Blend> blend;
    std::optional<Cull> cull;

private:
    const Entry* FindDefault(std::string_view name) const override;

    std::string wantedShader{Shader::kSprite};
    mutable Ref<Shader> foundShader;
    mutable bool isReported = false;  ///< Whether the shader was missed.
    mutable bool wasFound = false;    ///< Whether the shader was there once, so that it went with its bundle since.
};

}  // namespace engine
