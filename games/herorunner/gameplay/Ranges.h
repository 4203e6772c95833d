#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

/// A span of floats: of world z around the camera, or of a level's progress, or of a camera's setting.
struct MinMax {
    static void Describe(engine::Type<MinMax>& type);

    float Range() const { return std::abs(max - min); }
    float Clamp(float value) const { return value < min ? min : value > max ? max : value; }
    float Lerp(float t) const { return min + (max - min) * std::clamp(t, 0.0f, 1.0f); }
    float Random() const { return engine::Random::Range(min, max); }
    int RandomInt() const { return static_cast<int>(std::floor(Random())); }
    bool IsBetween(float value) const { return min <= value && value <= max; }
    std::string Print() const { return "[" + engine::Strings::Of(min) + ", " + engine::Strings::Of(max) + "]"; }

    float min = 1;
    float max = 1;
};

/// A room placed once the level's progress reaches `min`. `Span()` offers the operations of its span.
struct ForcedRoom {
    static void Describe(engine::Type<ForcedRoom>& type);

    MinMax Span() const { return {min, max}; }

    float min = 1;
    float max = 1;
    engine::Ref<engine::SceneObject> room;  ///< A room template.
};

}  // namespace Kestro
