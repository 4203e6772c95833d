/*
 * Runs a `PictureReader` on a worker, which leaves each picture in a single slot. No lock guards
 * the members that the jobs write, so the owner must see `IsReady` before it touches them.
 */
#include "platform/video/codec/PictureStream.h"

#include <utility>

#include "platform/core/Application.h"
#include "platform/video/codec/PictureReader.h"

namespace engine {

PictureStream::PictureStream(std::function<MediaSource()> find) {
    // A close cuts the opening short, which may otherwise wait long on a slow source.
    worker.Post([this, find = std::move(find)] {
        video = VideoFile::Open(find(), worker.abandoned());
        reader = std::make_unique<PictureReader>(video, worker.abandoned());
    });
}

PictureStream::~PictureStream() = default;

bool PictureStream::IsReady() const {
    if (Application::Settings().hasVirtualClock) worker.WaitUntilBacklog(0);
    return worker.IsIdle();
}

void PictureStream::Request(double seconds, int width, int height) {
    worker.Post([=, this] { picture = reader->Read(seconds, width, height, worker.abandoned()); });
}

// Empties the slot, so a picture is handed out once.
std::optional<Bitmap> PictureStream::TakePicture() { return std::exchange(picture, std::nullopt); }

}  // namespace engine
