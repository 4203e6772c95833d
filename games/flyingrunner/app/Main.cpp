/*
 * Ties the framework's callbacks to the flow of the game. The opening of the loading screen builds
 * a world, the end of loading leads to the video on a first play or else straight into the level,
 * and leaving a level destroys the world and loads the menu scene. Update and OnLateUpdate drive
 * the world while there is one. Steps that must not be lost to a screen wipe go through AfterWipe,
 * which keeps a single step for Update to try again.
 */
#include "games/flyingrunner/app/Main.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/world/World.h"
#include "platform/render/Shader.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;
using StageKit::GameManager;
using StageKit::ScreenManager;

namespace {

constexpr std::string_view kMenuScene = "menu";

// Compares whole names, so with enough levels "level1" matches but "level01" and "level1b" do not.
bool IsLevelScene(const std::string& scene) {
    for (int number = 1; number <= kLevelCount; ++number) {
        if (scene == "level" + std::to_string(number)) return true;
    }
    return false;
}

void WipeOver(std::string_view screen) { ScreenManager::OpenScreen(screen, true, false); }
void WipeTo(std::string_view screen) { ScreenManager::OpenScreen(screen, true, true); }

}  // namespace

StageKit::Profile Main::MakeProfile() const {
    return {.startBundleName = "jetvane_menu", .muteKey = std::string(kMuteKey)};
}

void Main::Start() {
    Events().eventLoadingScreenOpen.Add(this, &Main::BuildWorld);
    Events().eventVideoComplete.Add(this, &Main::OnVideoComplete);
    // The defaults come before the load, because Load replaces INT_NEXT_LEVEL with the stored
    // progress and would otherwise be overwritten with 0.
    SetDefaults();
    PlayerData::Load();
    GameManager::Instance().ABLoader().onInitCompleted.Add(this, [] { GameManager::Instance().LoadMainScene(); });
}

void Main::SetDefaults() {
    Cloud::Set(CLOUD::BOOL_FIRST_PLAY, true);
    Cloud::Set(CLOUD::BOOL_DRAIN_PLAYER_ENERGY, false);
    Cloud::Set(CLOUD::INT_SCORE, 0);
    Cloud::Set(CLOUD::INT_NEXT_LEVEL, 0);
    Cloud::Set(CLOUD::FLOAT_POWERUP_DURATION, 0.f);
}

void Main::Update(float unscaledDt) {
    // The step is taken out before it is tried: if the wipe is still running, AfterWipe stores it
    // again for the next frame, and a step that runs may itself leave a new one waiting.
    if (waitingStep) AfterWipe(std::exchange(waitingStep, nullptr));
    if (currentWorld && !PAUSED()) currentWorld->Update(unscaledDt);
}

void Main::OnLateUpdate() {
    // Unlike Update, this also runs while the game is paused.
    if (currentWorld) currentWorld->LateUpdate();
}

void Main::HandleFlowEvent(FLOW_EVENT event) {
    using enum FLOW_EVENT;
    switch (event) {
        case SPLASH_PLAY: return ScreenManager::OpenScreen(SCREEN::LOADING);
        case GAMEPLAY_LOADING_COMPLETE: return AfterWipe({this, &Main::OnLoadingComplete});
        case GAMEPLAY_PAUSE: PauseWithScreen(); return;
        case PAUSE_RESUME_GAME: return ResumeFromScreen();
        case PAUSE_EXIT_GAME:
        case LEVEL_COMPLETE_CONTINUE: return ExitToMainMenu();
        case GAMEPLAY_WIN:
        case GAMEPLAY_LOSE: ScreenManager::CloseAllScreens(); return ScreenManager::OpenScreen(SCREEN::LEVEL_COMPLETE);
        case LEVEL_SELECT_OPEN: return WipeTo(SCREEN::LEVEL_SELECT);
        case UPGRADE_OPEN: return WipeOver(SCREEN::UPGRADE);
        case UPGRADE_CLOSE: return ScreenManager::CloseScreen(SCREEN::UPGRADE, true);
    }
}

void Main::OnSceneLoad(const std::string& scene) {
    if (scene == kMenuScene) {
        JetvaneSoundManager::PlayLoop("Main_menu_loop");
        AfterWipe({this, &Main::OpenMenu});
    } else if (currentWorld && IsLevelScene(scene)) {
        currentWorld->StartGame();
    }
}

// The splash screen is for the first arrival only; after a level has been left, the menu opens at
// the level selection.
void Main::OpenMenu() { WipeOver(hasLeftALevel ? SCREEN::LEVEL_SELECT : SCREEN::SPLASH); }

void Main::BuildWorld() {
    // The value is global to the shaders and does not go away with a world, so a 1 left by the
    // last level would carry over into this one.
    Shader::Globals().SetFloat(kObstacleEffect, 0);
    DestroyWorld();
    currentWorld = MakeOwned<World>();
    currentWorld->Load();
}

void Main::DestroyWorld() {
    if (currentWorld) currentWorld->Dispose();
    currentWorld.Reset();
}

void Main::OnLoadingComplete() {
    if (Cloud::GetBool(CLOUD::BOOL_FIRST_PLAY)) return WipeOver(SCREEN::VIDEO);
    BeginLevel();
}

void Main::BeginLevel() {
    // The world can be gone by the time a delayed step or the end of the video leads here.
    if (!currentWorld) return;
    currentWorld->DoIntro();
    WipeTo(SCREEN::GAMEPLAY);
}

void Main::AbandonLevel() {
    hasLeftALevel = true;
    // A step still waiting belongs to the level being left and must not run after its world is
    // destroyed.
    waitingStep = nullptr;
    DestroyWorld();
}

void Main::ExitToMainMenu() {
    ScreenManager::CloseAllScreens();
    SetPaused(false);
    // Done before the menu scene loads, since loading it can leave OpenMenu waiting, which
    // AbandonLevel would discard, and OpenMenu reads the flag set there.
    AbandonLevel();
    GameManager::Instance().LoadMainScene();
}

void Main::AfterWipe(Callback<> step) {
    if (ScreenManager::IsInTransition()) {
        // There is room for one step, so a later one replaces an earlier one that is still
        // waiting.
        waitingStep = std::move(step);
    } else {
        step();
    }
}

}  // namespace Jetvane
