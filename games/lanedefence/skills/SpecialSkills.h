#pragma once

#include <optional>
#include <vector>

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/session/GameState.h"
#include "games/lanedefence/skills/HatTrick.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Wobbletons {

namespace Attribute {
class AttributeBase;
class AttributeModifier;
}  // namespace Attribute

class CharacterData;
class CharacterSystem;
class Lane;
class LaneSystem;

/// The behaviour of a hero's special: the targets of an aim, and whatever else it does to the board then.
class ISpecialSkill {
public:
    virtual ~ISpecialSkill() = default;
    virtual void Initialize(GameSession& session) = 0;
    virtual std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) = 0;
};

/// Strikes everything on the aimed lane, and keeps throws off it for a while.
class SkillSpecialTamselSonicBlast final : public engine::Component, public ISpecialSkill, public IDirection {
public:
    static void Describe(engine::Type<SkillSpecialTamselSonicBlast>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;

    /// The lane aimed at last, which the visuals under it turn towards.
    Direction direction() const override { return _targetDirection; }

    static constexpr float kClosedSeconds = 2;

private:
    engine::Ref<LaneSystem> _laneSystem;
    Direction _targetDirection = Direction::Up;
};

/// Closes the aimed lane for a while; it strikes nobody.
class SkillSpecialPimsyIceBlock final : public engine::Component, public ISpecialSkill, public IDirection {
public:
    static void Describe(engine::Type<SkillSpecialPimsyIceBlock>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;

    /// The lane aimed at last, which the visuals under it turn towards.
    Direction direction() const override { return _targetDirection; }

    engine::Ref<Attribute::AttributeBase> _iceBlockDuration;  ///< Seconds; 3 while unset.

private:
    engine::Ref<LaneSystem> _laneSystem;
    Direction _targetDirection = Direction::Up;
};

/// The flying hat: out along one lane, over to the far end of the other, and home along it, on real time.
class SkillEffectHatTrick final : public engine::Component {
public:
    static void Describe(engine::Type<SkillEffectHatTrick>& type);

    void Initialize(Lane& primary, Lane& secondary);
    void EndEffect();
    /// From its start until it is back with the hero or ended.
    bool isFlying() const { return flight.has_value(); }

    float _speed = 1;  ///< World units a second of real time.
    engine::Event<> EventEffectStart;
    engine::Event<> EventEffectEnd;

private:
    void OnUpdate() override;

    std::optional<HatFlight> flight;
};

/// Strikes the aimed lane and a crossing one near the hero, and after a moment sends a hat flying round both,
/// which keeps them shut while it flies.
class SkillSpecialHobbertHatTrick final : public engine::Component, public ISpecialSkill {
public:
    static void Describe(engine::Type<SkillSpecialHobbertHatTrick>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;

    engine::Ref<Attribute::AttributeBase> _range;        ///< Tiles from the centre; 3 while unset.
    engine::Ref<engine::SceneObject> _hatTrickTemplate;  ///< Carries a `SkillEffectHatTrick`.
    float _delay = 0.5f;                                 ///< Real seconds before the hat flies.

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Launch();
    void OnEffectStart();
    void OnEffectEnd();
    void SetLanesOpen(const std::vector<Direction>& lanes, bool open);

    /// A hat in the air, and the lanes it keeps shut.
    struct FlyingHat {
        engine::Ref<SkillEffectHatTrick> hat;
        HatTrickLanes lanes;
    };

    engine::Ref<LaneSystem> _laneSystem;
    engine::Ref<Lane> _lanePrimary, _laneSecondary;
    engine::Ref<SkillEffectHatTrick> _effect;  ///< The hat sent last.
    std::vector<FlyingHat> flyingHats;
    HatLaneHolds laneHolds;
    float _currentDelay = 0;
    bool _isActive = false;
};

/// Strikes every enemy near the hero, on all four lanes.
class SkillSpecialRakkleMegaStomp final : public engine::Component, public ISpecialSkill {
public:
    static void Describe(engine::Type<SkillSpecialRakkleMegaStomp>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;

    engine::Ref<Attribute::AttributeBase> _playerRange;  ///< Tiles from the centre; 2 while unset.

private:
    engine::Ref<LaneSystem> _laneSystem;
};

/// Strikes every second tile of every lane, with a visual on each tile it visits.
class SkillSpecialZandroGeniusAttack final : public engine::Component, public ISpecialSkill {
public:
    static void Describe(engine::Type<SkillSpecialZandroGeniusAttack>& type);

    void Initialize(GameSession& session) override;
    std::vector<engine::Ref<engine::Component>> PrepareSkillTargets(Direction direction) override;

