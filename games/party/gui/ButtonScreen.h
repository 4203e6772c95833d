#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace QEL::Gui {

/// A screen or popup whose every press that counts plays the interface button.
class ButtonScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
};

}  // namespace QEL::Gui
