/*
 * Runs one play of an audio clip on a source that it adds and later destroys. The state moves from
 * Delayed to Playing to Disposed and never back. Update first counts the delay down, then polls
 * the source for its end. Without a scene object there is no source, and the clip counts as ended
 * at the first update after it starts.
 */
#include "frameworks/qzv/sound/SoundClip.h"

#include "frameworks/qzv/sound/SoundManager.h"
#include "platform/core/Time.h"

namespace QZV {

SoundClip::SoundClip(engine::Ref<engine::SceneObject> source, engine::Ref<engine::AudioClip> audioClip,
                     Settings settings, engine::Ref<VolumeControl> channel)
    : channel(channel), initialVolume(settings.volume), remainingDelay(settings.delay) {
    if (!source) return;
    output = source->AddComponent<engine::AudioSource>([&](engine::AudioSource& made) {
        // Keeps the source silent until Play is called.
        made.playOnAwake = false;
        made.pitch = settings.pitch;
        made.loop = settings.loop;
        made.SetClip(audioClip);
    });
    UpdateVolume();
}

void SoundClip::Play() {
    if (IsDisposed()) return;
    state = SoundClipState::Playing;
    if (output) output->Play();
}

void SoundClip::Update() {
    if (state == SoundClipState::Delayed) {
        remainingDelay -= engine::Time::Delta();
        if (remainingDelay <= 0) Play();
    } else if (state == SoundClipState::Playing && HasEnded()) {
        // The handler runs while the clip still has its source. If it disposes the clip itself,
        // the Dispose that follows does nothing.
        onComplete();
        Dispose();
    }
}

// A looping source is not ended by being silent. Once StopLooping clears the flag, IsPlaying
// decides.
bool SoundClip::HasEnded() const { return !output || !output->clip() || (!output->IsPlaying() && !output->loop); }

void SoundClip::Dispose() {
    // Marks the state and tests the old one in a single step, so repeated calls stop and destroy
    // the source just once.
    if (std::exchange(state, SoundClipState::Disposed) == SoundClipState::Disposed) return;
    if (output) output->Stop();
    engine::Destroy(output);
}

SoundClip& SoundClip::OnComplete(engine::Callback<> handler) {
    onComplete = std::move(handler);
    return *this;
}

void SoundClip::StopLooping() {
    if (output) output->loop = false;
}

void SoundClip::SetPitch(float value) {
    if (output) output->pitch = value;
}

void SoundClip::SetVolume(float value) {
    multiplier = value;
    UpdateVolume();
}

void SoundClip::UpdateVolume() {
    // With a multiplier of 0.5, an initial volume of 0.8, a manager at 1 and a channel at 0.5, the
    // source gets 0.2.
    if (output) output->volume = multiplier * initialVolume * InheritedVolume();
}

float SoundClip::InheritedVolume() const {
    return SoundManager::MasterVolume() * (channel ? channel->masterVolume() : 1);
}

}  // namespace QZV
