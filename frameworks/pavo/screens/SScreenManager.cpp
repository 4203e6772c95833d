/*
 * Holds a game's current screen and passes the application's frame, pointer, orientation and
 * resolution events to it, ignoring them while there is none. The constructor registers the router
 * in liveRouter and builds the root canvas that ScreenTraits asks for. GotoScreen only frees the
 * old screen and notes the new id; the game's override then makes the next one. Free closes the
 * router down and takes it out of liveRouter.
 */
#include "frameworks/pavo/screens/SScreenManager.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/input/PointerInputModuleV2.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/tween/Tween.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Pointers.h"
#include "platform/ui/Raycaster.h"

namespace Pavo {
namespace {

using engine::Owned;
using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

constexpr float kPlaneDistance = 10;
constexpr int kDragThresholdPixels = 5;

// The constructor overwrites this, so the router made last is the live one.
engine::PerLaunch<Ref<SScreenManager>> liveRouter;

void LogValue(const std::string& label, float value) { SApplication::Info(label + engine::Strings::Of(value)); }

}  // namespace

SScreenManager::SScreenManager() {
    *liveRouter = this;
    using RouterCanvas = ScreenTraits::RouterCanvas;
    switch (ScreenTraits::Current().routerCanvas) {
        // Nothing is built here; the game's router has to make its own container.
        case RouterCanvas::Own: break;
        case RouterCanvas::UiRoot: BuildUiRoot(); break;
        case RouterCanvas::Expanding: BuildExpandingCanvas(); break;
        case RouterCanvas::ExpandingUiRoot: BuildExpandingUiRoot(); break;
    }
}

Ref<SScreenManager> SScreenManager::instance() { return liveRouter.Exists() ? *liveRouter : nullptr; }

bool SScreenManager::GroupsLoaded(const std::vector<std::string>& groups) {
    return SApplication::loaderManager()->CheckBundlesLoaded(groups);
}

bool SScreenManager::SceneLoaded(const std::string& name) {
    const Ref<engine::Scene> scene = engine::Scenes::Find(name);
    return scene && scene->IsLoaded();
}

void SScreenManager::BuildUiRoot() {
    // Without this object m_camera stays empty, and Free then has no camera to switch on again.
    if (const Ref<SceneObject> camera = SceneObject::Find("DefaultCamera")) {
        m_camera = camera->GetComponent<engine::Camera>();
    }
    LogValue("SApplication.width: ", SApplication::width());
    LogValue("SApplication.height: ", SApplication::height());
    LogValue("Screen.width: ", engine::Screen::Size().x);
    LogValue("Screen.height: ", engine::Screen::Size().y);
    LogValue("SApplication.relativeWidth: ", SApplication::relativeWidth());
    LogValue("SApplication.relativeHeight: ", SApplication::relativeHeight());

    // Each call also writes m_canvasOffset, but from the same reference and screen sizes, so the
    // three agree.
    SetupDisplayObject(m_hudContainer);
    SetupDisplayObject(m_mainContainer);
    SetupDisplayObject(m_secondaryContainer);

    engine::Pointers::SetDragThreshold(kDragThresholdPixels);
    // The module sits on a child of the main container, which therefore has to exist by now.
    m_input = m_mainContainer->gameObject()->AddChild("EventSystem").AddComponent<PointerInputModuleV2>();

    m_canvas = engine::MakeOwned<DisplayObject>("MainCanvas");
    m_hudContainer->AddChild(*m_canvas);
    // Moves the origin from the middle to the corner: for a reference area of 1920 by 1080 the
    // canvas goes to (-960, -540), and a child at (0, 0) lies at the top left.
    m_canvas->SetPosition(-SApplication::halftWidth(), -SApplication::halfHeight());
}

void SScreenManager::BuildExpandingCanvas() {
    const MainCanvasTraits& traits = ScreenTraits::Current().mainCanvas;
    // Only m_expandingCanvas is set on this path, not m_mainContainer, m_canvas or m_input.
    // container() therefore falls through to this object, and canvas() and StdInput() have nothing
    // to give.
    m_expandingCanvas = SceneObject::Create("MainCanvas");
    m_expandingCanvas->SetLayer(traits.layer);
    engine::Canvas& canvas = m_expandingCanvas->AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::Camera);
    canvas.SetWorldCamera(engine::Camera::Main());
    canvas.SetPlaneDistance(traits.planeDistance);
    canvas.sortingOrder = traits.sortingOrder;

