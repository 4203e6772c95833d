#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Zipwick {

/// A screen of the kart racer's menus: it takes presses only while it is at rest and holds no popup, and leaves by
/// its closing transition, after which `OnFinishScreen` routes by the control pressed last.
class MenuScreen : public Pavo::SScreen {
public:
    using SScreen::SScreen;

protected:
    virtual void OnPress(const std::string& controlName) = 0;
    bool Accepts() const { return m_state == ST_MAINFRAME && !m_popup; }
    const std::string& LastPressed() const { return m_lastControlClicked; }

    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override {
        if (!Accepts()) return;
        SScreen::OnUIPress(control, eventData);
        OnPress(control.name());
    }
};

}  // namespace Zipwick
