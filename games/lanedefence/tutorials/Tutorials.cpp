/*
 * Runs one-time lessons: each is removed on a later visit once its stored key says it is done,
 * unless it is in test mode. The lessons built on the base hide their overlay at creation, start
 * on a call or a game event, and complete by storing the key, raising the end event and destroying
 * their own object. The delayed lesson stands apart from that base, with its own countdown, its
 * own key and its own clock scale. The map and frenzy lessons share a hand controller that moves
 * on unscaled time, while the attack lesson drives a swipe animator and stops the game's clock.
 */
#include "games/lanedefence/tutorials/Tutorials.h"

#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/effects/SortingLayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/session/Timer.h"
#include "games/lanedefence/tutorials/LessonSteps.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {

using namespace LessonSteps;

namespace {

constexpr std::string_view kPlayState = "Play";
constexpr float kFrozenScale = 0.0001f;  // The plain lesson's own stopped clock, with the fixed step left alone.
// These two names must match parameters of the hand's animator: the first switches the tapping on
// and off, the second sets its speed.
constexpr std::string_view kHandPlaying = "IsPlaying";
constexpr std::string_view kHandSpeed = "PlaybackSpeed";

}  // namespace

// StartTutorial and CompleteTutorial are virtual, so a call through these base pointers still
// reaches the override of the lesson in hand.
void TutorialBase::Describe(engine::Type<TutorialBase>& type) {
    type.Field("_tutorialCode", &TutorialBase::_tutorialCode)
        .Field("_overlayObject", &TutorialBase::_overlayObject)
        .Field("_isTestMode", &TutorialBase::_isTestMode)
        .Field("EventTutorialActive", &TutorialBase::EventTutorialActive)
        .Field("EventTutorialStart", &TutorialBase::EventTutorialStart)
        .Field("EventTutorialEnd", &TutorialBase::EventTutorialEnd)
        .Method("StartTutorial", &TutorialBase::StartTutorial)
        .Method("CompleteTutorial", &TutorialBase::CompleteTutorial);
}

// The prefix goes in front of the code before the key is made, so the default code "Base" gives
// StoredProgress::Key("Tutorial.Base"). Changing the code of a lesson makes it look not yet done
// to a player who has finished it.
std::string TutorialBase::DoneKey() const {
    return StoredProgress::Key(std::string(_tutorialCodePrefix) + _tutorialCode);
}

void TutorialBase::OnCreate() {
    DestroyIfAccomplished();
    Show(_overlayObject, false);
}

void TutorialBase::DestroyIfAccomplished() {
    if (!_isTestMode && IsDone(DoneKey())) engine::Destroy(object());
}

void TutorialBase::StartTutorial() {
    Show(_overlayObject, true);
    // Set before the event is raised, so a listener already finds the lesson active.
    isActive = true;
    EventTutorialStart.Raise();
}

// The key is stored first, so a listener of the end event already finds the lesson done, though
// isActive still holds at that moment. The object goes last, because the steps before it use this
// component.
void TutorialBase::CompleteTutorial() {
    MarkDone(DoneKey());
    EventTutorialEnd.Raise();
    isActive = false;
    engine::Destroy(object());
}

void Tutorial::Describe(engine::Type<Tutorial>& type) {
    type.Field("_isTestMode", &Tutorial::_isTestMode)
        .Field("_tutorialTitle", &Tutorial::_tutorialTitle)
        .Field("_isTimeFrozen", &Tutorial::_isTimeFrozen)
        .Field("_timeDelayedActivation", &Tutorial::_timeDelayedActivation)
        .Field("_audio", &Tutorial::_audio)
        .Field("_animator", &Tutorial::_animator)
        .Field("_tutorialObject", &Tutorial::_tutorialObject)
        .Field("_isStopAttack", &Tutorial::_isStopAttack)
        .Method("StartDelayedTutorial", &Tutorial::StartDelayedTutorial)
        .Method("StartTutorial", &Tutorial::StartTutorial)
        .Method("EndTutorial", &Tutorial::EndTutorial);
}

void Tutorial::OnStart() {
    if (!_isTestMode && IsDone(StoredProgress::Key(_tutorialTitle))) {
        engine::Destroy(object());
        return;
    }
    EndTutorial();
}

// Calling this again during the wait starts the full delay over.
void Tutorial::StartDelayedTutorial() {
    _isTimerActive = true;
    _timeDelayedActivationCurrent = _timeDelayedActivation;
}

