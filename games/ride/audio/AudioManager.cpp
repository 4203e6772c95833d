#include "games/ride/audio/AudioManager.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"

namespace QBTrundleLine {

using namespace engine;

// The pause menu calls `ToggleMute` from code: scenes bind methods of one argument only.
void AudioManager::Describe(Type<AudioManager>&) {}

void AudioManager::ToggleMute(bool val, float ease) {
    StopRoutines(kMuteFade);
    StartRoutine(val ? FadeOut(ease) : FadeIn(ease), kMuteFade);
}

Routine AudioManager::FadeOut(float seconds) {
    const float start = Audio::Volume();
    while (Audio::Volume() > 0) {
        co_await NextFrame();
        Audio::SetVolume(std::max(Audio::Volume() - start * Time::UnscaledDelta() / seconds, 0.f));
    }
}

// The last step may end a little above 1.
Routine AudioManager::FadeIn(float seconds) {
    Audio::SetVolume(0);
    while (Audio::Volume() < 1) {
        co_await NextFrame();
        Audio::SetVolume(Audio::Volume() + Time::UnscaledDelta() / seconds);
    }
}

}  // namespace QBTrundleLine
