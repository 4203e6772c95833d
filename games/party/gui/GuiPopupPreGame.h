#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {
class GuiEffect;
}

namespace QEL::Gui {

/// A start popup on the HUD for a phone laid between two players: after a moment it asks both sides to tap, marks
/// each side ready, and once both are it hands over to the HUD, which starts the game.
class GuiPopupPreGame final : public Pavo::SScreen {
public:
    static constexpr float kWaitMs = 2000, kLastWaitMs = 750;

    GuiPopupPreGame() : SScreen("mcGuiPopupStart") {}

    /// The tutorial picture's frame for minigames 0 to 12; 0 hides it.
    static int ImageFrameOf(int minigameId);

    void SetTapEvent(const std::string& control, bool up);
    void ShowTap(bool show);
    void ShowReadyUp(bool show);
    void ShowReadyDown(bool show);
    void OnTapScreenUp();
    void OnTapScreenDown();
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

    int step() const { return m_step; }
    engine::Ref<Pavo::GuiEffect> prompt() const { return m_gfx; }

private:
    void OnCreate() override;
    /// A side's first tap: its mark shows, its part of the prompt goes, and with the other side ready the end comes.
    void OnSideTapped(bool& tapped, void (GuiPopupPreGame::*showReady)(bool), const char* instruction);

    int m_step = 0;
    float m_timer = 0;  ///< ms
    engine::Ref<Pavo::GuiEffect> m_gfx;
    bool m_tappedUp = false;
    bool m_tappedDown = false;
};

}  // namespace QEL::Gui