// The frame's time is already scaled, and is scaled once more: the countdown all but stops while the clock stands.
void Tutorial::OnUpdate() {
    // The delay has to be zero or more, since a value below zero counts as already run out and is
    // never counted down.
    if (!_isTimerActive || _timeDelayedActivationCurrent < 0) return;
    // At a scale of 0.5 the countdown runs at a quarter of real speed, so a delay of 2 s takes 8
    // s.
    _timeDelayedActivationCurrent -= engine::Time::Delta() * engine::Time::Scale();
    if (_timeDelayedActivationCurrent < 0) StartTutorial();
}

// Can also be called directly, without the wait; clearing the timer flag then keeps a pending
// countdown from starting the lesson a second time.
void Tutorial::StartTutorial() {
    HoldLock(_isStopAttack, true);
    _isActive = true;
    _isTimerActive = false;
    Show(_tutorialObject, true);
    if (_animator) _animator->Play(kPlayState);
    if (_audio) _audio->Play();
    if (_isTimeFrozen) GameTime::SetScale(kFrozenScale);
}

// A call during the wait changes nothing: the countdown goes on and the hint still shows.
void Tutorial::EndTutorial() {
    if (!_isActive) return;
    HoldLock(_isStopAttack, false);
    _isActive = false;
    _isTimerActive = false;
    Show(_tutorialObject, false);
    if (_animator) _animator->SetEnabled(false);
    if (_audio) _audio->Stop();
    // Sets the normal running scale outright and does not bring back whatever scale was in force
    // before the lesson.
    if (_isTimeFrozen) GameTime::SetScale(GameTime::kRunningScale);
    MarkDone(StoredProgress::Key(_tutorialTitle));
    engine::Destroy(object());
}

void TutorialHandController::Describe(engine::Type<TutorialHandController>& type) {
    type.Field("_handObject", &TutorialHandController::_handObject)
        .Field("_handAnimator", &TutorialHandController::_handAnimator)
        .Method("SetHandActive", &TutorialHandController::SetHandActive)
        .Method("PauseAnimation", &TutorialHandController::PauseAnimation)
        .Method("ResumeAnimation", &TutorialHandController::ResumeAnimation);
}

void TutorialHandController::OnCreate() {
    if (!_handAnimator) _handAnimator = GetComponent<engine::Animator>();
}

// The glide starts from wherever the hand is now, so a new call in mid-glide turns it towards the
// new point without a jump. Tapping is off until the hand arrives. Nothing moves in this call
// itself; OnUpdate does the work.
void TutorialHandController::AnimateToPoint(engine::Vec3 destination, float duration) {
    if (_handAnimator) _handAnimator->SetBool(kHandPlaying, false);
    _moveStartPoint = transform().position();
    _currentMoveTime = 0;
    _moveDuration = duration;
    _moveEndPoint = destination;
    _isHandMoving = true;
}

void TutorialHandController::OnUpdate() {
    if (!_isHandMoving) return;
    _currentMoveTime += engine::Time::UnscaledDelta();
    // With a duration of 0.5 s, 0.125 s gives 0.25 of the way, and a late frame at 0.6 s is
    // clamped to 1, so the hand lands exactly on the end point. A duration of 0 skips the division
    // and arrives at the next update.
    const float along = _moveDuration > 0 ? std::clamp(_currentMoveTime / _moveDuration, 0.f, 1.f) : 1.f;
    transform().SetPosition(_moveStartPoint + (_moveEndPoint - _moveStartPoint) * along);
    if (_currentMoveTime < _moveDuration) return;
    _isHandMoving = false;
    if (_handAnimator) _handAnimator->SetBool(kHandPlaying, true);
}

void TutorialHandController::SetHandActive(bool active) { Show(_handObject, active); }

// Changes only the speed parameter and leaves the tapping flag alone, so ResumeAnimation has
// nothing else to restore.
void TutorialHandController::PauseAnimation() {
    if (_handAnimator) _handAnimator->SetFloat(kHandSpeed, 0);
}

void TutorialHandController::ResumeAnimation() {
    if (_handAnimator) _handAnimator->SetFloat(kHandSpeed, 1);
}

