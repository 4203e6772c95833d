#pragma once

#include <functional>

#include "platform/render/Bitmap.h"
#include "platform/video/codec/VideoFile.h"
#include "platform/video/codec/Worker.h"

namespace engine {

class PictureReader;

/// Opens a video and decodes its pictures on a thread of its own, one request at a time.
class PictureStream {
public:
    /// `find` works out, on that thread, what to open; it may throw to refuse.
    explicit PictureStream(std::function<MediaSource()> find);
    ~PictureStream();

    /// Whether the opening, or the last request, is over. Under a virtual clock it waits until it is.
    bool IsReady() const;
    std::optional<std::string> failure() const { return worker.failure(); }

    // These need the stream to be ready.
    const VideoFile& file() const { return video; }
    void Request(double seconds, int width, int height);
    std::optional<Bitmap> TakePicture();

private:
    VideoFile video;
    std::unique_ptr<PictureReader> reader;
    std::optional<Bitmap> picture;
    Worker worker;  ///< Last, so that it stops before what it uses goes.
};

}  // namespace engine
