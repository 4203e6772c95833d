/*
 * Plays named sounds for scene objects through the manager that the rules look up at each request,
 * so a missing one means silence. OnEnable and OnStart split on the same rule, and just one of
 * them reaches Play.
 */
#include "frameworks/common/audio/SoundTriggers.h"

#include <utility>

namespace Common {

void AudioPlayback::Describe(engine::Type<AudioPlayback>& type) {
    type.Field("type", &AudioPlayback::type).Field("audioName", &AudioPlayback::audioName);
}

void AudioPlayback::OnEnable() {
    if (!rules.playsAtStart) Play();
}

void AudioPlayback::OnStart() {
    if (rules.playsAtStart) Play();
}

void AudioPlayback::Play() {
    // The flag is set before the manager is looked up, so a playback that finds none stays silent
    // for good.
    if (std::exchange(played, true)) return;
    AudioManager* const audio = rules.manager();
    if (!audio) return;
    switch (type) {
        case Type::SFX: return audio->PlaySFX(audioName);
        case Type::VO: return audio->PlayVO(audioName, AudioManager::kNoOverride);
        case Type::Music: return audio->PlayMusic(audioName);
    }
}

void AudioManagerBridgeController::Describe(engine::Type<AudioManagerBridgeController>& type) {
    type.Method("PlaySFX", &AudioManagerBridgeController::PlaySFX);
}

void AudioManagerBridgeController::PlaySFX(const std::string& soundName) {
    if (AudioManager* const audio = rules.manager()) audio->PlaySFX(soundName);
}

}  // namespace Common
