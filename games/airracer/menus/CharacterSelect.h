/*
 * Declares the pilot selection screen, the card that presents one pilot and the toggle that swaps
 * between two. They share the stored pilot and the PlayerData records, not direct calls to each
 * other.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class PlayerData;

/// Stores the chosen pilot, celebrates, and goes on to the customiser.
class CharacterSelectManager final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterSelectManager>& type);

    void Choose(int characterNum);
    void PlayParticleEffect();

    // Choose takes an index into this list.
    std::vector<engine::Ref<PlayerData>> players;
    engine::Ref<engine::Image> selectedCharImage;
    engine::Ref<engine::Text> selectedCharText;
    // Seconds from the choice to the scene change.
    float selectedTimeDelay = 2.5f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> selectParticleEffectPrefab;

private:
    // Started together with the navigation routine; neither waits for the other.
    engine::Routine DelayedVO(engine::Ref<PlayerData> pilot);
    engine::Routine DelayNavigateToNextScene();
};

/// A pilot's card.
class CharacterPanelController final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterPanelController>& type);

    // Must be set before OnStart, which copies its texts and picture into the card once.
    engine::Ref<PlayerData> playerData;
    engine::Ref<engine::Image> profileImage;
    engine::Ref<engine::Text> nameText, teamText, personalityText, quoteText;

private:
    void OnStart() override;
};

/// Changes to the other pilot, from any menu.
class CharacterToggle final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterToggle>& type);

    void SetCharacter(std::string id);
    void ToggleCharacter();

    engine::Ref<engine::Image> currentCharacterImage;
    engine::Ref<engine::Button> toggleButton;  ///< With a child image named "currentCharacter".
    // The first pilot's sprite is at 0, the other's at 1; both entries are needed.
    std::vector<engine::Ref<engine::Sprite>> characterSprites;
    // SetCharacter keeps savedCharacter equal to the stored pilot, and ToggleCharacter decides by
    // it.
    std::string savedCharacter, currentCharacter;

private:
    void OnStart() override;
};

}  // namespace TQVarlowRacer
