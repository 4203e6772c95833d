#pragma once

#include "platform/bridge/HostBridge.h"

namespace engine {

/// The engine's link to the app that embeds it. Only the container uses it; games reach the host through that.
///
///     Bridge::CurrentActivity()->Call("firstSceneLoaded", {});
struct Bridge {
    /// `host` must outlive the engine.
    static void Connect(HostBridge& host);

    /// Both throw HostError when no host is connected.
    static std::shared_ptr<HostObject> CurrentActivity();
    static std::shared_ptr<HostObject> NewObject(const std::string& className, const HostArguments& arguments);
};

}  // namespace engine
