/*
 * Shares one object with the mixer for each tap: the mixer fills or calls it, and the tap's owner
 * reads it or takes it out again.
 */
#include "platform/audio/AudioTap.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace engine {

AudioTap::AudioTap() : tap(std::make_shared<MixerTap>()) { Use<AudioSystem>().mixer.Add(tap); }

AudioTap::AudioTap(const AudioSource& source) : AudioTap() { tap->source = source.handle().id(); }

std::vector<float> AudioTap::Take() { return std::exchange(tap->samples, {}); }

}  // namespace engine

namespace engine {

AudioThreadTap::AudioThreadTap(Listener hear) : listener(std::make_shared<MixerListener>()) {
    // Set before `Add`, since the audio thread may call it from then on.
    listener->hear = std::move(hear);
    Use<AudioSystem>().mixer.Add(listener);
}

AudioThreadTap::~AudioThreadTap() { Use<AudioSystem>().mixer.Remove(*listener); }

}  // namespace engine
