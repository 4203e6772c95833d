#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

/// The overlay of a story level's entry cutscene. Its "mcGuiBtnSkip" plays it out, and its end skips the rest of the
/// entry: the level starts.
class GuiHudDialogue final : public Pavo::MenuScreen {
public:
    GuiHudDialogue() : MenuScreen("mcGuiHudCutscene") {}

private:
    /// The skip is silent, whatever the game's other presses play.
    std::optional<int> PressSound(const std::string& /*controlName*/) const override { return std::nullopt; }
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
};

}  // namespace Kz9Tower
