/*
 * Settles whether the game plays with the camera, then loads the play scene. Two of the screens
 * follow the studio's flow, which calls the overrides here; the third is a diagnostic screen that
 * shows the AR state and offers both ways on. A refusal travels to the play scene as
 * `preferNoCamera` on the game manager.
 */
#include "games/portals/camerapermissions/CameraPermissions.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/devices/ar/ArSession.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kPause = 0.5f;

// Without a manager the choice isn't kept, yet the callers' scene change still goes ahead.
void PreferNoCameraOnManager() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->preferNoCamera = true;
}

void LogState() { Debug::Log(fmt::format("AR session state: {}", NameOf(ArSession::State()))); }

/// What the diagnostic screen says of the phone's AR.
std::string_view AvailabilityText(ArState state) {
    switch (state) {
        case ArState::NeedsInstall: return "Supported, not installed, requesting installation";
        case ArState::Installing: return "Supported apk installing";
        case ArState::Ready: return "Supported and installed";
        // Any state not named above gets this text, not just an unsupported phone.
        default: return "Unsupported Device Not Capable";
    }
}
}  // namespace

void CameraPermissionsController::Describe(Type<CameraPermissionsController>& type) {
    type.Base<Studio::CameraPermissionsController>().Field("playScene", &CameraPermissionsController::playScene);
}

CameraPermissionsController::CameraPermissionsController()
    : Studio::CameraPermissionsController({.pauseBeforeAsking = kPause, .noArMeansNoCamera = true}) {}

// The studio's flow doesn't start by itself here; Begin sets it going.
void CameraPermissionsController::OnStart() { Begin(); }

void CameraPermissionsController::PreferNoCamera() { PreferNoCameraOnManager(); }

void CameraPermissionsController::LoadPlayScene() { SceneController::LoadScene(playScene); }

void CamPermissions::Describe(Type<CamPermissions>& type) {
    type.Base<Studio::CamPermissions>().Field("playScene", &CamPermissions::playScene);
}

void CamPermissions::OnStart() { Begin(); }

void CamPermissions::PreferNoCamera() { PreferNoCameraOnManager(); }

void CamPermissions::LoadPlayScene() { SceneController::LoadScene(playScene); }

// Only counts the choice. It is the counterpart of the "AR" mode event that is sent once a world
// has been placed.
void CamPermissions::ChoseNonArPlay() { Analytics::TrackEvent(Analytics::EventType::Mode, "Non-AR"); }

void AndroidCameraPermissions::Describe(Type<AndroidCameraPermissions>& type) {
    type.Field("messagePanel", &AndroidCameraPermissions::messagePanel)
        .Field("playScene", &AndroidCameraPermissions::playScene)
        .Field("outputText", &AndroidCameraPermissions::outputText)
        .Method("LoadNonARScene", &AndroidCameraPermissions::LoadNonARScene)
        .Method("LoadARScene", &AndroidCameraPermissions::LoadARScene);
}

void AndroidCameraPermissions::OnStart() { StartRoutine(CheckAvailability(), "CheckAvailability"); }

// The check is awaited only while availability is unknown. The text must be set after it, as the
// state may change during the wait; the two log entries show it before and after.
Routine AndroidCameraPermissions::CheckAvailability() {
    LogState();
    if (Studio::ArAvailabilityUnknown()) co_await ArSession::CheckAvailability();
    LogState();
    Common::SetText(outputText, std::string(AvailabilityText(ArSession::State())));
}

void AndroidCameraPermissions::LoadNonARScene() {
    // Set before the load, so that the flag is in place when the play scene starts.
    PreferNoCameraOnManager();
    SceneController::LoadScene(playScene);
}

// Loads the same scene as the other button; the difference lies in `preferNoCamera`, which is left
// as it stands.
void AndroidCameraPermissions::LoadARScene() {
    Debug::Log("GoToPlayScene");
    SceneController::LoadScene(playScene);
}

}  // namespace Portals
