/*
 * Turns a few random draws into the seconds a bot keeps its balloon inflating, with the long holds
 * made rare.
 */
#include "games/party/minigames/balloon/BalloonBot.h"

namespace QEL::Balloon {

float BalloonBotHoldTime(const BalloonBotTuning& bot, const BalloonTuning& tuning, const std::function<float()>& draw) {
    if (draw() <= bot.chanceToExplode) return tuning.timeMax + kBotOverBurst;
    // The bands of the score scale, the best and rarest first.
    const struct {
        float chance;
        int low, high;
    } bands[] = {{bot.chance4, bot.limit3, bot.limit4},
                 {bot.chance3, bot.limit2, bot.limit3},
                 {bot.chance2, bot.limit1, bot.limit2}};
    float low = 1;
    float span = static_cast<float>(bot.limit1 - 2);
    for (const auto& band : bands) {
        if (draw() <= band.chance) {
            low = static_cast<float>(band.low);
            span = static_cast<float>(band.high - band.low - 1);
            break;
        }
    }
    const float value = low + (draw() + 0.1f) * span;
    // Scales the score back to seconds: with the defaults and a last draw of 0.5, 1 + 0.6 * 59 =
    // 36.4, and 36.4 * 2.9 / 98 = 1.08 s, which BalloonPoints turns into 36.
    return value * (tuning.timeMax - tuning.timeMin) / static_cast<float>(bot.limit4 - 2);
}

}  // namespace QEL::Balloon
