#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

/// Asks yes or no; it tells its callbacks at the press and after it has closed.
class GuiPopupConfirm final : public Pavo::MenuScreen {
public:
    using Answer = engine::Callback<bool>;

    GuiPopupConfirm(std::string clipName, std::string titleId, std::string infoId);

    void OnFinishScreen() override;

    Answer onPress, onCallback;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;

    std::string titleId, infoId;
};

/// The race's pause: go on, help, the sound switch, or home after a confirmation. The race is paused while it is
/// open, its music at half volume and its sound effects held.
class GuiPopupPause final : public Pavo::MenuScreen {
public:
    GuiPopupPause() : MenuScreen("mcGuiPopupPause") {}

    void OnFinishScreen() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnPressQuit(bool yes);
    void OnCallbackQuit(bool yes);
};

/// The sound switch of the pause and of the settings, which turns music and effects on or off together.
inline constexpr const char* kSoundSwitch = "mcGuiButtonSound";

/// Shows `screen`'s sound switch on while the music plays.
void ShowSoundSwitch(Pavo::SScreen& screen);
/// Turns all sound on or off, shows it on `screen`'s switch, and clicks: heard only when sound has come on.
void PressSoundSwitch(Pavo::SScreen& screen);

}  // namespace Zipwick