void AttackTutorial::Describe(engine::Type<AttackTutorial>& type) {
    type.Base<TutorialBase>()
        .Field("_tutorialAnimator", &AttackTutorial::_tutorialAnimator)
        .Method("OnEnemySpawned", &AttackTutorial::OnEnemySpawned)
        .Method("OnCharacterAttacked", &AttackTutorial::OnCharacterAttacked);
}

void AttackTutorial::OnStart() {
    // A player with progress needs no attack lesson, so it is stored as done at once. The end
    // event is then raised without a start event before it.
    if (Progress() > 0) {
        CompleteTutorial();
        return;
    }
    if (_tutorialAnimator) _tutorialAnimator->SetBool(_playingParameter, false);
    _isDirectionSet = false;
    EventTutorialActive.Raise();
}

void AttackTutorial::OnEnemySpawned(EnemyActor& enemy) {
    // Only the first enemy sets the direction and starts the timer; later ones must not change the
    // swipe being taught.
    if (_isDirectionSet) return;
    _targetDirection = enemy.direction();
    _isDirectionSet = true;
    const engine::Ref<Timer> timer = GetComponent<Timer>();
    if (!timer) return;
    // Added before the timer starts, so its end cannot be missed. StartTutorial takes the handler
    // off again.
    timer->EventTimerEnd.Add(this, &AttackTutorial::StartTutorial);
    timer->StartTimer(kDelaySeconds, true);
}

void AttackTutorial::StartTutorial() {
    TutorialBase::StartTutorial();
    LessonSteps::HoldClock(*this, true);
    GameTime::StopTime();
    if (_tutorialAnimator) {
        _tutorialAnimator->SetBool(_playingParameter, true);
        // Puts back normal speed in case a Pause before the hint showed left it at 0.
        _tutorialAnimator->SetFloat(_speedParameter, 1);
    }
    // Without this, a later run of the same timer would start the lesson again.
    if (const engine::Ref<Timer> timer = GetComponent<Timer>())
        timer->EventTimerEnd.Remove(this, &AttackTutorial::StartTutorial);
}

// A swipe that way before the lesson shows completes it unseen.
void AttackTutorial::OnCharacterAttacked(Direction direction) {
    if (direction != _targetDirection) return;
    // The clock is resumed only if HoldClock returns true on release, so a swipe does not restart
    // time regardless.
    if (LessonSteps::HoldClock(*this, false)) GameTime::ResumeTime();
    CompleteTutorial();
}

void AttackTutorial::Pause() {
    if (_tutorialAnimator) _tutorialAnimator->SetFloat(_speedParameter, 0);
}

void AttackTutorial::Resume() {
    if (_tutorialAnimator) _tutorialAnimator->SetFloat(_speedParameter, 1);
}

void SagaMapTutorial::Describe(engine::Type<SagaMapTutorial>& type) {
    type.Base<TutorialBase>()
        .Field("_tutorialHand", &SagaMapTutorial::_tutorialHand)
        .Field("_levelMarkerController", &SagaMapTutorial::_levelMarkerController)
        .Method("StartTutorial", &SagaMapTutorial::StartTutorial)
        .Method("OnLevelSelected", &SagaMapTutorial::OnLevelSelected);
}

void SagaMapTutorial::OnCreate() {
    // The base step has to stay in this override: it removes a lesson already done and hides the
    // overlay.
    TutorialBase::OnCreate();
    gameData = engine::FindComponent<GameData>();
    if (_tutorialHand) _tutorialHand->SetHandActive(false);
}

std::vector<engine::Ref<LevelMarker>> SagaMapTutorial::Markers() const {
    if (!_levelMarkerController) return {};
    return _levelMarkerController->object().GetComponentsInChildren<LevelMarker>(engine::Inactive::Include);
}

// The overlay dims every marker; the one to choose is lifted above it.
void SagaMapTutorial::StartTutorial() {
    TutorialBase::StartTutorial();
    if (!gameData) return;
    // Level numbers count from one and the marker list from zero: a progress of 3 looks for the
    // marker numbered 4 and points the hand at _levelMarkers[3]. The two agree only while
    // Markers() returns the markers in level order.
    const int progress = gameData->progress();
    for (const engine::Ref<LevelMarker>& marker : Markers())
        if (marker && marker->levelNumber() == progress + 1) _targetLevel = marker->object();
    if (!_targetLevel) return;
    LiftTarget();
    _levelMarkers = Markers();
    // Keeps the index used below inside the list.
    if (progress >= static_cast<int>(_levelMarkers.size())) {
        CompleteTutorial();
        return;
    }
    if (!_tutorialHand || !_levelMarkers[progress]) return;
    _tutorialHand->SetHandActive(true);
    // A duration of 0 puts the hand on the marker at its next update, without a glide.
    _tutorialHand->AnimateToPoint(_levelMarkers[progress]->transform().position(), 0);
}

