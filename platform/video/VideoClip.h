#pragma once

#include "platform/scene/Asset.h"
#include "platform/video/codec/VideoFile.h"

namespace engine {

/// A video for a `VideoPlayer`. Bundles offer their MP4 files as clips.
class VideoClip final : public Asset {
public:
    explicit VideoClip(VideoFile file) : video(std::move(file)) {}
    static void Describe(Type<VideoClip>&) {}

    int width() const { return video.width; }
    int height() const { return video.height; }
    double length() const { return video.length; }  ///< In seconds.
    std::int64_t frameCount() const { return video.frameCount; }
    double frameRate() const { return video.frameRate(); }

    const VideoFile& file() const { return video; }

private:
    VideoFile video;
};

}  // namespace engine
