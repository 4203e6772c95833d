#pragma once

#include "games/party/minigames/balloon/BalloonBot.h"
#include "platform/scene/Component.h"

namespace QEL::Balloon {

/// The balloon-explosion minigame's tuning, on the scene object "Params". Seconds throughout.
class BalloonExplosionParams final : public engine::Component {
public:
    static void Describe(engine::Type<BalloonExplosionParams>& type);

    int maxLives = 3;  ///< Balloons a player has; one for each of the machine's three stations.
    float totalTime = 60;
    BalloonTuning tuning;
    float scaleNormal = 0.5f;  ///< A balloon's height at rest; its width is half of it.
    float scaleMin = 0.6f;     ///< Its height when it starts to score.
    float scaleMax = 4.25f;    ///< Its width and height as it bursts.
};

/// How the bots pump, on the first child of "AI".
class BalloonExplosionAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<BalloonExplosionAIParams>& type);

    BalloonBotTuning tuning;
};

}  // namespace QEL::Balloon
