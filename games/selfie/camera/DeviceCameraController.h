#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/devices/CameraTexture.h"
#include "platform/scene/Component.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Selfie {

/// The camera that the app films with: the last front camera that suits, a telephoto lens never in place of a
/// wide-angle one, and never a colour-and-depth camera. Absent when there is none.
std::optional<std::size_t> ChooseFrontCamera(const std::vector<engine::CameraInfo>& cameras);

/// Whether the user has let the app use the camera.
struct CheckPlatformPermissions {
    static bool HasCameraPermissions();
};

/// Finds the front camera, starts it and shows its picture, mirrored, in a raw image; publishes the size of that
/// picture on the screen, and grabs mirrored stills of it.
///
/// Without a front camera it logs an error and does nothing more: `CameraActive` stays false.
class DeviceCameraController final : public engine::Component {
public:
    static void Describe(engine::Type<DeviceCameraController>& type);

    /// True while the camera plays; false from the start of a controller until its first frame.
    static bool CameraActive();
    /// The picture's size on the screen, in pixels, as last computed; kept when the controller is gone.
    static int CameraWidth();
    static int CameraHeight();

    /// Hands a mirrored copy of the current picture to the callback at once; without a camera it does nothing.
    void CapturePhoto(const std::function<void(engine::Ref<engine::Texture>)>& callback);
    engine::Ref<engine::CameraTexture> cameraTexture() const { return m_cameraTexture; }

    engine::Ref<engine::RawImage> m_cameraImage;  ///< Its material may take "_RotationDegrees".
    engine::Ref<engine::Text> m_debugText;        ///< May be absent; hidden each frame.

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void WriteRotation();

    engine::Ref<engine::CameraTexture> m_cameraTexture;
    bool m_foundFrontFacingCamera = false;
    int m_currentRotationAngle = 0;
};

}  // namespace Selfie
