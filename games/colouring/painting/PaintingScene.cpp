/*
 * Runs a painting visit from opening the page to leaving the scene. OnCreate opens the page,
 * OnStart resets tools and gestures, and a delayed SetDefaultCameraSize frames the page, lifts the
 * curtain and requests a magic or number overlay. Overlays arrive through callbacks, so the code
 * that uses them checks for null. Finishing goes through DoneYesPressed, SavePainting and
 * ExitToGallery as timed steps, the picture being rendered by the same canvas camera the player
 * sees. PrepareToExit drops the camera, controllers and page data, so saving has to come before
 * it.
 */
#include "games/colouring/painting/PaintingScene.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/cbn/ColourByNumber.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/data/DataConfig.h"
#include "games/colouring/files/FileManager.h"
#include "games/colouring/magic/MagicReveal.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/paint/ScreenCameraController.h"
#include "games/colouring/painting/AquaBlush.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/Styles.h"
#include "games/colouring/painting/TutorialManager.h"
#include "games/colouring/textures/Texture2DHelper.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Timer.h"
#include "platform/devices/Gallery.h"
#include "platform/storage/Files.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Raycaster.h"

namespace VelmoraColoring {

using namespace engine;
using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

// The crop below is measured in pixels of this render, so the two must change together.
constexpr int kRenderWidth = 1024;
constexpr int kRenderHeight = 645;
constexpr Rect kPictureCrop{77, 101, FileManager::kPaintingWidth, FileManager::kPaintingHeight};
// Width over height: 1920 by 1080 gives 1.78 and counts as wide, 1024 by 768 gives 1.33 and does
// not.
constexpr float kWideScreenAspect = 1.7f;
constexpr Vec3 kWideSwatchScale{1.6f, 1.6f, 1};
constexpr Vec3 kMagicOverlayPlace{0, 45, 0};
constexpr float kCBNPaletteSpacing = 83;
constexpr int kUndoSounds = 6;

}  // namespace