    engine::CanvasScaler& scaler = m_expandingCanvas->AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({SApplication::width(), SApplication::height()});
    scaler.SetScreenMatch(engine::ScreenMatch::Expand);
    m_expandingCanvas->AddComponent<engine::GraphicRaycaster>();
    engine::Pointers::SetDragThreshold(kDragThresholdPixels);
}

void SScreenManager::BuildExpandingUiRoot() {
    m_mainContainer = engine::MakeOwned<DisplayObject>("KORVANE_PAVO");
    SceneObject& root = *m_mainContainer->gameObject();
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    // With no main camera the canvas keeps its default render mode and m_camera stays empty.
    // SetupDisplayObject is not used on this path, so m_canvasOffset is not worked out either.
    if (const Ref<engine::Camera> main = engine::Camera::Main()) {
        m_camera = main;
        canvas.SetRenderMode(engine::RenderMode::Camera);
        canvas.SetWorldCamera(*main);
        canvas.SetPlaneDistance(kPlaneDistance);
    }
    engine::CanvasScaler& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution({SApplication::width(), SApplication::height()});
    scaler.SetScreenMatch(engine::ScreenMatch::Expand);
    root.AddComponent<engine::GraphicRaycaster>();
    m_input = root.AddChild("EventSystem").AddComponent<PointerInputModuleV2>();
    engine::Pointers::SetDragThreshold(kDragThresholdPixels);

    m_canvas = engine::MakeOwned<DisplayObject>("MainCanvas");
    m_mainContainer->AddChild(*m_canvas);
    m_canvas->SetPosition(-SApplication::halftWidth(), -SApplication::halfHeight());
}

void SScreenManager::SetupDisplayObject(Owned<DisplayObject>& root) {
    const Vec2 reference{SApplication::width(), SApplication::height()};
    const Vec2 screen = engine::Screen::Size();
    // Width decides when the reference area is at least as wide in shape as the screen. The floor
    // of 1 means that a portrait reference goes by height on whatever screen.
    const bool matchesWidth = reference.x / reference.y >= std::max(engine::Screen::Aspect(), 1.f);

    root = engine::MakeOwned<DisplayObject>("KORVANE_PAVO");
    SceneObject& object = *root->gameObject();
    engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::Camera);
    canvas.SetPlaneDistance(kPlaneDistance);
    engine::CanvasScaler& scaler = object.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(reference);
    // 0 scales by width and 1 by height, in step with the `scale` worked out below.
    scaler.SetMatch(matchesWidth ? 0 : 1);
    object.AddComponent<engine::GraphicRaycaster>();

    const float scale = matchesWidth ? screen.x / reference.x : screen.y / reference.y;
    // Half of what the scaled area leaves over. A 1920 by 1080 reference on a 2048 by 1536 screen
    // matches width: the scale is about 1.067, the area 2048 by 1152, and the offset (0, 192). On
    // 2340 by 1080 it matches height, with scale 1 and offset (210, 0).
    m_canvasOffset = (screen - reference * scale) * 0.5f;
    LogValue("canvasScale: ", scale);
    LogValue("canvasOffsetX: ", m_canvasOffset.x);
    LogValue("canvasOffsetY: ", m_canvasOffset.y);
}

