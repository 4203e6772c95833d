#pragma once

#include "tools/content/Picture.h"

namespace content {

/// A leafy tree, a brown trunk under a round crown of three greens, `pixels` square with its middle at the picture's
/// middle and the trunk's foot near the picture's foot: drawn in shapes, sharp at whatever size a game shows it.
Picture TreePicture(int pixels);

}  // namespace content
