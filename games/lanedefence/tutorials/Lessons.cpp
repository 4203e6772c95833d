#include "games/lanedefence/tutorials/Lessons.h"

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/tutorials/LessonSteps.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {

using namespace LessonSteps;

namespace {

constexpr std::string_view kPlayState = "Play";
constexpr std::string_view kAttackKey = "Tutorial.Attack";
constexpr std::string_view kSkillKey = "Tutorial.Skill";
constexpr int kLastLevelOfTheSkillLesson = 3;

void Freeze(engine::Object& lesson, bool frozen, bool freezes) {
    if (!freezes) return;
    if (!HoldClock(lesson, frozen)) return;
    if (frozen) {
        GameTime::StopTime();
        return;
    }
    // A hold that came while the lesson showed (the entrance of the hero that answered it) keeps the board still,
    // and gives the clock back itself, also when the game is paused over it; the lesson gives back only the fixed step.
    if (GameTime::Scale() == 0) {
        GameTime::SetFixedStep(GameTime::kRunningStep);
        return;
    }
    GameTime::ResumeTime();
}

void PlayHint(const engine::Ref<engine::Animator>& animator, std::string_view state) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->Play(state);
}

void StopHint(const engine::Ref<engine::Animator>& animator) {
    if (animator) animator->SetEnabled(false);
}

/// Holds the hint during a pause of the game; only a held hint goes on.
void HoldHint(bool& held, const engine::Ref<engine::Animator>& animator, bool hold) {
    if (!hold && !std::exchange(held, false)) return;
    held = hold;
    SetPlaybackSpeed(animator, hold ? 0 : 1);
}

}  // namespace

void LessonCountdown::Start(float seconds) {
    running = true;
    left = seconds;
}

bool LessonCountdown::Tick(Clock clock) {
    if (!running || left < 0) return false;
    const float frame = engine::Time::Delta();
    left -= clock == Clock::TwiceScaled ? frame * engine::Time::Scale() : frame;
    if (left >= 0) return false;
    running = false;
    return true;
}

void LegacyAttackTutorial::Describe(engine::Type<LegacyAttackTutorial>& type) {
    type.Field("_isTimeFrozen", &LegacyAttackTutorial::_isTimeFrozen)
        .Field("_timeDelayedActivation", &LegacyAttackTutorial::_timeDelayedActivation)
        .Field("_repeatCount", &LegacyAttackTutorial::_repeatCount)
        .Field("_audio", &LegacyAttackTutorial::_audio)
        .Field("_animator", &LegacyAttackTutorial::_animator)
        .Field("_overlayDarkBackground", &LegacyAttackTutorial::_overlayDarkBackground)
        .Method("OnEnemySpawn", &LegacyAttackTutorial::OnEnemySpawn)
        .Method("OnPlayerAttack", &LegacyAttackTutorial::OnPlayerAttack)
        .Method("ActivateDelayedTutorial", &LegacyAttackTutorial::ActivateDelayedTutorial)
        .Method("OnMovementComplete", &LegacyAttackTutorial::OnMovementComplete);
}

void LegacyAttackTutorial::OnStart() {
    if (IsDone(StoredProgress::Key(kAttackKey)) || (HasProgress() && Progress() > 0)) {
        engine::Destroy(object());
        return;
    }
    _isReady = false;
    countdown.Stop();
    _currentCount = _repeatCount;
    ShowHint(false);
    if (const engine::Ref<GameSession> session = engine::FindComponent<GameSession>())
        session->AddStateChangeListener({this, &LegacyAttackTutorial::OnGameStateChange});
}

// The game goes on while the hint shows, so the level can end under it: the hint makes way for the result card. It
// was not answered, so it is not marked done, and the next level shows it again.
void LegacyAttackTutorial::OnGameStateChange(GameState state) {
    if (!IsAnyOf(state, static_cast<int>(GameState::ENDING) | static_cast<int>(GameState::ENDED))) return;
    countdown.Stop();
    if (!_isReady) return;
    ShowHint(false);
    Show(_overlayDarkBackground, false);
    _isReady = _isActive = false;
    Freeze(*this, false, _isTimeFrozen);
}

void LegacyAttackTutorial::ShowHint(bool shown) {
    if (!_animator) return;
    if (shown)
        PlayHint(_animator, StateTowards(targetDirection));
    else
        StopHint(_animator);
    _animator->object().SetActive(shown);
}

