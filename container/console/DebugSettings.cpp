/*
 * Computes the console's three areas and the styles that depend on the screen's size, once per
 * Layout, from the relative heights in the header.
 */
#include "container/console/DebugSettings.h"

#include <algorithm>
#include <cmath>

namespace OrvantContainer::DebugSettings {
namespace {
constexpr float kInputButtonWidth = 120;
constexpr float kInputMargin = 15;
}  // namespace

Layout::Layout(engine::Vec2 screen) {
    // A 1920 by 1080 screen gives a column 1080 wide that starts at (1920 - 1080) / 2 = 420.
    const float width = std::min(screen.x, screen.y);
    const float left = (screen.x - width) * 0.5f;
    const float barHeight = SettingsAreaRelativeHeight * screen.y;
    const float inputHeight = ConsoleInputAreaRelativeHeight * screen.y;
    SettingsViewArea = {left, 0, width, barHeight};
    DebugViewArea = {left, barHeight, width, screen.y - inputHeight - barHeight};
    ConsoleInputViewArea = {left, screen.y - inputHeight, width, inputHeight};

    SettingsButtonStyle = ButtonStyle;
    // Rounded down so that the buttons together never exceed the column: 1078 / 4 = 269.5 becomes
    // 269.
    SettingsButtonStyle.width = std::floor(width / std::size(SettingsButtons));
    SettingsButtonStyle.height = barHeight;
    // Copied only after width and height are set, so both styles have the same size.
    GreenSettingsButtonStyle = Tinted(SettingsButtonStyle, engine::Color::Green);

    const float height = inputHeight - kInputMargin;
    ConsoleButtonsStyle = {.boxed = true, .fontSize = 20, .bold = true, .width = kInputButtonWidth, .height = height};
    // The field takes what two buttons leave: 1080 - 2 * 120 = 840.
    ConsoleInputFieldStyle = {.fontSize = 25, .bold = true, .width = width - 2 * kInputButtonWidth, .height = height};
}

}  // namespace OrvantContainer::DebugSettings
