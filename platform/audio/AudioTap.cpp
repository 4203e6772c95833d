#include "platform/audio/AudioTap.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

AudioTap::AudioTap() : tap(std::make_shared<MixerTap>()) { Use<AudioSystem>().mixer.Add(tap); }

AudioTap::AudioTap(const AudioSource& source) : AudioTap() { tap->source = source.handle().id(); }

std::vector<float> AudioTap::Take() { return std::exchange(tap->samples, {}); }

}  // namespace engine
