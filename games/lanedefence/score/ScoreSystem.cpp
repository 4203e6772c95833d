/*
 * Keeps the level's score, from an enemy's death to the stars handed to the session. Each death
 * reported by the enemy system comes to OnEnemyDeath, which shows a pop-out and passes the points
 * to AddScore; the tally there decides whether the goal has just been met, and events tell the
 * listeners. EndGame is a separate step that takes the stars from the team's health, not from the
 * score.
 */
#include "games/lanedefence/score/ScoreSystem.h"

#include "container/Platform.h"
#include "frameworks/common/TextLabels.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/score/FrenzySystem.h"
#include "games/lanedefence/score/ScorePopOut.h"
#include "games/lanedefence/session/GameSession.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Quat.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"

namespace Wobbletons {

void ScoreSystem::Describe(engine::Type<ScoreSystem>& type) {
    type.Field("_textScoreTracker", &ScoreSystem::_textScoreTracker)
        .Field("_scoreObject", &ScoreSystem::_scoreObject)
        .Field("_scoreAttractor", &ScoreSystem::_scoreAttractor)
        .Field("_audioWinVariety", &ScoreSystem::_audioWinVariety)
        .Field("EventUpdateProgress", &ScoreSystem::EventUpdateProgress)
        .Field("EventScoreAdded", &ScoreSystem::EventScoreAdded)
        .Field("EventScoreReached", &ScoreSystem::EventScoreReached)
        .Method("EndGame", &ScoreSystem::EndGame)
        .Method("StartEndGameSequence", &ScoreSystem::StartEndGameSequence)
        .Method("PlayEndgameAudio", &ScoreSystem::PlayEndgameAudio);
}

void ScoreSystem::InitializeSystem(GameSession& session) {
    _session = session;
    _enemySystem = session.GetSessionSystem<EnemySystem>();
    _frenzySystem = session.GetSessionSystem<FrenzySystem>();
    _characterSystem = session.GetSessionSystem<CharacterSystem>();
    const engine::Ref<LevelData> level = session.GetLevel();
    // A level that is missing gets a target of 1, since Progress divides by it.
    tally = ScoreTally(level ? level->_targetScore : 1);
    _currentEnemyKill = 0;
    if (_enemySystem) _enemySystem->EventEnemyDeath.Add(this, &ScoreSystem::OnEnemyDeath);
}

void ScoreSystem::StartSystem(GameSession&) {
    EventUpdateProgress.Raise(0.f);
    Common::SetText(_textScoreTracker, "0");
}

void ScoreSystem::ShutdownSystem(GameSession&) {
    // Pairs with the Add in InitializeSystem; left in place, the subscription would go on
    // delivering deaths after the shutdown.
    if (_enemySystem) _enemySystem->EventEnemyDeath.Remove(this, &ScoreSystem::OnEnemyDeath);
}

void ScoreSystem::OnEnemyDeath(EnemyActor& enemy) {
    // Only kills score; an enemy that leaves the field in another way, or has no data to read
    // points from, is passed over.
    if (!enemy.isKilled() || !enemy.enemyData()) return;
    ++_currentEnemyKill;
    const int points = KillPoints(static_cast<float>(enemy.enemyData()->_points), enemy.isStarMode());
    // Kills during a frenzy give no points and no pop-out, yet they are already in
    // _currentEnemyKill, which is raised above.
    if (_frenzySystem && _frenzySystem->isActive()) return;
    if (_scoreObject) {
        // The pop-out takes the enemy's place but not its rotation, so the number isn't turned
        // along with the enemy.
        engine::SceneObject& pop = engine::Clone(
            *_scoreObject, {.position = enemy.transform().position(), .rotation = engine::Quat::Identity});
        if (const engine::Ref<ScorePopOut> popOut = pop.GetComponent<ScorePopOut>())
            popOut->Initialize(_scoreAttractor, points);
    }
    AddScore(points);
}

void ScoreSystem::AddScore(int points) {
    // The answer is held back until the label and the progress are current, so listeners to
    // EventScoreReached find the final figures. Progress isn't capped: 105 points against 100
    // raise 1.05.
    const bool reachedNow = tally.Add(points);
    Common::SetText(_textScoreTracker, engine::Strings::Of(tally.current()));
    EventUpdateProgress.Raise(tally.Progress());
    EventScoreAdded.Raise();
    if (reachedNow) EventScoreReached.Raise();
}

void ScoreSystem::StartEndGameSequence() {
    // Completing the tally first means that later kills still add points but can't raise
    // EventScoreReached from AddScore again. The score itself stays as it was.
    tally.Complete();
    EventScoreReached.Raise();
}

engine::Ref<engine::AudioClip> ScoreSystem::audioWin() const {
    // An empty list gives an empty clip, which PlayEndgameAudio then skips, so Pick is never asked
    // to choose from nothing.
    return _audioWinVariety.empty() ? engine::Ref<engine::AudioClip>() : engine::Random::Pick(_audioWinVariety);
}

void ScoreSystem::PlayEndgameAudio() {
    // The clip plays through whichever audio source the search finds, and nothing sounds if there
    // is none.
    const engine::Ref<engine::AudioSource> player = engine::FindComponent<engine::AudioSource>();
    if (const engine::Ref<engine::AudioClip> clip = audioWin(); player && clip) player->PlayOneShot(clip);
}

void ScoreSystem::EndGame() {
    // The star table knows three stars; a team healed past its start still wins three.
    _stars = StarsAtEnd(_characterSystem ? _characterSystem->currentHealth() : 0);
    // Health of 5 gives 3 stars and health of 2 gives 2; without a character system the level ends
    // with none.
    if (_session) _session->EndGame(_stars);
}

// A developer's key: F reaches the target at once, with the debug console on only.
void ScoreSystem::OnUpdate() {
    if (OrvantContainer::AppPlatform::Platform::IsDebug() && engine::Input::KeyDown(engine::Key::F))
        StartEndGameSequence();
}

}  // namespace Wobbletons
