/*
 * Runs a drag in two states. While clamped, MoveTo only measures how far the finger is from the
 * slot; past the limit it frees the bubble, asks for the character and plays a sound, and later
 * calls move the bubble itself. Dropping a freed bubble returns it to its first parent and stops
 * it from being selected.
 */
#include "games/playset/movement/CS_TransformMovable.h"

#include <cmath>

#include "frameworks/appshell/audio/UiAudio.h"
#include "games/playset/characters/CharacterSpawner.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Playset {

void CS_TransformMovable::Describe(engine::Type<CS_TransformMovable>& type) {
    type.Field("m_selectedCharacterSFX", &CS_TransformMovable::m_selectedCharacterSFX)
        .Field("m_spawnBubble", &CS_TransformMovable::m_spawnBubble)
        .Field("m_maxYDelta", &CS_TransformMovable::m_maxYDelta);
}

void CS_TransformMovable::OnCreate() {
    m_startingParent = transform().parent();
    if (!m_spawnBubble) m_spawnBubble = GetComponent<CharacterSpawnBubble>();
}

void CS_TransformMovable::SetOwner(FerritObject& owner) { m_owner = owner; }

void CS_TransformMovable::MoveTo(engine::Vec2 pos) {
    if (m_bubbleState == BubbleState::FREE) {
        transform().SetPosition(pos.WithZ(0));
        return;
    }
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    const engine::Ref<engine::Camera> camera = input ? input->Camera() : nullptr;
    if (!camera) return;
    // The bubble lives in the panel, on the screen: its slot is measured in the playset's world.
    const engine::Vec2 slot = camera->ScreenToWorldPoint(transform().position()).xy();
    // Sideways drag never frees the bubble. With the limit at 1.5 and the slot at y 2, a finger at
    // 3.5 leaves it clamped and one at 3.6 frees it.
    if (!(std::abs(slot.y - pos.y) > m_maxYDelta)) return;
    m_bubbleState = BubbleState::FREE;
    Spawn(slot);
    if (const engine::Ref<Quillstep::UIPersistantSFX> sounds = Quillstep::UIPersistantSFX::Instance())
        sounds->PlayOneShot(m_selectedCharacterSFX);
}

void CS_TransformMovable::OnDropped(bool) {
    // A bubble let go while still clamped asks for no character and stays selectable.
    if (m_bubbleState != BubbleState::FREE) return;
    // Has no effect when MoveTo has already asked; it counts when SetState freed the bubble. The
    // position is read before the parent changes.
    Spawn(transform().position().xy());
    transform().SetParent(m_startingParent);
    if (m_owner) m_owner->SetCanSelect(false);
}

void CS_TransformMovable::Spawn(engine::Vec2 at) {
    // The exchange tests and sets the mark in one step. Without a bubble the test stops earlier,
    // so the mark stays clear.
    if (!m_spawnBubble || std::exchange(m_spawnAsked, true)) return;
    m_spawnBubble->SpawnCharacter(at);
}

}  // namespace Playset
