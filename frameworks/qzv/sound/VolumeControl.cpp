/*
 * Mutes by setting the volume to 0, and unmutes by setting the remembered one.
 */
#include "frameworks/qzv/sound/VolumeControl.h"

namespace QZV {

void VolumeControl::SetMute(bool value) {
    // Without this return, muting twice would remember the 0 as the volume to restore.
    if (value == muted) return;
    muted = value;
    if (muted) unmutedVolume = volume;
    SetMasterVolume(muted ? 0 : unmutedVolume);
}

void VolumeControl::SetMasterVolume(float value) {
    volume = value;
    OnVolumeChanged();
}

}  // namespace QZV
