#pragma once

#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "platform/core/Routine.h"

namespace engine {
class Bundle;
}

namespace Kestro {

/// The first screen: it puts the two sound banks into the audio manager once a launch, starts the menu music, and
/// leads to the intro or, once the intro was seen, to the level map.
class TitleWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<TitleWindow>& type);

    void OnClickPlay();
    void OnClickMusic();
    /// The back key asks the host to end the game.
    bool OnBackButton() override;
    static void SoundBankError(const std::string& bundleName, const std::string& error);

    engine::Ref<VYK::EventToggle> eventToggle;

private:
    void OnStart() override;
    engine::Routine StartMusic();
    /// Put the music bank, then the general bank, into the audio manager.
    void OnSoundbankLoaded(const engine::Ref<engine::Bundle>& bundle);
    void OnSoundbankGeneralLoaded(const engine::Ref<engine::Bundle>& bundle);

    bool m_HasClick = false;
};

}  // namespace Kestro
