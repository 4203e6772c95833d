#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"

namespace Tressol::Nivra::Launch {

/// The first screen: a greeting, and a button that asks for the main scene until it has loaded.
class LaunchView final : public engine::Component {
public:
    static void Describe(engine::Type<LaunchView>& type);

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::AudioSource> playAudio;
    engine::Ref<engine::AudioSource> nivraAudio;  ///< The greeting.

private:
    void OnCreate() override;
    void HandlePlayPressed();

    // Static, because the loading scene replaces this one before the outcome is known.
    static void LoadMainScene();
    static void HandleComplete(bool success);
};

}  // namespace Tressol::Nivra::Launch
