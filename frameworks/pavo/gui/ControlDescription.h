#pragma once

#include <string>
#include <string_view>

#include "frameworks/pavo/gui/GuiControl.h"
#include "platform/core/Json.h"

namespace Pavo {

/// A view of one layer's entry in "gui" or "styles", in which every value is a text. docs/content/pavo-screens.md has
/// the keys. Each operation throws `engine::FormatError` for a value that is not what it should be.
class ControlDescription {
public:
    explicit ControlDescription(const engine::Json& data) : data(data) {}

    std::string Optional(std::string_view key) const;
    /// A missing key is reported, as the game has it.
    std::string Required(std::string_view key) const;
    int Number(std::string_view key, int defaultValue) const;
    bool Flag(std::string_view key) const { return Number(key, 0) == 1; }
    /// A number from `lowest` to `highest`, or `defaultValue` where the key is missing or empty.
    float Decimal(std::string_view key, float defaultValue, float lowest, float highest) const;

    /// The control of a kind that the game's screens know, with its clips. Empty for any other kind.
    engine::Owned<GuiControl> MakeControl(DisplayObject& layer, const std::string& name) const;
    /// Reads which edges the control follows, and where it stands on an upright screen.
    void BindToEdges(GuiControl& control) const;

private:
    engine::Owned<GuiControl> MakeClip(DisplayObject& layer, const std::string& name) const;
    engine::Owned<GuiControl> MakeButton(DisplayObject& layer, const std::string& name) const;
    engine::Owned<GuiControl> MakeOnOff(DisplayObject& layer, const std::string& name) const;
    const std::string& AniData(std::size_t index) const;
    void ReadUprightPlace(GuiControl& control) const;

    const engine::Json& data;
};

/// Takes a layer's own picture away, so that it shows only what a control draws. It keeps its opacity.
void ClearLayerForControl(DisplayObject& layer);

}  // namespace Pavo
