/*
 * Builds the interface's controls on Dear ImGui, while the text goes through the engine's own
 * layout. An area begins the frame's interface if nothing has yet, so it has to enclose the other
 * controls. Areas, columns and scroll views run the caller's content inside ImGui scopes that
 * close even when it throws. A label, button or card reserves its box as an ImGui item, then draws
 * over that item's rectangle, with the text queued in GuiSystem to keep its turn among the shapes.
 */
#include "platform/gui/Gui.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/gui/GuiSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

namespace engine::Gui {
namespace {

constexpr float kCornerRadius = 5;
constexpr float kBoxInset = 1;
constexpr float kLineHeight = 1.4f;  // Of a box without a height, in font sizes.
constexpr ImU32 kBoxColor = IM_COL32(52, 58, 72, 230);
constexpr ImU32 kHoveredBoxColor = IM_COL32(70, 78, 98, 240);
constexpr ImU32 kPressedBoxColor = IM_COL32(32, 36, 46, 240);
// In bytes, with the closing zero: typing can fill 2047 of them, unless the caller's text is
// already longer.
constexpr std::size_t kLongestInput = 2048;
constexpr float kDragToScroll = 10;  // Pixels that a finger moves on a scroll view before it scrolls, not presses.

/// ImGui aborts when a scope is left open, and a control's handler may throw.
template <class End>
struct Closing {
    ~Closing() { end(); }
    End end;
};

GuiSystem& System() { return Use<GuiSystem>(); }

// The style's own width wins, then that of the column being filled, then what is left of the
// window. The last two are kept to at least a pixel, since ImGui does not accept a button without
// a size.
float WidthFor(const GuiStyle& style) {
    if (style.width > 0) return style.width;
    return std::max(1.f, System().columnWidth > 0 ? System().columnWidth : ImGui::GetContentRegionAvail().x);
}

// Without a height, a font size of 16 gives a box 22.4 high.
ImVec2 BoxFor(const GuiStyle& style) {
    return {WidthFor(style), style.height > 0 ? style.height : style.fontSize * kLineHeight};
}

// The layout belongs to GuiSystem, which keeps it until the next frame's interface is complete, so
// it may be queued for drawing by reference.
const TextLayout& Arrange(std::string_view text, const GuiStyle& style, ImVec2 box) {
    const TextAnchor anchor = style.boxed ? TextAnchor::MiddleCenter : TextAnchor::UpperLeft;
    return System().Arrange(
        text, {.size = style.fontSize, .anchor = anchor, .wrap = style.wordWrap, .bold = style.bold}, {box.x, box.y});
}

/// Draws the item that was just placed.
void DrawItem(const TextLayout& text, const GuiStyle& style, ImU32 boxColor, Color textColor) {
    // Visibility and rectangle are those of ImGui's last item, so nothing else may be placed
    // between the item and this call.
    if (!ImGui::IsItemVisible()) return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    if (style.boxed) {
        ImGui::GetWindowDrawList()->AddRectFilled({min.x + kBoxInset, min.y + kBoxInset},
                                                  {max.x - kBoxInset, max.y - kBoxInset}, boxColor, kCornerRadius);
    }
    System().AddText(text, {min.x, min.y}, textColor);
}

/// While a field is being edited ImGui keeps its own copy of the text; this brings the caller's changes into that.
int FollowCallersText(ImGuiInputTextCallbackData* field) {
    // Replacing everything leaves the cursor behind the last character. `UserData` is the caller's
    // string, which ends in a zero.
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, static_cast<const char*>(field->UserData));
    return 0;
}

/// A finger that lands on the scroll view's content and moves scrolls it, and the control under it lets go unclicked.
/// The scrollbar follows a finger of its own.
void FollowDrag(ImGuiWindow& view) {
    const ImGuiIO& io = ImGui::GetIO();
    // The storage is the current window's, so each scroll view remembers its own drag. This has to
    // run before the child window ends.
    ImGuiStorage& state = *ImGui::GetStateStorage();
    const ImGuiID drags = ImGui::GetID("##drags"), scrollAtPress = ImGui::GetID("##scrollAtPress");
    if (ImGui::IsMouseClicked(0)) {
        state.SetBool(drags, false);
        state.SetFloat(scrollAtPress, view.Scroll.y);
    }
    if (!ImGui::IsMouseDown(0)) return;
    // Once a drag has begun these checks are skipped, so it goes on when the finger leaves the
    // view.
    if (!state.GetBool(drags)) {
        // The control under the finger is active by now, and without the flag it would keep the
        // window from counting as hovered.
        const bool landedOnContent = view.InnerClipRect.Contains(io.MouseClickedPos[0]) &&
                                     ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
        const bool holdsScrollbar = ImGui::GetActiveID() == ImGui::GetWindowScrollbarID(&view, ImGuiAxis_Y);
        if (!landedOnContent || holdsScrollbar || !ImGui::IsMouseDragging(0, kDragToScroll)) return;
        state.SetBool(drags, true);
    }
    // Repeated in each frame of the drag, so that no control is still held when the finger lifts,
    // which would click it.
    ImGui::ClearActiveID();
    // Measured from the press, not added up frame by frame. Pressed at y 200 with the view
    // scrolled by 50, a finger now at 170 gives 50 - (170 - 200) = 80: the content moves up with
    // it.
    ImGui::SetScrollY(state.GetFloat(scrollAtPress) - (io.MousePos.y - io.MouseClickedPos[0].y));
}

std::string TypedInThisFrame() {
    std::string typed = Input::TypedText();
    // As unsigned, the bytes of longer UTF-8 characters lie above the space and are kept.
    std::erase_if(typed, [](unsigned char c) { return c < ' '; });
    return typed;
}

}  // namespace

