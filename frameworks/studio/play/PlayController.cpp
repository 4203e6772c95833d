/*
 * Decides between AR play and play on the screen, then times absences from the app. `ChooseArPlay`
 * sets `arSupported`, and the two pause handlers do nothing unless both it and `allowAppReset` are
 * true, so a player without AR is not sent back to Home.
 */
#include "frameworks/studio/play/PlayController.h"

#include "container/Debug.h"
#include "platform/core/Time.h"
#include "platform/devices/ar/ArSession.h"

namespace Studio {

using namespace engine;

void PlayController::Describe(Type<PlayController>& type) {
    type.Field("allowAppReset", &PlayController::allowAppReset)
        .Field("elapsedTimeOutsideOfApp", &PlayController::elapsedTimeOutsideOfApp)
        .Method("ExitApplication", &PlayController::ExitApplication)
        .Method("EnterApplication", &PlayController::EnterApplication);
}

bool PlayController::PlaysWithoutCamera(bool prefersNoCamera) {
    if (!prefersNoCamera) return false;
    Debug::Log("Don't load AR, player prefers no AR");
    CancelARMode();
    return true;
}

bool PlayController::ChooseArPlay() {
    arSupported = ArSession::State() != ArState::Unsupported;
    if (!arSupported) {
        Debug::Log("AR is not supported");
        CancelARMode();
        return false;
    }
    Debug::Log("AR is supported!");
    return true;
}

void PlayController::OnApplicationPause(bool paused) { paused ? ExitApplication() : EnterApplication(); }

void PlayController::ExitApplication() {
    if (allowAppReset && arSupported) lastTimeInterval = static_cast<float>(Time::RealNow());
}

void PlayController::EnterApplication() {
    if (!allowAppReset || !arSupported) return;
    const auto now = static_cast<float>(Time::RealNow());
    // The time away must exceed the limit: left at 100 s with the default 4, a return at 104 stays
    // and one at 105 loads Home.
    if (now <= lastTimeInterval + elapsedTimeOutsideOfApp) return;
    Debug::Log("Too much time spent outside of the app!! Resetting back to Home scene.");
    // Restarting the count keeps a second call soon after from loading Home again.
    lastTimeInterval = now;
    LoadHome();
}

}  // namespace Studio
