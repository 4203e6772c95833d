/*
 * Moves the engine's master volume a step per frame, and starts either fade under one shared name
 * so that a newer call replaces the older.
 */
#include "frameworks/common/audio/MasterMute.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Time.h"

namespace Common {

using namespace engine;

namespace {

Routine FadeOut(float seconds) {
    const float start = Audio::Volume();
    while (Audio::Volume() > 0) {
        co_await NextFrame();
        // Scaling by `start` makes the fade last `seconds` from any level: from 0.5 over 2
        // seconds, a frame of 0.1 takes off 0.025.
        Audio::SetVolume(std::max(Audio::Volume() - start * Time::UnscaledDelta() / seconds, 0.f));
    }
}

// The last step may end a little above 1.
Routine FadeIn(float seconds) {
    Audio::SetVolume(0);
    while (Audio::Volume() < 1) {
        co_await NextFrame();
        Audio::SetVolume(Audio::Volume() + Time::UnscaledDelta() / seconds);
    }
}

}  // namespace

void MasterMute::Toggle(Component& owner, bool mute, float seconds) {
    owner.StopRoutines(kFade);
    owner.StartRoutine(mute ? FadeOut(seconds) : FadeIn(seconds), kFade);
}

}  // namespace Common
