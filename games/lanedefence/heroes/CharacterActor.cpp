#include "games/lanedefence/heroes/CharacterActor.h"

#include <algorithm>
#include <utility>

#include "games/lanedefence/animation/AnimationParameters.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "games/lanedefence/heroes/CharacterAttack.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/session/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

engine::PerLaunch<engine::Event<CharacterData*>> heroChanges;
engine::PerLaunch<engine::Event<CharacterState>> heroStateChanges;
constexpr float kBlinkAlpha = 0.8f;
constexpr float kPercent = 100;
constexpr float kPeekLean = 0.25f;  // After a peek to one side, the next goes to the other with a chance of 0.75.
constexpr float kPortraitScale = 0.5f;
constexpr int kFullRangeExtraTiles = 10;
constexpr float kLongestRange = 1000;  // Tiles; far beyond any lane, and safe to make a whole number.

}  // namespace

ProjectileReach ProjectileReach::Of(float attackRange, float fullRange) {
    ProjectileReach reach;
    reach.range = attackRange >= 1 ? static_cast<int>(std::min(attackRange, kLongestRange)) : 1;
    if (fullRange == 1) {
        reach.range += kFullRangeExtraTiles;
        reach.piercing = true;
    }
    return reach;
}

void CharacterActor::Describe(engine::Type<CharacterActor>& type) {
    type.Field("_spriteRenderer", &CharacterActor::_spriteRenderer)
        .Field("_characterShadowRenderer", &CharacterActor::_characterShadowRenderer)
        .Field("_hitEffect", &CharacterActor::_hitEffect)
        .Field("_hitDuration", &CharacterActor::_hitDuration)
        .Field("_invulnerabilityDuration", &CharacterActor::_invulnerabilityDuration)
        .Field("_blinkFrameDelay", &CharacterActor::_blinkFrameDelay)
        .Field("_fadeDuration", &CharacterActor::_fadeDuration)
        .Field("_winDelay", &CharacterActor::_winDelay)
        .Field("_isPeakingEnabled", &CharacterActor::_isPeakingEnabled)
        .Field("_peakDelay", &CharacterActor::_peakDelay)
        .Field("_peakFrequency", &CharacterActor::_peakFrequency)
        .Field("_peakDurationMin", &CharacterActor::_peakDurationMin)
        .Field("_peakDurationMax", &CharacterActor::_peakDurationMax)
        .Field("EventInteracted", &CharacterActor::EventInteracted)
        .Method("TriggerCharacterReact", &CharacterActor::TriggerCharacterReact)
        .Field("PlayerAttack", &CharacterActor::PlayerAttack)
        .Method("Win", &CharacterActor::Win)
        .Method("RemoveCharacter", &CharacterActor::RemoveCharacter)
        .Method("AnimationEnd", [](CharacterActor& self, const std::string& name) { self.AnimationEnd(name); });
}

engine::Event<CharacterData*>& CharacterActor::EventCharacterChange() { return *heroChanges; }

engine::Event<CharacterState>& CharacterActor::EventCharacterStateChange() { return *heroStateChanges; }

void CharacterActor::ReplaceCharacter(engine::Ref<CharacterData> character, CharacterSystem& system) {
    _system = system;
    // A change while the shown hero lies beaten shows no new hero.
    if (std::exchange(hasHero, true) && _character && !_character->isAlive) {
        if (_hitEffect) engine::Clone(*_hitEffect, {.position = engine::Vec3{}, .rotation = engine::Quat::Identity});
        ChangeState(CharacterState::DEATH);
        return;
    }
    _character = character;
    InitializeCharacter();
    if (!attack && (attack = object().GetComponent<CharacterAttack>())) attack->InitializeState(*this);
    EventCharacterChange().Raise(_character.Get());
    if (const engine::Ref<InputController> input = InputController::instance(); input && !listening) {
        input->EventDirectionInput.Add(this, &CharacterActor::OnDirectionInput);
        listening = true;
    }
    ChangeState(CharacterState::INTRO);
}

