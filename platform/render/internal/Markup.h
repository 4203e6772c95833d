#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math/Color.h"

namespace engine {

/// A character with what the tags around it say.
struct MarkedCharacter {
    char32_t character = 0;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

/// Decodes UTF-8. With `obeyTags`, known tags are taken out; anything else in angle brackets stays as text.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags);

}  // namespace engine
