#pragma once

#include "games/dance/audio/AudioPrompts.h"

namespace Tressol::Nivra::UI {

/// Speaks a reminder when the child has not dragged, picked a dance or changed the stage for a while.
class CheckInputStatus final : public engine::Component {
public:
    static constexpr float INACTIVETIME = 20;

    static void Describe(engine::Type<CheckInputStatus>& type);

    void ResetCountDown() { timer = 0; }
    void RunInActivePrompt();
    /// Switches the watch off, or on again.
    void CountDownFreezer();

    engine::Ref<Prompts::AudioPrompts> audioPrompts;
    engine::Ref<Audio::AudioPromptClips> nivraInactivePrompts;
    bool isChecking = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    float timer = 0;
};

}  // namespace Tressol::Nivra::UI
