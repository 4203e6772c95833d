#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Wobbletons {

namespace Attribute {
class AttributeModifier;
}

class CharacterData;

/// One level of a skill: the saga progress that opens it, and what the hero screen says of it.
struct SkillLevel {
    static void Describe(engine::Type<SkillLevel>& type);

    int _progressRequirement = 0;
    std::string _description;
    std::vector<engine::Ref<Attribute::AttributeModifier>> _modifiers;  ///< In force while the skill is in use.
};

/// A hero's attack, passive or special skill. Its level is stored under its name; -1 is locked.
class SkillData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<SkillData>& type);

    /// The forced level where there is one, else the stored one.
    int currentLevel() const;
    /// The entry of the current level; none while locked.
    const SkillLevel* getCurrentValue() const;
    std::string StoredKey() const;

    engine::Ref<engine::Sprite> _icon;
    engine::Ref<engine::Sprite> _lockedIcon;
    std::string _skillName = "default name. please change";
    std::string _skillDescription = "default description. please change";
    int _skillDamage = 1;
    engine::Ref<engine::SceneObject> _skillObject;  ///< The behaviour of a special or passive.
    bool _isLevelForced = false;
    int _forcedLevel = 0;  ///< Locked (-1) or one of the skill's levels; content that forces another is refused.
    int _maxLevel = 3;
    std::vector<SkillLevel> _valuesPerLevel = std::vector<SkillLevel>(3);

private:
    void OnLoad() override;
};

/// Opens skills and raises them one level a check as the saga progress grows; with no level won, locks them all.
class SkillLevelCheck final : public engine::Component {
public:
    static void Describe(engine::Type<SkillLevelCheck>& type);

    void CheckSkills();
    void UpdateAllSkills();
    void ResetAllSkills();

    std::vector<engine::Ref<CharacterData>> _characterList;
    int _currentProgress = 0;
    engine::Ref<engine::SceneObject> _skillNotification;  ///< The banner that tells of opened specials; may be absent.

private:
    /// Tells the banner when `announce` and the skill opens.
    void Raise(const engine::Ref<SkillData>& skill, CharacterData& hero, bool announce);
};

}  // namespace Wobbletons
