#include "games/detective/sample/Town.h"

#include <optional>
#include <span>
#include <utility>

#include "games/detective/sample/Art.h"
#include "games/detective/sample/Furnishings.h"
#include "games/detective/sample/Screens.h"
#include "tools/content/Cloud.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace content::detective {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kFloor = -2;
// The scenery's emoji come from a small bitmap. Held upright, the view keeps the width of a screen about three wide
// by four tall, and grows taller: the pictures stand not much larger than held sideways, rather than one filling the
// width, softly. Kept as wide as a square's, the view would stand so tall that the ground well away from every clue
// still showed one, and the stuck child's hand would not come.
constexpr float kUprightKeptAspect = 0.73f;
constexpr int kSpawnSpots = 10;

/// What the ground is laid with: its picture repeats over the ground, tinted by the place's ground colour.
enum class Surface { Stones, Grass, Boards };

struct Look {
    std::string_view name;
    Color sky;
    Color ground;
    std::array<std::string_view, 2> scenery;
    bool outdoors = true;  ///< Under a sky with clouds; indoors its colour is a wall's.
    Surface surface = Surface::Stones;
};

constexpr Color kLawn = Color::Hex(0x8CCB74);
constexpr Color kPaving = Color::Hex(0xD8C3A0);
/// The palace hall's walls, a deep red that no place's sky is.
constexpr Color kHallWall = Color::Hex(0xB5525A);

/// In the order of the game's places.
constexpr Look kLooks[] = {
    {"the bike shop", kTeal, kPaving, {"🚲", "🏪"}},
    {"the boutique", kPink, kPaving, {"👗", "🏬"}},
    {"the clock tower", kBlue, kPaving, {"🕰", "🏠"}},
    {"the hidden tunnel", kInk, kBrown, {"⛰", "🍄"}, false},
    {"the market", kBlue, kPaving, {"🎪", "🏠"}},
    {"the alley", kPurple, kGrey, {"🏠", "🏬"}},
    {"my office", kOrange, kBrown, {"🛋", "🚪"}, false, Surface::Boards},
    {"the palace cellar", kInk, kGrey, {"🏺", "🚪"}, false},
    {"the courtyard", kBlue, kLawn, {"🏰", "⛲"}, true, Surface::Grass},
    {"the palace hall", kHallWall, kPaving, {"🏛", "🏺"}, false},
    {"the secret room", kInk, kPurple, {"🕯", "🚪"}, false, Surface::Boards},
    {"the park", kBlue, kLawn, {"🌳", "🌲"}, true, Surface::Grass},
    {"the gardens", kTeal, kLawn, {"🌴", "🌳"}, true, Surface::Grass},
    {"the polo field", kBlue, kLawn, {"🐎", "⛺"}, true, Surface::Grass},
    {"the waterfront", kBlue, kPaving, {"⛵", "🌴"}},
};
static_assert(std::size(kLooks) == NivraOstrell::kPlaces.size());

std::vector<std::string> AddSpots(Scene& scene, std::string_view kind, int count, float firstDegrees, float stepDegrees,
                                  float distance, float scale) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(fmt::format("{}{}", kind, i));
        Node spot =
            WorldSprite(names.back(), "@lens").Scaled(scale).With("Highlighter").With("NivraOstrell.ViewObject");
        const float height = distance * (i % 2 == 0 ? -0.15f : -0.05f);
        SolidBox(scene.Add(Around(spot, firstDegrees + stepDegrees * static_cast<float>(i), distance, height)),
                 {1.5f, 1.5f, 0.1f});
    }
    return names;
}

