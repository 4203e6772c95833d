#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/kayak/KayakStrokes.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace QEL::Kayak {

class KayakRaceMinigame;

/// The kayak race's tuning, on the scene object "Params". The markers are scene objects whose x the race reads.
class KayakParams final : public engine::Component {
public:
    static void Describe(engine::Type<KayakParams>& type);

    float totalDistance = 2000;
    engine::Ref<engine::Transform> minEnvPoint, minPlayerPoint, maxPlayerPoint, outOfBounds, initialTentaclePoint,
        recoveryPoint;
    float tentacleDistanceMin = 10, tentacleDistanceMax = 15;
    KayakTuning tuning;  ///< The strokes.
};

/// The bots' place on the first child of "AI"; they paddle by the race's own chances, so it holds nothing they read.
class KayakRaceAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<KayakRaceAIParams>& type);
};

/// A player's kayak, "KayakP<n>": it paddles by its strokes, and falls back into a recovery when left behind.
class KayakPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<KayakPlayer>& type);

    void Init(int id, bool isAi, KayakRaceMinigame& game);
    void GameUpdate(float dt);
    void CountTap(bool forceFail, bool bonus);
    void StartRace();
    void OnFinish(bool won);
    void AllowTap();

    bool CanTap() const { return m_strokes && m_strokes->CanTap(); }
    int TapCount() const { return m_strokes ? m_strokes->TapCount() : 0; }
    float CurrentSpeed() const { return m_strokes ? m_strokes->CurrentSpeed() : 0; }
    bool InRecovery() const { return m_strokes && m_strokes->InRecovery(); }
    bool isAi() const { return m_isAi; }
    int playerId() const { return m_playerId; }
    engine::Ref<engine::Animator> animator() const { return m_animator; }

private:
    void Row();
    void Fire(std::string_view trigger);

    int m_playerId = 0;
    engine::Ref<KayakRaceMinigame> m_game;
    bool m_started = false;
    bool m_isAi = false;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::ParticleSystem> m_paddleRFx, m_paddleLFx, m_hitFx, m_maxSpeedFx;
    bool m_rightPaddle = true;
    std::unique_ptr<KayakStrokes> m_strokes;
};

/// The rig of "Main Camera": it follows the lead, and draws back as the pack spreads.
class KayakCamera final : public engine::Component {
public:
    static void Describe(engine::Type<KayakCamera>& type);

    void Init(KayakRaceMinigame& minigame);
    void GameUpdate(float dt);
    void MoveToOutro();

    float m_transitionSpeed = 1;
    engine::Vec3 m_minOffset{0, 6, -9}, m_maxOffset{0, 9, -13}, m_outroOffset{0, 2, -3};

private:
    void OnCreate() override;

    engine::Ref<KayakRaceMinigame> m_minigame;
    engine::Ref<engine::Transform> m_cam;
    engine::Vec3 m_offset, m_camOffset;
    engine::Vec3 m_startPos, m_targetPos;
    float m_lerpTime = 0;
    bool m_transition = false;
    float m_targetRatio = 0, m_currentRatio = 0;
};

/// A piece of the bank.
class KayakEnvElement final : public engine::Component {
public:
    static void Describe(engine::Type<KayakEnvElement>& type);

    void Init(KayakRaceMinigame& game);

private:
    engine::Ref<KayakRaceMinigame> m_game;
};

/// The finish line's trigger.
class KayakGoal final : public engine::Component {
public:
    static void Describe(engine::Type<KayakGoal>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Four kayaks race down a straight river to a finish line. Each player paddles in rhythm: a tap while the star shows
/// speeds the kayak up, any other tap, or none, slows it down; a kayak left behind is carried forward for a while.
class KayakRaceMinigame final : public BaseMinigame {
public:
    KayakRaceMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;

    const KayakParams& params() const { return *m_paramObj; }
    engine::Ref<KayakPlayer> GetPlayer(int id) const;
    void OnPlayersFinish(KayakPlayer& player);
    float MaxPoint() const;
    float MinPoint() const;
    float Distance() const;
    float TotalDistance() const;
    void UpdateSpeed();
    float CurrentSpeed() const { return (m_minSpeed + m_maxSpeed) / 0.75f; }
    /// The HUD's tap icon over a human's kayak.
    void ShowTapIcon(int slot, const std::string& phase, bool show);

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;

private:
    void BuildBanks();
    void BuildTentacles();
    void InitKayaks();
    void FinishByDistance();
    static float X(const engine::Ref<engine::Transform>& marker) { return marker ? marker->position().x : 0; }

    std::array<engine::Ref<KayakPlayer>, kPlayers> m_players;
    engine::Ref<KayakCamera> m_camera;
    engine::Ref<KayakParams> m_paramObj;
    float m_currentDistance = 0;
    float m_startX = 0;
    std::vector<engine::Ref<engine::SceneObject>> m_sideEnvElements, m_tentacles;
    float m_minSpeed = 0, m_maxSpeed = 0;
};

}  // namespace QEL::Kayak
