#pragma once

#include <string>
#include <utility>
#include <vector>

#include "games/playset/objects/Interfaces.h"
#include "games/playset/objects/SceneService.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Playset {

class Character;

/// Plays the characters' reactions: sitting, idling, laughing, surprise, eating. Requests made during a frame are
/// merged (the latest of a character on one layer wins) and played after the updates, as the animator state named by
/// the character and the reaction: "Pim laugh".
class CharacterReactionManager final : public engine::Component, public SceneService<CharacterReactionManager> {
public:
    static void Describe(engine::Type<CharacterReactionManager>& type);

    static constexpr const char* SIT = "sit";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* LAUGH = "laugh";
    static constexpr const char* SURPRISE = "surprise";
    static constexpr const char* EAT = "eat";
    static constexpr const char* PRE_EAT = "pre eat";
    static constexpr const char* OVERLAY_DEFAULT = "no overlay";

    /// False, changing nothing, for a name registered already.
    bool RegisterCharacter(Character& character);
    bool UnregisterCharacter(Character& character);
    void InvokeCharacterAnimation(const std::string& animation, const std::string& characterName, int layer);
    void CharacterSit(Character* character) { Queue(character, SIT, 0); }
    void CharacterIdle(Character* character) { Queue(character, IDLE, 0); }
    void CharacterLaugh(Character* character) { Queue(character, LAUGH, 1); }
    void CharacterSurprise(Character* character) { Queue(character, SURPRISE, 1); }
    void CharacterPreEat(Character* character) { Queue(character, PRE_EAT, 2); }
    void CharacterStopPreEat(Character* character) { Queue(character, OVERLAY_DEFAULT, 2); }
    /// Every registered character but `excluded`, which may be absent.
    void AllCharacterSurprise(const Character* excluded);
    void AllCharacterLaugh(const Character* excluded);
    void AllCharacterLaugh() { AllCharacterLaugh(nullptr); }

    engine::Ref<engine::AudioClip> EatingClip() const { return m_eatingClip; }
    engine::Ref<engine::AudioClip> DrinkingClip() const { return m_drinkingClip; }
    void CharacterEat(Character* character);
    /// The bite's and the sip's bursts from the scene's particle pool, at the transform's x and y.
    void PlayEatParticle(const engine::Transform& at) const;
    void PlayDrinkParticle(const engine::Transform& at) const;
    void CharacterDrink();

private:
    struct PrewarmedAnimations {
        std::string AnimationToPlay;
        int AnimationLayer = 0;
        std::string CharacterName;
    };

    void OnCreate() override;
    void OnDestroy() override { Release(*this); }
    void OnLateUpdate() override;
    void Queue(Character* character, const char* animation, int layer);
    void AllCharacters(const Character* excluded, const char* animation);
    engine::Ref<Character> Find(const std::string& name) const;
    void PlayClip(engine::Ref<engine::AudioClip> clip);

    engine::Ref<engine::AudioClip> m_eatingClip, m_drinkingClip;
    std::string m_eatParticle, m_drinkParticle;
    engine::Ref<engine::AudioSource> m_thisAudioSource;
    std::vector<std::pair<std::string, engine::Ref<Character>>> m_characterLibrary;  ///< In registration order.
    std::vector<PrewarmedAnimations> m_animationsWarmedUp;
};

/// A prop whose tap surprises every character, or else makes them all laugh.
class CharacterReactionOnTap final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<CharacterReactionOnTap>& type);
    void Tap() override;

    bool m_supriseReaction = false;
    bool m_laughReaction = false;
};

}  // namespace Playset
