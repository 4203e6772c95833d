/*
 * Plays the game's sounds: a random take for each effect, looping music for a scene, and a mute
 * switch over the whole volume. The two effect players ask a list of takes for a clip and hand it
 * to their audio source; a missing source, list or take means silence. The particle player watches
 * its effect's clock each frame to find the start of a run. The mute button passes its saved
 * choice at start, and each later press, through one method that sets volume, picture and stored
 * number together.
 */
#include "games/lanedefence/audio/GameAudio.h"

#include "games/lanedefence/progress/StoredProgress.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons {
namespace {
constexpr std::string_view kAudioKey = "Audio";
}

void AudioClipVariation::Describe(engine::Type<AudioClipVariation>& type) {
    type.Field("_audioClips", &AudioClipVariation::_audioClips);
}

engine::Ref<engine::AudioClip> AudioClipVariation::GetRandomClipVariation() const {
    if (_audioClips.empty()) return {};
    return engine::Random::Pick(_audioClips);
}

engine::Ref<engine::AudioClip> AudioClipVariation::GetRandomClipVariation(engine::RandomStream& draws) const {
    // Returning before the draw leaves the caller's stream untouched when there are no takes.
    if (_audioClips.empty()) return {};
    return _audioClips[draws.Range(0, static_cast<int>(_audioClips.size()))];
}

void AudioClipVariationPlayer::Describe(engine::Type<AudioClipVariationPlayer>& type) {
    // PlayVariation has two overloads, so the lambda names the one without arguments; a bare
    // member pointer would be ambiguous.
    type.Field("_audioSource", &AudioClipVariationPlayer::_audioSource)
        .Field("_audioVariation", &AudioClipVariationPlayer::_audioVariation)
        .Method("PlayVariation", [](AudioClipVariationPlayer& self) { self.PlayVariation(); });
}

void AudioClipVariationPlayer::OnCreate() {
    if (!_audioSource) _audioSource = GetComponent<engine::AudioSource>();
}

void AudioClipVariationPlayer::PlayVariation() {
    if (_audioVariation) PlayVariation(*_audioVariation);
}

void AudioClipVariationPlayer::PlayVariation(const AudioClipVariation& variation) {
    if (!_audioSource) return;
    if (const engine::Ref<engine::AudioClip> clip = variation.GetRandomClipVariation()) _audioSource->PlayOneShot(clip);
}

void ParticleAudioPlayer::Describe(engine::Type<ParticleAudioPlayer>& type) {
    type.Field("_audioSource", &ParticleAudioPlayer::_audioSource)
        .Field("_audioCipVariation", &ParticleAudioPlayer::_audioCipVariation);
}

engine::Ref<engine::AudioClip> ParticleAudioPlayer::_audioClip() {
    return _audioCipVariation ? _audioCipVariation->GetRandomClipVariation(takeDraws)
                              : engine::Ref<engine::AudioClip>();
}

void ParticleAudioPlayer::OnStart() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleAudioPlayer::OnUpdate() {
    if (!_particleSystem || !_particleSystem->IsPlaying()) return;
    // With the limit of 0.05 s, a frame at 0.02 sounds the take, one at 0.04 does nothing, one at
    // 0.06 clears the flag, and the next loop's frame at 0.01 sounds again. Without the flag each
    // early frame would add another take.
    if (!_isPlayed && _particleSystem->time() <= kRunStartSeconds) {
        if (const engine::Ref<engine::AudioClip> clip = _audioClip(); clip && _audioSource)
            _audioSource->PlayOneShot(clip);
        // Set even when no clip or source was found, so a run makes one attempt.
        _isPlayed = true;
    } else if (_particleSystem->time() > kRunStartSeconds) {
        _isPlayed = false;
    }
}

void SceneAudioPlayer::Describe(engine::Type<SceneAudioPlayer>& type) {
    type.Field("_audioSource", &SceneAudioPlayer::_audioSource)
        .Method("PlayBGM", &SceneAudioPlayer::PlayBGM)
        .Method("StopBGM", &SceneAudioPlayer::StopBGM);
}

void SceneAudioPlayer::PlayBGM() {
    if (!_audioSource || !_audioSource->clip()) return;
    _audioSource->loop = true;
    _audioSource->Play();
    playing = true;
}

void SceneAudioPlayer::StopBGM() {
    if (!_audioSource || !_audioSource->clip()) return;
    _audioSource->Stop();
    playing = false;
}

void UIAudioButton::Describe(engine::Type<UIAudioButton>& type) {
    type.Field("_offImage", &UIAudioButton::_offImage)
        .Method("Mute", &UIAudioButton::Mute)
        .Method("EnableAudio", &UIAudioButton::EnableAudio)
        .Method("Toggle", &UIAudioButton::Toggle);
}

// With nothing stored, the default of 1 means sound on; Apply then stores that value.
void UIAudioButton::OnStart() { Apply(engine::StoredSettings::GetInt(StoredProgress::Key(kAudioKey), 1) == 0); }

void UIAudioButton::Mute() { Apply(true); }

void UIAudioButton::EnableAudio() { Apply(false); }

void UIAudioButton::Toggle() { Apply(!_isAudioMuted); }

// The choice is written out with the next save of the settings.
void UIAudioButton::Apply(bool muted) {
    _isAudioMuted = muted;
    // Unmuting goes to full volume, whatever the volume was before.
    engine::Audio::SetVolume(muted ? 0.f : 1.f);
    if (_offImage) _offImage->SetActive(muted);
    engine::StoredSettings::SetInt(StoredProgress::Key(kAudioKey), muted ? 0 : 1);
}

}  // namespace Wobbletons
