#pragma once

#include "frameworks/musicvideo/angles/ToggleUV.h"
#include "platform/video/VideoPlayer.h"

namespace MusicVideo {

/// Beside a segment's video player, which has its clip already: moves the segment's raw image under "VideoCanvas",
/// over the earlier ones and still hidden, and lets it show the texture that the player draws into.
class GenerateRenderTexture final : public engine::Component {
public:
    static void Describe(engine::Type<GenerateRenderTexture>& type);

    engine::VideoPlayer& videoPlayer() const { return RequireComponent<engine::VideoPlayer>(); }
    ToggleUV& toggleUV() const { return *angles; }

    void ToggleRawImageEnabledState(bool enabled) { rawImage->SetEnabled(enabled); }
    /// Hides the picture and gives its memory back.
    void Release();

private:
    void OnCreate() override;
    void OnDestroy() override { Destroy(renderTexture); }

    void ClaimRawImage();
    void CreateRenderTexture();

    engine::Ref<ToggleUV> angles;
    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::RenderTarget> renderTexture;  // Owned.
};

}  // namespace MusicVideo
