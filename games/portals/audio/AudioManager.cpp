#include "games/portals/audio/AudioManager.h"

#include "frameworks/studio/audio/MasterMute.h"

namespace Portals {

// Scenes bind methods of one argument at most: `ToggleMute` is for code.
void AudioManager::Describe(engine::Type<AudioManager>&) {}

void AudioManager::ToggleMute(bool val, float ease) { Studio::MasterMute::Toggle(*this, val, ease); }

}  // namespace Portals
