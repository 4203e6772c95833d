#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Service.h"
#include "platform/input/Touch.h"
#include "platform/render/TextLayout.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImGuiContext;

namespace engine {

/// Runs Dear ImGui in the frames that use it: feeds it the engine's input, and paints what it draws.
/// Labels are set by the engine's own text layout, which is sharp at any size and obeys colour tags.
class GuiSystem final : public Service {
public:
    GuiSystem();
    ~GuiSystem() override;

    /// Begins this frame's interface, unless it has begun.
    void Open();

    /// Laid out in a box whose top-left corner is the origin. It lasts until the next frame's interface is complete.
    const TextLayout& Arrange(std::string_view text, const TextStyle& style, Vec2 box);
    /// Draws the text in its turn among the current window's shapes. `corner` counts from the screen's top left.
    void AddText(const TextLayout& layout, Vec2 corner, Color color);

    float columnWidth = 0;  ///< Of the column that is being filled; 0 outside of columns.

private:
    struct PlacedText {
        const TextLayout* layout;
        Vec2 corner;
        Color color;
    };
    using TextKey = std::tuple<std::string, float, float, float, bool, bool, TextAnchor>;

    void OnPhase(Phase phase) override;
    /// A press that a game's finger made ends with the game: the interface outlives it, and must not be clicked.
    void CleanUp() override { LetGo(); }
    void LetGo();
    void FeedInput();
    void FollowFinger(std::span<const Touch> touches);
    void Paint(Painter& painter);
    void PaintCommand(Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const;

    ImGuiContext* context;
    Owned<Texture> atlas;
    std::map<TextKey, TextLayout> layouts;
    std::map<TextKey, TextLayout> lastFramesLayouts;
    std::vector<PlacedText> texts;
    std::optional<int> followed;  ///< The finger that the pointer follows.
    std::optional<int> waiting;   ///< One that landed, which the pointer takes on once it is up.
    int lastFrame = -1;           ///< The last frame that it ran in.
    bool isOpen = false;
    bool hasPicture = false;
};

}  // namespace engine
