#pragma once

#include <string>
#include <utility>

#include "games/party/gui/RouletteScreen.h"
#include "games/party/gui/TimedMessage.h"

namespace QEL::Gui {

/// "Minigame N!": the round of a rush, for three seconds, then `OnCallback`.
class GuiPopupCountMinigame final : public TimedMessage {
public:
    GuiPopupCountMinigame() : TimedMessage("mcGuiMessageRushGames", 3000) {}

private:
    void OnCreate() override;
};

/// Every round of a rush: the names spin and land on the minigame drawn before the spin; then it starts.
class GuiRandomGame final : public RouletteScreen {
public:
    explicit GuiRandomGame(std::string clipName) : RouletteScreen(std::move(clipName)) {}

    /// The screen has no buttons of its own: only the tap area and the timer lead on.
    /// Only its tap area lands the spin.
    bool TakesPress(const std::string& /*controlName*/) const override { return false; }
    void OnPress(const std::string& /*controlName*/) override {}

private:
    void OnCreate() override;
};

}  // namespace QEL::Gui
