#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace SigilIDCreator {

/// Moves on to another scene as soon as the video is not playing, so it must be playing when this starts.
class IntroVideo final : public engine::Component {
public:
    static void Describe(engine::Type<IntroVideo>& type);

    engine::Routine PlayVideo();

    engine::Ref<engine::RawImage> rawImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;  ///< Unused.
    std::string onCompleteSceneName;

private:
    void OnStart() override { StartRoutine(VideoPlaying()); }
    engine::Routine VideoPlaying();
};

}  // namespace SigilIDCreator
