#pragma once

#include "games/playset/targets/ObjectAttachPoint.h"

namespace engine {
class Collider2D;
}

namespace Playset {

/// A hook or a peg: what it holds shrinks into a box and hangs from its horizontal hold point, and gets its size and
/// grip back when taken away. A prop carried over it wobbles rather than pulses.
class ScalingAttachPoint final : public ObjectAttachPoint {
public:
    static void Describe(engine::Type<ScalingAttachPoint>& type);

    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    void OnHoverEnter(FerritObject* object) override;

    engine::Ref<engine::Collider2D> m_boundingBoxToScaleIn;  ///< Without one, nothing is resized.

private:
    engine::Vec3 m_attachedObjectOriginalScale;
    engine::Vec2 m_oldHoldOffset;
};

}  // namespace Playset
