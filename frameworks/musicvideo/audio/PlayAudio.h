#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/audio/AudioSource.h"

namespace MusicVideo {

/// Beside an audio source: plays clips from a list of its own.
class PlayAudio final : public CopyComponent {
public:
    static void Describe(engine::Type<PlayAudio>& type);

    void PlayClip(int index);
    /// Plays whatever clip the source has by then. Scenes call it "PlayClip", with a decimal point: 2.0.
    engine::Routine PlayClipDelay(float seconds);
    void SetClip(int index) { source().SetClip(clips.at(index)); }
    void SetVolume(float volume) { source().volume = volume; }

    std::vector<engine::Ref<engine::AudioClip>> clips;

private:
    engine::AudioSource& source() const { return RequireComponent<engine::AudioSource>(); }
};

}  // namespace MusicVideo
