#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

class GuiTextButton;

/// Easy, normal or hard, for a grand prix or a free race; then on to the racers.
class GuiPopupDifficulty final : public Pavo::MenuScreen {
public:
    GuiPopupDifficulty() : MenuScreen("mcGuiPopupDifficulty") {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnTextButton(Pavo::GuiControl& control) { OnUIPress(control, nullptr); }

    std::vector<engine::Owned<GuiTextButton>> textButtons;
};

}  // namespace Zipwick