Node Buttons() {
    // Held upright the canvas keeps its sideways width over fewer pixels: the corner buttons grow there, to stay a
    // finger's size, and stand as far in again.
    const auto corner = [](Node button, float x) {
        constexpr float kIn = 75, kUprightScale = 1.6f;
        const float side = x == 0 ? 1 : -1;
        const float scale = kUprightScale;
        return button.Anchor(x, 1)
            .At(side * kIn, -kIn)
            .With("UprightLayout", {{"anchor", engine::Vec2{x, 1}},
                                    {"position", engine::Vec2{side, -1} * (kIn * scale)},
                                    {"scale", scale}});
    };
    return ui::Canvas("SecondaryCanvas", ui::kLandscape, 5)
        .With("SecondaryCanvas", {{"pauseButton", "Pause"}, {"gyroButton", "GyroMode"}, {"dragButton", "DragMode"}})
        .Holding({ui::Shade("Receiver", kClear), corner(ui::PictureButton("Pause", "@pause", {}, 96), 1),
                  corner(ui::PictureButton("GyroMode", "@byGyro", {}, 96), 0),
                  corner(ui::PictureButton("DragMode", "@byDrag", {}, 96), 0)});
}

Node SnackOverlay(Bundle& bundle) {
    const Clip meal = Clip()
                          .On("Animal")
                          .Scale({{0, 0}, {0.3f, 1}, {1, 1}, {1.3f, 1.15f}, {1.6f, 1}, {2.2f, 1}, {2.5f, 0}})
                          .Cue(1, "AlertObservers", "Hide_Snack")
                          .Cue(2.5f, "AlertObservers", "Hide_Character");
    Node overlay = ui::Canvas("SnackOverlay", ui::kLandscape, 6)
                       .With("NivraOstrell.SnacksCamera", {{"zibboUI", "zibbo"}, {"quarroUI", "quarro"}});
    for (const std::string name : {"zibbo", "quarro"}) {
        Node& guest = overlay.Add(name)
                          .Size(0, 0)
                          .At(0, -40)
                          .Inactive()
                          .With("NivraOstrell.AnimationFinished")
                          .With("ParticleHolder", {{"eatingParticle", "Crumbs"}});
        guest.Holding({ui::Icon("Animal", "@" + name, 280),
                       InCanvas(ParticleBurst(bundle, "Crumbs", kOrange, 220, {{"playOnEnable", false}}))});
        Graph("Meal").State("Eat", meal).AttachTo(bundle, guest);
    }
    return overlay;
}

Node SnackSpot(Bundle& bundle) {
    const Clip peek = Clip()
                          .Keys("localPosition.y", {{0, 0}, {0.4f, 2.6f}, {1.6f, 2.6f}, {2, 0}})
                          .Cue(2, "AlertObservers", "Snacks_World_Finished");
    Node spot =
        Node("SnackSpot").With("NivraOstrell.ViewSnacks", {{"zibboAnimator", "zibbo"}, {"quarroAnimator", "quarro"}});
    spot.Add(WorldSprite("Basket", "@basket").Scaled(3));
    for (const std::string name : {"zibbo", "quarro"}) {
        Graph("Peek")
            .State("Peek", peek)
            .AttachTo(bundle, spot.Add(WorldSprite(name, "@" + name)
                                           .At(0, 0, 0.2f)
                                           .Scaled(2.5f)
                                           .Inactive()
                                           .With("NivraOstrell.AnimationFinished")));
    }
    return SolidBox(spot, {4, 4, 0.2f});
}

// The ground's pictures are near white, so that the place's ground colour shows through them, and their marks only a
// little darker: joints and blades to tell near ground from far, and nothing that stands out as a thing to find.
constexpr int kSurfaceSide = 256;
constexpr Color kJoint{0.8f, 0.8f, 0.8f, 1};
constexpr Color kBlade{0.82f, 0.9f, 0.8f, 1};

/// Two rows of two flagstones, the second row shifted by half a stone, each stone a slightly different shade. The
/// first row's second stone is cut by the picture's sides, and its halves meet where the picture repeats.
Picture Stones() {
    constexpr float kStone = kSurfaceSide / 2.0f, kGap = 8;
    constexpr float kShades[2][2] = {{1, 0.94f}, {0.96f, 0.91f}};
    Picture stones(kSurfaceSide, kSurfaceSide, kJoint);
    for (int row = 0; row < 2; ++row) {
        for (int column = -1; column < 2; ++column) {
            const float shade = kShades[row][column == 0 ? 0 : 1];
            const engine::Vec2 centre{(static_cast<float>(column) + 0.5f * static_cast<float>(row)) * kStone,
                                      (static_cast<float>(row) - 0.5f) * kStone};
            stones.Box(centre, {kStone - kGap, kStone - kGap}, {shade, shade, shade, 1}, 10);
        }
    }
    return stones;
}

