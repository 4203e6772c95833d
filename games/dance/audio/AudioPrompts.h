#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace Tressol::Nivra {

namespace Audio {

/// Several ways to say one thing.
class AudioPromptClips final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AudioPromptClips>& type);

    /// A random clip, other than the last one if there is another. The set must not be empty.
    engine::Ref<engine::AudioClip> Draw();

    std::vector<engine::Ref<engine::AudioClip>> clipOptions;
    engine::Ref<engine::AudioClip> previousClip;
};

}  // namespace Audio

namespace Prompts {

/// Speaks prompts, but keeps a silence after the scene's start and after each one. Prompts in it are dropped.
class AudioPrompts final : public engine::Component {
public:
    static constexpr float DELAYTIME = 5;

    static void Describe(engine::Type<AudioPrompts>& type);

    void PlayAudioPrompt(Audio::AudioPromptClips& set);

private:
    void OnUpdate() override;

    float timer = 0;
    bool isPrompted = false;  ///< Whether a prompt may be spoken.
};

}  // namespace Prompts

}  // namespace Tressol::Nivra
