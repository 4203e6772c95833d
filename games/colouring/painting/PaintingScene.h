#pragma once

#include <string>
#include <vector>

#include "games/colouring/app/SceneBase.h"
#include "games/colouring/paint/Brush.h"
#include "platform/core/Owned.h"
#include "platform/core/Routine.h"
#include "platform/input/Gesture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VelmoraColoring {

class AquaBlush;
class CBNElementStateManager;
class CBNScrollview;
class ColorButton;
class ColorButtonGroup;
class DataConfig;
class MagicRevealController;
class PaintCanvas;
class PaletteButtonGroup;
class RecentColorsDisplay;
class ScreenCameraController;
class StyleButton;
class StyleButtonGroup;
class SwatchManager;

/// The painting screen: one page on the canvas, the tool and colour panels, the magic wand and colour-by-number
/// overlays, and saving into the gallery. Its operations are reached by buttons, by message and by delayed calls of
/// fixed names.
class PaintingScene final : public SceneBase {
public:
    enum class Style { BRUSH, BUCKET, STAMP, ERASER };
    enum class BucketStyle { SOLID, PATTERN, TINT_PATTERN };
    enum class Mode { PAINT, MAGIC };

    static void Describe(engine::Type<PaintingScene>& type);

    // Start-up.
    void SetDefaultCameraSize();
    void LoadMagicPage(engine::Ref<engine::SceneObject> magicGO);
    void LoadCBNPalette(engine::Ref<engine::SceneObject> palette);
    engine::Routine LoadCBNPage(engine::Ref<engine::SceneObject> cbnGO);
    void CheckForTutorial();
    void LoadingErrorCallback(const std::string& bundleName, const std::string& message);

    // Panels.
    void ShowUIItem(engine::SceneObject& item, float time);
    void HideUIItem(engine::SceneObject& item, float time);
    void BounceItemUp(engine::SceneObject& item);

    // Leaving and saving.
    void BackButtonPressed();
    void DeleteYesPressed();
    void DeleteNoPressed();
    void DoneButtonPressed();
    void DoneYesPressed();
    void DoneNoPressed();
    void SavetoCameraRollPressed();
    void SavePainting();
    void ExitToGallery();
    void PrepareToExit();
    /// The canvas camera's picture of the page, as the gallery keeps it: 870 x 540. It is freed with the result.
    engine::Owned<engine::Texture> RenderPicture();

    // Undo and the colour-by-number overlay.
    void PlayUndoSound();
    void UndoCBNState();
    void ToggleCBNButton();
    void PrintCBNRegions();
    void HandleCBNRegionComplete(bool complete, const std::string& color, const std::string& key);

    // Tools.
    void ToolButtonPressed();
    void ToolCloseButtonPressed();
    void EnableTools();
    void BrushButtonPressed();
    void BucketButtonPressed();
    void StampButtonPressed();
    void SetToolHighlight(engine::Ref<engine::Image> highlight);
    void TintStyles();
    void ChangeBrushStyle(engine::Ref<Brush> brush);
    void ChangeTexture(engine::Ref<engine::Texture> texture);
    void ChangeLineSizeMultiplier(float size);
    void ChangeBucketStyle(engine::Ref<Brush> brush);
    void ChangeTextureWhite(engine::Ref<StyleButton> button);
    void ChangeStampStyle(engine::Ref<engine::Texture> texture);
    void ChangeTexturePhoto(engine::Ref<engine::Texture> texture);
    void EraserButtonPressed();
    void LargeButtonPressed();
    void MediumButtonPressed();
    void SmallButtonPressed();
    void SetSizeHighlight(engine::Ref<engine::Image> highlight);
    void LargeEraserButtonPressed();
    void MediumEraserButtonPressed();
    void SmallEraserButtonPressed();
    void FloodFillEraserButtonPressed();
    void SetEraserSizeHighlight(engine::Ref<engine::Image> highlight);
    void DelayedBrushUIClose();
    void DelayedEraserUIClose();
    void DelayedColorUIClose();
    void HandleUIStateChange();
    void RegionTogglePressed();
    void toolSparkleOff();
    void BrushSparkleOff();
    void BucketSparkleOff();
    void StampSparkleOff();
    void ColorSparkleOff();
    void PaletteSparkleOn();
    void PaletteSparkleOff();

    // Colours.
    void ChangeColor(engine::Color color);
    void ReselectColor();
    void UpdateSelectedColor();
    void ColorButtonPressed();
    void CloseColorButtonPressed();
    void ChangePalettes(const std::vector<std::string>& newColors, bool isCBN, const std::string& cbnColors);

    // The water tool.
    void EnableAquaBlush();
    void DisableAquaBlush();
    void lockAquaBlush();

    // The magic wand.
    void WandButtonPressed();
    void HandleWandRegionComplete(bool complete, const std::string& color, const std::string& key);

    // Navigation.
    void UpdateTouches();
    void EnableDrawing();
    void DisableDrawing();
    void ScaleGestureCallback(engine::Gesture& gesture);
    void DragGestureReceived(engine::Gesture& gesture);
    void TapGestureCallback(engine::Gesture& gesture);
    void Zoom(float scale, bool invert);
    void CenterCamera();
    void ScaleButtonToggle();

    Style GetCurrentStyle() const { return currentStyle; }
    bool RegionPaintingDisabled() const { return regionPaintingDisabled; }
    engine::Ref<engine::Texture> RegionTexture() const { return regionTexture; }

