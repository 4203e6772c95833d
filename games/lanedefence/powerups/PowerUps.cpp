/*
 * Drops collectable items where enemies die and carries out what the collected kind does: a heal,
 * a shield or star mode for the enemies. PowerUpSystem gathers the kinds from its own object's
 * hierarchy, counts kills, then has a randomly picked kind clone an item and hands that item
 * ActivatePowerUp as its callback. A hit on the item runs the callback, which activates the picked
 * kind; an item that outlives its time only leaves the system's list. InitializeSystem has to run
 * before StartSystem, because it fills the list of kinds that StartSystem readies.
 */
#include "games/lanedefence/powerups/PowerUps.h"

#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/MovingTiles.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/Timer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {
constexpr float kCooldownSeconds = 1;

// IPowerUp is not itself a Component, so the lists hold component references and this casts across
// to the interface. It gives null for an empty reference and for a component that is no power-up,
// which is why callers test the result.
IPowerUp* AsPowerUp(const engine::Ref<engine::Component>& component) {
    return component ? dynamic_cast<IPowerUp*>(component.Get()) : nullptr;
}
}  // namespace

// Content data sets these fields by the quoted names, so renaming one here means renaming it in
// the data too.
void PowerUpData::Describe(engine::Type<PowerUpData>& type) {
    type.Field("_powerupName", &PowerUpData::_powerupName).Field("_powerUpIcon", &PowerUpData::_powerUpIcon);
}

void PowerUpEffect::Describe(engine::Type<PowerUpEffect>& type) {
    type.Field("_spriteIcon", &PowerUpEffect::_spriteIcon)
        .Field("_vfxActivate", &PowerUpEffect::_vfxActivate)
        .Method("StopSequence", &PowerUpEffect::StopSequence)
        .Method("Damage", &PowerUpEffect::Damage);
}

// SetExpiryTime has to come after this, which would otherwise switch off the timer just started;
// PlaySequence needs the animator found here.
void PowerUpEffect::OnCreate() {
    _isTimerActive = false;
    _animation = object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
}

void PowerUpEffect::SetPowerUpData(engine::Ref<PowerUpData> data) {
    _powerUpData = data;
    if (_spriteIcon && data) _spriteIcon->sprite = data->_powerUpIcon;
}

// The callback is only stored here. StopSequence runs it when the item is collected, not when the
// animation ends.
void PowerUpEffect::PlaySequence(engine::Callback<> callback) {
    _onSequenceEndCallback = callback;
    if (_animation && _animation->HasState("PowerUpActivationEffect")) _animation->Play("PowerUpActivationEffect");
}

void PowerUpEffect::SetExpiryTime(float seconds) {
    _powerupLifetime = seconds;
    _timeAlive = 0;
    _isTimerActive = true;
}

// With a lifetime of 5 and frames of 0.5 s, the tenth frame brings the time to 5 and starts the
// ending. The flag is cleared first, so the ending starts once.
void PowerUpEffect::OnUpdate() {
    if (!_isTimerActive) return;
    _timeAlive += engine::Time::Delta();
    if (_timeAlive < _powerupLifetime) return;
    _isTimerActive = false;
    if (_animation && _animation->HasState("Disappear")) {
        _animation->Play("Disappear");
    } else {
        // Without a "Disappear" state no clip could report its end, so the item is removed
        // directly.
        AnimationEnd("Disappear");
    }
}

// The clip's name is ignored: whichever clip end is reported here removes the item. It leaves the
// system's list before it is destroyed, so that itemsOnField no longer counts it, and its callback
// does not run.
void PowerUpEffect::AnimationEnd(const std::string&) {
    if (const engine::Ref<PowerUpSystem> system = engine::FindComponent<PowerUpSystem>())
        system->ExpirePowerUpItem(object());
    engine::Destroy(object());
}

void PowerUpEffect::Damage(int) {
    // The item lives on until the frame's end, so a second hit in that time would activate the
    // power-up twice; the flag lets only the first through. The amount of damage plays no part.
    if (std::exchange(collected, true)) return;
    if (_vfxActivate)
        engine::Clone(*_vfxActivate, {.position = transform().position(), .rotation = engine::Quat::Identity});
    StopSequence();
}

void PowerUpEffect::StopSequence() {
    if (const engine::Ref<AttractorActivation> sparkles = GetComponent<AttractorActivation>()) sparkles->Activate();
    // The callback may clear the field, this item with it: it is destroyed at the frame's end either way.
    const engine::Callback<> callback = _onSequenceEndCallback;
    if (callback) callback();
    engine::Destroy(object());
}

