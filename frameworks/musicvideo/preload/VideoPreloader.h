#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/scene/Single.h"
#include "platform/video/VideoClip.h"

namespace MusicVideo {

/// Fetches the song's clips one at a time, each from the bundle of its name plus ".dlc", and holds them across the
/// song's scenes. A clip that cannot be loaded is logged and skipped. A second preloader destroys its own object.
class VideoPreloader final : public CopyComponent, public engine::Single<VideoPreloader> {
public:
    static void Describe(engine::Type<VideoPreloader>& type);

    /// The live one. If there is none, one with an empty list is made for `copy`.
    static VideoPreloader& Instance(const Copy& copy = ReferenceCopy());
    /// Queues a clip that is neither loaded nor queued. It does not become a segment of the song.
    static void Add(const std::string& videoName);
    static void Add(const std::vector<std::string>& videoNames);

    /// Requests the head of the queue, or stands by if there is none.
    void PreloadVideos();

    /// The song's segments, in order.
    const std::vector<std::string>& GetVideoList() const { return preloadList; }
    /// Its head is the one that is loading.
    const std::vector<std::string>& GetQueue() const { return queue; }
    // Both in order of arrival.
    const std::vector<std::string>& GetLoaded() const { return loaded; }
    const std::vector<engine::Ref<engine::VideoClip>>& GetVideos() const { return loadedVideoClips; }
    bool GetStandingBy() const { return standingBy; }
    std::string currentlyLoading() const { return loading ? queue.front() : ""; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void RequestNext();
    void PreloadVideoComplete(engine::Ref<engine::VideoClip> loadedClip);
    void LoadingErrorCallback(const std::string& bundleName, const std::string& message);
    /// Ends the request under way, and gives its name.
    std::string FinishRequest();

    std::vector<std::string> preloadList;
    std::vector<std::string> queue;
    std::vector<std::string> loaded;
    std::vector<engine::Ref<engine::VideoClip>> loadedVideoClips;
    bool loading = false;
    bool standingBy = false;
    bool isRequesting = false;  ///< `PreloadVideos` is on the stack.
};

}  // namespace MusicVideo
