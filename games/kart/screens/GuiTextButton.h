#pragma once

#include "games/kart/screens/EmbeddedButton.h"

namespace Zipwick {

/// An embedded button with a text. A press counts only once the button has come in and stands still; it reaches the
/// owner as a press of a control named `controlId`, and the button plays its own closing.
///
///     auto button = Pavo::MakeScreen<GuiTextButton>("mcGuiRaceButtons", "STR_FREE", "mcGuiBtnFreeRace", callback);
///     button->PlaceIn(*this);
class GuiTextButton final : public EmbeddedButton {
public:
    GuiTextButton(std::string clipName, std::string textId, std::string controlId, BtnAction pressCallback);

    /// A button that closed on its press comes in again and takes presses: its owner stayed, as when the popup that
    /// the press opened is closed.
    void Rearm();

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

    std::string textId;
};

}  // namespace Zipwick
