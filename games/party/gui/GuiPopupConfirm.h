#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

/// Yes or no: to leave a game for the main menu (from the pause) or to reset the save (from the main menu).
class GuiPopupConfirm final : public Pavo::MenuScreen {
public:
    static constexpr int TYPE_QUIT = 0, TYPE_RESET = 1, TYPE_PRACTICE = 2;

    explicit GuiPopupConfirm(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void SetType(int value);
    int type() const { return m_type; }
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;

    int m_type = TYPE_QUIT;
    GrowIn m_tween;
};

}  // namespace QEL::Gui
