#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include <fmt/format.h>

#include "games/kart/BundleNames.h"
#include "games/kart/sample/KartSample.h"
#include "platform/core/Strings.h"
#include "tools/content/Graph.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace samples::kart {
namespace {

using namespace content;
using engine::Primitive;
using engine::Vec3;

constexpr float kRadius = 40;        ///< Of the two bends, to the centre line.
constexpr float kStraight = 120;     ///< Of each straight.
constexpr float kStraightStep = 20;  ///< Between waypoints on a straight.
constexpr int kBendSteps = 8;        ///< Waypoints in each half turn.
constexpr float kRoadWidth = 14;
constexpr float kPushFactor = 3;       ///< Of every bend.
constexpr float kPodiumMeadow = 400;   ///< The side of the podium's ground.
constexpr float kPodiumAside = -3.5f;  ///< Held sideways, where the podium's camera stands on x from the racer.
// Width over height: on narrower screens, as on a phone held upright, the chase and cutscene cameras see as wide as at
// this shape and higher instead, so that a kart at the road's edge, or pushed out in a bend, stays in the picture, and
// a cutscene shows its karts whole rather than a close slice of them.
constexpr float kKeptAspect = 0.75f;
// Held upright, the chase camera sees as wide as at this narrower shape, and so less height than at kKeptAspect: it
// stands further back, so that a kart at the road's edge keeps the width it has beside it, and higher, so that the
// kart stands low in the picture. What passes by the lens, and the road just under it, then no longer fills the
// screen.
constexpr float kUprightKeptAspect = 0.57f;
constexpr float kUprightHeight = 7.5f, kUprightDistance = 15, kUprightPitch = -14;
// Held upright, the podium's camera sees as wide as at this shape, and what it sees stands this many widths above the
// screen's foot: over the card of the cup's end, which stands as high in widths on every upright screen, so that the
// stand shows whole above it and the stars below the top.
constexpr float kUprightPodiumKeptAspect = 1.05f, kUprightPodiumFromBottom = 0.42f;
constexpr Vec3 kPodiumCamera{0, 4, 11}, kPodiumLookAt{0, 1.2f, 0};
// On a phone held upright, whose screen is longer, a view as shallow would leave its upper half bare sky over a small
// stand: there the podium's camera stands higher and nearer and looks down on the stand, so that the meadow rises
// behind it to near the top, and it keeps less width. A tablet held upright keeps the shallow view, which shows the
// cup whole beside the racer.
constexpr float kSlimmerThan = 0.6f;  ///< Width over height: a phone held upright, beside a tablet.
constexpr Vec3 kSlimPodiumCamera{0, 5.5f, 7};
constexpr float kSlimPodiumKeptAspect = 0.8f, kSlimPodiumFromBottom = 0.45f;
/// Of the bars of the arches over the road: well above the chase camera, whose lens they would otherwise brush as they
/// pass, filling the picture.
constexpr float kArchHeight = 10;
constexpr auto kAsphalt = engine::Color::Hex(0x5B6470);
// Held upright the road under the child's kart fills the screen from edge to edge, and the sky above the horizon a
// fifth of a phone's height: white lines part the road into three lanes along its whole length, and clouds stand
// round the sky beyond the meadow, low enough to show under the race's top row.
constexpr float kLaneLineWidth = 0.35f;
constexpr float kLaneLineLift = 0.01f;  ///< Over the asphalt, and under the finish line.
constexpr float kCloudRingScale = 15;   ///< Of the shared ring of clouds: 450 from the track's middle.
// Two of the shared rings, the second turned half a gap between clouds. Each is laid for an eye this far under the
// road, in its own units, so that from the chase camera its clouds stand lower than it lays them: about 3 and 14
// degrees over the horizon for the first ring, 8 and 19 for the second.
constexpr struct {
    float eye, turn;
} kCloudRings[] = {{-8.9f, 0}, {-6.3f, 15}};

struct Point {
    Vec3 position;
    Vec3 along;
    bool straight;
};

/// The centre line, anticlockwise seen from above, from the finish line halfway along the right-hand straight; the
/// last point is the first again.
std::vector<Point> CentreLine() {
    std::vector<Point> points;
    const auto straight = [&](float x, float fromZ, float toZ) {
        const float direction = toZ > fromZ ? 1.f : -1.f;
        const int steps = static_cast<int>(std::abs(toZ - fromZ) / kStraightStep);
        for (int i = 0; i < steps; ++i) {
            points.push_back(
                {{x, 0, fromZ + direction * kStraightStep * static_cast<float>(i)}, {0, 0, direction}, true});
        }
    };
    const auto bend = [&](float centreZ, float fromDegrees) {
        for (int i = 0; i < kBendSteps; ++i) {
            const float angle =
                (fromDegrees + 180.f * static_cast<float>(i) / kBendSteps) * std::numbers::pi_v<float> / 180;
            points.push_back({{kRadius * std::cos(angle), 0, centreZ + kRadius * std::sin(angle)},
                              {-std::sin(angle), 0, std::cos(angle)},
                              i == 0});
        }
    };
    const float half = kStraight / 2;
    straight(kRadius, 0, half);
    bend(half, 0);
    straight(-kRadius, half, -half);
    bend(-half, 180);
    straight(kRadius, -half, 0);
    points.push_back(points.front());
    return points;
}

Vec3 Angles(Vec3 along) { return engine::Quat::LookRotation(along).EulerAngles(); }

Node& Posed(Node& node, Vec3 at, Vec3 along) {
    const Vec3 angles = Angles(along);
    return node.At(at).Rotated(angles.x, angles.y, angles.z);
}

void AddWaypoints(Scene& scene) {
    const std::vector<Point> line = CentreLine();
    Node& waypoints = scene.Add("Waypoints");
    Json points = Json::Array();
    for (std::size_t i = 0; i < line.size(); ++i) {
        const std::string name = fmt::format("W{:02}", i);
        Node& point = waypoints.Add(name);
        Posed(point, line[i].position, line[i].along);
        const bool straightAhead = line[i].straight && (i + 1 == line.size() || line[i + 1].straight);
        point.With("Zipwick.Waypoint", {{"railPos", static_cast<float>(i)},
                                        {"pushFactor", kPushFactor},
                                        {"useLerp", straightAhead},
                                        {"camFrame", {{"isActive", i == 0}}}});
        points.Add("Waypoints/" + name);
    }
    waypoints.With(
        "Zipwick.WaypointManager",
        {{"trackWidth", kRoadWidth}, {"goalDistance", 0}, {"ySections", Json::Array({0})}, {"points", points}});
}

/// The ends of the straight pieces that lay the road from one waypoint to the next: one piece along a straight, and
/// several along a bend's arc, so that its lines and kerbs curve rather than bend at each waypoint.
std::vector<Vec3> PieceEnds(const Point& from, const Point& to) {
    constexpr int kPiecesPerBendStep = 6;
    if (from.straight && to.straight) return {from.position, to.position};
    // Along a bend a waypoint lies kRadius out from the bend's centre, square to the way it runs.
    const auto outwards = [](const Point& point) { return Vec3{point.along.z, 0, -point.along.x}; };
    const Vec3 centre = from.position - outwards(from) * kRadius;
    const float first = std::atan2(outwards(from).z, outwards(from).x);
    const float turn =
        std::remainder(std::atan2(outwards(to).z, outwards(to).x) - first, 2 * std::numbers::pi_v<float>);
    std::vector<Vec3> ends;
    for (int piece = 0; piece <= kPiecesPerBendStep; ++piece) {
        const float angle = first + turn * static_cast<float>(piece) / kPiecesPerBendStep;
        ends.push_back(centre + Vec3{std::cos(angle), 0, std::sin(angle)} * kRadius);
    }
    return ends;
}

/// One straight piece of road from `from` to `to`: its asphalt, a kerb at each side and the two lines between its
/// three lanes.
void AddRoadPiece(Model& road, Vec3 from, Vec3 to, engine::Color kerb) {
    const Vec3 along = to - from;
    const Vec3 angles = Angles(along);
    const Vec3 middle = (from + to) / 2;
    road.Add(Primitive::Box, kAsphalt, middle, {kRoadWidth, 0.1f, along.Length() + 1.5f}, angles);
    const Vec3 across = engine::Quat::LookRotation(along) * Vec3::Right;
    const Vec3 side = across * (kRoadWidth / 2 + 0.4f);
    road.Add(Primitive::Box, kerb, middle + side, {0.8f, 0.3f, along.Length()}, angles);
    road.Add(Primitive::Box, kerb, middle - side, {0.8f, 0.3f, along.Length()}, angles);
    for (const float lane : {-1.f, 1.f}) {
        const Vec3 line = middle + across * (lane * kRoadWidth / 6) + Vec3{0, kLaneLineLift, 0};
        road.Add(Primitive::Box, kWhite, line, {kLaneLineWidth, 0.1f, along.Length() + kLaneLineWidth}, angles);
    }
}

void AddScenery(Bundle& bundle, Scene& scene) {
    scene.Add(Sky(bundle, kBlue, kSky));
    scene.Add(Sun());
    scene.Add(Ground("Meadow", kGreen, {400, 400})).At(0, -0.05f, 0).Layer(kTrackLayer);
    const std::vector<Point> line = CentreLine();
    Model road;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const std::vector<Vec3> ends = PieceEnds(line[i], line[i + 1]);
        const engine::Color kerb = i % 2 ? kRed : kWhite;
        for (std::size_t piece = 0; piece + 1 < ends.size(); ++piece)
            AddRoadPiece(road, ends[piece], ends[piece + 1], kerb);
    }
    road.Add(Primitive::Box, kWhite, {kRadius, 0.06f, 0}, {kRoadWidth, 0.1f, 1.2f});
    scene.Add(ModelNode(bundle, "Road", road)).Layer(kTrackLayer);
    Model trees;
    for (int i = 0; i < 14; ++i) {
        const float z = -70.f + 11 * static_cast<float>(i);
        for (const float x : {-75.f, 0.f, 75.f}) {
            trees.Add(Primitive::Cylinder, kBrown, {x, 1.5f, z}, {0.6f, 1.5f, 0.6f});
            trees.Add(Primitive::Cone, engine::Color::Hex(0x3E8E41), {x, 4.5f, z}, {3, 4, 3});
        }
    }
    scene.Add(ModelNode(bundle, "Trees", trees)).Layer(kTrackLayer);
    bundle.Add("cloud", Emoji("☁️"));
    for (const auto [eye, turn] : kCloudRings)
        scene.Add(CloudRing("@cloud", eye, {}, kTrackLayer).Scaled(kCloudRingScale).Rotated(0, turn, 0));
}

