#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpMessage.h"

namespace engine {

/// One exchange, shared between the main thread and the transfer thread.
struct Transfer {
    using Clock = std::chrono::steady_clock;

    Transfer(HttpQuery query, TransferLimits limits, Clock::time_point deadline)
        : query(std::move(query)), limits(limits), deadline(deadline) {}

    HttpQuery query;  ///< The main thread lets go of its draft once the transfer is finished.
    const TransferLimits limits;
    const Clock::time_point deadline;  ///< By which it is over, whatever its limits allow.
    HttpReply reply;                   ///< Belongs to the transfer thread until `finished`.
    std::atomic<float> progress = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;
};

/// Runs any number of transfers side by side, so that name look-ups, handshakes and file reads never hold up a frame.
class TransferThread {
public:
    TransferThread();
    /// Drops the transfers that still run, and joins the thread.
    ~TransferThread();

    void Start(std::shared_ptr<Transfer> transfer);

private:
    void Run();

    void* multi;  ///< The curl multi handle.
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrivals;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

}  // namespace engine
