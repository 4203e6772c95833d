#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/levels/LevelData.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Curve.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AnimatorOverrideSet;
class AudioClip;
}  // namespace engine

namespace Wobbletons {

class AudioClipVariation;
class SkillData;

/// One hero of the team. `isAlive` and `changeCooldown` belong to the shared asset, so they outlast a level.
class CharacterData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CharacterData>& type);

    WobbletonType type = WobbletonType::TAMSEL;
    std::string _id;  ///< One character: the hero's letter in the stored team.
    std::string _wobbletonName;
    std::string _heroName;  ///< What the hero screens call it.
    engine::Ref<engine::Sprite> portrait;
    engine::Ref<engine::Sprite> _pageIndicator;  ///< The small mark of the hero beside the team's health.
    engine::Ref<engine::Sprite> _portraitLarge;  ///< The map's banner shows it when a skill of the hero opens.
    engine::Color _characterColor = engine::Color::White;  ///< Its team slot, info card and skill marks.
    engine::Color _characterColorBackground = engine::Color::White;
    engine::Ref<engine::AnimatorOverrideSet> animation;  ///< May be absent: the hero then shows its portrait.
    /// May be absent. A template with an `AnimationHolder`, whose clip set `LoadAnimations` takes as `animation`.
    engine::Ref<engine::SceneObject> _animationHolder;
    engine::Ref<engine::SceneObject> projectile;  ///< A template with a `CharacterProjectile`.
    engine::Ref<SkillData> _skillAttack;
    engine::Ref<SkillData> _skillPassive;
    engine::Ref<SkillData> _skillSpecial;
    engine::Ref<engine::SceneObject> _specialSequence;  ///< A template with a `PlayableSequence`; may be absent.
    /// A template with a `PlayableSequence`, played as the hero enters play with the board stopped; absent, the hero
    /// simply stands there.
    engine::Ref<engine::SceneObject> _introSequence;
    engine::Ref<engine::SceneObject> _vfxSpecialCharge;  ///< A template: the visual of the special while it charges.
    /// A template, made under the character system's frenzy holder as the level starts.
    engine::Ref<engine::SceneObject> _vfxFrenzyModeActivation;
    engine::Ref<engine::Sprite> _healthIconFilled;
    engine::Ref<engine::Sprite> _healthIconEmpty;
    /// The hero's sounds, each list may be empty: as it comes into a level, as it attacks and strikes with its
    /// special, at each hit that costs the team health, and as it wins.
    std::vector<engine::Ref<engine::AudioClip>> _audioIntroVariety;
    std::vector<engine::Ref<engine::AudioClip>> _audioAttackVariety;
    std::vector<engine::Ref<engine::AudioClip>> _audioSpecialAttackVariety;
    std::vector<engine::Ref<engine::AudioClip>> _audioDeathVariety;
    engine::Ref<AudioClipVariation> _audioWin;
    int frameAttack = 0;
    bool _isAttackSpeedCustom = false;  ///< Without it the attack plays at its clip's speed.
    float _attackSpeed = 1;             ///< A factor of the strike's speed.
    engine::Curve _attackSpeedCurve;
    bool _isBackswingSpeedCustom = false;
    float _backswingSpeed = 1;  ///< A factor of the recovery's speed, after the strike.
    engine::Curve _backswingSpeedCurve;
    int teamIndex = -1;  ///< Its place in the team being chosen, -1 while not chosen.
    bool isAlive = true;
    float changeCooldown = 0;  ///< Never runs down: a hero changed away from stays away for the rest of the level.

    /// One clip of its list, drawn uniformly; none from an empty list.
    engine::Ref<engine::AudioClip> audioIntro() const;
    engine::Ref<engine::AudioClip> audioAttack() const;
    engine::Ref<engine::AudioClip> audioSpecialAttack() const;
    engine::Ref<engine::AudioClip> audioDeath() const;
    engine::Ref<engine::AudioClip> audioWin() const;

    /// Takes the clip set out of a copy of `_animationHolder`; without one, `animation` stays as it is.
    void LoadAnimations();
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
