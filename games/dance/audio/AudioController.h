#pragma once

#include "games/dance/audio/SubtleConstants.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Asset.h"

namespace Tressol::Nivra::Audio {

struct SubtleAudio {
    static void Describe(engine::Type<SubtleAudio>& type);

    int tapId = 0;
    engine::Ref<engine::AudioClip> audioClip;
    Source targetSource = Source::prompt;
};

/// The table of interface sounds. A number may have several entries, and then all of them play.
class SubtleAudioClips final : public engine::DataAsset {
public:
    static void Describe(engine::Type<SubtleAudioClips>& type);

    std::vector<SubtleAudio> subtleAudio;
};

/// All sound of the main scene goes through it. The first one created is kept; a second destroys its object.
class AudioController final : public engine::Component {
public:
    static void Describe(engine::Type<AudioController>& type);
    static engine::Ref<AudioController> Instance();

    /// Both cut off whatever the source was playing.
    void PlayClip(engine::Ref<engine::AudioClip> clip, Source source);
    static void PlayOneShot(engine::Ref<engine::AudioClip> clip, engine::AudioSource& source);
    void PlayAudioSubtle(int number);

    void MuteAudioSource(Source source) { SourceOf(source).mute = true; }
    void UnmuteAudioSource(Source source) { SourceOf(source).mute = false; }
    void StopClip(Source source) { SourceOf(source).Stop(); }

    /// Stops and rewinds the stage's music, and starts `target`, if there is one, in the next frame.
    void SwitchStageAudio(engine::Ref<engine::AudioSource> target);
    void StopStageAudio(engine::Ref<engine::AudioSource> source);

    std::vector<engine::Ref<engine::AudioSource>> audioSources;  ///< In the order of `Source`.
    engine::Ref<SubtleAudioClips> audioSubtles;

private:
    void OnCreate() override;
    engine::AudioSource& SourceOf(Source source) const { return *audioSources.at(static_cast<int>(source)); }
    engine::Routine PlayAfterDelay();

    engine::Ref<engine::AudioSource> activeStageAudioSource;
};

}  // namespace Tressol::Nivra::Audio
