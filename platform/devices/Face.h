#pragma once

#include "platform/core/math/Vec.h"

namespace engine {

/// A face in a camera's picture, in fractions of that picture from its bottom-left corner.
struct Face {
    Vec2 center{0.5f, 0.56f};
    float height = 0.28f;

    bool operator==(const Face&) const = default;
};

}  // namespace engine
