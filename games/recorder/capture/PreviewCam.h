#pragma once

#include "games/recorder/capture/CameraFeed.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace SigilIDCreator {

/// Asks for the camera permission and shows the device's last camera, whichever way that faces.
class PreviewCam final : public engine::Component {
public:
    static void Describe(engine::Type<PreviewCam>& type);

    void PresentCamera() { feed.ShowIn(*preview); }

    engine::Ref<engine::RawImage> preview;
    engine::Ref<engine::VideoPlayer> logoVideoPlayer;  ///< Unused.

private:
    void OnStart() override { StartRoutine(SetupCamera()); }
    engine::Routine SetupCamera();

    CameraFeed feed;
};

}  // namespace SigilIDCreator
