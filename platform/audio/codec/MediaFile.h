#pragma once

#include <optional>
#include <stop_token>
#include <vector>

#include "platform/audio/codec/Ffmpeg.h"
#include "platform/audio/codec/MediaSource.h"

namespace engine {

/// An opened sound or video file. Throws if it is none, or of a format that could name further files or addresses.
/// Once `stop` is requested, reading it gives up: an opening that is under way throws, and decoding ends.
class MediaFile {
public:
    explicit MediaFile(const MediaSource& source, std::stop_token stop = {});
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    int TrackCount(AVMediaType type) const;
    /// The `index`th track of that type. Throws if there is none.
    AVStream& Track(AVMediaType type, int index) const;
    /// In seconds. Throws if the file does not tell.
    double LengthOf(const AVStream& track) const;

    AVFormatContext& context() const { return *file; }

private:
    static int ReadBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekBytes(void* self, std::int64_t offset, int whence);
    static int IsStopped(void* self);

    void Open(const MediaSource& source);
    std::vector<AVStream*> Tracks(AVMediaType type) const;
    bool HeaderTellsAll() const;

    std::stop_token stop;
    SharedBytes bytes;
    std::int64_t offset = 0;
    AvPtr<AVIOContext> io;
    AvPtr<AVFormatContext> file;
};

/// Decodes one track of a file, frame by frame.
class TrackDecoder {
public:
    TrackDecoder(const MediaSource& source, AVMediaType type, int index, std::stop_token stop = {});

    /// False at the end of the track. Damaged packets are passed over.
    bool Decode(AVFrame& frame);
    /// Goes to a key frame at or before that time.
    void Seek(double seconds);
    /// Seconds from the start of the track, if the frame is stamped.
    std::optional<double> TimeOf(const AVFrame& frame) const;

private:
    void SendPacket();
    double startTime() const;

    MediaFile file;
    AVStream& track;
    AvPtr<AVCodecContext> codec;
    AvPtr<AVPacket> packet{Av().av_packet_alloc()};
    bool draining = false;
};

}  // namespace engine
