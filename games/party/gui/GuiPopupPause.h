#pragma once

#include <optional>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

/// Over a running game, on the HUD: it pauses the game and offers resume, help, sound, and home (through the
/// confirm popup), or in practice back, which starts the minigame again for real. A tap beside the buttons resumes.
class GuiPopupPause final : public Pavo::MenuScreen {
public:
    explicit GuiPopupPause(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void OnPressTap();

    GrowIn m_tween;
    std::optional<float> m_timerClose;  ///< Milliseconds since the closing tap.
};

}  // namespace QEL::Gui
