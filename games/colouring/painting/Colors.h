#pragma once

#include <string>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

class ColorButtonGroup;
class PaintingScene;
class PaletteButtonGroup;

/// A palette colour as text: r, g and b in shortest decimal form, joined by ",". Alpha is not written.
std::string PaletteColorText(engine::Color color);
/// Reads a palette colour text back; alpha is 1. Absent when it has fewer than three numbers.
std::optional<engine::Color> ParsePaletteColor(const std::string& text);

/// One colour of the colour panel.
class ColorButton final : public engine::Component {
public:
    static void Describe(engine::Type<ColorButton>& type);
    void ButtonPressed();
    void Highlight(bool on);
    void UpdateColor(engine::Color value);

    engine::Ref<engine::Image> highlight;
    engine::Ref<engine::Image> colorSwatch;
    engine::Color color = engine::Color::White;
    engine::Ref<ColorButtonGroup> buttonGroup;

private:
    void OnStart() override;
};

/// The colour buttons of the panel: one is chosen at a time, and the choice goes to the painting scene.
class ColorButtonGroup final : public engine::Component {
public:
    static void Describe(engine::Type<ColorButtonGroup>& type);
    void ColorButtonPressed(ColorButton& button);
    void Unhighlight();
    engine::Ref<ColorButton> HighlightLastColor();
    void ResetPalette();

    engine::Ref<engine::SceneObject> messageParent;
    engine::Ref<ColorButton> defaultColorButton;
    engine::Ref<ColorButton> lastSelectedButton;
    engine::Ref<ColorButton> blushButton;  ///< The water tool's button; may be absent.

private:
    void OnStart() override;
};

/// A palette: its "Swatch" children hold the colours that it puts on the colour buttons.
class PaletteSelectButton final : public engine::Component {
public:
    static void Describe(engine::Type<PaletteSelectButton>& type);
    void SelectButtonPressed();
    void Highlight(bool on);

    engine::Ref<PaintingScene> paintingScene;
    engine::Ref<engine::SceneObject> highlight;
    engine::Ref<PaletteButtonGroup> buttonGroup;
    bool isColorByNumber = false;
    std::string cbnColors;
};

class PaletteButtonGroup final : public engine::Component {
public:
    static void Describe(engine::Type<PaletteButtonGroup>& type);
    void fillPaletteButtons();
    void AutoSelect(const std::string& name);
    void HighlightPaletteButton(PaletteSelectButton& button);
    engine::Ref<engine::SceneObject> PaletteContent() const { return paletteContent; }

    std::vector<engine::Ref<PaletteSelectButton>> paletteButtons;
    engine::Ref<engine::SceneObject> paletteContent;
};

/// The last colours chosen, offered as a palette.
class RecentColorsDisplay final : public engine::Component {
public:
    static void Describe(engine::Type<RecentColorsDisplay>& type);
    void UpdateRecentColors(const std::vector<engine::Color>& colors);
    void SelectButtonPressed();

    std::vector<engine::Ref<ColorButton>> colorButtons;
    std::vector<engine::Color> recentColors;
    engine::Ref<PaintingScene> paintingScene;
    engine::Ref<engine::SceneObject> highlight;
    engine::Ref<PaletteButtonGroup> buttonGroup;
};

/// The swatch on the main bar: the current colour, or the chosen pattern, stamp or brush.
class SwatchManager final : public engine::Component {
public:
    static void Describe(engine::Type<SwatchManager>& type);
    void UpdateColor(engine::Color color);
    void UpdatePattern(const std::string& name, bool tinted);
    void UpdateBrush(const std::string& name, bool tinted);
    void UpdatePatternColor(engine::Color color);
    void UpdatePhotoPattern(engine::Texture& texture);
    void UpdateAquaBlush(bool state);
    void hideAndReset(engine::SceneObject& child);

    engine::Ref<engine::Image> colorSwatch;
    engine::Ref<engine::Image> photoSwatch;
    engine::Ref<engine::Image> blushSwatch;
    engine::Color currentColor = engine::Color::White;

private:
    std::vector<engine::Ref<engine::SceneObject>> Swatches() const;
};

}  // namespace VelmoraColoring
