/*
 * Holds the compile-time colours that pictures, particles and scenery share, so that they match
 * one another. Being `inline constexpr`, each has one definition however many sources include it,
 * and can stand in constant expressions and default arguments.
 */
#pragma once

#include "platform/core/math/Color.h"

// Colours that go well together.
namespace content {

inline constexpr auto kRed = engine::Color::Hex(0xEF5350);
inline constexpr auto kOrange = engine::Color::Hex(0xFF9838);
inline constexpr auto kYellow = engine::Color::Hex(0xFFD54F);
inline constexpr auto kGreen = engine::Color::Hex(0x5CB860);
inline constexpr auto kTeal = engine::Color::Hex(0x26B5A8);
inline constexpr auto kBlue = engine::Color::Hex(0x4295E8);
inline constexpr auto kPurple = engine::Color::Hex(0x9571D6);
inline constexpr auto kPink = engine::Color::Hex(0xF584B0);
inline constexpr auto kBrown = engine::Color::Hex(0x97694F);
inline constexpr auto kGrey = engine::Color::Hex(0x9AA5B1);
inline constexpr auto kSky = engine::Color::Hex(0xB5E3FA);
inline constexpr auto kCream = engine::Color::Hex(0xFFF6E0);
inline constexpr auto kInk = engine::Color::Hex(0x2B3550);
inline constexpr auto kWhite = engine::Color::Hex(0xFFFFFF);
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};  ///< Dims what lies behind a dialog.
// The default background of a Picture, which therefore starts out transparent and shows only what
// is painted on it.
inline constexpr engine::Color kClear{0, 0, 0, 0};

}  // namespace content
