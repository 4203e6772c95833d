#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

/// A screen or popup whose presses that count play the interface click.
class ClickScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
};

}  // namespace Kz9Tower
