#include "games/herosar/sample/Cast.h"
#include "platform/core/Strings.h"
#include "tools/content/Colliders.h"
#include "tools/content/Devices.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"

namespace samples::herosar {
namespace {

// In metres. The range's origin is where the child tapped the ring, up to two and a half ahead, and its z axis points
// away from the child. Held sideways, a phone's camera sees little more than 30 degrees up and down: the rails, boards
// and hooks stand this far past the ring, so that the phone held level sees them whole even from a ring by the feet.
constexpr float kDepth = 2.5f;
constexpr float kRailHeight = 1;
constexpr float kBackHeight = 1.25f;  ///< Of the boards that pop up at the back.
constexpr float kHalfWidth = 1.8f;

constexpr const char* kDissolveShader = R"(#pragma opaque
uniform float _Dissolve = 1.0;
uniform float _Border = 0.0;
uniform float _NoiseScale = 4.0;
vec4 Shade(Surface s) {
    float depth = _Dissolve * 1.1 - Noise((s.position.xy + s.position.zz) * _NoiseScale);
    if (depth < 0.0) discard;
    return depth < _Border ? vec4(0.4, 1.0, 0.9, 1.0) : BaseColor(s) * vec4(Lighting(s), 1.0);
}
)";

Node Block(Color color, Vec3 at, Vec3 size) {
    return Box("Block", color, size, {{"material", "appearing"}}).At(at).With(Own("TargetRangeDissolve"));
}

Json AddClips(Bundle& bundle) {
    const auto say = [&](const char* words) { return Say(bundle, words); };
    Json announcements, setup, game;
    for (const Villain& villain : kVillains)
        announcements.Add({{"villain", villain.pick}, {"rounds", Json::Array({say("Level one"), say("Level two")})}});
    const Json setupLines = {{"holdDevice", say("Hold on tight")},
                             {"pointGrid", say("Find the floor")},
                             {"placedGrid", say("Is this right")}};
    const Json gameLines = {{"villainRounds", announcements},
                            {"introVO", say("Here they come")},
                            {"explainGoal", say("Aim at villains")},
                            {"explainBonus", say("Crowns count more")},
                            {"explainSuperBonus", say("That is you")},
                            {"explainTimerBonus", say("Get the clock")},
                            {"friendlyFire", say("Not the kitten")},
                            {"highScore", say("A new record")},
                            {"endAgain", say("Once more")},
                            {"endDifferent", say("Or a new hero")},
                            {"timeUp", say("Time is up")},
                            {"roundEnd", say("Good work")},
                            {"countdown", Json::Array({say("Three"), say("Two"), say("One"), say("Now")})},
                            {"encouragement", Json::Array({say("Super")})},
                            {"noHighScore", Json::Array({"Good work"})}};
    for (const Hero& hero : kHeroes) {
        setup.Add(Json(setupLines).Merge({{"skeel", hero.pick}}));
        game.Add(Json(gameLines).Merge({{"skeel", hero.pick}}));
    }
    Json clips = {{"setupVO", setup},
                  {"gameVO", game},
                  {"welcomeVO", say("Welcome hero")},
                  {"introWyndeSpecialVO", say("Three at once")},
                  {"gameplayMusic", Json::Array({"music"})},
                  {"webShootSFX", Json::Array({"puff"})},
                  {"targetHitFriendlyAdditionalSFX", Json::Array({"oops"})},
                  {"timeLowSFX", "oops"},
                  {"muteButtonImage", "Mute"},
                  {"muteButtonOn", "loud"},
                  {"muteButtonOff", "quiet"}};
    for (const char* effect : {"countdownTickSFX", "lockOnSFX", "lockOnSpecialSFX", "scoreCounterSFX"})
        clips.Set(effect, "tap");
    for (const char* effect : {"showWindowSFX", "showWindowFinalSFX", "placeRangeSFX", "targetHangSFX"})
        clips.Set(effect, "whoosh");
    for (const char* effect :
         {"countdownEndSFX", "targetHitSFX", "targetHitBonusSFX", "targetHitTimeBonusSFX", "scoreCountFinishSFX"})
        clips.Set(effect, "chime");
    return clips;
}

constexpr float kBoardPixelsPerUnit = 210;  ///< For a board picture 128 pixels across.

/// A round board. Its z axis points at the child.
Node& AddTarget(Bundle& bundle, const std::string& name, std::string_view emoji, Color color, const Json& fields) {
    bundle.Add(name + "Board", Picture(128, 128).Disc({}, 63, color).Disc({}, 53, kWhite).Emoji(emoji, {}, 78),
               {{"pixelsPerUnit", kBoardPixelsPerUnit}});
    Node target(name);
    Node& board = target.Add("Board").Holding({WorldSprite("Face", name + "Board").Rotated(0, 180, 0)});
    for (const float side : {-1.f, 1.f})
        board.Add(WorldSprite(side < 0 ? "Mark1" : "Mark2", "splat").At(side * 0.1f, side * 0.08f, 0.04f).Scaled(0.3f));
    SolidBox(target, {0.6f, 0.6f, 0.05f})
        .With(Own("TargetRangeTarget"),
              Json{{"rootMotion", "Board"}, {"attachPoint", "Board"}, {"subTargets", Json::Array({"Mark1", "Mark2"})}}
                  .Merge(fields));
    return bundle.AddTemplate(target);
}

Json VillainLooks(Bundle& bundle) {
    Json looks;
    for (const Villain& villain : kVillains) {
        bundle.Add(villain.name + "Board",
                   Picture(128, 128).Disc({}, 63, kRed).Disc({}, 53, kWhite).Draw(VillainPicture(villain.pick, 78)),
                   {{"pixelsPerUnit", kBoardPixelsPerUnit}});
        looks.Add({{"requiredVillain", villain.pick}, {"useSprite", villain.name + "Board"}});
    }
    return {{"targetSprite", "Face"}, {"targetSettings", looks}};
}

/// The carrier's rider is the villain of the round.
Json RiderLooks() {
    Json looks;
    for (const Villain& villain : kVillains)
        looks.Add({{"requiredVillain", villain.pick}, {"useSprite", villain.name}});
    return {{"targetSprite", "Rider"}, {"targetSettings", looks}};
}

/// The special target: the child's photo, cut round to the white of its board, and the board alone until there is one.
/// The photo is fitted to a square wide enough that even a photo from a 2.7:1 screen covers that circle.
void AddPortrait(Bundle& bundle) {
    constexpr float kPhotoSquare = 1.4f;
    bundle.Add("PortraitHole", Picture(128, 128).Disc({}, 53, kWhite), {{"pixelsPerUnit", kBoardPixelsPerUnit}});
    Node& board = AddTarget(bundle, "Portrait", "⭐", kPink, {{"canPopup", true}, {"scoreValue", 1000}})
                      .With(Own("TargetRangePhoto"), {{"photoDisplay", "Selfie"}})
                      .Child("Board");
    board.Add(Node("PhotoMask").With("SpriteMask", {{"sprite", "PortraitHole"}}).At(0, 0, 0.02f).Rotated(0, 180, 0));
    board.Add(WorldSprite("Selfie", "", 0,
                          {{"sprite", nullptr}, {"size", Vec2{kPhotoSquare, kPhotoSquare}}, {"mask", "PhotoMask"}})
                  .At(0, 0, 0.02f)
                  .Rotated(0, 180, 0));
}

Json AddTargets(Bundle& bundle) {
    bundle.Add("splat", Picture(64, 64).Star({}, 30, kSky));
    AddTarget(bundle, "Minion", "👾", kRed, {{"canPopup", true}})
        .With(Own("TargetRangeTargetSpecific"), VillainLooks(bundle));
    AddTarget(bundle, "Bat", "🦇", kPurple, {{"canSlide", false}, {"canHang", true}, {"scoreValue", 200}});
    AddTarget(bundle, "Kitten", "🐱", kGreen, {{"isPenalty", true}, {"scoreValue", 50}});
    AddTarget(bundle, "Crown", "👑", kYellow,
              {{"canSlide", false}, {"canPopup", true}, {"scoreValue", 500}, {"hitsRequired", 2}});
    AddTarget(bundle, "Watch", "⏰", kBlue,
              {{"canSlide", false}, {"canPopup", true}, {"scoreValue", 0}, {"timeBonus", 3}});
    AddPortrait(bundle);
    bundle.AddTemplate(Node("Pole").Holding({Box("Stick", kBrown, {0.03f, 0.4f, 0.03f}).At(0, -0.5f)}));
    bundle.AddTemplate(Node("Rope").Holding({Box("Cord", kCream, {0.02f, 0.5f, 0.02f}).At(0, 0.55f)}));

    const Json round = {{"targets", Json::Array({"@Minion", "@Minion", "@Bat"})},
                        {"friendlyTargets", Json::Array({"@Kitten"})},
                        {"friendlyChance", 0.15f},
                        {"friendlyLimit", 1},
                        {"minMaxFrequency", Vec2{0.8f, 1.4f}},
                        {"slideTime", 7},
                        {"roundTime", 15}};
    return {{"rounds", Json::Array({round, Json(round).Merge({{"hangTargetsShouldSwing", true}})})},
            {"bonusTargets", Json::Array({"@Crown"})},
            {"bonusUptimeGaptime", Json::Array({Vec2{5, 7}, Vec2{4, 6}})},
            {"timeTarget", "@Watch"},
            {"specialTarget", "@Portrait"},
            {"attachmentPole", "@Pole"},
            {"attachmentRope", "@Rope"}};
}

/// The raised hand stands up to 390 pixels tall on a tablet, the park's tulips up to 300 upright. Their pictures keep
/// the size in the world that a picture 128 across had at a hundred pixels to a unit.
constexpr int kHandPixels = 512, kTulipPixels = 256;
constexpr float kPixelsPerUnitAt128 = 100;

Json SizedAsAt128(int pixels) { return {{"pixelsPerUnit", kPixelsPerUnitAt128 * static_cast<float>(pixels) / 128}}; }

/// A hand held up, its palm to us, in the sign of love: the thumb, the first finger and the little finger raised, the
/// other two folded down. Yellow with an orange rim; each hero tints it their colour.
Picture HandPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr float kRim = 12;
    const Color skin = kYellow, rim = Lerp(kYellow, kOrange, 0.6f);
    Picture hand(pixels, pixels);
    struct Finger {
        Vec2 from, to;
        float thickness;
    };
    constexpr Finger kRaised[] = {
        {{-58, 20}, {-70, 226}, 56}, {{84, 10}, {118, 176}, 48}, {{-96, -70}, {-206, 40}, 58}};
    for (const auto [grow, color] : {std::pair{kRim, rim}, std::pair{0.f, skin}}) {
        // The wrist ends, rounded, within the picture: a tall view shows the picture's foot well above the screen's.
        hand.Box(at(0, -190), at(150 + 2 * grow, 96 + 2 * grow), color, at(30));
        hand.Box(at(6, -50), at(232 + 2 * grow, 250 + 2 * grow), color, at(70 + grow));
        for (const Finger& finger : kRaised) {
            const Vec2 from = at(finger.from.x, finger.from.y), to = at(finger.to.x, finger.to.y);
            hand.Line({from, to}, color, at(finger.thickness + 2 * grow))
                .Disc(to, at(finger.thickness / 2 + grow), color);
        }
    }
    // The folded fingers' knuckles, across the top of the palm.
    hand.Disc(at(2, 56), at(30), rim).Disc(at(44, 50), at(28), rim);
    hand.Disc(at(2, 50), at(24), skin).Disc(at(44, 44), at(22), skin);
    return hand;
}

