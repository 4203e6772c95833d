/*
 * Routes cues to two audio sources, one for effects and one for voice, so a new clip cuts off only
 * the one on its own source. The static calls look up the shared instance, check the cue against
 * its list and pass the clip on to the instance's methods. With no instance or no such cue they
 * fall silent instead of failing.
 */
#include "games/recorder/sound/SoundManager.h"

#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

// With three clips, cue 2 passes while 3 and -1 do not.
bool HasCue(const std::vector<Ref<AudioClip>>& clips, int cue) { return cue >= 0 && cue < std::ssize(clips); }

void Restart(Ref<AudioSource> source, Ref<AudioClip> clip) {
    if (!source) return;
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

}  // namespace

void SoundManager::Describe(Type<SoundManager>& type) {
    type.Field("efxSource", &SoundManager::efxSource)
        .Field("voSource", &SoundManager::voSource)
        .Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange)
        .Field("sfxAudioClips", &SoundManager::sfxAudioClips)
        .Field("voAudioClips", &SoundManager::voAudioClips)
        .Method("PlaySingle", &SoundManager::PlaySingle)
        .Method("PlayVoClip", &SoundManager::PlayVoClip)
        .Method("StopVO", &SoundManager::StopVO);
}

void SoundManager::OnCreate() { KeepIfFirst(); }

void SoundManager::PlaySingleSFX(int clipNum) {
    const Ref<SoundManager> self = instance();
    if (self && HasCue(self->sfxAudioClips, clipNum)) self->PlaySingle(self->sfxAudioClips[clipNum]);
}

void SoundManager::Say(int cue) {
    const Ref<SoundManager> self = instance();
    if (self && HasCue(self->voAudioClips, cue)) self->PlayVoClip(self->voAudioClips[cue]);
}

Routine SoundManager::SayAfter(float seconds, int cue) {
    co_await Seconds(seconds);
    // The instance is looked up only now, after the wait, so the routine holds on to no manager
    // while it sleeps.
    Say(cue);
}

void SoundManager::Hush() {
    if (const Ref<SoundManager> self = instance()) self->StopVO();
}

void SoundManager::PlaySingle(Ref<AudioClip> clip) { Restart(efxSource, clip); }

void SoundManager::PlayVoClip(Ref<AudioClip> clip) { Restart(voSource, clip); }

void SoundManager::StopVO() {
    if (voSource && voSource->IsPlaying()) voSource->Stop();
}

void SoundManager::RandomizeSfx(std::span<const Ref<AudioClip>> clips) {
    // A random pick needs at least one clip, so an empty span leaves whatever is playing alone.
    if (!efxSource || clips.empty()) return;
    efxSource->SetClip(Random::Pick(clips));
    efxSource->pitch = Random::Range(lowPitchRange, highPitchRange);
    efxSource->Play();
}

}  // namespace SigilIDCreator
