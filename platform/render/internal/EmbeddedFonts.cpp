/*
 * Builds the bytes of two font files into the program and hands out read-only views of those
 * constant arrays.
 */
#include "platform/render/internal/EmbeddedFonts.h"

namespace engine {
namespace {

constexpr std::uint8_t kDefaultFont[] = {
#embed DEFAULT_FONT
};

constexpr std::uint8_t kFallbackFont[] = {
#embed FALLBACK_FONT
};

}  // namespace

std::span<const std::uint8_t> DefaultFontFile() { return kDefaultFont; }

std::span<const std::uint8_t> FallbackFontFile() { return kFallbackFont; }

}  // namespace engine