void Area(const std::string& name, const Rect& place, Background background, FunctionRef<void()> content) {
    System().Open();
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav |
                             ImGuiWindowFlags_NoScrollWithMouse;
    const bool isBare = background == Background::None;
    if (isBare) flags |= ImGuiWindowFlags_NoBackground;
    ImGui::SetNextWindowPos({place.x, place.y});
    ImGui::SetNextWindowSize({std::max(place.width, 1.f), std::max(place.height, 1.f)});
    // `Begin` reads the padding, so it can be restored right after, before it reaches windows
    // inside the content.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, isBare ? ImVec2() : ImGui::GetStyle().WindowPadding);
    ImGui::Begin(name.c_str(), nullptr, flags);
    ImGui::PopStyleVar();
    // ImGui wants `End` whatever `Begin` returned, so its result is not looked at.
    const Closing window{ImGui::End};
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());  // Later areas lie over earlier ones.
    content();
}

void Columns(int count, float gap, FunctionRef<void(int)> content) {
    // Three columns with gaps of 8 in 400 pixels get (400 - 16) / 3 = 128 each. Inside another
    // column, the width to share is that column's.
    const float width = (WidthFor({}) - gap * float(count - 1)) / float(count);
    // Controls in the content take this width through `WidthFor`; the outer one comes back when
    // the row ends.
    const Closing row{
        [outer = std::exchange(System().columnWidth, std::max(width, 1.f))] { System().columnWidth = outer; }};
    for (int column = 0; column < count; ++column) {
        if (column > 0) ImGui::SameLine(0, gap);
        ImGui::BeginGroup();
        const Closing group{ImGui::EndGroup};
        // Holds the group open to its full width, so that narrow content does not pull the next
        // column to the left.
        ImGui::Dummy({width, 0});
        content(column);
    }
}

void ScrollView(const std::string& name, float barWidth, FunctionRef<void()> content) {
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, barWidth);
    ImGui::BeginChild(name.c_str());
    const Closing view{[] {
        ImGui::EndChild();
        ImGui::PopStyleVar();
    }};
    content();
    // After the content, so that the control under the finger has already taken the press and can
    // be made to let go.
    FollowDrag(*ImGui::GetCurrentWindow());
}

bool LastIsVisible() { return ImGui::IsItemVisible(); }

void Space(float pixels) { ImGui::Dummy({0, pixels}); }

void Beside() { ImGui::SameLine(); }

void Label(std::string_view text, const GuiStyle& style) {
    ImVec2 box = BoxFor(style);
    const TextLayout& layout = Arrange(text, style, box);
    // Plain text without a height takes what its layout needs, so wrapped lines push the next
    // control down.
    if (!style.boxed && style.height <= 0) box.y = std::ceil(layout.extent().height);
    ImGui::Dummy(box);
    DrawItem(layout, style, kBoxColor, style.color);
}

