#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Service.h"
#include "platform/net/WebRequest.h"

namespace engine {

struct Transfer;
class TransferThread;

/// Carries out the requests. Games use `WebRequest`; hosts and tests come here for the settings.
class Network final : public Service {
public:
    Network();
    ~Network() override;

    std::shared_ptr<WebRequest> Send(HttpQuery query);

    void OnPhase(Phase phase) override;
    void CleanUp() override;
    void Count(Census& census) const override;

    /// A request fails when no byte moves for `stallSeconds` of the wall clock, when fewer bytes move in that time
    /// than its slowest rate allows, or when it takes longer in all than its size allows.
    TransferLimits limits;
    /// While it is set, each request that is sent must also be over by then: a launch sets it, so that nothing that
    /// it fetches outlasts it. The clean-up lifts it.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    /// Under a virtual clock every request takes this many seconds, and at least one frame, however fast the server
    /// is: the frame on which it is due waits for it.
    float virtualLatency = 0;

    /// Under a virtual clock, keeps the requests whose URL ends with `ending` in flight, at no progress, whatever their
    /// server does, until `Release`: so one download can stay on its way while others end. Their transfers run on
    /// meanwhile, within their limits, and what they came to is delivered once they are let go.
    void Hold(std::string ending);
    void Release();

private:
    struct Flight {
        std::shared_ptr<WebRequest> request;
        std::shared_ptr<Transfer> transfer;
        double sentAt = 0;
    };

    void Advance(const Flight& flight) const;
    bool IsHeld(const WebRequest& request) const;

    std::unique_ptr<TransferThread> thread;  ///< Absent until the first request, and after a clean-up.
    std::vector<Flight> flights;
    std::vector<std::string> held;  ///< URL endings.
};

}  // namespace engine
