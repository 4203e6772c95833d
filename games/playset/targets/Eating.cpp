/*
 * Carries a piece of food or a drink from its first hover at a mouth to its end. The mouth
 * registers with the scene querier as both drop target and hover target: a drop goes through
 * AcceptObject to the food's OnEat, while a hover opens the mouth and drives a drink's tilt. The
 * mouth's m_isEating flag links the two sides: accepting sets it, and the food has to call
 * StopEating before the mouth takes anything else. Solid food does so after its eating events, a
 * drink at once.
 */
#include "games/playset/targets/Eating.h"

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/movement/GenericHoverCallbacks.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/stations/PetToyObject.h"
#include "games/playset/targets/FillableContents.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {

void EdibleObject::Describe(engine::Type<EdibleObject>& type) {
    type.Field("m_petCanEat", &EdibleObject::m_petCanEat).Field("m_eatingEvents", &EdibleObject::m_eatingEvents);
}

namespace {

// Goes by the runtime type, so a class derived from PetToyObject counts as well.
bool IsPetOrToy(const FerritObject& object) { return dynamic_cast<const PetToyObject*>(&object) != nullptr; }

}  // namespace

void EdibleObject::OnCreate() {
    m_thisSpriteRender = GetComponent<engine::SpriteRenderer>();
    m_thisCollider = GetComponent<engine::Collider2D>();
    m_thisFerritObject = GetComponent<FerritObject>();
    if (!m_thisSpriteRender)
        engine::Log::Error("m_thisSpriteRender missing from the object {}", engine::Strings::Excerpt(object().name()));
    if (!m_thisCollider)
        engine::Log::Error("m_thisCollider missing from the object {}", engine::Strings::Excerpt(object().name()));
    if (!m_thisFerritObject)
        engine::Log::Error("m_thisFerritObject missing from the object {}", engine::Strings::Excerpt(object().name()));
    m_eventContainer = GetComponent<EatingEvents>();
}

// Hides the food and switches off its collider and FerritObject before the routine starts, so
// these are already off while the events play. The eater is set on the EatingEvents first, because
// GrowEvent and ShrinkEvent give up when they have no target.
void EdibleObject::OnEat(MouthTarget& mouth) {
    if (m_thisSpriteRender) m_thisSpriteRender->SetEnabled(false);
    if (m_thisFerritObject) m_thisFerritObject->SetEnabled(false);
    if (m_thisCollider) m_thisCollider->SetEnabled(false);
    if (m_eventContainer && mouth.MouthOwner()) m_eventContainer->SetTarget(*mouth.MouthOwner());
    StartRoutine(Eat(mouth));
}

// Takes the mouth as a Ref because the wait for the events spans frames in which the mouth may be
// destroyed, hence the second test after it. When the mouth's owner is no Character, the character
// reactions are left out, but the particle and the events still play.
engine::Routine EdibleObject::Eat(engine::Ref<MouthTarget> mouth) {
    const engine::Ref<Character> eater = mouth ? mouth->MouthOwner().As<Character>() : nullptr;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance(); reactions) {
        if (eater) {
            reactions->CharacterEat(eater.Get());
            reactions->AllCharacterLaugh(eater.Get());
        }
        if (mouth) reactions->PlayEatParticle(mouth->transform());
    }
    co_await FerritEvent::InvokeAndTemporarilyRemoveTapFunction(mouth ? mouth->MouthOwner() : nullptr, m_eatingEvents);
    // Frees the mouth only now, so CanAcceptObject turns other food away for as long as the events
    // play.
    if (mouth) mouth->StopEating();
    // Food without a FerritObject has nothing to send it back, so it is destroyed just like food
    // that is not flagged to return.
    if (!m_thisFerritObject || !m_thisFerritObject->ReturnToOriginalPositionIfFlagged()) {
        engine::Destroy(object());
        co_return;
    }
    if (m_thisSpriteRender) m_thisSpriteRender->SetEnabled(true);
}