/// Rows of coins across the road on both straights, as markers for the race to turn into coins.
Node& AddCoins(Bundle& bundle, Scene& scene) {
    Model coin;
    coin.Add(Primitive::Cylinder, kYellow, {}, {0.9f, 0.08f, 0.9f}, {90, 0, 0});
    const std::string mesh = AddModel(bundle, "coin", coin);
    Node& objects = scene.Add("TrackObjects");
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    const float rows[] = {15, 40, 185, 210, 235, 430, 455};  // lap distances, on the straights
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        for (int lane = -2; lane <= 2; ++lane) {
            Node& marker = objects.Add(fmt::format("Coin{}{}", row, lane + 2));
            marker.With("Zipwick.EditorStaticObject", {{"splinePos", rows[row] / lap},
                                                       {"horizontal", 2.2f * static_cast<float>(lane)},
                                                       {"width", 1.2f},
                                                       {"frontLength", 0.5f},
                                                       {"backLength", 0.5f},
                                                       {"type", row % 2 ? 20 : 3}});  // 20: the computers see them
            marker.Add(Node("Coin").At(0, 0.9f, 0).With("MeshRenderer", {{"mesh", mesh}}).Layer(kTrackLayer));
        }
    }
    return objects;
}

/// Power-up boxes across the road on both straights, and a boost pad in the middle of the far one.
void AddBoxesAndPad(Bundle& bundle, Node& objects) {
    Model box, pad;
    box.Add(Primitive::Box, engine::Color::Hex(0x9B59B6), {}, {1.3f, 1.3f, 1.3f}, {0, 45, 0});
    box.Add(Primitive::Box, kYellow, {}, {1.4f, 0.3f, 1.4f}, {0, 45, 0});
    pad.Add(Primitive::Box, engine::Color::Hex(0x00C8FF), {}, {3, 0.12f, 3});
    pad.Add(Primitive::Cone, kYellow, {0, 0.1f, 0.4f}, {1.6f, 0.1f, 1.2f}, {90, 0, 0});
    const std::string boxMesh = AddModel(bundle, "powerupbox", box), padMesh = AddModel(bundle, "boostpad", pad);
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    for (const float at : {70.f, 300.f}) {
        for (int lane = -1; lane <= 1; ++lane) {
            Node& marker = objects.Add(fmt::format("Box{}{}", at, lane + 1));
            marker.With("Zipwick.EditorStaticObject", {{"splinePos", at / lap},
                                                       {"horizontal", 4.f * static_cast<float>(lane)},
                                                       {"width", 1.4f},
                                                       {"frontLength", 0.7f},
                                                       {"backLength", 0.7f},
                                                       {"type", 7}});
            marker.Add(Node("Box").At(0, 1.1f, 0).With("MeshRenderer", {{"mesh", boxMesh}}).Layer(kTrackLayer));
        }
    }
    // The tutorial race ends here, half a lap after its start.
    objects.Add("TutorialZone")
        .With("Zipwick.EditorStaticObject", {{"splinePos", 330 / lap},
                                             {"width", 14},
                                             {"frontLength", 2},
                                             {"backLength", 2},
                                             {"type", 17},
                                             {"mode", 4}});
    Node& marker = objects.Add("BoostPad");
    marker.With("Zipwick.EditorBoostPad",
                {{"splinePos", 197 / lap}, {"width", 3}, {"frontLength", 1.5f}, {"backLength", 1.5f}, {"type", 2}});
    marker.Add(Node("Pad").At(0, 0.1f, 0).With("MeshRenderer", {{"mesh", padMesh}}).Layer(kTrackLayer));
}

/// A low ramp on the first straight, in the left lane, that karts hop off.
void AddRamp(Bundle& bundle, Node& objects) {
    constexpr float kAngle = 12, kHalfLength = 2.5f, kHalfWidth = 2;
    Model slope;
    const float rise = 2 * kHalfLength * std::tan(kAngle * std::numbers::pi_v<float> / 180);
    slope.Add(Primitive::Box, kYellow, {0, rise / 2, 0}, {2 * kHalfWidth, 0.1f, 2 * kHalfLength + 0.2f},
              {-kAngle, 0, 0});
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    Node& marker = objects.Add("Ramp");
    marker.With("Zipwick.EditorRamp", {{"splinePos", 25 / lap},
                                       {"horizontal", -4},
                                       {"width", 2 * kHalfWidth},
                                       {"frontLength", kHalfLength},
                                       {"backLength", kHalfLength},
                                       {"type", 0},
                                       {"sAngle", kAngle},
                                       {"sMaxSpeedY", 6}});
    marker.Add(ModelNode(bundle, "ramp", slope)).Layer(kTrackLayer);
}

/// A crate by the road on the back straight, which a kart or a missile breaks; and a log on the last straight that
/// rolls from one side of the road to the other and back.
void AddHazards(Bundle& bundle, Node& objects) {
    Model crate, log;
    crate.Add(Primitive::Box, engine::Color::Hex(0xC68642), {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f})
        .Add(Primitive::Box, kBrown, {0, 0.6f, 0}, {1.25f, 0.2f, 1.25f});
    log.Add(Primitive::Cylinder, kBrown, {0, 0.5f, 0}, {1, 1, 1}, {0, 0, 90});
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    Node& crateMarker = objects.Add("Crate");
    crateMarker.With("Zipwick.EditorHitboxHazard", {{"splinePos", 270 / lap},
                                                    {"horizontal", 4.5f},
                                                    {"width", 1.2f},
                                                    {"frontLength", 0.6f},
                                                    {"backLength", 0.6f},
                                                    {"type", 4},
                                                    {"breakByVehicles", true},
                                                    {"breakByMissiles", true},
                                                    {"explodeFx", "fxCrateBurst"},
                                                    {"explodeSfx", "SND_CRATE"}});
    crateMarker.Add(ModelNode(bundle, "crate", crate)).Layer(kTrackLayer);
    const auto stop = [](float h) {
        return Json{{"V", 0}, {"D", 0}, {"H", h}, {"W", 0.8f}, {"T", 2.2f}, {"C", 1}, {"X", true}};
    };
    Node& logMarker = objects.Add("RollingLog");
    logMarker.With("Zipwick.EditorDynamicHazard",
                   {{"splinePos", 455 / lap},
                    {"width", 2.4f},
                    {"frontLength", 0.5f},
                    {"backLength", 0.5f},
                    {"type", 5},
                    {"points", {{"list", Json::Array({stop(-5), stop(5)})}, {"isCircuit", true}}}});
    logMarker.Add(ModelNode(bundle, "log", log)).Layer(kTrackLayer);
}

