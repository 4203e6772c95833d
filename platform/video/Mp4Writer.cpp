/*
 * Encodes pictures and sound with FFmpeg and writes both into one MP4 file. The Encoder creates
 * the file, opens a picture track and, if there are channels, a sound track, and only then writes
 * the header. Pictures are turned over, scaled and encoded as they come, while samples wait until
 * they fill one of the sound encoder's blocks. Finish comes last: it sends what is left, drains
 * both encoders, and writes the trailer.
 */
#include "platform/video/Mp4Writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/audio/codec/Ffmpeg.h"
#include "platform/core/Strings.h"
#include "platform/render/Bitmap.h"

namespace engine {
namespace {
constexpr int kBytesPerPixel = 4;
constexpr int kSoundBitRatePerChannel = 64'000;

int RoundUpToEven(int size) { return size + size % 2; }

/// One track of the file: its encoder, and the frame that is filled and handed to it.
class Track {
public:
    // The stream belongs to the file's context and is freed with it, so the track keeps a plain
    // pointer.
    Track(AVFormatContext& file, AVCodecID id) : file(file), stream(Av().avformat_new_stream(&file, nullptr)) {
        const AVCodec* encoder = Av().avcodec_find_encoder(id);
        if (!encoder) throw std::runtime_error("FFmpeg lacks an H.264 or an AAC encoder");
        codec.reset(Av().avcodec_alloc_context3(encoder));
        // MP4 keeps the codec's parameters in its header, not in the packets. The flag has to be
        // set before the encoder is opened.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }

    void Open(AvOptions options) {
        CheckAv(Av().avcodec_open2(codec.get(), nullptr, options.get()), "start the encoder");
        CheckAv(Av().avcodec_parameters_from_context(stream->codecpar, codec.get()), "describe the track");
        // Only a wish: writing the header may change the stream's time base, which is why Send
        // rescales every packet.
        stream->time_base = codec->time_base;
    }

    AVFrame& WritableFrame() {
        // The first call allocates buffers from the size and format set on the frame. Later the
        // encoder may still hold a reference to them, and then the frame gets a copy of its own to
        // write to.
        const bool isNew = !frame->data[0];
        CheckAv(isNew ? Av().av_frame_get_buffer(frame.get(), 0) : Av().av_frame_make_writable(frame.get()),
                "make a frame");
        return *frame;
    }

    void EncodeFrame(std::int64_t stamp) {
        frame->pts = stamp;
        Send(frame.get());
    }

    // A null frame tells the encoder that the input has ended, so it gives out the packets it has
    // held back. No frame can follow.
    void Flush() { Send(nullptr); }

    AvPtr<AVCodecContext> codec;
    AvPtr<AVFrame> frame{Av().av_frame_alloc()};

private:
    void Send(const AVFrame* input) {
        CheckAv(Av().avcodec_send_frame(codec.get(), input), "encode");
        // One frame may yield no packet or several, so packets are fetched until the encoder has
        // none to give.
        while (Av().avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            // One tick of the picture's time base is one frame. This comes before the rescaling,
            // which converts the duration as well as the stamps.
            if (codec->codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
            packet->stream_index = stream->index;
            Av().av_packet_rescale_ts(packet.get(), codec->time_base, stream->time_base);
            CheckAv(Av().av_interleaved_write_frame(&file, packet.get()), "write the file");
        }
    }

    AVFormatContext& file;
    AVStream* stream;
    AvPtr<AVPacket> packet{Av().av_packet_alloc()};
};

AvPtr<AVFormatContext> CreateFile(const std::string& path) {
    AVFormatContext* created = nullptr;
    CheckAv(Av().avformat_alloc_output_context2(&created, nullptr, "mp4", nullptr), "make an MP4 file");
    // Owned before the next check, so the context is freed if the file cannot be created.
    AvPtr<AVFormatContext> file(created);
    // The prefix keeps FFmpeg from reading a path with a colon as the name of a protocol.
    CheckAv(Av().avio_open(&file->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), "create " + Strings::Excerpt(path));
    return file;
}

/// Repeats the last column and row of a plane that was filled to an odd size.
void PadPlane(std::uint8_t* plane, int stride, int width, int height) {
    // Columns go first, so that the copied row includes its padded corner. For 5 by 3, column 4 is
    // copied to column 5, and then six bytes of row 2 to row 3.
    if (width % 2 != 0) {
        for (int y = 0; y < height; ++y) plane[y * stride + width] = plane[y * stride + width - 1];
    }
    if (height % 2 != 0) std::copy_n(plane + (height - 1) * stride, RoundUpToEven(width), plane + height * stride);
}
}  // namespace

class Mp4Writer::Encoder {
public:
    Encoder(const std::string& path, const Mp4Format& format)
        : format(format), file(CreateFile(path)), picture(*file, AV_CODEC_ID_H264) {
        OpenPicture();
        if (format.channels > 0) OpenSound();
        CheckAv(Av().avformat_write_header(file.get(), nullptr), "write the file");
    }

