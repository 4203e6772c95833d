/*
 * Draws and encodes the sample clips: each is a tall picture with one tile per camera angle, in
 * which a dancer hops before a captioned wall. Stage paints the still background, Encode moves the
 * dancers over it, and Footage encodes a clip only if no current file of it is kept.
 */
#include "frameworks/musicvideo/sample/Footage.h"

#include <cmath>
#include <filesystem>

#include "platform/storage/Files.h"
#include "tools/content/Media.h"

namespace MusicVideo::Sample {

using namespace content;
using engine::Vec2;

namespace {

constexpr int kTileWidth = 384;
constexpr int kTileHeight = 216;
constexpr int kFrameRate = 8;
constexpr std::array<std::string_view, 3> kCaptions{"Verse", "Chorus", "Finale"};

Picture Stage(std::string_view caption) {
    Picture stage(kTileWidth, kTileHeight * kAngles.size());
    // The origin is the middle and y points up: three tiles of 216 centre on 216, 0 and -216.
    float y = kTileHeight;
    for (const Angle& angle : kAngles) {
        stage.Box({0, y}, {kTileWidth, kTileHeight}, angle.wall)
            .Ellipse({0, y - 62}, {240, 44}, kWhite.WithAlpha(0.6f))
            .Text(caption, {0, y + 84}, 24);
        y -= kTileHeight;
    }
    return stage;
}

engine::Bytes Encode(std::string_view caption) {
    const Picture stage = Stage(caption);
    std::vector<Picture> dancers;
    for (const Angle& angle : kAngles) dancers.push_back(Emoji(angle.dancer, 88));

    const auto paint = [&](Picture& frame, float time) {
        // Half a turn per second gives one hop a second, and the sway takes 4 seconds, the length
        // of the clip, so the end leads back to the start.
        const float beat = time * engine::Math::kPi;
        Vec2 place{50 * std::sin(beat / 2), kTileHeight - 22 + 26 * std::abs(std::sin(beat))};
        frame = stage;
        for (const Picture& dancer : dancers) {
            frame.Draw(dancer, place, {1, 1}, 12 * std::sin(beat));
            place.y -= kTileHeight;
        }
    };
    return Video{stage.width(), stage.height(), kFrameRate, kSegmentSeconds, paint}.ToMp4();
}

}  // namespace

// All the samples share three clips, and encoding is slow: they are kept beside the program until it is built again.
engine::BundleFile Footage(int segment, const std::string& name) {
    namespace Files = engine::Files;
    // Segment 4 gives 4 % 3 = 1, the chorus.
    const std::string_view caption = kCaptions.at(segment % kCaptions.size());
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string kept = program + "-footage/" + std::string(caption) + ".mp4";
    if (!Files::Exists(kept) || Files::LastWriteTime(kept) < Files::LastWriteTime(program)) {
        Files::WriteBytes(kept, Encode(caption));
    }
    return {name + ".mp4", Files::ReadBytes(kept)};
}

}  // namespace MusicVideo::Sample
