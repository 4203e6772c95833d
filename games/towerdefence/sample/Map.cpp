#include <cmath>
#include <numbers>

#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/sample/Content.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace samples::towerdefence {
namespace {

using namespace content;
using engine::Json;
using engine::Vec2;
using engine::Vec3;
using namespace Kz9Tower::Constants;

// The map is four areas, one above another on a canvas in the world, and the map's camera shows one of them at a
// time. The canvas is turned a quarter so that its up runs along world x, the axis along which the map scrolls, and
// the camera is turned with it.
constexpr float kMapUnit = 1.f / 30;  ///< World units a canvas unit.
constexpr Vec2 kArea{720, 1280};      ///< An area: a screenful.
constexpr int kAreas = 4;             ///< Three of the story and the endless field's.
constexpr int kLevelsPerArea = 4;
constexpr int kNodes = 13;
constexpr float kRoll = -90;        ///< Degrees about z that bring the canvas's and the camera's up along world x.
constexpr float kFieldOfView = 60;  ///< Degrees, from the bottom of the screen to its top.
constexpr float kFlyInSeconds = 1.5f;
constexpr float kRunUp = 1.8f;       ///< How much farther away than its place the camera begins the fly-in.
constexpr float kNodeStep = 245;     ///< Between two nodes of an area, upwards.
constexpr float kLowestNode = -360;  ///< From an area's middle.
constexpr float kEntry = 560;        ///< From an area's middle to where the path comes in at its bottom.
constexpr float kNodeSides[kLevelsPerArea] = {-170, 150, -150, 170};
constexpr Vec2 kStand{84, 20};  ///< Where the robot stands, beside its node's button.
constexpr Vec2 kButton{0, -40};
constexpr Vec2 kLook{0, 44};
constexpr float kPathWidth = 18;
constexpr float kOverscan = 3;  ///< How much wider than the screen an area's backdrop is, for the far fly-in.
const engine::Color kPathOff = engine::Color::Hex(0x8A7A66).WithAlpha(0.55f);
const engine::Color kPathOn = engine::Color::Hex(0xFFD447);

struct AreaLook {
    const char* name;
    engine::Color top, bottom;
    const char* scenery;  ///< A large picture behind the nodes.
    bool starry = false;  ///< Faint stars strewn over an area whose one node leaves its sky bare.
};
const AreaLook kAreaLooks[kAreas] = {{"Meadow", kSky, kGreen, "🌳"},
                                     {"Hills", engine::Color::Hex(0xFFE3A3), engine::Color::Hex(0x9BCB5F), "⛰️"},
                                     {"Mountain", engine::Color::Hex(0xC9C3E6), engine::Color::Hex(0x8E8AA8), "🏔️"},
                                     {"EndlessField", kPurple, kInk, "🌈", true}};

/// Strews a small picture faintly over the whole screenful of its backdrop, every other row shifted by half a
/// step, behind its node and path.
void StrewOver(Node& backdrop, const std::string& picture) {
    constexpr Vec2 kApart{180, 160};
    constexpr float kSize = 44, kFaint = 0.3f;
    const int columns = static_cast<int>(kArea.x / kApart.x), rows = static_cast<int>(kArea.y / kApart.y);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float shift = row % 2 == 0 ? -kApart.x / 4 : kApart.x / 4;
            const Vec2 at{-kArea.x / 2 + kApart.x * (static_cast<float>(column) + 0.5f) + shift,
                          -kArea.y / 2 + kApart.y * (static_cast<float>(row) + 0.5f)};
            backdrop.Add(ui::Icon("Strewn" + std::to_string(row * columns + column), picture, kSize))
                .At(at.x, at.y)
                .Set("Image", {{"color", kWhite.WithAlpha(kFaint)}, {"raycastTarget", false}});
        }
}

/// The camera stands this far in front of the map, so that one area fills the screen from bottom to top.
float CameraDistance() { return kArea.y * kMapUnit / 2 / std::tan(kFieldOfView / 2 * std::numbers::pi_v<float> / 180); }

/// An area's middle on the canvas, whose middle is the map's.
float AreaY(int area) { return (static_cast<float>(area) - (kAreas - 1) / 2.f) * kArea.y; }
/// The world x of an area's middle: the first is at 0.
float AreaX(int area) { return static_cast<float>(area) * kArea.y * kMapUnit; }

/// Levels 1 to 12 snake up their areas; the endless level stands in the middle of its own.
Vec2 NodeAt(int level) {
    if (level == kNodes) return {0, AreaY(kAreas - 1) - 100};
    const int area = (level - 1) / kLevelsPerArea, step = (level - 1) % kLevelsPerArea;
    return {kNodeSides[step], AreaY(area) + kLowestNode + kNodeStep * static_cast<float>(step)};
}
Vec2 StandAt(int level) { return NodeAt(level) + kStand; }
Vec2 EntryOf(int area) { return {0, AreaY(area) - kEntry}; }

