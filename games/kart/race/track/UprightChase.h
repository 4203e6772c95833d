#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace Zipwick {

class GameCamera;

/// Gives the chase camera beside it another height, distance and pitch while the screen is taller than wide. Held
/// upright, the camera sees little width, so it must stand further back to keep a kart at the road's edge in the
/// picture; it then sits higher and looks a little less down, so that the kart stands low in a narrower view, with
/// the road ahead above it rather than a wide band of the road under the lens. Held sideways, the camera keeps the
/// values that its scene gave it. They are written only as the screen turns.
class UprightChase final : public engine::Component {
public:
    static void Describe(engine::Type<UprightChase>& type);

    float height = 5, distance = 13, pitch = 0;  ///< Upright; see `GameCamera`.

private:
    struct Place {
        float height, distance, pitch;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Apply();
    static Place Swap(GameCamera& camera, Place place);

    std::optional<Place> sideways;  ///< The scene's values, kept while the screen stands upright.
};

}  // namespace Zipwick
