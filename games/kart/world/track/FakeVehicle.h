#pragma once

#include "games/kart/world/track/Interactable.h"

namespace engine {
class Animator;
}

namespace Zipwick {

/// A kart that only looks the part: a computer's copy in the outro, driving on at a steady speed with its driver
/// idle.
class FakeVehicle final : public Interactable {
public:
    static constexpr float SPEED = 25;  ///< Along the lap, a second.

    /// `won` is whether the computer had finished; the copy looks the same either way.
    FakeVehicle(const TrackRails& rails, engine::SceneObject& sceneObject, float halfWidth, float frontLength,
                float backLength, float distance, float horizontal, bool won);

    void Update(float deltaTime) override;

private:
    engine::Ref<engine::Animator> animator;  ///< Of "charModel"; may be absent.
};

}  // namespace Zipwick
