#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "games/portals/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"

namespace samples::portals {

/// Drawn with the hub's plants, below.
void AddFlowerPatchPicture(Bundle& bundle);

namespace {

using engine::Primitive;

constexpr float kSpotSize = 1.6f;
constexpr float kFigureScale = 1.4f;
/// How wide the part of a world is that the child walks in, between the sides of its fence.
constexpr float kWorldWidth = 40;
constexpr float kRoomWidth = 20;
constexpr float kRoomHeight = 6;
constexpr float kRoomWallThickness = 0.3f;
constexpr float kRoomBehindShelf = 4;
constexpr float kDoorwayHeight = 3.45f;  ///< Up to the top of a hub door's opening.

/// How the fourth edition's figure looks while it talks and when it blinks: it bobs, or shuts for a moment.
void AddFigureLooks(Bundle& bundle) {
    const auto height = [](std::vector<Clip::Key> keys) { return Clip().Keys("localScale.y", keys); };
    Graph("wendle-looks")
        .State("Idle")
        .State("Blink", height({{0, kFigureScale}, {0.08f, 0.25f}, {0.16f, kFigureScale}}))
        .Then("Idle")
        .State("Talk", height({{0, kFigureScale}, {0.15f, kFigureScale * 1.08f}, {0.3f, kFigureScale}}).Loop())
        .While("isTalking")
        .AddTo(bundle);
}

/// Where the phone stands once the child has carried it through the door in the room: a world's things stand for the
/// view from there. Without AR the dolly stops further on, at the edition's depth, and the world moves on as far.
constexpr float kThroughTheDoor = 3;
/// The row of finds of a world and the Trophy Room's shelf, for the view from just past the door.
float FindZ() { return kThroughTheDoor + kFindDistance; }
constexpr float kShelfAhead = 7;
float ShelfZ() { return kThroughTheDoor + kShelfAhead; }
/// How far past the door a world's ground runs without AR: well past its finds there.
float GroundEnd(float beyondTheFinds) {
    return std::max(Edition().worldStopZ + kFindDistance, kLawnDepth / 2) + beyondTheFinds;
}

/// The part of a world that belongs to the door rather than to the view: its way back, its ground and its sky.
constexpr std::string_view kAtTheDoor = "AtTheDoor";

/// Without AR, moves the world on to where the dolly stops (`stopZ`), all but what lies at its door, which stays there.
Node& MovesOnWithoutAr(Node& world, float stopZ = Edition().worldStopZ) {
    const float onwards = stopZ - kThroughTheDoor;
    const std::string mode = Our("CheckDeviceMode");
    return world.With(mode)
        .On(mode, "OnIsNotAR", Call(".", "localPosition", Vec3{0, 0, onwards}))
        .On(mode, "OnIsNotAR", Call(kAtTheDoor, "localPosition", Vec3{0, 0, -onwards}));
}

// What lies behind a door is drawn where its doorway has marked the stencil, until the camera has crossed the door's
// plane; the portal then turns the test round. The doorway marks it, unseen, before anything else is drawn.
constexpr int kPortalMark = 1;
/// The doorway's mark stands a little past the door's plane, this thick. A world's portal turns the test round only as
/// the camera leaves the mark behind it: turned sooner, the mark still before the camera would hide the world all over
/// the doorway and show the room instead.
constexpr float kOpeningZ = 0.15f;
constexpr float kOpeningDepth = 0.05f;
constexpr int kEqual = 3;
constexpr int kAlways = 8;
constexpr int kReplace = 2;
constexpr std::string_view kMaskShader = R"(#pragma color_write off
#pragma depth_write off
#pragma queue 1900
vec4 Shade(Surface s) { return vec4(0.0); }
)";

// A world's own sky, drawn behind the door like the rest of it. Past the door it stands all round in place of the
// room's walls and ceiling, which the phone's camera would show there; seen from the room, it fills the doorway above
// the world's ground. It is opaque, so that the world's sprites, drawn after it, stand in front of it. It stands so far
// round the fence that the ground under it, seen from the fence, meets it about a degree below the horizon.
constexpr float kSkyDiameter = 300;
constexpr std::string_view kSkyShader = R"(#pragma opaque
#pragma cull front
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
vec4 Shade(Surface s) { return mix(_HorizonColor, _SkyColor, clamp(2.0 * ViewDirection(s).y, 0.0, 1.0)); }
)";

/// Above Wendle and the world's other sprites: a find or a trophy held up to the camera is drawn over whatever lies
/// behind it.
constexpr int kCloseLookOrder = 5;
/// How tall a find stands up close, in units, before the camera: whole on the screen, held upright too. The game sets
/// the scale of what it brings up close, so the picture lies on a holder, scaled against that.
constexpr float kCloseLookHeight = 0.38f;
constexpr float kPictureUnits = 1.28f;  ///< A find's picture: 128 pixels, at 100 a unit.
constexpr float kFoundItemScale = 2;    ///< The scale that the game gives a find brought up close without AR.
/// A trophy taken off its shelf to be looked at comes up larger than it stands there.
constexpr float kTrophyCloseLookHeight = 2 * kCloseLookHeight;
constexpr float kPixelsPerUnit = 100;
/// What a find or a trophy shows up close: a picture of its own, drawn at the size that it is seen, so that it stays
/// sharp where the find's small picture would show soft.
constexpr std::string_view kCloseLookPicture = "-close";
constexpr int kCloseLookPixels = 512;
constexpr float kCloseLookUnits = kCloseLookPixels / kPixelsPerUnit;

Node CloseLook(std::string name, const std::string& picture, float scaleSet, float height = kCloseLookHeight) {
    Node holder(std::move(name));
    holder.Add(WorldSprite("Look", picture + std::string(kCloseLookPicture), kCloseLookOrder))
        .Scaled(height / (kCloseLookUnits * scaleSet));
    return holder;
}

/// A trophy up close is taller than the gap between the shelves, so that one of them would run across it wherever it
/// stood: it comes up before a round spotlight of its own, a little wider than it, and stands whole over the room.
constexpr std::string_view kSpotlight = "spotlight";
constexpr float kSpotlightWider = 1.3f;
constexpr float kSpotlightBehind = 0.02f;
Node TrophyCloseLook(std::string name, const std::string& picture) {
    const float scaleSet = Edition().viewingScale;
    Node holder = CloseLook(std::move(name), picture, scaleSet, kTrophyCloseLookHeight);
    holder.Add(WorldSprite("Spotlight", std::string(kSpotlight), kCloseLookOrder - 1))
        .At(0, 0, kSpotlightBehind / scaleSet)
        .Scaled(kSpotlightWider * kTrophyCloseLookHeight / (kCloseLookUnits * scaleSet));
    return holder;
}

/// The node's renderer draws behind the doorway: `renderer` is "MeshRenderer" or "SpriteRenderer".
Node& BehindTheDoor(Node& node, std::string_view renderer = "MeshRenderer") {
    return node.Set(renderer, {{"material", renderer == "MeshRenderer" ? "@portal-lit" : "@portal-sprite"}});
}

/// The sky dome round a world whose middle is `middle` metres past the door.
Node SkyBehindTheDoor(float middle) {
    return Sphere("Sky", kWhite, kSkyDiameter, {{"material", "@portal-sky"}}).At(0, 0, middle);
}

/// A world's ground under its sky dome, `middle` metres past the door: it reaches the dome all round, so that from the
/// fence, well inside it, the ground runs on to the sky whichever way the child looks, and no edge of it shows.
Node GroundBehindTheDoor(std::string name, Color color, float middle) {
    Node ground = Ground(std::move(name), color, {kSkyDiameter, kSkyDiameter});
    BehindTheDoor(ground).At(0, 0.01f, middle);
    return ground;
}

Node SpriteBehindTheDoor(std::string name, std::string_view sprite, int sortingOrder = 0) {
    Node node = WorldSprite(std::move(name), sprite, sortingOrder);
    BehindTheDoor(node, "SpriteRenderer");
    return node;
}

// The view inside a world stands level, so that held upright its sky above the world's things and its ground before
// them each fill about half the screen. Both stand round the view from just past the door, drawn behind the door like
// the rest of the world.

/// Clouds all round a world's sky, lower than the hub's: the things along a world's horizon stand no taller than the
/// eye, where the hub's door and trees reach well above it. Each cloud keeps facing the view, which the child may walk
/// far from the ring's middle, where the nearer ones would otherwise show edge-on.
Node CloudsBehindTheDoor() {
    constexpr float kLowerThanTheHubs = 2;
    return CloudRing("@cloud", kEyeHeight - kLowerThanTheHubs, {{"material", "@portal-sprite"}}, 0,
                     Our("TimeRealityWarping.BillboardObject"))
        .At(0, 0, kThroughTheDoor);
}

/// Patches of flowers lying on a meadow, low in the view: those before the finds end nearer than where a find
/// brought up close to the camera stands over the ground, so that none shows round it, and only straight ahead, where
/// nothing is hidden, do they reach on towards the horizon. Near the door they keep off the way in down the middle, and
/// none lies behind the door's plane, where in AR they would lie on the room's floor.
constexpr std::string_view kFlowerPatch = "flower-patch";

Node FlowerPatchesBehindTheDoor() {
    struct Patch {
        float degrees, distance;
    };
    constexpr Patch kPatches[] = {{-55, 4.5f}, {-35, 3.6f}, {-22, 3.4f}, {-20, 5.2f}, {17, 4.4f},
                                  {22, 3.5f},  {30, 5.4f},  {45, 4},     {62, 5},     {-12, 6.4f},
                                  {12, 6.4f},  {0, 8.5f},   {-3, 11},    {4, 10}};
    constexpr float kSide = 1.8f, kPictureSide = 2.56f;  // the picture: 256 pixels at 100 a unit
    constexpr float kAboveTheGround = 0.03f;
    Node patches("FlowerPatches");
    patches.At(0, 0, kThroughTheDoor);
    for (const Patch& patch : kPatches) {
        Node holder("FlowerPatch");
        holder.Add(SpriteBehindTheDoor("Flowers", kFlowerPatch).Rotated(90, 0, 0).Scaled(kSide / kPictureSide));
        patches.Add(Around(std::move(holder), patch.degrees, patch.distance, kAboveTheGround));
    }
    return patches;
}

/// Where a thing stands that the view finds after turning by `degrees` from straight ahead, at the row of finds.
Vec3 Turned(float degrees, float height = kEyeHeight) {
    const float radians = degrees * engine::Math::kDegToRad;
    return {kFindDistance * std::tan(radians), height, FindZ()};
}

