#pragma once

#include <functional>
#include <optional>

#include "platform/assets/BundleWriter.h"
#include "tools/content/Node.h"
#include "tools/content/Picture.h"
#include "tools/content/Sound.h"

namespace content {

/// An object with an audio source that waits to be played. `clip` may be empty.
///
///     scene.Add(SoundSource("Chime", "chime"));
///     scene.Add(MusicSource("Music", "theme"));
Node SoundSource(std::string name, std::string_view clip = {});
/// An object with an audio source that loops its clip from the start.
Node MusicSource(std::string name, std::string_view clip, float volume = 0.5f);

/// A real MP4, painted frame by frame. Every build encodes it anew, so keep it small and short.
///
///     bundle.AddFile(Video{.seconds = 3, .paint = [](Picture& frame, float time) {
///         frame.Gradient(kSky, kCream).Emoji("🐸", {time * 60 - 90, 0}, 80);
///     }}.ToFile("intro"));
struct Video {
    engine::Bytes ToMp4() const;
    /// A bundle's file that holds the video clip `name`.
    engine::BundleFile ToFile(std::string_view name) const;

    int width = 320;
    int height = 180;
    int frameRate = 15;
    float seconds = 2;
    /// Gets a black picture, and the time at which it will show.
    std::function<void(Picture& frame, float time)> paint;
    std::optional<Sound> sound;  ///< Cut or padded to the video's length.
};

}  // namespace content
