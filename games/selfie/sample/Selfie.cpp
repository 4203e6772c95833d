#include <cctype>
#include <cmath>
#include <vector>

#include "games/selfie/sample/SampleParts.h"
#include "platform/core/math/Math.h"
#include "tools/content/Flow.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace samples {

void Selfie(content::Game& game) {
    game.Listed("A face selfie app: photos of your face, selfies and a gallery");
    content::Bundle& permanent = game.AddBundle(std::string(selfie::kPrefix) + "permanently_loaded");
    selfie::AddPermanent(permanent);
    selfie::AddBrands(game, permanent);
    selfie::AddTitle(game, permanent);
    selfie::AddHub(game, permanent);
    selfie::AddPhotoScenes(game, permanent);
    selfie::AddGallery(game, permanent);
    selfie::AddVideoScrapbook(game, permanent);
}

}  // namespace samples

namespace samples::selfie {

using namespace content;

namespace {

/// The scenes that the table names, each under its versioned name, the path of a loaded scene and the path in the
/// project, which the title's face button asks for.
constexpr const char* kScenes[] = {"Title", "Hub", "FacePhoto", "Photo", "Gallery", "VideoScrapbook"};
constexpr const char* kSceneFolder = "Assets/Scenes/";

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// One unlocked brand that the host hears as "Foo", and one locked.
constexpr const char* kUnlockables = R"({
  "m_assets": [
    {"m_guid": "sticker-star", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 3},
    {"m_guid": "sticker-heart", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 3},
    {"m_guid": "character-fairy", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 7},
    {"m_guid": "character-robot", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 7},
    {"m_guid": "frame-dots", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 2},
    {"m_guid": "accessory-crown", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 0},
    {"m_guid": "accessory-glasses", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 0},
    {"m_guid": "accessory-mouth-game", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 5},
    {"m_guid": "decoration-rainbow", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 3},
    {"m_guid": "decoration-balloons", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 3},
    {"m_guid": "decoration-kite", "m_assetPackage": "starter", "m_assetBrandID": 0, "m_assetCategory": 3},
    {"m_guid": "mouth-counter", "m_assetPackage": "starter", "m_assetBrandID": 100, "m_assetCategory": 5}
  ],
  "m_packages": [{"m_assetPackage": "starter", "m_isUnlocked": 2}],
  "m_BrandID": [
    {"m_brandUnlockStatus": 2, "m_assetBrandName": 0, "m_brandAgeRating": 0},
    {"m_brandUnlockStatus": 0, "m_assetBrandName": 1, "m_brandAgeRating": 0}
  ],
  "m_CamFilters": [],
  "m_exportDate": "2026-12-01"
})";

/// The unlockables, with every camera filter of the sample unlocked in the first brand.
Json UnlockablesWithFilters() {
    Json unlocks = Json::Parse(kUnlockables);
    Json assets = unlocks.At("m_assets");
    Json filters = Json::Array();
    Bundle scratch("filters");
    for (const std::string& filter : AddFilterShaders(scratch)) {
        constexpr int kCameraFilters = 4;
        assets.Add({{"m_guid", FilterGuid(filter)},
                    {"m_assetPackage", "starter"},
                    {"m_assetBrandID", 0},
                    {"m_assetCategory", kCameraFilters}});
        filters.Add({{"m_filterBrand", 0}, {"m_filterGuid", FilterGuid(filter)}});
    }
    unlocks.Set("m_assets", assets);
    unlocks.Set("m_CamFilters", filters);
    return unlocks;
}

/// The meme pictures are painted from shapes with as many pixels as they take on the largest tablet, where a chosen
/// one stands about 960 pixels across: an emoji's one bitmap, blown up that far, comes out soft.
constexpr int kMemePixels = 1024;
/// Where the meme's face spot lies in its picture, and how far it reaches: the animal's face is under it.
constexpr engine::Vec2 kSpotInPicture{0, 37};
constexpr float kSpotReach = 200;
/// The smiling face stands up to about 550 pixels across, on the title of the largest tablet.
constexpr int kSmilePixels = 512;

