/*
 * Builds the name of an analytics event from the game, the kind of event and a detail, and sends
 * it through the container's platform interface. A switch kept for each launch can turn the
 * sending off. AnalyticsMode gives buttons two methods that go through the same TrackEvent.
 */
#include "games/portals/utilities/Analytics.h"

#include <array>

#include "container/Debug.h"
#include "container/Platform.h"
#include "games/portals/global/GameManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Portals {
namespace {

constexpr std::string_view kGameName = "GlimmerGateTrips";
// Indexed by EventType, so the order must match the enumerators; a type added there without a name
// here makes at() throw.
constexpr std::array<std::string_view, 5> kTypeNames = {"Level", "Mode", "Delight", "Property", "Unlock"};

struct AnalyticsState {
    bool enabled = true;
};
engine::PerLaunch<AnalyticsState> s_state;

}  // namespace

// Returns a reference, so callers change the switch by assigning to the result.
bool& Analytics::Enabled() { return s_state->enabled; }

void Analytics::TrackEvent(EventType eventType, std::string_view eventStr) {
    // Comes before the switch is tested, so these lines are logged even when nothing is sent.
    if (CurrentEdition().logsAnalyticsCheck) {
        Debug::Log("uhmmmmmmmm");
        Debug::Log(std::string("enabled??? ") + (Enabled() ? "True" : "False"));
    }
    if (!Enabled()) {
        Debug::LogWarning(
            "Analytics are disabled. Set Analytics.enabled = true; to send Orvant Container's Analytics Events.");
        return;
    }
    // Mode with "Non-AR" gives "glimmergatetrips_mode_non-ar".
    const std::string event = engine::Strings::Lower(kGameName) + "_" +
                              engine::Strings::Lower(kTypeNames.at(static_cast<std::size_t>(eventType))) + "_" +
                              engine::Strings::Lower(eventStr);
    OrvantContainer::AppPlatform::Platform::SendAnalyticsEvent({event});
    Debug::Log("Sent Event: " + engine::Strings::Excerpt(event));
}

void AnalyticsMode::Describe(engine::Type<AnalyticsMode>& type) {
    type.Method("SelectedAR", &AnalyticsMode::SelectedAR).Method("SelectedNonAR", &AnalyticsMode::SelectedNonAR);
}

void AnalyticsMode::SelectedAR() { Analytics::TrackEvent(Analytics::EventType::Mode, "AR"); }

void AnalyticsMode::SelectedNonAR() { Analytics::TrackEvent(Analytics::EventType::Mode, "Non-AR"); }

}  // namespace Portals
