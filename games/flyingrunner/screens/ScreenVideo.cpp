/*
 * Loads a clip from an asset bundle, plays it on an image, and reports once that it is over. Init
 * starts the load, which leads to the PlayVideo routine when it succeeds. A failed load, a slow
 * preparation, a playback failure and the clip's own end meet in VideoComplete, so that the sound
 * is put back and the event raised in one place.
 */
#include "games/flyingrunner/screens/ScreenVideo.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/video/VideoClip.h"

namespace Jetvane {

using namespace engine;

using OrvantContainer::AssetBundles::AssetBundleManagement;
using QZV::SoundManager;

namespace {
constexpr float kPatienceSeconds = 3;
}

void ScreenVideo::Describe(Type<ScreenVideo>& type) {
    type.Base<ScreenBase>()
        .Field("videoImage", &ScreenVideo::videoImage)
        .Field("videoPlayer", &ScreenVideo::videoPlayer)
        .Field("assetBundleName", &ScreenVideo::assetBundleName)
        .Field("videoName", &ScreenVideo::videoName);
}

void ScreenVideo::Init() {
    ScreenBase::Init();
    // The state from before the mute is kept for two uses: the clip's own track follows it, and
    // VideoComplete restores it.
    previousMuteState = SoundManager::Mute();
    AssetBundleManagement::LoadAsset<VideoClip>(assetBundleName, videoName, {this, &ScreenVideo::StartVideoFromBundle},
                                                {this, &ScreenVideo::VideoLoadFailed});
}

void ScreenVideo::StartVideoFromBundle(const Ref<VideoClip>& clip) {
    if (!clip) return VideoLoadFailed(videoName, "it is not a video");
    videoPlayer->SetClip(clip);
    StartRoutine(PlayVideo());
}

void ScreenVideo::VideoLoadFailed(const std::string& name, const std::string& message) {
    Debug::Log("Error while loading " + engine::Strings::Excerpt(name) + ": " + message);
    VideoComplete();
}

Routine ScreenVideo::PlayVideo() {
    videoPlayer->onEnded.Add(this, &ScreenVideo::VideoComplete);
    videoPlayer->onFailed.Add(this, &ScreenVideo::VideoComplete);
    videoPlayer->ignoreListenerVolume = true;  // Or muting the game would silence the clip too.
    videoPlayer->SetTrackMuted(0, previousMuteState);
    videoPlayer->Prepare();

    // If preparation begins at 10 s, the screen gives up on the first frame after 13 s, and the
    // clip is never played.
    const float deadline = Time::SinceSceneLoad() + kPatienceSeconds;
    while (!videoPlayer->IsPrepared()) {
        if (Time::SinceSceneLoad() > deadline) {
            VideoComplete();
            co_return;
        }
        co_await NextFrame();
    }
    SoundManager::SetMute(true);
    videoImage->texture = videoPlayer->texture();
    videoImage->color = Color::White;
    videoPlayer->Play();
}

void ScreenVideo::VideoComplete() {
    // Several paths can end here for one clip, such as the time limit and then a late failure.
    // Only the first restores the sound and raises the event.
    if (std::exchange(isOver, true)) return;
    SoundManager::SetMute(previousMuteState);
    Events().eventVideoComplete.Raise();
}

}  // namespace Jetvane
