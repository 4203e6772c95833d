#pragma once

#include <string>

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "games/lanedefence/tutorials/Tutorials.h"
#include "platform/core/Event.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Wobbletons {

namespace Attribute {
class AttributeModifier;
}

class CharacterData;
class EnemyActor;

/// A lesson's wait before it shows. The plain lessons count the frame's time scaled once more, so that they all but
/// stop while the clock stands; the others count game time.
struct LessonCountdown {
    enum class Clock { TwiceScaled, Game };

    void Start(float seconds);
    void Stop() { running = false; }
    /// True in the frame in which the wait runs out, which also stops it.
    bool Tick(Clock clock);

    bool running = false;
    float left = 0;
};

/// The repeating attack lesson: when a muffin is about to land beside the hero, a hint points along its lane after a
/// short wait, until the hero attacks that way. It comes back on later muffins until it has shown `_repeatCount`
/// times. Once a level is won it never shows.
class LegacyAttackTutorial final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<LegacyAttackTutorial>& type);

    void OnEnemySpawn(EnemyActor& enemy);
    void OnPlayerAttack(Direction direction);
    void ActivateDelayedTutorial();
    void OnMovementComplete();
    void StartTutorial();
    void EndTutorial();
    void Pause() override;
    void Resume() override;
    bool isActive() const { return _isActive; }

    bool _isTimeFrozen = false;
    float _timeDelayedActivation = 0;
    int _repeatCount = 1;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Animator> _animator;  ///< Its states "Up", "Down", "Left" and "Right" point along the lanes.
    engine::Ref<engine::SceneObject> _overlayDarkBackground;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Listen(bool listening);
    void ShowHint(bool shown);
    void OnGameStateChange(GameState state);

    bool _isActive = false;
    bool _isPaused = false;
    bool _isReady = false;
    LessonCountdown countdown;
    int _currentCount = 0;
    engine::Ref<EnemyActor> _enemyTarget;
    Direction targetDirection = Direction::Up;
};

/// The team's lesson on the title: after its wait a hint points at one hero, until that hero is chosen.
class CharacterSelectTutorial final : public engine::Component {
public:
    static void Describe(engine::Type<CharacterSelectTutorial>& type);

    void StartDelayedTutorial();
    void StartTutorial();
    /// Only a lesson that shows can end.
    void EndTutorial();
    void OnCharacterSelect(CharacterData& character);
    bool isActive() const { return _isActive; }

    bool _isTestMode = false;
    std::string _tutorialTitle;
    bool _isTimeFrozen = false;
    float _timeDelayedActivation = 0;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Animator> _animator;  ///< Its state "Play" is the hint's animation.
    engine::Ref<engine::SceneObject> _tutorialObject;
    engine::Ref<CharacterData> _targetCharacter;
    engine::Event<CharacterData&> EventTutorialStart;
    engine::Event<> EventTutorialEnd;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _isActive = false;
    LessonCountdown countdown;
};

/// The lesson on changing heroes: after its wait the game stops under an overlay that points at the team, until the
/// scene ends it (at a change of hero). It never shows while no hero of the team may come in.
class CharacterChangeTutorial final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<CharacterChangeTutorial>& type);

    void StartDelayedTutorial();
    void StartTutorial();
    void EndTutorial();
    void Pause() override;
    void Resume() override;
    bool isActive() const { return _isActive; }

    bool _isTestMode = false;
    std::string _tutorialTitle;
    bool _isTimeFrozen = false;
    float _timeDelayedActivation = 0;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Animator> _animator;  ///< "Play" is the hint; "PlaybackSpeed" holds it during a pause.
    engine::Ref<engine::SceneObject> _overlay;
    engine::Ref<engine::SceneObject> _tutorialObject;
    engine::Ref<Attribute::AttributeModifier> _isStopAttack;  ///< May be absent.
    engine::Event<> EventTutorialStart;
    engine::Event<> EventTutorialEnd;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGameStateChange(GameState state);
    void TakeDown();

    bool _isPaused = false;
    bool _isActive = false;
    LessonCountdown countdown;
};

/// The special's first lesson: once the special is charged and a muffin is about, the game stops a moment later with
/// the hint on the special's button, until the scene ends it (at the press). An end before it shows waits for the
/// next charge. It leaves the done-key to its second part.
class SkillTutorial final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<SkillTutorial>& type);

    void OnEnemySpawn();
    void OnEnemyDeath();
    void SpecialSkillReady();
    void StartTutorial();
    void EndTutorial();
    void Pause() override;
    void Resume() override;
    bool isActive() const { return _isActive; }

    bool _isTimeFrozen = false;
    float _timeDelayedActivation = 0;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::Animator> _animator;                        ///< Its state "Play" is the hint.
    engine::Ref<Attribute::AttributeModifier> _isPlayerAttackStop;  ///< May be absent.
    engine::Ref<Attribute::AttributeModifier> _isPlayerChangeStop;  ///< May be absent.
    engine::Event<> TutorialStart;
    engine::Event<> TutorialEnd;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGameStateChange(GameState state);
    void Arm();
    void ShowLesson();

    bool _isPaused = false;
    bool _isSpecialSkillReady = false;
    int _enemyCount = 0;
    bool _isActive = false;
    LessonCountdown countdown;
};

/// The special's second lesson: the game stops while a hint shows the swipe that aims the special at the latest
/// muffin, until the scene ends it (at the aim). Done, both parts are gone for good.
class SkillPart2Tutorial final : public engine::Component, public IPausable {
public:
    static void Describe(engine::Type<SkillPart2Tutorial>& type);

    void OnEnemySpawn(EnemyActor& enemy);
    void StartTutorial();
    void EndTutorial();
    void Pause() override;
    void Resume() override;
    bool isActive() const { return _isActive; }

    bool _isTimeFrozen = false;
    engine::Ref<engine::SceneObject> _canvas;
    engine::Ref<engine::Animator> _animator;  ///< Its states "Up", "Down", "Left" and "Right" show the swipe.
    engine::Ref<Attribute::AttributeModifier> _isPlayerChangeStop;  ///< May be absent.
    engine::Event<> TutorialStart;
    engine::Event<> TutorialEnd;

private:
    void OnStart() override;

    bool _isPaused = false;
    bool _isActive = false;
    engine::Ref<EnemyActor> _enemyTarget;
};

/// The first power-up's lesson: the game stops while a hand glides to it, until a power-up is collected.
class PowerupTutorial final : public TutorialBase {
public:
    static constexpr float _HAND_MOVE_DURATION = 0.5f;

    static void Describe(engine::Type<PowerupTutorial>& type);

    void OnPowerUpSpawn(engine::SceneObject& newTarget);
    void OnPowerUpActivation();
    void StartTutorial() override;
    void Pause() override;
    void Resume() override;

    engine::Ref<TutorialHandController> _tutorialHand;
    engine::Vec2 _handPositionOffset;  ///< Added to the power-up's place, in world units.

private:
    void OnStart() override;

    bool _isTutorialStarted = false;
    engine::Ref<engine::SceneObject> _targetPowerupObject;
};

}  // namespace Wobbletons