void SagaMapTutorial::OnLevelSelected(engine::SceneObject& selectedLevel) {
    _targetLevel = selectedLevel;
    const engine::Ref<LevelMarker> marker = selectedLevel.GetComponent<LevelMarker>();
    // Any level other than the next one leaves the lesson uncompleted and its key unset.
    if (!gameData || !marker || marker->levelNumber() != gameData->progress() + 1) return;
    // The list is emptied before the loop destroys its entries, so no reference to them stays
    // behind in the member.
    for (const engine::Ref<RendererSortingLayer>& lifted : std::exchange(_newSortingLayers, {}))
        if (lifted) engine::Destroy(*lifted);
    CompleteTutorial();
}

void SagaMapTutorial::LiftTarget() {
    for (const engine::Ref<RendererSortingLayer>& sorter :
         _targetLevel->GetComponentsInChildren<RendererSortingLayer>(engine::Inactive::Include)) {
        if (!sorter || !sorter->enabled()) continue;
        // Switched off before its replacement is added, so that the two are not both enabled on
        // one object. The replacement takes over the order in layer, so parts with orders 1 and 2
        // keep their stacking in the foreground.
        sorter->SetEnabled(false);
        RendererSortingLayer& lifted = sorter->object().AddComponent<RendererSortingLayer>();
        lifted.Sort(CustomSortingLayers::Foreground, sorter->orderInLayer());
        _newSortingLayers.emplace_back(lifted);
    }
}

void SagaMapTutorial::Pause() {
    if (_tutorialHand) _tutorialHand->PauseAnimation();
}

void SagaMapTutorial::Resume() {
    if (_tutorialHand) _tutorialHand->ResumeAnimation();
}

void FrenzyTutorial::Describe(engine::Type<FrenzyTutorial>& type) {
    type.Base<TutorialBase>()
        .Field("_tutorialHand", &FrenzyTutorial::_tutorialHand)
        .Method("OnFrenzyStart", &FrenzyTutorial::OnFrenzyStart)
        .Method("OnEnemySpawn", &FrenzyTutorial::OnEnemySpawn)
        .Method("OnEnemyDeath", &FrenzyTutorial::OnEnemyDeath);
}

void FrenzyTutorial::OnStart() {
    if (_tutorialHand) _tutorialHand->SetHandActive(false);
    _isTutorialStarted = false;
}

void FrenzyTutorial::OnFrenzyStart() {
    _isTutorialStarted = true;
    _isTargetReady = false;
}

void FrenzyTutorial::OnEnemySpawn(EnemyActor& enemy) {
    // Enemies that come before the frenzy are ignored, and so are further ones while a target is
    // held.
    if (!_isTutorialStarted || _targetEnemy) return;
    StartTutorial();
    _isTargetReady = true;
    _targetEnemy = enemy;
    // The position is read once, at the spawn; the hand does not follow the enemy afterwards.
    if (_tutorialHand) _tutorialHand->AnimateToPoint(enemy.transform().position(), _HAND_MOVE_DURATION);
}

void FrenzyTutorial::StartTutorial() {
    TutorialBase::StartTutorial();
    if (_tutorialHand) _tutorialHand->SetHandActive(true);
}

void FrenzyTutorial::OnEnemyDeath(EnemyActor& enemy) {
    // Compares identity, so the fall of another enemy does not complete the lesson.
    if (_isTutorialStarted && _targetEnemy == &enemy) CompleteTutorial();
}

// The guard also covers calls made through the base class, so nothing can store this lesson as
// done before the frenzy begins.
void FrenzyTutorial::CompleteTutorial() {
    if (_isTutorialStarted) TutorialBase::CompleteTutorial();
}

void FrenzyTutorial::Pause() {
    if (_tutorialHand) _tutorialHand->PauseAnimation();
}

void FrenzyTutorial::Resume() {
    if (_tutorialHand) _tutorialHand->ResumeAnimation();
}

}  // namespace Wobbletons
