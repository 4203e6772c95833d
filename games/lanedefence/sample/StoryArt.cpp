#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "games/lanedefence/sample/Content.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Sketch.h"

namespace content::lanedefence {

Picture PandaFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kBlack = engine::Color::Hex(0x23232B);
    Picture panda(pixels, pixels);
    for (const float side : {-1.f, 1.f}) panda.Disc(at(side * 160, 150), at(70), kBlack);
    panda.Ellipse(at(0, -10), at(440, 400), kWhite);
    for (const float side : {-1.f, 1.f}) {
        panda
            .Polygon({at(side * 40, 30), at(side * 92, 90), at(side * 150, 70), at(side * 150, 0), at(side * 100, -30)},
                     kBlack)
            .Disc(at(side * 96, 34), at(20), kWhite)
            .Disc(at(side * 96, 34), at(10), kBlack);
    }
    panda.Ellipse(at(0, -70), at(72, 48), kBlack).Line({at(-36, -108), at(0, -128), at(36, -108)}, kBlack, at(8));
    return panda;
}

Picture BearFace(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kFur = engine::Color::Hex(0xA8703E), kMuzzle = engine::Color::Hex(0xE8C49A);
    Picture bear(pixels, pixels);
    for (const float side : {-1.f, 1.f})
        bear.Disc(at(side * 150, 150), at(74), kFur).Disc(at(side * 150, 150), at(40), kMuzzle);
    bear.Ellipse(at(0, -10), at(430, 390), kFur).Ellipse(at(0, -90), at(190, 140), kMuzzle);
    for (const float side : {-1.f, 1.f})
        bear.Disc(at(side * 92, 40), at(24), kInk).Disc(at(side * 84, 48), at(8), kWhite);
    bear.Ellipse(at(0, -56), at(76, 50), kInk).Line({at(-34, -118), at(0, -132), at(34, -118)}, kInk, at(8));
    return bear;
}

Picture MuffinPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kPaper = engine::Color::Hex(0x4FB3E8), kPleat = engine::Color::Hex(0x3A8FC4);
    constexpr engine::Color kFrosting = engine::Color::Hex(0xF7A8C8);
    Picture muffin(pixels, pixels);
    // The paper case, narrower at its foot, with its pleats; then the frosting's swirl heaped on it, and a cherry.
    muffin.Polygon({at(-190, -10), at(190, -10), at(140, -230), at(-140, -230)}, kPaper);
    for (const float x : {-120.f, -60.f, 0.f, 60.f, 120.f})
        muffin.Line({at(x, -20), at(x * 0.76f, -220)}, kPleat, at(14));
    muffin.Ellipse(at(0, 0), at(420, 110), kFrosting)
        .Ellipse(at(0, 70), at(340, 120), kFrosting)
        .Ellipse(at(0, 140), at(240, 110), kFrosting)
        .Ellipse(at(-40, 80), at(120, 30), kCream)
        .Disc(at(0, 200), at(40), kRed)
        .Disc(at(-12, 212), at(10), kWhite);
    return muffin;
}

Picture TownPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kWalls = engine::Color::Hex(0xFFE3B0), kRoof = engine::Color::Hex(0xD9534F);
    Picture town(pixels, pixels);
    // A house with its chimney and red roof, a door and two windows, on a strip of grass beside a round tree.
    town.Box(at(0, -224), at(500, 40), kGreen, at(16))
        .Box(at(170, -120), at(30, 180), kBrown)
        .Disc(at(170, 10), at(80), kGreen)
        .Box(at(70, 150), at(44, 90), kBrown)
        .Box(at(-40, -90), at(300, 230), kWalls)
        .Polygon({at(-220, 20), at(-40, 180), at(140, 20)}, kRoof)
        .Box(at(-40, -150), at(70, 110), kBrown, at(10))
        .Box(at(-130, -70), at(60, 60), kSky, at(6))
        .Box(at(50, -70), at(60, 60), kSky, at(6));
    return town;
}

