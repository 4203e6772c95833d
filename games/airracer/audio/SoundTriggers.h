#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

/// Lets a button or an animation event name a sound.
class AudioManagerBridgeController final : public engine::Component {
public:
    static void Describe(engine::Type<AudioManagerBridgeController>& type);

    void PlaySFX(std::string_view soundName);
};

/// Plays a sound as its object starts.
class AudioPlayback final : public engine::Component {
public:
    static void Describe(engine::Type<AudioPlayback>& type);

    enum class Type { SFX, VO, Music };

    Type type = Type::SFX;
    std::string audioName;

private:
    void OnStart() override;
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
