/*
 * Runs a ride in which a carrier is animated and the dropped object is moved to the carrier's
 * position frame by frame. AcceptObject stores the rider, starts the carrier's animation and then
 * starts the routine that follows it; the two sides meet only through the carrier's playing flag,
 * which Finish clears after the length of the animation state. The follower then lets the rider go
 * and plays the end effects. RemoveObject can end the following early, and an animation event on
 * the carrier calls back into the slide to turn the rider.
 */
#include "games/playset/stations/Slide.h"

#include <cmath>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"

namespace Playset {
namespace {

constexpr std::string_view kCarrierClass = "SlideAnimatingObject";
constexpr std::string_view kSlideClass = "Slide";

// An empty string counts as blank, because all_of is true over no characters; that is how the `{}`
// passed by AcceptObject selects the default ride. Taking unsigned char keeps std::isspace defined
// for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

Character* AsCharacter(FerritObject* object) { return dynamic_cast<Character*>(object); }

// Does nothing when there is no reaction manager or the character is null, so callers can pass the
// result of AsCharacter straight in, even for a prop.
void React(void (CharacterReactionManager::*reaction)(Character*), Character* character) {
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    if (reactions && character) ((*reactions).*reaction)(character);
}

}  // namespace

void SlideAnimatingObject::Describe(engine::Type<SlideAnimatingObject>& type) {
    type.Field("AnimationToPlay", &SlideAnimatingObject::AnimationToPlay)
        .Field("m_resetOnFinish", &SlideAnimatingObject::m_resetOnFinish)
        .Method("PlaySlideAnimation", &SlideAnimatingObject::PlaySlideAnimation)
        .Method("AnimationEvent_FlipObject", &SlideAnimatingObject::AnimationEvent_FlipObject);
}

void SlideAnimatingObject::OnCreate() {
    m_animator = GetComponent<engine::Animator>();
    if (!m_animator) Diagnostics::RequiredComponent(*this, kCarrierClass, "Awake", "Animator");
    // Worked out once, here. Giving AnimationToPlay a name later does not make CanPlayAnimation
    // true, and the slide then keeps refusing objects.
    m_canPlayAnimation = !AnimationToPlay.m_animationName.empty();
    if (!m_canPlayAnimation)
        Diagnostics::SetUp(*this, kCarrierClass, "Awake",
                           "ERROR: An animation was not selected for the variable AnimationToPlay");
}

void SlideAnimatingObject::OnUpdate() {
    if (!m_parentSlide)
        Diagnostics::SetUp(*this, kCarrierClass, "Update", "ERROR: This object does not have a set slide parent!");
}

void SlideAnimatingObject::SetParentSlide(Slide& parentSlide) { m_parentSlide = parentSlide; }

// A named override can play even when no default was chosen; only a blank one needs
// m_canPlayAnimation. Without an animator nothing starts and the playing flag is left as it was.
void SlideAnimatingObject::PlaySlideAnimation(const std::string& overrideAnimation) {
    const bool useDefault = IsBlank(overrideAnimation);
    if (useDefault && !m_canPlayAnimation) return;
    if (!m_animator) return;
    const std::string& state = useDefault ? AnimationToPlay.m_animationName : overrideAnimation;
    // Finish may have disabled the animator after the last ride, so it is enabled again before
    // Play.
    m_animator->SetEnabled(true);
    m_animator->Play(state, 0, 0.f);
    m_playingAnimation = true;
    m_lastAnimationPlayed = state;
    StartRoutine(Finish());
}

// Clears the playing flag once the state's length has passed, which ends the slide's follow loop
// and lets CanAcceptObject say yes again.
engine::Routine SlideAnimatingObject::Finish() {
    co_await engine::EndOfFrame();
    // The length is read after the frame's end, not straight after Play. A state of 2.5 seconds
    // keeps the flag set for about that long; with no animator the wait is 0.
    co_await engine::Seconds(m_animator ? m_animator->CurrentState(0).length : 0);
    m_playingAnimation = false;
    if (!m_resetOnFinish || !m_animator) co_return;
    // Play rewinds to the start, Update(0) applies that pose without advancing time, and only then
    // is the animator disabled. Disabling it before the update would leave the rewind unapplied.
    m_animator->Play(m_lastAnimationPlayed, 0, 0.f);
    m_animator->Update(0);
    m_animator->SetEnabled(false);
}

void SlideAnimatingObject::AnimationEvent_FlipObject() {
    if (m_parentSlide) m_parentSlide->InvertDirection();
}

void Slide::Describe(engine::Type<Slide>& type) {
    type.Field("m_priority", &Slide::m_priority)
        .Field("m_animatingObject", &Slide::m_animatingObject)
        .Field("m_filter", &Slide::m_filter)
        .Field("m_rightFacing", &Slide::m_rightFacing)
        .Field("m_endVFX", &Slide::m_endVFX)
        .Field("m_audioSrc", &Slide::m_audioSrc)
        .Field("m_startSFX", &Slide::m_startSFX)
        .Field("m_endSFX", &Slide::m_endSFX)
        .Method("InvertDirection", &Slide::InvertDirection);
}

void Slide::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, kSlideClass, "Awake", FullTypeName("FerritObject"));
    if (!m_animatingObject) {
        Diagnostics::NullVariable(*this, kSlideClass, "Awake", "m_animatingObject");
        return;
    }
    // The carrier reports an error on each update until it has a parent, and needs one to pass on
    // the flip event.
    m_animatingObject->SetParentSlide(*this);
}

