#pragma once

#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

/// A strip on the road that boosts every kart driving over it on the ground; a kart in the air, or tumbling, is
/// tried again on the next frame.
class BoostPad final : public Interactable {
public:
    static constexpr float MAXIMUM_HEIGHT = 0.5f;  ///< Above the road, of the kart's wheels.

    BoostPad(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth, float frontLength,
             float backLength, float distance, float horizontal, float vertical, bool isTurboRing)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, vertical),
          isTurboRing(isTurboRing) {}

    bool StartCollision(RailAgent& agent) override;

    const bool isTurboRing;
};

}  // namespace Zipwick
