#pragma once

#include <string>

#include "games/colouring/paint/Brush.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace VelmoraColoring {

class StyleButtonGroup;
class SwatchManager;

/// One style of a tool: a brush, a fill pattern or a stamp picture.
class StyleButton final : public engine::Component {
public:
    static void Describe(engine::Type<StyleButton>& type);
    void ButtonPressed();
    void Highlight(bool on);
    void UpdateColor(engine::Color color);
    void PrepareToExit();
    float Brightness() const { return brightness; }

    engine::Ref<engine::Image> highlight;
    engine::Ref<StyleButtonGroup> buttonGroup;
    engine::Ref<Brush> brushStyle;
    engine::Ref<Brush> tintableBrushStyle;
    engine::Ref<engine::Texture> texture;
    engine::Ref<engine::Texture> tinatableTexture;
    float sizeMultiplier = 1;
    engine::Ref<engine::Image> colorSwatch;
    engine::Ref<engine::Texture> icon;
    engine::Ref<engine::Texture> tintableIcon;
    float brightness = 1;
    std::string property;  ///< When set, the button belongs to that franchise only.
};

/// One list of styles; a choice goes to the painting scene by message.
class StyleButtonGroup final : public engine::Component {
public:
    static void Describe(engine::Type<StyleButtonGroup>& type);
    void StyleButtonPressed(StyleButton& button);
    void SetDefaultHighlight();
    void UnhighlightSelection();
    void HighlightLastStyle();
    void PrepareToExit();

    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::SceneObject> messageParent;
    engine::Ref<StyleButton> defaultStyleButton;
    std::string message;  ///< "ChangeBrushStyle", "ChangeBucketStyle" or "ChangeStampStyle".
    engine::Ref<StyleButton> lastSelectedButton;
    engine::Ref<StyleButton> solidColorButton;
    engine::Ref<SwatchManager> swatchManager;
};

/// Lays a style list out in two rows, leaving out the buttons of other franchises.
class BrushSelector_OptionsPositioning final : public engine::Component {
public:
    static void Describe(engine::Type<BrushSelector_OptionsPositioning>& type);
    void Reorganize();

private:
    void OnStart() override { Reorganize(); }
};

/// Swaps in a newer list of brushes.
class ShowNewBrushes final : public engine::Component {
public:
    static void Describe(engine::Type<ShowNewBrushes>& type);

    engine::Ref<engine::SceneObject> newFeatures;
    engine::Ref<engine::SceneObject> oldFeatures;
    engine::Ref<engine::Component> painting;

private:
    void OnStart() override;
};

/// Presses its button in, and springs it back out.
class ButtonAnimator final : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<ButtonAnimator>& type);

    engine::Vec3 startScale{1, 1, 1};

private:
    void OnStart() override { startScale = transform().localScale(); }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    bool Interactable() const;
};

}  // namespace VelmoraColoring
