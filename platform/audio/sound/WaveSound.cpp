/*
 * Plays a 16-bit PCM WAV by reading samples out of the file's own bytes. OpenWaveSound checks the
 * tags, finds the format and data chunks and returns null for what it can't play, so that a caller
 * can try something else. The sound shares ownership of the file and keeps a view of its data; its
 * readers hold only that view, so the bytes must outlive them.
 */
#include "platform/audio/sound/WaveSound.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

namespace engine {
namespace {
using ByteSpan = std::span<const std::uint8_t>;

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint16_t kPlainEncoding = 1;

struct FormatChunk {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
};

template <class T>
T ReadAt(ByteSpan bytes, std::size_t offset) {
    // WAV numbers are little-endian, so bytes can be copied as they are. The copy also allows
    // offsets that are not aligned for T.
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

bool HasTag(ByteSpan bytes, std::size_t offset, std::string_view tag) {
    return bytes.size() >= offset + tag.size() && std::ranges::equal(bytes.subspan(offset, tag.size()), tag);
}

/// Empty if there is none. A chunk that claims more than the file holds ends with the file.
ByteSpan FindChunk(ByteSpan file, std::string_view tag) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        const ByteSpan rest = file.subspan(at + kChunkHeaderSize);
        const std::size_t size = std::min<std::size_t>(ReadAt<std::uint32_t>(file, at + tag.size()), rest.size());
        if (HasTag(file, at, tag)) return rest.first(size);
        // Chunks start at even offsets: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

class WaveReader final : public SoundReader {
public:
    WaveReader(ByteSpan data, int channels) : data(data), channels(channels) {}

    void Read(std::int64_t first, std::span<float> samples) override {
        // A byte offset: frame 10 of a stereo file starts at 10 * 2 * 2 = 40.
        auto at = static_cast<std::size_t>(first * channels) * sizeof(std::int16_t);
        for (float& sample : samples) {
            // Past the data there is silence. Dividing by 32768 maps -32768 to -1 and keeps 32767
            // just below 1.
            sample = at + sizeof(std::int16_t) <= data.size() ? ReadAt<std::int16_t>(data, at) / 32768.0f : 0.0f;
            at += sizeof(std::int16_t);
        }
    }

private:
    ByteSpan data;
    int channels;
};

class WaveSound final : public Sound {
public:
    WaveSound(SoundFormat format, SharedBytes file, ByteSpan data) : Sound(format), file(std::move(file)), data(data) {}

    std::unique_ptr<SoundReader> OpenReader() const override {
        return std::make_unique<WaveReader>(data, format.channels);
    }

private:
    SharedBytes file;
    ByteSpan data;
};
}  // namespace

std::shared_ptr<Sound> OpenWaveSound(const SharedBytes& file) {
    if (!HasTag(*file, 0, "RIFF") || !HasTag(*file, kChunkHeaderSize, "WAVE")) return nullptr;
    const ByteSpan header = FindChunk(*file, "fmt ");
    const ByteSpan data = FindChunk(*file, "data");
    if (header.size() < sizeof(FormatChunk) || data.empty()) return nullptr;

    const auto chunk = ReadAt<FormatChunk>(header, 0);
    SoundFormat format{.sampleRate = static_cast<int>(chunk.sampleRate), .channels = chunk.channels};
    if (chunk.encoding != kPlainEncoding || chunk.bitsPerSample != 16 || !format.IsValid()) return nullptr;
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames. The format is
    // checked again now that it has a length.
    format.frames = static_cast<std::int64_t>(data.size() / sizeof(std::int16_t)) / format.channels;
    return format.IsValid() ? std::make_shared<WaveSound>(format, file, data) : nullptr;
}

}  // namespace engine
