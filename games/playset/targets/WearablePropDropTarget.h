#pragma once

#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/core/math/Quat.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

/// The place on a character's head or face for a hat or a face item. While something is worn it hides what the
/// character shows there, and turns the item to the head's angle; taken off, the item gets back the turn it came with.
class WearablePropDropTarget final : public ObjectAttachPoint {
public:
    static void Describe(engine::Type<WearablePropDropTarget>& type);

    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void UpdateHeldObject(engine::Vec2 offset) override;
    /// Which wearables it takes: the dressing room looks for the place that takes hats, or face items.
    const FilterFlags& FilterType() const { return m_filter; }

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::SpriteRenderer> m_defaultSpriteToTurnOff;  ///< May be absent.
    float m_rotationalOffset = 90;                                 ///< Degrees about z.
    engine::Ref<engine::CircleCollider2D> m_thisCollider;
    engine::Quat m_rotationOnAttach = engine::Quat::Identity;
};

}  // namespace Playset
