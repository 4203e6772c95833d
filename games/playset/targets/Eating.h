#pragma once

#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

class MouthTarget;

/// Food that a mouth eats: dropped on it, the food vanishes, the eater eats and the others laugh, the food's eating
/// events play, and the food is gone (or back where it began, when so flagged).
class EdibleObject : public engine::Component {
public:
    static void Describe(engine::Type<EdibleObject>& type);

    bool PetCanEat() const { return m_petCanEat; }
    virtual void OnEat(MouthTarget& mouth);

    bool m_petCanEat = false;
    std::vector<FerritEvent> m_eatingEvents;  ///< Played while the food is eaten; the eater cannot be tapped meanwhile.

protected:
    void OnCreate() override;

private:
    engine::Routine Eat(engine::Ref<MouthTarget> mouth);

    engine::Ref<engine::SpriteRenderer> m_thisSpriteRender;
    engine::Ref<engine::Collider2D> m_thisCollider;
    engine::Ref<FerritObject> m_thisFerritObject;
};

/// The mouth of a character or pet: it takes edible props dropped on it, one at a time, and opens as food comes near.
class MouthTarget final : public engine::Component, public IDropTarget, public IHoverTarget {
public:
    static void Describe(engine::Type<MouthTarget>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    bool CanAcceptObject(FerritObject& object) override;
    bool HasAttachedObject(FerritObject*) const override { return m_isEating; }
    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject*) override { return nullptr; }
    engine::Ref<FerritObject> GetAttachedObject() const override { return nullptr; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_mouthOwner; }
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;

    void StopEating() { m_isEating = false; }
    bool IsEating() const { return m_isEating; }
    engine::Ref<FerritObject> MouthOwner() const { return m_mouthOwner; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void PreEat(bool open);

    int m_priority = 0;
    bool m_isEating = false;
    engine::Ref<engine::Collider2D> m_thisCollider;
    engine::Ref<EdibleObject> m_cachedEdible;
    engine::Ref<FerritObject> m_mouthOwner;
};

}  // namespace Playset
