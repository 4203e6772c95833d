#pragma once

#include <string>
#include <vector>

#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Wobbletons {

class RendererSortingLayer;

namespace Attribute {
class AttributeModifier;
}

class EnemyActor;
class GameData;
class LevelMarker;
class LevelMarkerController;
class Timer;

/// A lesson that remembers, under its code, that it has been done, and is gone on every later visit. It shows its
/// overlay while it runs; the lessons built on it decide when it starts and what completes it.
class TutorialBase : public engine::Component, public IPausable {
public:
    static constexpr std::string_view _tutorialCodePrefix = "Tutorial.";

    static void Describe(engine::Type<TutorialBase>& type);

    virtual void StartTutorial();
    /// Stores the lesson as done, tells so, and removes it.
    virtual void CompleteTutorial();
    void Pause() override {}
    void Resume() override {}
    void DestroyIfAccomplished();
    std::string DoneKey() const;

    bool isActive = false;
    std::string _tutorialCode = "Base";
    engine::Ref<engine::SceneObject> _overlayObject;
    bool _isTestMode = false;  ///< Runs even when done.
    engine::Event<> EventTutorialActive;
    engine::Event<> EventTutorialStart;
    engine::Event<> EventTutorialEnd;

protected:
    void OnCreate() override;
};

/// A lesson that shows its hint a while after it is asked to, optionally stopping the game's clock and the hero's
/// attack, until it is ended. Done once, it is gone for good.
class Tutorial final : public engine::Component {
public:
    static void Describe(engine::Type<Tutorial>& type);

    void StartDelayedTutorial();
    void StartTutorial();
    /// Only a lesson that shows can end.
    void EndTutorial();
    bool isActive() const { return _isActive; }

    bool _isTestMode = false;
    std::string _tutorialTitle;
    bool _isTimeFrozen = false;
    float _timeDelayedActivation = 0;
    engine::Ref<engine::AudioSource> _audio;
    engine::Ref<engine::Animator> _animator;  ///< Its state "Play" is the hint's animation.
    engine::Ref<engine::SceneObject> _tutorialObject;
    engine::Ref<Attribute::AttributeModifier> _isStopAttack;  ///< May be absent; holds the attack while shown.

private:
    void OnStart() override;
    void OnUpdate() override;

    bool _isActive = false;
    bool _isTimerActive = false;
    float _timeDelayedActivationCurrent = 0;
};

/// The pointing hand, which glides to a point on real time, so that it moves while the game's clock stands, and taps
/// there.
class TutorialHandController final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialHandController>& type);

    void AnimateToPoint(engine::Vec3 destination, float duration);
    void SetHandActive(bool active);
    void PauseAnimation();
    void ResumeAnimation();
    bool isHandMoving() const { return _isHandMoving; }

    engine::Ref<engine::SceneObject> _handObject;
    engine::Ref<engine::Animator> _handAnimator;  ///< The one on the same object when unset.

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool _isHandMoving = false;
    engine::Vec3 _moveStartPoint;
    engine::Vec3 _moveEndPoint;
    float _moveDuration = 0;
    float _currentMoveTime = 0;
};

/// The first level's lesson: 1.5 s after the first muffin comes, the game stops and a hint shows the swipe towards
/// it, until the child swipes that way. Once a level is won it never shows.
class AttackTutorial final : public TutorialBase {
public:
    static constexpr std::string_view _speedParameter = "PlaybackSpeed";
    static constexpr std::string_view _playingParameter = "IsPlaying";
    static constexpr float kDelaySeconds = 1.5f;

    static void Describe(engine::Type<AttackTutorial>& type);

    void OnEnemySpawned(EnemyActor& enemy);
    void OnCharacterAttacked(Direction direction);
    void StartTutorial() override;
    void Pause() override;
    void Resume() override;

    engine::Ref<engine::Animator> _tutorialAnimator;  ///< The swipe hint.

private:
    void OnStart() override;

    bool _isDirectionSet = false;
    Direction _targetDirection = Direction::Up;
};

/// The saga map's first lesson: the hand points at the next level's marker until the child chooses it. Choosing
/// another level leaves the lesson to come again.
class SagaMapTutorial final : public TutorialBase {
public:
    static void Describe(engine::Type<SagaMapTutorial>& type);

    void StartTutorial() override;
    void OnLevelSelected(engine::SceneObject& selectedLevel);
    void Pause() override;
    void Resume() override;

    engine::Ref<TutorialHandController> _tutorialHand;
    engine::Ref<LevelMarkerController> _levelMarkerController;

private:
    void OnCreate() override;
    std::vector<engine::Ref<LevelMarker>> Markers() const;
    /// Puts the target's drawings in the foreground, above the overlay, until it is chosen.
    void LiftTarget();

    engine::Ref<GameData> gameData;
    std::vector<engine::Ref<LevelMarker>> _levelMarkers;
    engine::Ref<engine::SceneObject> _targetLevel;
    std::vector<engine::Ref<RendererSortingLayer>> _newSortingLayers;
};

/// The first frenzy's lesson: a hand glides to the first target that comes, and the lesson is done when that target
/// falls. Throws and falls before the frenzy do not count.
class FrenzyTutorial final : public TutorialBase {
public:
    static constexpr float _HAND_MOVE_DURATION = 0.5f;

    static void Describe(engine::Type<FrenzyTutorial>& type);

    void OnFrenzyStart();
    void OnEnemySpawn(EnemyActor& enemy);
    void OnEnemyDeath(EnemyActor& enemy);
    void StartTutorial() override;
    /// Only once the frenzy has started.
    void CompleteTutorial() override;
    void Pause() override;
    void Resume() override;

    engine::Ref<TutorialHandController> _tutorialHand;

private:
    void OnStart() override;

    bool _isTutorialStarted = false;
    bool _isTargetReady = false;
    engine::Ref<EnemyActor> _targetEnemy;
};

}  // namespace Wobbletons