void PaintingScene::Describe(Type<PaintingScene>& type) {
    // Members are registered under text names. A member renamed in the code stays reachable for
    // whatever looks it up by text as long as the text here is kept.
    type.Base<SceneBase>()
        .Field("curtain", &PaintingScene::curtain)
        .Field("brushUI", &PaintingScene::brushUI)
        .Field("colorUI", &PaintingScene::colorUI)
        .Field("cameraUI", &PaintingScene::cameraUI)
        .Field("deleteConfirmation", &PaintingScene::deleteConfirmation)
        .Field("doneConfirmation", &PaintingScene::doneConfirmation)
        .Field("colorbuttonGroup", &PaintingScene::colorbuttonGroup)
        .Field("sizeButtons", &PaintingScene::sizeButtons)
        .Field("brushStyles", &PaintingScene::brushStyles)
        .Field("bucketStyles", &PaintingScene::bucketStyles)
        .Field("stampStyles", &PaintingScene::stampStyles)
        .Field("lineConfig", &PaintingScene::lineConfig)
        .Field("defaultBrush", &PaintingScene::defaultBrush)
        .Field("stampBrush", &PaintingScene::stampBrush)
        .Field("eraserBrush", &PaintingScene::eraserBrush)
        .Field("currentColor", &PaintingScene::currentColor)
        .Field("regionDisabledHighlight", &PaintingScene::regionDisabledHighlight)
        .Field("canvasController", &PaintingScene::canvasController)
        .Field("swatches", &PaintingScene::swatches)
        .Field("swatchManager", &PaintingScene::swatchManager)
        .Field("recentColorsDisplay", &PaintingScene::recentColorsDisplay)
        .Field("brushSizeMultiplier", &PaintingScene::brushSizeMultiplier)
        .Field("toolImage", &PaintingScene::toolImage)
        .Field("brushToolImage", &PaintingScene::brushToolImage)
        .Field("bucketToolImage", &PaintingScene::bucketToolImage)
        .Field("stampToolImage", &PaintingScene::stampToolImage)
        .Field("bucketGroup", &PaintingScene::bucketGroup)
        .Field("brushGroup", &PaintingScene::brushGroup)
        .Field("stampGroup", &PaintingScene::stampGroup)
        .Field("brushButtonHighlight", &PaintingScene::brushButtonHighlight)
        .Field("bucketButtonHighlight", &PaintingScene::bucketButtonHighlight)
        .Field("stampButtonHighlight", &PaintingScene::stampButtonHighlight)
        .Field("largeButtonHighlight", &PaintingScene::largeButtonHighlight)
        .Field("mediumButtonHighlight", &PaintingScene::mediumButtonHighlight)
        .Field("smallButtonHighlight", &PaintingScene::smallButtonHighlight)
        .Field("floodFillEraserButtonHighlight", &PaintingScene::floodFillEraserButtonHighlight)
        .Field("largeEraserButtonHighlight", &PaintingScene::largeEraserButtonHighlight)
        .Field("mediumEraserButtonHighlight", &PaintingScene::mediumEraserButtonHighlight)
        .Field("smallEraserButtonHighlight", &PaintingScene::smallEraserButtonHighlight)
        .Field("eraserHighlight", &PaintingScene::eraserHighlight)
        .Field("eraserSizeUI", &PaintingScene::eraserSizeUI)
        .Field("colorButton", &PaintingScene::colorButton)
        .Field("toolButton", &PaintingScene::toolButton)
        .Field("brushToolButton", &PaintingScene::brushToolButton)
        .Field("bucketToolButton", &PaintingScene::bucketToolButton)
        .Field("stampToolButton", &PaintingScene::stampToolButton)
        .Field("scaleToggleButton", &PaintingScene::scaleToggleButton)
        .Field("wandHighlight", &PaintingScene::wandHighlight)
        .Field("dataConfig", &PaintingScene::dataConfig)
        .Field("animationContainer", &PaintingScene::animationContainer)
        .Field("magicWandOverlay", &PaintingScene::magicWandOverlay)
        .Field("wandButton", &PaintingScene::wandButton)
        .Field("wandButtonSparkleAnimation", &PaintingScene::wandButtonSparkleAnimation)
        .Field("paintCanvas", &PaintingScene::paintCanvas)
        .Field("paletteButtonGroup", &PaintingScene::paletteButtonGroup)
        .Field("cbnScrollview", &PaintingScene::cbnScrollview)
        .Field("cbnToggleButton", &PaintingScene::cbnToggleButton)
        .Field("cbnRegions", &PaintingScene::cbnRegions)
        .Field("colorButtonSparkle", &PaintingScene::colorButtonSparkle)
        .Field("paletteSparkle", &PaintingScene::paletteSparkle)
        .Field("brushButtonSparkle", &PaintingScene::brushButtonSparkle)
        .Field("bucketButtonSparkle", &PaintingScene::bucketButtonSparkle)
        .Field("stampButtonSparkle", &PaintingScene::stampButtonSparkle)
        .Field("toolButtonSparkle", &PaintingScene::toolButtonSparkle)
        .Field("camController", &PaintingScene::camController)
        .Field("canvasCamera", &PaintingScene::canvasCamera)
        .Field("VisibleArea", &PaintingScene::VisibleArea)
        .Field("swatchScrollView", &PaintingScene::swatchScrollView)
        .Field("velmoraNowLogo", &PaintingScene::velmoraNowLogo)
        .Field("aquaBlush", &PaintingScene::aquaBlush)
        .Field("aquaBlushButton", &PaintingScene::aquaBlushButton)
        // Reached by messages and delayed calls of fixed names, and by the scene's buttons.
        .Method("SetDefaultCameraSize", &PaintingScene::SetDefaultCameraSize)
        .Method("CheckForTutorial", &PaintingScene::CheckForTutorial)
        .Method("BackButtonPressed", &PaintingScene::BackButtonPressed)
        .Method("DeleteYesPressed", &PaintingScene::DeleteYesPressed)
        .Method("DeleteNoPressed", &PaintingScene::DeleteNoPressed)
        .Method("DoneButtonPressed", &PaintingScene::DoneButtonPressed)
        .Method("DoneYesPressed", &PaintingScene::DoneYesPressed)
        .Method("DoneNoPressed", &PaintingScene::DoneNoPressed)
        .Method("SavetoCameraRollPressed", &PaintingScene::SavetoCameraRollPressed)
        .Method("SavePainting", &PaintingScene::SavePainting)
        .Method("ExitToGallery", &PaintingScene::ExitToGallery)
        .Method("PlayUndoSound", &PaintingScene::PlayUndoSound)
        .Method("UndoCBNState", &PaintingScene::UndoCBNState)
        .Method("ToggleCBNButton", &PaintingScene::ToggleCBNButton)
        .Method("PrintCBNRegions", &PaintingScene::PrintCBNRegions)
        .Method("ToolButtonPressed", &PaintingScene::ToolButtonPressed)
        .Method("ToolCloseButtonPressed", &PaintingScene::ToolCloseButtonPressed)
        .Method("EnableTools", &PaintingScene::EnableTools)
        .Method("BrushButtonPressed", &PaintingScene::BrushButtonPressed)
        .Method("BucketButtonPressed", &PaintingScene::BucketButtonPressed)
        .Method("StampButtonPressed", &PaintingScene::StampButtonPressed)
        .Method("ChangeBrushStyle", &PaintingScene::ChangeBrushStyle)
        .Method("ChangeTexture", &PaintingScene::ChangeTexture)
        .Method("ChangeLineSizeMultiplier", &PaintingScene::ChangeLineSizeMultiplier)
        .Method("ChangeBucketStyle", &PaintingScene::ChangeBucketStyle)
        .Method("ChangeTextureWhite", &PaintingScene::ChangeTextureWhite)
        .Method("ChangeStampStyle", &PaintingScene::ChangeStampStyle)
        .Method("ChangeTexturePhoto", &PaintingScene::ChangeTexturePhoto)
        .Method("EraserButtonPressed", &PaintingScene::EraserButtonPressed)
        .Method("LargeButtonPressed", &PaintingScene::LargeButtonPressed)
        .Method("MediumButtonPressed", &PaintingScene::MediumButtonPressed)
        .Method("SmallButtonPressed", &PaintingScene::SmallButtonPressed)
        .Method("LargeEraserButtonPressed", &PaintingScene::LargeEraserButtonPressed)
        .Method("MediumEraserButtonPressed", &PaintingScene::MediumEraserButtonPressed)
        .Method("SmallEraserButtonPressed", &PaintingScene::SmallEraserButtonPressed)
        .Method("FloodFillEraserButtonPressed", &PaintingScene::FloodFillEraserButtonPressed)
        .Method("DelayedBrushUIClose", &PaintingScene::DelayedBrushUIClose)
        .Method("DelayedEraserUIClose", &PaintingScene::DelayedEraserUIClose)
        .Method("DelayedColorUIClose", &PaintingScene::DelayedColorUIClose)
        .Method("HandleUIStateChange", &PaintingScene::HandleUIStateChange)
        .Method("RegionTogglePressed", &PaintingScene::RegionTogglePressed)
        .Method("toolSparkleOff", &PaintingScene::toolSparkleOff)
        .Method("BrushSparkleOff", &PaintingScene::BrushSparkleOff)
        .Method("BucketSparkleOff", &PaintingScene::BucketSparkleOff)
        .Method("StampSparkleOff", &PaintingScene::StampSparkleOff)
        .Method("ColorSparkleOff", &PaintingScene::ColorSparkleOff)
        .Method("PaletteSparkleOn", &PaintingScene::PaletteSparkleOn)
        .Method("PaletteSparkleOff", &PaintingScene::PaletteSparkleOff)
        .Method("ChangeColor", &PaintingScene::ChangeColor)
        .Method("ReselectColor", &PaintingScene::ReselectColor)
        .Method("UpdateSelectedColor", &PaintingScene::UpdateSelectedColor)
        .Method("ColorButtonPressed", &PaintingScene::ColorButtonPressed)
        .Method("CloseColorButtonPressed", &PaintingScene::CloseColorButtonPressed)
        .Method("EnableAquaBlush", &PaintingScene::EnableAquaBlush)
        .Method("DisableAquaBlush", &PaintingScene::DisableAquaBlush)
        .Method("lockAquaBlush", &PaintingScene::lockAquaBlush)
        .Method("WandButtonPressed", &PaintingScene::WandButtonPressed)
        .Method("EnableDrawing", &PaintingScene::EnableDrawing)
        .Method("DisableDrawing", &PaintingScene::DisableDrawing)
        .Method("CenterCamera", &PaintingScene::CenterCamera)
        .Method("ScaleButtonToggle", &PaintingScene::ScaleButtonToggle);
}

