#pragma once

#include <array>
#include <deque>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/gates/CloseGatesParams.h"
#include "games/party/minigames/gates/GateCounts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace QEL::Gates {

class CloseGatesMinigame;

/// A ball of the arena, inside the template "PositiveElement": shot from a spawn point, it rolls on at the stage's
/// speed, rebounds from the walls and bumpers, and changes the count of the gate that it enters.
class CloseGatesElement final : public engine::Component {
public:
    static void Describe(engine::Type<CloseGatesElement>& type);

    void Shoot(CloseGatesMinigame& minigame, engine::Vec3 direction);
    void Show(bool visible);
    void AddRepealDirection(engine::Vec3 direction);
    void Pause(bool pause);

    bool Showing() const { return m_isShowing; }
    engine::Ref<engine::Rigidbody> body() const { return m_rb; }

    bool m_isBig = false;  ///< Kept out of the pool once scored.
    int m_scoreValue = 1;
    bool m_AwaitingDelete = false;

private:
    void OnFixedUpdate() override;
    void TakeParts();

    engine::Ref<CloseGatesMinigame> minigame;
    engine::Ref<engine::Rigidbody> m_rb;
    engine::Ref<engine::Collider> m_collider;
    engine::Ref<engine::MeshRenderer> m_renderer;
    engine::Vec3 m_pausedVel;
    float m_speed = 0;
    bool m_isShowing = false;
    bool m_paused = false;
    bool m_moving = false;
    float m_factor = 0;  ///< Start-up, 0 to 1.
    engine::Vec3 rotX;   ///< Degrees; x is the roll.
    float radius = 0;
};

/// A player's gate: its door "Cube" slides from side to side on a tap, and its wall "Pillow" closes it once the
/// player is out.
class PlayerGate final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerGate>& type);

    void Setup(CloseGatesMinigame& game, int playerId);
    void OnPlayerTap();
    void UpdateGate(float dt);
    void Done();

    bool IsDone() const { return isDone; }
    bool Sliding() const { return travelTimer > 0; }
    engine::Ref<engine::SceneObject> door() const { return doorBlock; }

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<CloseGatesMinigame> m_game;
    int m_playerId = 0;
    bool isDone = false;
    engine::Ref<engine::SceneObject> doorBlock;
    engine::Ref<engine::SceneObject> pillow;
    float travelTimer = 0;  ///< Seconds left of the slide.
    bool left = true;
    engine::Vec3 initPos{-1.25f, 0.5f, 0.27f};
};

/// A bumper of the arena: a ball that enters it turns towards the middle.
class CloseGatesRepeal final : public engine::Component {
public:
    static void Describe(engine::Type<CloseGatesRepeal>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vec3 m_repealDirection;
};

/// Each player guards a gate of the arena; balls roll across it, and one that enters a gate changes its player's count.
/// A tap slides the gate's door to the other side. A player whose count falls below 1 is out and the gate is walled
/// off; at the end of the time, or when one player is left, the highest counts win.
class CloseGatesMinigame final : public BaseMinigame {
public:
    CloseGatesMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;

    using BaseMinigame::AddScore;
    void AddScore(int playerId, CloseGatesElement& ball);
    const CloseGatesParams& params() const { return *paramObj; }
    float SpeedChange() const;
    float TravelTime() const { return params().doorMoveTime; }
    int speedStage() const { return speedChangeIndex; }
    int Count(int slot) const { return m_counts.scores().at(static_cast<std::size_t>(slot)); }
    int gemsInPlay() const { return gemCount; }
    engine::Ref<PlayerGate> Gate(int slot) const { return playerGates.at(static_cast<std::size_t>(slot)); }
    const std::vector<engine::Ref<CloseGatesElement>>& elements() const { return m_elements; }
    /// Seconds of the game's own clock, which starts with the launch.
    float GameClock() const;

    std::vector<engine::Vec3> m_gateLastPos;  ///< Where the gates stand.

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnCountDownFinished() override;
    void OnPlayerTap(int playerId) override;

private:
    void InitPlayers();
    void InitPool();
    void SpawnGem(bool bGood);
    void PauseElements();
    void Finish();

    engine::Ref<CloseGatesParams> paramObj;
    std::array<engine::Ref<PlayerGate>, kPlayers> playerGates;
    GateCounts m_counts{0};
    float nextGemTimer = 0;  ///< Milliseconds.
    int gemCount = 0;
    int speedChangeIndex = 0;
    std::deque<engine::Ref<CloseGatesElement>>
        m_goodGems;  ///< The free pool: taken from the front, returned at the back.
    std::vector<engine::Ref<CloseGatesElement>> m_elements;
    bool m_paused = false;
    int m_initPlayerLives = 0;
};

}  // namespace QEL::Gates
