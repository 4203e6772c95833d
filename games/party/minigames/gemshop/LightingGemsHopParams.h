#pragma once

#include "games/party/minigames/gemshop/Lightning.h"
#include "platform/scene/Component.h"

namespace QEL::GemsHop {

/// The id of the document whose "settings" tune the game and its bots.
inline constexpr char kConfigId[] = "config_lightinggemshop";

/// The lightning gems hop's tuning, on the scene object "Params", filled from the game's configuration. Seconds.
class LightingGemsHopParams final : public engine::Component {
public:
    static void Describe(engine::Type<LightingGemsHopParams>& type);

    /// Reads the configuration's "settings"; a missing document is an error and leaves every value 0.
    void Load();

    float totalTime = 0;
    StrikeTimes
        timeToCreateLightning;    ///< Between random strikes, by third of the time; the first also before the first.
    float stunTime = 0;           ///< How long a struck player stays stunned.
    float timeToChangeArrow = 0;  ///< How long each free direction stays lit.
    int scoreToAdd = 0;           ///< Points a gem; three times this is everyone's bonus at the end.
    float maxTimeOnAPlatform = 1.5f;  ///< Idle time on one platform before a strike falls on it.
};

/// How the bots hop, on the first child of "AI"; one for every bot, filled from the same "settings".
class LightingGemsHopAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<LightingGemsHopAIParams>& type);

    void Load();

    int chanceToPush = 0;  ///< Percent: a cycle in which the bot waits for the light to point to the nearest gem.
    float minSearchTime = 0, maxSearchTime = 0;  ///< The wait of a bot that presses whatever is lit.
};

}  // namespace QEL::GemsHop
