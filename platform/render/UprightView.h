#pragma once

#include <optional>

#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

/// Gives the camera beside it another `Camera::keepsWidthBelowAspect` while the screen is taller than wide: held
/// upright, a wide scene can then take more of the width than it leaves on a tablet, where things stand beside it.
/// It can also move the camera aside upright, so that a view which leaves room beside what it shows for a screen's
/// other parts, held sideways, centres it when those parts stand above and below it.
/// Held sideways, the camera keeps the value and the place that its scene gave it. Both are written only as the screen
/// turns.
class UprightView final : public Component {
public:
    static void Describe(Type<UprightView>& type);

    float keepsWidthBelowAspect = 0;  ///< 0 keeps the height upright.
    Vec3 movesBy;                     ///< Upright, from its sideways place, in its parent's space.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    std::optional<float> sideways;  ///< The scene's value, kept while the screen stands upright.
};

}  // namespace engine
