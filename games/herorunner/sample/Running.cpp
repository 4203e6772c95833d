#include <fmt/format.h>

#include "games/herorunner/sample/Pieces.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Model.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace samples::herorunner {
namespace {

using engine::Primitive;
using engine::Vec3;

constexpr float kLane = 4;  ///< The heroes' lane width.
constexpr const char* kInteractable = "Interactable";
constexpr int kHoldAtEnd = 1;

/// The world bends away from the hero by the amounts that the camera sets from the level's data: sideways and down by
/// that many units at 100 units ahead, with the square of the distance.
constexpr std::string_view kBend = R"(
    #pragma deform_reach 40 60 0
    uniform float _BendHorizontalSize;
    uniform float _BendVerticalSize;
    uniform float _BendHorizontalOffset;
    uniform float _BendVerticalOffset;
    void Deform(inout Surface s) {
        float sideways = max(s.position.z - _BendHorizontalOffset, 0.0) / 100.0;
        float down = max(s.position.z - _BendVerticalOffset, 0.0) / 100.0;
        s.position.x += _BendHorizontalSize * sideways * sideways;
        s.position.y -= _BendVerticalSize * down * down;
    }
)";

constexpr std::string_view kBentShade = R"(
    vec4 Shade(Surface s) { return Fogged(vec4(BaseColor(s).rgb * Lighting(s), 1.0), s); }
)";

/// What a glowing object draws into the glow map: its own shape, bent like the world, in one colour.
constexpr std::string_view kGlowShade = R"(
    uniform vec4 _GlowColor = vec4(1.0);
    vec4 Shade(Surface s) { return _GlowColor; }
)";

/// A name each for the materials of what the world is made of.
constexpr const char* kBent = "Bent";
constexpr const char* kCanisterGlow = "CanisterGlow";

Json BentLook() { return {{"material", kBent}}; }

const struct {
    const char* name;
    engine::Color color;
} kHeroes[] = {{"Kestro", kRed}, {"Torvel", kTeal}, {"Nimbra", kPurple}};

/// The hero's animator: a run, a greeting that hands over the controls, and a pose for each move.
Node& AnimateHero(Bundle& bundle, Node& hero) {
    const Clip greeting = Clip::Wiggle(0.8f, 25, "Pose").Cue(0.75f, "FinishGreeting");
    const Clip run = Clip::Wiggle(0.4f, 6, "Pose").Cue(0.2f, "Footstep").Loop();
    return Graph("Hero")
        .State("Run", run)
        .State("Greeting", greeting)
        .While("Intro")
        .State("Jump", Clip().On("Pose").Turn({{0, 0}, {0.4f, 360}}))
        .OnTrigger("JumpUp")
        .Then("Run")
        .State("Flip", Clip().On("Pose").Keys("localEulerAngles.x", {{0, 0}, {0.5f, -360}}))
        .OnTrigger("DoubleJump")
        .Then("Run")
        .State("Slide", Clip().On("Pose").Keys("localScale.y", {{0, 0.5f}, {1, 0.5f}}))
        .OnTrigger("Duck")
        .Then("Run")
        .State("Hurt", Clip::Wiggle(0.3f, 30, "Pose"))
        .OnTrigger("Hurt")
        .Then("Run")
        // Face down along the road, away from the camera: fallen back towards it, the hero lay out of the picture.
        .State("Down", Clip().On("Pose").Keys("localEulerAngles.x", {{0, 0}, {0.4f, 90}}))
        .OnTrigger("Death")
        .State("Cheer", Clip::Pulse(0.6f, 1.2f, "Pose").Loop())
        .OnTrigger("Finish")
        // A web canister's ball leaves with a lunge, so that the child sees the hero throw it.
        .State("Throw", Clip().On("Pose").Keys("localEulerAngles.x", {{0, 0}, {0.12f, 25}, {0.35f, 0}}))
        .OnTrigger("Attack")
        .Then("Run")
        .State("Swing", Clip::Wiggle(0.6f, 12, "Pose")
                            .Cue(0.05f, "ThrowWebSlingRT")
                            .Cue(0.1f, "WebSwingGoUp")
                            .Cue(0.35f, "ThrowWebSlingLT")
                            .Cue(0.4f, "WebSwingGoDown")
                            .Loop())
        .While("WebSwing")
        .Bool("Fall")
        .Trigger("Run")
        .Trigger("DashLT")
        .Trigger("DashRT")
        .AttachTo(bundle, hero);
}

/// A web line from one of the hero's hands: curled up by its hand while idle and hidden; attached, it shows and
/// straightens towards its anchor over its attach time.
Node WebLine(Bundle& bundle, const std::string& hero, std::string_view side, float x) {
    constexpr float kAttachSeconds = 0.6f;
    const std::string name = fmt::format("WebLine{}", side == "Left" ? "LT" : "RT");
    Node line(name);
    line.With("LineRenderer",
              {{"startWidth", 0.08f}, {"endWidth", 0.05f}, {"startColor", kWhite}, {"endColor", kWhite}})
        .With("Kestro.CurvedLineRenderer",
              {{"lineWidth", 0.08f}, {"handBone", fmt::format("{}Look/Hips/Spine/{}Arm", hero, side)}});
    const Vec3 curl[] = {{0, 0, 0}, {0.3f, 0.4f, 0.2f}, {0.5f, 0.9f, 0.4f}, {0.6f, 1.5f, 0.7f}};
    for (int i = 0; i < std::ssize(curl); ++i) {
        line.Add(fmt::format("Point{}", i)).At(curl[i].x * x, curl[i].y, curl[i].z).With("Kestro.CurvedLinePoint");
    }
    Graph(name)
        .State("Hidden", Clip().On("", "LineRenderer").Set("widthMultiplier", 0))
        .State("Shown", Clip()
                            .On("", "LineRenderer")
                            .Set("widthMultiplier", 1)
                            .Cue(0, "Straighten", kAttachSeconds)
                            .Cue(kAttachSeconds, "ForceStop"))
        .OnTrigger("On")
        .Then("Hidden")
        .AttachTo(bundle, line);
    return line;
}

