#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/devices/Face.h"
#include "platform/render/Texture.h"

namespace engine {

/// What a camera's lens is, as the device reports it.
enum class CameraKind { WideAngle, Telephoto, UltraWideAngle, ColorAndDepth };

struct CameraInfo {
    std::string name;
    bool isFrontFacing = false;
    CameraKind kind = CameraKind::WideAngle;
    int rotationAngle = 0;  ///< Degrees clockwise by which its pictures must be turned to stand upright.
};

/// The live picture of one of the device's cameras. It lasts until it is destroyed or the game's clean-up.
///
///     Ref<CameraTexture> selfie = CameraTexture::Create(CameraTexture::Devices().back().name, 1280, 720);
///     selfie->Play();
///     co_await WaitUntil([&] { return selfie->HasPicture(); });
class CameraTexture final : public Texture {
public:
    /// Its width and height until the first picture, which never comes without the camera permission.
    static constexpr int kSideBeforeFirstPicture = 16;

    static std::vector<CameraInfo> Devices();
    /// The size is a wish: pictures may be smaller, and are turned as the screen is. An empty name is the first camera.
    static Ref<CameraTexture> Create(std::string deviceName, int width, int height);

    CameraTexture(std::string deviceName, int width, int height);

    void Play();
    /// The last picture stays. A photo asked for and not yet taken never comes.
    void Stop();
    bool IsPlaying() const { return playing; }
    bool HasPicture() const { return hasPicture; }

    /// Degrees clockwise by which to turn the picture, and whether to flip it. Simulated pictures need no flip.
    int rotationAngle() const;
    bool isVerticallyMirrored() const { return false; }
    /// The face in the latest picture.
    const std::optional<Face>& face() const { return shownFace; }

    /// Takes a photo of about that size (a wish, as for the live picture), turned as the screen is. It comes on a
    /// later frame, while the camera plays and the user allows it, as a texture of its own for the receiver to keep.
    ///
    ///     camera->CapturePhoto(1280, 720, {this, &Booth::OnPhoto});  // void Booth::OnPhoto(Texture& photo)
    void CapturePhoto(int width, int height, Callback<Texture&> onPhoto);

private:
    friend class RunningCameras;

    struct PhotoWish {
        Vec2 size;
        Callback<Texture&> onPhoto;
    };

    void TakePicture();
    void DeliverPhotos();
    /// The camera itself, when it is still on the device and the user allows it.
    const CameraInfo* InView() const;

    std::string device;
    Vec2 wishedSize;
    std::vector<PhotoWish> photoWishes;
    bool playing = false;
    bool hasPicture = false;
    std::optional<Face> shownFace;
};

}  // namespace engine
