/*
 * Registers the tuning of the gates game and of its bots with the engine's type description, tying
 * each name to the member that holds its value. A field added to either class needs an entry here
 * to be described too.
 */
#include "games/party/minigames/gates/CloseGatesParams.h"

namespace QEL::Gates {

// momentsForSpeedChange and speedChange belong together by index: with the defaults, entry 2 pairs
// 10000 milliseconds with a factor of 2.
void CloseGatesParams::Describe(engine::Type<CloseGatesParams>& type) {
    type.Field("totalTimer", &CloseGatesParams::totalTimer)
        .Field("doorMoveTime", &CloseGatesParams::doorMoveTime)
        .Field("timeForGem", &CloseGatesParams::timeForGem)
        .Field("timeBeforeBadGems", &CloseGatesParams::timeBeforeBadGems)
        .Field("badGemChance", &CloseGatesParams::badGemChance)
        .Field("initialGems", &CloseGatesParams::initialGems)
        .Field("minGemsOnScreen", &CloseGatesParams::minGemsOnScreen)
        .Field("maxGemsOnScreen", &CloseGatesParams::maxGemsOnScreen)
        .Field("gemSpawnRadius", &CloseGatesParams::gemSpawnRadius)
        .Field("goodGemSpeed", &CloseGatesParams::goodGemSpeed)
        .Field("badGemSpeed", &CloseGatesParams::badGemSpeed)
        .Field("momentsForSpeedChange", &CloseGatesParams::momentsForSpeedChange)
        .Field("speedChange", &CloseGatesParams::speedChange)
        .Field("gemAccel", &CloseGatesParams::gemAccel)
        .Field("initPlayerLives", &CloseGatesParams::initPlayerLives);
}

// Each pair bounds one random wait: the close pair is drawn when the bot releases, the open pair
// when it taps.
void CloseGatesAiParams::Describe(engine::Type<CloseGatesAiParams>& type) {
    type.Field("randomCloseMin", &CloseGatesAiParams::randomCloseMin)
        .Field("randomCloseMax", &CloseGatesAiParams::randomCloseMax)
        .Field("randomOpenMin", &CloseGatesAiParams::randomOpenMin)
        .Field("randomOpenMax", &CloseGatesAiParams::randomOpenMax);
}

}  // namespace QEL::Gates