// Without a MainManager the page name is empty, and the lookups in dataConfig are then made with
// that empty name.
std::string PaintingScene::Page() const {
    const Ref<MainManager> main = MainManager::Instance();
    return main ? main->selectedColoringPage : "";
}

std::string PaintingScene::PageBundle() const {
    const Ref<MainManager> main = MainManager::Instance();
    return main ? main->selectedAssetBundle : "";
}

void PaintingScene::PlaySound(const std::string& cue) {
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySound(cue);
}

void PaintingScene::OnCreate() {
    // The page is on the canvas before any component of the scene starts, so that they all see it.
    const Ref<FileManager> files = FileManager::Instance();
    // With no selected page or no canvas, nothing is opened. With no FileManager the page still
    // opens, with an empty working image path.
    if (const Ref<AssetBundleColoringPageConfig> page = AppData::SelectedPageConfig(); page && canvasController) {
        canvasController->Open(*page, files ? files->WorkingImagePath(Page()) : "");
    }
}

// Puts back what an earlier visit may have changed, then builds the gestures, asks for the palette
// and schedules the later steps. Drawing is blocked here and stays so until EnableDrawing opens it
// for a stroke.
void PaintingScene::OnStart() {
    const Ref<MainManager> main = MainManager::Instance();

    dirtyFlag = false;
    undoCount = 1;
    exiting = false;
    if (curtain) curtain->SetActive(true);
    regionPaintingDisabled = false;
    for (const Ref<SceneObject>& panel : {brushUI, colorUI, cameraUI, eraserSizeUI, deleteConfirmation}) {
        if (panel) panel->SetActive(false);
    }
    if (defaultBrush && lineConfig) {
        lineConfig->brush = defaultBrush;
        currentBrush = defaultBrush;
    }
    SetToolHighlight(bucketButtonHighlight);
    // The line takes the size times the multiplier, while brushSize keeps the plain size.
    if (lineConfig) lineConfig->scale = BrushMedium * brushSizeMultiplier;
    brushSize = BrushMedium;
    SetSizeHighlight(mediumButtonHighlight);
    MediumEraserButtonPressed();

    // Set after the eraser size handler has run, so the visit opens with the bucket whatever that
    // handler selects.
    currentStyle = Style::BUCKET;
    BlockDrawing(true);
    paintingActive = drawingGesturesDisabled = false;
    recentColors.clear();
    if (bucketGroup) bucketGroup->SetDefaultHighlight();
    if (swatchManager) swatchManager->UpdateColor(currentColor);
    completedRegions.clear();

    // Feedback stays off until SetDefaultCameraSize finds that the page has magic or number data;
    // on a plain page, ColorFeedback returns at once.
    colorFeedbackEnabled = false;
    if (wandHighlight) wandHighlight->SetActive(false);
    if (wandButton) wandButton->SetInteractable(false);
    if (wandButtonSparkleAnimation) wandButtonSparkleAnimation->SetActive(false);

    // Pinch and pan both need at least two fingers, which leaves one finger free for strokes and
    // taps. The pan is allowed together with the pinch so that two fingers can zoom and move the
    // page in one motion; the pinch must therefore exist before the pan is set up.
    scaleGesture = MakeOwned<PinchGesture>();
    scaleGesture->maxFingers = 2;
    scaleGesture->minFingers = 2;
    scaleGesture->zoomSpeed = 1;
    scaleGesture->stateChanged.Add(this, &PaintingScene::ScaleGestureCallback);
    panGesture = MakeOwned<PanGesture>();
    panGesture->minFingers = 2;
    panGesture->maxFingers = 10;
    panGesture->AllowTogetherWith(*scaleGesture);
    panGesture->stateChanged.Add(this, &PaintingScene::DragGestureReceived);
    tapGesture = MakeOwned<TapGesture>();
    tapGesture->stateChanged.Add(this, &PaintingScene::TapGestureCallback);

    // Taps reach the overlays' colliders through the canvas camera.
    if (canvasCamera) {
        canvasCamera->object().GetOrAddComponent<PhysicsRaycaster>();
        canvasCamera->object().GetOrAddComponent<Physics2DRaycaster>();
    }

    // The franchise's music starts if its cue exists and is not already playing, so coming back to
    // the scene does not restart it. For a property "abc" the cue is "abc_pageselection".
    if (main && !main->velmoraProperty.empty()) {
        const std::string cue = main->velmoraProperty + "_pageselection";
        const Ref<AudioManager> audio = AudioManager::Instance();
        if (audio && audio->isValidSound(cue) && !audio->isMusicPlaying(cue)) {
            audio->PlaySound(cue);
            main->currentIPMusic = cue;
        }
    }

    const std::string franchise = main ? main->velmoraProperty : "";
    if (dataConfig) dataConfig->Init();
    // A number page brings its own palette from the page's bundle, and LoadCBNPalette selects it
    // on arrival. Other pages hide the number toggle with its parent and select the franchise's
    // palette straight away.
    if (dataConfig && dataConfig->HasCBNPage(Page())) {
        AssetBundleManagement::LoadAsset<SceneObject>(PageBundle(), "PaletteCBN_" + Page(),
                                                      {this, &PaintingScene::LoadCBNPalette},
                                                      {this, &PaintingScene::LoadingErrorCallback});
    } else {
        if (cbnToggleButton) {
            cbnToggleButton->object().SetActive(false);
            if (const Ref<SceneObject> parent = cbnToggleButton->object().parent()) parent->SetActive(false);
        }
        if (paletteButtonGroup) {
            paletteButtonGroup->fillPaletteButtons();
            paletteButtonGroup->AutoSelect("Palette_" + franchise);
        }
    }
    Debug::Log("Trying to grabPalette_" + engine::Strings::Excerpt(franchise));

    isWideScreen = false;
    if (static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) > kWideScreenAspect) {
        if (swatchScrollView) swatchScrollView->transform().SetLocalScale(kWideSwatchScale);
        isWideScreen = true;
    }
    // The camera step comes at 0.2 seconds, before lockAquaBlush at 0.25. The tutorial waits 3
    // seconds, by when the curtain has been told to lift.
    Timer::After(0.25f, {this, &PaintingScene::lockAquaBlush}, "lockAquaBlush");
    Timer::After(0.2f, {this, &PaintingScene::SetDefaultCameraSize}, "SetDefaultCameraSize");
    Timer::After(3, {this, &PaintingScene::CheckForTutorial}, "CheckForTutorial");
}

