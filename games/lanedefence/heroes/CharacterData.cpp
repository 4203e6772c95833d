#include "games/lanedefence/heroes/CharacterData.h"

#include "games/lanedefence/skills/SkillData.h"
#include "platform/animation/AnimatorGraph.h"

namespace Wobbletons {

void CharacterData::Describe(engine::Type<CharacterData>& type) {
    type.Field("characterName", &CharacterData::characterName)
        .Field("type", &CharacterData::type)
        .Field("_id", &CharacterData::_id)
        .Field("_heroName", &CharacterData::_heroName)
        .Field("portrait", &CharacterData::portrait)
        .Field("_portraitLarge", &CharacterData::_portraitLarge)
        .Field("_pageIndicator", &CharacterData::_pageIndicator)
        .Field("_characterColor", &CharacterData::_characterColor)
        .Field("_characterColorBackground", &CharacterData::_characterColorBackground)
        .Field("animation", &CharacterData::animation)
        .Field("projectile", &CharacterData::projectile)
        .Field("_skillAttack", &CharacterData::_skillAttack)
        .Field("_skillPassive", &CharacterData::_skillPassive)
        .Field("_skillSpecial", &CharacterData::_skillSpecial)
        .Field("_specialSequence", &CharacterData::_specialSequence)
        .Field("_introSequence", &CharacterData::_introSequence)
        .Field("_vfxSpecialCharge", &CharacterData::_vfxSpecialCharge)
        .Field("frameAttack", &CharacterData::frameAttack)
        .Field("attackRange", &CharacterData::attackRange)
        .Field("_isAttackSpeedCustom", &CharacterData::_isAttackSpeedCustom)
        .Field("_attackSpeed", &CharacterData::_attackSpeed)
        .Field("_isBackswingSpeedCustom", &CharacterData::_isBackswingSpeedCustom)
        .Field("_backswingSpeed", &CharacterData::_backswingSpeed)
        .Field("isAlive", &CharacterData::isAlive)
        .Field("changeCooldown", &CharacterData::changeCooldown);
}

void CharacterList::Describe(engine::Type<CharacterList>& type) {
    type.Field("_characterList", &CharacterList::_characterList);
}

engine::Ref<CharacterData> CharacterList::GetCharacter(WobbletonType type) {
    engine::Ref<CharacterData> found;
    for (engine::Ref<CharacterData>& character : _characterList) {
        if (character && character->type == type)
            found = character;
        else
            character = nullptr;
    }
    return found;
}

}  // namespace Wobbletons
