#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/audio/AudioTap.h"
#include "platform/core/Callback.h"
#include "platform/render/Texture.h"
#include "platform/video/Mp4Writer.h"
#include "platform/video/SoundLanes.h"

namespace engine {

class Camera;
class Worker;

/// Records an MP4 file in the temporary folder. Picture and sound share one clock, unscaled time since the start, and
/// are encoded off the main thread. The engine owns the recorder; it is absent once its file is reported.
///
///     recorder = VideoRecorder::Start(*this, {.width = 720, .height = 1280, .frameRate = 15, .channels = 2});
///     recorder->RecordCamera(*Camera::Main());
///     recorder->RecordSound(*music);
///     ...
///     recorder->Finish({this, &Booth::ShowResult});
class VideoRecorder final : public Object {
public:
    /// If `owner` goes before `Finish` is called, the recording is thrown away. The sample rate is always that of
    /// `Audio::OutputSampleRate()`. Throws `std::invalid_argument` for a size or rate that makes no sense.
    static Ref<VideoRecorder> Start(const Object& owner, Mp4Format format);
    ~VideoRecorder() override;

    /// The picture: what a camera sees (without overlay canvases), or what a texture holds.
    void RecordCamera(Camera& camera);
    void RecordTexture(Texture& texture);

    /// The engine's sound: all of it, or one source.
    void RecordSound();
    void RecordSound(const AudioSource& source);
    /// Mixes in interleaved samples that end about now, such as a microphone's, at the output sample rate.
    void AddSamples(std::span<const float> samples, int channels);

    double time() const { return elapsed; }

    /// Ends the recording. `done` gets the file's path in a later frame, and the file is then the caller's to delete.
    /// After a failure, which is logged, the path is empty.
    void Finish(Callback<std::string> done);

private:
    friend class VideoSystem;

    VideoRecorder(const Object& owner, const Mp4Format& format, std::string path);

    void Advance(double seconds);
    void Capture();
    std::optional<Bitmap> TakePicture();
    void EncodeSoundUntil(double seconds);
    /// Reports the file if it is complete. True when there is nothing left to do.
    bool Conclude();

    Ref<const Object> owner;
    Mp4Format format;
    std::string path;  ///< Deleted with the recorder, unless it has been handed over.
    double elapsed = 0;
    std::int64_t lastFrame = -1;

    Ref<Camera> camera;
    Ref<RenderTarget> cameraTarget;
    Ref<Texture> texture;
    std::optional<AudioTap> tap;
    SoundLanes lanes;

    bool finishing = false;
    Callback<std::string> onDone;
    std::optional<Mp4Writer> writer;  ///< The worker's.
    std::unique_ptr<Worker> worker;
};

}  // namespace engine
