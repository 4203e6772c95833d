// The tool, colour and water operations of the painting scene.
#include "container/Debug.h"
#include "games/colouring/cbn/ColourByNumber.h"
#include "games/colouring/magic/MagicReveal.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/paint/ScreenCameraController.h"
#include "games/colouring/painting/AquaBlush.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/Styles.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr float kSizeRowUp = 0;
constexpr float kSizeRowDown = -130;
constexpr float kSlideSeconds = 0.3f;
constexpr float kStyleCloseDelay = 0.2f;
constexpr float kPanelShrinkSeconds = 0.15f;
constexpr std::size_t kRecentColors = 8;
constexpr float kStripSwatchWidth = 53.5f;
constexpr std::string_view kSpreadTool = "Spread Tool";
constexpr Color kLocked{1, 1, 1, 0.5f};

}  // namespace

void PaintingScene::BlockDrawing(bool blocked) {
    if (camController) camController->drawingDisabled = blocked;
}

void PaintingScene::PlaySparkle(const Ref<SceneObject>& sparkle) {
    if (!sparkle) return;
    for (const Ref<ParticleSystem>& system : sparkle->GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->Play();
    }
}

void PaintingScene::SlideSizeRow(bool up) {
    if (!sizeButtons) return;
    const float y = sizeButtons->transform().localPosition().y;
    if (up && y < kSizeRowUp) Tween::LocalMoveY(sizeButtons->transform(), kSizeRowUp, kSlideSeconds);
    if (!up && y > kSizeRowDown) Tween::LocalMoveY(sizeButtons->transform(), kSizeRowDown, kSlideSeconds);
}

void PaintingScene::ShowOnly(const Ref<SceneObject>& list) {
    for (const Ref<SceneObject>& styles : {brushStyles, bucketStyles, stampStyles}) {
        if (styles) styles->SetActive(styles == list);
    }
}

void PaintingScene::SetRegionTextureOnCanvas(bool on) {
    if (!canvasController) return;
    canvasController->SetRegionTexture(on ? regionTexture : nullptr);
    if (regionDisabledHighlight) regionDisabledHighlight->SetActive(!on);
}

void PaintingScene::HandleUIStateChange() {
    mode = Mode::PAINT;
    if (magicController) magicController->HideMagic();
    if (eraserSizeUI) eraserSizeUI->SetActive(false);
}

void PaintingScene::SetToolHighlight(Ref<Image> highlight) {
    for (const Ref<Image>& tab : {brushButtonHighlight, bucketButtonHighlight, stampButtonHighlight}) {
        if (tab) tab->SetEnabled(false);
    }
    if (highlight) highlight->SetEnabled(true);
}

void PaintingScene::TintStyles() {
    if (!brushStyles) return;
    for (const Ref<Transform>& child : brushStyles->transform().Children()) {
        if (child->ChildCount() == 0) continue;
        if (const Ref<Image> icon = child->Child(0).object().GetComponent<Image>()) icon->color = currentColor;
    }
}

void PaintingScene::ToolButtonPressed() {
    PlaySound("OpenBrushUI");
    HandleUIStateChange();
    BlockDrawing(true);
    drawingGesturesDisabled = true;
    if (brushUI) ShowUIItem(*brushUI, 0.5f);
    if (currentStyle == Style::BRUSH) {
        TintStyles();
        ShowOnly(brushStyles);
        SetToolHighlight(brushButtonHighlight);
    } else if (currentStyle == Style::STAMP) {
        ShowOnly(stampStyles);
        SlideSizeRow(false);
        SetToolHighlight(stampButtonHighlight);
    } else {
        ShowOnly(bucketStyles);
        SlideSizeRow(false);
        SetToolHighlight(bucketButtonHighlight);
    }
    PlaySparkle(toolButtonSparkle);
}

void PaintingScene::ToolCloseButtonPressed() {
    PlaySound("CloseUI");
    drawingGesturesDisabled = false;
    BlockDrawing(false);
    if (brushUI) HideUIItem(*brushUI, kPanelShrinkSeconds);
}

void PaintingScene::EnableTools() {
    drawingGesturesDisabled = false;
    BlockDrawing(false);
}

void PaintingScene::BrushButtonPressed() {
    PlaySound("BrushType");
    if (brushToolButton) BounceItemUp(*brushToolButton);
    ShowOnly(brushStyles);
    SetToolHighlight(brushButtonHighlight);
    PlaySparkle(brushButtonSparkle);
    TintStyles();
}