Node Hero(Bundle& bundle, const char* name, engine::Color color) {
    Node hero(name);
    hero.At(0, 1, 5).Tag("Player").With("Rigidbody", {{"freezeRotation", true}, {"continuous", true}, {"mass", 1}});
    hero.With("CapsuleCollider", {{"radius", 0.45f}, {"height", 2}});
    Node& pose = hero.Add("Pose").At(0, -1, 0);
    hero.Add(WebLine(bundle, name, "Left", -1));
    hero.Add(WebLine(bundle, name, "Right", 1));
    // The hero is always in view, so its body draws the glow map for the camera.
    pose.Add(Puppet(bundle, std::string(name) + "Look", color)).Child("Body").With("Kestro.CustomGlowRenderer");
    Node reach("Reach");
    reach.Tag("Player").Layer(kInteractable);
    hero.Add(TriggerSphere(reach, 0.8f));
    hero.With("Kestro.Player.Kestro", {{"visual", fmt::format("Pose/{}Look/Body", name)},
                                       {"bones", fmt::format("Pose/{}Look/Hips", name)},
                                       {"data", fmt::format("@{}Data", name)}})
        .With("Kestro.Player.KestroHealth")
        .With("Kestro.Player.KestroMovement")
        .With("Kestro.Player.KestroWebSling", {{"swingWaveRange", 0.5f},
                                               {"swingWaveUpSmoothTime", 0.3f},
                                               {"swingWaveDownSmoothTime", 0.3f},
                                               {"webSlingLT", "WebLineLT"},
                                               {"webSlingRT", "WebLineRT"}})
        .With("Kestro.Player.KestroAnimation", {{"animator", "."}})
        .With("Kestro.Player.KestroMagnet");
    AnimateHero(bundle, hero);
    return hero.Inactive();
}

Node Pickup(Bundle& bundle, std::string name, std::string_view kind, std::string_view sound, const Model& look) {
    Node pickup(name);
    pickup.Tag("Collectible").Layer(kInteractable).With("Kestro.Collectible", {{"type", kind}, {"collectSfx", sound}});
    pickup.Add(ModelNode(bundle, name + "Look", look, BentLook()));
    return TriggerSphere(pickup, 0.6f);
}

Node Coin(Bundle& bundle) {
    return Pickup(bundle, "Coin", "Coin", "UI_Gameplay_Coin",
                  Model().Add(Primitive::Cylinder, kYellow, {0, 0.8f, 0}, {0.7f, 0.08f, 0.7f}, {90, 0, 0}));
}

Node Canister(Bundle& bundle) {
    Node canister = Pickup(bundle, "WebCanister", "WebCanister", "UI_Gameplay_PowerUp_WebCanister",
                           Model()
                               .Add(Primitive::Cylinder, kWhite, {0, 0.8f, 0}, {0.6f, 0.45f, 0.6f})
                               .Add(Primitive::Sphere, kBlue, {0, 1.3f, 0}, {0.5f, 0.5f, 0.5f}));
    canister.Child("WebCanisterLook").With("Kestro.CustomGlowObj", {{"glowMaterial", kCanisterGlow}});
    return canister;
}

/// What the boss leaves about: it fills the HUD's orber meter, and turns on the hero's magnet.
Node ZaptorOrber(Bundle& bundle) {
    return Pickup(bundle, "ZaptorOrber", "ZaptorOrber", "UI_Gameplay_PowerUp_ZaptorZorber",
                  Model()
                      .Add(Primitive::Sphere, kYellow, {0, 1, 0}, {0.9f, 0.9f, 0.9f})
                      .Add(Primitive::Cone, kPurple, {0, 1.6f, 0}, {0.4f, 0.5f, 0.4f})
                      .Add(Primitive::Cone, kPurple, {0, 0.4f, 0}, {0.4f, 0.5f, 0.4f}, {180, 0, 0}));
}

Node WebBall(Bundle& bundle) {
    Node ball("WebBall");
    ball.Tag("Projectile").Layer(kInteractable).With("Rigidbody", kWeightless).With("Kestro.KestroProjectile");
    ball.Add(ModelNode(bundle, "WebBallLook", Model().Add(Primitive::Sphere, kWhite, {}, {0.5f, 0.5f, 0.5f})));
    return TriggerSphere(ball, 0.4f).Inactive();
}

/// A floor in the three lanes, `length` long from the room's back, with kerbs at its sides.
Model Floor(float length, engine::Color color) {
    Model floor;
    floor.Add(Primitive::Box, color, {0, -0.1f, length / 2}, {kLane * 3 + 1, 0.2f, length});
    for (const float x : {-kLane * 1.5f - 0.5f, kLane * 1.5f + 0.5f}) {
        floor.Add(Primitive::Box, kCream, {x, 0.1f, length / 2}, {0.4f, 0.4f, length});
    }
    for (float z = 2; z < length; z += 4) {
        for (const float x : {-kLane / 2, kLane / 2})
            floor.Add(Primitive::Box, kWhite, {x, 0.01f, z}, {0.15f, 0.02f, 1.5f});
    }
    return floor;
}

/// A room template of the track or the terrain: `length` long, its back at its origin.
Node Room(Bundle& bundle, const std::string& name, float length, int type, engine::Color color) {
    Node room(name);
    room.With("Kestro.Room",
              {{"localBack", Vec3{}}, {"localFront", Vec3{0, 0, length}}, {"track", "Track"}, {"type", type}});
    room.Add(ModelNode(bundle, name + "Floor", Floor(length, color), BentLook()).Named("Track"));
    return room;
}

