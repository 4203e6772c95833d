#pragma once

#include "games/playset/objects/FerritObject.h"

namespace Playset {

/// A toy animal, or a toy. A tool held over it plays its effect on it, and the medical table plays its healing
/// effect once it is treated. Pets and toys are never thrown in a bin.
class PetToyObject final : public FerritObject, public IHoverTarget {
public:
    static void Describe(engine::Type<PetToyObject>& type);

    bool IsPet() const { return m_isPet; }
    /// The healing effect that the scene binds.
    void HealFX() { m_healFX.Raise(); }

    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override { return IsPositionOverlappingWithCollider(pos); }
    bool CanAcceptObject(FerritObject&) override { return true; }
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }

    bool m_isPet = false;
    engine::Event<> m_healFX;
    int m_priority = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void AddKinds(ObjectKinds& kinds) const override { kinds.With(m_isPet ? Kind::Pet : Kind::Toy); }
};

}  // namespace Playset