void DrinkableHoverCallback::Describe(engine::Type<DrinkableHoverCallback>& type) {
    type.Base<EdibleObject>()
        .Field("m_hoverTime", &DrinkableHoverCallback::m_hoverTime)
        .Field("m_resetRotateTime", &DrinkableHoverCallback::m_resetRotateTime)
        .Field("m_rotateAmount", &DrinkableHoverCallback::m_rotateAmount)
        .Field("m_liquidParticle", &DrinkableHoverCallback::m_liquidParticle)
        .Field("m_playEatFXInstead", &DrinkableHoverCallback::m_playEatFXInstead)
        .Field("m_invokeDrinkLogic", &DrinkableHoverCallback::m_invokeDrinkLogic)
        .Field("m_stayHoverCallback", &DrinkableHoverCallback::m_stayHoverCallback)
        .Field("m_exitHoverCallback", &DrinkableHoverCallback::m_exitHoverCallback);
}

// The base has to run first, as it finds the m_thisFerritObject that the hover methods rely on.
// The rotation at this moment becomes the rest pose to which each tilt returns.
void DrinkableHoverCallback::OnCreate() {
    EdibleObject::OnCreate();
    m_filledContents = GetComponent<FillableContents>();
    if (!m_filledContents)
        engine::Log::Warning("{} does not have the componentm_filledContents! Will drink even if object looks empty",
                             engine::Strings::Excerpt(object().name()));
    m_startEulerRotation = m_currentEulerRotation = transform().eulerAngles();
    // Drinking runs through a chain: m_internalDrinkEvent raises m_stayHoverCallback, which calls
    // DrinkFerritEvent. The flag is read only here, so changing it later has no effect; when it is
    // off, other listeners of the callback are still raised.
    if (m_invokeDrinkLogic) m_stayHoverCallback.Add(*this, [this] { DrinkFerritEvent(); });
    m_internalDrinkEvent.m_eventLength = m_resetRotateTime;
    m_internalDrinkEvent.m_events.Add(*this, [this] { m_stayHoverCallback.Raise(); });
}

// Writes the time even when it returns false. A time of 0 counts as no hover time, so
// FillableContents::OnHoverStay does not hold its fill back for this drink.
bool DrinkableHoverCallback::HasHoverTime(float& time) const {
    time = m_hoverTime;
    return m_hoverTime != 0;
}

bool DrinkableHoverCallback::DrinkFull() const { return !m_filledContents || m_filledContents->IsFull(); }

// Does not call the base, so the drink is neither hidden nor destroyed. AcceptObject has already
// marked the mouth as eating, and without StopEating here it would refuse everything from then on.
void DrinkableHoverCallback::OnEat(MouthTarget& mouth) {
    if (m_thisFerritObject) {
        if (const engine::Ref<IMovable> movable = m_thisFerritObject->MovableScript())
            movable->DetachFromAttachedPoint();
    }
    mouth.StopEating();
}

// Does nothing once the contents are empty, so after a drink that emptied them the rest of the
// hover passes without tilt or timer. The timer advances after the tilt, so the first frame still
// shows the rest pose.
void DrinkableHoverCallback::OnDrinkHover(MouthTarget& mouth) {
    if (!DrinkFull()) return;
    m_cachedMouth = mouth;
    if (m_thisFerritObject) OnHoverStay(*m_thisFerritObject);
    m_internalTimer += engine::Time::Delta();
    // One liquid effect is borrowed per hover. If the pool gave none, the next frame asks again.
    if (m_cachedParticleSystem) return;
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance()) {
        m_cachedParticleSystem = pool->Tap(transform(), m_liquidParticle);
        if (m_cachedParticleSystem) m_liquidPool = pool;
    }
}

