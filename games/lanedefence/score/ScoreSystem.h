#pragma once

#include <vector>

#include "games/lanedefence/score/Score.h"
#include "games/lanedefence/session/GameState.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace Wobbletons {

class CharacterSystem;
class EnemyActor;
class EnemySystem;
class FrenzySystem;
class ParticleAttractor;

/// Kills score their points towards the level's target; reaching it is told once, and later kills still add.
class ScoreSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<ScoreSystem>& type);

    void InitializeSystem(GameSession& session) override;
    void StartSystem(GameSession& session) override;
    void ShutdownSystem(GameSession& session) override;

    void OnEnemyDeath(EnemyActor& enemy);
    void AddScore(int points);
    /// Ends the level as won, with the stars of the team's health.
    void EndGame();
    void StartEndGameSequence();
    /// One of the win sounds, once, on the scene's first audio source.
    void PlayEndgameAudio();
    /// A win sound drawn at random; none without any.
    engine::Ref<engine::AudioClip> audioWin() const;

    bool isScoreCompleted() const { return tally.reached(); }
    int currentScore() const { return tally.current(); }
    int enemyKills() const { return _currentEnemyKill; }
    int stars() const { return _stars; }

    engine::Ref<engine::Text> _textScoreTracker;     ///< May be absent.
    engine::Ref<engine::SceneObject> _scoreObject;   ///< May be absent: a template with a `ScorePopOut`.
    engine::Ref<ParticleAttractor> _scoreAttractor;  ///< May be absent: where the pop-outs' sparkles fly.
    std::vector<engine::Ref<engine::AudioClip>> _audioWinVariety;
    engine::Event<float> EventUpdateProgress;
    engine::Event<> EventScoreAdded;
    engine::Event<> EventScoreReached;

private:
    void OnUpdate() override;

    ScoreTally tally{1};
    engine::Ref<GameSession> _session;
    engine::Ref<EnemySystem> _enemySystem;
    engine::Ref<FrenzySystem> _frenzySystem;
    engine::Ref<CharacterSystem> _characterSystem;
    int _currentEnemyKill = 0;
    int _stars = 0;
};

/// The session's system of the end of a level. The post-game screen and its widgets do the work; the system keeps
/// its place among the session's systems.
class PostGameSystem final : public engine::Component, public IGameSessionSystem {
public:
    static void Describe(engine::Type<PostGameSystem>&) {}

    void InitializeSystem(GameSession&) override {}
    void StartSystem(GameSession&) override {}
    void ShutdownSystem(GameSession&) override {}
};

}  // namespace Wobbletons
