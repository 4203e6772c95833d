/*
 * Runs configured events when an object is taken into a holder's attach point and when it leaves,
 * and builds on that a balloon that lifts the character holding it. The hold handler records
 * target and owner before the accept event runs, because the functions called from that event read
 * them. Floating is then driven from the fixed step until EndFloatCharacter stops it or the
 * balloon has stayed high long enough to pop. Balloons on one holder find each other through
 * OthersOfHolder: they can start and end one another's floating, and a timed pop takes the others
 * along.
 */
#include "games/playset/characters/HeldEvents.h"

#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/FillLevels.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Playset {
namespace {

constexpr engine::Vec2 kLift{0, 5};       ///< The force that carries a floating character up, each step.
constexpr float kFallGuardAbove = 0.25f;  ///< Above where it took off, a falling character lands nowhere.
constexpr float kPoppedScale = 1.25f;
constexpr float kDestroyAfterFall = 2;  ///< Seconds.

bool IsSelected(const FerritObject& object) {
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    return input && input->IsObjectSelected(&object);
}

/// Free of every place, and of the areas it might land on, with its physics back and still.
void Loosen(TransformMovable& movable) {
    movable.EnablePhysics({0, 0});
    movable.DetachFromAttachedPoint();
    movable.DetachFromStandableArea();
}

}  // namespace

void HeldEvents::Describe(engine::Type<HeldEvents>& type) {
    type.Field("m_respondToAcceptEvent", &HeldEvents::m_respondToAcceptEvent)
        .Field("m_respondToDetachEvent", &HeldEvents::m_respondToDetachEvent)
        .Method("PlayEventsIfOtherTargetsContain", &HeldEvents::PlayEventsIfOtherTargetsContain);
}

void HeldEvents::OnCreate() {
    m_thisFerritObject = GetComponent<FerritObject>();
    if (!m_thisFerritObject)
        engine::Log::Warning("No Ferrit Object attached to this({}) Gameobject!",
                             engine::Strings::Excerpt(object().name()));
}

// When the accept event includes the check on other props, FloatCharacter stays blocked until that
// check has passed, so the check must come before FloatCharacter in the event. Without it the gate
// is open from the start.
void HeldEvents::OnStart() {
    m_canPlayEventInternal = true;
    if (FerritEvent::FunctionFoundInEvent(m_respondToAcceptEvent, "PlayEventsIfOtherTargetsContain")) {
        m_hasValidationFunction = true;
        m_canPlayEventInternal = false;
    }
}

void HeldEvents::OnHold(const HoldingInfo& info) {
    if (!HoldingInfo::Validate(&info)) return;
    m_thisTarget = info.m_target;
    m_holdingOwner = info.m_owner;
    StartRoutine(m_respondToAcceptEvent.Invoke());
}

void HeldEvents::OnDetach(const HoldingInfo& info) {
    if (!HoldingInfo::Validate(&info)) return;
    StartRoutine(RunDetachEvent());
}

// The holder is forgotten only once the event has finished, since EndFloatCharacter needs it to
// reach the character's movable.
engine::Routine HeldEvents::RunDetachEvent() {
    co_await m_respondToDetachEvent.Invoke();
    m_thisTarget = nullptr;
    m_holdingOwner = nullptr;
}

// Opens the gate when the holder has no other attach point, or when another point holds a prop
// whose name contains the text. With two points and the other one empty it stays closed; a prop
// named "Red Balloon" there opens it for "balloon". An absent holder counts as having no points.
void HeldEvents::PlayEventsIfOtherTargetsContain(const std::string& text) {
    const auto& points =
        m_holdingOwner ? m_holdingOwner->AttachPoints() : std::vector<engine::Ref<ObjectAttachPoint>>{};
    if (points.empty() || (points.size() == 1 && points.front() == m_thisTarget)) {
        m_canPlayEventInternal = true;
        return;
    }
    m_canPlayEventInternal = false;
    for (const engine::Ref<ObjectAttachPoint>& point : points) {
        if (!point || point == m_thisTarget || !point->AttachedObject) continue;
        const engine::Ref<SimplePropData> data = point->AttachedObject->PropData();
        if (data && ContainsIgnoringCase(data->m_propName, text)) {
            m_canPlayEventInternal = true;
            return;
        }
    }
}

