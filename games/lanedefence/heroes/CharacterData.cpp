/*
 * Gives a hero's asset its field names, its sounds and its clip set, and picks one hero out of a
 * level's roster. `GetCharacter` ties the two types together: it finds the hero by kind, empties
 * the places of the others, and then has the found hero load its animations. The sound getters
 * share one helper that copes with empty lists, except the win sound, which comes from a variation
 * object.
 */
#include "games/lanedefence/heroes/CharacterData.h"

#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/skills/SkillData.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"

namespace Wobbletons {

// Some names differ from their members: `_attackFrame` fills `frameAttack` and `_animations` fills
// `animation`, so renaming a member must leave its string alone. `teamIndex` is not listed and
// starts at -1.
void CharacterData::Describe(engine::Type<CharacterData>& type) {
    type.Field("_type", &CharacterData::type)
        .Field("_id", &CharacterData::_id)
        .Field("_wobbletonName", &CharacterData::_wobbletonName)
        .Field("_heroName", &CharacterData::_heroName)
        .Field("_portrait", &CharacterData::portrait)
        .Field("_portraitLarge", &CharacterData::_portraitLarge)
        .Field("_pageIndicator", &CharacterData::_pageIndicator)
        .Field("_characterColor", &CharacterData::_characterColor)
        .Field("_characterColorBackground", &CharacterData::_characterColorBackground)
        .Field("_animations", &CharacterData::animation)
        .Field("_animationHolder", &CharacterData::_animationHolder)
        .Field("_projectile", &CharacterData::projectile)
        .Field("_skillAttack", &CharacterData::_skillAttack)
        .Field("_skillPassive", &CharacterData::_skillPassive)
        .Field("_skillSpecial", &CharacterData::_skillSpecial)
        .Field("_specialSequence", &CharacterData::_specialSequence)
        .Field("_introSequence", &CharacterData::_introSequence)
        .Field("_vfxSpecialCharge", &CharacterData::_vfxSpecialCharge)
        .Field("_vfxFrenzyModeActivation", &CharacterData::_vfxFrenzyModeActivation)
        .Field("_healthIconFilled", &CharacterData::_healthIconFilled)
        .Field("_healthIconEmpty", &CharacterData::_healthIconEmpty)
        .Field("_audioIntroVariety", &CharacterData::_audioIntroVariety)
        .Field("_audioAttackVariety", &CharacterData::_audioAttackVariety)
        .Field("_audioSpecialAttackVariety", &CharacterData::_audioSpecialAttackVariety)
        .Field("_audioDeathVariety", &CharacterData::_audioDeathVariety)
        .Field("_audioWin", &CharacterData::_audioWin)
        .Field("_attackFrame", &CharacterData::frameAttack)
        .Field("_isAttackSpeedCustom", &CharacterData::_isAttackSpeedCustom)
        .Field("_attackSpeed", &CharacterData::_attackSpeed)
        .Field("_attackSpeedCurve", &CharacterData::_attackSpeedCurve)
        .Field("_isBackswingSpeedCustom", &CharacterData::_isBackswingSpeedCustom)
        .Field("_backswingSpeed", &CharacterData::_backswingSpeed)
        .Field("_backswingSpeedCurve", &CharacterData::_backswingSpeedCurve)
        .Field("isAlive", &CharacterData::isAlive)
        .Field("changeCooldown", &CharacterData::changeCooldown);
}

namespace {

// Picking needs at least one element, so an empty list is answered with an empty handle before the
// draw.
engine::Ref<engine::AudioClip> AnyOf(const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    return clips.empty() ? engine::Ref<engine::AudioClip>() : engine::Random::Pick(clips);
}

}  // namespace

engine::Ref<engine::AudioClip> CharacterData::audioIntro() const { return AnyOf(_audioIntroVariety); }

engine::Ref<engine::AudioClip> CharacterData::audioAttack() const { return AnyOf(_audioAttackVariety); }

engine::Ref<engine::AudioClip> CharacterData::audioSpecialAttack() const { return AnyOf(_audioSpecialAttackVariety); }

engine::Ref<engine::AudioClip> CharacterData::audioDeath() const { return AnyOf(_audioDeathVariety); }

engine::Ref<engine::AudioClip> CharacterData::audioWin() const {
    return _audioWin ? _audioWin->GetRandomClipVariation() : engine::Ref<engine::AudioClip>();
}

// The present set goes in as the fallback, so a hero with `_animations` alone keeps it.
void CharacterData::LoadAnimations() { animation = AnimationHolder::TakeFrom(_animationHolder, animation); }

void CharacterList::Describe(engine::Type<CharacterList>& type) {
    type.Field("_characterList", &CharacterList::_characterList);
}

engine::Ref<CharacterData> CharacterList::GetCharacter(WobbletonType type) {
    engine::Ref<CharacterData> found;
    // Slots are taken by reference because the loop empties them. With kinds A, B, A and a request
    // for A, the middle slot is cleared, both A slots stay and the third is returned; a later
    // request for B then finds nothing.
    for (engine::Ref<CharacterData>& character : _characterList) {
        if (character && character->type == type)
            found = character;
        else
            character = nullptr;
    }
    // Loading waits until the loop is over, so an earlier match of the same kind does not load
    // clips as well.
    if (found) found->LoadAnimations();
    return found;
}

}  // namespace Wobbletons
