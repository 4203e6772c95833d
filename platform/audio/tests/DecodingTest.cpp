#include <gmock/gmock.h>

#include "platform/audio/sound/StreamedSound.h"
#include "platform/storage/Bytes.h"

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
