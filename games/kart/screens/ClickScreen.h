#pragma once

#include <string_view>

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

/// A screen or popup whose presses that count play the interface click. A screen whose sound depends on the
/// control overrides `PressSound`, naming its sounds with `UiSound`.
class ClickScreen : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
};

/// The handle of the interface sound `id`, as a `PressSound` gives it.
std::optional<int> UiSound(std::string_view id);

}  // namespace Zipwick