constexpr auto kCatFur = engine::Color::Hex(0xFFA544), kCatStripe = engine::Color::Hex(0xE07B22);
constexpr auto kDogFur = engine::Color::Hex(0xE2B077), kDogEar = engine::Color::Hex(0x8D5A3B);
constexpr auto kWhisker = engine::Color::Hex(0x6B6B6B), kFaceInk = engine::Color::Hex(0x5D4037);

/// Points along a circle's arc, anticlockwise from `from` to `to` degrees.
std::vector<engine::Vec2> Arc(engine::Vec2 centre, float radius, float from, float to) {
    constexpr int kSteps = 16;
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        const float degrees = from + (to - from) * static_cast<float>(i) / kSteps;
        const float radians = degrees * engine::Math::kDegToRad;
        points.push_back(centre + engine::Vec2{std::cos(radians), std::sin(radians)} * radius);
    }
    return points;
}

/// Both halves of a face: each shape is painted once as given and once mirrored across the middle.
template <typename Paint>
void Mirrored(Paint paint) {
    paint(1.0f);
    paint(-1.0f);
}

Picture CatPicture() {
    Picture cat(kMemePixels, kMemePixels);
    const engine::Vec2 head = kSpotInPicture;
    cat.Ellipse({0, -380}, {660, 380}, kCatFur);
    cat.Line({{270, -420}, {420, -330}, {460, -190}, {400, -80}}, kCatFur, 56);
    Mirrored([&](float side) {
        cat.Polygon({{side * 330, 150}, {side * 110, 340}, {side * 330, 480}}, kCatFur);
        cat.Polygon({{side * 290, 220}, {side * 170, 330}, {side * 300, 420}}, kPink);
    });
    cat.Disc(head, kSpotReach + 130, kCatFur);
    for (const float x : {-70.f, 0.f, 70.f}) cat.Box({x, 305}, {32, 90}, kCatStripe, 16);
    Mirrored([&](float side) {
        for (const float y : {-40.f, 10.f, 60.f})
            cat.Line({{side * 230, y}, {side * 470, y + (y - 10) * 1.4f}}, kWhisker, 10);
        cat.Disc({side * 150, -330}, 78, kCream);
    });
    return cat;
}

Picture DogPicture() {
    Picture dog(kMemePixels, kMemePixels);
    const engine::Vec2 head = kSpotInPicture;
    dog.Ellipse({0, -400}, {620, 340}, kDogFur);
    dog.Disc(head, kSpotReach + 120, kDogFur);
    dog.Disc({110, 300}, 70, kDogEar);
    Mirrored([&](float side) {
        dog.Ellipse({side * 320, 20}, {190, 440}, kDogEar);
        dog.Disc({side * 150, -350}, 74, kCream);
    });
    dog.Ellipse({0, -215}, {340, 170}, kCream);
    dog.Ellipse({0, -185}, {96, 60}, kInk);
    dog.Box({0, -292}, {84, 110}, kPink, 40);
    return dog;
}

