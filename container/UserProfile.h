#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class HostObject;
}

namespace VLMOUtils {

/// The child's profile. Every answer is asked of the host anew; a failing call throws `engine::HostError`.
///
///     if (UserProfile::Instance()->GetProfileMode() == "kids") HideSharing();
class UserProfile final : public engine::Component {
public:
    static void Describe(engine::Type<UserProfile>&) {}

    /// The one on the container object.
    static engine::Ref<UserProfile> Instance();

    std::string GetUserName();
    std::string GetAvatarUrl();
    std::string GetProfileMode();
    std::string GetProfileId();

private:
    void OnCreate() override;
    engine::HostObject& CurrentActivity();

    std::shared_ptr<engine::HostObject> currentActivity;  ///< Obtained once, and kept.
};

}  // namespace VLMOUtils
