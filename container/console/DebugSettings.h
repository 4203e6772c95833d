#pragma once

#include "platform/gui/Gui.h"

/// The console's measures and styles, in pixels.
namespace OrvantContainer::DebugSettings {

inline constexpr float CommonButtonHeight = 60;
inline constexpr float DropdownButtonHeight = 40;
inline constexpr float SeparatorHeight = 5;
inline constexpr float SettingsAreaRelativeHeight = 0.04f;
inline constexpr float ConsoleInputAreaRelativeHeight = 0.06f;
inline constexpr float kGap = 10;
inline constexpr float kScrollbarWidth = 50;

enum class ESettingButtons { Game, ABM, Console, None };
inline constexpr const char* SettingsButtons[] = {"Game", "ABM", "Console", "None"};

/// The same style with its text always in one colour.
constexpr engine::GuiStyle Tinted(engine::GuiStyle style, engine::Color color) {
    style.color = color;
    style.hoverColor = color;
    return style;
}

inline constexpr engine::Color kHoverColor = engine::Color::Bytes(255, 235, 4);
inline constexpr engine::GuiStyle ButtonStyle{
    .boxed = true, .fontSize = 20, .bold = true, .hoverColor = kHoverColor, .height = CommonButtonHeight};
inline constexpr engine::GuiStyle RedButtonStyle = Tinted(ButtonStyle, engine::Color::Red);
inline constexpr engine::GuiStyle GreenButtonStyle = Tinted(ButtonStyle, engine::Color::Green);
inline constexpr engine::GuiStyle DropdownButtonStyle{.boxed = true, .fontSize = 20, .height = DropdownButtonHeight};
inline constexpr engine::GuiStyle TextStyle{.boxed = true, .fontSize = 20, .bold = true, .height = CommonButtonHeight};
inline constexpr engine::GuiStyle TextLabelStyle{.fontSize = 20, .bold = true};

/// What depends on the screen: a centred column as wide as its shorter side, in three areas counted from the top.
struct Layout {
    explicit Layout(engine::Vec2 screen);

    engine::Rect SettingsViewArea;
    engine::Rect DebugViewArea;
    engine::Rect ConsoleInputViewArea;
    engine::GuiStyle SettingsButtonStyle;
    engine::GuiStyle GreenSettingsButtonStyle;
    engine::GuiStyle ConsoleButtonsStyle;
    engine::GuiStyle ConsoleInputFieldStyle;
};

}  // namespace OrvantContainer::DebugSettings
