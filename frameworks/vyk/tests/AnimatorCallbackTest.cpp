/*
 * Checks which callbacks an animator state fires as its normalized time moves on. The fixture
 * keeps one tracker across calls, so each Frame is judged against the one before it, and the order
 * of the calls in a test matters. The table at the end tests the crossing rule alone, without a
 * tracker.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/animations/AnimatorCallback.h"

namespace VYK {
namespace {

using Type = AnimatorCallbackType;

/// Frames of a state "Run" (and none blended to), and the methods that fire in each.
struct Tracker : testing::Test {
    std::vector<std::string> Frame(float time, bool loop = false, std::string state = "Run") {
        std::vector<std::string> methods;
        const engine::StateInfo current{.name = std::move(state), .normalizedTime = time, .loop = loop};
        // Step returns pointers to entries of `events`; the names are copied at once, so later
        // additions to the list cannot spoil the result.
        for (const AnimatorCallbackEvent* event : tracker.Step(current, {}, events)) methods.push_back(event->m_Method);
        return methods;
    }
    void On(Type type, std::string method, float point = 0) {
        events.push_back({.m_Method = std::move(method), .m_State = "Run", .m_EventType = type, .m_Percentage = point});
    }

    AnimatorStateTracker tracker;
    std::vector<AnimatorCallbackEvent> events;
};

TEST_F(Tracker, AStateEnteredAtZeroStartsAtOnceAndLeavingEndsIt) {
    On(Type::EnterState, "Enter");
    On(Type::StartAnim, "Start");
    On(Type::Percentage, "Zero", 0);
    On(Type::ExitState, "Exit");
    On(Type::EndAnim, "End");
    EXPECT_THAT(Frame(0), testing::ElementsAre("Enter", "Start", "Zero"));
    // The frame after starts from 0 itself, which it counts as passed again.
    EXPECT_THAT(Frame(0.5f), testing::ElementsAre("Start", "Zero"));
    EXPECT_THAT(Frame(0.9f), testing::IsEmpty());
    // From 0.9 to 1.2 the time passes 1, the end of the clip.
    EXPECT_THAT(Frame(1.2f), testing::ElementsAre("End"));
    // Leaving fires End once more, although the clip's end has already fired it in the frame
    // before.
    EXPECT_THAT(Frame(0, false, "Idle"), testing::ElementsAre("Exit", "End"));
    EXPECT_THAT(Frame(0.1f, false, "Idle"), testing::IsEmpty());
    EXPECT_TRUE(std::ranges::none_of(tracker.Tracked(), [](const auto& record) { return record.m_Name == "Run"; }));
}

// From 0.95 to 1.05 the time passes 0.97 and 1.02, so both points fire. The methods come in the
// order of the list, not of time: End, due at 1, follows Early. Two equal entries both fire.
TEST_F(Tracker, ALoopingStateFiresItsPointsAtEveryPass) {
    On(Type::Percentage, "Late", 0.97f);
    On(Type::Percentage, "Early", 0.02f);
    On(Type::EndAnim, "End");
    On(Type::EndAnim, "End");
    const struct {
        float time;
        std::vector<std::string> fired;
    } frames[] = {
        {0.5f, {"Early"}},
        {0.95f, {}},
        {1.05f, {"Late", "Early", "End", "End"}},
        {1.5f, {}},
        {2.1f, {"Late", "Early", "End", "End"}},
    };
    for (const auto& frame : frames) EXPECT_EQ(Frame(frame.time, true), frame.fired) << frame.time;
}

TEST(AnimatorCallbackCrossing, PointsPastTheMiddleBelongToThePreviousPass) {
    using Record = AnimatorStateTracker::StateInfo;
    // For a loop the whole passes are left out: 1.2 to 1.6 crosses 0.5 at 1.5. A point reached
    // exactly counts, as 0.4 does from 0.2 to 0.4, but a frame in which time stands still crosses
    // nothing.
    const struct {
        float before, now, point;
        bool loop, crosses;
    } cases[] = {
        {0.95f, 1.05f, 0.97f, true, true}, {0.95f, 1.05f, 0.02f, true, true},  {0.95f, 1.05f, 0.5f, true, false},
        {1.2f, 1.6f, 0.5f, true, true},    {0.95f, 1.05f, 0.97f, false, true}, {-1, 0, 0, false, true},
        {0.2f, 0.4f, 0.4f, false, true},   {0.4f, 0.4f, 0.4f, false, false},
    };
    for (const auto& test : cases) {
        const Record record{.m_Loop = test.loop, .m_NormalizedTime = test.now, .m_PrevNormalizedTime = test.before};
        EXPECT_EQ(AnimatorStateTracker::Crosses(record, test.point), test.crosses)
            << test.before << " to " << test.now << " past " << test.point;
    }
}

}  // namespace
}  // namespace VYK
