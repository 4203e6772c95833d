#include "games/ride/audio/AudioManager.h"

#include "frameworks/studio/audio/MasterMute.h"

namespace QBTrundleLine {

using namespace engine;

// The pause menu calls `ToggleMute` from code: scenes bind methods of one argument only.
void AudioManager::Describe(Type<AudioManager>&) {}

void AudioManager::ToggleMute(bool val, float ease) { Studio::MasterMute::Toggle(*this, val, ease); }

}  // namespace QBTrundleLine
