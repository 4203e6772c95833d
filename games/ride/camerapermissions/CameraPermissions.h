#pragma once

#include "games/ride/global/SceneController.h"
#include "platform/devices/CameraTexture.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"

namespace QBTrundleLine {

/// Checks AR, asks for the camera through the engine's request, shows the camera's picture a moment, and goes on to
/// Play; a refusal shows `messagePanel`, whose buttons lead on. The picture stops before Play loads.
class CameraPermissionsController final : public engine::Component {
public:
    static void Describe(engine::Type<CameraPermissionsController>& type);

    engine::Routine AskPermissions();
    engine::Routine UseCamera();
    void ShowPermissionsPanel();
    void GoToPlaySceneAnyway();
    void GoToPlayScene();
    void FindWebCams();

    engine::Ref<engine::SceneObject> messagePanel;
    engine::Ref<engine::RawImage> testTexture;
    engine::Ref<engine::CameraTexture> camTexture;

private:
    void OnEnable() override;
    void StopCamera();
    bool wasEnabled = false;
};

/// Checks AR and asks for the camera as the phone's runtime permission, then goes to `playScene` once it is granted.
class CamPermissions final : public engine::Component {
public:
    static void Describe(engine::Type<CamPermissions>& type);

    void PlayARMode();
    void PlayNonARMode();
    void AccessDenied();
    static bool IsCameraPermissionGranted();
    void RequestCameraPermission();

    engine::Ref<engine::SceneObject> noAccessUI;
    SceneName playScene = SceneName::Play;
    bool goToAR = false;

private:
    void OnEnable() override;
    void OnGui() override;
    engine::Routine CheckAr();
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
