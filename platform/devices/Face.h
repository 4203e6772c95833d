#pragma once

#include "platform/core/math/Vec.h"

namespace engine {

/// A face in a camera's picture, in fractions of that picture from its bottom-left corner, and what it does.
struct Face {
    Vec2 center{0.5f, 0.56f};
    float height = 0.28f;
    float mouthOpen = 0;      ///< 0 shut, 1 as wide as it goes.
    bool leftEyeOpen = true;  ///< The face's own left, on the right of a picture that is not mirrored.
    bool rightEyeOpen = true;
    float yaw = 0;    ///< Degrees the head is turned to its own left.
    float pitch = 0;  ///< Degrees the head is tipped back.
    float roll = 0;   ///< Degrees the head leans, anticlockwise in the picture.

    bool operator==(const Face&) const = default;
};

}  // namespace engine