// Needs the mouth that OnDrinkHover caches, so a hover over anything else leaves the drink
// upright. Once the stay event counts as played, the tilt stops until OnDrinkExit resets the flag.
void DrinkableHoverCallback::OnHoverStay(FerritObject& /*object*/) {
    if (m_hasPlayedInternal || !m_cachedMouth) return;
    // The angle runs from the rest angle to m_rotateAmount. With rest 10, amount 45, hover time 1
    // and timer 0.5, t is 0.5 and the angle 10 + 35 * 0.5 = 27.5. A hover time of 0 gives the full
    // tilt at once and avoids dividing by zero.
    const float t = m_hoverTime == 0 ? 1 : std::clamp(m_internalTimer / m_hoverTime, 0.f, 1.f);
    m_currentEulerRotation.z = m_startEulerRotation.z + (m_rotateAmount - m_startEulerRotation.z) * t;
    transform().SetEulerAngles(m_currentEulerRotation);
    StartRoutine(HoverCallBackUtility::CheckPlayEvent(engine::Ref<IHoverCallBacks>(this), m_internalDrinkEvent));
}

// The exit event plays for any hover that ends, but tilt and liquid are undone only when the drink
// was at a mouth.
void DrinkableHoverCallback::OnHoverExit(FerritObject& /*object*/) {
    if (!m_exitHoverCallback.m_events.IsEmpty()) StartRoutine(m_exitHoverCallback.Invoke());
    if (!m_cachedMouth) return;
    TiltBack();
    StopLiquid();
}

// OnHoverExit has to come before the resets: it needs the cached mouth, particle and pool to tilt
// back and stop the liquid. Clearing them first would leave the drink tilted and the liquid
// running.
void DrinkableHoverCallback::OnDrinkExit(MouthTarget& /*mouth*/) {
    if (m_thisFerritObject) OnHoverExit(*m_thisFerritObject);
    m_hasPlayedInternal = false;
    m_internalTimer = 0;
    m_cachedMouth = nullptr;
    m_cachedParticleSystem = nullptr;
    m_liquidPool = nullptr;
}

// The particle is a plain pointer lent by the pool, so it is touched only while the pool still
// exists.
void DrinkableHoverCallback::StopLiquid() {
    if (m_cachedParticleSystem && m_liquidPool) m_cachedParticleSystem->Deactivate();
}

void DrinkableHoverCallback::DrinkFerritEvent() {
    m_internalTimer = 0;
    if (const engine::Ref<MouthTarget> mouth = m_cachedMouth) {
        const engine::Ref<Character> character = mouth->MouthOwner().As<Character>();
        if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance()) {
            if (character) reactions->CharacterStopPreEat(character.Get());
            if (m_playEatFXInstead) {
                reactions->CharacterEat(character.Get());
                reactions->PlayEatParticle(mouth->transform());
            } else {
                reactions->CharacterDrink();
                reactions->PlayDrinkParticle(mouth->transform());
            }
        }
        mouth->StopEating();
    }
    TiltBack();
    // Emptying makes DrinkFull false, so this drink neither opens a mouth nor tilts again until
    // one of its levels is filled.
    if (m_filledContents && m_filledContents->IsFull()) m_filledContents->ForceEmptyAll();
}

// Stops a tilt still on its way back, so that two routines never turn the drink at the same time.
void DrinkableHoverCallback::TiltBack() {
    m_tiltBack.Stop();
    m_tiltBack = StartRoutine(TiltBackRoutine());
}

// Starts from the current angle, so a hover broken off halfway returns smoothly: from 45 to 0 over
// 0.2 seconds, it stands at 22.5 after 0.1. With a reset time of 0 the loop is skipped, nothing is
// divided by zero, and the drink snaps back.
engine::Routine DrinkableHoverCallback::TiltBackRoutine() {
    const float from = m_currentEulerRotation.z;
    if (from == m_startEulerRotation.z) co_return;
    for (float elapsed = 0; elapsed < m_resetRotateTime; elapsed += engine::Time::Delta()) {
        m_currentEulerRotation.z = from + (m_startEulerRotation.z - from) * (elapsed / m_resetRotateTime);
        transform().SetEulerAngles(m_currentEulerRotation);
        co_await engine::NextFrame();
    }
    // The loop ends before it writes the full way, so the exact rest pose is set here.
    m_currentEulerRotation = m_startEulerRotation;
    transform().SetEulerAngles(m_startEulerRotation);
}

