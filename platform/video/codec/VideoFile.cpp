/*
 * Reads a video's size, length, frame count and sound tracks from its opened file, and refuses
 * values that a player could not use. A bad picture track throws; a bad sound track is only noted.
 */
#include "platform/video/codec/VideoFile.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/audio/codec/MediaFile.h"
#include "platform/audio/sound/StreamedSound.h"

namespace engine {
namespace {
constexpr int kLongestSide = 8192;
constexpr double kHighestFrameRate = 1000;

std::int64_t FrameCountOf(const AVStream& track, double length) {
    // Without a stored count, it is worked out: 4 s at 10 frames a second gives 40.
    const double frames =
        track.nb_frames > 0 ? static_cast<double>(track.nb_frames) : std::round(length * av_q2d(track.avg_frame_rate));
    // A length of 4 s allows 1 to 4000 frames. A rate of 0/0 gives NaN, which fails both
    // comparisons, so it never reaches the cast.
    if (frames >= 1 && frames <= length * kHighestFrameRate) return static_cast<std::int64_t>(frames);
    throw std::runtime_error("the video has no valid frame rate");
}
}  // namespace

VideoFile VideoFile::Open(const MediaSource& source, std::stop_token stop) {
    const MediaFile file(source, std::move(stop));
    const AVStream& track = file.Track(AVMEDIA_TYPE_VIDEO, 0);
    VideoFile video;
    video.source = source;
    video.width = track.codecpar->width;
    video.height = track.codecpar->height;
    if (video.width < 1 || video.height < 1 || video.width > kLongestSide || video.height > kLongestSide) {
        throw std::runtime_error("the video has no valid size");
    }
    video.length = file.LengthOf(track);
    video.frameCount = FrameCountOf(track, video.length);
    for (int i = 0; i < file.TrackCount(AVMEDIA_TYPE_AUDIO); ++i) {
        try {
            video.soundTracks.push_back(std::make_shared<StreamedSound>(source, file, i));
        } catch (const std::runtime_error& error) {
            // An empty place keeps later tracks at their own index.
            video.soundTracks.emplace_back();
            video.unplayable.push_back({i, error.what()});
        }
    }
    return video;
}

}  // namespace engine
