#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/levels/LevelData.h"
#include "platform/core/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AnimatorOverrideSet;
}

namespace Wobbletons {

class SkillData;

/// One hero of the team. `isAlive` and `changeCooldown` belong to the shared asset, so they outlast a level.
class CharacterData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CharacterData>& type);

    std::string characterName;
    WobbletonType type = WobbletonType::TAMSEL;
    std::string _id;        ///< One character: the hero's letter in the stored team.
    std::string _heroName;  ///< What the hero screens call it.
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> _pageIndicator;  ///< The small mark of the hero beside the team's health.
    engine::Ref<engine::Sprite> _portraitLarge;  ///< The map's banner shows it when a skill of the hero opens.
    engine::Color _characterColor = engine::Color::White;  ///< Its team slot, info card and skill marks.
    engine::Color _characterColorBackground = engine::Color::White;
    engine::Ref<engine::AnimatorOverrideSet> animation;  ///< May be absent: the hero then shows its portrait.
    engine::Ref<engine::SceneObject> projectile;         ///< A template with a `CharacterProjectile`.
    engine::Ref<SkillData> _skillAttack;
    engine::Ref<SkillData> _skillPassive;
    engine::Ref<SkillData> _skillSpecial;
    engine::Ref<engine::SceneObject> _specialSequence;  ///< A template with a `PlayableSequence`; may be absent.
    /// A template with a `PlayableSequence`, played as the hero enters play with the board stopped; absent, the hero
    /// simply stands there.
    engine::Ref<engine::SceneObject> _introSequence;
    engine::Ref<engine::SceneObject> _vfxSpecialCharge;  ///< A template: the visual of the special while it charges.
    int frameAttack = 0;
    float attackRange = 4;
    bool _isAttackSpeedCustom = false;  ///< Without it the attack plays at its clip's speed.
    float _attackSpeed = 1;             ///< A factor of the strike's speed.
    bool _isBackswingSpeedCustom = false;
    float _backswingSpeed = 1;  ///< A factor of the recovery's speed, after the strike.
    int teamIndex = -1;         ///< Its place in the team being chosen, -1 while not chosen.
    bool isAlive = true;
    float changeCooldown = 0;  ///< Never runs down: a hero changed away from stays away for the rest of the run.
};

/// The heroes that a level may feature, by their kind.
class CharacterList final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterList>& type);

    /// The last hero of that kind, or none. The other kinds' places are emptied, so that their assets can go: a
    /// roster serves one level.
    engine::Ref<CharacterData> GetCharacter(WobbletonType type);

    std::vector<engine::Ref<CharacterData>> _characterList;
};

}  // namespace Wobbletons
