#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>

#include "games/dj/sample/SampleParts.h"
#include "tools/content/Badges.h"
#include "tools/content/Game.h"
#include "tools/content/Mixer.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace samples::dj {
namespace {

using namespace content;

constexpr int kRate = Sound::kRate;
constexpr int kBeat = kRate / 2;  // 120 beats a minute
constexpr int kBar = 4 * kBeat;

// The loops are tones made here, each exactly one bar long so that they join on the bar.

/// A short hit on every beat (or every other half beat), falling in pitch like a drum.
Sound Drums(float hertz, int hitsPerBeat) {
    Sound sound;
    sound.samples.resize(kBar);
    const int spacing = kBeat / hitsPerBeat;
    for (int i = 0; i < kBar; ++i) {
        const float t = static_cast<float>(i % spacing) / kRate;
        const float pitch = hertz * (1 + 2 * std::exp(-t * 40));
        sound.samples[i] = 0.8f * std::exp(-t * 18) * std::sin(2 * std::numbers::pi_v<float> * pitch * t);
    }
    return sound;
}

/// A low note for each beat, following the notes given (semitones above A1).
Sound Bass(std::initializer_list<int> notes) {
    Sound sound;
    sound.samples.resize(kBar);
    const std::vector<int> line(notes);
    for (int i = 0; i < kBar; ++i) {
        const int beat = i / kBeat;
        const float t = static_cast<float>(i % kBeat) / kRate;
        const float hertz = 55 * std::pow(2.0f, static_cast<float>(line[beat % line.size()]) / 12);
        sound.samples[i] = 0.5f * std::min(1.0f, t * 200) * std::exp(-t * 3) *
                           std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    }
    return sound;
}

/// Longer than a story show; a free or endless show plays it round again.
constexpr float kClickTrackSeconds = 48;

void AddSounds(Bundle& bundle) {
    bundle.Add("click_track", Silence(kClickTrackSeconds))
        .Add("drums_boom", Drums(60, 1))
        .Add("drums_tick", Drums(180, 2))
        .Add("bass_walk", Bass({0, 3, 5, 7}))
        .Add("bass_hop", Bass({0, 0, 7, 5}))
        .Add("horn", Melody({12, 16, 19}, 0.12f))
        .Add("menu_music", Music(8, 3))
        .Add("cheer", Noise(0.6f))
        .Add("crowd", Noise(2))
        .Add("click", Tone(880, 0.06f))
        .Add("scratch_fwd", Sweep(300, 900, 0.15f))
        .Add("scratch_back", Sweep(900, 300, 0.15f));
}

/// Everyone who can ask for something, in the order of the game's characters.
constexpr const char* kFaces[] = {"face_zella", "face_farlo", "face_holta", "face_kelby", "face_triss",
                                  "face_vikro", "face_neela", "face_tejul", "face_prisca"};

Json CharacterIcons() {
    Json icons = Json::Array();
    for (int character = 0; character < static_cast<int>(std::size(kFaces)); ++character)
        icons.Add(Json{{"Character", character}, {"Icon", Asset(kFaces[character])}});
    return icons;
}

/// The levels' pictures are drawn, not emoji: the carousel shows them large, where a small picture would show soft.
constexpr int kLevelPicturePixels = 640;

/// Warm Up's: the sun rising over the sea, its rays over an orange sky and its light on the water.
Picture SunrisePicture() {
    constexpr float kHalf = kLevelPicturePixels / 2.0f;
    constexpr engine::Vec2 kSun{0, -75};
    constexpr int kRays = 9;
    constexpr float kRayReach = 525, kRayHalfAngle = 0.07f;
    constexpr engine::Color kSunlight{1, 0.93f, 0.62f, 1};
    Picture picture(kLevelPicturePixels, kLevelPicturePixels);
    picture.Gradient(kOrange, kYellow);
    for (int ray = 0; ray < kRays; ++ray) {
        const float angle = std::numbers::pi_v<float> * (ray + 0.5f) / kRays;
        const auto reach = [&](float a) { return kSun + kRayReach * engine::Vec2{std::cos(a), std::sin(a)}; };
        picture.Polygon({kSun, reach(angle - kRayHalfAngle), reach(angle + kRayHalfAngle)}, kSunlight.WithAlpha(0.6f));
    }
    picture.Disc(kSun, 150, kSunlight);
    const float seaHeight = kSun.y + kHalf;
    picture.Box({0, kSun.y - seaHeight / 2}, {2 * kHalf, seaHeight}, kTeal);
    const struct {
        float below, width;
    } kGlints[] = {{50, 290}, {106, 200}, {162, 112}};
    for (const auto& glint : kGlints) picture.Box({0, kSun.y - glint.below}, {glint.width, 25}, kCream, 12);
    return picture;
}

/// Adds the corners along the edge of the circle round `centre` from one angle to another, in radians.
void AddArc(std::vector<engine::Vec2>& corners, engine::Vec2 centre, float radius, float from, float to) {
    constexpr int kSteps = 48;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = from + (to - from) * step / kSteps;
        corners.push_back(centre + radius * engine::Vec2{std::cos(angle), std::sin(angle)});
    }
}

