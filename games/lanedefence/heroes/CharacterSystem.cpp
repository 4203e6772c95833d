/*
 * Runs the team through a level: which hero is in play, the health they share, and the sounds and
 * events that go with both. `InitializeSystem` settles the team and clones the actor,
 * `StartSystem` then hands it the first hero and connects its callbacks, and `ShutdownSystem`
 * destroys it. Changes of hero arrive by tap, by turn or by direct call and meet in `PutInPlay`.
 * Damage goes through the shared health first and reaches the actor afterwards; a death comes back
 * through `OnCharacterDeath`, which ends the game. `_isGameOver` blocks further changes and
 * `_isDead` keeps the death from running twice.
 */
#include "games/lanedefence/heroes/CharacterSystem.h"

#include <algorithm>

#include "container/Platform.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/heroes/AttackSystem.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/session/CameraController.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Quat.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"

namespace Wobbletons {
namespace {
constexpr float kHitShake = 0.1f;  // Intensity and seconds alike.
constexpr float kShieldShake = 0.05f;
void PlayOnce(const engine::Ref<engine::AudioSource>& player, const engine::Ref<AudioClipVariation>& sounds) {
    if (!player || !sounds) return;
    if (const engine::Ref<engine::AudioClip> clip = sounds->GetRandomClipVariation()) player->PlayOneShot(clip);
}

void PlayClip(const engine::Ref<engine::AudioSource>& player, const engine::Ref<engine::AudioClip>& clip) {
    if (player && clip) player->PlayOneShot(clip);
}
}  // namespace

void CharacterSystem::Describe(engine::Type<CharacterSystem>& type) {
    type.Field("_health", &CharacterSystem::_health)
        .Field("_characterTemplate", &CharacterSystem::_characterTemplate)
        .Field("_audioPlayer", &CharacterSystem::_audioPlayer)
        .Field("_audioAttackVariation", &CharacterSystem::_audioAttackVariation)
        .Field("_audioLoseVariation", &CharacterSystem::_audioLoseVariation)
        .Field("_eventDamage", &CharacterSystem::_eventDamage)
        .Field("_eventHealthChanged", &CharacterSystem::_eventHealthChanged)
        .Field("_eventAnimationWinComplete", &CharacterSystem::_eventAnimationWinComplete)
        .Field("_eventDamageInvulnerable", &CharacterSystem::_eventDamageInvulnerable)
        .Field("_characterList", &CharacterSystem::_characterList)
        .Field("_cooldown", &CharacterSystem::_cooldown)
        .Field("_eventChange", &CharacterSystem::_eventChange)
        .Field("EventCharacterListUpdate", &CharacterSystem::EventCharacterListUpdate)
        .Field("_vfxShieldHit", &CharacterSystem::_vfxShieldHit)
        .Field("_vfxPoofTemplate", &CharacterSystem::_vfxPoofTemplate)
        .Field("_characterFrenzyMode", &CharacterSystem::_characterFrenzyMode)
        .Field("_isChangeStop", &CharacterSystem::_isChangeStop)
        .Method("SelectCharacter", &CharacterSystem::SelectCharacter)
        .Method("ChangeToNextCharacter", &CharacterSystem::ChangeToNextCharacter)
        .Method("ChangeCharacter", &CharacterSystem::ChangeCharacter)
        .Method("LockCharacter", &CharacterSystem::LockCharacter)
        .Method("UnlockCharacter", &CharacterSystem::UnlockCharacter)
        .Method("ReceiveDamage", &CharacterSystem::ReceiveDamage)
        .Method("Heal", &CharacterSystem::Heal)
        .Method("OnEndGame", &CharacterSystem::OnEndGame)
        .Method("OnFrenzyMode", &CharacterSystem::OnFrenzyMode)
        .Method("CharacterReact", &CharacterSystem::CharacterReact)
        .Method("OnSpecialSkillCharging", &CharacterSystem::OnSpecialSkillCharging)
        .Method("OnSpecialSkillActivated", &CharacterSystem::OnSpecialSkillActivated)
        .Method("OnSpecialSkillCompleted", &CharacterSystem::OnSpecialSkillCompleted)
        .Method("PlayWinAudio", &CharacterSystem::PlayWinAudio);
}

void CharacterSystem::InitializeSystem(GameSession& session) {
    health = TeamHealth(_health);
    _isDead = false;
    _isGameOver = false;
    _session = session;
    // Set before the team is taken, because `TakeTheChosenTeam` checks whether this hero is among
    // the chosen and may replace it.
    _activeCharacter = session.GetSessionData().character;
    TakeTheChosenTeam();
    // Runs after the team is settled, so that the cooldowns cleared are those of the heroes who
    // will play.
    ComeInRested();
    // An actor of an earlier run goes at once, so that it does not stand in the scene beside the
    // new one.
    if (_actor) engine::DestroyNow(_actor->object());
    if (!_characterTemplate) return;
    engine::SceneObject& made = engine::Clone(*_characterTemplate, {.parent = transform(), .position = engine::Vec3{}});
    _actor = made.GetComponent<CharacterActor>();
}

// The team that the child chose on the title plays, in its places. The level's hero leads it when it was chosen;
// otherwise the first chosen hero does.
void CharacterSystem::TakeTheChosenTeam() {
    const engine::Ref<CharacterLoadoutData> loadout = GetComponent<CharacterLoadoutData>();
    if (!loadout) return;
    // The lookup uses the list as it stands, so it must still hold the heroes that may be chosen;
    // the chosen team replaces it a few steps on. The loadout keeps its own copy.
    loadout->Initialize(_characterList);
    CharacterTeam chosen = loadout->LoadTeam();
    if (chosen.empty()) return;
    _characterList = std::move(chosen);
    if (std::ranges::find(_characterList, _activeCharacter) != _characterList.end()) return;
    _activeCharacter = _characterList.front();
    _activeCharacter->LoadAnimations();
}

// A change's cooldown never runs down within its level, but the shared hero assets outlast the level: each level's
// team starts with every hero free to come in.
void CharacterSystem::ComeInRested() {
    for (const engine::Ref<CharacterData>& hero : _characterList)
        if (hero) hero->changeCooldown = 0;
}

void CharacterSystem::StartSystem(GameSession&) {
    AttackSystem* attacks = _session ? _session->GetSessionSystem<AttackSystem>() : nullptr;
    _isReady = true;
    const auto place = std::ranges::find(_characterList, _activeCharacter);
    // A hero outside the list counts as place 0, so `ChangeToNextCharacter` would look at place 1
    // next.
    _currentCharacterIndex = place == _characterList.end() ? 0 : static_cast<int>(place - _characterList.begin());
    if (_actor) {
        _actor->ReplaceCharacter(_activeCharacter, *this);
        // The strike goes out before its sound.
        if (attacks) _actor->PlayerAttack.Add(attacks, &AttackSystem::PlayerAttack);
        _actor->PlayerAttack.Add(this, &CharacterSystem::Attack);
        _actor->PlayerWin = {this, &CharacterSystem::OnCharacterWin};
        _actor->PlayerDeath = {this, &CharacterSystem::OnCharacterDeath};
    }
    if (_activeCharacter && _activeCharacter->_vfxFrenzyModeActivation && _characterFrenzyMode)
        engine::Clone(*_activeCharacter->_vfxFrenzyModeActivation,
                      {.parent = _characterFrenzyMode->transform(), .position = engine::Vec3{}});
    // The team goes out before the hero, so a listener that marks the active one already has the
    // places.
    EventCharacterListUpdate.Raise(_characterList);
    if (_activeCharacter) {
        EventCharacterChange.Raise(*_activeCharacter);
        PlayClip(_audioPlayer, _activeCharacter->audioIntro());
    }
    poofPaused = false;
    if (_vfxPoofTemplate) _vfxProofCopy = engine::Clone(*_vfxPoofTemplate);
}

void CharacterSystem::AddCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterListUpdate.Add(std::move(listener));
}