/// The scene mode's park, wider than the screen. The grass reaches above the scene trays' tabs, so that a character put
/// down over them stands on it; the tree and the house stand on its far edge. Clouds hang between the tree's top and
/// the sun, and flowers dot the grass, in staggered rows close enough that wherever the child drags the park, no row
/// of sky or grass runs plain from side to side.
Picture ParkPicture() {
    constexpr engine::Vec2 kPixels{1440, 1280};
    constexpr float kGrassTop = -40;
    Picture park(static_cast<int>(kPixels.x), static_cast<int>(kPixels.y));
    park.Box({}, kPixels, kSky)
        .Box({0, (kGrassTop - kPixels.y / 2) / 2}, {kPixels.x, kGrassTop + kPixels.y / 2}, kGreen);
    constexpr float kCloudsApart = 240, kCloudsLow = 310, kCloudsHigh = 380, kCloudSize = 170;
    bool high = false;
    for (float x = -kPixels.x / 2 + kCloudsApart / 4; x < kPixels.x / 2; x += kCloudsApart, high = !high)
        park.Emoji("☁️", {x, high ? kCloudsHigh : kCloudsLow}, kCloudSize);
    constexpr float kFlowerRowsApart = 110, kFlowersApart = 180, kFlowerSize = 64;
    constexpr const char* kFlowers[] = {"🌼", "🌷", "🌸"};
    int flower = 0;
    float shift = 0;
    for (float y = -kPixels.y / 2 + kFlowerRowsApart / 2; y < kGrassTop - kFlowerRowsApart / 2;
         y += kFlowerRowsApart, shift = kFlowersApart / 2 - shift) {
        for (float x = -kPixels.x / 2 + shift + kFlowersApart / 4; x < kPixels.x / 2; x += kFlowersApart)
            park.Emoji(kFlowers[flower++ % std::size(kFlowers)], {x, y}, kFlowerSize);
    }
    return park;
}

/// The park's tree and house, and its sun, each a picture of its own with about as many pixels as the chosen park
/// gives it on the largest tablet, rather than an emoji whose small glyph grew soft there. Laid out 512 across with its
/// middle at (0, 0).
constexpr int kParkThingPixels = 512;
constexpr auto kLeaves = engine::Color::Hex(0x43A047), kLeafShade = engine::Color::Hex(0x2E7D32),
               kBark = engine::Color::Hex(0x795548);

/// A round leafy tree: a trunk under clumps of leaves, each darker below its edge.
Picture TreePicture() {
    Picture tree(kParkThingPixels, kParkThingPixels);
    tree.Polygon({{-40, -250}, {40, -250}, {28, -40}, {-28, -40}}, kBark);
    const struct {
        engine::Vec2 at;
        float radius;
    } clumps[] = {{{-120, 10}, 110}, {{120, 10}, 110}, {{0, -10}, 120},
                  {{-70, 120}, 115}, {{70, 120}, 115}, {{0, 170}, 80}};
    for (const auto& clump : clumps) tree.Disc(clump.at + engine::Vec2{0, -14}, clump.radius, kLeafShade);
    for (const auto& clump : clumps) tree.Disc(clump.at, clump.radius - 8, kLeaves);
    return tree;
}

/// A house with a red roof, a door and two windows, in its garden of a hedge and flowers.
Picture HousePicture() {
    constexpr auto kWall = engine::Color::Hex(0xFFE0B2), kRoof = engine::Color::Hex(0xD84315),
                   kDoor = engine::Color::Hex(0x8D6E63), kGlass = engine::Color::Hex(0x81D4FA),
                   kFrame = engine::Color::Hex(0xFFFFFF), kChimney = engine::Color::Hex(0xA1887F);
    Picture house(kParkThingPixels, kParkThingPixels);
    house.Box({120, 150}, {50, 110}, kChimney, 6);
    house.Box({0, -60}, {340, 260}, kWall, 8);
    house.Polygon({{-210, 60}, {0, 230}, {210, 60}}, kRoof);
    house.Box({0, -130}, {80, 130}, kDoor, 12).Disc({24, -130}, 8, kFrame);
    Mirrored([&](float side) {
        house.Box({side * 110, -30}, {84, 84}, kFrame, 8).Box({side * 110, -30}, {66, 66}, kGlass, 4);
    });
    house.Box({0, -222}, {500, 60}, kLeafShade, 28);
    for (const float x : {-200.f, -130.f, 130.f, 200.f}) house.Disc({x, -212}, 16, kPink).Disc({x, -212}, 6, kYellow);
    return house;
}

