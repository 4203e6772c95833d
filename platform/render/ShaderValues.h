#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

/// Named inputs of a shader. A uniform takes the first value of its name among the renderer's overrides, the
/// material, Shader::Globals() and the shader's own defaults. Numbers, vectors and colours are one kind.
class ShaderValues {
public:
    struct Entry {
        std::string name;
        Vec4 numbers;
        Ref<Texture> texture;
    };

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Ref<Texture> texture);

    /// A name that was never set reads as zero, or as no texture.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    /// Null when the name was never set.
    const Entry* FindValue(std::string_view name) const;
    bool HasValues() const { return !entries.empty(); }
    void ClearValues() { entries.clear(); }

protected:
    ~ShaderValues() = default;
    /// What the getters give for a name that was never set.
    virtual const Entry* FindDefault(std::string_view /*name*/) const { return nullptr; }

    std::vector<Entry> entries;

private:
    Entry& Slot(std::string_view name);
    const Entry* Read(std::string_view name) const;
};

/// Shader values that stand alone: an object's overrides, the globals, a shader's defaults.
class ValueBlock final : public ShaderValues {};

}  // namespace engine