// Returns an empty reference when the kind has no template. A clone without a PowerUpEffect is
// still returned, but gets no icon, callback or expiry.
engine::Ref<engine::SceneObject> IPowerUp::Spawn(engine::Vec3 position, engine::Callback<> activation) {
    if (!_powerUpTemplate) return {};
    engine::SceneObject& item =
        engine::Clone(*_powerUpTemplate, {.position = position, .rotation = engine::Quat::Identity});
    PrepareItem(item);
    if (const engine::Ref<PowerUpEffect> effect = item.GetComponent<PowerUpEffect>()) {
        effect->SetPowerUpData(_powerUpData);
        effect->PlaySequence(activation);
        effect->SetExpiryTime(kItemSeconds);
    }
    return item;
}

void PowerUpSystem::Describe(engine::Type<PowerUpSystem>& type) {
    type.Field("_spawnThreshold", &PowerUpSystem::_spawnThreshold)
        .Field("_powerUpTemplate", &PowerUpSystem::_powerUpTemplate)
        .Field("EventPowerUpSpawn", &PowerUpSystem::EventPowerUpSpawn)
        .Field("EventPowerUpActivation", &PowerUpSystem::EventPowerUpActivation)
        .Field("_eventPowerUpActivated", &PowerUpSystem::_eventPowerUpActivated)
        .Method("DisablePowerUp", &PowerUpSystem::DisablePowerUp)
        .Method("ActivatePowerUp", &PowerUpSystem::ActivatePowerUp)
        .Method("OnCharacterChange", &PowerUpSystem::OnCharacterChange);
}

void PowerUpSystem::InitializeSystem(GameSession& session) {
    // Both lists are emptied first, so that initializing again does not enter a kind twice.
    _spawnedPowerUpList.clear();
    _powerUpList.clear();
    for (const engine::Ref<engine::Component>& found : object().GetComponentsInChildren<engine::Component>())
        if (AsPowerUp(found)) _powerUpList.push_back(found);
    if (!_powerUpCooldown) _powerUpCooldown = object().AddComponent<Timer>();
    _session = session;
    session.AddStateChangeListener({this, &PowerUpSystem::OnGameStateChange});
}

void PowerUpSystem::StartSystem(GameSession& session) {
    const engine::Ref<LevelData> level = session.GetLevel();
    // The first level teaches the swipe alone.
    if (!level || level->_levelNumber == 1) {
        // Returning before the subscriptions below means that no kills are counted on such a
        // level.
        _isActive = false;
        return;
    }
    for (const engine::Ref<engine::Component>& kind : _powerUpList)
        if (IPowerUp* powerUp = AsPowerUp(kind)) powerUp->Initialize(session);
    _enemySystem = session.GetSessionSystem<EnemySystem>();
    _scoreSystem = session.GetSessionSystem<ScoreSystem>();
    if (_enemySystem) _enemySystem->EventEnemyDeath.Add(this, &PowerUpSystem::OnEnemyDeath);
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Add(this, &PowerUpSystem::OnHeroChange);
    _isActive = true;
}

void PowerUpSystem::ShutdownSystem(GameSession& session) {
    if (!_isActive) return;
    if (_enemySystem) _enemySystem->EventEnemyDeath.Remove(this, &PowerUpSystem::OnEnemyDeath);
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Remove(this, &PowerUpSystem::OnHeroChange);
    session.RemoveStateChangeListener({this, &PowerUpSystem::OnGameStateChange});
}

// Once inactive, the system neither drops items nor activates them: an item still on the field can
// be hit, but goes without effect.
void PowerUpSystem::OnGameStateChange(GameState state) {
    if (state == GameState::ENDING) _isActive = false;
}

// A running shield or sparkle bomb holds back both new drops and the counting of kills. The health
// kind always reports itself inactive, so it never does.
bool PowerUpSystem::AnyActive() const {
    for (const engine::Ref<engine::Component>& kind : _powerUpList)
        if (IPowerUp* powerUp = AsPowerUp(kind); powerUp && powerUp->isActive()) return true;
    return false;
}

IPowerUp* PowerUpSystem::activePowerUp() const { return AsPowerUp(_activePowerUp); }

