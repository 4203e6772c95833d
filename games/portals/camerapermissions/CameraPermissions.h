#pragma once

#include "frameworks/studio/camerapermissions/CameraPermissions.h"
#include "games/portals/global/SceneController.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Portals {

/// The studio's camera question, which goes to `playScene`: without AR, and after a refusal through the panel's
/// button, it goes on without the camera.
class CameraPermissionsController final : public Studio::CameraPermissionsController {
public:
    static void Describe(engine::Type<CameraPermissionsController>& type);

    CameraPermissionsController();

    SceneName playScene = SceneName::Lobby;

private:
    void OnStart() override;
    void PreferNoCamera() override;
    void LoadPlayScene() override;
};

/// The studio's runtime-permission variant, which goes to `playScene` and reports play without AR.
class CamPermissions final : public Studio::CamPermissions {
public:
    static void Describe(engine::Type<CamPermissions>& type);

    SceneName playScene = SceneName::Lobby;

private:
    void OnStart() override;
    void PreferNoCamera() override;
    void LoadPlayScene() override;
    void ChoseNonArPlay() override;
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
