#pragma once

#include <vector>

#include "platform/core/math/Rect.h"
#include "platform/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace Playset {

/// A place that the first-version character is drawn to while it stands in its area of influence.
class StandableAreaV1 final : public engine::Component {
public:
    static void Describe(engine::Type<StandableAreaV1>& type);

    /// World units; a negative width or height counts as well.
    engine::Rect AreaOfInfluence;
    bool SnapToPosition = false;
    int Weight = 1;

    bool Influences(engine::Vec2 position) const;
};

/// The first, self-contained draggable character: it follows the pointer while the button is held, and otherwise is
/// pulled towards the heaviest (then nearest) first-version area it stands in. Inside a trigger it floats still.
/// It expects a 2D body on its object and a main camera.
class CharacterV1 final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterV1>& type);

    bool EnableThrowing = false;  ///< Eases towards the pointer by velocity, in place of jumping under it.

private:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void FollowPointer();
    void SettleInArea();
    void MoveTowards(const StandableAreaV1& area);

    std::vector<engine::Ref<StandableAreaV1>> m_standableAreas;
    engine::Ref<engine::Rigidbody2D> m_rigidBody2D;
};

}  // namespace Playset
