#pragma once

#include "platform/core/Object.h"

namespace QZV {

/// A master volume with a mute switch, which remembers the volume and gives it back.
class VolumeControl : public engine::Object {
public:
    bool mute() const { return muted; }
    void SetMute(bool value);

    float masterVolume() const { return volume; }
    /// Takes effect at once, even while muted.
    void SetMasterVolume(float value);

private:
    virtual void OnVolumeChanged() = 0;

    float volume = 1;
    float unmutedVolume = 0;
    bool muted = false;
};

}  // namespace QZV
