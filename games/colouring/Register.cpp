/*
 * Makes the colouring game known to the engine: it declares the records the game keeps in storage,
 * then adds its component types to the registry. The declarations are static calls and need no
 * component to exist yet. The calls to Add only split one long list into related groups.
 */
#include "games/colouring/Register.h"

#include "games/colouring/app/ABSceneLoader.h"
#include "games/colouring/app/Loader.h"
#include "games/colouring/app/LoadingUIHandler.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/audio/AudioManager.h"
#include "games/colouring/carousel/CarouselView.h"
#include "games/colouring/cbn/ColourByNumber.h"
#include "games/colouring/data/AssetBundleColoringPageConfig.h"
#include "games/colouring/data/DataConfig.h"
#include "games/colouring/files/FileManager.h"
#include "games/colouring/gallery/GalleryScene.h"
#include "games/colouring/magic/MagicReveal.h"
#include "games/colouring/paint/Brush.h"
#include "games/colouring/paint/PaintCanvas.h"
#include "games/colouring/paint/ScreenCameraController.h"
#include "games/colouring/painting/AquaBlush.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/FranchiseAssets.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/painting/Styles.h"
#include "games/colouring/painting/TutorialManager.h"
#include "games/colouring/selection/PropertyAnimator.h"
#include "games/colouring/selection/SelectionScene.h"
#include "games/colouring/textures/Texture2DHelper.h"

// A new component class of this game has to be added to one of these groups, and a class that
// keeps its own stored records also needs its declaration among the calls at the top.
void VelmoraColoring::Register(engine::TypeRegistry& types) {
    // AudioManager declares the number kept under "AudioMuted", the same key that its mute switch
    // reads and writes.
    AudioManager::DeclareStoredRecords();
    FileManager::DeclareStoredRecords();
    FloodFill::DeclareStoredRecords();
    TutorialManager::DeclareStoredRecords();
    // ComponentBase comes ahead of SceneBase and AudioManager, whose Describe functions name it as
    // their base.
    types
        .Add<ComponentBase, SceneBase, MainManager, ABSceneLoader, Loader, LoaderScene, VersionNum, LoadingUIHandler>();
    types.Add<AudioManager, AudioConfig, MuteButton, FileManager, DataConfig, AssetBundleColoringPageConfig>();
    types.Add<GalleryScene, GalleryItemButton, GalleryItemCloseButton>();
    types.Add<SelectionScene, PropertySelectionScene, PageSelectionScene, PropertyAnimator, PageSelectionItem,
              PropertySelectButton, PropertyBGStillImage>();
    // These types live in the Vexlo namespace, so they need the qualifier here.
    types.Add<Vexlo::CarouselView, Vexlo::CarouselItem, Vexlo::DeviceOrientation>();
    types.Add<Brush, LineConfig, PaintCanvas, ScreenCameraController>();
    types.Add<PaintingScene, AquaBlush, DrawingSparkle, ColorButton, ColorButtonGroup, PaletteSelectButton,
              PaletteButtonGroup, RecentColorsDisplay, SwatchManager>();
    types.Add<StyleButton, StyleButtonGroup, BrushSelector_OptionsPositioning, ShowNewBrushes, ButtonAnimator>();
    types.Add<TutorialManager, TutorialEventEmitter, MagicElement, MagicMultiElement, MagicRevealController>();
    types.Add<CBNElement, CBNElementStateManager, CBNZoomManager, CBNDataGatherer, CBNScrollview, CBNAutoColorTool>();
    types.Add<FloodFill, PaintingIpLoader, VideoLoader, CameraStampManager, PhotoButton>();
}
