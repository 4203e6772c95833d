#pragma once

#include "frameworks/studio/audio/AudioManager.h"

namespace QBTrundleLine {

/// The ride's sound service: the studio's, under the ride's name. An effect that its list lacks plays nothing, and
/// says nothing; after any other miss nothing more happens either.
class AudioManager final : public Studio::AudioManager {
public:
    static void Describe(engine::Type<AudioManager>& type) { type.Base<Studio::AudioManager>(); }

    /// The scene's manager, or a silent one made on first use.
    static Studio::AudioManager& Instance() { return InstanceOf<AudioManager>(); }

    AudioManager() : Studio::AudioManager({.effectWarns = false, .musicFadeStillFades = false}) {}
};

using Sound = Studio::Sound;
using AudioPlayback = Studio::AudioPlayback;
using AudioManagerBridgeController = Studio::AudioManagerBridgeController;

}  // namespace QBTrundleLine
