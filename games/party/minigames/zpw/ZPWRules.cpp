/*
 * Steps a car's throttle, turbo, stun and pending crash, and works out the limits that cars and
 * bots go by. CheckZones arms or clears the countdown to a crash and Advance runs it down while
 * the button is held, so a zone's crash comes out of the two together. The rates are per second
 * and are scaled by the frame's length.
 */
#include "games/party/minigames/zpw/ZPWRules.h"

#include <algorithm>

namespace QEL::ZPW {
namespace {

constexpr float kNearLimit = 0.05f;  // A zone that does not crash is reached this much below its limit.

}  // namespace

CarDrive::Step CarDrive::Advance(const ZPWParams& params, float s) {
    Step step;
    m_throttle = std::clamp(m_throttle + s * (m_isTapping ? params.acceleration : params.friction), 0.f, 1.f);
    if (m_turboTime > 0 && (m_turboTime -= s) <= 0) step.turboEnded = true;
    const float goal = m_turboAccelerationGoal;
    if (m_turboTime > 0) {
        // The ramp and the fade go by shares of the goal, so a weak turbo takes as long as a
        // strong one: at the defaults about 1 / 2.5 = 0.4 seconds up and 1 / 5 = 0.2 down.
        if (m_turboAcceleration < goal) m_turboAcceleration += goal * s * params.acceleration;
        m_turboAcceleration = std::min(m_turboAcceleration, goal);
    } else if (m_turboAcceleration > 0) {
        m_turboAcceleration = std::max(0.f, m_turboAcceleration - goal * s * params.turboSpeedDecay);
    }
    if (m_stunTime > 0 && (m_stunTime -= s) <= 0) step.stunEnded = true;
    // The countdown to a crash stands while the button is let go.
    if (m_timeForCrash > 0 && m_isTapping && (m_timeForCrash -= s) <= 0) {
        // The stun was stepped above, so the one that Crash sets starts whole on the next frame.
        Crash(params);
        step.crashed = true;
    }
    return step;
}

void CarDrive::CheckZones(const ZPWParams& params, std::span<const SpeedZone> zones) {
    if (params.disableCollisions) return;
    for (const SpeedZone& zone : zones) {
        // With a limit of 0.75, a crash zone is reached at 0.75 and another at about 0.70.
        const bool reached =
            zone.crash ? m_throttle >= zone.speedForCrash : m_throttle + kNearLimit >= zone.speedForCrash;
        if (!reached) {
            m_timeForCrash = 0;
        } else if (zone.crash && m_timeForCrash <= 0) {
            m_timeForCrash = params.timeForCrash;
        }
    }
}

void CarDrive::Crash(const ZPWParams& params) {
    m_throttle = 0;
    m_stunTime = params.stunTime;
    m_isTapping = false;
    m_timeForCrash = 0;
}

void CarDrive::AddTurbo(float goal, float time) {
    m_turboAccelerationGoal = goal;
    m_turboTime = time;
}

void CarDrive::Cruise() {
    m_timeForCrash = 0;
    m_throttle = 1;
}

float SpeedForCrash(std::span<const SpeedZone> zones) {
    float limit = std::numeric_limits<float>::max();
    for (const SpeedZone& zone : zones) limit = std::min(limit, zone.speedForCrash);
    return limit;
}

float MaxSpeed(const ZPWParams& params, int leaderLaps) {
    if (leaderLaps == 0) return params.maxSpeedLap1;
    if (leaderLaps == 1) return params.maxSpeedLap2;
    return params.maxSpeedLap3;
}

BotButton ZoneDriving(const ZPWAiParams& bot, bool crash, float throttle, float limit) {
    // A limit of 0.75 with the default factors gives Hold below 0.6 and Release above 0.75.
    if (crash || throttle < limit * bot.speedLimitFactorMin) return BotButton::Hold;
    if (throttle > limit * bot.speedLimitFactorMax) return BotButton::Release;
    return BotButton::Keep;
}

}  // namespace QEL::ZPW
