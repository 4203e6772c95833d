// Stands in for the list of all games in the library that the Java test loads.
#include "container/Platform.h"
#include "container/UserProfile.h"
#include "module/games/AllGames.h"
#include "platform/core/TypeRegistry.h"

namespace {

struct Probe final : engine::Component {
    static void Describe(engine::Type<Probe>&) {}

    void OnStart() override {
        const std::string name = VLMOUtils::UserProfile::Instance()->GetUserName();
        const bool isIntact = name == "Zoë 🦊";
        OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({"My Game", isIntact ? "Hello!" : "Garbled"});
    }
};

}  // namespace

std::vector<orvant::RegisterGame> orvant::AllGames() {
    return {[](engine::TypeRegistry& types) { types.Alias<Probe>("Probe"); }};
}