/// A barrier across a lane, half as tall as the hero: one that runs into it is hurt and runs on through it, its head
/// and shoulders in sight over it from the camera behind, where a barrier as tall as the hero hid it.
Node Barrier(Bundle& bundle, float x, float z) {
    constexpr Vec3 kSize{3, 1, 0.6f};
    Node barrier("Barrier");
    barrier.Tag("Obstacle")
        .At(x, kSize.y / 2, z)
        .With("Kestro.Obstacle", {{"hitSfx", "Kestros_Colliding_Obstacle_Concrete"}});
    barrier.Add(ModelNode(bundle, "BarrierLook",
                          Model()
                              .Add(Primitive::Box, kOrange, {}, kSize)
                              .Add(Primitive::Box, kWhite, {0, 0.2f, -0.05f}, {kSize.x + 0.05f, 0.2f, kSize.z}),
                          BentLook()));
    return SolidBox(barrier, kSize);
}

/// Something the hero breaks: a web ball or the hero's run breaks a crate or a barrel; an orb hurts a hero that runs
/// in.
Node Breakable(Bundle& bundle, std::string name, std::string_view kind, std::string_view sound, const Model& look,
               float x, float z) {
    Node breakable(name);
    breakable.Layer(kInteractable)
        .At(x, 0.8f, z)
        .With("Kestro.Destructible", {{"type", kind}, {"hitSfxList", Json::Array({{{"sfx", sound}}})}});
    breakable.Add(ModelNode(bundle, name + "Look", look, BentLook()));
    return TriggerBox(breakable, {1.6f, 1.6f, 1.6f});
}

Node Crate(Bundle& bundle, float x, float z) {
    return Breakable(bundle, "Crate", "crate", "UI_Gameplay_Crate",
                     Model().Add(Primitive::Box, kBrown, {}, {1.6f, 1.6f, 1.6f}), x, z);
}

Node Barrel(Bundle& bundle, float x, float z) {
    return Breakable(bundle, "Barrel", "barrel", "UI_Gameplay_Barrel",
                     Model()
                         .Add(Primitive::Cylinder, kRed, {}, {1.3f, 0.8f, 1.3f})
                         .Add(Primitive::Cylinder, kInk, {0, 0.45f, 0}, {1.35f, 0.06f, 1.35f})
                         .Add(Primitive::Cylinder, kInk, {0, -0.45f, 0}, {1.35f, 0.06f, 1.35f}),
                     x, z);
}

/// One of the boss's orbs, crackling in the road.
Node Orb(Bundle& bundle, float x, float z) {
    Model look;
    look.Add(Primitive::Sphere, kPurple, {}, {1.5f, 1.5f, 1.5f});
    for (const float turn : {0.f, 60.f, 120.f}) {
        look.Add(Primitive::Torus, kYellow, {}, {1.6f, 0.2f, 1.6f}, {turn, 0, 45});
    }
    return Breakable(bundle, "Orb", "orb", "UI_BossFight_Spark", look, x, z);
}

/// A line across the three lanes that sets something off as the hero passes.
Node Gate(std::string name, float z) {
    Node gate(std::move(name));
    gate.Layer(kInteractable).At(0, 1, z);
    return TriggerBox(gate, {kLane * 3 + 2, 3, 1});
}

void AddCoins(Node& room, const Node& coin, float x, float from, float to) {
    for (float z = from; z <= to; z += 3) room.Add(Node(coin)).At(x, 0, z);
}

void AddRooms(Bundle& bundle, const Node& coin, const Node& canister, const Node& orber) {
    bundle.AddTemplate(Room(bundle, "StartRoom", 20, 0, kGrey));
    // Between two rooms, more of the same road: a floor of another colour would read as a hole in it.
    bundle.AddTemplate(Room(bundle, "Spacer", 10, 1, kGrey));

    // Coins down the middle, a barrier to swipe past, and more coins to the right.
    Node coins = Room(bundle, "CoinRoom", 40, 0, kGrey);
    AddCoins(coins, coin, 0, 4, 16);
    coins.Add(Barrier(bundle, 0, 28));
    AddCoins(coins, coin, kLane, 24, 36);
    bundle.AddTemplate(std::move(coins));

    // A web canister whose ball breaks the crate ahead; its coins fly to the hero. Then a zaptor orber turns on the
    // magnet, which brings in the coins of the barrel behind it; further on in that lane an orb waits to be dodged.
    Node crates = Room(bundle, "CrateRoom", 80, 0, kGrey);
    crates.Add(Node(canister)).At(0, 0, 6);
    crates.Add(Crate(bundle, 0, 24));
    AddCoins(crates, coin, -kLane, 20, 32);
    crates.Add(Node(orber)).At(-kLane, 0, 42);
    crates.Add(Barrel(bundle, -kLane, 52));
    crates.Add(Orb(bundle, -kLane, 70));
    bundle.AddTemplate(std::move(crates));

    Node end = Room(bundle, "EndRoom", 40, 0, kGreen);
    end.Add(Gate("EndRoomEntered", 4)).With("Kestro.KestroTag", {{"tagType", "EndRoomEntered"}});
    end.Add(Gate("FinishLine", 20)).Tag("Ending");
    Model arch;
    for (const float x : {-kLane * 1.5f, kLane * 1.5f}) arch.Add(Primitive::Box, kRed, {x, 4.5f, 20}, {0.6f, 9, 0.6f});
    for (int i = 0; i < 12; ++i) {
        arch.Add(Primitive::Box, i % 2 ? kInk : kWhite, {-kLane * 1.5f + 0.5f + float(i), 9, 20}, {1, 1, 0.4f});
    }
    end.Add(ModelNode(bundle, "FinishArch", arch, BentLook()));
    // The road ends at a row of houses across it, behind the waiting heroes: the rooms laid beyond the end room stay
    // out of sight, however long the road goes on.
    constexpr float kTownEndZ = 44, kTownEndDepth = 8, kHouseWidth = 8;
    Model townEnd;
    for (int house = 0; house < 5; ++house) {
        const float x = kHouseWidth * static_cast<float>(house - 2), height = 7 + static_cast<float>(house % 2) * 1.5f;
        townEnd.Add(Primitive::Box, house % 2 ? kPurple : kBlue, {x, height / 2, kTownEndZ},
                    {kHouseWidth, height, kTownEndDepth});
    }
    end.Add(ModelNode(bundle, "TownEnd", townEnd, BentLook()));
    // The run stops just past the finish line, in the middle lane or, at the end of the lesson, which leaves the hero
    // no control to come back with, in a side lane, where the camera follows it. So the waiting heroes stand either
    // side of the middle lane and the cheer stands over them, both far enough ahead to be seen whole from any lane
    // through the narrowest view, that of a phone held upright.
    constexpr float kSpotX = 1.6f, kSpotZ = 34, kCheerZ = 38;
    end.Add(ui::WorldCanvas("CheerSign", {700, 140}, 0.014f).At(0, 4.4f, kCheerZ))
        .Add(ui::Title("Cheer", "Well done!", 96));
    // The two heroes not being played wait beyond the finish line, and cheer as the game ends.
    Node& figures = end.Add("Figures").With("Kestro.EndRoomSequence", {{"kestro", "KestroFigure"},
                                                                       {"torveln", "TorvelFigure"},
                                                                       {"nimbra", "NimbraFigure"},
                                                                       {"spot1", "Spot1"},
                                                                       {"spot2", "Spot2"}});
    figures.Add("Spot1").At(-kSpotX, 0, kSpotZ).Rotated(0, 180, 0);
    figures.Add("Spot2").At(kSpotX, 0, kSpotZ).Rotated(0, 180, 0);
    for (const auto& [name, color] : kHeroes) {
        Node figure = Puppet(bundle, std::string(name) + "Figure", color);
        Graph(std::string(name) + "Figure")
            .State("Idle")
            .State("Wait", Clip::Wiggle(1, 5).Loop())
            .OnTrigger("Waiting")
            .State("Cheer", Clip::Pulse(0.5f, 1.15f).Loop())
            .OnTrigger("Finish")
            .AttachTo(bundle, figure);
        figures.Add(std::move(figure));
    }
    bundle.AddTemplate(std::move(end));

    Model sides;
    for (float z = 5; z < 40; z += 10) {
        for (const float x : {-16.f, 16.f}) {
            const float height = 6 + std::fmod(z * 0.7f + x, 5.f);
            sides.Add(Primitive::Box, z < 20 ? kBlue : kPurple, {x, height / 2, z}, {8, height, 8});
        }
    }
    Node terrain("Buildings");
    terrain.With("Kestro.Room", {{"localBack", Vec3{}}, {"localFront", Vec3{0, 0, 40}}});
    terrain.Add(ModelNode(bundle, "BuildingsLook", sides, BentLook()));
    bundle.AddTemplate(std::move(terrain));
}

