/*
 * Runs a character's hands, its hover and costume reactions, and the seats that take characters.
 * Each late update sets the side that each hand may reach to, updates the attach points, and then
 * eases each limb solver's target toward a finger that carries a suitable prop. Start signs the
 * character up with the reaction manager and the scene querier, and destruction signs it off
 * again. Attaching and detaching are passed on to the responses found under the attach point's
 * owner, while hovering over a seat goes to the reaction manager.
 */
#include "games/playset/characters/Character.h"

#include <algorithm>
#include <cmath>

#include "frameworks/appshell/audio/UiAudio.h"
#include "games/playset/characters/CharacterObjectResponses.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/stations/ToolObject.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/SortingGroup.h"
#include "platform/rig2d/LimbSolver2D.h"

namespace Playset {
namespace {

/// How much of the way a hand reaches, or draws back, each frame.
constexpr float kReachStep = 0.1f;
/// Beyond this turn about y the character faces the other way.
constexpr float kMirroredDegrees = 90;

/// Degrees in (-180, 180].
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

// The two drop methods return the released object; the lambdas discard it, so the registered
// methods return nothing.
void Character::Describe(engine::Type<Character>& type) {
    type.Base<FerritObject>()
        .Field("m_characterName", &Character::m_characterName)
        .Field("m_leftHandSolver", &Character::m_leftHandSolver)
        .Field("m_rightHandSolver", &Character::m_rightHandSolver)
        .Field("m_leftHandAttachPoint", &Character::m_leftHandAttachPoint)
        .Field("m_rightHandAttachPoint", &Character::m_rightHandAttachPoint)
        .Field("m_costumeChangedAudio", &Character::m_costumeChangedAudio)
        .Method("OnReceiveCostume", &Character::OnReceiveCostume)
        .Method("DropObjectInLeftHand", [](Character& c) { c.DropObjectInLeftHand(); })
        .Method("DropObjectInRightHand", [](Character& c) { c.DropObjectInRightHand(); });
}

void Character::OnCreate() {
    FerritObject::OnCreate();
    if (!GetComponent<engine::SortingGroup>())
        Diagnostics::RequiredComponent(*this, "Character", "Awake", "SortingGroup");
    // Stays null when no animator is found, which is only logged, so users of CharacterAnimator()
    // must check it.
    m_characterAnimator = object().GetComponentInChildren<engine::Animator>();
    if (!m_characterAnimator)
        engine::Log::Error("No animator on the character {} {}", engine::Strings::Excerpt(m_characterName),
                           engine::Strings::Excerpt(name()));
}

void Character::OnStart() {
    FerritObject::OnStart();
    // The answer is kept because OnDestroy unregisters only a character that the manager took on;
    // without a manager it stays false.
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        m_registeredWithReactionManager = reactions->RegisterCharacter(*this);
    SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
    // Any character can be hovered over, but only one with attach points is also registered as a
    // character.
    if (HasAttachPoints()) {
        SetAttachPointsOwner();
        SceneObjectQuerier::Instance()->RegisterCharacter(*this);
    }
}

void Character::OnDestroy() {
    FerritObject::OnDestroy();
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        // Runs also for a character without attach points, which OnStart did not register here.
        querier->UnregisterCharacter(*this);
        querier->UnRegisterHoverTarget(*this);
    }
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
        reactions && m_registeredWithReactionManager)
        reactions->UnregisterCharacter(*this);
}

// Compares identity, not name or kind; a missing attach point or an empty hand gives false.
bool Character::IsObjectInLeftHand(const FerritObject& object) const {
    return m_leftHandAttachPoint && m_leftHandAttachPoint->AttachedObject.Get() == &object;
}

bool Character::IsObjectInRightHand(const FerritObject& object) const {
    return m_rightHandAttachPoint && m_rightHandAttachPoint->AttachedObject.Get() == &object;
}

namespace {

engine::Ref<FerritObject> DropFrom(const engine::Ref<ObjectAttachPoint>& hand) {
    if (!hand || !hand->AttachedObject) return nullptr;
    // Holds its own reference before detaching, so the caller still gets the object if detaching
    // clears AttachedObject.
    const engine::Ref<FerritObject> held = hand->AttachedObject;
    if (held->MovableScript()) held->MovableScript()->DetachFromAttachedPoint();
    return held;
}

}  // namespace

