#include <cmath>

#include "games/portals/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"

namespace samples::portals {
namespace {

using engine::Primitive;

constexpr float kFindZ = kWorldStopZ + kFindDistance;
constexpr float kShelfZ = kRoomStopZ + 7;
constexpr float kSpotSize = 1.6f;

// What lies behind a door is drawn where its doorway has marked the stencil, until the camera has crossed the door's
// plane; the portal then turns the test round. The doorway marks it, unseen, before anything else is drawn.
constexpr int kPortalMark = 1;
constexpr int kEqual = 3;
constexpr int kAlways = 8;
constexpr int kReplace = 2;
constexpr std::string_view kMaskShader = R"(#pragma color_write off
#pragma depth_write off
#pragma queue 1900
vec4 Shade(Surface s) { return vec4(0.0); }
)";

/// The node's renderer draws behind the doorway: `renderer` is "MeshRenderer" or "SpriteRenderer".
Node& BehindTheDoor(Node& node, std::string_view renderer = "MeshRenderer") {
    return node.Set(renderer, {{"material", renderer == "MeshRenderer" ? "@portal-lit" : "@portal-sprite"}});
}

Node SpriteBehindTheDoor(std::string name, std::string_view sprite, int sortingOrder = 0) {
    Node node = WorldSprite(std::move(name), sprite, sortingOrder);
    BehindTheDoor(node, "SpriteRenderer");
    return node;
}

/// Where a thing stands that the view finds after turning by `degrees` from straight ahead, at the row of finds.
Vec3 Turned(float degrees, float height = kEyeHeight) {
    const float radians = degrees * engine::Math::kDegToRad;
    return {kFindDistance * std::tan(radians), height, kFindZ};
}

/// A figure of Wendle: its own sprite is made see-through by the game, and the picture below it shows.
Node Figure(Vec3 at, bool behindTheDoor = false) {
    Node figure = WorldSprite("WendleSpr_Global", "wendle").At(at);
    figure.Add(behindTheDoor ? SpriteBehindTheDoor("Look", "wendle", 1) : WorldSprite("Look", "wendle", 1))
        .Scaled(1.4f);
    return figure;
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

void AddCollectible(Bundle& bundle, const std::string& name, const std::string& picture, bool plainSight) {
    bundle.AddTemplate(WorldSprite(name + "Item", picture).Scaled(0.4f));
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

    bundle.AddTemplate(Spot("BushLeft", Turned(kTurnDegrees), SpriteBehindTheDoor("Bush", "bush").Scaled(1.6f)));
    bundle.AddTemplate(Spot("BushRight", Turned(2 * kTurnDegrees), SpriteBehindTheDoor("Bush", "bush").Scaled(1.6f)));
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
    balloon.With(Our("SurpriseDelight"),
                 {{"objectToHideOnFinish", "Look"}, {"voAudioClips", List({"vo-wendle-wow"})}, {"voDelay", 0.2f}});
    bundle.AddTemplate(balloon);
    bundle.AddTemplate(WorldSprite("Star", "star").At(Turned(0, kEyeHeight + 1.4f)).Scaled(1.2f));
    bundle.AddData("StarData", Our("ScriptableObjects.HiddenData"), {{"prefab", "@Star"}, {"auidioRef", "sfx-ding"}});
    bundle.AddData(
        "BalloonData", Our("ScriptableObjects.SurpriseDelightData"),
        {{"prefab", "@Balloon"}, {"hiddenData", "@StarData"}, {"audioStr", "sfx-pop"}, {"analyticsStr", "Balloon"}});

    Node world("World1");
    world.With(Our("World.WorldController"));
    BehindTheDoor(world.Add(Ground("Meadow", kYellow, {40, 30}))).At(0, 0.01f, kFindZ);
    world.Add(Figure({-4.5f, 2.4f, kFindZ - 3}, true));
    for (const float x : {-9.f, 9.f}) world.Add(SpriteBehindTheDoor("Tree", "tree").At(x, 2.5f, kFindZ + 3).Scaled(4));
    Node& portal = world.Add("Portal").At(0, 0, 0.1f);
    TriggerBox(portal, {4, 5, 3}, {{"center", Vec3{0, 2, 0}}});
    portal.With(Our("PortalController"), {{"InnerWorld", "World1"}});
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

Node TrophyPlace(const std::string& name, float x) {
    Node trophy(name);
    trophy.At(x, kEyeHeight, kShelfZ).Layer(kItemLayer);
    SolidBox(trophy, {1.2f, 1.2f, 0.6f});
    trophy.With(Our("Trophy"), {{"trophyData", "@" + name + "Data"}, {"itemViewGO", "@" + name + "View"}});
    return trophy;
}

void AddTrophy(Bundle& bundle, const std::string& collectible, const std::string& picture) {
    const std::string name = "Trophy" + collectible;
    Node unlocked(name + "On");
    unlocked.Add(WorldSprite("Look", picture).Scaled(1.1f));
    unlocked.Add(WorldSprite("NewMark", "sparkles", 2).At(0.5f, 0.5f, -0.05f).Scaled(0.5f)).Inactive();
    unlocked.With(Our("ObjectReference"), {{"target", "NewMark"}});
    bundle.AddTemplate(unlocked);
    bundle.AddTemplate(WorldSprite(name + "Off", "lock").Scaled(0.8f));
    bundle.AddTemplate(WorldSprite(name + "View", picture));
    bundle.AddData(name + "Data", Our("ScriptableObjects.TrophyData"),
                   {{"unlockedPrefab", "@" + name + "On"},
                    {"lockedPrefab", "@" + name + "Off"},
                    {"collectibleData", "@" + collectible}});
}

void AddTrophyRoom(Bundle& bundle) {
    const std::pair<const char*, const char*> trophies[] = {
        {"Crown", "crown"}, {"Apple", "apple"}, {"Shell", "shell"}, {"Pear", "pear"}};
    for (const auto& [collectible, picture] : trophies) AddTrophy(bundle, collectible, picture);
    Node room("TrophyRoom");
    room.With(Our("World.WorldController"));
    room.Add(Ground("Floor", kPurple, {20, 20})).At(0, 0.01f, kShelfZ - 4);
    room.Add(Box("Shelf", kBrown, {8, 0.2f, 1})).At(0, kEyeHeight - 0.75f, kShelfZ);
    Json places = Json::Array();
    float x = -3;
    for (const auto& [collectible, picture] : trophies) {
        room.Add(TrophyPlace(std::string("Trophy") + collectible, x));
        places.Add(std::string("Trophy") + collectible);
        x += 2;
    }
    room.With(Our("TrophyController"), {{"trophies", places}});
    room.Add(Figure({-4.5f, 2.4f, kShelfZ - 2}));
    room.Add(WorldSprite("Frame", "frame-0").At(4.5f, kEyeHeight + 1.6f, kShelfZ).Scaled(1.4f))
        .With(Our("PortraitController"), {{"targetWorld", "World 1"},
                                          {"portraitSprites", List({"frame-0", "frame-1", "frame-2", "frame-3"})},
                                          {"targetPictureFrameSpriteRenderer", ".:SpriteRenderer"},
                                          {"sparkleGO", "Sparkle"}});
    room.Child("Frame").Add(WorldSprite("Sparkle", "sparkles", 2).At(0.4f, 0.4f, -0.05f).Scaled(0.4f)).Inactive();
    bundle.AddTemplate(room);
    bundle.AddData("TrophyRoomData", Our("ScriptableObjects.WorldData"),
                   {{"name", "Trophy Room"},
                    {"prefab", "@TrophyRoom"},
                    {"globalWendlePhrasesLst", List({"vo-wendle-great"})},
                    {"worldIcon", "trophy"},
                    {"analyticsStr", "TrophyRoom"}});
}

/// A door of the hub: its frame, the doorway's inner part (second child, then its first child's first child), the
/// leaf on its hinge, and the part that a tap on the screen finds.
Node Door(const std::string& name, Color color, std::string_view sign) {
    Node door(name);
    TriggerBox(door, {3, 4, 2}, {{"center", Vec3{0, 2, 0}}});
    Node& frame = door.Add("Frame");
    frame.Add(Box("PostLeft", color, {0.3f, 3.6f, 0.4f})).At(-1.25f, 1.8f, 0);
    frame.Add(Box("PostRight", color, {0.3f, 3.6f, 0.4f})).At(1.25f, 1.8f, 0);
    frame.Add(Box("Lintel", color, {2.8f, 0.3f, 0.4f})).At(0, 3.6f, 0);
    frame.Add(WorldSprite("Sign", sign).At(0, 4.2f, -0.25f).Scaled(0.8f));
    door.Add("Portal")
        .Add("Opening")
        .Add(Box("Inner", kWhite, {2.2f, 3.4f, 0.05f}, {{"material", "@portal-mask"}}))
        .At(0, 1.75f, 0.15f);
    // The leaf's own z is up, so its opening turns about the vertical.
    Node& leaf = door.Add("Leaf").At(-1.1f, 0, -0.1f).Rotated(-90, 0, 0);
    leaf.Add(Box("Panel", kBrown, {2.2f, 0.1f, 3.4f})).At(1.1f, 0, 1.7f);
    door.Add("DOOR").At(0, 1.8f, 0).Layer(kLobbyLayer);
    TriggerBox(door.Child("DOOR"), {2.6f, 3.6f, 0.6f});
    return door.With(Our("DoorOpen"), {{"door", "Leaf"}, {"hwst", "WorldSpawn"}, {"portalFX", "PortalFX"}});
}

Node PuckSlot(const std::string& name, float x) {
    Node slot(name);
    slot.At(x, 1.2f, -1.5f).Layer(kPuckLayer);
    SolidBox(slot, {1.2f, 1.2f, 0.4f});
    slot.Add(Shape("Base", Primitive::Cylinder, kGrey, {1, 0.05f, 1})).Rotated(90, 0, 0);
    return slot.With(Our("PuckSlot"));
}

Node Puck(const std::string& name, float x, std::string_view logo) {
    Node puck(name);
    puck.At(x, 1.2f, -1.7f);
    puck.Add(Shape("Disc", Primitive::Cylinder, kYellow, {0.9f, 0.05f, 0.9f})).Rotated(90, 0, 0);
    puck.Add(WorldSprite("Logo", logo, 1).At(0, 0, -0.1f).Scaled(0.6f));
    return puck;
}

Node HubCanvas() {
    Node canvas = ui::Canvas("HubCanvas", ui::kLandscape, -1);
    canvas.Add(ui::RawImage("TapArea", 10, 10).Stretch().Set("RawImage", {{"color", kClear}}))
        .With(Our("LobbyController"),
              {{"puckHandler", "Pucks"}, {"uiTapArea", "."}, {"lobbyLayerMask", Bit(kLobbyLayer) | Bit(kPuckLayer)}});
    // The hint is for play on the screen: a door placed in the room is walked through.
    canvas.With(Our("CheckDeviceMode")).On(Our("CheckDeviceMode"), "OnIsAR", Call("DoubleTap", "SetActive", false));
    canvas.Add(ui::Group("DoubleTap"))
        .With("CanvasGroup")
        .With(Our("DoubleTapHandler"))
        .Holding({ui::Panel("Hint", 460, 90)
                      .Anchor(0.5f, 0)
                      .At(0, 170)
                      .Holding({ui::Icon("Hand", "hand", 60).At(-180, 0),
                                ui::Label("Text", "Tap the door twice", 36).At(30, 0)})});
    return canvas;
}

}  // namespace

void AddPictures(Bundle& bundle) {
    const std::pair<const char*, const char*> emoji[] = {
        {"door", "🚪"},    {"camera", "📷"},  {"wendle", "🧚"},  {"balloon", "🎈"}, {"star", "⭐"},     {"bush", "🌳"},
        {"tree", "🌲"},    {"lock", "🔒"},    {"trophy", "🏆"},  {"hand", "👆"},    {"sparkles", "✨"}, {"pause", "⏸️"},
        {"frame-0", "🖼️"}, {"frame-1", "🌱"}, {"frame-2", "🌷"}, {"frame-3", "🌻"}, {"grab", "✋"},
    };
    for (const auto& [name, glyph] : emoji) bundle.Add(name, Emoji(glyph));
    // The tray shows what is still to find darkened.
    const std::pair<const char*, const char*> finds[] = {
        {"crown", "👑"}, {"apple", "🍎"}, {"shell", "🐚"}, {"pear", "🍐"}};
    for (const auto& [name, glyph] : finds) {
        bundle.Add(name, Emoji(glyph));
        Picture dim = Emoji(glyph);
        dim.Tint({0.25f, 0.25f, 0.35f, 0.7f});
        bundle.Add(std::string(name) + "-dim", dim);
    }
    Picture ring(72, 72);
    ring.Ring({0, 0}, 30, kWhite, 6);
    Picture aimed(112, 112);
    aimed.Ring({0, 0}, 50, kYellow, 10);
    bundle.Add("ring", ring).Add("ring-on", aimed).Add("fill", Disc(112, kYellow));
    bundle.Add("dotOff", Disc(24, kGrey)).Add("dotOn", Disc(24, kBlue));
}

void AddWorlds(Bundle& bundle) {
    AddMaterial(bundle, "portal-mask", AddShader(bundle, "PortalMask", kMaskShader),
                {{"_Stencil", kPortalMark}, {"_StencilComp", kAlways}, {"_StencilOp", kReplace}});
    AddMaterial(bundle, "portal-lit", "Lit", {{"_Stencil", kPortalMark}, {"_StencilComp", kEqual}});
    AddMaterial(bundle, "portal-sprite", "Sprites/Default", {{"_Stencil", kPortalMark}, {"_StencilComp", kEqual}});
    AddWorld1(bundle);
    AddTrophyRoom(bundle);
}

void AddHub(Bundle& bundle) {
    Node hub("Hub");
    hub.With(Our("World.WorldController"));
    Node& lawn = hub.Add("Lawn");
    for (const float x : {-7.f, 7.f}) lawn.Add(WorldSprite("Tree", "tree").At(x, 2.5f, 4).Scaled(4));
    lawn.Add(WorldSprite("Flowers", "frame-2").At(-4, 0.6f, -4));
    hub.Add(Door("TrophyDoor", kYellow, "trophy")).Inactive();
    hub.Add(Door("WorldDoor", kTeal, "tree"));
    hub.Add("WorldContainer");
    hub.Add("PortalFX").Inactive().Add(WorldSprite("Sparkles", "sparkles", 2).At(0, 3.9f, -0.3f).Scaled(0.8f));
    hub.Add("WorldSpawn")
        .With(Our("HubWorldSpawnTrigger"),
              {{"hubDoors", "Hub"}, {"hubWorldKillTrigger", "KillTrigger"}, {"lobbyGO", "Lawn"}});
    Node& kill = hub.Add("KillTrigger").At(0, kEyeHeight, -8).Inactive();
    TriggerBox(kill, {10, 6, 1});
    kill.With(Our("HubWorldKillTrigger"), {{"hubDoors", "Hub"}, {"portalFX", "PortalFX"}, {"lobbyGO", "Lawn"}});
    // The door serves again once its world has gone.
    kill.On(Our("HubWorldKillTrigger"), "OnWorldDestroyed", Call("WorldSpawn", "worldCreated", false));
    kill.On(Our("HubWorldKillTrigger"), "OnWorldDestroyed", Call("WorldSpawn", "SetActive", true));
    Node& enter = hub.Add("WorldEnter").At(0, kEyeHeight, 6);
    TriggerBox(enter, {10, 6, 1});
    enter.With(Our("WorldEnterTrigger"), {{"hubDoors", "Hub"}});
    hub.Add(PuckSlot("LEFT_SLOT", -3));
    hub.Add(PuckSlot("RIGHT_SLOT", 3));
    hub.Add("Pucks")
        .With(Our("PuckHandler"), {{"hubDoors", "Hub"},
                                   {"puckSlotCollider", "RIGHT_SLOT:BoxCollider"},
                                   {"trophyRoomPuck", "TrophyPuck"},
                                   {"world1Puck", "WorldPuck"},
                                   {"isTrophyRoom", false}})
        .Holding({Puck("TrophyPuck", 3, "trophy"), Puck("WorldPuck", 3, "tree")});
    hub.Add(Figure({-3.5f, 2.4f, -2}));
    hub.Add(HubCanvas());
    hub.With(Our("HubDoors"), {{"worldContainer", "WorldContainer"},
                               {"worldPlaceTrigger", "WorldSpawn"},
                               {"doorGOs", List({"TrophyDoor", "WorldDoor"})},
                               {"worldGOs", List({"@TrophyRoomData", "@World1Data"})},
                               {"portalFX", "PortalFX"},
                               {"pucksGO", "Pucks"},
                               {"puckHandler", "Pucks"},
                               {"index", 1}});
    bundle.AddTemplate(hub);
    bundle.AddData("HubData", Our("ScriptableObjects.WorldData"),
                   {{"name", "Hub"}, {"prefab", "@Hub"}, {"aRPinImage", "door"}, {"worldIcon", "door"}});
}

}  // namespace samples::portals
