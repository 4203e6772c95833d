/*
 * Adds a video player at run time, prepares the clip and shows the player's texture in the raw
 * image; `PlayVideo` later starts picture and sound together.
 */
#include "games/recorder/widgets/UIVideo.h"

namespace SigilIDCreator {

using namespace engine;

void UIVideo::Describe(Type<UIVideo>& type) {
    type.Field("image", &UIVideo::image)
        .Field("videoToPlay", &UIVideo::videoToPlay)
        .Field("audioSource", &UIVideo::audioSource)
        .Field("videoSource", &UIVideo::videoSource)
        .Method("PlayVideo", &UIVideo::PlayVideo);
}

Routine UIVideo::playVideo() {
    videoPlayer = object().AddComponent<VideoPlayer>([](VideoPlayer& made) { made.playOnAwake = false; });
    if (audioSource) {
        audioSource->playOnAwake = false;
        audioSource->Pause();
    }
    videoPlayer->SetClip(videoToPlay);
    // The sound source is handed over before `Prepare`, so the player has its clip and its output
    // when preparation begins.
    videoPlayer->audioSource = audioSource;
    videoPlayer->Prepare();
    co_await Until([this] { return videoPlayer->IsPrepared(); });
    // The texture is fetched only once the player reports that it is prepared.
    image->texture = videoPlayer->texture();
}

void UIVideo::PlayVideo() {
    if (videoPlayer) videoPlayer->Play();
    if (audioSource) audioSource->Play();
}

}  // namespace SigilIDCreator
