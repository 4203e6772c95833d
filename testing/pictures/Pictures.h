#pragma once

#include "platform/core/math/Rect.h"
#include "platform/render/Bitmap.h"

namespace rig {

/// Where the picture's pixels are not clear, in pixels from its bottom-left corner.
engine::Rect OpaquePart(const engine::Bitmap& picture);

}  // namespace rig
