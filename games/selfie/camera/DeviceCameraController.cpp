/*
 * Runs the front camera and publishes a few facts about it that other code can read without
 * holding a controller. The start picks a device, creates its texture, gives that to the image and
 * plays it; each update then follows the reported rotation, fits the image and publishes size and
 * playing state. The facts are one per-launch record shared by all controllers, so a new start
 * clears the flag but keeps the last sizes.
 */
#include "games/selfie/camera/DeviceCameraController.h"

#include <cmath>
#include <cstdlib>

#include "container/Debug.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/devices/Handset.h"
#include "platform/devices/Permissions.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace Selfie {
namespace {

// Both sizes are 0 until an update has measured the image, so a reader that divides by them must
// check first.
struct CameraFacts {
    bool active = false;
    int width = 0;
    int height = 0;
};
engine::PerLaunch<CameraFacts> facts;

constexpr const char* kRotationProperty = "_RotationDegrees";

void LogChoice(const engine::CameraInfo& camera) {
    Debug::Log("Front-facing camera found: " + engine::Strings::Excerpt(camera.name));
    Debug::Log(" available resolutions");
    Debug::LogFormat("  Screen {0} x {1}", engine::Screen::Width(), engine::Screen::Height());
    Debug::LogFormat("   {0}", static_cast<int>(camera.kind));
}

}  // namespace

// A later match replaces an earlier one, save a telephoto after a wide-angle. Front cameras listed
// as wide-angle, telephoto give index 0; telephoto, wide-angle give 1; two telephotos give 1. An
// empty list gives no index.
std::optional<std::size_t> ChooseFrontCamera(const std::vector<engine::CameraInfo>& cameras) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const engine::CameraInfo& camera = cameras[i];
        if (!camera.isFrontFacing || camera.kind == engine::CameraKind::ColorAndDepth) continue;
        if (camera.kind == engine::CameraKind::Telephoto && chosen &&
            cameras[*chosen].kind == engine::CameraKind::WideAngle)
            continue;
        chosen = i;
        LogChoice(camera);
    }
    return chosen;
}

bool CheckPlatformPermissions::HasCameraPermissions() {
    return engine::Permissions::IsGranted(engine::Permission::Camera);
}

bool DeviceCameraController::CameraActive() { return facts->active; }
int DeviceCameraController::CameraWidth() { return facts->width; }
int DeviceCameraController::CameraHeight() { return facts->height; }

void DeviceCameraController::Describe(engine::Type<DeviceCameraController>& type) {
    type.Field("m_cameraImage", &DeviceCameraController::m_cameraImage)
        .Field("m_debugText", &DeviceCameraController::m_debugText);
}

void DeviceCameraController::OnStart() {
    facts->active = false;
    m_foundFrontFacingCamera = false;
    const std::vector<engine::CameraInfo> cameras = engine::CameraTexture::Devices();
    const std::optional<std::size_t> chosen = ChooseFrontCamera(cameras);
    if (!chosen) {
        Debug::LogError("Failed to find a front-facing camera");
        return;
    }
    m_foundFrontFacingCamera = true;
    const engine::CameraInfo& camera = cameras[*chosen];
    m_cameraTexture = engine::CameraTexture::Create(camera.name, engine::Screen::Width(), engine::Screen::Height());
    m_cameraTexture->filter = engine::TextureFilter::Mipmapped;
    WriteRotation();
    Debug::LogFormat("System Info : {0} {1} verticallyFlipped: {2} ", engine::Handset::Model(),
                     m_cameraTexture->rotationAngle(), m_cameraTexture->isVerticallyMirrored() ? "True" : "False");
    if (m_cameraImage) {
        const engine::Vec3 scale = m_cameraImage->transform().localScale();
        // The negative x scale is what mirrors the live picture. It is relative to the present
        // scale, so applying it twice would turn the picture back.
        m_cameraImage->transform().SetLocalScale({-scale.x, scale.y, scale.z});
        m_cameraImage->texture = m_cameraTexture;
    }
    Debug::Log("Attempting to start camera " + engine::Strings::Excerpt(camera.name));
    m_cameraTexture->Play();
}

void DeviceCameraController::WriteRotation() {
    // The angle is stored negated: a reported 90 is kept, and sent to the material, as -90.
    m_currentRotationAngle = -m_cameraTexture->rotationAngle();
    if (m_cameraImage && m_cameraImage->material)
        m_cameraImage->material->SetFloat(kRotationProperty, static_cast<float>(m_currentRotationAngle));
}

void DeviceCameraController::OnUpdate() {
    // Without a camera there is no picture to fit.
    if (!m_cameraTexture || !m_cameraImage) return;
    const engine::Ref<engine::AspectRatioFitter> fitter = m_cameraImage->GetComponent<engine::AspectRatioFitter>();
    if (!fitter) return;
    // Worked case for the ratio set below: a 1280 x 720 picture at angle 90 gets 720 / 1280 =
    // 0.5625, and at 0 or 180 it gets 1280 / 720, about 1.78.
    const int angle = m_cameraTexture->rotationAngle();
    const engine::Vec2 size = m_cameraTexture->size();
    if (m_debugText) {
        m_debugText->object().SetActive(false);
        Debug::LogFormat("Feed content \n Angle {0} \n Flipped {1} \n {2} x {3}\n {4}", angle,
                         m_cameraTexture->isVerticallyMirrored() ? "True" : "False", size.x, size.y, size.y / size.x);
    }
    // The stored angle is the negated one, so a sum of 0 means no change: -90 + 90 writes nothing,
    // while a turn to 180 gives 90 and writes -180.
    if (m_currentRotationAngle + angle != 0) WriteRotation();
    if (m_cameraImage->material) m_cameraImage->material->SetMainTextureScale({1, 1});
    // A picture that must be turned a quarter lies across its frame.
    fitter->SetAspectRatio(angle % 180 != 0 ? size.y / size.x : size.x / size.y);

    const engine::Vec2 rect = m_cameraImage->area().size();
    if (rect.y > 0) {
        // Scales the image's area so that its height fills the screen. An area of 450 x 800 on a
        // screen 1920 high gives 2.4, hence 1080 x 1920. An area without height is skipped, which
        // avoids the division by zero and keeps the last sizes.
        const float ratio = static_cast<float>(engine::Screen::Height()) / rect.y;
        facts->width = std::abs(engine::Math::RoundToInt(ratio * rect.x));
        facts->height = std::abs(engine::Math::RoundToInt(ratio * rect.y));
    }
    // Reached only with a camera, an image and a fitter; the early returns above leave the
    // published flag as it was.
    facts->active = m_cameraTexture->IsPlaying();
}

void DeviceCameraController::CapturePhoto(const std::function<void(engine::Ref<engine::Texture>)>& callback) {
    if (!m_cameraTexture) return;
    engine::Bitmap still = m_cameraTexture->bitmap();
    for (int y = 0; y < still.height(); ++y) {
        // Each row is reversed in place, so pixels 1 2 3 become 3 2 1 while the rows keep their
        // order. The widening to `ptrdiff_t` comes before the product, so the offset is not
        // computed in `int`.
        auto row = still.pixels().begin() + std::ptrdiff_t{y} * still.width();
        std::reverse(row, row + still.width());
    }
    engine::Ref<engine::Texture> photo = engine::Texture::Create(std::move(still));
    photo->filter = engine::TextureFilter::Bilinear;
    callback(photo);
}

void DeviceCameraController::OnDestroy() {
    if (m_cameraTexture) m_cameraTexture->Stop();
}

}  // namespace Selfie