/// A patch of mud across the left half of the back straight, and one of ice across its right half further on. The ice
/// is a deep sea-green cyan with white glints, a colour that the sky has nowhere: a pale blue one took the colour of
/// the sky's horizon and of the fog, and a lighter cyan that of the sky higher up, and each read as a hole through the
/// road.
void AddFloors(Bundle& bundle, Node& objects) {
    constexpr float kHalfLength = 5, kHalfWidth = kRoadWidth / 4;
    constexpr float kGlintTurn = 35;  // degrees, across the road
    const Vec3 glints[] = {{-1.6f, 0, -2.8f}, {0.9f, 0, 0.2f}, {-0.4f, 0, 3.1f}};
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    const struct {
        const char* name;
        float at, side;
        int pathType;
        engine::Color color;
        bool glints;
    } floors[] = {{"Mud", 222, -kHalfWidth, 0, engine::Color::Hex(0x6B4A2B), false},
                  {"Ice", 245, kHalfWidth, 1, engine::Color::Hex(0x00ACC1), true}};
    for (const auto& floor : floors) {
        Model patch;
        patch.Add(Primitive::Box, floor.color, {}, {2 * kHalfWidth, 0.04f, 2 * kHalfLength});
        for (const Vec3 glint : floor.glints ? std::span(glints) : std::span<const Vec3>())
            patch.Add(Primitive::Box, kWhite, glint + Vec3{0, 0.025f, 0}, {0.35f, 0.01f, 2.6f}, {0, kGlintTurn, 0});
        Node& marker = objects.Add(floor.name);
        marker.With("Zipwick.EditorHazardFloor", {{"splinePos", floor.at / lap},
                                                  {"horizontal", floor.side},
                                                  {"width", 2 * kHalfWidth},
                                                  {"frontLength", kHalfLength},
                                                  {"backLength", kHalfLength},
                                                  {"type", 9},
                                                  {"pathType", floor.pathType}});
        marker.Add(ModelNode(bundle, std::string(floor.name) + "_patch", patch)).At(0, 0.08f, 0).Layer(kTrackLayer);
    }
}

/// A magical secret on the first straight: three tokens across the road, then, for the child's kart with all three,
/// a gate that opens (its stones glow, the cones beside it go, fireworks rise), a pop-up, a flying saucer beside the
/// road, stars and disco lights on the kart, and a row of secret coins that appear behind the gate. The stars and the
/// stones' glowing material are the track's own `assets`, which the secret copies and swaps in as it opens.
void AddMagicalSecret(Bundle& bundle, Bundle& assets, Node& objects) {
    const float lap = 2 * kStraight + 2 * std::numbers::pi_v<float> * kRadius;
    const auto marker = [&](std::string name, std::string_view type, float at, Json fields) -> Node& {
        Json box{{"splinePos", at / lap}, {"width", kRoadWidth}, {"frontLength", 1}, {"backLength", 1}};
        return objects.Add(std::move(name)).With(type, box.Merge(fields));
    };
    Model token, gate, openGate, stones, cone, coin, saucer;
    token.Add(Primitive::Sphere, kOrange, {}, {1, 1.3f, 1});
    gate.Add(Primitive::Box, kPurple, {-kRoadWidth / 2 - 1, kArchHeight / 2, 0}, {0.6f, kArchHeight, 0.6f})
        .Add(Primitive::Box, kPurple, {kRoadWidth / 2 + 1, kArchHeight / 2, 0}, {0.6f, kArchHeight, 0.6f})
        .Add(Primitive::Box, kPurple, {0, kArchHeight, 0}, {kRoadWidth + 2.6f, 0.8f, 0.5f});
    openGate.Add(Primitive::Box, kYellow, {-kRoadWidth / 2 - 1, kArchHeight / 2, 0}, {0.6f, kArchHeight, 0.6f})
        .Add(Primitive::Box, kYellow, {kRoadWidth / 2 + 1, kArchHeight / 2, 0}, {0.6f, kArchHeight, 0.6f})
        .Add(Primitive::Sphere, kYellow, {0, kArchHeight + 0.4f, 0}, {kRoadWidth + 2.6f, 1.6f, 0.6f});
    stones.Add(Primitive::Box, kWhite, {-kRoadWidth / 2 - 3, 0.6f, 0}, {1.6f, 1.2f, 1.6f})
        .Add(Primitive::Box, kWhite, {kRoadWidth / 2 + 3, 0.6f, 0}, {1.6f, 1.2f, 1.6f});
    cone.Add(Primitive::Cone, kOrange, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f});
    coin.Add(Primitive::Cylinder, kYellow, {}, {0.9f, 0.08f, 0.9f}, {90, 0, 0});
    saucer.Add(Primitive::Cylinder, engine::Color::Hex(0xB0BEC5), {}, {3, 0.3f, 3})
        .Add(Primitive::Sphere, kBlue, {0, 0.4f, 0}, {1.4f, 1, 1.4f});
    AddMaterial(bundle, "SecretStone_BC", "Lit", {{"_Color", engine::Color::Hex(0x8D99AE)}});
    AddMaterial(assets, "SecretStone_BC_MS", "Lit", {{"_Color", kPurple}});
    Node stars("fxSecretStars");
    stars.Add(ParticleStream(assets, "Stars", kYellow, 1.5f)).Layer(kTrackLayer);
    assets.AddTemplate(std::move(stars));

    for (const float at : {82.f, 90.f, 98.f}) {
        Node& secret = marker(fmt::format("Token{}", at), "Zipwick.EditorStaticObject", at, {{"type", 29}});
        secret.Add(ModelNode(bundle, "token", token)).At(0, 1.3f, 0).Layer(kTrackLayer);
        secret.Add(ParticleStream(bundle, "FxSpecialTokensShine", kYellow, 1)).At(0, 1.3f, 0).Layer(kTrackLayer);
    }
    Node& popUp = marker("SecretPopUp", "Zipwick.EditorTriggerPopUpMagicalSecret", 104, {{"type", 33}});
    Node& cones = popUp.Add("Scenery").Add("SecretCones");
    for (const float x : {-kRoadWidth / 2 - 1.5f, kRoadWidth / 2 + 1.5f}) {
        cones.Add(ModelNode(bundle, "cone", cone)).At(x, 0, 0).Layer(kTrackLayer);
    }
    marker("SecretDisco", "Zipwick.EditorTriggerDiscoSpotLight", 108, {{"type", 35}, {"frontLength", 8}});
    Node& door = marker("SecretDoor", "Zipwick.EditorTriggerMagicalSecret", 108,
                        {{"type", 30},
                         {"tpCoinsMagicalSecret", "SecretCoins"},
                         {"tpChangeMaterial", "SecretStones"},
                         {"tpHazardsToHide", "SecretCones"},
                         {"tpParticleSystems", Json::Array({"SecretFireworks"})},
                         {"objectsToShowAndHidde", Json::Array({"SecretGateOpen", "SecretGateClosed"})}});
    Node& scenery = door.Add("Scenery");
    scenery.Add(ModelNode(bundle, "SecretGateClosed", gate)).Layer(kTrackLayer);
    scenery.Add(ModelNode(bundle, "SecretGateOpen", openGate)).Layer(kTrackLayer).Inactive();
    scenery.Add("SecretStones")
        .Add(ModelNode(bundle, "stones", stones, {{"materials", Json::Array({"SecretStone_BC"})}}).Layer(kTrackLayer));
    scenery.Add(ParticleStream(bundle, "SecretFireworks", kPurple, 4)).At(0, 6, 0).Layer(kTrackLayer).Inactive();
    marker("SecretStars", "Zipwick.EditorTriggerInstantiateVFX", 110,
           {{"type", 34}, {"sObjectsToInstantiate", Json::Array({"fxSecretStars"})}});
    Node& pet =
        marker("SecretPet", "Zipwick.EditorTriggerSmirkle", 112, {{"type", 32}, {"smirkle", "Saucer"}, {"typePet", 1}});
    pet.Add("Spot").Add(ModelNode(bundle, "Saucer", saucer)).At(kRoadWidth / 2 + 4, 4, 0).Scaled(0).Layer(kTrackLayer);
    // Hidden until the gate lets them out.
    Node& coins = objects.Add("SecretCoins");
    for (int lane = -2; lane <= 2; ++lane) {
        Node& secretCoin = coins.Add(fmt::format("SecretCoin{}", lane + 2)).Inactive();
        secretCoin.With("Zipwick.EditorStaticObject", {{"splinePos", 116 / lap},
                                                       {"horizontal", 2.2f * static_cast<float>(lane)},
                                                       {"width", 1.2f},
                                                       {"frontLength", 0.5f},
                                                       {"backLength", 0.5f},
                                                       {"type", 31}});
        secretCoin.Add(ModelNode(bundle, "secretcoin", coin)).At(0, 0.9f, 0).Layer(kTrackLayer);
    }
}

