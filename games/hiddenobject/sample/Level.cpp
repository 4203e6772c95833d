#include <cmath>
#include <numbers>
#include <vector>

#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/sample/Content.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"

namespace samples::hiddenobject {
namespace {

using namespace content;
using namespace Pavo::sample;
using engine::Vec2;

constexpr int kThingArt = 110;
constexpr int kCharacterArt = 150;
const engine::Color kSlotMark{1, 1, 1, 0.01f};

/// A slot's own picture only gives the actor its box: the actor draws over it.
Picture SlotMark(int size) { return Picture(size, size).Disc({0, 0}, static_cast<float>(size) / 2, kSlotMark); }

int ArtSize(char size) { return size == 'L' ? 190 : size == 'M' ? 140 : kThingArt; }

/// How much of a tinted thing's own colours shows under its tint: enough to keep its shading.
constexpr float kShadingUnderTint = 0.3f;

/// A picture drawn whitened, so that the colour its layer takes dyes the whole of it and its shading stays.
Picture Whitened(Picture picture) {
    picture.Tint({1, 1, 1, 1 - kShadingUnderTint});
    return picture;
}

/// A thing's picture. A tinted thing is drawn whitened, so that the colour its layer "oc" takes dyes the whole thing.
Picture ThingPicture(const Thing& thing, int size) {
    Picture picture = Emoji(thing.emoji, size);
    return thing.tinted ? Whitened(std::move(picture)) : picture;
}

/// The clips of a thing: standing in a slot, and its picture on the strip. A tinted one is its layer "oc".
void AddThingClips(ClipFile& clips, ClipFile& pictures, const Thing& thing) {
    const int size = ArtSize(thing.size);
    const char* layer = thing.tinted ? "oc" : "art";
    Pavo::sample::Clip& stand = clips.AddClip(std::string(thing.name) + "_stand", 24);
    stand.Add(layer, ThingPicture(thing, size)).JumpTo(0, {}).GlideTo(12, {.scale = {1.04f, 0.97f}}).GlideTo(23, {});
    stand.HitArea({static_cast<float>(size), static_cast<float>(size)});
    pictures.AddClip(std::string(thing.name) + "_hud").Add(layer, ThingPicture(thing, 84));
}

/// The journals' pictures of the objects of the other countries, whose journals the map opens once the globe turns
/// there (France's are the street's things). Each thing of a journal has a picture of its own, since a thing never
/// found shows as a silhouette that only its shape tells apart.
void AddJournalPictures(ClipFile& clips) {
    const std::pair<const char*, const char*> journals[] = {
        // Mexico
        {"luchador", "🤼"},
        {"chicken", "🐔"},
        {"truck", "🚚"},
        {"icetruck", "🍦"},
        {"flowercart", "💐"},
        {"bull", "🐂"},
        {"donkey", "🐴"},
        {"barrel", "🛢"},
        {"donkeytail", "🎯"},
        {"sugarcane", "🎋"},
        {"tableleg", "🪵"},
        {"sign02", "🪧"},
        {"radio", "📻"},
        // India
        {"mototaxi", "🛺"},
        {"sitar", "🪕"},
        {"sunbathingcow", "🐄"},
        {"whitelotus", "🌸"},
        {"currypot", "🍛"},
        {"taxisign", "🚕"},
        // The United States
        {"award", "🏆"},
        {"tractor", "🚜"},
        {"recordplayer", "🎶"},
        {"buttermaker", "🧈"},
        {"tomatocart", "🍅"},
        {"record", "💿"},
        {"wheel", "🎡"},
        {"orlaine", "🎁"},
    };
    for (const auto& [name, emoji] : journals) {
        const std::string clip = std::string(name) + "_hud";
        if (!clips.Has(clip)) clips.AddClip(clip).Add("art", Emoji(emoji, 84));
    }
}

/// A friend's picture. A look-alike is drawn whitened, so that the colour its layer "pc1" takes dyes its whole figure;
/// a lead, which never takes a colour, in its own colours.
Picture FriendPicture(const Friend& friendly, int size) {
    Picture picture = Emoji(friendly.emoji, size);
    return friendly.tinted ? Whitened(std::move(picture)) : picture;
}

/// The clips of the friends: standing in a slot, and its picture on the strip. A look-alike is its layer "pc1" whole,
/// so that the colour it takes in a zone, which tells it from the friend sought, is that of its whole figure.
void AddCharacterClips(ClipFile& clips, ClipFile& pictures) {
    for (const Friend& friendly : kCharacters) {
        const std::string id = friendly.name + "_dance";
        const char* layer = friendly.tinted ? "pc1" : "art";
        Pavo::sample::Clip& stand = clips.AddClip(id + "_stand", 20);
        stand.Add(layer, FriendPicture(friendly, kCharacterArt))
            .JumpTo(0, {})
            .GlideTo(10, {.degrees = 8})
            .GlideTo(19, {});
        stand.HitArea({kCharacterArt, kCharacterArt});
        pictures.AddClip(id + "_hud").Add(layer, FriendPicture(friendly, 84));
    }
}

/// A layer of a world clip at a point from the clip's top-left corner, y down.
void Place(Pavo::sample::Clip& world, const std::string& layer, const Art& art, Vec2 at) {
    world.Add(layer, art, {.at = at});
}

/// The stars of France's street, its hidden symbols: the country's twelve, from "frqh13" to "frqh24".
std::vector<std::string> StreetStars() {
    std::vector<std::string> names;
    for (int number = 13; number <= 24; ++number) names.push_back("frqh" + std::to_string(number));
    return names;
}

/// France's iron tower, standing on `foot` and `height` tall: four legs splayed under a first floor, with an arch
/// between them, a narrower middle up to a second floor, and a slender top with its spire, braced in a darker iron.
void DrawIronTower(Picture& picture, Vec2 foot, float height) {
    const engine::Color iron = engine::Color::Hex(0x7A5A44), bracing = engine::Color::Hex(0x4E3A2C);
    const auto at = [&](float across, float up) { return foot + Vec2{across, up} * height; };
    const auto mirrored = [&](std::initializer_list<Vec2> left) {
        std::vector<Vec2> corners, right;
        for (const Vec2 corner : left) {
            corners.push_back(at(corner.x, corner.y));
            right.push_back(at(-corner.x, corner.y));
        }
        picture.Polygon(corners, iron).Polygon(right, iron);
    };
    // The legs, and the arch that joins them over the ground.
    mirrored({{-0.30f, 0}, {-0.20f, 0}, {-0.09f, 0.28f}, {-0.16f, 0.28f}});
    picture.Line({at(-0.21f, 0.02f), at(-0.14f, 0.12f), at(0, 0.16f), at(0.14f, 0.12f), at(0.21f, 0.02f)}, iron,
                 0.035f * height);
    // The middle, narrowing up to the second floor, and the top.
    mirrored({{-0.14f, 0.3f}, {-0.07f, 0.3f}, {-0.035f, 0.58f}, {-0.07f, 0.58f}});
    picture.Polygon({at(-0.055f, 0.6f), at(0.055f, 0.6f), at(0.014f, 0.93f), at(-0.014f, 0.93f)}, iron);
    picture.Line({at(0, 0.93f), at(0, 1)}, iron, 0.012f * height);
    // The floors, a little wider than the iron under them.
    picture.Box(at(0, 0.29f), Vec2{0.36f, 0.035f} * height, bracing);
    picture.Box(at(0, 0.59f), Vec2{0.17f, 0.03f} * height, bracing);
    picture.Box(at(0, 0.935f), Vec2{0.045f, 0.02f} * height, bracing);
    // The lattice: crosses up each leg and across the middle.
    for (const float side : {-1.f, 1.f}) {
        for (float up = 0.04f; up < 0.26f; up += 0.075f) {
            const float inner = 0.20f - 0.39f * up, outer = 0.30f - 0.5f * up;
            const float innerUp = 0.20f - 0.39f * (up + 0.075f), outerUp = 0.30f - 0.5f * (up + 0.075f);
            picture.Line({at(side * outer, up), at(side * innerUp, up + 0.075f)}, bracing, 0.008f * height);
            picture.Line({at(side * inner, up), at(side * outerUp, up + 0.075f)}, bracing, 0.008f * height);
        }
    }
    for (float up = 0.32f; up < 0.56f; up += 0.08f)
        picture.Line({at(-0.13f + 0.3f * (up - 0.3f), up), at(0.13f - 0.3f * (up + 0.08f - 0.3f), up + 0.08f)}, bracing,
                     0.007f * height);
}

/// The country map: a street of France with its slots, the country's twelve hidden symbols and some decor. The street
/// opens on its top left corner, 720 high on a sideways phone, and the friend stands whole in that and in the upright
/// opening.
void AddCountryMap(ClipFile& clips) {
    Pavo::sample::Clip& world = clips.AddClip("map2");
    Picture street = Backdrop(kSky, kCream, 2000, 1100);
    street.Box({0, -380}, {2000, 340}, engine::Color::Hex(0xC9B79C));
    for (int i = 0; i < 5; ++i)
        street.Box({-800.f + 400 * static_cast<float>(i), 80}, {300, 420},
                   kStreetFronts.at(static_cast<std::size_t>(i) % kStreetFronts.size()), 16);
    DrawIronTower(street, {760, -30}, 420);
    world.Add("background", {street, {0, 0}});
    world.Add("shadow_1", {Picture(8, 8), {0, 0}});
    const std::pair<const char*, Vec2> slots[] = {
        {"HOZ04L_1", {300, 840}},
        {"HOZ04L_2", {1500, 860}},
        {"HOZ04M_1", {620, 560}},
        {"HOZ04M_2", {1100, 600}},
        {"HOZ04M_3", {1760, 560}},
        {"HOZ04S_1", {180, 560}},
        {"HOZ04S_2", {900, 900}},
        {"HOZ04S_3", {1250, 820}},
        {"HOZ04S_4", {420, 380}},
        {"HOZ04S_5", {1400, 420}},
        {"CHZ04DNC_1", {780, 600}},
        // Room for a wave from the fifth level on: two things of the journal that were never found come first, and
        // the draw by sizes still finds a slot for each of its own.
        {"HOZ04L_3", {620, 830}},
        {"HOZ04M_4", {1430, 640}},
        {"HOZ04M_5", {1200, 400}},
    };
    for (const auto& [name, at] : slots) {
        const char size = name[5];
        Place(world, name, SlotMark(name[0] == 'C' ? kCharacterArt : ArtSize(size)), at);
    }
    // Each tucked beside a front, the tree, the house or the pavement's edge, clear of the slots.
    const Vec2 stars[] = {{1580, 250}, {60, 980},    {1700, 130}, {1000, 1040}, {250, 110},  {1320, 180},
                          {700, 990},  {1700, 1000}, {560, 420},  {1060, 240},  {1640, 720}, {40, 700}};
    const std::vector<std::string> names = StreetStars();
    for (std::size_t i = 0; i < names.size(); ++i) Place(world, names[i] + "_1", Emoji("⭐", 70), stars[i]);
    Place(world, "frbush01_1", Emoji("🌳", 220), {1000, 360});
    Place(world, "house_1", Emoji("🏠", 200), {140, 250});
}

void AddSymbolClips(ClipFile& clips) {
    clips.AddClip("mcShadow")
        .Add("art", Picture(160, 40).Ellipse({0, 0}, {150, 34}, engine::Color{0, 0, 0, 0.18f}), {.at = {0, 60}});
    for (const std::string& symbol : StreetStars()) {
        Pavo::sample::Clip& stand = clips.AddClip(symbol + "_stand", 16);
        stand.Add("art", Emoji("⭐", 70))
            .JumpTo(0, {.alpha = 0.6f})
            .GlideTo(8, {.alpha = 0.9f})
            .GlideTo(15, {.alpha = 0.6f});
        stand.HitArea({80, 80});
        clips.AddClip(symbol + "_glow", 16).Add("art", Emoji("🌟", 80));
    }
    Pavo::sample::Clip& bush = clips.AddClip("frbush01_stand", 20);
    bush.Add("art", Emoji("🌳", 220)).JumpTo(0, {}).GlideTo(10, {.degrees = 3}).GlideTo(19, {});
    bush.HitArea({200, 200});
}

/// The covers of the shells mini-game: at rest over a character, lifting, held up and lowering. A cover at rest hides
/// the whole of its character, the band below its face too.
void AddCoverClips(ClipFile& clips) {
    constexpr int kCover = 240;
    const Picture cup = Emoji("🪣", kCover);
    // Lifted clear of the face, and drawn smaller up there, as if further off, so that a lifted cover stays under the
    // clock at the top of a 16:9 screen.
    const Pose down{}, up{.at = {0, -150}, .scale = {0.65f, 0.65f}};
    Pavo::sample::Clip& stand = clips.AddClip("cover_stand", 2);
    stand.Add("art", cup);
    stand.HitArea({kCover - 10, kCover - 10});
    clips.AddClip("cover_action", 10).Add("art", cup, down).GlideTo(9, up);
    clips.AddClip("cover_action_stand", 2).Add("art", cup, up);
    clips.AddClip("cover_return", 10).Add("art", cup, up).GlideTo(9, down);
}

constexpr int kCooking = 1;  // the mini-game type whose friend cooks
constexpr int kShells = 4;   // the mini-game type whose friends stand under covers
/// Where the cooking's sign stands, between its upper slots and below the clock, from the screen's top-left corner.
constexpr Vec2 kDishSign{570, 215};

/// The sign on the stall's wall that shows the dish the friend cooks, from the start: the strip shows the foods only
/// as they are chosen, and a child who cannot read the hint still sees what they are for. It is named after the dish
/// and has no clip of its own (the dish itself is a thing of the street), so it is a picture and no thing to tap.
void AddDishSign(Pavo::sample::Clip& world, Vec2 at) {
    constexpr Vec2 kBoard{150, 130};
    Picture sign = Picture(static_cast<int>(kBoard.x), static_cast<int>(kBoard.y))
                       .Box({0, 0}, kBoard, engine::Color::Hex(0x8A5A34), 22)
                       .Box({0, 0}, kBoard - Vec2{16, 16}, kCream, 16)
                       .Emoji(kDishEmoji, {0, 0}, 96);
    Place(world, std::string(kDish) + "sign_1", sign, at);
}

/// A swag of so many pennants hung on the stall's wall, in soft colours, so that it reads as the stall's own and not
/// as a thing to find.
Picture Pennants(int kFlags) {
    const engine::Color string = engine::Color::Hex(0x8A5A34);
    const engine::Color flags[] = {engine::Color::Hex(0xE9806F), engine::Color::Hex(0x7FB3DE),
                                   engine::Color::Hex(0x8CC57F)};
    constexpr float kFlagPitch = 34.4f, kHang = 30, kSag = 16, kFlagWidth = 26, kFlag = 40;
    const float kHalfWidth = kFlagPitch * static_cast<float>(kFlags) / 2;
    const auto along = [&](float x) { return kHang - kSag * (1 - (x / kHalfWidth) * (x / kHalfWidth)); };
    Picture swag(static_cast<int>(2 * kHalfWidth) + 8, 80);
    std::vector<Vec2> line;
    for (float x = -kHalfWidth; x <= kHalfWidth; x += kHalfWidth / 4) line.push_back({x, along(x)});
    swag.Line(line, string, 3);
    for (int i = 0; i < kFlags; ++i) {
        const float x = kHalfWidth * (static_cast<float>(2 * i + 1) / kFlags - 1), top = along(x);
        swag.Polygon({{x - kFlagWidth / 2, top}, {x + kFlagWidth / 2, top}, {x, top - kFlag}},
                     flags[static_cast<std::size_t>(i) % std::size(flags)]);
    }
    return swag;
}

/// A flower painted on the counter's front, in colours as soft as the pennants'.
Picture PaintedFlower() {
    const engine::Color petal = engine::Color::Hex(0xF2DDB5), heart = engine::Color::Hex(0xE89A4A);
    constexpr int kPetals = 6;
    constexpr float kReach = 14, kPetalRadius = 10, kHeartRadius = 9;
    Picture flower(60, 60);
    for (int i = 0; i < kPetals; ++i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPetals;
        flower.Disc({kReach * std::cos(turn), kReach * std::sin(turn)}, kPetalRadius, petal);
    }
    return flower.Disc({0, 0}, kHeartRadius, heart);
}

/// The stall's painted décor, at either side beyond the things, pennants on the wall and flowers on the counter's
/// front, from the screen's top-left corner. They stand at the heights where a tall screen, whose rows of things spread
/// apart, opens stretches of plain wood above the things, between the rows and below them, and they spread with the
/// rows. Each stands within the part of the stall that every shape shows, which is narrower than the design upright and
/// on a tablet and shorter on a wide phone, and the right side keeps the strip's place clear: its short swag hangs
/// between the last friend and the strip.
void AddStallDecor(Pavo::sample::Clip& world, Vec2 origin) {
    constexpr float kLeftWall = 185, kLeftCounter = 117, kRightWall = 1005, kRightCounter = 1100;
    const Picture swag = Pennants(5), shortSwag = Pennants(3), flower = PaintedFlower();
    const struct {
        const char* layer;
        Vec2 at;
        const Picture& picture;
    } decor[] = {
        {"wallpennants_1", {kLeftWall, 165}, swag},        {"wallpennants_2", {kLeftWall, 275}, swag},
        {"wallpennants_3", {kRightWall, 320}, shortSwag},  {"counterflower_1", {kLeftCounter, 470}, flower},
        {"counterflower_2", {kRightCounter, 530}, flower}, {"counterflower_3", {kLeftCounter, 635}, flower},
        {"counterflower_4", {kRightCounter, 635}, flower},
    };
    for (const auto& [layer, at, picture] : decor) Place(world, layer, picture, at - origin);
}

/// A mini-game's world: a market stall with object slots and three character slots; the shells have covers too.
/// The mini-game screen puts the world's origin in the middle of the screen beside the strip, so points are given
/// from the screen's top-left corner and moved by that much.
/// Every mini-game shows its words in one place, on the counter below the middle of the friends' row, so no stall
/// has a thing there: the lower shelf keeps a thing at either end beside the words, and the other small things
/// stand between the friends. The shells' friends trade places along their row, so their stall has none there.
void AddMiniGameMap(ClipFile& clips, int type) {
    constexpr Vec2 kOrigin{570, 360};
    Pavo::sample::Clip& world = clips.AddClip("minigame2_" + std::to_string(type));
    // The stall is painted well beyond the design size, so that it fills a wide phone's sides and an upright one's
    // height, where the screen shows more of the world than the design does.
    constexpr Vec2 kPainted{2400, 3000};
    constexpr Vec2 kBleed{(kPainted.x - 1280) / 2, (kPainted.y - 720) / 2};
    constexpr float kCounterTop = -90;
    Picture stall = Backdrop(kYellow, kCream, static_cast<int>(kPainted.x), static_cast<int>(kPainted.y));
    stall.Box({0, (kCounterTop - kPainted.y / 2) / 2}, {kPainted.x, kPainted.y / 2 + kCounterTop},
              engine::Color::Hex(0xB07A4A));
    // Planks from the wall's top to the counter's foot, so that the wall and the counter that a tall screen shows
    // between the shelves and below the friends are the stall's wood and not a plain field.
    constexpr float kPlank = 160, kSeam = 8;
    constexpr engine::Color kSeamShade{0.35f, 0.2f, 0.1f, 0.18f};
    for (float x = -kPainted.x / 2 + kPlank / 2; x < kPainted.x / 2; x += kPlank)
        stall.Box({x, 0}, {kSeam, kPainted.y}, kSeamShade);
    world.Add("background", {stall, {0, 0}}, {.at = -kOrigin - kBleed});
    AddStallDecor(world, kOrigin);
    // Within what the zoom leaves beside the strip, and with room above each character for a lifted cover. The three
    // friends stand on one row, so that the shells' covers, which stand over them and trade places, keep to it, and far
    // enough from the screen's side that a cover at the end of the row stays whole on a tablet and upright.
    constexpr float kFriendsRow = 400;
    const bool shells = type == kShells;
    struct Slot {
        const char* name;
        Vec2 at;
        bool inTheShells;
    };
    const Slot slots[] = {
        {"HOZ04S_1", {197, 590}, true},           {"HOZ04S_2", {380, kFriendsRow}, false},
        {"HOZ04S_3", {740, kFriendsRow}, false},  {"HOZ04S_4", {1010, 590}, true},
        {"HOZ04M_1", {380, 200}, true},           {"HOZ04M_2", {760, 200}, true},
        {"CHZ04DNC_1", {905, kFriendsRow}, true}, {"CHZ04DNC_2", {560, kFriendsRow}, true},
        {"CHZ04DNC_3", {215, kFriendsRow}, true},
    };
    for (const auto& [name, at, inTheShells] : slots) {
        if (shells && !inTheShells) continue;
        Place(world, name, SlotMark(name[0] == 'C' ? kCharacterArt : ArtSize(name[5])), at - kOrigin);
    }
    if (type == kCooking) AddDishSign(world, kDishSign - kOrigin);
    if (!shells) return;
    const Vec2 covers[] = {{905, kFriendsRow}, {560, kFriendsRow}, {215, kFriendsRow}};
    for (int i = 0; i < 3; ++i) Place(world, "cover_" + std::to_string(i + 1), Emoji("🪣", 190), covers[i] - kOrigin);
}

}  // namespace

void AddLevel(SampleGame& sample, content::Game& game) {
    content::Bundle& gameplay = game.AddBundle(TrvHidden::BundleNames::AB_GAMEPLAY_ASSETS);
    ClipFile clips("gameplay_clips", sample.screens.profile().display);
    // The strip's and the journal's pictures show on the map too.
    ClipFile pictures("item_pictures", sample.screens.profile().display);
    for (const Thing& thing : kThings) AddThingClips(clips, pictures, thing);
    for (const Thing& thing : kStreetThings) AddThingClips(clips, pictures, thing);
    AddCharacterClips(clips, pictures);
    AddJournalPictures(pictures);
    AddSymbolClips(clips);
    AddCoverClips(clips);
    AddCountryMap(clips);
    for (int type = 1; type <= 4; ++type) AddMiniGameMap(clips, type);
    sample.Group("media_gameplay_common", gameplay).AddClips(clips);
    sample.Group("media_gameplay_2", gameplay).AddJson("gameplay_2", {{"country", 2}});
    sample.Group("media_content", game.AddBundle(TrvHidden::BundleNames::AB_CONTENT_ASSETS))
        .AddJson("content", {{"menu", true}});
    sample.Group("media_elements", game.AddBundle(TrvHidden::BundleNames::AB_ELEMENTS_ASSETS))
        .AddJson("elements", {{"map", true}})
        .AddClips(pictures);

    content::Bundle& scenes = game.AddBundle(TrvHidden::BundleNames::AB_GAMEPLAY_SCENE);
    scenes.AddScene("Gameplay").Add("Gameplay");
}

}  // namespace samples::hiddenobject