/// A figure of Wendle. The reference edition makes its own sprite see-through, and the picture below it shows, where
/// `seen`: in a themed world it slides its picture in as it speaks, and the figure there stands unseen, so that the
/// child never sees two guides at once. The fourth edition fades the figure itself in and out.
Node Figure(Vec3 at, bool behindTheDoor = false, bool seen = true) {
    if (Edition().fourDoors) {
        Node figure = behindTheDoor ? SpriteBehindTheDoor("WendleSpr_Global", "wendle")
                                    : WorldSprite("WendleSpr_Global", "wendle");
        return figure.At(at).Scaled(1.4f);
    }
    Node figure = WorldSprite("WendleSpr_Global", "wendle").At(at);
    if (!seen) return figure;
    figure.Add(behindTheDoor ? SpriteBehindTheDoor("Look", "wendle", 1) : WorldSprite("Look", "wendle", 1))
        .Scaled(1.4f);
    return figure;
}

/// The plane of the door, seen from the world. The fourth edition makes its world as the camera reaches the plane,
/// which a stalling frame can carry it well past, so its portal reaches further past it: the camera must still stand
/// in the portal's volume when the world appears, or come to it.
Node Portal(const std::string& world) {
    constexpr float kBeforeThePlane = 1.5f;
    const float past = Edition().fourDoors ? 1 + kDollySpeed / 3 + 0.5f : kPortalReach;
    Node portal("Portal");
    portal.At(0, 0, kOpeningZ + kOpeningDepth / 2).Layer(kPassageLayer);
    TriggerBox(portal, {4, 5, kBeforeThePlane + past}, {{"center", Vec3{0, 2, (past - kBeforeThePlane) / 2}}});
    return portal.With(Our("PortalController"), {{"InnerWorld", world}});
}

Node Spot(const std::string& name, Vec3 at, Node look) {
    Node spot(name);
    spot.At(at).Layer(kTargetLayer);
    SolidBox(spot, Vec3::One * kSpotSize);
    spot.Add(std::move(look));
    spot.Add("CoinSpawn").At(0, 0.4f, -0.6f);
    spot.With(Our("Interactable"), {{"coinSpawnGO", "CoinSpawn"}});
    return spot;
}

/// A searched hiding place fades to a ghost of itself, as the game sets its animators' "interact": the ring fills on
/// it only once a visit, and the child sees which places are done.
constexpr Color kSearched{1, 1, 1, 0.3f};
constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kSearchedLook = "searched-look";

void AddSearchedLook(Bundle& bundle) {
    Graph(std::string(kSearchedLook))
        .State("Hiding")
        .State("Searched", Clip().On("Look").Keys("color", {{0, kWhite}, {kFadeSeconds, kSearched}}))
        .While("interact")
        .AddTo(bundle);
}

/// The star that the balloon reveals springs up, shines for a few seconds and goes, as a reward does. It is made while
/// the phone stands inside the world, after the door has set how the world's pictures show: left standing, it would
/// show over the room's walls once the child walks back out.
constexpr std::string_view kStarsReveal = "stars-reveal";

void AddStarsReveal(Bundle& bundle) {
    constexpr float kSize = 1.2f, kGrowsSeconds = 0.3f, kShinesSeconds = 3, kGoesSeconds = 0.4f;
    constexpr float kGoneAt = kGrowsSeconds + kShinesSeconds + kGoesSeconds;
    Clip reveal = Clip().On("Look").Scale({{0, 0},
                                           {kGrowsSeconds, kSize, engine::Ease::OutBack},
                                           {kGrowsSeconds + kShinesSeconds, kSize},
                                           {kGoneAt, 0, engine::Ease::InBack}});
    reveal.Keys("active", {{0, true}, {kGoneAt, false}});
    Graph(std::string(kStarsReveal)).State("Reveal", reveal).AddTo(bundle);
}

/// A bush where a find may hide, or nothing but coins.
Node Bush(const std::string& name, float degrees) {
    Node bush = Spot(name, Turned(degrees), SpriteBehindTheDoor("Look", "bush").Scaled(1.6f));
    bush.With("Animator", {{"graph", "@" + std::string(kSearchedLook)}});
    return bush.Set(Our("Interactable"), {{"animators", List({".:Animator"})}});
}

void AddCollectible(Bundle& bundle, const std::string& name, const std::string& picture, bool plainSight) {
    bundle.AddTemplate(CloseLook(name + "Item", picture, kFoundItemScale));
    bundle.AddData(name, Our("ScriptableObjects.CollectibleData"),
                   {{"prefab", "@" + name + "Item"},
                    {"images", {{"uncollected", picture + "-dim"}, {"collected", picture}}},
                    {"name", name},
                    {"plainSight", plainSight},
                    {"analyticsStr", name}});
}

void AddWorld1(Bundle& bundle) {
    bundle.AddData("Nothing", Our("ScriptableObjects.CollectibleData"), {{"name", "Nothing!"}});
    AddCollectible(bundle, "Crown", "crown", false);
    AddCollectible(bundle, "Apple", "apple", true);
    AddCollectible(bundle, "Shell", "shell", false);
    AddCollectible(bundle, "Pear", "pear", true);

    AddSearchedLook(bundle);
    bundle.AddTemplate(Bush("BushLeft", kTurnDegrees));
    bundle.AddTemplate(Bush("BushRight", 2 * kTurnDegrees));
    bundle.AddTemplate(Spot("AppleSpot", Turned(-kTurnDegrees), SpriteBehindTheDoor("Apple", "apple").Scaled(1.2f)));
    bundle.AddTemplate(Spot("PearSpot", Turned(-kTurnDegrees), SpriteBehindTheDoor("Pear", "pear").Scaled(1.2f)));
    for (const char* bush : {"BushLeft", "BushRight"}) {
        bundle.AddData(
            std::string(bush) + "Data", Our("ScriptableObjects.InteractableData"),
            {{"prefab", std::string("@") + bush}, {"collectibleData", "@Nothing"}, {"interactFX", "sfx-pop"}});
    }
    bundle.AddData("AppleSpotData", Our("ScriptableObjects.InteractableData"),
                   {{"prefab", "@AppleSpot"}, {"collectibleData", "@Apple"}});
    bundle.AddData("PearSpotData", Our("ScriptableObjects.InteractableData"),
                   {{"prefab", "@PearSpot"}, {"collectibleData", "@Pear"}});

    Node balloon("Balloon");
    balloon.At(Turned(0)).Layer(kTargetLayer);
    SolidBox(balloon, Vec3::One * kSpotSize);
    balloon.Add(SpriteBehindTheDoor("Look", "balloon").Scaled(1.6f));
    Json surprise = Json::Object();
    surprise.Set("objectToHideOnFinish", "Look");
    Json record{
        {"prefab", "@Balloon"}, {"hiddenData", "@StarData"}, {"audioStr", "sfx-pop"}, {"analyticsStr", "Balloon"}};
    // The fourth edition's guide answers a surprise from its record; the reference's from the surprise itself.
    if (Edition().fourDoors) {
        bundle.AddData("BalloonWendle", Our("ScriptableObjects.WendleData"),
                       {{"audioRefs", List({"vo-wendle-wow"})}, {"isGlobal", true}});
        record.Set("wendleData", "@BalloonWendle");
    } else {
        surprise.Set("voAudioClips", List({"vo-wendle-wow"}));
        surprise.Set("voDelay", 0.2f);
    }
    balloon.With(Our("SurpriseDelight"), surprise);
    bundle.AddTemplate(balloon);
    AddStarsReveal(bundle);
    Node star("Star");
    star.At(Turned(0, kEyeHeight + 1.4f)).Add(WorldSprite("Look", "star").Scaled(0));
    bundle.AddTemplate(star.With("Animator", {{"graph", "@" + std::string(kStarsReveal)}}));
    bundle.AddData("StarData", Our("ScriptableObjects.HiddenData"), {{"prefab", "@Star"}, {"auidioRef", "sfx-ding"}});
    bundle.AddData("BalloonData", Our("ScriptableObjects.SurpriseDelightData"), record);

    Node world("World1");
    world.With(Our("World.WorldController"));
    MovesOnWithoutAr(world);
    Node& atTheDoor = world.Add(std::string(kAtTheDoor));
    // All round the door, past the hub's lawn either way and well past the finds: from inside the world no lawn
    // shows, beside the door behind the child or ahead at the horizon.
    const float meadowStart = -kLawnDepth / 2;
    const float meadowEnd = GroundEnd(15);
    const float meadowDepth = meadowEnd - meadowStart;
    const float meadowMiddle = meadowStart + meadowDepth / 2;
    atTheDoor.Add(GroundBehindTheDoor("Meadow", kYellow, meadowMiddle));
    atTheDoor.Add(Fence("Fence", kWorldWidth / 2 - kFenceInset, 0, meadowEnd - kFenceInset));
    world.Add(Figure({-4.5f, 2.4f, FindZ() - 3}, true, false));
    // The pines stand wide of the hiding places, whose greens they would hide seen behind them.
    constexpr float kTreesAside = 14;
    for (const float x : {-kTreesAside, kTreesAside})
        world.Add(SpriteBehindTheDoor("Tree", "tree").At(x, 2.5f, FindZ() + 3).Scaled(4));
    atTheDoor.Add(SkyBehindTheDoor(meadowMiddle));
    world.Add(CloudsBehindTheDoor());
    AddFlowerPatchPicture(bundle);
    world.Add(FlowerPatchesBehindTheDoor());
    atTheDoor.Add(Portal("World1"));
    bundle.AddTemplate(world);

    const auto round = [](const char* hidden, const char* plain) {
        return Json{{"availabileCollectibles", 2},
                    {"plainSightInteractableLst", List({std::string("@") + plain})},
                    {"collectibleLst", List({std::string("@") + hidden})}};
    };
    bundle.AddData("World1Data", Our("ScriptableObjects.WorldData"),
                   {{"name", "World 1"},
                    {"prefab", "@World1"},
                    {"worldRounds", List({round("Crown", "AppleSpotData"), round("Shell", "PearSpotData")})},
                    {"musicName", "music-world-1"},
                    {"surpriseDelightDataLst", List({"@BalloonData"})},
                    {"globalWendlePhrasesLst", List({"vo-wendle-wow", "vo-wendle-great"})},
                    {"wendleIntro", "vo-world-1-intro"},
                    {"emptyInteractablesLst", List({"@BushLeftData", "@BushRightData"})},
                    {"worldIcon", "tree"},
                    {"analyticsStr", "World1"}});
}

