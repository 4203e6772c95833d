#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace QEL::TimeJump {

/// The time-jump minigame's tuning, on the scene object "Params". Seconds throughout.
class TimeJumpParams final : public engine::Component {
public:
    static void Describe(engine::Type<TimeJumpParams>& type);

    /// Degrees a second in eighth `eighth` (0 to 7) of the play time.
    float RotateSpeed(int eighth) const { return rotatespeed.at(static_cast<std::size_t>(eighth)); }

    float jumpDelay = 0.1f;     ///< From the tap to the take-off.
    float jumpTime = 1;         ///< In the air.
    float jumpCooldown = 1.5f;  ///< From a tap to the next that counts.
    float hitCooldown = 2;      ///< After a hit: no hit and no jump.
    float totalTimer = 60;
    std::array<float, 8> rotatespeed{60, 68.5f, 77, 85.5f, 94, 102.5f, 111, 120};
    int maxLives = 3;

    // Scenes carry these, and no rule reads them.
    float line1ExtraSpeed = 10;
    float hazardDeadTime = 2;
    float cycleTimer = 4;
    float hazardAceleration = 1;
    float startCyclingTime = 10;
    int secondHazardCycle = 4;
};

/// How the computer players fail, on the first child of "AI".
class TimeJumpAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<TimeJumpAIParams>& type);

    double failChance = 0.25;   ///< Of reacting too late to a coming hazard.
    float timeToGetDumber = 5;  ///< Seconds over which the extra chance grows to its full size.
    float dumbPenality = 0.2f;  ///< The extra chance; 0 turns it off.
};

}  // namespace QEL::TimeJump