Picture CloudPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kShade = engine::Color::Hex(0xC9D6E6), kPuff = engine::Color::Hex(0xF4F7FB);
    Picture cloud(pixels, pixels);
    // A long puff with three domes on it, lower than round, drawn twice: in shade, then a little higher in white, so
    // that a band of shade lines its foot.
    constexpr float kLow = 0.8f;
    for (const auto& [rise, color] : {std::pair{0.f, kShade}, std::pair{18.f, kPuff}}) {
        const auto dome = [&](float x, float y, float radius) {
            cloud.Ellipse(at(x, kLow * (y + rise)), at(2 * radius - rise, kLow * (2 * radius - rise)), color);
        };
        cloud.Ellipse(at(0, kLow * (rise - 70)), at(480 - rise, kLow * (190 - rise)), color);
        dome(-122, -20, 92);
        dome(22, 40, 132);
        dome(148, -30, 84);
    }
    return cloud;
}

Picture PartyPopperPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kCone = engine::Color::Hex(0xF29A2E), kBand = engine::Color::Hex(0xFFD54F),
                            kMouth = engine::Color::Hex(0xB5561C);
    // The cone points down to the left, its mouth up to the right, across the way it points.
    const engine::Vec2 tip = at(-210, -210), mouth = at(30, 30), across = at(-80, 80);
    const auto along = [&](float share, float side) { return tip + (mouth + across * side - tip) * share; };
    Picture popper(pixels, pixels);
    popper.Polygon({tip, mouth + across, mouth - across}, kCone);
    for (const auto [from, to] : {std::pair{0.3f, 0.45f}, std::pair{0.65f, 0.8f}})
        popper.Polygon({along(from, 1), along(to, 1), along(to, -1), along(from, -1)}, kBand);
    // Its mouth, an ellipse across the cone's end.
    constexpr int kRound = 24;
    std::vector<engine::Vec2> rim;
    const engine::Vec2 outwards = (mouth - tip) * (22.f / 240);
    for (int step = 0; step < kRound; ++step) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kRound;
        rim.push_back(mouth + across * std::cos(angle) + outwards * std::sin(angle));
    }
    popper.Polygon(rim, kMouth);
    // Streamers curl out of the mouth, and confetti flies beyond them.
    popper.Line({at(40, 60), at(70, 130), at(40, 190), at(80, 240)}, kPink, at(16))
        .Line({at(60, 40), at(130, 70), at(190, 40), at(240, 80)}, kBlue, at(16))
        .Line({at(55, 55), at(120, 120), at(150, 180), at(210, 200)}, kGreen, at(14));
    struct Bit {
        float x, y;
        engine::Color color;
    };
    constexpr Bit kConfetti[] = {{-20, 170, kRed},    {140, 230, kYellow}, {200, 140, kPurple}, {230, -10, kRed},
                                 {120, -40, kYellow}, {-60, 110, kBlue},   {170, 100, kPink},   {90, 180, kPurple}};
    for (const Bit& bit : kConfetti) popper.Disc(at(bit.x, bit.y), at(16), bit.color);
    return popper;
}

Picture RainCloudPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kShade = engine::Color::Hex(0x8E9AAB), kPuff = engine::Color::Hex(0xB8C2CF),
                            kDrop = engine::Color::Hex(0x4A90E2);
    Picture cloud(pixels, pixels);
    // The drops fall from under the cloud, each round at its foot and pointed at its top.
    for (const auto [x, y] : {std::pair{-130.f, -150.f}, std::pair{-10.f, -200.f}, std::pair{110.f, -140.f},
                              std::pair{-70.f, -60.f}, std::pair{60.f, -70.f}}) {
        cloud.Disc(at(x, y), at(28), kDrop).Polygon({at(x - 27, y + 8), at(x + 27, y + 8), at(x, y + 70)}, kDrop);
    }
    // A grey puff with three domes, in shade, then a little higher and paler, so that a band of shade lines its foot.
    for (const auto [rise, color] : {std::pair{0.f, kShade}, std::pair{16.f, kPuff}}) {
        cloud.Ellipse(at(0, 40 + rise), at(460 - rise, 170 - rise), color)
            .Disc(at(-110, 90 + rise), at(90 - rise / 2), color)
            .Disc(at(30, 140 + rise), at(120 - rise / 2), color)
            .Disc(at(150, 80 + rise), at(80 - rise / 2), color);
    }
    return cloud;
}

