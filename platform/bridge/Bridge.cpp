/*
 * Forwards each request to the one host kept in the Connection service; Host() checks the pointer
 * first, so a request made before Connect throws HostError instead of dereferencing null.
 */
#include "platform/bridge/Bridge.h"

#include "platform/core/Service.h"

namespace engine {
namespace {

struct Connection final : Service {
    HostBridge* host = nullptr;
};

HostBridge& Host() {
    if (!Use<Connection>().host) throw HostError("No host is connected");
    return *Use<Connection>().host;
}

}  // namespace

// A later call replaces the host.
void Bridge::Connect(HostBridge& host) { Use<Connection>().host = &host; }

std::shared_ptr<HostObject> Bridge::CurrentActivity() { return Host().CurrentActivity(); }

std::shared_ptr<HostObject> Bridge::NewObject(const std::string& className, const HostArguments& arguments) {
    return Host().NewObject(className, arguments);
}

}  // namespace engine
