#pragma once

#include <string>

#include "frameworks/common/audio/AudioManager.h"
#include "platform/scene/Component.h"

namespace Common {

/// How a game's scene components reach its sound service. Each game derives the components below under its own
/// name, and hands them its rules.
struct SoundTriggerRules {
    /// The manager to play on; none plays nothing.
    AudioManager* (*manager)() = &AudioManager::Live;
    /// `AudioPlayback` plays as its object starts, when the scene's own manager is surely made; otherwise when the
    /// component is first enabled.
    bool playsAtStart = false;
};

/// Plays one sound by name, once, as its object comes into play.
class AudioPlayback : public engine::Component {
public:
    enum class Type { SFX = 0, VO = 1, Music = 2 };

    static void Describe(engine::Type<AudioPlayback>& type);

    Type type = Type::SFX;
    std::string audioName;

protected:
    explicit AudioPlayback(SoundTriggerRules rules) : rules(rules) {}

private:
    void OnEnable() override;
    void OnStart() override;
    void Play();

    SoundTriggerRules rules;
    bool played = false;
};

/// Lets scene events, buttons and animation events play a sound effect by name.
class AudioManagerBridgeController : public engine::Component {
public:
    static void Describe(engine::Type<AudioManagerBridgeController>& type);

    void PlaySFX(const std::string& soundName);

protected:
    explicit AudioManagerBridgeController(SoundTriggerRules rules) : rules(rules) {}

private:
    SoundTriggerRules rules;
};

}  // namespace Common
