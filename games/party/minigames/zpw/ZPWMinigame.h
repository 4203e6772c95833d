#pragma once

#include <array>
#include <memory>
#include <vector>

#include "games/party/core/BaseMinigame.h"
#include "games/party/minigames/zpw/ZPWParams.h"
#include "games/party/minigames/zpw/ZPWRules.h"
#include "games/party/utils/BezierPath.h"

namespace engine {
class ParticleSystem;
}

namespace QEL::ZPW {

class ZPWMinigame;
class ZPWSpeedHazard;

/// A car's follower of its rails, at the car's path speed; its ratio counts the laps of the rails it has run.
class ZPWBezierPathObject final : public Utils::BezierPathObject {
public:
    static void Describe(engine::Type<ZPWBezierPathObject>& type);

    void SetTimeFactor(float factor) { m_timeFactor = factor; }
    float timeFactor() const { return m_timeFactor; }
    float currentRatio() const { return m_currentRatio; }

private:
    void AddTime() override;

    float m_timeFactor = 0;  ///< Path seconds a second.
    float m_currentRatio = 0;
};

/// A car on its rails. Holding the button opens the throttle, letting go slows it down; going too fast through a
/// crash zone crashes it for a while; a turbo pad gives it a short boost.
class ZPWPlayer final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWPlayer>& type);

    void SetPlayer(ZPWMinigame& game, int id);
    /// A frame of the race, `dt` in milliseconds.
    void GameUpdate(float dt);
    void OnPlayerTap();
    void OnPlayerRelease();
    void Crash();
    void StopWarnFx();
    void AddLap();
    void RegisterSpeedHazard(ZPWSpeedHazard& zone);
    void UnRegisterSpeedHazard(ZPWSpeedHazard& zone);
    float SpeedForCrash() const;
    bool InsideHazard() const { return !m_speedHazards.empty(); }
    void AddAccelMultiplier(float value, float time);
    /// A pause stands the car still; the next update after it sets its speed again.
    void SetPaused(bool pause);

    float GetThrottle() const { return m_drive.throttle(); }
    int GetCurrentLap() const { return m_curLap; }
    int Laps() const { return m_curLap; }
    float GetCurrentLapRatio() const { return m_bezierObjPath ? m_bezierObjPath->currentRatio() : 0; }
    float DrivenDistance() const { return m_curLap < 0 ? 0 : static_cast<float>(m_curLap) + GetCurrentLapRatio(); }
    bool IsStunned() const { return m_drive.stunned(); }
    const CarDrive& drive() const { return m_drive; }

private:
    void OnCreate() override;
    void PlaySound(int handle) const;
    void Flag(std::string_view name, bool value) const;
    std::vector<SpeedZone> Zones() const;
    void Shake(float s);
    const ZPWParams& params() const;

    engine::Ref<ZPWMinigame> m_game;
    int m_playerId = 0;
    CarDrive m_drive;
    int m_curLap = -1;  ///< The first pass of the goal counts lap 0.
    engine::Ref<ZPWBezierPathObject> m_bezierObjPath;
    std::vector<engine::Ref<ZPWSpeedHazard>> m_speedHazards;
    engine::Ref<engine::SceneObject> m_shakeContainer;
    engine::Vec3 m_shakeOffset;  ///< Worked out in a zone; nothing moves by it.
    engine::Ref<engine::Animator> m_carAnimator;
    engine::Ref<engine::ParticleSystem> m_hitFx, m_turboFx, m_driveFx, m_winFx, m_maxSpeedFx, m_crashFx;
    std::array<engine::Ref<engine::ParticleSystem>, 4> m_warnFx;
};

/// The lap line.
class ZPWGoal final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWGoal>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A stretch of the rails with a throttle limit; over it, a crash zone crashes the car.
class ZPWSpeedHazard final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWSpeedHazard>& type);

    float speedForCrash = 0.75f;
    bool crash = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

/// A pad that boosts a car for a moment.
class ZPWTurboPad final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWTurboPad>& type);

    float AccelerationMultiplier = 0.5f;  ///< Extra path speed.
    float TurboTime = 0.5f;               ///< Seconds.

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Four cars on closed rails: hold to speed up, let go to slow down through the zones that crash a car going too
/// fast. The first to finish its laps wins.
class ZPWMinigame final : public BaseMinigame {
public:
    static constexpr float kWinWait = 500;  ///< Milliseconds from the first finish to the stop.

    ZPWMinigame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, int humans);

    void Init() override;
    void Update(float dt) override;
    void SetupHud() override;
    void OnStop() override;
    void SetPaused(bool pause) override;

    void OnPlayerFinished(int playerId);
    engine::Ref<ZPWPlayer> GetPlayer(int index) const {
        return index >= 0 && index < kPlayers ? m_players[static_cast<std::size_t>(index)] : nullptr;
    }
    float GetMaxSpeed() const { return MaxSpeed(Params(), m_currentMaxLap); }
    void SetMaxLap(int lap) { m_currentMaxLap = std::max(m_currentMaxLap, lap); }
    const ZPWParams& Params() const { return *m_paramObj; }
    const ZPWAiParams& AiParams() const { return *m_aiParams; }

protected:
    std::unique_ptr<AI::BaseAI> CreateAi(int playerIndex) override;
    void OnPlayerTap(int playerId) override;
    void OnPlayerRelease(int playerId) override;

private:
    void InitPlayers();
    void Holding(int playerId, bool holding);

    engine::Ref<ZPWParams> m_paramObj;
    engine::Ref<ZPWAiParams> m_aiParams;
    std::array<int, kPlayers> m_scores{};
    float m_winTimer = 0;
    std::array<engine::Ref<ZPWPlayer>, kPlayers> m_players;
    int m_currentMaxLap = 0;
};

}  // namespace QEL::ZPW