void PaintingScene::BucketButtonPressed() {
    PlaySound("BrushType");
    if (bucketToolButton) BounceItemUp(*bucketToolButton);
    ShowOnly(bucketStyles);
    SetToolHighlight(bucketButtonHighlight);
    PlaySparkle(bucketButtonSparkle);
}

void PaintingScene::StampButtonPressed() {
    PlaySound("BrushType");
    if (stampToolButton) BounceItemUp(*stampToolButton);
    ShowOnly(stampStyles);
    SetToolHighlight(stampButtonHighlight);
    PlaySparkle(stampButtonSparkle);
}

void PaintingScene::ChangeBrushStyle(Ref<Brush> brush) {
    BlockDrawing(false);
    PlaySound("BrushSelect");
    HandleUIStateChange();
    if (lineConfig) {
        lineConfig->brush = brush;
        lineConfig->color = currentColor;
    }
    if (toolImage) toolImage->sprite = brushToolImage;
    currentStyle = Style::BRUSH;
    currentBrush = brush;
    if (eraserHighlight) eraserHighlight->SetEnabled(false);
    if (bucketGroup) bucketGroup->UnhighlightSelection();
    if (stampGroup) stampGroup->UnhighlightSelection();
    if (lineConfig) lineConfig->scale = brushSize * brushSizeMultiplier;
    if (colorbuttonGroup) {
        const Ref<ColorButton> last = colorbuttonGroup->HighlightLastColor();
        if (last && last == aquaBlushButton) EnableAquaBlush();
    }
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedBrushUIClose}, "DelayedBrushUIClose");
    SlideSizeRow(true);
}

void PaintingScene::ChangeTexture(Ref<Texture> texture) {
    if (!lineConfig) return;
    lineConfig->texture = texture;
    lineConfig->color = currentColor;
    bucketStyle = BucketStyle::TINT_PATTERN;
}

void PaintingScene::ChangeLineSizeMultiplier(float size) {
    brushSizeMultiplier = size;
    if (lineConfig) lineConfig->scale = brushSize * size;
}

void PaintingScene::ChangeBucketStyle(Ref<Brush> brush) {
    if (aquaBlush && (aquaBlush->patternBlush || aquaBlush->shaderBlush)) DisableAquaBlush();
    PlaySound("BrushSelect");
    HandleUIStateChange();
    if (lineConfig) lineConfig->brush = brush;
    if (toolImage) toolImage->sprite = bucketToolImage;
    bucketStyle = BucketStyle::SOLID;
    currentStyle = Style::BUCKET;
    if (eraserHighlight) eraserHighlight->SetEnabled(false);
    if (colorbuttonGroup) colorbuttonGroup->Unhighlight();
    if (brushGroup) brushGroup->UnhighlightSelection();
    if (stampGroup) stampGroup->UnhighlightSelection();
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedBrushUIClose}, "DelayedBrushUIClose");
    SlideSizeRow(false);
    if (brush && defaultBrush && brush->name() == defaultBrush->name()) {
        if (lineConfig) lineConfig->texture = nullptr;
        ReselectColor();
    }
}

void PaintingScene::ChangeTextureWhite(Ref<StyleButton> button) {
    if (!button || !lineConfig) return;
    lineConfig->texture = button->texture;
    tintableTexture = button->tinatableTexture;
    tintableBrush = button->tintableBrushStyle;
    lineConfig->color = Color::White;
    bucketStyle = BucketStyle::PATTERN;
    if (swatchManager) swatchManager->UpdatePatternColor(Color::White);
}

void PaintingScene::ChangeStampStyle(Ref<Texture> texture) {
    PlaySound("BrushSelect");
    HandleUIStateChange();
    if (texture && lineConfig) {
        lineConfig->texture = texture;
        lineConfig->brush = stampBrush;
    }
    if (toolImage) toolImage->sprite = stampToolImage;
    currentStyle = Style::STAMP;
    if (eraserHighlight) eraserHighlight->SetEnabled(false);
    if (colorbuttonGroup) colorbuttonGroup->Unhighlight();
    if (bucketGroup) bucketGroup->UnhighlightSelection();
    if (brushGroup) brushGroup->UnhighlightSelection();
    if (swatchManager) swatchManager->object().SetActive(true);
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedBrushUIClose}, "DelayedBrushUIClose");
    SlideSizeRow(false);
}

