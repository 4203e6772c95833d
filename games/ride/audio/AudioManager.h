#pragma once

#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// The game's sound service. Its fades run on unscaled time.
class AudioManager final : public engine::Component {
public:
    static void Describe(engine::Type<AudioManager>& type);

    static constexpr const char* kMuteFade = "MuteFade";

    /// Fades the master volume out (true) or in (false) over `ease` seconds. A new call replaces a fade that still
    /// runs; the fades of music and voice are left alone. The clean-up puts the master volume back on exit.
    void ToggleMute(bool val, float ease);

private:
    engine::Routine FadeOut(float seconds);
    engine::Routine FadeIn(float seconds);
};

}  // namespace QBTrundleLine
