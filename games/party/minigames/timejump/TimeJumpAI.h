#pragma once

#include "games/party/ai/BaseAI.h"
#include "games/party/minigames/timejump/TimeJumpParams.h"
#include "platform/core/Ref.h"

namespace QEL::TimeJump {

class TimeJumpMinigame;

/// A computer player of the time-jump: warned of a coming hazard, it jumps at once, or a little late when it fails,
/// and it fails more often as the game goes on.
class TimeJumpAI final : public AI::BaseAI {
public:
    TimeJumpAI(engine::Ref<TimeJumpAIParams> params, TimeJumpMinigame& minigame, int playerIndex);

    void CreateBehaviors() override;
    void OnAIHazardTrigger();

    const TimeJumpAIParams& params() const { return *m_paramObj; }

private:
    engine::Ref<TimeJumpAIParams> m_paramObj;
};

class TimeJumpBehavior final : public AI::AIBehavior {
public:
    TimeJumpBehavior(BaseMinigame& minigame, TimeJumpAI& ai);

    bool ReadyToStart(float) override { return true; }
    bool Update(float dt) override;
    void OnAIHazardTrigger();

    /// Whether a draw `r` in [0, 1) fails, `remaining` seconds before the bot is at its dumbest.
    static bool ShouldFail(const TimeJumpAIParams& params, float remaining, float r);

private:
    TimeJumpAI& ai() { return static_cast<TimeJumpAI&>(m_ai); }

    float m_time;
    float m_fakeFailTapTimer = 0;
};

}  // namespace QEL::TimeJump
