#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Zipwick {

/// A button that is a small screen of its own, with a text. Its owner places it in the content control named like
/// `controlId` and steps it; any press on it reaches the owner as a press of a control of that name, and the
/// button plays its own closing.
///
///     auto button = Pavo::MakeScreen<GuiTextButton>("mcGuiRaceButtons", "STR_FREE", "mcGuiBtnFreeRace", callback);
///     button->PlaceIn(*this);
class GuiTextButton final : public Pavo::SScreen {
public:
    using BtnAction = engine::Callback<Pavo::GuiControl&>;

    GuiTextButton(std::string clipName, std::string textId, std::string controlId, BtnAction pressCallback);

    /// Into the owner's content control of the button's id, centred there.
    void PlaceIn(Pavo::SScreen& owner);
    /// A button that closed on its press comes in again and takes presses: its owner stayed, as when the popup that
    /// the press opened is closed.
    void Rearm();

private:
    void OnCreate() override;
    void OnUIPress(Pavo::GuiControl& control, Pavo::EventData eventData) override;

    std::string textId, controlId;
    BtnAction pressCallback;
};

}  // namespace Zipwick