constexpr float kMeterWidth = 300;

/// A meter on a dark card at the top of the screen, with its caption above the bar.
/// `anchor` is the share of the screen's width that `x` counts from.
Node MeterBar(std::string name, std::string_view caption, engine::Color color, float anchor, float x, float y) {
    Node meter(name);
    meter.Anchor(anchor, 1).At(x, y);
    meter.Add(ui::Box(name + "Card", kMeterWidth, 92, engine::Color{1, 1, 1, 0.45f}, 20));
    meter.Add(ui::Title(name + "Caption", caption, 30).At(0, 24));
    meter.Add(ui::Bar(name + "Bar", 0, color).Size(kMeterWidth - 40, 36).At(0, -18));
    return meter;
}

}  // namespace

std::vector<std::string> LevelSounds() {
    return {"Kestros_Footsteps_Lands",
            "Kestros_Footsteps_Run",
            "Kestros_ChangeLane",
            "Kestros_Jump",
            "Kestros_ScrubbingGround",
            "Kestros_Kick_WebBall",
            "Kestros_Hurt",
            "Kestros_Colliding_Opponent",
            "Kestros_Colliding_Obstacle_Concrete",
            "Kestros_WebSling",
            "UI_Gameplay_Coin",
            "UI_Gameplay_WebBall_Collision",
            "UI_Gameplay_Released",
            "UI_Gameplay_Crate",
            "UI_Gameplay_Barrel",
            "UI_Gameplay_PowerUp_ZaptorZorber",
            "UI_Gameplay_PowerUp_WebCanister",
            "UI_BossFight_Meter_Appears",
            "UI_BossFight_Meter_Left_Right",
            "UI_BossFight_Meter_CursorPerfectTime",
            "UI_BossFight_Meter_CursorTime",
            "UI_BossFight_ElectricitySpark",
            "UI_BossFight_Spark",
            "Zaptor_ElectricBalls",
            "Zaptor_Hit",
            "Zaptor_Hovering",
            "VO_Zaptor_ElectricBalls",
            "VO_Zaptor_Hurt",
            "VO_Zaptor_Angry",
            "VO_Level1_Kestro",
            "VO_Level1_Torvel",
            "VO_Level1_Nimbra",
            "VO_Gameplay_Kestro_Woohoo",
            "VO_Gameplay_Kestro_Yeah",
            "VO_Gameplay_Kestro_Efforts",
            "VO_Gameplay_Kestro_Hits",
            "VO_Gameplay_Kestro_LookOut",
            "VO_Level2_Kestro",
            "VO_Level4_BossFight1_Kestro_02",
            "VO_countdown_Quorrin_Three",
            "VO_countdown_Quorrin_Two",
            "VO_countdown_Quorrin_One",
            "VO_countdown_Quorrin_GO"};
}

void AddLooks(Bundle& bundle) {
    AddMaterial(bundle, kBent,
                AddShader(bundle, "Kestro/Bent", fmt::format("#pragma opaque\n{}{}", kBend, kBentShade)));
    const std::string glow =
        AddShader(bundle, "Kestro/Glow", fmt::format("#pragma blend opaque\n{}{}", kBend, kGlowShade));
    AddMaterial(bundle, kCanisterGlow, glow, {{"_GlowColor", engine::Color{0.45f, 0.8f, 1, 1}}});
}

