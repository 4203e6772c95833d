/*
 * Keeps the list of enabled listeners in `AudioSystem` in order of enabling, so the last entry is
 * the newest.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Type.h"

namespace engine {

void AudioListener::Describe(Type<AudioListener>&) {}

void AudioListener::OnEnable() { Use<AudioSystem>().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(Use<AudioSystem>().listeners, this); }

}  // namespace engine