/// Big Night's: a crescent moon among stars in the night sky.
Picture NightPicture() {
    constexpr engine::Vec2 kMoon{-25, -12}, kShadow{75, 69};
    constexpr float kMoonRadius = 212, kShadowRadius = 188;
    Picture picture(kLevelPicturePixels, kLevelPicturePixels);
    picture.Gradient(kInk, kPurple);
    const struct {
        engine::Vec2 centre;
        float radius;
    } kStars[] = {{{-200, 212}, 38}, {{212, -162}, 32}, {{188, 238}, 22}, {{-212, -212}, 20}, {{50, -250}, 18}};
    for (const auto& star : kStars) picture.Star(star.centre, star.radius, kYellow);
    // The crescent is the moon's edge outside its shadow, closed by the shadow's edge inside the moon.
    const engine::Vec2 apart = kShadow - kMoon;
    const float distance = std::hypot(apart.x, apart.y), toShadow = std::atan2(apart.y, apart.x);
    const float moonHalf = std::acos((kMoonRadius * kMoonRadius + distance * distance - kShadowRadius * kShadowRadius) /
                                     (2 * kMoonRadius * distance));
    const float shadowHalf =
        std::acos((kShadowRadius * kShadowRadius + distance * distance - kMoonRadius * kMoonRadius) /
                  (2 * kShadowRadius * distance));
    std::vector<engine::Vec2> crescent;
    const float pi = std::numbers::pi_v<float>;
    AddArc(crescent, kMoon, kMoonRadius, toShadow + moonHalf, toShadow + 2 * pi - moonHalf);
    AddArc(crescent, kShadow, kShadowRadius, toShadow + pi + shadowHalf, toShadow + pi - shadowHalf);
    picture.Polygon(crescent, kYellow);
    return picture;
}

/// The disco ball is drawn, not an emoji: the first screen and the title show it large, where a small picture would
/// show soft. It hangs from its cord in the middle of its square, its mirror tiles catching the light at the upper
/// left.
Picture DiscoBallPicture() {
    constexpr int kPixels = 512;
    constexpr engine::Vec2 kCentre{0, -14};
    constexpr float kRadius = 218, kTile = 36, kGap = 5;
    constexpr engine::Color kDeep = engine::Color::Hex(0x5A6578), kSheen = engine::Color::Hex(0xE8F1FA);
    constexpr engine::Vec2 kLight{-0.6f, 0.6f};  // towards the light, from the ball's centre
    Picture picture(kPixels, kPixels);
    picture.Box({0, kCentre.y + kRadius + 10}, {12, 48}, kInk, 4);
    picture.Disc(kCentre, kRadius, kDeep);
    // Only the tiles wholly on the ball: its dark rim closes the rows.
    const int tilesAcross = static_cast<int>(kRadius / kTile);
    for (int row = -tilesAcross; row <= tilesAcross; ++row) {
        for (int column = -tilesAcross; column <= tilesAcross; ++column) {
            const engine::Vec2 offset{column * kTile, row * kTile};
            if (std::hypot(std::abs(offset.x) + kTile / 2, std::abs(offset.y) + kTile / 2) > kRadius - kGap) continue;
            const float lit = 0.5f + 0.5f * (offset.x * kLight.x + offset.y * kLight.y) / kRadius;
            // Every third tile reflects the room's colours.
            const engine::Color mirror = (row * 7 + column * 3) % 5 == 0 ? ((row + column) % 2 ? kPink : kSky)
                                                                         : engine::Lerp(kGrey, kSheen, lit);
            picture.Box(kCentre + offset, {kTile - kGap, kTile - kGap}, mirror, 4);
        }
    }
    picture.Ring(kCentre, kRadius, kInk.WithAlpha(0.5f), 6);
    picture.Star(kCentre + 0.55f * kRadius * kLight, 46, kWhite);
    return picture;
}

/// A record on the decks, for the replay of a jam, which shows no loops: drawn, as the replay shows it large.
/// Its grooves catch the light in two arcs, and its label is the room's pink.
Picture RecordPicture() {
    constexpr int kPixels = 512;
    constexpr float kRadius = 240, kLabel = 84, kHole = 12;
    constexpr float kFirstGroove = 110, kGrooveStep = 22;
    constexpr engine::Color kVinyl = engine::Color::Hex(0x23252E), kGroove = engine::Color::Hex(0x3A3D4A);
    const engine::Color sheen = kWhite.WithAlpha(0.14f);
    Picture picture(kPixels, kPixels);
    picture.Disc({}, kRadius, kVinyl);
    for (float groove = kFirstGroove; groove < kRadius - 10; groove += kGrooveStep)
        picture.Ring({}, groove, kGroove, 3);
    // The shine: two pale wedges across from each other, as a lamp above lights a record.
    const auto wedge = [&](float from) {
        std::vector<engine::Vec2> corners{{0, 0}};
        AddArc(corners, {}, kRadius - 6, from, from + 0.35f);
        picture.Polygon(corners, sheen);
    };
    wedge(0.6f);
    wedge(0.6f + std::numbers::pi_v<float>);
    picture.Disc({}, kLabel, kPink);
    picture.Ring({}, kLabel - 14, kCream, 5);
    picture.Disc({}, kHole, kInk);
    return picture;
}

