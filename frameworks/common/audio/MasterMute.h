#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace Common {

/// The mute fade of the games that share the audio manager: it lives in the engine's master volume, which the clean-up
/// gives back whole when the game exits. Fades count unscaled time and run as a routine of the audio manager that asks
/// for them.
struct MasterMute {
    /// The name of the fade routine on its owner.
    static constexpr std::string_view kFade = "MuteFade";

    /// Fades the master volume out (`mute`) from where it stands, or in from silence, over `seconds` (above 0). A
    /// fade that still runs on `owner` ends first, so a mute and an unmute never pull against each other.
    static void Toggle(engine::Component& owner, bool mute, float seconds);
};

}  // namespace Common
