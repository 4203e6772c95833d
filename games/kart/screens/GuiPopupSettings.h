#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

/// The settings of the mode select: sound on or off, a reset of the saved progress after a confirmation, and the
/// ways to the tutorial race, the trophies and the leaderboard.
class GuiPopupSettings final : public Pavo::MenuScreen {
public:
    GuiPopupSettings() : MenuScreen("mcGuiPopupSettings") {}

    void OnFinishScreen() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPressResetData(bool yes);
    void OnResetData(bool yes);
    void ShowControls(bool show);
};

}  // namespace Zipwick
