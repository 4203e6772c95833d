#pragma once

#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/core/Owned.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

namespace Jetvane {

class BossPlane;
class CameraManager;
class Cutscenes;
class Player;
class Powerups;
class Track;
class WorldTurnManager;

enum class WORLD_STATE {
    INIT,  ///< The scene loads, and a tile is laid in each frame.
    INTRO,
    GAMEPLAY,
    TRANSITION_GAME_TO_BONUS,
    TRANSITION_BONUS_TO_GAME,
    BONUS,
    ENDGAME,
    GAMEOVER,
    EXIT,
};

/// One play of the level that the store's "int_level" names, from loading to the flow event that gives its outcome.
///
/// `Main` calls `Load`; then `StartGame` when the scene is there; then `DoIntro` when the world has reported
/// `GAMEPLAY_LOADING_COMPLETE` and the screen is ready.
class World final : public engine::Object {
public:
    World();

    void Load() { SetState(WORLD_STATE::INIT); }
    void StartGame();
    void DoIntro();
    void Update(float dt);
    void LateUpdate();
    /// Stops it at once, without an outcome.
    void Dispose();

    WORLD_STATE state() const { return currentState; }

private:
    void FindScene();
    void MakeBonusCoins();
    void Subscribe();

    void SetState(WORLD_STATE next);
    void EnterIntro();
    void EnterGameplay();
    void EnterTransitionToBonus();
    void EnterBonus();
    void EnterTransitionToGame();
    void EnterEndgame();
    void EnterGameOver();
    void ReportOutcome();
    void Straighten(float slope);

    void UpdateLoading();
    void UpdateFlight(float dt);
    void UpdateTransition();
    void CountDown(float dt, WORLD_STATE next);
    void HandleInput(float dt);

    void OnPowerupCollected(POWERUP_TYPE type, float time);
    void OnBonusModeStart();
    void OnSetpieceEnter(SetpieceTile& tile);
    void OnRequestMorvoPowerup(PowerupMorvoTile& tile);
    void OnGameOver();

    int levelIndex;
    Level level;
    WORLD_STATE currentState = WORLD_STATE::INIT;
    float transitionTimer = 0;
    float bonusLength = 0;  ///< What is left to fly.
    float inputDragTimer = 0;

    engine::Ref<engine::Camera> camera;
    engine::Ref<Player> player;
    engine::Ref<engine::SceneObject> skybox;
    engine::Ref<engine::SceneObject> clouds;
    engine::Ref<engine::ParticleSystem> transitionClouds;
    engine::Ref<engine::SceneObject> bonusCoinHolder;
    std::vector<engine::Ref<Pickup>> bonusCoins;
    engine::Ref<BossPlane> bossPlane;          ///< Absent in most levels.
    engine::Ref<SetpieceTile> activeSetpiece;  ///< May be absent.

    engine::Owned<Track> track;
    engine::Owned<WorldTurnManager> turns;
    engine::Owned<CameraManager> cameraManager;
    engine::Owned<Cutscenes> cutscenes;
    engine::Owned<Powerups> powerups;
};

}  // namespace Jetvane
