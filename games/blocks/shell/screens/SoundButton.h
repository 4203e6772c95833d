#pragma once

namespace Pavo {
class SScreen;
}

namespace Plinkett {

/// The on/off button that mutes both the effects and the music.
inline constexpr const char* kSoundButton = "mcGuiBtnSound";

/// Gives a new screen's button, if it has one, the look that fits.
void ShowMuteState(const Pavo::SScreen& screen);
void OnToggleSounds();

}  // namespace Plinkett
