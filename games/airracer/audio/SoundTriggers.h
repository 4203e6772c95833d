#pragma once

#include <string>
#include <vector>

#include "frameworks/common/audio/SoundTriggers.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

/// Lets a button or an animation event name a sound. With no manager, it makes a silent one.
class AudioManagerBridgeController final : public Common::AudioManagerBridgeController {
public:
    static void Describe(engine::Type<AudioManagerBridgeController>& type) {
        type.Base<Common::AudioManagerBridgeController>();
    }

    AudioManagerBridgeController();
};

/// Plays a sound as its object starts, once the scene's own manager is made. With no manager, it makes a silent one.
class AudioPlayback final : public Common::AudioPlayback {
public:
    static void Describe(engine::Type<AudioPlayback>& type) { type.Base<Common::AudioPlayback>(); }

    AudioPlayback();
};

/// Starts the menus' music, unless it is playing already.
class LobbyMusic final : public engine::Component {
public:
    static void Describe(engine::Type<LobbyMusic>& type);

    std::string lobbyMusicOverride;
    std::vector<std::string> lobbyMusicDefaults;

private:
    void OnStart() override;
};

/// Fades all sound out, or back in. The game does not remember it.
class MuteToggleController final : public engine::Component {
public:
    static void Describe(engine::Type<MuteToggleController>& type);

    void Toggle();
    engine::Routine FadeOut(float seconds);
    engine::Routine FadeIn(float seconds);
    void UpdateWaveImageAlpha();

    engine::Ref<engine::Image> waveImage;

private:
    void OnUpdate() override { UpdateWaveImageAlpha(); }
};

}  // namespace TQVarlowRacer
