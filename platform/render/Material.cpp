/*
 * Pairs a shader, wanted by name and looked up when needed, with named values that override the
 * shader's defaults. Setting a name drops the shader found before; shader() and FindDefault()
 * search again until one turns up, and use the sprite shader meanwhile. The found shader is a
 * mutable cache, so const calls may fill it. Colour, main texture and tiling are no fields of
 * their own but views of the named values.
 */
#include "platform/render/Material.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"

namespace engine {
namespace {

// The x and y are the scale, z and w the offset.
constexpr std::string_view kTiling = "_MainTex_ST";

using Textures = std::map<std::string, Ref<Texture>>;

/// A number, a colour text, or a list of up to four numbers whose fourth is 1 unless given.
Vec4 ReadNumbers(const Json& json) {
    if (json.IsNumber()) return {json.AsFloat(), 0, 0, 0};
    // A short list is filled up: [0.5, 0.2] becomes (0.5, 0.2, 0, 1).
    if (json.IsArray()) return {json.At(0).AsFloat(), json[1].FloatOr(0), json[2].FloatOr(0), json[3].FloatOr(1)};
    Color color;
    ReadPlain(color, json);
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

void Material::Describe(Type<Material>& type) {
    const auto values = [](Material& self) {
        Json json = Json::Object();
        // Entries that hold a texture are written here too, with their numbers; their textures go
        // into "textures".
        for (const Entry& entry : self.entries) json.Set(entry.name, entry.numbers);
        return json;
    };
    const auto setValues = [](Material& self, const Json& json) {
        // Only the names given are set; other entries stay as they are.
        ReadMembers(json,
                    [&](const std::string& name, const Json& value) { self.SetVector(name, ReadNumbers(value)); });
    };
    const auto textures = [](Material& self) {
        Textures found;
        for (const Entry& entry : self.entries) {
            if (entry.texture) found[entry.name] = entry.texture;
        }
        return found;
    };
    const auto setTextures = [](Material& self, const Textures& given) {
        for (const auto& [name, texture] : given) self.SetTexture(name, texture);
    };

    type.Property("shader", &Material::shaderName, &Material::SetShaderName)
        .Property("values", values, setValues)
        .Property("textures", textures, setTextures)
        .Field("renderQueue", &Material::renderQueue)
        .Field("blend", &Material::blend)
        .Field("cull", &Material::cull)
        .DerivedProperty("color", &Material::color, [](Material& self, Color color) { self.SetColor(color); })
        .DerivedProperty("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
        .DerivedProperty("mainTextureScale", &Material::mainTextureScale, &Material::SetMainTextureScale)
        .DerivedProperty("mainTextureOffset", &Material::mainTextureOffset, &Material::SetMainTextureOffset);
}

Ref<Material> Material::Create(std::string_view shaderName) {
    Material& material = MakeAsset<Material>();
    material.SetName(std::string(shaderName));
    material.SetShaderName(std::string(shaderName));
    return material;
}

Ref<Material> Material::Create(Shader& shader) {
    const Ref<Material> material = Create(shader.name());
    // Create() has stored just the name. This binds the very shader given, so no lookup by name
    // decides which one is used.
    material->SetShader(shader);
    return material;
}

Ref<Material> Material::Create(const Material& original) {
    Material& copy = MakeAsset<Material>();
    copy.CopyFrom(original);
    return copy;
}

void Material::CopyFrom(const Material& original) {
    SetName(original.name());
    wantedShader = original.wantedShader;
    // Looks the shader up now if the original has not found it yet. The name is copied as well, so
    // a copy that finds nothing can search later.
    foundShader = original.foundShader ? original.foundShader : Shader::Find(original.wantedShader);
    wasFound = original.wasFound || static_cast<bool>(foundShader);
    entries = original.entries;
    renderQueue = original.renderQueue;
    blend = original.blend;
    cull = original.cull;
}

const Shader& Material::shader() const {
    if (!foundShader) foundShader = Shader::Find(wantedShader);
    if (foundShader) {
        wasFound = true;
        return *foundShader;
    }
    // Looked for again each time: a bundle or a game may bring it later. A shader that was there and went with its
    // bundle, as a scene's last frames under a loading screen may see, is no fault of the content.
    if (!std::exchange(isReported, true)) {
        if (wasFound) {
            Log::Warning("The material \"{}\" is drawn after its shader \"{}\" was unloaded", Strings::Excerpt(name()),
                         Strings::Excerpt(wantedShader));
        } else {
            Log::Error("The material \"{}\" names the shader \"{}\", which does not exist", Strings::Excerpt(name()),
                       Strings::Excerpt(wantedShader));
        }
    }
    // The result is dereferenced unchecked, so the sprite shader has to exist whenever a material
    // is used.
    return *Shader::Find(Shader::kSprite);
}

void Material::SetShader(Shader& shader) {
    // The name is kept beside the reference so that the shader can be looked up again once the
    // reference is empty.
    wantedShader = shader.name();
    foundShader = shader;
    isReported = false;
}

void Material::SetShaderName(std::string name) {
    wantedShader = std::move(name);
    foundShader = nullptr;
    isReported = false;
}

Vec2 Material::mainTextureScale() const { return GetVector(kTiling).xyz().xy(); }

void Material::SetMainTextureScale(Vec2 scale) {
    // All four numbers are written together, so the offset is read first and put back: (1, 1, 0.5,
    // 0) with a scale of (2, 2) becomes (2, 2, 0.5, 0).
    const Vec2 offset = mainTextureOffset();
    SetVector(kTiling, {scale.x, scale.y, offset.x, offset.y});
}

Vec2 Material::TextureOffset(std::string_view texture) const {
    const Vec4 tiling = GetVector(std::string(texture) + "_ST");
    return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
    const std::string name = std::string(texture) + "_ST";
    const Vec4 tiling = GetVector(name);
    SetVector(name, {tiling.x, tiling.y, offset.x, offset.y});
}

RenderState Material::state() const {
    // Starts from the shader's state. Blend and cull replace its own only where the material sets
    // them, while the three stencil settings are taken from the named values every time.
    RenderState state = shader().state();
    state.blend = blend.value_or(state.blend);
    state.cull = cull.value_or(state.cull);
    state.stencilValue = GetInt("_Stencil");
    // Clamped before the cast, since content may hold any number: -3 becomes 0, and one that is
    // too large becomes Compare::Always.
    state.stencilTest = Compare(std::clamp(GetInt("_StencilComp"), 0, int(Compare::Always)));
    state.stencilPass = StencilOp(std::clamp(GetInt("_StencilOp"), 0, int(StencilOp::Invert)));
    return state;
}

const ShaderValues::Entry* Material::FindDefault(std::string_view name) const {
    // While a bundle is being read, the shader may be yet to come: that is no error.
    if (!foundShader) foundShader = Shader::Find(wantedShader);
    // Falls back to the same sprite shader as shader(), so the defaults match what is drawn.
    return (foundShader ? foundShader : Shader::Find(Shader::kSprite))->defaults().FindValue(name);
}

}  // namespace engine
