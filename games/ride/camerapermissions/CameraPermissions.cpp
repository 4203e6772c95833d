/*
 * Fills in the ride's part of the studio's two camera questions: when to begin, how a refusal is
 * remembered and which scene comes next. A refusal is noted on the game manager, which outlives
 * the scene change. In the first controller a grant starts a routine that opens a camera, shows
 * its picture briefly and then goes to Play, and Leaving gives the camera back.
 */
#include "games/ride/camerapermissions/CameraPermissions.h"

#include <utility>

#include "container/Debug.h"
#include "games/ride/global/GameManager.h"
#include "platform/core/Strings.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
// Used both before the question is asked and for how long the picture stays up.
constexpr float kPause = 0.2f;
constexpr int kPictureSide = 500;

// Without a manager the preference is dropped silently.
void PreferNoCameraOnManager() {
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->preferNoCamera = true;
}
}  // namespace

void CameraPermissionsController::Describe(Type<CameraPermissionsController>& type) {
    type.Base<Studio::CameraPermissionsController>()
        .Field("testTexture", &CameraPermissionsController::testTexture)
        .Method("AskPermissions", &CameraPermissionsController::AskPermissions)
        .Method("UseCamera", &CameraPermissionsController::UseCamera)
        .Method("ShowPermissionsPanel", &CameraPermissionsController::ShowPermissionsPanel)
        .Method("GoToPlayScene", &CameraPermissionsController::GoToPlayScene)
        .Method("FindWebCams", &CameraPermissionsController::FindWebCams);
}

CameraPermissionsController::CameraPermissionsController()
    : Studio::CameraPermissionsController({.pauseBeforeAsking = kPause, .noArMeansNoCamera = false}) {}

void CameraPermissionsController::OnEnable() {
    // The exchange returns the old value, so only the first enabling begins; switching the
    // component off and on does not ask again.
    if (!std::exchange(wasEnabled, true)) Begin();
}

void CameraPermissionsController::PreferNoCamera() { PreferNoCameraOnManager(); }

void CameraPermissionsController::LoadPlayScene() { SceneController::LoadScene(SceneName::Play); }

void CameraPermissionsController::CameraGranted() { StartRoutine(UseCamera(), "UseCamera"); }

Routine CameraPermissionsController::UseCamera() {
    co_await NextFrame();
    const std::vector<CameraInfo> cameras = CameraTexture::Devices();
    if (cameras.empty()) Debug::Log("no cameras detected");
    for (const CameraInfo& camera : cameras) Debug::Log("Camera name: " + engine::Strings::Excerpt(camera.name));
    // Finding no camera does not end the routine: it still pauses and goes on to Play, just
    // without a picture.
    if (cameras.empty()) {
        Debug::Log("unable to find camera");
    } else {
        // The first camera listed is taken, whichever way it faces, and creation may still yield
        // none.
        camTexture = CameraTexture::Create(cameras.front().name, kPictureSide, kPictureSide);
        if (camTexture) {
            camTexture->Play();
            if (testTexture) testTexture->texture = camTexture;
        }
    }
    Debug::Log("UseCamera, then go to Play scene...");
    co_await Seconds(kPause);
    GoToPlayScene();
}

// The camera is the AR session's from here on: the picture of this scene must not keep it running.
void CameraPermissionsController::Leaving() {
    // Nothing to give back when no camera was opened, or when an earlier call has already cleared
    // it.
    if (!camTexture) return;
    camTexture->Stop();
    // The image lets go of the texture before it is destroyed, so that it is not left showing a
    // dead one.
    if (testTexture) testTexture->texture = nullptr;
    Destroy(*camTexture);
    camTexture = nullptr;
}

void CamPermissions::Describe(Type<CamPermissions>& type) {
    type.Base<Studio::CamPermissions>().Field("playScene", &CamPermissions::playScene);
}

void CamPermissions::OnEnable() {
    if (!std::exchange(wasEnabled, true)) Begin();
}

void CamPermissions::PreferNoCamera() { PreferNoCameraOnManager(); }

// Unlike the controller above, the destination is a field that the scene can set.
void CamPermissions::LoadPlayScene() { SceneController::LoadScene(playScene); }

}  // namespace QBTrundleLine
