#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

namespace SigilIDCreator {

/// A video clip in a raw image. It waits on its first picture until `PlayVideo`.
class UIVideo final : public engine::Component {
public:
    static void Describe(engine::Type<UIVideo>& type);

    void PlayVideo();
    /// Absent until it has started.
    engine::Ref<engine::VideoPlayer> player() const { return videoPlayer; }

    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::VideoClip> videoToPlay;
    engine::Ref<engine::AudioSource> audioSource;  ///< May be absent.
    int videoSource = 0;                           ///< Unused.

private:
    void OnStart() override { StartRoutine(playVideo()); }
    engine::Routine playVideo();

    engine::Ref<engine::VideoPlayer> videoPlayer;
};

}  // namespace SigilIDCreator
