#pragma once

#include "tools/content/Picture.h"

namespace content {

/// A gold trophy cup with its handles, a star on its face, on a stem and a stand, `pixels` square: drawn in shapes,
/// sharp at whatever size a game shows it.
Picture TrophyPicture(int pixels);

}  // namespace content
