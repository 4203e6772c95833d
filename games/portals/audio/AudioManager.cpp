/*
 * Speaks a voice line when an object starts, and plays random clips for a limited time. The random
 * player runs three countdowns in turn: the delay, then the duration together with the pause
 * before the next clip.
 */
#include "games/portals/audio/AudioManager.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Portals {

using namespace engine;

void PlayVO::Describe(Type<PlayVO>& type) { type.Field("voStr", &PlayVO::voStr); }

void PlayVO::OnStart() { AudioManager::Instance().PlayVO(voStr, AudioManager::kNoOverride); }

void PlayRandomAudioClip::Describe(Type<PlayRandomAudioClip>& type) {
    type.Field("audioSource", &PlayRandomAudioClip::audioSource)
        .Field("audioClipLst", &PlayRandomAudioClip::audioClipLst)
        .Field("delay", &PlayRandomAudioClip::delay)
        .Field("duration", &PlayRandomAudioClip::duration)
        .Field("minDelay", &PlayRandomAudioClip::minDelay)
        .Field("maxDelay", &PlayRandomAudioClip::maxDelay)
        .Method("DoRandomAudio", &PlayRandomAudioClip::DoRandomAudio)
        .Method("StopRandomAudio", &PlayRandomAudioClip::StopRandomAudio);
}

// Calling it during a run starts all three countdowns afresh.
void PlayRandomAudioClip::DoRandomAudio() {
    isPlaying = true;
    currentCount = Random::Range(minDelay, maxDelay);
    currentDuration = duration;
    currentDelay = delay;
}

void PlayRandomAudioClip::OnUpdate() {
    if (!isPlaying) return;
    // Once run out, the delay stays below zero and lets later frames through. With a delay of 1 s
    // and a first pause of 2 s, the first clip comes after about 3 s.
    if ((currentDelay -= Time::Delta()) >= 0) return;
    // Ends the run but not a clip that is still sounding.
    if ((currentDuration -= Time::Delta()) <= 0) {
        isPlaying = false;
        return;
    }
    if ((currentCount -= Time::Delta()) >= 0) return;
    currentCount = Random::Range(minDelay, maxDelay);
    if (!audioSource || audioClipLst.empty()) return;
    audioSource->SetClip(Random::Pick(audioClipLst));
    audioSource->Play();
}

}  // namespace Portals