/// Short blades of grass scattered over the lawn, each whole inside the picture, which repeats.
Picture Grass() {
    constexpr int kBlades = 96;
    constexpr float kLength = 24;
    Picture grass(kSurfaceSide, kSurfaceSide, kWhite);
    for (int i = 0; i < kBlades; ++i) {
        // Evenly spread, as a lattice turned by the golden angle's fraction.
        const float x = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f) * kSurfaceSide - kSurfaceSide / 2.0f;
        const float y = (static_cast<float>(i) + 0.5f) / kBlades * (kSurfaceSide - kLength) - kSurfaceSide / 2.0f;
        const float lean = i % 2 == 0 ? 5.0f : -5.0f;
        grass.Line({{x, y}, {x + lean, y + kLength}}, kBlade, 5);
    }
    return grass;
}

/// Planks across the floor, in rows of four, their ends staggered.
Picture Boards() {
    constexpr int kPlanks = 4;
    constexpr float kPlank = static_cast<float>(kSurfaceSide) / kPlanks, kGap = 8;
    Picture boards(kSurfaceSide, kSurfaceSide, kJoint);
    for (int i = 0; i < kPlanks; ++i) {
        const float y = (static_cast<float>(i) + 0.5f) * kPlank - kSurfaceSide / 2.0f;
        const float end = (i % 2 == 0 ? -0.25f : 0.25f) * kSurfaceSide;
        const float shade = i % 2 == 0 ? 1 : 0.95f;
        boards.Box({end - kSurfaceSide / 2.0f, y}, {kSurfaceSide - kGap, kPlank - kGap}, {shade, shade, shade, 1})
            .Box({end + kSurfaceSide / 2.0f, y}, {kSurfaceSide - kGap, kPlank - kGap}, {shade, shade, shade, 1});
    }
    return boards;
}

/// The material "surfaceN" of the look's ground, its picture repeating every `kSurfaceSpan` units.
std::string SurfaceMaterial(Bundle& bundle, Surface surface) {
    constexpr float kGroundSide = 60, kSurfaceSpan = 2;
    constexpr int kMipmapped = 2, kRepeat = 0;
    const std::string name = fmt::format("surface{}", static_cast<int>(surface));
    const Picture picture = surface == Surface::Grass ? Grass() : surface == Surface::Boards ? Boards() : Stones();
    bundle.Add(name, picture, {{"wrap", kRepeat}, {"filter", kMipmapped}});
    constexpr float kRepeats = kGroundSide / kSurfaceSpan;
    return AddMaterial(bundle, name, "Lit", {{"_MainTex_ST", engine::Vec4{kRepeats, kRepeats, 0, 0}}},
                       {{"_MainTex", name}});
}

constexpr float kMarkShade = 0.85f;  ///< Of the ground's colour, for its marks and the frames on the walls.
constexpr Color kFramed = kCream;    ///< What a frame on the wall holds.

/// What the sky fades to at the horizon: outdoors a pale cream, while a room's wall keeps its own colour down to the
/// floor, as a painted wall does, where a fade to a pale horizon would read as a sky and its frames as clouds.
Color Horizon(const Look& look) { return look.outdoors ? kCream : look.sky; }

/// A pale picture in a frame of the floor's colour, as the narration's picture hangs them.
Picture HungPicture(const Look& look) {
    constexpr engine::Vec2 kSize{128, 96};
    return Picture(static_cast<int>(kSize.x), static_cast<int>(kSize.y))
        .Box({}, kSize, kFramed, 6)
        .Frame({}, kSize, look.ground * kMarkShade, 10, 6);
}