/// A red tulip: a cup of three petals on a green stem between two long leaves.
Picture TulipPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr Color kStem = Color::Hex(0x3C8D3F);
    const Color deep = Lerp(kRed, kInk, 0.2f);
    Picture tulip(pixels, pixels);
    tulip.Line({at(0, 60), at(0, -236)}, kStem, at(22));
    tulip.Polygon({at(-8, -230), at(-110, -40), at(-40, -120)}, kStem)
        .Polygon({at(8, -230), at(110, -20), at(40, -120)}, kStem);
    tulip.Ellipse(at(-58, 110), at(110, 190), deep).Ellipse(at(58, 110), at(110, 190), deep);
    tulip.Polygon({at(-100, 140), at(-60, 236), at(0, 170), at(60, 236), at(100, 140), at(90, 40), at(-90, 40)}, kRed);
    tulip.Ellipse(at(0, 90), at(170, 150), kRed);
    return tulip;
}

Node AddHand(Bundle& bundle) {
    bundle.AddTemplate(ParticleBurst(bundle, "Impact", kWhite, 0.4f));
    Json fields = {{"handRenderer", "."}, {"SpecialRuvikPrefab", "@String"}};
    for (const Hero& hero : kHeroes) {
        Node shot = Node(hero.name + "Shot").Holding({Sphere("Ball", hero.color, 0.08f)});
        bundle.AddTemplate(
            Body(SolidSphere(shot, 0.01f), kWeightless).With(Own("ProjectileMover"), {{"hit", "@Impact"}}));
        bundle.Add(hero.name + "Hand", HandPicture(kHandPixels).Tint(hero.color.WithAlpha(0.5f)),
                   SizedAsAt128(kHandPixels));
        fields.Set(engine::Strings::Lower(hero.name) + "Hand", hero.name + "Hand");
        fields.Set("particlePrefabNormal" + hero.name, "@" + hero.name + "Shot");
        if (hero.pick != SkeelPick::RUVIK) fields.Set("particlePrefabSpecial" + hero.name, "@" + hero.name + "Shot");
    }
    Node string("String");
    string.Add("Reel").Rotated(90, 0, 0).Scaled(0.1f).Add("Fiber").Add(
        Box("Thread", kWhite, {0.15f, 10, 0.15f}).At(0, 5));
    string.Holding({Node("Web").Holding({WorldSprite("Net", "splat").Scaled(0.4f)}),
                    Node("Knot").Holding({Sphere("Ball", kWhite, 0.1f)}),
                    ParticleBurst(bundle, "Burst", kOrange, 1).Inactive()});
    bundle.AddTemplate(string.With(Own("StringWeb"),
                                   {{"fiber", "Fiber"}, {"web", "Web"}, {"ball", "Knot"}, {"hitParticles", "Burst"}}));
    // Raised, the hand stands in the lower right quarter of the view, clear of the aim in the middle, on the narrowest
    // view of either shape: a long phone held sideways sees a quarter of the hand's distance below the middle, and
    // held upright, without the lens, a third to the side. It stands a metre off, and large for it, rather than
    // nearer and smaller: the aim's ray meets whatever crosses it, and the shots it launches keep off the ray until
    // they are about to land only from that far to the side.
    return WorldSprite("Hand", "KestroHand", 5)
        .At(0.3f, -0.21f, 1.5f)
        .Scaled(0.24f)
        .With(Own("TargetRangeHandManager"), fields);
}