void PowerUpSystem::OnEnemyDeath(EnemyActor& enemy) {
    if (AnyActive() || !enemy.isKilled() || !enemy.enemyData()) return;
    // Nothing drops for the level's last points: the score system has already counted this kill.
    const engine::Ref<GameSession> session = _session;
    // With no level the target is 0, which any score from zero up reaches, so nothing drops.
    const int target = session && session->GetLevel() ? session->GetLevel()->_targetScore : 0;
    // The points are added once more on top of the score: at 18 with a target of 20, an enemy
    // worth 2 gives 20 and ends the drops, while one worth 1 gives 19 and goes on to be counted.
    if (_scoreSystem && _scoreSystem->currentScore() + enemy.enemyData()->_points >= target) return;
    // With a threshold of 3, the third counted kill drops an item. If that one falls on a floating
    // tile the counter stays at 3, and the next kill on ordinary ground makes it 4 and drops the
    // item then.
    ++_enemyDeathCounter;
    // A kill on a floating tile counts, but its item would hover out of reach.
    if (OnFloatingTile(enemy) || _enemyDeathCounter < _spawnThreshold) return;
    _enemyDeathCounter = 0;
    if (_powerUpList.empty()) return;
    _activePowerUp = engine::Random::Pick(_powerUpList);
    SpawnPowerUpEffect(enemy.transform().position());
}

// Follows the enemy's footing to its lane and tile. A missing link on the way counts as ordinary
// ground, so the drop is not held back.
bool PowerUpSystem::OnFloatingTile(const EnemyActor& enemy) const {
    const Footing& footing = enemy.footing();
    const engine::Ref<GameSession> session = _session;
    LaneSystem* lanes = session ? session->GetSessionSystem<LaneSystem>() : nullptr;
    Lane* lane = lanes && footing.lane ? lanes->GetLane(*footing.lane) : nullptr;
    TileActor* tile = lane ? lane->GetTile(footing.tile) : nullptr;
    return tile && tile->object().GetComponentInChildren<FloatingTileEffect>();
}

void PowerUpSystem::SpawnPowerUpEffect(engine::Vec3 position) {
    IPowerUp* kind = activePowerUp();
    // The system's own template only switches drops on; the item is cloned from the kind's
    // template inside Spawn.
    if (!_powerUpTemplate || !_isActive || !kind) return;
    const engine::Ref<engine::SceneObject> item = kind->Spawn(position, {this, &PowerUpSystem::ActivatePowerUp});
    if (!item) return;
    // Listed before the events, so that listeners already find it counted in itemsOnField.
    _spawnedPowerUpList.push_back(item);
    EventPowerUpSpawn.Raise(*item);
    // Raised at the drop; collecting the item raises EventPowerUpActivation instead.
    _eventPowerUpActivated.Raise();
}

void PowerUpSystem::ActivatePowerUp() {
    if (!_isActive) return;
    EventPowerUpActivation.Raise();
    if (IPowerUp* kind = activePowerUp()) kind->Activate(_direction);
    if (_powerUpCooldown) _powerUpCooldown->StartTimer(kCooldownSeconds, true);
    // One collection clears every item on the field. The list is swapped out first, so that the
    // loop walks a copy that ExpirePowerUpItem cannot change.
    const std::vector<engine::Ref<engine::SceneObject>> items = std::exchange(_spawnedPowerUpList, {});
    for (const engine::Ref<engine::SceneObject>& item : items)
        if (item) engine::Destroy(item);
}

void PowerUpSystem::ExpirePowerUpItem(engine::SceneObject& item) {
    std::erase_if(_spawnedPowerUpList, [&item](const engine::Ref<engine::SceneObject>& kept) { return kept == &item; });
}

void PowerUpSystem::OnCharacterChange() {
    // The check on isActive keeps an idle sparkle bomb from announcing an end that it never had.
    if (IPowerUp* kind = activePowerUp(); kind && kind->isActive()) kind->Deactivate();
}

void PowerUpHealthUp::Describe(engine::Type<PowerUpHealthUp>& type) {
    type.Field("_powerUpData", &PowerUpHealthUp::_powerUpData)
        .Field("_powerUpTemplate", &PowerUpHealthUp::_powerUpTemplate)
        .Field("_healthIncrease", &PowerUpHealthUp::_healthIncrease)
        .Field("_particleAttractor", &PowerUpHealthUp::_particleAttractor);
}

// Gives the sparkles their target at the drop, since StopSequence sets them off on the same
// component when the item is collected.
void PowerUpHealthUp::PrepareItem(engine::SceneObject& item) {
    if (!_particleAttractor) return;
    if (const engine::Ref<AttractorActivation> sparkles = item.GetComponent<AttractorActivation>())
        sparkles->Initialize(*_particleAttractor);
}

void PowerUpHealthUp::Initialize(GameSession& session) {
    _characterSystem = session.GetSessionSystem<CharacterSystem>();
}