engine::Ref<FerritObject> Character::DropObjectInLeftHand() { return DropFrom(m_leftHandAttachPoint); }

engine::Ref<FerritObject> Character::DropObjectInRightHand() { return DropFrom(m_rightHandAttachPoint); }

// Reactions and sound do not depend on each other: without a reaction manager the sound still
// plays, and without a clip the reactions still run.
void Character::OnReceiveCostume() {
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance()) {
        reactions->CharacterLaugh(this);
        reactions->AllCharacterSurprise(this);
    }
    if (!m_costumeChangedAudio) return;
    if (const engine::Ref<Quillstep::UIPersistantSFX> sounds = Quillstep::UIPersistantSFX::Instance())
        sounds->PlayOneShot(m_costumeChangedAudio);
}

namespace {

// Searches the owner's children anew on each call. An attach point without an owner gives an empty
// list, so the loops in ObjectAccepted and ObjectRemoved do nothing.
std::vector<engine::Ref<CharacterObjectResponses>> ResponsesOf(const ObjectAttachPoint& attachPoint) {
    if (!attachPoint.AttachPointOwner) return {};
    return attachPoint.AttachPointOwner->object().GetComponentsInChildren<CharacterObjectResponses>();
}

}  // namespace

void Character::ObjectAccepted(ObjectAttachPoint& attachPoint) {
    FerritObject::ObjectAccepted(attachPoint);
    for (const engine::Ref<CharacterObjectResponses>& responses : ResponsesOf(attachPoint))
        if (responses) responses->RespondToAttach(*this);
}

void Character::ObjectRemoved(ObjectAttachPoint& attachPoint) {
    FerritObject::ObjectRemoved(attachPoint);
    for (const engine::Ref<CharacterObjectResponses>& responses : ResponsesOf(attachPoint))
        if (responses) responses->RespondToDetach(*this);
}

// Both reaching flags are rewritten here, so LeftHandReaching() and RightHandReaching() describe
// the latest late update.
void Character::OnLateUpdate() {
    FaceHands();
    UpdateAttachPoints();
    m_leftIKSolverActive = UpdateHandAttachIK(m_leftHandAttachPoint.Get(), m_leftHandSolver.Get());
    m_rightIKSolverActive = UpdateHandAttachIK(m_rightHandAttachPoint.Get(), m_rightHandSolver.Get());
}

void Character::FaceHands() {
    // The angle is made signed first, so 350 becomes -10 and still faces forward, while 190
    // becomes -170, is past 90 and swaps the sides of the two hands.
    const bool mirrored = std::abs(Signed(transform().localEulerAngles().y)) > kMirroredDegrees;
    if (m_leftHandAttachPoint)
        m_leftHandAttachPoint->SetAxisLimit(mirrored ? AxisLimit::Negative : AxisLimit::Positive);
    if (m_rightHandAttachPoint)
        m_rightHandAttachPoint->SetAxisLimit(mirrored ? AxisLimit::Positive : AxisLimit::Negative);
}

bool Character::IsObjectNearby(const ObjectAttachPoint& attachPoint, const FerritObject* object) {
    // Cleared before the early return, so that a refused object leaves no true from an earlier
    // call. The test then uses the world position of the finger, not of the object, which is why
    // an object without a finger is refused.
    m_holdableObjectNearby = false;
    if (!object || &object->object() == &this->object() || !object->SelectedFinger) return false;
    m_holdableObjectNearby = IsPositionNearby(object->SelectedFinger->TouchPositionWorldSpace, attachPoint);
    return m_holdableObjectNearby;
}

