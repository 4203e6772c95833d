#pragma once

#include <string>

#include "games/playset/events/FerritEvent.h"
#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

class ObjectAttachPoint;
class TransformMovable;

/// What a prop does while an attach point holds it: one event when it is taken, another when it is let go. The
/// scene may put `PlayEventsIfOtherTargetsContain` first among the taken event's listeners, so that what follows it
/// plays only when the holder holds a matching prop elsewhere too.
class HeldEvents : public engine::Component {
public:
    static void Describe(engine::Type<HeldEvents>& type);

    virtual void OnHold(const HoldingInfo& info);
    virtual void OnDetach(const HoldingInfo& info);
    /// Lets the guarded reactions play when the holder has no other attach point, or holds a prop whose name contains
    /// `text` (ignoring case) on another one.
    void PlayEventsIfOtherTargetsContain(const std::string& text);

    engine::Ref<FerritObject> HoldingOwner() const { return m_holdingOwner; }
    bool CanPlayEvent() const { return m_canPlayEventInternal; }

    FerritEvent m_respondToAcceptEvent;
    FerritEvent m_respondToDetachEvent;

protected:
    void OnCreate() override;
    void OnStart() override;
    /// Every held-events component of the props on the holder's other attach points.
    std::vector<engine::Ref<HeldEvents>> OthersOfHolder() const;

    bool m_canPlayEventInternal = false;
    bool m_hasValidationFunction = false;
    engine::Ref<FerritObject> m_holdingOwner;
    engine::Ref<ObjectAttachPoint> m_thisTarget;
    engine::Ref<FerritObject> m_thisFerritObject;

private:
    engine::Routine RunDetachEvent();
};

/// Held events that play only in a character's hands.
class CharacterHeldEvents final : public HeldEvents {
public:
    static void Describe(engine::Type<CharacterHeldEvents>& type);
    void OnHold(const HoldingInfo& info) override;
};

/// A balloon: a character that holds it floats up, and once the balloon has stayed above its pop height for its
/// delay with nobody holding the character, it pops and the character falls.
class BalloonHeldEvents final : public HeldEvents {
public:
    static void Describe(engine::Type<BalloonHeldEvents>& type);

    /// Bound to the taken event. With true the validation is skipped: the other hand's balloon already passed it.
    void FloatCharacter(bool overridePlayEventCheck);
    /// Bound to the let-go event.
    void EndFloatCharacter();
    bool Floating() const { return m_floating; }

    float m_balloonPopHeight = 2;  ///< World y.
    float m_balloonPopDelay = 3;   ///< Seconds above the pop height.
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::Ref<engine::AudioClip> m_popSFX;

private:
    static constexpr float c_tweenPopTime = 0.25f;

    void OnStart() override;
    void OnFixedUpdate() override;
    /// The holder, when it is a character with a transform movable.
    TransformMovable* HolderMovable() const;
    void PopOff(bool cascade);
    engine::Routine Pop();

    bool m_floating = false;
    engine::Ref<engine::ParticleSystem> m_particlePop;
    float m_startFloatY = 0;
    engine::Ref<TransformMovable> m_storedMovable;
    float m_popDelayTimer = 0;
};

}  // namespace Playset