/// What tells the two hosts apart on their drawn faces: Zella's long hair in two bunches, Farlo's short crop with a
/// cap turned back.
enum class Hair { Bunches, Cap };

/// A host's face, drawn, not an emoji: the first run's slides and the cutscene show it large, where a small picture
/// would show soft. A round face with dark hair, big eyes that look at the child and a wide smile under headphones.
Picture HostFacePicture(Hair hair, engine::Color hairColour, engine::Color phones) {
    constexpr int kPixels = 512;
    constexpr float kFace = 170, kEyeApart = 66, kEyeY = 10;
    constexpr engine::Color kSkin = engine::Color::Hex(0xF6C9A0), kCheek = engine::Color::Hex(0xF39A9A);
    Picture picture(kPixels, kPixels);
    if (hair == Hair::Bunches) {
        picture.Disc({-180, -10}, 66, hairColour).Disc({180, -10}, 66, hairColour);
        picture.Ellipse({0, 40}, {400, 420}, hairColour);
    }
    picture.Disc({0, -10}, kFace, kSkin);
    if (hair == Hair::Bunches) {
        picture.Ellipse({0, 120}, {330, 150}, hairColour);
        picture.Disc({-200, -10}, 24, kPink).Disc({200, -10}, 24, kPink);
    } else {
        picture.Ellipse({0, 118}, {350, 170}, hairColour);
        picture.Box({0, 150}, {300, 90}, phones, 44).Box({150, 130}, {110, 34}, phones, 17);
    }
    // Headphones over the head, their cups at the ears.
    picture.Line({{-176, 0}, {-150, 150}, {-70, 222}, {70, 222}, {150, 150}, {176, 0}}, kInk, 22);
    picture.Box({-176, -10}, {56, 110}, phones, 22).Box({176, -10}, {56, 110}, phones, 22);
    for (const float side : {-1.f, 1.f}) {
        const engine::Vec2 eye{side * kEyeApart, kEyeY};
        picture.Ellipse(eye, {54, 66}, kWhite).Disc(eye + engine::Vec2{0, -4}, 20, kInk);
        picture.Disc(eye + engine::Vec2{7, 4}, 7, kWhite);
        picture.Disc({side * 104, -52}, 26, kCheek.WithAlpha(0.6f));
    }
    // The smile, a curve down and up again under the cheeks.
    constexpr int kSmilePoints = 12;
    constexpr float kSmileWidth = 64, kSmileDepth = 40, kSmileY = -72;
    std::vector<engine::Vec2> smile;
    for (int i = 0; i <= kSmilePoints; ++i) {
        const float across = 2.f * i / kSmilePoints - 1;
        smile.push_back({kSmileWidth * across, kSmileY - kSmileDepth * (1 - across * across)});
    }
    picture.Line(smile, kInk, 12);
    return picture;
}

/// The looks that the first run offers, drawn, not emoji: held upright on a large tablet they show about 600 pixels
/// across, where the font's small glyph grew soft. Each is `kLookPixels` across, laid out 512 across with its middle
/// at (0, 0), and `kLook` turns the layout's lengths into the picture's pixels.
constexpr int kLookPixels = 640;
constexpr float kLook = kLookPixels / 512.f;
engine::Vec2 LookAt(float x, float y) { return engine::Vec2{x, y} * kLook; }

/// A fox's face: pointed ears, a broad orange head that narrows to the snout, white cheeks, and a dark nose.
Picture FoxLookPicture() {
    constexpr engine::Color kFur = kOrange, kEarInside = engine::Color::Hex(0x5A3A2E);
    Picture fox(kLookPixels, kLookPixels);
    for (const float side : {-1.f, 1.f}) {
        fox.Polygon({LookAt(side * 220, 30), LookAt(side * 190, 246), LookAt(side * 50, 140)}, kFur)
            .Polygon({LookAt(side * 188, 76), LookAt(side * 176, 196), LookAt(side * 92, 132)}, kEarInside);
    }
    fox.Ellipse(LookAt(0, 30), LookAt(420, 330), kFur)
        .Polygon({LookAt(-250, -20), LookAt(-150, 70), LookAt(150, 70), LookAt(250, -20), LookAt(90, -150),
                  LookAt(0, -200), LookAt(-90, -150)},
                 kFur)
        .Polygon({LookAt(-230, -24), LookAt(-90, 14), LookAt(0, -50), LookAt(90, 14), LookAt(230, -24),
                  LookAt(70, -140), LookAt(0, -188), LookAt(-70, -140)},
                 kWhite);
    for (const float side : {-1.f, 1.f})
        fox.Disc(LookAt(side * 84, 60), 26 * kLook, kInk).Disc(LookAt(side * 84 + 9, 71), 9 * kLook, kWhite);
    fox.Disc(LookAt(0, -164), 28 * kLook, kInk);
    return fox;
}

