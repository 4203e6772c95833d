#include "platform/gui/GuiSystem.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <bit>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"

namespace engine {
namespace {

constexpr float kShortestFrameSeconds = 0.001f;
constexpr float kPadding = 8;

/// The keys that edit a text field.
constexpr std::pair<ImGuiKey, Key> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},        {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Backspace, Key::Backspace},
};

/// Marks a draw command that stands for one of our texts.
void TextMarker(const ImDrawList*, const ImDrawCmd*) {}

void SetUpStyle(ImGuiStyle& style) {
    style.WindowPadding = {kPadding, kPadding};
    style.ItemSpacing = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.ChildBorderSize = 0;
}

Bitmap AtlasPicture(ImFontAtlas& fonts) {
    unsigned char* bytes = nullptr;
    int width = 0, height = 0;
    fonts.GetTexDataAsRGBA32(&bytes, &width, &height);
    Bitmap picture(width, height);  // Its rows stay upside down, as ImGui's texture coordinates are too.
    std::memcpy(picture.pixels().data(), bytes, picture.pixels().size_bytes());
    return picture;
}

const Touch* FingerWithId(std::span<const Touch> touches, std::optional<int> id) {
    const auto found = std::ranges::find(touches, id, [](const Touch& touch) { return std::optional(touch.fingerId); });
    return found == touches.end() ? nullptr : &*found;
}

ImVec2 ToImGui(Vec2 screen) { return {screen.x, ImGui::GetIO().DisplaySize.y - screen.y}; }

/// ImGui looks for what lies under a press among the areas of the frame before.
bool LayUnderInTheLastFrame(Vec2 screen) {
    return std::ranges::any_of(ImGui::GetCurrentContext()->Windows, [point = ToImGui(screen)](const ImGuiWindow* area) {
        return area->Active && !area->Hidden && area->Rect().Contains(point);
    });
}

/// Of several that land in one frame, as a finger and the palm do, the last that lands on an area.
const Touch* LastToLand(std::span<const Touch> touches) {
    const Touch* last = nullptr;
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Began) continue;
        if (!last || LayUnderInTheLastFrame(touch.position) || !LayUnderInTheLastFrame(last->position)) last = &touch;
    }
    return last;
}

/// A button, field or scroll bar is pressed; not just an area's background.
bool HoldsControl() {
    const ImGuiContext& gui = *ImGui::GetCurrentContext();
    return gui.ActiveId != 0 && !(gui.ActiveIdWindow && gui.ActiveId == gui.ActiveIdWindow->MoveId);
}

Vec2 Flipped(float x, float y) { return {x, ImGui::GetIO().DisplaySize.y - y}; }

}  // namespace

GuiSystem::GuiSystem() : context(ImGui::CreateContext()), atlas(MakeOwned<Texture>()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [imguiKey, key] : kEditingKeys) io.KeyMap[imguiKey] = int(key);
    SetUpStyle(ImGui::GetStyle());
    atlas->SetBitmap(AtlasPicture(*io.Fonts));
    Graphics::onTop().Add(this, &GuiSystem::Paint);
}

GuiSystem::~GuiSystem() { ImGui::DestroyContext(context); }

void GuiSystem::Open() {
    if (std::exchange(isOpen, true)) return;
    hasPicture = false;
    texts.clear();
    lastFramesLayouts = std::exchange(layouts, {});

    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrameSeconds);
    if (std::exchange(lastFrame, Time::Frame()) != Time::Frame() - 1) LetGo();
    FeedInput();
    ImGui::NewFrame();
}

// After frames without the interface, the fingers that it knew may be gone, and a press that it held was let go
// where it could not see: the press ends, and clicks nothing.
void GuiSystem::LetGo() {
    followed.reset();
    waiting.reset();
    ImGui::GetIO().MouseDown[0] = false;
    ImGui::ClearActiveID();
}

void GuiSystem::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    // Touches come first, as a game may have turned touch-as-mouse off.
    FollowFinger(Input::Touches());
    io.MouseWheel = Input::MouseScroll().y;
    for (const auto& [imguiKey, key] : kEditingKeys) io.KeysDown[int(key)] = Input::KeyHeld(key) || Input::KeyDown(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());  // Fields ignore the control characters in it.
}

