/*
 * Compares the count of loaded clips with a target in each frame, and loads the next scene after a
 * delay once the target is reached. Beside it, a small component tints two images as it is
 * created.
 */
#include "frameworks/musicvideo/preload/PreloadController.h"

#include "frameworks/musicvideo/preload/VideoPreloader.h"

namespace MusicVideo {

using namespace engine;

void PreloadController::Describe(Type<PreloadController>& type) {
    type.Base<CopyComponent>()
        .Field("amount", &PreloadController::amount)
        .Field("waitForSeconds", &PreloadController::waitForSeconds)
        .Field("target", &PreloadController::target);
}

void PreloadController::OnStart() {
    const int segments = std::ssize(VideoPreloader::Instance(copy()).GetVideoList());
    // 0 takes the whole list and a larger number is cut to it: with 3 segments, 0 and 5 both give
    // 3.
    amount = amount == 0 ? segments : std::min(amount, segments);
}

void PreloadController::OnUpdate() {
    if (done) return;
    const VideoPreloader& preloader = VideoPreloader::Instance(copy());
    // An empty queue brings the amount to 0, which counts as reached even if every clip failed.
    amount = std::min<int>(amount, std::ssize(preloader.GetQueue()));
    done = std::ssize(preloader.GetLoaded()) >= amount;
    // The flag ends further checks, so the scene change is started once.
    if (done) StartRoutine(Continue());
}

Routine PreloadController::Continue() {
    co_await Seconds(waitForSeconds);
    SceneLoader::LoadScene(copy(), target);
}

void LoadingStyle::Describe(Type<LoadingStyle>& type) {
    type.Field("backgroundFill", &LoadingStyle::backgroundFill)
        .Field("circleImage", &LoadingStyle::circleImage)
        .Field("bgFillColor", &LoadingStyle::bgFillColor)
        .Field("circleColor", &LoadingStyle::circleColor);
}

void LoadingStyle::OnCreate() {
    backgroundFill->color = bgFillColor;
    circleImage->color = circleColor;
}

}  // namespace MusicVideo