/// A cat's face: round, with short ears, stripes on its brow, whiskers, a pink nose and a small smile.
Picture CatLookPicture() {
    constexpr engine::Color kFur = engine::Color::Hex(0xFFC857), kStripe = engine::Color::Hex(0xE59A2F);
    Picture cat(kLookPixels, kLookPixels);
    for (const float side : {-1.f, 1.f}) {
        cat.Polygon({LookAt(side * 226, 40), LookAt(side * 200, 236), LookAt(side * 70, 150)}, kFur)
            .Polygon({LookAt(side * 196, 90), LookAt(side * 186, 196), LookAt(side * 110, 146)}, kPink);
    }
    cat.Ellipse(LookAt(0, -10), LookAt(470, 400), kFur);
    for (const float x : {-50.f, 0.f, 50.f}) cat.Box(LookAt(x, 140), LookAt(22, 70), kStripe, 11 * kLook);
    for (const float side : {-1.f, 1.f}) {
        cat.Ellipse(LookAt(side * 88, 20), LookAt(56, 74), kInk).Disc(LookAt(side * 88 + 10, 36), 10 * kLook, kWhite);
        cat.Line({LookAt(side * 70, -60), LookAt(side * 230, -30)}, kInk, 7 * kLook)
            .Line({LookAt(side * 70, -82), LookAt(side * 232, -90)}, kInk, 7 * kLook);
    }
    cat.Polygon({LookAt(-24, -44), LookAt(24, -44), LookAt(0, -72)}, kPink);
    cat.Line({LookAt(-40, -104), LookAt(-20, -116), LookAt(0, -100), LookAt(20, -116), LookAt(40, -104)}, kInk,
             8 * kLook);
    return cat;
}

/// The headphones that stand for the look before one is chosen, and on the stage: a band over two cups, in the same
/// layout as the looks.
Picture HeadphonesPicture() {
    constexpr engine::Color kBand = engine::Color::Hex(0x4A4F5C), kCup = engine::Color::Hex(0x6B7180),
                            kPad = engine::Color::Hex(0x2E323C);
    constexpr int kBends = 16;
    constexpr float kReach = 170, kBandY = -10;
    Picture phones(kLookPixels, kLookPixels);
    std::vector<engine::Vec2> band;
    for (int i = 0; i <= kBends; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / kBends;
        band.push_back(LookAt(kReach * std::cos(angle), kBandY + 1.15f * kReach * std::sin(angle)));
    }
    phones.Line(band, kBand, 40 * kLook);
    for (const float side : {-1.f, 1.f}) {
        phones.Box(LookAt(side * 170, -90), LookAt(110, 190), kCup, 44 * kLook)
            .Box(LookAt(side * 130, -90), LookAt(40, 150), kPad, 18 * kLook);
    }
    return phones;
}

/// The loops' and the requests' pictures, drawn, not emoji: a tablet grows the loops to about 220 pixels, where the
/// font's glyph showed soft. Each is `kIconPixels` across, laid out 512 across.
constexpr int kIconPixels = 256;
constexpr auto kDrumRed = engine::Color::Hex(0xE53935), kDrumShade = engine::Color::Hex(0xB71C1C);
constexpr auto kGold = engine::Color::Hex(0xF4B400), kWood = engine::Color::Hex(0x8D5A3B);

/// A snare drum seen from a little above, its red shell laced white, and two sticks crossed over its head.
Picture DrumsPicture() {
    const Sketch at = Sketch::For(kIconPixels);
    Picture drum(kIconPixels, kIconPixels);
    drum.Ellipse(at(0, -150), at(440, 130), kDrumShade)
        .Box(at(0, -60), at(440, 190), kDrumRed)
        .Ellipse(at(0, 40), at(460, 160), kGold)
        .Ellipse(at(0, 46), at(420, 126), kCream);
    std::vector<engine::Vec2> lacing;
    for (int i = 0; i <= 8; ++i) lacing.push_back(at(-210 + 52.5f * i, i % 2 ? -130 : 20));
    drum.Line(lacing, kWhite, at(18));
    drum.Ellipse(at(0, -160), at(450, 44), kGold);
    for (const float side : {-1.f, 1.f}) {
        drum.Line({at(side * 230, 240), at(-side * 40, 70)}, kWood, at(30)).Disc(at(-side * 40, 70), at(22), kWood);
    }
    return drum;
}

