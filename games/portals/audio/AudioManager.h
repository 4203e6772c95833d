#pragma once

#include "platform/scene/Component.h"

namespace Portals {

/// The adventure's sound service, kept across scene loads. Its fades count unscaled time.
class AudioManager final : public engine::Component {
public:
    static void Describe(engine::Type<AudioManager>& type);

    /// Mutes (true) or unmutes (false) the whole game over `ease` seconds; an unmute starts from silence. The pause
    /// menu calls it from code, with its own fade time.
    void ToggleMute(bool val, float ease);
};

}  // namespace Portals
