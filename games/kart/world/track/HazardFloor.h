#pragma once

#include "games/kart/world/track/Interactable.h"

namespace Zipwick {

/// A patch of floor that changes how the karts on it drive: mud lowers their top speed and rattles them, ice makes
/// them slide through their turns. The karts count the patches they stand on, so that two touching patches of one
/// kind act as one.
class HazardFloor final : public Interactable {
public:
    enum class PathType { Mud = 0, Ice = 1 };
    static constexpr float kOnTheFloor = 0.01f;

    HazardFloor(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                float frontLength, float backLength, float distance, float horizontal, PathType pathType)
        : Interactable(rails, sceneObject, halfWidth, frontLength, backLength, distance, horizontal, 0, kOnTheFloor),
          type(pathType) {}

    bool StartCollision(RailAgent& agent) override;
    void StopCollision(RailAgent& agent) override;

    const PathType type;
};

}  // namespace Zipwick
