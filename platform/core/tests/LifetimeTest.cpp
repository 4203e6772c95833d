/*
 * Runs objects, events, routines, timers and per-launch state on a test engine and checks when
 * each of them ends. The usual course is to drop an owner with Reset, let frames pass with Step or
 * RunFor, and then try its references, handlers or routines again. The tests advance the frames
 * themselves, so the totals in Counter can be compared exactly.
 */
#include <gmock/gmock.h>

#include "platform/core/Event.h"
#include "platform/core/Owned.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Object {
    void Add(int amount) { total += amount; }

    // Counts once before the first wait, so the total is 1 as soon as the routine has started. The
    // loop never returns, so something outside it has to end the routine.
    Routine Tick(float seconds) {
        while (true) {
            ++total;
            co_await Seconds(seconds);
        }
    }

    int total = 0;
};

struct Lifetimes : testing::Test, rig::TestEngine {
    Owned<Counter> counter = MakeOwned<Counter>();
};

TEST_F(Lifetimes, ADroppedObjectLastsTheFrameAndItsRefNeverNamesAnother) {
    const Ref<Counter> ref = counter;
    counter.Reset();
    // Still in the frame of the Reset, so the reference must work; one frame later the same call
    // throws.
    ref->Add(1);
    Step();
    // The newcomer could be given the storage of the old Counter, and the old reference must read
    // as null even then.
    const Owned<Counter> next = MakeOwned<Counter>();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THAT([&] { ref->Add(1); }, testing::ThrowsMessage<AbsentObject>(testing::HasSubstr("Counter is gone")));
}

TEST_F(Lifetimes, HandlersCanBeRemovedAndEndWithTheirOwner) {
    Event<int> scored;
    scored.Add(*counter, &Counter::Add);
    scored.Add(*counter, &Counter::Add);
    // Takes away one of two equal handlers, so raising 5 adds 5 and not 10.
    scored.Remove(*counter, &Counter::Add);
    scored.Raise(5);
    EXPECT_EQ(counter->total, 5);

    counter.Reset();
    Step();
    scored.Raise(5);
    EXPECT_EQ(scored.HandlerCount(), 0);
}

TEST_F(Lifetimes, AHandlerMayThrowOrDestroyItsOwnEvent) {
    log.ExpectError("Counter: broken");
    auto event = std::make_unique<Event<>>();
    event->Add(*counter, [&] { event.reset(); });
    event->Add(*counter, [] { throw std::runtime_error("broken"); });
    event->Add(*counter, [&] { counter->Add(1); });
    // One raise goes through all three handlers: the first destroys the event, the second throws
    // and is logged, and the third must still add 1.
    event->Raise();
    EXPECT_EQ(counter->total, 1);
}

TEST_F(Lifetimes, RoutinesFollowScaledTimeAndEndWithTheirOwner) {
    const RoutineHandle ticking = StartRoutine(*counter, counter->Tick(0.5f));
    EXPECT_EQ(counter->total, 1);
    // The wait of 0.5 seconds ends on the thirtieth frame, which fits frames of a sixtieth of a
    // second: 29 / 60 is about 0.483 and still short.
    Step(29);
    EXPECT_EQ(counter->total, 1);
    Step();
    EXPECT_EQ(counter->total, 2);
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(counter->total, 2);

    counter.Reset();
    Step(2);
    EXPECT_TRUE(ticking.IsDone());
}

TEST_F(Lifetimes, AnAwaitedRoutineOfAnObjectThatIsGoneHandsBackToItsCaller) {
    Counter caller;
    const auto await = [](Ref<Counter> caller, Ref<Counter> other) -> Routine {
        // Tick never returns by itself. Dropping its Counter ends it, and the caller must then
        // resume and add 1 instead of waiting for good.
        co_await other->Tick(0);
        caller->Add(1);
    };
    StartRoutine(caller, await(caller, counter));
    counter.Reset();
    Step(3);
    EXPECT_EQ(caller.total, 1);
}

/// The test outlives the routine, so it may hand in pointers to its own state.
Routine DropOwnerThenWait(Owned<Counter>* owner, int* resumed) {
    co_await NextFrame();
    owner->Reset();
    // Reached although the owner was just dropped, because the routine runs on to its next wait.
    // The second increment lies beyond that wait and must not happen.
    ++*resumed;
    co_await NextFrame();
    ++*resumed;
}