/// The place's picture behind the narration. It covers the screen, so held upright only a narrow middle of it shows,
/// and a wide screen only a band across its middle: clouds (or, indoors, frames on the wall) and the ground's marks
/// stand across the whole of it, between the scenery and the edges. Laid out 640 by 360, it is painted four times
/// that size, as large as a tall tablet shows it within about twice, its clouds and scenery drawn at that size too.
Picture View(const Look& look) {
    constexpr float k = 4;
    constexpr int kWidth = 640, kHeight = 360;
    constexpr float kGroundTop = -80, kFoot = -kHeight / 2.0f;
    struct Spot {
        float x, y, size;
    };
    constexpr Spot kClouds[] = {{-200, 125, 70}, {-45, 145, 56}, {45, 90, 60}, {195, 120, 70}};
    // Low enough to hang whole inside the band that a wide phone shows.
    constexpr Spot kFrames[] = {{-200, 100, 70}, {-45, 110, 56}, {45, 95, 60}, {195, 105, 70}};
    const auto at = [](float x, float y) { return engine::Vec2{x * k, y * k}; };
    Picture view = Backdrop(look.sky, Horizon(look), static_cast<int>(kWidth * k), static_cast<int>(kHeight * k));
    view.Box(at(0, (kGroundTop + kFoot) / 2), at(kWidth, kGroundTop - kFoot), look.ground);
    for (const Spot& spot : look.outdoors ? std::span(kClouds) : std::span(kFrames)) {
        if (look.outdoors) {
            view.Draw(CloudPicture(static_cast<int>(spot.size * k)), at(spot.x, spot.y));
            continue;
        }
        // A pale picture in a frame of the floor's colour.
        const engine::Vec2 size = at(spot.size, spot.size * 0.75f);
        view.Box(at(spot.x, spot.y), size, kFramed, 4 * k)
            .Frame(at(spot.x, spot.y), size, look.ground * kMarkShade, 6 * k, 4 * k);
    }
    // Rows of the ground's marks, closer together towards the horizon, and the stones' joints on lines that meet
    // there, as the ground seen from above it.
    const Color mark = look.ground * kMarkShade;
    constexpr float kRows[] = {-88, -100, -116, -138, -166, kFoot};
    constexpr float kJointStep = 90;  // between joints at the foot
    const auto across = [&](float x, float y) { return x * (kGroundTop - y) / (kGroundTop - kFoot); };
    float above = kGroundTop;
    for (std::size_t row = 0; row < std::size(kRows); above = kRows[row++]) {
        const float y = kRows[row];
        if (look.surface == Surface::Grass) {
            const float step = 14.0f + 10.0f * static_cast<float>(row);
            for (float x = -kWidth / 2.0f + step / 2 * static_cast<float>(row % 2); x < kWidth / 2.0f; x += step)
                view.Line({at(x, y + 2), at(x + 2, y + 2 + step / 3)}, mark, 2 * k);
            continue;
        }
        view.Line({at(-kWidth / 2.0f, y), at(kWidth / 2.0f, y)}, mark, 2 * k);
        if (look.surface == Surface::Boards) continue;
        const float stagger = kJointStep / 2 * static_cast<float>(row % 2);
        for (float x = -4 * kWidth + stagger; x < 4 * kWidth; x += kJointStep)
            view.Line({at(across(x, y), y), at(across(x, above), above)}, mark, 2 * k);
    }
    constexpr float kScenerySize = 140;
    for (const auto& [emoji, x] : {std::pair{look.scenery[0], 20.0f}, std::pair{look.scenery[1], 200.0f}}) {
        if (const std::optional<Picture> drawn = FurnishingPicture(emoji, static_cast<int>(kScenerySize * k))) {
            view.Draw(*drawn, at(x, -30));
        } else {
            view.Emoji(emoji, at(x, -30), kScenerySize * k);
        }
    }
    return view;
}

/// The clouds round the sky, drawn at the size that a tall screen held upright shows them, and standing as large as
/// the emoji font's cloud would.
std::string Clouds(Bundle& bundle) {
    constexpr int kEmojiPixels = 128, kCloudPixels = 8 * kEmojiPixels;
    constexpr float kPixelsPerUnit = 100;
    bundle.Add("cloud", CloudPicture(kCloudPixels), {{"pixelsPerUnit", kPixelsPerUnit * kCloudPixels / kEmojiPixels}});
    return "@cloud";
}

