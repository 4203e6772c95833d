/*
 * Runs one routine from permission request to visible preview, and ends it quietly when there is
 * no permission or no camera.
 */
#include "games/recorder/capture/PreviewCam.h"

#include <vector>

#include "platform/devices/CameraTexture.h"
#include "platform/devices/Permissions.h"

namespace SigilIDCreator {

using namespace engine;

void PreviewCam::Describe(Type<PreviewCam>& type) {
    type.Field("preview", &PreviewCam::preview)
        .Field("logoVideoPlayer", &PreviewCam::logoVideoPlayer)
        .Method("PresentCamera", &PreviewCam::PresentCamera);
}

Routine PreviewCam::SetupCamera() {
    co_await engine::Permissions::Request({Permission::Camera});
    const std::vector<CameraInfo> webCameras = CameraTexture::Devices();
    // Also guards the call to back() below, which needs a list that is not empty.
    if (!engine::Permissions::IsGranted(Permission::Camera) || webCameras.empty()) co_return;
    feed.Open(webCameras.back().name);
    // ShowIn reads size and rotation just once, so it has to wait for a picture.
    co_await Until([this] { return feed.HasPicture(); });
    PresentCamera();
}

}  // namespace SigilIDCreator
