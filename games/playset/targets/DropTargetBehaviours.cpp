/*
 * Gives drop targets that use up, pass on or send back what lands on them instead of holding it.
 * In each, IsPointOverlappingCollider and CanAcceptObject answer whether a drop counts, and
 * AcceptObject then acts on it: destroying the object, filling a requirement, returning a
 * character to the selection panel, or raising an event. Objects that survive a drop are released
 * through their movable script. OnCreate looks up the components these answers depend on, so it
 * has to run first.
 */
#include "games/playset/targets/DropTargetBehaviours.h"

#include <fmt/format.h>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterSavedPropSwapper.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/stations/PetToyObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Playset {
namespace {

bool Accepts(const FilterFlags& filter, const FerritObject& object) {
    const ObjectKinds kinds = object.Kinds();
    return filter.ToFilter().AcceptFilter(&kinds);
}

// Goes by the class and not by the object's kinds, so it holds whether the object is marked as a
// pet or a toy.
bool IsPetOrToy(const FerritObject& object) { return dynamic_cast<const PetToyObject*>(&object) != nullptr; }

}  // namespace

void DestroyOnDrop::Describe(engine::Type<DestroyOnDrop>& type) {
    type.Base<PassingDropTarget>().Field("m_sfx", &DestroyOnDrop::m_sfx).Field("m_filter", &DestroyOnDrop::m_filter);
}

// A missing component is reported but does not end the set-up, so the parts that are present still
// work.
void DestroyOnDrop::OnCreate() {
    constexpr std::string_view kClass = "DestroyOnDrop";
    m_owner = GetComponent<FerritObject>();
    if (!m_owner) Diagnostics::RequiredComponent(*this, kClass, "Awake", FullTypeName("FerritObject"));
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        // Forced on whatever the scene says, so the collider detects overlaps without physically
        // blocking objects.
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, kClass, "Awake", "Collider2D");
    }
    m_source = GetComponent<engine::AudioSource>();
    if (m_source) {
        m_source->SetClip(m_sfx);
    } else {
        Diagnostics::RequiredComponent(*this, kClass, "Awake", "AudioSource");
    }
}

// Pets and toys are refused before the filter is asked, so no filter setting can let them be
// destroyed here.
bool DestroyOnDrop::CanAcceptObject(FerritObject& object) { return !IsPetOrToy(object) && Accepts(m_filter, object); }

void DestroyOnDrop::AcceptObject(FerritObject& object) {
    FerritObject::DestroyFerritObject(object);
    // The sound comes from the target's own source, so it does not depend on the object that has
    // just been destroyed. The clip was set in OnCreate.
    if (m_source) m_source->Play();
}

bool DestroyOnDrop::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInBounds(m_triggerCollider.Get(), pos);
}

void FillAndDestroyDropTarget::Describe(engine::Type<FillAndDestroyDropTarget>& type) {
    type.Base<PassingDropTarget>()
        .Field("m_requirement", &FillAndDestroyDropTarget::m_requirement)
        .Method("ForceEmpty", &FillAndDestroyDropTarget::ForceEmpty);
}

void FillAndDestroyDropTarget::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner)
        Diagnostics::RequiredComponent(*this, "FillAndDestroyDropTarget", "Awake", FullTypeName("FerritObject"));
}

// Once filled, it refuses everything, even an object whose name matches. The match is made on the
// name from NameForMatching, not on kinds.
bool FillAndDestroyDropTarget::CanAcceptObject(FerritObject& object) {
    return !m_requirement.filled && m_requirement.CheckRequirements(NameForMatching(object));
}

void FillAndDestroyDropTarget::AcceptObject(FerritObject& object) {
    // The fill runs as a routine on this target, so it can go on after the dropped object is
    // destroyed.
    StartRoutine(m_requirement.PerformFill());
    FerritObject::DestroyFerritObject(object);
}

engine::Transform& FillAndDestroyDropTarget::GetTransform() const {
    return m_owner ? m_owner->transform() : transform();
}

bool FillAndDestroyDropTarget::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInTriggerOf(m_owner, pos);
}

// Callable from the scene through Describe. It does not check whether the requirement is filled.
void FillAndDestroyDropTarget::ForceEmpty() { StartRoutine(m_requirement.PerformUnFill()); }

void CharacterSelectDropTarget::Describe(engine::Type<CharacterSelectDropTarget>& type) {
    type.Base<PassingDropTarget>();
}

