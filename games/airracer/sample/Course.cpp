/*
 * Builds the "Course" template: six rings and a finish along z, with pick-ups and obstacles
 * between them. Each of these is a Segment placed straight ahead at its distance in ring spacings,
 * while the bends are kept apart, as points in two Path nodes. Fields refer to nodes, materials
 * and pictures by name, so a renamed one must be renamed wherever a field lists it.
 */
#include "games/airracer/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"

namespace samples::racer {
namespace {

constexpr int kRings = 6;
// Path writes its points out in steps of 400, from 400 to 2400, to match rings 1 to 6. A change to
// this spacing or to kRings needs those points changed too.
constexpr float kRingSpacing = 400;
constexpr float kRingRadius = 28;
constexpr float kFinishRadius = 48;
constexpr float kGateDepth = 4;

/// Something that follows the course's path, `rings` ring spacings from the start.
Node Segment(std::string name, float rings) {
    return Node(std::move(name)).At(0, 0, rings * kRingSpacing).With(Our("LevelSegment"));
}

Node Lamp() { return Node("Light").Inactive().With("Light", {{"kind", 2}, {"range", 90}, {"color", kYellow}}); }

Node Ring(Bundle& bundle, int number) {
    Node ring =
        Segment("Ring" + std::to_string(number), number)
            .With(Our("RingController"), {{"litInnerRingMaterial", "RingLit"}, {"originalMaterial", "RingRest"}});
    // Inner_Ring starts in the material that the controller holds as originalMaterial, so the two
    // names must stay the same.
    ring.Holding({Torus(bundle, "Rim", kOrange, kRingRadius + 2.5f, 2),
                  Torus(bundle, "Inner_Ring", kWhite, kRingRadius, 1.2f, {{"material", "RingRest"}}), Lamp()});
    // The whole opening, up to the rim: a ship seen to fly through it, however close to the rim, passes.
    TriggerBox(ring.Add("Gate"), {kRingRadius * 2, kRingRadius * 2, kGateDepth});
    return ring;
}

Node Finish(Bundle& bundle) {
    Node finish = Segment("Finish", kRings + 1);
    finish.Add(Torus(bundle, "InnerRing", kGreen, kFinishRadius, 4)).Add(Lamp());
    finish.Add(WorldText("Banner", "FINISH", 26, kInk).At(0, kFinishRadius + 22));
    TriggerBox(finish.Add("FinishLine"), {kFinishRadius * 1.9f, kFinishRadius * 1.9f, 4});
    // Stands 40 past the finish and is far wider than it, so a ship that misses the finish line,
    // about 91 across, still meets this one.
    TriggerBox(finish.Add("EndBounds").At(0, 0, 40), {20000, 20000, 10});
    return finish;
}

// The kind names both the node and its class: "SpeedBoost" gets SpeedBoostController, so it must
// match a class of the game.
Node PickUp(const std::string& kind, std::string_view picture, float rings) {
    Node pickUp = Segment(kind, rings).With(Our(kind + "Controller"));
    pickUp.Add(WorldSprite("Picture", picture).Scaled(12)).With(Our("Billboard"));
    return TriggerSphere(pickUp, 9);
}

Node Mine(float x, float y) {
    Node mine = Sphere("Mine", kRed, 16).At(x, y).With(Our("ObstacleOffset"), {{"maximumOffset", Vec2{6, 6}}});
    return TriggerSphere(mine);
}

Node Minefield(std::string name, float rings) {
    return Segment(std::move(name), rings)
        .With(Our("ObstacleRandomNumber"), {{"min", 2}})
        .Holding({Mine(-48, 0), Mine(48, 5), Mine(-25, 42), Mine(28, 40)});
}

Node Windmill(float rings) {
    Node blade = Box("Blade", kPurple, {56, 6, 3})
                     .At(62, 10)
                     .With(Our("RotatingObsticle"), {{"rotationDirection", Vec3::Forward}, {"RotationSpeed", 90}})
                     .With(Our("RotatingObsticleDirectionFlip"), {{"flipZ", true}});
    return Segment("Windmill", rings).Holding({TriggerBox(blade)});
}

/// Two doors that slide to and fro, under a bolt of lightning.
Node Shutter(Bundle& bundle, float rings) {
    Node shutter = Segment("Shutter", rings);
    // The doors are 24 wide and slide between 70 and 38 from the middle, so the gap narrows from
    // 116 to 52 and never shuts. The last key repeats the first, so the loop joins without a jump.
    Clip slide;
    for (const auto& [door, side] : {std::pair{"LeftDoor", -1.f}, std::pair{"RightDoor", 1.f}}) {
        TriggerBox(shutter.Add(Box(door, kPurple, {24, 70, 4}).At(side * 70, 0)));
        slide.On(door).Keys("localPosition.x", {{0, side * 70}, {1, side * 38}, {2, side * 70}});
    }
    Graph("Shutter").State("Slide", slide.Loop()).AttachTo(bundle, shutter).With(Our("StartAnimatorAtRandomFrame"));
    shutter.Add("BoltEnd").At(70, 42);
    shutter.Add("Bolt").At(-70, 42).With(
        Our("LighteningScript"), {{"target", "BoltEnd"},
                                  {"mat", AddMaterial(bundle, "BoltGlow", "Sprites/Default", {{"_Color", kYellow}})},
                                  {"points", 10},
                                  {"pointsDisplacement", 0.4f},
                                  {"lineScale", 2}});
    return shutter;
}

// A side of -1 mirrors x but not height: at z 800 one path bends to -40 and the other to 40, both
// 10 up. Both have x 0 at the first and last points.
Node Path(std::string name, float side) {
    const Json points = List({Vec3{0, 0, 400}, Vec3{side * 40, 10, 800}, Vec3{side * 20, 35, 1200},
                              Vec3{side * -35, 20, 1600}, Vec3{side * -20, -5, 2000}, Vec3{0, 10, 2400}});
    return Node(std::move(name)).With(Our("PathGenerator"), {{"points", points}});
}

}  // namespace

void AddCourse(Bundle& bundle) {
    AddMaterial(bundle, "RingRest", "Unlit", {{"_Color", kWhite}});
    AddMaterial(bundle, "RingLit", "Unlit", {{"_Color", kYellow}});
    bundle.Add("boost", Emoji("⚡"));

    Node& course = bundle.AddTemplate(
        Node("Course")
            .With(Our("LevelGenerator"))
            .With(Our("LevelManager"))
            .With(Our("LimitPowerups"), {{"boostMax", 2}, {"shieldMax", 1}})
            .With(Our("RandomPathGenerator"), {{"levelGenerator", "."}, {"paths", List({"LeftFirst", "RightFirst"})}}));
    course.Holding({Path("LeftFirst", -1), Path("RightFirst", 1), Finish(bundle)});
    for (int number = 1; number <= kRings; ++number) course.Add(Ring(bundle, number));
    for (const float rings : {2.7f, 4.7f, 5.7f}) course.Add(PickUp("SpeedBoost", "boost", rings));
    // The "shield" picture comes from the help pages in AddOverlays; only "boost" is added here.
    for (const float rings : {3.3f, 5.3f}) course.Add(PickUp("ShieldPickup", "shield", rings));
    // All four start inactive, and the manager's lists name them: Level0 has two, Level1 all four.
    // They stand halfway between rings, the shutter at 6.5 between the last ring and the finish.
    course.Add("Obstacles")
        .Layer(kObstacleLayer)
        .With(Our("ObstacleLevelManager"), {{"Level0", List({"NearMines", "Shutter"})},
                                            {"Level1", List({"NearMines", "FarMines", "Windmill", "Shutter"})}})
        .Holding({Minefield("NearMines", 1.5f).Inactive(), Minefield("FarMines", 3.5f).Inactive(),
                  Windmill(4.5f).Inactive(), Shutter(bundle, 6.5f).Inactive()});
}

}  // namespace samples::racer