Ref<SceneObject> SScreenManager::container() const {
    if (m_mainContainer) return m_mainContainer->gameObject();
    if (m_expandingCanvas) return m_expandingCanvas;
    // Null here means that the router has no container and the profile does not use the scene's
    // canvas either.
    return CurrentProfile().app.usesSceneCanvas ? SApplication::canvas() : nullptr;
}

// Needs m_canvas, so it may be called only after a build step that makes it.
float SScreenManager::canvasScale() const { return m_canvas->gameObject()->transform().localScale().x; }

void SScreenManager::GotoScreen(const std::string& id) {
    // `id` may be a member of the screen that goes, which lasts to the end of the frame.
    if (const Ref<SScreen> old = m_currentScreen) {
        // The old screen lasts to the end of the frame, so games that ask for it have it taken out
        // of the container before the new one goes in.
        if (ScreenTraits::Current().detachesScreens) old->SetParent(nullptr, true);
        old->Free();
    }
    // Until here m_currentScreen and the stored name still describe the old screen, also for code
    // that runs inside its Free. Afterwards there is none, and events are ignored until an
    // override sets one.
    m_currentScreen.Reset();
    m_currentScreenName = id;
    SApplication::Info("SScreenManager::GotoScreen(): Next screen: [" + engine::Strings::Excerpt(id) + "].");
}

void SScreenManager::Update(float dt) {
    // Read once, so that both keyboard tests below agree and keys are handled at most once a
    // frame. If the keyboard step changes the screen, the new one already gets this frame's
    // Update.
    const bool keyboardFirst = ScreenTraits::Current().keyboardFirst;
    if (ScreenTraits::Current().ticksTweens) Tween::TickTweens(dt);
    // Each step may change the screen.
    if (m_currentScreen && keyboardFirst) m_currentScreen->HandleKeyboardEvents();
    if (m_currentScreen) m_currentScreen->Update(dt);
    if (m_currentScreen && !keyboardFirst) m_currentScreen->HandleKeyboardEvents();
}

void SScreenManager::OnMouseDown(Vec2 position) {
    if (m_currentScreen) m_currentScreen->OnMouseDown(position);
}

void SScreenManager::OnMouseMove(Vec2 position) {
    if (m_currentScreen) m_currentScreen->OnMouseMove(position);
}

void SScreenManager::OnMouseUp(Vec2 position) {
    if (m_currentScreen) m_currentScreen->OnMouseUp(position);
}

void SScreenManager::OnAssetsLoadComplete() {
    if (m_currentScreen) m_currentScreen->OnAssetsLoadComplete();
}

void SScreenManager::OnScreenOrientationChanged(int orientation) {
    SApplication::Info("SScreenManager::OnScreenOrientationChanged() - " + std::to_string(orientation));
    if (m_currentScreen) m_currentScreen->OnChangeOrientation(orientation);
}

void SScreenManager::OnScreenResolutionChanged(int width, int height) {
    SApplication::Info("SScreenManager::OnScreenResolutionChanged() - w:" + std::to_string(width) +
                       " h:" + std::to_string(height));
    if (m_currentScreen) m_currentScreen->OnChangeResolution(width, height);
}

void SScreenManager::OnGui() {
    if (m_currentScreen) m_currentScreen->OnGui();
}

void SScreenManager::Free() {
    // The exchange empties m_camera, so a second call does not switch the camera on again.
    if (const Ref<engine::Camera> camera = std::exchange(m_camera, nullptr)) camera->object().SetActive(true);
    try {
        if (m_currentScreen) m_currentScreen->Free();
    } catch (const std::exception& error) {
        // When the traits do not guard, the exception goes to the caller and the steps after the
        // handler do not run. Otherwise it is logged and the shutdown continues.
        if (!ScreenTraits::Current().guardsFree) throw;
        SApplication::Error(error.what());
    }
    m_currentScreen.Reset();
    // A newer router may have taken the slot in the meantime; clearing it regardless would make
    // that one unreachable through instance().
    if (instance() == this) *liveRouter = nullptr;
}

}  // namespace Pavo