/// The sun, smiling: a round face inside a ring of rays.
Picture SunPicture() {
    constexpr auto kRays = engine::Color::Hex(0xFFB300), kFace = engine::Color::Hex(0xFFD54F);
    constexpr int kRayCount = 12;
    Picture sun(kParkThingPixels, kParkThingPixels);
    for (int i = 0; i < kRayCount; ++i) {
        const float angle = 360.f * static_cast<float>(i) / kRayCount * engine::Math::kDegToRad;
        const float half = 180.f / kRayCount * 0.55f * engine::Math::kDegToRad;
        const auto at = [&](float radians, float radius) {
            return engine::Vec2{std::cos(radians), std::sin(radians)} * radius;
        };
        sun.Polygon({at(angle - half, 150), at(angle, 248), at(angle + half, 150)}, kRays);
    }
    sun.Disc({}, 170, kRays).Disc({}, 156, kFace);
    Mirrored([&](float side) {
        sun.Ellipse({side * 52, 34}, {30, 48}, kFaceInk);
        sun.Disc({side * 90, -30}, 24, kPink.WithAlpha(0.6f));
    });
    sun.Line(Arc({0, 0}, 80, 215, 325), kFaceInk, 14);
    return sun;
}

Picture SmilePicture() {
    constexpr float kRadius = kSmilePixels * 0.47f;
    Picture smile(kSmilePixels, kSmilePixels);
    smile.Disc({}, kRadius, kYellow).Ring({}, kRadius, kCatStripe, 12);
    Mirrored([&](float side) { smile.Ellipse({side * 78, 55}, {44, 82}, kFaceInk); });
    smile.Line(Arc({0, 30}, 130, 205, 335), kFaceInk, 22);
    return smile;
}

/// Stars and dots strewn over the menus' plain backdrops, so that a tall screen's parts never stand apart in an empty
/// band: a staggered grid of them, each a little off its place, the rows a few of a finger's widths apart.
Picture ConfettiPicture() {
    constexpr int kWidth = 720, kHeight = 1560;
    constexpr float kRowsApart = 96, kAcross = 120, kStray = 7, kStarRadius = 17, kDotRadius = 9;
    constexpr engine::Color kSpecks[] = {{1, 1, 1, 0.6f}, {1, 0.93f, 0.55f, 0.65f}, {1, 1, 1, 0.45f}};
    Picture confetti(kWidth, kHeight);
    int row = 0, speck = 0;
    for (float y = kHeight / 2.f - kRowsApart / 2; y > -kHeight / 2.f; y -= kRowsApart, ++row) {
        const float shift = row % 2 ? kAcross / 2 : 0;
        for (float x = -kWidth / 2.f + kAcross / 4 + shift; x < kWidth / 2.f; x += kAcross, ++speck) {
            // The same few pixels this way or that on every build.
            const engine::Vec2 at{x + kStray * static_cast<float>(speck * 7 % 5 - 2),
                                  y + kStray * static_cast<float>(speck * 3 % 5 - 2)};
            const engine::Color colour = kSpecks[speck % std::size(kSpecks)];
            if (speck % 3 == 0)
                confetti.Star(at, kStarRadius, colour);
            else
                confetti.Disc(at, kDotRadius, colour);
        }
    }
    return confetti;
}

}  // namespace

std::string ProjectPathOf(const std::string& scene) { return kSceneFolder + scene + "_v2"; }

Node Confetti() { return ui::Envelop(ui::Untouchable(ui::Image("Confetti", "confetti", 0, 0)), kConfettiAspect); }

Scene& SceneOfItsOwn(Game& game, Bundle& permanent, const std::string& name) {
    return game.AddBundle(kPrefix + Lower(name)).DependsOn(permanent).AddScene(ProjectPathOf(name));
}

