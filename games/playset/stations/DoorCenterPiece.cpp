/*
 * Swaps the pieces of a stage when doors are tapped: the piece on show sinks, then another rises.
 * TransitionState turns the tapped piece into a pair, one to raise and one to lower, and starts
 * the Transition routine, which awaits two RunTween calls in turn. ThisCenterPieceState doubles as
 * the lock: both pieces read TRANSITIONING during the move, and a request that comes in meanwhile
 * starts no second one. OnCreate has to find the exposed piece and the doors before OnStart can
 * raise that piece.
 */
#include "games/playset/stations/DoorCenterPiece.h"

#include <algorithm>

#include "games/playset/characters/Character.h"
#include "games/playset/events/CycleTap.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/tween/TweenAnimation.h"

namespace Playset {

// IsCharacterAttachPoint is not registered here; OnStart works it out from the type of the point.
void CenterPiece::DefaultCenterPieceItems::Describe(engine::Type<DefaultCenterPieceItems>& type) {
    type.Field("AttachPoint", &DefaultCenterPieceItems::AttachPoint)
        .Field("DefaultProp", &DefaultCenterPieceItems::DefaultProp);
}

void CenterPiece::Describe(engine::Type<CenterPiece>& type) {
    type.Field("TransitionTween", &CenterPiece::TransitionTween)
        .Field("ThisCenterPieceState", &CenterPiece::ThisCenterPieceState)
        .Field("DoorUsedToOpen", &CenterPiece::DoorUsedToOpen)
        .Field("m_listOfAttachPoints", &CenterPiece::m_listOfAttachPoints)
        .Method("ResetValues", &CenterPiece::ResetValues)
        .Method("PopCharacterOff", &CenterPiece::PopCharacterOff);
}

void CenterPiece::OnStart() {
    // Iterates by reference because the flag is written back into the list; ResetValues and
    // PopCharacterOff both rely on it later.
    for (DefaultCenterPieceItems& item : m_listOfAttachPoints) {
        item.IsCharacterAttachPoint = item.AttachPoint && item.AttachPoint.As<CharacterAttachPoint>();
        if (!item.IsCharacterAttachPoint && !item.DefaultProp)
            engine::Log::Error(
                "No Default FerritObject set to attachPoint {} in the list {}.m_listOfAttachPoints!",
                item.AttachPoint ? engine::Strings::Excerpt(item.AttachPoint->name()) : std::string("(none)"),
                engine::Strings::Excerpt(object().name()));
    }
    ResetValues();
}

void CenterPiece::ResetValues() {
    // Works on a copy of the list, so a change to m_listOfAttachPoints while props are being
    // cloned cannot invalidate the loop.
    for (const DefaultCenterPieceItems& item : std::vector(m_listOfAttachPoints)) Spawn(item);
}

void CenterPiece::Spawn(const DefaultCenterPieceItems& item) {
    // An occupied point is left alone, which makes ResetValues repeatable: with three prop points
    // of which one still holds its prop, only the other two get a clone.
    if (item.IsCharacterAttachPoint || !item.DefaultProp || !item.AttachPoint || item.AttachPoint->AttachedObject)
        return;
    engine::SceneObject& copy = engine::Clone(*item.DefaultProp, engine::Placement{.parent = transform()});
    const engine::Ref<FerritObject> prop = copy.GetComponent<FerritObject>();
    if (!prop || !prop->IsMovable()) {
        engine::Log::Error("Error instantiating new prop! {} does not have a Transform Movable component!",
                           engine::Strings::Excerpt(item.DefaultProp->name()));
        return;
    }
    // Initialize runs before the drop target is chosen, so the point receives a prop that is
    // already set up.
    prop->Initialize();
    prop->MovableScript()->SelectDropTarget(item.AttachPoint.Get());
}

void CenterPiece::PopCharacterOff() {
    for (const DefaultCenterPieceItems& item : std::vector(m_listOfAttachPoints)) {
        if (!item.IsCharacterAttachPoint || !item.AttachPoint) continue;
        // The local Ref keeps hold of the same object through the checks and the detaching,
        // whatever happens to AttachedObject meanwhile.
        const engine::Ref<FerritObject> seated = item.AttachPoint->AttachedObject;
        if (seated && seated->IsMovable()) seated->MovableScript()->DetachFromAttachedPoint();
    }
}

engine::Routine CenterPiece::RunTween(bool forward) {
    if (TransitionTween) {
        if (forward) {
            TransitionTween->RestartFromHere();
            TransitionTween->Play();
        } else {
            TransitionTween->PlayBackwards();
        }
    }
    // The body runs before the test, so at least one frame passes even without a tween, and a
    // tween just started gets a frame before it is asked whether it is playing.
    do {
        co_await engine::NextFrame();
    } while (TransitionTween && TransitionTween->tween().IsPlaying());
    // Set only once the tween has stopped; until then the piece keeps the TRANSITIONING mark that
    // Transition gave it.
    ThisCenterPieceState = forward ? PieceStates::EXPOSED : PieceStates::HIDING;
}

// Blocks the door prop only. The cycler stays enabled here and is switched off by TransitionState
// if a request arrives during the move.
void DoorCenterPiece::Door::Transitioning() const {
    if (ThisFerritObject) ThisFerritObject->CanTap = false;
}

// Restores both flags, since either may have been cleared by the time the move ends.
void DoorCenterPiece::Door::EndTransition() const {
    if (ThisFerritObject) ThisFerritObject->CanTap = true;
    if (CycleSpritesComponent) CycleSpritesComponent->CanTap = true;
}

// Closes by sending the cycler one more tap, so it counts on the door standing open; Transition
// calls it just for the door of the piece being lowered.
void DoorCenterPiece::Door::CloseDoor() const {
    if (CycleSpritesComponent) CycleSpritesComponent->Tap();
}

void DoorCenterPiece::Describe(engine::Type<DoorCenterPiece>& type) {
    type.Field("m_platformLoweringClip", &DoorCenterPiece::m_platformLoweringClip)
        .Field("m_centerPieces", &DoorCenterPiece::m_centerPieces)
        .Field("m_toggleOnOffDuringTransition", &DoorCenterPiece::m_toggleOnOffDuringTransition)
        .Method("TransitionState", &DoorCenterPiece::TransitionState);
}

void DoorCenterPiece::OnCreate() {
    m_thisAudioSource = GetComponent<engine::AudioSource>();
    if (!m_thisAudioSource)
        engine::Log::Error("No AudioSource component on {}!", engine::Strings::Excerpt(object().name()));
    for (const engine::Ref<CenterPiece>& piece : m_centerPieces) {
        if (!piece) continue;
        // The starting state comes from the piece's own field. If several are EXPOSED, the last in
        // the list becomes both the exposed and the default piece. An exposed piece adds no entry
        // to m_doorContents.
        if (piece->ThisCenterPieceState == PieceStates::EXPOSED) {
            if (m_exposedPiece)
                engine::Log::Error("More than one CenterPiece is set to EXPOSED!There should only be one!");
            m_exposedPiece = m_defaultPiece = piece;
        } else if (!piece->DoorUsedToOpen) {
            engine::Log::Error("Error on Center Piece setup : No DoorUsedToOpen on  {}",
                               engine::Strings::Excerpt(piece->name()));
        } else if (const engine::Ref<CycleSprites> cycler = piece->DoorUsedToOpen->GetComponent<CycleSprites>()) {
            m_doorContents.push_back({piece->DoorUsedToOpen, cycler});
        } else {
            engine::Log::Error("No CycleSprites component on the door {} !",
                               engine::Strings::Excerpt(piece->DoorUsedToOpen->name()));
        }
    }
}

void DoorCenterPiece::OnStart() {
    if (!m_exposedPiece || !m_exposedPiece->TransitionTween) return;
    engine::TweenAnimation& raise = *m_exposedPiece->TransitionTween;
    raise.Restart();
    raise.Play();
    // Completing the tween at once puts the first piece in its raised position without a visible
    // rise.
    raise.Complete();
}

bool DoorCenterPiece::IsTransitioning() const {
    return std::ranges::any_of(m_centerPieces, [](const engine::Ref<CenterPiece>& piece) {
        return piece && piece->ThisCenterPieceState == PieceStates::TRANSITIONING;
    });
}

void DoorCenterPiece::TransitionState(engine::Ref<CenterPiece> targetCenterPiece) {
    if (IsTransitioning()) {
        // A request during a move also stops the cyclers, so the door pictures do not go on
        // changing; EndTransition enables them again.
        for (const Door& door : m_doorContents) {
            if (door.CycleSpritesComponent) door.CycleSpritesComponent->CanTap = false;
        }
        return;
    }
    const engine::Ref<CenterPiece> target = targetCenterPiece;
    if (!target || std::ranges::find(m_centerPieces, target) == m_centerPieces.end()) return;
    engine::Ref<CenterPiece> toExpose;
    // A hidden piece is raised in place of the current one. The piece already on show means its
    // door was tapped a second time, so the default piece returns.
    if (target->ThisCenterPieceState == PieceStates::HIDING) {
        toExpose = target;
    } else if (target == m_exposedPiece) {
        toExpose = m_defaultPiece;  // The open door, tapped again.
    } else {
        return;
    }
    StartRoutine(Transition(toExpose, m_exposedPiece));
}

// Inverts each object rather than setting a fixed state, so the list may mix shown and hidden
// ones. Transition calls it in pairs: the second call undoes the first.
void DoorCenterPiece::FlipToggles() {
    for (const engine::Ref<engine::SceneObject>& toggled : m_toggleOnOffDuringTransition) {
        if (toggled) toggled->SetActive(!toggled->IsActive());
    }
}

// The pieces are taken by value because the routine outlives its caller: the Refs must last across
// the co_await points.
engine::Routine DoorCenterPiece::Transition(engine::Ref<CenterPiece> pieceToExpose,
                                            engine::Ref<CenterPiece> pieceToHide) {
    // Both pieces are checked before anything is changed, so an early exit leaves states, doors
    // and toggles as they were. pieceToHide is null when no piece was marked EXPOSED at creation.
    if (!pieceToHide) {
        engine::Log::Error("No pieceToHide set in function Transition!");
        co_return;
    }
    if (!pieceToExpose) {
        engine::Log::Error("No pieceToExpose set in function Transition!");
        co_return;
    }
    if (m_thisAudioSource) {
        m_thisAudioSource->SetClip(m_platformLoweringClip);
        m_thisAudioSource->Play();
    }
    // Characters are released before the platform starts to sink, so they are not carried down
    // with it.
    pieceToHide->PopCharacterOff();
    FlipToggles();
    // Both marks are set before the first co_await, so IsTransitioning already holds when other
    // code gets to run.
    pieceToHide->ThisCenterPieceState = pieceToExpose->ThisCenterPieceState = PieceStates::TRANSITIONING;
    for (const Door& door : m_doorContents) {
        // With door A open, a tap on door B raises B's piece, and A must be closed from here. A
        // second tap on A brings back the default piece; that tap has already cycled A, and
        // another would open it again.
        if (door.ThisFerritObject == pieceToHide->DoorUsedToOpen && pieceToExpose != m_defaultPiece) door.CloseDoor();
        door.Transitioning();
    }
    co_await pieceToHide->RunTween(false);
    co_await pieceToExpose->RunTween(true);
    // Updated only after both tweens, so ExposedPiece still returns the old piece during the move.
    m_exposedPiece = pieceToExpose;
    // Props are refilled once the piece is down, so the new ones do not pop up in view.
    pieceToHide->ResetValues();
    for (const Door& door : m_doorContents) door.EndTransition();
    FlipToggles();
}

}  // namespace Playset
