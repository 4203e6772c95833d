#pragma once

#include <stop_token>

#include "platform/audio/codec/MediaFile.h"
#include "platform/render/Bitmap.h"
#include "platform/video/codec/VideoFile.h"

namespace engine {

/// Finds and decodes the pictures of a video, on the caller's thread. Reading forwards is the fast path.
class PictureReader {
public:
    /// Throws if not even the first picture can be decoded. Once `stop` is requested, it reads no more of the file.
    explicit PictureReader(const VideoFile& video, std::stop_token stop = {});

    /// The picture that shows at that time, scaled to that size. Once `stop` is requested it decodes no further, and
    /// the picture may be an earlier one.
    Bitmap Read(double seconds, int width, int height, std::stop_token stop = {});

private:
    bool IsQuickerToSeek(double seconds) const;
    void Restart();
    void Step();

    TrackDecoder decoder;
    AvPtr<AVFrame> shown{Av().av_frame_alloc()};
    AvPtr<AVFrame> next{Av().av_frame_alloc()};
    AvPtr<SwsContext> scaler;
    double frameSeconds;
    double shownTime = 0;
    std::optional<double> nextTime;  ///< None at the end.
};

}  // namespace engine
