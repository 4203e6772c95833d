#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Service.h"

namespace engine {

/// A few threads for work that would hold up a frame, such as reading files. A job runs on a worker, and its result
/// goes to `done` on the main thread in a later frame, before the scene updates, as long as the owner of `done` is
/// there. A job must touch nothing of the engine: what it captures is the worker's until it returns. One that throws
/// gives no result, and its error is logged. The clean-up drops the jobs that have not begun, waits for those under
/// way, drops their results and joins the threads, so nothing of a game's runs after it.
///
///     WorkerPool::Run<Bytes>([path] { return Files::Read(path); }, {this, &Gallery::Decode});
///
/// Where the main thread takes a result at a point of its own, such as a load in a later frame, `Start` gives a future
/// instead: its `get` waits for the job and throws what the job threw. A job that the clean-up drops before it began
/// leaves its future broken (`std::future_error`).
class WorkerPool final : public Service {
public:
    static constexpr std::size_t kMostWorkers = 4;

    template <class Result>
    static void Run(std::function<Result()> job, Callback<Result> done) {
        Use<WorkerPool>().Post(
            [job = std::move(job)]() -> std::shared_ptr<void> { return std::make_shared<Result>(job()); },
            [done = std::move(done)](const void* result) { done(*static_cast<const Result*>(result)); });
    }

    template <class Result>
    static std::future<Result> Start(std::function<Result()> job) {
        auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = task->get_future();
        Use<WorkerPool>().Post(
            [task = std::move(task)]() -> std::shared_ptr<void> {
                (*task)();
                return nullptr;
            },
            nullptr);
        return result;
    }

    ~WorkerPool() override;

    /// Jobs that wait or run, and results that wait for the main thread.
    std::size_t pending() const;
    /// Blocks until no job waits or runs. Their results come back in the next frame, as ever. A virtual clock runs
    /// ahead of the workers: a test waits here, not for a while of real time.
    void WaitForJobs();

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

private:
    using Work = std::function<std::shared_ptr<void>()>;
    using Delivery = std::function<void(const void*)>;

    struct Job {
        std::uint64_t id;
        Work work;
    };
    struct Finished {
        std::uint64_t id;
        std::shared_ptr<void> result;  ///< Null if the job threw.
        std::string failure;
    };

    /// Without `deliver`, the job's result, and any failure, are the job's own.
    void Post(Work work, Delivery deliver);
    void Serve(std::stop_token stop);
    void Deliver();
    void StopWorkers();

    std::map<std::uint64_t, Delivery> deliveries;  ///< The main thread's, by job.
    std::uint64_t lastId = 0;

    mutable std::mutex mutex;  ///< Guards what follows.
    std::condition_variable_any posted;
    std::condition_variable_any settled;  ///< No job waits or runs.
    std::deque<Job> waiting;
    std::vector<Finished> finished;
    std::size_t running = 0;
    std::vector<std::jthread> workers;
};

}  // namespace engine
