/*
 * Opens media from a path, a web address or bytes in memory, and decodes one of its tracks frame
 * by frame. `TrackDecoder` reads packets through its `MediaFile`: `Decode` asks the codec for a
 * frame, and calls `SendPacket` until one comes out or the file ends. `Seek` resets both sides, so
 * decoding can go on even after the end. FFmpeg keeps a pointer to the `MediaFile` for its
 * callbacks, so that object must stay at its address while the file is open.
 */
#include "platform/audio/codec/MediaFile.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
constexpr int kReadBufferSize = 16 * 1024;
constexpr double kLongestSeconds = 24 * 3600;
constexpr std::int64_t kMostPixels = 8192 * 4096;
constexpr const char* kStallMicroseconds = "30000000";

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::span<AVStream*> StreamsOf(const AVFormatContext& file) { return {file.streams, file.nb_streams}; }
}  // namespace

MediaFile::MediaFile(const MediaSource& source, std::stop_token stop) : stop(std::move(stop)) {
    Open(source);
    // Looking into the streams decodes a part of each, so it is kept for the formats that need it.
    if (!HeaderTellsAll()) CheckAv(Av().avformat_find_stream_info(file.get(), nullptr), "read the tracks");
}

void MediaFile::Open(const MediaSource& source) {
    std::string url;
    if (const auto* path = std::get_if<std::string>(&source)) {
        // The prefix keeps a path with a colon, such as `a:b.ogg`, from being read as a protocol
        // named `a`.
        url = IsWebAddress(*path) ? *path : "file:" + *path;
    } else {
        bytes = std::get<SharedBytes>(source);
        // Must come from FFmpeg's own allocator: FFmpeg may replace the buffer while it reads, and
        // `AvDeleter` frees whichever one is there at the end.
        auto* buffer = static_cast<std::uint8_t*>(Av().av_malloc(kReadBufferSize));
        io.reset(Av().avio_alloc_context(buffer, kReadBufferSize, 0, this, ReadBytes, nullptr, SeekBytes));
    }
    // A web address may lead only to another, and a server that sends nothing for as long as a request may stall
    // ends the reading.
    AvOptions options{{"format_whitelist", "mov,ogg,wav,mp3,flac,matroska"},
                      {"protocol_whitelist", IsWebAddress(url) ? "http,https,tcp,tls" : "file"},
                      {"rw_timeout", kStallMicroseconds}};
    AVFormatContext* opened = Av().avformat_alloc_context();
    // Null for a path or a web address, which leaves it to FFmpeg to open the URL.
    opened->pb = io.get();
    // Asked between reads, so that a slow source, or a large file, need not be read to the end of its header.
    opened->interrupt_callback = {&MediaFile::IsStopped, this};
    // A failed open frees the context itself, so `file` takes it over only after success.
    CheckAv(Av().avformat_open_input(&opened, url.c_str(), nullptr, options.get()), "open the file");
    file.reset(opened);
}

bool MediaFile::HeaderTellsAll() const {
    // `all_of` holds for an empty list, so a file whose header names no streams has to be ruled
    // out first.
    return file->nb_streams > 0 && std::ranges::all_of(StreamsOf(*file), [](const AVStream* track) {
               return track->duration > 0 && (track->codecpar->sample_rate > 0 || track->nb_frames > 0);
           });
}

std::vector<AVStream*> MediaFile::Tracks(AVMediaType type) const {
    std::vector<AVStream*> tracks;
    for (AVStream* track : StreamsOf(*file)) {
        // FFmpeg lists a song's cover as a video stream; counted here, it would make the song look
        // like a film.
        const bool isCoverPicture = track->disposition & AV_DISPOSITION_ATTACHED_PIC;
        if (track->codecpar->codec_type == type && !isCoverPicture) tracks.push_back(track);
    }
    return tracks;
}

int MediaFile::TrackCount(AVMediaType type) const { return static_cast<int>(Tracks(type).size()); }

// `index` counts within one type, and is not the stream's number in the file: with a picture in
// stream 0 and sound in 1 and 2, sound track 1 is stream 2.
AVStream& MediaFile::Track(AVMediaType type, int index) const {
    if (index < TrackCount(type)) return *Tracks(type).at(static_cast<std::size_t>(index));
    throw std::runtime_error(type == AVMEDIA_TYPE_VIDEO ? "the file has no picture" : "the file has no sound");
}