bool Button(std::string_view text, const GuiStyle& style) {
    const ImVec2 box = BoxFor(style);
    // Buttons are told apart by their places, as labels may repeat.
    const ImVec2 place = ImGui::GetCursorPos();
    const bool clicked = ImGui::InvisibleButton(fmt::format("{},{}", place.x, place.y).c_str(), box);
    const bool hovered = ImGui::IsItemHovered();
    const ImU32 face = ImGui::IsItemActive() ? kPressedBoxColor : hovered ? kHoveredBoxColor : kBoxColor;
    DrawItem(Arrange(text, style, box), style, face, hovered ? style.hoverColor.value_or(style.color) : style.color);
    return clicked;
}

bool Card(std::string_view text, const Texture* picture, const GuiStyle& style, float textHeight) {
    const ImVec2 box = BoxFor(style);
    const ImVec2 place = ImGui::GetCursorPos();
    const bool clicked = ImGui::InvisibleButton(fmt::format("{},{}", place.x, place.y).c_str(), box);
    const bool hovered = ImGui::IsItemHovered();
    const ImU32 face = ImGui::IsItemActive() ? kPressedBoxColor : hovered ? kHoveredBoxColor : kBoxColor;
    // A card out of view still answers, but skips the layout and the drawing.
    if (!ImGui::IsItemVisible()) return clicked;

    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    ImDrawList& shapes = *ImGui::GetWindowDrawList();
    shapes.AddRectFilled({min.x + kBoxInset, min.y + kBoxInset}, {max.x - kBoxInset, max.y - kBoxInset}, face,
                         kCornerRadius);
    const float caption = std::min(textHeight, box.y);
    if (picture && picture->width() > 0 && picture->height() > 0) {
        constexpr float kFrame = 6;
        // The frame is kept at the left, right and top; the caption closes the bottom. A card of
        // 112 x 150 with a caption of 44 leaves 100 x 100.
        const ImVec2 room{box.x - 2 * kFrame, box.y - caption - kFrame};
        // The smaller scale keeps the proportions: in 100 x 100, a picture of 200 x 100 is drawn
        // at 0.5, as 100 x 50, centred with 25 free above and below.
        const float scale = std::min(room.x / picture->size().x, room.y / picture->size().y);
        const ImVec2 size{picture->size().x * scale, picture->size().y * scale};
        const ImVec2 corner{min.x + (box.x - size.x) / 2, min.y + kFrame + (room.y - size.y) / 2};
        // Textures keep their bottom row first, and the interface counts from the top.
        shapes.AddImage(const_cast<Texture*>(picture), corner, {corner.x + size.x, corner.y + size.y}, {0, 1}, {1, 0});
    }
    GuiStyle label = style;
    // Centres the text in its strip, whatever the caller's style says.
    label.boxed = true;
    const TextLayout& layout = Arrange(text, label, {box.x, caption});
    System().AddText(layout, {min.x, max.y - caption}, hovered ? style.hoverColor.value_or(style.color) : style.color);
    return clicked;
}

void TextField(const std::string& name, std::string& text, const GuiStyle& style) {
    const ImVec2 box = BoxFor(style);
    const std::string id = "##" + name;
    const ImGuiInputTextState* editing = ImGui::GetInputTextState(ImGui::GetID(id.c_str()));
    // After each call the caller's text equals ImGui's copy, so a difference here means that the
    // caller has changed it since.
    const bool wasChanged = editing && editing->TextAIsValid && text != editing->TextA.Data;
    // The callback replaces the whole field, including what ImGui has just added from this frame's
    // typing, so those characters are put into the caller's text first.
    if (wasChanged && ImGui::GetActiveID() == editing->ID) text += TypedInThisFrame();

    std::string buffer = text;
    // The added bytes are zeros, which end the text and leave ImGui room to type in.
    buffer.resize(std::max(kLongestInput, text.size() + 1));
    ImGui::SetWindowFontScale(style.fontSize / ImGui::GetFont()->FontSize);
    // ImGui makes a field as high as its font and padding: a box of 40 with a font of 16 gets 12
    // above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {kCornerRadius, std::max(0.f, (box.y - style.fontSize) / 2)});
    ImGui::SetNextItemWidth(box.x);
    ImGui::InputText(id.c_str(), buffer.data(), buffer.size(), wasChanged ? ImGuiInputTextFlags_CallbackAlways : 0,
                     FollowCallersText, text.data());
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    // Stops at the first zero, which drops the unused rest of the buffer.
    text = buffer.c_str();
}

}  // namespace engine::Gui