Node PopupSpots(std::string name, const std::vector<float>& places, float y, float z) {
    Node spots(std::move(name));
    for (const float x : places)
        spots.Add("Spot")
            .At(x, y, z)
            .Rotated(0, 180, 0)
            .With(Own("TargetRangeSpot"), {{"hidePosition", "Hidden"}})
            .Add("Hidden")
            .At(0, -0.8f);
    return spots;
}

/// Two rails, whose middles bulge away from the child by `bow`.
void AddRails(Node& range, const std::string& layout, float bow) {
    Node& paths = range.Add(layout + "Paths");
    Node& models = range.Child("RailModels").Add(layout + "Rails");
    for (const float row : {0.f, 0.5f}) {
        const float y = kRailHeight + row * 0.4f;
        const float z = kDepth + 1.3f + row;
        paths.Add("Path")
            .Holding(
                {Node("From").At(-kHalfWidth, y, z), Node("Via").At(0, y, z + bow), Node("To").At(kHalfWidth, y, z)})
            .With(Own("TargetRangePath"), {{"waypoints", Json::Array({"From", "Via", "To"})}});
        const float height = y - 0.4f;
        for (const float side : {-1.f, 1.f})
            models.Add(Block(row == 0 ? kBlue : kTeal, {side * 1.05f, height / 2, z - 0.15f + bow * 0.42f},
                             {2.14f, height, 0.08f})
                           .Rotated(0, side * bow * 32, 0));
    }
}