/// A trophy's place on the shelves: `place` is how far right of their middle it stands, and how far above the eye.
Node TrophyPlace(const std::string& name, Vec2 place) {
    Node trophy(name);
    trophy.At(place.x, kEyeHeight + place.y, ShelfZ()).Layer(kItemLayer);
    SolidBox(trophy, {1.2f, 1.2f, 0.6f});
    trophy.With(Our("Trophy"), {{"trophyData", "@" + name + "Data"}, {"itemViewGO", "@" + name + "View"}});
    return trophy;
}

void AddTrophy(Bundle& bundle, const std::string& collectible, const std::string& picture) {
    const std::string name = "Trophy" + collectible;
    Node unlocked(name + "On");
    unlocked.Add(SpriteBehindTheDoor("Look", picture).Scaled(1.1f));
    unlocked.Add(SpriteBehindTheDoor("NewMark", "sparkles", 2).At(0.5f, 0.5f, -0.05f).Scaled(0.5f)).Inactive();
    unlocked.With(Our("ObjectReference"), {{"target", "NewMark"}});
    bundle.AddTemplate(unlocked);
    bundle.AddTemplate(SpriteBehindTheDoor(name + "Off", "lock").Scaled(0.8f));
    bundle.AddTemplate(TrophyCloseLook(name + "View", picture));
    bundle.AddData(name + "Data", Our("ScriptableObjects.TrophyData"),
                   {{"unlockedPrefab", "@" + name + "On"},
                    {"lockedPrefab", "@" + name + "Off"},
                    {"collectibleData", "@" + collectible}});
}

/// The Trophy Room's floor, side and back walls and ceiling, from the door to `depth` past it: its walls hide the hub's
/// lawn round it. Without AR the room is deeper, and they are stretched along its depth to reach its back.
Node RoomWalls(float depth) {
    Node walls("RoomWalls");
    BehindTheDoor(walls.Add(Ground("Floor", kPurple, {kRoomWidth, depth}))).At(0, 0.01f, depth / 2);
    for (const float side : {-1.f, 1.f}) {
        BehindTheDoor(walls.Add(Box("Wall", kPink, {kRoomWallThickness, kRoomHeight, depth})))
            .At(side * (kRoomWidth + kRoomWallThickness) / 2, kRoomHeight / 2, depth / 2);
    }
    BehindTheDoor(
        walls.Add(Box("BackWall", kPink, {kRoomWidth + 2 * kRoomWallThickness, kRoomHeight, kRoomWallThickness})))
        .At(0, kRoomHeight / 2, depth + kRoomWallThickness / 2);
    // Its ceiling, so that a view that reaches above the walls, as a tablet's does, shows no sky of the hub. It is
    // paler than the walls, so that the edge where a wall meets it shows even where the sun lights neither.
    BehindTheDoor(walls.Add(Box("Ceiling", kCream, {kRoomWidth + 2 * kRoomWallThickness, kRoomWallThickness, depth})))
        .At(0, kRoomHeight + kRoomWallThickness / 2, depth / 2);
    return walls.With(Our("CheckDeviceMode"));
}

/// A rug on the Trophy Room's floor, from a few steps past where the view stands to under the shelves: the view
/// stands level, and the floor before the shelves fills the lower third of the screen or more.
constexpr std::string_view kRug = "rug";

/// The rug's picture has about as many pixels as its near end takes across the widest screen, where its stars would
/// otherwise show soft.
constexpr int kRugPixels = 1280;

void AddRugPicture(Bundle& bundle) {
    // Drawn in steps of a 256th of its side, whatever its pixels.
    constexpr float kStep = kRugPixels / 256.0f;
    Picture rug(kRugPixels, kRugPixels);
    rug.Box({0, 0}, Vec2{256, 256} * kStep, kTeal, 36 * kStep)
        .Frame({0, 0}, Vec2{220, 220} * kStep, kCream, 10 * kStep);
    for (const Vec2 at : {Vec2{-52, -52}, Vec2{52, -52}, Vec2{-52, 52}, Vec2{52, 52}}) {
        rug.Star(at * kStep, 26 * kStep, kYellow);
    }
    rug.Disc({0, 0}, 34 * kStep, kYellow);
    bundle.Add(std::string(kRug), rug);
}

Node Rug() {
    constexpr float kWide = 4, kFrom = 1.5f, kTo = kShelfAhead + 0.4f;
    constexpr float kPictureSide = kRugPixels / 100.0f;  // at 100 pixels a unit
    constexpr float kAboveTheFloor = 0.03f;
    Node rug = SpriteBehindTheDoor("Rug", kRug);
    // Laid face up, its picture's height along the way to the shelves.
    return rug.At(0, kAboveTheFloor, kThroughTheDoor + (kFrom + kTo) / 2)
        .Rotated(90, 0, 0)
        .Scaled(kWide / kPictureSide, (kTo - kFrom) / kPictureSide);
}

void AddTrophyRoom(Bundle& bundle) {
    const std::pair<const char*, const char*> trophies[] = {
        {"Crown", "crown"}, {"Apple", "apple"}, {"Shell", "shell"}, {"Pear", "pear"}};
    for (const auto& [collectible, picture] : trophies) AddTrophy(bundle, collectible, picture);
    Node room("TrophyRoom");
    room.With(Our("World.WorldController"));
    // The room stands for the view from just past the door, as a world does; without AR its shelf, trophies and guide
    // move on to where the dolly stops, and its walls reach on to them.
    MovesOnWithoutAr(room, Edition().roomStopZ);
    const float depth = ShelfZ() + kRoomBehindShelf;
    const float depthWithoutAr = Edition().roomStopZ + kShelfAhead + kRoomBehindShelf;
    Node& atTheDoor = room.Add(std::string(kAtTheDoor));
    atTheDoor.Add(RoomWalls(depth))
        .On(Our("CheckDeviceMode"), "OnIsNotAR", Call(".", "localScale", Vec3{1, 1, depthWithoutAr / depth}));
    // It keeps the walk of the rig without AR inside the room; in AR the phone walks through it.
    atTheDoor.Add(Fence("Fence", kRoomWidth / 2, 0, depthWithoutAr));
    // Its front wall round the doorway, just past the door's plane, closes the room from inside.
    const float beside = (kRoomWidth - kDoorway) / 2;
    for (const float side : {-1.f, 1.f}) {
        BehindTheDoor(atTheDoor.Add(Box("FrontWall", kPink, {beside, kRoomHeight, kRoomWallThickness})))
            .At(side * (kDoorway + beside) / 2, kRoomHeight / 2, kRoomWallThickness / 2);
    }
    BehindTheDoor(atTheDoor.Add(Box("FrontWall", kPink, {kDoorway, kRoomHeight - kDoorwayHeight, kRoomWallThickness})))
        .At(0, (kRoomHeight + kDoorwayHeight) / 2, kRoomWallThickness / 2);
    // Two shelves, one above the other, two trophies on each: the narrowest view, a phone's held upright, shows all
    // four whole from where the dolly stops, as large as a sideways one does. The ring rests between them, and the
    // upper shelf clears the tops of the trophies below it.
    constexpr float kShelfWidth = 4, kBesideTheMiddle = 0.9f, kShelvesApart = 1.7f;
    for (const float above : {0.f, kShelvesApart}) {
        BehindTheDoor(room.Add(Box(above == 0 ? "Shelf" : "UpperShelf", kBrown, {kShelfWidth, 0.2f, 1})))
            .At(0, kEyeHeight - 0.75f + above, ShelfZ());
    }
    // The upper shelf holds the first world's first and last finds, the crown and the pear.
    const Vec2 placeOf[] = {{-kBesideTheMiddle, kShelvesApart},
                            {-kBesideTheMiddle, 0},
                            {kBesideTheMiddle, 0},
                            {kBesideTheMiddle, kShelvesApart}};
    Json places = Json::Array();
    for (std::size_t i = 0; i < std::size(trophies); ++i) {
        const std::string name = std::string("Trophy") + trophies[i].first;
        room.Add(TrophyPlace(name, placeOf[i]));
        places.Add(name);
    }
    room.With(Our("TrophyController"), {{"trophies", places}});
    AddRugPicture(bundle);
    room.Add(Rug());
    // Two lanterns hang from the ceiling behind the shelves, seen against it above the back wall: a view held upright
    // shows no side wall, and the ceiling runs bare across it otherwise.
    constexpr float kLanternAside = 1.1f, kLanternHeight = 5.1f, kLanternBehindTheShelf = 1;
    for (const float side : {-1.f, 1.f}) {
        room.Add(SpriteBehindTheDoor("Lantern", "lantern")
                     .At(side * kLanternAside, kLanternHeight, ShelfZ() + kLanternBehindTheShelf)
                     .Scaled(0.9f));
    }
    // The guide floats a metre before the shelves, left of them, at the ring's height: near enough the middle that the
    // sideways tablet's narrower view from where the dolly stops shows it whole, and far enough aside that a view held
    // upright, narrower still, leaves it wholly to one side rather than cut by the screen's edge.
    constexpr Vec3 kGuideBeforeTheShelf{-3.6f, 2.4f, -1};
    Node& figure = room.Add(Figure(kGuideBeforeTheShelf + Vec3{0, 0, ShelfZ()}, true));
    // The fourth edition's Trophy Room guide answers when the child aims at it.
    if (Edition().fourDoors) {
        figure.Layer(kWendleLayer);
        SolidBox(figure, {1, 1.4f, 0.3f});
        figure.With(Our("WendleInteraction"));
    }
    room.Add(SpriteBehindTheDoor("Frame", "frame-0").At(4.5f, kEyeHeight + 1.6f, ShelfZ()).Scaled(1.4f))
        .With(Our("PortraitController"), {{"targetWorld", "World 1"},
                                          {"portraitSprites", List({"frame-0", "frame-1", "frame-2", "frame-3"})},
                                          {"targetPictureFrameSpriteRenderer", ".:SpriteRenderer"},
                                          {"sparkleGO", "Sparkle"}});
    room.Child("Frame")
        .Add(SpriteBehindTheDoor("Sparkle", "sparkles", 2).At(0.4f, 0.4f, -0.05f).Scaled(0.4f))
        .Inactive();
    // Everything in the room is drawn behind the door; past it, all round, in place of the lawn.
    atTheDoor.Add(SkyBehindTheDoor(depthWithoutAr / 2));
    atTheDoor.Add(Portal("TrophyRoom"));
    bundle.AddTemplate(room);
    bundle.AddData("TrophyRoomData", Our("ScriptableObjects.WorldData"),
                   {{"name", "Trophy Room"},
                    {"prefab", "@TrophyRoom"},
                    {"globalWendlePhrasesLst", List({"vo-wendle-great", "vo-wendle-wow"})},
                    {"wendleIntro", "vo-trophy-room-intro"},
                    {"worldIcon", "trophy"},
                    {"analyticsStr", "TrophyRoom"}});
}

