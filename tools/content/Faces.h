#pragma once

#include "tools/content/Picture.h"

namespace content {

/// Animal faces drawn in shapes, `pixels` square, sharp at whatever size a game shows them: a fox's, with its pointed
/// ears and white cheeks, and a bunny's, with its long ears up.
Picture FoxFace(int pixels);
Picture BunnyFace(int pixels);

}  // namespace content
