#pragma once

#include <vector>
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "games/lanedefence/heroes/TeamHealth.h"
#include "games/lanedefence/session/GameState.h"

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace Wobbletons {

class AudioClipVariation;
namespace Attribute {
class AttributeBase;
}

class CharacterActor;
class CharacterData;

/// The hero team: the active hero on the centre tile and the health that the three share. A level is lost when the
/// health runs out, and a won level's stars are what is left of it.
class CharacterSystem final : public engine::Component,
                              public IGameSessionSystem,
                              public ICharacterListUpdateHandler,
                              public IPausable {
public:
    static void Describe(engine::Type<CharacterSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;
    /// The team is told once, as the level starts.
    void AddCharacterListUpdateListener(CharacterListHandler listener) override;
    void RemoveCharacterListUpdateListener(CharacterListHandler listener) override;
    /// The poof holds still while the game does.
    void Pause() override;
    void Resume() override;

    /// One point off the team's health, unless the hero is still blinking from the last hit or shielded.
    void ReceiveDamage();
    /// Only below full health; the amount is added whole, so the health may pass its maximum.
    void Heal(int healthAmount);
    /// Starts the hero's win, whose end is told through `_eventAnimationWinComplete`. The hero who cheers stays in
    /// play: a new hero would drop the win's clip, and with it the level's result.
    void OnEndGame();
    /// The hero's cheer as a frenzy begins.
    void OnFrenzyMode();
    void OnCharacterWin();
    /// A poke: an idle hero peeks.
    void CharacterReact();
    /// One of the hero in play's win sounds, where it has any.
    void PlayWinAudio();
    /// The special's press: the hero waits for its aim instead of attacking.
    void OnSpecialSkillCharging();
    void OnSpecialSkillActivated();
    void OnSpecialSkillCompleted();
    void OnCharacterDeath();
    /// The hero's blink after a hit has ended.
    void OnInvulnerabilityEnd() { health.EndHitInvulnerability(); }
    /// A raised shield takes every hit until it is lowered, whatever the blink after a hit does.
    void SetShield(bool raised) { health.SetShield(raised); }
    bool isShieldOn() const { return health.Shielded(); }

    int currentHealth() const { return health.current(); }
    CharacterActor* actor() const { return _actor.Get(); }
    engine::SceneObject* poof() const { return _vfxProofCopy.Get(); }

    /// A change asked for by tapping a portrait: refused once the win has begun, and for a hero that is beaten, in
    /// play, cooling down or, while locked, not in the team's third place.
    void SelectCharacter(engine::Ref<engine::SceneObject> characterIconObject);
    /// Whether some hero of the team may still come in, now or once the hero in play shows and changes are let be.
    bool MayAnyHeroComeIn() const;
    /// Whether the level has ended for its heroes: its win has begun, or its team has fallen, and none comes in again.
    bool AreChangesOver() const { return _isGameOver || _isDead || !_actor; }
    /// The next living hero of the team, wrapping round; the one in play when it is the only one left.
    void ChangeToNextCharacter();
    void ChangeCharacter(engine::Ref<CharacterData> character);
    void LockCharacter() { _isLocked = true; }
    void UnlockCharacter() { _isLocked = false; }
    CharacterData* activeCharacter() const { return _activeCharacter.Get(); }

    /// Plays a random attack sound.
    void Attack(Direction direction);

    int _health = 3;
    /// The team, by place. With a `CharacterLoadoutData` beside it, these are the heroes that the child may choose
    /// among, and the stored team plays.
    std::vector<engine::Ref<CharacterData>> _characterList;
    float _cooldown = 10;                           ///< Given to the hero changed away from; it never runs down.
    engine::Ref<engine::AudioSource> _audioPlayer;  ///< May be absent: the team is silent.
    engine::Ref<AudioClipVariation> _audioAttackVariation;
    engine::Ref<AudioClipVariation> _audioLoseVariation;
    engine::Ref<engine::SceneObject> _characterTemplate;  ///< Carries a `CharacterActor`.
    engine::Ref<engine::SceneObject> _vfxShieldHit;       ///< May be absent; shown where the shield takes a hit.
    engine::Ref<engine::SceneObject> _vfxPoofTemplate;    ///< May be absent; made once as the level starts.
    /// May be absent. The hero in play's frenzy visual is made under it as the level starts.
    engine::Ref<engine::SceneObject> _characterFrenzyMode;
    /// May be absent. Hero changes are refused while its value is not 0.
    engine::Ref<Attribute::AttributeBase> _isChangeStop;
    engine::Event<> _eventDamage;
    engine::Event<int> _eventHealthChanged;
    engine::Event<> _eventAnimationWinComplete;
    engine::Event<> _eventDamageInvulnerable;  ///< A hit that the shield took.
    /// The hero in play, as the level starts and at every change.
    engine::Event<CharacterData&> EventCharacterChange;
    /// The team, as the level starts.
    engine::Event<const CharacterTeam&> EventCharacterListUpdate;
    engine::Event<> _eventChange;

private:
    void OnUpdate() override;
    void PutInPlay(engine::Ref<CharacterData> hero);
    void TakeTheChosenTeam();
    void ComeInRested();
    /// The first place of the team from which `hero` may come in, or -1.
    int PlaceToComeInFrom(const CharacterData& hero) const;

    TeamHealth health{3};
    engine::Ref<CharacterActor> _actor;
    engine::Ref<CharacterData> _activeCharacter;
    engine::Ref<GameSession> _session;
    engine::Ref<engine::SceneObject> _vfxProofCopy;
    bool poofPaused = false;
    bool _isDead = false;
    bool _isGameOver = false;  ///< The win has begun: no hero comes in any more.
    bool _isLocked = false;
    int _currentCharacterIndex = 0;
    bool _isReady = false;
};

}  // namespace Wobbletons
