#pragma once

#include <string>

#include "frameworks/pavo/screens/SScreen.h"

namespace Zipwick {

/// A button that is a small screen of its own, which its owner places in its content control named like `controlId`
/// and steps. A press on it reaches the owner's callback as a press of a control of that name, when the button
/// passes it on with `Forward`.
class EmbeddedButton : public Pavo::SScreen {
public:
    using BtnAction = engine::Callback<Pavo::GuiControl&>;

    /// Into the owner's content control of the button's id, centred there.
    void PlaceIn(Pavo::SScreen& owner);

protected:
    EmbeddedButton(std::string clipName, std::string controlId, BtnAction pressCallback);

    /// Renames the pressed control to the button's id and hands it to the owner, which may free the button.
    void Forward(Pavo::GuiControl& control);

private:
    const std::string controlId;
    BtnAction pressCallback;
};

}  // namespace Zipwick
