/*
 * Runs posted jobs one by one on a single thread, with one mutex over the queue, the error and the
 * stop flag. The lock is released while a job runs, so others can post and ask meanwhile.
 */
#include "platform/video/codec/Worker.h"

namespace engine {
namespace {
std::optional<std::string> FailureOf(const std::function<void()>& job) {
    try {
        job();
        return std::nullopt;
    } catch (const std::exception& exception) {
        return exception.what();
    }
}
}  // namespace

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() {
    abandon.request_stop();
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, or `Run` could miss the notice between its test and its wait, and
        // the join would hang.
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void Worker::Post(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    if (!error) jobs.push_back(std::move(job));
    changed.notify_all();
}

std::size_t Worker::backlog() const {
    const std::scoped_lock lock(mutex);
    return jobs.size();
}

void Worker::WaitUntilBacklog(std::size_t atMost) const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return jobs.size() <= atMost; });
}

std::optional<std::string> Worker::failure() const {
    const std::scoped_lock lock(mutex);
    return error;
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        const std::function<void()> job = std::move(jobs.front());
        lock.unlock();
        std::optional<std::string> failure = FailureOf(job);
        lock.lock();
        error = std::move(failure);
        // The job leaves the queue under the same lock that stores its error, so whoever sees the
        // worker idle also sees the failure.
        jobs.pop_front();
        if (error) jobs.clear();
        changed.notify_all();
    }
}

}  // namespace engine
