/*
 * Pairs each request that a game holds with the transfer that carries it out on another thread.
 * Send starts the transfer, and the requests phase of each frame passes on its progress or
 * delivers its reply, so requests change on the main thread only. Under a virtual clock the
 * delivery follows that clock and not the server's speed.
 */
#include "platform/net/Network.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/net/TransferThread.h"

namespace engine {

Network::Network() = default;

Network::~Network() { CleanUp(); }

std::shared_ptr<WebRequest> Network::Send(HttpQuery query) {
    auto request = std::make_shared<WebRequest>();
    request->address = query.url;
    // Without a deadline the latest possible time stands in, which the transfer never reaches.
    const Transfer::Clock::time_point due = deadline.value_or(Transfer::Clock::time_point::max());
    flights.push_back({request, std::make_shared<Transfer>(std::move(query), limits, due), Time::RealNow()});
    if (!thread) thread = std::make_unique<TransferThread>();
    thread->Start(flights.back().transfer);
    return request;
}

void Network::OnPhase(Phase phase) {
    if (phase != Phase::Requests) return;
    // Walks a copy, since a send during the loop would grow the list and invalidate its iterators.
    // A request sent by a handler is first advanced in the next such phase.
    for (const Flight& flight : std::vector(flights)) Advance(flight);  // Handlers may send and abort.
    std::erase_if(flights, [](const Flight& flight) {
        // A request that was aborted has a transfer that may still run; this tells its thread to
        // stop it.
        flight.transfer->cancelled = flight.request->IsDone();
        return flight.request->IsDone();
    });
}

void Network::Advance(const Flight& flight) const {
    WebRequest& request = *flight.request;
    Transfer& transfer = *flight.transfer;
    if (request.IsDone()) return;

    if (Application::Settings().hasVirtualClock) {
        if (IsHeld(request)) return request.SetProgress(0);
        const auto elapsed = static_cast<float>(Time::RealNow() - flight.sentAt);
        // With a latency of 2 seconds, a request sent 0.5 seconds ago shows 0.25.
        if (elapsed < virtualLatency) return request.SetProgress(elapsed / virtualLatency);
        // Blocks the frame until the reply is there, so that the request ends on the same frame in
        // every run.
        transfer.finished.wait(false);
    }
    if (!transfer.finished) return request.SetProgress(transfer.progress);
    transfer.query.saveTo = nullptr;  // The transfer thread is done with it, so its other owner decides when it goes.
    request.Deliver(std::move(transfer.reply));
}

bool Network::IsHeld(const WebRequest& request) const {
    return std::ranges::any_of(held, [&](const std::string& ending) { return request.url().ends_with(ending); });
}

void Network::Hold(std::string ending) { held.push_back(std::move(ending)); }
void Network::Release() { held.clear(); }

void Network::CleanUp() {
    // The list is emptied before the loop, so nothing that the loop calls can change what it
    // walks.
    for (const Flight& flight : std::exchange(flights, {})) {
        flight.transfer->cancelled = true;
        flight.request->Abort();
    }
    thread.reset();
    deadline.reset();
}

void Network::Count(Census& census) const { census["requests"] += std::ssize(flights); }

}  // namespace engine