/// A red electric guitar slanted across the picture: its body low on the left, its neck up to the right.
Picture GuitarPicture() {
    const Sketch at = Sketch::For(kIconPixels);
    Picture guitar(kIconPixels, kIconPixels);
    guitar.Line({at(-20, -20), at(170, 170)}, kWood, at(60))
        .Box(at(200, 200), at(100, 100), kInk, at(22))
        .Disc(at(-110, -110), at(140), kDrumRed)
        .Disc(at(-10, -10), at(105), kDrumRed)
        .Disc(at(-95, -95), at(90), kDrumShade.WithAlpha(0.4f))
        .Box(at(-105, -105), at(130, 48), kInk, at(14));
    for (const float offset : {-12.f, 12.f})
        guitar.Line({at(-140 + offset, -140 - offset), at(190 + offset, 190 - offset)}, kWhite, at(6));
    return guitar;
}

/// A golden post horn, its tube coiled in a ring, its bell open to the right and a red ribbon hanging from it.
Picture HornPicture() {
    const Sketch at = Sketch::For(kIconPixels);
    Picture horn(kIconPixels, kIconPixels);
    horn.Polygon({at(-130, -40), at(-190, -230), at(-110, -240), at(-70, -70)}, kDrumRed)
        .Polygon({at(-20, -70), at(20, -250), at(100, -220), at(30, -50)}, kDrumRed)
        .Ring(at(-60, 20), at(150), kGold, at(50))
        .Polygon({at(60, 80), at(240, 200), at(240, -70), at(60, 0)}, kGold)
        .Ellipse(at(240, 65), at(60, 270), engine::Color::Hex(0xC98F00))
        .Line({at(-250, 120), at(-170, 120)}, kGold, at(34))
        .Disc(at(-70, -50), at(44), kDrumRed);
    return horn;
}

/// A mixer's panel of four knobs, each with its white mark turned a different way.
Picture MixerPicture() {
    const Sketch at = Sketch::For(kIconPixels);
    Picture mixer(kIconPixels, kIconPixels);
    mixer.Box({}, at(440, 440), engine::Color::Hex(0x9AA0A6), at(60))
        .Box({}, at(400, 400), engine::Color::Hex(0xC4C8CC), at(44));
    constexpr float kTurns[] = {0.6f, 2.2f, 3.8f, 5.2f};
    int knob = 0;
    for (const float y : {100.f, -100.f}) {
        for (const float x : {-100.f, 100.f}) {
            const float turn = kTurns[knob++];
            mixer.Disc(at(x, y), at(72), kInk)
                .Line({at(x, y), at(x + 56 * std::cos(turn), y + 56 * std::sin(turn))}, kWhite, at(16));
        }
    }
    return mixer;
}

/// How one of the crowd looks on a request's card: its skin, its hair and what it wears on its head or chin.
struct CrowdLook {
    engine::Color skin, hair;
    enum class Hair { Short, Long, Bun, Beard, Scarf } style;
    bool glasses = false, crown = false;
};

/// A face of the crowd, drawn, not an emoji: held upright on a tablet the request card shows it about 200 pixels tall,
/// where the font's glyph showed soft. A round face with big eyes and a smile, its hair or scarf round it.
Picture CrowdFacePicture(const CrowdLook& look) {
    using Style = CrowdLook::Hair;
    const Sketch at = Sketch::For(kIconPixels);
    Picture face(kIconPixels, kIconPixels);
    if (look.style == Style::Long) face.Ellipse(at(0, -20), at(420, 470), look.hair);
    if (look.style == Style::Scarf) face.Disc(at(0, -10), at(225), look.hair);
    if (look.style == Style::Bun) face.Disc(at(0, 200), at(62), look.hair);
    face.Disc(at(0, -10), at(look.style == Style::Scarf ? 160 : 175), look.skin);
    if (look.style == Style::Scarf) {
        face.Ellipse(at(0, 125), at(340, 140), look.hair);
    } else {
        face.Ellipse(at(0, 125), at(360, 160), look.hair);
    }
    if (look.style == Style::Beard) face.Ellipse(at(0, -120), at(300, 190), look.hair);
    for (const float side : {-1.f, 1.f}) {
        const engine::Vec2 eye = at(side * 62, 10);
        face.Disc(eye, at(22), kInk).Disc(eye + at(8, 8), at(7), kWhite);
        face.Disc(at(side * 105, -48), at(26), engine::Color::Hex(0xF39A9A).WithAlpha(0.55f));
        if (look.glasses) face.Ring(eye, at(40), kInk, at(9));
    }
    if (look.glasses) face.Line({at(-24, 14), at(24, 14)}, kInk, at(9));
    constexpr int kSmilePoints = 10;
    std::vector<engine::Vec2> smile;
    for (int i = 0; i <= kSmilePoints; ++i) {
        const float across = 2.f * i / kSmilePoints - 1;
        smile.push_back(at(56 * across, -70 - 34 * (1 - across * across)));
    }
    face.Line(smile, look.style == Style::Beard ? kCream : kInk, at(12));
    if (look.crown) {
        face.Polygon({at(-110, 150), at(-120, 250), at(-60, 195), at(0, 265), at(60, 195), at(120, 250), at(110, 150)},
                     kGold);
    }
    return face;
}

