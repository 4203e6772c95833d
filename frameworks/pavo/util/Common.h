#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Json.h"
#include "platform/core/Owned.h"
#include "platform/core/Random.h"

namespace engine {
class Camera;
class RectTransform;
class RenderTarget;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

namespace Pavo {
class SAnimation;
}

/// The small helpers that every game on the framework uses.
///
///     const float speed = Common::GetFloat(level, "speed");
///     const int roll = Common::RandomInt(1, 6);
namespace Pavo::Common {

inline constexpr engine::Vec2 EMPTY_VECTOR2;
inline constexpr engine::Vec3 EMPTY_VECTOR3;

// Tables. Anything but a JSON object counts as a missing table. A missing table or key gives a warning and the default;
// with `UtilityTraits::strictReaders` it fails an assertion. A value of another kind throws `engine::FormatError`.

/// A stored null reads as empty, not as the default.
std::string GetString(const engine::Json& table, std::string_view key, std::string_view defaultValue = {});
/// Silent about a missing table or key.
std::string GetOptionalString(const engine::Json& table, std::string_view key, std::string_view defaultValue = {});
bool GetBool(const engine::Json& table, std::string_view key);  ///< Always strict.
float GetFloat(const engine::Json& table, std::string_view key);
int GetInt(const engine::Json& table, std::string_view key);  ///< Read as a 32-bit float, then truncated.
std::vector<int> GetIntArray(const engine::Json& table, std::string_view key);

/// Each logs an error for a value of another kind, and gives 0 or nothing. `ToString` accepts a null.
float ToFloat(const engine::Json& value);
std::string ToString(const engine::Json& value);

// Text.

/// Both give the default for an empty text, and throw `engine::FormatError` for one that is no number.
int ParseInt(std::string_view s, int defaultValue = 0);
float ParseFloat(std::string_view s, float defaultValue = 0);  ///< Commas group thousands.
/// "#RRGGBB", always opaque. Anything else logs an error and gives clear black.
engine::Color ParseColor(std::string_view value);
std::string FillZeros(int value, int fill);
std::string ParseNum(int num);  ///< "07".

std::string Md5Hash(std::string_view text);
std::string EncodeToBase64(std::string_view text);
std::string DecodeFromBase64(std::string_view text);  ///< Throws `engine::FormatError`.

// Random draws, from one generator that each launch seeds anew from the engine's.

int RandomInt(int minimum, int maximum);  ///< Both ends included.
float Random();                           ///< From 0 to 1.
float Random(float min, float max);
/// A draw of `avoidIndex` moves on to the next index. The size must be positive.
int GetRandomArrayIndex(int arraySize, int avoidIndex = -1);
int GetRandomArrayInt(std::span<const int> array);
/// An index, in proportion to the weights; 0 if they come to nothing.
int WeightedRandom(std::span<const float> weights);

template <class List>
void Shuffle(List& arr) {
    using std::swap;
    const int last = static_cast<int>(std::size(arr)) - 1;
    for (int i = 0; i < last; ++i) swap(arr[i], arr[RandomInt(i, last)]);
}

template <class T, class List>
bool InArray(const T& value, const List& arr) {
    return std::find(std::begin(arr), std::end(arr), value) != std::end(arr);
}

// Numbers and bits.

constexpr int MaxInt(int a, int b) { return std::max(a, b); }
constexpr int MinInt(int a, int b) { return std::min(a, b); }
constexpr bool SameSign(float a, float b) { return (a >= 0 && b >= 0) || (a < 0 && b < 0); }
constexpr float Sign(float value) { return value == 0 ? 0.f : value > 0 ? 1.f : -1.f; }
inline bool IsFinite(float value) { return std::isfinite(value); }
inline int Trunc(float value) { return engine::Math::ToInt(value); }

/// Only the low five bits of the index count.
constexpr bool GetBit(int numBase, int bitIndex) { return (numBase >> (bitIndex & 31) & 1) != 0; }
constexpr int SetBit(int numBase, int bitIndex, bool bit) {
    const int mask = 1 << (bitIndex & 31);
    return bit ? numBase | mask : numBase & ~mask;
}

// Scene objects.

void DestroyAndNull(engine::Ref<engine::SceneObject>& gameObject);
/// The first descendant of that name or "a/b" path; a node's own children come before anything deeper. May be absent.
engine::Ref<engine::Transform> FindChild(const engine::Transform& parent, std::string_view name);
void SetLayerRecursively(engine::SceneObject& obj, int newLayer);
std::vector<engine::Ref<engine::SceneObject>> getChildren(const engine::SceneObject& gameObject);
/// Appends the descendants, depth first.
void getChildrenRecursive(const engine::SceneObject& gameObject, std::vector<engine::Ref<engine::SceneObject>>& list);

/// The point of the rectangle's plane under a screen point, in its own space or in the world; zero if there is none.
engine::Vec3 GetPositionInRect(engine::Vec2 screenPos, const engine::RectTransform& rect,
                               engine::Ref<engine::Camera> camera, bool local);
/// Draws the camera once and gives an opaque picture of the target's size. The target is destroyed.
engine::Ref<engine::Texture> SnapshotToTexture(engine::Camera& cam, engine::RenderTarget& rtx);

/// A new clip under `canvas` that never catches touches.
engine::Owned<SAnimation> AddClip(std::string_view name, engine::SceneObject& canvas, engine::Vec2 pos, int layer = 0,
                                  engine::Callback<SAnimation&> onEnd = {});

}  // namespace Pavo::Common

namespace Pavo::Collectionsf {

/// Draws from the engine's generator.
template <class List>
void Shuffle(List& list) {
    engine::Random::Shuffle(list);
}

}  // namespace Pavo::Collectionsf