void AddCameras(Scene& scene) {
    Node& rig = scene.Add("CameraContainer");
    Node camera("VehicleCamera");
    camera
        .With("Camera", {{"fieldOfView", 60},
                         {"keepsWidthBelowAspect", kKeptAspect},
                         {"depth", 0},
                         {"clearMode", 1},
                         {"cullingMask", 1 << kTrackLayer},
                         {"farClipPlane", 600}})
        .With("Zipwick.GameCamera", {{"pitch", -16}, {"height", 4.5f}, {"distance", 11}})
        .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect}})
        .With("Zipwick.UprightChase",
              {{"pitch", kUprightPitch}, {"height", kUprightHeight}, {"distance", kUprightDistance}})
        .With("Zipwick.Shaker", {{"maxAmpX", 0.3f},
                                 {"maxAmpY", 0.2f},
                                 {"freqX", 0.1f},
                                 {"freqY", 0.13f},
                                 {"duration", 0.6f},
                                 {"decreaseOverTime", true}});
    camera.Add(Node("UICamera").With("Camera", {{"depth", 1}, {"clearMode", 3}, {"cullingMask", ~(1 << kTrackLayer)}}));
    rig.Add(std::move(camera)).Inactive();
}

/// The camera of a cutscene, at `at` looking at `lookAt`. It draws before the interface's camera.
Node CutsceneCamera(std::string name, Vec3 at, Vec3 lookAt, float fieldOfView = 50) {
    Node camera(std::move(name));
    Posed(camera, at, lookAt - at);
    return camera.With("Camera", {{"fieldOfView", fieldOfView},
                                  {"keepsWidthBelowAspect", kKeptAspect},
                                  {"depth", -1},
                                  {"clearMode", 1},
                                  {"cullingMask", 1 << kTrackLayer}});
}

/// An arch of chequered flags over the finish line: two rows of dark and white squares, since from the grid of a
/// screen held upright only the bar shows across the sky, and a bar of one colour reads there as a plain band.
Node FinishArch(Bundle& bundle) {
    constexpr int kSquares = 22;  // along the bar, in each of its two rows
    constexpr float kBar = kRoadWidth + 2.5f, kSquare = kBar / kSquares, kRow = 0.6f;
    Model arch;
    arch.Add(Primitive::Box, kWhite, {-kRoadWidth / 2 - 1, kArchHeight / 2, 0}, {0.5f, kArchHeight, 0.5f})
        .Add(Primitive::Box, kWhite, {kRoadWidth / 2 + 1, kArchHeight / 2, 0}, {0.5f, kArchHeight, 0.5f});
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < kSquares; ++i) {
            const float x = -kBar / 2 + (static_cast<float>(i) + 0.5f) * kSquare;
            const float y = kArchHeight + (static_cast<float>(row) - 0.5f) * kRow;
            arch.Add(Primitive::Box, (i + row) % 2 == 0 ? kInk : kWhite, {x, y, 0}, {kSquare, kRow, 0.4f});
        }
    }
    return ModelNode(bundle, "FinishArch", arch).Layer(kTrackLayer);
}

/// A five-pointed star, one unit from tip to tip, standing in the xy plane and puffed out the same way to either side,
/// so that it shows its points from the front and from behind. Its faces are flat, so that each catches the light on
/// its own.
engine::MeshData PodiumStar() {
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.5f, kInner = 0.21f, kPuff = 0.14f;
    std::array<Vec3, 2 * kPoints> rim;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / kPoints);
        const float reach = i % 2 == 0 ? kOuter : kInner;
        rim[i] = {reach * std::cos(angle), reach * std::sin(angle), 0};
    }
    engine::MeshData star{.submeshes = {{}}};
    const auto face = [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3 corner : {a, b, c}) {
            star.submeshes[0].push_back(static_cast<std::uint32_t>(star.positions.size()));
            star.positions.push_back(corner);
        }
    };
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec3 from = rim[i], to = rim[(i + 1) % rim.size()];
        face({0, 0, -kPuff}, from, to);  // the side towards -z, wound clockwise seen from there
        face({0, 0, kPuff}, to, from);
    }
    star.RecalculateNormals();
    return star;
}

/// The podium's ground, round a stand of radius `kStandRadius` at its middle: stripes of paler grass that run away
/// from the cutscene's camera, so that the meadow shows its mowing from the screen's foot to the horizon rather than
/// one flat green, and a red carpet edged in gold from behind the camera up to the stand. They are flat sheets, each a
/// little above the one under it, so that no edge of theirs shows in the grass.
Model PodiumLawn() {
    constexpr float kStandRadius = 1.6f;
    constexpr float kStripe = 3, kStripesAcross = 120, kNear = 30;  ///< The camera stands at z 11.
    constexpr float kFar = 60;  ///< Behind the stand: beyond, the ground is too thin to tell.
    constexpr float kCarpetWidth = 2.4f, kEdge = 0.15f;
    constexpr float kSheetSide = 10;  ///< Of a plane at scale 1.
    constexpr auto kMown = engine::Color::Hex(0x7BCB79), kCarpet = engine::Color::Hex(0xC8402A);
    Model lawn;
    const auto sheet = [&](engine::Color color, float x, float y, float fromZ, float toZ, float width) {
        lawn.Add(Primitive::Plane, color, {x, y, (fromZ + toZ) / 2},
                 {width / kSheetSide, 1, (toZ - fromZ) / kSheetSide});
    };
    for (float x = -kStripesAcross + kStripe / 2; x < kStripesAcross; x += 2 * kStripe)
        sheet(kMown, x, -0.03f, -kFar, kNear, kStripe);
    sheet(kCarpet, 0, -0.01f, kStandRadius, kNear, kCarpetWidth);
    for (const float side : {-1.f, 1.f})
        sheet(kYellow, side * (kCarpetWidth + kEdge) / 2, -0.01f, kStandRadius, kNear, kEdge);
    return lawn;
}

