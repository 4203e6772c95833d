#pragma once

#include "platform/audio/codec/MediaSource.h"
#include "platform/audio/sound/Sound.h"

namespace engine {

/// A 16-bit mono or stereo WAV file, played straight from its bytes: it needs no decoding and no codec.
/// None for any other file.
std::shared_ptr<Sound> OpenWaveSound(const SharedBytes& file);

}  // namespace engine