void AddHeroes(Bundle& bundle) {
    bundle.AddTemplate(WebBall(bundle));
    for (const auto& [name, color] : kHeroes) {
        bundle.AddData(std::string(name) + "Data", "Kestro.Player.KestroData",
                       {{"webBallPrefab", "@WebBall"},
                        {"collectedEnergyCurve", Json::Array({Json::Array({0, 0}), Json::Array({1, 0})})}});
        bundle.AddTemplate(Hero(bundle, name, color));
    }
}

void AddLevelWindows(Bundle& bundle) {
    Node hud = Window("HudWindow", "Kestro.HudWindow",
                      {{"boltsMeter", "Bolts/BoltsBar/Fill"},
                       {"webCanistersMeter", "Canisters/CanistersBar/Fill"},
                       {"zaptorSorbersMeter", "Orbers/OrbersBar/Fill"},
                       {"webCanistersAnimator", "Canisters"},
                       {"zaptorSorbersAnimator", "Orbers"},
                       {"pauseButton", "Pause"},
                       {"bossUI", "BossGauge"},
                       {"zaptorBossMeter", "BossGauge/BossBar/Fill"},
                       {"bossParent", "BossPanel"},
                       {"zaptorBossFinish", "BossPanel/MeterTap"}});
    // The hero's meters down the left edge; the pause button and the boss's gauge under it down the right, so that
    // both columns fit side by side on a screen of 720 units across.
    constexpr float kMeterX = 20 + kMeterWidth / 2;
    hud.Add(MeterBar("Bolts", "Bolts", kYellow, 0, kMeterX, -66));
    // The collectibles' meters swell as each is picked up.
    for (Node meter : {MeterBar("Canisters", "Web canisters", kBlue, 0, kMeterX, -166),
                       MeterBar("Orbers", "Zaptor orbers", kPurple, 0, kMeterX, -266)}) {
        Graph(meter.name() + "Meter")
            .State("Still")
            .State("In", Clip::Pulse(0.4f, 1.1f))
            .OnTrigger("In")
            .Then("Still")
            .AttachTo(bundle, meter);
        hud.Add(std::move(meter));
    }
    hud.Add(KitButton("Pause", "II", "HudWindow", "OnClick_Pause", {}, kBlue).Anchor(1, 1).At(-130, -90));
    Node gauge = MeterBar("BossGauge", "Zaptor", kRed, 1, -kMeterX, -220);
    gauge.Child("BossGaugeBar").Named("BossBar");
    hud.Add(std::move(gauge));
    // The final blow's meter in a low strip over the road between the hero and the boss, clear of both: the boss
    // hovers less than 40 units above the screen's middle, the hero's head more than 70 below it. The words stand
    // beside the cursor's bar. A finger anywhere over the picture stops the cursor.
    Node panel("BossPanel");
    panel.Stretch();
    constexpr float kMeterY = -20, kMeterSide = 135;
    panel.Add(ui::Panel("MeterBack", 560, 76, kNight).At(0, kMeterY));
    panel.Add(ui::Label("MeterCaption", "Tap in the middle!", 26, engine::Color::White).At(-kMeterSide, kMeterY));
    // The cursor is a narrow white bar in full colour, drawn over a green band that spans the middle tenth of its
    // travel: the stops that make a perfect blow are those with the cursor on the green, and the cursor stays in sight
    // all the while.
    constexpr float kMeterWidth = 240, kMeterHeight = 40, kCursorWidth = 14, kPerfectShare = 0.1f;
    constexpr float kBandWidth = kPerfectShare * (kMeterWidth - kCursorWidth), kBandHeight = 60;
    panel.Add(ui::Box("Middle", kBandWidth, kBandHeight, kGreen, 6).At(kMeterSide, kMeterY));
    Node meter = ui::Slider("Meter", 0.75f, {}, kOrange)
                     .Size(kMeterWidth, kMeterHeight)
                     .At(kMeterSide, kMeterY)
                     .Set("Slider", {{"interactable", false}, {"transition", 0}});
    meter.Child("Range").Size(-kCursorWidth, 0);
    meter.Child("Range/Handle").Size(kCursorWidth, 0).Set("Image", {{"cornerRadius", kCursorWidth / 2}});
    panel.Add(std::move(meter));
    panel.Add(ui::Shade("MeterTap", kClear).With("Kestro.FinalBlowMeter", {{"slider", "Meter"}}));
    hud.Add(std::move(panel));
    bundle.AddTemplate(std::move(hud));

    Node pause = Window("PausePopup", "Kestro.PausePopup", {{"eventToggle", "Music"}, {"m_Layer", {{"m_Group", 2}}}});
    pause.Add(ui::Shade("PauseShade"));
    pause.Add(ui::Panel("PausePanel", 680, 360, kCream));
    pause.Add(ui::Title("Paused", "Paused", 64).At(0, 100));
    pause.Add(KitButton("Resume", "Play", "PausePopup", "OnClick_Resume", {}, kGreen).At(-200, -60));
    pause.Add(KitButton("Quit", "Map", "PausePopup", "OnClickQuit", {}, kOrange).At(20, -60));
    pause.Add(MusicToggle("PausePopup").At(220, -60));
    bundle.AddTemplate(std::move(pause));

    Node countdown = Window("CountdownPopup", "Kestro.CountdownPopup", {{"m_Layer", {{"m_Group", 2}}}});
    // Three, two, one, go, each with its voice line, on the real clock while the game stays frozen.
    countdown.Add(ui::Title("Ready", "3", 120));
    Graph("Countdown")
        .State("Count", Clip()
                            .On("Ready", "Text")
                            .Keys("text", {{0, "3"}, {1, "2"}, {2, "1"}, {3, "Go!"}})
                            .Cue(0, "Three")
                            .Cue(1, "Two")
                            .Cue(2, "One")
                            .Cue(3, "Go"))
        .AttachTo(bundle, countdown, {{"unscaled", true}});
    bundle.AddTemplate(std::move(countdown));

    Node tryAgain = Window("TryAgainPopup", "Kestro.TryAgainPopup", {{"m_Layer", {{"m_Group", 2}}}});
    tryAgain.Add(ui::Shade("TryAgainShade"));
    // Above the middle, so that the fallen hero shows under it.
    constexpr float kRaised = 130;
    tryAgain.Add(ui::Panel("TryAgainPanel", 600, 380, kCream).At(0, kRaised));
    tryAgain.Add(ui::Title("Oops", "Oh no!", 72).At(0, kRaised + 110));
    tryAgain.Add(KitButton("Retry", "Again", "TryAgainPopup", "OnClickReplay", {}, kGreen).At(-130, kRaised - 60));
    tryAgain.Add(KitButton("Leave", "Map", "TryAgainPopup", "OnClickQuit", {}, kOrange).At(130, kRaised - 60));
    bundle.AddTemplate(std::move(tryAgain));
}

