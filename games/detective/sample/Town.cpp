#include "games/detective/sample/Town.h"

#include "games/detective/sample/Art.h"
#include "games/detective/sample/Screens.h"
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

struct Look {
    std::string_view name;
    Color sky;
    Color ground;
    std::array<std::string_view, 2> scenery;
    bool outdoors = true;  ///< Under a sky with clouds; indoors its colour is a wall's.
};

constexpr Color kLawn = Color::Hex(0x8CCB74);
constexpr Color kPaving = Color::Hex(0xD8C3A0);

/// In the order of the game's places.
constexpr Look kLooks[] = {
    {"the bike shop", kTeal, kPaving, {"🚲", "🏪"}},
    {"the boutique", kPink, kPaving, {"👗", "🏬"}},
    {"the clock tower", kBlue, kPaving, {"🕰", "🏠"}},
    {"the hidden tunnel", kInk, kBrown, {"⛰", "🍄"}, false},
    {"the market", kBlue, kPaving, {"🎪", "🏠"}},
    {"the alley", kPurple, kGrey, {"🏠", "🏬"}},
    {"my office", kOrange, kBrown, {"🛋", "🚪"}, false},
    {"the palace cellar", kInk, kGrey, {"🏺", "🚪"}, false},
    {"the courtyard", kBlue, kLawn, {"🏰", "⛲"}},
    {"the palace hall", kPurple, kPaving, {"🏛", "🏺"}, false},
    {"the secret room", kInk, kPurple, {"🕯", "🚪"}, false},
    {"the park", kBlue, kLawn, {"🌳", "🌲"}},
    {"the gardens", kTeal, kLawn, {"🌴", "🌳"}},
    {"the polo field", kBlue, kLawn, {"🐎", "⛺"}},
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

void AddScenery(Bundle& bundle, Scene& scene, const Look& look) {
    scene.Add(Sun());
    scene.Add(Sky(bundle, look.sky, kCream));
    scene.Add(Ground("Ground", look.ground, {60, 60})).At(0, kFloor, 0);
    const std::array props{Thing(bundle, "near", look.scenery[0]), Thing(bundle, "far", look.scenery[1])};
    for (int i = 0; i < 14; ++i) {
        scene.Add(Around(WorldSprite("Prop", props[i % 2]).Scaled(3.6f), static_cast<float>(i) * 360 / 14,
                         i % 2 == 0 ? 14 : 17, kFloor + 2.3f));
    }
    if (look.outdoors) {
        scene.Add(CloudRing(Thing(bundle, "cloud", "☁️")));
    }
    bundle.Add("view", Backdrop(look.sky, kCream, 640, 360)
                           .Box({0, -130}, {640, 100}, look.ground)
                           .Emoji(look.scenery[0], {20, -30}, 140)
                           .Emoji(look.scenery[1], {200, -30}, 140));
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
