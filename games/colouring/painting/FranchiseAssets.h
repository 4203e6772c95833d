#pragma once

#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/math/Curve.h"
#include "platform/devices/CameraTexture.h"
#include "platform/scene/Component.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace engine {
class Bundle;
}

namespace VelmoraColoring {

class PaintingScene;

/// Fills the bucket and stamp choosers with the chosen franchise's patterns and stamps, from the bundle
/// "qrtnx_" + short name + "_painting": templates whose names hold "pattern_" or "stamp_".
class PaintingIpLoader final : public engine::Component {
public:
    static void Describe(engine::Type<PaintingIpLoader>& type);
    void Init();

    engine::Ref<PaintingScene> paintingScene;

private:
    void OnStart() override;
    void Arrived(engine::Bundle& bundle);
    void AddButtons(const std::vector<engine::Ref<engine::SceneObject>>& templates, bool patterns);
};

/// A video from a bundle behind a cover that fades out once the video plays.
class VideoLoader final : public engine::Component {
public:
    static void Describe(engine::Type<VideoLoader>& type);
    void LoadVideo_ToCamera(engine::Ref<engine::VideoPlayer> player, const std::string& assetBundleName,
                            const std::string& assetName);

    bool ClearCacheOnAwake = false;
    std::string AssetName;
    std::string AssetBundleName;
    engine::Ref<engine::Image> Img;
    engine::Ref<engine::VideoPlayer> Player;
    engine::Curve animationCurve;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    engine::Routine FadeWhenPlaying();
    engine::Routine Fade(float endAlpha, float duration);
};

/// The camera panel: the live picture, and a photo that becomes the stamp and the photo pattern.
class CameraStampManager final : public engine::Component {
public:
    static void Describe(engine::Type<CameraStampManager>& type);
    void CapturePhoto();
    void ChangeCamera();
    void ToggleCamFlip();
    void CloseButtonPressed();

    engine::Ref<engine::CameraTexture> deviceCamera;
    engine::Ref<engine::RawImage> liveImage;
    engine::Ref<engine::Texture> liveImageTex;
    bool frontCam = false;
    engine::Ref<engine::AspectRatioFitter> aspectFitter;
    engine::Ref<engine::SceneObject> cameraChangeButton;
    engine::Ref<engine::Texture> photo;
    engine::Ref<engine::SceneObject> captureDelegate;
    bool flipCam = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void StartCamera();
    engine::Routine ShowWhenStarted();
    void OnPhoto(engine::Texture& taken);
};

/// Makes the control that opens the camera panel usable.
class PhotoButton final : public engine::Component {
public:
    static void Describe(engine::Type<PhotoButton>& type);

private:
    void OnStart() override;
};

}  // namespace VelmoraColoring
