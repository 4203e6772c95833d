/*
 * Makes a bot jump when a hazard warning reaches it, at once or late. TimeJumpAI passes the
 * warning to its behavior, which draws whether to fail; a failed draw starts a timer that Update
 * runs down before it taps. Update also runs down the time that shapes the odds of failing.
 */
#include "games/party/minigames/timejump/TimeJumpAI.h"

#include "frameworks/pavo/util/Common.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"

namespace QEL::TimeJump {
namespace {

constexpr float kLateTapBase = 0.25f;  ///< Seconds.
constexpr float kLateTapSpread = 0.25f;

}  // namespace

TimeJumpAI::TimeJumpAI(engine::Ref<TimeJumpAIParams> params, TimeJumpMinigame& minigame, int playerIndex)
    : BaseAI(minigame, playerIndex), m_paramObj(params) {}

void TimeJumpAI::CreateBehaviors() { behaviors.push_back(std::make_unique<TimeJumpBehavior>(Minigame, *this)); }

void TimeJumpAI::OnAIHazardTrigger() {
    for (const std::unique_ptr<AI::AIBehavior>& behavior : behaviors) {
        // The cast holds only while CreateBehaviors adds nothing but TimeJumpBehavior.
        static_cast<TimeJumpBehavior&>(*behavior).OnAIHazardTrigger();
    }
}

TimeJumpBehavior::TimeJumpBehavior(BaseMinigame& minigame, TimeJumpAI& ai)
    : AIBehavior(minigame, ai), m_time(ai.params().timeToGetDumber) {}

bool TimeJumpBehavior::ShouldFail(const TimeJumpAIParams& params, float remaining, float r) {
    double draw = r;
    if (params.dumbPenality != 0 && params.timeToGetDumber > 0) {
        // With failChance 0.25, dumbPenality 0.5 and half the time left, a draw of 0.4 becomes
        // 0.15 and fails.
        draw -= (1 - remaining / params.timeToGetDumber) * params.dumbPenality;
    }
    return params.failChance >= draw;
}

void TimeJumpBehavior::OnAIHazardTrigger() {
    if (!ShouldFail(ai().params(), m_time, Pavo::Common::Random())) {
        ai().Tap();
        return;
    }
    // The base keeps the timer above 0, which would mean that no tap is waiting; a new failure
    // restarts the wait.
    m_fakeFailTapTimer = kLateTapBase + kLateTapSpread * Pavo::Common::Random();
}

bool TimeJumpBehavior::Update(float dt) {
    const float seconds = dt / 1000;
    if (m_time > 0) m_time = std::max(0.f, m_time - seconds);
    if (m_fakeFailTapTimer > 0) {
        m_fakeFailTapTimer -= seconds;
        if (m_fakeFailTapTimer <= 0) ai().Tap();
    }
    return false;
}

}  // namespace QEL::TimeJump