// Frames the page while the curtain still hides it, then opens the scene and chooses the overlay
// to load.
void PaintingScene::SetDefaultCameraSize() {
    CenterCamera();
    if (canvasCamera) {
        // The marker and initialScale together keep the opening view. SaveToCameraRoll returns to
        // it, however the player has zoomed or dragged since.
        SceneObject& marker = SceneObject::Create("initialPaintingCamPos");
        marker.transform().SetLocalPosition(canvasCamera->transform().localPosition());
        marker.transform().SetLocalRotation(canvasCamera->transform().localRotation());
        initialPaintingCamPos = &marker;
        initialScale = canvasCamera->orthographicSize;
    }
    if (curtain) curtain->SetActive(false);
    BlockDrawing(true);
    paintingActive = false;
    const std::string page = Page();
    // Magic is tested first, so a page with both kinds of data gets the magic overlay alone. Its
    // data is ready at once, whereas a number page's InitData has to wait until LoadCBNPage has
    // gathered the regions.
    if (dataConfig && dataConfig->HasMagicPage(page)) {
        colorFeedbackEnabled = true;
        dataConfig->InitData(page);
        AssetBundleManagement::LoadAsset<SceneObject>(PageBundle(), page + "_anim",
                                                      {this, &PaintingScene::LoadMagicPage},
                                                      {this, &PaintingScene::LoadingErrorCallback});
    } else if (dataConfig && dataConfig->HasCBNPage(page)) {
        colorFeedbackEnabled = true;
        // LoadCBNPage waits over several frames, so the callback hands it to StartRoutine instead
        // of finishing the work itself.
        const auto loaded = [this](const Ref<SceneObject>& overlay) { StartRoutine(LoadCBNPage(overlay)); };
        AssetBundleManagement::LoadAsset<SceneObject>(PageBundle(), page + "_cbn", {this, loaded},
                                                      {this, &PaintingScene::LoadingErrorCallback});
    }
    if (canvasController && canvasController->regionTexture()) regionTexture = canvasController->regionTexture();
}

