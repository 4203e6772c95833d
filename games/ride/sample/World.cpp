#include "games/ride/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Model.h"
#include "tools/content/Motion.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"

namespace samples::ride {
namespace {

constexpr float kMeadow = 40;
/// Beyond the meadow's fence, strips of two crops run away from it.
constexpr Color kFields = Color::Hex(0x9ACD68), kOtherCrop = Color::Hex(0xC2DB72);
constexpr Vec3 kCarSize{1, 0.5f, 1.6f};
constexpr float kCarStartHeight = 0.5f;  ///< Above the ground, where the car's rays find it.
// A little behind the middle, where the world was put in the room: a phone looking straight down at the largest world
// sees only a little floor round that spot, and still shows the car whole there.
constexpr float kCarStartBehind = 0.5f;

/// A strip ahead of where the car starts, narrow enough that driving straight on meets its items.
constexpr Vec3 kItemStrip{1.2f, 0, 9};
constexpr float kItemStripAhead = 9;
constexpr float kItemHeight = 0.5f;

void AddCar(Bundle& bundle) {
    Node car("BoxCar");
    Vehicle(car, kCarSize, {{"rideHeight", 0.45f}});
    car.With(Our("VehicleDrive"), {{"throttleInput", "Vertical"}, {"vehicleLightsController", "."}});
    car.With(Our("VehicleLightsController"), {{"breakLights", "BrakeLights"}}).With(Our("VehicleAudioController"));
    car.With("AudioSource", {{"playOnAwake", false}, {"volume", 0.3f}})
        .With(Our("VehicleEngineSound"), {{"rollingClip", "@hum"}});
    for (const char* scheme : {"VehicleSingleJoystickController", "VehicleComboController", "VehicleJoystickController",
                               "VehicleButtonController"}) {
        car.With(Our(scheme));
    }
    car.With(Our("VehicleController"), {{"cameraFollowTransform", "."},
                                        {"cameraFollowOffset", Vec3{0, 2.5f, -5}},
                                        {"vehicleSingleJoystickController", "."},
                                        {"vehicleComboController", "."},
                                        {"vehicleJoystickController", "."},
                                        {"vehicleButtonController", "."}});
    // The colour of its picture in the chooser and on the car button.
    car.Add(Box("Body", kBlue, {1, 0.45f, 1.6f}));
    car.Add(Box("Cabin", kCream, {0.8f, 0.35f, 0.7f})).At(0, 0.38f, -0.15f);
    for (const float x : {-0.5f, 0.5f}) {
        for (const float z : {-0.55f, 0.55f}) car.Add(Box("Wheel", kInk, {0.18f, 0.34f, 0.34f})).At(x, -0.2f, z);
    }
    car.Add(Box("BrakeLights", kOrange, {0.9f, 0.1f, 0.05f})).At(0, 0.05f, -0.82f).Inactive();
    bundle.AddTemplate(car);
    bundle.Add("car", Emoji("🚙"));
}

void AddPicnicItems(Bundle& bundle) {
    bundle.AddTemplate(Sphere("Apple", kRed, 0.5f));
    bundle.AddTemplate(Box("Sandwich", kYellow, {0.6f, 0.25f, 0.6f}));
    bundle.AddTemplate(Sphere("Spare", kPurple, 0.5f));  // The last look of the list is never drawn.
    Node item("PicnicItem");
    TriggerBox(item, {0.8f, 0.8f, 0.8f});
    item.Add("Holder");
    item.With(Our("PicnicCollectableItem"), {{"holder", "Holder"}});
    bundle.AddTemplate(item);
}

/// The sensor reaches below the object by more than its lift, so that a lifted object still feels the ground under it.
Node Placeable(Node node, float sensorHeight) {
    constexpr float kBelow = 2.5f;
    node.Add("Sensor").At(0, (sensorHeight - kBelow) / 2, 0);
    TriggerBox(node.Child("Sensor"), {1.6f, sensorHeight + kBelow, 1.6f});
    Body(node.Child("Sensor"), {{"isKinematic", true}, {"useGravity", false}});
    node.Child("Sensor").With(Our("PlaceableOverlap"));
    return node.With(Our("PlaceableObjectController"), {{"placeableOverlap", "Sensor"}});
}

void AddPlaceables(Bundle& bundle) {
    Node line = Placeable(Node("StartLine"), 0.4f);
    line.Add(Box("Stripe", kWhite, {3, 0.04f, 0.5f}));
    line.Add(Box("Checks", kInk, {3, 0.05f, 0.16f}));
    line.Add("Grid").At(0, 0, -1);
    line.With(Our("StartingLineController"), {{"startingLinePosition", "Grid"}});
    bundle.AddTemplate(line);

    Node tree = Placeable(Node("Tree"), 2);
    tree.Add(Box("Trunk", kBrown, {0.3f, 1.2f, 0.3f})).At(0, 0.6f, 0);
    tree.Add(Sphere("Crown", kGreen, 1.4f)).At(0, 1.6f, 0);
    SolidBox(tree.Child("Trunk"));
    tree.With(Our("Resetable"));
    bundle.AddTemplate(tree);

    bundle.Add("flag", Emoji("🏁")).Add("tree", Emoji("🌳"));
    bundle.AddData("StartLineData", Our("PlaceableObjectData"),
                   {{"name", "Start Line"}, {"price", 0}, {"template", "@StartLine"}, {"trayImage", "flag"}});
    bundle.AddData("TreeData", Our("PlaceableObjectData"),
                   {{"name", "Tree"}, {"price", 2}, {"template", "@Tree"}, {"trayImage", "tree"}});
}

/// The fields round the meadow, out to the sky's edge: strips of two crops, each running away from the fence, so that a
/// view over the far fence shows rows that meet in the distance and not one plain green up to the horizon. Before and
/// behind the meadow the strips run the whole width of the land, beside it only as wide as the meadow.
void AddFields(Model& land) {
    constexpr float kFieldsReach = 800;  // Inside the cameras' far plane.
    constexpr float kFieldsWide = kFieldsReach - kMeadow / 2;
    constexpr float kFieldsMiddle = (kFieldsReach + kMeadow / 2) / 2;
    constexpr float kStrip = 8;
    constexpr Vec3 kFlat{90, 0, 0};  // A quad turned to face up.
    const auto strip = [&](int index, Vec3 centre, Vec3 scale) {
        land.Add(engine::Primitive::Quad, index % 2 == 0 ? kFields : kOtherCrop, centre, scale, kFlat);
    };
    constexpr int kAcross = static_cast<int>(2 * kFieldsReach / kStrip), kBeside = static_cast<int>(kMeadow / kStrip);
    for (const float side : {-1.f, 1.f}) {
        for (int index = 0; index < kAcross; ++index)
            strip(index, {-kFieldsReach + (static_cast<float>(index) + 0.5f) * kStrip, 0, side * kFieldsMiddle},
                  {kStrip, kFieldsWide, 1});
        for (int index = 0; index < kBeside; ++index)
            strip(index, {side * kFieldsMiddle, 0, -kMeadow / 2 + (static_cast<float>(index) + 0.5f) * kStrip},
                  {kFieldsWide, kStrip, 1});
    }
}

void AddMeadow(Bundle& bundle) {
    Node world("Meadow");
    // The play controller hides the scene's "Ground" in the AR god view, where the room's floor shows instead, with
    // the meadow's edge marked on it.
    // Beyond the fence fields reach to the sky's edge, paler greens than the meadow, so that a view past the car by
    // the far fence still shows land there, and the horizon lies level across the screen however the view is turned.
    // They are one mesh with the meadow, and so hide with it.
    constexpr float kPlaneSide = 10;  // A plane's, at scale 1.
    Model land;
    land.Add(engine::Primitive::Plane, kGreen, {}, {kMeadow / kPlaneSide, 1, kMeadow / kPlaneSide});
    // Mown stripes along the meadow, a paler green, so that the grass that a chase view held upright shows under the
    // car is not one plain colour.
    constexpr int kStripes = 10;
    constexpr float kStripeWide = kMeadow / (2 * kStripes), kStripeUp = 0.005f;
    constexpr Color kMown = Color::Hex(0x6AC46C);
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        const float x = -kMeadow / 2 + (2 * static_cast<float>(stripe) + 0.5f) * kStripeWide;
        land.Add(engine::Primitive::Plane, kMown, {x, kStripeUp, 0},
                 {kStripeWide / kPlaneSide, 1, kMeadow / kPlaneSide});
    }
    AddFields(land);
    Node ground = ModelNode(bundle, "Ground", land);
    SolidBox(ground, {kMeadow, 0.02f, kMeadow});
    ground.With(Our("Ground"));
    world.Add(ground);
    // A border as wide as a lane inside the meadow's edge, so that on the room's floor it reads as the world's edge and
    // not as a seam between the floor's tiles.
    constexpr float kEdgeWidth = 2;
    constexpr float kEdgeAt = kMeadow / 2 - kEdgeWidth / 2;
    Node& edge = world.Add("ARGround");
    for (const float side : {-1.f, 1.f}) {
        edge.Add(Box("Across", kGreen, {kMeadow, 0.02f, kEdgeWidth})).At(0, 0, side * kEdgeAt);
        edge.Add(Box("Along", kGreen, {kEdgeWidth, 0.02f, kMeadow})).At(side * kEdgeAt, 0, 0);
    }
    edge.Inactive();
    // Unseen walls just inside the meadow's edges keep the car on the grass, whichever way it is driven.
    constexpr float kFenceHeight = 2;
    constexpr float kFenceThickness = 1;
    constexpr float kFenceAt = kMeadow / 2 - kFenceThickness;
    Node& fence = world.Add("Fence");
    for (const float side : {-1.f, 1.f}) {
        SolidBox(fence.Add("Across").At(0, kFenceHeight / 2, side * kFenceAt),
                 {kMeadow, kFenceHeight, kFenceThickness});
        SolidBox(fence.Add("Along").At(side * kFenceAt, kFenceHeight / 2, 0), {kFenceThickness, kFenceHeight, kMeadow});
    }
    world.Add(Box("Rock", kGrey, {1.2f, 0.8f, 1.2f})).At(-6, 0.4f, 8);
    // Behind the middle and to its left, so that the crosshair first meets the grass near the middle, in the god view
    // and in the room alike, and the line laid there faces the strip of picnic items.
    world.Add("VehicleStart").At(-kLineAside, kCarStartHeight, -kCarStartBehind);
    world.Add("Spawner").With(Our("PicnicItemSpawner"),
                              {{"area", "Area"}, {"templateToSpawn", "@PicnicItem"}, {"amountToSpawn", 6}});
    world.Child("Spawner").Add("Area").At(0, kItemHeight, kItemStripAhead).Scaled(kItemStrip.x, 0, kItemStrip.z);
    world.With(Our("WorldController"),
               {{"vehicleStartTransform", "VehicleStart"}, {"picnicItemSpawner", "Spawner"}, {"aRGround", "ARGround"}});
    bundle.AddTemplate(world);
    bundle.Add("meadow", Emoji("🌼"));
    bundle.AddData("MeadowData", Our("WorldData"),
                   {{"name", "Meadow"},
                    {"template", "@Meadow"},
                    {"menuImage", "meadowPicture"},
                    {"aRPinImage", "meadow"},
                    {"musicName", "meadow"},
                    {"raceName", "race"},
                    {"placeableObjects", List({"@TreeData"})}});
}

}  // namespace