void AddPermanent(Bundle& permanent) {
    Json keys = Json::Array(), bundles = Json::Array();
    for (const char* scene : kScenes) {
        for (const std::string& key : {std::string(scene) + "_v2", std::string(scene) + "_v2.scene",
                                       ProjectPathOf(scene) + ".scene", ProjectPathOf(scene) + ".orvant"}) {
            keys.Add(key);
            bundles.Add(kPrefix + Lower(scene));
        }
    }
    const std::string always = std::string(kPrefix) + "permanently_loaded";
    permanent.AddData("SceneToBundle", Kit("SceneToBundle"), {{"m_keys", keys}, {"m_values", bundles}})
        .AddData("AssetBundleLibrary", Kit("AssetBundleLibrary"),
                 {{"m_keys", Json::Array({always})},
                  {"m_values", Json::Array({{{"m_name", always}, {"m_isAlwaysLoaded", true}}})}})
        .AddData(
            "BrandKeywords", Own("BrandtoAnalyticKeyword"),
            {{"m_keys", Json::Array({"pixie_parade", "rocket_raccoons"})}, {"m_values", Json::Array({"Foo", "Bar"})}})
        .AddText("Unlockables.json", UnlockablesWithFilters().Dump());
    permanent.Add("face", SmilePicture()).Add("camera", Tile("📷", kGreen)).Add("gallery", Tile("🖼️", kBlue));
    permanent.Add("pip_on", Disc(28, kInk)).Add("pip_off", Disc(28, kGrey)).Add("empty_slot", Panel(160, 160, kCream));
    permanent.Add("save", Tile("💾", kGreen)).Add("phone", Tile("📱", kBlue)).Add("bin", Tile("🗑️", kOrange));
    permanent.Add("full", Tile("🚫", kGrey));
    permanent.Add("confetti", ConfettiPicture());
    // The guidance's hands and the face prompt's pictures show at every visit to their scenes, whose bundles come and
    // go with each scene change; held here, they are decoded once.
    permanent.Add("hub_hand", Emoji("👆")).Add("gallery_hand_up", Emoji("👆")).Add("gallery_hand_down", Emoji("👇"));
    permanent.Add("face_for_0", Tile("🧒", kPink)).Add("face_for_1", Tile("👧", kPurple));
    // Which tools the photo scene shows: the hub's mode buttons choose, and it lasts through the scene change.
    permanent.AddData("SelfieTools", Kit("GameState")).AddData("PictureTools", Kit("GameState"));
    permanent.AddData("PhotoTools", Kit("GameStateVariable"), {{"m_currentValue", "@SelfieTools"}});
    // A scene place's sky spot and the decoration that it holds, whose own copy of the state it sets.
    permanent.AddData("SkySpotState", Kit("GameStateVariable")).AddData("SkySpotFilled", Kit("GameState"));
    permanent.AddData("DecorationState", Kit("GameStateVariable")).AddData("DecorationInSky", Kit("GameState"));
    permanent.AddData("SkyDecorationHeld", Kit("GameObjectVariable"));
    permanent.Add("hub_song", Melody({0, 4, 7, 12, 7, 4}, 0.3f));
}

