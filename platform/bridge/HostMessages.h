#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Service.h"

namespace engine {

struct HostMessage {
    std::string objectName;
    std::string method;
    std::optional<std::string> argument;
};

/// Carries the host's messages to scene objects: in order, by name, at the start of the next frame.
/// A message whose object or method does not exist is logged as an error.
class HostMessages final : public Service {
public:
    /// Safe from any thread.
    void Post(HostMessage message);
    bool IsEmpty() const;

private:
    void OnPhase(Phase phase) override;

    mutable std::mutex mutex;
    std::vector<HostMessage> waiting;
};

}  // namespace engine
