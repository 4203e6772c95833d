/*
 * Passes every request on to the one `ArTracking` service, which holds the state; enabling and
 * disabling the component starts and stops tracking there.
 */
#include "platform/devices/ar/ArSession.h"

#include <array>

#include "platform/devices/ar/ArTracking.h"

namespace engine {

std::string_view NameOf(ArState state) {
    constexpr std::array kNames = {"None",       "Unsupported", "CheckingAvailability", "NeedsInstall",
                                   "Installing", "Ready",       "SessionInitializing",  "SessionTracking"};
    // Indexed by the enumerator's value, so the names must keep the order of `ArState`; `at`
    // throws beyond the last.
    return kNames.at(static_cast<std::size_t>(state));
}

void ArSession::Describe(Type<ArSession>& type) { type.Method("Reset", &ArSession::Reset); }

ArState ArSession::State() { return Use<ArTracking>().state(); }

std::shared_ptr<Operation> ArSession::CheckAvailability() { return Use<ArTracking>().CheckAvailability(); }

void ArSession::Reset() { Use<ArTracking>().Reset(); }

void ArSession::OnEnable() { Use<ArTracking>().Start(*this); }

void ArSession::OnDisable() { Use<ArTracking>().Stop(*this); }

}  // namespace engine
