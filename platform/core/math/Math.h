#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Scalar maths. Angles are in degrees.
namespace engine::Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined when `min` exceeds `max`: then `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }  ///< 1 for 0.

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies from `a` (0) to `b` (1), clamped; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Critically damped approach. `velocity` carries the state from call to call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

float Repeat(float t, float length);  ///< In [0, length].
float PingPong(float t, float length);
float DeltaAngle(float from, float to);  ///< The shorter way round, in (-180, 180].
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

bool Approximately(float a, float b);
/// Smooth noise, about 0 to 1; 0.5 at whole coordinates.
float PerlinNoise(float x, float y);

/// Drop the fraction. Defined for every value: NaN gives 0, and what is out of range gives the nearest limit.
int ToInt(double value);
std::int64_t ToInt64(double value);

inline float Round(float value) { return std::nearbyint(value); }  ///< Half to even.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

}  // namespace engine::Math
