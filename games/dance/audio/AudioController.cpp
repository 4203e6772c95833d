/*
 * Plays sounds through a fixed list of audio sources and swaps the music of the stage. Callers
 * reach the one kept controller through Instance, which OnCreate fills. Short sounds go from
 * PlayAudioSubtle through PlayClip to PlayOneShot, while stage music runs on a source of its own
 * that is remembered between switches.
 */
#include "games/dance/audio/AudioController.h"

#include "platform/core/PerLaunch.h"

namespace Tressol::Nivra::Audio {
namespace {
// Empty until the first controller's OnCreate has run, so Instance must not be dereferenced
// earlier.
engine::PerLaunch<engine::Ref<AudioController>> instance;
}

void SubtleAudio::Describe(engine::Type<SubtleAudio>& type) {
    type.Field("tapId", &SubtleAudio::tapId)
        .Field("audioClip", &SubtleAudio::audioClip)
        .Field("targetSource", &SubtleAudio::targetSource);
}

void SubtleAudioClips::Describe(engine::Type<SubtleAudioClips>& type) {
    type.Field("subtleAudio", &SubtleAudioClips::subtleAudio);
}

void AudioController::Describe(engine::Type<AudioController>& type) {
    type.Field("audioSources", &AudioController::audioSources)
        .Field("audioSubtles", &AudioController::audioSubtles)
        .Method("PlayAudioSubtle", &AudioController::PlayAudioSubtle)
        .Method("MuteAudioSource", &AudioController::MuteAudioSource)
        .Method("UnmuteAudioSource", &AudioController::UnmuteAudioSource)
        .Method("StopClip", &AudioController::StopClip)
        .Method("SwitchStageAudio", &AudioController::SwitchStageAudio)
        .Method("StopStageAudio", &AudioController::StopStageAudio);
}

engine::Ref<AudioController> AudioController::Instance() { return *instance; }

void AudioController::OnCreate() {
    if (*instance) return engine::Destroy(object());
    *instance = this;
}

void AudioController::PlayClip(engine::Ref<engine::AudioClip> clip, Source source) {
    PlayOneShot(clip, SourceOf(source));
}

void AudioController::PlayOneShot(engine::Ref<engine::AudioClip> clip, engine::AudioSource& source) {
    source.Stop();
    source.PlayOneShot(clip);
}

// Runs through the whole table without stopping at a match. Two entries of one number sound
// together on different sources, but on the same source the later one cuts off the earlier. An
// unknown number plays nothing.
void AudioController::PlayAudioSubtle(int number) {
    for (const SubtleAudio& entry : audioSubtles->subtleAudio) {
        if (entry.tapId == number) PlayClip(entry.audioClip, entry.targetSource);
    }
}

void AudioController::SwitchStageAudio(engine::Ref<engine::AudioSource> target) {
    // The new source is stored before the old one stops. Passing the source that is already active
    // therefore restarts it.
    StopStageAudio(std::exchange(activeStageAudioSource, target));
    StartRoutine(PlayAfterDelay());
}

void AudioController::StopStageAudio(engine::Ref<engine::AudioSource> source) {
    if (source) source->Stop();
}

engine::Routine AudioController::PlayAfterDelay() {
    co_await engine::NextFrame();
    // The field is read after the wait, so of two switches in one frame the later target is the
    // one that plays.
    if (activeStageAudioSource) activeStageAudioSource->Play();
}

}  // namespace Tressol::Nivra::Audio
