#pragma once

#include "games/playset/targets/ObjectAttachPoint.h"

namespace Playset {

/// A seat: what it holds takes its turn, a character sits at a point of its own, and a character carried over the
/// empty seat sits down until it is carried away again.
class InheritRotationObjectAttachPoint final : public ObjectAttachPoint {
public:
    static void Describe(engine::Type<InheritRotationObjectAttachPoint>& type);

    void AcceptObject(FerritObject& object) override;
    void UpdateHeldObject(engine::Vec2 offset) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverExit(FerritObject* object) override;
    engine::Vec2 CharacterSnappingPointPosition() const;

    engine::Ref<engine::Transform> m_characterSnappingPoint;  ///< The snapping point when not set.

private:
    void OnStart() override;
};

}  // namespace Playset
