#include "platform/video/codec/PictureReader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
constexpr double kShortestSeekSeconds = 2;
constexpr int kUnchanged = 1 << 16;  // 1.0 for the scaler's contrast and saturation.
}  // namespace

PictureReader::PictureReader(const VideoFile& video, std::stop_token stop)
    : decoder(video.source, AVMEDIA_TYPE_VIDEO, 0, std::move(stop)), frameSeconds(1 / video.frameRate()) {
    Restart();
    if (!shown->data[0]) throw std::runtime_error("the video is damaged");
}

Bitmap PictureReader::Read(double seconds, int width, int height, std::stop_token stop) {
    if (IsQuickerToSeek(seconds)) {
        decoder.Seek(seconds);
        Restart();
    }
    // From a key frame, this may take many frames; and with damaged time stamps, the rest of the video.
    while (nextTime && *nextTime <= seconds && !stop.stop_requested()) Step();

    scaler.reset(Av().sws_getCachedContext(scaler.release(), shown->width, shown->height,
                                           static_cast<AVPixelFormat>(shown->format), width, height, AV_PIX_FMT_RGBA,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) throw std::runtime_error("the video has an unknown kind of pixels");
    const int* colors = Av().sws_getCoefficients(shown->colorspace);
    Av().sws_setColorspaceDetails(scaler.get(), colors, shown->color_range == AVCOL_RANGE_JPEG, colors, 1, 0,
                                  kUnchanged, kUnchanged);

    // The scaler writes whole vectors and may run past the end of a row, so it gets a padded frame of its own.
    const AvPtr<AVFrame> rgba(Av().av_frame_alloc());
    rgba->format = AV_PIX_FMT_RGBA;
    rgba->width = width;
    rgba->height = height;
    CheckAv(Av().av_frame_get_buffer(rgba.get(), 0), "make a picture");
    Av().sws_scale(scaler.get(), shown->data, shown->linesize, 0, shown->height, rgba->data, rgba->linesize);

    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(rgba->data[0] + y * rgba->linesize[0]);
        std::copy_n(row, width, picture.pixels().begin() + (height - 1 - y) * width);
    }
    return picture;
}

bool PictureReader::IsQuickerToSeek(double seconds) const {
    return seconds < shownTime || (nextTime && seconds > *nextTime + kShortestSeekSeconds);
}

void PictureReader::Restart() {
    if (!decoder.Decode(*next)) return nextTime.reset();
    nextTime = decoder.TimeOf(*next).value_or(0);
    Step();
}

void PictureReader::Step() {
    std::swap(shown, next);
    shownTime = *nextTime;
    if (!decoder.Decode(*next)) return nextTime.reset();
    nextTime = decoder.TimeOf(*next).value_or(shownTime + frameSeconds);
}

}  // namespace engine
