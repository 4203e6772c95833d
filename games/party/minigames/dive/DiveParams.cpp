/*
 * Registers the dive's tuning with the engine's type description, each value under a string name.
 * The values of the dive itself bind straight to members of their component, while those of the
 * bots pass through getters and setters because they lie inside a nested struct.
 */
#include "games/party/minigames/dive/DiveParams.h"

namespace QEL::Dive {

void DiveParams::Describe(engine::Type<DiveParams>& type) {
    type.Field("totalTimer", &DiveParams::totalTimer)
        .Field("spawnHazardBaseTime", &DiveParams::spawnHazardBaseTime)
        .Field("spawnHazardRandomnessTime", &DiveParams::spawnHazardRandomnessTime)
        .Field("maxPos", &DiveParams::maxPos)
        .Field("minPos", &DiveParams::minPos)
        .Field("m_transitionSpeed", &DiveParams::m_transitionSpeed)
        .Field("m_outroOffset", &DiveParams::m_outroOffset)
        .Field("diveTime", &DiveParams::diveTime)
        .Field("maxLives", &DiveParams::maxLives)
        .Field("swimSpeed", &DiveParams::swimSpeed)
        .Field("hazardSpeed", &DiveParams::hazardSpeed)
        .Field("waveChance", &DiveParams::waveChance)
        .Field("movingHazardChance", &DiveParams::movingHazardChance)
        .Field("sharkZSpeed", &DiveParams::sharkZSpeed)
        .Field("sharkZ", &DiveParams::sharkZ)
        .Field("sharkAttackDelay", &DiveParams::sharkAttackDelay)
        .Field("hitTime", &DiveParams::hitTime)
        .Field("xHazardSpawnOffset", &DiveParams::xHazardSpawnOffset)
        .Field("hazardSinktime", &DiveParams::hazardSinktime);
}

void DiveAIParams::Describe(engine::Type<DiveAIParams>& type) {
    // A member pointer such as `&DiveParams::maxLives` reaches a class's own members, but these
    // values sit one level down in `tuning`, so each needs a pair of lambdas. The setter's
    // argument has the type of its member: `double` for the chance, `float` for the waits.
    type.Property(
            "failChance", [](DiveAIParams& p) { return p.tuning.failChance; },
            [](DiveAIParams& p, double v) { p.tuning.failChance = v; })
        .Property(
            "randomWaitMin", [](DiveAIParams& p) { return p.tuning.randomWaitMin; },
            [](DiveAIParams& p, float v) { p.tuning.randomWaitMin = v; })
        .Property(
            "randomWaitMax", [](DiveAIParams& p) { return p.tuning.randomWaitMax; },
            [](DiveAIParams& p, float v) { p.tuning.randomWaitMax = v; });
}

}  // namespace QEL::Dive
