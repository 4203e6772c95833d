#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace engine {

/// Gives the camera beside it another `Camera::keepsWidthBelowAspect` while the screen is taller than wide: held
/// upright, a wide scene can then take more of the width than it leaves on a tablet, where things stand beside it.
/// Held sideways, the camera keeps the value that its scene gave it. The value is written only as the screen turns.
class UprightView final : public Component {
public:
    static void Describe(Type<UprightView>& type);

    float keepsWidthBelowAspect = 0;  ///< 0 keeps the height upright.

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    std::optional<float> sideways;  ///< The scene's value, kept while the screen stands upright.
};

}  // namespace engine
