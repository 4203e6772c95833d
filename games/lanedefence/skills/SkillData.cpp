#include "games/lanedefence/skills/SkillData.h"

#include <fmt/format.h>

#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/skills/SkillNotification.h"
#include "platform/core/Bounds.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {
constexpr int kLocked = -1;
}

void SkillLevel::Describe(engine::Type<SkillLevel>& type) {
    type.Field("_progressRequirement", &SkillLevel::_progressRequirement)
        .Field("_description", &SkillLevel::_description)
        .Field("_modifiers", &SkillLevel::_modifiers);
}

void SkillData::Describe(engine::Type<SkillData>& type) {
    type.Field("_icon", &SkillData::_icon)
        .Field("_lockedIcon", &SkillData::_lockedIcon)
        .Field("_skillName", &SkillData::_skillName)
        .Field("_skillDescription", &SkillData::_skillDescription)
        .Field("_skillDamage", &SkillData::_skillDamage)
        .Field("_skillObject", &SkillData::_skillObject)
        .Field("_isLevelForced", &SkillData::_isLevelForced)
        .Field("_forcedLevel", &SkillData::_forcedLevel)
        .Field("_maxLevel", &SkillData::_maxLevel)
        .Field("_valuesPerLevel", &SkillData::_valuesPerLevel);
}

// A forced level is a level of the skill's own, or locked: beyond them the skill has no entry, and its check would
// raise the level past what a number holds. Such a skill is gone from its hero, and the error says which it was.
void SkillData::OnLoad() {
    if (!_isLevelForced) return;
    try {
        engine::Bounded(_forcedLevel, kLocked, static_cast<int>(std::ssize(_valuesPerLevel)) - 1, Path(),
                        "_forcedLevel");
    } catch (const engine::FormatError&) {
        Unload();
        throw;
    }
}

std::string SkillData::StoredKey() const { return StoredProgress::Key(_skillName); }

int SkillData::currentLevel() const {
    if (_isLevelForced) return _forcedLevel;
    const std::string key = StoredKey();
    const int level = engine::StoredSettings::GetInt(key, kLocked);
    if (level >= kLocked && level < std::ssize(_valuesPerLevel)) return level;
    // The level checks store only the skill's own levels: anything else is no record that the game wrote, and is kept
    // aside with the skill locked, to be opened again by the next check.
    engine::StoredSettings::SetAside(
        key, fmt::format("the skill {} has no level {}", engine::Strings::Excerpt(_skillName), level));
    return kLocked;
}

const SkillLevel* SkillData::getCurrentValue() const {
    const int level = currentLevel();
    if (level < 0 || level >= std::ssize(_valuesPerLevel)) return nullptr;
    return &_valuesPerLevel[level];
}

void SkillLevelCheck::Describe(engine::Type<SkillLevelCheck>& type) {
    type.Field("_characterList", &SkillLevelCheck::_characterList)
        .Field("_currentProgress", &SkillLevelCheck::_currentProgress)
        .Field("_skillNotification", &SkillLevelCheck::_skillNotification)
        .Method("CheckSkills", &SkillLevelCheck::CheckSkills)
        .Method("UpdateAllSkills", &SkillLevelCheck::UpdateAllSkills)
        .Method("ResetAllSkills", &SkillLevelCheck::ResetAllSkills);
}

void SkillLevelCheck::CheckSkills() {
    if (const engine::Ref<GameData> data = engine::FindComponent<GameData>()) _currentProgress = data->progress();
    if (_currentProgress != 0) {
        UpdateAllSkills();
    } else {
        ResetAllSkills();
    }
}

void SkillLevelCheck::UpdateAllSkills() {
    if (const engine::Ref<GameData> data = engine::FindComponent<GameData>()) _currentProgress = data->progress();
    for (const engine::Ref<CharacterData>& hero : _characterList) {
        if (!hero) continue;
        Raise(hero->_skillAttack, *hero, false);
        Raise(hero->_skillSpecial, *hero, true);
    }
    if (!_skillNotification) return;
    _skillNotification->SetActive(true);
    if (const engine::Ref<UISkillNotification> banner = _skillNotification->GetComponent<UISkillNotification>())
        banner->Ready();
}

// At most one level a check: a player who passes two requirements at once gains them over two checks.
void SkillLevelCheck::Raise(const engine::Ref<SkillData>& skill, CharacterData& hero, bool announce) {
    if (!skill) return;
    const int level = skill->currentLevel();
    const int next = level < 0 ? 0 : level + 1;
    if (next >= static_cast<int>(skill->_valuesPerLevel.size())) return;
    if (_currentProgress < skill->_valuesPerLevel[next]._progressRequirement) return;
    engine::StoredSettings::SetInt(skill->StoredKey(), next);
    if (!announce || level >= 0 || !_skillNotification) return;
    if (const engine::Ref<UISkillNotification> banner = _skillNotification->GetComponent<UISkillNotification>())
        banner->Enqueue(hero, *skill, true);
}

void SkillLevelCheck::ResetAllSkills() {
    for (const engine::Ref<CharacterData>& hero : _characterList) {
        if (!hero) continue;
        for (const engine::Ref<SkillData>& skill : {hero->_skillAttack, hero->_skillPassive, hero->_skillSpecial})
            if (skill) engine::StoredSettings::SetInt(skill->StoredKey(), kLocked);
    }
}

}  // namespace Wobbletons