void AddRunData(Bundle& bundle, const std::string& level) {
    const Node coin = Coin(bundle);
    const Node canister = Canister(bundle);
    bundle.AddTemplate(Node(coin).Inactive());
    AddRooms(bundle, coin, canister, ZaptorOrber(bundle));
    // Two objectives: every web canister, and the finish reached with Kestro.
    constexpr int kKestroAchievement = 1, kCanisterAchievement = 3;
    bundle.AddTemplate(Node("CanistersObjective").With("Kestro.CanistersObjective").Inactive());
    bundle.AddTemplate(Node("ReachTheLineObjective").With("Kestro.ReachTheLineObjective").Inactive());
    bundle.AddData(level + "Canisters", "Kestro.CanistersObjectiveData",
                   {{"objectivePrefab", "@CanistersObjective"},
                    {"objectiveText", "Take every web canister"},
                    {"objectiveName", kCanisterAchievement}});
    bundle.AddData(level + "WithKestro", "Kestro.ReachTheLineObjectiveData",
                   {{"objectivePrefab", "@ReachTheLineObjective"},
                    {"objectiveText", "Reach the finish with Kestro"},
                    {"objectiveName", kKestroAchievement},
                    {"neededCharacterIndex", 0}});
    bundle.AddData(level, "Kestro.LevelData",
                   {{"levelRoomAmount", 2},
                    {"objectives", Json::Array({"@" + level + "Canisters", "@" + level + "WithKestro"})},
                    {"startingRoom", "@StartRoom"},
                    {"endingRoom", "@EndRoom"},
                    {"rooms", Json::Array({"@CoinRoom", "@CrateRoom"})},
                    {"spacers", Json::Array({"@Spacer"})},
                    {"terrainsPrefab", Json::Array({"@Buildings"})},
                    {"coinPrefab", "@Coin"},
                    {"coinsPerCrate", 3},
                    {"coinsPerBarrel", 4},
                    {"zaptorSorberMeterMax", 1},
                    {"boltMeterMax", 20},
                    {"boltsLostPerObstacle", 5},
                    {"boltsLostPerEnemy", 5},
                    {"musicBgm", "Music_Theme_01"},
                    {"bending", Json::Array({6, 10})}});
}

void AddTutorialData(Bundle& bundle, const std::string& level) {
    // One lesson: to either side, past a barrier in the middle lane. At its end the hero takes to its webs, for the
    // web-swing room that follows, and lets go at that room's end.
    constexpr int kWebSwing = 2;
    Node lesson = Room(bundle, "LessonRoom", 40, 0, kGrey);
    lesson.Add(Gate("AvoidLesson", 12)).With("Kestro.TutorialTrigger", {{"inputDirection", 4}});
    lesson.Add(Barrier(bundle, 0, 26));
    lesson.Add(Gate("WebJump", 38)).Tag("WebJump");
    bundle.AddTemplate(std::move(lesson));
    Node swing = Room(bundle, "SwingRoom", 40, kWebSwing, kBlue);
    swing.Add(Gate("WebJump", 36)).Tag("WebJump");
    bundle.AddTemplate(std::move(swing));
    bundle.AddData(level, "Kestro.LevelData",
                   {{"levelRoomAmount", 2},
                    {"isTutorialLevel", true},
                    {"startingRoom", "@StartRoom"},
                    {"endingRoom", "@EndRoom"},
                    {"rooms", Json::Array({"@LessonRoom"})},
                    // After the lesson: once the rooms placed reach the level's count, the next one swings.
                    {"webSwingRooms", Json::Array({"@SwingRoom"})},
                    {"webSwingSpawnAt", Json::Array({{{"min", 0.75f}, {"max", 0.8f}}})},
                    {"terrainsPrefab", Json::Array({"@Buildings"})},
                    {"boltMeterMax", 20},
                    {"musicBgm", "Music_Theme_01"},
                    {"bending", Json::Array({6, 10})}});

    // Below the HUD's meters, over the road: the words, and above them a hand that makes the gesture, clear of the
    // hero's head. A tablet's screen is the least tall for its width: held upright its meters come down to the hand's
    // height, and held sideways they reach as far in as the hand's stroke to the side, which stays short of them. (The
    // strokes up and down set the hand's height themselves.)
    Node window = Window("TutorialWindow", "Kestro.TutorialWindow", {{"animHand", "Hand"}});
    Node hand("Hand");
    hand.At(0, -90).Add(ui::Title("HandHint", "Swipe to the side!", 56).At(0, 70));
    bundle.Add("LessonHand", Emoji("👆", 128));
    hand.Add(ui::Icon("HandPicture", "LessonHand", 120).At(0, 190));
    Graph graph("Hand");
    graph.State("Hidden", Clip().Scale({{0, 0}}));
    constexpr float kStroke = 0.9f, kReach = 160, kSideReach = 90;
    const auto stroke = [&](std::string_view axis, float from, float to) {
        return Clip()
            .On("HandPicture")
            .Keys(std::string("localPosition.") + std::string(axis),
                  {{0, from}, {kStroke * 0.7f, to, engine::Ease::OutQuad}, {kStroke, to}});
    };
    const struct {
        const char* lesson;
        Clip motion;
    } lessons[] = {
        {"Jump", stroke("y", -110, -110 + kReach).Loop()},
        {"Duck", stroke("y", -30, -30 - kReach).Loop()},
        {"Avoid", Clip()
                      .On("HandPicture")
                      .Keys("localPosition.x", {{0, -kSideReach},
                                                {kStroke, kSideReach, engine::Ease::InOutQuad},
                                                {2 * kStroke, -kSideReach, engine::Ease::InOutQuad}})
                      .Loop()},
        {"AvoidLeft", stroke("x", kSideReach / 2, -kSideReach).Loop()},
        {"AvoidRight", stroke("x", -kSideReach / 2, kSideReach).Loop()},
        {"Tap", Clip::Pulse(0.6f, 1.15f, "HandPicture").Loop()},
    };
    for (const auto& [lesson, motion] : lessons) graph.State(std::string("Show") + lesson, motion).While(lesson);
    graph.AttachTo(bundle, hand, {{"unscaled", true}});
    window.Add(std::move(hand));
    bundle.AddTemplate(std::move(window));
}

