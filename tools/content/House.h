#pragma once

#include "tools/content/Picture.h"

namespace content {

/// A cream cottage under a red roof, with a chimney, a blue door, a window and a bush beside it on a strip of lawn,
/// `pixels` square with its middle at the picture's middle: drawn in shapes, sharp at whatever size a game shows it.
Picture HousePicture(int pixels);

}  // namespace content
