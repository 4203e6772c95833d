#include "games/airracer/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"

namespace samples::racer {
namespace {

using engine::Primitive;

constexpr float kSeaLevel = -45;
constexpr Vec3 kShipBox{9, 3, 9};
constexpr Vec3 kChasePlace{0, 7, -24};
/// The rival starts beside the ship and above the chasing camera: slower than the ship, it falls behind out of the
/// top of the picture, never across the steering stick that waits at the lower right for the child's thumb. It
/// still passes under the starting gate's beam.
constexpr Vec3 kRivalStart{16, 12, 0};
/// Held upright, the chasing camera sees the width that a square screen shows, not a sideways phone's: the ship and
/// the rings ahead of it then stand large across the narrow screen, as on a phone held sideways, where the 16:9 width
/// would leave them small in the middle of the sky and the sea.
constexpr float kUprightKeptAspect = 1;

constexpr std::string_view kShieldShader = R"(#pragma blend alpha
#pragma cull back
uniform float _Brightness = 0.0;
vec4 Shade(Surface s) {
    float rim = 1.0 - abs(dot(normalize(s.normal), ViewDirection(s)));
    return vec4(0.6, 0.95, 1.0, clamp(_Brightness, 0.0, 1.0) * rim);
}
)";

/// Where the camera follows from: behind the ship and only a little above it, so that a ring level with the ship is
/// drawn close to the ship all the way in, and a thumb that steers the ship onto the ring's picture flies through it.
/// From higher up the ring stands above the ship's picture until the last moment, and that thumb climbs over it.
constexpr Vec3 kChaseDistance{0, 1, -10};

/// The camera swings round the ship, and stays with it until it begins to follow by itself.
Node CameraRig(Bundle& bundle) {
    Node rig = Node("CameraRig")
                   .With(Our("CameraSpin"), {{"raceManager", "RaceManager"}, {"fireworksPrefab", "@Fireworks"}})
                   .With(Our("KillAnimator"), {{"camera", "Main Camera"}});
    rig.Add(Camera3D(kChasePlace, {0, 4, 0},
                     {{"farClipPlane", 3500}, {"nearClipPlane", 1}, {"keepsWidthBelowAspect", kLaidOutAspect}}))
        .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect}})
        .With(Our("FollowCam"), {{"target", "Player"}, {"defaultDistance", kChaseDistance}})
        .With(Our("SmoothFollow3D"))
        .With(Our("CameraController"));
    const Clip spin = Clip()
                          .Keys("localEulerAngles.y", {{0, 170}, {1.5f, 0, engine::Ease::InOutSine}})
                          .Cue(0.2f, "PlayFireworks")
                          .Cue(0.8f, "StartEngines")
                          .Cue(1.5f, "CameraSpinFinish");
    return Graph("Intro").State("Spin", spin).AttachTo(bundle, rig);
}

Node PlayerShip(Bundle& bundle) {
    Node player = Node("Player").Layer(kShipLayer);
    Body(SolidBox(player, kShipBox), Json(kWeightless).Merge({{"drag", 10}, {"continuous", false}}));
    Node& holder = player.Add("ShipHolder").With(Our("ShakeTransform"));
    holder.Add(Cindrel(bundle))
        .With(Our("Skin_Toggle"))
        .With(Our("RemoveUnneededParts"), {{"cindrelModelController", "."}});
    holder.Add(QFin(bundle).Inactive());
    holder.Add("LookAtReference").At(0, 4, 10);
    holder.Add(Sphere("Shield", kWhite, 14,
                      {{"material", AddMaterial(bundle, "ShieldBubble", AddShader(bundle, "Bubble", kShieldShader))}}));
    player.Holding(
        {CameraRig(bundle), ParticleBurst(bundle, "Sparks", kYellow, 8).Inactive(),
         ParticleBurst(bundle, "Embers", kOrange, 6).Inactive(),
         ParticleBurst(bundle, "ShieldGained", kSky, 8).Inactive(),
         ParticleStream(bundle, "SpeedLines", kWhite, 60, {{"size", 0.5f}, {"boxSize", Vec3{50, 1, 30}}, {"rate", 90}})
             .At(0, 0, 30)
             .Rotated(-90, 0, 0)});
    bundle.AddTemplate(ParticleBurst(bundle, "BoostBurst", kYellow, 1.5f));
    bundle.AddTemplate(ParticleBurst(bundle, "ShieldBurst", kBlue, 1.5f));
    return player
        .With(Our("Player"), {{"raceManager", "RaceManager"},
                              {"playerEngineSound", "."},
                              {"joystick", "Stick"},
                              {"cindrelModel", "Cindrel"},
                              {"qFinModel", "QFin"},
                              {"levelingSpeed", 0.05f},
                              {"boostParticleGO", "@BoostBurst"},
                              {"sheildPickupParticleGO", "@ShieldBurst"},
                              {"rotationAmount", Vec3{20, 15, 45}},
                              {"speedBoostMultiplier", 60},
                              {"speedShakeAmount", 0.15f},
                              {"speedParticles", "SpeedLines"},
                              {"shieldGained", "ShieldGained"}})
        .With(Our("ShipSettings"),
              {{"player", "."}, {"speedValues", List({160, 180, 200})}, {"agilityValues", List({0.7f, 0.85f, 1})}})
        .With(Our("PlayerConfig"), {{"skinToggle", "Cindrel"}})
        .With(Our("PlayerEngineSound"))
        .With(Our("GateCollider"))
        .With(Our("DamageEffect"), {{"crashParticles1", "Sparks"}, {"crashParticles2", "Embers"}});
}

