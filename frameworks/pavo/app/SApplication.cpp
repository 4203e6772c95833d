/*
 * Runs a game from launch to teardown: it picks the profile, starts sound, obtains the game URL,
 * sets up the bundles and then drives the router and loader each frame. Control passes from
 * OnCreate and OnStart to SetGameURL, whose routine ends in OnABManagerInitialized and Init; Init
 * opens the preload screen, and OnAssetsLoadComplete hands the loaded resources on. The router,
 * loader and canvas are kept in one state per launch, which the static accessors read. They may be
 * absent early and late, so frame and input code tests for them.
 */
#include "frameworks/pavo/app/SApplication.h"

#include <cmath>

#include "container/Debug.h"
#include "frameworks/pavo/app/ProfileLibrary.h"
#include "frameworks/pavo/app/SceneVariants.h"
#include "frameworks/pavo/app/UrlProviders.h"
#include "frameworks/pavo/bundles/AssetBundleInitializer.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/CustomProperties.h"
#include "frameworks/pavo/display/EffectData.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/util/FPSCounter.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Shader.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasScaler.h"

namespace Pavo {
namespace {

using engine::Input;
using engine::Ref;
using engine::SceneObject;

constexpr float kMillisecondsPerSecond = 1000;

struct State {
    Ref<SApplication> instance;
    engine::Owned<SScreenManager> guiManager;
    engine::Owned<SLoaderManager> loaderManager;
    // Filled only where the profile has `usesSceneCanvas`; elsewhere canvas() asks the router.
    Ref<SceneObject> appCanvas;
    FPSCounter fpsCounter;
    SceneVariants sceneVariants;
    std::optional<float> maxStepMs;  ///< The game's own, in place of the profile's.
    bool showsCollisions = false;
    bool isBeingDestroyed = false;
};
engine::PerLaunch<State> state;

const AppTraits& Traits() { return CurrentProfile().app; }
const GameHooks& Game() { return CurrentProfile().game; }

void LogDevice() {
    const engine::Rect safe = engine::Screen::SafeArea();
    AppLog::Info("Device Model: " + AssetBundleManager::GetPlatformName());
    AppLog::Info("Device Graphics: OpenGL ES 3.0");
    AppLog::Info(fmt::format("Screen size: (width: {} height: {})", engine::Screen::Width(), engine::Screen::Height()));
    AppLog::Info(fmt::format("Safe area: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", safe.x, safe.y, safe.width,
                             safe.height));
}

// Called from OnStart in games without a scene canvas and from Init in all of them. The first call
// makes the router and later ones leave it alone.
void CreateRouter() {
    if (state->guiManager) return;
    AppLog::Assert(Game().makeRouter != nullptr, "The game's profile has no makeRouter.");
    state->guiManager = Game().makeRouter();
}

void AdoptSceneCanvas() {
    state->appCanvas = SceneObject::Find("AppCanvas");
    if (!state->appCanvas) return;
    if (const auto scaler = state->appCanvas->GetComponent<engine::CanvasScaler>())
        scaler->SetScreenMatch(engine::ScreenMatch::Expand);
}

/// A failure is logged, and does not keep teardown from its other steps.
template <class Service>
void FreeAndDrop(engine::Owned<Service>& service) {
    // The service is still reachable through the state while it frees itself, and is dropped only
    // afterwards. An empty one is skipped.
    if (service) engine::Guard(service.Get(), [&] { service->Free(); });
    service.Reset();
}

}  // namespace

// SetGameURL is registered by name beside the fields; it is where the bundle set-up begins.
void SApplication::Describe(engine::Type<SApplication>& type) {
    type.Field("profile", &SApplication::profile)
        .Field("loadLocalAssetBundles", &SApplication::loadLocalAssetBundles)
        .Field("isSandbox", &SApplication::isSandbox)
        .Field("simulateNotchArea", &SApplication::simulateNotchArea)
        .Field("preloadShaders", &SApplication::preloadShaders)
        .Field("additionalConfig", &SApplication::additionalConfig)
        .Method("SetGameURL", &SApplication::SetGameURL);
}

Ref<SApplication> SApplication::instance() { return state->instance; }
Ref<SScreenManager> SApplication::guiManager() { return state->guiManager; }
Ref<SLoaderManager> SApplication::loaderManager() { return state->loaderManager; }
bool SApplication::IsBeingDestroyed() { return state->isBeingDestroyed; }
// A value accepted by SetMaxDeltaTime wins over the profile's for the rest of the launch.
float SApplication::MAX_DELTA_TIME() { return state->maxStepMs.value_or(Traits().maxStepMs); }
void SApplication::SetMaxDeltaTime(float milliseconds) {
    // A configuration without the setting reads 0, which would stop the game's time for good.
    if (!(milliseconds > 0) || !std::isfinite(milliseconds)) {
        AppLog::Warn(fmt::format("The longest step must be a number of milliseconds above 0, not {}; it stays {}",
                                 milliseconds, MAX_DELTA_TIME()));
        return;
    }
    state->maxStepMs = milliseconds;
}
bool SApplication::SHOW_COLLISIONS() { return state->showsCollisions; }
void SApplication::ShowStageBackgroundObjects(bool show) { state->sceneVariants.ShowStageBackgroundObjects(show); }

// With a scene canvas this is the object found in Init, or null if the scene has none. Otherwise
// it is the router's canvas, or the router's container while there is no such canvas.
Ref<SceneObject> SApplication::canvas() {
    if (Traits().usesSceneCanvas) return state->appCanvas;
    if (!guiManager()) return nullptr;
    const Ref<DisplayObject> root = guiManager()->canvas();
    return root ? root->gameObject() : guiManager()->container();
}

// The flag flips even when there is no canvas yet. Inactive objects are included, so that those
// shown later agree with the flag.
void SApplication::toggleCollision() {
    state->showsCollisions = !state->showsCollisions;
    const Ref<SceneObject> root = canvas();
    if (!root) return;
    for (const auto& properties : root->GetComponentsInChildren<CustomProperties>(engine::Inactive::Include)) {
        if (properties->kinetra && properties->name().starts_with("KINETRA"))
            properties->kinetra->ShowCollision(SHOW_COLLISIONS());
    }
}

// Searches the shaders listed on the application object, skips empty entries and returns the first
// whose name matches exactly, or null.
Ref<engine::Shader> SApplication::GetShader(std::string_view shaderName) {
    if (!instance()) return nullptr;
    for (const Ref<engine::Shader>& shader : instance()->preloadShaders) {
        if (shader && shader->name() == shaderName) return shader;
    }
    return nullptr;
}

// Starting.

void SApplication::OnCreate() {
    // Has to come first, because Traits() and Game() read the current profile. An empty name
    // leaves the profile as it is, and an unregistered one throws.
    if (!profile.empty()) UseProfile(engine::Use<ProfileLibrary>().At(profile));
    state->instance = this;
    state->isBeingDestroyed = false;
    if (!Traits().swapsObjectsByAspect) return;
    // The scene's variants are collected again after each load, since a new scene brings new
    // objects. While this component is inactive or disabled the load is ignored.
    engine::Scenes::Loaded().Add(this, [this] {
        if (IsActiveAndEnabled()) state->sceneVariants.Collect();
    });
}

void SApplication::OnStart() {
    MeasureScreen();
    Warn(Traits().buildStamp);
    if (Traits().logsDevice) LogDevice();
    // Comes before the router is made, because it resets all sound state and would wipe out
    // anything a screen had set.
    StartSound();
    if (Traits().turnsOffTouchAsMouse) Input::SetTouchAsMouse(false);
    // Games with a scene canvas wait for Init, which adopts that canvas before it makes the
    // router.
    if (!Traits().usesSceneCanvas) CreateRouter();
    RequestGameURL();
    engine::Scenes::KeepAcrossLoads(object());
}

void SApplication::RequestGameURL() {
    const Ref<SceneObject> container = FindGameLoader();
    // Without a game loader in the scene, nothing is asked for and `loadLocalAssetBundles` keeps
    // its configured value.
    if (!container) return;
    loadLocalAssetBundles = false;
    // This object is passed along so that the receiver knows whom to answer.
    container->Broadcast("RequestGameURL", engine::Value::Of(Ref(object())));
}

void SApplication::SetGameURL(std::string url) {
    // Logged before the move below, which leaves `url` without a dependable value.
    Debug::Log("SetGameURL:" + engine::Strings::Excerpt(url));
    StartRoutine(AssetBundleInitializer::Initialize(std::move(url), loadLocalAssetBundles,
                                                    {this, &SApplication::OnABManagerInitialized}));
}

void SApplication::OnABManagerInitialized() {
    // Never released, which keeps the bundle for the whole launch.
    const std::string manifest = engine::Strings::Split(CurrentProfile().loader.manifestPath, '/').back();
    // The manifest's name is the last part of its path: "a/b/list" gives "list". Init follows
    // without waiting for this load.
    AssetBundleManager::LoadAssetAsync(AssetManager::GetBundleName(AssetType::INIT), manifest);
    Init();
}

void SApplication::Init() {
    if (Traits().usesSceneCanvas) AdoptSceneCanvas();
    CreateRouter();
    state->loaderManager = engine::MakeOwned<SLoaderManager>(CurrentProfile().loader.manifestPath, "json",
                                                             AssetManager::GetBundleName(AssetType::INIT));
    // Both callbacks are set before the preload screen opens, so a load that starts there already
    // has someone to report to.
    loaderManager()->OnCompleteCallback = {this, &SApplication::OnAssetsLoadComplete};
    loaderManager()->OnErrorCallback = {this, &SApplication::OnAssetsLoadError};
    guiManager()->GotoScreen(SScreenManager::GUI_LOADER_PRELOAD);
}

void SApplication::OnAssetsLoadComplete() {
    // The resources must be in their containers first, because BuildSoundTable and GetJSONData
    // look there.
    loaderManager()->DumpResourcesIntoContainers(resources());
    // BuildSoundTable returns true only on the call that builds the table, so the effects are
    // created once, however many loads complete.
    if (BuildSoundTable() && Traits().hasEffectTable) EffectData::Create(GetJSONData("config")["effects"]);
    // Told last, so that screens opened in response find sounds and effects ready.
    guiManager()->OnAssetsLoadComplete();
}

void SApplication::OnAssetsLoadError() { Error(Traits().loadErrorPrefix + loaderManager()->errorMessage); }

// Each frame.

void SApplication::OnUpdate() {
    // The full frame time goes to events, the frame counter and the sound manager; only the
    // router's step is limited. A frame of 0.2 s is 200 ms for them and 50 ms for the router under
    // the default limit.
    const float dt = engine::Time::Delta() * kMillisecondsPerSecond;
    if (Game().synchronizeEvents && guiManager()) Game().synchronizeEvents(dt);
    if (Traits().countsFrames) state->fpsCounter.Update(dt);
    if (Traits().sounds.stepsSoundManager && soundManager()) soundManager()->Update(dt);
    // Where frames are not counted, this passes on the counter's untouched value.
    if (guiManager()) guiManager()->UpdateFps(state->fpsCounter.currentFPS);
    // These games measure before input and screens are handled, so the frame works with the new
    // size. The others measure in OnLateUpdate, after it.
    if (Traits().followsOrientation) {
        FollowScreenSize();
        CheckScreenOrientation();
    }
    // Input goes ahead of the router's update, so a press acts on the same frame.
    CheckMouseState();
    if (loaderManager()) loaderManager()->Update();
    if (guiManager()) guiManager()->Update(std::min(dt, MAX_DELTA_TIME()));
}

void SApplication::OnLateUpdate() {
    if (!Traits().followsOrientation) FollowScreenSize();
}

void SApplication::OnGui() {
    if (Traits().forwardsGuiPass && guiManager()) guiManager()->OnGui();
}

void SApplication::FollowScreenSize() {
    // On mobile the size is not checked at all. Elsewhere the variants are fitted only when a new
    // size was taken over, not on each frame.
    if (!engine::Application::IsMobile() && CheckScreenResolution(simulateNotchArea)) state->sceneVariants.FitScreen();
}

void SApplication::CheckMouseState() {
    const bool isDown = Input::ButtonHeld("Fire1");
    const engine::Vec2 position = Input::MousePosition();
    // The exchange stores the new state and yields the old one, so a held button is reported once.
    // A press or release ends the call, and movement in that frame is not reported.
    if (std::exchange(m_lastWasDown, isDown) != isDown) return isDown ? OnMouseDown(position) : OnMouseUp(position);

    const bool hasMoved = Input::Axis("Mouse X") != 0 || Input::Axis("Mouse Y") != 0;
    const engine::Vec2 size = engine::Screen::Size();
    // Moves count only inside the screen: at a width of 1280, x may be 0 to just below 1280.
    // Presses and releases have no such test, so a drag that ends outside is still released.
    if (hasMoved && position.x >= 0 && position.x < size.x && position.y >= 0 && position.y < size.y)
        OnMouseMove(position);
}

void SApplication::OnMouseDown(engine::Vec2 position) {
    if (guiManager()) guiManager()->OnMouseDown(position);
}

void SApplication::OnMouseMove(engine::Vec2 position) {
    if (guiManager()) guiManager()->OnMouseMove(position);
}

void SApplication::OnMouseUp(engine::Vec2 position) {
    if (guiManager()) guiManager()->OnMouseUp(position);
}

// Teardown.

void SApplication::OnDestroy() {
    // Only the current instance may tear down. One that a later OnCreate has replaced would
    // otherwise free services now in use.
    if (instance() != this) return;
    // Set before anything is freed, so that code run by the steps below can tell. It stays true
    // until the next OnCreate.
    state->isBeingDestroyed = true;
    // The router goes first, while the loader, sound and bundles that its screens may use still
    // exist.
    FreeAndDrop(state->guiManager);
    FreeAndDrop(state->loaderManager);
    FreeSound();
    EffectData::Destroy();
    SAnimation::ClearStatics();
    // The game's own teardown runs under a guard and before the bundles are cleaned up, so it can
    // still reach their assets.
    if (Game().onTeardown) engine::Guard(this, Game().onTeardown);
    AssetBundleManager::CleanUp();
    // Undoes the change made in OnStart, since the input setting is not part of this state.
    if (Traits().turnsOffTouchAsMouse) Input::SetTouchAsMouse(true);
    // Cleared last, so that instance() works throughout the steps above.
    state->instance = nullptr;
}

}  // namespace Pavo
