/*
 * Builds the nodes of UI screens by composition: small helpers make a box, a label or a layout
 * group, and the public widgets put those together as children and set component fields on them.
 * Components find their parts by name paths such as "Track/Fill", so a child's name and the path
 * that mentions it must change together. Widgets with an event finish in `Bound`, which attaches
 * the caller's call. Nodes are passed and returned by value, and chained `Add` calls go one level
 * deeper each time, since `Add` gives back the child it added.
 */
#include "tools/content/Widgets.h"

#include <algorithm>

namespace content::ui {

using engine::Color;
using engine::Vec2;
using engine::Vec4;

namespace {

// Enumerations of the engine, as scene files write them.
constexpr int kThroughCamera = 1;
constexpr int kInWorld = 2;
constexpr int kExpand = 1;
constexpr int kEnvelopeParent = 4;
constexpr int kFilled = 2;
constexpr int kMiddleLeft = 3;
constexpr int kMiddleCenter = 4;

// Larger than half the side of the round widgets, so their ends become full curves: an 84 unit
// round button would need only 42.
constexpr float kFullyRound = 1000;
constexpr Color kTrack{0.17f, 0.21f, 0.31f, 0.25f};
constexpr Color kSoftShadow{0, 0, 0, 0.2f};

// Last step of the widgets that have an event: puts `call` on `event` of the component `type`, or
// leaves the event alone when the call is null, which is what a caller gets by leaving it out.
Node Bound(Node widget, std::string_view type, std::string_view event, Json call) {
    // For "Button" this is what puts the component on the node, so a button without a call is
    // still a button. "Slider", "Toggle" and the like come with their fields already set, and the
    // empty object adds none.
    widget.Set(type, Json::Object());
    if (!call.IsNull()) widget.On(type, event, std::move(call));
    return widget;
}

// `drop` is a distance downwards; y points up, hence the minus.
Node WithShadow(Node graphic, Color color, float drop) {
    return graphic.With("Shadow", {{"effectColor", color}, {"effectDistance", Vec2{0, -drop}}});
}

/// Fills its parent but for a margin, and shrinks if it must.
Node Caption(std::string name, std::string_view text, float size, Color color, float margin = 10) {
    // `Label` first sizes itself from the text, then `Stretch` replaces that size with the
    // parent's less the margin. `size` becomes the largest font size, from which best fit may only
    // go down.
    return Label(std::move(name), text, size, color)
        .Stretch(margin)
        .Set("Text", {{"wrap", true}, {"bestFit", true}, {"maxSize", size}});
}

// The shared body of `Button` and `RoundButton`, which differ in size and corner radius.
Node Key(std::string name, std::string_view caption, Json call, Color color, Vec2 size, float radius) {
    // The shadow is a darker shade of the button's own colour, so it looks like a raised edge.
    // Alpha is put back after the multiplication so that the edge is as opaque as the face.
    const Color lip = (color * 0.7f).WithAlpha(color.a);
    Node button = WithShadow(Box(std::move(name), size.x, size.y, color, radius), lip, 6);
    // Weighs the channels by how bright they look, to pick a caption that reads. A yellow of 1,
    // 0.8, 0.2 gives 0.3 + 0.472 + 0.022 = 0.794 and gets ink; a green of 0.5, 0.8, 0.3 gives
    // 0.655 and gets white.
    const bool isPale = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.75f;
    button.Add(Caption("Label", caption, 40, isPale ? kInk : kWhite));
    return Bound(std::move(button), "Button", "onClick", std::move(call));
}

// The white outlined box under input fields and dropdowns. `Toggle` uses it too, and sets its own
// smaller size over this one.
Node Field(std::string name) {
    return Box(std::move(name), 340, 64, kWhite, 16)
        .With("Outline", {{"effectColor", kGrey}, {"effectDistance", Vec2{2, 2}}});
}

// The shared body of the rows, columns and grids. The node starts at no size because the fitter
// sizes it to its children, and `group` names the layout component that takes `fields`. The
// centred alignment is set here, over any that `fields` brings.
Node Lined(std::string name, std::string_view group, std::vector<Node> children, Json fields) {
    fields.Set("childAlignment", kMiddleCenter);
    return Node(std::move(name))
        .Size(0, 0)
        .With("ContentSizeFitter", {{"fitsWidth", true}, {"fitsHeight", true}})
        .With(group, fields)
        .Holding(std::move(children));
}

// The frame of `ScrollView` and `PagedView`. `content` must be named "Content", as both refer to
// it as "Viewport/Content".
Node Window(std::string name, float width, float height, Node content) {
    // The invisible image lets a drag begin between the items.
    Node view = Box(std::move(name), width, height, kClear);
    // The mask sits on the viewport, between the frame and the content, so it cuts off the items
    // that reach past the frame.
    view.Add(Group("Viewport").With("RectMask")).Add(std::move(content));
    return view;
}

}  // namespace

Node Canvas(std::string name, Vec2 reference, int sortingOrder) {
    return Node(std::move(name))
        .Size(reference.x, reference.y)
        .With("Canvas", {{"sortingOrder", sortingOrder}})
        .With("CanvasScaler", {{"referenceResolution", reference}, {"screenMatch", kExpand}})
        .With("GraphicRaycaster");
}

// Starts from `Canvas` and sets only the fields that differ, so the scaler, the raycaster and the
// sorting order are the same as an overlay's.
Node CameraCanvas(std::string name, std::string_view camera, Vec2 reference, int sortingOrder, float planeDistance) {
    return Canvas(std::move(name), reference, sortingOrder)
        .Set("Canvas", {{"renderMode", kThroughCamera}, {"worldCamera", camera}, {"planeDistance", planeDistance}});
}

// `size` is in UI units, and the scale turns them into world units: 400 wide at 0.01 is 4 units in
// the world. It has no scaler, since its size does not follow the screen.
Node WorldCanvas(std::string name, Vec2 size, float worldUnitsPerUnit) {
    return Node(std::move(name))
        .Size(size.x, size.y)
        .Scaled(worldUnitsPerUnit)
        .With("Canvas", {{"renderMode", kInWorld}})
        .With("GraphicRaycaster");
}

Node Group(std::string name) { return Node(std::move(name)).Stretch(); }

Node Background(Color top, Color bottom) {
    return Untouchable(Shade("Background", top).Set("Image", {{"bottomColor", bottom}}));
}

// The picture's own size is 0 because `Envelop` stretches it and the fitter then decides its size.
Node Background(std::string_view sprite, float aspect) {
    return Envelop(Untouchable(Image("Background", sprite, 0, 0)), aspect);
}

// For example, 16:9 over a 720 x 1280 parent takes the full height of 1280 and a width of about
// 2276, so most of the picture lies beyond the sides.
Node Envelop(Node node, float aspect) {
    return node.Stretch().With("AspectRatioFitter", {{"aspectMode", kEnvelopeParent}, {"aspectRatio", aspect}});
}

Node Shade(std::string name, Color color) { return Group(std::move(name)).With("Image", {{"color", color}}); }

// Changes this node's own image only. A child with an image needs the same call, as `Bar` does for
// its track and its fill.
Node Untouchable(Node image) { return image.Set("Image", {{"raycastTarget", false}}); }

Node Panel(std::string name, float width, float height, Color color) {
    return WithShadow(Box(std::move(name), width, height, color, 32), kSoftShadow, 8);
}

Node Box(std::string name, float width, float height, Color color, float cornerRadius) {
    return Node(std::move(name)).Size(width, height).With("Image", {{"color", color}, {"cornerRadius", cornerRadius}});
}

// An empty `sprite` is written as null, not as an empty name.
Node Image(std::string name, std::string_view sprite, float width, float height) {
    return Node(std::move(name))
        .Size(width, height)
        .With("Image", {{"sprite", sprite.empty() ? Json() : Json(sprite)}});
}

Node Icon(std::string name, std::string_view sprite, float size) {
    return Untouchable(Image(std::move(name), sprite, size, size)).Set("Image", {{"preserveAspect", true}});
}

Node RawImage(std::string name, float width, float height) {
    return Node(std::move(name)).Size(width, height).With("RawImage");
}

// The size is an estimate from the byte count, at 0.56 of the font size a byte, with at least 4
// bytes counted so that a short text such as a score has some room. "0" at 36 gives 36 * 0.56 * 4
// = 80.64 by 46.8. Letters that take several bytes make it wider than the text.
Node Label(std::string name, std::string_view text, float size, Color color) {
    // About the size of the text, for layout groups.
    const float width = std::min(size * 0.56f * static_cast<float>(std::max<std::size_t>(text.size(), 4)), 1100.f);
    // The width of the whole text is shared among its lines, which suits lines of like length; one
    // much longer than the others gets too little. The cap of 1100 applies before this division.
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    return Node(std::move(name))
        .Size(width / lines, size * 1.3f * lines)
        .With("Text", {{"text", text},
                       {"fontSize", size},
                       {"color", color},
                       {"alignment", kMiddleCenter},
                       {"wrap", false},
                       {"raycastTarget", false}});
}

Node Title(std::string name, std::string_view text, float size) {
    return Label(std::move(name), text, size, kWhite)
        .Set("Text", {{"outlineWidth", size / 14}, {"outlineColor", kInk}});
}

// `Anchor` and `Size` undo the stretch that `Caption` gave, so the box is `width` by `height`
// about the parent's centre.
Node Paragraph(std::string name, std::string_view text, float width, float height, float size) {
    return Caption(std::move(name), text, size, kInk).Anchor(0.5f, 0.5f).Size(width, height);
}

Node Button(std::string name, std::string_view caption, Json call, Color color) {
    return Key(std::move(name), caption, std::move(call), color, {300, 84}, 28);
}

Node RoundButton(std::string name, std::string_view caption, Json call, Color color) {
    return Key(std::move(name), caption, std::move(call), color, {84, 84}, kFullyRound);
}

Node PictureButton(std::string name, std::string_view sprite, Json call, float size) {
    return Bound(Image(std::move(name), sprite, size, size), "Button", "onClick", std::move(call));
}

Node Toggle(std::string name, std::string_view caption, bool isOn, Json call) {
    Node toggle = Box(std::move(name), 300, 64, kClear);
    toggle.Add(Field("Box").Size(52, 52).Anchor(0, 0.5f).At(30, 0)).Add(Box("Mark", 34, 34, kGreen, 10));
    // On a stretched node `Size` is added to the parent's, so the label is 300 - 76 = 224 wide,
    // and moving it by 38 puts its left edge at 76, clear of the box, which ends at 56.
    toggle.Add(Label("Label", caption, 32).Stretch().Size(-76, 0).At(38, 0).Set("Text", {{"alignment", kMiddleLeft}}));
    toggle.With("Toggle", {{"isOn", isOn}, {"targetGraphic", "Box"}, {"graphic", "Box/Mark"}});
    return Bound(std::move(toggle), "Toggle", "onValueChanged", std::move(call));
}

// The whole 360 x 48 area is an invisible box, so a touch beside the thin track, 48 - 2 * 14 = 20
// high, still counts.
Node Slider(std::string name, float value, Json call, Color color) {
    constexpr float kHandle = 48;
    Node slider = Box(std::move(name), 360, kHandle, kClear);
    slider.Add(Box("Track", 0, 0, kTrack, kFullyRound).Stretch(14))
        .Add(Box("Fill", 0, 0, color, kFullyRound).Stretch());
    // The range is narrower than the slider by one handle, 360 - 48 = 312, so the handle's centre
    // runs from 24 to 336 and its edges stay inside at both ends.
    slider.Add(Group("Range").Size(-kHandle, 0))
        .Add(WithShadow(Box("Handle", kHandle, 0, kWhite, kFullyRound), kSoftShadow, 4));
    slider.With("Slider", {{"value", value},
                           {"fillRect", "Track/Fill"},
                           {"handleRect", "Range/Handle"},
                           {"targetGraphic", "Range/Handle"}});
    return Bound(std::move(slider), "Slider", "onValueChanged", std::move(call));
}

Node UprightSlider(std::string name, float value, Json call, Color color) {
    constexpr float kHandle = 48;
    constexpr int kBottomToTop = 2;
    Node slider = Box(std::move(name), kHandle, 360, kClear);
    slider.Add(Box("Track", 0, 0, kTrack, kFullyRound).Stretch(14))
        .Add(Box("Fill", 0, 0, color, kFullyRound).Stretch());
    // As in `Slider` with the axes swapped: here the height gives up one handle, and the handle's
    // own width is the one left at 0.
    slider.Add(Group("Range").Size(0, -kHandle))
        .Add(WithShadow(Box("Handle", 0, kHandle, kWhite, kFullyRound), kSoftShadow, 4));
    slider.With("Slider", {{"value", value},
                           {"direction", kBottomToTop},
                           {"fillRect", "Track/Fill"},
                           {"handleRect", "Range/Handle"},
                           {"targetGraphic", "Range/Handle"}});
    return Bound(std::move(slider), "Slider", "onValueChanged", std::move(call));
}

// The fill is stretched over the whole track, less 4 units at each edge, and `fillAmount` decides
// how much of it is drawn; its rectangle stays the same.
Node Bar(std::string name, float amount, Color color) {
    Node bar = Untouchable(Box(std::move(name), 360, 36, kTrack, kFullyRound));
    bar.Add(Untouchable(Box("Fill", 0, 0, color, kFullyRound))
                .Stretch(4)
                .Set("Image", {{"imageType", kFilled}, {"fillAmount", amount}}));
    return bar;
}

Node InputField(std::string name, std::string_view hint, Json call) {
    Node field =
        Field(std::move(name)).Holding({Caption("Placeholder", hint, 30, kGrey), Caption("Text", "", 30, kInk)});
    field.With("InputField", {{"textComponent", "Text"}, {"placeholder", "Placeholder"}});
    return Bound(std::move(field), "InputField", "onEndEdit", std::move(call));
}

Node Dropdown(std::string name, const std::vector<std::string>& options, Json call) {
    Node field = Field(std::move(name));
    // Starts empty: the component writes the chosen option here through "captionText".
    field.Add(Caption("Label", "", 30, kInk));
    field.Add(Label("Arrow", "▼", 20, kGrey).Anchor(1, 0.5f).At(-26, 0));
    field.With("Dropdown", {{"options", options}, {"captionText", "Label"}});
    return Bound(std::move(field), "Dropdown", "onValueChanged", std::move(call));
}

// The knob is 0.45 of the pad, 99 units at the default 220, and keeps that proportion at other
// sizes.
Node Stick(std::string name, float size) {
    Node pad = Box(std::move(name), size, size, kTrack, kFullyRound);
    pad.Add(WithShadow(Box("Knob", size * 0.45f, size * 0.45f, kWhite, kFullyRound), kSoftShadow, 4));
    return pad.With("OnScreenStick", {{"knob", "Knob"}});
}

Node Row(std::string name, std::vector<Node> children, float spacing) {
    return Lined(std::move(name), "HorizontalLayoutGroup", std::move(children), {{"spacing", spacing}});
}

Node Column(std::string name, std::vector<Node> children, float spacing) {
    return Lined(std::move(name), "VerticalLayoutGroup", std::move(children), {{"spacing", spacing}});
}

Node TurningRow(std::string name, std::vector<Node> children, float spacing) {
    return Lined(std::move(name), "TurningLayoutGroup", std::move(children), {{"spacing", spacing}});
}

Node Grid(std::string name, int columns, Vec2 cellSize, std::vector<Node> children, float spacing) {
    return Lined(std::move(name), "GridLayoutGroup", std::move(children),
                 {{"columns", columns}, {"cellSize", cellSize}, {"spacing", Vec2{spacing, spacing}}});
}

Node ScrollView(std::string name, float width, float height, std::vector<Node> items) {
    // A square view counts as a column. The same flag picks the layout, the edge to start from,
    // the group that gets the padding and the one direction that scrolls, so these agree.
    const bool isRow = width > height;
    const Vec2 start = isRow ? Vec2{0, 0.5f} : Vec2{0.5f, 1};
    Node content = isRow ? Row("Content", std::move(items)) : Column("Content", std::move(items));
    // Anchor and pivot are the same point, the left edge for a row and the top for a column. As
    // the fitter makes the content larger, it grows away from that edge and the first item stays
    // in view.
    content.Anchor(start.x, start.y).Pivot(start.x, start.y);
    content.Set(isRow ? "HorizontalLayoutGroup" : "VerticalLayoutGroup", {{"padding", Vec4::One * 10}});
    return Window(std::move(name), width, height, std::move(content))
        .With("ScrollView",
              {{"viewport", "Viewport"}, {"content", "Viewport/Content"}, {"horizontal", isRow}, {"vertical", !isRow}});
}

// `scrollView` is the node's path alone; the component's name is appended here. The range is one
// handle narrower than the bar, as in `Slider`.
Node Scrollbar(std::string name, float width, std::string_view scrollView) {
    constexpr float kHandle = 96;
    constexpr float kThickness = 28;
    Node bar = Box(std::move(name), width, kThickness, kTrack, kFullyRound);
    bar.Add(Group("Range").Size(-kHandle, 0))
        .Add(WithShadow(Box("Handle", kHandle, 0, kWhite, kFullyRound), kSoftShadow, 4));
    return bar.With("Scrollbar", {{"handleRect", "Range/Handle"},
                                  {"targetGraphic", "Range/Handle"},
                                  {"scrollView", std::string(scrollView) + ":ScrollView"}});
}

Node PagedView(std::string name, float width, float height, std::vector<Node> pages) {
    return Window(std::move(name), width, height, Group("Content").Holding(std::move(pages)))
        .With("PagedScrollView", {{"viewport", "Viewport"}, {"content", "Viewport/Content"}});
}

Node Menu(std::string name, std::string_view title, std::vector<Node> items) {
    // The title goes in front of the items because the vertical group places children in order. It
    // is a direct child like them, so the first item is the second child.
    items.insert(items.begin(), Label("Title", title, 56));
    return Panel(std::move(name), 0, 0)
        .With("ContentSizeFitter", {{"fitsWidth", true}, {"fitsHeight", true}})
        .With("VerticalLayoutGroup",
              {{"spacing", 22}, {"padding", Vec4{64, 48, 64, 32}}, {"childAlignment", kMiddleCenter}})
        .Holding(std::move(items));
}

// The shade fills the parent and takes the touches around the panel, so what lies behind cannot be
// pressed while the dialog shows.
Node Dialog(std::string name, std::string_view title, std::vector<Node> items) {
    return Shade(std::move(name)).Holding({Menu("Panel", title, std::move(items))});
}

}  // namespace content::ui
