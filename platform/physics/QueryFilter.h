#pragma once

#include "platform/scene/Layers.h"

namespace engine {

/// Which colliders a ray, a sweep or an overlap test can find.
struct QueryFilter {
    LayerMask layers = ~Layers::Bit(Layers::kIgnoreRaycast);
    bool hitsTriggers = true;
};

}  // namespace engine