void AddBossData(Bundle& bundle, const std::string& level) {
    bundle.AddTemplate(Room(bundle, "BossRoom", 40, 0, kInk));
    bundle.AddData(level, "Kestro.LevelData",
                   {{"levelRoomAmount", -1},
                    {"isBossLevel", true},
                    {"rooms", Json::Array({"@BossRoom"})},
                    {"terrainsPrefab", Json::Array({"@Buildings"})},
                    {"boltMeterMax", 20},
                    {"musicBgm", "Music_Theme_BossFight_01"},
                    {"bending", Json::Array({6, 10})}});
}

namespace {

/// Over the camera's picture: the glow map, softened around each glowing shape. Five reads of the map a pixel: its
/// own and four on the diagonals, each already an average of four texels through the map's bilinear filter.
constexpr std::string_view kGlowOverPicture = R"(
    #pragma blend opaque
    uniform sampler2D _GlowMap;
    uniform float _GlowSpread = 5.0;
    uniform float _GlowStrength = 1.0;
    vec4 Shade(Surface s) {
        vec2 way = _GlowSpread * 0.8 / ScreenSize;
        vec4 glow = texture(_GlowMap, s.uv) * 0.3;
        glow += (texture(_GlowMap, s.uv + way) + texture(_GlowMap, s.uv - way) +
                 texture(_GlowMap, s.uv + vec2(way.x, -way.y)) + texture(_GlowMap, s.uv - vec2(way.x, -way.y))) * 0.175;
        return vec4(texture(_MainTex, s.uv).rgb + glow.rgb * _GlowStrength, 1.0);
    }
)";

/// What every running level holds: the camera rig, light and sky, the referee, the hub and the input.
void AddLevelBasics(Bundle& bundle, Scene& level, engine::Color sky) {
    // The camera follows the hero sideways as far as the outer lanes, so that a narrow picture, held upright, still
    // shows it there; and below the width over height of a tablet held upright it keeps that width and sees more
    // height, so that the road ahead stays whole in view, with the boss over its middle lane. It keeps up with a hero
    // that crosses into an outer lane, which takes it about a tenth of a second: a slower follow let the hero reach
    // past a narrow picture's edge on its way, the more so when it jumped as it crossed.
    constexpr float kKeptAspect = 0.75f, kFollowSeconds = 0.03f;
    bundle.AddData("CameraData", "Kestro.KestroCameraData",
                   {{"offset", Vec3{0, 4, -6}}, {"limitX", kLane}, {"smoothXSpeed", kFollowSeconds}});
    const std::string glowOver =
        AddMaterial(bundle, "GlowOverPicture", AddShader(bundle, "Kestro/GlowOverPicture", kGlowOverPicture));
    level.Add(Camera3D({0, 5, -1}, {0, 1, 12}, {{"farClipPlane", 200}, {"keepsWidthBelowAspect", kKeptAspect}}))
        .With("Kestro.KestroCamera", {{"data", "@CameraData"}})
        .With("Kestro.PostProcess", {{"material", glowOver}});
    level.Add("Camera").With("Kestro.KestroHudCamera");
    level.Add(Sun());
    level.Add(Sky(bundle, sky, kCream, {{"fog", true}, {"fogEnd", 140}}));
    level.Add("Gameplay").With("Kestro.GameplayManager");
    level.Add("Level").With("Kestro.LevelManager", {{"objectiveSystem", "Objectives"}});
    level.Add("Objectives").With("Kestro.ObjectiveSystem");
    level.Add("Inputs").With("Kestro.InputsManager");
}

}  // namespace

/// The webs wrapped round the boss, one at each of its hurts: the sample's boss is hurt three times, and its fourth
/// blow starts the final blow.
constexpr int kWebWraps = 3;
/// When the beaten boss begins to shrink away under "Zaptor is beaten!", and for how long.
constexpr float kBeatenBossShrinksAt = 0.3f, kBeatenBossShrinkSeconds = 0.8f;

