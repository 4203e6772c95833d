/*
 * Holds one set of game events per launch and the short functions that raise them, with flow
 * events going to StageKit's hub instead.
 */
#include "games/flyingrunner/app/ConstantsEvent.h"

#include "frameworks/qzv/Cloud.h"
#include "games/flyingrunner/app/Names.h"
#include "platform/core/PerLaunch.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {
constexpr float kBonusSeconds = 10;
PerLaunch<ConstantsEvent> events;
}  // namespace

ConstantsEvent& Events() { return *events; }

void DispatchFlow(FLOW_EVENT event) { StageKit::Hub().eventFlow.Raise(event); }

void DispatchBonus() { events->eventPowerup.Raise(POWERUP_TYPE::BONUS, kBonusSeconds); }

void DeclareLoss() {
    if (Cloud::GetBool(CLOUD::BOOL_GAME_LOSE) || Cloud::GetBool(CLOUD::BOOL_GAME_WIN)) return;
    Cloud::Set(CLOUD::BOOL_NEW_LEVEL, false);
    // Stored before the event is raised, so listeners already see the loss and a repeated call
    // stops at the check above.
    Cloud::Set(CLOUD::BOOL_GAME_LOSE, true);
    events->eventGameOver.Raise();
}

}  // namespace Jetvane
