#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Plinkett {

/// A screen that takes presses only while it is at rest and holds no popup. It closes by `OnResumeScreen`, which plays
/// the rest of its clip.
class MenuScreen : public Pavo::SScreen {
public:
    using SScreen::SScreen;

protected:
    /// By default any button closes the screen.
    virtual void OnPress(const std::string& /*controlName*/) { OnResumeScreen(); }

private:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) final {
        if (m_state != ST_MAINFRAME || m_popup) return;
        SScreen::OnUIPress(control, eventData);
        OnPress(control.name());
    }
};

}  // namespace Plinkett
