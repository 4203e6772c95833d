#pragma once

#include "frameworks/common/audio/AudioManager.h"
#include "frameworks/common/audio/SoundTriggers.h"

namespace Studio {

/// The studio's games derive their sound service from the shared one, and say how it answers missing names.
using AudioManager = Common::AudioManager;
using MissingSounds = Common::MissingSounds;
using Sound = Common::Sound;

/// Plays one sound by name when it is first enabled, on the manager that is already there: with none, it stays silent.
class AudioPlayback final : public Common::AudioPlayback {
public:
    static void Describe(engine::Type<AudioPlayback>& type) { type.Base<Common::AudioPlayback>(); }

    AudioPlayback() : Common::AudioPlayback({}) {}
};

/// Lets scene events play a sound effect by name, on the manager that is already there.
class AudioManagerBridgeController final : public Common::AudioManagerBridgeController {
public:
    static void Describe(engine::Type<AudioManagerBridgeController>& type) {
        type.Base<Common::AudioManagerBridgeController>();
    }

    AudioManagerBridgeController() : Common::AudioManagerBridgeController({}) {}
};

}  // namespace Studio