/// The level's picture within a clear margin, as an emoji stands in its square, so that the stars over it keep clear.
/// A stage's backdrop in its colours, lit by faint beams that fan down from above the middle to its floor: held upright
/// only the backdrop's middle shows, and a song of one row of loops left it plain between the loops and the DJ.
Picture StagePicture(engine::Color top, engine::Color bottom) {
    constexpr float kHalfWidth = 640, kHalfHeight = 360, kHalfSource = 30, kHalfPool = 150, kFaint = 0.12f;
    constexpr float kPools[] = {-460, 0, 460};  // where each beam meets the floor, across
    Picture stage = Backdrop(top, bottom, static_cast<int>(2 * kHalfWidth), static_cast<int>(2 * kHalfHeight));
    for (const float pool : kPools) {
        const float source = pool / 4;
        stage.Polygon({{source - kHalfSource, kHalfHeight},
                       {source + kHalfSource, kHalfHeight},
                       {pool + kHalfPool, -kHalfHeight},
                       {pool - kHalfPool, -kHalfHeight}},
                      kWhite.WithAlpha(kFaint));
    }
    return stage;
}

/// A burger: a sesame bun over lettuce, cheese and the patty, laid out 512 across.
Picture BurgerPicture() {
    constexpr int kPixels = 512;
    const Sketch at = Sketch::For(kPixels);
    constexpr engine::Color kBun = engine::Color::Hex(0xE3A04F), kPatty = engine::Color::Hex(0x7A4A2E),
                            kLettuce = engine::Color::Hex(0x6CC04A);
    Picture burger(kPixels, kPixels);
    burger.Ellipse(at(0, 10), at(440, 320), kBun);
    for (const engine::Vec2 seed : {engine::Vec2{-100, 90}, {-20, 130}, {70, 100}, {130, 50}, {-150, 30}, {10, 60}})
        burger.Ellipse(at(seed.x, seed.y), at(30, 16), kCream);
    burger.Line(
        {at(-210, -20), at(-150, 0), at(-90, -24), at(-30, 0), at(30, -24), at(90, 0), at(150, -24), at(210, -2)},
        kLettuce, 34 * at.unit);
    burger.Polygon({at(-220, -40), at(220, -40), at(200, -70), at(60, -70), at(20, -110), at(-20, -70), at(-200, -70)},
                   kYellow);
    burger.Box(at(0, -110), at(450, 84), kPatty, 42 * at.unit).Box(at(0, -186), at(420, 84), kBun, 40 * at.unit);
    return burger;
}

/// A painter's palette with its thumb hole and five blobs of paint, and a brush across it, laid out 512 across.
Picture PalettePicture() {
    constexpr int kPixels = 512;
    const Sketch at = Sketch::For(kPixels);
    constexpr engine::Color kWood = engine::Color::Hex(0xE9B872), kHole = engine::Color::Hex(0xB9874A);
    Picture palette(kPixels, kPixels);
    palette.Ellipse(at(0, 0), at(460, 360), kWood).Disc(at(110, -70), 42 * at.unit, kHole);
    const std::pair<engine::Vec2, engine::Color> kPaints[] = {
        {{-130, 40}, kRed}, {{-60, 110}, kYellow}, {{40, 120}, kGreen}, {{130, 70}, kBlue}, {{-110, -70}, kPurple}};
    for (const auto& [centre, colour] : kPaints) palette.Disc(at(centre.x, centre.y), 42 * at.unit, colour);
    palette.Line({at(-40, -160), at(180, 180)}, kBrown, 22 * at.unit).Disc(at(-46, -170), 24 * at.unit, kPink);
    return palette;
}

/// A stage in the venue gallery: its colours, what stands there and its name. Grown with the gallery's column upright
/// on a tablet, it shows up to 526 pixels across, so it is drawn that size, and what stands there in shapes.
Picture VenuePicture(engine::Color top, engine::Color bottom, const Picture& sight, std::string_view title) {
    constexpr int kPixels = 528;
    const Sketch at = Sketch::For(kPixels);
    const float sightScale = at(280) / static_cast<float>(sight.width());
    return Backdrop(top, bottom, kPixels, kPixels)
        .Draw(sight, at(0, 60), {sightScale, sightScale})
        .Text(title, at(0, -180), at(80), kCream);
}

Picture WithAMargin(const Picture& picture) {
    constexpr float kShare = 0.86f;
    Picture framed(kLevelPicturePixels, kLevelPicturePixels);
    framed.Draw(picture, {}, {kShare, kShare});
    return framed;
}

