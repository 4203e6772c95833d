#pragma once

#include <string>
#include <vector>

#include "tools/content/Node.h"
#include "tools/content/Palette.h"

/// Screens of UI, a line to each widget. They need no assets. Positions are from the parent's centre, with y up, in
/// the units of a 1280 x 720 screen; place and resize with the node's own `At`, `Anchor` and `Size`.
///
///     Node& canvas = scene.Add(ui::Canvas());
///     canvas.Add(ui::Background(kSky, kCream));
///     canvas.Add(ui::Label("Score", "0").Anchor(1, 1).At(-100, -50));
///     canvas.Add(ui::Menu("Menu", "Orchard", {ui::Button("Play", "Play", Call("Game", "Start")),
///                                             ui::Button("Quit", "Bye", Call("Game", "Quit"), kOrange)}));
///
/// Each `call` is a `Call` for the widget's main event, and may be left out.
namespace content::ui {

inline constexpr engine::Vec2 kLandscape{1280, 720};
inline constexpr engine::Vec2 kPortrait{720, 1280};

/// A touchable overlay that is never smaller than `reference`.
Node Canvas(std::string name = "Canvas", engine::Vec2 reference = kLandscape, int sortingOrder = 0);
/// The same in front of a camera, among its sprites, models and particles.
Node CameraCanvas(std::string name, std::string_view camera, engine::Vec2 reference = kLandscape, int sortingOrder = 0,
                  float planeDistance = 10);
/// A touchable canvas that stands in the world.
Node WorldCanvas(std::string name, engine::Vec2 size, float worldUnitsPerUnit = 0.01f);

/// Fills its parent and shows nothing: a screen to switch on and off.
Node Group(std::string name);
/// These are named "Background", cover their parent, and let touches through.
Node Background(engine::Color top = kSky, engine::Color bottom = kCream);
Node Background(std::string_view sprite, float aspect = 16.f / 9);
/// Keeps the node at that width over height, just large enough to cover its parent: a parent of another shape cuts off
/// two of its edges.
Node Envelop(Node node, float aspect);
/// Covers its parent and keeps touches from what lies behind. In `kClear` it is an invisible touch area.
Node Shade(std::string name, engine::Color color = kShade);
/// Lets touches through the node's "Image" to what lies behind: `Untouchable(Panel("Sign", 400, 120))`.
Node Untouchable(Node image);

/// A rounded "Image" with a shadow.
Node Panel(std::string name, float width, float height, engine::Color color = kCream);
/// A flat "Image" of one colour.
Node Box(std::string name, float width, float height, engine::Color color, float cornerRadius = 0);
/// An "Image" of a sprite, which may be empty for code to fill in. It takes touches.
Node Image(std::string name, std::string_view sprite, float width, float height);
/// A square "Image" that keeps the sprite's aspect and lets touches through.
Node Icon(std::string name, std::string_view sprite, float size = 96);
Node RawImage(std::string name, float width, float height);
/// A "Text", centred, that lets touches through. It never wraps.
Node Label(std::string name, std::string_view text, float size = 36, engine::Color color = kInk);
/// A label in white with a dark outline, which reads on any background.
Node Title(std::string name, std::string_view text, float size = 64);
/// A label that wraps in its box, and shrinks to fit it.
Node Paragraph(std::string name, std::string_view text, float width, float height, float size = 32);

/// An "Image" and a "Button" of 300 x 84, with the child "Label".
Node Button(std::string name, std::string_view caption, Json call = {}, engine::Color color = kGreen);
/// A round one, for a sign or two: "X", "?", "<".
Node RoundButton(std::string name, std::string_view caption, Json call = {}, engine::Color color = kBlue);
/// A "Button" whose "Image" is the sprite.
Node PictureButton(std::string name, std::string_view sprite, Json call = {}, float size = 120);
/// A "Toggle" with the children "Box", "Box/Mark" and "Label".
Node Toggle(std::string name, std::string_view caption, bool isOn = false, Json call = {});
/// A "Slider" from 0 to 1, with the children "Track/Fill" and "Range/Handle".
Node Slider(std::string name, float value = 0, Json call = {}, engine::Color color = kBlue);
/// The same standing up, for a screen's side: up is more.
Node UprightSlider(std::string name, float value, Json call = {}, engine::Color color = kBlue);
/// A track whose child "Fill" is a filled "Image": set its "fillAmount".
Node Bar(std::string name, float amount = 0, engine::Color color = kGreen);
/// An "InputField" with the children "Text" and "Placeholder".
Node InputField(std::string name, std::string_view hint = "", Json call = {});
Node Dropdown(std::string name, const std::vector<std::string>& options = {}, Json call = {});
/// An "OnScreenStick" with the child "Knob".
Node Stick(std::string name, float size = 220);

/// Layout groups that centre their children, which keep their sizes.
Node Row(std::string name, std::vector<Node> children = {}, float spacing = 24);
Node Column(std::string name, std::vector<Node> children = {}, float spacing = 20);
Node Grid(std::string name, int columns, engine::Vec2 cellSize, std::vector<Node> children = {}, float spacing = 16);
/// A row while the screen is sideways, and a column while it stands upright.
Node TurningRow(std::string name, std::vector<Node> children = {}, float spacing = 24);

/// A "ScrollView" over a row (if it is wider than high) or a column. The items are in "Viewport/Content".
Node ScrollView(std::string name, float width, float height, std::vector<Node> items = {});
/// A thin "Scrollbar" with a "Range/Handle", that scrolls the scroll view at `scrollView` (a path) sideways.
Node Scrollbar(std::string name, float width, std::string_view scrollView);
/// A "PagedScrollView". The pages are in "Viewport/Content".
Node PagedView(std::string name, float width, float height, std::vector<Node> pages);

/// A panel that fits a "Title" and, below it, the items, which are its direct children.
Node Menu(std::string name, std::string_view title, std::vector<Node> items);
/// A shade with a menu named "Panel" on it.
Node Dialog(std::string name, std::string_view title, std::vector<Node> items);

}  // namespace content::ui