void PaintingScene::ChangeTexturePhoto(Ref<Texture> texture) {
    if (!lineConfig) return;
    lineConfig->texture = texture;
    lineConfig->color = Color::White;
    bucketStyle = BucketStyle::PATTERN;
    if (swatchManager && texture) swatchManager->UpdatePhotoPattern(*texture);
}

void PaintingScene::EraserButtonPressed() {
    PlaySound("EraserButton");
    HandleUIStateChange();
    if (colorbuttonGroup) colorbuttonGroup->Unhighlight();
    BlockDrawing(false);
    if (lineConfig) lineConfig->brush = eraserBrush;
    if (eraserHighlight) eraserHighlight->SetEnabled(true);
    if (eraserSizeUI) ShowUIItem(*eraserSizeUI, 0.5f);
    if (lineConfig) lineConfig->scale = eraserSize;
    currentStyle = Style::ERASER;
    DisableAquaBlush();
}

void PaintingScene::SetSizeHighlight(Ref<Image> highlight) {
    PlaySound("BrushSize");
    for (const Ref<Image>& size : {largeButtonHighlight, mediumButtonHighlight, smallButtonHighlight}) {
        if (size) size->SetEnabled(false);
    }
    if (highlight) highlight->SetEnabled(true);
}

void PaintingScene::LargeButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushLarge * brushSizeMultiplier;
    brushSize = BrushLarge;
    SetSizeHighlight(largeButtonHighlight);
}

void PaintingScene::MediumButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushMedium * brushSizeMultiplier;
    brushSize = BrushMedium;
    SetSizeHighlight(mediumButtonHighlight);
}

void PaintingScene::SmallButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushSmall * brushSizeMultiplier;
    brushSize = BrushSmall;
    SetSizeHighlight(smallButtonHighlight);
}

void PaintingScene::SetEraserSizeHighlight(Ref<Image> highlight) {
    PlaySound("BrushSize");
    for (const Ref<Image>& size : {floodFillEraserButtonHighlight, largeEraserButtonHighlight,
                                   mediumEraserButtonHighlight, smallEraserButtonHighlight}) {
        if (size) size->SetEnabled(false);
    }
    if (highlight) highlight->SetEnabled(true);
}

void PaintingScene::LargeEraserButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushLarge;
    eraserSize = BrushLarge;
    SetEraserSizeHighlight(largeEraserButtonHighlight);
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedEraserUIClose}, "DelayedEraserUIClose");
}

void PaintingScene::MediumEraserButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushMedium;
    eraserSize = BrushMedium;
    SetEraserSizeHighlight(mediumEraserButtonHighlight);
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedEraserUIClose}, "DelayedEraserUIClose");
}

void PaintingScene::SmallEraserButtonPressed() {
    if (lineConfig) lineConfig->scale = BrushSmall;
    eraserSize = BrushSmall;
    SetEraserSizeHighlight(smallEraserButtonHighlight);
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedEraserUIClose}, "DelayedEraserUIClose");
}

void PaintingScene::FloodFillEraserButtonPressed() {
    if (lineConfig) {
        lineConfig->scale = 0;
        if (canvasController) lineConfig->color = canvasController->defaultBackgroundColor;
    }
    eraserSize = 0;
    SetEraserSizeHighlight(floodFillEraserButtonHighlight);
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedEraserUIClose}, "DelayedEraserUIClose");
}

void PaintingScene::DelayedBrushUIClose() {
    if (brushUI) HideUIItem(*brushUI, kPanelShrinkSeconds);
    drawingGesturesDisabled = false;
    BlockDrawing(false);
}

void PaintingScene::DelayedColorUIClose() {
    if (colorUI) HideUIItem(*colorUI, kPanelShrinkSeconds);
    drawingGesturesDisabled = false;
    BlockDrawing(false);
}

void PaintingScene::DelayedEraserUIClose() {
    if (eraserSizeUI && eraserSizeUI->activeSelf()) HideUIItem(*eraserSizeUI, kPanelShrinkSeconds);
}

void PaintingScene::RegionTogglePressed() {
    PlaySound("RegionToggle");
    regionPaintingDisabled = !regionPaintingDisabled;
    if (aquaBlush) aquaBlush->origRegionState = regionPaintingDisabled;
    SetRegionTextureOnCanvas(!regionPaintingDisabled);
}

