#include "games/lanedefence/score/FrenzySystem.h"

#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/spawning/EnemyRandomSpawner.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Wobbletons {

void FrenzySystem::Describe(engine::Type<FrenzySystem>& type) {
    type.Field("_duration", &FrenzySystem::_duration)
        .Field("_frenzyMeter", &FrenzySystem::_frenzyMeter)
        .Field("_meterPanel", &FrenzySystem::_meterPanel)
        .Field("_effectActivation", &FrenzySystem::_effectActivation)
        .Field("_evenFrenzyHit", &FrenzySystem::_evenFrenzyHit)
        .Field("_eventFrenzyStart", &FrenzySystem::_eventFrenzyStart)
        .Field("_eventFrenzyEnd", &FrenzySystem::_eventFrenzyEnd)
        .Method("InitializeFrenzyMode", &FrenzySystem::InitializeFrenzyMode)
        .Method("OnEnemyDeath",
                [](FrenzySystem& self, engine::Ref<EnemyActor> enemy) {
                    if (enemy) self.OnEnemyDeath(*enemy);
                })
        .Method("PauseFrenzyTimer", &FrenzySystem::PauseFrenzyTimer)
        .Method("UnpauseFrenzyTimer", &FrenzySystem::UnpauseFrenzyTimer);
}

void FrenzySystem::InitializeSystem(GameSession& session) {
    _isActive = false;
    _levelData = session.GetLevel();
    ShowMeter(-1);
}

void FrenzySystem::StartSystem(GameSession& session) { _enemySystem = session.GetSessionSystem<EnemySystem>(); }

void FrenzySystem::InitializeFrenzyMode() {
    _isFrenzyTimerActive = true;
    if (_effectActivation) _effectActivation->Play();
    _hits = -1;
    _wasActive = true;
    _maxHit = FrenzyCount(_levelData ? _levelData->lanesAvailable() : 0);
    _currentTimer = 0;
    _isActive = true;
    ShowMeter(0);
    if (_enemySystem) {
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
    ShowMeter(progress());
    _evenFrenzyHit.Raise();
    if (_hits == _maxHit) EndFrenzy();
}

void FrenzySystem::OnUpdate() {
    if (_isPaused || !_isActive) return;
    if (_isFrenzyTimerActive) _currentTimer += engine::Time::UnscaledDelta();
    if (_currentTimer >= _duration) EndFrenzy();
}

void FrenzySystem::EndFrenzy() {
    _isActive = false;
    if (_effectActivation) _effectActivation->Stop();
    ShowMeter(-1);
    _eventFrenzyEnd.Raise();
}

void FrenzySystem::ShowMeter(float fill) {
    if (_meterPanel) _meterPanel->SetActive(fill >= 0);
    if (_frenzyMeter && fill >= 0) _frenzyMeter->fillAmount = std::min(fill, 1.f);
}

}  // namespace Wobbletons
