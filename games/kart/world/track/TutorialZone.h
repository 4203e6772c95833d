#pragma once

#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

/// Where the tutorial race wants the child's kart to arrive. It has no picture: its scene object goes when it is made.
class TutorialZone final : public Interactable {
public:
    TutorialZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                 float frontLength, float backLength, float distance, float horizontal);

    bool StartCollision(RailAgent& agent) override;
};

}  // namespace Zipwick
