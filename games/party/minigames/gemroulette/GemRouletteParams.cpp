/*
 * Pairs each tuning member of the game and its bots with a string name for the component system,
 * and since the string stands apart from the C++ name, renaming a member alone leaves the field
 * name unchanged.
 */
#include "games/party/minigames/gemroulette/GemRouletteParams.h"

namespace QEL::GemRoulette {

void GemRouletteParams::Describe(engine::Type<GemRouletteParams>& type) {
    type.Field("m_DebugShowTarget", &GemRouletteParams::m_DebugShowTarget)
        .Field("totalTimer", &GemRouletteParams::totalTimer)
        .Field("rotateSpeed", &GemRouletteParams::rotateSpeed)
        .Field("maxAngle", &GemRouletteParams::maxAngle)
        .Field("radiusSpacing", &GemRouletteParams::radiusSpacing)
        .Field("cannonSpawnRadius", &GemRouletteParams::cannonSpawnRadius)
        .Field("bulletSpeed", &GemRouletteParams::bulletSpeed)
        .Field("bulletLerpSpeed", &GemRouletteParams::bulletLerpSpeed)
        .Field("bulletScale", &GemRouletteParams::bulletScale)
        .Field("secondWaveTime", &GemRouletteParams::secondWaveTime)
        .Field("specialGemsTime", &GemRouletteParams::specialGemsTime)
        .Field("missingRatioForSpecials", &GemRouletteParams::missingRatioForSpecials);
}

// These two are in milliseconds, unlike the seconds above: the default 1000 to 5000 is one to five
// seconds.
void GemRouletteAIParams::Describe(engine::Type<GemRouletteAIParams>& type) {
    type.Field("randomWaitMin", &GemRouletteAIParams::randomWaitMin)
        .Field("randomWaitMax", &GemRouletteAIParams::randomWaitMax);
}

}  // namespace QEL::GemRoulette
