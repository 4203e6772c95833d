#pragma once

#include <limits>
#include <span>

#include "games/party/minigames/zpw/ZPWParams.h"

namespace QEL::ZPW {

/// A speed zone as a car sees it: its throttle limit, and whether going over it crashes the car.
struct SpeedZone {
    float speedForCrash = 0.75f;
    bool crash = false;
};

/// A car's throttle, stun, pending crash and turbo, stepped a frame at a time. Seconds.
class CarDrive {
public:
    struct Step {
        bool turboEnded = false;
        bool stunEnded = false;
        bool crashed = false;
    };
    /// A frame of `s` seconds: the throttle by the button, the turbo's ramp and fade, the stun and a pending crash.
    Step Advance(const ZPWParams& params, float s);
    /// The zones the car is in, in the order it entered them: a crash zone reached arms the countdown (one already
    /// running goes on), any zone not reached clears it.
    void CheckZones(const ZPWParams& params, std::span<const SpeedZone> zones);
    /// The car crashes: no throttle, stunned, the button let go.
    void Crash(const ZPWParams& params);
    /// A turbo pad: its extra speed and time, replacing any turbo under way.
    void AddTurbo(float goal, float time);
    /// Full throttle, and no crash to come: a car that has finished.
    void Cruise();
    void ClearCrash() { m_timeForCrash = 0; }

    void SetTapping(bool tapping) { m_isTapping = tapping; }
    bool tapping() const { return m_isTapping; }
    bool stunned() const { return m_stunTime > 0; }
    float throttle() const { return m_throttle; }
    float turbo() const { return m_turboAcceleration; }
    float timeForCrash() const { return m_timeForCrash; }
    /// Path seconds a second, under the speed cap `maxSpeed`.
    float PathSpeed(float maxSpeed) const { return m_turboAcceleration + m_throttle * maxSpeed; }

private:
    bool m_isTapping = false;
    float m_throttle = 0;
    float m_stunTime = 0;
    float m_timeForCrash = 0;
    float m_turboAcceleration = 0, m_turboAccelerationGoal = 0, m_turboTime = 0;
};

/// The smallest limit of the zones a car is in; the largest float when it is in none.
float SpeedForCrash(std::span<const SpeedZone> zones);

/// The speed cap of every car by the leader's laps.
float MaxSpeed(const ZPWParams& params, int leaderLaps);

/// What a bot does in a zone: holds below `speedLimitFactorMin` of the limit, lets go over `speedLimitFactorMax`,
/// and keeps to what it does in between; a bot that chose to crash holds.
enum class BotButton { Hold, Release, Keep };
BotButton ZoneDriving(const ZPWAiParams& bot, bool crash, float throttle, float limit);

}  // namespace QEL::ZPW