void AddPictures(Bundle& bundle) {
    const struct {
        const char* name;
        const char* emoji;
    } kPictures[] = {{"round", "⚪"}, {"no_entry", "🚫"}, {"note", "🎵"}, {"notes", "🎶"}};
    for (const auto& picture : kPictures) bundle.Add(picture.name, Emoji(picture.emoji, 128));
    // The levels' badges grow with the carousel's picture, upright and on a tablet, to several times an emoji's glyph.
    constexpr int kBadgePixels = 320, kLockPixels = 512;
    bundle.Add("star", StarPicture(kBadgePixels))
        .Add("lock", LockPicture(kLockPixels))
        .Add("new", NewPicture(kBadgePixels))
        .Add("saved", TickPicture(kBadgePixels));
    using Style = CrowdLook::Hair;
    constexpr auto kLight = engine::Color::Hex(0xF6C9A0), kTan = engine::Color::Hex(0xD9A066),
                   kDeep = engine::Color::Hex(0x8D5524);
    const std::pair<const char*, CrowdLook> kCrowd[] = {
        {"face_kelby", {kLight, engine::Color::Hex(0xC46A2B), Style::Short}},
        {"face_holta", {kLight, engine::Color::Hex(0xC9C9D1), Style::Bun, true}},
        {"face_triss", {kTan, engine::Color::Hex(0x5B3A29), Style::Long}},
        {"face_vikro", {kLight, engine::Color::Hex(0x2E2420), Style::Short}},
        {"face_neela", {kTan, engine::Color::Hex(0xE0B040), Style::Long, false, true}},
        {"face_tejul", {kDeep, engine::Color::Hex(0x2E2420), Style::Beard}},
        {"face_prisca", {kTan, kTeal, Style::Scarf}}};
    for (const auto& [name, look] : kCrowd) bundle.Add(name, CrowdFacePicture(look));
    bundle.Add("icon_drums", DrumsPicture())
        .Add("icon_bass", GuitarPicture())
        .Add("icon_hit", HornPicture())
        .Add("icon_effect", MixerPicture());
    // Two loop buttons of two kinds with a finger on them, the endless song's drums and guitar: what a request for a
    // count of loops asks the child to do. Two drums would not do, for loops of one kind take turns to wait for the
    // bar. The loops' own pictures, at twice the size the card showed them first: a tablet grows the card.
    constexpr int kTapLoopsPixels = 256;
    constexpr engine::Vec2 kFirstLoop{-62, 60}, kSecondLoop{62, 60}, kLoop{116, 116};
    constexpr float kLoopPicture = 88.f / kIconPixels;
    bundle.Add("icon_tap_loops", Picture(kTapLoopsPixels, kTapLoopsPixels)
                                     .Box(kFirstLoop, kLoop, kOrange, 20)
                                     .Draw(DrumsPicture(), kFirstLoop, {kLoopPicture, kLoopPicture})
                                     .Box(kSecondLoop, kLoop, kBlue, 20)
                                     .Draw(GuitarPicture(), kSecondLoop, {kLoopPicture, kLoopPicture})
                                     .Emoji("👆", {-44, -72}, 104));
    bundle.Add("disco", DiscoBallPicture());
    bundle.Add("avatar_fox", FoxLookPicture()).Add("avatar_cat", CatLookPicture()).Add("dj", HeadphonesPicture());
    bundle.Add("face_zella", HostFacePicture(Hair::Bunches, engine::Color::Hex(0x5B3A29), kPink))
        .Add("face_farlo", HostFacePicture(Hair::Cap, engine::Color::Hex(0x2E2420), kBlue));
    bundle.Add("record", RecordPicture());
    bundle.Add("level_warmup", WithAMargin(SunrisePicture())).Add("level_night", WithAMargin(NightPicture()));
    bundle.Add("stage_room", StagePicture(kPurple, kPink))
        .Add("stage_diner", StagePicture(kOrange, kYellow))
        .Add("stage_holi", StagePicture(kPink, kTeal))
        .Add("stage_hall", StagePicture(kInk, kPurple));
    // The venue gallery's pictures: each stage's colours, with what stands there and its name.
    bundle.Add("venue_diner", VenuePicture(kOrange, kYellow, BurgerPicture(), "Diner"))
        .Add("venue_holi", VenuePicture(kPink, kTeal, PalettePicture(), "Holi"))
        .Add("venue_hall", VenuePicture(kInk, kPurple, DiscoBallPicture(), "Groove Hall"));
}

Json Loop(std::string_view name, std::string_view clip, int type, std::string_view icon, engine::Color color,
          bool oneShot = false, bool unlocked = true) {
    return {
        {"m_name", name},        {"m_audioClip", Asset(clip)}, {"m_oneShot", oneShot},           {"m_loopType", type},
        {"m_icon", Asset(icon)}, {"m_color", color.ToHex()},   {"m_unlockedByDefault", unlocked}};
}

constexpr int kDrums = 0, kBassType = 2, kHit = 3;

Json Song(std::string_view name, bool unlocked, Json loops) {
    return {{"m_bpm", 120},
            {"m_clickTrack", Asset("click_track")},
            {"m_name", name},
            {"m_analyticsName", name},
            {"m_loops", std::move(loops)},
            {"m_unlockedByDefault", unlocked}};
}