/// A stretch of path that lights up: its animator's "state" is 1 while it is lit.
Node PathPiece(const std::string& name, Vec2 from, Vec2 to, const std::string& graph) {
    const Vec2 way = to - from;
    const float degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
    return Node(name)
        .Size(way.Length(), kPathWidth)
        .At((from + to) * 0.5f)
        .Rotated(degrees)
        .With("Image", {{"color", kPathOff}, {"raycastTarget", false}})
        .With("Animator", {{"graph", graph}});
}

/// The pieces by name: "lvl01" to "lvl13" lead into each level's node, "zone1" to "zone3" from the last node of an
/// area into the next area.
void AddBranches(Bundle& bundle, Node& canvas) {
    const std::string graph = Graph("MapPath")
                                  .State("Off", Clip().Set("color", kPathOff))
                                  .State("On", Clip().Set("color", kPathOn))
                                  .Transition("Off", "On", {Graph::Equals("state", 1)})
                                  .Transition("On", "Off", {Graph::Equals("state", 0)})
                                  .AddTo(bundle);
    Node& branches = canvas.Add(ui::Group("Branches"));
    for (int level = 1; level <= kNodes; ++level) {
        const bool firstOfArea = level == kNodes || (level - 1) % kLevelsPerArea == 0;
        const Vec2 from = firstOfArea ? EntryOf((level - 1) / kLevelsPerArea) : NodeAt(level - 1);
        branches.Add(PathPiece(fmt::format("lvl{:02}", level), from, NodeAt(level), graph));
    }
    for (int zone = 1; zone < kAreas; ++zone)
        branches.Add(PathPiece("zone" + std::to_string(zone), NodeAt(zone * kLevelsPerArea), EntryOf(zone), graph));
}

void AddAreas(Bundle& bundle, Node& canvas) {
    bundle.Add("map_star", Picture(64, 64).Star({0, 0}, 30, kWhite));
    for (int area = 0; area < kAreas; ++area) {
        const AreaLook& look = kAreaLooks[area];
        const std::string scenery = std::string("map_scenery_") + look.name;
        bundle.Add(scenery, Emoji(look.scenery, 256));
        Node& backdrop = canvas.Add(
            Node(look.name)
                .Size(kArea.x * kOverscan, kArea.y)
                .At(0, AreaY(area))
                .With("Image", {{"color", look.top}, {"bottomColor", look.bottom}, {"raycastTarget", false}}));
        if (look.starry) StrewOver(backdrop, "map_star");
        backdrop.Add(ui::Icon("Scenery", scenery, 300)).At(0, 40).Set("Image", {{"color", kWhite.WithAlpha(0.35f)}});
    }
}

void AddNodes(Bundle& bundle, Node& canvas) {
    bundle.Add("look_lock", Emoji("🌫️", 96));
    Node& nodes = canvas.Add(ui::Group("Nodes"));
    for (int level = 1; level <= kNodes; ++level) {
        // Its button's holder, its look, and where the robot stands, in that order.
        Node& node = nodes.Add(ui::Group("Node" + std::to_string(level))).At(NodeAt(level));
        node.Add(ui::Group("Holder")).At(kButton);
        node.Add(ui::Icon("Look", "look_lock", 80)).At(kLook);
        node.Add(ui::Group("Stand")).At(kStand);
    }
}

/// The curves that the robot walks from stand to stand; one that leaves an area bends through the next one's entry.
void AddRobot(Bundle& bundle, Node& canvas) {
    Node& path = canvas.Add(ui::Group("GorvikPath"));
    for (int level = 1; level < kNodes; ++level) {
        const Vec2 from = StandAt(level), to = StandAt(level + 1);
        const bool leavesArea = level % kLevelsPerArea == 0;
        const Vec2 bend = leavesArea ? EntryOf(level / kLevelsPerArea) : (from + to) * 0.5f + Vec2{0, 40};
        Node segment("Segment" + std::to_string(level));
        segment.With("Kz9Tower.QuadraticBezierCurve", {{"point1", "P1"}, {"bezier", "B"}, {"point2", "P2"}});
        segment.Add("P1").At(from);
        segment.Add("B").At(bend);
        segment.Add("P2").At(to);
        path.Add(std::move(segment));
    }
    bundle.Add("map_robot", Emoji("🤖", 96));
    canvas.Add(ui::Icon("GorvikMetamap", "map_robot", 70));
}

/// The glitch over the last area of the story, and the boss's at level 12.
/// Both stand behind the nodes, clear of their numbers.
void AddGlitches(Bundle& bundle, Node& canvas) {
    canvas.Add(InCanvas(ParticleStream(bundle, "aniFxGlitch", kPurple.WithAlpha(0.45f), 220)))
        .At(-170, AreaY(kAreas - 2) + 250);
    canvas.Add(InCanvas(ParticleStream(bundle, "aniFxGlitchQMV", kRed.WithAlpha(0.6f), 90)))
        .At(NodeAt(kNodes - 1) + Vec2{-120, 20});
}