/// A meme picture whose face spot lies over the animal's face; its caption shows once it is chosen.
Node MemePicture(Bundle& brand, const std::string& name, const std::string& picture, engine::Vec2 face,
                 const std::string& caption) {
    // The photo's world is as tall as the screen, so the tallest phone shows 524 of its units across: the card stays
    // within that, and clear of the camera button below it.
    constexpr float kCardScale = 0.8f;
    constexpr float kCardWidth = 600, kCardHeight = 760, kCardCorner = 40, kRim = 14;
    Node meme = ui::Group(name).Size(kCardWidth, kCardHeight).Scaled(kCardScale);
    meme.With(Own("MemeScene"), {{"m_faceSpots", Json::Array({"Spot"})},
                                 {"m_objsToHideOnSelectScreen", Json::Array({"MemeBackdrop", "Caption"})}});
    // Chosen, the picture fills the tallest screen, so that the camera's picture shows neither round it nor in the
    // photo.
    meme.Add(ui::Box("MemeBackdrop", 1600, 3200, kSky).Inactive());
    // On offer the card lies on the choice's cream shade, so a rim shows where it ends.
    meme.Add(ui::Box("CardRim", kCardWidth + 2 * kRim, kCardHeight + 2 * kRim, kYellow, kCardCorner + kRim));
    meme.Add(ui::Box("Card", kCardWidth, kCardHeight, kCream, kCardCorner));
    meme.Add(ui::Icon("Picture", picture, 560).At(0, 40));
    // The face photo fills the round spot, cut to it.
    Node& spot = meme.Add(ui::Box("Spot", 220, 220, kCream, 110).At(face).With("Mask", {{"showMaskGraphic", false}}));
    spot.Add(ui::Icon("Placeholder", "face", 200));
    spot.Add(ui::Image("PlayerFace", "", 220, 220).Set("Image", {{"preserveAspect", true}}).Inactive());
    spot.Add(ui::Box("Zone", 200, 200, kClear));
    spot.With(Own("FaceSpot"), {{"m_defaultFaceImage", "Placeholder"},
                                {"m_playerFaceImage", "PlayerFace"},
                                {"m_interactionZone", "Zone"},
                                {"m_sparkleHintVFX", "FaceHint"}});
    // Beside the spot, whose mask would cut it.
    meme.Add(InCanvas(ParticleBurst(brand, "FaceHint", kYellow, 180, {{"playOnEnable", false}})).At(face));
    meme.Add(ui::Title("Caption", caption, 56).At(0, -320).Inactive());
    return meme;
}

/// A place wider than the screen, which the child drags sideways only, since it is as tall as the screen: the camera's
/// picture behind it never shows. Among the places to choose from it shows whole, smaller; chosen, it is fitted to
/// the screen's height. Its sun shows once it is chosen.
Node ScenePlace(const std::string& name, const std::string& backdrop) {
    constexpr float kWholeAmongTheChoices = 0.6f;  ///< With the choices' own scale, 648 of the narrowest screen's 720.
    Node place = ui::Box(name, 720, 1280, kClear);
    place.With(
        Own("BackgroundScene"),
        {{"m_background", "Backdrop"}, {"m_objsToHideOnSelectScreen", Json::Array({"Sun"})}, {"m_dragLimitY", 0}});
    Node& park = place.Add(ui::Image("Backdrop", backdrop, 1440, 1280).Scaled(kWholeAmongTheChoices));
    // On the park's far edge, dragged with it.
    park.Add(ui::Image("Tree", "scene_tree", 320, 320).At(-480, 110).Set("Image", {{"raycastTarget", false}}));
    park.Add(ui::Image("House", "scene_house", 300, 300).At(380, 100).Set("Image", {{"raycastTarget", false}}));
    // In from the sky's right edge as far as the tallest phone shows of it.
    place.Add(ui::Icon("Sun", "scene_sun", 170).At(150, 500).Inactive());
    // The sky holds one decoration at a time, a little aside from the sun.
    Node& sky = place.Add(ui::Group("SkySpot").Size(1400, 440).At(0, 380));
    sky.With("BoxCollider2D", {{"isTrigger", true}, {"size", engine::Vec2{1400, 440}}})
        .With(Own("Hotspot"), {{"m_currentHotspotState", {{"m_variable", "@SkySpotState"}}},
                               {"m_occupiedHotspotState", {{"m_constantValue", "@SkySpotFilled"}}},
                               {"m_currentDecorationState", {{"m_variable", "@DecorationState"}}},
                               {"m_decorationInSlotState", {{"m_constantValue", "@DecorationInSky"}}},
                               {"m_decorationParent", "SkyDecoration"},
                               {"m_target", {{"m_variable", "@SkyDecorationHeld"}}}});
    // Between the sun and the brand's badge in the screen's corner, clear of both on every screen's shape.
    sky.Add(ui::Group("SkyDecoration").At(-20, 0));
    return place;
}

