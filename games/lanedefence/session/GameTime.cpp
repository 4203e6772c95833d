#include "games/lanedefence/session/GameTime.h"

#include <optional>

#include "games/lanedefence/session/GameSession.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Wobbletons {
namespace {

engine::Ref<GameSession> PausedSession() {
    const engine::Ref<GameSession> session = engine::FindComponent<GameSession>();
    return session && session->state() == GameState::PAUSED ? session : engine::Ref<GameSession>();
}

void SetClock(float scale, std::optional<float> step) {
    if (const engine::Ref<GameSession> session = PausedSession()) {
        session->SetClockAfterPause(scale, step.value_or(session->fixedStepAfterPause()));
        return;
    }
    engine::Time::SetScale(scale);
    if (step) engine::Time::SetFixedStep(*step);
}

}  // namespace

void GameTime::StopTime() { SetClock(kStoppedScale, kStoppedStep); }

void GameTime::ResumeTime() { SetClock(kRunningScale, kRunningStep); }

void GameTime::SetScale(float scale) { SetClock(scale, std::nullopt); }

bool GameTime::IsPaused() { return bool(PausedSession()); }

bool GameTime::IsStopped() { return engine::Time::Scale() <= kStoppedScale; }

}  // namespace Wobbletons
