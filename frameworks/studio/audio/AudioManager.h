#pragma once

#include <string>

#include "frameworks/common/audio/AudioManager.h"
#include "platform/scene/Component.h"

namespace Studio {

/// The studio's games derive their sound service from the shared one, and say how it answers missing names.
using AudioManager = Common::AudioManager;
using MissingSounds = Common::MissingSounds;
using Sound = Common::Sound;

/// Plays one sound by name when its object starts.
class AudioPlayback final : public engine::Component {
public:
    enum class Type { SFX = 0, VO = 1, Music = 2 };

    static void Describe(engine::Type<AudioPlayback>& type);

    Type type = Type::SFX;
    std::string audioName;

private:
    void OnEnable() override;
    bool wasEnabled = false;
};

/// Lets scene events play a sound effect by name.
class AudioManagerBridgeController final : public engine::Component {
public:
    static void Describe(engine::Type<AudioManagerBridgeController>& type);

    void PlaySFX(const std::string& soundName);
};

}  // namespace Studio
