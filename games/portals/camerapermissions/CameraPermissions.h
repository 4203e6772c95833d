#pragma once

#include "games/portals/global/SceneController.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Portals {

/// Checks AR, then asks for the camera; a refusal shows `messagePanel`, whose button leads on without the camera.
class CameraPermissionsController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraPermissionsController>& type);

    engine::Routine AskPermissions();
    void ShowPermissionsPanel();
    void GoToPlayScene();
    void GoToPlaySceneAnyway();
    void FindWebCams();

    engine::Ref<engine::SceneObject> messagePanel;
    SceneName playScene = SceneName::Lobby;

private:
    void OnStart() override;
};

/// Checks AR and asks for the camera as the phone's runtime permission, then goes to `playScene` once it is granted.
class CamPermissions final : public engine::Component {
public:
    static void Describe(engine::Type<CamPermissions>& type);

    void AccessDenied();
    void PlayARMode();
    void PlayNonARMode();
    static bool IsCameraPermissionGranted();
    void RequestCameraPermission();

    engine::Ref<engine::SceneObject> noAccessUI;
    SceneName playScene = SceneName::Lobby;
    bool goToAR = false;

private:
    void OnStart() override;
    void OnGui() override;
    engine::Routine CheckAr();
};

/// Shows how far the phone supports AR, and offers the two ways on.
class AndroidCameraPermissions final : public engine::Component {
public:
    static void Describe(engine::Type<AndroidCameraPermissions>& type);

    void LoadNonARScene();
    void LoadARScene();

    engine::Ref<engine::SceneObject> messagePanel;
    SceneName playScene = SceneName::Lobby;
    engine::Ref<engine::Text> outputText;

private:
    void OnStart() override;
    engine::Routine CheckAvailability();
};

}  // namespace Portals