/// The podium, far off the track: one round stand, on which the child's racer stands alone whatever its place, the
/// racers' places on top, the stars of the place above it, and the cutscene's camera. A winner's cutscene lasts a
/// little longer.
void AddPodium(Bundle& bundle, Scene& scene) {
    constexpr float kGlideSeconds = 0.6f;  ///< Of the camera aside, as the cutscene ends.
    const Vec3 podium{0, 0, 400};
    Node& root = scene.Add("PodiumCutscene").At(podium.x, podium.y, podium.z);
    // The lawn lies only under a podium cutscene that plays: the track's camera would see its stripes on the horizon.
    Node lawn = ModelNode(bundle, "PodiumLawn", PodiumLawn());
    lawn.Layer(kTrackLayer);
    for (const auto& [name, seconds] : {std::pair{"podium", 2.5f}, {"podium1st", 3.5f}}) {
        Node& cutscene = root.Add(name).Inactive();
        cutscene.Add(lawn);
        // It looks at the foot of the stand, so that the racer stands above the middle of the picture, clear of
        // the card of the cup's end under it on a screen held upright. Held sideways the card stands right of the
        // middle: the camera looks straight at the racer while the cutscene plays, then glides aside as it ends, so
        // that the racer stands left of the card that comes then. Upright the glide's node is flattened across, so
        // that the camera stays in the middle however far the timeline moves it aside.
        cutscene
            .Add(Node("Glide").With("UprightFields",
                                    {{"target", ".:Transform"}, {"values", {{"localScale", Vec3{0, 1, 1}}}}}))
            .Add(Node("Aside").At(kPodiumAside, 0, 0))
            .Add(CutsceneCamera(std::string(name) + "Cam", kPodiumCamera, kPodiumLookAt)
                     .With("UprightView", {{"keepsWidthBelowAspect", kUprightPodiumKeptAspect},
                                           {"keptViewFromBottom", kUprightPodiumFromBottom},
                                           {"slimmerThan", kSlimmerThan},
                                           {"slimKeepsWidthBelowAspect", kSlimPodiumKeptAspect},
                                           {"slimKeptViewFromBottom", kSlimPodiumFromBottom}})
                     .With("UprightFields", {{"target", ".:Transform"},
                                             {"slimmerThan", kSlimmerThan},
                                             {"values",
                                              {{"localPosition", kSlimPodiumCamera},
                                               {"localEulerAngles", Angles(kPodiumLookAt - kSlimPodiumCamera)}}}}));
        cutscene.Add(Node("Wait"));
        Timeline(name == std::string("podium") ? "KartPodium" : "KartPodium1st")
            .Show("Wait", 0, seconds)
            .Show("PodiumFx", 0.5f, seconds - 0.5f)
            .Animate(
                "Glide/Aside", 0,
                Clip().Keys("localPosition.x",
                            {{0, 0}, {seconds - kGlideSeconds, 0}, {seconds, kPodiumAside, engine::Ease::InOutSine}}))
            .AttachTo(bundle, cutscene);
        if (std::string(name) == "podium") root.Add(Node("PodiumFx").Inactive().With("Zipwick.PodiumFxTrigger"));
    }
    Model steps;
    steps.Add(Primitive::Cylinder, kWhite, {0, 1, 0}, {3.2f, 1, 3.2f})
        .Add(Primitive::Box, kYellow, {0, 1.2f, 1.62f}, {0.8f, 0.8f, 0.05f});
    // Beyond the track's meadow: the podium stands on a meadow of its own, out to the cutscene's horizon, mown in
    // stripes for the day, with a red carpet up to the stand.
    scene.Add(Ground("PodiumMeadow", kGreen, {kPodiumMeadow, kPodiumMeadow}))
        .At(podium.x, podium.y - 0.05f, podium.z)
        .Layer(kTrackLayer);
    Node& stage = scene.Add("PodiumPrefab").At(podium.x, podium.y, podium.z);
    // The stars of the place won glow gold, as the cup's end draws them, so that they read as stars and not as the
    // track's coins.
    constexpr float kStarSize = 0.9f;
    constexpr engine::Color kStarGlow{0.5f, 0.36f, 0.05f, 1};
    const std::string starMesh =
        "@" + AddModel(bundle, "PodiumStar", Model().Add(PodiumStar(), kYellow, {}, Vec3::One));
    const std::string starGlow = AddMaterial(bundle, "PodiumStar_Mat", "Lit", {{"_EmissionColor", kStarGlow}});
    stage.Add(ModelNode(bundle, "PodiumSteps", steps)).Layer(kTrackLayer).Inactive();
    for (int won = 1; won <= 3; ++won) {
        Node& stars = stage.Add(std::to_string(won) + "Star");
        for (int star = 0; star < won; ++star) {
            const float x = 1.2f * (static_cast<float>(star) - static_cast<float>(won - 1) / 2);
            stars.Add(Node("Star").With("MeshRenderer", {{"mesh", starMesh}, {"materials", Json::Array({starGlow})}}))
                .At(x, 4.6f, 0)
                .Scaled(kStarSize, kStarSize, kStarSize)
                .Layer(kTrackLayer)
                .Inactive();
        }
        stage.Add(Confetti(bundle, fmt::format("Fx{}Star", won), 3, {{"playOnEnable", false}}))
            .At(0, 3, 0)
            .Layer(kTrackLayer);
    }
    Node& places = scene.Add("CharacterPositions").At(podium.x, podium.y + 2, podium.z);
    // Each racer faces the podium's camera, so that the child sees its face.
    for (const Racer& racer : kRacers) places.Add(racer.id);
}

void AddCutscenes(Bundle& bundle, Scene& scene) {
    // Each cutscene's camera stays on from its start until the cutscene is put away.
    Node& intro = scene.Add("IntroCutscene").Add("intro").Inactive();
    // High over the front of the child's kart, looking down on it with a narrow view: from any place on the grid the
    // karts beside it stand about as far from the camera as it does, and the row ahead passes under the camera.
    // Held upright, where the narrow screen shows less width round the kart, it rises, still above the front of the
    // kart, so that the kart does not fill the picture and stands in its lower half.
    constexpr float kIntroUprightRise = 3;
    intro.Add(
        CutsceneCamera("IntroCam", {0.75f, 5.5f, 5}, {0, 0.6f, 0}, 30)
            .With("UprightView", {{"keepsWidthBelowAspect", kKeptAspect}, {"movesBy", Vec3{0, kIntroUprightRise, 0}}}));
    intro.Add(Node("Wait"));
    Timeline("KartIntro").Show("Wait", 0, 1.6f).Show("IdleTrigger", 0.3f, 1.3f).AttachTo(bundle, intro);
    scene.Child("IntroCutscene").Add(Node("IdleTrigger").Inactive().With("Zipwick.IntroIdleTrigger"));  // the fidget

    scene.Add("GoalLine").At(kRadius, 0, 0);
    scene.Add(FinishArch(bundle)).At(kRadius, 0, 0);
    Node& outro = scene.Add("OutroCutscene").Add("outro").Inactive();
    outro.Add(CutsceneCamera("OutroCam", {-7, 4, 16}, {0, 1, 0}));
    outro.Add(Node("Wait"));
    // The kart brakes as it comes in, and its driver takes the pose of its place.
    outro.Add(Node("VehicleTrigger").With("Zipwick.OutroVehicleTrigger").Inactive());
    outro.Add(Node("CharacterTrigger").With("Zipwick.OutroCharTrigger").Inactive());
    scene.Child("OutroCutscene").Add(Node("Car").At(-1.5f, 0, 4));  // where the racer's kart stands, past the line
    Timeline("KartOutro")
        .Show("Wait", 0, 2.4f)
        .Show("VehicleTrigger", 0.1f, 2.3f)
        .Show("CharacterTrigger", 0.6f, 1.8f)
        .AttachTo(bundle, outro);
    AddPodium(bundle, scene);
}

/// A gold cup a metre tall, as the cup select draws it: a wide bowl with a handle at each side, on a narrow stem over
/// a foot, on a brown plinth. The handles' rings stand across the view, so that they show as loops from the front.
Model Cup() {
    const engine::MeshData handle = engine::MeshData::Torus(0.4f, 0.13f);
    constexpr float kBowl = 0.72f, kHandleAside = 0.36f;
    Model cup;
    cup.Add(Primitive::Box, kBrown, {0, 0.09f, 0}, {0.46f, 0.18f, 0.36f})
        .Add(Primitive::Cylinder, kYellow, {0, 0.2f, 0}, {0.3f, 0.02f, 0.3f})
        .Add(Primitive::Cylinder, kYellow, {0, 0.33f, 0}, {0.09f, 0.12f, 0.09f})
        .Add(Primitive::Sphere, kYellow, {0, 0.45f, 0}, {0.15f, 0.1f, 0.15f})
        .Add(Primitive::Sphere, kYellow, {0, kBowl - 0.08f, 0}, {0.5f, 0.42f, 0.5f})
        .Add(Primitive::Cone, kYellow, {0, kBowl + 0.06f, 0}, {0.64f, 0.36f, 0.64f}, {180, 0, 0});
    for (const float side : {-1.f, 1.f})
        cup.Add(handle, kYellow, {side * kHandleAside, kBowl, 0}, Vec3{0.4f, 0.4f, 0.4f}, {90, 0, 0});
    return cup;
}

/// The racer standing on the podium, with the cup's trophy beside it, shown only to the winner: grown to stand taller
/// than the racer, beside it on the stand, on the side away from the card of the cup's end.
Node PodiumModel(Bundle& bundle, const Racer& racer) {
    constexpr float kTrophyGrowth = 1.4f;
    constexpr Vec3 kTrophyAt{1.2f, 0, -0.2f};  // its plinth inside the stand's top, of radius 1.6
    const std::string name = "podium_" + std::string(racer.id);
    Model figure;
    figure.Add(Primitive::Sphere, racer.color, {0, 0.6f, 0}, {1.1f, 1.1f, 1.1f})
        .Add(Primitive::Sphere, kWhite, {-0.2f, 0.8f, 0.5f}, {0.2f, 0.2f, 0.2f})
        .Add(Primitive::Sphere, kWhite, {0.2f, 0.8f, 0.5f}, {0.2f, 0.2f, 0.2f});
    const Model trophy = Cup();
    Node model(name);
    model.Add(ModelNode(bundle, name + "_figure", figure)).Layer(kTrackLayer);
    model.Add(ModelNode(bundle, name + "_trophy", trophy, {{"enabled", false}}).Named("PodiumAcorn"))
        .At(kTrophyAt.x, kTrophyAt.y, kTrophyAt.z)
        .Scaled(kTrophyGrowth, kTrophyGrowth, kTrophyGrowth)
        .Layer(kTrackLayer);
    return model;
}

/// A racer's kart, as the template `name`.
/// The record's kart in a time trial: a pale see-through body.
Node GhostModel(Bundle& bundle, const Racer& racer) {
    const std::string name = "prefab_" + std::string(racer.id) + "_Ghost";
    const engine::Color pale{0.49f, 0.95f, 0.91f, 0.45f};
    Model body;
    body.Add(Primitive::Box, pale, {0, 0.45f, 0}, {1.5f, 0.5f, 2.3f})
        .Add(Primitive::Sphere, pale, {0, 1.25f, -0.3f}, {0.7f, 0.7f, 0.7f});
    // The shapes' colours hold the body's see-through share; a blending material lets it show.
    const std::string material = AddMaterial(bundle, name + "_Mat", "Lit/Transparent");
    Node ghost(name);
    ghost.Add(ModelNode(bundle, name + "_body", body, {{"materials", Json::Array({material})}})).Layer(kTrackLayer);
    return ghost;
}

