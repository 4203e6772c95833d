/*
 * Sends each change of the time scale and fixed step through one helper, which writes to the
 * engine clock, or to the session's after-pause values while the session is paused.
 */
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

// An empty argument leaves its half alone: under a pause `value_or` writes back the value already
// saved, and otherwise that engine setter is not called.
void SetClock(std::optional<float> scale, std::optional<float> step) {
    if (const engine::Ref<GameSession> session = PausedSession()) {
        session->SetClockAfterPause(scale.value_or(session->timeScaleAfterPause()),
                                    step.value_or(session->fixedStepAfterPause()));
        return;
    }
    if (scale) engine::Time::SetScale(*scale);
    if (step) engine::Time::SetFixedStep(*step);
}

}  // namespace

void GameTime::StopTime() { SetClock(kStoppedScale, kStoppedStep); }

void GameTime::ResumeTime() { SetClock(kRunningScale, kRunningStep); }

void GameTime::SetScale(float scale) { SetClock(scale, std::nullopt); }

void GameTime::SetFixedStep(float step) { SetClock(std::nullopt, step); }

float GameTime::Scale() {
    const engine::Ref<GameSession> session = PausedSession();
    return session ? session->timeScaleAfterPause() : engine::Time::Scale();
}

// Reads the engine clock even under a pause, so a pause at 0 counts as stopped while `Scale()` may
// still answer 1.
bool GameTime::IsStopped() { return engine::Time::Scale() <= kStoppedScale; }

}  // namespace Wobbletons