// The clone goes under the animation container with its place and scale set afresh. An overlay
// without a MagicRevealController leaves magicController null, and the wand code then changes mode
// without revealing anything.
void PaintingScene::LoadMagicPage(Ref<SceneObject> magicGO) {
    if (!magicGO || !animationContainer) return;
    SceneObject& overlay = Clone(*magicGO, animationContainer->transform());
    overlay.transform().SetLocalPosition(kMagicOverlayPlace);
    overlay.transform().SetLocalScale({1, 1, 1});
    overlay.SetActive(true);
    magicWandOverlay = &overlay;
    magicController = overlay.GetComponent<MagicRevealController>();
}

// Puts the number overlay on the page, shows its toggle, then fills dataConfig with the regions
// read from the overlay. Region checks have this page's data once the last InitData has run.
Routine PaintingScene::LoadCBNPage(Ref<SceneObject> cbnGO) {
    if (!cbnGO || !paintCanvas) co_return;
    SceneObject& overlay = Clone(*cbnGO, paintCanvas->transform());
    overlay.transform().SetLocalScale({1, 1, 1});
    colorByNumbersOverlay = &overlay;
    if (const Ref<CBNZoomManager> zoom = overlay.GetComponent<CBNZoomManager>())
        zoom->SetHideableElementsCamera(canvasCamera);
    // Switched-off children are searched too, so a manager on a hidden part of the overlay is
    // still found.
    cbnElementStateManager = overlay.GetComponentInChildren<CBNElementStateManager>(Inactive::Include);
    if (cbnToggleButton) {
        cbnToggleButton->SetInteractable(true);
        cbnToggleButton->object().SetActive(true);
        if (const Ref<SceneObject> parent = cbnToggleButton->object().parent()) parent->SetActive(true);
    }
    const Ref<CBNDataGatherer> gatherer =
        cbnElementStateManager ? cbnElementStateManager->GetComponent<CBNDataGatherer>() : nullptr;
    const std::string page = Page();
    // With no gatherer there is nothing to wait for, and InitData works from what dataConfig
    // already holds.
    if (!gatherer) {
        if (dataConfig) dataConfig->InitData(page);
        co_return;
    }
    // The gatherer runs its own routine while this one looks once a frame for a result. An empty
    // list means it is not ready yet, and a gatherer that has become null ends the wait.
    gatherer->StartRoutine(gatherer->GatherData());
    while (gatherer && gatherer->cbnData.empty()) co_await NextFrame();
    // Checked again after the wait because PrepareToExit may have cleared dataConfig in the
    // meantime.
    if (!gatherer || !dataConfig) co_return;
    // The gathered regions are stored before InitData, so that it can find them under this page's
    // name.
    dataConfig->cbnData[page] = gatherer->cbnData;
    dataConfig->InitData(page);
}

// Adds the page's palette below the ones already listed and selects it. The button list is filled
// twice: first to find the lowest neighbour, then again once the new button is active and linked.
void PaintingScene::LoadCBNPalette(Ref<SceneObject> palette) {
    if (!palette || !paletteButtonGroup || !paletteButtonGroup->PaletteContent()) return;
    SceneObject& made = Clone(*palette, paletteButtonGroup->PaletteContent()->transform());
    // The clone takes the asset's own name because AutoSelect, at the end, picks a palette by
    // name.
    made.SetName(palette->name());
    paletteButtonGroup->fillPaletteButtons();
    const std::vector<Ref<PaletteSelectButton>>& buttons = paletteButtonGroup->paletteButtons;
    // Walks back from the end to the last active button that is not the new one, and places the
    // palette one step below it: a neighbour at y -166 puts it at -249. Index 0 is not tried, so
    // with no other match the palette keeps the place it was cloned with.
    for (int i = static_cast<int>(buttons.size()) - 1; i >= 1; --i) {
        if (!buttons[i] || &buttons[i]->object() == &made || !buttons[i]->object().activeSelf()) continue;
        const Vec3 above = buttons[i]->transform().localPosition();
        made.transform().SetLocalPosition({above.x, above.y - kCBNPaletteSpacing, above.z});
        break;
    }
    made.SetActive(true);
    // The button's links to the scene and its group are set before AutoSelect can make use of
    // them.
    if (const Ref<PaletteSelectButton> button = made.GetComponent<PaletteSelectButton>()) {
        button->paintingScene = this;
        button->buttonGroup = paletteButtonGroup;
    }
    paletteButtonGroup->fillPaletteButtons();
    paletteButtonGroup->AutoSelect(made.name());
}