// Returns a fresh list, so callers can loop over it while a pop detaches objects from the points.
// The point of this object is left out, as are empty ones.
std::vector<engine::Ref<HeldEvents>> HeldEvents::OthersOfHolder() const {
    std::vector<engine::Ref<HeldEvents>> others;
    if (!m_holdingOwner) return others;
    for (const engine::Ref<ObjectAttachPoint>& point : m_holdingOwner->AttachPoints()) {
        if (!point || point == m_thisTarget || !point->AttachedObject) continue;
        for (const engine::Ref<HeldEvents>& held : point->AttachedObject->HeldEvents()) {
            if (held && held.Get() != this) others.push_back(held);
        }
    }
    return others;
}

void CharacterHeldEvents::Describe(engine::Type<CharacterHeldEvents>& type) { type.Base<HeldEvents>(); }

void CharacterHeldEvents::OnHold(const HoldingInfo& info) {
    if (info.m_owner && info.m_owner->IsCharacter) HeldEvents::OnHold(info);
}

void BalloonHeldEvents::Describe(engine::Type<BalloonHeldEvents>& type) {
    type.Base<HeldEvents>()
        .Field("m_balloonPopHeight", &BalloonHeldEvents::m_balloonPopHeight)
        .Field("m_balloonPopDelay", &BalloonHeldEvents::m_balloonPopDelay)
        .Field("m_spriteRenderer", &BalloonHeldEvents::m_spriteRenderer)
        .Field("m_audioSource", &BalloonHeldEvents::m_audioSource)
        .Field("m_popSFX", &BalloonHeldEvents::m_popSFX)
        .Method("FloatCharacter", &BalloonHeldEvents::FloatCharacter)
        .Method("EndFloatCharacter", &BalloonHeldEvents::EndFloatCharacter);
}

void BalloonHeldEvents::OnStart() {
    // The base sets the gate that FloatCharacter tests. The checks below only report: Pop tests
    // the particle system, sprite renderer and audio source again and goes on without them.
    HeldEvents::OnStart();
    m_particlePop = object().GetComponentInChildren<engine::ParticleSystem>();
    const std::string& name = object().name();
    if (!m_particlePop)
        engine::Log::Error("Error! No Particle System found on the gameobject ({}) with (BalloonHeldEvents) component",
                           engine::Strings::Excerpt(name));
    if (!m_spriteRenderer)
        engine::Log::Error(
            "Error! No Sprite Renderer set up on the gameobject ({}) within the (BalloonHeldEvents) "
            "component. Use the Tweening Sprite renderer!",
            engine::Strings::Excerpt(name));
    if (!m_audioSource) {
        engine::Log::Error(
            "Error! No AudioSource set up on the gameobject ({}) within the (BalloonHeldEvents) component",
            engine::Strings::Excerpt(name));
    } else if (!m_popSFX) {
        engine::Log::Error(
            "Error! AudioSource set up but theres no m_popSFX to play on the gameobject ({}) within "
            "the (BalloonHeldEvents) component",
            engine::Strings::Excerpt(name));
    }
}

// Null without a holder, when the holder is not a character, or when its movable is of another
// kind. The float methods then do nothing, while a pop goes on without a falling character to
// follow.
TransformMovable* BalloonHeldEvents::HolderMovable() const {
    if (!m_holdingOwner || !m_holdingOwner->IsCharacter) return nullptr;
    const engine::Ref<IMovable> movable = m_holdingOwner->MovableScript();
    return movable ? dynamic_cast<TransformMovable*>(movable.Get()) : nullptr;
}

void BalloonHeldEvents::FloatCharacter(bool overridePlayEventCheck) {
    if (!overridePlayEventCheck && !m_canPlayEventInternal) return;
    TransformMovable* movable = HolderMovable();
    if (!movable || m_floating) return;
    // Set before the other balloons are called: they may call back here, and the flag ends that
    // loop.
    m_floating = true;
    Loosen(*movable);
    movable->UseExtentsForRepulsors = movable->OverrideRepulsor = movable->OverrideStandableAreaSearch = true;
    // A character taking off at y = 1 gives 1.25; after a pop, it is kept from landing while it is
    // above that height.
    m_startFloatY = m_holdingOwner->transform().position().y + kFallGuardAbove;
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryRegisterDontSortObject(*m_holdingOwner);
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->AllCharacterSurprise(nullptr);
    // Only a balloon whose event has the check starts the others. One that came earlier may have
    // failed its own check, so it is called with the override.
    if (!m_hasValidationFunction) return;
    for (const engine::Ref<HeldEvents>& other : OthersOfHolder()) {
        const engine::Ref<BalloonHeldEvents> balloon = other.As<BalloonHeldEvents>();
        if (balloon && FerritEvent::FunctionFoundInEvent(balloon->m_respondToAcceptEvent, "FloatCharacter"))
            balloon->FloatCharacter(true);
    }
}