void LegacyAttackTutorial::Listen(bool listening) {
    if (!_enemyTarget) return;
    _enemyTarget->EventMovementHalfway.Remove(this, &LegacyAttackTutorial::OnMovementComplete);
    if (listening) _enemyTarget->EventMovementHalfway.Add(this, &LegacyAttackTutorial::OnMovementComplete);
}

void LegacyAttackTutorial::OnEnemySpawn(EnemyActor& enemy) {
    if (_isReady) return;
    Listen(false);
    _enemyTarget = enemy;
    Listen(true);
}

void LegacyAttackTutorial::ActivateDelayedTutorial() { countdown.Start(_timeDelayedActivation); }

// Told in every frame of the target's hop from three quarters of the way; it waits for the hop that ends beside the
// hero.
void LegacyAttackTutorial::OnMovementComplete() {
    if (!_enemyTarget || _enemyTarget->footing().tile != 0) return;
    if (_currentCount > 0 && !countdown.running) {
        ActivateDelayedTutorial();
        --_currentCount;
    }
    Listen(false);
}

void LegacyAttackTutorial::OnUpdate() {
    if (countdown.Tick(LessonCountdown::Clock::Game)) StartTutorial();
}

// A target that fell meanwhile ends the lesson at once, and counts as one showing.
void LegacyAttackTutorial::StartTutorial() {
    if (!_enemyTarget || !_enemyTarget->isAlive()) {
        EndTutorial();
        return;
    }
    targetDirection = _enemyTarget->direction();
    Show(_overlayDarkBackground, true);
    _isActive = _isReady = true;
    ShowHint(true);
    if (_audio) _audio->Play();
    Freeze(*this, true, _isTimeFrozen);
}

// The lane is the one the hint points along, even if its muffin has gone meanwhile.
void LegacyAttackTutorial::OnPlayerAttack(Direction direction) {
    if (_isReady && direction == targetDirection) EndTutorial();
}

void LegacyAttackTutorial::EndTutorial() {
    ShowHint(false);
    Show(_overlayDarkBackground, false);
    _isReady = _isActive = false;
    countdown.Stop();
    Freeze(*this, false, _isTimeFrozen);
    if (_currentCount >= 1) return;
    MarkDone(StoredProgress::Key(kAttackKey));
    engine::Destroy(object());
}

void LegacyAttackTutorial::Pause() {
    if (_isActive) HoldHint(_isPaused, _animator, true);
}

void LegacyAttackTutorial::Resume() { HoldHint(_isPaused, _animator, false); }

void CharacterSelectTutorial::Describe(engine::Type<CharacterSelectTutorial>& type) {
    type.Field("_isTestMode", &CharacterSelectTutorial::_isTestMode)
        .Field("_tutorialTitle", &CharacterSelectTutorial::_tutorialTitle)
        .Field("_isTimeFrozen", &CharacterSelectTutorial::_isTimeFrozen)
        .Field("_timeDelayedActivation", &CharacterSelectTutorial::_timeDelayedActivation)
        .Field("_audio", &CharacterSelectTutorial::_audio)
        .Field("_animator", &CharacterSelectTutorial::_animator)
        .Field("_tutorialObject", &CharacterSelectTutorial::_tutorialObject)
        .Field("_targetCharacter", &CharacterSelectTutorial::_targetCharacter)
        .Field("EventTutorialStart", &CharacterSelectTutorial::EventTutorialStart)
        .Field("EventTutorialEnd", &CharacterSelectTutorial::EventTutorialEnd)
        .Method("StartDelayedTutorial", &CharacterSelectTutorial::StartDelayedTutorial)
        .Method("StartTutorial", &CharacterSelectTutorial::StartTutorial)
        .Method("EndTutorial", &CharacterSelectTutorial::EndTutorial)
        .Method("OnCharacterSelect", &CharacterSelectTutorial::OnCharacterSelect);
}

void CharacterSelectTutorial::OnStart() {
    // Gone at once: the title that shows it may have asked for it in this very frame, and a lesson that started as it
    // went would hold the selection to its hero for good.
    if (!_isTestMode && IsDone(StoredProgress::Key(_tutorialTitle))) {
        engine::DestroyNow(object());
        return;
    }
    Show(_tutorialObject, false);
    EndTutorial();
}

void CharacterSelectTutorial::StartDelayedTutorial() { countdown.Start(_timeDelayedActivation); }

void CharacterSelectTutorial::OnUpdate() {
    if (countdown.Tick(LessonCountdown::Clock::TwiceScaled)) StartTutorial();
}

