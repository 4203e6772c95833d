#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

/// What to do after a race: again, another track, another racer, or back to the modes. It reports the screen
/// that the choice leads to, or nothing for any other control.
class GuiPopupQuit final : public Pavo::MenuScreen {
public:
    using Choice = engine::Callback<const std::string&>;

    explicit GuiPopupQuit(Choice callback) : MenuScreen("mcGuiPopupOptions"), callback(std::move(callback)) {}

    void OnFinishScreen() override;

private:
    void OnPress(const std::string& controlName) override;

    Choice callback;
};

}  // namespace Zipwick
