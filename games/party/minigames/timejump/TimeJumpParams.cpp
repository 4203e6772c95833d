#include "games/party/minigames/timejump/TimeJumpParams.h"

#include <string>

namespace QEL::TimeJump {

void TimeJumpParams::Describe(engine::Type<TimeJumpParams>& type) {
    type.Field("jumpDelay", &TimeJumpParams::jumpDelay)
        .Field("jumpTime", &TimeJumpParams::jumpTime)
        .Field("jumpCooldown", &TimeJumpParams::jumpCooldown)
        .Field("hitCooldown", &TimeJumpParams::hitCooldown)
        .Field("totalTimer", &TimeJumpParams::totalTimer)
        .Field("rotatespeed", &TimeJumpParams::rotatespeed)
        .Field("maxLives", &TimeJumpParams::maxLives);
}

void TimeJumpAIParams::Describe(engine::Type<TimeJumpAIParams>& type) {
    type.Field("failChance", &TimeJumpAIParams::failChance)
        .Field("timeToGetDumber", &TimeJumpAIParams::timeToGetDumber)
        .Field("dumbPenality", &TimeJumpAIParams::dumbPenality);
}

}  // namespace QEL::TimeJump
