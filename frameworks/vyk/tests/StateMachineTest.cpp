#include <gmock/gmock.h>

#include "frameworks/vyk/core/StateMachine.h"

namespace VYK {
namespace {

using Type = StateMachine::CallbackType;

/// A machine of states 1 to 3 that writes what it runs: "E1" for an enter, "X1" for an exit, "U1" for an update.
struct Machine : testing::Test {
    Machine() {
        for (int state : {1, 2, 3}) {
            machine.AddState(state);
            machine.AddCallback(state, Type::ENTER, [this, state] { Note("E", state); });
            machine.AddCallback(state, Type::EXIT, [this, state] { Note("X", state); });
            machine.AddCallback(state, Type::UPDATE, [this, state] { Note("U", state); });
        }
    }
    void Note(std::string_view what, int state) { trace += std::string(what) + std::to_string(state) + " "; }
    std::string Run(int updates) {
        trace.clear();
        for (int i = 0; i < updates; ++i) machine.OnUpdate();
        return trace;
    }

    StateMachine machine;
    std::string trace;
};

TEST_F(Machine, AChangeWaitsForTheNextUpdateAndTheLastRequestWins) {
    EXPECT_EQ(Run(1), "");
    EXPECT_TRUE(machine.SetState(1));
    EXPECT_TRUE(machine.SetState(2));
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Run(2), "E2 U2 U2 ");
    EXPECT_EQ(machine.CurrentState(), 2);
    EXPECT_EQ(machine.PreviousState(), -1);

    EXPECT_FALSE(machine.SetState(2));
    EXPECT_FALSE(machine.SetState(7));
    EXPECT_TRUE(machine.ForceSetState(2));
    EXPECT_EQ(Run(1), "X2 E2 U2 ");
    EXPECT_EQ(machine.PreviousState(), 2);
    EXPECT_FALSE(machine.AddState(2));
    EXPECT_FALSE(machine.AddCallback(9, Type::ENTER, [] {}));
}

TEST_F(Machine, RequestsFromInsideCallbacks) {
    machine.SetState(1);
    Run(1);

    // From an enter: the update of that call is skipped, and the next call leaves the fresh state.
    machine.AddCallback(2, Type::ENTER, [this] {
        Note("E", 2);
        machine.SetState(3);
    });
    machine.SetState(2);
    EXPECT_EQ(Run(1), "X1 E2 ");
    EXPECT_EQ(Run(1), "X2 E3 U3 ");

    // From an exit: the change under way goes straight to the state asked for last.
    machine.AddCallback(3, Type::EXIT, [this] {
        Note("X", 3);
        machine.SetState(1);
    });
    machine.SetState(2);
    EXPECT_EQ(Run(1), "X3 E1 U1 ");
    EXPECT_EQ(machine.CurrentState(), 1);
    EXPECT_EQ(machine.NextState(), 1);

    // A refused request leaves the pending one.
    machine.SetState(2);
    EXPECT_FALSE(machine.SetState(1));
    EXPECT_EQ(Run(1), "X1 E2 ");
}

TEST(StateMachine, AStateWithOnlyAnEnterHearsNothingLater) {
    StateMachine machine;
    int entered = 0;
    machine.AddState(0);
    machine.AddCallback(0, StateMachine::ENTER, [&] { ++entered; });
    machine.SetState(0);
    for (int i = 0; i < 3; ++i) machine.OnUpdate();
    machine.OnLateUpdate();
    machine.OnFixedUpdate();
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace VYK
