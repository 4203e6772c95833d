#pragma once

#include <optional>

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

/// A screen or popup whose buttons count only while it is at rest and holds no popup of its own: a press during a
/// transition, or one meant for a popup above it, is let fall. A press that counts plays `PressSound`, if it gives
/// one, becomes the control clicked last, and goes to `OnPress`. Where a screen gives no `PressSound` of its own, a
/// press plays its game's, if the game's row names one (`ScreenTraits::pressSound`).
///
///     class GuiPause final : public MenuScreen {
///         void OnPress(const std::string& name) override { if (name == "mcGuiBtnResume") OnResumeScreen(); }
///         std::optional<int> PressSound(const std::string& name) const override {
///             return name == "mcGuiBtnResume" ? SND_RESUME : MenuScreen::PressSound(name);
///         }
///     };
///
/// A press is a click, or, for a screen made with `PressOn::Down`, a finger coming down on a control, whose lifting
/// then goes to `OnPressEnd` under the same guard; a click on such a screen is only remembered. A screen hears the
/// fingers come down only where `ControlTraits::reports` tells it everything.
///
/// A screen that a tap on its own area closes takes that tap with `TakeClosingTap`, once; from then on it is closing,
/// and no press counts.
class MenuScreen : public SScreen {
public:
    enum class PressOn { Click, Down };

    explicit MenuScreen(std::string clipName, PressOn pressOn = PressOn::Click)
        : SScreen(std::move(clipName)), pressOn(pressOn) {}

protected:
    virtual void OnPress(const std::string& controlName) = 0;
    /// The end of a press that counted, for a screen that takes presses as the finger comes down.
    virtual void OnPressEnd(const std::string& /*controlName*/) {}
    /// The handle of the sound that a press plays: by default the game's `ScreenTraits::pressSound`, if it has one. A
    /// screen whose presses are silent while its game's are not says `std::nullopt`.
    virtual std::optional<int> PressSound(const std::string& controlName) const;
    /// Whether a press of `controlName` counts now.
    virtual bool TakesPress(const std::string& /*controlName*/) const { return IsAtRest(); }
    bool IsAtRest() const { return IsStopped() && !m_popup; }
    /// For a press that reaches the screen from elsewhere than its own controls, such as a button of a screen it
    /// holds (`name` empty if it is no control's): true if it counts now, and then its sound has played. It is not
    /// remembered as a control clicked.
    bool TakePress(const std::string& name);
    /// True for the first closing tap that comes while the screen is at rest. It becomes the control clicked last.
    bool TakeClosingTap(const std::string& tapName);
    /// From now on no press counts, nor a closing tap; `cause` becomes the control clicked last.
    void BeginClosing(const std::string& cause);
    /// Plays what `PressSound` gives for `name`, if anything: for a closing tap that sounds like a press.
    void PlayPressSound(const std::string& name) const;
    /// A closing tap that sounds like a press of `tapName`: if `TakeClosingTap` takes it, its sound plays and the
    /// screen starts to leave. Says whether it did.
    bool CloseByTap(const std::string& tapName);
    const std::string& LastPressed() const { return m_lastControlClicked; }
    void OnUIPress(GuiControl& control, EventData eventData) final;
    void OnUIStartPress(GuiControl& control, EventData eventData) final;
    void OnUIFinishPress(GuiControl& control, EventData eventData) final;

private:
    void Press(GuiControl& control, EventData eventData);

    PressOn pressOn;
    bool closing = false;
};

}  // namespace Pavo
