#include "platform/audio/Audio.h"

#include "platform/audio/AudioSystem.h"

namespace engine {

int Audio::OutputSampleRate() { return kOutputRate; }
int Audio::OutputChannels() { return kOutputChannels; }

double Audio::Clock() { return static_cast<double>(Use<AudioSystem>().mixer.clock()) / kOutputRate; }

float Audio::Volume() { return Use<AudioSystem>().mixer.volume; }
void Audio::SetVolume(float volume) { Use<AudioSystem>().mixer.volume = volume > 0 ? volume : 0; }

bool Audio::IsPaused() { return Use<AudioSystem>().mixer.paused; }
void Audio::SetPaused(bool paused) { Use<AudioSystem>().mixer.paused = paused; }

}  // namespace engine
