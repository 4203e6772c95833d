#pragma once

#include <array>
#include <functional>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/dive/DiveParams.h"
#include "games/party/minigames/dive/DiveRules.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace QEL::Dive {

class DiveMinigame;

/// What scrolls with the world towards the swimmers, and sways sideways if it has a sideways speed.
class DiveMovementElement : public engine::Component {
public:
    static void Describe(engine::Type<DiveMovementElement>& type);

    /// A frame of `dt` milliseconds.
    virtual void GameUpdate(float dt);
    void SetSpeeds(float speedX, float speedZ, float dir) {
        m_speedX = speedX;
        m_speedZ = speedZ;
        m_dir = dir;
    }
    float speedZ() const { return m_speedZ; }

protected:
    void OnCreate() override;

    engine::Ref<DiveParams> m_paramObj;
    float m_speedX = 0, m_speedZ = 0;
    float m_dir = 1;
};

/// A piece of the bank: it comes round to the front again once it has passed behind.
class DiveEnvElement final : public DiveMovementElement {
public:
    static void Describe(engine::Type<DiveEnvElement>& type);

    void GameUpdate(float dt) override;
    /// Whether it came round in the last update; asking clears it.
    bool TakeWrapped() { return std::exchange(isLastElement, false); }
    engine::Ref<engine::Transform> waveSpawnPoint() const;

    float xValue = 12.37f;
    float minXValue = -10;

private:
    bool isLastElement = false;
};

/// A buoy, a moving ball or a wave: it costs a swimmer on the surface a life.
class DiveHazard final : public DiveMovementElement {
public:
    static void Describe(engine::Type<DiveHazard>& type);

    void SetValues(float speedX, float speedZ, bool isWave);
    void SetGame(DiveMinigame& game);
    void GameUpdate(float dt) override;
    bool AwaitingDelete() const { return m_awaitingDelete; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    bool m_isWave = false;
    bool m_awaitingDelete = false;
    float m_sinkTimer = 0;
    engine::Ref<DiveMinigame> m_game;
};

/// The finish line that comes once the time is up.
class DiveGoal final : public DiveMovementElement {
public:
    static void Describe(engine::Type<DiveGoal>& type);

    void SetGame(DiveMinigame& game);
    void GameUpdate(float dt) override;
    int finished() const { return m_finishedCount; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<DiveMinigame> m_game;
    int m_finishedCount = 0;
    bool m_isSoundPlaying = false;
};

class DivePlayer;

/// The shark behind the swimmers: it sways while it hunts, and takes the swimmers who ran out of lives.
class DiveShark final : public engine::Component {
public:
    enum class eMovementState { HUNTING, ATTACKING, RETURNING };

    static void Describe(engine::Type<DiveShark>& type);

    void SetGame(DiveMinigame& game);
    void GameUpdate(float dt);
    void EatMe(DivePlayer& player);
    engine::Vec3 InitialPosition() const { return m_initPosition; }
    eMovementState state() const { return m_movementState; }

    float attackSpeed = 5;

private:
    void OnCreate() override;
    void Attack(DivePlayer& target);

    eMovementState m_movementState = eMovementState::HUNTING;
    std::vector<engine::Ref<DivePlayer>> m_playersInside;
    engine::Ref<DivePlayer> m_currentTarget;
    engine::Ref<engine::Transform> m_meshObj;
    engine::Ref<DiveParams> m_paramObj;
    float m_curAngle = 0;
    engine::Vec3 m_moveDirection;
    engine::Vec3 m_initPosition;
    engine::Ref<DiveMinigame> m_game;
    float m_waitTimeForNextAttack = 0;
};

/// A swimmer, "DivePlayer<n>": it dives on a tap, and a hit on the surface stuns it and pushes it back.
class DivePlayer final : public engine::Component {
public:
    static void Describe(engine::Type<DivePlayer>& type);