void AddSounds(Bundle& bundle) {
    bundle.Add("beep", Tone(660, 0.15f)).Add("go", Tone(990, 0.3f)).Add("pop", Tone(880, 0.08f));
    bundle.Add("click", Tone(1200, 0.05f)).Add("low", Tone(440, 0.1f)).Add("whoosh", Sweep(300, 900, 0.25f));
    bundle.Add("rise", Sweep(330, 990, 0.6f)).Add("fall", Sweep(800, 300, 0.3f)).Add("bump", Noise(0.15f));
    bundle.Add("tune", Melody({0, 4, 7, 4, 0, 7})).Add("fanfare", Melody({0, 4, 7, 12}));
    bundle.Add("hum", Sweep(110, 110, 0.5f)).Add("cheer", Melody({7, 12, 7, 12}, 0.1f));
}

/// Every sound that the game plays by name, each a short tone of its own kind.
Node AudioManager() {
    const auto sound = [](const char* name, const char* clip) { return Json{{"name", name}, {"clip", clip}}; };
    return Node("AudioManager")
        .With(Our("AudioManager"),
              {{"sounds", List({sound("Beep", "beep"),
                                sound("Boop", "go"),
                                sound("Start Countdown", "rise"),
                                sound("End Race", "fanfare"),
                                sound("Times Almost Up", "beep"),
                                sound("Collectable", "pop"),
                                sound("Pause", "low"),
                                sound("Button Main", "pop"),
                                sound("Button Next", "click"),
                                sound("Button Previous", "low"),
                                sound("Home Transition", "whoosh"),
                                sound("Tray Open", "whoosh"),
                                sound("Tray Close", "fall"),
                                sound("AR Drop Item", "bump"),
                                sound("AR Delete Item", "fall"),
                                sound("Item Unlocked", "go"),
                                sound("Car Horn", "beep"),
                                sound("Car Crash", "bump"),
                                sound("Car Land", "bump"),
                                sound("Car Peelout", "whoosh"),
                                sound("Train Whistle", "go"),
                                sound("Train Land", "bump")})},
               {"voices", List({sound("Tobbin Lets Go", "cheer")})},
               {"music", List({{{"name", "meadow"}, {"clip", "tune"}, {"loop", true}, {"volume", 0.4f}},
                               {{"name", "race"}, {"clip", "tune"}, {"loop", true}, {"volume", 0.6f}}})}});
}

Node GameManager() {
    return Node("GameManager")
        .With(Our("PlayerProgress"), {{"currentVersion", 1}, {"data", {{"version", 1}}}})
        .With(Our("GameManager"), {{"contentData", "@Content"}, {"usingJoysticks", true}});
}

void AddWorld(Bundle& bundle) {
    AddCar(bundle);
    AddPicnicItems(bundle);
    AddPlaceables(bundle);
    AddMeadow(bundle);
    bundle.AddData("BoxCarData", Our("VehicleData"),
                   {{"name", "Box Car"}, {"template", "@BoxCar"}, {"menuImage", "carPicture"}});
    bundle.AddData("Content", Our("ContentData"),
                   {{"worldData", List({"@MeadowData"})},
                    {"vehicleData", List({"@BoxCarData"})},
                    {"picnicItemTemplates", List({"@Apple", "@Sandwich", "@Spare"})}});
}

}  // namespace samples::ride
