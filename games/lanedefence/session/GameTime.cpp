#include "games/lanedefence/session/GameTime.h"

#include "platform/core/Time.h"

namespace Wobbletons {

void GameTime::StopTime() {
    engine::Time::SetScale(kStoppedScale);
    engine::Time::SetFixedStep(kStoppedStep);
}

void GameTime::ResumeTime() {
    engine::Time::SetScale(kRunningScale);
    engine::Time::SetFixedStep(kRunningStep);
}

bool GameTime::IsStopped() { return engine::Time::Scale() <= kStoppedScale; }

}  // namespace Wobbletons
