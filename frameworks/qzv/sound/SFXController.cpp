/*
 * Plays effects side by side and holds them in one list until they are over. Play adds to the
 * list, Stop and StopAll merely dispose, and Update alone erases. A stop therefore does not shift
 * the list under a loop that is walking it.
 */
#include "frameworks/qzv/sound/SFXController.h"

#include <algorithm>

#include "frameworks/qzv/sound/SoundManager.h"

namespace QZV {
namespace {

// Compares audio clips by identity, not by content. A clip without an audio source matches
// nothing.
bool Plays(const SoundClip& clip, const engine::AudioClip& audioClip) {
    return clip.audioSource() && clip.audioSource()->clip() == &audioClip;
}

}  // namespace

std::shared_ptr<SoundClip> SFXController::Play(engine::Ref<engine::AudioClip> audioClip,
                                               engine::Ref<engine::SceneObject> source, float volume, float pitch,
                                               bool loop, float delay) {
    const SoundClip::Settings settings{volume, pitch, loop, delay};
    auto clip = std::make_shared<SoundClip>(SoundManager::SourceOrDefault(source), audioClip, settings, this);
    // Any other delay, even a negative one, leaves the start to a later Update.
    if (delay == 0) clip->Play();
    clips.push_back(clip);
    return clip;
}

bool SFXController::IsPlaying(const engine::AudioClip& audioClip) const {
    return std::ranges::any_of(clips, [&](const auto& clip) { return Plays(*clip, audioClip); });
}

void SFXController::Stop(const engine::AudioClip& audioClip) {
    for (const auto& clip : clips) {
        if (Plays(*clip, audioClip)) clip->Dispose();
    }
}

void SFXController::StopAll() {
    for (const auto& clip : clips) clip->Dispose();
}

void SFXController::Update() {
    // By index, as a completion may play another effect.
    for (auto i = std::ssize(clips) - 1; i >= 0; --i) {
        clips[i]->Update();
        // Walking backwards, an erase shifts only clips that were already visited or were added
        // during this pass. The added ones get their first Update in the next pass.
        if (clips[i]->IsDisposed()) clips.erase(clips.begin() + i);
    }
}

void SFXController::OnVolumeChanged() {
    for (const auto& clip : clips) clip->UpdateVolume();
}

}  // namespace QZV