/// A door of the hub: its frame, the leaf on its hinge (second child, then its first child's first child, which the
/// game hides once the camera is in the world), the doorway's opening, and the part that a tap on the screen finds. The
/// opening marks the stencil from either side: from the world, the room shows through it.
Node Door(const std::string& name, Color color, std::string_view sign) {
    constexpr float kPost = 0.25f, kPostHeight = 3.6f, kDepth = 0.4f, kLeafHeight = 3.4f;
    // Without AR the door stands on the stage far off, where the lobby waits, and its doorway is as wide as the
    // stage's doorways; in the room it is as narrow as `kDoorway`.
    const auto postX = [](float doorway) { return (doorway + kPost) / 2; };
    const auto lintel = [](float doorway) { return Vec3{doorway + 2 * kPost, 0.3f, kDepth}; };
    Node door(name);
    TriggerBox(door.Layer(kPassageLayer), {3, 4, 2}, {{"center", Vec3{0, 2, 0}}});
    Node& frame = door.Add("Frame");
    frame.Add(Box("PostLeft", color, {kPost, kPostHeight, kDepth})).At(-postX(kDoorway), kPostHeight / 2, 0);
    frame.Add(Box("PostRight", color, {kPost, kPostHeight, kDepth})).At(postX(kDoorway), kPostHeight / 2, 0);
    frame.Add(Box("Lintel", color, lintel(kDoorway))).At(0, kPostHeight, 0);
    frame.Add(WorldSprite("Sign", sign).At(0, 4.2f, -0.25f).Scaled(0.8f));
    // The leaf's own z is up, so its opening turns about the vertical.
    Node& leaf = door.Add("Doorway").Add("Leaf").At(-kDoorway / 2, 0, -0.1f).Rotated(-90, 0, 0);
    leaf.Add(Box("Panel", kBrown, {kDoorway, 0.1f, kLeafHeight})).At(kDoorway / 2, 0, kLeafHeight / 2);
    door.Add("Portal")
        .Add("Opening")
        .Add(Box("Inner", kWhite, {kDoorway, kLeafHeight, kOpeningDepth}, {{"material", "@portal-mask"}}))
        .At(0, 1.75f, kOpeningZ);
    door.Add("DOOR").At(0, 1.8f, 0).Layer(kLobbyLayer);
    TriggerBox(door.Child("DOOR"), {2.6f, kPostHeight, 0.6f});
    const std::string mode = Our("CheckDeviceMode");
    door.With(mode)
        .On(mode, "OnIsNotAR", Call("Frame/PostLeft", "localPosition", Vec3{-postX(kStageDoorway), kPostHeight / 2, 0}))
        .On(mode, "OnIsNotAR", Call("Frame/PostRight", "localPosition", Vec3{postX(kStageDoorway), kPostHeight / 2, 0}))
        .On(mode, "OnIsNotAR", Call("Frame/Lintel", "localScale", lintel(kStageDoorway)))
        .On(mode, "OnIsNotAR", Call("Doorway/Leaf", "localPosition", Vec3{-kStageDoorway / 2, 0, -0.1f}))
        .On(mode, "OnIsNotAR", Call("Leaf/Panel", "localScale", Vec3{kStageDoorway, 0.1f, kLeafHeight}))
        .On(mode, "OnIsNotAR", Call("Leaf/Panel", "localPosition", Vec3{kStageDoorway / 2, 0, kLeafHeight / 2}))
        .On(mode, "OnIsNotAR", Call("Opening/Inner", "localScale", Vec3{kStageDoorway, kLeafHeight, kOpeningDepth}));
    // The leaf swings open towards the child, and stands ajar all the way from the doorway to a room's width away:
    // a phone that steps back from the doorway, as from a door put at the feet, leaves it standing nearly open, and
    // it never swings shut through the phone.
    constexpr float kAjarFrom = 0, kAjarTo = 8.5f;
    // The fourth edition's spawn trigger makes the world by itself, so its doors ask for none.
    Json opening{
        {"door", "Leaf"}, {"portalFX", "PortalFX"}, {"minAjarDistance", kAjarFrom}, {"maxAjarDistance", kAjarTo}};
    if (!Edition().fourDoors) opening.Set("hwst", "WorldSpawn");
    return door.With(Our("DoorOpen"), opening);
}

// A puck beside the door is seen from the far end of the hub's lawn, so it is large, as a finger's tip on a phone's
// screen, and stands above the eye, over the plants down the lawn.
constexpr float kPuckHeight = 1.9f;
constexpr float kPuckSlotZ = -1.5f;
constexpr float kPuckDiameter = 2;
constexpr float kLogoScale = kPuckDiameter * 2 / 3;  // its picture across most of the disc
constexpr float kPuckThickness = 0.05f;

/// A place beside the door where a puck rests, at the puck's height. It shows nothing itself, so that no empty disc
/// looks like a puck to tap, and it reaches no further than the puck's disc: the ring held beside the puck, as on the
/// way past it, chooses nothing.
Node PuckSlot(const std::string& name, float x) {
    constexpr int kAlongZ = 2;  // the capsule's axis, towards the child
    Node slot(name);
    slot.At(x, kPuckHeight, kPuckSlotZ).Layer(kPuckLayer);
    slot.With("CapsuleCollider", {{"radius", kPuckDiameter / 2}, {"height", kPuckDiameter}, {"axis", kAlongZ}});
    return slot.With(Our("PuckSlot"));
}

/// The post under a slot where a puck rests.
Node PuckStand(float x) {
    constexpr float kStandHeight = kPuckHeight - kPuckDiameter / 2 - 0.05f;  // up to just under the puck
    constexpr float kCylinderHeight = 2;                                     // of the primitive, at scale 1
    return Shape("Stand", Primitive::Cylinder, kBrown, {0.35f, kStandHeight / kCylinderHeight, 0.35f})
        .At(x, kStandHeight / 2, kPuckSlotZ);
}

Node Puck(const std::string& name, float x, std::string_view logo) {
    Node puck(name);
    puck.At(x, kPuckHeight, -1.7f);
    puck.Add(Shape("Disc", Primitive::Cylinder, kYellow, {kPuckDiameter, kPuckThickness, kPuckDiameter}))
        .Rotated(90, 0, 0);
    puck.Add(WorldSprite("Logo", logo, 1).At(0, 0, -0.1f).Scaled(kLogoScale));
    return puck;
}

Node HubCanvas() {
    Node canvas = ui::Canvas("HubCanvas", ui::kLandscape, -1);
    canvas.Add(ui::RawImage("TapArea", 10, 10).Stretch().Set("RawImage", {{"color", kClear}}))
        .With(Our("LobbyController"), {{Edition().fourDoors ? "puckController" : "puckHandler", "Pucks"},
                                       {"uiTapArea", "."},
                                       {"lobbyLayerMask", Bit(kLobbyLayer) | Bit(kPuckLayer)}});
    // The lawn is for play on the screen: in the room it would show all round from inside a world.
    canvas.With(Our("CheckDeviceMode")).On(Our("CheckDeviceMode"), "OnIsAR", Call("Lawn", "SetActive", false));
    return canvas;
}

/// A small world of scenery only, behind one of the fourth edition's later doors.
void AddSceneryWorld(Bundle& bundle, const std::string& name, Color ground, std::string_view sight,
                     std::string_view music, std::string_view intro) {
    Node world(name);
    world.With(Our("World.WorldController"));
    MovesOnWithoutAr(world);
    Node& atTheDoor = world.Add(std::string(kAtTheDoor));
    const float depth = GroundEnd(15);
    atTheDoor.Add(GroundBehindTheDoor("Ground", ground, depth / 2));
    atTheDoor.Add(Fence("Fence", kWorldWidth / 2 - kFenceInset, 0, depth - kFenceInset));
    // The sights stand on the ground with their tops a little above the eye, so that a phone held upright and tipped
    // down as the child walks in still shows them whole below the controls at the screen's top.
    constexpr float kSightScale = 1.75f;
    constexpr float kSightHalfHeight = kPictureUnits * kSightScale / 2;
    for (const float x : {-6.f, 0.f, 6.f}) {
        world.Add(
            SpriteBehindTheDoor("Sight", sight).At(x, kSightHalfHeight, FindZ() + std::abs(x) / 2).Scaled(kSightScale));
    }
    // The guide stands in the gap between the middle sight and the left one, a little behind the middle one, so that
    // from anywhere on the way in it is seen beside them, never in front of one.
    world.Add(Figure({-2.8f, 2.4f, FindZ() + 1.5f}, true));
    atTheDoor.Add(SkyBehindTheDoor(depth / 2));
    world.Add(CloudsBehindTheDoor());
    atTheDoor.Add(Portal(name));
    bundle.AddTemplate(world);
    bundle.AddData(name + "Data", Our("ScriptableObjects.WorldData"),
                   {{"name", name},
                    {"template", "@" + name},
                    {"musicName", music},
                    {"globalWendlePhrasesLst", List({"vo-wendle-wow", "vo-wendle-great"})},
                    {"wendleIntro", intro},
                    {"worldIcon", sight},
                    {"analyticsStr", name}});
}

/// One of the carousel's pucks: its lit part first, whose mesh (first child's first child) carries the geometry,
/// albedo and logo materials, and the world's logo.
Node CarouselPuck(const std::string& name, std::string_view logo) {
    Node puck(name);
    Node& lit = puck.Add("Lit");
    lit.Add("Disc")
        .Add(Shape("Mesh", Primitive::Cylinder, kYellow, {kPuckDiameter, kPuckThickness, kPuckDiameter},
                   {{"materials", List({"@puck-geo", "@puck-albedo", "@puck-logo"})}}))
        .Rotated(90, 0, 0);
    puck.Add(WorldSprite("Logo", logo, 1).At(0, 0, -0.1f).Scaled(kLogoScale));
    return puck.Inactive();
}

/// The name under which an edition's content gives a record its template.
std::string_view TemplateKey() { return Edition().fourDoors ? "template" : "prefab"; }

/// One of the hub's triggers across the way to and from the door, on a node at eye height. It stands clear of the
/// floors that the rig walks on, since some of them take any contact. It reaches `depth` along the way, from
/// `reachesFrom` before the node (by default half of it stands to either side), and `width` across it.
Node& WalkInTrigger(Node& node, float depth = 1, float reachesFrom = 0.5f, float width = 10) {
    constexpr float kBottom = 0.1f;
    constexpr float kHeight = 4;
    return TriggerBox(node, {width, kHeight, depth},
                      {{"center", Vec3{0, kBottom + kHeight / 2 - kEyeHeight, depth / 2 - reachesFrom}}});
}