Node Location(const std::string& name, const std::vector<Color>& backdrop, const char* obstacle) {
    Node location = Node(name).Inactive();
    // The back boards pop up from behind this wall, whose top stands a little below them.
    constexpr float kWallHeight = kBackHeight - 0.35f;
    float x = -1.6f;
    for (const Color color : backdrop)
        location.Add(
            Block(color, {std::exchange(x, x + 0.8f), kWallHeight / 2, kDepth + 2.6f}, {0.76f, kWallHeight, 0.3f}));
    for (const char* layout : {"Straight", "Curved"})
        location.Add(name + layout)
            .Inactive()
            .Holding({Node("Marker").At(-1.7f, 0.35f, kDepth + 0.6f), Node("Marker").At(1.7f, 0.35f, kDepth + 0.6f)});
    return location.With(Own("TargetRangeSetting"), {{"straightRailObjects", name + "Straight"},
                                                     {"curvedRailObjects", name + "Curved"},
                                                     {"obstaclePrefabs", Json::Array({obstacle})}});
}

void AddRange(Bundle& bundle, Scene& scene) {
    AddMaterial(bundle, "appearing", AddShader(bundle, "RangeDissolve", kDissolveShader));
    bundle.Add("barrier", Emoji("🚧")).Add("tulip", TulipPicture(kTulipPixels), SizedAsAt128(kTulipPixels));
    bundle.AddTemplate(Node("Barrier").Holding({WorldSprite("Picture", "barrier").Scaled(0.5f)}));
    bundle.AddTemplate(Node("Tulip").Holding({WorldSprite("Picture", "tulip").Scaled(0.5f)}));
    // Small enough that looked at straight down from a phone held sideways, it leaves the prompt above it clear.
    scene.Add("Grid").Inactive().Add(Torus(bundle, "Ring", kTeal, 0.2f, 0.025f).Rotated(90, 0, 0));

    Node& range = scene.Add("Range").Inactive();
    // The floor runs from the ring back under the range, in boards of two shades running away from the child: placed
    // by the feet and held upright, it fills the lower part of the screen, and one plain colour there looked bare.
    constexpr float kFloorFrom = -0.2f, kFloorTo = kDepth + 3, kFloorWidth = 4.4f;
    constexpr int kFloorBoards = 11;
    const Color shades[] = {kCream, Lerp(kCream, kBrown, 0.18f)};
    for (int board = 0; board < kFloorBoards; ++board) {
        const float width = kFloorWidth / kFloorBoards;
        const float x = -kFloorWidth / 2 + (static_cast<float>(board) + 0.5f) * width;
        range.Add(Block(shades[board % 2], {x, 0, (kFloorFrom + kFloorTo) / 2}, {width, 0.04f, kFloorTo - kFloorFrom}));
    }
    constexpr float kFrameHeight = 2.7f, kFrameDepth = kDepth + 2.2f;
    range.Add(Block(kInk, {0, kFrameHeight, kFrameDepth}, {4.4f, 0.1f, 0.1f}));
    for (const float side : {-1.f, 1.f})
        range.Add(Block(kInk, {side * 2.15f, kFrameHeight / 2, kFrameDepth}, {0.1f, kFrameHeight, 0.1f}));
    range.Add("RailModels")
        .With(Own("TargetRangeRailVisual"),
              {{"straightVisuals", Json::Array({"StraightRails"})}, {"curvedVisuals", Json::Array({"CurvedRails"})}});
    AddRails(range, "Straight", 0);
    AddRails(range, "Curved", 0.3f);
    range.Add("Locations")
        .Holding({Location("City", {kGrey, kPurple, kPink, kPurple, kGrey}, "@Barrier"),
                  Location("Park", {kGreen, kTeal, kGreen, kTeal, kGreen}, "@Tulip")})
        .With(Own("TargetRangeSettingManager"), {{"city", "City"}, {"park", "Park"}});
    range.Holding({PopupSpots("BackSpots", {-1.6f, -0.8f, 0, 0.8f, 1.6f}, kBackHeight, kDepth + 2.9f),
                   PopupSpots("RuvikSpots", {-0.9f, 0, 0.9f}, kRailHeight, kDepth + 1.45f), Node("Targets"),
                   Node("Stand").At(0, 0, -2), Node("Far").At(0, 0, kDepth + 7)});
    // The middle hook hangs past the back boards, a little higher: placed by the child's feet, a board hanging in front
    // of them would stand over the middle back board, and one hung higher would look as high as the score box.
    const Vec3 hookPlaces[] = {{-1.2f, 1.9f, kFrameDepth}, {0, 2, kFrameDepth + 1}, {1.2f, 1.9f, kFrameDepth}};
    Node& hooks = range.Add("Hooks");
    for (const Vec3 place : hookPlaces) hooks.Add("Hook").At(place).With(Own("TargetRangeSpot"));
    // The carrier swings its rider out to its pivot's height at the ends of its arc: the pivot stands below the top
    // bar, a little below the side hooks, so that placed by the child's feet the rider keeps clear of the score box.
    constexpr Vec3 kCarrierPivot{0, 1.8f, kFrameDepth};
    range.Add("Carrier")
        .At(kCarrierPivot)
        .With(Own("TargetRangeTargetSpecific"), RiderLooks())
        .Holding({Box("Cord", kCream, {0.02f, 0.6f, 0.02f}).At(0, -0.3f),
                  WorldSprite("Rider", "Zan").At(0, -0.75f).Scaled(0.3f)});
}

}  // namespace

