#pragma once

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace engine {

enum class LightType { Directional = 1, Point };

/// Lights what has a lit shader, without shadows. A camera uses four: directional ones first, then the nearest.
class Light final : public Component {
public:
    Light();
    static void Describe(Type<Light>& type);

    LightType kind = LightType::Directional;  ///< A directional light shines along its object's z axis.
    Color color = Color::White;
    float intensity = 1;
    float range = 10;  ///< Where a point light has faded out.
};

}  // namespace engine
