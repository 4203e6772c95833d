/*
 * Keeps each call from the module in order, and draws a list of event names from the analytics
 * calls among them.
 */
#include "testing/rig/RecordingHost.h"

#include <algorithm>

namespace rig {

void RecordingHost::OnCall(const orvant::HostCall& call) {
    calls.push_back(call);
    if (call.method != "handleOrvantEvent" || call.arguments.empty()) return;

    std::string name = call.arguments.front();
    // Keys and values alternate after the kind: "level", "name", "Orchard_Level_1" records
    // "Orchard_Level_1". A last key without a value is skipped.
    for (std::size_t key = 1; key + 1 < call.arguments.size(); key += 2) {
        if (call.arguments[key] == "name") name = call.arguments[key + 1];
    }
    events.push_back(std::move(name));
}

int RecordingHost::Count(std::string_view method) const {
    return std::ranges::count(calls, method, &orvant::HostCall::method);
}

}  // namespace rig
