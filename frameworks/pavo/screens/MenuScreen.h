#pragma once

#include <optional>

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

/// A screen or popup whose buttons count only while it is at rest and holds no popup of its own: a press during a
/// transition, or one meant for a popup above it, is let fall. A press that counts plays `PressSound`, if it gives
/// one, becomes the control clicked last, and goes to `OnPress`.
///
///     class GuiPause final : public MenuScreen {
///         void OnPress(const std::string& name) override { if (name == "mcGuiBtnResume") OnResumeScreen(); }
///         std::optional<int> PressSound(const std::string&) const override { return SND_BUTTON; }
///     };
class MenuScreen : public SScreen {
public:
    using SScreen::SScreen;

protected:
    virtual void OnPress(const std::string& controlName) = 0;
    /// The handle of the sound that a press plays; none by default.
    virtual std::optional<int> PressSound(const std::string& /*controlName*/) const { return std::nullopt; }
    /// Whether a press of `controlName` counts now.
    virtual bool TakesPress(const std::string& /*controlName*/) const { return IsAtRest(); }
    bool IsAtRest() const { return m_state == ST_MAINFRAME && !m_popup; }
    const std::string& LastPressed() const { return m_lastControlClicked; }
    void OnUIPress(GuiControl& control, EventData eventData) final;
};

}  // namespace Pavo
