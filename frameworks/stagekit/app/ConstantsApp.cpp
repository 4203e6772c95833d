/*
 * Counts the pauses of this launch and sets the time scale from the count.
 */
#include "frameworks/stagekit/app/ConstantsApp.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace StageKit {
namespace {

engine::PerLaunch<int> pauseTracker;

// Clamping at 0 keeps a surplus `Unpause` from cancelling a later `Pause`: 0 stays 0, and the next
// `Pause` makes it 1.
void SetPauses(int count) {
    *pauseTracker = std::max(count, 0);
    engine::Time::SetScale(ConstantsApp::IsPaused() ? 0 : 1);
}

}  // namespace

bool ConstantsApp::IsPaused() { return *pauseTracker > 0; }
void ConstantsApp::Pause() { SetPauses(*pauseTracker + 1); }
void ConstantsApp::Unpause() { SetPauses(*pauseTracker - 1); }
void ConstantsApp::UnpauseImmediate() { SetPauses(0); }

}  // namespace StageKit
