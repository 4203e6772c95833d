#pragma once

#include <string_view>

#include "frameworks/common/audio/AudioManager.h"

namespace TQVarlowRacer {

using Sound = Common::Sound;

/// Plays all of the game's sounds by name, and lasts through its scenes: the shared sound service under the racer's
/// name. An unknown name is a warning, and changes nothing: a fade to missing music leaves the player as it is.
class AudioManager final : public Common::AudioManager {
public:
    static void Describe(engine::Type<AudioManager>& type) { type.Base<Common::AudioManager>(); }

    static constexpr float kOwnVolume = kNoOverride;  ///< As an override: the sound's own volume, with its variance.

    /// Makes one, without any sounds, if there is none.
    static AudioManager& Instance() { return InstanceOf<AudioManager>(); }
    /// For teardown, which must not make one. May be absent.
    static Common::AudioManager* Existing() { return Live(); }

    AudioManager() : Common::AudioManager({.effectWarns = true, .musicFadeStillFades = false}) {}

    using Common::AudioManager::PlayClipInstantiated;
    /// An effect on a player of its own, on the manager's object, which the caller may keep. Absent for an unknown
    /// name.
    engine::Ref<engine::AudioSource> PlayClipInstantiated(std::string_view soundName, float volumeOverride = kOwnVolume,
                                                          bool autoPlay = true) {
        return PlayClipInstantiated(soundName, volumeOverride, autoPlay, object());
    }
};

}  // namespace TQVarlowRacer
