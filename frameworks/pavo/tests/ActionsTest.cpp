/*
 * Drives an ActionManager by hand and counts its passes, so that a test can state the exact pass
 * in which an action runs or ends. Callbacks append their text to notes, mostly with the current
 * pass, so one string shows both order and timing. Script is held against the same steps built
 * directly from the action classes.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/actions/Script.h"

namespace Pavo {
namespace {

using std::make_shared;

struct Actions : testing::Test {
    // The pass is read when the callback runs, not when it is made, so "a9" means that a ran in
    // the ninth pass.
    engine::Callback<> Note(std::string text) {
        return {owner, [this, text] { notes += text + std::to_string(pass); }};
    }

    /// Gives the pass in which the action finishes.
    int Finish(const ActionPtr& action, float dt) {
        manager.AddAction(action);
        // An action that never finishes gives 100, after 99 updates.
        for (pass = 1; pass < 100; ++pass) {
            manager.Update(dt);
            if (action->IsFinished()) break;
        }
        return pass;
    }

    engine::Object owner;
    ActionManager manager;
    std::string notes;
    int pass = 0;
};

TEST_F(Actions, SequenceGivesEachNextActionAStepOfNoTime) {
    const ActionList steps{make_shared<DelayAction>(100), make_shared<CallbackAction>(Note("a"), 0),
                           make_shared<CallbackAction>(Note(" b"), -1)};
    // A delay of 0 or -1 still costs a pass of its own: a runs in pass 9, b in pass 10, and the
    // sequence ends in pass 12.
    EXPECT_EQ(Finish(make_shared<SequenceAction>(steps), 16), 12);
    EXPECT_EQ(notes, "a9 b10");
}

TEST_F(Actions, GroupsAndObserversEndInTheirPass) {
    EXPECT_EQ(
        Finish(make_shared<ParallelAction>(ActionList{make_shared<DelayAction>(10), make_shared<DelayAction>(30)}), 20),
        3);
    EXPECT_EQ(Finish(make_shared<ObserverAction>([&] { return pass == 4; }), 20), 4);
    // The first pass counts for no time, so the elapsed times are 0, 20 and 40, and reaching 40 is
    // enough.
    EXPECT_EQ(Finish(make_shared<DelayAction>(40), 20), 3);
}

TEST_F(Actions, ProgressRunsFromZeroToExactlyOne) {
    std::vector<float> shares;
    Finish(make_shared<TweenAction>(40, TweenAction::TweenCallback{owner, [&](float k) { shares.push_back(k); }}), 16);
    // Elapsed times of 0, 16, 32 and 48 out of 40 ms make 0, 0.4, 0.8 and 1.2, and the last is
    // held to 1.
    EXPECT_THAT(shares, testing::ElementsAre(0, 0.4f, 0.8f, 1));
}

TEST_F(Actions, NewestRunsFirstAndMayReplaceAllTheOthers) {
    manager.AddCallback(Note("dropped"), 0);
    manager.AddCallback({owner,
                         [&] {
                             // This runs in pass 1, after "newest" and before "dropped". So
                             // "dropped" never runs, and the callback added here waits for pass 2.
                             manager.StopAllActions();
                             manager.AddCallback(Note(" added"), 0);
                         }},
                        0);
    manager.AddCallback(Note("newest"), 0);
    const auto stopped = make_shared<CallbackAction>(Note("stopped"), 0);
    manager.AddAction(stopped);
    manager.StopAction(stopped);

    for (pass = 1; pass <= 3; ++pass) manager.Update(1);
    EXPECT_EQ(notes, "newest1 added2");
}

// A script is the sequence of its steps as one would write it out: the same steps, in the same passes.
TEST_F(Actions, AScriptRunsAsItsStepsWrittenOut) {
    const auto notesOf = [&](const std::function<void(engine::Object&)>& add) {
        notes.clear();
        manager.StopAllActions();
        // The owner has to live through the passes below, since steps are skipped once their owner
        // is gone.
        engine::Object stepsOwner;
        add(stepsOwner);
        for (pass = 1; pass <= 30; ++pass) manager.Update(16);
        return notes;
    };
    const auto note = [this](std::string text) { return [this, text] { notes += text + std::to_string(pass) + " "; }; };
    const auto share = [this](float k) { notes += "k" + std::to_string(static_cast<int>(k * 100)) + " "; };

    const std::string written = notesOf([&](engine::Object& stepsOwner) {
        manager.AddSequence(
            {make_shared<CallbackAction>(engine::Callback<>(stepsOwner, note("a")), 50),
             make_shared<CallbackAction>(engine::Callback<>(stepsOwner, note("b")), 0), make_shared<DelayAction>(40),
             make_shared<TweenAction>(32, TweenAction::TweenCallback(stepsOwner, share)),
             make_shared<ObserverAction>([&] { return pass >= 20; }),
             make_shared<ParallelAction>(
                 ActionList{make_shared<CallbackAction>(engine::Callback<>(stepsOwner, note("c")), 16)})});
    });
    const std::string scripted = notesOf([&](engine::Object& stepsOwner) {
        Script inner(stepsOwner);
        inner.After(16, note("c"));
        Script(stepsOwner)
            .After(50, note("a"))
            .Then(note("b"))
            .Wait(40)
            .Tween(32, share)
            .WaitUntil([&] { return pass >= 20; })
            .Add(make_shared<ParallelAction>(inner.Take()))
            .RunOn(manager);
    });
    EXPECT_EQ(scripted, written);
    // The c comes from the last step, so finding it shows that the two runs do not agree merely by
    // both stopping early.
    EXPECT_THAT(scripted, testing::HasSubstr("c"));
}

TEST_F(Actions, AScriptSkipsItsStepsOnceItsOwnerIsGone) {
    auto stepsOwner = std::make_unique<engine::Object>();
    Script(*stepsOwner).After(10, [&] { notes += "early "; }).After(100, [&] { notes += "late "; }).RunOn(manager);
    for (pass = 1; pass <= 3; ++pass) manager.Update(16);
    // The first step has run by now. The passes up to 20 give the second far more than its 100 ms,
    // so only the loss of the owner can keep "late" out.
    stepsOwner.reset();
    for (; pass <= 20; ++pass) manager.Update(16);
    EXPECT_EQ(notes, "early ");
}

}  // namespace
}  // namespace Pavo
