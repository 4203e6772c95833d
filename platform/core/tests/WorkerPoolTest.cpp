/*
 * Checks that jobs run off the main thread, that their results come back to living owners on the
 * main thread, and that a clean-up leaves neither jobs nor threads behind. Jobs take real time
 * while the test steps the frames, so the first test waits for the workers before each step, and
 * the second holds its jobs back with a flag. What jobs record for the test goes through atomics.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "platform/core/Owned.h"
#include "platform/core/WorkerPool.h"
#include "platform/scene/Engine.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

struct Gallery : Object {
    void Show(const std::string& picture) {
        shown.push_back(picture);
        onMainThread = std::this_thread::get_id() == mainThread;
    }

    // Taken when the Gallery is made, so it has to be made on the main thread for the comparison
    // in Show to mean anything.
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> shown;
    bool onMainThread = false;
};

struct Workers : testing::Test, rig::TestEngine {
    /// Workers take real time, which the virtual clock does not wait for: each frame waits for them first.
    void StepUntil(FunctionRef<bool()> condition) {
        // The limit turns a result that never arrives into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 10 && !condition(); ++frame) {
            Use<WorkerPool>().WaitForJobs();
            Step();
        }
        ASSERT_TRUE(condition());
    }

    Owned<Gallery> gallery = MakeOwned<Gallery>();
};

TEST_F(Workers, HandResultsBackOnTheMainThreadToOwnersThatRemain) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> ranOnAWorker = false;
    const auto read = [&](std::string name) {
        // The job outlives this call, so it copies the name. The flag is taken by reference and
        // belongs to the test, which waits until no job is pending.
        return std::function<std::string()>([&ranOnAWorker, mainThread, name] {
            ranOnAWorker = std::this_thread::get_id() != mainThread;
            return name + ".jpg";
        });
    };
    WorkerPool::Run<std::string>(read("cat"), {gallery.Get(), &Gallery::Show});
    EXPECT_TRUE(gallery->shown.empty()) << "never inside the call that posts it";
    StepUntil([&] { return !gallery->shown.empty(); });
    EXPECT_THAT(gallery->shown, testing::ElementsAre("cat.jpg"));
    EXPECT_TRUE(gallery->onMainThread);
    EXPECT_TRUE(ranOnAWorker);

    log.ExpectError("A job on a worker failed: unreadable");
    WorkerPool::Run<std::string>([]() -> std::string { throw std::runtime_error("unreadable"); },
                                 {gallery.Get(), &Gallery::Show});
    Owned<Gallery> gone = MakeOwned<Gallery>();
    WorkerPool::Run<std::string>(read("dog"), {gone.Get(), &Gallery::Show});
    // Dropped before a frame could hand the result back: the job may still run, but its picture
    // must reach nobody.
    gone.Reset();
    StepUntil([] { return Use<WorkerPool>().pending() == 0; });
    // Two more frames give a stray result time to show up before the list is compared.
    Step(2);
    EXPECT_THAT(gallery->shown, testing::ElementsAre("cat.jpg")) << "neither the failed job nor the gone owner's";
}

TEST_F(Workers, TheCleanUpDropsWaitingJobsWaitsForRunningOnesAndJoinsTheThreads) {
    WorkerPool& pool = Use<WorkerPool>();
    // There must be more jobs than workers, or none would be left waiting for the clean-up to
    // drop.
    constexpr int kJobs = 12, kWorkers = static_cast<int>(WorkerPool::kMostWorkers);
    std::atomic<int> started = 0, ended = 0;
    std::atomic<bool> letGo = false;
    for (int i = 0; i < kJobs; ++i) {
        WorkerPool::Run<std::string>(
            [&] {
                // Each job then spins until it is let go, so every worker is held by one job and
                // the rest stay queued.
                ++started;
                while (!letGo) std::this_thread::yield();
                ++ended;
                return std::string("late");
            },
            {gallery.Get(), &Gallery::Show});
    }
    EXPECT_EQ(Engine::TakeCensus()["worker threads"], kWorkers);
    EXPECT_EQ(Engine::TakeCensus()["worker jobs"], kJobs);
    while (started < kWorkers) std::this_thread::yield();
    // The jobs under way end only once the clean-up has dropped those that wait, and is waiting for them.
    const std::jthread opener([&] {
        while (pool.pending() != WorkerPool::kMostWorkers) std::this_thread::yield();
        letGo = true;
    });
    // Blocks until the running jobs end, so another thread has to release them. Releasing them
    // earlier would let the workers take up waiting jobs and raise the started count.
    CleanUp();
    EXPECT_EQ(started.load(), kWorkers) << "no waiting job began";
    EXPECT_EQ(ended.load(), started.load()) << "no job runs on after the clean-up";
    EXPECT_EQ(pool.pending(), 0);
    EXPECT_EQ(Engine::TakeCensus()["worker threads"], 0);
    EXPECT_EQ(Engine::TakeCensus()["worker jobs"], 0);
    // The released jobs did return a text, and the gallery still lives, yet nothing may be
    // delivered.
    Step(3);
    EXPECT_TRUE(gallery->shown.empty());
}

}  // namespace
}  // namespace engine