void CharacterSelectTutorial::StartTutorial() {
    _isActive = true;
    countdown.Stop();
    Show(_tutorialObject, true);
    PlayHint(_animator, kPlayState);
    Freeze(*this, true, _isTimeFrozen);
    if (_targetCharacter) EventTutorialStart.Raise(*_targetCharacter);
}

void CharacterSelectTutorial::OnCharacterSelect(CharacterData& character) {
    if (_targetCharacter == &character) EndTutorial();
}

void CharacterSelectTutorial::EndTutorial() {
    if (!_isActive) return;
    _isActive = false;
    countdown.Stop();
    Show(_tutorialObject, false);
    StopHint(_animator);
    Freeze(*this, false, _isTimeFrozen);
    EventTutorialEnd.Raise();
    MarkDone(StoredProgress::Key(_tutorialTitle));
    engine::Destroy(object());
}

void CharacterChangeTutorial::Describe(engine::Type<CharacterChangeTutorial>& type) {
    type.Field("_isTestMode", &CharacterChangeTutorial::_isTestMode)
        .Field("_tutorialTitle", &CharacterChangeTutorial::_tutorialTitle)
        .Field("_isTimeFrozen", &CharacterChangeTutorial::_isTimeFrozen)
        .Field("_timeDelayedActivation", &CharacterChangeTutorial::_timeDelayedActivation)
        .Field("_audio", &CharacterChangeTutorial::_audio)
        .Field("_animator", &CharacterChangeTutorial::_animator)
        .Field("_overlay", &CharacterChangeTutorial::_overlay)
        .Field("_tutorialObject", &CharacterChangeTutorial::_tutorialObject)
        .Field("_isStopAttack", &CharacterChangeTutorial::_isStopAttack)
        .Field("EventTutorialStart", &CharacterChangeTutorial::EventTutorialStart)
        .Field("EventTutorialEnd", &CharacterChangeTutorial::EventTutorialEnd)
        .Method("StartDelayedTutorial", &CharacterChangeTutorial::StartDelayedTutorial)
        .Method("StartTutorial", &CharacterChangeTutorial::StartTutorial)
        .Method("EndTutorial", &CharacterChangeTutorial::EndTutorial);
}

void CharacterChangeTutorial::OnStart() {
    if (!_isTestMode && IsDone(StoredProgress::Key(_tutorialTitle))) {
        engine::Destroy(object());
        return;
    }
    Show(_overlay, false);
    Show(_tutorialObject, false);
    EndTutorial();
    if (const engine::Ref<GameSession> session = engine::FindComponent<GameSession>())
        session->AddStateChangeListener({this, &CharacterChangeTutorial::OnGameStateChange});
}

// A level lost in the lesson's wait, or under it, ends with the result card: the lesson makes way for it and stays
// unlearnt, so the next level shows it again.
void CharacterChangeTutorial::OnGameStateChange(GameState state) {
    if (!IsAnyOf(state, static_cast<int>(GameState::ENDING) | static_cast<int>(GameState::ENDED))) return;
    countdown.Stop();
    if (_isActive) TakeDown();
}

void CharacterChangeTutorial::StartDelayedTutorial() { countdown.Start(_timeDelayedActivation); }

// The frenzy runs out even while the lesson holds the board, and its end closes the team to changes: the lesson then
// makes way, unlearnt, rather than wait for good for a tap that can no longer answer it.
void CharacterChangeTutorial::OnUpdate() {
    if (_isActive) {
        if (const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
            heroes && !heroes->MayAnyHeroComeIn())
            TakeDown();
        return;
    }
    if (countdown.Tick(LessonCountdown::Clock::TwiceScaled)) StartTutorial();
}

// With no hero left to come in, the lesson would hold the game for good: a hero changed away from stays out.
void CharacterChangeTutorial::StartTutorial() {
    const engine::Ref<GameSession> session = engine::FindComponent<GameSession>();
    const bool over =
        session && IsAnyOf(session->state(), static_cast<int>(GameState::ENDING) | static_cast<int>(GameState::ENDED));
    if (const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
        over || (heroes && !heroes->MayAnyHeroComeIn())) {
        countdown.Stop();
        return;
    }
    HoldLock(_isStopAttack, true);
    Show(_overlay, true);
    Show(_tutorialObject, true);
    _isActive = true;
    countdown.Stop();
    PlayHint(_animator, kPlayState);
    if (_audio) _audio->Play();
    Freeze(*this, true, _isTimeFrozen);
    EventTutorialStart.Raise();
}