void CharacterActor::InitializeCharacter() {
    if (!rig) rig = object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    if (_spriteRenderer && !rigBody) rigBody = _spriteRenderer->sprite;
    // A hero with clips of its own plays them on the rig; one without shows its portrait, at half size.
    const bool animated = rig && _character && _character->animation;
    _animator = animated ? rig : engine::Ref<engine::Animator>();
    if (rig) rig->SetEnabled(animated);
    if (animated) rig->SetOverrides(_character->animation);
    transform().SetLocalScale(engine::Vec3::One * (animated || !_character ? 1.f : kPortraitScale));
    if (_spriteRenderer) _spriteRenderer->sprite = animated || !_character ? rigBody : _character->portrait;
    SetAlpha(1);
}

void CharacterActor::OnDestroy() {
    if (const engine::Ref<InputController> input = InputController::instance())
        input->EventDirectionInput.Remove(this, &CharacterActor::OnDirectionInput);
    if (session) session->RemoveStateChangeListener({this, &CharacterActor::OnGameStateChange});
    if (introInstance) engine::Destroy(*introInstance);
}

// The body stays clear until the first hero is put on.
void CharacterActor::OnCreate() {
    ShowShadow(false);
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    SetAlpha(0);
    session = engine::FindComponent<GameSession>();
    if (session) session->AddStateChangeListener({this, &CharacterActor::OnGameStateChange});
    EventInteracted.Add(this, [this] {
        if (_state == CharacterState::IDLE) StartPeak();
    });
}

void CharacterActor::ChangeState(CharacterState next) {
    if (_state == CharacterState::ATTACK && attack) attack->ExitState();
    if (_state == CharacterState::IDLE) ShowPeek(false);
    // However the special's wait ends (its aim, a bite, a hero change), the body's graph is told, also when the new
    // hero has no clips, so that it never holds a clip of the special that a later attack would wait behind.
    if (_state == CharacterState::SPECIAL && rig) rig->SetBool(CharacterAnimationParameterConstants::SPECIAL, false);
    _state = next;
    switch (next) {
        case CharacterState::INTRO: EnterIntro(); return;
        case CharacterState::IDLE:
            _isAttacked = false;
            _currentPeakDelay = _peakDelay;
            ShowPeek(_isPeaking);
            return;
        case CharacterState::ATTACK:
            if (attack) attack->EnterState();
            return;
        case CharacterState::HIT:
            if (_animator) _animator->SetBool(CharacterAnimationParameterConstants::HIT, true);
            hitLeft = _hitDuration;
            invulnerabilityLeft = _invulnerabilityDuration;
            blinkDelay = _blinkFrameDelay;
            _isInvulnerable = true;
            return;
        case CharacterState::DEATH:
            if (_animator) _animator->SetBool(CharacterAnimationParameterConstants::DEATH, true);
            fadeLeft = _fadeDuration;
            if (!_animator) AnimationEnd("Death");
            return;
        case CharacterState::SPECIAL:
            if (_animator) _animator->SetBool(CharacterAnimationParameterConstants::SPECIAL, true);
            return;
    }
}

// The board stands still, the hero hidden and the child's input off, while the hero's intro plays; a hero without
// one is on at once, and the game's clock runs, unless the game is paused: its return gives the clock back.
void CharacterActor::EnterIntro() {
    _isIntroComplete = false;
    clockOwedAtPlayOn = false;
    if (!_character || !_character->_introSequence) {
        engine::Time::SetFixedStep(GameTime::kRunningStep);
        if (!_isGamePaused) engine::Time::SetScale(GameTime::kRunningScale);
        OnIntroSequenceComplete();
        return;
    }
    if (const engine::Ref<InputController> input = InputController::instance()) input->DisableInput();
    if (introInstance) engine::Destroy(*introInstance);
    engine::SceneObject& made = engine::Clone(*_character->_introSequence, {.position = engine::Vec3{}});
    introInstance = made;
    if (!hidden) HideCharacter();
    const engine::Ref<PlayableSequence> sequence = made.GetComponent<PlayableSequence>();
    if (sequence) sequence->PlaySequence({this, &CharacterActor::OnIntroSequenceComplete});
    // After the play, so that a sequence that stops the clock its own way still leaves the board standing.
    if (introInstance) engine::Time::SetScale(0);
    if (!sequence) OnIntroSequenceComplete();
}