// The pointer follows the finger that landed last, unless the one that it follows holds a control: so a hand resting
// on the screen does not keep a child from pressing a button, and a second finger does not take away a press. It
// leaves one finger for another through a frame in which it is up. A finger that lands where no area lay in the last
// frame, as in the first frame of all, points for a frame before it presses, so that an area that appears under it
// takes the press. A finger that is taken on presses where it landed, for at least a frame unless it is cancelled.
void GuiSystem::FollowFinger(std::span<const Touch> touches) {
    ImGuiIO& io = ImGui::GetIO();
    const Touch* finger = FingerWithId(touches, followed);
    const bool isHolding = finger && !finger->IsLifted() && HoldsControl();
    const Touch* landed = LastToLand(touches);
    if (landed && landed->fingerId != followed && !isHolding) waiting = landed->fingerId;
    if (waiting && io.MouseDown[0]) {
        io.MouseDown[0] = false;
        return;
    }
    if (landed && landed->fingerId == waiting && !LayUnderInTheLastFrame(landed->position)) {
        io.MousePos = ToImGui(landed->position);
        return;
    }
    const bool isTakenOn = waiting.has_value();
    if (isTakenOn) finger = FingerWithId(touches, followed = std::exchange(waiting, std::nullopt));
    if (!finger) {
        followed.reset();
        io.MouseDown[0] = false;
        if (touches.empty()) io.MousePos = ToImGui(Input::PointerPosition());  // The wheel scrolls what it points at.
        return;
    }
    io.MousePos = ToImGui(isTakenOn ? finger->startPosition : finger->position);
    if (finger->phase == TouchPhase::Canceled) {
        // The system took the finger away: what it pressed is let go, and not clicked.
        if (io.MouseDown[0]) ImGui::ClearActiveID();
        io.MouseDown[0] = false;
        return;
    }
    io.MouseDown[0] = isTakenOn || !finger->IsLifted();
}

void GuiSystem::OnPhase(Phase phase) {
    if (phase != Phase::GuiEnds) return;
    hasPicture = std::exchange(isOpen, false);
    if (hasPicture) ImGui::Render();
    lastFramesLayouts.clear();
}

const TextLayout& GuiSystem::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    const TextKey key{text, box.x, box.y, style.size, style.bold, style.wrap, style.anchor};
    if (auto kept = lastFramesLayouts.extract(key)) layouts.insert(std::move(kept));
    return layouts.try_emplace(key, text, style, Rect{0, -box.y, box.x, box.y}).first->second;
}

void GuiSystem::AddText(const TextLayout& layout, Vec2 corner, Color color) {
    ImGui::GetWindowDrawList()->AddCallback(TextMarker, std::bit_cast<void*>(texts.size()));
    texts.push_back({&layout, corner, color});
}

void GuiSystem::Paint(Painter& painter) {
    if (!hasPicture) return;
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            painter.PushClip(Rect::MinMax(Flipped(clip.x, clip.w), Flipped(clip.z, clip.y)), Mat4::Identity);
            PaintCommand(painter, *list, command);
            painter.PopClip();
        }
    }
}

void GuiSystem::PaintCommand(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const {
    if (command.UserCallback == TextMarker) {
        const PlacedText& text = texts.at(std::bit_cast<std::size_t>(command.UserCallbackData));
        const Vec2 corner = Flipped(text.corner.x, text.corner.y);
        return text.layout->Draw(painter, Mat4::Translate({corner.x, corner.y, 0}), {.color = text.color});
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = list.VtxBuffer[int(command.VtxOffset + list.IdxBuffer[int(command.IdxOffset + i)])];
        const Vec2 at = Flipped(vertex.pos.x, vertex.pos.y);
        vertices.push_back({{at.x, at.y, 0}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)});
        indices.push_back(i);
    }
    // Pictures name their own texture; the rest are drawn from the font atlas.
    const Texture* texture = command.GetTexID() ? static_cast<const Texture*>(command.GetTexID()) : atlas.Get();
    painter.DrawTriangles(vertices, indices, Mat4::Identity, {.texture = texture});
}

}  // namespace engine
