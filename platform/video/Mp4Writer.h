#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Bitmap;

struct Mp4Format {
    int width = 0;  ///< An odd width or height is padded by a pixel, as H.264 requires.
    int height = 0;
    int frameRate = 30;
    int channels = 0;  ///< Of the sound: 1, 2, or 0 for none.
    int sampleRate = 48'000;
    int bitRate = 0;  ///< Of the picture, in bits a second; 0 for a constant good quality.
    int keyFrameSeconds = 2;
};

/// Encodes an H.264 and AAC file on the caller's thread. Every operation throws if it fails.
/// Games use `VideoRecorder`, which keeps this work off the frame.
class Mp4Writer {
public:
    Mp4Writer(const std::string& path, const Mp4Format& format);
    ~Mp4Writer();

    /// The picture is scaled to the file's size. `frame` must grow from call to
    /// call; over frames that are left out the picture before them stays.
    void AddPicture(std::int64_t frame, const Bitmap& picture);
    /// Appends interleaved samples.
    void AddSound(std::span<const float> samples);
    /// Makes the file playable, with its last picture held until it is `frameCount` frames long.
    void Finish(std::int64_t frameCount);

private:
    class Encoder;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace engine
