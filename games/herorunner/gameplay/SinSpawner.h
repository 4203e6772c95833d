#pragma once

#include <utility>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// Lays a row of copies, coins mostly, along a wave or a line in a room. The places are worked out from the settings
/// when the spawner is made, in its own frame; in play it fills one place a frame, and takes its copies with it when it
/// goes. A room laid after the level's last normal room gets none.
class SinSpawner final : public engine::Component {
public:
    enum class Direction { HorizontalSin = 0, VerticalSin = 1, Straight = 2 };
    enum class Reflection { Positive = 0, Negative = 1 };

    static void Describe(engine::Type<SinSpawner>& type);

    static constexpr float PRECISION = 0.01f;  ///< The step along z at which the path is sampled.

    void CalculatePositions();
    const std::vector<engine::Vec3>& Positions() const { return positions; }
    const std::vector<engine::Ref<engine::SceneObject>>& Spawned() const { return spawned; }

    engine::Ref<engine::SceneObject> prefab;
    Direction direction = Direction::VerticalSin;
    Reflection reflection = Reflection::Positive;
    float amplitude = 5;
    float stretch = 0.25f;  ///< Radians of the wave a unit of z.
    int amount = 5;
    float distanceBetween = 4;  ///< Along the path.
    float gizmoSize = 0.5f;
    engine::Color gizmocolor{1, 0.92156863f, 0.015686275f, 1};

private:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Routine Spawn();

    std::vector<engine::Vec3> positions;
    std::vector<engine::Ref<engine::SceneObject>> spawned;
    std::vector<std::pair<engine::Vec3, engine::Vec3>> sinSegments;
};

}  // namespace Kestro
