#pragma once

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/AppScreen.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "platform/scene/Component.h"

namespace engine {
class Shader;
}

namespace Pavo {

class SLoaderManager;
class SScreenManager;

/// The component that runs a game. It asks the container for the game's URL, loads the bundle manifest, sends the
/// router to "gui_loader_preload", and from then on steps the loader and the router in every frame.
///
/// It is also the game's one door to the framework's services, each of which has a header of its own. They are static
/// and last for the launch, so they are safe to call at any time, teardown included.
///
///     SApplication::PlaySound("sfx_star");
///     title.SetText(SApplication::GetText("STR_TITLE"));
///     SApplication::guiManager()->GotoScreen("GuiMainMenu");
class SApplication final : public engine::Component,
                           public AppLog,
                           public AppResources,
                           public AppScreen,
                           public AppSounds {
public:
    static void Describe(engine::Type<SApplication>& type);

    // Each is absent before it is made and after teardown.
    static engine::Ref<SApplication> instance();
    static engine::Ref<SScreenManager> guiManager();
    static engine::Ref<SLoaderManager> loaderManager();
    /// The object that screens are put under.
    static engine::Ref<engine::SceneObject> canvas();

    /// True from the first step of teardown: screens freed now must not start to load or unload anything.
    static bool IsBeingDestroyed();

    /// The longest step that the router is given, in milliseconds.
    static float MAX_DELTA_TIME();
    static void SetMaxDeltaTime(float milliseconds);

    /// Whether clips tint their collision rectangles.
    static bool SHOW_COLLISIONS();
    static void toggleCollision();

    /// The one of `preloadShaders` that has this name. May be absent.
    static engine::Ref<engine::Shader> GetShader(std::string_view shaderName);
    /// Shows or hides the scenes' stage backgrounds; see `SceneVariants`.
    static void ShowStageBackgroundObjects(bool show);

    // These pass a position in screen pixels on to the router.
    static void OnMouseDown(engine::Vec2 position);
    static void OnMouseMove(engine::Vec2 position);
    static void OnMouseUp(engine::Vec2 position);

    /// Starts to load the bundle manifest from `url`. The container sends it.
    void SetGameURL(std::string url);
    /// Makes the loader manager and shows the first screen, once the bundle manifest is there.
    void Init();

    bool loadLocalAssetBundles = false;  ///< From the app's own files; never when there is a container.
    bool isSandbox = false;              ///< Texts under "Config/" come from the app's own files.
    bool simulateNotchArea = false;
    std::vector<engine::Ref<engine::Shader>> preloadShaders;
    engine::Ref<engine::Object> additionalConfig;  ///< A `ConfigSO`. May be absent.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGui() override;
    void OnDestroy() override;

    void RequestGameURL();
    void OnABManagerInitialized();
    void OnAssetsLoadComplete();
    void OnAssetsLoadError();
    void FollowScreenSize();
    void CheckMouseState();

    std::string profile;  ///< Set by the type name that the scene used.
    bool m_lastWasDown = false;
};

}  // namespace Pavo
