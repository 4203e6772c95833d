#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/codec/Ffmpeg.h"
#include "platform/audio/mixing/Mixer.h"
#include "platform/audio/sound/ReadAhead.h"
#include "platform/audio/sound/StreamedSound.h"
#include "platform/core/math/Math.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TempFolder.h"

namespace engine {
namespace {
constexpr int kRate = 8000;

/// From -125 to 125, in a pattern that shows any slip.
int StepAt(std::int64_t frame) { return static_cast<int>(frame % 251) - 125; }

/// A mono WAV file. We read 16 bits ourselves; other sizes go through FFmpeg. A `claimed` length goes in a "fact"
/// chunk, and the data chunk then claims more than the file holds, so that the claim is all a reader has to go by.
Bytes Wave(int bits, int frames, int rate = kRate, std::int64_t claimed = 0) {
    Bytes file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    const auto number = [&](std::int64_t value, int size) {
        for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    const int size = bits / 8;
    text("RIFF"), number(36 + frames * size, 4), text("WAVEfmt "), number(16, 4);
    number(1, 2), number(1, 2), number(rate, 4), number(rate * size, 4), number(size, 2), number(bits, 2);
    if (claimed > 0) text("fact"), number(4, 4), number(claimed, 4);
    text("data"), number(claimed > 0 ? 0xFFFF'FF00 : frames * size, 4);
    for (int i = 0; i < frames; ++i) number(StepAt(i) * (1 << (bits - 8)), size);
    return file;
}

std::shared_ptr<Sound> Decode(Bytes file) { return DecodeSound(std::make_shared<const Bytes>(std::move(file))); }

/// Fills a frame of the encoder's sample format with a tone whose pitch steps four times a second, so that a slip
/// shows.
void FillTone(AVFrame& frame, std::int64_t first, int rate) {
    for (int i = 0; i < frame.nb_samples; ++i) {
        const double seconds = static_cast<double>(first + i) / rate;
        const double sample = 0.4 * std::sin(2 * Math::kPi * (200 + 100 * std::floor(seconds * 4)) * seconds);
        if (frame.format == AV_SAMPLE_FMT_S16) {
            reinterpret_cast<std::int16_t*>(frame.data[0])[i] = static_cast<std::int16_t>(sample * 32767);
        } else {
            reinterpret_cast<float*>(frame.data[0])[i] = static_cast<float>(sample);
        }
    }
}

/// Mono Ogg, at 48 kHz, which every codec that it holds can take.
Bytes OggOf(AVCodecID id, int seconds) {
    constexpr int kOggRate = 48'000;
    // A folder of its own, as tests that run side by side make the same tones.
    const rig::TempFolder folder;
    const std::string path = folder / ("tone-" + std::to_string(id) + ".ogg");
    AVFormatContext* created = nullptr;
    CheckAv(Av().avformat_alloc_output_context2(&created, nullptr, "ogg", nullptr), "make an Ogg file");
    const AvPtr<AVFormatContext> file(created);
    AVStream& track = *Av().avformat_new_stream(file.get(), nullptr);
    const AVCodec* encoder = Av().avcodec_find_encoder(id);
    if (!encoder) throw std::runtime_error("FFmpeg lacks an encoder");
    const AvPtr<AVCodecContext> codec(Av().avcodec_alloc_context3(encoder));
    codec->sample_fmt = encoder->sample_fmts[0];
    codec->sample_rate = kOggRate;
    codec->time_base = {1, kOggRate};
    codec->bit_rate = 96'000;
    codec->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    Av().av_channel_layout_default(&codec->ch_layout, 1);
    CheckAv(Av().avcodec_open2(codec.get(), encoder, nullptr), "start the encoder");
    CheckAv(Av().avcodec_parameters_from_context(track.codecpar, codec.get()), "describe the track");
    track.time_base = codec->time_base;
    CheckAv(Av().avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "create the file");
    CheckAv(Av().avformat_write_header(file.get(), nullptr), "write the file");

    const AvPtr<AVPacket> packet(Av().av_packet_alloc());
    const auto send = [&](const AVFrame* frame) {
        CheckAv(Av().avcodec_send_frame(codec.get(), frame), "encode");
        while (Av().avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            Av().av_packet_rescale_ts(packet.get(), codec->time_base, track.time_base);
            CheckAv(Av().av_interleaved_write_frame(file.get(), packet.get()), "write the file");
        }
    };
    const AvPtr<AVFrame> frame(Av().av_frame_alloc());
    frame->nb_samples = codec->frame_size;
    frame->format = codec->sample_fmt;
    frame->sample_rate = kOggRate;
    Av().av_channel_layout_default(&frame->ch_layout, 1);
    CheckAv(Av().av_frame_get_buffer(frame.get(), 0), "make a frame");
    for (std::int64_t first = 0; first < std::int64_t{kOggRate} * seconds; first += frame->nb_samples) {
        CheckAv(Av().av_frame_make_writable(frame.get()), "make a frame");
        FillTone(*frame, first, kOggRate);
        frame->pts = first;
        send(frame.get());
    }
    send(nullptr);
    CheckAv(Av().av_write_trailer(file.get()), "write the file");
    CheckAv(Av().avio_closep(&file->pb), "close the file");
    return Files::ReadBytes(path);
}

TEST(Decoding, ReadsExactlyFromAnyPlace) {
    const struct {
        int bits, frames;
        bool streamed;
    } cases[] = {{16, 8 * kRate, false}, {24, 4 * kRate, false}, {24, 8 * kRate, true}};
    for (auto [bits, frames, streamed] : cases) {
        const std::shared_ptr<Sound> sound = Decode(Wave(bits, frames));
        EXPECT_EQ(sound->format.frames, frames);
        EXPECT_EQ(dynamic_cast<StreamedSound*>(sound.get()) != nullptr, streamed);

        const auto reader = sound->OpenReader();
        for (int first : {0, 2999, 25'000, 9001, frames - 100, 5}) {
            std::vector<float> read(3000), expected(3000);
            reader->Read(first, read);
            for (int i = 0; i < 3000 && first + i < frames; ++i) expected[i] = StepAt(first + i) / 128.0f;
            EXPECT_EQ(read, expected) << bits << " bits, from " << first;
        }
    }
}

TEST(Decoding, StreamsCompressedMusicExactlyFromAnyPlace) {
    for (AVCodecID codec : {AV_CODEC_ID_VORBIS, AV_CODEC_ID_OPUS}) {
        const std::shared_ptr<Sound> sound = Decode(OggOf(codec, 8));
        ASSERT_TRUE(dynamic_cast<StreamedSound*>(sound.get()));
        std::vector<float> whole(static_cast<std::size_t>(sound->format.frames));
        sound->OpenReader()->Read(0, whole);

        // One reader that jumps back, far ahead, past the end and round to the start, as a voice may.
        const auto reader = sound->OpenReader();
        for (std::int64_t first : {200'000L, 30'000L, std::ssize(whole) - 1000, 0L, 100'000L}) {
            std::vector<float> read(4000), expected(4000);
            reader->Read(first, read);
            std::copy_n(whole.begin() + first, std::min<std::int64_t>(4000, std::ssize(whole) - first),
                        expected.begin());
            EXPECT_EQ(read, expected) << Av().avcodec_find_encoder(codec)->name << ", from " << first;
        }
    }
}

TEST(Decoding, ReadsAheadExactlyForTheSoundCardAndRoundALoop) {
    const std::shared_ptr<Sound> sound = Decode(OggOf(AV_CODEC_ID_VORBIS, 8));
    std::vector<float> whole(static_cast<std::size_t>(sound->format.frames));
    sound->OpenReader()->Read(0, whole);
    const auto expected = [&](std::int64_t first) {
        std::vector<float> part(1024);
        std::copy_n(whole.begin() + first, std::min<std::int64_t>(1024, std::ssize(whole) - first), part.begin());
        return part;
    };

    ReadAhead ahead(*sound);
    std::vector<float> read(1024);
    ahead.ReadWithoutWaiting(0, read);  // The card's first read sets the decoding going.
    // Reads that wait get what a plain reader gets, on from the last read, after a seek, and round to the start.
    for (std::int64_t first : {0L, 1022L, 200'000L, 30'000L, std::ssize(whole) - 1000, 0L, 100'000L}) {
        ahead.Read(first, read);
        EXPECT_EQ(read, expected(first)) << "from " << first;
    }
    // A loop goes round with no gap: once the decoding has reached the end, the start is already there.
    ahead.Read(std::ssize(whole) - 1024, read);
    ahead.WaitUntilCaughtUp();
    ahead.ReadWithoutWaiting(0, read);
    EXPECT_EQ(read, expected(0));
}

TEST(Decoding, ASoundThatStartsOrJumpsIsReadyForTheSoundCardsNextBuffer) {
    using namespace std::chrono_literals;
    const std::shared_ptr<Sound> sound = Decode(OggOf(AV_CODEC_ID_VORBIS, 8));
    std::vector<float> whole(static_cast<std::size_t>(sound->format.frames));
    sound->OpenReader()->Read(0, whole);

    Mixer mixer;
    std::vector<float> buffer(kOutputChannels * 1024);
    mixer.Render(buffer);  // A sound card plays, and asks for its buffers in its own time.
    const auto voice = std::make_shared<Voice>(sound, "tone");
    mixer.Add(voice);
    for (std::int64_t place : {0L, 200'000L}) {
        if (place > 0) voice->Seek(place);
        mixer.Exchange();
        // The decoding is done before the card asks, however long the card takes to.
        voice->WaitUntilDecodedAhead();
        mixer.Render(buffer);
        std::vector<float> left(1024);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = buffer[i * kOutputChannels];
        EXPECT_TRUE(std::equal(left.begin(), left.end(), whole.begin() + place)) << "from " << place;
    }
}

// FFmpeg's log level is the host app's too: quiet from our first use, on whichever thread, and the host's own again
// once it is given back, even as what was decoded is freed after.
TEST(Decoding, KeepsFfmpegsLogQuietOnlyUntilItIsGivenBack) {
    const Bytes ogg = OggOf(AV_CODEC_ID_VORBIS, 8);  // Long enough to be decoded as it plays.
    const Ffmpeg& av = Av();
    GiveBackAvLog();
    const int usual = av.av_log_get_level();
    av.av_log_set_level(AV_LOG_DEBUG);  // The host's own choice.
    for (int game = 1; game <= 2; ++game) {
        std::shared_ptr<Sound> sound;
        std::unique_ptr<SoundReader> reader;
        std::thread([&] {
            sound = Decode(ogg);
            reader = sound->OpenReader();
            std::vector<float> start(1024);
            reader->Read(0, start);
        }).join();
        EXPECT_EQ(av.av_log_get_level(), AV_LOG_QUIET) << "game " << game;
        GiveBackAvLog();
        reader.reset();
        EXPECT_EQ(av.av_log_get_level(), AV_LOG_DEBUG) << "game " << game;
    }
    av.av_log_set_level(usual);
}

TEST(Decoding, RefusesWhatIsNoSound) {
    for (std::string_view text : {"", "RIFF", "OggS and then nothing", "#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n"}) {
        EXPECT_THROW(Decode(ToBytes(text)), std::runtime_error) << text;
    }
    // More samples than a clip can count, and past where the mixer's position in fractions of a frame would overflow.
    EXPECT_EQ(Decode(Wave(24, 9000, 96'000, 9000))->format.frames, 9000);
    EXPECT_THROW(Decode(Wave(24, 9000, 96'000, 0xFFFF'FFFF)), std::runtime_error);
}

TEST(Decoding, SurvivesAnyDamageToTheHeader) {
    const Bytes whole = Wave(16, 500);
    for (std::size_t place = 0; place < 48; ++place) {
        Bytes zeroed = whole, filled = whole;
        zeroed[place] = 0;
        filled[place] = 0xFF;
        for (const Bytes& file : {zeroed, filled, Bytes(whole.begin(), whole.begin() + place)}) {
            try {
                const std::shared_ptr<Sound> sound = Decode(file);
                EXPECT_TRUE(sound->format.IsValid());
                std::vector<float> samples(2000);
                sound->OpenReader()->Read(0, samples);
            } catch (const std::runtime_error&) {
                // Refusing is as good as playing.
            }
        }
    }
}

}  // namespace
}  // namespace engine
