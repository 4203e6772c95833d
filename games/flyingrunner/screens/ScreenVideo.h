#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace Jetvane {

/// Plays a clip before the first level of a launch, with the game muted, and then raises `eventVideoComplete`.
/// A clip that cannot be loaded, or is slow to open, is skipped.
class ScreenVideo final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenVideo>& type);

private:
    void Init() override;
    void StartVideoFromBundle(const engine::Ref<engine::VideoClip>& clip);
    void VideoLoadFailed(const std::string& name, const std::string& message);
    engine::Routine PlayVideo();
    void VideoComplete();

    engine::Ref<engine::RawImage> videoImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::string assetBundleName;
    std::string videoName;
    bool previousMuteState = false;
    bool isOver = false;
};

}  // namespace Jetvane
