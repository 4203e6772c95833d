/*
 * Gives access to two font files held in the program.
 */
#pragma once

#include <cstdint>
#include <span>

namespace engine {

std::span<const std::uint8_t> DefaultFontFile();
std::span<const std::uint8_t> FallbackFontFile();

}  // namespace engine