void PowerUpHealthUp::Activate(Direction) {
    if (_characterSystem) _characterSystem->Heal(_healthIncrease);
}

void PowerUpShield::Describe(engine::Type<PowerUpShield>& type) {
    type.Field("_powerUpData", &PowerUpShield::_powerUpData)
        .Field("_powerUpTemplate", &PowerUpShield::_powerUpTemplate)
        .Field("_duration", &PowerUpShield::_duration)
        .Field("_trueDuration", &PowerUpShield::_trueDuration)
        .Field("EventActivation", &PowerUpShield::EventActivation)
        .Field("_particleHitEffectList", &PowerUpShield::_particleHitEffectList)
        .Method("OnHitEffect", &PowerUpShield::OnHitEffect);
}

void PowerUpShield::OnCreate() {
    // Every direct child counts as a wall, so anything placed under this object shows and hides
    // with the shield.
    for (const engine::Ref<engine::Transform>& child : transform().Children()) _wallObjects.push_back(child->object());
    _animator = GetComponent<engine::Animator>();
    ShowWalls(false);
}

void PowerUpShield::Initialize(GameSession& session) {
    active = false;
    _characterSystem = session.GetSessionSystem<CharacterSystem>();
}

void PowerUpShield::ShowWalls(bool shown) {
    for (const engine::Ref<engine::SceneObject>& wall : _wallObjects)
        if (wall) wall->SetActive(shown);
}

// Resets both timers and the warning, so activating a running shield gives it its full time again.
void PowerUpShield::Activate(Direction) {
    active = true;
    _isFalseDurationDone = false;
    ShowWalls(true);
    if (_characterSystem) _characterSystem->SetShield(true);
    _currentTimer = _trueDurationCurrentTimer = 0;
    if (_animator && _animator->HasState("Activate")) _animator->Play("Activate");
    EventActivation.Raise();
}

// With durations of 4 and 5, the "Deactivate" clip starts at 4 seconds as a warning while the
// walls still hold, and the shield drops at 5. The flag keeps the clip from restarting on each
// frame between.
void PowerUpShield::OnUpdate() {
    if (!active) return;
    const float step = engine::Time::Delta();
    _currentTimer += step;
    if (!_isFalseDurationDone && _currentTimer >= _duration) {
        _isFalseDurationDone = true;
        if (_animator && _animator->HasState("Deactivate")) _animator->Play("Deactivate");
    }
    _trueDurationCurrentTimer += step;
    if (_trueDurationCurrentTimer >= _trueDuration) Deactivate();
}

void PowerUpShield::OnHitEffect() {
    if (!active) return;
    for (const engine::Ref<engine::ParticleSystem>& sparks : _particleHitEffectList)
        if (sparks) sparks->Play();
}

// Reached when the time runs out and when the hero changes. The walls and the heroes' shield go
// together, so that what is seen matches what protects.
void PowerUpShield::Deactivate() {
    active = false;
    ShowWalls(false);
    if (_characterSystem) _characterSystem->SetShield(false);
}

void PowerUpSparkleBomb::Describe(engine::Type<PowerUpSparkleBomb>& type) {
    type.Field("_powerUpData", &PowerUpSparkleBomb::_powerUpData)
        .Field("_powerUpTemplate", &PowerUpSparkleBomb::_powerUpTemplate)
        .Field("_duration", &PowerUpSparkleBomb::_duration)
        .Field("EventActivation", &PowerUpSparkleBomb::EventActivation)
        .Field("EventDeactivation", &PowerUpSparkleBomb::EventDeactivation);
}

void PowerUpSparkleBomb::Initialize(GameSession& session) {
    active = false;
    // The timer is made and subscribed to once; subscribing at every level start would run
    // Deactivate several times for one ending.
    if (!_durationTimer) {
        _durationTimer = object().AddComponent<Timer>();
        _durationTimer->EventTimerEnd.Add(this, &PowerUpSparkleBomb::Deactivate);
    }
    _enemySystem = session.GetSessionSystem<EnemySystem>();
}

void PowerUpSparkleBomb::Activate(Direction) {
    active = true;
    // Turns the enemies listed at this moment; the loop does not reach those that arrive later.
    if (_enemySystem)
        for (EnemyActor* enemy : _enemySystem->enemyList()) enemy->ActivateStarMode();
    if (_durationTimer) _durationTimer->StartTimer(_duration, true);
    EventActivation.Raise();
}

void PowerUpSparkleBomb::Deactivate() {
    // Cleared before the event, so that listeners find the bomb over and kills count towards a
    // drop again.
    active = false;
    EventDeactivation.Raise();
}

}  // namespace Wobbletons