void PaintingScene::CheckForTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && !tutorial->IsTutorialComplete("FirstPage")) tutorial->CheckForTutorial("FirstPage");
}

// A failed load is logged and the visit goes on; the overlay or palette is simply absent, and its
// users find null.
void PaintingScene::LoadingErrorCallback(const std::string& bundleName, const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(bundleName) + ": " + message);
}

void PaintingScene::ShowUIItem(SceneObject& item, float time) {
    // A hide still under way would switch the panel off as it ends.
    Tween::KillAll(item.transform());
    // HideUIItem leaves a panel at a scale of 0.01, so the opening size is set each time before
    // the panel is shown and grows to 1.
    item.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    item.SetActive(true);
    Tween::Scale(item.transform(), Vec3{1, 1, 1}, time).SetEase(Ease::OutElastic);
}

// Each animation's ending acts on its own item, however the animations of several items overlap.
void PaintingScene::HideUIItem(SceneObject& item, float time) {
    // The panel stays active while it shrinks and is switched off when the tween ends. The
    // callback carries its own reference to the item, which DeactivateObject checks before use.
    Tween::Scale(item.transform(), Vec3{0.01f, 0.01f, 0.01f}, time)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, hidden = Ref<SceneObject>(&item)] { DeactivateObject(hidden); }});
}

void PaintingScene::DeactivateObject(const Ref<SceneObject>& item) {
    if (item) item->SetActive(false);
}

// The bounce is a chain: half a second up to 1.07, half a second back to 1, then ResetItem writes
// exactly 1. Each step starts from the completion of the one before, so a tween that is killed
// ends the chain there.
void PaintingScene::BounceItemUp(SceneObject& item) {
    Tween::Scale(item.transform(), 1.07f, 0.5f)
        .SetEase(Ease::OutElastic)
        .OnComplete({this, [this, bounced = Ref<SceneObject>(&item)] { BounceItemDown(bounced); }});
}

void PaintingScene::BounceItemDown(const Ref<SceneObject>& item) {
    if (!item) return;
    Tween::Scale(item->transform(), Vec3{1, 1, 1}, 0.5f).SetEase(Ease::OutElastic).OnComplete({this, [this, item] {
                                                                                                   ResetItem(item);
                                                                                               }});
}

void PaintingScene::ResetItem(const Ref<SceneObject>& item) {
    if (item) item->transform().SetLocalScale({1, 1, 1});
}

void PaintingScene::BackButtonPressed() {
    PlaySound("BackButton");
    // The flag is set once a stroke starts or a tap is handled. An untouched page therefore leaves
    // at once, while a painted one asks first.
    if (dirtyFlag) {
        if (deleteConfirmation) ShowUIItem(*deleteConfirmation, 0.5f);
        return;
    }
    PrepareToExit();
    if (const Ref<MainManager> main = MainManager::Instance()) main->LoadScene("PropertySelection");
}

// Leaves without calling SaveIntoGallery, so this visit adds nothing to the gallery.
void PaintingScene::DeleteYesPressed() {
    PrepareToExit();
    PlaySound("YesButton");
    if (const Ref<MainManager> main = MainManager::Instance()) main->LoadScene("PropertySelection");
}

void PaintingScene::DeleteNoPressed() {
    PlaySound("CloseUI");
    if (deleteConfirmation) HideUIItem(*deleteConfirmation, 0.25f);
}

void PaintingScene::DoneButtonPressed() {
    // While a save is under way the panel must not open again; SavePainting clears the flag if the
    // save fails.
    if (exiting) return;
    PlaySound("DoneButton");
    if (doneConfirmation) ShowUIItem(*doneConfirmation, 0.5f);
}

void PaintingScene::DoneNoPressed() {
    PlaySound("CloseUI");
    if (doneConfirmation) HideUIItem(*doneConfirmation, 0.25f);
}

void PaintingScene::DoneYesPressed() {
    // A second tap while the first one saves would save the painting twice.
    if (std::exchange(exiting, true)) return;
    PlaySound("YesButton");
    // RenderPicture takes the view as it stands, so the page is centred and the numbers are hidden
    // first. The short delay lets both changes settle before SavePainting renders.
    CenterCamera();
    if (colorByNumbersOverlay) colorByNumbersOverlay->SetActive(false);
    Timer::After(0.1f, {this, &PaintingScene::SavePainting}, "SavePainting");
}

