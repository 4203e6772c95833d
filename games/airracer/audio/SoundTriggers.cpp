/*
 * Lets scene objects start sounds, and lets a button mute the whole game. The bridge and playback
 * classes take their behaviour from shared bases, configured by one set of rules. LobbyMusic
 * chooses a track and leaves music that is already playing alone. The mute toggle fades the global
 * volume, and its icon follows that volume.
 */
#include "games/airracer/audio/SoundTriggers.h"

#include <algorithm>

#include "games/airracer/audio/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {
// Going through Instance() means the shared code gets a manager even in a scene without one.
constexpr Common::SoundTriggerRules kTriggers = {
    .manager = []() -> Common::AudioManager* { return &AudioManager::Instance(); }, .playsAtStart = true};
}  // namespace

AudioManagerBridgeController::AudioManagerBridgeController() : Common::AudioManagerBridgeController(kTriggers) {}

AudioPlayback::AudioPlayback() : Common::AudioPlayback(kTriggers) {}

void LobbyMusic::Describe(engine::Type<LobbyMusic>& type) {
    type.Field("lobbyMusicOverride", &LobbyMusic::lobbyMusicOverride)
        .Field("lobbyMusicDefaults", &LobbyMusic::lobbyMusicDefaults);
}

// The override wins; otherwise a random default is chosen, or a fixed name when there are none.
// The choice is stored in the override field, so it stays the same for this component.
void LobbyMusic::OnStart() {
    if (lobbyMusicOverride.empty())
        lobbyMusicOverride = lobbyMusicDefaults.empty() ? "ambientMusic1" : Random::Pick(lobbyMusicDefaults);
    AudioManager& audio = AudioManager::Instance();
    if (!audio.musicSource->IsPlaying()) audio.PlayMusic(lobbyMusicOverride);
}

void MuteToggleController::Describe(engine::Type<MuteToggleController>& type) {
    type.Field("waveImage", &MuteToggleController::waveImage)
        .Method("Toggle", &MuteToggleController::Toggle)
        .Method("FadeOut", &MuteToggleController::FadeOut)
        .Method("FadeIn", &MuteToggleController::FadeIn)
        .Method("UpdateWaveImageAlpha", &MuteToggleController::UpdateWaveImageAlpha);
}

void MuteToggleController::Toggle() {
    constexpr float kFadeSeconds = 0.5f;
    AudioManager::Instance().PlaySFX("mute", true);
    // Any volume other than exactly 0 counts as on, so a half-faded level fades out.
    StartRoutine(Audio::Volume() != 0 ? FadeOut(kFadeSeconds) : FadeIn(kFadeSeconds));
}

Routine MuteToggleController::FadeOut(float seconds) {
    const float start = Audio::Volume();
    while (Audio::Volume() > 0) {
        // The step is scaled by the starting volume, so the fade lasts the given time from any
        // level. From 0.8 over 0.5 seconds, a frame of 0.1 seconds takes off 0.16. The clamp lands
        // on exactly 0, which Toggle tests for.
        Audio::SetVolume(std::max(Audio::Volume() - start * Time::UnscaledDelta() / seconds, 0.f));
        co_await NextFrame();
    }
}

Routine MuteToggleController::FadeIn(float seconds) {
    Audio::SetVolume(0);
    while (Audio::Volume() < 1) {
        Audio::SetVolume(Audio::Volume() + Time::UnscaledDelta() / seconds);
        co_await NextFrame();
    }
}

void MuteToggleController::UpdateWaveImageAlpha() { waveImage->SetAlpha(Audio::Volume()); }

}  // namespace TQVarlowRacer
