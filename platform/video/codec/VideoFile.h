#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/audio/codec/MediaSource.h"

namespace engine {

class Sound;

/// What is known of a video without decoding it.
struct VideoFile {
    /// A sound track that cannot be played. The video plays without it.
    struct Unplayable {
        int track = 0;
        std::string reason;
    };

    /// Throws if the source is not a video, or if `stop` is requested before it is open.
    static VideoFile Open(const MediaSource& source, std::stop_token stop = {});

    double frameRate() const { return length > 0 ? static_cast<double>(frameCount) / length : 0; }

    MediaSource source;
    int width = 0;
    int height = 0;
    std::int64_t frameCount = 0;
    double length = 0;  ///< In seconds.
    /// Absent where a track cannot be played, so that the others keep their numbers.
    std::vector<std::shared_ptr<const Sound>> soundTracks;
    std::vector<Unplayable> unplayable;
};

}  // namespace engine
