#pragma once

#include <string>

#include "games/playset/events/FerritEvent.h"
#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

class EatingEvents;
class FillableContents;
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

    engine::Ref<FerritObject> m_thisFerritObject;

private:
    engine::Routine Eat(engine::Ref<MouthTarget> mouth);

    engine::Ref<EatingEvents> m_eventContainer;

    engine::Ref<engine::SpriteRenderer> m_thisSpriteRender;
    engine::Ref<engine::Collider2D> m_thisCollider;
};

/// A drink: held at a mouth it tilts towards it, and after its hover time the eater drinks, the drink tilts back
/// and its contents empty. Dropped on a mouth it is only let go. An empty drink (with contents, none filled) is not
/// drunk; one without contents always is.
class DrinkableHoverCallback final : public EdibleObject, public IHoverCallBacks {
public:
    static void Describe(engine::Type<DrinkableHoverCallback>& type);

    void OnEat(MouthTarget& mouth) override;
    void OnHoverEnter(FerritObject&) override {}
    void OnHoverStay(FerritObject& object) override;
    void OnHoverExit(FerritObject& object) override;
    engine::Transform& GetTransform() const override { return transform(); }
    bool HasHoverTime(float& time) const override;
    bool HasPlayedStayEvent() const override { return m_hasPlayedInternal; }
    void SetHasPlayedStayEvent(bool played) override { m_hasPlayedInternal = played; }
    float GetInternalTimer() const override { return m_internalTimer; }

    bool DrinkFull() const;
    /// Every frame at a mouth.
    void OnDrinkHover(MouthTarget& mouth);
    void OnDrinkExit(MouthTarget& mouth);

    float m_hoverTime = 1;           ///< Seconds at the mouth before it is drunk; 0: none.
    float m_resetRotateTime = 0.2f;  ///< Seconds to tilt back; also the drink event's length.
    float m_rotateAmount = 45;       ///< Degrees about z, fully tilted.
    std::string m_liquidParticle;    ///< A key of the scene's particle pool.
    bool m_playEatFXInstead = false;
    bool m_invokeDrinkLogic = true;
    engine::Event<> m_stayHoverCallback;  ///< Raised when it is drunk.
    FerritEvent m_exitHoverCallback;

private:
    void OnCreate() override;
    void DrinkFerritEvent();
    void TiltBack();
    engine::Routine TiltBackRoutine();
    void StopLiquid();

    float m_internalTimer = 0;
    bool m_hasPlayedInternal = false;
    engine::Ref<FillableContents> m_filledContents;
    engine::Ref<MouthTarget> m_cachedMouth;
    engine::Ref<TapParticlePooling> m_liquidPool;  ///< The pool that lent the running liquid, which may go first.
    const TapParticlePooling::ParticleWrapper* m_cachedParticleSystem = nullptr;
    engine::Vec3 m_currentEulerRotation;
    engine::Vec3 m_startEulerRotation;
    FerritEvent m_internalDrinkEvent;
    engine::RoutineHandle m_tiltBack;
};

/// Lets a food's eating events make the eater grow or shrink, within half and twice its size.
class EatingEvents final : public engine::Component {
public:
    static constexpr float maxScale = 2.0f;
    static constexpr float minScale = 0.5f;

    static void Describe(engine::Type<EatingEvents>& type);

    void SetTarget(FerritObject& eater);
    void GrowEvent();
    void ShrinkEvent();

    float m_growShrinkSize = 2;
    float m_growShrinkLengthSeconds = 1;

private:
    void Resize(float factor, float holdOffsetChange);
    engine::Routine ResizeRoutine(float factor, float holdOffsetChange);

    engine::Ref<FerritObject> m_eatingTarget;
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
    void OnHoverStay(FerritObject* object) override;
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
    bool m_isPet = false;
    engine::Ref<engine::Collider2D> m_thisCollider;
    engine::Ref<EdibleObject> m_cachedEdible;
    engine::Ref<FerritObject> m_mouthOwner;
};

}  // namespace Playset
