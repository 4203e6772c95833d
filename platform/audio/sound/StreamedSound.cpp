/*
 * Decodes audio tracks with FFmpeg as they are read. `DecodeSound` chooses the form: a wave sound
 * where `OpenWaveSound` gives one, samples in memory for up to five seconds, and a `StreamedSound`
 * beyond that. The stream's reader keeps a sliding window of converted samples; `Read` seeks if
 * the window is out of reach, decodes until the request is covered, and lets go of what lies
 * before it.
 */
#include "platform/audio/sound/StreamedSound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/audio/codec/MediaFile.h"
#include "platform/audio/sound/MemorySound.h"
#include "platform/audio/sound/WaveSound.h"

namespace engine {
namespace {
constexpr double kLongestUnstreamedSeconds = 5;
/// Codecs need some packets after a seek before their output is right.
constexpr double kRunUpSeconds = 0.25;
/// A jump ahead that is shorter than this is decoded through.
constexpr double kShortestSeekSeconds = 1;

SoundFormat FormatOf(const MediaFile& file, int index) {
    const AVStream& track = file.Track(AVMEDIA_TYPE_AUDIO, index);
    SoundFormat format{track.codecpar->sample_rate, std::min(track.codecpar->ch_layout.nb_channels, 2)};
    if (format.sampleRate > 0) format.frames = std::llround(file.LengthOf(track) * format.sampleRate);
    if (!format.IsValid()) throw std::runtime_error("the sound has no valid rate, channels or length");
    return format;
}
}  // namespace

class StreamedSound::Reader final : public SoundReader {
public:
    explicit Reader(const StreamedSound& sound) : sound(sound), format(sound.format) {}

    void Read(std::int64_t first, std::span<float> samples) override {
        const std::int64_t end = first + std::ssize(samples) / format.channels;
        // At 48 kHz with the window ending at frame 10,000, a read from 50,000 decodes through the
        // gap, while one from 60,000 seeks. Going back must seek, because the earlier samples were
        // dropped.
        if (!decoder || first < readFrom || first > windowEnd() + FramesIn(kShortestSeekSeconds)) Seek(first);
        // Dropping inside the loop keeps the run-up and any skipped gap from piling up in the
        // window.
        readFrom = first;
        while (windowEnd() < end && DecodeMore()) DropBefore(first);

        // Decoding may stop before `end`, at the end of the track; what the window lacks stays
        // silent.
        std::ranges::fill(samples, 0.0f);
        const std::int64_t from = std::max(first, windowStart);
        const std::int64_t to = std::min(end, windowEnd());
        if (from >= to) return;
        std::copy_n(window.begin() + (from - windowStart) * format.channels, (to - from) * format.channels,
                    samples.begin() + (from - first) * format.channels);
    }

private:
    std::int64_t windowEnd() const { return windowStart + std::ssize(window) / format.channels; }
    std::int64_t FramesIn(double seconds) const { return std::llround(seconds * format.sampleRate); }

    void Seek(std::int64_t frame) {
        const double seconds = static_cast<double>(frame) / format.sampleRate - kRunUpSeconds;
        // Only a fresh decoder is exact at the very start, and loops depend on that.
        if (!decoder || seconds <= 0) decoder.emplace(sound.source, AVMEDIA_TYPE_AUDIO, sound.track);
        // In the first quarter second, decoding starts from frame 0 and the place is known. Later,
        // as for frame 96,000 at 48 kHz, the decoder is sent to 1.75 s and may land elsewhere.
        lostPlace = seconds > 0;
        if (lostPlace) decoder->Seek(seconds);
        window.clear();
        // An estimate after a seek, which stands if the first decoded frame has no time stamp.
        windowStart = lostPlace ? FramesIn(seconds) : 0;
    }

    bool DecodeMore() {
        if (!decoder->Decode(*decoded)) return false;
        // The flag is cleared first, whether or not there is a time. The window is still empty
        // then, so moving its start displaces nothing. Later frames are placed by counting
        // samples, which leaves no gaps from rounded time stamps.
        if (const auto time = decoder->TimeOf(*decoded); std::exchange(lostPlace, false) && time) {
            windowStart = FramesIn(*time);
        }
        const AvPtr<AVFrame> plain(Av().av_frame_alloc());
        plain->format = AV_SAMPLE_FMT_FLT;
        plain->sample_rate = format.sampleRate;
        Av().av_channel_layout_default(&plain->ch_layout, format.channels);
        // Some tracks give a channel count without saying which speakers are meant, so the usual
        // layout for that count is assumed for the conversion.
        if (decoded->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            Av().av_channel_layout_default(&decoded->ch_layout, decoded->ch_layout.nb_channels);
        }
        // The first call also sets the converter up from the two frames, and `plain` gets its
        // buffer here. Tracks with more than two channels are mixed down to stereo.
        CheckAv(Av().swr_convert_frame(converter.get(), plain.get(), decoded.get()), "convert the sound");
        const auto* samples = reinterpret_cast<const float*>(plain->data[0]);
        window.insert(window.end(), samples, samples + plain->nb_samples * format.channels);
        return true;
    }

    void DropBefore(std::int64_t frame) {
        // A frame beyond the window empties it and leaves its start at the old end, where the next
        // decoded samples belong.
        const std::int64_t start = std::clamp(frame, windowStart, windowEnd());
        window.erase(window.begin(), window.begin() + (start - windowStart) * format.channels);
        windowStart = start;
    }

    const StreamedSound& sound;
    const SoundFormat& format;
    std::optional<TrackDecoder> decoder;
    AvPtr<AVFrame> decoded{Av().av_frame_alloc()};
    AvPtr<SwrContext> converter{Av().swr_alloc()};
    std::vector<float> window;  ///< Decoded samples, from frame `windowStart`.
    std::int64_t windowStart = 0;
    std::int64_t readFrom = 0;  ///< Where the last read began; what came before is gone.
    bool lostPlace = false;     ///< After a seek, until a frame's time stamp says where it landed.
};

StreamedSound::StreamedSound(MediaSource source, const MediaFile& file, int track)
    : Sound(FormatOf(file, track)), source(std::move(source)), track(track) {}

std::unique_ptr<SoundReader> StreamedSound::OpenReader() const { return std::make_unique<Reader>(*this); }

std::shared_ptr<Sound> DecodeSound(const SharedBytes& file) {
    if (auto wave = OpenWaveSound(file)) return wave;
    auto sound = std::make_shared<StreamedSound>(file, MediaFile(file), 0);

    const AvPtr<AVFrame> frame(Av().av_frame_alloc());
    // Tries one frame with a decoder of its own, so that a track that gives nothing is refused
    // here. The reader would merely play it as silence.
    if (!TrackDecoder(file, AVMEDIA_TYPE_AUDIO, 0).Decode(*frame)) throw std::runtime_error("the sound is damaged");
    if (sound->format.seconds() > kLongestUnstreamedSeconds) return sound;
    // Five seconds of 48 kHz stereo take about 1.9 MB, and reading them no longer decodes.
    return MemorySound::CopyOf(*sound);
}

}  // namespace engine
