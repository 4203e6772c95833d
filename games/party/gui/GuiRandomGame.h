#pragma once

#include <functional>
#include <memory>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/gui/RouletteScreen.h"

namespace QEL::Gui {

/// "Minigame N!": the round of a rush, for three seconds, then `OnCallback`.
class GuiPopupCountMinigame final : public Pavo::SScreen {
public:
    GuiPopupCountMinigame() : SScreen("mcGuiMessageRushGames") {}
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

    std::function<void()> OnCallback;

private:
    void OnCreate() override;
    float m_timer = 3000;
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