    engine::Ref<engine::SceneObject> _vfxVertical;    ///< May be absent.
    engine::Ref<engine::SceneObject> _vfxHorizontal;  ///< May be absent.

private:
    engine::Ref<LaneSystem> _laneSystem;
};

/// Runs the special of the hero in play: a press charges it, the next direction aims it, its sequence plays with the
/// game's clock stopped, and at the sequence's end its damage lands and the cooldown starts again. A sequence that
/// ends while the game is paused is completed as the game goes on.
class SpecialSkillSystem final : public engine::Component, public IGameSessionSystem, public IPausable {
public:
    static void Describe(engine::Type<SpecialSkillSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;
    /// Holds the charge visual while the special charges; going on resumes it either way.
    void Pause() override;
    void Resume() override;

    void OnSpecialActivated();
    void OnDirectionInput(Direction direction);
    void OnCharacterChange(CharacterData& hero);
    void OnAnimationEnd();
    void CooldownSkill();
    /// Each only where its visual exists; the first also marks the special as charging.
    void PlayVFXReady();
    void PlayVFXActivation();

    bool isEnabled() const { return _isEnabled; }
    bool isCharging() const { return _isCharging; }
    float currentCooldown() const { return _currentCooldown; }

    /// The full cooldown: the attribute's value where one is set, which the special's levels may change.
    float fullCooldown() const;

    float _cooldownSeconds = 8;
    engine::Ref<Attribute::AttributeBase> _specialCooldown;    ///< May be absent: `_cooldownSeconds` serves.
    engine::Ref<Attribute::AttributeModifier> _specialActive;  ///< In force while the special charges and plays.
    float _cameraShakeIntesity = 0.15f;
    float _cameraShakeDuration = 0.3f;
    /// The charge visual, which plays while the special charges: the hero's own, made under the system at each hero
    /// change, or this one for a hero without one. May be absent, and then a press never arms the special.
    engine::Ref<engine::SceneObject> _vfxReadyObject;
    engine::Ref<engine::SceneObject> _vfxActivationObject;  ///< May be absent: played as the special is aimed.
    engine::Event<> EventSpecialSkillCharging;
    engine::Event<> EventSpecialSkillActivated;
    engine::Event<> EventSpecialSkillCompleted;
    engine::Event<float> EventCooldownUpdate;
    engine::Event<> EventSpecialSkillReady;
    engine::Event<> EventSpecialCharging;   ///< For the scene: right after `EventSpecialSkillCharging`.
    engine::Event<> EventSpecialActivated;  ///< For the scene: right after `EventSpecialSkillActivated`.

private:
    void OnUpdate() override;
    void OnGameStateChange(GameState state);
    void ApplyEffect();
    void ChangeChargeVisual(const CharacterData& hero);
    void SetActiveModifier(bool inForce);
    void LevelModifiers(bool inForce);
    ISpecialSkill* Behaviour() const;
    ISequencePlayer* BehaviourSequence() const;

    engine::Ref<GameSession> _gameSession;
    engine::Ref<CharacterData> _activeCharacter;
    engine::Ref<engine::SceneObject> _activeSpecialSkill;
    engine::Ref<engine::Component> _activeSequence;
    std::vector<engine::Ref<engine::Component>> _targetList;
    float _currentCooldown = 0;
    Direction _targetDirection = Direction::Up;
    bool _isEnabled = false;
    bool _isCharging = false;
    bool _isActive = false;
    bool _isSpecialAnimationActive = false;
    bool _isPaused = false;
    bool endedWhilePaused = false;
    bool isOwnChargeVisual = false;  ///< `_vfxReadyObject` was made from a hero's template, and goes with the hero.
};

/// The special's button: the special's icon fills with the cooldown and glows, full size, once it is ready; it
/// shrinks a little while cooling down. A locked special shows its lock, and its button takes no press.
class UISpecialCooldown final : public engine::Component {
public:
    static constexpr float kCoolingScale = 0.9f;

    static void Describe(engine::Type<UISpecialCooldown>& type);

    void OnCharacterUpdate(CharacterData& hero);
    void OnCooldownUpdate(float remaining);

    engine::Ref<engine::Image> _cooldownImage;      ///< Filled.
    engine::Ref<engine::Image> _cooldownImageBase;  ///< Carries the button that presses the special.
    engine::Ref<engine::SceneObject> _glowEffect;
    engine::Ref<engine::SceneObject> _shine;  ///< Its timeline plays once as the special becomes ready.
    engine::Ref<CharacterSystem> _characterSystem;
    engine::Ref<SpecialSkillSystem> _specialSkillSystem;
    engine::Ref<engine::SceneObject> _button;  ///< Hidden while the special is locked.

private:
    void OnStart() override;
    void SetImages(const engine::Ref<engine::Sprite>& sprite, std::optional<float> scale);
    void Shine(bool play);
};

}  // namespace Wobbletons
