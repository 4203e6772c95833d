#pragma once

#include <memory>
#include <vector>

#include "platform/core/Operation.h"

namespace engine {

enum class Permission { Camera, Microphone };

/// The user's consent. A camera or a microphone that lacks it delivers nothing. A grant lasts for the whole run.
///
///     co_await Permissions::Request({Permission::Camera});
///     if (!Permissions::IsGranted(Permission::Camera)) ShowWhyWeAsk();
struct Permissions {
    static bool IsGranted(Permission permission);
    /// Asks for those that are not granted yet. It finishes on a later frame, and does not fail when they are refused.
    static std::shared_ptr<Operation> Request(std::vector<Permission> permissions);
};

}  // namespace engine
