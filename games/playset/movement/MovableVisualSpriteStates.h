#pragma once

#include "platform/scene/Component.h"

namespace engine {
class PolygonCollider2D;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

class TransformMovable;
enum class PropStandingState;

/// A prop that looks different by where it stands: on the floor, on a shelf, in a hand, on a drop target or in the
/// air. Its polygon collider takes the new picture's outline. A picture left unset keeps the one shown.
class MovableVisualSpriteStates final : public engine::Component {
public:
    static void Describe(engine::Type<MovableVisualSpriteStates>& type);

    engine::Ref<engine::Sprite> m_standingOnFloorSprite;
    engine::Ref<engine::Sprite> m_standingOnShelfSprite;
    engine::Ref<engine::Sprite> m_heldByCharacterSprite;
    engine::Ref<engine::Sprite> m_heldByDropTargetSprite;
    engine::Ref<engine::Sprite> m_floatingSprite;

private:
    void OnCreate() override;
    void OnStandingStateChanged(PropStandingState state);
    engine::Ref<engine::Sprite> SpriteFor(PropStandingState state) const;

    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::PolygonCollider2D> m_collider2D;  ///< May be absent: the shape then stays.
    engine::Ref<TransformMovable> m_transformMovable;
    bool m_canFunction = true;
};

}  // namespace Playset