void BuildRange(Bundle& bundle) {
    Scene& scene = bundle.AddScene(StringConst::Scenes::TargetRange);
    // Held upright, each view sees as much across as a screen of 11:20 would: enough that the range, which is wider
    // than it is tall, stands within the width even placed on the floor at the child's feet, and no more, so that
    // placed as far as the ring allows its boards still stand large enough to see and to aim at. The upright tablet,
    // wider than that, sees through the phone's own lens.
    constexpr float kUprightKeptAspect = 0.55f;
    const Json keepsWidth = {{"keepsWidthBelowAspect", kUprightKeptAspect}};
    Node& ar = scene.Add(ArRig());
    ar.Child("ArSession").Set("ArSession", {{"enabled", false}});
    ar.Child("ArOrigin/ArCamera").Set("Camera", keepsWidth);
    scene.Add(Camera3D({0, 1.4f, -2}, {0, 1.4f, 0}, Json{{"nearClipPlane", 0.1f}}.Merge(keepsWidth))
                  .Named("FallbackCamera")
                  .Inactive());
    scene.Add(Sun());
    scene.Add(AddHand(bundle));
    scene.Add(ParticleBurst(bundle, "Sparks", kYellow, 1, {{"playOnEnable", false}}));
    AddRange(bundle, scene);
    scene.Add("Clips").With(Own("AudioListTargetRange"), AddClips(bundle));
    scene.Add("Spawner").With(Own("TargetRangeSpawner"), AddTargets(bundle).Merge({{"targetContainer", "Targets"},
                                                                                   {"targetHangContainer", "Hooks"},
                                                                                   {"targetSpotRuvik", "RuvikSpots"},
                                                                                   {"targetSwingObject", "Carrier"},
                                                                                   {"facingPoint", "Stand"}}));

    constexpr int kStraight = 1;
    const Json control = {{"totalRounds", 2},
                          {"storagePrefab", "@Session"},
                          {"audioPlayerPrefab", "@AudioPlayer"},
                          {"audioList", "Clips"},
                          {"spawner", "Spawner"},
                          {"handManager", "Hand"},
                          {"arCamera", "ArCamera"},
                          {"fallbackCamera", "FallbackCamera"},
                          {"arSession", "ArSession"},
                          {"arRaycast", "ArOrigin"},
                          {"gridRoot", "Grid"},
                          {"rangeRoot", "Range"},
                          {"standRoot", "Stand"},
                          {"wyndeRailType", kStraight},
                          {"ruvikRailType", kStraight},
                          {"curvedRailPathsParent", "CurvedPaths"},
                          {"straightRailPathsParent", "StraightPaths"},
                          {"railModelsParent", "RailModels"},
                          {"settingManager", "Locations"},
                          {"sharedCityPopups", "BackSpots"},
                          {"sharedParkPopups", "BackSpots"},
                          {"aimDistNear", "Stand"},
                          {"aimDistFar", "Far"},
                          {"hitSparks", "Sparks"}};
    const Json screen = AddRangeScreen(bundle, scene);
    scene.Add("Control").With(Own("TargetRangeControl"), Json(control).Merge(screen));
}

}  // namespace samples::herosar
