#pragma once

#include "tools/content/Picture.h"

namespace content {

/// A sparkle: one large golden four-pointed star and two small ones beside it, each with a lighter heart, `pixels`
/// square with its middle at the picture's middle: drawn in shapes, sharp at whatever size a game shows it, where the
/// emoji's small glyph grew soft.
Picture SparklePicture(int pixels);

}  // namespace content