/// What every hub has: its lawn, the place where a world is made, the portal's sparkle, the spawn, kill and
/// world-enter triggers, and the slots beside the door. `spawnVolume` gives the spawn trigger a volume of its own, just
/// past the door.
Node HubGrounds(bool spawnVolume) {
    // The toggle of two pucks rests on the right slot only; the carousel fills both.
    const bool pucksOnBothSlots = Edition().fourDoors;
    Node hub("Hub");
    hub.With(Our("World.WorldController"));
    hub.With("IgnoredLayers", {{"first", kPassageLayer}, {"second", kWorldEnterLayer}});
    // What stands round the door on the hub's side: the lawn's scenery and the posts of the pucks. It is the stage
    // without AR, which hides while a world stands; in AR it would stand in the room, and show from inside a world.
    Node& lawn = hub.Add("Lawn");
    for (const float x : {-7.f, 7.f}) lawn.Add(WorldSprite("Tree", "tree").At(x, 2.5f, 4).Scaled(4));
    lawn.Add(WorldSprite("Flowers", "frame-2").At(-4, 0.6f, -4));
    // Sprouts and flowers down the lawn to the camera, off the way to the door: held upright, the view stands level
    // with the lawn over the lower half of the screen. The nearest is far enough that a phone held upright shows it
    // whole, and that held sideways it stands above the door's hint; the farthest stands out beside the puck.
    struct Plant {
        std::string_view sprite;
        Vec3 at;
    };
    constexpr Plant kPlantsToTheCamera[] = {{"frame-1", {5.5f, 0.5f, -6}},
                                            {"frame-2", {-2, 0.6f, -10}},
                                            {"frame-1", {2, 0.5f, -12}},
                                            {"frame-2", {0.9f, 0.6f, -13}}};
    for (const Plant& plant : kPlantsToTheCamera) lawn.Add(WorldSprite("Flowers", plant.sprite).At(plant.at));
    if (pucksOnBothSlots) lawn.Add(PuckStand(-3));
    lawn.Add(PuckStand(3));
    hub.Add("WorldContainer");
    hub.Add("PortalFX").Inactive().Add(WorldSprite("Sparkles", "sparkles", 2).At(0, 3.9f, -0.3f).Scaled(0.8f));
    Node& spawn = hub.Add("WorldSpawn").Layer(kPassageLayer);
    // Its volume begins at the door's plane, so that a phone walked through meets it before its view crosses the
    // plane: the world then stands behind the doorway, and no second of the room past the door shows first. It is as
    // wide as the door, so that a phone carried past the door's side makes no world in the room behind it, which the
    // walk back out would not take away before the walk in through the doorway.
    constexpr float kAsWideAsTheDoor = kDoorway + 0.8f;
    if (spawnVolume) WalkInTrigger(spawn.At(0, kEyeHeight, 0), 1, 0, kAsWideAsTheDoor);
    spawn.With(Our("HubWorldSpawnTrigger"),
               {{"hubDoors", "Hub"}, {"hubWorldKillTrigger", "KillTrigger"}, {"lobbyGO", "Lawn"}});
    // Near enough behind the door that a phone walked back out of a world in the room reaches it wherever the door
    // was put, and clear of the portal's volume.
    constexpr float kLeftBehindTheDoor = 5;
    Node& kill = hub.Add("KillTrigger").At(0, kEyeHeight, -kLeftBehindTheDoor).Inactive();
    WalkInTrigger(kill);
    kill.With(Our("HubWorldKillTrigger"), {{"hubDoors", "Hub"}, {"portalFX", "PortalFX"}, {"lobbyGO", "Lawn"}});
    // It reaches from just past the door's plane, where a phone carried through the doorway of a small room meets it,
    // to beyond the world's portal, which a camera carried far in one stalling frame still meets. It waits for the
    // world: a phone carried round beside the door, into the room behind it, meets no world there to start.
    constexpr float kPastThePlane = 0.6f;
    constexpr float kBeyondThePortal = kPortalReach + 1.2f;
    Node& enter = hub.Add("WorldEnter").At(0, kEyeHeight, kPastThePlane).Layer(kWorldEnterLayer).Inactive();
    WalkInTrigger(enter, kBeyondThePortal - kPastThePlane, 0);
    enter.With(Our("WorldEnterTrigger"), {{"hubDoors", "Hub"}});
    hub.Child("WorldSpawn").On(Our("HubWorldSpawnTrigger"), "OnWorldCreate", Call("WorldEnter", "SetActive", true));
    hub.Child("KillTrigger").On(Our("HubWorldKillTrigger"), "OnWorldDestroyed", Call("WorldEnter", "SetActive", false));
    // The slots go with the pucks while a world stands: a tap or the ring there then changes no door before it.
    hub.Add("Pucks").Holding({PuckSlot("LEFT_SLOT", -3), PuckSlot("RIGHT_SLOT", 3)});
    return hub;
}

/// Gives the hub its guide, the lobby's canvas and its choice of doors, with the edition's own fields of that choice
/// (`choice`: the doors, their worlds, the pucks, the first door), and adds it with its record.
void AddHubTemplate(Bundle& bundle, Node hub, const Json& choice) {
    // Where a carousel puts a puck left of the door too, the guide hovers above it, clear of its picture: further
    // aside it would leave the narrow view held upright.
    constexpr Vec3 kGuideBesideTheDoor{-3.5f, 2.4f, -2}, kGuideAboveTheLeftPuck{-3.5f, 4.1f, -2};
    hub.Child("Lawn").Add(Figure(Edition().fourDoors ? kGuideAboveTheLeftPuck : kGuideBesideTheDoor));
    hub.Add(HubCanvas());
    hub.With(Our("HubDoors"), Json{{"worldContainer", "WorldContainer"},
                                   {"worldPlaceTrigger", "WorldSpawn"},
                                   {"portalFX", "PortalFX"},
                                   {"pucksGO", "Pucks"}}
                                  .Merge(choice));
    bundle.AddTemplate(hub);
    Json record{{"name", "Hub"}, {"aRPinImage", "door"}, {"worldIcon", "door"}};
    record.Set(TemplateKey(), "@Hub");
    bundle.AddData("HubData", Our("ScriptableObjects.WorldData"), record);
}

/// The fourth edition's hub: four doors of which one shows, pucks to step between them, and a spawn trigger just past
/// the door that makes and starts the world.
void AddFourDoorHub(Bundle& bundle) {
    AddMaterial(bundle, "puck-geo", "Lit", {{"_Color", kYellow}});
    AddMaterial(bundle, "puck-albedo", "Lit", {{"_Color", kOrange}});
    AddMaterial(bundle, "puck-logo", "Lit", {{"_Color", kWhite}});
    Node hub = HubGrounds(true);
    const struct {
        const char* door;
        Color color;
        const char* sign;
        const char* puck;
    } doors[] = {{"TrophyDoor", kYellow, "trophy", "TrophyPuck"},
                 {"WorldDoor", kTeal, "tree", "WorldPuck"},
                 {"OceanDoor", kBlue, "fish", "OceanPuck"},
                 {"SnowDoor", kWhite, "snowman", "SnowPuck"}};
    Json doorList = Json::Array();
    Json puckList = Json::Array();
    Node& pucks = hub.Child("Pucks");
    for (const auto& [door, color, sign, puck] : doors) {
        hub.Add(Door(door, color, sign)).Inactive();
        doorList.Add(door);
        pucks.Add(CarouselPuck(puck, sign));
        puckList.Add(puck);
    }
    for (const auto& [hint, x] : {std::pair{"LeftHint", -3.f}, std::pair{"RightHint", 3.f}}) {
        hub.Add(WorldSprite(hint, "sparkles", 2).At(x, 2.4f, -1.8f).Scaled(0.7f)).Inactive();
    }
    pucks.With(Our("PuckController"), {{"hubDoors", "Hub"},
                                       {"leftSlot", "LEFT_SLOT"},
                                       {"rightSlot", "RIGHT_SLOT"},
                                       {"leftParticleFX", "LeftHint"},
                                       {"rightParticleFX", "RightHint"},
                                       {"puckLst", puckList}});
    AddHubTemplate(bundle, std::move(hub),
                   {{"doorGOs", doorList},
                    {"worldGOs", List({"@TrophyRoomData", "@World1Data", "@OceanData", "@SnowData"})},
                    {"puckController", "Pucks"},
                    {"index", 0}});
}

}  // namespace

Node Fence(std::string name, float halfWidth, float fromZ, float toZ) {
    constexpr float kThickness = 1;
    constexpr float kHeight = 4;
    const auto wall = [](std::string wallName, Vec3 centre, Vec3 size) {
        Node node(std::move(wallName));
        node.At(centre);
        SolidBox(node, size);
        return node;
    };
    Node fence(std::move(name));
    const float length = toZ - fromZ;
    const float middle = (fromZ + toZ) / 2;
    fence.Add(wall("Floor", {0, -kThickness / 2, middle}, {2 * halfWidth, kThickness, length}));
    for (const float side : {-1.f, 1.f}) {
        fence.Add(wall(side < 0 ? "Left" : "Right", {side * (halfWidth + kThickness / 2), kHeight / 2, middle},
                       {kThickness, kHeight, length + 2 * kThickness}));
    }
    for (const float end : {fromZ, toZ}) {
        if (end != 0) {
            const float outwards = end == fromZ ? -1.f : 1.f;
            fence.Add(
                wall("End", {0, kHeight / 2, end + outwards * kThickness / 2}, {2 * halfWidth, kHeight, kThickness}));
            continue;
        }
        // Along the door's plane, either side of the doorway, as wide as the door shows it on the stage.
        const float piece = halfWidth - kStageDoorway / 2;
        for (const float side : {-1.f, 1.f}) {
            fence.Add(wall("DoorSide", {side * (kStageDoorway / 2 + piece / 2), kHeight / 2, 0},
                           {piece, kHeight, kThickness}));
        }
    }
    return fence;
}

