/*
 * Binds the tuning values of the minigame and of its computer players to the string keys that
 * scenes use. The keys are separate from the member names, so changing a key breaks scenes that
 * carry it, while renaming a member does not.
 */
#include "games/party/minigames/timejump/TimeJumpParams.h"

#include <string>

namespace QEL::TimeJump {

void TimeJumpParams::Describe(engine::Type<TimeJumpParams>& type) {
    type.Field("jumpDelay", &TimeJumpParams::jumpDelay)
        .Field("jumpTime", &TimeJumpParams::jumpTime)
        .Field("jumpCooldown", &TimeJumpParams::jumpCooldown)
        .Field("hitCooldown", &TimeJumpParams::hitCooldown)
        .Field("totalTimer", &TimeJumpParams::totalTimer)
        .Field("maxLives", &TimeJumpParams::maxLives)
        .Field("line1ExtraSpeed", &TimeJumpParams::line1ExtraSpeed)
        .Field("hazardDeadTime", &TimeJumpParams::hazardDeadTime)
        .Field("cycleTimer", &TimeJumpParams::cycleTimer)
        .Field("hazardAceleration", &TimeJumpParams::hazardAceleration)
        .Field("startCyclingTime", &TimeJumpParams::startCyclingTime)
        .Field("secondHazardCycle", &TimeJumpParams::secondHazardCycle);
    // Scenes name the speed of each eighth on its own.
    for (std::size_t eighth = 0; eighth < 8; ++eighth) {
        // Keys count from 1 and the array from 0: "rotatespeed1" reaches element 0 and
        // "rotatespeed8" element 7. The lambdas copy `eighth`, because they can run after the loop
        // has ended and its variable is gone.
        type.Property(
            "rotatespeed" + std::to_string(eighth + 1), [eighth](TimeJumpParams& p) { return p.rotatespeed[eighth]; },
            [eighth](TimeJumpParams& p, float v) { p.rotatespeed[eighth] = v; });
    }
}

void TimeJumpAIParams::Describe(engine::Type<TimeJumpAIParams>& type) {
    type.Field("failChance", &TimeJumpAIParams::failChance)
        .Field("timeToGetDumber", &TimeJumpAIParams::timeToGetDumber)
        .Field("dumbPenality", &TimeJumpAIParams::dumbPenality);
}

}  // namespace QEL::TimeJump