    void Setup(DiveMinigame& game, int slot);
    void GameStarted(engine::Ref<engine::Animator> animator);
    void OnPlayerTap();
    bool OnHit();
    void OnFinished();
    void OnKill();
    void GameUpdate(float dt);
    void RemoveFromGame();

    bool Diving() const { return m_diveTime > 0; }
    bool Stunned() const { return m_hitTime > 0; }
    bool GetFinished() const { return m_finished; }
    float DiveTime() const { return m_diveTime; }
    int playerId() const { return m_playerId; }

    std::function<void()> OnHitCallback;  ///< The slot's bot, if any.
    bool m_isStickman = false;
    engine::Ref<engine::SkinnedMeshRenderer> m_meshRenderer;

private:
    void OnCreate() override;
    void ShowMesh(bool visible);

    int m_playerId = 0;
    engine::Ref<DiveMinigame> m_game;
    engine::Ref<DiveParams> m_paramObj;
    float m_diveTime = 0;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::ParticleSystem> m_hitFx, m_jumpFx, m_swimFx;
    bool m_finished = false;
    float m_hitTime = 0;
};

/// A zone ahead of a hazard that warns the bots of what comes.
class DiveAIHazardTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<DiveAIHazardTrigger>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Four swimmers swim side by side as the world scrolls past, a shark behind them. A tap dives under what comes; a
/// swimmer hit on the surface loses a life, and one without lives is eaten. After the time a goal line comes; the
/// game ends once every swimmer left has crossed it, or when one swimmer is left. Those alive longest win.
class DiveMinigame final : public BaseMinigame {
public:
    DiveMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStart() override;
    void OnStop() override;

    const DiveParams& params() const { return *m_paramObj; }
    engine::Ref<DivePlayer> GetPlayer(int index) const;
    engine::Ref<DiveShark> GetShark() const { return m_shark; }
    bool OnPlayerHit(int playerId);
    void OnAIHazardTriggered(int playerId);
    void ResolveWinners();
    void SetLives(int playerId, int lives);
    int Lives(int playerId) const { return m_lives.at(static_cast<std::size_t>(playerId)); }
    void AddWinner(int playerId);
    void EatMe(DivePlayer& player);
    void PlayerHit(int index);
    int AlivePlayers() const { return m_alivePlayers; }
    /// A living swimmer's point for an update of the world.
    void AddScore(int playerId, int score) override;
    bool Moving() const { return m_moving; }
    bool GoalSpawned() const { return static_cast<bool>(m_goal); }
    std::size_t HazardCount() const { return m_hazards.size(); }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;

private:
    void InitPlayers();
    void InitWallBoss();
    void ShowBar();
    void SpawnHazard();
    void CreateHazard(const std::string& name, engine::Vec3 position, float speedX, float speedZ, bool isWave);
    void SpawnGoal();
    void MoveToOutro();
    float NextHazardWait() const;

    engine::Ref<DiveParams> m_paramObj;
    engine::Ref<DiveShark> m_shark;
    std::array<engine::Ref<DivePlayer>, kPlayers> m_players;
    std::vector<engine::Ref<DiveHazard>> m_hazards;
    engine::Ref<DiveGoal> m_goal;
    engine::Ref<engine::Transform> m_camera;
    float m_spawnHazardTimer = 0;
    float m_goalSpawnTime = 0;
    std::vector<engine::Ref<DiveEnvElement>> m_sideEnvElements;
    int m_lastEnvElement = 0;
    int m_alivePlayers = kPlayers;
    std::array<int, kPlayers> m_lives{};
    std::array<int, kPlayers> m_score{};
    bool m_moving = false;
    std::vector<engine::Ref<engine::Animator>> m_divBars;
    int m_barIndex = 0;
    float m_barTimer = 0;
    bool m_barExit = false;
    float m_barsTotalTimer = 0;  ///< Milliseconds.
    bool m_introStarted = false;
    engine::Vec3 m_startPos, m_targetPos;
    float m_lerpTime = 0;
    bool m_transition = false;
};

}  // namespace QEL::Dive
