#pragma once

#include "frameworks/studio/camerapermissions/CameraPermissions.h"
#include "games/ride/global/SceneController.h"
#include "platform/devices/CameraTexture.h"
#include "platform/ui/RawImage.h"

namespace QBTrundleLine {

/// The studio's camera question, which shows the camera's picture a moment once it is granted, and then goes on to
/// Play. Without AR it goes on at once, and the Play scene makes its own test. The picture stops before Play loads.
class CameraPermissionsController final : public Studio::CameraPermissionsController {
public:
    static void Describe(engine::Type<CameraPermissionsController>& type);

    CameraPermissionsController();

    engine::Routine UseCamera();

    engine::Ref<engine::RawImage> testTexture;
    engine::Ref<engine::CameraTexture> camTexture;

private:
    void OnEnable() override;
    void PreferNoCamera() override;
    void LoadPlayScene() override;
    void CameraGranted() override;
    void Leaving() override;
    bool wasEnabled = false;
};

/// The studio's runtime-permission variant, which goes to `playScene`.
class CamPermissions final : public Studio::CamPermissions {
public:
    static void Describe(engine::Type<CamPermissions>& type);

    SceneName playScene = SceneName::Play;

private:
    void OnEnable() override;
    void PreferNoCamera() override;
    void LoadPlayScene() override;
    bool wasEnabled = false;
};

}  // namespace QBTrundleLine
