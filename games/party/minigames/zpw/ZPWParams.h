#pragma once

#include "platform/scene/Component.h"

namespace QEL::ZPW {

/// The race's tuning, on the scene object "Params". Seconds; speeds are path seconds a second.
class ZPWParams final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWParams>& type);

    float timeForCrash = 0.1f;  ///< At or over a crash zone's limit, holding, this long crashes the car.
    float acceleration = 2.5f;  ///< Throttle gained a second while holding; also how fast a turbo ramps up.
    float turboSpeedDecay = 5;  ///< How fast a turbo fades once its time is over.
    float friction = -1.5f;     ///< Throttle change a second while not holding.
    float stunTime = 1;
    int totalLaps = 3;
    float maxSpeedLap1 = 0.2f, maxSpeedLap2 = 0.35f, maxSpeedLap3 = 0.5f;  ///< Full throttle by the leader's laps.
    float shakeSpeed = 5, shakeAmplitude = 2;                              ///< The car's shake in a zone.
    float alert0 = 0.01f, alert1 = 0.25f, alert2 = 0.5f, alert3 = 0.75f;   ///< Throttles of the four speed effects.
    bool disableCollisions = false;                                        ///< No zone crashes a car.
};

/// How the bots drive, on the first child of "AI".
class ZPWAiParams final : public engine::Component {
public:
    static void Describe(engine::Type<ZPWAiParams>& type);

    int initialReactionMin = 200, initialReactionMax = 500;  ///< Milliseconds before a bot first holds.
    float crashChance = 0.3f;                                ///< A zone that the bot drives through at full throttle.
    float speedLimitFactorMin = 0.8f, speedLimitFactorMax = 1;  ///< The share of a zone's limit that a bot keeps to.
};

}  // namespace QEL::ZPW