/// The driver's moves: a throw of the held power-up, a hit; and the arm that holds a power-up while there is one.
Graph DriverGraph() {
    Graph graph("Driver");
    graph.Int("Direction").Bool("OnFloor", true).Int("ThrowPowerup").Bool("Dash");
    for (const char* trigger :
         {"Idle", "LookBack", "LookLeft", "LookRight", "HitHard", "HitLight", "DashStart", "Jump", "Selected"})
        graph.Trigger(trigger);
    graph.State("Stand", Clip::Still().Loop())
        .State("ThrowFrontStart", Clip::Wiggle(0.3f, 25))
        .OnTrigger("ThrowPowerupTrigger")
        .Then("Stand")
        .State("HitHard", Clip::Wiggle(0.5f, 40))
        .OnTrigger("HitHard")
        .Then("Stand")
        .States({"Idle", "LookBack", "LookLeft", "LookRight", "HitLight"}, Clip::Pulse(0.4f, 1.05f))
        .State("Selected", Clip::Pulse(0.6f, 1.25f));
    // The poses of the finish: the rest's, a place on the podium's, the winner's.
    graph.Int("Animation").State("Sad", Clip::Wiggle(1, 8)).State("Cheer", Clip::Pulse(0.5f, 1.1f).Loop());
    graph.State("Win", Clip::Pulse(0.3f, 1.2f).Loop());
    for (const auto& [pose, state] : {std::pair{1, "Sad"}, {2, "Cheer"}, {3, "Win"}}) {
        graph.Transition("Stand", state, {Graph::Equals("Animation", pose)});
    }
    graph.Transition("Idle", "Stand", {}, 1)
        .Transition("LookBack", "Stand", {}, 1)
        .Transition("LookLeft", "Stand", {}, 1)
        .Transition("LookRight", "Stand", {}, 1)
        .Transition("HitLight", "Stand", {}, 1)
        .Transition("Selected", "Stand", {}, 1)
        .Transition("Stand", "Selected", {Graph::Fired("Selected")})
        .Transition("Stand", "Idle", {Graph::Fired("Idle")})
        .Transition("Stand", "LookBack", {Graph::Fired("LookBack")})
        .Transition("Stand", "LookLeft", {Graph::Fired("LookLeft")})
        .Transition("Stand", "LookRight", {Graph::Fired("LookRight")})
        .Transition("", "HitLight", {Graph::Fired("HitLight")});
    graph.Layer("Arm")
        .State("Empty")
        .State("PowerupNormal")
        .Transition("Empty", "PowerupNormal", {Graph::Differs("Powerup", 0)})
        .Transition("PowerupNormal", "Empty", {Graph::Equals("Powerup", 0)});
    return graph;
}

/// The outro's kart: it drives in, brakes when the cutscene says, and stands.
Graph OutroCarGraph() {
    Graph graph("OutroCar");
    graph.Trigger("Brake").Int("Animation");
    graph.State("Drive", Clip::Still().Loop())
        .State("Break", Clip::Wiggle(0.4f, 6))
        .State("Stand", Clip::Still().Loop());
    graph.Transition("Drive", "Break", {Graph::Fired("Brake")}).Transition("Break", "Stand", {}, 1);
    return graph;
}

/// The kart's body: it bumps, lands and starts, and none of that moves it here.
Graph BodyGraph() {
    Graph graph("KartBody");
    graph.Int("Direction").Bool("OnAir").Bool("BofflinGas").Bool("Start");
    for (const char* trigger : {"HitFront", "HitBack", "HitLeft", "HitRight", "Dash", "Land"}) graph.Trigger(trigger);
    return graph.State("Drive", Clip::Still().Loop());
}

/// A stream of `rate` dots a second that plays only while the race turns it on.
Json Held(int rate) { return {{"rate", rate}, {"playOnEnable", false}}; }

/// The looks that a kart keeps in its model: the boost flames of each upgrade level (the kart keeps its own), the
/// drift sparks, the super charge's glow, the mud's dust and the sparks of a turbo on the grid, placed behind.
void AddKartLooks(Bundle& bundle, Node& car) {
    const auto behind = [&](Node effect, float x, float y, float z) -> Node& {
        return car.Add(std::move(effect)).At(x, y, z).Rotated(-90, 0, 0).Layer(kTrackLayer);
    };
    const engine::Color flames[] = {kOrange, kRed, kPurple, kBlue};
    const char* levels[] = {"", "Lv1", "Lv2", "Lv3"};
    for (int level = 0; level < 4; ++level) {
        const std::string suffix = levels[level];
        behind(ParticleStream(bundle, "FxBoost" + suffix, flames[level], 1.6f, Held(60)), 0, 0.5f, -1.3f);
        for (const auto& [side, x] : {std::pair{"L", -0.7f}, {"R", 0.7f}}) {
            behind(ParticleStream(bundle, "FxDrift2" + suffix + side, kBlue, 0.8f, Held(40)), x, 0.2f, -0.9f);
        }
    }
    for (const auto& [side, x] : {std::pair{"L", -0.7f}, {"R", 0.7f}}) {
        behind(ParticleStream(bundle, std::string("FxDrift") + side, kYellow, 0.7f, Held(40)), x, 0.2f, -0.9f);
        behind(ParticleStream(bundle, std::string("FxDust") + side, kBrown, 1.2f, Held(40)), x, 0.2f, -0.9f);
    }
    behind(ParticleStream(bundle, "aniFxWheelSparks", kYellow, 0.6f, Held(30)), 0, 0.15f, -0.9f);
    car.Add(ParticleStream(bundle, "aniFxSuperCharged", kYellow, 2.2f, Held(80))).At(0, 0.3f, 0).Layer(kTrackLayer);
    car.Add(ParticleStream(bundle, "aniFxBofflinGas", kGreen, 1, Held(20))).At(0, 0.4f, -1).Layer(kTrackLayer);
    // What a staff's, a bath bomb's and a chicken's hits show on any kart.
    for (const auto& [name, color] :
         {std::pair{"aniFxDuskaraHit", kPurple}, {"aniFxBathBomb", kBlue}, {"aniFxChickenHit", kOrange}}) {
        car.Add(ParticleStream(bundle, name, color, 1, Held(30))).At(0, 0.6f, 0).Layer(kTrackLayer);
    }
    for (const auto& [name, x] : {std::pair{"TrailL", -0.7f}, {"TrailR", 0.7f}}) {
        car.Add(Node(name)
                    .At(x, 0.3f, -1.1f)
                    .With("TrailRenderer", {{"enabled", false},
                                            {"time", 0.6f},
                                            {"widthMultiplier", 0.4f},
                                            {"startColor", kYellow},
                                            {"endColor", engine::Color{1, 0.8f, 0.2f, 0}}}))
            .Layer(kTrackLayer);
    }
    // Made from the common effects when they are needed; the model says only where.
    for (const char* placed :
         {"aniFxSpin", "aniFxShield", "aniFxGumballsHit", "FxBoostPad", "aniFxSuperChargedOut", "aniFxCoinHit",
          "aniFxWaterStand", "aniFxAirTrick", "aniFxOilWheel", "FxRainbowWheel", "FxMagicalSecretsAura",
          "aniFxBoltwingIn", "FxGlidingIn", "FxGlidingOut", "FxGlidingLoop", "FxTurboRingSpeed"}) {
        car.Add(placed).At(0, 0.6f, 0);
    }
}

/// A kart's body in its racer's colour, and along it two stripes of their own material: the paint job, which every
/// fourth upgrade changes.
Model PaintedBody(const Racer& racer) {
    Model body;
    body.Add(Primitive::Box, racer.color, {0, 0.45f, 0}, {1.5f, 0.5f, 2.3f})
        .Add(Primitive::Box, kInk, {0, 0.75f, -0.3f}, {0.9f, 0.35f, 0.8f})
        .Add(Primitive::Box, kYellow, {0, 0.5f, 1.2f}, {1.2f, 0.2f, 0.2f})
        .NextMaterial();
    for (const float x : {-0.45f, 0.45f}) body.Add(Primitive::Box, kWhite, {x, 0.45f, 0}, {0.3f, 0.52f, 2.32f});
    return body;
}

