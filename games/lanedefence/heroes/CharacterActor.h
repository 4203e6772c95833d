#pragma once

#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Wobbletons {

class CharacterAttack;
class CharacterData;
class CharacterSystem;
class GameSession;

enum class CharacterState { INTRO = 0, IDLE = 1, ATTACK = 2, SPECIAL = 3, DEATH = 4, HIT = 5 };

/// How far an attack's projectile flies, in tiles, and whether it flies on through enemies.
struct ProjectileReach {
    int range = 1;
    bool piercing = false;

    /// The range's fraction is dropped, and it is at least one tile. A full range of exactly 1 adds ten tiles, and
    /// pierces.
    static ProjectileReach Of(float attackRange, float fullRange);
    bool operator==(const ProjectileReach&) const = default;
};

/// The active hero on the centre tile. A swipe towards a lane attacks along it, in the `CharacterAttack` state on
/// the same object. A hit makes the hero blink, untouchable for a while; the last one makes it fade.
class CharacterActor final : public engine::Component, public IAnimationEndListener, public IPausable {
public:
    static void Describe(engine::Type<CharacterActor>& type);
    /// Told of every hero an actor takes, for the whole launch.
    static engine::Event<CharacterData*>& EventCharacterChange();
    /// A hero's change of state, for the whole launch. Nothing raises it: the actor's states speak to the hero's
    /// graph and to the systems directly, so a listener hears nothing until something does.
    static engine::Event<CharacterState>& EventCharacterStateChange();

    /// Puts the hero on the actor and starts its entrance.
    void ReplaceCharacter(engine::Ref<CharacterData> character, CharacterSystem& system);
    /// Tells the hero widgets that no hero is shown.
    void RemoveCharacter() { EventCharacterChange().Raise(nullptr); }
    void Damage(int damage);
    void Dead();
    void Win();
    void Frenzy();
    /// Waits in its special state for the special's aim.
    void OnSpecialCharging();
    void HideCharacter();
    void ShowCharacter();
    /// The end of the hero's intro: the hero shows, and the game's clock runs unless the game is paused.
    void OnIntroSequenceComplete();
    bool isIntroComplete() const { return _isIntroComplete; }
    /// A poke: an idle hero peeks at once.
    void TriggerCharacterReact() { EventInteracted.Raise(); }
    /// Starts a peek to a side, leaning towards the side not taken last; ends it after its drawn time.
    void StartPeak();
    void EndPeak();
    bool isPeaking() const { return _isPeaking; }

    void AnimationEnd(const std::string& animationClipName) override;
    void Pause() override;
    void Resume() override;

    CharacterState state() const { return _state; }
    bool isHidden() const { return hidden; }
    bool isInvulnerable() const { return _isInvulnerable; }
    /// Set as the team's health runs out; the next intro clears it.
    bool isDead() const { return _isDead; }
    void setDead(bool dead) { _isDead = dead; }
    CharacterData* character() const { return _character.Get(); }
    /// The rig's, while the hero has clips of its own.
    engine::Ref<engine::Animator> animator() const { return _animator; }

    engine::Ref<engine::SpriteRenderer>
        _spriteRenderer;  ///< The body, which blinks and fades; the object's own when unset.
    /// May be absent. The shadow under the hero, on a `CharacterShadow`: shown with the hero, from its entrance on.
    engine::Ref<engine::SpriteRenderer> _characterShadowRenderer;
    engine::Ref<engine::SceneObject> _hitEffect;  ///< May be absent.
    float _hitDuration = 0.4f;
    float _invulnerabilityDuration = 1;
    int _blinkFrameDelay = 4;
    float _fadeDuration = 1;
    float _winDelay = 1;            ///< Real seconds between the win clip's end and the news of the win.
    bool _isPeakingEnabled = true;  ///< The idle hero peeks now and then.
    float _peakDelay = 2;           ///< Quiet seconds before peeks may start, counted again after each.
    float _peakFrequency = 0;       ///< Percent chance a frame, once the quiet time is over, that a peek starts.
    float _peakDurationMin = 1;
    float _peakDurationMax = 2;

    engine::Event<> EventInteracted;
    engine::Callback<> PlayerWin;
    engine::Callback<> PlayerDeath;
    engine::Event<Direction> PlayerAttack;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void ChangeState(CharacterState next);
    void EnterIntro();
    void OnGameStateChange(GameState state);
    void OnDirectionInput(Direction direction);
    void RunAttack();
    void RunIdle();
    void SetPeaking(bool peaking);
    void ShowPeek(bool shown);
    void InitializeCharacter();
    void Blink();
    void SetAlpha(float alpha);
    void ShowShadow(bool shown);

    engine::Ref<CharacterData> _character;
    engine::Ref<CharacterSystem> _system;
    engine::Ref<engine::Animator> _animator;  ///< The rig's, while the hero has clips of its own.
    engine::Ref<engine::Animator> rig;
    engine::Ref<engine::Sprite> rigBody;
    engine::Ref<CharacterAttack> attack;  ///< May be absent: the hero then never attacks.
    engine::Ref<engine::SceneObject> introInstance;
    engine::Ref<GameSession> session;  ///< Whose pause the intro's end respects.
    CharacterState _state = CharacterState::INTRO;
    float hitLeft = 0;
    float invulnerabilityLeft = 0;
    int blinkDelay = 0;
    float fadeLeft = 0;
    float _currentPeakDelay = 2;
    float _peakDuration = 0;
    float _peakBias = 0;
    bool _isPeaking = false;
    bool _isInvulnerable = false;
    bool _isDead = false;
    bool _isAttacked = false;
    bool _isIntroComplete = false;
    bool _isGamePaused = false;
    bool clockOwedAtPlayOn = false;  ///< An entrance ended in a pause, which may have saved its hold of the board.
    bool listening = false;
    bool hasHero = false;
    bool hidden = false;
    /// The peeks draw apart from the game's stream, so that a look never changes the course of a level.
    engine::RandomStream peekDraws{kPeekSeedValue};
    static constexpr std::uint64_t kPeekSeedValue = 7;
};

}  // namespace Wobbletons
