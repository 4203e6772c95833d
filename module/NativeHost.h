#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bridge/HostBridge.h"

namespace orvant {

/// One call that the module made to the host's activity.
struct HostCall {
    std::string method;
    /// For "handleOrvantEvent": the event's kind, then its keys and values, as {"inner_start", "name", "Menu_Play"}.
    std::vector<std::string> arguments;
};

/// A host bridge for apps written in C++: it answers the module's questions from its fields, and reports every call.
///
///     struct MyHost : orvant::NativeHost {
///         void OnCall(const orvant::HostCall& call) override {
///             if (call.method == "firstSceneLoaded") HideSplash();
///         }
///     };
class NativeHost : public engine::HostBridge {
public:
    std::shared_ptr<engine::HostObject> CurrentActivity() override;
    std::shared_ptr<engine::HostObject> NewObject(const std::string& className,
                                                  const engine::HostArguments& arguments) override;

    /// Told of each call before it is answered. Throw engine::HostError to make the call fail.
    virtual void OnCall(const HostCall& call) = 0;

    bool landscape = true;
    std::string assetsUrl;  ///< The game to launch when "StartGame" brings no URL.
    std::int64_t cacheMaxMegabytes = 1024;
    std::int64_t freeDiskBytes = std::int64_t{8} << 30;
    std::string userName = "Player";
    std::string avatarUrl;
    std::string profileMode = "kids";
    std::string profileId = "local";
};

}  // namespace orvant