/// The stripes' colour at each paint-job level: the body's own at first, so that they show only once earned.
std::array<engine::Color, 4> PaintColors(const Racer& racer) { return {racer.color, kWhite, kYellow, kOrange}; }

std::string StripesName(const Racer& racer) { return "Car_" + std::string(racer.id) + "_Stripes"; }

/// The body's material slots: its own, and the stripes' at the first paint job.
Json PaintMaterials(const Racer& racer) {
    return Json::Array({"Car_" + std::string(racer.id) + "_Body_Mat", StripesName(racer) + "_Lv0_Mat"});
}

Node BodyNode(Bundle& bundle, const std::string& name, const Model& model, bool shown, const Json& materials = {}) {
    Json fields = {{"enabled", shown}};
    if (!materials.IsNull()) fields.Set("materials", materials);
    return ModelNode(bundle, name, model, fields).Layer(kTrackLayer);
}

/// `racing`: the race's kart, whose meshes the race chooses; otherwise the outro's copy, which shows its nearest.
Node KartModel(Bundle& bundle, const Racer& racer, const std::string& name, bool racing) {
    const Model body = PaintedBody(racer);
    Model charged, driver;
    charged.Add(Primitive::Box, kYellow, {0, 0.45f, 0}, {1.6f, 0.55f, 2.4f})
        .Add(Primitive::Box, racer.color, {0, 0.78f, -0.3f}, {0.9f, 0.35f, 0.8f})
        .Add(Primitive::Box, kOrange, {0, 0.5f, 1.25f}, {1.3f, 0.25f, 0.25f});
    driver.Add(Primitive::Sphere, racer.color, {}, {0.7f, 0.7f, 0.7f});
    Node kart(name);
    Node& relativeX = kart.Add("RelativeX");
    Node& relativeY = relativeX.Add("RelativeY");
    Node& car = relativeY.Add("Car");
    Node& centre = car.Add("CarCenter");
    centre.Add(ParticleBurst(bundle, "FxPickSpecialTokens", kOrange, 1.5f, {{"playOnEnable", false}}))
        .At(0, 0.8f, 0)
        .Layer(kTrackLayer);
    // A full set of tokens lights it and pays its coins.
    centre.Add(ParticleBurst(bundle, "FxDiamontsReward", kBlue, 2.5f, {{"playOnEnable", false}}))
        .At(0, 1.2f, 0)
        .Layer(kTrackLayer)
        .Inactive();
    Node& model = centre.Add("MainModel").Layer(kTrackLayer);
    BodyGraph().AttachTo(bundle, model);
    // The child's kart shows the LOD0 meshes, a computer's the others: the race chooses, and they start hidden.
    for (int lod = 0; lod < 3; ++lod) {
        model.Add(
            BodyNode(bundle, fmt::format("CarNormalLOD{}", lod), body, !racing && lod == 0, PaintMaterials(racer)));
        model.Add(BodyNode(bundle, fmt::format("CarSuperChargeLOD{}", lod), charged, false));
    }
    centre.Add("Char").At(0, 1.25f, -0.3f);
    Node& figure = centre.Add(Node("charModel")).Layer(kTrackLayer);
    for (int lod = 0; lod < 3; ++lod)
        figure.Add(BodyNode(bundle, fmt::format("CharacterLOD{}", lod), driver, lod == 0));
    figure.Add("hand.L").At(-0.45f, 0.1f, 0.45f);
    DriverGraph().AttachTo(bundle, figure);
    for (const auto& [name, x, z] : {std::tuple{"wheelF.L", -0.8f, 0.8f},
                                     {"wheelF.R", 0.8f, 0.8f},
                                     {"wheelB.L", -0.8f, -0.8f},
                                     {"wheelB.R", 0.8f, -0.8f}}) {
        car.Add(Shape(name, Primitive::Cylinder, kInk, {0.5f, 0.15f, 0.5f}))
            .At(x, 0.25f, z)
            .Rotated(0, 0, 90)
            .Layer(kTrackLayer);
    }
    AddKartLooks(bundle, car);
    relativeY.Add(Shape("Shadow", Primitive::Plane, {0, 0, 0, 0.25f}, {0.18f, 1, 0.26f}))
        .At(0, 0.02f, 0)
        .Layer(kTrackLayer);
    if (!racing) {  // the outro's copy brakes and poses its driver
        kart.With("Zipwick.OutroVehicle");
        OutroCarGraph().AttachTo(bundle, kart);
    }
    return kart;
}

}  // namespace

Node MenuModel(Bundle& bundle, const Racer& racer, const Graph& driverMoves) {
    // The paint jobs, as the upgrades, the racers' carousel and the race (whose bundle depends on this one) show them.
    AddMaterial(bundle, "Car_" + std::string(racer.id) + "_Body_Mat", "Lit");
    const std::array<engine::Color, 4> paints = PaintColors(racer);
    for (const char* infix : {"", "_SelectChar"}) {
        for (int level = 0; level < static_cast<int>(paints.size()); ++level) {
            AddMaterial(bundle, fmt::format("{}{}_Lv{}_Mat", StripesName(racer), infix, level), "Lit",
                        {{"_Color", paints[static_cast<std::size_t>(level)]}});
        }
    }
    const Model body = PaintedBody(racer);
    Model charged, driver;
    charged.Add(Primitive::Box, kYellow, {0, 0.45f, 0}, {1.6f, 0.55f, 2.4f})
        .Add(Primitive::Box, racer.color, {0, 0.78f, -0.3f}, {0.9f, 0.35f, 0.8f})
        .Add(Primitive::Box, kOrange, {0, 0.5f, 1.25f}, {1.3f, 0.25f, 0.25f});
    driver.Add(Primitive::Sphere, racer.color, {}, {0.7f, 0.7f, 0.7f})
        .Add(Primitive::Sphere, kWhite, {-0.15f, 0.1f, 0.3f}, {0.15f, 0.15f, 0.15f})
        .Add(Primitive::Sphere, kWhite, {0.15f, 0.1f, 0.3f}, {0.15f, 0.15f, 0.15f});
    Node model("ui_" + std::string(racer.id));
    model.Add(ModelNode(bundle, "ui_body_" + std::string(racer.id), body, {{"materials", PaintMaterials(racer)}})
                  .Named("CarNormalLOD0"));
    model.Add(ModelNode(bundle, "ui_charged_" + std::string(racer.id), charged, {{"enabled", false}})
                  .Named("CarSuperChargeLOD0"));
    Node& figure = model.Add("charModel").At(0, 1.25f, -0.3f);
    figure.Add(ModelNode(bundle, "ui_driver_" + std::string(racer.id), driver).Named("CharacterLOD0"));
    driverMoves.AttachTo(bundle, figure);
    for (const auto& [name, x, z] : {std::tuple{"wheelF.L", -0.8f, 0.8f},
                                     {"wheelF.R", 0.8f, 0.8f},
                                     {"wheelB.L", -0.8f, -0.8f},
                                     {"wheelB.R", 0.8f, -0.8f}}) {
        model.Add(Shape(name, Primitive::Cylinder, kInk, {0.5f, 0.15f, 0.5f})).At(x, 0.25f, z).Rotated(0, 0, 90);
    }
    return model;
}

void AddKarts(Pavo::sample::SampleGame& sample, Game& game) {
    (void)sample;
    for (const Racer& racer : kRacers) {
        Bundle& menu = game.AddBundle(Zipwick::BundleNames::AB_UI_KART + engine::Strings::Lower(racer.id));
        menu.Add("face_" + std::string(racer.id), Tile(racer.emoji, racer.color, 128));
        menu.AddTemplate(MenuModel(menu, racer, DriverGraph()));
        const engine::Color ghost{0.75f, 0.9f, 1, 0.45f};
        AddMaterial(menu, "Car_" + std::string(racer.id) + "_GhostForm_Mat", "Lit/Transparent", {{"_Color", ghost}});
        AddMaterial(menu, std::string(racer.id) + "_GhostForm_Mat", "Lit/Transparent", {{"_Color", ghost}});
        Bundle& race = game.AddBundle(Zipwick::BundleNames::AB_GAME_KART + engine::Strings::Lower(racer.id));
        race.DependsOn(menu);
        race.AddTemplate(KartModel(race, racer, "kart_" + std::string(racer.id), true));
        race.AddTemplate(KartModel(race, racer, "endlevel_" + std::string(racer.id), false));  // the outro's copy
        race.AddTemplate(GhostModel(race, racer));
        race.AddTemplate(PodiumModel(race, racer));
    }
}

