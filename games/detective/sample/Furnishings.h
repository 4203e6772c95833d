#pragma once

#include <optional>
#include <string_view>

#include "tools/content/Picture.h"

namespace content::detective {

/// The place's scenery for an emoji, drawn in shapes on a clear `pixels` square, as large as the emoji font's glyph
/// fills its square: sharp at the size the search and the narration's picture show it. None where the scenery is
/// still the emoji font's glyph.
std::optional<Picture> FurnishingPicture(std::string_view emoji, int pixels);

}  // namespace content::detective
