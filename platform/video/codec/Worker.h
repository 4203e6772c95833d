#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace engine {

/// A thread that does a codec's jobs in order. After a job has thrown, it does no more of them.
/// What the jobs touch is theirs until `IsIdle()`. Destruction drops the jobs that have not begun, asks the one that
/// runs to stop through `abandoned()`, and joins.
class Worker {
public:
    Worker();
    ~Worker();

    void Post(std::function<void()> job);
    /// Jobs that wait or run.
    std::size_t backlog() const;
    bool IsIdle() const { return backlog() == 0; }
    void WaitUntilBacklog(std::size_t atMost) const;
    /// What the failed job threw.
    std::optional<std::string> failure() const;
    /// Requested once nobody will take the results: a long job may end early.
    std::stop_token abandoned() const { return abandon.get_token(); }

private:
    void Run();

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<std::function<void()>> jobs;  ///< The first stays in the queue while it runs.
    std::optional<std::string> error;
    bool stopping = false;
    std::stop_source abandon;
    std::thread thread;
};

}  // namespace engine