void BalloonHeldEvents::EndFloatCharacter() {
    TransformMovable* movable = HolderMovable();
    if (!movable || !m_floating) return;
    m_floating = false;
    Loosen(*movable);
    movable->UseExtentsForRepulsors = movable->OverrideRepulsor = movable->OverrideStandableAreaSearch = false;
    // Closes the gate again for a balloon with the check, so the next hold has to pass it anew.
    m_canPlayEventInternal = !m_hasValidationFunction;
    if (!m_hasValidationFunction) return;
    for (const engine::Ref<HeldEvents>& other : OthersOfHolder()) {
        const engine::Ref<BalloonHeldEvents> balloon = other.As<BalloonHeldEvents>();
        if (balloon && FerritEvent::FunctionFoundInEvent(balloon->m_respondToDetachEvent, "EndFloatCharacter"))
            balloon->EndFloatCharacter();
    }
}

void BalloonHeldEvents::OnFixedUpdate() {
    if (!m_floating) return;
    TransformMovable* movable = HolderMovable();
    if (!movable) return;
    movable->DetachFromAttachedPoint();
    movable->DetachFromStandableArea();
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryRegisterDontSortObject(*m_holdingOwner);
    // Each floating balloon adds its own push, so two on one character lift with 10 in all.
    if (const auto body = m_holdingOwner->GetComponent<engine::Rigidbody2D>()) body->AddForce(kLift);

    // At or under the pop height, or while the character is selected, the wait starts over: with a
    // delay of 2, 1.5 seconds up high followed by a dip count for nothing.
    if (transform().position().y <= m_balloonPopHeight || IsSelected(*m_holdingOwner)) {
        m_popDelayTimer = 0;
        return;
    }
    m_popDelayTimer += engine::Time::Delta();
    movable->EnablePhysics({0, 0});
    if (m_popDelayTimer >= m_balloonPopDelay) PopOff(true);
}

// The others are popped with cascade off, or the balloons would go on popping each other without
// end. They are gathered while the holder is still known.
void BalloonHeldEvents::PopOff(bool cascade) {
    if (cascade) {
        for (const engine::Ref<HeldEvents>& other : OthersOfHolder()) {
            if (const engine::Ref<BalloonHeldEvents> balloon = other.As<BalloonHeldEvents>()) balloon->PopOff(false);
        }
    }
    // Kept before detaching, because RunDetachEvent ends by clearing the holder that HolderMovable
    // reads.
    m_storedMovable = HolderMovable();
    if (m_thisFerritObject) {
        if (const engine::Ref<IMovable> own = m_thisFerritObject->MovableScript()) own->DetachFromAttachedPoint();
    }
    StartRoutine(Pop());
}

engine::Routine BalloonHeldEvents::Pop() {
    const engine::Ref<FerritObject> holder = m_storedMovable ? m_storedMovable->GetOwner() : nullptr;
    engine::Tween::Scale(transform(), kPoppedScale, c_tweenPopTime);
    if (m_spriteRenderer) engine::Tween::Fade(*m_spriteRenderer, 0, c_tweenPopTime);
    if (m_particlePop) m_particlePop->Play();
    if (m_audioSource) m_audioSource->PlayOneShot(m_popSFX);
    if (m_storedMovable) m_storedMovable->OverrideStandableAreaSearch = true;

    // Until the character is down to its take-off mark, selected or gone, it is taken off its
    // standable area each frame. Both references are tested again every time, as either may vanish
    // between frames.
    while (holder && m_storedMovable && holder->transform().position().y > m_startFloatY && !IsSelected(*holder)) {
        m_storedMovable->DetachFromStandableArea();
        co_await engine::NextFrame();
    }
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance(); sorter && holder)
        sorter->TryDeregisterDontSortObject(*holder);
    if (m_storedMovable) m_storedMovable->OverrideStandableAreaSearch = false;
    m_storedMovable = nullptr;
    // The balloon runs this routine itself, so it has to outlive the fall; the two seconds start
    // only when that has ended.
    co_await engine::Seconds(kDestroyAfterFall);
    engine::Destroy(object());
}

}  // namespace Playset
