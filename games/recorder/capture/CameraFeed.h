#pragma once

#include <string>

#include "platform/devices/CameraTexture.h"
#include "platform/ui/RawImage.h"

namespace SigilIDCreator {

/// A running camera, shown as in a mirror. It owns the texture.
class CameraFeed {
public:
    CameraFeed() = default;
    CameraFeed(const CameraFeed&) = delete;
    CameraFeed& operator=(const CameraFeed&) = delete;
    ~CameraFeed() { Close(); }

    void Open(const std::string& deviceName);
    /// Never true without the camera permission.
    bool HasPicture() const { return cameraTexture && cameraTexture->HasPicture(); }
    /// The preview's material, if it has one, is told how to turn and flip the picture.
    void ShowIn(engine::RawImage& preview) const;
    /// The last picture stays.
    void Stop();

private:
    void Close();

    engine::Ref<engine::CameraTexture> cameraTexture;
};

}  // namespace SigilIDCreator