void CharacterChangeTutorial::TakeDown() {
    HoldLock(_isStopAttack, false);
    _isActive = false;
    countdown.Stop();
    Show(_overlay, false);
    Show(_tutorialObject, false);
    StopHint(_animator);
    if (_audio) _audio->Stop();
    Freeze(*this, false, _isTimeFrozen);
}

void CharacterChangeTutorial::EndTutorial() {
    if (!_isActive) return;
    TakeDown();
    MarkDone(StoredProgress::Key(_tutorialTitle));
    engine::Destroy(object());
    EventTutorialEnd.Raise();
}

void CharacterChangeTutorial::Pause() { HoldHint(_isPaused, _animator, true); }

void CharacterChangeTutorial::Resume() { HoldHint(_isPaused, _animator, false); }

void SkillTutorial::Describe(engine::Type<SkillTutorial>& type) {
    type.Field("_isTimeFrozen", &SkillTutorial::_isTimeFrozen)
        .Field("_timeDelayedActivation", &SkillTutorial::_timeDelayedActivation)
        .Field("_canvas", &SkillTutorial::_canvas)
        .Field("_animator", &SkillTutorial::_animator)
        .Field("_isPlayerAttackStop", &SkillTutorial::_isPlayerAttackStop)
        .Field("_isPlayerChangeStop", &SkillTutorial::_isPlayerChangeStop)
        .Field("TutorialStart", &SkillTutorial::TutorialStart)
        .Field("TutorialEnd", &SkillTutorial::TutorialEnd)
        .Method("OnEnemySpawn", &SkillTutorial::OnEnemySpawn)
        .Method("OnEnemyDeath", &SkillTutorial::OnEnemyDeath)
        .Method("SpecialSkillReady", &SkillTutorial::SpecialSkillReady)
        .Method("StartTutorial", &SkillTutorial::StartTutorial)
        .Method("EndTutorial", &SkillTutorial::EndTutorial);
}

void SkillTutorial::OnStart() {
    if (IsDone(StoredProgress::Key(kSkillKey)) || (HasProgress() && Progress() > kLastLevelOfTheSkillLesson)) {
        engine::Destroy(object());
        return;
    }
    StopHint(_animator);
    Show(_canvas, false);
    if (const engine::Ref<GameSession> session = engine::FindComponent<GameSession>())
        session->AddStateChangeListener({this, &SkillTutorial::OnGameStateChange});
}

// A level that ends while the lesson waits to show takes its moment with it: shown over the result card, the lesson
// would stop the card's clock too.
void SkillTutorial::OnGameStateChange(GameState state) {
    if (IsAnyOf(state, static_cast<int>(GameState::ENDING) | static_cast<int>(GameState::ENDED))) countdown.Stop();
}

// The lesson waits for both a charged special and a muffin to aim it at, in either order.
void SkillTutorial::Arm() {
    if (_isSpecialSkillReady && !_isActive && !countdown.running && _enemyCount >= 1)
        countdown.Start(_timeDelayedActivation);
}

void SkillTutorial::OnEnemySpawn() {
    ++_enemyCount;
    Arm();
}

// More falls than counted throws leave the count below 0, and the lesson then waits for more throws.
void SkillTutorial::OnEnemyDeath() { --_enemyCount; }

void SkillTutorial::SpecialSkillReady() {
    _isSpecialSkillReady = true;
    Arm();
}

void SkillTutorial::StartTutorial() { Arm(); }

void SkillTutorial::OnUpdate() {
    if (countdown.Tick(LessonCountdown::Clock::Game)) ShowLesson();
}

void SkillTutorial::ShowLesson() {
    HoldLock(_isPlayerAttackStop, true);
    HoldLock(_isPlayerChangeStop, true);
    _isActive = true;
    PlayHint(_animator, kPlayState);
    Show(_canvas, true);
    Freeze(*this, true, _isTimeFrozen);
    TutorialStart.Raise();
}

// Before the lesson shows, its end means that its moment has passed: the special was pressed, or a hero change started
// the cooldown again. Shown then, it would stop the game over a button that takes no press, so it waits for the next
// charge instead.
void SkillTutorial::EndTutorial() {
    if (!_isActive) {
        countdown.Stop();
        _isSpecialSkillReady = false;
        return;
    }
    HoldLock(_isPlayerAttackStop, false);
    HoldLock(_isPlayerChangeStop, false);
    _isActive = false;
    StopHint(_animator);
    Show(_canvas, false);
    Freeze(*this, false, _isTimeFrozen);
    TutorialEnd.Raise();
    engine::Destroy(object());
}