/// The clouds hang large in the sky, up to seven times an emoji's pixels on a tablet: theirs is drawn in shapes, at
/// four times an emoji's pixels, and stands as large as one in the world. Puffs over a wide foot, white over the pale
/// grey of their undersides.
constexpr int kEmojiPixels = 128, kCloudPixels = 4 * kEmojiPixels;
Picture CloudPicture() {
    constexpr Color kUnderside = Color::Hex(0xC3D2DC), kPuff = Color::Hex(0xEEF2F6);
    constexpr Vec2 kShadowBelow{0, -24};
    Picture cloud(kCloudPixels, kCloudPixels);
    for (const auto& [offset, color] : {std::pair{kShadowBelow, kUnderside}, std::pair{Vec2{}, kPuff}}) {
        cloud.Ellipse(Vec2{0, -70} + offset, {470, 170}, color)
            .Disc(Vec2{-125, -15} + offset, 95, color)
            .Disc(Vec2{35, 45} + offset, 130, color)
            .Disc(Vec2{165, -35} + offset, 85, color);
    }
    return cloud;
}

/// A curved outline from `from` to `to` that bends towards `bend`, without its last point, so that such curves join
/// into one polygon.
void Curve(std::vector<Vec2>& outline, Vec2 from, Vec2 bend, Vec2 to) {
    constexpr int kSteps = 12;
    for (int i = 0; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        outline.push_back(from * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + to * (t * t));
    }
}

/// A leaf from its foot to its tip, as wide as `width` of its length at its middle.
std::vector<Vec2> Leaf(Vec2 foot, Vec2 tip, float width) {
    const Vec2 along = tip - foot, across = Vec2{-along.y, along.x} * width, middle = (foot + tip) * 0.5f;
    std::vector<Vec2> leaf;
    Curve(leaf, foot, middle + across, tip);
    Curve(leaf, tip, middle - across, foot);
    return leaf;
}

/// The finds up close, drawn at the size that they are seen, not an emoji, whose small glyph grew soft when a find
/// or its trophy was held up to the camera. Each is `kCloseLookPixels` across, laid out 512 across with its middle at
/// (0, 0).
constexpr Color kLeafGreen = Color::Hex(0x4CAF50), kStem = Color::Hex(0x6D4C41);

Picture AppleCloseLook() {
    constexpr Color kRedApple = Color::Hex(0xE53935), kShine = Color::Hex(0xFF8A80);
    Picture apple(kCloseLookPixels, kCloseLookPixels);
    // Two shoulders over a round bottom, a dip between them where the stem grows.
    apple.Disc({-78, -10}, 160, kRedApple).Disc({78, -10}, 160, kRedApple).Ellipse({0, -90}, {330, 300}, kRedApple);
    apple.Ellipse({-100, 50}, {60, 110}, kShine.WithAlpha(0.7f));
    apple.Line({{0, 120}, {8, 170}, {24, 216}}, kStem, 22);
    apple.Polygon(Leaf({22, 176}, {150, 232}, 0.3f), kLeafGreen);
    return apple;
}

Picture CrownCloseLook() {
    constexpr Color kGold = Color::Hex(0xFFC107), kDarkGold = Color::Hex(0xE0A000), kRuby = Color::Hex(0xE53935),
                    kSapphire = Color::Hex(0x1E88E5);
    Picture crown(kCloseLookPixels, kCloseLookPixels);
    // Five points over a band, a ball on each point's tip and jewels along the band.
    crown.Polygon(
        {{-220, -150}, {-236, 150}, {-120, 10}, {-60, 170}, {0, 30}, {60, 170}, {120, 10}, {236, 150}, {220, -150}},
        kGold);
    crown.Box({0, -150}, {460, 80}, kDarkGold, 18);
    for (const Vec2 tip : {Vec2{-236, 150}, Vec2{-60, 170}, Vec2{60, 170}, Vec2{236, 150}}) crown.Disc(tip, 26, kGold);
    crown.Disc({0, 40}, 26, kRuby);
    for (const float x : {-150.f, 0.f, 150.f}) crown.Disc({x, -150}, 24, x == 0 ? kRuby : kSapphire);
    return crown;
}

Picture ShellCloseLook() {
    constexpr Color kShellPink = Color::Hex(0xF8B195), kRidge = Color::Hex(0xE07A5F);
    constexpr Vec2 kHinge{0, -190};
    constexpr float kReach = 380;
    constexpr int kRidges = 7;
    Picture shell(kCloseLookPixels, kCloseLookPixels);
    // A fan from its hinge, scalloped along its rim, with a ridge along each of its folds.
    std::vector<Vec2> fan{kHinge};
    const auto rim = [&](float t) {
        const float angle = 0.22f + t * 2.7f;  // from low right round to low left
        return kHinge + Vec2{std::cos(angle), std::sin(angle)} * kReach;
    };
    for (int i = 0; i < kRidges; ++i) {
        const float t0 = static_cast<float>(i) / kRidges, t1 = static_cast<float>(i + 1) / kRidges;
        const Vec2 from = rim(t0), to = rim(t1), bulge = kHinge + (rim((t0 + t1) / 2) - kHinge) * 1.1f;
        Curve(fan, from, bulge, to);
    }
    fan.push_back(rim(1));
    shell.Polygon(fan, kShellPink);
    for (int i = 1; i < kRidges; ++i)
        shell.Line({kHinge, kHinge + (rim(float(i) / kRidges) - kHinge) * 0.94f}, kRidge, 10);
    shell.Polygon({{-70, -230}, {70, -230}, {40, -170}, {-40, -170}}, kShellPink);
    return shell;
}

Picture PearCloseLook() {
    constexpr Color kPearGreen = Color::Hex(0xC0CA33), kBlush = Color::Hex(0xF4A261);
    Picture pear(kCloseLookPixels, kCloseLookPixels);
    // A narrow top over a round bottom, joined along the pear's waist.
    pear.Disc({0, -90}, 150, kPearGreen).Disc({0, 90}, 90, kPearGreen);
    pear.Polygon({{-90, 90}, {90, 90}, {140, -40}, {-140, -40}}, kPearGreen);
    pear.Disc({70, -120}, 50, kBlush.WithAlpha(0.5f));
    pear.Line({{0, 170}, {6, 210}, {22, 240}}, kStem, 20);
    pear.Polygon(Leaf({14, 210}, {130, 236}, 0.3f), kLeafGreen);
    return pear;
}

/// The guide, drawn at the size that its picture slides in at the screen's side rather than as an emoji, whose small
/// glyph grew soft there: a fairy flying with her wand held up, her wings behind her. Laid out 512 across with its
/// middle at (0, 0), as the finds up close are.
constexpr int kGuidePixels = 512;
Picture GuidePicture() {
    constexpr Color kWing = Color::Hex(0x80DEEA), kWingEdge = Color::Hex(0x4DB6C8), kSkin = Color::Hex(0xFFCC99),
                    kHair = Color::Hex(0xE65100), kDress = Color::Hex(0xFF7043), kWand = Color::Hex(0xB8860B),
                    kSpark = Color::Hex(0xFFD54F), kEyes = Color::Hex(0x3E2723), kCheek = Color::Hex(0xFF8A80);
    Picture guide(kGuidePixels, kGuidePixels);
    // Two wings on each side, from her shoulders, behind her: opaque, so that her outline stays crisp.
    for (const float side : {-1.f, 1.f}) {
        guide.Polygon(Leaf({side * 6, 40}, {side * 190, 200}, 0.3f), kWingEdge);
        guide.Polygon(Leaf({side * 10, 44}, {side * 178, 188}, 0.24f), kWing);
        guide.Polygon(Leaf({side * 6, 20}, {side * 150, -70}, 0.3f), kWingEdge);
        guide.Polygon(Leaf({side * 10, 22}, {side * 140, -62}, 0.24f), kWing);
    }
    // Legs kicked back as she flies, and arms: one low, one holding the wand up.
    guide.Line({{-22, -100}, {-40, -170}, {-70, -220}}, kSkin, 30)
        .Line({{22, -100}, {34, -180}, {30, -236}}, kSkin, 30);
    guide.Line({{-38, 36}, {-88, -6}, {-120, -40}}, kSkin, 26).Line({{38, 36}, {96, 70}, {128, 104}}, kSkin, 26);
    guide.Line({{126, 100}, {176, 196}}, kWand, 14).Star({182, 206}, 46, kSpark);
    // Her dress, flaring from the shoulders to its hem.
    guide.Polygon({{-44, 48}, {44, 48}, {96, -112}, {-96, -112}}, kDress).Box({0, 44}, {96, 30}, kDress, 14);
    // Her head under red hair tied up at the back.
    guide.Disc({-40, 156}, 44, kHair).Disc({-6, 116}, 74, kHair);
    guide.Disc({4, 108}, 60, kSkin);
    guide.Ellipse({-6, 160}, {130, 56}, kHair);
    guide.Disc({-18, 110}, 8, kEyes).Disc({26, 110}, 8, kEyes);
    guide.Disc({-30, 88}, 12, kCheek).Disc({40, 88}, 12, kCheek);
    guide.Line({{-8, 78}, {4, 70}, {16, 78}}, kEyes, 6);
    return guide;
}

/// The sprout and the tulip that stand down the hub's lawn and hang in the Trophy Room's frame, drawn at the size that
/// the nearest shows on a tablet rather than as emoji, whose small glyphs grew soft there. Each stands on the foot of
/// its picture, laid out 512 across, as the emoji did.
constexpr int kPlantPixels = 512;
constexpr Color kSproutGreen = Color::Hex(0x8BC34A), kSproutVein = Color::Hex(0xC5E1A5),
                kPlantStem = Color::Hex(0x689F38);

Picture SproutPicture() {
    Picture sprout(kPlantPixels, kPlantPixels);
    sprout.Line({{0, -236}, {-8, -120}, {0, 30}}, kPlantStem, 30);
    // Two leaves opening from the top of the stem, the right one higher.
    sprout.Polygon(Leaf({0, 24}, {-220, 120}, 0.34f), kSproutGreen).Line({{-10, 30}, {-150, 96}}, kSproutVein, 10);
    sprout.Polygon(Leaf({0, 36}, {210, 210}, 0.34f), kSproutGreen).Line({{10, 44}, {140, 150}}, kSproutVein, 10);
    return sprout;
}

Picture TulipPicture() {
    constexpr Color kPetal = Color::Hex(0xF48FB1), kInnerPetal = Color::Hex(0xEC407A);
    Picture tulip(kPlantPixels, kPlantPixels);
    tulip.Line({{0, -236}, {6, -100}, {0, 40}}, kPlantStem, 24);
    tulip.Polygon(Leaf({0, -230}, {-170, -10}, 0.28f), kSproutGreen)
        .Polygon(Leaf({4, -220}, {160, 0}, 0.28f), kSproutGreen);
    // A cup of petals, their three tips pointing up.
    tulip.Ellipse({0, 110}, {230, 230}, kPetal);
    tulip.Polygon({{-115, 110}, {-96, 236}, {-20, 170}}, kPetal).Polygon({{115, 110}, {96, 236}, {20, 170}}, kPetal);
    tulip.Polygon({{-52, 150}, {0, 240}, {52, 150}, {0, 60}}, kInnerPetal);
    return tulip;
}