void CharacterSystem::RemoveCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterListUpdate.Remove(listener);
}

// Only a poof still under way is paused, so that the game's return does not start a finished one again.
void CharacterSystem::Pause() {
    const engine::Ref<engine::ParticleSystem> particles =
        _vfxProofCopy ? _vfxProofCopy->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles || !particles->IsAlive()) return;
    particles->Pause();
    poofPaused = true;
}

void CharacterSystem::Resume() {
    const engine::Ref<engine::ParticleSystem> particles =
        _vfxProofCopy ? _vfxProofCopy->GetComponent<engine::ParticleSystem>() : nullptr;
    // The exchange lowers the flag as it reads it, so a second `Resume` without a pause between
    // starts nothing.
    if (particles && std::exchange(poofPaused, false)) particles->Play();
}

void CharacterSystem::ShutdownSystem(GameSession&) {
    _isReady = false;
    if (_actor) engine::Destroy(_actor->object());
    _actor = {};
}

void CharacterSystem::SelectCharacter(engine::Ref<engine::SceneObject> characterIconObject) {
    if (_isGameOver || !characterIconObject || !_actor || _actor->isHidden()) return;
    if (_isChangeStop && _isChangeStop->GetValue() != 0) return;
    const engine::Ref<ICharacterData> icon = characterIconObject->GetComponent<ICharacterData>();
    const engine::Ref<CharacterData> wanted = icon ? icon->characterData() : engine::Ref<CharacterData>();
    if (!wanted || wanted->changeCooldown > 0) return;
    const int slot = PlaceToComeInFrom(*wanted);
    if (slot < 0) return;
    _currentCharacterIndex = slot;
    // The cooldown goes to the hero who leaves, so it must be set before `PutInPlay` changes
    // `_activeCharacter`. Tapping B while A plays puts `_cooldown` on A, and a later tap on A is
    // refused while that is above 0.
    if (_activeCharacter) _activeCharacter->changeCooldown = _cooldown;
    PutInPlay(wanted);
}

