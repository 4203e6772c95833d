/*
 * Runs a bonus round that ends on a count of kills or a time limit, and drives the meter that
 * shows it. InitializeFrenzyMode resets the counters, shows the meter and kills the enemies on the
 * field; from then on OnEnemyDeath counts kills and OnUpdate runs the clock. Whichever reaches its
 * limit first calls EndFrenzy, and clearing _isActive there shuts both paths until the next start.
 * The meter gets its share of the hits from progress() and keeps no count of its own.
 */
#include "games/lanedefence/score/FrenzySystem.h"

#include <algorithm>

#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/spawning/EnemyRandomSpawner.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Wobbletons {

void FrenzySystem::Describe(engine::Type<FrenzySystem>& type) {
    type.Field("_duration", &FrenzySystem::_duration)
        .Field("_frenzyMeter", &FrenzySystem::_frenzyMeter)
        .Field("_effectActivation", &FrenzySystem::_effectActivation)
        .Field("_evenFrenzyHit", &FrenzySystem::_evenFrenzyHit)
        .Field("_eventFrenzyStart", &FrenzySystem::_eventFrenzyStart)
        .Field("_eventFrenzyEnd", &FrenzySystem::_eventFrenzyEnd)
        .Method("InitializeFrenzyMode", &FrenzySystem::InitializeFrenzyMode)
        .Method("OnEnemyDeath",
                [](FrenzySystem& self, engine::Ref<EnemyActor> enemy) {
                    // The method takes a reference, so an empty handle has to be dropped here.
                    if (enemy) self.OnEnemyDeath(*enemy);
                })
        .Method("PauseFrenzyTimer", &FrenzySystem::PauseFrenzyTimer)
        .Method("UnpauseFrenzyTimer", &FrenzySystem::UnpauseFrenzyTimer);
}

void FrenzySystem::InitializeSystem(GameSession& session) {
    _isActive = false;
    _levelData = session.GetLevel();
}

// Without an enemy system the frenzy still starts, but nothing is swept.
void FrenzySystem::StartSystem(GameSession& session) { _enemySystem = session.GetSessionSystem<EnemySystem>(); }

void FrenzySystem::InitializeFrenzyMode() {
    _isFrenzyTimerActive = true;
    if (_effectActivation) _effectActivation->Play();
    // Starting at -1, the first counted kill brings the count to 0, so a _maxHit of 5 is met on
    // the sixth.
    _hits = -1;
    _wasActive = true;
    _maxHit = FrenzyCount(_levelData ? _levelData->lanesAvailable() : 0);
    _currentTimer = 0;
    // Set before the sweep, because OnEnemyDeath ignores kills while this is false.
    _isActive = true;
    if (_frenzyMeter) _frenzyMeter->Initialize();
    if (_enemySystem) {
        // The sweep walks its own copy, so a death that changes the enemy system's list can't
        // upset the loop. With 130 enemies, the first 100 die and 30 stay.
        std::vector<EnemyActor*> swept = _enemySystem->enemyList();
        if (swept.size() > kMostSwept) swept.resize(kMostSwept);
        const std::vector<engine::Ref<EnemyActor>> kept(swept.begin(), swept.end());
        for (const engine::Ref<EnemyActor>& enemy : kept)
            if (enemy) enemy->Die(true);
    }
    _eventFrenzyStart.Raise();
}

void FrenzySystem::OnEnemyDeath(EnemyActor& enemy) {
    if (!_isActive || !enemy.isKilled()) return;
    ++_hits;
    // The meter is brought up to date before the frenzy can end, so the last hit still shows as a
    // full bar.
    if (_frenzyMeter) _frenzyMeter->UpdateMeter(progress());
    _evenFrenzyHit.Raise();
    if (_hits == _maxHit) EndFrenzy();
}

void FrenzySystem::OnUpdate() {
    if (_isPaused || !_isActive) return;
    // A held timer stops only the clock, and kills go on counting. A pause returns above, before
    // the limit is even tested.
    if (_isFrenzyTimerActive) _currentTimer += engine::Time::UnscaledDelta();
    if (_currentTimer >= _duration) EndFrenzy();
}

void FrenzySystem::EndFrenzy() {
    // Cleared before the event goes out, so listeners that ask isActive() already get false.
    _isActive = false;
    if (_effectActivation) _effectActivation->Stop();
    _eventFrenzyEnd.Raise();
}

void FrenzyMeter::Describe(engine::Type<FrenzyMeter>& type) {
    type.Field("_healthBar", &FrenzyMeter::_healthBar)
        .Field("_particle", &FrenzyMeter::_particle)
        .Field("_activationEffect", &FrenzyMeter::_activationEffect)
        .Field("_borderActive", &FrenzyMeter::_borderActive)
        .Field("_borderNormal", &FrenzyMeter::_borderNormal)
        .Field("_activationAnimation", &FrenzyMeter::_activationAnimation)
        .Method("Initialize", &FrenzyMeter::Initialize)
        .Method("UpdateMeter", &FrenzyMeter::UpdateMeter);
}

void FrenzyMeter::OnStart() {
    if (_healthBar) _healthBar->fillAmount = 0;
    object().SetActive(false);
}

void FrenzyMeter::Initialize() {
    object().SetActive(true);
    if (_activationEffect) _activationEffect->Play();
    if (!_activationAnimation) return;
    if (const engine::Ref<engine::TimelinePlayer> animation =
            _activationAnimation->GetComponent<engine::TimelinePlayer>()) {
        // Stopped first, so that a timeline still running from an earlier showing starts over.
        animation->Stop();
        animation->Play();
    }
}

void FrenzyMeter::UpdateMeter(float value) {
    if (!_healthBar) return;
    // progress() is negative while the count stands at -1; the clamp keeps the bar and the spark
    // at empty then.
    _healthBar->fillAmount = std::clamp(value, 0.f, 1.f);
    const float fill = _healthBar->fillAmount;
    if (_particle) {
        // The rise is added to the empty height: y is -90 at 0, -57.5 at a half and -25 when full.
        _particle->transform().SetLocalPosition({kParticleX, fill * kParticleRise + kParticleEmptyY, 0});
        _particle->Play();
    }
    if (const engine::Ref<engine::Image> frame = GetComponent<engine::Image>())
        if (const engine::Ref<engine::Sprite>& border = fill >= 1 ? _borderActive : _borderNormal)
            frame->sprite = border;
}

}  // namespace Wobbletons
