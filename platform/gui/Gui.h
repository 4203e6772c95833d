#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FunctionRef.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"

namespace engine {

class Texture;

struct GuiStyle {
    bool boxed = false;  ///< Centred on a button's face; otherwise plain text from the top left.
    float fontSize = 16;
    bool bold = false;
    bool wordWrap = true;
    Color color = Color::White;
    std::optional<Color> hoverColor;
    float width = 0;   ///< In pixels; 0 takes all that there is.
    float height = 0;  ///< 0 fits the text.
};

/// An immediate-mode interface for developers' tools, drawn over everything else. Call it from `OnGui`.
///
///     Gui::Area("tools", {0, 0, 400, 120}, Gui::Background::Window, [&] {
///         Gui::Label("<color=yellow>Level</color> 3", plain);
///         if (Gui::Button("Skip", button)) Skip();
///     });
///
/// Controls lie inside an area, each below the last. Unlike the rest of the engine, positions count from the top
/// left. Touches on it also reach the game. It costs nothing in frames that do not use it.
namespace Gui {

enum class Background { None, Window };

/// `name` tells the area from others between frames.
void Area(const std::string& name, const Rect& place, Background background, FunctionRef<void()> content);
/// A row of equally wide columns; `content` is called with each one's index.
void Columns(int count, float gap, FunctionRef<void(int)> content);
/// Fills the rest of the area, and remembers under `name` how far it is scrolled. The wheel scrolls it, and so does a
/// finger that drags its content, which then presses nothing, as well as its scrollbar.
void ScrollView(const std::string& name, float barWidth, FunctionRef<void()> content);
/// Whether the control placed last lies, at least in part, where it can be seen: one scrolled out of view need not
/// be made ready.
bool LastIsVisible();
void Space(float pixels);
/// Puts the next control to the right of the last one.
void Beside();

/// Obeys colour tags.
void Label(std::string_view text, const GuiStyle& style);
/// True in the frame in which it is clicked.
bool Button(std::string_view text, const GuiStyle& style);
/// A button whose face shows `picture` above its text, fitted to the room that the text leaves, and nothing where the
/// picture is absent. The caller keeps the texture alive until the frame has been drawn.
bool Card(std::string_view text, const Texture* picture, const GuiStyle& style, float textHeight);
/// A line of text to edit. The caller may change `text` between frames, also while it is being edited.
void TextField(const std::string& name, std::string& text, const GuiStyle& style);

}  // namespace Gui
}  // namespace engine