// The first place that holds the hero counts: while locked, only the hero in the third place can come in.
int CharacterSystem::PlaceToComeInFrom(const CharacterData& hero) const {
    for (int slot = 0; slot < static_cast<int>(_characterList.size()); ++slot) {
        const engine::Ref<CharacterData>& placed = _characterList[slot];
        // Heroes are matched by object, not by id, and being dead or already in play rules a hero
        // out.
        if (placed != &hero || !placed->isAlive || placed == _activeCharacter) continue;
        // Slots count from 0: while locked, a hero at slot 1 gives -1 and one at slot 2 gives 2.
        return slot != 2 && _isLocked ? -1 : slot;
    }
    return -1;
}

// Follows the cooldown and place rules of `SelectCharacter`, but does not look at `_isChangeStop`
// or at a hidden actor, so a yes here can still meet a refusal there.
bool CharacterSystem::MayAnyHeroComeIn() const {
    return !_isGameOver && !_isDead &&
           std::ranges::any_of(_characterList, [this](const engine::Ref<CharacterData>& hero) {
               return hero && hero->changeCooldown <= 0 && PlaceToComeInFrom(*hero) >= 0;
           });
}

void CharacterSystem::ChangeToNextCharacter() {
    if (_isGameOver) return;
    const int count = static_cast<int>(_characterList.size());
    // From place 2 of 3 the search visits 0, 1 and then 2 again, so a lone living hero is put in
    // play anew. An empty list skips the loop, which keeps the remainder from dividing by zero.
    // Cooldowns and the lock are not consulted.
    for (int step = 1; step <= count; ++step) {
        const int slot = (_currentCharacterIndex + step) % count;
        const engine::Ref<CharacterData>& hero = _characterList[slot];
        if (!hero || !hero->isAlive) continue;
        _currentCharacterIndex = slot;
        PutInPlay(hero);
        return;
    }
}

