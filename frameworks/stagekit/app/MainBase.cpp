/*
 * Runs a game's main loop and turns hub events into calls on the derived game class. Creation
 * applies the profile and finds the canvas; the first frame sets up the screens and subscriptions
 * before it hands over to the game's `Start`. After that each frame raises the shared frame events
 * and calls `Update`. A failed scene load starts a routine that leads back to the menu.
 */
#include "frameworks/stagekit/app/MainBase.h"

#include "container/Debug.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace StageKit {
namespace {

constexpr std::string_view kPauseScreen = "ScreenPause";
constexpr float kMenuRetrySeconds = 3;

engine::PerLaunch<bool> isPaused;
engine::PerLaunch<MainBase::FrameEvents> frameEvents;

}  // namespace

bool MainBase::PAUSED() { return *isPaused; }

MainBase::FrameEvents& MainBase::Frame() { return *frameEvents; }

void MainBase::OnCreate() {
    Begin(MakeProfile());
    Debug::orvantLogger().SetEnabled(false);
    engine::Scenes::KeepAcrossLoads(object());
    mainCanvas = engine::SceneObject::Find("Main Canvas")->GetComponent<engine::Canvas>();
}

void MainBase::OnStart() {
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    ScreenManager::Init(*mainCanvas);
    Hub().eventFlow.Add(this, &MainBase::OnFlow);
    Hub().eventSceneLoaded.Add(this, &MainBase::OnSceneLoad);
    Hub().eventSceneLoadFailed.Add(this, [this](const std::string& bundle) { StartRoutine(ReturnToMenu(bundle)); });
    Start();
}

void MainBase::OnUpdate() {
    // Unscaled time goes on while the game is paused; `Time::Delta` is scaled, so `eventUpdate`
    // gets 0 then.
    const float dt = engine::Time::UnscaledDelta();
    Frame().eventUpdateUnscaledTime.Raise(dt);
    Frame().eventUpdate.Raise(engine::Time::Delta());
    Frame().eventUpdateDebug.Raise();
    Update(dt);
}

void MainBase::OnFlow(FLOW_EVENT event) {
    Debug::Log("FLOW " + NameOf(event));
    HandleFlowEvent(event);
}

bool MainBase::PauseWithScreen() {
    ScreenManager::OpenScreen(kPauseScreen);
    // `OpenScreen` returns no verdict, so the screen is looked up afterwards. Pausing without it
    // would stop time with no screen from which to resume.
    if (!ScreenManager::IsScreenOpen(kPauseScreen)) return false;
    SetPaused(true);
    return true;
}

void MainBase::ResumeFromScreen() {
    ScreenManager::CloseScreen(kPauseScreen);
    SetPaused(false);
}

void MainBase::SetPaused(bool paused) {
    *isPaused = paused;
    engine::Time::SetScale(paused ? 0 : 1);
}

// Takes the name by value, because the routine outlives the event call whose reference it was
// given.
engine::Routine MainBase::ReturnToMenu(std::string failedBundle) {
    // If the menu itself failed, no level has to be dropped, and the wait keeps a lasting failure
    // from retrying without pause.
    if (failedBundle == GameManager::Instance().StartBundle()) {
        co_await engine::RealSeconds(kMenuRetrySeconds);
    } else {
        // A load can fail inside the call that asks for it, while the game is still setting the level up.
        co_await engine::NextFrame();
        ScreenManager::CancelTransition();
        ScreenManager::CloseAllScreens();
        // A level may fail while the game is paused; this restores the time scale to 1 for the
        // menu.
        SetPaused(false);
        AbandonLevel();
    }
    GameManager::Instance().LoadMainScene();
}

}  // namespace StageKit