/// Ask for drums a second into the song, and wait for them until half a beat into the sixth bar. A loop joins at the
/// next bar, so drums tapped while the card runs join before it runs out, but in its last half beat.
Json DrumsRequest(int character) {
    constexpr int kBar = 4 * kBeat, kLastBar = 5 * kBar;
    return {{"m_character", character},
            {"m_requestType", 0},
            {"m_requestParams", "DRUMS"},
            {"m_startSample", kRate},
            {"m_endSample", kLastBar + kBeat / 2}};
}

}  // namespace

Json Sunrise() {
    return Song("Sunrise", true,
                Json::Array({Loop("Loop Boom", "drums_boom", kDrums, "icon_drums", kOrange),
                             Loop("Loop Tick", "drums_tick", kDrums, "icon_drums", kYellow),
                             Loop("Loop Walk", "bass_walk", kBassType, "icon_bass", kBlue),
                             Loop("Horn", "horn", kHit, "icon_hit", kPink, true)}));
}

Json Moonlight() {
    return Song("Moonlight", false,
                Json::Array({Loop("Loop Tick", "drums_tick", kDrums, "icon_drums", kTeal),
                             Loop("Loop Hop", "bass_hop", kBassType, "icon_bass", kPurple),
                             Loop("Horn", "horn", kHit, "icon_hit", kPink, true)}));
}

Json Level(std::string_view name, Json song, int stage, std::string_view sprite, Json requests, std::string_view htp,
           std::string_view cutscene) {
    return {{"m_name", name},
            {"m_htpName", htp},
            {"m_cutsceneName", cutscene},
            {"m_timeLimitSeconds", kLevelSeconds},
            {"m_song", std::move(song)},
            {"m_starThreshold1", 100},
            {"m_starThreshold2", 200},
            {"m_starThreshold3", 300},
            {"m_stage", stage},
            {"m_sprite", Asset(sprite)},
            {"m_requestList", std::move(requests)}};
}

namespace {

Json Items(std::initializer_list<std::pair<int, const char*>> items) {
    Json list = Json::Array();
    for (auto [type, value] : items) list.Add(Json{{"m_unlockType", type}, {"m_value", value}});
    return list;
}

void AddData(Bundle& bundle) {
    constexpr int kSongItem = 0, kVenue = 2, kSampleItem = 3, kEffect = 4;
    bundle.AddData(
        "Progression", DjType("StoryProgression"),
        {{"m_levels",
          Json::Array(
              {Level("Warm Up", Sunrise(), 0, "level_warmup", Json::Array({DrumsRequest(0)}), "Loops"),
               Level("Big Night", Moonlight(), 3, "level_night", Json::Array({DrumsRequest(3)}), "", "Night Comic")})},
         {"m_freestyleLevel", Level("Freestyle", Sunrise(), 0, "level_warmup", Json::Array())},
         {"m_endlessLevel", Level("Endless", Sunrise(), 0, "level_warmup", Json::Array())}});
    bundle.AddData(
        "UnlockTable", DjType("Unlocks"),
        {{"m_unlocks",
          Json::Array({{{"m_level", "Warm Up"},
                        {"m_default",
                         Items({{kEffect, "Filter Effect"}, {kEffect, "Looper Effect"}, {kEffect, "Scratch Effect"}})},
                        {"m_star1", Items({{kSongItem, "Moonlight"}, {kVenue, "Holi"}})},
                        {"m_star2", Items({{kSampleItem, "Horn"}})},
                        {"m_star3", Json::Array()}}})}});
    bundle.AddData("avatar_fox", DjType("DJAvatar"), {{"m_icon", Asset("avatar_fox")}});
    bundle.AddData("avatar_cat", DjType("DJAvatar"), {{"m_icon", Asset("avatar_cat")}});
    bundle.AddData("Avatars", DjType("AvatarList"),
                   {{"m_avatarIcons", Json::Array({Asset("avatar_fox"), Asset("avatar_cat")})},
                    {"m_avatarNames", Json::Array({"Beat Fox", "Disco Cat", "Groove Owl"})}});
    bundle.AddData("LoopIcons", DjType("LoopIconMap"),
                   {{"m_typeIcons", Json::Array({{{"Type", kDrums}, {"Icon", Asset("icon_drums")}},
                                                 {{"Type", kBassType}, {"Icon", Asset("icon_bass")}},
                                                 {{"Type", kHit}, {"Icon", Asset("icon_hit")}}})}});
    bundle.AddData("AudienceIcons", DjType("CharacterIconMap"), {{"m_characterIcons", CharacterIcons()}});
    Mixer("BaseMixer").AddTo(bundle);
    Mixer("FilterMixer").Effect("Lowpass", {{"resonance", 1}}).Follows("cutoff", "Cutoff", 20'000).AddTo(bundle);
}

}  // namespace

void AddContent(Bundle& shared) {
    AddSounds(shared);
    AddPictures(shared);
    AddData(shared);
}

}  // namespace samples::dj