void AddPictureOptions(Bundle& brand) {
    brand.Add("meme_dog", DogPicture());
    brand.Add("scene_park", ParkPicture());
    brand.Add("scene_sun", SunPicture()).Add("scene_tree", TreePicture()).Add("scene_house", HousePicture());
    brand.AddTemplate(MemePicture(brand, "MemeCat", "meme_cat", {0, 60}, "Cat me!"));
    brand.AddTemplate(MemePicture(brand, "MemeDog", "meme_dog", {0, 60}, "Woof!"));
    brand.AddTemplate(ScenePlace("ScenePark", "scene_park"));
    // Where the meme and scene modes look for a brand's options.
    brand.AddData("Assets/Resources/Q9_Meme_Option_Configs/PIXIE_PARADE_MemeOptions", Own("MemeOptionCollection"),
                  {{"bgPrefabs", Json::Array({"@MemeCat", "@MemeDog"})}});
    brand.AddData("Assets/Resources/Q9_Scene_Option_Configs/PIXIE_PARADE_SceneOptions", Own("MemeOptionCollection"),
                  {{"bgPrefabs", Json::Array({"@ScenePark"})}});
}

/// An oval of `radii` round `centre`, turned `degrees` anticlockwise, as a polygon's corners in a sketch's layout.
std::vector<engine::Vec2> Oval(const Sketch& at, engine::Vec2 centre, engine::Vec2 radii, float degrees) {
    constexpr int kCorners = 40;
    const float turn = degrees * engine::Math::kDegToRad;
    std::vector<engine::Vec2> corners;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = 2 * engine::Math::kPi * static_cast<float>(i) / kCorners;
        const engine::Vec2 p{radii.x * std::cos(angle), radii.y * std::sin(angle)};
        corners.push_back(at(centre.x + p.x * std::cos(turn) - p.y * std::sin(turn),
                             centre.y + p.x * std::sin(turn) + p.y * std::cos(turn)));
    }
    return corners;
}

/// The pixie brand's fairy: two pairs of see-through wings, an orange dress, red hair and a wand with a star.
void DrawFairy(Picture& tile, const Sketch& at) {
    constexpr engine::Color kWingRim = engine::Color::Hex(0x4FB8CF), kWing = engine::Color::Hex(0xB8EEF5),
                            kSkin = engine::Color::Hex(0xFFCA7A), kDress = engine::Color::Hex(0xF0642D),
                            kHair = engine::Color::Hex(0xD9482B), kWand = engine::Color::Hex(0x6B4A2B);
    for (const float side : {-1.f, 1.f}) {
        tile.Polygon(Oval(at, {side * 92, 48}, {86, 52}, side * 28), kWingRim)
            .Polygon(Oval(at, {side * 92, 48}, {78, 44}, side * 28), kWing)
            .Polygon(Oval(at, {side * 70, -34}, {60, 36}, -side * 28), kWingRim)
            .Polygon(Oval(at, {side * 70, -34}, {52, 28}, -side * 28), kWing);
    }
    tile.Line({at(-16, -60), at(-26, -150)}, kSkin, at(24))
        .Line({at(16, -60), at(46, -118), at(30, -158)}, kSkin, at(24))
        .Line({at(-20, 28), at(-72, -12)}, kSkin, at(18))
        .Line({at(20, 28), at(74, 58)}, kSkin, at(18))
        .Line({at(74, 58), at(112, 150)}, kWand, at(9))
        .Star(at(114, 160), at(32), kYellow)
        .Polygon({at(-26, 44), at(26, 44), at(64, -74), at(-64, -74)}, kDress)
        .Disc(at(0, 98), at(54), kHair)
        .Disc(at(0, 86), at(42), kSkin)
        .Polygon(Oval(at, {-8, 124}, {44, 18}, 10), kHair)
        .Disc(at(-15, 86), at(6), kInk)
        .Disc(at(15, 86), at(6), kInk)
        .Line({at(-14, 66), at(0, 60), at(14, 66)}, kInk, at(5));
}