Picture BlastPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    // A jagged burst, red outside, orange then yellow towards its white-hot heart, its spikes long and short in turn
    // and each ring of them turned a little from the one outside it.
    const auto burst = [&](float longer, float shorter, float turn) {
        constexpr int kSpikes = 10;
        std::vector<engine::Vec2> corners;
        for (int corner = 0; corner < 2 * kSpikes; ++corner) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(corner) / kSpikes + turn;
            const float reach = corner % 2 == 1 ? shorter : corner % 4 == 0 ? longer : longer * 0.82f;
            corners.push_back(at(reach * std::cos(angle), reach * std::sin(angle)));
        }
        return corners;
    };
    Picture blast(pixels, pixels);
    blast.Polygon(burst(250, 150, 0.15f), kRed)
        .Polygon(burst(195, 112, 0.35f), kOrange)
        .Polygon(burst(130, 76, 0.15f), kYellow)
        .Disc({}, at(50), kCream);
    return blast;
}

Picture LassoPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRope = engine::Color::Hex(0xC68642), kTwist = engine::Color::Hex(0x8D5A2B);
    // A wide loop of rope, its twists drawn across it, and its end trailing down to the right from a knot.
    constexpr int kTwists = 18;
    constexpr float kLoop = 150, kThick = 34;
    const engine::Vec2 loop = at(-30, 60);
    Picture lasso(pixels, pixels);
    lasso.Line({at(70, -40), at(130, -100), at(150, -170), at(210, -215)}, kRope, at(kThick));
    lasso.Ring(loop, at(kLoop), kRope, at(kThick));
    for (int twist = 0; twist < kTwists; ++twist) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(twist) / kTwists;
        const engine::Vec2 out{std::cos(angle), std::sin(angle)}, along{-out.y, out.x};
        const engine::Vec2 middle = loop + out * at(kLoop);
        lasso.Line({middle - out * at(kThick / 5) - along * at(7), middle + out * at(kThick / 5) + along * at(7)},
                   kTwist, at(6));
    }
    lasso.Disc(at(80, -50), at(36), kTwist).Disc(at(80, -50), at(26), kRope);
    return lasso;
}

Picture IcePicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kTop = engine::Color::Hex(0xE3F6FF), kFront = engine::Color::Hex(0x9BDDF7),
                            kSide = engine::Color::Hex(0x6EC3EA), kShine = engine::Color{1, 1, 1, 0.85f};
    // A cube of ice seen from a little above and to the left: its pale top, its front and its shaded side, with a
    // glint along the front.
    Picture ice(pixels, pixels);
    ice.Polygon({at(-190, 90), at(-60, 190), at(200, 160), at(90, 60)}, kTop)
        .Polygon({at(-190, 90), at(90, 60), at(90, -210), at(-190, -170)}, kFront)
        .Polygon({at(90, 60), at(200, 160), at(200, -100), at(90, -210)}, kSide)
        .Line({at(-150, 40), at(-150, -120)}, kShine, at(22))
        .Line({at(-100, 50), at(-100, -10)}, kShine, at(16))
        .Line({at(-60, 160), at(150, 140)}, kShine, at(10));
    return ice;
}

Picture PawPrintsPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kPaw = engine::Color::Hex(0x6D4C41);
    // Two prints of a bear's paw, one stepping ahead of the other: a broad pad and four round toes over it.
    Picture paws(pixels, pixels);
    for (const engine::Vec2 foot : {engine::Vec2{-100, -110}, engine::Vec2{100, 90}}) {
        paws.Ellipse(at(foot.x, foot.y), at(150, 120), kPaw);
        for (const auto [x, y] :
             {std::pair{-78.f, 70.f}, std::pair{-28.f, 100.f}, std::pair{28.f, 100.f}, std::pair{78.f, 70.f}})
            paws.Disc(at(foot.x + x, foot.y + y), at(27), kPaw);
    }
    return paws;
}

Picture CrownPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kGold = engine::Color::Hex(0xFFC83D), kBand = engine::Color::Hex(0xE0A21B),
                            kTip = engine::Color::Hex(0xFFE38A), kJewel = engine::Color::Hex(0xE53935);
    // A golden crown of three points, a ball on each, over a darker band with a red jewel in its middle.
    Picture crown(pixels, pixels);
    crown.Polygon({at(-200, -150), at(200, -150), at(220, 110), at(110, 0), at(0, 170), at(-110, 0), at(-220, 110)},
                  kGold);
    crown.Polygon({at(-200, -150), at(200, -150), at(204, -80), at(-204, -80)}, kBand);
    for (const auto [x, y] : {std::pair{-220.f, 110.f}, std::pair{0.f, 170.f}, std::pair{220.f, 110.f}})
        crown.Disc(at(x, y), at(30), kTip);
    crown.Disc(at(0, -115), at(24), kJewel);
    return crown;
}

}  // namespace content::lanedefence
