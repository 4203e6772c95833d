#pragma once

#include "games/party/minigames/bumpercups/BumperCupsRules.h"
#include "platform/scene/Component.h"

namespace QEL::BumperCups {

/// The id of the document whose "settings" tune the game and its bots.
inline constexpr char kConfigId[] = "config_bumperCups";

/// The bumper cups' tuning, on the scene object "Params", filled from the game's configuration.
class BumperCupsParams final : public engine::Component {
public:
    static void Describe(engine::Type<BumperCupsParams>& type);

    /// Reads the configuration's "settings"; a missing document is an error and leaves every value 0.
    void Load();

    BumperCupsTuning tuning;
};

/// How the bots play, on the first child of "AI"; one for every bot, filled from the same "settings".
class BumperCupsAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<BumperCupsAIParams>& type);

    void Load();

    BumperCupsBotTuning tuning;
};

}  // namespace QEL::BumperCups