/// The points that the map snaps to, the object that the camera follows, and the camera, which flies in along its
/// dolly track and then follows.
void AddCamera(Bundle& bundle, Scene& scene) {
    const float distance = CameraDistance();
    Node& snaps = scene.Add("SnapPoints");
    for (int area = 0; area < kAreas; ++area) snaps.Add("Snap" + std::to_string(area + 1)).At(AreaX(area), 0, 0);
    scene.Add("FollowObject");
    // The game sets the waypoints' x from the area that the map opens on.
    scene.Add("DollyTrackIntro")
        .With("DollyTrack", {{"waypoints", Json::Array({Vec3{0, 0, -distance * kRunUp}, Vec3{0, 0, -distance}})}});
    scene.Add(
        Node("MapCamera")
            .Tag("MainCamera")
            .At(0, 0, -distance)
            .Rotated(0, 0, kRoll)
            .With("Camera", {{"fieldOfView", kFieldOfView}, {"backgroundColor", kInk}, {"farClipPlane", 500}})
            .With("ParentConstraint",
                  {{"followsRotation", false},
                   {"sources", Json::Array({Json{{"transform", "FollowObject"}, {"offset", Vec3{0, 0, -distance}}}})}})
            .With("DollyCart", {{"track", "DollyTrackIntro"}, {"enabled", false}}));
    const Clip flyIn = Clip()
                           .On("", "DollyCart")
                           .Keys("enabled", {{0, true}, {kFlyInSeconds, false}})
                           .Keys("position", {{0, 0}, {kFlyInSeconds, 1, engine::Ease::InOutSine}})
                           .On("", "ParentConstraint")
                           .Keys("enabled", {{0, false}, {kFlyInSeconds, true}});
    Timeline("MapFlyIn").Animate("MapCamera", 0, flyIn).AttachTo(bundle, scene.Add("Timeline"));
}

/// The looks that a node takes as its level opens and is won, and the effects that mark the change.
void AddLooks(Bundle& looks) {
    looks.Add("look_won", Emoji("🏡", 96)).Add("look_new", Emoji("🐛", 96));
    for (const char* won : {"metamap1ON", "metamap2ON", "metamap3ON"}) looks.AddTemplate(ui::Icon(won, "look_won", 96));
    // A won level whose challenges are completed, one or both, shows a medal or a cup.
    looks.Add("look_challenge_a", Emoji("🏅", 96)).Add("look_challenge_b", Emoji("🏆", 96));
    for (const char* area : {"metamap1", "metamap2", "metamap3"}) {
        looks.AddTemplate(ui::Icon(std::string(area) + "ChallengeA", "look_challenge_a", 96));
        looks.AddTemplate(ui::Icon(std::string(area) + "ChallengeB", "look_challenge_b", 96));
    }
    looks.Add("look_endless", Emoji("🌈", 96));
    looks.AddTemplate(ui::Icon("metamapEndless", "look_endless", 96));
    looks.AddTemplate(ui::Icon("metamapInfected", "look_new", 96));
    looks.AddTemplate(InCanvas(ParticleBurst(looks, "guiFxNewLevel", kRed, 120)));
    const engine::Color areaColors[] = {kGreen, kOrange, kBlue};
    for (int area = 1; area <= 3; ++area)
        looks.AddTemplate(
            InCanvas(ParticleBurst(looks, "guiFxLevelComplete" + std::to_string(area), areaColors[area - 1], 140)));
    looks.AddTemplate(InCanvas(Confetti(looks, "guiFxEndlessMetamap", 180)));
}

}  // namespace

void AddMap(Pavo::sample::SampleGame& sample, content::Game& game) {
    Bundle& looks = game.AddBundle(AB_METAMAP_ASSETS);
    AddLooks(looks);
    Bundle& bundle = game.AddBundle(AB_METAMAP_SCENE);
    bundle.DependsOn(looks);
    Scene& scene = bundle.AddScene("GuiMetamap");
    AddCamera(bundle, scene);
    Node& canvas = scene.Add(ui::WorldCanvas("MapCanvas", {kArea.x, kArea.y * kAreas}, kMapUnit)
                                 .At(AreaX(kAreas - 1) / 2, 0, 0)
                                 .Rotated(0, 0, kRoll)
                                 .Set("Canvas", {{"worldCamera", "MapCamera:Camera"}}));
    AddAreas(bundle, canvas);
    AddBranches(bundle, canvas);
    AddGlitches(bundle, canvas);
    AddNodes(bundle, canvas);
    AddRobot(bundle, canvas);
    sample.Group("media_element").AddJson("element", Json{{"map", true}});
}

}  // namespace samples::towerdefence