/// The raccoons' rocket, flying up to the right: a white body with a red nose and fins, a round window and a flame.
void DrawRocket(Picture& tile, const Sketch& at) {
    constexpr engine::Color kRim = engine::Color::Hex(0x8FA3AD), kBody = engine::Color::Hex(0xF4F6F8),
                            kGlass = engine::Color::Hex(0x4FC3F7), kFlame = engine::Color::Hex(0xFF8A1F);
    const float turn = -40 * engine::Math::kDegToRad;
    const auto flown = [&](std::vector<engine::Vec2> layout) {
        for (engine::Vec2& p : layout)
            p = at(p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn));
        return layout;
    };
    // The body's outline, from its nose round to its foot, `grown` wider for the rim.
    const auto body = [&](float grown, float fromAngle) {
        std::vector<engine::Vec2> outline;
        constexpr int kSteps = 24;
        for (int i = 0; i <= kSteps; ++i) {
            const float angle = fromAngle + (engine::Math::kPi - 2 * fromAngle) * static_cast<float>(i) / kSteps;
            outline.push_back({(50 + grown) * std::cos(angle), 50 + (110 + grown) * std::sin(angle)});
        }
        if (fromAngle == 0) outline.insert(outline.end(), {{-50 - grown, -100 - grown}, {50 + grown, -100 - grown}});
        return outline;
    };
    tile.Polygon(flown({{-30, -96}, {0, -196}, {30, -96}}), kFlame)
        .Polygon(flown({{-16, -96}, {0, -152}, {16, -96}}), kYellow);
    for (const float side : {-1.f, 1.f})
        tile.Polygon(flown({{side * 40, -30}, {side * 92, -112}, {side * 40, -100}}), kRed);
    tile.Polygon(flown(body(8, 0)), kRim).Polygon(flown(body(0, 0)), kBody).Polygon(flown(body(0, 0.7f)), kRed);
    const std::vector<engine::Vec2> window = flown({{0, 20}});
    tile.Disc(window[0], at(30), kRim).Disc(window[0], at(22), kGlass);
    tile.Line(flown({{0, -62}, {0, -108}}), kRed, at(16));
}

/// A brand's picture: its tile inside a white ring edged in ink, so that the badge's square keeps its edge over a
/// place or a character of the brand's own colour. It is drawn as large as the largest tablet shows the hub's tile.
Picture BrandPicture(void (*drawFigure)(Picture&, const Sketch&), engine::Color color) {
    constexpr int kSize = 864;
    constexpr float kInkRing = kSize * 14 / 360.f, kWhiteRing = kSize * 16 / 360.f, kCorner = kSize / 6.0f;
    const auto square = [](float inset) {
        const float side = kSize - 2 * inset;
        return engine::Vec2{side, side};
    };
    Picture tile(kSize, kSize);
    tile.Box({}, square(0), kInk, kCorner)
        .Box({}, square(kInkRing), kWhite, kCorner - kInkRing)
        .Box({}, square(kInkRing + kWhiteRing), color, kCorner - kInkRing - kWhiteRing);
    drawFigure(tile, Sketch::For(kSize));
    return tile;
}

void AddBrands(Game& game, Bundle& permanent) {
    // Each brand's bundle holds what only it shows: here, its meme pictures and scene places.
    Bundle& pixie =
        game.AddBundle(kPrefix + std::string("pixie_parade")).DependsOn(permanent).Add("meme_cat", CatPicture());
    AddPictureOptions(pixie);
    game.AddBundle(kPrefix + std::string("rocket_raccoons")).DependsOn(permanent).Add("meme_raccoon", Emoji("🦝"));
    permanent.Add("brand_pixie", BrandPicture(DrawFairy, kPink)).Add("brand_rocket", BrandPicture(DrawRocket, kBlue));
    permanent.AddData("BrandPictures", Own("BrandtoUISprites"),
                      {{"m_values", Json::Array({"@brand_pixie", "@brand_rocket"})}});
    permanent.Add("backdrop_pixie", Backdrop(kPink, kCream, 720, 1280))
        .Add("backdrop_rocket", Backdrop(kBlue, kSky, 720, 1280));
}

}  // namespace samples::selfie
