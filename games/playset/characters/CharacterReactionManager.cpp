/*
 * Collects animation requests by character name during a frame and plays them in the late update,
 * so several callers can ask for the same character and the requests are merged first. Characters
 * must be registered before a request names them, as unknown names are logged and dropped. The
 * name is looked up a second time when the request is played, because a character may leave in
 * between. Sounds and particles bypass the queue and are asked for at once. The tap component only
 * forwards to this manager.
 */
#include "games/playset/characters/CharacterReactionManager.h"

#include "games/playset/events/TapParticlePooling.h"

#include <algorithm>

#include "games/playset/characters/Character.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Playset {

void CharacterReactionManager::Describe(engine::Type<CharacterReactionManager>& type) {
    type.Field("m_eatingClip", &CharacterReactionManager::m_eatingClip)
        .Field("m_drinkingClip", &CharacterReactionManager::m_drinkingClip)
        .Field("m_eatParticle", &CharacterReactionManager::m_eatParticle)
        .Field("m_drinkParticle", &CharacterReactionManager::m_drinkParticle)
        .Method("CharacterDrink", &CharacterReactionManager::CharacterDrink);
}

void CharacterReactionManager::OnCreate() {
    // An instance whose claim is refused stops here without an audio source, so its PlayClip does
    // nothing.
    if (!Claim(*this, "CharacterReactionManager")) return;
    m_thisAudioSource = GetComponent<engine::AudioSource>();
    if (!m_thisAudioSource)
        engine::Log::Info("CharacterReactionManager does not have a Audio source to play shared audioClips!");
}

engine::Ref<Character> CharacterReactionManager::Find(const std::string& name) const {
    for (const auto& [known, character] : m_characterLibrary) {
        if (known == name) return character;
    }
    return nullptr;
}

bool CharacterReactionManager::RegisterCharacter(Character& character) {
    // Names are the key of the library and are compared with their case; the first character under
    // a name keeps it.
    if (Find(character.GetName())) return false;
    m_characterLibrary.emplace_back(character.GetName(), character);
    return true;
}

bool CharacterReactionManager::UnregisterCharacter(Character& character) {
    // Matches by name, not by object, so the character must still carry the name it registered
    // with.
    return std::erase_if(m_characterLibrary, [&](const auto& entry) { return entry.first == character.GetName(); }) > 0;
}

void CharacterReactionManager::InvokeCharacterAnimation(const std::string& animation, const std::string& characterName,
                                                        int layer) {
    if (!Find(characterName)) {
        engine::Log::Error("Failed to find character {}", engine::Strings::Excerpt(characterName));
        return;
    }
    m_animationsWarmedUp.push_back({animation, layer, characterName});
}

void CharacterReactionManager::Queue(Character* character, const char* animation, int layer) {
    // A null character is ignored without a message, unlike an unknown name.
    if (character) InvokeCharacterAnimation(animation, character->GetName(), layer);
}

void CharacterReactionManager::AllCharacters(const Character* excluded, const char* animation) {
    const std::string skipped = excluded ? excluded->GetName() : std::string();
    // Goes through a copy of the library, so the loop does not depend on it staying unchanged.
    // Layer 1 is also the one that CharacterLaugh and CharacterSurprise use.
    for (const auto& [name, character] : std::vector(m_characterLibrary)) {
        if (name != skipped) InvokeCharacterAnimation(animation, name, 1);
    }
}

void CharacterReactionManager::AllCharacterSurprise(const Character* excluded) { AllCharacters(excluded, SURPRISE); }

void CharacterReactionManager::AllCharacterLaugh(const Character* excluded) { AllCharacters(excluded, LAUGH); }

void CharacterReactionManager::PlayClip(engine::Ref<engine::AudioClip> clip) {
    if (m_thisAudioSource && clip) m_thisAudioSource->PlayOneShot(clip);
}

void CharacterReactionManager::PlayEatParticle(const engine::Transform& at) const {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance())
        pool->Tap(at.position().xy(), m_eatParticle);
}

void CharacterReactionManager::PlayDrinkParticle(const engine::Transform& at) const {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance())
        pool->Tap(at.position().xy(), m_drinkParticle);
}

void CharacterReactionManager::CharacterEat(Character* character) {
    // The sound does not depend on the character: with null it is still played, and only the
    // animation is left out.
    PlayClip(m_eatingClip);
    Queue(character, EAT, 1);
}

void CharacterReactionManager::CharacterDrink() { PlayClip(m_drinkingClip); }

void CharacterReactionOnTap::Describe(engine::Type<CharacterReactionOnTap>& type) {
    type.Field("m_supriseReaction", &CharacterReactionOnTap::m_supriseReaction)
        .Field("m_laughReaction", &CharacterReactionOnTap::m_laughReaction)
        .Method("Tap", &CharacterReactionOnTap::Tap);
}

void CharacterReactionOnTap::Tap() {
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    if (!reactions) return;
    // Surprise wins when both flags are set; with neither, the tap does nothing.
    if (m_supriseReaction) {
        reactions->AllCharacterSurprise(nullptr);
    } else if (m_laughReaction) {
        reactions->AllCharacterLaugh();
    }
}

void CharacterReactionManager::OnLateUpdate() {
    // The latest request of a character on the layer of its first one replaces it; others are played after.
    std::vector<PrewarmedAnimations> plays;
    // The queue is emptied before anything plays, so a request made during playback waits for the
    // next late update.
    for (const PrewarmedAnimations& request : std::exchange(m_animationsWarmedUp, {})) {
        auto first = std::find_if(plays.begin(), plays.end(), [&](const PrewarmedAnimations& p) {
            return p.CharacterName == request.CharacterName;
        });
        // Pim's sit on 0, laugh on 1 and idle on 0 become idle on 0, then laugh on 1: idle meets
        // sit as Pim's first entry and takes its place. A surprise on 1 after that is compared
        // with the same first entry, 1 against 0, and is appended behind the laugh.
        if (first != plays.end() && first->AnimationLayer == request.AnimationLayer) {
            first->AnimationToPlay = request.AnimationToPlay;
        } else {
            plays.push_back(request);
        }
    }
    for (const PrewarmedAnimations& play : plays) {
        const engine::Ref<Character> character = Find(play.CharacterName);
        if (!character) {
            engine::Log::Error("Unable to play {} {}, missing from list of characters",
                               engine::Strings::Excerpt(play.CharacterName),
                               engine::Strings::Excerpt(play.AnimationToPlay));
            continue;
        }
        if (const engine::Ref<engine::Animator> animator = character->CharacterAnimator())
            animator->Play(play.CharacterName + " " + play.AnimationToPlay, play.AnimationLayer);
    }
}

}  // namespace Playset
