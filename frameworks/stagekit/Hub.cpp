/*
 * Holds the launch's one set of hub events and turns flow events into text.
 */
#include "frameworks/stagekit/Hub.h"

#include <array>

#include "platform/core/PerLaunch.h"

namespace StageKit {
namespace {

// Indexed by the enum's value, so the order must match `FLOW_EVENT`: 2 gives "GAMEPLAY_PAUSE",
// while 11 gives "11".
constexpr std::array kFlowNames{
    "SPLASH_PLAY",
    "GAMEPLAY_LOADING_COMPLETE",
    "GAMEPLAY_PAUSE",
    "PAUSE_RESUME_GAME",
    "PAUSE_EXIT_GAME",
    "GAMEPLAY_WIN",
    "GAMEPLAY_LOSE",
    "LEVEL_SELECT_OPEN",
    "LEVEL_COMPLETE_CONTINUE",
    "UPGRADE_OPEN",
    "UPGRADE_CLOSE",
};

engine::PerLaunch<HubEvents> events;

}  // namespace

std::string NameOf(FLOW_EVENT event) {
    const int number = static_cast<int>(event);
    return number >= 0 && number < std::ssize(kFlowNames) ? kFlowNames[number] : std::to_string(number);
}

HubEvents& Hub() { return *events; }

}  // namespace StageKit
