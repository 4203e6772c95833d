#pragma once

#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace SigilIDCreator {

/// Plays one effect and one voice line at a time. The first one made outlasts scene loads, and later copies destroy
/// their objects.
///
///     SoundManager::PlaySingleSFX(Sfx::kButton);
///     SoundManager::Say(Vo::kSaved);
class SoundManager final : public engine::Component, public engine::Single<SoundManager> {
public:
    static void Describe(engine::Type<SoundManager>& type);

    // These do nothing without an instance, or for a cue that its lists lack.
    static void PlaySingleSFX(int clipNum);
    static void Say(int cue);
    static engine::Routine SayAfter(float seconds, int cue);
    static void Hush();

    void PlaySingle(engine::Ref<engine::AudioClip> clip);
    void PlayVoClip(engine::Ref<engine::AudioClip> clip);
    void StopVO();
    /// One of the clips, at a random pitch.
    void RandomizeSfx(std::span<const engine::Ref<engine::AudioClip>> clips);

    engine::Ref<engine::AudioSource> efxSource;
    engine::Ref<engine::AudioSource> voSource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    std::vector<engine::Ref<engine::AudioClip>> sfxAudioClips;  ///< By `Sfx` cue.
    std::vector<engine::Ref<engine::AudioClip>> voAudioClips;   ///< By `Vo` cue.

private:
    void OnCreate() override;
};

}  // namespace SigilIDCreator