void PaintingScene::toolSparkleOff() {
    if (toolButtonSparkle) toolButtonSparkle->SetActive(false);
}
void PaintingScene::BrushSparkleOff() {
    if (brushButtonSparkle) brushButtonSparkle->SetActive(false);
}
void PaintingScene::BucketSparkleOff() {
    if (bucketButtonSparkle) bucketButtonSparkle->SetActive(false);
}
void PaintingScene::StampSparkleOff() {
    if (stampButtonSparkle) stampButtonSparkle->SetActive(false);
}
void PaintingScene::ColorSparkleOff() {
    if (colorButtonSparkle) colorButtonSparkle->SetActive(false);
}
void PaintingScene::PaletteSparkleOn() { PlaySparkle(paletteSparkle); }
void PaintingScene::PaletteSparkleOff() {
    if (paletteSparkle) paletteSparkle->SetActive(false);
}

void PaintingScene::ChangeColor(Color color) {
    HandleUIStateChange();
    drawingGesturesDisabled = false;
    BlockDrawing(false);
    if (eraserHighlight) eraserHighlight->SetEnabled(false);
    PlaySound("SelectColor");
    if (lineConfig) lineConfig->color = color;
    currentColor = color;
    if (recentColors.empty() || recentColors.front() != color) {
        recentColors.insert(recentColors.begin(), color);
        if (recentColors.size() > kRecentColors) recentColors.erase(recentColors.begin() + kRecentColors);
    }
    if (currentStyle == Style::STAMP || currentStyle == Style::ERASER) {
        // Back to the bucket, with the bucket's own brush: the last brush style would paint strokes, not fills.
        if (bucketGroup) bucketGroup->SetDefaultHighlight();
        const Ref<StyleButton> bucket = bucketGroup ? bucketGroup->lastSelectedButton : nullptr;
        if (lineConfig) {
            lineConfig->brush = bucket && bucket->brushStyle ? bucket->brushStyle : defaultBrush;
            lineConfig->texture = nullptr;
        }
        bucketStyle = BucketStyle::SOLID;
        if (brushGroup) brushGroup->UnhighlightSelection();
        if (stampGroup) stampGroup->UnhighlightSelection();
        if (toolImage) toolImage->sprite = bucketToolImage;
        currentStyle = Style::BUCKET;
        if (swatchManager) swatchManager->UpdateColor(color);
    } else if (currentStyle == Style::BUCKET && bucketStyle != BucketStyle::SOLID) {
        if (lineConfig) {
            lineConfig->texture = tintableTexture;
            lineConfig->color = currentColor;
            if (tintableBrush) lineConfig->brush = tintableBrush;
        }
        bucketStyle = BucketStyle::TINT_PATTERN;
        if (swatchManager) swatchManager->UpdatePatternColor(color);
    } else if (currentStyle == Style::BUCKET) {
        if (bucketGroup && bucketGroup->lastSelectedButton) bucketGroup->lastSelectedButton->UpdateColor(color);
        if (swatchManager) swatchManager->UpdateColor(color);
    }
    if (bucketGroup && bucketGroup->solidColorButton) bucketGroup->solidColorButton->UpdateColor(color);
    if (currentStyle == Style::BRUSH && swatchManager) {
        swatchManager->UpdateColor(color);
        if (brushGroup && brushGroup->lastSelectedButton) {
            swatchManager->UpdateBrush(brushGroup->lastSelectedButton->object().name(), true);
        }
    }
    if (!colorbuttonGroup || colorbuttonGroup->lastSelectedButton != aquaBlushButton) DisableAquaBlush();
}

void PaintingScene::ReselectColor() {
    if (lineConfig) lineConfig->color = currentColor;
    if (!colorbuttonGroup) return;
    const Ref<ColorButton> last = colorbuttonGroup->HighlightLastColor();
    if (last && last == aquaBlushButton) EnableAquaBlush();
}

void PaintingScene::UpdateSelectedColor() {
    if (swatchManager) swatchManager->UpdateColor(currentColor);
}

void PaintingScene::ColorButtonPressed() {
    PlaySound("OpenBrushUI");
    HandleUIStateChange();
    BlockDrawing(true);
    drawingGesturesDisabled = true;
    if (colorUI) ShowUIItem(*colorUI, 0.5f);
    if (colorButton) BounceItemUp(*colorButton);
    PlaySparkle(colorButtonSparkle);
    if (recentColorsDisplay) recentColorsDisplay->UpdateRecentColors(recentColors);
}

