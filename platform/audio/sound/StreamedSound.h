#pragma once

#include "platform/audio/codec/MediaSource.h"
#include "platform/audio/sound/Sound.h"

namespace engine {

class MediaFile;

/// A sound track of any file that FFmpeg reads. It stays encoded, and each reader decodes just what it is asked for.
/// More than two channels are mixed down to stereo.
class StreamedSound final : public Sound {
public:
    /// `file` is `source`, opened. Throws if the track is missing or makes no sense.
    StreamedSound(MediaSource source, const MediaFile& file, int track);

    std::unique_ptr<SoundReader> OpenReader() const override;
    bool IsDecodedAsItPlays() const override { return true; }

private:
    class Reader;

    MediaSource source;
    int track;
};

/// The sound in a file. A short one is decoded now, a long one while it plays. Throws if the file is corrupt.
std::shared_ptr<Sound> DecodeSound(const SharedBytes& file);

}  // namespace engine
