#pragma once

#include <vector>

#include "games/party/minigames/moonstruck/MoonstruckRules.h"
#include "platform/scene/Component.h"

namespace QEL::Moonstruck {

/// Moonstruck's tuning, on the scene object "Params", filled from the game's configuration. The scene gives the
/// number of places, by the length of `scoreToAdd`.
class MoonstruckParams final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckParams>& type);

    /// Reads the configuration's "settings"; a missing document is an error and leaves every value 0.
    void Load();

    MoonstruckTuning tuning;
    std::vector<int> scoreToAdd{0, 0, 0, 0};  ///< Points for each place, the first place first.
};

/// How the bots raise their shields, on the first child of "AI"; one for every bot.
class MoonstruckAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<MoonstruckAIParams>& type);

    void Load();

    MoonstruckBotTuning tuning;
};

}  // namespace QEL::Moonstruck
