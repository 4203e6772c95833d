/*
 * Builds nodes with audio sources, and turns a painted video into MP4 bytes. `ToFile` calls
 * `ToMp4`, which lets `Encode` write a temporary file, reads that back and deletes it. `Encode`
 * adds the sound first, then paints, converts and adds one picture at a time, so only one frame's
 * picture is held at once.
 */
#include "tools/content/Media.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/video/Mp4Writer.h"

namespace content {
namespace {
engine::Bitmap BitmapOf(const Picture& picture) {
    engine::Bitmap bitmap(picture.width(), picture.height());
    const engine::Bytes rgba = picture.ToRgba();
    // The copy relies on both buffers having the same size and pixel layout; only the order of the
    // rows differs, which the flip then reverses.
    std::memcpy(bitmap.pixels().data(), rgba.data(), rgba.size());
    bitmap.FlipRows();
    return bitmap;
}

void Encode(const Video& video, const std::string& path) {
    engine::Mp4Writer writer(path, {.width = video.width,
                                    .height = video.height,
                                    .frameRate = video.frameRate,
                                    .channels = video.sound ? 1 : 0,
                                    .sampleRate = Sound::kRate});
    // Rounded to whole frames: 0.5 s at 15 frames a second is 7.5, which gives 8.
    const long frames = std::lround(video.seconds * video.frameRate);
    if (video.sound) {
        std::vector<float> samples = video.sound->samples;
        // The sound's length follows from the rounded frame count, not from `seconds`, so both
        // tracks end together. Multiplying first keeps the integer division from losing more than
        // a fraction of a sample.
        samples.resize(frames * Sound::kRate / video.frameRate);
        writer.AddSound(samples);
    }
    for (long frame = 0; frame < frames; ++frame) {
        Picture picture(video.width, video.height, {0, 0, 0, 1});
        // Without a painter the frames stay black. Frame 3 at 15 frames a second gets the time
        // 0.2.
        if (video.paint) video.paint(picture, static_cast<float>(frame) / video.frameRate);
        writer.AddPicture(frame, BitmapOf(picture));
    }
    writer.Finish(frames);
}
}  // namespace

Node SoundSource(std::string name, std::string_view clip) {
    Node node(std::move(name));
    node.With("AudioSource", {{"playOnAwake", false}});
    if (!clip.empty()) node.Set("AudioSource", {{"clip", clip}});
    return node;
}

Node MusicSource(std::string name, std::string_view clip, float volume) {
    return Node(std::move(name)).With("AudioSource", {{"clip", clip}, {"loop", true}, {"volume", volume}});
}

engine::Bytes Video::ToMp4() const {
    // The encoder writes only to files. The counter keeps two videos of one packer apart.
    static std::atomic<int> videos = 0;  // For the whole run.
    const std::string path =
        std::filesystem::temp_directory_path() / fmt::format("orvant-video-{}-{}.mp4", getpid(), videos++);
    const auto removeFile = [&] { engine::Files::Delete(path); };
    try {
        Encode(*this, path);
        engine::Bytes bytes = engine::Files::ReadBytes(path);
        removeFile();
        return bytes;
    } catch (...) {
        // A failed encoding or reading must not leave the temporary file behind either.
        removeFile();
        throw;
    }
}

engine::BundleFile Video::ToFile(std::string_view name) const { return {std::string(name) + ".mp4", ToMp4()}; }

}  // namespace content
