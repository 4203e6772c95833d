/*
 * Keeps a sound button in step with the app's mute setting, which it reads from the effects alone.
 */
#include "games/blocks/shell/screens/SoundButton.h"

#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/screens/SScreen.h"

namespace Plinkett {

using namespace Pavo;

// Call it once per screen while muted: a second call would toggle the button back.
void ShowMuteState(const SScreen& screen) {
    if (!AppSounds::GetMuteFx() || !screen.ExistsControl(kSoundButton)) return;
    if (const auto button = screen.GetControl<GuiOnOffButtonState>(kSoundButton)) button->ToggleState();
}

void OnToggleSounds() { AppSounds::ToggleMuteEach(); }

}  // namespace Plinkett
