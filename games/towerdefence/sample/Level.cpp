#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/sample/Content.h"
#include "games/towerdefence/sample/Figures.h"
#include "games/towerdefence/tutorials/FifthTutorial.h"
#include "games/towerdefence/tutorials/ThirdTutorial.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Navigation.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace samples::towerdefence {
namespace {

using namespace content;
using engine::Json;
using engine::Vec3;
using namespace Kz9Tower::Constants;

constexpr int kBossLevel = 11;
constexpr int kEnragedBossLevel = 12;  ///< The story's last level, whose boss puts towers out of action.
constexpr int kOutroLines = 4;         ///< The robot's lines after the last boss, each in a loop of its own.
constexpr int kOutroDialogue = 5;      ///< The popup initializer's screen type of a line with its speaker.
constexpr int kEndlessLevel = Kz9Tower::Constants::ENDLESS_LEVEL;
constexpr int kFlyingArea = 4;
constexpr int kFirewallArea = 9;
constexpr int kVergeArea = 3;     ///< Ground that no walker's mask holds.
constexpr int kShortcutArea = 5;  ///< Ground that only the shortcut walkers may cross.
constexpr int kWebFrame = 30;     ///< The rail frame that shows the web being woven.
constexpr float kZoomRing = 20;   ///< From the axis that the world view turns round.
constexpr float kFirstZoomDegrees = 270;
constexpr int kUnderTheApplication = -1;  ///< A sorting order below the application's canvas.
constexpr float kGroundSide = 90;
/// The grain of the walkers' ground, baked as a level starts: twice the engine's own, whose finer grain the field's
/// narrowest strip, the firewall's line a unit across, does not need, and which cost four times as much to bake.
constexpr float kGroundGrain = 0.5f;
/// The meadow round the field reaches to where the cameras stop drawing, so that no view of the field ends in sky.
constexpr float kMeadowSide = 1200;
constexpr float kMeadowDepth = 0.5f;  ///< Below the field, which lies on it.
constexpr float kPlaneSide = 10;      ///< A plane's own side, before it is scaled to the ground's.
constexpr float kFirewallWidth = 12;  ///< Across the whole path.
constexpr float kOutOfSight = -2000;  ///< Below the ground and past what the cameras draw.
constexpr float kFlyRouteX = 5;       ///< Near enough to the path for a flier to find walkers below.
constexpr float kTimelineRate = 60;   ///< The frames of a second of a cutscene.
constexpr float kRailSeconds = 4;     ///< 120 frames of rail.
constexpr int kLastRailFrame = 120;
constexpr float kRailFrameRate = kLastRailFrame / kRailSeconds;
/// Where the attack scene's stage stands, far from the level's own.
constexpr Vec3 kStage{600, 0, 0};
const engine::Color kGrass = engine::Color::Hex(0x7CC46A);
const engine::Color kPath = engine::Color::Hex(0xC9A66B);
const engine::Color kMeadow = engine::Color::Hex(0x68B058);  ///< A shade darker than the field.
/// The whole-field view. The camera's start sets its circle round the field (its height and its distance from the
/// middle) and its tilt: looking at a point beyond the middle, it has the near edge of the field at the foot of the
/// screen, and the horizon near the top.
constexpr Vec3 kWorldViewFrom{0, 62, -104};
constexpr Vec3 kWorldViewToward{0, 0, 35};
/// Narrower than the 720 x 1280 frame, the level's camera keeps that frame's width and sees more height instead: on a
/// tall phone the rail view would otherwise lose the pads and their rings at the sides.
constexpr float kKeptAspect = 720.f / 1280;

/// An empty object with three points: a curve of the hero's flights.
Node Curve(std::string name, Vec3 from, Vec3 control, Vec3 to, Vec3 at = {}) {
    Node curve(std::move(name));
    curve.At(at).With("Kz9Tower.QuadraticBezierCurve", {{"point1", "P1"}, {"bezier", "B"}, {"point2", "P2"}});
    curve.Add("P1").At(from);
    curve.Add("B").At(control);
    curve.Add("P2").At(to);
    return curve;
}

/// A flat picture, of the scenery or of a sheep, which keeps facing the camera so that it never turns edge-on as the
/// world view goes round the field or the sheep wanders; it may float `towardsTheCamera` units from its place towards
/// the camera, in front of a model there. The picture is turned round in its holder, whose front faces away from what
/// it looks at.
Node FacingTheCamera(std::string name, std::string_view picture, float towardsTheCamera = 0) {
    Node holder(name);
    holder.With("Kz9Tower.FrontPlane", {{"radius", towardsTheCamera}});
    holder.Add(WorldSprite(std::move(name) + "Picture", picture)).Rotated(0, 180, 0);
    return holder;
}

/// A cutscene container: its player of one short pass.
Node Cutscene(Bundle& bundle, const std::string& name, float seconds) {
    Node container(name);
    Node& player = container.Add("Timeline");
    Timeline(name).Lasting(seconds).AttachTo(bundle, player);
    return container;
}

/// A cutscene over the level. The level's own camera is off while it plays, so it brings one of its own: from behind
/// the sheep, up the path to the mountain that the bugs come from.
Node LevelCutscene(Bundle& bundle, const std::string& name, float seconds) {
    Node cutscene = Cutscene(bundle, name, seconds);
    cutscene.Add(Camera3D({0, 24, -70}, {0, 0, 0}, {{"backgroundColor", kSky}}).Named("CutsceneCamera"));
    return cutscene;
}

/// A tower's model: a base, a turret that turns, and the animator whose states drive the tower. A laser holds its beam
/// in a loop, and cools down.
Node TowerModel(Bundle& bundle, const std::string& prefab, engine::Color color, const char* emoji, bool laser = false,
                bool twoBarrels = false) {
    const std::string badge = prefab + "_badge";
    bundle.Add(badge, Emoji(emoji, 128));
    Node tower(prefab);
    Node& model = tower.Add("Model");
    model.Add(Box("Base", engine::Color::Hex(0x8A8F99), {3, 1.5f, 3})).At(0, 0.75f, 0);
    Node& turret = model.Add("turret").At(0, 2.2f, 0);
    turret.Add(Box("Body", color, {2, 1.6f, 2}));
    if (twoBarrels) {
        // Shots take the barrels in turn.
        for (const auto& [spawn, x] : {std::pair{"BulletSpawn", -0.6f}, std::pair{"BulletSpawn2", 0.6f}}) {
            turret.Add(Box("Barrel", kInk, {0.45f, 0.45f, 2})).At(x, 0.2f, 1.4f);
            turret.Add(spawn).At(x, 0.2f, 2.6f);
        }
    } else {
        turret.Add(Box("Barrel", kInk, {0.5f, 0.5f, 2})).At(0, 0.2f, 1.4f);
        turret.Add("BulletSpawn").At(0, 0.2f, 2.6f);
    }
    model.Add(WorldSprite("Badge", badge)).At(0, 4.6f, 0).Scaled(2);
    model.Add("AmmoSpawn").At(0, 3.2f, 0);
    // A finger that lands anywhere on the tower, up to its badge, reaches it as one on its pad does.
    constexpr engine::Vec3 kTappable{3, 5.6f, 3};
    SolidBox(tower, kTappable, {{"center", engine::Vec3{0, kTappable.y / 2, 0}}});
    constexpr const char* kTell = "Kz9Tower.TowerBehavior";
    Graph graph("Tower" + prefab);
    graph.Int("state")
        .Float("shootBlend")
        .State("Appear", Clip::Grow(0.4f, "turret"))
        .Behaviour(kTell)
        .Then("Stand")
        .State("Stand", Clip::Still(1))
        .Behaviour(kTell)
        .State("ShootIn", Clip::Pulse(0.12f, 1.08f, "turret"))
        .Behaviour(kTell)
        .Then(laser ? "ShootLoop" : "ShootOut")
        .State("ShootOut", Clip::Still(0.1f))
        .Behaviour(kTell)
        .Then("Stand")
        .State("Upgrade", Clip::Pulse(0.4f, 1.2f, "turret"))
        .Behaviour(kTell)
        .Then("Stand")
        .State("LaunchIn", Clip::Pulse(0.25f, 1.1f, "turret"))
        .Behaviour(kTell)
        .Then("LaunchOut")
        .State("LaunchOut", Clip::Still(0.15f))
        .Behaviour(kTell)
        .Then("Stand")
        // A tower out of action stands still until it is released; only the end of its way out lets it fire again.
        .State("DisabledIn", Clip::Still(0.2f))
        .Behaviour(kTell)
        .Then("DisabledLoop")
        .State("DisabledLoop", Clip::Still(1).Loop())
        .Behaviour(kTell)
        .State("DisabledOut", Clip::Pulse(0.3f, 1.1f, "turret"))
        .Behaviour(kTell)
        .Then("Stand")
        .Transition("Stand", "ShootIn", {Graph::Equals("state", 3)})
        .Transition("Stand", "DisabledIn", {Graph::Equals("state", 6)})
        .Transition("DisabledLoop", "DisabledOut", {Graph::Equals("state", 8)})
        // Released before it was seen to stop, as when a shot was still playing out.
        .Transition("Stand", "DisabledOut", {Graph::Equals("state", 8)})
        .Transition("Stand", "Upgrade", {Graph::Equals("state", 9)})
        .Transition("Stand", "LaunchIn", {Graph::Equals("state", 13)});
    if (laser) {
        graph.State("ShootLoop", Clip::Pulse(0.3f, 1.04f, "turret").Loop())
            .Behaviour(kTell)
            .State("CooldownIn", Clip::Still(0.1f))
            .Behaviour(kTell)
            .Then("CooldownLoop")
            .State("CooldownLoop", Clip::Still(0.5f).Loop())
            .Behaviour(kTell)
            .State("CooldownOut", Clip::Still(0.1f))
            .Behaviour(kTell)
            .Then("Stand")
            .Transition("ShootLoop", "ShootOut", {Graph::Equals("state", 5)})
            .Transition("ShootLoop", "CooldownIn", {Graph::Equals("state", 10)})
            .Transition("CooldownLoop", "CooldownOut", {Graph::Equals("state", 12)});
    }
    graph.AttachTo(bundle, model);
    return tower;
}

Node Bullet(const std::string& name, engine::Color color, float size) {
    Node bullet(name);
    bullet.Layer(LAYER_BULLETS);
    bullet.Add(Sphere("Ball", color, size));
    TriggerSphere(bullet, size * 0.6f);
    return bullet;
}

/// An enemy's hit points over it, `height` units up and `width` canvas units wide (about as wide as the enemy), in a
/// canvas that lets touches through to the field.
void HealthBarOver(Node& enemy, float height, float width) {
    constexpr float kBarHeight = 48;  // The track inside stands 14 in from each side.
    Node bar = ui::Slider("Hp", 1, {}, kRed).Size(width, kBarHeight).Set("Slider", {{"interactable", false}});
    bar.Child("Range/Handle").Inactive();  // Nobody drags it: the bar alone shows what is left.
    enemy.Add(ui::WorldCanvas("HealthBar", {width, kBarHeight}, 0.03f).At(0, height, 0))
        .With("CanvasGroup", {{"blocksRaycasts", false}, {"interactable", false}})
        .Holding({std::move(bar)});
}

// The walkers' navigation areas: the ground's paths, and with them the shortcut that the weaver opens.
constexpr int kGroundPaths = 65;
constexpr int kGroundAndShortcut = 97;

/// A walking enemy of the common size: its shell, its face (the picture `face`, added to `common`), the point that
/// shots aim at, its walker and its trigger.
/// What stands in for an enemy in the end cutscenes: its look alone, at nothing until its teleport grows it.
void AddCutsceneModel(Bundle& common, const std::string& name, const std::string& face, engine::Color color,
                      float size) {
    Node model(name + "Cutscene");
    model.Scaled(0);
    model.Add(Sphere("Shell", color, size)).At(0, size / 2, 0);
    model.Add(WorldSprite("Face", face)).At(0, size * 0.9f, -size * 0.6f).Scaled(2);
    common.AddTemplate(std::move(model));
}

Node Crawler(Bundle& common, const std::string& name, const std::string& face, const char* emoji, engine::Color color,
             float speed, int areaMask) {
    AddCutsceneModel(common, name, face, color, 1.6f);
    Node crawler(name);
    crawler.Layer(LAYER_GAME_ACTORS);
    crawler.Add(Sphere("Shell", color, 1.6f)).At(0, 0.8f, 0);
    common.Add(face, Emoji(emoji, 128));
    crawler.Add(WorldSprite("Face", face)).At(0, 1.4f, -1).Scaled(2);
    crawler.Add("HitPosition").At(0, 1, 0);
    Walker(crawler, {{"speed", speed}, {"radius", 0.6f}, {"areaMask", areaMask}});
    TriggerSphere(crawler, 1.1f);
    HealthBarOver(crawler, 3, 80);
    return crawler;
}

/// The boss, under the template name that the level asks for; its pictures are "face_boss" and "fx_summon".
Node Boss(const char* name) {
    Node boss(name);
    boss.Layer(LAYER_IGNORE_RAY);
    boss.With("Kz9Tower.QMVBoss", {{"summonFx", "Summon"}});
    boss.Add(Sphere("Body", kPurple, 6)).At(0, 3, 0);
    boss.Add(WorldSprite("Face", "face_boss")).At(0, 4, -3.2f).Scaled(5);
    boss.Add(WorldSprite("Summon", "fx_summon")).At(0, 9, -1).Scaled(4).Inactive();
    HealthBarOver(boss, 11, 240);
    return boss;
}

/// What the hero's bombard and firewall bring onto the field: the shell and its blast, the box that flies to the path
/// and the wall that it opens into, as wide as the path, and the wall's sparks.
void AddProtocolTemplates(Bundle& common) {
    Node shell = Bullet("GorvikShell", kOrange, 1.2f);
    common.AddTemplate(std::move(shell));
    common.AddTemplate(ParticleBurst(common, "aniFxBombardBlast", kOrange, 1).Layer(LAYER_IGNORE_RAY));
    Node box("FirewalltBox");
    box.Layer(LAYER_IGNORE_RAY);
    box.Add(Box("Crate", kRed, {1.6f, 1.6f, 1.6f}));
    common.AddTemplate(std::move(box));
    Node wall("GorvikFirewall");
    wall.Layer(LAYER_IGNORE_RAY).With("Kz9Tower.GorvikFirewall");
    wall.Add(Box("Flames", engine::Color{1, 0.35f, 0.1f, 0.7f}, {kFirewallWidth, 3, 0.6f})).At(0, 1.5f, 0);
    common.Add("fx_fire", Emoji("🔥", 128));
    for (const float x : {-4.f, 0.f, 4.f}) wall.Add(WorldSprite("Fire", "fx_fire")).At(x, 3.6f, 0).Scaled(2.5f);
    TriggerBox(wall, {kFirewallWidth, 3, 1.2f});
    common.AddTemplate(std::move(wall));
    common.AddTemplate(ParticleBurst(common, "aniFxFirewallDisappear", kRed, 4).Layer(LAYER_IGNORE_RAY));
    common.AddTemplate(ParticleBurst(common, "aniFxEnemyFirewallHit", kYellow, 2).Layer(LAYER_IGNORE_RAY));
}

/// The boss's bolt at each tower that it picks, the flash where a bolt lands or a tower goes, and the look of a tower
/// out of action, which lasts as long as its disable: smoke rising under a dizzy star over the tower's badge.
void AddTowerAttackTemplates(Bundle& common) {
    Node bolt("BossBullet");
    bolt.Layer(LAYER_IGNORE_RAY);
    bolt.Add(Box("Bolt", kRed, {0.5f, 0.5f, 3}));
    common.AddTemplate(std::move(bolt));
    common.AddTemplate(ParticleBurst(common, "aniFxTowerDisableAppear", kPurple, 3).Layer(LAYER_IGNORE_RAY));
    common.AddTemplate(ParticleBurst(common, "aniFxTowerDestroy", kOrange, 3).Layer(LAYER_IGNORE_RAY));
    common.AddTemplate(ParticleBurst(common, "aniFxBossAppear", kPurple, 4).Layer(LAYER_IGNORE_RAY));
    Node look("aniFxTowerDisabled");
    look.Layer(LAYER_IGNORE_RAY);
    look.Add(ParticleStream(common, "Smoke", kInk.WithAlpha(0.6f), 3)).At(0, 3, 0);
    common.Add("fx_dizzy", Emoji("💫", 128));
    look.Add(WorldSprite("Dizzy", "fx_dizzy")).At(0, 6.8f, 0).Scaled(2.5f);
    common.AddTemplate(std::move(look));
}

void AddTemplates(Bundle& common) {
    Node hero("Gorvik");
    hero.With("Kz9Tower.GorvikActor", {{"boxModel", "Box"},
                                       {"footTrailLeft", "FootTrailLeft"},
                                       {"footTrailRight", "FootTrailRight"},
                                       {"sheepModel", "CarriedSheep"},
                                       {"scanEffect", "ScanEffect"},
                                       {"bushSheepModel", "BushSheep"}});
    hero.Add("GorvikArmored1").Add(Sphere("Shell", kBlue, 1.6f));
    common.Add("face_robot", Emoji("🤖", 128));
    common.Add("face_sheep", Emoji("🐑", 128));
    hero.Add(WorldSprite("Face", "face_robot")).At(0, 0.2f, -0.9f).Scaled(1.6f);
    hero.Add(Box("Box", kOrange, {1.5f, 1.5f, 1.5f})).At(0, -2, 0).Inactive();
    hero.Add(WorldSprite("CarriedSheep", "face_sheep")).At(0, -2, -0.9f).Scaled(1.6f).Inactive();
    // The scan: a green beam that streams down into the bush while it pulses.
    Node& scan = hero.Add(ParticleStream(common, "ScanEffect", kGreen, 2,
                                         {{"loop", false}, {"duration", 1.1f}, {"playOnEnable", false}}))
                     .At(0, -1.2f, 0)
                     .Rotated(180, 0, 0)
                     .Layer(LAYER_IGNORE_RAY);
    Graph("GorvikScan")
        .State("Rest")
        .State("Scan", Clip::Pulse(0.5f, 1.3f))
        .OnTrigger("ScanAnim")
        .Then("Rest")
        .AttachTo(common, scan);
    // The sheep that pops up out of a bush that hid it.
    Node& bushSheep = hero.Add("BushSheep").At(0, -2.5f, -0.9f);
    bushSheep.Add(WorldSprite("Sheep", "face_sheep")).Scaled(2);
    Graph("BushSheep")
        .State("Hidden")
        .State("Appear", Clip::Grow(0.4f, "Sheep"))
        .OnTrigger("Appear")
        .AttachTo(common, bushSheep);
    // The jets under its feet, which blow down while it flies.
    for (const auto& [trail, x] : {std::pair{"FootTrailLeft", -0.6f}, std::pair{"FootTrailRight", 0.6f}})
        hero.Add(ParticleStream(common, trail, kSky, 1.5f)).At(x, -1.6f, 0).Rotated(90, 0, 0).Layer(LAYER_IGNORE_RAY);
    // The flight's animator: one pose, with the parameters that the hero's moves set.
    Graph("Gorvik")
        .State("Fly")
        .Bool("Moving")
        .Bool("MovingFast")
        .Bool("Backwards")
        .Bool("MovingAccessible")
        .Bool("Scan")
        .Bool("Sheep")
        .Trigger("MovingFast_T")
        .Trigger("Build")
        .AttachTo(common, hero);
    TriggerSphere(hero, 1);
    common.AddTemplate(std::move(hero));

    Node sheep("HpSheep");
    // The sheep's picture is the whole sheep: it floats from the middle of the round body towards the camera, past the
    // body's edge, so that the body stands behind it whichever way the sheep turns, never as a ball beside it.
    constexpr float kWoolRadius = 0.8f, kPictureMiddle = 1, kPictureBeforeTheWool = 0.2f;
    sheep.Add("Body").Add(Sphere("Wool", kWhite, 2 * kWoolRadius)).At(0, kWoolRadius, 0);
    sheep.Add(FacingTheCamera("Face", "face_sheep", kWoolRadius + kPictureBeforeTheWool))
        .At(0, kPictureMiddle, 0)
        .Scaled(2);
    common.AddTemplate(std::move(sheep));

    common.AddTemplate(Crawler(common, "Bug", "face_bug", "🐛", kRed, 3, kGroundPaths));
    // The bug that bursts when stopped, and its burst.
    common.AddTemplate(Crawler(common, "Boomer", "face_boomer", "💥", kOrange, 5, kGroundPaths));
    common.AddTemplate(ParticleBurst(common, "aniFxEnemyBoomerExplode", kOrange, 1).Layer(LAYER_IGNORE_RAY));

    Node minion("Minion");
    minion.Layer(LAYER_GAME_ACTORS);
    minion.Add(Sphere("Shell", kPurple, 2.2f)).At(0, 1.1f, 0);
    common.Add("face_minion", Emoji("👾", 128));
    minion.Add(WorldSprite("Face", "face_minion")).At(0, 1.8f, -1.3f).Scaled(2.4f);
    minion.Add("HitPosition").At(0, 1.2f, 0);
    Walker(minion, {{"speed", 3}, {"radius", 0.8f}, {"areaMask", kGroundPaths}});
    TriggerSphere(minion, 1.4f);
    HealthBarOver(minion, 3.6f, 100);
    common.AddTemplate(std::move(minion));
    AddCutsceneModel(common, "Minion", "face_minion", kPurple, 2.2f);
    Clip().Scale({{0, 0}, {0.3f, 1.3f, engine::Ease::OutQuad}, {0.5f, 1}}).AddTo(common, "EnemyTeleport");

    // The endless level's heavier walkers, faced as the help book shows them.
    for (const auto& [name, emoji, color] : {std::tuple{"Cricket", "🦗", kGreen}, std::tuple{"Snail", "🐌", kBrown},
                                             std::tuple{"Scorpion", "🦂", kOrange}, std::tuple{"Digger", "🪲", kTeal}})
        common.AddTemplate(Crawler(common, name, std::string("face_") + name, emoji, color, 3, kGroundPaths));
    // The weaver, which opens the shortcut, and the walker that takes it once open.
    for (const auto& [name, emoji, color] : {std::tuple{"Weaver", "🕷️", kInk}, std::tuple{"Runner", "🐜", kOrange}})
        common.AddTemplate(Crawler(common, name, std::string("face_") + name, emoji, color, 3, kGroundAndShortcut));

    Node flier("Flier");
    flier.Layer(LAYER_GAME_ACTORS);
    common.Add("face_flier", Emoji("🐝", 128));
    flier.Add(WorldSprite("Face", "face_flier")).At(0, 0.5f, 0).Scaled(3);
    flier.Add("HitPosition").At(0, 0.5f, 0);
    Walker(flier, {{"speed", 2.5f}, {"radius", 0.6f}, {"areaMask", 16}, {"baseOffset", 8}});
    TriggerSphere(flier, 1);
    common.AddTemplate(std::move(flier));
    // The speed that it gives: dots streaming off the walker.
    common.AddTemplate(ParticleStream(common, "aniFxBuffSpeed", kYellow, 1.5f).Layer(LAYER_IGNORE_RAY));
    // The flier's drop: a disc on the ground whose trigger tells who stands in it.
    Node projector("SpeedProjector");
    projector.Layer(LAYER_IGNORE_RAY);
    projector.Add(Box("Disc", engine::Color{1, 0.85f, 0.2f, 0.6f}, {6, 0.1f, 6})).At(0, 0.08f, 0);
    TriggerSphere(projector, 3);
    common.AddTemplate(std::move(projector));

    // The boss: it stands at its zone, and its summoning swirl shows while a wave comes through the portal. The one
    // that attacks towers ("EQMV") looks the same.
    common.Add("face_boss", Emoji("😈", 256)).Add("fx_summon", Emoji("🌀", 256));
    for (const char* name : {"QMV", "EQMV"}) common.AddTemplate(Boss(name));
    AddTowerAttackTemplates(common);

    common.AddTemplate(TowerModel(common, "TowerBullet1", kGreen, "🔫"));
    common.AddTemplate(TowerModel(common, "TowerBomb1", kOrange, "💣"));
    common.AddTemplate(TowerModel(common, "TowerLaser1", kPurple, "🔦", true));
    // The bullet tower with its add-ons: two barrels, then the fusion of two barrels and bouncing shots.
    common.AddTemplate(TowerModel(common, "TowerBulletDouble", kGreen, "✌️", false, true));
    common.AddTemplate(TowerModel(common, "TowerBulletFusion", kYellow, "🏀", false, true));
    // The bomb tower with its drone, and the drone, which carries its bombs under it.
    common.AddTemplate(TowerModel(common, "TowerBombDrone", kOrange, "🛸"));
    Node drone("TowerBombMod1_Drone");
    drone.Layer(LAYER_IGNORE_RAY);
    common.Add("face_drone", Emoji("🛸", 128));
    drone.Add(WorldSprite("Body", "face_drone")).Scaled(2.4f);
    drone.Add("BulletSpawn").At(0, -1.2f, 0);
    TriggerSphere(drone, 1.2f);
    common.AddTemplate(std::move(drone));
    common.AddTemplate(ParticleBurst(common, "aniFxDroneAppear", kWhite, 2).Layer(LAYER_IGNORE_RAY));
    // The glow round a selected protocol button, in the HUD's units.
    for (int protocol = 0; protocol < 4; ++protocol)
        common.AddTemplate(
            InCanvas(ParticleStream(common, "guiFxProtocolActive" + std::to_string(protocol), kYellow, 60)));
    // The sparkles of the win popup's stars: a burst as each of the first two lights, a lasting glow on the third.
    common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxStarAppear", kYellow, 80)));
    // The HUD's bursts: energy and sheep gained, a sheep lost, a wave called early, a protocol set off.
    const std::pair<const char*, engine::Color> hudBursts[] = {{"guiFxCoin", kYellow},
                                                               {"guiFxSheep", kWhite},
                                                               {"guiFxSheepLose", kRed},
                                                               {"guiFxNextWave", kOrange},
                                                               {"guiFxProtocolActivate", kSky}};
    for (const auto& [name, color] : hudBursts) common.AddTemplate(InCanvas(ParticleBurst(common, name, color, 70)));
    // A protocol's button ready again.
    for (int protocol = 0; protocol < 4; ++protocol)
        common.AddTemplate(
            InCanvas(ParticleBurst(common, "guiFxProtocolRecharged" + std::to_string(protocol), kGreen, 70)));
    // A screen shown in the level, such as the energy that a defeat paid; the world scales it down.
    common.AddTemplate(ui::WorldCanvas("WorldUIEffect", {720, 1280}, 1));
    common.AddTemplate(InCanvas(ParticleStream(common, "guiFxStarFull", kOrange, 60)));
    // The laser's lava pool, whose trigger tells who stands in it, and the bomb tower's shock wave.
    Node lava("LavaProjector");
    lava.Layer(LAYER_IGNORE_RAY);
    lava.Add(Box("Pool", engine::Color{1, 0.3f, 0, 0.7f}, {3, 0.1f, 3})).At(0, 0.06f, 0);
    TriggerSphere(lava, 1.5f);
    common.AddTemplate(std::move(lava));
    common.AddTemplate(ParticleBurst(common, "aniFxBombWave", kSky, 1).Layer(LAYER_IGNORE_RAY));
    // The ghosts of the towers that the actions menu offers, and the ring of a tower's reach.
    const std::tuple<int, engine::Color, const char*> ghosts[] = {
        {0, kGreen, "TowerBullet1_badge"}, {2, kOrange, "TowerBomb1_badge"}, {4, kPurple, "TowerLaser1_badge"}};
    for (const auto& [id, color, badge] : ghosts) {
        Node ghost("TowerPreview" + std::to_string(id));
        ghost.Layer(LAYER_IGNORE_RAY);
        ghost.Add(Box("Base", engine::Color{color.r, color.g, color.b, 0.45f}, {3, 3, 3})).At(0, 1.5f, 0);
        ghost.Add(WorldSprite("Badge", badge)).At(0, 4.5f, 0).Scaled(2.5f);
        common.AddTemplate(std::move(ghost));
    }
    Node range("aniFxTowerRange");
    range.Layer(LAYER_IGNORE_RAY);
    range.Add(Torus(common, "Ring", kYellow, 0.5f, 0.01f)).Rotated(90, 0, 0).At(0, 0.05f, 0);
    common.AddTemplate(std::move(range));
    Node rocket("aniFxA2ARocket");
    rocket.Layer(LAYER_IGNORE_RAY);
    rocket.Add(WorldSprite("Rocket", "a2a_rocket")).Scaled(2);
    common.Add("a2a_rocket", Emoji("🚀", 128));
    common.AddTemplate(std::move(rocket));
    AddProtocolTemplates(common);
    common.AddTemplate(Bullet("BulletShot", kYellow, 0.6f));
    common.AddTemplate(Bullet("BulletBomb", kInk, 1));
    Node beam("BulletBeam");
    beam.Add("Line").With("LineRenderer",
                          {{"startWidth", 0.5f}, {"endWidth", 0.3f}, {"startColor", kPink}, {"endColor", kYellow}});
    common.AddTemplate(std::move(beam));
}

/// The cutscenes of the hero's protocols that the boss's level offers: over the level, which they freeze until
/// their unfreeze frame (60 a second); the protocol acts at its action frame.
/// The bombard's flies the camera back and up along a rail while the shell falls, and home again.
/// An aimed protocol's target sign shows from the start of its cutscene to its unfreeze frame, when the shell has
/// landed or the wall stands, and is gone after.
struct ProtocolScene {
    const char* name;
    const char* emoji;
    float seconds;
    int actionFrame, unfreezeFrame;
    bool rides = false;            ///< The camera rides the cutscene's rail.
    const char* target = nullptr;  ///< The sign of the marker that the protocol puts on its aimed point.
};
constexpr ProtocolScene kProtocolScenes[] = {{"BombardCutscene1", "💥", 2.5f, 50, 130, true, "BombardTarget/Sign"},
                                             {"FirewallCutscene1", "🔥", 2, 30, 90, false, "FirewallTarget/Sign"},
                                             {"A2ACutscene1", "🚀", 2.5f, 30, 120},
                                             {"SleepmodeCutscene1", "💤", 2, 30, 90}};
/// The rail's frames: out by frame 40, back from frame 100 to 140.
constexpr int kRailOut[] = {0, 40}, kRailHome[] = {100, 140};

Node ProtocolCutscene(Bundle& bundle, const ProtocolScene& protocol) {
    Node cutscene(protocol.name);
    Timeline timeline(protocol.name);
    timeline.Lasting(protocol.seconds);
    if (protocol.target) timeline.Show(protocol.target, 0, static_cast<float>(protocol.unfreezeFrame) / kTimelineRate);
    timeline.AttachTo(bundle, cutscene.Add("Timeline"));
    Json timing{{"actionFrame", protocol.actionFrame}, {"unfreezeFrame", protocol.unfreezeFrame}};
    if (protocol.rides) {
        // The rail is laid from wherever the camera stands when the protocol begins; its end looks further down.
        cutscene.Add(Curve("CameraRail", {}, {}, {0, 8, -10})).Child("P2").Rotated(15, 0, 0);
        timing = timing.Merge(Json{{"cameraRail", "CameraRail"},
                                   {"zoomInStartFrame", kRailOut[0]},
                                   {"zoomInEndFrame", kRailOut[1]},
                                   {"zoomOutStartFrame", kRailHome[0]},
                                   {"zoomOutEndFrame", kRailHome[1]}});
    }
    cutscene.With("Kz9Tower.ProtocolTimeline", timing);
    const std::string art = std::string(protocol.name) + "_art";
    bundle.Add(art, Emoji(protocol.emoji, 256));
    cutscene.Add(WorldSprite("Sign", art)).At(0, 14, 0).Scaled(4);
    return cutscene;
}

/// A build point on a platform that turns over, behind the right pad: a slot on each face, the bottom one hanging.
/// What sets one level of the sample apart: the names its lesson points at, its platforms and bush, the rail's
/// length, and what its scripted attack and its protocols need.
struct LevelPlan {
    int level;
    std::array<const char*, 2> pads = {"Tower_A_167_459", "Tower_B_263_549"};
    int railFrames = kLastRailFrame;
    const char* turning = nullptr;  ///< A platform that turns over.
    Vec3 turningAt{13, 0, -16};
    const char* moving = nullptr;  ///< A platform that moves between two spots.
    /// The rail frame from which the moving platform is first looked at: where a lesson takes the camera, else where it
    /// zooms in.
    float movingSeenFrom = 0;
    const char* bush = nullptr;
    bool boss = false;               ///< The boss's zones.
    bool story = false;              ///< The boss level's shortcut, firewall line and protocol marks.
    bool fliers = false;             ///< The fliers' route.
    const char* scripted = nullptr;  ///< The template of the enemies that wait under "TutorialEnemies".
    std::vector<int> protocols;      ///< Indexes into the protocol cutscenes.
    /// Where the middle of the field stands in the world: everything of the level but its canvas lies round it.
    Vec3 origin{};
    int zoomAreas = 1;  ///< Round the field; the first in front of the camera's first angle.
};

/// Level 3's lesson fires its bombard at a fixed point of the world, whatever the child taps: its field lies round
/// that point, which falls on the path before the pads, where the bursting bugs stand.
constexpr Vec3 kLessonsBombardOnTheField{0, 0, 8};

/// The boss's field, with both platforms, the story's marks and the fliers' route: the level where the boss comes and
/// the one where it comes back share it.
LevelPlan BossField(int level) {
    return {.level = level,
            .turning = "Tower_R_120_600",
            .moving = "Tower_M_200_800",
            .boss = true,
            .story = true,
            .fliers = true,
            .protocols = {0, 1, 2, 3}};
}

const LevelPlan kLevels[] = {
    // Level 1's lesson points at the field for a zoom wherever the world is turned.
    {.level = 1, .zoomAreas = 8},
    // The lessons' pads, bush and platforms stand on the right, which the rail's later frames show.
    {.level = 2, .pads = {"Tower_B_263_549", "Tower_A_65_450"}, .bush = "Hotspot_A_30_288"},
    {.level = 3,
     .pads = {"Tower_B_165_330", "Tower_A_80_310"},
     .railFrames = 240,
     .scripted = "Boomer",
     .protocols = {0},
     .origin = Kz9Tower::ThirdTutorial::kBombardPoint - kLessonsBombardOnTheField},
    // The levels between the lessons: the field with its two pads, and nothing to learn.
    {.level = 4},
    {.level = 5,
     .railFrames = 300,
     .moving = "Tower_DH_145_484_765_999",
     .movingSeenFrom = Kz9Tower::FifthTutorial::kRailFrame},
    {.level = 6},
    {.level = 7, .fliers = true, .scripted = "Flier", .protocols = {2}},
    {.level = 8, .railFrames = 900, .turning = "Tower_RF_34_356", .turningAt = {15, 0, 6}},
    {.level = 9},
    {.level = 10},
    BossField(kBossLevel),
    // The story ends where the boss comes back: the same field, its boss stopping the towers in its reach.
    BossField(kEnragedBossLevel),
    {.level = kEndlessLevel, .boss = true, .fliers = true, .protocols = {0, 1, 2, 3}},
};

void AddTurningPoint(Node& builds, const LevelPlan& plan) {
    Node& point = builds.Add(plan.turning).At(plan.turningAt);
    point.With("Kz9Tower.RotatingTowerPoint", {{"minFrame", 0}, {"maxFrame", plan.railFrames}});
    SolidBox(point, {5, 3, 5});
    Node& platform = point.Add("Platform");
    Node& top = platform.Add("Top");
    top.Add(Box("Pad", engine::Color::Hex(0xB0D5E0), {5, 0.3f, 5})).At(0, 0.15f, 0);
    top.Add("Tower").At(0, 0.3f, 0);
    Node& bottom = platform.Add("Bottom").Rotated(180, 0, 0);
    bottom.Add(Box("Pad", engine::Color::Hex(0xE0B0C8), {5, 0.3f, 5})).At(0, 0.15f, 0);
    bottom.Add("Tower").At(0, 0.3f, 0);
    point.Add("Tower Ref").At(0, 7, -4);
    point.Add(Curve("OutCurve", {0, 7, -4}, {0, 11, -9}, {0, 9, -16}));
}

/// A build point on a platform that moves between two spots on the right of the field, each seen from its own half
/// of the rail, each with a marker shown while the platform stands at the other. It starts at "Down", whose half is
/// the one that it is first looked at from: there a tap on the platform offers its towers and the move, and once it
/// has moved, a tap on the spot it left only calls it back.
void AddMovingPoint(Node& builds, const LevelPlan& plan) {
    const int half = plan.railFrames / 2;
    const std::pair<int, int> first{0, half}, second{half + 1, plan.railFrames};
    const auto [down, up] =
        plan.movingSeenFrom <= static_cast<float>(half) ? std::pair{first, second} : std::pair{second, first};
    Node& point = builds.Add(plan.moving).At(20, 0, -4);
    point.With(
        "Kz9Tower.MobileTowerPoint",
        {{"minFrame", down.first}, {"maxFrame", down.second}, {"minFrame2", up.first}, {"maxFrame2", up.second}});
    Node& platform = point.Add("TowerPoint");
    platform.Add(Box("Pad", engine::Color::Hex(0xC8E0B0), {5, 0.3f, 5})).At(0, 0.15f, 0);
    platform.Add("Tower").At(0, 0.3f, 0);
    for (const auto& [name, z, down] : {std::tuple{"Down", 0.f, true}, std::tuple{"Up", 12.f, false}}) {
        Node& spot = point.Add(name).At(0, 0, z);
        spot.With("Kz9Tower.MobileTowerPointSpot", {{"towerPoint", plan.moving}, {"down", down}});
        SolidBox(spot, {5, 3, 5});
        spot.Add("Tower Ref").At(0, 7, -4);
        spot.Add(Curve("OutCurve", {0, 7, -4}, {0, 11, -9}, {0, 9, -16}));
        spot.Add(Box("aniFxTowerSpot", engine::Color{1, 1, 1, 0.5f}, {4, 0.05f, 4})).At(0, 0.03f, 0);
    }
}

/// Where the aimed protocols show their target (out of sight until aimed) and where their shell and box set off from:
/// high behind the zoomed camera.
void AddProtocolMarks(Bundle& bundle, Scene& scene, const LevelPlan& plan) {
    bundle.Add("mark_bombard", Emoji("🎯", 128)).Add("mark_firewall", Emoji("🧱", 128));
    for (const auto& [name, art] : {std::pair{"BombardTarget", "mark_bombard"}, {"FirewallTarget", "mark_firewall"}}) {
        Node& marker = scene.Add(name).At(plan.origin + Vec3{0, kOutOfSight, 0}).Layer(LAYER_IGNORE_RAY);
        marker.Add(WorldSprite("Sign", art)).At(0, 5, 0).Scaled(3);
    }
    scene.Add("Bombard_Source").At(plan.origin + Vec3{0, 40, -40});
    scene.Add("Firewall_Source").At(plan.origin + Vec3{0, 30, -35});
}

/// The boss's two zones beyond the portal, on two floors. From each, a summoned wave walks down the path.
void AddBossZones(Scene& scene, const LevelPlan& plan) {
    Node& zones = scene.Add("QMVZones").At(plan.origin);
    for (const auto& [name, x, floor] : {std::tuple{"ZoneWest", -14.f, 1}, std::tuple{"ZoneEast", 14.f, 2}}) {
        Node& zone = zones.Add(name).At(x, 0, 24);
        zone.With("Kz9Tower.QMVZone",
                  {{"floor", floor},
                   {"waves", Json::Array({0})},
                   {"staticTowerPoints", Json::Array({x < 0 ? plan.pads[0] : plan.pads[1]})},
                   {"mobileTowerPoints",
                    x < 0 || !plan.moving ? Json::Array() : Json::Array({std::string(plan.moving) + "/Down"})}});
        zone.Add("Spawn").With("Kz9Tower.EnemyPoint", {{"nextLand", "Middle"}});
        zone.Add("Portal").Add(Box("Door", kPink, {5, 5, 0.5f})).At(0, 2.5f, 2);
        zone.Add("Boss").At(0, 0, 6);
    }
}

/// The rail's length in seconds, at 30 frames a second.
float RailSeconds(const LevelPlan& plan) {
    return kRailSeconds * static_cast<float>(plan.railFrames) / static_cast<float>(kLastRailFrame);
}

/// A bush by the path, where the robot scans for what hides in it.
void AddBush(Bundle& bundle, Scene& scene, const LevelPlan& plan) {
    // The leaves of the 256-pixel picture, which stands at 100 pixels a unit before its scale: they fill nine tenths
    // of its width and two thirds of its height, above its middle.
    constexpr Vec3 kLeaves{2.35f, 1.75f, 0.05f};
    constexpr float kLeavesAbove = 0.36f;
    bundle.Add("scenery_bush", Emoji("🌿", 256));
    Node& bushes = scene.Add("Hotspots").At(plan.origin);
    // Its place is the middle of its picture, where the lesson's finger points.
    constexpr float kMiddle = 2.5f;
    Node& bush = bushes.Add(plan.bush).At(17, kMiddle, 8);
    bush.With("Kz9Tower.Hotspot", {{"minFrame", 0}, {"maxFrame", kLastRailFrame}});
    SolidBox(bush, {5, 6, 5});
    // It takes taps all over its leaves: a thin box over them turns with the picture to face the camera.
    SolidBox(bush.Add(FacingTheCamera("Bush", "scenery_bush")).Scaled(6), kLeaves,
             {{"center", Vec3{0, kLeavesAbove, 0}}});
    bush.Add("Hotspot Ref").At(0, 7 - kMiddle, -4);
    bush.Add(Curve("OutCurve", {0, 7 - kMiddle, -4}, {0, 11 - kMiddle, -9}, {0, 9 - kMiddle, -16}));
}

/// Where a lesson's scripted attack is watched from, and the enemies it sends, waiting out of sight until it begins.
void AddScriptedAttack(Bundle& bundle, Scene& scene, const LevelPlan& plan) {
    const std::string_view look = plan.scripted;
    scene.Add("TutorialCamera1").At(plan.origin + Vec3{0, 55, -95}).Rotated(28, 0, 0);
    Node& enemies = scene.Add("TutorialEnemies").At(plan.origin);
    const bool flier = look == "Flier";
    bundle.Add("lesson_enemy", Emoji(flier ? "🐝" : "💥", 128));
    for (int i = 0; i < 3; ++i) {
        Node& enemy = enemies.Add(std::string(look) + std::to_string(i)).At(flier ? kFlyRouteX : 0, 0, 26.f + 2 * i);
        enemy.Layer(LAYER_GAME_ACTORS).Inactive();
        enemy.Add(Sphere("Shell", flier ? kYellow : kOrange, 1.6f)).At(0, 0.8f, 0);
        enemy.Add(WorldSprite("Face", "lesson_enemy")).At(0, 1.4f, -1).Scaled(2);
        enemy.Add("HitPosition").At(0, 1, 0);
        if (flier) {
            Walker(enemy, {{"speed", 2.5f}, {"radius", 0.6f}, {"areaMask", 16}, {"baseOffset", 8}});
            enemy.With("Kz9Tower.FlyingEnemy", {{"spawnPoint", "FlySpawn"}});
        } else {
            Walker(enemy, {{"speed", 5}, {"radius", 0.6f}, {"areaMask", kGroundPaths}});
            enemy.With("Kz9Tower.LandEnemy");
        }
        TriggerSphere(enemy, 1.1f);
    }
}

/// One of the loops that the enraged boss's defeat waits in: the robot's line over the field, until the child closes
/// it.
Node OutroLoop(Bundle& bundle, int line) {
    Node loop = LevelCutscene(bundle, "BossEnragedDefeatCutscene_loop" + std::to_string(line), 2);
    loop.Add(ui::Canvas("EndCanvas", ui::kPortrait, 5));
    loop.With("Kz9Tower.GuiPopupInitializer", {{"screenType", kOutroDialogue},
                                               {"canvas", "EndCanvas"},
                                               {"str", "STR_OUTRO_" + std::to_string(line) + ",STR_STORY_NAME_ROBOT"}});
    return loop;
}

/// The cutscenes of a story boss's entrance and defeat. The enraged boss's defeat ends the story: it waits in four
/// loops, one line of the robot's each, and then plays its last pass.
std::vector<Node> BossCutscenes(Bundle& bundle, int level) {
    std::vector<Node> cutscenes;
    const bool enraged = level == kEnragedBossLevel;
    cutscenes.push_back(LevelCutscene(bundle, enraged ? "BossEnragedAppearCutscene" : "BossAppearCutscene", 1.5f));
    cutscenes.push_back(LevelCutscene(bundle, enraged ? "BossEnragedDefeatCutscene" : "BossDefeatCutscene", 1));
    if (!enraged) return cutscenes;
    for (int line = 1; line <= kOutroLines; ++line) cutscenes.push_back(OutroLoop(bundle, line));
    cutscenes.push_back(LevelCutscene(bundle, "BossEnragedDefeatCutscene_end", 1));
    return cutscenes;
}

/// A level: a path from the portal to the sheep, with two build points beside it. The boss level has its zones and
/// the cutscenes of the boss's entrance and defeat.
void AddLevelScene(Bundle& bundle, const LevelPlan& plan) {
    const bool boss = plan.story;
    Scene& scene = bundle.AddScene("Level" + std::to_string(plan.level));
    scene.Add(Sun());
    Node& container = scene.Add("WorldContainer").At(plan.origin);
    Node& world = container.Add("World");
    Node& ground = world.Add(Ground("Ground", kGrass, {kGroundSide, kGroundSide}));
    ground.Layer(LAYER_MNTN_ROAD);
    SolidBox(ground, {10, 0.1f, 10});
    Walkable(ground, 0, {{"cellSize", kGroundGrain}});
    // Nothing walks on the meadow, but it is ground to a finger: the bombard is aimed at the grass wherever it shows.
    Node& meadow = world.Add(Ground("Meadow", kMeadow, {kMeadowSide, kMeadowSide})).At(0, -kMeadowDepth, 0);
    meadow.Layer(LAYER_MNTN_ROAD);
    SolidBox(meadow, {kPlaneSide, 0.1f, kPlaneSide});
    world.Add(Box("Path", kPath, {6, 0.05f, 62})).At(0, 0.03f, 2);
    world.Add(Box("Portal", kPurple, {8, 6, 1})).At(0, 3, 34);
    bundle.Add("scenery_trees", Emoji("🌳", 256)).Add("scenery_hill", Emoji("⛰️", 256));
    for (const float x : {-30.f, -22.f, 24.f, 32.f})
        world.Add(FacingTheCamera("Tree", "scenery_trees")).At(x, 4, 18).Scaled(8);
    world.Add(FacingTheCamera("Hill", "scenery_hill")).At(0, 9, 44).Scaled(18);
    world.Add("EnemyContainer");
    world.Add("HpSheepContainer").At(0, 0, -28);
    world.Add("FxContainer");
    world.Add("CamAxis").At(0, 0, 0);

    // The fliers' route, beside the path: ground that only they may cross.
    if (plan.fliers)
        GroundArea(world.Add(Box("FlyRoute", kGrass, {3, 0.02f, 60})).At(kFlyRouteX, 0.01f, 2), kFlyingArea);
    if (boss) {
        // Down the middle of the path's upper half, the line on which the hero's firewall stands, in a verge that
        // keeps it apart from the walkers' ground, so that a wall on it has a side of the path to turn from. The
        // walkers keep to either side. Both are part of the ground, whose plane is scaled to its size.
        const float unit = kPlaneSide / kGroundSide;
        GroundArea(ground.Add(Box("Verge", kPath, {4 * unit, 0.02f, 24 * unit})).At(0, 0.03f, 15 * unit), kVergeArea);
        GroundArea(ground.Add(Box("FirewallLine", kPath, {1 * unit, 0.02f, 20 * unit})).At(0, 0.05f, 15 * unit),
                   kFirewallArea);
        // The shortcut down the left of the field, closed by a web until a weaver opens it.
        GroundArea(ground.Add(Box("Shortcut", kPath, {4 * unit, 0.02f, 40 * unit})).At(-16 * unit, 0.03f, 2 * unit),
                   kShortcutArea);
        bundle.Add("scenery_web", Emoji("🕸️", 128));
        world.Add(FacingTheCamera("WebSign", "scenery_web")).At(-16, 3, 22).Scaled(4);
    }
    // The level's 2D canvas, laid out for the reference shape; the game screen makes it grow to the whole screen. It
    // lies under the application's canvas, where the level's popups show. Its "HudCanvas", which the game screen
    // hangs the HUD on, fills it. It stands in the world's container, after the world, which the level's end puts
    // away while its result plays in a scene of its own: the HUD's counters and buttons go with the field they serve.
    Node& canvas = container.Add(
        ui::Canvas("GameCanvas", ui::kPortrait, kUnderTheApplication).Set("CanvasScaler", {{"screenMatch", 0}}));
    canvas.Add(Node("HudCanvas").Stretch());

    Node& points = scene.Add("EnemyPoints").At(plan.origin);
    if (plan.fliers) {
        points.Add("FlySpawn")
            .At(kFlyRouteX, 0, 30)
            .With("Kz9Tower.EnemyPoint", {{"isFlyingSpawn", true}, {"nextFlying", "FlyEnd"}});
        points.Add("FlyEnd").At(kFlyRouteX, 0, -26).With("Kz9Tower.EnemyPoint", {{"nextFlying", "Goal"}});
    }
    if (boss) {
        points.Add("Spawn").At(0, 0, 30).With(
            "Kz9Tower.EnemyPoint",
            {{"isLandSpawn", true}, {"nextLand", "Middle"}, {"nextShortcut", "Web"}, {"shortcutBlocker", "Web"}});
        points.Add("Web")
            .At(-16, 0, 22)
            .With("Kz9Tower.EnemyPoint", {{"isShortcutBlocker", true},
                                          {"nextLand", "Middle"},
                                          {"nextShortcut", "ShortcutEnd"},
                                          {"defilerFrame", kWebFrame}});
        points.Add("ShortcutEnd").At(-16, 0, -18).With("Kz9Tower.EnemyPoint", {{"nextLand", "Goal"}});
    } else {
        points.Add("Spawn").At(0, 0, 30).With("Kz9Tower.EnemyPoint", {{"isLandSpawn", true}, {"nextLand", "Middle"}});
    }
    points.Add("Middle").At(0, 0, 0).With("Kz9Tower.EnemyPoint", {{"nextLand", "Goal"}});
    points.Add("Goal").At(0, 0, -25).With("Kz9Tower.EnemyPoint", {{"isGoal", true}});

    Node& builds = scene.Add("TowerPoints").At(plan.origin);
    for (const auto& [name, x] : {std::pair{plan.pads[0], -9.f}, std::pair{plan.pads[1], 9.f}}) {
        Node& point = builds.Add(name).At(x, 0, -4);
        point.With("Kz9Tower.TowerPoint", {{"minFrame", 0}, {"maxFrame", plan.railFrames}});
        SolidBox(point, {5, 3, 5});
        point.Add(Box("Pad", engine::Color::Hex(0xE0D5B0), {5, 0.3f, 5})).At(0, 0.15f, 0);
        point.Add("Tower").At(0, 0.3f, 0);
        point.Add("Tower Ref").At(0, 7, -4);
        point.Add(Curve("OutCurve", {0, 7, -4}, {0, 11, -9}, {0, 9, -16}));
    }

    if (plan.turning) AddTurningPoint(builds, plan);
    if (plan.moving) AddMovingPoint(builds, plan);
    if (plan.bush) AddBush(bundle, scene, plan);
    if (plan.scripted) AddScriptedAttack(bundle, scene, plan);

    // Zoom areas in a ring round the field, where the world view's foreground lies at their angles of the camera; each
    // zooms in on the pads.
    Node& spheres = scene.Add("ZoomSpheres").At(plan.origin);
    for (int k = 0; k < plan.zoomAreas; ++k) {
        const float share = static_cast<float>(k) / static_cast<float>(plan.zoomAreas);
        const float radians = (kFirstZoomDegrees + 360 * share) * engine::Math::kDegToRad;
        Node& sphere = spheres.Add(k == 0 ? std::string("ZoomMeadow") : "ZoomMeadow" + std::to_string(k))
                           .At(kZoomRing * std::cos(radians), 2, kZoomRing * std::sin(radians))
                           .Layer(LAYER_ZOOM_SPHERE);
        sphere.With("Kz9Tower.ZoomSphere", {{"animationFrame", 60}});
        TriggerSphere(sphere, 14);
    }

    Node& camera = scene.Add(
        Camera3D(plan.origin + kWorldViewFrom, plan.origin + kWorldViewToward, {{"keepsWidthBelowAspect", kKeptAspect}})
            .Named("GameplayCamera"));
    camera.With("Kz9Tower.Shaker");
    // The hero hovers at the lower right of the zoomed view, clear of what the child taps.
    camera.Add(Curve("IntroCurve", {20, -12, 10}, {14, -6, 14}, {9, -7, 16}));
    camera.Add(Curve("OutroCurve", {9, -7, 16}, {14, -5, 14}, {20, -12, 10}));
    camera.Add(Curve("AccessibleCurve", {9, -7, 16}, {9, -7, 18}, {9, -7, 20}));
    camera.Add(Curve("PointCurve", {6, -7, 16}, {9, -6, 17}, {12, -7, 16}));

    Node& rail = scene.Add("Rail_Camera").At(plan.origin);
    rail.Add("Bone_Camera").At(-15, 30, -45);
    Graph("Rail")
        .State("Rail", Clip()
                           .On("Bone_Camera")
                           .Keys("localPosition.x", {{0, -15}, {RailSeconds(plan), 15}})
                           .FrameRate(kRailFrameRate))
        .Speed(0)
        .AttachTo(bundle, rail);

    scene.Add("Gorvik").At(plan.origin + Vec3{0, 20, -40});
    scene.Add("GorvikStart").At(plan.origin + Vec3{-40, 30, -60});
    // The view of the flock while the robot brings a sheep home: down at the meadow, the robot flying in from the
    // upper right to just over the flock.
    scene.Add("MountaintopCamera")
        .At(plan.origin + Vec3{0, 16, -48})
        .Rotated(35, 0, 0)
        .Add(Curve("SheepCurve", {6, 6, 10}, {3, 4, 18}, {0, -1, 22.8f}));

    Json cutscenes = Json::Array({"EnterLevelCutscene_1", "EnterLevelCutscene_loop", "EnterLevelCutscene_2",
                                  "ChallengeIntroCutscene", "WinCutscene"});
    if (plan.boss) AddBossZones(scene, plan);
    std::vector<Node> bossCutscenes = boss ? BossCutscenes(bundle, plan.level) : std::vector<Node>{};
    for (const Node& cutscene : bossCutscenes) cutscenes.Add(cutscene.name());
    if (!plan.protocols.empty()) AddProtocolMarks(bundle, scene, plan);
    for (const int protocol : plan.protocols) cutscenes.Add(kProtocolScenes[protocol].name);
    Node& listener = scene.Add("TimelineListener").At(plan.origin);
    listener.With("Kz9Tower.GameplayListener", {{"cutscenes", std::move(cutscenes)}});
    listener.Add(LevelCutscene(bundle, "EnterLevelCutscene_1", 1));
    listener.Add(LevelCutscene(bundle, "EnterLevelCutscene_loop", 2));
    listener.Add(LevelCutscene(bundle, "EnterLevelCutscene_2", 0.5f));
    listener.Add(LevelCutscene(bundle, "ChallengeIntroCutscene", 1));
    listener.Add(LevelCutscene(bundle, "WinCutscene", 1.5f));
    for (const int protocol : plan.protocols) listener.Add(ProtocolCutscene(bundle, kProtocolScenes[protocol]));
    for (Node& cutscene : bossCutscenes) listener.Add(std::move(cutscene));
}

/// The end scenes' pictures are drawn this many times the 512 by 256 of their layout, about the most any screen
/// grows them, and shown at that layout's size.
constexpr int kEndArtDrawn = 3;
constexpr float kEndArtShown = 2.f / kEndArtDrawn;

/// An end scene's picture: its figures drawn side by side, each with its middle across the picture.
Picture EndArt(std::initializer_list<std::pair<DrawFigure, float>> figures, float size = 160) {
    constexpr int kWide = 512, kHigh = 256;
    Picture picture(kWide * kEndArtDrawn, kHigh * kEndArtDrawn);
    const Sketch at = Sketch::For(kWide * kEndArtDrawn);
    for (const auto& [draw, x] : figures) draw(Figure{picture, at, {x, 0}, size});
    return picture;
}

/// The camera of the end cutscenes, which look at a picture 10 units wide from 12 away. On a phone held upright it
/// keeps that picture's width and shows more sky above and below, so that nothing at its sides is cut.
Node AttackCamera(engine::Color sky) {
    constexpr float kKeepsTheWholePictureBelow = 0.85f;
    return Camera3D({0, 4, -12}, {0, 2, 0},
                    {{"backgroundColor", sky}, {"keepsWidthBelowAspect", kKeepsTheWholePictureBelow}})
        .Named("AttackCamera");
}

/// An end loop, behind the level's result: `art` is its picture, shown `shown` times its size.
Node EndLoop(Bundle& bundle, const std::string& name, int screen, engine::Color sky, Picture art, float shown) {
    Node loop = Cutscene(bundle, name, 2);
    loop.At(kStage);
    loop.Add(AttackCamera(sky));
    bundle.Add(name + "_art", std::move(art));
    loop.Add(WorldSprite("Scene", name + "_art")).At(0, 2, 0).Scaled(shown);
    Node& canvas = loop.Add(ui::Canvas("EndCanvas", ui::kPortrait, 5));
    loop.With("Kz9Tower.GuiPopupInitializer", {{"screenType", screen}, {"canvas", "EndCanvas"}});
    (void)canvas;
    // Out of sight until it plays: its popup is built when it first shows, from the level's result.
    loop.Inactive();
    return loop;
}

/// A short end cutscene between two others, in the attack scene: with no camera of its own, nothing would show while it
/// plays, since the level's cameras are off. It shows `art`, the picture of the loop that it leads into.
Node EndStep(Bundle& bundle, const std::string& name, float seconds, engine::Color sky, const std::string& art) {
    Node step = Cutscene(bundle, name, seconds);
    step.At(kStage);
    step.Add(AttackCamera(sky));
    step.Add(WorldSprite("Scene", art)).At(0, 2, 0).Scaled(kEndArtShown);
    return step;
}

/// The developers' panel: a button in the bottom left corner opens its side panel of level, wave and camera fields;
/// its tower buttons wait hidden.
Node SandboxPanel() {
    Node root = ui::Canvas("SandboxUI", ui::kPortrait, 50);
    root.Add(ui::RoundButton("btnHide", "D", {}, kInk).At(-320, -600).Scaled(0.6f));
    std::vector<Node> fields;
    fields.push_back(ui::Label("txtLevel", "Level, challenge, wave", 30));
    fields.push_back(ui::Row("LevelRow", [] {
        std::vector<Node> row;
        row.push_back(ui::InputField("inumLevel", "level"));
        row.push_back(ui::Dropdown("cmbChallenge", {"Level", "Challenge 1", "Challenge 2"}));
        return row;
    }()));
    fields.push_back(ui::InputField("inumWave", "wave"));
    for (const auto& [name, caption] :
         {std::pair{"chkSkipIntro", "Skip the intro"}, std::pair{"chkSkipTutorials", "Skip the lessons"},
          std::pair{"chkEndless", "Endless"}, std::pair{"chkFakeNotch", "Notch"}})
        fields.push_back(ui::Toggle(name, caption));
    fields.push_back(ui::Row("StartRow", [] {
        std::vector<Node> row;
        row.push_back(ui::Button("btnWaveStart", "Play"));
        row.push_back(ui::Button("btnClear", "Clear", {}, kOrange));
        return row;
    }()));
    fields.push_back(ui::Label("txtKeyframe", "Frame: ", 30));
    fields.push_back(ui::Toggle("manualCamera", "Manual camera"));
    fields.push_back(ui::Row(
        "CameraRow",
        [] {
            std::vector<Node> row;
            for (const char* name : {"inumX", "inumY", "inumZ", "inumYaw", "inumPitch"})
                row.push_back(ui::InputField(name, std::string_view(name).substr(4)).Size(130, 70));
            return row;
        }(),
        10));
    Node& side = root.Add(ui::Panel("InnerSidePanel", 700, 1060));
    side.Add(ui::Column("Fields", std::move(fields), 10).Scaled(0.85f));
    side.Inactive();
    std::vector<Node> towers;
    for (const char* family : {"Bullet", "Bomb", "Laser"})
        for (const char* step : {"1", "2", "3", "A1", "A2", "B1", "B2"})
            towers.push_back(ui::RoundButton(std::string("btn") + family + step, step, {}, kBlue));
    Node& towerPanel = root.Add(ui::Grid("TowerPanel", 7, {90, 90}, std::move(towers), 8));
    towerPanel.Inactive();
    return root;
}

void AddAttackScene(Bundle& bundle) {
    Scene& scene = bundle.AddScene("GorvikAttack");
    Node& listener = scene.Add("CutsceneListener");
    listener.With("Kz9Tower.CutsceneListener",
                  {{"cutscenes", Json::Array({"WinCutscene", "WinCutscene_loop", "LoseCutscene", "LoseCutsceneShort",
                                              "LoseCutscene_loop", "EndlessLoseCutscene", "EndlessNewRecordCutscene",
                                              "EndlessNewRecordCutscene_loop", "EndlessNoRecordCutscene",
                                              "EndlessNoRecordCutscene_loop"})}});
    bundle.AddData("WinBah", "Kz9Tower.PavoAudioAsset", {{"soundId", VO_SHEEP_BAH}});
    Node win("WinCutscene");
    Timeline("WinCutscene").Run(".", 0.2f, 0.3f, "@WinBah").Lasting(1).AttachTo(bundle, win.Add("Timeline"));
    win.At(kStage);
    win.Add(AttackCamera(kYellow));
    bundle.Add("win_art", EndArt({{DrawRobot, -150}, {DrawSheep, 0}, {DrawPopper, 150}}));
    win.Add(WorldSprite("Scene", "win_art")).At(0, 2, 0).Scaled(kEndArtShown);
    listener.Add(std::move(win));
    listener.Add(EndLoop(bundle, "WinCutscene_loop", 0, kYellow, EndArt({{DrawPopper, 0}}, 200), kEndArtShown));
    // The bug that took the last sheep teleports in beside the flock, where its theft is heard; a second place has
    // no track, so no bug.
    bundle.AddData("LoseSteal", "Kz9Tower.PavoAudioAsset", {{"soundId", SND_STEAL_SHEEP}, {"origin", "Enemy0"}});
    Node lose("LoseCutscene");
    Timeline("LoseCutscene")
        .Run("Enemies", 0.3f, 0.5f, "@LoseSteal")
        .Named("Enemy0")
        .Lasting(1.5f)
        .AttachTo(bundle, lose.Add("Timeline"));
    lose.At(kStage);
    lose.Add(AttackCamera(kPurple));
    bundle.Add("lose_art", EndArt({{DrawSheep, -60}, {DrawWind, 110}}));
    lose.Add(WorldSprite("Scene", "lose_art")).At(0, 2, 0).Scaled(kEndArtShown);
    Node& slots = lose.Add("Enemies");
    slots.With("Kz9Tower.EnemyCutsceneManager", {{"timeline", "LoseCutscene/Timeline"}});
    slots.Add("Enemy0").At(1.6f, 0.3f, -1.5f);
    slots.Add("Enemy1").At(-3.2f, 0.5f, 0);
    listener.Add(std::move(lose));
    listener.Add(EndStep(bundle, "LoseCutsceneShort", 0.5f, kPurple, "LoseCutscene_loop_art"));
    listener.Add(EndLoop(bundle, "LoseCutscene_loop", 1, kPurple, EndArt({{DrawCaterpillar, 0}}, 200), kEndArtShown));
    // The end of an endless run: the bugs have the sheep, then a cheer for a new record or a nod to the old one,
    // whose loop shows the run's popup.
    Node endless = Cutscene(bundle, "EndlessLoseCutscene", 1);
    endless.At(kStage);
    endless.Add(AttackCamera(kPurple));
    bundle.Add("endless_lose_art", EndArt({{DrawCaterpillar, -150}, {DrawSheep, 0}, {DrawWind, 150}}));
    endless.Add(WorldSprite("Scene", "endless_lose_art")).At(0, 2, 0).Scaled(kEndArtShown);
    listener.Add(std::move(endless));
    listener.Add(EndStep(bundle, "EndlessNewRecordCutscene", 0.5f, kYellow, "EndlessNewRecordCutscene_loop_art"));
    listener.Add(
        EndLoop(bundle, "EndlessNewRecordCutscene_loop", 0, kYellow, EndArt({{DrawTrophy, 0}}, 200), kEndArtShown));
    listener.Add(EndStep(bundle, "EndlessNoRecordCutscene", 0.5f, kSky, "EndlessNoRecordCutscene_loop_art"));
    listener.Add(EndLoop(bundle, "EndlessNoRecordCutscene_loop", 0, kSky, EndArt({{DrawWave, 0}}, 200), kEndArtShown));
}

}  // namespace

void AddLevel(Pavo::sample::SampleGame& sample, content::Game& game) {
    Bundle& common = game.AddBundle(AB_GAME_COMMON_ASSETS);
    AddTemplates(common);
    for (const LevelPlan& plan : kLevels) {
        Bundle& level = game.AddBundle(std::string(AB_GAME_AREA_SCENE) + std::to_string(plan.level));
        level.DependsOn(common);
        AddLevelScene(level, plan);
    }
    Bundle& attack = game.AddBundle(AB_GAME_COMMON_SCENE);
    attack.DependsOn(common);
    AddAttackScene(attack);
    sample.Group("media_gameplay").AddJson("gameplay", Json{{"level", 1}});
    // The curve that a flier swoops along; it places the three points itself.
    sample.initBundle().AddTemplate(Curve("BezierCurve", {}, {}, {}));
    sample.initBundle().AddTemplate(SandboxPanel());
}

}  // namespace samples::towerdefence
