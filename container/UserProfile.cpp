/*
 * Answers questions about the profile by calling the host's current activity. One component serves
 * as the instance, held in a run-wide service.
 */
#include "container/UserProfile.h"

#include "platform/bridge/Bridge.h"
#include "platform/core/Service.h"

namespace VLMOUtils {
namespace {

struct Registered final : engine::Service {
    engine::Ref<UserProfile> instance;
};

}  // namespace

engine::Ref<UserProfile> UserProfile::Instance() { return engine::Use<Registered>().instance; }

void UserProfile::OnCreate() {
    // The first component created stays; a later one destroys itself before it can replace the
    // instance.
    if (Instance()) return engine::DestroyNow(this);
    engine::Use<Registered>().instance = this;
}

std::string UserProfile::GetUserName() { return CurrentActivity().CallText("getUserName"); }
std::string UserProfile::GetAvatarUrl() { return CurrentActivity().CallText("getAvatarUrl"); }
std::string UserProfile::GetProfileMode() { return CurrentActivity().CallText("getProfileMode"); }
std::string UserProfile::GetProfileId() { return CurrentActivity().CallText("getProfileId"); }

engine::HostObject& UserProfile::CurrentActivity() {
    // Fetched on the first question, so creating the component needs no call to the host.
    if (!currentActivity) currentActivity = engine::Bridge::CurrentActivity();
    return *currentActivity;
}

}  // namespace VLMOUtils
