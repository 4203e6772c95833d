#pragma once

#include <vector>

#include "platform/core/Json.h"

namespace engine {

/// A value over time: cubic pieces between keys, each key with the slopes on its two sides.
///
/// In JSON: a number (a constant), a list of keys, or `{"keys": [...], "wrap": 1}`. A key is `[time, value]`, which
/// joins its neighbours by straight lines, or `[time, value, inTangent, outTangent]`.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;  ///< An infinite slope holds the earlier key's value.
    };
    enum class Wrap { Clamp, Loop, PingPong };

    std::vector<Key> keys;    ///< In order of time.
    Wrap wrap = Wrap::Clamp;  ///< What happens outside the keys.

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;  ///< 0 without keys.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    operator Json() const;
};

/// A colour over time. In JSON: one colour, or a list of `[time, colour]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;  ///< In order of time.

    Color Evaluate(float time) const;  ///< White without keys.

    operator Json() const;
};

void ReadPlain(Curve& curve, const Json& json);
void ReadPlain(Gradient& gradient, const Json& json);

}  // namespace engine
