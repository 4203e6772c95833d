/*
 * Keeps one set of values per launch and groups levels into areas.
 */
#include "games/towerdefence/core/Global.h"

#include "games/towerdefence/core/Constants.h"
#include "platform/core/PerLaunch.h"

namespace Kz9Tower {
namespace {
engine::PerLaunch<Global::Values> values;
}

Global::Values& Global::Current() { return *values; }

// Levels above NUM_LVLS share its area; level 1 gives area 1.
int Constants::AreaOf(int level) { return (level < NUM_LVLS ? level - 1 : NUM_LVLS - 1) / LVLS_PER_AREA + 1; }

}  // namespace Kz9Tower
