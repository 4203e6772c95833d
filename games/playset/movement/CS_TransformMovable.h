#pragma once

#include "games/playset/objects/Interfaces.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace Playset {

class CharacterSpawnBubble;

/// The movable of a bubble in the character panel. It stays in its slot until the finger drags it far enough up or
/// down; then its character comes into the playset under that finger.
class CS_TransformMovable final : public engine::Component, public StillMovable {
public:
    enum class BubbleState { CLAMPED = 0, FREE = 1 };

    static void Describe(engine::Type<CS_TransformMovable>& type);

    void MoveTo(engine::Vec2 pos) override;
    void OnDropped(bool lookForReceivers) override;
    void OnSelected() override {}
    void SetOwner(FerritObject& owner) override;
    bool ClampToScreenOverride() const override { return false; }
    engine::Ref<FerritObject> GetOwner() const override { return m_owner; }

    BubbleState State() const { return m_bubbleState; }
    void SetState(BubbleState state) { m_bubbleState = state; }

    engine::Ref<engine::AudioClip> m_selectedCharacterSFX;
    engine::Ref<CharacterSpawnBubble> m_spawnBubble;
    float m_maxYDelta = 1.5f;  ///< World units of vertical drag that free the bubble.

private:
    void OnCreate() override;
    /// Asks for the character once: the finger's later release of the bubble must not bring a second one.
    void Spawn(engine::Vec2 at);

    engine::Ref<FerritObject> m_owner;
    engine::Ref<engine::Transform> m_startingParent;
    BubbleState m_bubbleState = BubbleState::CLAMPED;
    bool m_spawnAsked = false;
};

}  // namespace Playset