void EatingEvents::Describe(engine::Type<EatingEvents>& type) {
    type.Field("m_growShrinkSize", &EatingEvents::m_growShrinkSize)
        .Field("m_growShrinkLengthSeconds", &EatingEvents::m_growShrinkLengthSeconds)
        .Method("GrowEvent", &EatingEvents::GrowEvent)
        .Method("ShrinkEvent", &EatingEvents::ShrinkEvent);
}

void EatingEvents::SetTarget(FerritObject& eater) { m_eatingTarget = eater; }

void EatingEvents::GrowEvent() {
    if (!m_eatingTarget) {
        engine::Log::Error("Eating Target is missing! Call this function(GrowEvent) using the owner ({})",
                           engine::Strings::Excerpt(object().name()));
        return;
    }
    // With a size of 2 the scale doubles and the hold offset rises by 0.5. ShrinkEvent with the
    // same size halves the scale and lowers the offset by 0.5, so the pair cancels out.
    Resize(m_growShrinkSize, 1 / m_growShrinkSize);
}

void EatingEvents::ShrinkEvent() {
    if (!m_eatingTarget) {
        engine::Log::Error("Eating Target is missing! Call this function(ShrinkEvent) using the owner ({})",
                           engine::Strings::Excerpt(object().name()));
        return;
    }
    Resize(1 / m_growShrinkSize, -1 / m_growShrinkSize);
}

void EatingEvents::Resize(float factor, float holdOffsetChange) {
    // Started on the eater: the food that asks for it is destroyed once its events have played.
    m_eatingTarget->StartRoutine(ResizeRoutine(factor, holdOffsetChange));
}

// Reads what it needs from this component before the first wait, because the food that owns it may
// be gone while the eater is still changing size. Keep later steps to the local copies.
engine::Routine EatingEvents::ResizeRoutine(float factor, float holdOffsetChange) {
    const engine::Ref<FerritObject> eater = m_eatingTarget;
    const float length = m_growShrinkLengthSeconds;
    const float start = eater->transform().localScale().x;
    const float target = start * factor;
    // A step that would leave the range is dropped whole, not clamped: an eater at scale 2 asked
    // to double would reach 4, so neither scale nor offset changes. A length of 0 also means no
    // change, not an instant one.
    if (length == 0 || target < minScale || target > maxScale) co_return;
    const engine::Ref<Character> character = eater.As<Character>();
    if (!character) co_return;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->AllCharacterSurprise(character.Get());
    const engine::Ref<IMovable> movable = eater->MovableScript();
    auto* transformMovable = movable ? dynamic_cast<TransformMovable*>(movable.Get()) : nullptr;
    if (!transformMovable) co_return;
    const engine::Ref<TransformMovable> kept = *transformMovable;
    const engine::Vec2 offset = eater->HoldOffset();
    const float startY = offset.y;
    const float targetY = startY + holdOffsetChange;
    const auto apply = [&](float scale, float y) {
        eater->transform().SetLocalScale({scale, scale, scale});
        eater->SetHoldOffset({eater->HoldOffset().x, y});
        kept->UpdateExtents();
    };
    // Scale and offset share one t. From scale 1 to 2 and offset 0 to 0.5 over 1 second, half a
    // second gives 1.5 and 0.25.
    for (float elapsed = 0; elapsed <= length; elapsed += engine::Time::Delta()) {
        const float t = std::clamp(elapsed / length, 0.f, 1.f);
        apply(start + (target - start) * t, startY + (targetY - startY) * t);
        co_await engine::NextFrame();
        // Either one may have been destroyed during the wait, and the next step would use both.
        if (!eater || !kept) co_return;
    }
    // Frame times seldom land exactly on the length, so the end values are set once more.
    apply(target, targetY);
}