    void AddPicture(std::int64_t index, const Bitmap& bitmap) {
        const int width = bitmap.width();
        const int height = bitmap.height();
        // The call returns the old context if nothing has changed, or else frees it and makes
        // another. Ownership is given up first, so that it is not freed twice.
        scaler.reset(Av().sws_getCachedContext(scaler.release(), width, height, AV_PIX_FMT_RGBA, format.width,
                                               format.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr,
                                               nullptr));
        if (!scaler) throw std::runtime_error("cannot scale the picture");

        // The scaler reads whole vectors, and may run past the end of the last row.
        padded.assign(bitmap.pixels().begin(), bitmap.pixels().end());
        padded.resize(padded.size() + AV_INPUT_BUFFER_PADDING_SIZE);
        // Starts at the last row in memory and steps backwards, which puts that row at the top of
        // the video. At 4 by 3 pixels it starts at pixel 8 and steps by -16 bytes.
        const std::uint8_t* const topRow[4] = {reinterpret_cast<std::uint8_t*>(padded.data() + (height - 1) * width)};
        const int downwards[4] = {-width * kBytesPerPixel};
        AVFrame& frame = picture.WritableFrame();
        Av().sws_scale(scaler.get(), topRow, downwards, 0, height, frame.data, frame.linesize);
        // Only the brightness plane needs this. The color planes have half the size rounded up: 3
        // columns for a width of 5, just as for 6.
        PadPlane(frame.data[0], frame.linesize[0], format.width, format.height);
        picture.EncodeFrame(lastPicture = index);
    }

    void AddSound(std::span<const float> samples) {
        if (!sound) return;
        waiting.insert(waiting.end(), samples.begin(), samples.end());
        std::span<const float> rest = waiting;
        // The encoder sets its frame size, in samples per channel, when it is opened. At 1024 and
        // two channels a block is 2048 floats, so 5000 waiting floats make two blocks and 904
        // stay.
        const auto block = static_cast<std::size_t>(sound->codec->frame_size * format.channels);
        for (; rest.size() >= block; rest = rest.subspan(block)) EncodeSound(rest.first(block));
        waiting.erase(waiting.begin(), waiting.end() - std::ssize(rest));
    }

    void Finish(std::int64_t frameCount) {
        if (lastPicture < 0) throw std::runtime_error("no picture was recorded");
        // The frame still holds the last picture, so encoding it again with a later stamp
        // stretches the video. After picture 9, a count of 15 adds one at 14.
        if (frameCount - 1 > lastPicture) picture.EncodeFrame(frameCount - 1);
        picture.Flush();
        if (sound) {
            // The encoder takes a short block only as its last one, so the remainder waits until
            // here.
            if (std::ssize(waiting) >= format.channels) EncodeSound(waiting);
            sound->Flush();
        }
        // The trailer writes the index without which players cannot read the file, so it follows
        // the last packet of both tracks.
        CheckAv(Av().av_write_trailer(file.get()), "write the file");
        CheckAv(Av().avio_closep(&file->pb), "close the file");
    }

private:
    void OpenPicture() {
        AVCodecContext& codec = *picture.codec;
        // The frame repeats the encoder's size and format because its buffers are allocated from
        // them.
        picture.frame->width = codec.width = RoundUpToEven(format.width);
        picture.frame->height = codec.height = RoundUpToEven(format.height);
        picture.frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
        // Tells players the matrix that the scaler uses by default.
        codec.colorspace = AVCOL_SPC_SMPTE170M;
        // With one tick a frame, frame numbers serve as stamps.
        codec.time_base = {1, format.frameRate};
        codec.framerate = {format.frameRate, 1};
        codec.bit_rate = format.bitRate;
        codec.gop_size = format.keyFrameSeconds * format.frameRate;
        codec.max_b_frames = 0;
        codec.thread_count = 1;
        picture.Open({{"preset", "ultrafast"}});
    }

    void OpenSound() {
        AVCodecContext& codec = *sound.emplace(*file, AV_CODEC_ID_AAC).codec;
        sound->frame->format = codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        sound->frame->sample_rate = codec.sample_rate = format.sampleRate;
        Av().av_channel_layout_default(&codec.ch_layout, format.channels);
        Av().av_channel_layout_default(&sound->frame->ch_layout, format.channels);
        codec.time_base = {1, format.sampleRate};
        codec.bit_rate = kSoundBitRatePerChannel * format.channels;
        // The "fast" coder distorts loud tones.
        sound->Open({{"aac_coder", "twoloop"}});
    }

    void EncodeSound(std::span<const float> samples) {
        // Set before the buffers are made, since it decides their size.
        sound->frame->nb_samples = static_cast<int>(samples.size()) / format.channels;
        AVFrame& frame = sound->WritableFrame();
        for (int i = 0; i < frame.nb_samples * format.channels; ++i) {
            const float sample = samples[static_cast<std::size_t>(i)];
            // Interleaved samples are spread over one plane per channel: in stereo, sample 5 goes
            // to plane 1 at index 2. Values that are not finite become silence.
            auto* plane = reinterpret_cast<float*>(frame.data[i % format.channels]);
            plane[i / format.channels] = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0;
        }
        // Stamps count samples per channel, which fits the time base of one sample.
        sound->EncodeFrame(soundFrames);
        soundFrames += frame.nb_samples;
    }

    Mp4Format format;
    // Declared before the tracks, which are built on it and must be destroyed before it.
    AvPtr<AVFormatContext> file;
    Track picture;
    std::optional<Track> sound;
    AvPtr<SwsContext> scaler;
    std::vector<Color32> padded;
    std::vector<float> waiting;  ///< Less than the encoder's block.
    std::int64_t lastPicture = -1;
    std::int64_t soundFrames = 0;
};

Mp4Writer::Mp4Writer(const std::string& path, const Mp4Format& format)
    : encoder(std::make_unique<Encoder>(path, format)) {}

Mp4Writer::~Mp4Writer() = default;

void Mp4Writer::AddPicture(std::int64_t frame, const Bitmap& picture) { encoder->AddPicture(frame, picture); }

void Mp4Writer::AddSound(std::span<const float> samples) { encoder->AddSound(samples); }
void Mp4Writer::Finish(std::int64_t frameCount) { encoder->Finish(frameCount); }

}  // namespace engine
