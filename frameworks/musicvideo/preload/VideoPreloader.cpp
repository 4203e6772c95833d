/*
 * Works through the queue one request at a time: RequestNext asks for the head, and each answer,
 * clip or error, goes through FinishRequest, which removes that head before the next request. The
 * loading flag marks a request in flight and standingBy an empty queue, and OnUpdate wakes the
 * loader when Add has put something in meanwhile. The player and the preload scene poll this
 * state.
 */
#include "frameworks/musicvideo/preload/VideoPreloader.h"

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/scene/Scenes.h"

namespace MusicVideo {

using namespace engine;

using OrvantContainer::AssetBundles::AssetBundleManagement;

namespace {

std::string BundleOf(const std::string& videoName) { return videoName + ".dlc"; }

}  // namespace

void VideoPreloader::Describe(Type<VideoPreloader>& type) {
    // It starts first, so that those who watch its queue never see it unfilled.
    type.Base<CopyComponent>()
        .RunOrder(-1)
        .Field("preloadList", &VideoPreloader::preloadList)
        .Method("PreloadVideos", &VideoPreloader::PreloadVideos);
}

VideoPreloader& VideoPreloader::Instance(const Copy& copy) {
    if (const Ref<VideoPreloader> kept = instance()) return *kept;
    // The scene is searched before a new object is made, so that a preloader placed there but not
    // yet registered is found, with its list.
    if (const Ref<VideoPreloader> found = FindComponent<VideoPreloader>()) return *found;
    return SceneObject::Create("VideoPreloader").AddComponent<VideoPreloader>([&](auto& made) { made.SetCopy(copy); });
}

void VideoPreloader::Add(const std::string& videoName) {
    std::vector<std::string>& queue = Instance().queue;
    // The queue still holds the clip that is loading, so that one counts as a duplicate too.
    const bool isQueued = std::ranges::count(queue, videoName) > 0;
    if (isQueued) Debug::Log("<color=blue>FOUND MATCHING Video (" + engine::Strings::Excerpt(videoName) + ")</color>");
    if (isQueued || AssetBundleManagement::IsAssetBundleLoaded(BundleOf(videoName))) {
        return Debug::Log("<color=yellow>VideoPreloader > Add(): The Video (" + engine::Strings::Excerpt(videoName) +
                          "), is already loaded or in the queue to be loaded.</color>");
    }
    queue.push_back(videoName);
}

void VideoPreloader::Add(const std::vector<std::string>& videoNames) {
    for (const std::string& videoName : videoNames) Add(videoName);
}

void VideoPreloader::OnCreate() {
    if (!KeepIfFirst()) return;
    if (copy().setsFrameRate) Application::SetTargetFrameRate(Screen::RefreshRate());
}

void VideoPreloader::OnStart() {
    queue = preloadList;
    PreloadVideos();
}

void VideoPreloader::OnUpdate() {
    if (standingBy && !queue.empty()) PreloadVideos();
}

// Answers that come inside the request are followed up by this loop: a long run of them must not use up the stack.
void VideoPreloader::PreloadVideos() {
    // The loading flag is tested first: otherwise a call during a load would leave isRequesting
    // set, and no later call would get past this line.
    if (loading || std::exchange(isRequesting, true)) return;
    do RequestNext();
    while (!loading && !standingBy);
    isRequesting = false;
}

void VideoPreloader::RequestNext() {
    standingBy = queue.empty();
    if (standingBy) return Debug::Log("Nothing to preload!");

    // Set before the request, since an answer inside the call clears it again.
    loading = true;
    const std::string videoName = queue.front();  // The answer may come inside the call, and change the queue.
    AssetBundleManagement::LoadAsset<VideoClip>(BundleOf(videoName), videoName,
                                                {this, &VideoPreloader::PreloadVideoComplete},
                                                {this, &VideoPreloader::LoadingErrorCallback});
}

void VideoPreloader::PreloadVideoComplete(Ref<VideoClip> loadedClip) {
    // The name is read before FinishRequest runs, because it is empty once nothing is loading.
    if (!loadedClip) return LoadingErrorCallback(BundleOf(currentlyLoading()), "It holds no such video");
    // Clip and name are added together, so equal positions in both lists belong to one clip.
    loadedVideoClips.push_back(loadedClip);
    loaded.push_back(FinishRequest());
    standingBy = queue.empty();
    if (!standingBy) PreloadVideos();
}

void VideoPreloader::LoadingErrorCallback(const std::string& bundleName, const std::string& message) {
    Debug::Log("<color=red>Error while loading " + engine::Strings::Excerpt(bundleName) + " : " + message + "</color>");
    FinishRequest();
    // The failed clip is not tried again; the next one moves up.
    PreloadVideos();
}

std::string VideoPreloader::FinishRequest() {
    std::string videoName = std::move(queue.at(0));
    queue.erase(queue.begin());
    loading = false;
    return videoName;
}

}  // namespace MusicVideo