Node OpponentShip() {
    Node opponent = Node("Opponent").Layer(kShipLayer).At(kRivalStart).Holding({Node("RivalHolder")});
    return TriggerBox(opponent, kShipBox)
        .With(Our("TargetRingManager"))
        .With(Our("Opponent"), {{"raceManager", "RaceManager"}, {"shipHolder", "RivalHolder"}});
}

Node StartingGate(Bundle& bundle) {
    Node gate = Node("StartingGate")
                    .At(8, 0, 45)
                    .With(Our("StartingGate"), {{"playerImage", "GatePlayer"},
                                                {"opponentImage", "GateRival"},
                                                {"dorvSprite", "dorvFace"},
                                                {"yemmSprite", "yemmFace"}});
    gate.Holding({Box("Post", kCream, {3, 70, 3}).At(-30, -12), Box("Post", kCream, {3, 70, 3}).At(30, -12),
                  Box("Beam", kInk, {63, 12, 2}).At(0, 22), Box("Barrier", kRed, {57, 2, 1})});
    gate.Add(ui::WorldCanvas("Board", {600, 120}, 0.1f).At(0, 22, -2))
        .Holding({ui::Icon("GatePlayer", "", 105).At(-130, 0), ui::Title("Versus", "vs", 70),
                  ui::Icon("GateRival", "", 105).At(130, 0)});
    return Timeline("Countdown")
        .Show("Three", 0, 0.7f)
        .Show("Two", 0.7f, 0.7f)
        .Show("One", 1.4f, 0.7f)
        .Show("Barrier", 0, 2.1f)
        .Signal(".", 0, "Beep1")
        .Signal(".", 0.7f, "Beep1")
        .Signal(".", 1.4f, "Beep1")
        .Signal(".", 2.1f, "Beep2")
        .Signal(".", 2.1f, "Open")
        .Signal("RingMarker", 2.1f, "Blink")
        .Signal("CameraRig", 3.15f, "Kill")
        .Lasting(3.3f)
        .AttachTo(bundle, gate);
}

Node Landscape(Bundle& bundle, const std::string& name, Color sea, Color land) {
    Model islands;
    for (int index = 0; index < 26; ++index) {
        const float side = index % 2 == 0 ? -1 : 1;
        const float height = 70.f + 30 * (index * 7 % 4);
        const Vec3 foot{side * (230.f + 70 * (index * 5 % 3)), kSeaLevel, 135.f * index - 250};
        islands.Add(Primitive::Cone, land, foot + Vec3::Up * (height / 2), {170, height, 170});
        islands.Add(Primitive::Sphere, kWhite, {foot.x * -1.3f, 130 + height / 2, foot.z}, {110, 26, 60});
        islands.Add(Primitive::Sphere, kCream, foot.WithX(side * 85), Vec3::One * 7);
    }
    return Node(name).Holding({ModelNode(bundle, name + "Islands", islands),
                               Ground("Sea", sea, {9000, 9000}).At(0, kSeaLevel, 1500),
                               ParticleStream(bundle, name + "Spray", kWhite, 9).At(0, kSeaLevel).Inactive()});
}

void AddScenery(Bundle& bundle, Scene& scene) {
    const auto sky = [&](const std::string& name, Color top, Color horizon) {
        return AddMaterial(bundle, name, "Sky/Gradient",
                           {{"_SkyColor", top}, {"_HorizonColor", horizon}, {"_GroundColor", horizon}});
    };
    scene.Add(Sun());
    scene.Add(Sky(bundle));
    scene.Add("Scenery")
        .Holding({Landscape(bundle, "Lagoon", kTeal, kGreen), Landscape(bundle, "Sunset", kBlue, kBrown)})
        .With(Our("EnvironmentController"),
              {{"environments", List({"Lagoon", "Sunset"})},
               {"skyboxMaterials", List({sky("Noon", kBlue, kSky), sky("Evening", kPurple, kYellow)})}})
        .With(Our("Water_Effect"), {{"ShipTransform", "Player"},
                                    {"waterEffects", List({"LagoonSpray", "SunsetSpray"})},
                                    {"environmentController", "."}});
    SolidBox(scene.Add("Water").Layer(kObstacleLayer).At(0, kSeaLevel - 50, 1500), {9000, 100, 9000});
    scene.Add("Ceiling").At(0, 90);
}

}  // namespace

void AddRace(Bundle& bundle) {
    bundle.AddTemplate(Confetti(bundle, "Fireworks", 25).At(8, 20, -30));
    Scene& scene = bundle.AddScene("Race").NameLayer(kObstacleLayer, "Obsticle").NameLayer(kShipLayer, "Ships");
    AddScenery(bundle, scene);
    for (const Node& root :
         {PlayerShip(bundle), OpponentShip(), StartingGate(bundle), RaceVoices(), RaceScreen(bundle)})
        scene.Add(root);
    scene.Add("RaceManager")
        .With(Our("RingManager"))
        .With(Our("RaceTimer"), {{"timerText", "Clock"}})
        .With(Our("RaceManager"), {{"joystick", "Stick"},
                                   {"opponent", "Opponent"},
                                   {"player", "Player"},
                                   {"raceUI", "RaceScreen"},
                                   {"footer", "Footer"},
                                   {"environmentController", "Scenery"},
                                   {"startingGate", "StartingGate"},
                                   {"startingGateTimeline", "StartingGate"},
                                   {"VOAnnouncerRaceStartingChoices", List({"ready"})},
                                   {"VOAnnouncerGoChoices", List({"go"})}});
}

}  // namespace samples::racer