void SkillTutorial::Pause() { HoldHint(_isPaused, _animator, true); }

void SkillTutorial::Resume() { HoldHint(_isPaused, _animator, false); }

void SkillPart2Tutorial::Describe(engine::Type<SkillPart2Tutorial>& type) {
    type.Field("_isTimeFrozen", &SkillPart2Tutorial::_isTimeFrozen)
        .Field("_canvas", &SkillPart2Tutorial::_canvas)
        .Field("_animator", &SkillPart2Tutorial::_animator)
        .Field("_isPlayerChangeStop", &SkillPart2Tutorial::_isPlayerChangeStop)
        .Field("TutorialStart", &SkillPart2Tutorial::TutorialStart)
        .Field("TutorialEnd", &SkillPart2Tutorial::TutorialEnd)
        .Method("OnEnemySpawn", &SkillPart2Tutorial::OnEnemySpawn)
        .Method("StartTutorial", &SkillPart2Tutorial::StartTutorial)
        .Method("EndTutorial", &SkillPart2Tutorial::EndTutorial);
}

void SkillPart2Tutorial::OnStart() {
    if (IsDone(StoredProgress::Key(kSkillKey))) {
        engine::Destroy(object());
        return;
    }
    _isActive = false;
    StopHint(_animator);
    Show(_canvas, false);
}

void SkillPart2Tutorial::OnEnemySpawn(EnemyActor& enemy) { _enemyTarget = enemy; }

void SkillPart2Tutorial::StartTutorial() {
    if (_isActive) return;
    HoldLock(_isPlayerChangeStop, true);
    _isActive = true;
    if (_enemyTarget) PlayHint(_animator, StateTowards(_enemyTarget->direction()));
    Show(_canvas, true);
    Freeze(*this, true, _isTimeFrozen);
    TutorialStart.Raise();
}

void SkillPart2Tutorial::EndTutorial() {
    if (!_isActive) return;
    HoldLock(_isPlayerChangeStop, false);
    _isActive = false;
    StopHint(_animator);
    Show(_canvas, false);
    Freeze(*this, false, _isTimeFrozen);
    MarkDone(StoredProgress::Key(kSkillKey));
    TutorialEnd.Raise();
    engine::Destroy(object());
}

void SkillPart2Tutorial::Pause() { HoldHint(_isPaused, _animator, true); }

void SkillPart2Tutorial::Resume() { HoldHint(_isPaused, _animator, false); }

void PowerupTutorial::Describe(engine::Type<PowerupTutorial>& type) {
    type.Base<TutorialBase>()
        .Field("_tutorialHand", &PowerupTutorial::_tutorialHand)
        .Field("_handPositionOffset", &PowerupTutorial::_handPositionOffset)
        .Method("OnPowerUpSpawn", &PowerupTutorial::OnPowerUpSpawn)
        .Method("OnPowerUpActivation", &PowerupTutorial::OnPowerUpActivation);
}

void PowerupTutorial::OnStart() {
    if (_tutorialHand) _tutorialHand->SetHandActive(false);
    _isTutorialStarted = false;
}

void PowerupTutorial::OnPowerUpSpawn(engine::SceneObject& newTarget) {
    if (_isTutorialStarted) return;
    _targetPowerupObject = newTarget;
    StartTutorial();
}

void PowerupTutorial::StartTutorial() {
    TutorialBase::StartTutorial();
    if (_tutorialHand && _targetPowerupObject) {
        _tutorialHand->SetHandActive(true);
        const engine::Vec3 at = _targetPowerupObject->transform().position();
        _tutorialHand->AnimateToPoint({at.x + _handPositionOffset.x, at.y + _handPositionOffset.y, at.z},
                                      _HAND_MOVE_DURATION);
    }
    HoldClock(*this, true);
    GameTime::StopTime();
    _isTutorialStarted = true;
}

void PowerupTutorial::OnPowerUpActivation() {
    if (HoldClock(*this, false)) GameTime::ResumeTime();
    CompleteTutorial();
}

void PowerupTutorial::Pause() {
    if (_tutorialHand) _tutorialHand->PauseAnimation();
}

void PowerupTutorial::Resume() {
    if (_tutorialHand) _tutorialHand->ResumeAnimation();
}

}  // namespace Wobbletons
