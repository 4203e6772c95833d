/*
 * Answers a press of play by requesting the camera and then the microphone, and then starts the
 * landing screen's animation. If both are already granted, it goes straight to the animation. The
 * requests run in routines of their own, and `QueuePermissions` does not wait for their answers:
 * `PressPlay` comes about 2.1 seconds and a frame after the press.
 */
#include "games/recorder/landing/Permissions.h"

#include "container/Debug.h"
#include "games/recorder/landing/LandingController.h"
#include "games/recorder/sound/Cues.h"
#include "games/recorder/sound/SoundManager.h"
#include "platform/devices/Permissions.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr float kSecondsBeforeAsking = 2;
constexpr float kSecondsBetweenRequests = 0.1f;
}  // namespace

void Permissions::Describe(Type<Permissions>& type) {
    type.Field("landingController", &Permissions::landingController)
        .Field("playButton", &Permissions::playButton)
        .Method("StartPermissions", &Permissions::StartPermissions);
}

bool Permissions::AreGranted() {
    return engine::Permissions::IsGranted(Permission::Microphone) && engine::Permissions::IsGranted(Permission::Camera);
}

void Permissions::StartPermissions() {
    // Locked at once, since `PressPlay` may follow only seconds later and a second press would
    // queue the requests again.
    playButton->SetInteractable(false);
    SoundManager::Say(Vo::kPlay);
    if (AreGranted()) return landingController->PressPlay();
    StartRoutine(QueuePermissions());
}

Routine Permissions::QueuePermissions() {
    co_await Seconds(kSecondsBeforeAsking);
    // Started and not awaited: awaiting it would hold back the microphone's request until the
    // camera's was answered.
    StartRoutine(GetCamera());
    co_await Seconds(kSecondsBetweenRequests);
    StartRoutine(GetMicrophone());
    co_await NextFrame();
    landingController->PressPlay();
}

Routine Permissions::GetCamera() {
    co_await engine::Permissions::Request({Permission::Camera});
    // A refusal is only logged, and stops neither the microphone's request nor `PressPlay`.
    if (!engine::Permissions::IsGranted(Permission::Camera)) {
        Debug::LogWarning("We encountered an error getting the camera");
    }
}

Routine Permissions::GetMicrophone() { co_await engine::Permissions::Request({Permission::Microphone}); }

}  // namespace SigilIDCreator
