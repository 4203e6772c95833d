/*
 * Puts the hub world into the real room, and handles the AR check screen and the pin on the
 * marker. The studio's base class runs the placement and calls the overrides here for the spoken
 * lines, the saved introduction flag and the placing itself. The world to place comes from the
 * game manager's `currentWorld`, which must be set beforehand.
 */
#include "games/portals/ar/ArPlacement.h"

#include <optional>
#include <utility>

#include "container/Debug.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/TweenAnimation.h"

namespace Portals {

using namespace engine;

namespace {
constexpr std::string_view kOpenSpaceLine = "vo-wendle-big-open-space";
constexpr std::string_view kPutDoorLine = "vo-wendle-put-adventure-door";

void Say(std::string_view line) { AudioManager::Instance().PlayVO(line, AudioManager::kNoOverride); }
}  // namespace

// An edition without the flag passes no value for the skip button, rather than false.
ARTapToPlaceObject::ARTapToPlaceObject()
    : Studio::ARTapToPlaceObject(
          {.skipButtonFromStart = CurrentEdition().placementSkipsFromStart ? std::optional(true) : std::nullopt,
           .revealsSkipButton = false,
           .logsMessage = false,
           .logsTurnOff = true}) {}

bool ARTapToPlaceObject::IntroductionShown() { return Progress().cookies.arPlacementMessage; }

// Saved at once, so the mark doesn't depend on a later save.
void ARTapToPlaceObject::MarkIntroductionShown() {
    Progress().cookies.arPlacementMessage = true;
    SaveProgress();
}

void ARTapToPlaceObject::Introduced() {
    onboardAudio = true;
    Say(kOpenSpaceLine);
}

void ARTapToPlaceObject::Searching() {
    // The exchange reads and clears the flag in one step, so the door line is said once after an
    // introduction. Without one the flag is false and the search stays silent.
    if (std::exchange(onboardAudio, false)) Say(kPutDoorLine);
}

// The world keeps its template's turn, and is turned the way the camera looked at the tap on top of it.
void ARTapToPlaceObject::PlaceObject() {
    Debug::Log("ARTapToPlaceObject > PlaceObject...");
    const Ref<GameManager> manager = GameManager::Instance();
    // Nothing has been cloned or hidden yet, so the placement screen stays as it was.
    if (!manager || !manager->currentWorld || !manager->currentWorld->prefab) return;
    SceneObject& world = Clone(*manager->currentWorld->prefab);
    world.transform().SetPosition(placementPose.position);
    const Vec3 turn = placementPose.rotation.EulerAngles();
    const Vec3 own = world.transform().eulerAngles();
    // Only the turn about y is added up: a pose at 30 degrees and a template at 90 give 120. The
    // tilt about x and z is the pose's alone.
    world.transform().SetEulerAngles({turn.x, turn.y + own.y, turn.z});
    worldController = world.GetComponent<WorldController>();
    const Ref<PlayController> play = PlayController::Instance();
    // A prefab without a WorldController is still placed, and the screens below still change, but
    // the play controller isn't told of it.
    if (play && worldController) play->PlaceARWorld(*worldController);
    SetActive(arMessage, false);
    if (tapToPlaceMessage) tapToPlaceMessage->object().SetActive(false);
    SetActive(skipARButton, false);
    Analytics::TrackEvent(Analytics::EventType::Mode, "AR");
    SetActive(arCanvas, false);
    if (play) play->EnableUI();
}

// Reads the world once, at the start; a later change of `currentWorld` doesn't reach the pin. If
// anything is missing, the sprite set in the scene stays.
void ARPinSpriteSetter::OnStart() {
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<SpriteRenderer> pin = GetComponent<SpriteRenderer>();
    if (manager && manager->currentWorld && pin) pin->sprite = manager->currentWorld->aRPinImage;
}

void ARDetection::Describe(Type<ARDetection>& type) {
    type.Base<Studio::ARDetection>()
        .Field("m_Session", &ARDetection::m_Session)
        .Field("thirdPersonButton", &ARDetection::thirdPersonButton);
}

void ARDetection::OnStart() { StartRoutine(CheckAvailability(), "CheckAvailability"); }

// Bundle scenes have no build numbers: the first two scenes of the edition stand for them.
void ARDetection::GotoAR() { SceneController::LoadScene(SceneName::CameraPermissions); }

void ARDetection::Goto3rdPerson() { SceneController::LoadScene(SceneName::Lobby); }

}  // namespace Portals
