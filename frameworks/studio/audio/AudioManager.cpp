/*
 * Turns scene events into calls on the live sound manager, looked up at each use rather than kept.
 * With no manager the call does nothing.
 */
#include "frameworks/studio/audio/AudioManager.h"

#include <utility>

namespace Studio {

void AudioPlayback::Describe(engine::Type<AudioPlayback>& type) {
    type.Field("type", &AudioPlayback::type).Field("audioName", &AudioPlayback::audioName);
}

void AudioPlayback::OnEnable() {
    // The flag is set before the manager is looked up, so a first enable without a manager uses up
    // the one play.
    if (std::exchange(wasEnabled, true)) return;
    AudioManager* const audio = AudioManager::Live();
    if (!audio) return;
    switch (type) {
        case Type::SFX: audio->PlaySFX(audioName); break;
        case Type::VO: audio->PlayVO(audioName, AudioManager::kNoOverride); break;
        case Type::Music: audio->PlayMusic(audioName); break;
    }
}

void AudioManagerBridgeController::PlaySFX(const std::string& soundName) {
    if (AudioManager* const audio = AudioManager::Live()) audio->PlaySFX(soundName);
}

void AudioManagerBridgeController::Describe(engine::Type<AudioManagerBridgeController>& type) {
    type.Method("PlaySFX", &AudioManagerBridgeController::PlaySFX);
}

}  // namespace Studio
