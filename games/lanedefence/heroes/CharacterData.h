#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/levels/LevelData.h"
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
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::AnimatorOverrideSet> animation;  ///< May be absent: the hero then shows its portrait.
    engine::Ref<engine::SceneObject> projectile;         ///< A template with a `CharacterProjectile`.
    engine::Ref<SkillData> _skillAttack;
    engine::Ref<SkillData> _skillPassive;
    engine::Ref<SkillData> _skillSpecial;
    engine::Ref<engine::SceneObject> _specialSequence;  ///< A template with a `PlayableSequence`; may be absent.
    int frameAttack = 0;
    float attackRange = 4;
    bool isAlive = true;
    float changeCooldown = 0;  ///< Never runs down: a hero changed away from stays away for the rest of the run.
};

/// The heroes that a level may feature, by their kind.
class CharacterList final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterList>& type);

    /// The first hero of that kind, or none.
    engine::Ref<CharacterData> GetCharacter(WobbletonType type) const;

    std::vector<engine::Ref<CharacterData>> characters;
};

}  // namespace Wobbletons
