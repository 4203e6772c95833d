/*
 * Opens a camera texture, fits it to a preview image and releases it again. The one texture is
 * shared by all steps, and ShowIn does nothing before Open has made it.
 */
#include "games/recorder/capture/CameraFeed.h"

#include <utility>

#include "platform/core/math/Math.h"
#include "platform/render/Material.h"
#include "platform/ui/Fitters.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
}  // namespace

void CameraFeed::Open(const std::string& deviceName) {
    // Lets go of the texture from an earlier Open, which the assignment below would otherwise drop
    // undestroyed.
    Close();
    cameraTexture = CameraTexture::Create(deviceName, kWidth, kHeight);
    cameraTexture->Play();
}

void CameraFeed::ShowIn(RawImage& preview) const {
    if (!cameraTexture) return;
    preview.texture = cameraTexture;
    preview.transform().SetLocalScale({-1, 1, 1});
    // The picture is turned as the screen is, so it is tall on an upright phone: the preview's frame takes its shape.
    if (const Ref<AspectRatioFitter> frame = preview.GetComponent<AspectRatioFitter>()) {
        const Vec2 size = cameraTexture->size();
        // At 90 degrees a 1280 by 720 picture gives 720 / 1280 = 0.5625; at 180 it keeps 1280 /
        // 720, about 1.78.
        const bool turnedSideways = cameraTexture->rotationAngle() % 180 != 0;
        frame->SetAspectRatio(turnedSideways ? size.y / size.x : size.x / size.y);
    }
    if (const Ref<Material> material = preview.material) {
        material->SetFloat("_Rotation", static_cast<float>(cameraTexture->rotationAngle()) * Math::kDegToRad);
        material->SetFloat("_Scale", cameraTexture->isVerticallyMirrored() ? -1 : 1);
    }
}

void CameraFeed::Stop() {
    if (cameraTexture) cameraTexture->Stop();
}

void CameraFeed::Close() {
    Stop();
    // Emptying the member in the same step makes HasPicture false from here on.
    Destroy(std::exchange(cameraTexture, nullptr));
}

}  // namespace SigilIDCreator
