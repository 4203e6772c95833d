/*
 * Gathers pictures and sound on the main thread and passes them as jobs to one worker thread,
 * where the MP4 writer is made and used. The video system calls `Advance` and then `Conclude` in
 * one phase of a frame, and `Capture` in another. `elapsed` places both pictures and sound, so
 * they share one clock. `Finish` queues the last job, and `Conclude` reports the file once the
 * worker has done it.
 */
#include "platform/video/VideoRecorder.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/audio/mixing/Voice.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "platform/video/VideoSystem.h"
#include "platform/video/codec/Worker.h"

namespace engine {
namespace {
constexpr int kHighestFrameRate = 120;
/// Sound is encoded this far behind the clock, so that late samples still find their place.
constexpr double kSoundDelaySeconds = 0.5;
/// With this many jobs waiting, pictures are left out until the encoder has caught up.
constexpr std::size_t kMostBacklog = 16;

bool IsValid(const Mp4Format& format) {
    const auto isSide = [](int side) { return side >= 2 && side <= Bitmap::kMaxSide; };
    return isSide(format.width) && isSide(format.height) && format.frameRate >= 1 &&
           format.frameRate <= kHighestFrameRate && format.channels >= 0 && format.channels <= kOutputChannels;
}

/// Creates the file, so that the next recording takes another name.
std::string ClaimPath() {
    // Takes the lowest free number: with recording_1.mp4 present, the next is recording_2.mp4. The
    // number of a deleted file is used again.
    for (int number = 1;; ++number) {
        std::string path = Application::Settings().temporaryFolder / fmt::format("recording_{}.mp4", number);
        if (Files::Exists(path)) continue;
        Files::WriteBytes(path, {});
        return path;
    }
}

std::int64_t SamplesIn(double seconds) { return std::llround(seconds * kOutputRate); }
}  // namespace

Ref<VideoRecorder> VideoRecorder::Start(const Object& owner, Mp4Format format) {
    if (!IsValid(format)) throw std::invalid_argument("A recording needs a valid size, frame rate and channel count");
    format.sampleRate = kOutputRate;
    // The path is claimed only after the format has passed, so a refused recording leaves no file
    // behind.
    return Use<VideoSystem>().Adopt(std::unique_ptr<VideoRecorder>(new VideoRecorder(owner, format, ClaimPath())));
}

VideoRecorder::VideoRecorder(const Object& owner, const Mp4Format& format, std::string path)
    : owner(owner), format(format), path(std::move(path)), lanes(format.channels), worker(std::make_unique<Worker>()) {
    // The file is opened on the worker, so a failure there reaches `Conclude` instead of being
    // thrown by `Start`. The parameter `path` has been moved from by now, hence `this->path`.
    worker->Post([this] { writer.emplace(this->path, this->format); });
}

VideoRecorder::~VideoRecorder() {
    // Joins the thread first, so that no job still uses the writer when the file is deleted.
    worker.reset();
    if (!path.empty()) std::remove(path.c_str());
    if (cameraTarget) Destroy(*cameraTarget);
}

void VideoRecorder::RecordCamera(Camera& source) {
    camera = source;
    // One source is in force at a time: the later call wins.
    texture = nullptr;
    if (!cameraTarget) cameraTarget = RenderTarget::Create(format.width, format.height);
}

void VideoRecorder::RecordTexture(Texture& source) {
    texture = source;
    camera = nullptr;
}

void VideoRecorder::RecordSound() { tap.emplace(); }
void VideoRecorder::RecordSound(const AudioSource& source) { tap.emplace(source); }

void VideoRecorder::AddSamples(std::span<const float> samples, int channels) {
    if (!finishing) lanes.Add(SoundLanes::kOutside, samples, channels, SamplesIn(elapsed));
}

void VideoRecorder::Finish(Callback<std::string> done) {
    if (finishing) return;
    // A recording that ends before its first capture still tries for one picture. This must
    // precede `finishing`, which makes `Capture` return at once.
    if (lastFrame < 0) Capture();
    finishing = true;
    onDone = std::move(done);
    tap.reset();
    // Takes the rest of the sound, without the usual delay.
    EncodeSoundUntil(elapsed);
    // The length is rounded to whole frames: 2 s at 15 frames a second gives 30. No job follows
    // this one.
    worker->Post([this, frames = std::llround(elapsed * format.frameRate)] { writer->Finish(frames); });
}

void VideoRecorder::Advance(double seconds) {
    if (finishing) return;
    elapsed += seconds;
    if (tap) lanes.Add(SoundLanes::kEngine, tap->Take(), kOutputChannels, SamplesIn(elapsed));
}

void VideoRecorder::Capture() {
    // At 15 frames a second, 0.10 s and 0.12 s both fall in frame 1, so the second call does
    // nothing; 0.14 s is frame 2.
    const auto frame = static_cast<std::int64_t>(elapsed * format.frameRate);
    if (finishing || frame <= lastFrame) return;
    // Under a virtual clock the game waits for the encoder, so no picture is left out.
    if (Application::Settings().hasVirtualClock) worker->WaitUntilBacklog(kMostBacklog);
    // `lastFrame` is unchanged here, so the next call tries again, and the sound waits in its
    // lanes meanwhile.
    if (worker->backlog() > kMostBacklog) return;

    if (std::optional<Bitmap> picture = TakePicture()) {
        // A video starts with its first picture, whenever that comes, and the sound must start with it.
        const std::int64_t place = lastFrame < 0 ? 0 : frame;
        worker->Post([this, place, picture = std::move(*picture)] { writer->AddPicture(place, picture); });
        lastFrame = frame;
    }
    EncodeSoundUntil(elapsed - kSoundDelaySeconds);
}

std::optional<Bitmap> VideoRecorder::TakePicture() {
    if (const Ref<RenderTarget> target = texture.As<RenderTarget>()) return Graphics::Read(*target);
    if (texture) return texture->bitmap();
    if (!camera || !cameraTarget) return std::nullopt;

    // The camera draws into the recorder's target for this one call. It may be gone afterwards, so
    // it is tested again before it gets its usual target back.
    const Ref<RenderTarget> usualTarget = std::exchange(camera->targetTexture, cameraTarget);
    camera->Render();
    if (camera) camera->targetTexture = usualTarget;
    return cameraTarget->bitmap();
}

void VideoRecorder::EncodeSoundUntil(double seconds) {
    std::vector<float> samples = lanes.TakeUntil(SamplesIn(seconds));
    if (!samples.empty()) worker->Post([this, samples = std::move(samples)] { writer->AddSound(samples); });
}

bool VideoRecorder::Conclude() {
    // Without its owner, an unfinished recording counts as done: the system drops it, and the
    // destructor deletes the file.
    if (!finishing) return !owner;
    if (Application::Settings().hasVirtualClock) worker->WaitUntilBacklog(0);
    if (!worker->IsIdle()) return false;

    // References to the recorder are empty by the time that the handler runs.
    MakeAbsent();
    if (const std::optional<std::string> reason = worker->failure()) {
        Log::Error("Cannot record {}: {}", Strings::Excerpt(path), *reason);
        onDone("");
    } else if (onDone) {
        // Noted before the handler runs, so that the handler can already give the path to a
        // player.
        Use<VideoSystem>().NoteRecording(path);
        // An emptied path keeps the destructor from deleting the file that the caller now owns.
        onDone(std::exchange(path, ""));
    }
    return true;
}

}  // namespace engine