/// The scenery's sprite for an emoji, and the scale that stands it as tall as the others: what is drawn in shapes is
/// drawn larger, at the size the search shows it.
std::pair<std::string, float> Scenery(Bundle& bundle, const std::string& name, std::string_view emoji) {
    constexpr float kScale = 3.6f;
    constexpr int kEmojiPixels = 128, kDrawnPixels = 1024;
    std::optional<Picture> drawn = FurnishingPicture(emoji, kDrawnPixels);
    if (!drawn) return {Thing(bundle, name, emoji), kScale};
    bundle.Add(name, *std::move(drawn));
    return {"@" + name, kScale * kEmojiPixels / kDrawnPixels};
}

void AddScenery(Bundle& bundle, Scene& scene, const Look& look) {
    scene.Add(Sun());
    scene.Add(Sky(bundle, look.sky, Horizon(look)));
    scene.Add(Ground("Ground", look.ground, {60, 60}, {{"material", SurfaceMaterial(bundle, look.surface)}}))
        .At(0, kFloor, 0);
    const std::array props{Scenery(bundle, "near", look.scenery[0]), Scenery(bundle, "far", look.scenery[1])};
    for (int i = 0; i < 14; ++i) {
        const auto& [prop, scale] = props[i % 2];
        scene.Add(Around(WorldSprite("Prop", prop).Scaled(scale), static_cast<float>(i) * 360 / 14,
                         i % 2 == 0 ? 14 : 17, kFloor + 2.3f));
    }
    // Held upright the view shows much of what stands above the scenery: clouds outdoors, and indoors pale framed
    // pictures on the walls, hung where the clouds would float, with nothing in them to take for a thing to find.
    if (look.outdoors) {
        scene.Add(CloudRing(Clouds(bundle)));
    } else {
        bundle.Add("frame", HungPicture(look));
        scene.Add(CloudRing("@frame").Named("Frames"));
    }
    bundle.Add("view", View(look));
}

}  // namespace

void AddPlaces(Game& game, const Node& wipe) {
    Bundle& shared = game.bundle();
    shared.AddTemplate(StageScreens(shared, wipe));
    shared.AddTemplate(Buttons());
    shared.AddTemplate(SnackOverlay(shared));
    shared.AddTemplate(SnackSpot(shared));
    const std::vector clues = Clues(shared);
    const std::vector snacks{Thing(shared, "cookie", "🍪"), Thing(shared, "mango", "🥭")};

    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        const NivraOstrell::Place& place = NivraOstrell::kPlaces[i];
        Bundle& bundle = game.AddBundle(std::string(place.bundle)).DependsOn(shared);
        Scene& scene = bundle.AddScene(std::string(place.scene));
        AddScenery(bundle, scene, kLooks[i]);
        scene.Add("SpawnParent");
        scene.Add(Around(Node("Picnic"), 180, 10.5f, -1.4f));
        const Json world = {{"spawnLocations", AddSpots(scene, "spot", kSpawnSpots, 18, 36, 7, 1)},
                            {"specialLocations", AddSpots(scene, "special", 2, -36, 72, 6, 1)},
                            // The game grows a trail's marks to a fifth of their size, so they lie close by.
                            {"pathLocations", AddSpots(scene, "path", 4, 0, 24, 1.6f, 0.2f)},
                            {"spawnableItems", clues},
                            {"spawnableSnacks", snacks},
                            {"backgroundImage", "@view"},
                            {"screensPrefabs", "@Screens"},
                            {"snackPrefab", "@SnackOverlay"},
                            {"secondaryCanvasPrefab", "@SecondaryCanvas"},
                            {"snackParent", "Picnic"},
                            {"snackPosition", "Picnic"},
                            {"snacksPrefabs", "@SnackSpot"}};
        scene.Add(Camera3D(Vec3::Zero, Vec3::Forward))
            .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect}})
            .With("GyroControlCamera")
            .With("SwappableTextHolder", {{"levelIntro", fmt::format("There is a mystery at {}!", kLooks[i].name)}})
            .With("NivraOstrell.MysteryWorld", world);
    }
}

}  // namespace content::detective
