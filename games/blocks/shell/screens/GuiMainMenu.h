/*
 * Declares the main menu, which leads to the game once its closing has finished.
 */
#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Plinkett {

class GuiMainMenu final : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;

    engine::Owned<Pavo::DisplayObject> m_logo;
    // Made when play is pressed, and destroyed in Free.
    engine::Ref<engine::SceneObject> m_vfxPlay;
};

}  // namespace Plinkett
