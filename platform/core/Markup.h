#pragma once

#include <optional>
#include <string>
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
/// The tags are those of the engine's text: <color=#RRGGBB[AA] or a name>, <#RRGGBB[AA]>, <size=N>, <b>, <i>, <br>
/// and their ends.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, bool obeyTags);

/// The same text with the known tags taken out and <br> as a line feed, for what shows plain text, such as a
/// terminal. Every other byte stays as it was.
std::string WithoutMarkup(std::string_view text);

}  // namespace engine