// Accepts a hero from outside the list too; `_currentCharacterIndex` stays as it was, so the next
// turn counts from the old place.
void CharacterSystem::ChangeCharacter(engine::Ref<CharacterData> character) {
    if (character && !_isGameOver) PutInPlay(character);
}

// The hero must not be null, as the event dereferences it. The actor and `_activeCharacter` are
// changed before the events, so listeners that ask back find the new hero.
void CharacterSystem::PutInPlay(engine::Ref<CharacterData> hero) {
    if (_actor) _actor->ReplaceCharacter(hero, *this);
    _activeCharacter = hero;
    EventCharacterChange.Raise(*hero);
    _eventChange.Raise();
}

void CharacterSystem::ReceiveDamage() {
    if (!_actor) return;
    // A hit that costs no health ends here; the shield's event and shake follow only while the
    // health reports a shield.
    if (!health.Hurt(1)) {
        if (health.Shielded()) {
            _eventDamageInvulnerable.Raise();
            if (_vfxShieldHit)
                engine::Clone(*_vfxShieldHit, {.position = transform().position(), .rotation = engine::Quat::Identity});
            CameraController::instance().Shake(kShieldShake, kShieldShake);
        }
        return;
    }
    _eventDamage.Raise();
    _eventHealthChanged.Raise(health.current());
    if (_activeCharacter) PlayClip(_audioPlayer, _activeCharacter->audioDeath());
    CameraController::instance().Shake(kHitShake, kHitShake);
    // With 2 left the hit leaves 1 and the actor reacts to it; the next one leaves 0 and falls
    // through to the death.
    if (health.current() >= 1) {
        _actor->Damage(1);
        return;
    }
    if (std::exchange(_isDead, true)) return;
    // A death without an animation ends the game at once, and the actor with it.
    _actor->setDead(true);
    // Marked before `Dead`, which may run `OnCharacterDeath` and end the game before it returns.
    if (_activeCharacter) _activeCharacter->isAlive = false;
    _actor->Dead();
}

void CharacterSystem::Heal(int healthAmount) {
    // `_health` is the full amount that the level began with; at full health no event goes out.
    if (health.current() >= _health) return;
    health.Heal(healthAmount);
    _eventHealthChanged.Raise(health.current());
}

void CharacterSystem::OnEndGame() {
    _isGameOver = true;
    if (_actor) _actor->Win();
}

void CharacterSystem::OnFrenzyMode() {
    if (_actor) _actor->Frenzy();
}

void CharacterSystem::CharacterReact() {
    if (_actor) _actor->TriggerCharacterReact();
}

void CharacterSystem::OnCharacterWin() { _eventAnimationWinComplete.Raise(); }

void CharacterSystem::PlayWinAudio() {
    if (_activeCharacter) PlayClip(_audioPlayer, _activeCharacter->audioWin());
}

void CharacterSystem::OnSpecialSkillCharging() {
    if (_actor) _actor->OnSpecialCharging();
}

// Hiding also blocks `SelectCharacter` until the actor is shown again.
void CharacterSystem::OnSpecialSkillActivated() {
    if (_actor) _actor->HideCharacter();
}

void CharacterSystem::OnSpecialSkillCompleted() {
    if (_actor) _actor->ShowCharacter();
}

// Connected after the attack system's handler in `StartSystem`; the direction makes no difference
// to the sound.
void CharacterSystem::Attack(Direction) { PlayOnce(_audioPlayer, _audioAttackVariation); }

void CharacterSystem::OnCharacterDeath() {
    PlayOnce(_audioPlayer, _audioLoseVariation);
    if (_session) _session->EndGame(-1);
}

// A developer's key: A hurts the team, with the debug console on only.
void CharacterSystem::OnUpdate() {
    // `_isReady` confines the key to the time between start and shutdown.
    if (_isReady && OrvantContainer::AppPlatform::Platform::IsDebug() && engine::Input::KeyDown(engine::Key::A))
        ReceiveDamage();
}

}  // namespace Wobbletons
