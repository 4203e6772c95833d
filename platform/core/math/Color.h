/*
 * Holds colours in two forms: `Color`, with floats for arithmetic and blending, and `Color32`,
 * with one byte per component for storage. `Color32::From` clamps and rounds on the way to bytes,
 * and `ToColor` divides by 255 on the way back. The arithmetic on `Color` does not clamp, so
 * values may leave the range 0 to 1 until then.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math/Math.h"

namespace engine {

/// A colour with components from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Only declared here, since the class is still incomplete; the definitions below the struct
    // make them `constexpr`.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a common name such as "teal".
    static std::optional<Color> Parse(std::string_view text);
    static Color Hsv(float hue, float saturation, float value);  ///< All from 0 to 1.

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string ToHex() const;  ///< "#RRGGBBAA".

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales alpha too: `Red * 0.5f` is {0.5, 0, 0, 0.5}. Use `WithAlpha` afterwards to keep a
    // colour opaque.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
// Transparent black, so a blend from it darkens: halfway to `White` is {0.5, 0.5, 0.5, 0.5}. Fade
// from `White.WithAlpha(0)` to keep the hue.
inline constexpr Color Color::Clear{0, 0, 0, 0};
// Not equal to `Parse("gray")`, whose components are 128/255, about 0.502, though both give the
// byte 128.
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 1, 0, 1};
inline constexpr Color Color::Cyan{0, 1, 1, 1};
inline constexpr Color Color::Magenta{1, 0, 1, 1};

// A `t` outside 0 to 1 goes past the ends: 1.5 from `Black` to `White` gives 1.5 for red, where
// `Lerp` stops at 1.
constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }

/// A colour as it lies in a picture or a vertex.
struct Color32 {
    // Transparent black by default, unlike `Color`, which starts as opaque white.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    static constexpr std::uint8_t ToByte(float v) {
        // Adding 0.5 rounds to the nearest byte: 0.5 gives 128. NaN fails both comparisons and
        // becomes 0, so the cast only sees values that fit.
        return v >= 1 ? 255 : v > 0 ? static_cast<std::uint8_t>(v * 255 + 0.5f) : 0;
    }

    constexpr Color ToColor() const { return Color::Bytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
