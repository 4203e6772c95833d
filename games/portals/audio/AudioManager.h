#pragma once

#include <string>
#include <vector>

#include "frameworks/studio/audio/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Portals {

/// The adventure's sound service: the studio's, under the adventure's name. An effect that its list lacks is warned
/// of. Its fades count unscaled time; the clean-up gives the master volume back when the game exits.
class AudioManager final : public Studio::AudioManager {
public:
    static void Describe(engine::Type<AudioManager>& type) { type.Base<Studio::AudioManager>(); }

    /// The scene's manager, or a silent one made on first use.
    static Studio::AudioManager& Instance() { return InstanceOf<AudioManager>(); }
};

using Sound = Studio::Sound;
using AudioPlayback = Studio::AudioPlayback;
using AudioManagerBridgeController = Studio::AudioManagerBridgeController;

/// Says one voice line when its object starts.
class PlayVO final : public engine::Component {
public:
    static void Describe(engine::Type<PlayVO>& type);

    std::string voStr;

private:
    void OnStart() override;
};

/// Plays random clips on a player of its own: after `delay`, for `duration`, one each time a random pause between
/// `minDelay` and `maxDelay` has run out. Counts game time.
class PlayRandomAudioClip final : public engine::Component {
public:
    static void Describe(engine::Type<PlayRandomAudioClip>& type);

    void DoRandomAudio();
    void StopRandomAudio() { isPlaying = false; }

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> audioClipLst;
    float delay = 0;
    float duration = 0;
    float minDelay = 0;
    float maxDelay = 0;
    bool isPlaying = false;
    float currentCount = 0;
    float currentDuration = 0;
    float currentDelay = 0;

private:
    void OnUpdate() override;
};

}  // namespace Portals