// The input that the intro turned off comes back with its end: a sequence made from a template has no binding to
// the scene's input that could do it.
void CharacterActor::OnIntroSequenceComplete() {
    const bool played = bool(introInstance);
    // An entrance that another state cut into still gives back what it held: the hero, the input and the clock.
    if (_state != CharacterState::INTRO && !played) return;
    if (introInstance) engine::Destroy(*introInstance);
    introInstance = {};
    _isIntroComplete = true;
    _isDead = false;
    // A hero that was never hidden is not shown again, which would lift its alpha past 1; its shadow still comes.
    if (hidden) {
        ShowCharacter();
    } else {
        ShowShadow(true);
    }
    if (played) {
        if (const engine::Ref<InputController> input = InputController::instance()) input->EnableInput();
        // Within a pause the entrance may have ended on its own clock (the app put away and brought back), and the
        // pause saved the entrance's hold: the game's return would give back a board that stands for good.
        if (_isGamePaused)
            clockOwedAtPlayOn = true;
        else
            engine::Time::SetScale(1);
    }
    if (_state == CharacterState::INTRO) ChangeState(CharacterState::IDLE);
}

void CharacterActor::OnGameStateChange(GameState state) {
    if (state == GameState::PAUSED) _isGamePaused = true;
    if (state != GameState::STARTED) return;
    _isGamePaused = false;
    // Told after the pause has given back what it saved: only the entrance's own hold (0) is lifted, never a clock
    // that the pause saved from before the entrance, nor a lesson's.
    if (std::exchange(clockOwedAtPlayOn, false) && engine::Time::Scale() == 0)
        engine::Time::SetScale(GameTime::kRunningScale);
}

void CharacterActor::OnDirectionInput(Direction) {
    if (_state == CharacterState::IDLE) _isAttacked = true;
    // The swipe that aims the special is no attack.
    if (_state == CharacterState::SPECIAL) ChangeState(CharacterState::IDLE);
}

void CharacterActor::AnimationEnd(const std::string& animationClipName) {
    if (animationClipName == "Win") {
        Timer& delay = object().AddComponent<Timer>();
        delay.EventTimerEnd.Add(this, [this] { PlayerWin(); });
        delay.StartTimer(_winDelay, false);
    } else if (animationClipName == "Death") {
        PlayerDeath();
    }
}

void CharacterActor::Damage(int) {
    if (_hitEffect) engine::Clone(*_hitEffect, transform());
    ChangeState(CharacterState::HIT);
}

void CharacterActor::Dead() {
    _isInvulnerable = true;
    ChangeState(CharacterState::DEATH);
}

void CharacterActor::OnSpecialCharging() {
    if (_state == CharacterState::DEATH) return;
    ChangeState(CharacterState::SPECIAL);
}

// A hide and a show cancel out: each moves the body's alpha by one.
void CharacterActor::HideCharacter() {
    if (_spriteRenderer) _spriteRenderer->color.a -= 1;
    hidden = true;
    ShowShadow(false);
}

void CharacterActor::ShowCharacter() {
    if (_spriteRenderer) _spriteRenderer->color.a += 1;
    hidden = false;
    ShowShadow(true);
}

void CharacterActor::Frenzy() {
    if (_animator) _animator->SetTrigger(CharacterAnimationParameterConstants::SPECIAL);
}

void CharacterActor::Win() {
    if (_animator) {
        _animator->SetTrigger(CharacterAnimationParameterConstants::WIN);
    } else {
        AnimationEnd("Win");
    }
}

void CharacterActor::Pause() {
    if (_animator) _animator->speed = 0;
}

void CharacterActor::Resume() {
    if (_animator) _animator->speed = 1;
}

