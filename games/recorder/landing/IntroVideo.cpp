/*
 * Prepares a video, shows its texture and plays it, then loads the next scene once playback has
 * stopped.
 */
#include "games/recorder/landing/IntroVideo.h"

#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
constexpr float kPrepareSeconds = 0.5f;
}

void IntroVideo::Describe(Type<IntroVideo>& type) {
    type.Field("rawImage", &IntroVideo::rawImage)
        .Field("videoPlayer", &IntroVideo::videoPlayer)
        .Field("audioSource", &IntroVideo::audioSource)
        .Field("onCompleteSceneName", &IntroVideo::onCompleteSceneName)
        .Method("PlayVideo", &IntroVideo::PlayVideo);
}

Routine IntroVideo::PlayVideo() {
    videoPlayer->Prepare();
    // A fixed half second, not a wait for readiness; a player that is already prepared skips it.
    if (!videoPlayer->IsPrepared()) co_await Seconds(kPrepareSeconds);
    rawImage->texture = videoPlayer->texture();
    videoPlayer->Play();
    // Started after `Play`, because the wait in `VideoPlaying` ends at once on a player that is
    // not playing.
    StartRoutine(VideoPlaying());
}

Routine IntroVideo::VideoPlaying() {
    co_await Until([this] { return !videoPlayer->IsPlaying(); });
    Scenes::Load(onCompleteSceneName);
}

}  // namespace SigilIDCreator
