/*
 * Ties the names of the race's and the bots' tuning values to the members that hold them, through
 * the engine's type description. No value is set here: the defaults are the initialisers in the
 * header.
 */
#include "games/party/minigames/zpw/ZPWParams.h"

namespace QEL::ZPW {

void ZPWParams::Describe(engine::Type<ZPWParams>& type) {
    // The string is the key and the member pointer is the place it stands for, so renaming a
    // member does not rename its key. A new member needs its own entry here to be known by name.
    type.Field("timeForCrash", &ZPWParams::timeForCrash)
        .Field("acceleration", &ZPWParams::acceleration)
        .Field("turboSpeedDecay", &ZPWParams::turboSpeedDecay)
        .Field("friction", &ZPWParams::friction)
        .Field("stunTime", &ZPWParams::stunTime)
        .Field("totalLaps", &ZPWParams::totalLaps)
        .Field("maxSpeedLap1", &ZPWParams::maxSpeedLap1)
        .Field("maxSpeedLap2", &ZPWParams::maxSpeedLap2)
        .Field("maxSpeedLap3", &ZPWParams::maxSpeedLap3)
        .Field("shakeSpeed", &ZPWParams::shakeSpeed)
        .Field("shakeAmplitude", &ZPWParams::shakeAmplitude)
        .Field("alert0", &ZPWParams::alert0)
        .Field("alert1", &ZPWParams::alert1)
        .Field("alert2", &ZPWParams::alert2)
        .Field("alert3", &ZPWParams::alert3)
        .Field("disableCollisions", &ZPWParams::disableCollisions);
}

void ZPWAiParams::Describe(engine::Type<ZPWAiParams>& type) {
    type.Field("initialReactionMin", &ZPWAiParams::initialReactionMin)
        .Field("initialReactionMax", &ZPWAiParams::initialReactionMax)
        .Field("crashChance", &ZPWAiParams::crashChance)
        .Field("speedLimitFactorMin", &ZPWAiParams::speedLimitFactorMin)
        .Field("speedLimitFactorMax", &ZPWAiParams::speedLimitFactorMax);
}

}  // namespace QEL::ZPW