void CharacterActor::OnUpdate() {
    if (_state == CharacterState::ATTACK) RunAttack();
    if (_state == CharacterState::IDLE) RunIdle();
    if (_state == CharacterState::IDLE && _isAttacked) ChangeState(CharacterState::ATTACK);
    if (_state == CharacterState::HIT) {
        hitLeft -= engine::Time::Delta();
        if (hitLeft <= 0) ChangeState(CharacterState::IDLE);
    }
    if (_state == CharacterState::DEATH && fadeLeft > 0) {
        fadeLeft -= engine::Time::UnscaledDelta();
        SetAlpha(std::max(fadeLeft, 0.f) / _fadeDuration);
    }
    if (invulnerabilityLeft > 0 && engine::Time::Scale() > 0) Blink();
}

void CharacterActor::RunAttack() {
    if (attack) attack->ExecuteState();
    if (!attack || attack->ConditionToIdle()) ChangeState(CharacterState::IDLE);
}

void CharacterActor::RunIdle() {
    if (!_isPeakingEnabled) return;
    if (_currentPeakDelay > 0) {
        _currentPeakDelay -= engine::Time::Delta();
        return;
    }
    if (_isPeaking) {
        _peakDuration -= engine::Time::Delta();
        if (_peakDuration <= 0) EndPeak();
        return;
    }
    if (peekDraws.Range(0.f, kPercent) <= _peakFrequency) StartPeak();
}

void CharacterActor::StartPeak() {
    if (_animator && _animator->enabled()) {
        _animator->SetBool(CharacterAnimationParameterConstants::PEAK, true);
        const bool left = _peakBias + 0.5f >= peekDraws.Range(0.f, 1.f);
        _animator->SetInteger(CharacterAnimationParameterConstants::HORIZONTAL, left ? -1 : 1);
        _peakBias = left ? -kPeekLean : kPeekLean;
    }
    SetPeaking(true);
    _peakDuration = peekDraws.Range(_peakDurationMin, _peakDurationMax);
}

void CharacterActor::EndPeak() {
    if (!_animator) return;
    _animator->SetBool(CharacterAnimationParameterConstants::PEAK, false);
    _animator->SetInteger(CharacterAnimationParameterConstants::HORIZONTAL, 0);
    _peakDuration = 0;
    SetPeaking(false);
    _currentPeakDelay = _peakDelay;
}

// A peek outlasts the idle state that it began in: it ends only once the hero has stood idle again for its quiet time.
// Its flag is up on the graph only while the hero stands idle, though. A graph may take its peek from any clip while
// "Peak" is set, and an attack waits for the graph to come back to rest, so a flag left up through an attack would hold
// the hero in it for good, and every later swipe would be lost.
void CharacterActor::ShowPeek(bool shown) {
    if (_animator) _animator->SetBool(CharacterAnimationParameterConstants::PEAK, shown);
}

void CharacterActor::SetPeaking(bool peaking) {
    _isPeaking = peaking;
    if (_animator) _animator->SetBool(CharacterAnimationParameterConstants::PEAK, peaking);
}

// A hidden hero (a special's scene plays on the stopped clock, which still counts frames) stays hidden: the blink
// leaves its body alone, and the blink's end leaves it clear for the show to give it back whole.
void CharacterActor::Blink() {
    invulnerabilityLeft -= engine::Time::Delta();
    if (blinkDelay > 0 && --blinkDelay <= 0) {
        blinkDelay = _blinkFrameDelay;
        if (!hidden) SetAlpha(_spriteRenderer && _spriteRenderer->color.a == 1 ? kBlinkAlpha : 1);
    }
    if (invulnerabilityLeft > 0) return;
    _isInvulnerable = false;
    SetAlpha(hidden ? 0 : 1);
    if (_system && _state != CharacterState::DEATH) _system->OnInvulnerabilityEnd();
}

void CharacterActor::ShowShadow(bool shown) {
    if (_characterShadowRenderer) _characterShadowRenderer->SetEnabled(shown);
}

void CharacterActor::SetAlpha(float alpha) {
    if (_spriteRenderer) _spriteRenderer->color = engine::Color{1, 1, 1, alpha};
}

}  // namespace Wobbletons