double MediaFile::LengthOf(const AVStream& track) const {
    // A track counts in its own time base, so 96000 ticks of 1/48000 make 2 seconds; the file's
    // length, used when the track has none, is in microseconds. An unknown length is a huge
    // negative number, which the check below turns away.
    const double seconds = track.duration > 0 ? static_cast<double>(track.duration) * av_q2d(track.time_base)
                                              : static_cast<double>(file->duration) / AV_TIME_BASE;
    if (seconds > 0 && seconds <= kLongestSeconds) return seconds;
    throw std::runtime_error("the file has no valid length");
}

// Anything but 0 makes FFmpeg give up the call that it is waiting in.
int MediaFile::IsStopped(void* self) { return static_cast<MediaFile*>(self)->stop.stop_requested() ? 1 : 0; }

int MediaFile::ReadBytes(void* self, std::uint8_t* buffer, int size) {
    auto& media = *static_cast<MediaFile*>(self);
    // Below zero after a seek past the end, which `SeekBytes` allows; that reads as the end of the
    // file too.
    const std::int64_t count = std::min<std::int64_t>(size, std::ssize(*media.bytes) - media.offset);
    if (count <= 0) return AVERROR_EOF;
    std::copy_n(media.bytes->data() + media.offset, count, buffer);
    media.offset += count;
    return static_cast<int>(count);
}

std::int64_t MediaFile::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& media = *static_cast<MediaFile*>(self);
    // A question about the size, which must not move the position.
    if (whence == AVSEEK_SIZE) return std::ssize(*media.bytes);
    if (whence != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    return media.offset = offset;
}

TrackDecoder::TrackDecoder(const MediaSource& source, AVMediaType type, int index, std::stop_token stop)
    : file(source, std::move(stop)), track(file.Track(type, index)) {
    // Spares the demuxer the other tracks' packets; `SendPacket` still checks, for those that come
    // through anyway.
    for (AVStream* other : StreamsOf(file.context())) {
        if (other != &track) other->discard = AVDISCARD_ALL;
    }
    const AVCodec* decoder = Av().avcodec_find_decoder(track.codecpar->codec_id);
    if (!decoder) throw std::runtime_error("the file uses an unknown codec");
    codec.reset(Av().avcodec_alloc_context3(decoder));
    CheckAv(Av().avcodec_parameters_to_context(codec.get(), track.codecpar), "set up the decoder");
    // The codec parameters do not carry the unit of the packets' times.
    codec->pkt_timebase = track.time_base;
    codec->max_pixels = kMostPixels;
    CheckAv(Av().avcodec_open2(codec.get(), decoder, nullptr), "start the decoder");
}

bool TrackDecoder::Decode(AVFrame& frame) {
    // Every failure, a damaged packet's included, is answered with the next packet, so bad data
    // costs some frames and not the rest. The loop ends because the file does: once draining, the
    // next failure returns false.
    while (Av().avcodec_receive_frame(codec.get(), &frame) < 0) {
        if (draining) return false;
        SendPacket();
    }
    return true;
}

void TrackDecoder::SendPacket() {
    // A read error or a stop request counts as the end of the file here. The null packet then
    // makes the codec give out the frames that it still holds back.
    draining = Av().av_read_frame(&file.context(), packet.get()) < 0;
    if (draining) {
        Av().avcodec_send_packet(codec.get(), nullptr);
    } else if (packet->stream_index == track.index) {
        Av().avcodec_send_packet(codec.get(), packet.get());
    }
    Av().av_packet_unref(packet.get());
}

void TrackDecoder::Seek(double seconds) {
    // Times are counted from the track's start: with a start of 1.5 s and ticks of 1/1000, second
    // 2 is stamp 3500, which `TimeOf` turns back into 2. The clamp keeps the cast within 64 bits.
    const double stamp = std::clamp((startTime() + seconds) / av_q2d(track.time_base), -0x1p62, 0x1p62);
    // Lands on a key frame at or before the stamp, so the first frames may be earlier than asked
    // for.
    Av().av_seek_frame(&file.context(), track.index, static_cast<std::int64_t>(stamp), AVSEEK_FLAG_BACKWARD);
    // Drops frames from the old position, and lets a drained codec take packets again.
    Av().avcodec_flush_buffers(codec.get());
    draining = false;
}

std::optional<double> TrackDecoder::TimeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
    const double seconds = static_cast<double>(frame.best_effort_timestamp) * av_q2d(track.time_base) - startTime();
    return std::clamp(seconds, -kLongestSeconds, kLongestSeconds);
}

double TrackDecoder::startTime() const {
    // The mark for an unknown start is itself a huge negative number, and would throw off each
    // time reckoned from it.
    return track.start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(track.start_time) * av_q2d(track.time_base);
}

}  // namespace engine