void CharacterSelectDropTarget::OnCreate() {
    m_owner = GetComponent<FerritObject>();
    if (!m_owner)
        Diagnostics::RequiredComponent(*this, "CharacterSelectDropTarget", "Awake", FullTypeName("FerritObject"));
    m_rectTransform = GetComponent<engine::RectTransform>();
}

// Falls back to the component's own transform when no owner was found, so the reference is valid
// either way.
engine::Transform& CharacterSelectDropTarget::GetTransform() const {
    return m_owner ? m_owner->transform() : transform();
}

// Takes a world position to the screen through the input handler's camera, then into the panel's
// local space, where the rect is measured. A hidden panel, or one without a rect transform or
// camera, is never hit.
bool CharacterSelectDropTarget::IsPointOverlappingCollider(engine::Vec2 pos) {
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    const engine::Ref<engine::Camera> camera = input ? input->Camera() : nullptr;
    if (!object().IsActive() || !m_rectTransform || !camera) return false;
    // The panel lies on an overlay canvas: its points are the screen's.
    const engine::Vec3 screen = camera->WorldToScreenPoint(pos.WithZ(0));
    // The depth from the camera is dropped and z set to 0, since only the position on the screen
    // counts for the canvas.
    const engine::Vec3 local = m_rectTransform->transform().InverseTransformPoint({screen.x, screen.y, 0});
    return m_rectTransform->rect().Contains(local.xy());
}

// Trusts the flag alone; AcceptObject makes the cast to Character and deals with an object that
// fails it.
bool CharacterSelectDropTarget::CanAcceptObject(FerritObject& object) { return object.IsCharacter; }

void CharacterSelectDropTarget::AcceptObject(FerritObject& object) {
    if (!object.IsCharacter) return;
    const std::string head = fmt::format("[{}][AcceptObject]: ", FullTypeName("CharacterSelectDropTarget"));
    // Used on each path that can't send the character back, so that it is released and not left
    // held by this target.
    const auto letGo = [&] {
        if (object.MovableScript()) object.MovableScript()->DetachFromAttachedPoint();
    };
    Character* character = dynamic_cast<Character*>(&object);
    if (!character) {
        // Logs both flags along with the name, to show what state an object was in when it was
        // marked as a character but is of another class.
        engine::Log::Error(
            "{}ERROR: Could not cast object [{}] as {}. You should never see this!\nobj details:\n"
            "\"{}\" : Initialized:{} : IsCharacter:{}",
            head, FullTypeName("FerritObject"), FullTypeName("Character"), engine::Strings::Excerpt(object.name()),
            object.Initialized ? "True" : "False", object.IsCharacter ? "True" : "False");
        letGo();
        return;
    }
    // The swapper has to be on the character's own object; without one the character stays in the
    // scene and is only let go.
    if (character->object().GetComponents<CharacterSavedPropSwapper>().empty()) {
        engine::Log::Error("{}ERROR: Could not find a component of type {} on the object \"{}\"", head,
                           FullTypeName("CharacterSavedPropSwapper"), engine::Strings::Excerpt(character->name()));
        letGo();
        return;
    }
    // Having no panel is not logged as an error: the character is simply released where it is.
    const engine::Ref<CharacterSpawnerUIManager> panel = CharacterSpawnerUIManager::Instance();
    if (!panel) {
        letGo();
        return;
    }
    SendBackToPanel(*character, *panel);
}

void OnReceiveInvokeEvent::Describe(engine::Type<OnReceiveInvokeEvent>& type) {
    type.Base<PassingDropTarget>()
        .Field("OnReceivedEvent", &OnReceiveInvokeEvent::OnReceivedEvent)
        .Field("m_owner", &OnReceiveInvokeEvent::m_owner)
        .Field("m_filter", &OnReceiveInvokeEvent::m_filter);
}

void OnReceiveInvokeEvent::OnCreate() {
    // An owner bound in the scene wins; the component on the same object is only the fallback.
    if (!m_owner) m_owner = GetComponent<FerritObject>();
}

bool OnReceiveInvokeEvent::CanAcceptObject(FerritObject& object) { return Accepts(m_filter, object); }

void OnReceiveInvokeEvent::AcceptObject(FerritObject& object) {
    // A handler of the event may destroy the object, so a reference is taken first and tested
    // again before the release. Using the parameter after Raise could touch an object that no
    // longer exists.
    const engine::Ref<FerritObject> received = object;
    OnReceivedEvent.Raise(object);
    // Comes after the event, so handlers run before this target releases the object.
    if (received && received->MovableScript()) received->MovableScript()->DetachFromAttachedPoint();
}

bool OnReceiveInvokeEvent::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInTriggerOf(m_owner, pos);
}

}  // namespace Playset