// Renders the canvas camera into a texture that the caller owns, or returns null without a camera.
// The camera's position and zoom are used as they are, so callers frame the page beforehand. The
// target, width rule and view rectangle are swapped for the render and put back straight after it,
// so the screen view is unchanged.
Owned<Texture> PaintingScene::RenderPicture() {
    if (!canvasCamera) return nullptr;
    const Ref<RenderTarget> target = RenderTarget::Create(kRenderWidth, kRenderHeight);
    const Ref<RenderTarget> usual = std::exchange(canvasCamera->targetTexture, target);
    // The picture frames the page by the view's own height, over the whole picture, whatever width and part of the
    // screen the screen's shape keeps for the view.
    const float keptWidth = std::exchange(canvasCamera->keepsWidthBelowAspect, 0.f);
    const Rect shownIn = std::exchange(canvasCamera->rect, Rect{0, 0, 1, 1});
    canvasCamera->Render();
    canvasCamera->rect = shownIn;
    canvasCamera->keepsWidthBelowAspect = keptWidth;
    canvasCamera->targetTexture = usual;
    // The pixels are taken out before the render target is destroyed. Full alpha keeps see-through
    // parts of the render from showing as holes in the saved picture.
    Bitmap picture = target->bitmap();
    for (Color32& pixel : picture.pixels()) pixel.a = 255;
    DestroyNow(target);
    Owned<Texture> made = MakeOwned<Texture>();
    made->SetBitmap(std::move(picture));
    Texture2DHelper::Crop(*made, static_cast<int>(kPictureCrop.x), static_cast<int>(kPictureCrop.y),
                          static_cast<int>(kPictureCrop.width), static_cast<int>(kPictureCrop.height));
    return made;
}

void PaintingScene::SavePainting() {
    // A failure undoes what DoneYesPressed changed: the flag is cleared and the numbers come back.
    if (!SaveIntoGallery()) {
        // Nothing is lost: the painting stays open, and Done can be tried again.
        exiting = false;
        if (colorByNumbersOverlay) colorByNumbersOverlay->SetActive(true);
        if (doneConfirmation) HideUIItem(*doneConfirmation, 0.25f);
        return;
    }
    Timer::After(0.3f, {this, &PaintingScene::ExitToGallery}, "ExitToGallery");
}

// Returns false when a write fails, which keeps the scene open. If the picture or a manager is
// missing there is no gallery entry to write, and the result is true so that the visit can still
// end.
bool PaintingScene::SaveIntoGallery() {
    const Ref<MainManager> main = MainManager::Instance();
    const Ref<FileManager> files = FileManager::Instance();
    const Owned<Texture> picture = RenderPicture();
    // The working image is written before it moves into the gallery, so the gallery keeps this visit's painting.
    try {
        if (camController) camController->SaveCanvas();
    } catch (const FileError& error) {
        Debug::LogWarning(std::string("The painting could not be saved: ") + error.what());
        return false;
    }
    if (!picture || !main || !files) return true;
    // An empty canvas file name or "prefill" means a new gallery entry; another name means an
    // earlier painting was reopened, and its entry is updated in place.
    const bool edits = !main->canvasSaveFile.empty() && main->canvasSaveFile != "prefill";
    if (edits) return files->UpdateEditToGallery(*picture, main->gallerySaveFile, main->canvasSaveFile);
    return !canvasController || files->SaveToGallery(*picture, canvasController->saveFilePath());
}

void PaintingScene::ExitToGallery() {
    // The references are released before the next scene is asked for, as on the other ways out.
    PrepareToExit();
    if (const Ref<MainManager> main = MainManager::Instance()) main->LoadScene("Gallery");
}

void PaintingScene::SavetoCameraRollPressed() {
    PlaySound("DoneButton");
    // The logo is switched on before the routine starts so that it can appear in the picture, and
    // off again once the picture has been taken.
    if (velmoraNowLogo) velmoraNowLogo->SetActive(true);
    StartRoutine(SaveToCameraRoll());
}

// Saves the opening view rather than the player's present one. It remembers the camera's place,
// turn and half-height, moves to the marker, waits a quarter of a second, renders, and hands the
// remembered values to RestoreCamera.
Routine PaintingScene::SaveToCameraRoll() {
    if (!canvasCamera) co_return;
    Transform& place = canvasCamera->transform();
    const Vec3 position = place.localPosition();
    const Quat rotation = place.localRotation();
    const float halfHeight = canvasCamera->orthographicSize;
    if (initialPaintingCamPos) {
        place.SetLocalPosition(initialPaintingCamPos->transform().localPosition());
        place.SetLocalRotation(initialPaintingCamPos->transform().localRotation());
    }
    canvasCamera->orthographicSize = initialScale;
    co_await Seconds(0.25f);
    if (const Owned<Texture> picture = RenderPicture()) {
        try {
            Gallery::SavePicture(*picture);
            Debug::LogWarning("Saved to camera roll: picture");
        } catch (const std::runtime_error& error) {
            // A refused or failed save is logged and goes no further, so the logo is still hidden
            // and the camera still restored.
            Debug::LogWarning(std::string("Error saving to camera roll: ") + error.what());
        }
    }
    if (velmoraNowLogo) velmoraNowLogo->SetActive(false);
    StartRoutine(RestoreCamera(position, rotation, halfHeight));
    if (doneConfirmation) HideUIItem(*doneConfirmation, 0.25f);
}