void PaintingScene::CloseColorButtonPressed() {
    PlaySound("CloseUI");
    if (colorUI) HideUIItem(*colorUI, kPanelShrinkSeconds);
    Timer::After(0.5f, {this, &PaintingScene::EnableTools}, "EnableTools");
}

void PaintingScene::ChangePalettes(const std::vector<std::string>& newColors, bool isCBN,
                                   const std::string& cbnColors) {
    Debug::Log("CHANGE PALETTES");
    for (std::size_t i = 0; swatches && i < newColors.size(); ++i) {
        if (static_cast<int>(i) >= swatches->transform().ChildCount()) break;
        const std::optional<Color> color = ParsePaletteColor(newColors[i]);
        const Ref<ColorButton> button =
            swatches->transform().Child(static_cast<int>(i)).object().GetComponent<ColorButton>();
        if (color && button) button->UpdateColor(*color);
    }
    if (colorbuttonGroup) colorbuttonGroup->ResetPalette();
    const std::size_t entries = !cbnColors.empty() ? Strings::Split(cbnColors, ',').size() : newColors.size() + 1;
    if (cbnScrollview && cbnScrollview->contentView) {
        RectTransform& strip = cbnScrollview->contentView->rect();
        strip.SetSize({static_cast<float>(entries) * kStripSwatchWidth, strip.size().y});
    }
    if (cbnScrollview) {
        if (isCBN)
            cbnScrollview->EnableColorbyNumbers(cbnColors);
        else
            cbnScrollview->DisableColorbyNumbers();
    }
    Timer::After(kStyleCloseDelay, {this, &PaintingScene::DelayedColorUIClose}, "DelayedColorUIClose");
    PlaySparkle(paletteSparkle);
}

void PaintingScene::EnableAquaBlush() {
    if (!aquaBlush || !canvasController || !lineConfig) return;
    aquaBlush->ToggleSparkle(true);
    const bool spread = currentStyle == Style::BRUSH && currentBrush && currentBrush->name() == kSpreadTool;
    const bool patternBucket = currentStyle == Style::BUCKET && bucketStyle != BucketStyle::SOLID;
    if (spread) {
        aquaBlush->patternBlush = aquaBlush->shaderBlush = true;
        canvasController->SetTarget(CanvasTarget::Mask);
        regionPaintingDisabled = true;
        SetRegionTextureOnCanvas(false);
    } else if (patternBucket) {
        aquaBlush->patternBlush = true;
        lineConfig->texture = tintableTexture;
        lineConfig->color = currentColor;
        bucketStyle = BucketStyle::TINT_PATTERN;
        if (tintableBrush) lineConfig->brush = tintableBrush;
        Timer::After(0.01f, {this, [this] {
                                 if (swatchManager) swatchManager->UpdatePatternColor(Color::White);
                             }});
    } else {
        canvasController->SetTarget(CanvasTarget::Mask);
        aquaBlush->shaderBlush = true;
        if (currentStyle != Style::BUCKET) {
            regionPaintingDisabled = true;
            SetRegionTextureOnCanvas(false);
        }
    }
    if (!patternBucket) {
        Timer::After(0.01f, {this, [this] {
                                 if (swatchManager) swatchManager->UpdateAquaBlush(true);
                             }});
    }
    if (!recentColors.empty()) recentColors.erase(recentColors.begin());
}

void PaintingScene::DisableAquaBlush() {
    if (!aquaBlush) return;
    aquaBlush->patternBlush = aquaBlush->shaderBlush = false;
    if (swatchManager) swatchManager->UpdateAquaBlush(false);
    if (canvasController) canvasController->SetTarget(CanvasTarget::Back);
    aquaBlush->ToggleSparkle(false);
    regionPaintingDisabled = aquaBlush->origRegionState;
    if (regionPaintingDisabled)
        SetRegionTextureOnCanvas(false);
    else if (regionTexture)
        SetRegionTextureOnCanvas(true);
}

void PaintingScene::lockAquaBlush() {
    if (!aquaBlush || aquaBlush->colortexture || !aquaBlushButton) return;
    if (const Ref<Selectable> control = aquaBlushButton->GetComponent<Selectable>()) control->SetInteractable(false);
    for (const Ref<Image>& image : aquaBlushButton->object().GetComponentsInChildren<Image>(Inactive::Include)) {
        image->color = kLocked;
    }
}

}  // namespace VelmoraColoring