    // Panels and widgets, set in the scene.
    engine::Ref<engine::SceneObject> curtain, brushUI, colorUI, cameraUI, deleteConfirmation, doneConfirmation;
    engine::Ref<ColorButtonGroup> colorbuttonGroup;
    engine::Ref<engine::SceneObject> sizeButtons, brushStyles, bucketStyles, stampStyles;
    engine::Ref<LineConfig> lineConfig;
    engine::Ref<Brush> defaultBrush, stampBrush, eraserBrush, currentBrush;
    std::vector<engine::Color> recentColors;
    engine::Color currentColor = engine::Color::Red;
    Style currentStyle = Style::BUCKET;
    engine::Ref<engine::SceneObject> regionDisabledHighlight;
    bool regionPaintingDisabled = false;
    engine::Ref<PaintCanvas> canvasController;
    engine::Ref<engine::Texture> regionTexture;
    engine::Ref<engine::SceneObject> swatches;
    engine::Ref<SwatchManager> swatchManager;
    engine::Ref<RecentColorsDisplay> recentColorsDisplay;
    float brushSize = 0.2f;
    float brushSizeMultiplier = 1;
    float eraserSize = 0.2f;
    BucketStyle bucketStyle = BucketStyle::SOLID;
    engine::Ref<engine::Image> toolImage;
    engine::Ref<engine::Sprite> brushToolImage, bucketToolImage, stampToolImage;
    engine::Ref<StyleButtonGroup> bucketGroup, brushGroup, stampGroup;
    engine::Ref<engine::Image> brushButtonHighlight, bucketButtonHighlight, stampButtonHighlight;
    engine::Ref<engine::Image> largeButtonHighlight, mediumButtonHighlight, smallButtonHighlight;
    engine::Ref<engine::Image> floodFillEraserButtonHighlight, largeEraserButtonHighlight, mediumEraserButtonHighlight,
        smallEraserButtonHighlight;
    engine::Ref<engine::Image> eraserHighlight;
    engine::Ref<engine::SceneObject> eraserSizeUI;
    engine::Ref<engine::SceneObject> colorButton, toolButton, brushToolButton, bucketToolButton, stampToolButton;
    engine::Ref<engine::SceneObject> scaleToggleButton;
    engine::Ref<engine::SceneObject> wandHighlight;
    bool colorFeedbackEnabled = false;
    Mode mode = Mode::PAINT;
    engine::Ref<DataConfig> dataConfig;
    engine::Ref<engine::SceneObject> animationContainer, magicWandOverlay;
    engine::Ref<MagicRevealController> magicController;
    std::vector<std::string> completedRegions;
    engine::Ref<engine::Button> wandButton;
    engine::Ref<engine::SceneObject> wandButtonSparkleAnimation;
    engine::Ref<engine::SceneObject> paintCanvas;
    engine::Ref<engine::SceneObject> colorByNumbersOverlay;
    engine::Ref<PaletteButtonGroup> paletteButtonGroup;
    engine::Ref<CBNScrollview> cbnScrollview;
    engine::Ref<CBNElementStateManager> cbnElementStateManager;
    engine::Ref<engine::Button> cbnToggleButton;
    std::vector<std::string> cbnRegions;
    engine::Ref<engine::SceneObject> colorButtonSparkle, paletteSparkle, brushButtonSparkle, bucketButtonSparkle,
        stampButtonSparkle, toolButtonSparkle;
    int undoCount = 1;
    bool dirtyFlag = false;
    float BrushLarge = 0.5f;
    float BrushMedium = 0.2f;
    float BrushSmall = 0.08f;
    engine::Ref<engine::Texture> tintableTexture;
    engine::Ref<Brush> tintableBrush;
    bool drawingGesturesDisabled = false;
    engine::Ref<ScreenCameraController> camController;
    engine::Ref<engine::Camera> canvasCamera;
    bool fingerDown = false;
    engine::Vec2 fingerDownPos;
    bool paintingActive = false;
    engine::Ref<engine::SceneObject> VisibleArea;
    float Dampening = 0.8f;
    engine::Vec3 velocity;
    bool exiting = false;
    engine::Ref<engine::SceneObject> swatchScrollView;
    bool isWideScreen = false;
    engine::Ref<engine::SceneObject> velmoraNowLogo;
    engine::Ref<engine::SceneObject> initialPaintingCamPos;
    float initialScale = 760;
    engine::Ref<AquaBlush> aquaBlush;
    engine::Ref<ColorButton> aquaBlushButton;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void DeactivateObject(const engine::Ref<engine::SceneObject>& item);
    void BounceItemDown(const engine::Ref<engine::SceneObject>& item);
    void ResetItem(const engine::Ref<engine::SceneObject>& item);
    void ColorFeedback();
    void BlockDrawing(bool blocked);
    void SlideSizeRow(bool up);
    void PlaySparkle(const engine::Ref<engine::SceneObject>& sparkle);
    void ShowOnly(const engine::Ref<engine::SceneObject>& list);
    void PlaySound(const std::string& cue);
    void SetRegionTextureOnCanvas(bool on);
    /// Writes the working image, then the gallery's files and record. False, with the painting kept open, when the
    /// disk refuses.
    bool SaveIntoGallery();
    engine::Routine SaveToCameraRoll();
    engine::Routine RestoreCamera(engine::Vec3 position, engine::Quat rotation, float halfHeight);
    std::string Page() const;
    std::string PageBundle() const;

    engine::Owned<engine::PinchGesture> scaleGesture;
    engine::Owned<engine::PanGesture> panGesture;
    engine::Owned<engine::TapGesture> tapGesture;
};

}  // namespace VelmoraColoring
