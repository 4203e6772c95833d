#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "module/NativeHost.h"

namespace rig {

/// The host app of a test. Its answers (orientation, profile, cache size) are the fields of `NativeHost`.
class RecordingHost final : public orvant::NativeHost {
public:
    void OnCall(const orvant::HostCall& call) override;

    /// How often the module has called that method.
    int Count(std::string_view method) const;

    std::vector<orvant::HostCall> calls;
    /// The "name" of each analytics event, such as "Orchard_Level_1"; for one without a name, its kind.
    std::vector<std::string> events;
};

}  // namespace rig
