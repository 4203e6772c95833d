#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace TrvHidden {

/// A screen or popup that takes a press only while it is at rest and holds no popup of its own; each press it takes
/// plays the button sound, unless `PressSound` says otherwise, and is remembered by the framework.
class MenuScreen : public Pavo::SScreen {
public:
    using SScreen::SScreen;

protected:
    virtual void OnPress(const std::string& controlName) = 0;
    virtual int PressSound(const std::string& controlName) const;
    /// Whether a press may be taken now.
    virtual bool TakesPresses() const { return m_state == ST_MAINFRAME && !m_popup; }

    /// Text outlines, by control: a missing control is skipped.
    void SetOutlines(std::initializer_list<std::pair<const char*, engine::Vec2>> outlines);
    /// The toggles "mcGuiBtnMusic" and "mcGuiBtnSound" show what is not muted.
    void ShowMuteState();

private:
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) final;
};

}  // namespace TrvHidden
