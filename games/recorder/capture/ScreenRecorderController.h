#pragma once

#include <span>
#include <string>

#include "games/recorder/capture/CameraFeed.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoRecorder.h"

namespace SigilIDCreator {

/// Shows the front camera, and records what the main camera sees to an MP4 file for the result screen. When there can
/// be no recording, it loads the record screen anew, ready to record.
class ScreenRecorderController final : public engine::Component {
public:
    static void Describe(engine::Type<ScreenRecorderController>& type);

    static engine::Mp4Format FormatFor(int screenWidth, int screenHeight, int frameRate);

    engine::Routine SetupCamera();
    void PresentCamera();

    void StartRecording();
    void StartDelayedRecording() { StartRoutine(RecordingDelay()); }
    void StopRecording();
    /// Stops the recording after so many seconds.
    engine::Routine recordSample(float waitTime);
    bool IsRecording() const { return static_cast<bool>(videoRecorder); }
    bool MicOnly() const { return micOnly; }

    void GoHome();

    engine::Event<> cameraReady;
    engine::Ref<engine::RawImage> preview;
    engine::Ref<engine::AudioSource> audioSource;  ///< Mixed with the microphone, unless `micOnly` is set.
    bool micOnly = false;
    int framerate = 15;

    // Content may set these, to no effect.
    int recordEveryNthFrame = 1;
    float actualRecordingVolumePercentage = 1;
    engine::Ref<engine::Component> audioListener;

private:
    void OnApplicationQuit() override { StopRecording(); }
    void OnDestroy() override;

    engine::Routine RecordingDelay();
    void OnSampleBuffer(std::span<const float> sampleBuffer);
    void StopListening();
    void OnRecording(const std::string& path);
    engine::Routine DelayedResultsScene();
    engine::Routine DelayedGoHome();

    CameraFeed feed;
    engine::Ref<engine::VideoRecorder> videoRecorder;  ///< Absent unless a recording runs.
};

}  // namespace SigilIDCreator
