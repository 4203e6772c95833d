#pragma once

#include <cstdint>
#include <string>

#include "frameworks/variables/states/GameState.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"

/// The kit: typed values held in shared data assets, and the scene components that read, write and follow them.
namespace Variables {

/// The pixel format asked of a render texture. Our render textures are 8-bit RGBA whatever is asked; the value is
/// carried so that content keeps its meaning.
enum class RenderTextureFormat : std::int32_t { ARGB32 = 0, Depth = 1, ARGBHalf = 2 };
/// The colour-space conversion asked of a render texture.
enum class RenderTextureReadWrite : std::int32_t { Default = 0, Linear = 1, sRGB = 2 };
/// The pixel format asked of a 2D texture; as for render textures, ours hold 8-bit RGBA.
enum class TextureFormat : std::int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

/// The value of all-zero bits, which a grown array and a fresh reference start from: no identity rotation, no white.
template <class T>
T ZeroOf() {
    if constexpr (std::is_same_v<T, engine::Quat>) {
        return engine::Quat{0, 0, 0, 0};
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return engine::Color{0, 0, 0, 0};
    } else {
        return T{};
    }
}

/// Each value type of the kit is a kind: its C++ type, and the stem that names its six classes in content
/// (`BoolVariable`, `BoolArrayVariable`, `BoolReference`, `BoolArrayReference`, `BoolField`, `BoolArrayField`).
/// Two kinds may hold one C++ type, as a scene object and an object template do.
namespace Kinds {

template <class T>
struct Kind {
    using Type = T;
};

struct AudioClip : Kind<engine::Ref<engine::AudioClip>> {
    static constexpr const char* stem = "AudioClip";
};
struct Bool : Kind<bool> {
    static constexpr const char* stem = "Bool";
};
struct Camera : Kind<engine::Ref<engine::Camera>> {
    static constexpr const char* stem = "Camera";
};
struct Color : Kind<engine::Color> {
    static constexpr const char* stem = "Color";
};
struct Float : Kind<float> {
    static constexpr const char* stem = "Float";
};
struct GameObject : Kind<engine::Ref<engine::SceneObject>> {
    static constexpr const char* stem = "GameObject";
};
struct GameState : Kind<engine::Ref<Variables::GameState>> {
    static constexpr const char* stem = "GameState";
};
struct Int : Kind<std::int32_t> {
    static constexpr const char* stem = "Int";
};
struct Material : Kind<engine::Ref<engine::Material>> {
    static constexpr const char* stem = "Material";
};
/// An object template, given as its root object.
struct Prefab : Kind<engine::Ref<engine::SceneObject>> {
    static constexpr const char* stem = "Prefab";
};
struct Quaternion : Kind<engine::Quat> {
    static constexpr const char* stem = "Quaternion";
};
struct RenderTexture : Kind<engine::Ref<engine::RenderTarget>> {
    static constexpr const char* stem = "RenderTexture";
};
struct RenderTextureFormat : Kind<Variables::RenderTextureFormat> {
    static constexpr const char* stem = "RenderTextureFormat";
};
struct RenderTextureReadWrite : Kind<Variables::RenderTextureReadWrite> {
    static constexpr const char* stem = "RenderTextureReadWrite";
};
struct ScreenOrientation : Kind<engine::Orientation> {
    static constexpr const char* stem = "ScreenOrientation";
};
struct Sprite : Kind<engine::Ref<engine::Sprite>> {
    static constexpr const char* stem = "Sprite";
};
struct String : Kind<std::string> {
    static constexpr const char* stem = "String";
};
struct Texture2D : Kind<engine::Ref<engine::Texture>> {
    static constexpr const char* stem = "Texture2D";
};
struct TextureFormat : Kind<Variables::TextureFormat> {
    static constexpr const char* stem = "TextureFormat";
};
struct Vector2 : Kind<engine::Vec2> {
    static constexpr const char* stem = "Vector2";
};
struct Vector3 : Kind<engine::Vec3> {
    static constexpr const char* stem = "Vector3";
};
struct Vector4 : Kind<engine::Vec4> {
    static constexpr const char* stem = "Vector4";
};

/// Calls `visit.template operator()<Kind>()` for every kind, in the order of the kit's table.
template <class Visit>
void ForEach(Visit&& visit) {
    visit.template operator()<AudioClip>();
    visit.template operator()<Bool>();
    visit.template operator()<Camera>();
    visit.template operator()<Color>();
    visit.template operator()<Float>();
    visit.template operator()<GameObject>();
    visit.template operator()<GameState>();
    visit.template operator()<Int>();
    visit.template operator()<Material>();
    visit.template operator()<Prefab>();
    visit.template operator()<Quaternion>();
    visit.template operator()<RenderTexture>();
    visit.template operator()<RenderTextureFormat>();
    visit.template operator()<RenderTextureReadWrite>();
    visit.template operator()<ScreenOrientation>();
    visit.template operator()<Sprite>();
    visit.template operator()<String>();
    visit.template operator()<Texture2D>();
    visit.template operator()<TextureFormat>();
    visit.template operator()<Vector2>();
    visit.template operator()<Vector3>();
    visit.template operator()<Vector4>();
}

}  // namespace Kinds
}  // namespace Variables