/// A daisy seen from above, `size` across: white petals round a yellow heart.
void DrawDaisy(Picture& picture, Vec2 at, float size) {
    constexpr Color kPetal = Color::Hex(0xFFFDE7), kPetalShade = Color::Hex(0xE0E0E0), kHeart = Color::Hex(0xFFC107);
    constexpr int kPetals = 10;
    const float reach = size * 0.48f;
    for (int i = 0; i < kPetals; ++i) {
        const float angle = 2 * engine::Math::kPi * static_cast<float>(i) / kPetals;
        const Vec2 tip = at + Vec2{std::cos(angle), std::sin(angle)} * reach;
        picture.Polygon(Leaf(at, tip, 0.2f), kPetalShade).Polygon(Leaf(at, at + (tip - at) * 0.94f, 0.16f), kPetal);
    }
    picture.Disc(at, size * 0.15f, kHeart);
}

/// A cherry blossom seen from above, `size` across: five round pink petals round a darker heart.
void DrawBlossom(Picture& picture, Vec2 at, float size) {
    constexpr Color kPetal = Color::Hex(0xF8BBD0), kPetalEdge = Color::Hex(0xF48FB1), kHeart = Color::Hex(0xD81B60);
    constexpr int kPetals = 5;
    for (int i = 0; i < kPetals; ++i) {
        const float angle = 2 * engine::Math::kPi * static_cast<float>(i) / kPetals + engine::Math::kPi / 2;
        const Vec2 middle = at + Vec2{std::cos(angle), std::sin(angle)} * (size * 0.26f);
        picture.Disc(middle, size * 0.22f, kPetalEdge).Disc(middle, size * 0.19f, kPetal);
    }
    picture.Disc(at, size * 0.1f, kHeart);
}

/// The patch is laid out 256 across and drawn three times as large, so that the nearest patches, lying at the view's
/// feet, are drawn at most about twice their pixels on a tablet.
constexpr float kPatchLayout = 256, kPatchDrawn = 3;
constexpr int kPatchPixels = static_cast<int>(kPatchLayout * kPatchDrawn);

void AddFlowerPatchPicture(Bundle& bundle) {
    enum class Kind { Daisy, Tulip, Sprout, Blossom };
    struct Flower {
        Kind kind;
        Vec2 at;
        float size;
    };
    constexpr Flower kFlowers[] = {{Kind::Daisy, {-70, 60}, 64},   {Kind::Tulip, {40, 80}, 70},
                                   {Kind::Sprout, {-20, -10}, 60}, {Kind::Blossom, {75, -30}, 64},
                                   {Kind::Daisy, {-80, -75}, 56},  {Kind::Sprout, {20, -85}, 56}};
    const Picture tulip = TulipPicture(), sprout = SproutPicture();
    Picture patch(kPatchPixels, kPatchPixels);
    for (const Flower& flower : kFlowers) {
        const Vec2 at = flower.at * kPatchDrawn;
        const float size = flower.size * kPatchDrawn, scale = size / kPlantPixels;
        switch (flower.kind) {
            case Kind::Tulip: patch.Draw(tulip, at, {scale, scale}); break;
            case Kind::Sprout: patch.Draw(sprout, at, {scale, scale}); break;
            case Kind::Daisy: DrawDaisy(patch, at, size); break;
            case Kind::Blossom: DrawBlossom(patch, at, size); break;
        }
    }
    bundle.Add(std::string(kFlowerPatch), patch, {{"pixelsPerUnit", kPixelsPerUnit * kPatchDrawn}});
}

/// The Trophy Room's lanterns, drawn at the size that a tablet held upright shows them rather than as an emoji, whose
/// small glyph grew soft there: a red paper lantern, ribbed round, glowing in its middle, capped and tasselled.
constexpr int kLanternPixels = 512;
Picture LanternPicture() {
    constexpr Color kPaper = Color::Hex(0xE53935), kGlow = Color::Hex(0xFF7043), kHeart = Color::Hex(0xFFB74D),
                    kRib = Color::Hex(0xB71C1C), kCap = Color::Hex(0x5D4037), kTassel = Color::Hex(0xFFC107);
    constexpr Vec2 kBody{340, 360};
    Picture lantern(kLanternPixels, kLanternPixels);
    lantern.Line({{0, 250}, {0, 200}}, kCap, 12).Line({{0, -206}, {0, -250}}, kTassel, 16);
    lantern.Ellipse({}, kBody, kPaper).Ellipse({}, {200, 300}, kGlow).Ellipse({}, {100, 230}, kHeart);
    // Its ribs, bowed a little as they run round it.
    for (const float y : {-120.f, -60.f, 0.f, 60.f, 120.f}) {
        const float across = kBody.x / 2 * std::sqrt(1 - (2 * y / kBody.y) * (2 * y / kBody.y)) - 6;
        lantern.Line({{-across, y}, {0, y - 12}, {across, y}}, kRib, 8);
    }
    lantern.Box({0, 186}, {150, 44}, kCap, 10).Box({0, -186}, {150, 44}, kCap, 10);
    return lantern;
}

/// The pines beside the hub's lawn and round World 1, drawn at the size that a tablet shows the nearest rather than as
/// an emoji, whose small glyph grew soft there: three tiers of boughs, each darker below its edge, on a brown trunk.
constexpr int kPinePixels = 512;
Picture PinePicture() {
    constexpr Color kBough = Color::Hex(0x2E9E48), kShade = Color::Hex(0x1B7A34), kTrunk = Color::Hex(0x795548);
    Picture pine(kPinePixels, kPinePixels);
    pine.Box({0, -200}, {64, 100}, kTrunk, 12);
    const struct {
        float base, top, half;
    } tiers[] = {{-170, 20, 200}, {-70, 130, 160}, {30, 244, 118}};
    for (const auto& tier : tiers) {
        pine.Polygon({{-tier.half, tier.base}, {0, tier.top}, {tier.half, tier.base}}, kShade);
        pine.Polygon({{-tier.half + 18, tier.base + 22}, {0, tier.top}, {tier.half - 18, tier.base + 22}}, kBough);
    }
    return pine;
}

/// The fourth edition's worlds of scenery show these as their sights, their doors' signs and their pucks' logos, drawn
/// rather than as emoji, whose small glyphs grew soft as a child walked up to the sights: a picture as large as a
/// tablet shows a sight at the fence before it. Each is laid out 512 across with its middle at (0, 0), as the emoji
/// filled its square.
constexpr int kSightPixels = 1024;

/// A snowman of two snowballs, edged in blue-grey so that it reads on the snow: coal eyes and buttons, a carrot
/// nose, twig arms and a black hat with a red band.
Picture SnowmanPicture() {
    constexpr Color kSnow = Color::Hex(0xF5F7F8), kSnowEdge = Color::Hex(0x90A4AE), kCoal = Color::Hex(0x263238),
                    kCarrot = Color::Hex(0xFF8F00), kTwig = Color::Hex(0x5D4037), kHat = Color::Hex(0x37474F),
                    kBand = Color::Hex(0xD32F2F);
    const Sketch at = Sketch::For(kSightPixels);
    Picture snowman(kSightPixels, kSightPixels);
    for (const float side : {-1.f, 1.f}) {
        snowman.Line({at(side * 100, -40), at(side * 215, 50)}, kTwig, at(14))
            .Line({at(side * 175, 15), at(side * 185, 85)}, kTwig, at(12));
    }
    snowman.Disc(at(0, -112), at(138), kSnowEdge).Disc(at(0, -112), at(126), kSnow);
    snowman.Disc(at(0, 50), at(88), kSnowEdge).Disc(at(0, 50), at(77), kSnow);
    for (const float y : {-60.f, -112.f, -164.f}) snowman.Disc(at(0, y), at(13), kCoal);
    for (const float x : {-30.f, 30.f}) snowman.Disc(at(x, 70), at(11), kCoal);
    snowman.Polygon({at(0, 58), at(0, 40), at(62, 46)}, kCarrot);
    for (const Vec2 dot : {Vec2{-34, 26}, Vec2{-17, 16}, Vec2{0, 13}, Vec2{17, 16}, Vec2{34, 26}})
        snowman.Disc(at(dot.x, dot.y), at(5), kCoal);
    snowman.Box(at(0, 132), Vec2{at(200), at(26)}, kHat, at(10))
        .Box(at(0, 190), Vec2{at(126), at(112)}, kHat, at(10))
        .Box(at(0, 152), Vec2{at(126), at(22)}, kBand);
    return snowman;
}

/// A tropical fish swimming left: a yellow body edged in orange, with blue stripes, fins and tail, and a round eye.
Picture FishPicture() {
    constexpr Color kBody = Color::Hex(0xFFCA28), kBodyEdge = Color::Hex(0xF57C00), kFin = Color::Hex(0x1E88E5),
                    kFinEdge = Color::Hex(0x0D47A1), kStripe = Color::Hex(0x1565C0);
    const Sketch at = Sketch::For(kSightPixels);
    Picture fish(kSightPixels, kSightPixels);
    const auto fin = [&](std::vector<Vec2> corners) {
        std::vector<Vec2> points;
        for (const Vec2 corner : corners) points.push_back(at(corner.x, corner.y));
        fish.Polygon(points, kFinEdge);
        // The same fin a little inside its edge.
        Vec2 middle{};
        for (const Vec2 point : points) middle = middle + point / static_cast<float>(points.size());
        for (Vec2& point : points) point = middle + (point - middle) * 0.85f;
        fish.Polygon(points, kFin);
    };
    fin({{110, 0}, {240, 120}, {205, 0}, {240, -120}});
    fin({{-70, 80}, {20, 175}, {95, 70}});
    fin({{-20, -85}, {40, -150}, {75, -75}});
    fish.Ellipse(at(-20, 0), Vec2{at(350), at(240)}, kBodyEdge).Ellipse(at(-20, 0), Vec2{at(326), at(216)}, kBody);
    fish.Polygon({at(18, -92), at(58, -84), at(58, 84), at(18, 92)}, kStripe)
        .Polygon({at(-66, -100), at(-32, -104), at(-32, 104), at(-66, 100)}, kStripe);
    fish.Disc(at(-120, 25), at(28), kWhite).Disc(at(-128, 25), at(14), kInk);
    return fish;
}

