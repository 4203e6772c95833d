#pragma once

#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// The game's sound service. Its fades run on unscaled time.
class AudioManager final : public engine::Component {
public:
    static void Describe(engine::Type<AudioManager>& type);

    /// Fades the master volume out (true) or in (false) over `ease` seconds, through the studio's shared mute. A new
    /// call replaces a fade that still runs; the fades of music and voice are left alone. The clean-up puts the master
    /// volume back on exit.
    void ToggleMute(bool val, float ease);
};

}  // namespace QBTrundleLine