void Slide::OnStart() {
    SceneObjectQuerier::Instance()->RegisterDropTarget(*this);
    SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
}

void Slide::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        querier->UnRegisterDropTarget(*this);
        querier->UnRegisterHoverTarget(*this);
    }
}

// The owner's transform stands for the slide when there is one; the component's own transform is
// the fallback, so the reference is valid either way.
engine::Transform& Slide::GetTransform() const { return m_owner ? m_owner->transform() : transform(); }

bool Slide::IsPointOverlappingCollider(engine::Vec2 pos) { return ObjectHelper::IsInTriggerOf(m_owner, pos); }

// Besides passing the filter, the object must have a movable script, since the follow routine
// moves and releases it through that. A ride in progress refuses newcomers, so a second drop can't
// replace the current rider.
bool Slide::CanAcceptObject(FerritObject& object) {
    const ObjectKinds kinds = object.Kinds();
    return m_filter.ToFilter().AcceptFilter(&kinds) && object.MovableScript() && m_animatingObject &&
           m_animatingObject->CanPlayAnimation() && !m_animatingObject->PlayingAnimation();
}

// Null asks whether anything is attached at all; otherwise the answer is yes only for that very
// object.
bool Slide::HasAttachedObject(FerritObject* object) const {
    return object ? m_attachedObject.Get() == object : static_cast<bool>(m_attachedObject);
}

void Slide::Detach(FerritObject& rider) {
    if (const engine::Ref<IMovable> movable = rider.MovableScript()) movable->DetachFromAttachedPoint();
}

// Does not repeat the tests of CanAcceptObject, so callers ask that first. The rider is stored
// before anything else because MoveGivenFerritObject reads it from the field.
void Slide::AcceptObject(FerritObject& object) {
    m_attachedObject = object;
    if (!m_animatingObject) {
        Detach(object);
        return;
    }
    if (Character* character = AsCharacter(&object)) {
        if (m_rightFacing) {
            // Sets the y angle to 180 outright instead of adding to it, so a character that
            // already faces that way is not turned back. The x and z angles are kept.
            const engine::Vec3 angles = character->transform().localEulerAngles();
            character->transform().SetLocalEulerAngles({angles.x, 180, angles.z});
        }
        React(&CharacterReactionManager::CharacterSurprise, character);
        React(&CharacterReactionManager::CharacterSit, character);
        if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
            reactions->AllCharacterLaugh();
    }
    if (m_startSFX && m_audioSrc) m_audioSrc->PlayOneShot(m_startSFX);
    // Started before the follow routine, whose loop runs only while the carrier reports that it is
    // playing.
    m_animatingObject->PlaySlideAnimation({});
    m_moveGivenFerritObjectRoutine = StartRoutine(MoveGivenFerritObject());
}

engine::Routine Slide::MoveGivenFerritObject() {
    // A local reference keeps the routine on the rider it began with, whatever later happens to
    // m_attachedObject.
    const engine::Ref<FerritObject> rider = m_attachedObject;
    if (!rider || !m_animatingObject || !m_animatingObject->CanPlayAnimation()) {
        if (rider) Detach(*rider);
        co_return;
    }
    co_await engine::EndOfFrame();
    // Everything is tested again after each wait, since the carrier or the rider may have gone in
    // between. If the animation never started, the loop is skipped and the rider is released at
    // once.
    while (m_animatingObject && m_animatingObject->PlayingAnimation() && rider) {
        if (const engine::Ref<IMovable> movable = rider->MovableScript())
            movable->MoveTo(m_animatingObject->transform().position().xy());
        co_await engine::NextFrame();
    }
    if (rider) {
        Detach(*rider);
        React(&CharacterReactionManager::CharacterIdle, AsCharacter(rider.Get()));
    }
    if (m_endVFX) m_endVFX->Play();
    if (m_endSFX && m_audioSrc) m_audioSrc->PlayOneShot(m_endSFX);
    m_moveGivenFerritObjectRoutine = {};
}

// The argument is ignored: whoever is attached is removed and returned, or null if nobody is.
// Stopping the routine also stops its ending, so the idle reaction is given here, and a rider
// taken off midway gets no end effect or sound.
engine::Ref<FerritObject> Slide::RemoveObject(FerritObject* /*object*/) {
    if (!m_attachedObject) return nullptr;
    m_moveGivenFerritObjectRoutine.Stop();
    React(&CharacterReactionManager::CharacterIdle, AsCharacter(m_attachedObject.Get()));
    return std::exchange(m_attachedObject, nullptr);
}

void Slide::InvertDirection() {
    if (!m_attachedObject) return;
    engine::Transform& turned = m_attachedObject->transform();
    const engine::Vec3 angles = turned.localEulerAngles();
    // Drops the fraction, adds half a turn and wraps at 360: 0 becomes 180, 180 becomes 0, and
    // 90.7 becomes 270.
    const float y = std::fmod(std::trunc(angles.y) + 180, 360.f);
    turned.SetLocalEulerAngles({angles.x, y, angles.z});
}

void Slide::OnHoverEnter(FerritObject* object) { React(&CharacterReactionManager::CharacterSit, AsCharacter(object)); }

// The attached rider is left out because a drop can also end the hover, and going idle would undo
// the sitting pose that AcceptObject gave it.
void Slide::OnHoverExit(FerritObject* object) {
    if (object && object != m_attachedObject.Get())
        React(&CharacterReactionManager::CharacterIdle, AsCharacter(object));
}

}  // namespace Playset