// Moves one hand's solver target for this frame. A hand without an attach point or solver is left
// alone and counts as not reaching.
bool Character::UpdateHandAttachIK(ObjectAttachPoint* hand, engine::LimbSolver2D* solver) {
    if (!hand || !solver) return false;
    std::vector<engine::Ref<FerritObject>> candidates;
    if (const engine::Ref<InputHandler> input = InputHandler::Instance()) {
        for (const engine::Ref<FerritObject>& held : input->GetAllSelectedObjects()) {
            if (held && hand->CanAcceptObject(*held)) candidates.push_back(held);
        }
    }
    // Only the closest accepted prop is considered: if it is not holdable or not near, the hand
    // does not try the next one.
    const engine::Ref<FerritObject> closest = ObjectHelper::FindClosestFerritObject(candidates, hand->object());
    const bool reaching = closest && closest->PropData() && closest->PropData()->m_isHoldable &&
                          hand->CanAcceptObject(*closest) && IsObjectNearby(*hand, closest.Get());
    if (reaching) {
        hand->attachTargetLerpT += kReachStep;
        hand->attachTargetPt = closest->SelectedFinger->TouchPositionWorldSpace.WithZ(0);
    } else {
        // The last finger point is kept while the weight falls, so the pull toward it fades over
        // several frames instead of ending at once.
        hand->attachTargetLerpT -= kReachStep;
    }
    // Stored back clamped, so a long hold builds up no surplus: after 50 reaching frames the
    // weight is 1, not 5, and drawing back starts to show on the next frame.
    const float t = std::clamp(hand->attachTargetLerpT, 0.0f, 1.0f);
    hand->attachTargetLerpT = t;
    if (solver->target) {
        const engine::Vec3 now = solver->target->position();
        // The blend starts from the target's present position, so the weights compound. If nothing
        // else moves the target, frames at 0.1, 0.2 and 0.3 leave 0.9 x 0.8 x 0.7, about half, of
        // the distance. At weight 0 x and y stay as they are; z is taken from the hand in either
        // case.
        const engine::Vec2 to = engine::LerpUnclamped(now.xy(), hand->attachTargetPt.xy(), t);
        solver->target->SetPosition({to.x, to.y, hand->transform().position().z});
    }
    return reaching;
}

void CharacterAttachPoint::Describe(engine::Type<CharacterAttachPoint>& type) {
    type.Base<ObjectAttachPoint>().Field("m_inheritRotation", &CharacterAttachPoint::m_inheritRotation);
}

// An owner that is already set wins over the one found among the parents. The filter is rebuilt
// before the base start: only the strict flag is carried over, characters are accepted, and other
// flags return to their defaults.
void CharacterAttachPoint::OnStart() {
    if (!AttachPointOwner) AttachPointOwner = object().GetComponentInParent<FerritObject>();
    m_filter = FilterFlags{.m_strictFiltering = m_filter.m_strictFiltering, .m_acceptCharacter = true};
    ObjectAttachPoint::OnStart();
}

bool CharacterAttachPoint::CanAcceptObject(FerritObject& object) {
    const ObjectKinds kinds = object.Kinds();
    return m_filter.ToFilter().AcceptFilter(&kinds);
}

void CharacterAttachPoint::AcceptObject(FerritObject& object) {
    ObjectAttachPoint::AcceptObject(object);
    // Set after the base call, so the seat's local rotation replaces whatever rotation the object
    // had by then.
    if (m_inheritRotation) object.transform().SetLocalRotation(transform().localRotation());
}

bool Character::CanAcceptObject(FerritObject& object) { return dynamic_cast<ToolObject*>(&object) != nullptr; }

void Character::OnHoverEnter(FerritObject* object) {
    // The cast gives null both for no object and for one that is not a tool, so either is ignored.
    if (auto* tool = dynamic_cast<ToolObject*>(object)) tool->OnHoverEnter(*this);
}

void Character::OnHoverExit(FerritObject* object) {
    if (auto* tool = dynamic_cast<ToolObject*>(object)) tool->OnHoverExit(*this);
}

// An occupied seat ignores hovering. The unchecked cast relies on IsCharacter being true for
// nothing but a Character.
void CharacterAttachPoint::OnHoverEnter(FerritObject* object) {
    if (!object || !object->IsCharacter || AttachedObject) return;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->CharacterSit(static_cast<Character*>(object));
}

void CharacterAttachPoint::OnHoverExit(FerritObject* object) {
    // A character that now sits here must not be sent back to idle when its hover ends; one that
    // was merely carried past is.
    if (!object || !object->IsCharacter || AttachedObject.Get() == object) return;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
        reactions->CharacterIdle(static_cast<Character*>(object));
}

}  // namespace Playset
