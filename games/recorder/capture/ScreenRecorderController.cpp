/*
 * Runs the front camera's preview and the recording of the screen, from the first sample to the
 * result scene. StartRecording creates the recorder and subscribes to the microphone, whose blocks
 * then pass through OnSampleBuffer into the recorder. StopRecording undoes both and lets the
 * recorder finish, which leads to OnRecording, the stored path and the result scene. The recorder
 * reference doubles as the state: it is set exactly while a recording runs, and the guards rely on
 * that.
 */
#include "games/recorder/capture/ScreenRecorderController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "container/Debug.h"
#include "games/recorder/flow/PlayerData.h"
#include "games/recorder/flow/SceneController.h"
#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Microphone.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"

namespace SigilIDCreator {

using namespace engine;

namespace {

constexpr int kWideVideo = 1440;
constexpr int kNarrowVideo = 720;
constexpr int kBitRate = 5'909'760;
constexpr int kKeyFrameSeconds = 3;
constexpr int kMicrophoneChannels = 1;
constexpr float kRecordingDelay = 0.25f;
constexpr float kResultDelay = 0.5f;

/// The screen has hidden its buttons and destroyed its clap detector by now, so only a new one can go on.
void StartOver(const std::string& reason) {
    Debug::LogWarning("Cannot record: " + reason);
    PlayerData::OpenRecordFromResults();
}

}  // namespace

void ScreenRecorderController::Describe(Type<ScreenRecorderController>& type) {
    type.Field("cameraReady", &ScreenRecorderController::cameraReady)
        .Field("preview", &ScreenRecorderController::preview)
        .Field("audioSource", &ScreenRecorderController::audioSource)
        .Field("micOnly", &ScreenRecorderController::micOnly)
        .Field("framerate", &ScreenRecorderController::framerate)
        .Field("recordEveryNthFrame", &ScreenRecorderController::recordEveryNthFrame)
        .Field("actualRecordingVolumePercentage", &ScreenRecorderController::actualRecordingVolumePercentage)
        .Field("audioListener", &ScreenRecorderController::audioListener)
        .Method("PresentCamera", &ScreenRecorderController::PresentCamera)
        .Method("StartRecording", &ScreenRecorderController::StartRecording)
        .Method("StartDelayedRecording", &ScreenRecorderController::StartDelayedRecording)
        .Method("StopRecording", &ScreenRecorderController::StopRecording)
        .Method("recordSample", &ScreenRecorderController::recordSample)
        .Method("GoHome", &ScreenRecorderController::GoHome);
}

// Picks one of two widths and keeps the screen's shape. A 1080 by 2340 screen gives width 720 and
// height 720 * 2340 / 1080 = 1560; a 1440 by 2960 screen keeps its size. The multiplication comes
// first because the integer division drops the fraction. The screen width must not be zero.
Mp4Format ScreenRecorderController::FormatFor(int screenWidth, int screenHeight, int frameRate) {
    const int width = screenWidth >= kWideVideo ? kWideVideo : kNarrowVideo;
    return {.width = width,
            .height = width * screenHeight / screenWidth,
            .frameRate = frameRate,
            .channels = Audio::OutputChannels(),
            .sampleRate = Audio::OutputSampleRate(),
            .bitRate = kBitRate,
            .keyFrameSeconds = kKeyFrameSeconds};
}

Routine ScreenRecorderController::SetupCamera() {
    co_await NextFrame();
    const std::vector<CameraInfo> webCameras = CameraTexture::Devices();
    // Without a camera the routine ends here, and cameraReady is not raised by it.
    if (webCameras.empty()) co_return;
    const auto front = std::ranges::find_if(webCameras, &CameraInfo::isFrontFacing);
    // Falls back to the last camera when none faces front; the check above has made sure that
    // there is a last one.
    feed.Open(front != webCameras.end() ? front->name : webCameras.back().name);
    co_await Until([this] { return feed.HasPicture(); });
    PresentCamera();
}

void ScreenRecorderController::PresentCamera() {
    feed.ShowIn(*preview);
    cameraReady.Raise();
}

Routine ScreenRecorderController::RecordingDelay() {
    co_await Seconds(kRecordingDelay);
    StartRecording();
}

void ScreenRecorderController::StartRecording() {
    // A second start, say from a button and a delayed call together, leaves the running recording
    // alone.
    if (IsRecording()) return;
    if (Microphone::Devices().empty()) return StartOver("there is no microphone");
    try {
        videoRecorder = VideoRecorder::Start(*this, FormatFor(Screen::Width(), Screen::Height(), framerate));
    } catch (const FileError& error) {
        // The assignment has not happened when Start throws, so IsRecording stays false and the
        // screen can be left as if nothing had begun.
        return StartOver(error.what());
    }
    videoRecorder->RecordCamera(*Camera::Main());
    if (!micOnly) videoRecorder->RecordSound(*audioSource);
    // Subscribes only once the recorder exists, so the early returns above leave no subscription
    // behind.
    Microphone::Heard().Add(this, &ScreenRecorderController::OnSampleBuffer);
}

void ScreenRecorderController::OnSampleBuffer(std::span<const float> sampleBuffer) {
    if (IsRecording()) videoRecorder->AddSamples(sampleBuffer, kMicrophoneChannels);
}

// Shared by the normal stop and by OnDestroy, so that the microphone's event keeps no handler of
// this object after either.
void ScreenRecorderController::StopListening() { Microphone::Heard().RemoveAll(*this); }

void ScreenRecorderController::StopRecording() {
    if (!IsRecording()) return;
    StopListening();
    // The member is emptied before Finish runs, so IsRecording is already false while the file is
    // being completed, and a repeated stop returns at the guard.
    std::exchange(videoRecorder, nullptr)->Finish({this, &ScreenRecorderController::OnRecording});
}

Routine ScreenRecorderController::recordSample(float waitTime) {
    co_await Seconds(waitTime);
    // If the recording was stopped by hand during the wait, this call finds none and does nothing.
    StopRecording();
}

void ScreenRecorderController::OnRecording(const std::string& path) {
    // An empty path is how a failed recording arrives here; it must not reach PlayerData as a
    // video.
    if (path.empty()) return StartOver("the file could not be written");
    // Stored before the scene change is scheduled, so the path is in place when the result scene
    // loads.
    PlayerData::SetVideoPath(path);
    StartRoutine(DelayedResultsScene());
}

Routine ScreenRecorderController::DelayedResultsScene() {
    co_await Seconds(kResultDelay);
    SceneController::LoadScene(SceneName::Result);
}

void ScreenRecorderController::GoHome() {
    // The camera stops at once, while the landing scene is loaded a frame later.
    feed.Stop();
    StartRoutine(DelayedGoHome());
}

Routine ScreenRecorderController::DelayedGoHome() {
    co_await NextFrame();
    SceneController::LoadScene(SceneName::Landing);
}

void ScreenRecorderController::OnDestroy() {
    // A recording that loses its owner is thrown away, with its file.
    StopListening();
    feed.Stop();
}

}  // namespace SigilIDCreator