/// What the boss's looks do, so that a child sees every web ball land: each hurt makes it reel and leaves one more web
/// wrapped round it; it swells as it throws.
void AnimateBoss(Bundle& bundle, Node& boss) {
    const Vec3 turns[kWebWraps] = {{90, 0, 35}, {90, 0, -35}, {90, 0, 90}};
    for (int web = 0; web < kWebWraps; ++web) {
        // Just round the boss's body, whose radius is 1.2.
        const Model look = Model().Add(engine::MeshData::Torus(1.3f, 0.12f), kWhite, {}, Vec3::One, turns[web]);
        boss.Add(ModelNode(bundle, fmt::format("ZaptorWeb{}", web + 1), look)).Inactive();
    }
    Graph graph("Zaptor");
    graph.State("Bare");
    for (int wraps = 1; wraps <= kWebWraps; ++wraps) {
        Clip wrapped;
        for (int web = 1; web <= wraps; ++web) wrapped.On(fmt::format("ZaptorWeb{}", web)).Set("active", true);
        graph.State(fmt::format("Wrapped{}", wraps), wrapped).OnTrigger(fmt::format("Wrap{}", wraps));
    }
    graph.Layer("Moves")
        .State("Hover")
        .State("Reel", Clip::Wiggle(0.5f, 25, "ZaptorLook"))
        .OnTrigger("Hurt")
        .Then("Hover")
        .State("Throw", Clip::Pulse(0.3f, 1.15f, "ZaptorLook"))
        .OnTrigger("Attack")
        .Then("Hover");
    for (const char* trigger :
         {"Wrap4", "Lose", "FX_Intro", "FX_Idle", "FX_Hurt_Kestro", "FX_Hurt_Torvel", "FX_Hurt_Nimbra"})
        graph.Trigger(trigger);
    graph.AttachTo(bundle, boss);
}

void AddRunLevel(Bundle& bundle, const std::string& scene) { AddLevelBasics(bundle, bundle.AddScene(scene), kSky); }

void AddBossLevel(Bundle& bundle, const std::string& scene) {
    Scene& level = bundle.AddScene(scene);
    AddLevelBasics(bundle, level, kDusk);
    AddLooks(bundle);  // For the canister that the boss drops.

    Node ball("ElectricBall");
    ball.Layer(kInteractable)
        .With("Kestro.ZaptorProjectile")
        .With("Kestro.KestroTag", {{"tagType", "ZaptorProjectile"}});
    ball.Add(ModelNode(bundle, "ElectricBallLook", Model().Add(Primitive::Sphere, kYellow, {}, {0.9f, 0.9f, 0.9f})));
    bundle.AddTemplate(TriggerSphere(ball, 0.5f).Inactive());
    bundle.AddTemplate(Canister(bundle).Named("BossCanister").Inactive());
    // Four web balls beat the boss: three wrap it in webs, and the fourth starts the final blow. A fight of a few
    // canisters, not of one. Each attack throws down a side lane first, past the hero that starts in the middle, and a
    // second later down the middle: a child sees a ball go by before one comes its way, and no lane is safe for good.
    static constexpr float kFirstThrow = 0.5f, kSecondThrow = 1.5f;
    const auto sideThenMiddle = [](int side) {
        return Json{{"actions",
                     Json::Array({{{"lane", side}, {"delay", kFirstThrow}}, {{"lane", 0}, {"delay", kSecondThrow}}})}};
    };
    bundle.AddData("ZaptorData", "Kestro.ZaptorData",
                   {{"attackPatterns", Json::Array({sideThenMiddle(-1), sideThenMiddle(1)})},
                    {"zaptorProjectilePrefab", "@ElectricBall"},
                    {"projectileSpeed", 20},
                    {"damageReceivePerAttack", 25},
                    {"canisterPrefab", "@BossCanister"}});

    Node& boss = level.Add("Zaptor").At(0, 2, 20).Layer(kInteractable);
    boss.With("Kestro.Zaptor", {{"data", "@ZaptorData"},
                                {"introCutscene", "ZaptorIntro"},
                                {"winCutscene", "ZaptorBeaten"},
                                {"superWinCutscene", "ZaptorBeaten"},
                                {"failCutscene", "ZaptorEscapes"},
                                {"projectileSpawnPosition", "Hands"},
                                {"animator", "."}});
    boss.Add(ModelNode(bundle, "ZaptorLook",
                       Model()
                           .Add(Primitive::Sphere, kPurple, {}, {2.4f, 2.4f, 2.4f})
                           .Add(Primitive::Cone, kYellow, {0, 1.6f, 0}, {0.8f, 1.2f, 0.8f})
                           .Add(Primitive::Sphere, kWhite, {-0.5f, 0.3f, -1}, {0.5f, 0.5f, 0.3f})
                           .Add(Primitive::Sphere, kWhite, {0.5f, 0.3f, -1}, {0.5f, 0.5f, 0.3f})));
    boss.Add("Hands").At(0, -0.5f, -1.5f);
    AnimateBoss(bundle, boss);
    TriggerSphere(boss, 1.4f);

    Node& captions = level.Add(ui::Canvas("BossCanvas", kShortSide, 5));
    Node& intro = level.Add("ZaptorIntro").With("Kestro.GameCutscene", {{"director", "."}});
    // The boss's captions in the middle of the picture, clear of the HUD's meters at the top.
    captions.Add(ui::Title("ZaptorComes", "Zaptor is here!", 64).At(0, -60).Inactive());
    Timeline("ZaptorEntrance").Show("ZaptorComes", 0, 1.6f).Lasting(2).AttachTo(bundle, intro, {{"wrap", kHoldAtEnd}});
    Node& beaten = level.Add("ZaptorBeaten").With("Kestro.GameCutscene", {{"director", "."}});
    captions.Add(ui::Title("ZaptorGone", "Zaptor is beaten!", 64).At(0, -60).Inactive());
    // The blow lands: the beaten boss shrinks away, webs and all, under the words.
    Timeline("ZaptorDefeat")
        .Show("ZaptorGone", 0, 2)
        .Animate("Zaptor", kBeatenBossShrinksAt, Clip::Shrink(kBeatenBossShrinkSeconds))
        .Lasting(2.5f)
        .AttachTo(bundle, beaten, {{"wrap", kHoldAtEnd}});
    // A lost fight has its own words: the boss is still standing when the hero falls.
    Node& escapes = level.Add("ZaptorEscapes").With("Kestro.GameCutscene", {{"director", "."}});
    captions.Add(ui::Title("ZaptorAway", "Zaptor got away!", 64).At(0, -60).Inactive());
    Timeline("ZaptorEscape").Show("ZaptorAway", 0, 2).Lasting(2.5f).AttachTo(bundle, escapes, {{"wrap", kHoldAtEnd}});
}

}  // namespace samples::herorunner