namespace {

/// An object that a driver holds and throws: `model` at its full size as a missile or on the road, held at
/// `inHand` of it, at the same place in every racer's hand.
Node HandObject(Bundle& bundle, std::string name, const Model& model, float inHand) {
    Node object(name);
    object.Add(ModelNode(bundle, name + "_mesh", model)).Layer(kTrackLayer);
    Node& centre = object.Add("HandCenter");
    for (const Racer& racer : kRacers) centre.Add(racer.id).Scaled(inHand, inHand, inHand);
    return object;
}

}  // namespace

void AddThrownObjects(Bundle& common) {
    Model hotDog, frisbee, gumballs, machine, bomb;
    bomb.Add(Primitive::Sphere, kInk, {0, 0.5f, 0}, {0.8f, 0.8f, 0.8f})
        .Add(Primitive::Cylinder, kOrange, {0, 1, 0}, {0.15f, 0.25f, 0.15f});
    hotDog.Add(Primitive::Capsule, engine::Color::Hex(0xE8B04B), {0, 0.7f, 0}, {0.7f, 0.9f, 0.7f}, {0, 0, 90})
        .Add(Primitive::Capsule, kRed, {0, 0.95f, 0}, {0.4f, 1, 0.4f}, {0, 0, 90});
    // Sky blue with a paler middle, as the frisbee's picture on the power-up button is.
    frisbee.Add(Primitive::Cylinder, engine::Color::Hex(0x2FA8E8), {0, 0.7f, 0}, {1.2f, 0.06f, 1.2f})
        .Add(Primitive::Cylinder, engine::Color::Hex(0x9ADCF8), {0, 0.74f, 0}, {0.7f, 0.04f, 0.7f});
    machine.Add(Primitive::Sphere, engine::Color{0.8f, 0.9f, 1, 0.8f}, {0, 0.6f, 0}, {0.6f, 0.6f, 0.6f})
        .Add(Primitive::Box, kRed, {0, 0.2f, 0}, {0.45f, 0.4f, 0.45f});
    const engine::Color sweets[] = {kRed, kYellow, kGreen, kBlue, kPurple, kOrange};
    for (int i = 0; i < 9; ++i) {
        const float angle = 40.f * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        gumballs.Add(Primitive::Sphere, sweets[i % 6], {0.7f * std::cos(angle), 0.2f, 0.7f * std::sin(angle)},
                     {0.4f, 0.4f, 0.4f});
    }
    common.AddTemplate(HandObject(common, "MissileHotDog", hotDog, 0.6f));
    common.AddTemplate(HandObject(common, "MissileFrisbee", frisbee, 0.5f));
    common.AddTemplate(HandObject(common, "GumballHand", machine, 0.8f));
    common.AddTemplate(HandObject(common, "SmokeBomb", bomb, 0.6f));
    Model launcher, hook;
    launcher.Add(Primitive::Cylinder, kInk, {0, 0.5f, 0}, {0.35f, 0.6f, 0.35f}, {90, 0, 0})
        .Add(Primitive::Box, kOrange, {0, 0.5f, 0.35f}, {0.5f, 0.2f, 0.2f});
    hook.Add(Primitive::Cone, engine::Color::Hex(0xB0B8C8), {0, 0.5f, 0.2f}, {0.5f, 0.6f, 0.5f}, {90, 0, 0})
        .Add(Primitive::Box, kInk, {0, 0.5f, -0.2f}, {0.2f, 0.2f, 0.4f});
    Node held = HandObject(common, "HookshotHand", launcher, 0.7f);
    held.Add("Hook");
    common.AddTemplate(std::move(held));
    Node missile("MissileHookshot");
    missile.Add(ModelNode(common, "hook_mesh", hook)).Layer(kTrackLayer);
    missile
        .Add(Node("Line").With("LineRenderer", {{"widthMultiplier", 0.08f}, {"startColor", kInk}, {"endColor", kInk}}))
        .Layer(kTrackLayer);
    common.AddTemplate(std::move(missile));
    common.AddTemplate(
        ParticleBurst(common, "aniFxSmokeHit", engine::Color{0.8f, 0.8f, 0.85f, 1}, 4).Layer(kTrackLayer));
    common.AddTemplate(ParticleBurst(common, "fxCrateBurst", engine::Color::Hex(0xC68642), 2.5f).Layer(kTrackLayer));
    Node landed("aniFxGumballs");
    landed.Add(ModelNode(common, "gumballs_mesh", gumballs)).Layer(kTrackLayer);
    common.AddTemplate(std::move(landed));
    common.AddTemplate(ParticleBurst(common, "fxMissileHit", kOrange, 2.5f).Layer(kTrackLayer));
    common.AddTemplate(ParticleBurst(common, "aniFxShieldHit", kBlue, 1.5f).Layer(kTrackLayer));
}

void AddKartEffects(Bundle& common) {
    const std::pair<const char*, engine::Color> bursts[] = {
        {"aniFxHit", kYellow},         {"aniFxSpin", kYellow},        {"aniFxGumballsHit", kPurple},
        {"FxBoostPad", kBlue},         {"FxTurboRingSpeed", kBlue},   {"aniFxSuperChargedOut", kYellow},
        {"aniFxCoinHit", kYellow},     {"aniFxAirTrick", kBlue},      {"aniFxBoltwingIn", kPurple},
        {"FxGlidingIn", kBlue},        {"FxGlidingOut", kBlue},       {"aniFxWaterIn", kBlue},
        {"aniFxWaterOut", kBlue},      {"aniFxHookBoost", kOrange},   {"aniFxSmokeActive", kInk},
        {"aniFxGhostFormOut", kCream}, {"FxSuperCollar", kYellow},    {"aniFxKeytar", kPurple},
        {"aniFxPickCoin", kYellow},    {"aniFxPickPowerup", kPurple}, {"aniFxShrinkHit", kGreen},
        {"aniFxShrink", kGreen}};
    for (const auto& [name, color] : bursts)
        common.AddTemplate(ParticleBurst(common, name, color, 2).Layer(kTrackLayer));
    common.AddTemplate(Shape("Oil", Primitive::Cylinder, kInk, {1, 0.02f, 1.4f}).Layer(kTrackLayer));
    // Splashes over the view of the kart that the camera follows, a little in front of the camera.
    for (const auto& [name, color] : {std::pair{"aniFxGraffiti", kRed}, std::pair{"FxRodarEzudUXD", kInk}}) {
        Node overlay(name);
        overlay.Add(ParticleBurst(common, std::string(name) + "Splash", color, 1).At(0, 0, 2.5f).Layer(kTrackLayer));
        common.AddTemplate(std::move(overlay));
    }
    const std::pair<const char*, engine::Color> streams[] = {
        {"aniFxShield", kBlue},         {"aniFxOilWheel", kInk},
        {"FxRainbowWheel", kPurple},    {"FxMagicalSecretsAura", kYellow},
        {"fxDiscoSpotLights", kPurple}, {"FxGlidingLoop", kBlue},
        {"aniFxWaterStand", kBlue},     {"aniFxFairy", kPurple},
        {"aniFxFairyBoost", kPurple},   {"FxCorvessasCuffAfterHit", kRed},
        {"aniFxDuskara", kPurple},      {"FxSpeed", kCream},
        {"aniFxShrinkStand", kGreen},   {"aniFxGraffiti2", kRed},
        {"aniFxZuriDid", kOrange},      {"FxRodarEzudBlockedView", kInk}};
    for (const auto& [name, color] : streams)
        common.AddTemplate(ParticleStream(common, name, color, 1.5f).Layer(kTrackLayer));
}

void AddTrack(Game& game, Bundle& raceCommon) {
    Bundle& assets = game.AddBundle(fmt::format("zpw_gameplay_track_{}_assets", kTrackId));
    Bundle& bundle = game.AddBundle(fmt::format("zpw_gameplay_track_{}_scene", kTrackId));
    bundle.DependsOn(raceCommon).DependsOn(assets);
    Scene& scene = bundle.AddScene(fmt::format("Track{}", kTrackId));
    AddWaypoints(scene);
    AddScenery(bundle, scene);
    Node& objects = AddCoins(bundle, scene);
    AddBoxesAndPad(bundle, objects);
    AddHazards(bundle, objects);
    AddRamp(bundle, objects);
    AddFloors(bundle, objects);
    AddMagicalSecret(bundle, assets, objects);
    scene.Add("FxContainer");
    // A brook beside the start, heard from where it runs for the whole race.
    scene.Add("SfxContainer")
        .Add(Node("Brook").At(-9, 0, 2).With(
            "Korvane.Zipwick.Game.Components.MultiAudioSource",
            {{"preplaySounds", Json::Array({Json{{"sound", "SND_BROOK"}, {"loop", true}}})}}));
    AddCameras(scene);
    AddCutscenes(bundle, scene);
}

}  // namespace samples::kart
