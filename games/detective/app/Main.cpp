/*
 * Drives the game from launch to menu to stage and back. Start subscribes to scene requests and
 * begins the first load. A request passes from LoadNewScene to the delayed LoadAfterAWhile, and
 * OnSceneLoad ends it by releasing the bundle left behind and, for the menu scene, opening a
 * screen. HandleFlowEvent separately turns flow events into screens opened or closed, or a mystery
 * quit. Two bundle names link the steps of a load: one is set when it begins, the other when it is
 * over.
 */
#include "games/detective/app/Main.h"

#include "container/Debug.h"
#include "container/Platform.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "frameworks/stagekit/sound/MuteSetting.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Strings.h"
#include "platform/devices/MotionSensors.h"
#include "platform/scene/Scenes.h"

namespace NivraOstrell {
namespace {

using QZV::Cloud;
using StageKit::GameManager;
using StageKit::ScreenManager;

constexpr float kSecondsOnTheMap = 2;

}  // namespace

void Main::Describe(engine::Type<Main>& type) { type.Field("isDebug", &Main::isDebug); }

void Main::OnCreate() {
    MainBase::OnCreate();
    engine::Gyroscope::SetEnabled(true);
}

StageKit::Profile Main::MakeProfile() const {
    return {.startBundleName = std::string(kMenu.bundle),
            .muteKey = std::string(kMuteKey),
            .wipeHalfSeconds = 0.32f,
            .waitsForGameUrl = true,
            .announcesStoreWrites = false,
            .reportsTapsAndDrags = true,
            .savesMuteOnToggle = true,
            .tintsSpriteRenderers = true,
            .logsVerbosely = true};
}

void Main::Start() {
    if (isDebug) Cloud::Set(CLOUD::BOOL_IS_DEBUG, true);
    Cloud::Set(CLOUD::BOOL_IS_FIRST_PLAY, true);
    StageKit::MuteSetting::Load();
    Mystery().Init();
    Events().eventNewScene.Add(this, &Main::LoadNewScene);

    GameManager& manager = GameManager::Instance();
    // Subscribed before either branch below starts anything, so a completion that comes at once
    // still finds its handler.
    manager.ABLoader().onInitCompleted.Add(this, [] { GameManager::Instance().LoadMainScene(); });
    if (isDebug) {
        manager.LoadMainScene();
    } else {
        manager.object().Broadcast("SetGameURL", OrvantContainer::AppPlatform::Platform::GameURL());
    }
}

void Main::HandleFlowEvent(FLOW_EVENT event) {
    using enum FLOW_EVENT;
    switch (event) {
        case SPLASH_PLAY: return ScreenManager::OpenScreen(SCREEN::LOADING, true);
        case GAMEPLAY_LOADING_COMPLETE: return ScreenManager::OpenScreen(SCREEN::GAMEPLAY, true, true);
        case GAMEPLAY_PAUSE: PauseWithScreen(); return;
        case PAUSE_RESUME_GAME: return ResumeFromScreen();
        case PAUSE_EXIT_GAME: ResumeFromScreen(); return Mystery().QuitToMenu();
        case GAMEPLAY_WIN:
        case GAMEPLAY_LOSE: return ScreenManager::CloseAllScreens();
        default: return;
    }
}

void Main::LoadNewScene(const std::string& scene, const std::string& bundle, bool /*additive*/) {
    Debug::Log("ASSET BUNDLE - LOADING: " + engine::Strings::Excerpt(scene));
    StartRoutine(LoadAfterAWhile(scene, bundle));
}

// Takes both names by value: the coroutine outlives the call that started it, and references to
// the event's arguments could dangle after the wait.
engine::Routine Main::LoadAfterAWhile(std::string scene, std::string bundle) {
    co_await engine::Seconds(kSecondsOnTheMap);
    // The debug branch leaves currentSceneBundle alone, so OnSceneLoad sees no change of bundle
    // and unloads nothing.
    if (Cloud::GetBool(CLOUD::BOOL_IS_DEBUG)) {
        engine::Scenes::Load(scene, engine::LoadMode::Additive);
    } else {
        currentSceneBundle = bundle;
        GameManager::Instance().LoadScene(bundle, scene);
    }
}

void Main::OnSceneLoad(const std::string& scene) {
    Debug::Log("ASSET BUNDLE - load complete");
    // After the first menu load, left is empty and nothing is released. When a stage from bundle B
    // follows, left is the menu's bundle and is unloaded, while B becomes the previous one. Two
    // scenes in a row from the same bundle keep it loaded.
    const std::string left = std::exchange(previousSceneBundle, currentSceneBundle);
    if (!left.empty() && left != currentSceneBundle) {
        Debug::Log("ASSET BUNDLE - UNLOADING: " + engine::Strings::Excerpt(left));
        GameManager::Instance().UnloadScene(left);
    }
    if (scene == SCENE::MENU) OpenMenu();
}

void Main::OpenMenu() {
    // Left open, it would merely come to the top at the next mystery: with a stale marker, and the home screen alive.
    if (ScreenManager::IsScreenOpen(SCREEN::LOADING)) ScreenManager::CloseScreen(SCREEN::LOADING);
    // Start sets this flag, so the splash comes first until something clears it; later visits go
    // straight to the home screen.
    if (!Cloud::GetBool(CLOUD::BOOL_IS_FIRST_PLAY)) return ScreenManager::OpenScreen(SCREEN::HOME);
    ScreenManager::OpenScreen(SCREEN::SPLASH);
    NivraSoundManager::PlaySplashVO();
}

}  // namespace NivraOstrell