/// World 1's bushes and balloon, drawn at the size that a tablet shows them from the view rather than as emoji, whose
/// small glyphs grew soft there. Each is laid out 512 across with its middle at (0, 0), as the emoji filled its square.
constexpr int kHidingPlacePixels = 512;

/// A round leafy bush on a short trunk: clumps of leaves, each darker below its edge, with a few lighter ones on top.
Picture BushPicture() {
    constexpr Color kLeaves = Color::Hex(0x43A047), kShade = Color::Hex(0x2E7D32), kLight = Color::Hex(0x66BB6A),
                    kTrunk = Color::Hex(0x795548);
    Picture bush(kHidingPlacePixels, kHidingPlacePixels);
    bush.Box({0, -170}, {70, 150}, kTrunk, 14);
    const struct {
        Vec2 at;
        float radius;
    } clumps[] = {{{-130, -40}, 110}, {{130, -40}, 110}, {{0, -70}, 120},
                  {{-80, 80}, 120},   {{80, 80}, 120},   {{0, 150}, 100}};
    for (const auto& clump : clumps) bush.Disc(clump.at + Vec2{0, -14}, clump.radius, kShade);
    for (const auto& clump : clumps) bush.Disc(clump.at, clump.radius - 8, kLeaves);
    for (const Vec2 at : {Vec2{-70, 110}, Vec2{50, 170}, Vec2{110, 70}}) bush.Disc(at, 34, kLight);
    return bush;
}

/// A red balloon on its string, shining at its shoulder, tied at its knot.
Picture BalloonPicture() {
    constexpr Color kRubber = Color::Hex(0xE53935), kShine = Color::Hex(0xFF8A80), kKnot = Color::Hex(0xC62828),
                    kString = Color::Hex(0x757575);
    Picture balloon(kHidingPlacePixels, kHidingPlacePixels);
    balloon.Line({{0, -96}, {-24, -150}, {14, -200}, {-10, -250}}, kString, 6);
    balloon.Ellipse({0, 70}, {300, 350}, kRubber);
    balloon.Polygon({{-22, -116}, {22, -116}, {0, -96}}, kKnot);
    balloon.Ellipse({-70, 140}, {56, 110}, kShine.WithAlpha(0.8f));
    return balloon;
}

/// A trophy not found yet stands on its shelf as a padlock, drawn as the hiding places are: a gold body with its
/// keyhole under a grey shackle.
Picture LockPicture() {
    constexpr Color kShackle = Color::Hex(0x90A4AE), kBody = Color::Hex(0xFFC107), kShade = Color::Hex(0xE0A000),
                    kKeyhole = Color::Hex(0x4E342E);
    Picture lock(kHidingPlacePixels, kHidingPlacePixels);
    lock.Line({{-110, -20}, {-110, 110}, {-80, 180}, {0, 210}, {80, 180}, {110, 110}, {110, -20}}, kShackle, 44);
    lock.Box({0, -110}, {340, 260}, kShade, 40).Box({0, -100}, {320, 240}, kBody, 36);
    lock.Disc({0, -70}, 34, kKeyhole).Polygon({{-20, -80}, {20, -80}, {34, -170}, {-34, -170}}, kKeyhole);
    return lock;
}

/// The spotlight behind a trophy up close: a pale round glow, rimmed in gold, drawn at the size that it is seen.
Picture SpotlightPicture() {
    constexpr Color kRim = Color::Hex(0xFFC107), kGlow = Color::Hex(0xFFF3C4), kHeart = Color::Hex(0xFFFBE8);
    Picture spotlight(kCloseLookPixels, kCloseLookPixels);
    spotlight.Disc({}, 250, kRim).Disc({}, 232, kGlow).Disc({}, 150, kHeart);
    return spotlight;
}

void AddPictures(Bundle& bundle) {
    const std::pair<const char*, const char*> emoji[] = {
        {"door", "🚪"},     {"camera", "📷"},   {"star", "⭐"},      {"trophy", "🏆"},  {"hand", "👆"},
        {"sparkles", "✨"}, {"pause", "⏸️"},     {"frame-0", "🖼️"},   {"frame-3", "🌻"}, {"grab", "✋"},
        {"play", "▶️"},      {"sound-on", "🔊"}, {"sound-off", "🔇"}, {"again", "🔄"},
    };
    if (Edition().fourDoors) {
        const float sightPixelsPerUnit = kPixelsPerUnit * kSightPixels / kEmojiPixels;
        bundle.Add("fish", FishPicture(), {{"pixelsPerUnit", sightPixelsPerUnit}})
            .Add("snowman", SnowmanPicture(), {{"pixelsPerUnit", sightPixelsPerUnit}});
    }
    for (const auto& [name, glyph] : emoji) bundle.Add(name, Emoji(glyph));
    bundle.Add("cloud", CloudPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kCloudPixels / kEmojiPixels}});
    // As large in a world as the emoji that each stands for.
    bundle.Add("wendle", GuidePicture(), {{"pixelsPerUnit", kPixelsPerUnit * kGuidePixels / kEmojiPixels}});
    bundle.Add("frame-1", SproutPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kPlantPixels / kEmojiPixels}});
    bundle.Add("frame-2", TulipPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kPlantPixels / kEmojiPixels}});
    bundle.Add(std::string(kSpotlight), SpotlightPicture());
    bundle.Add("tree", PinePicture(), {{"pixelsPerUnit", kPixelsPerUnit * kPinePixels / kEmojiPixels}});
    bundle.Add("lantern", LanternPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kLanternPixels / kEmojiPixels}});
    bundle.Add("bush", BushPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kHidingPlacePixels / kEmojiPixels}});
    bundle.Add("balloon", BalloonPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kHidingPlacePixels / kEmojiPixels}});
    bundle.Add("lock", LockPicture(), {{"pixelsPerUnit", kPixelsPerUnit * kHidingPlacePixels / kEmojiPixels}});
    // A find in plain sight and a trophy on its shelf are its close look's drawing, as large in a world as the emoji
    // that each once was, so that they stay sharp from the view too. The tray shows what is still to find darkened.
    const struct {
        const char* name;
        Picture closeLook;
    } finds[] = {{"crown", CrownCloseLook()},
                 {"apple", AppleCloseLook()},
                 {"shell", ShellCloseLook()},
                 {"pear", PearCloseLook()}};
    const Json asLargeAsAnEmoji{{"pixelsPerUnit", kPixelsPerUnit * kCloseLookPixels / kEmojiPixels}};
    for (const auto& [name, closeLook] : finds) {
        bundle.Add(name, closeLook, asLargeAsAnEmoji);
        bundle.Add(name + std::string(kCloseLookPicture), closeLook);
        Picture dim = closeLook;
        dim.Tint({0.25f, 0.25f, 0.35f, 0.7f});
        bundle.Add(std::string(name) + "-dim", dim, asLargeAsAnEmoji);
    }
    Picture ring(72, 72);
    ring.Ring({0, 0}, 30, kWhite, 6);
    Picture aimed(112, 112);
    aimed.Ring({0, 0}, 50, kYellow, 10);
    // The help shows the ring as it is seen, over the sky and on a find.
    Picture ringHelp(144, 144);
    ringHelp.Disc({0, 0}, 70, kBlue).Emoji("🍎", {0, 0}, 56).Ring({0, 0}, 44, kWhite, 8);
    bundle.Add("ring", ring).Add("ring-on", aimed).Add("ring-help", ringHelp).Add("fill", Disc(112, kYellow));
    bundle.Add("dotOff", Disc(24, kGrey)).Add("dotOn", Disc(24, kBlue));
}

void AddWorlds(Bundle& bundle) {
    AddMaterial(bundle, "portal-mask", AddShader(bundle, "PortalMask", kMaskShader),
                {{"_Stencil", kPortalMark}, {"_StencilComp", kAlways}, {"_StencilOp", kReplace}});
    AddMaterial(bundle, "portal-lit", "Lit", {{"_Stencil", kPortalMark}, {"_StencilComp", kEqual}});
    AddMaterial(bundle, "portal-sprite", "Sprites/Default", {{"_Stencil", kPortalMark}, {"_StencilComp", kEqual}});
    AddMaterial(bundle, "portal-sky", AddShader(bundle, "PortalSky", kSkyShader),
                {{"_Stencil", kPortalMark}, {"_StencilComp", kEqual}, {"_SkyColor", kBlue}, {"_HorizonColor", kSky}});
    if (Edition().fourDoors) AddFigureLooks(bundle);
    AddWorld1(bundle);
    AddTrophyRoom(bundle);
    Json worlds = List({"@TrophyRoomData", "@World1Data"});
    if (Edition().fourDoors) {
        AddSceneryWorld(bundle, "Ocean", kBlue, "fish", "music-ocean", "vo-ocean-intro");
        AddSceneryWorld(bundle, "Snow", kWhite, "snowman", "music-snow", "vo-snow-intro");
        worlds.Add("@OceanData");
        worlds.Add("@SnowData");
    }
    bundle.AddData("Content", Our("ScriptableObjects.ContentData"), {{"worldData", worlds}});
}

void AddHub(Bundle& bundle) {
    if (Edition().fourDoors) {
        AddFourDoorHub(bundle);
        return;
    }
    Node hub = HubGrounds(false);
    hub.Add(Door("TrophyDoor", kYellow, "trophy")).Inactive();
    hub.Add(Door("WorldDoor", kTeal, "tree"));
    // The door serves again once its world has gone.
    Node& kill = hub.Child("KillTrigger");
    kill.On(Our("HubWorldKillTrigger"), "OnWorldDestroyed", Call("WorldSpawn", "worldCreated", false));
    kill.On(Our("HubWorldKillTrigger"), "OnWorldDestroyed", Call("WorldSpawn", "SetActive", true));
    hub.Child("Pucks")
        .With(Our("PuckHandler"), {{"hubDoors", "Hub"},
                                   {"puckSlotCollider", "RIGHT_SLOT:CapsuleCollider"},
                                   {"trophyRoomPuck", "TrophyPuck"},
                                   {"world1Puck", "WorldPuck"},
                                   {"isTrophyRoom", false}})
        .Holding({Puck("TrophyPuck", 3, "trophy"), Puck("WorldPuck", 3, "tree")});
    AddHubTemplate(bundle, std::move(hub),
                   {{"doorGOs", List({"TrophyDoor", "WorldDoor"})},
                    {"worldGOs", List({"@TrophyRoomData", "@World1Data"})},
                    {"puckHandler", "Pucks"},
                    {"index", 1}});
}

}  // namespace samples::portals