Routine PaintingScene::RestoreCamera(Vec3 position, Quat rotation, float halfHeight) {
    co_await Seconds(0.25f);
    // The camera is checked again because PrepareToExit may have dropped it during the wait.
    if (!canvasCamera) co_return;
    canvasCamera->transform().SetLocalPosition(position);
    canvasCamera->transform().SetLocalRotation(rotation);
    canvasCamera->orthographicSize = halfHeight;
}

// Lets go of everything the visit holds. Frames still run until the scene changes, and
// OnLateUpdate and ColorFeedback return early on the null members left here. Each way out calls it
// just before loading the next scene.
void PaintingScene::PrepareToExit() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) tutorial->PrepareToExit();
    scaleGesture = nullptr;
    panGesture = nullptr;
    tapGesture = nullptr;
    if (colorByNumbersOverlay) Destroy(colorByNumbersOverlay);
    if (magicWandOverlay) {
        // The controller is a component of the overlay, so its reference is dropped before the
        // overlay is destroyed.
        magicController = nullptr;
        Destroy(magicWandOverlay);
    }
    regionTexture = nullptr;
    // The brush and texture are cleared through lineConfig, so this has to come before lineConfig
    // itself is set to null further down.
    if (lineConfig) {
        lineConfig->brush = nullptr;
        lineConfig->texture = nullptr;
    }
    // The page takes no more paint in the frames before the scene goes.
    BlockDrawing(true);
    currentBrush = defaultBrush = stampBrush = eraserBrush = tintableBrush = nullptr;
    tintableTexture = nullptr;
    lineConfig = nullptr;
    camController = nullptr;
    canvasCamera = nullptr;
    canvasController = nullptr;
    if (dataConfig) dataConfig->Clear();
    dataConfig = nullptr;
    if (bucketGroup) bucketGroup->PrepareToExit();
    recentColors.clear();
    completedRegions.clear();
    // The page is unloaded while AppData can still name it; then the selection is cleared, and
    // OnCreate opens nothing until another page is selected.
    if (const Ref<AssetBundleColoringPageConfig> page = AppData::SelectedPageConfig()) page->UnloadConfig();
    AppData::SetSelectedPageConfig(nullptr);
    Debug::Log("PAINTING SCENE: PREPARE TO EXIT");
}

void PaintingScene::PlayUndoSound() {
    PlaySound("Undo" + std::to_string(undoCount));
    // Steps through the cues Undo1 to Undo6 and starts over: 5 % 6 + 1 gives 6, and 6 % 6 + 1
    // gives 1.
    undoCount = undoCount % kUndoSounds + 1;
}

// Steps the numbers back to match the canvas undo, using the states that HandleCBNRegionComplete
// adds.
void PaintingScene::UndoCBNState() {
    if (!colorByNumbersOverlay || !cbnElementStateManager) return;
    Debug::Log("UNDO CBN STATE");
    cbnElementStateManager->RevertElementStates();
}

void PaintingScene::ToggleCBNButton() {
    if (!colorByNumbersOverlay) return;
    const bool shown = !colorByNumbersOverlay->activeSelf();
    colorByNumbersOverlay->SetActive(shown);
    // The button's picture is white while the numbers show and fully transparent while they are
    // hidden, so it doubles as the on and off mark.
    if (cbnToggleButton && cbnToggleButton->targetGraphic)
        cbnToggleButton->targetGraphic->color = shown ? Color{1, 1, 1, 1} : Color{0, 0, 0, 0};
}

void PaintingScene::PrintCBNRegions() {
    std::string text = PaletteColorText(currentColor) + "#" + Strings::FirstFew(cbnRegions, "*");
    // The closing mark appears when there is at least one region, which makes an empty list easy
    // to tell in the log.
    if (!cbnRegions.empty()) text += "!";
    Debug::Log(text);
}

void PaintingScene::HandleCBNRegionComplete(bool /*complete*/, const std::string& color, const std::string& /*key*/) {
    // The state is added before the elements change, so reverting brings back how they looked
    // before this stroke. It is added even when the stroke hit no numbered region, which keeps the
    // states in step with the strokes.
    if (cbnElementStateManager) cbnElementStateManager->AddState();
    // An empty colour means there is no region to check. Otherwise the elements receive the
    // region's colour and the chosen one joined by "#": for "A" and "B" the message is "A#B".
    // Whether the region is complete is not used here; the comparison is left to the receivers.
    if (!color.empty() && colorByNumbersOverlay) {
        colorByNumbersOverlay->Broadcast("CheckElement", color + "#" + PaletteColorText(currentColor),
                                         Receiver::Optional);
    }
}

}  // namespace VelmoraColoring
