#pragma once

#include "tools/content/Picture.h"

namespace content {

/// A white cloud of three puffs on a long foot over a pale blue-grey underside, across the width of its square picture
/// as the emoji's is, its middle at the picture's middle: drawn in shapes, sharp at whatever size a game shows it.
Picture CloudPicture(int pixels);

}  // namespace content
