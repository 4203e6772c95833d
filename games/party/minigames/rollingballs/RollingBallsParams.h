#pragma once

#include <vector>

#include "games/party/minigames/rollingballs/RollingBallsRules.h"
#include "platform/scene/Component.h"

namespace QEL::RollingBalls {

/// The id of the document that tunes the game, its balls and its bots.
inline constexpr char kConfigId[] = "config_bramblejig";

/// The rolling balls' tuning, on the scene object "Params", filled from the game's configuration. Seconds, world
/// units, units a second.
class RollingBallsParams final : public engine::Component {
public:
    static void Describe(engine::Type<RollingBallsParams>& type);

    /// Reads the document: its "settings" and its four lists of sequences.
    void Load();

    float totalTime = 0;
    float dizzyTime = 0;  ///< A hit player's dizziness lasts 3.5 times this.
    float jumpTime = 0, jumpHeight = 0;
    int scoreToAdd = 0;  ///< For each ball jumped over.
    bool disableWarnings = false;
    float timeToEnableWarning = 1, timeToDisableWarning = 1;
    float baseballBallVelocity = 0, soccerBallVelocity = 0, basketBallVelocity = 0, specialBallVelocity = 3;
    float amplitude = 1, frequency = 1;  ///< The special balls' wave, in units and radians a second.
    std::vector<BallSequenceParams> initBallSequenceParams, basicBallSequenceParams, mainBallSequenceParams,
        finalBallSequenceParams;
};

/// How the bots jump, on the scene object "AIParams".
class RollingBallsAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<RollingBallsAIParams>& type);

    void Load();

    float pressChance = 0;   ///< Percent of the warnings that a bot lets pass without jumping.
    float dumbPenality = 0;  ///< Read and kept; nothing uses it.
};

}  // namespace QEL::RollingBalls