void MouthTarget::Describe(engine::Type<MouthTarget>& type) {
    type.Field("m_priority", &MouthTarget::m_priority)
        .Field("m_mouthOwner", &MouthTarget::m_mouthOwner)
        .Method("StopEating", &MouthTarget::StopEating);
}

void MouthTarget::OnStart() {
    if (!m_mouthOwner) m_mouthOwner = object().GetComponentInParent<FerritObject>();
    if (!m_mouthOwner)
        engine::Log::Error("Mouth Target on {} not attached to a FerritObject!", engine::Strings::Excerpt(name()));
    m_isPet = m_mouthOwner && IsPetOrToy(*m_mouthOwner);
    m_thisCollider = GetComponent<engine::Collider2D>();
    if (m_thisCollider) {
        m_thisCollider->isTrigger = true;
    } else {
        engine::Log::Error("Required Collider missing on {}", engine::Strings::Excerpt(name()));
    }
    SceneObjectQuerier::Instance()->RegisterDropTarget(*this);
    SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
}

// The querier may already be gone when the scene is torn down, so it is tested before use.
void MouthTarget::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        querier->UnRegisterDropTarget(*this);
        querier->UnRegisterHoverTarget(*this);
    }
}

// A prop needs data marked edible and a mouth that is not busy. A pet's mouth also needs an
// EdibleObject that allows pets.
bool MouthTarget::CanAcceptObject(FerritObject& object) {
    const engine::Ref<SimplePropData> data = object.PropData();
    if (!data || !data->m_isEdible || m_isEating) return false;
    if (!m_isPet) return true;
    const engine::Ref<EdibleObject> edible = object.GetComponent<EdibleObject>();
    return edible && edible->PetCanEat();
}

void MouthTarget::AcceptObject(FerritObject& object) {
    // Has to be set before OnEat: a drink calls StopEating inside it, and setting the flag
    // afterwards would leave the mouth busy.
    m_isEating = true;
    if (const engine::Ref<EdibleObject> edible = object.GetComponent<EdibleObject>()) edible->OnEat(*this);
}

bool MouthTarget::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInBounds(m_thisCollider.Get(), pos);
}

void MouthTarget::PreEat(bool open) {
    const engine::Ref<Character> character = m_mouthOwner.As<Character>();
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    if (!character || !reactions) return;
    open ? reactions->CharacterPreEat(character.Get()) : reactions->CharacterStopPreEat(character.Get());
}

// Ends the hover of an earlier drink first, so that its tilt and liquid do not linger when another
// object arrives. Only an object that this mouth would accept opens it, and an empty drink does
// not.
void MouthTarget::OnHoverEnter(FerritObject* object) {
    if (const engine::Ref<DrinkableHoverCallback> earlier = m_cachedEdible.As<DrinkableHoverCallback>())
        earlier->OnDrinkExit(*this);
    if (!object || !CanAcceptObject(*object)) return;
    const engine::Ref<EdibleObject> edible = object->GetComponent<EdibleObject>();
    if (const engine::Ref<DrinkableHoverCallback> drink = edible.As<DrinkableHoverCallback>();
        drink && !drink->DrinkFull())
        return;
    PreEat(true);
    m_cachedEdible = edible;
}

void MouthTarget::OnHoverStay(FerritObject* /*object*/) {
    if (const engine::Ref<DrinkableHoverCallback> drink = m_cachedEdible.As<DrinkableHoverCallback>())
        drink->OnDrinkHover(*this);
}

void MouthTarget::OnHoverExit(FerritObject* object) {
    // Only the object that opened the mouth may close it; the exit of anything else is ignored.
    if (!object || !m_cachedEdible || object->GetComponent<EdibleObject>() != m_cachedEdible) return;
    if (const engine::Ref<DrinkableHoverCallback> drink = m_cachedEdible.As<DrinkableHoverCallback>())
        drink->OnDrinkExit(*this);
    PreEat(false);
    m_cachedEdible = nullptr;
}

}  // namespace Playset
