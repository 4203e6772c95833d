/*
 * Runs jobs on up to four threads and hands their results back on the main thread. `Post` files
 * the delivery under the job's id and queues the work; a worker in `Serve` runs it and puts the
 * outcome in `finished`; `Deliver` matches outcomes to deliveries in the `Requests` phase. The
 * mutex guards the queues, the count and the threads, while `deliveries` belongs to the main
 * thread and is used without it.
 */
#include "platform/core/WorkerPool.h"

#include <exception>

#include "platform/core/Log.h"

namespace engine {

WorkerPool::~WorkerPool() { StopWorkers(); }

void WorkerPool::Post(Work work, Delivery deliver) {
    ++lastId;
    if (deliver) deliveries.emplace(lastId, std::move(deliver));
    const std::scoped_lock lock(mutex);
    waiting.push_back({lastId, std::move(work)});
    // Adds a thread only when the jobs outnumber the threads. With one thread busy and this job
    // waiting, 1 < 1 + 1 starts a second; with two idle threads, 2 < 1 + 0 is false and one of
    // them takes it.
    if (workers.size() < kMostWorkers && workers.size() < waiting.size() + running) {
        workers.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }
    posted.notify_one();
}

void WorkerPool::Serve(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (posted.wait(lock, stop, [&] { return !waiting.empty(); })) {
        Job job = std::move(waiting.front());
        waiting.pop_front();
        ++running;
        lock.unlock();
        Finished done{job.id, nullptr, ""};
        // An exception that left the thread's function would end the program, so it becomes text
        // for the log.
        try {
            done.result = job.work();
        } catch (const std::exception& error) {
            done.failure = error.what();
        } catch (...) {
            done.failure = "an unknown exception";
        }
        job.work = nullptr;  // What it captured goes here, off the main thread.
        lock.lock();
        // Under the same lock as the push below, so `pending` counts the job at every moment, as
        // running or as finished.
        --running;
        finished.push_back(std::move(done));
        if (running == 0 && waiting.empty()) settled.notify_all();
    }
}

std::size_t WorkerPool::pending() const {
    const std::scoped_lock lock(mutex);
    return waiting.size() + running + finished.size();
}

void WorkerPool::WaitForJobs() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [&] { return running == 0 && waiting.empty(); });
}

void WorkerPool::OnPhase(Phase phase) {
    if (phase == Phase::Requests) Deliver();
}

void WorkerPool::Deliver() {
    std::vector<Finished> done;
    {
        const std::scoped_lock lock(mutex);
        // Taken in one go, so that the deliveries run without the lock and may post new jobs.
        done = std::exchange(finished, {});
    }
    for (Finished& job : done) {
        const auto delivery = deliveries.find(job.id);
        // Jobs posted without a delivery, as by `Start`, end here.
        if (delivery == deliveries.end()) continue;
        const Delivery deliver = std::move(delivery->second);
        deliveries.erase(delivery);
        if (!job.result) {
            Log::Error("A job on a worker failed: {}", job.failure);
            continue;
        }
        deliver(job.result.get());
    }
}

void WorkerPool::StopWorkers() {
    std::vector<std::jthread> stopped;
    {
        const std::scoped_lock lock(mutex);
        // Must come before the stop request: the wait in `Serve` still returns true while a job
        // waits, so the workers would first run the whole queue.
        waiting.clear();
        // Moved out so that the join happens without the lock, which a worker needs to file its
        // last result.
        stopped = std::move(workers);
        workers.clear();
    }
    for (std::jthread& worker : stopped) worker.request_stop();
    stopped.clear();  // Joins, once the jobs under way have ended.
    const std::scoped_lock lock(mutex);
    // Jobs that were under way during the join have added their results since.
    finished.clear();
}

void WorkerPool::CleanUp() {
    StopWorkers();
    deliveries.clear();
}

void WorkerPool::Count(Census& census) const {
    const std::scoped_lock lock(mutex);
    if (const auto threads = static_cast<long>(workers.size())) census["worker threads"] += threads;
    // Each job keeps its delivery until its result has come back, it has failed, or the clean-up has dropped it.
    if (const auto jobs = static_cast<long>(deliveries.size())) census["worker jobs"] += jobs;
}

}  // namespace engine