TEST_F(Lifetimes, AnOwnerDestroyedByItsOwnHandlerOrRoutineRunsNothingMore) {
    Event<> poked;
    // A reference apart from the owner, so that the second handler can reach the Counter after the
    // first has emptied the member.
    const Ref<Counter> dropped = counter;
    poked.Add(*counter, [&] { counter.Reset(); });
    poked.Add(*counter, [&] { dropped->Add(1); });
    poked.Raise();
    EXPECT_EQ(dropped->total, 1) << "a dropped owner lasts the frame";
    Step();
    poked.Raise();
    EXPECT_EQ(poked.HandlerCount(), 0);

    counter = MakeOwned<Counter>();
    int resumed = 0;
    const RoutineHandle routine = StartRoutine(*counter, DropOwnerThenWait(&counter, &resumed));
    Step(3);
    EXPECT_EQ(resumed, 1) << "the routine went on after its owner was gone";
    EXPECT_TRUE(routine.IsDone());
}

TEST_F(Lifetimes, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    const auto stop = [](Ref<Counter> self) -> Routine {
        co_await NextFrame();
        StopRoutines(*self, "stop");
        self->Add(1);
        // The condition holds at once, yet the stopped routine must not come back from this wait:
        // the total stays 1 and does not become 11.
        co_await Until([] { return true; });
        self->Add(10);
    };
    StartRoutine(*counter, stop(*counter), "stop");
    Step(3);
    EXPECT_EQ(counter->total, 1);
}

TEST_F(Lifetimes, EachKindOfWaitEndsAtItsPlaceInTheFrame) {
    std::vector<std::string> order;
    const auto note = [](std::vector<std::string>* order, Wait wait, std::string name) -> Routine {
        co_await std::move(wait);
        order->push_back(name);
    };
    StartRoutine(*counter, note(&order, EndOfFrame(), "end"));
    StartRoutine(*counter, note(&order, Seconds(0), "update"));
    StartRoutine(*counter, note(&order, NextFixedStep(), "fixed"));
    // The routines were started in the reverse of the expected order, so the result shows the
    // order of the frame's stages and not that of starting.
    running().Step(0.02);
    EXPECT_THAT(order, ElementsAre("fixed", "update", "end"));
}

TEST_F(Lifetimes, TimersRepeatUntilCancelled) {
    // Within one second it fires at 0.5, 0.75 and 1.0, which makes three; the second after the
    // cancelling adds none.
    Timer::Repeat(0.5f, 0.25f, {*counter, [&] { counter->Add(1); }}, "beat");
    RunFor(1);
    Timer::Cancel(*counter, "beat");
    RunFor(1);
    EXPECT_EQ(counter->total, 3);
}

TEST_F(Lifetimes, TheCleanUpDropsLaunchStateAndRestoresSettings) {
    static PerLaunch<Counter> shared;
    // Taken before the first use of the shared Counter, so the later comparison shows that it and
    // its routine are gone.
    const Census before = Engine::TakeCensus();
    StartRoutine(*shared, shared->Tick(1));
    Time::SetScale(0);
    Log::SetEnabled(false);
    CleanUp();
    EXPECT_EQ(Engine::TakeCensus(), before);
    // The old Counter would read 1 from Tick's first count; 0 shows that a new one has taken its
    // place.
    EXPECT_EQ(shared->total, 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Log::IsEnabled());
}

/// Game state that a delayed call keeps, and that counts its own end in per-launch state.
struct Farewell {
    ~Farewell() { ++farewells->total; }
    static inline PerLaunch<Counter> farewells;
};

TEST_F(Lifetimes, LaunchStateMadeAsTheCleanUpStopsThingsGoesWithIt) {
    const Census before = Engine::TakeCensus();
    // The callback alone holds the Farewell. When the clean-up discards the timer, the destructor
    // runs and makes launch state in the middle of the clean-up, and that must go too.
    Timer::After(60, Callback<>::Unowned([farewell = std::make_shared<Farewell>()] {}));
    CleanUp();
    EXPECT_FALSE(Farewell::farewells.Exists());
    EXPECT_EQ(Engine::TakeCensus(), before);
}

}  // namespace
}  // namespace engine
