#pragma once

#include <string>

#include "platform/core/Event.h"

namespace engine {

/// Named events that every running graph hears, and code too. A handler may raise another, or the same one.
///
///     GraphEvents::Heard().Add(this, [this](const std::string& name) { if (name == "Ready") Go(); });
///     GraphEvents::Raise("Ready");
struct GraphEvents {
    static void Raise(const std::string& name);
    static Event<std::string>& Heard();
};

}  // namespace engine
