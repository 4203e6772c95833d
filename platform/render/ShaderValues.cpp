/*
 * Keeps named values in one flat list that is searched from the front. The setters go through
 * Slot, which adds a name on first use; the getters go through Read, which turns to FindDefault
 * when the list lacks the name.
 */
#include "platform/render/ShaderValues.h"

#include <algorithm>

namespace engine {

void ShaderValues::SetVector(std::string_view name, Vec4 value) { Slot(name).numbers = value; }

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> texture) { Slot(name).texture = texture; }

int ShaderValues::GetInt(std::string_view name) const { return Math::ToInt(GetFloat(name)); }

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Entry* entry = Read(name);
    return entry ? entry->numbers : Vec4{};
}

Ref<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const Entry* entry = Read(name);
    return entry ? entry->texture : nullptr;
}

const ShaderValues::Entry* ShaderValues::FindValue(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? &*found : nullptr;
}

// The reference points into the vector, so it holds only until another name is added or the values
// are cleared.
ShaderValues::Entry& ShaderValues::Slot(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found != entries.end() ? *found : entries.emplace_back(Entry{std::string(name)});
}

const ShaderValues::Entry* ShaderValues::Read(std::string_view name) const {
    // An own entry hides the default as a whole: where only its numbers were set, the default's
    // texture is not consulted.
    const Entry* own = FindValue(name);
    return own ? own : FindDefault(name);
}

}  // namespace engine
