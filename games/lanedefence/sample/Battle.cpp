#include "games/lanedefence/sample/Content.h"

#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

#include "platform/core/math/Curve.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Palette.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace content::lanedefence {
namespace {

constexpr float kTileSize = 0.9f;
constexpr float kLaneOffset = 1;
constexpr float kHeroSpotRadius = 0.75f;  // The hero and the ground about it, short of the nearest tiles.
constexpr int kLaneLength = 6;
constexpr float kBoardKeptAspect = 1.6f;  // Below it, the battle's camera keeps the width that it sees at this shape.
constexpr float kViewHalfHeight = 4;
// Held upright the lanes bound the board's size: the view keeps their width, out to their outermost tiles' edges and
// a small margin, so that the board fills the screen's width.
constexpr float kUprightBoardMargin = 0.1f;
constexpr float kUprightBoardHalfWidth = kLaneOffset + kTileSize * (kLaneLength - 0.5f) + kUprightBoardMargin;
constexpr int kPostGame = 128;  // The session's state at a level's end.
constexpr int kPaused = 32;
constexpr int kStarted = 16;
constexpr float kSpecialSeconds = 1.2f;  // The special's scene, in real seconds.
constexpr float kFrenzyMeterX = -35;     // The frenzy meter's bar, in its own units, where its spark rides.
constexpr int kMiddleLeft = 3;           // A layout's alignment of its children.
constexpr int kMiddleCenter = 4;

/// A hero's special, charging: sparkles of the hero's colour rise about it until the special is aimed.
std::string ChargeVisual(Bundle& bundle, const std::string& hero, engine::Color color) {
    const std::string name = hero + "Charge";
    Node charge(name);
    // A chime at the start of every run of the sparkles.
    charge.With(Our("VFXController"))
        .Add(ParticleStream(bundle, name + "Sparkles", color, 1.2f, {{"playOnEnable", false}, {"sortingOrder", 9800}})
                 .At(0, 0.2f)
                 .With("AudioSource", {{"playOnAwake", false}, {"volume", 0.6f}})
                 .With(Our("ParticleAudioPlayer"), {{"_audioSource", "."}, {"_audioCipVariation", "@ChargeChimes"}}));
    bundle.AddTemplate(charge);
    return "@" + name;
}

/// A hero's cheer for the frenzy: three stars of its colour turning about it, while the frenzy holder is shown.
std::string FrenzyCheer(Bundle& bundle, const std::string& hero, engine::Color color) {
    constexpr float kRadius = 0.75f;
    constexpr int kStars = 3;
    const std::string name = hero + "FrenzyCheer";
    bundle.Add(name + "Star", Emoji("⭐", 64), {{"pixelsPerUnit", 160}});
    Node cheer(name);
    cheer.With(Our("AutoRotate"), {{"_rotateValue", 2}});
    for (int star = 0; star < kStars; ++star) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(star) / kStars;
        cheer.Add(WorldSprite(name + std::to_string(star), "@" + name + "Star", 9700, {{"color", color}})
                      .At(kRadius * std::cos(angle), kRadius * std::sin(angle)));
    }
    bundle.AddTemplate(cheer);
    return "@" + name;
}

void AddBattleArt(Bundle& bundle) {
    bundle.Add("tileSide", Panel(86, 86, kCream, 14), {{"pixelsPerUnit", 100}});
    bundle.Add("tileUpright", Panel(86, 86, kYellow, 14), {{"pixelsPerUnit", 100}});
    bundle.Add("centre", Disc(110, kOrange), {{"pixelsPerUnit", 100}});
    bundle.Add("shadow", Disc(60, engine::Color{0, 0, 0, 0.18f}), {{"pixelsPerUnit", 100}});
    bundle.Add("boss", Emoji("🍩", 128), {{"pixelsPerUnit", 110}});
    bundle.Add("heart", Emoji("❤️", 96));
    bundle.Add("shieldIcon", Emoji("🛡️", 96), {{"pixelsPerUnit", 140}});
    bundle.Add("bombIcon", Emoji("💫", 96), {{"pixelsPerUnit", 140}});
    bundle.Add("starBadge", Emoji("⭐", 64), {{"pixelsPerUnit", 160}});
    bundle.Add("healthIcon", Emoji("💖", 96), {{"pixelsPerUnit", 140}});
    bundle.Add("bubble", Disc(180, engine::Color{0.6f, 0.85f, 1, 0.45f}), {{"pixelsPerUnit", 100}});
    // Tall enough for the view held upright.
    bundle.Add("battleBackground", Backdrop(kGreen, kSky, 640, 1000), {{"pixelsPerUnit", 40}});
    bundle.Add("templeBackground", Backdrop(kOrange, kYellow, 640, 1000), {{"pixelsPerUnit", 40}});
    bundle.Add("tileSideSand", Panel(86, 86, kCream, 4), {{"pixelsPerUnit", 100}});
    bundle.Add("tileUprightSand", Panel(86, 86, kYellow, 4), {{"pixelsPerUnit", 100}});
    bundle.Add("arrow", Emoji("⏩", 96), {{"pixelsPerUnit", 140}});
    bundle.Add("whoosh", Emoji("💨", 96), {{"pixelsPerUnit", 140}});
    bundle.Add("hand", Emoji("👈", 128));
    bundle.Add("frenzyPointer", Emoji("👆", 128), {{"pixelsPerUnit", 130}});
    bundle.Add("parachute", Emoji("🪂", 96), {{"pixelsPerUnit", 260}});
    bundle.Add("redLight", Emoji("🔴", 64), {{"pixelsPerUnit", 140}});
    bundle.Add("pointDown", Emoji("👇", 128));
    bundle.Add("pointUp", Emoji("👆", 128));
    bundle.Add("lessonChime", Melody({7, 12}, 0.12f));

    // The special's and the hero change's lessons hold the team still by one lock on the hero change, and the
    // hero's attack by another.
    bundle.AddData("ChangeStop", Our("Attribute.AttributeBase"), {{"_id", "ChangeStop"}, {"_value", 0}});
    bundle.AddData("HoldHeroChange", Our("Attribute.AttributeModifier"),
                   {{"_targetAttribute", "@ChangeStop"}, {"_isFlatModifier", true}, {"_modifier", 1}});
    bundle.AddData("AttackStop", Our("Attribute.AttributeBase"), {{"_id", "AttackStop"}, {"_value", 0}});
    bundle.AddData("HoldAttack", Our("Attribute.AttributeModifier"),
                   {{"_targetAttribute", "@AttackStop"}, {"_isFlatModifier", true}, {"_modifier", 1}});
    // The flag that keeps the attacks' projectiles back while a special is under way.
    bundle.AddData("SpecialActive", Our("Attribute.AttributeBase"), {{"_id", "SpecialActive"}, {"_value", 0}});
    bundle.AddData("SpecialUnderWay", Our("Attribute.AttributeModifier"),
                   {{"_targetAttribute", "@SpecialActive"}, {"_isFlatModifier", true}, {"_modifier", 1}});
}

void AddTemplates(Bundle& bundle, Bundle& main) {
    Node lane("Lane");
    lane.With(Our("Lane"), {{"_offsetLane", kLaneOffset}, {"_tileSize", kTileSize}}).With(Our("LaneEffects"));
    bundle.AddTemplate(lane);

    Node tile = WorldSprite("Tile", "@tileSide", 3000);
    tile.With(Our("TileActor")).With(Our("TileEffectHandler")).With(Our("TileShake"));
    TriggerRect(tile, {kTileSize, kTileSize});
    bundle.AddTemplate(tile);

    // A floating tile beside the lane: a muffin that lands there ends its move, and cannot be hit until it hops on.
    Node floating("FloatingTile");
    Node& chute = floating.Add(WorldSprite("Chute", "@parachute", 4900).At(0.3f, 0.4f));
    Graph("ChuteGraph")
        .State("Shut", Clip::Still())
        .OnTrigger("Close")
        .State("Open", Clip::Pulse(0.4f, 1.3f).Loop())
        .OnTrigger("Open")
        .AttachTo(bundle, chute);
    floating.Add(ParticleBurst(bundle, "Vacuum", kSky, 0.5f, {{"playOnEnable", false}, {"sortingOrder", 4950}}));
    floating.Add(WorldSprite("RedLight", "@redLight", 4960).At(0.3f, -0.3f).Scaled(0.4f));
    floating.With(Our("FloatingTileEffect"), {{"_chuteEffect", "Chute"},
                                              {"_vacuumEffect", "Vacuum"},
                                              {"_redLightEffect", "RedLight"},
                                              {"_offsetDistance", 0.3f}});
    bundle.AddTemplate(floating);

    // A slide tile: an enemy that lands on it hops on twice as fast. Its arrow turns to point along the lane.
    Node slide("SlideTile");
    slide.Add(Node("Arrow").Holding({WorldSprite("ArrowSprite", "@arrow", 4900).Rotated(180)}));
    slide.Add(WorldSprite("Whoosh", "@whoosh", 4950).At(0, 0.3f).Inactive());
    slide.With(Our("SlideTileEffect"),
               {{"_rotationObject", "Arrow"}, {"_activationEffect", "Whoosh"}, {"_duration", 0.5f}});
    bundle.AddTemplate(slide);
    bundle.AddTemplate(WorldSprite("CentreTile", "@centre", 3001));
    // Sideways the things above the board stand beyond the view, where the HUD lies over its top, and the nearest row
    // below stands between the lanes and the words and buttons at the foot, where a quarter to a third of the screen
    // lay plain; the next stands beyond the view. Upright they stand nearer the board above: on a tablet, whose view
    // is the shortest upright, the nearest stood behind the HUD and under the board a quarter of the screen lay plain.
    constexpr PlaceRows kAboutTheBoard{
        .nearestAbove = 5.3f, .nearestBelow = 2.f, .uprightAbove = 2.6f, .uprightBelow = 2.6f, .apart = 3.2f};
    bundle.AddTemplate(PlaceBackground("TownBackground", "@battleBackground", kTownThings, kAboutTheBoard));
    bundle.AddTemplate(PlaceBackground("TempleBackground", "@templeBackground", kTempleThings, kAboutTheBoard));

    Node pop = WorldText("ScorePop", "+1", 0.5f, kWhite).Set("TextMesh", {{"sortingOrder", 9900}});
    // It swells and fades away, and goes once it has faded.
    pop.With(Our("ScorePopOut"))
        .With(Our("FadeController"), {{"_duration", 0.8f}, {"_curve", engine::Curve::Linear(0, 1, 1, 0)}})
        .With(Our("ScaleController"), {{"_duration", 0.8f}, {"_curve", engine::Curve::Linear(0, 1, 1, 1.3f)}})
        .With(Our("DestroyThis"));
    pop.On(Our("FadeController"), "EventFadeComplete", Call(":" + Our("DestroyThis"), "Destroy"));
    bundle.AddTemplate(pop);

    Node enemy("Enemy");
    enemy.Add(WorldSprite("Shadow", "@shadow", 5999).At(0, -0.25f).Scaled(1, 0.4f).With(Our("EnemyShadow")));
    enemy.Add(WorldSprite("Sprite", "@muffin", 6000));
    enemy.Add(WorldSprite("Lasso", "@rope", 6001).At(0, 0.5f).Inactive());
    // The rope is a unit long from the muffin; the lasso stretches and turns it to reach the hero's hand.
    enemy.Add(Node("Rope").Inactive()).Add(WorldSprite("RopeLine", "@ropeLine", 6001).At(0.5f, 0));
    // Star mode: a burst of gold, gold sparkles that last, and a star over the muffin.
    enemy.Add(WorldSprite("Star", "@starBadge", 6002).At(0.3f, 0.75f).Inactive());
    enemy.Add(ParticleBurst(bundle, "StarBurst", kYellow, 0.8f, {{"playOnEnable", false}, {"sortingOrder", 6003}}));
    enemy.Add(ParticleStream(bundle, "StarSparkles", kYellow, 0.5f, {{"playOnEnable", false}, {"sortingOrder", 6003}})
                  .At(0, 0.3f));
    // A puff of dust under the muffin as each hop lands.
    enemy.Add(ParticleBurst(bundle, "LandingDust", kBrown, 0.6f, {{"playOnEnable", false}, {"sortingOrder", 6090}})
                  .At(0, -0.2f));
    // A knock back is a low, quick bounce rather than a hop; along the ground it keeps the hop's way.
    const Json knockRise = Json::Array({Json::Array({0, 0}), Json::Array({0.35f, 0.5f}), Json::Array({1, 0})});
    // A boss springs up where it strikes, narrower and taller at the top.
    const Json attackJump = Json::Array({Json::Array({0, 0}), Json::Array({0.5f, 1}), Json::Array({1, 0})});
    const Json attackWidth = Json::Array({Json::Array({0, 1}), Json::Array({0.5f, 0.85f}), Json::Array({1, 1})});
    const Json attackHeight = Json::Array({Json::Array({0, 1}), Json::Array({0.5f, 1.15f}), Json::Array({1, 1})});
    enemy
        .With(Our("EnemyActor"), {{"_spriteObject", "Sprite"},
                                  {"_shadowObject", "Shadow"},
                                  {"_starActivationParticles", "StarBurst"},
                                  {"_starSparkleParticles", "StarSparkles"},
                                  {"_starSprite", "Star"},
                                  {"_vfxMovementComplete", "LandingDust"}})
        .With(Our("EnemyKnockback"), {{"_yMovementCurve", knockRise}})
        .With(Our("EnemyAttack"), {{"_attackJumpAnimation", attackJump},
                                   {"_XscaleAnimation", attackWidth},
                                   {"_YscaleAnimation", attackHeight},
                                   {"_jumpHeight", 0.5f},
                                   {"_attackDuration", 0.4f}})
        .With(Our("EnemyFrozen"))
        .With(Our("EnemyLassoed"), {{"_lassoObject", "Lasso"}, {"_rope", "Rope"}});
    TriggerRect(enemy, {0.7f, 0.8f}, {{"offset", Json::Array({0, 0.25f})}});
    bundle.AddTemplate(enemy);

    Node thrower = MuffinThrowerRig(bundle);
    thrower.Named("EnemyThrower").With(Our("EnemyThrower"));
    bundle.AddTemplate(thrower);

    Node heart = ui::Icon("Heart", "@heart", 72);
    Graph("HeartGraph")
        .State("Held", Clip::Still())
        .State("Lost", Clip::Shrink(0.3f))
        .OnTrigger("HealthOff")
        .State("Regained", Clip::Grow(0.3f))
        .OnTrigger("HealthOn")
        .Then("Held")
        .AttachTo(bundle, heart);
    bundle.AddTemplate(heart);

    Node item("PowerUp");
    item.Add(WorldSprite("Icon", "@healthIcon", 6500));
    item.With(Our("PowerUpEffect"), {{"_spriteIcon", "Icon"}});
    TriggerCircle(item, 0.35f);
    Graph("PowerUpGraph")
        .State("Hover", Clip::Still())
        .State("PowerUpActivationEffect", Clip::Pulse(0.8f, 1.15f, "Icon").Loop())
        .State("Disappear", Clip::Shrink(0.3f, "Icon"))
        .Behaviour(Our("AnimationClipEndBehaviour"), {{"_clipIdentifier", "Disappear"}})
        .Then("Gone")
        .State("Gone", Clip().On("Icon").Scale({{0, 0}}))
        .AttachTo(bundle, item);
    bundle.AddTemplate(item);

    Node hero = HeroRig(main);
    // The shadow stays on the ground under the hero; its picture lies at the hero's feet.
    hero.Add(Node("Shadow").With(Our("CharacterShadow")))
        .Add(WorldSprite("HeroShadow", "@shadow", 8990).At(0, -0.5f).Scaled(2.4f, 0.6f));
    hero.With(Our("CharacterActor"),
              {{"_spriteRenderer", "Body"}, {"_characterShadowRenderer", "Shadow/HeroShadow"}, {"_peakFrequency", 1}})
        .With(Our("CharacterAttack"), {{"_attackRange", "@AttackRange"},
                                       {"_isFullRangeActive", "@FullRange"},
                                       {"_isSpecialActive", "@SpecialActive"},
                                       {"_isAttackStop", "@AttackStop"}});
    bundle.AddTemplate(hero);
}

/// Level 1's town, and the temple of the boss, whose lanes each have a slide tile.
void AddLevelTypes(Bundle& bundle) {
    bundle.AddData("TownTiles", Our("TileSet"),
                   {{"_tileHorizontalVariations", Json::Array({"@tileSide"})},
                    {"_tileVerticalVariations", Json::Array({"@tileUpright"})}});
    bundle.AddData("TempleTiles", Our("TileSet"),
                   {{"_tileHorizontalVariations", Json::Array({"@tileSideSand", "@tileSide"})},
                    {"_tileVerticalVariations", Json::Array({"@tileUprightSand", "@tileUpright"})}});
    bundle.AddData("Wobbletown", Our("LevelType"),
                   {{"_type", 0},
                    {"_levelTypeName", "Wobbletown"},
                    {"_tileSet", "@TownTiles"},
                    {"_levelBackground", "@TownBackground"},
                    {"_tileCenter", "@CentreTile"},
                    {"_tileTemplate", "@Tile"},
                    {"_tileLocationMin", 3},
                    {"_tileLocationMax", 4},
                    {"_tileEffect", "@FloatingTile"},
                    {"_bgm", "@battleTheme"}});
    bundle.AddData("Temple", Our("LevelType"),
                   {{"_type", 1},
                    {"_levelTypeName", "Ancient Temple"},
                    {"_tileSet", "@TempleTiles"},
                    {"_levelBackground", "@TempleBackground"},
                    {"_tileCenter", "@CentreTile"},
                    {"_tileTemplate", "@Tile"},
                    {"_tileLocationMin", 2},
                    {"_tileLocationMax", 4},
                    {"_tileEffect", "@SlideTile"},
                    {"_bgm", "@battleTheme"}});
}

void AddKinds(Bundle& bundle) {
    bundle.AddData("HealthData", Our("PowerUpData"), {{"_powerupName", "Heart"}, {"_powerUpIcon", "@healthIcon"}});
    bundle.AddData("ShieldData", Our("PowerUpData"), {{"_powerupName", "Shield"}, {"_powerUpIcon", "@shieldIcon"}});
    bundle.AddData("BombData", Our("PowerUpData"), {{"_powerupName", "Sparkle bomb"}, {"_powerUpIcon", "@bombIcon"}});
    bundle.AddData("Muffin", Our("EnemyData"),
                   {{"_type", 1},
                    {"_itemSprites", Json::Array({"@muffin"})},
                    {"_health", 1},
                    {"_points", 1},
                    {"_maxTilePerMove", 1},
                    {"_idleDuration", 1.2f},
                    {"_movementDuration", 0.4f},
                    {"_baseHeight", 0.1f},
                    {"_jumpHeight", 0.4f},
                    {"_frameAttack", 8}});
    bundle.AddData("Boss", Our("EnemyData"),
                   {{"_type", 4},
                    {"_isBoss", true},
                    {"_itemSprites", Json::Array({"@boss"})},
                    {"_health", 2},
                    {"_points", 2},
                    {"_maxTilePerMove", 1},
                    {"_idleDuration", 1.5f},
                    {"_movementDuration", 0.5f},
                    {"_baseHeight", 0.1f},
                    {"_jumpHeight", 0.3f},
                    {"_frameAttack", 8}});
}

void BindLessons(Node& session);

Node Systems(Bundle& bundle) {
    Node session("Session");
    session.With(Our("GameSession"))
        .With(Our("LevelTypeList"), {{"_levelTypeList", Json::Array({"@Wobbletown", "@Temple"})}})
        .With("AudioSource", {{"playOnAwake", false}, {"volume", 0.5f}})
        .With(Our("LevelDesignSystem"))
        .With(Our("LaneSystem"), {{"lengthLeft", kLaneLength},
                                  {"lengthRight", kLaneLength},
                                  {"_laneTemplate", "@Lane"},
                                  {"_tileTemplate", "@Tile"},
                                  {"_tileVertical", "@tileUpright"},
                                  {"_tileHorizontal", "@tileSide"}})
        .With(Our("EnemyList"), {{"_enemyList", Json::Array({"@Muffin", "@Boss"})}})
        .With(Our("EnemySystem"), {{"_bossTimer", 3},
                                   {"_actorEnemyTemplate", "@Enemy"},
                                   {"_enemyThrowerTemplate", "@EnemyThrower"},
                                   {"_bossData", "@Boss"}})
        .With(Our("KnockbackSystem"))
        .With(Our("AttackSystem"))
        // Before the heroes: the starting hero's announcement, which comes later, starts the special's cooldown.
        .With(Our("SpecialSkillSystem"), {{"_specialCooldown", "@SpecialCooldown"},
                                          {"_specialActive", "@SpecialUnderWay"},
                                          {"_vfxActivationObject", "SpecialActivation"}})
        .With(Our("CharacterSystem"), {{"_health", 3},
                                       {"_characterList", Json::Array({"@Tamsel", "@Orlaine", "@Pimsy", "@Rakkle"})},
                                       {"_cooldown", 10},
                                       {"_isChangeStop", "@ChangeStop"},
                                       {"_characterTemplate", "@Hero"},
                                       {"_characterFrenzyMode", "FrenzyCheer"},
                                       {"_vfxPoofTemplate", "@HeroPoof"},
                                       {"_audioPlayer", "HeroVoice"},
                                       {"_audioAttackVariation", "@AttackSounds"},
                                       {"_audioLoseVariation", "@LoseSounds"}})
        // The team chosen on the title plays: by default the first three.
        .With(Our("CharacterLoadoutData"))
        .With(Our("FrenzySystem"), {{"_duration", 6}, {"_frenzyMeter", "FrenzyMeter"}})
        .With(Our("ScoreSystem"), {{"_textScoreTracker", "ScoreValue"}, {"_scoreObject", "@ScorePop"}})
        .With(Our("PostGameSystem"))
        .With(
            Our("Attribute.AttributeSystem"),
            {{"_defaultAttributes", Json::Array({"@SpecialCooldown", "@AttackRange", "@FullRange", "@SpecialActive"})}})
        .With(Our("PowerUpSystem"), {{"_spawnThreshold", 2}, {"_powerUpTemplate", "@PowerUp"}})
        .With(Our("SpawnScheduleSystem"));
    session.Add("HeroVoice").With("AudioSource", {{"playOnAwake", false}});
    // A poof of white stars as the hero first appears; the hero's frenzy cheer shows for the frenzy only.
    bundle.AddTemplate(ParticleBurst(bundle, "HeroPoof", kWhite, 1.1f, {{"sortingOrder", 9800}}));
    session.Add(Node("FrenzyCheer").Inactive());
    session.Add(Node("ShowFrenzyCheer")).With(Our("ActivateTarget"), {{"_target", "FrenzyCheer"}});
    session.Add(Node("HideFrenzyCheer")).With(Our("DeactivateTarget"), {{"_target", "FrenzyCheer"}});
    session.On(Our("FrenzySystem"), "_eventFrenzyStart", Call("ShowFrenzyCheer:" + Our("ActivateTarget"), "Trigger"));
    session.On(Our("FrenzySystem"), "_eventFrenzyEnd", Call("HideFrenzyCheer:" + Our("DeactivateTarget"), "Trigger"));
    Node& passives = session.Add("Passives");
    passives.With(
        Our("PassiveSkillSystem"),
        {{"_skillRegistered", Json::Array({"Passives/HearingAid", "Passives/FabulousFans", "Passives/IceMines"})}});
    passives.Add("HearingAid").With(Our("SkillPassiveTamselHearingAid"), {{"_skillData", "@HearingAid"}});
    passives.Add("FabulousFans")
        .With(Our("SkillPassiveFabulousFans"),
              {{"_skillData", "@FabulousFans"}, {"_powerUpSpawnChance", "@FanPowerUpChance"}});
    // Snow drifts down over the hero's tile while the passives run, and rests while a special plays: a few small
    // flakes, spread wider than the hero and falling slowly past it, from under the hearts.
    const Json snowfall = {{"playOnEnable", false},
                           {"sortingOrder", 8900},
                           {"boxSize", engine::Vec3{2.6f, 0.2f, 0}},
                           {"rate", 12},
                           {"angle", 20},
                           {"lifetime", engine::Vec2{3.5f, 4.5f}},
                           {"speed", engine::Vec2{0.5f, 0.8f}},
                           {"size", engine::Vec2{0.08f, 0.16f}}};
    passives.Add(Node("PassiveSnow").At(0, 1.8f).Rotated(180))
        .With(Our("VFXController"))
        .Add(ParticleStream(bundle, "Snow", kWhite, 1, snowfall));
    passives.Add("IceMines")
        .With(Our("SkillPassivePimsyIceMines"),
              {{"_skillData", "@IceMines"}, {"_iceMineChance", "@IceMineChance"}, {"_iceMineTemplate", "@IceMine"}});
    // The aim of a special sends a ring of stars out from the hero.
    session.Add(Node("SpecialActivation"))
        .With(Our("VFXController"))
        .Add(ParticleBurst(bundle, "ActivationStars", kWhite, 1.4f, {{"playOnEnable", false}, {"sortingOrder", 9800}}));
    for (const char* step : {"Charging", "Activated", "Completed"})
        session.On(Our("SpecialSkillSystem"), std::string("EventSpecialSkill") + step,
                   Call("Session:" + Our("CharacterSystem"), std::string("OnSpecialSkill") + step));
    Node& kinds = session.Add("PowerUps");
    kinds.Add("HealthUp")
        .With(Our("PowerUpHealthUp"),
              {{"_powerUpData", "@HealthData"}, {"_powerUpTemplate", "@PowerUp"}, {"_healthIncrease", 1}});
    kinds.Add("Shield")
        .With(
            Our("PowerUpShield"),
            {{"_powerUpData", "@ShieldData"}, {"_powerUpTemplate", "@PowerUp"}, {"_duration", 4}, {"_trueDuration", 5}})
        .Add(WorldSprite("Bubble", "@bubble", 9600));
    kinds.Add("SparkleBomb")
        .With(Our("PowerUpSparkleBomb"),
              {{"_powerUpData", "@BombData"}, {"_powerUpTemplate", "@PowerUp"}, {"_duration", 5}});
    // A caught power-up brings the team together for a moment: the first three heroes' portraits, which the heroes'
    // system names as the level starts, swell over the board and shrink away.
    constexpr float kTeamUpSpacing = 1.9f;
    Node& teamUpPlace = session.Add(Node("TeamUpPlace").At(0, 1.5f).Scaled(0.5f));
    Node& teamUp = teamUpPlace.Add(Node("TeamUp").Inactive());
    for (int place = 0; place < 3; ++place)
        teamUp.Add(WorldSprite("TeamUp" + std::to_string(place + 1), "@spark", 9900)
                       .At(kTeamUpSpacing * static_cast<float>(place - 1), 0));
    teamUp.Add(WorldText("TeamUpWords", "Team up!", 0.7f, kPurple, {{"sortingOrder", 9950}}).At(0, -1.3f));
    const Json teamUpCurve = Json::Array({Json::Array({0, 0}), Json::Array({0.25f, 1.15f}), Json::Array({0.4f, 1}),
                                          Json::Array({0.8f, 1}), Json::Array({1, 0})});
    teamUp
        .With(Our("PowerUpEffectTeamUp"),
              {{"_character1", "TeamUp1"}, {"_character2", "TeamUp2"}, {"_character3", "TeamUp3"}})
        .With(Our("ScaleController"),
              {{"_isActiveOnStart", false}, {"_isTimeScaled", false}, {"_duration", 1.6f}, {"_curve", teamUpCurve}})
        .On(Our("ScaleController"), "EventFadeComplete", Call("HideTeamUp:" + Our("DeactivateTarget"), "Trigger"));
    session.Add(Node("ShowTeamUp")).With(Our("ActivateTarget"), {{"_target", "TeamUp"}});
    session.Add(Node("HideTeamUp")).With(Our("DeactivateTarget"), {{"_target", "TeamUp"}});
    session.On(Our("CharacterSystem"), "EventCharacterListUpdate",
               Call("TeamUp:" + Our("PowerUpEffectTeamUp"), "Initialize"));
    session.On(Our("PowerUpSystem"), "EventPowerUpActivation", Call("ShowTeamUp:" + Our("ActivateTarget"), "Trigger"));
    session.On(Our("PowerUpSystem"), "EventPowerUpActivation", Call("TeamUp:" + Our("ScaleController"), "StartScale"));
    // The level's flow: the target score starts the frenzy, whose start sends its targets and sets the hero's
    // "Special", and whose hits it counts; its end is the hero's win, and the win's end the level's result.
    session.On(Our("ScoreSystem"), "EventScoreReached", Call("Session:" + Our("FrenzySystem"), "InitializeFrenzyMode"));
    session.On(Our("FrenzySystem"), "_eventFrenzyStart", Call("FrenzySpawner", "StartSpawn"));
    session.On(Our("FrenzySystem"), "_eventFrenzyStart", Call("Session:" + Our("CharacterSystem"), "OnFrenzyMode"));
    session.On(Our("EnemySystem"), "EventDeath", Call("Session:" + Our("FrenzySystem"), "OnEnemyDeath"));
    session.On(Our("EnemySystem"), "EventSpawn", Call("AttackTutorial:" + Our("AttackTutorial"), "OnEnemySpawned"));
    const std::string frenzyLesson = "FrenzyLesson:" + Our("FrenzyTutorial");
    session.On(Our("FrenzySystem"), "_eventFrenzyStart", Call(frenzyLesson, "OnFrenzyStart"));
    session.On(Our("EnemySystem"), "EventSpawn", Call(frenzyLesson, "OnEnemySpawn"));
    session.On(Our("EnemySystem"), "EventDeath", Call(frenzyLesson, "OnEnemyDeath"));
    BindLessons(session);
    // The hint beside the hero goes once the hero strikes along that lane; the first level's lesson listens to the
    // swipe instead, since it holds the clock that the strike runs on.
    session.On(Our("AttackSystem"), "EventCharacterAttack",
               Call("BiteLesson:" + Our("LegacyAttackTutorial"), "OnPlayerAttack"));
    session.On(Our("FrenzySystem"), "_eventFrenzyEnd", Call("Session:" + Our("CharacterSystem"), "OnEndGame"));
    session.On(Our("CharacterSystem"), "_eventHealthChanged", Call("Health", "OnHealthChanged"));
    session.On(Our("CharacterSystem"), "_eventAnimationWinComplete", Call("Session:" + Our("ScoreSystem"), "EndGame"));
    return session;
}

/// The later lessons hear the systems: a muffin about to land beside the hero, the special charged, pressed and aimed,
/// a hero change, and the first power-up.
void BindLessons(Node& session) {
    const std::string bite = "BiteLesson:" + Our("LegacyAttackTutorial");
    const std::string skill = "SkillLesson:" + Our("SkillTutorial");
    const std::string aim = "AimLesson:" + Our("SkillPart2Tutorial");
    const std::string change = "ChangeLesson:" + Our("CharacterChangeTutorial");
    const std::string power = "PowerLesson:" + Our("PowerupTutorial");
    session.On(Our("EnemySystem"), "EventSpawn", Call(bite, "OnEnemySpawn"));
    // The boss is told as a fall at every hit it survives, so throws less falls would soon count below nothing: the
    // special's lesson counts the throws alone.
    session.On(Our("EnemySystem"), "EventSpawn", Call(skill, "OnEnemySpawn"));
    session.On(Our("EnemySystem"), "EventSpawn", Call(aim, "OnEnemySpawn"));
    session.On(Our("SpecialSkillSystem"), "EventSpecialSkillReady", Call(skill, "SpecialSkillReady"));
    session.On(Our("SpecialSkillSystem"), "EventSpecialSkillCharging", Call(skill, "EndTutorial"));
    session.On(Our("CharacterSystem"), "_eventChange", Call(skill, "EndTutorial"));  // the cooldown starts again
    session.On(Our("SpecialSkillSystem"), "EventSpecialSkillCharging", Call(aim, "StartTutorial"));
    session.On(Our("SpecialSkillSystem"), "EventSpecialSkillActivated", Call(aim, "EndTutorial"));
    session.On(Our("CharacterSystem"), "_eventChange", Call(change, "EndTutorial"));
    session.On(Our("PowerUpSystem"), "EventPowerUpSpawn", Call(power, "OnPowerUpSpawn"));
    session.On(Our("PowerUpSystem"), "EventPowerUpActivation", Call(power, "OnPowerUpActivation"));
}

/// Out along one axis and back, turned that way: the arrow's picture points right.
Clip Slide(std::string_view axis, float reach, float degrees) {
    return Clip().Keys(axis, {{0, 0}, {0.6f, reach, engine::Ease::OutQuad}}).Turn({{0, degrees}}).Loop();
}

/// A hint that points along the lanes: its states slide it out along each.
void PointAlongTheLanes(Bundle& bundle, Node& hint, const std::string& graph) {
    constexpr float kReach = 70;
    Graph(graph)
        .State("Rest", Clip::Still())
        .State("Up", Slide("localPosition.y", kReach, 90))
        .State("Down", Slide("localPosition.y", -kReach, -90))
        .State("Left", Slide("localPosition.x", -kReach, 180))
        .State("Right", Slide("localPosition.x", kReach, 0))
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hint, {{"unscaled", true}});
}

// Held upright, the battle's controls and counts grow to keep a finger's size and stay readable on the narrow screen.
constexpr float kUprightHudScale = 1.4f;
constexpr engine::Vec2 kUprightHealthHero{-622, -300};  // From the top right corner, below the first heart.

/// Stands a control of the battle `position` from the `anchor` corner or edge of the screen. Held upright, it keeps
/// that place on the screen and grows, its distance from it too, so that the controls keep their order and gaps.
Node& InTheCorner(Node& node, engine::Vec2 anchor, engine::Vec2 position, float scale = 1) {
    node.Anchor(anchor.x, anchor.y).At(position);
    return Upright(node, position * kUprightHudScale, scale * kUprightHudScale, anchor);
}

/// A hint that swells and settles while its lesson shows.
void Pulsing(Bundle& bundle, Node& hint, const std::string& graph) {
    Graph(graph)
        .State("Rest", Clip::Still())
        .State("Play", Clip::Pulse(0.6f, 1.2f).Loop())
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hint, {{"unscaled", true}});
}

/// A muffin about to land beside the hero: a hint points along its lane until the hero attacks that way. The game
/// goes on meanwhile.
Node BiteLesson(Bundle& bundle) {
    Node lesson = Node("BiteLesson").Stretch();
    Node& dim = lesson.Add(Node("BiteDim").Stretch().Inactive());
    dim.Add(ui::Untouchable(ui::Box("BiteShade", 4000, 4000, engine::Color{0, 0, 0, 0.25f})));
    dim.Add(ui::Title("BiteText", "Quick, swipe at it!", 52).At(0, 200));
    Node& arrow = lesson.Add(Node("BiteArrowPlace").At(0, -120));
    Node& hint = arrow.Add(ui::Icon("BiteArrow", "@arrow", 110).Inactive());
    PointAlongTheLanes(bundle, hint, "BiteHint");
    lesson.With("AudioSource", {{"clip", "@lessonChime"}, {"playOnAwake", false}})
        .With(Our("LegacyAttackTutorial"), {{"_repeatCount", 1},
                                            {"_audio", "BiteLesson"},
                                            {"_animator", "BiteArrow"},
                                            {"_overlayDarkBackground", "BiteDim"}});
    return lesson;
}

/// Hides the battle's standing swipe hint from the lesson's start to its end.
void HideTheSwipeHintWhileShown(Node& lesson, const std::string& type, const char* start, const char* end,
                                const char* hint = "SwipeHint") {
    lesson.On(type, start, Call(hint, "SetActive", false));
    lesson.On(type, end, Call(hint, "SetActive", true));
}

/// The special charged: the game stops while a hand points at its button, and the aim's lesson follows the press.
Node SkillLessons(Bundle& bundle) {
    Node lessons = Node("SkillLessons").Stretch();
    Node& skill = lessons.Add(Node("SkillLesson").Stretch());
    Node& canvas = skill.Add(Node("SkillLessonCanvas").Stretch().Inactive());
    canvas.Add(ui::Untouchable(ui::Box("SkillDim", 4000, 4000, kShade)));
    canvas.Add(ui::Title("SkillText", "Your special is ready: tap it!", 52).At(0, 110));
    // The hand points down at the button from over its caption, which stays readable. Its place grows with the
    // button held upright, while the hand itself swells as it pulses.
    constexpr float kSkillHandSize = 110;
    Node& handPlace =
        InTheCorner(canvas.Add(Node("SkillHandPlace").Size(kSkillHandSize, kSkillHandSize)), {1, 0}, {-110, 290});
    Node& hand = handPlace.Add(ui::Icon("SkillHand", "@pointDown", kSkillHandSize));
    Pulsing(bundle, hand, "SkillHint");
    skill.With(Our("SkillTutorial"), {{"_isTimeFrozen", true},
                                      {"_timeDelayedActivation", 0.5f},
                                      {"_canvas", "SkillLessonCanvas"},
                                      {"_animator", "SkillHand"},
                                      {"_isPlayerAttackStop", "@HoldAttack"},
                                      {"_isPlayerChangeStop", "@HoldHeroChange"}});
    Node& aim = lessons.Add(Node("AimLesson").Stretch());
    Node& aimCanvas = aim.Add(Node("AimLessonCanvas").Stretch().Inactive());
    aimCanvas.Add(ui::Untouchable(ui::Box("AimDim", 4000, 4000, kShade)));
    aimCanvas.Add(ui::Title("AimText", "Now swipe towards a muffin!", 52).At(0, 110));
    Node& arrow = aimCanvas.Add(Node("AimArrowPlace").At(0, -120));
    PointAlongTheLanes(bundle, arrow.Add(ui::Icon("AimArrow", "@arrow", 110)), "AimHint");
    aim.With(Our("SkillPart2Tutorial"), {{"_isTimeFrozen", true},
                                         {"_canvas", "AimLessonCanvas"},
                                         {"_animator", "AimArrow"},
                                         {"_isPlayerChangeStop", "@HoldHeroChange"}});
    aim.On(Our("SkillPart2Tutorial"), "TutorialEnd",
           Call("ChangeLesson:" + Our("CharacterChangeTutorial"), "StartDelayedTutorial"));
    // While they show, the battle's standing hint, which a swipe cannot answer then or which the aim's words repeat,
    // gives way.
    HideTheSwipeHintWhileShown(skill, Our("SkillTutorial"), "TutorialStart", "TutorialEnd");
    HideTheSwipeHintWhileShown(aim, Our("SkillPart2Tutorial"), "TutorialStart", "TutorialEnd");
    return lessons;
}

/// After the special's lesson: the game stops while a hand points at the team, until the hero changes.
Node ChangeLesson(Bundle& bundle) {
    Node lesson = Node("ChangeLesson").Stretch();
    Node& overlay = lesson.Add(Node("ChangeOverlay").Stretch().Inactive());
    overlay.Add(ui::Untouchable(ui::Box("ChangeDim", 4000, 4000, kShade)));
    Node& hint = lesson.Add(Node("ChangeHint").Stretch().Inactive());
    // Over the board, where the words of a prize's lesson below it, which may show at the same time, leave them clear.
    hint.Add(ui::Title("ChangeText", "Tap a friend to swap heroes!", 52).At(0, 110));
    // The hand points up at the second portrait of the team bar, a friend of the hero in play, and stands where that
    // portrait goes held upright.
    constexpr float kChangeHandSize = 100;
    Node& handPlace =
        InTheCorner(hint.Add(Node("ChangeHandPlace").Size(kChangeHandSize, kChangeHandSize)), {0, 1}, {215, -290});
    Node& hand = handPlace.Add(ui::Icon("ChangeHand", "@pointUp", kChangeHandSize));
    Pulsing(bundle, hand, "ChangeHintPulse");
    lesson.With("AudioSource", {{"clip", "@lessonChime"}, {"playOnAwake", false}})
        .With(Our("CharacterChangeTutorial"), {{"_tutorialTitle", "Tutorial.ChangeHero"},
                                               {"_isTimeFrozen", true},
                                               {"_timeDelayedActivation", 1.5f},
                                               {"_audio", "ChangeLesson"},
                                               {"_animator", "ChangeHand"},
                                               {"_overlay", "ChangeOverlay"},
                                               {"_tutorialObject", "ChangeHint"},
                                               {"_isStopAttack", "@HoldAttack"}});
    HideTheSwipeHintWhileShown(lesson, Our("CharacterChangeTutorial"), "EventTutorialStart", "EventTutorialEnd");
    return lesson;
}

/// The first level's lesson: the game stops while a hand shows the swipe towards the first muffin.
Node AttackLesson(Bundle& bundle) {
    Node lesson = Node("AttackTutorial").Stretch();
    Node& overlay = lesson.Add(Node("TutorialOverlay").Stretch());
    overlay.Add(ui::Untouchable(ui::Box("TutorialDim", 4000, 4000, kShade)));
    overlay.Add(ui::Title("TutorialText", "Swipe towards the muffin!", 52).At(0, 110));
    // The hand starts beside the hero, on the lane's side, and its finger runs out along the lane to the muffin, as
    // the child's swipe should: it never points back at the hero.
    Node& hand = overlay.Add(ui::Icon("TutorialHand", "@hand", 120).At(-80, -40));
    Graph("SwipeHint")
        .State("Rest", Clip::Still())
        .State("Swipe", Clip().Keys("localPosition.x", {{0, -80}, {0.9f, -290, engine::Ease::OutQuad}}).Loop())
        .While("IsPlaying")
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hand, {{"unscaled", true}});
    lesson.With(Our("Timer"))
        .With(Our("AttackTutorial"), {{"_tutorialCode", "FirstAttack"},
                                      {"_overlayObject", "TutorialOverlay"},
                                      {"_tutorialAnimator", "TutorialHand"}});
    // While it shows, its words stand in for the battle's standing hint, which says the same.
    HideTheSwipeHintWhileShown(lesson, Our("AttackTutorial"), "EventTutorialStart", "EventTutorialEnd");
    return lesson;
}

/// The first power-up's lesson: the game stops while a hand glides to it; a tap on it then collects it.
Node PowerLesson(Bundle& bundle) {
    Node lesson("PowerLesson");
    Node& hand = lesson.Add(Node("PowerHand").Inactive());
    hand.Add(WorldSprite("PowerHandSprite", "@frenzyPointer", 9950).At(0.15f, -0.6f));
    Graph("PowerTapHint")
        .State("Rest", Clip::Still())
        .State("Tap", Clip::Pulse(0.6f, 1.15f, "PowerHandSprite").Loop())
        .While("IsPlaying")
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hand, {{"unscaled", true}});
    hand.With(Our("TutorialHandController"), {{"_handObject", "PowerHand"}});
    lesson.Add(WorldText("PowerHint", "Tap the prize to catch it!", 0.55f, kInk).At(0, -1.5f).Inactive())
        .Set("TextMesh", {{"sortingOrder", 9950}});
    lesson.With(Our("PowerupTutorial"),
                {{"_tutorialCode", "PowerUp"}, {"_tutorialHand", "PowerHand"}, {"_overlayObject", "PowerHint"}});
    // While it shows, a tap on the screen hits what lies under it.
    const std::string tap = "Input:" + Our("TapInputReceiver");
    lesson.On(Our("PowerupTutorial"), "EventTutorialStart", Call(tap, "ActivateRaycast", true));
    lesson.On(Our("PowerupTutorial"), "EventTutorialEnd", Call(tap, "ActivateRaycast", false));
    // It asks for a tap, not a swipe. It may show with the hero change's lesson, which asks for one too, and either
    // may be answered first: each hides the hint at its own level, so that it shows again once both are answered.
    HideTheSwipeHintWhileShown(lesson, Our("PowerupTutorial"), "EventTutorialStart", "EventTutorialEnd",
                               "SwipeHintHolder");
    return lesson;
}

/// The first frenzy's lesson: a hand glides to the first target and taps there until it falls.
Node FrenzyLesson(Bundle& bundle) {
    Node lesson("FrenzyLesson");
    Node& hand = lesson.Add(Node("FrenzyHand").Inactive());
    hand.Add(WorldSprite("FrenzyHandSprite", "@frenzyPointer", 9950).At(0.15f, -0.6f));
    Graph("FrenzyTapHint")
        .State("Rest", Clip::Still())
        .State("Tap", Clip::Pulse(0.6f, 1.15f, "FrenzyHandSprite").Loop())
        .While("IsPlaying")
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hand, {{"unscaled", true}});
    hand.With(Our("TutorialHandController"), {{"_handObject", "FrenzyHand"}});
    lesson.With(Our("FrenzyTutorial"), {{"_tutorialCode", "Frenzy"}, {"_tutorialHand", "FrenzyHand"}});
    return lesson;
}

/// The special's icon, dimmed, with the same icon over it filling from the bottom as the cooldown runs. A tap on it
/// charges the special; once ready it glows and a sparkle turns over it. A locked special shows its lock.
Node SpecialButton(Bundle& bundle) {
    constexpr float kIconSize = 130;
    constexpr int kFillFromBottom = 1;
    // The result's popper and rain cloud are drawn as large as they show on the largest tablet, the popper swelling.
    constexpr int kResultIconPixels = 384;
    bundle.Add("shine", Emoji("✨", 96))
        .Add("party", PartyPopperPicture(kResultIconPixels))
        .Add("rain", RainCloudPicture(kResultIconPixels));
    Node special = Node("Special").Size(kIconSize, kIconSize);
    InTheCorner(special, {1, 0}, {-120, 110});
    special.Add(ui::Icon("SpecialButton", "@blast", kIconSize)
                    .Set("Image", {{"raycastTarget", true}, {"color", engine::Color{0.45f, 0.45f, 0.5f, 1}}})
                    .With("Button")
                    .On("Button", "onClick", Call("Input", "OnSpecialActivatePress")));
    special.Add(ui::Icon("SpecialFill", "@blast", kIconSize)
                    .Set("Image", {{"imageType", 2}, {"fillOrigin", kFillFromBottom}, {"fillAmount", 0}}));
    special.Add(ui::Icon("SpecialGlow", "@spark", 60).At(55, 55).Inactive())
        .With(Our("AutoRotate"), {{"_rotateValue", 3}});
    Node shine = ui::Icon("SpecialShine", "@shine", 90).At(-40, 40).Scaled(0);
    Timeline("SpecialShineTurn")
        .Animate(".", 0,
                 Clip().Scale({{0, 0}, {0.3f, 1.2f, engine::Ease::OutBack}, {0.9f, 0}}).Turn({{0, 0}, {0.9f, 180}}))
        .AttachTo(bundle, shine, {{"unscaled", true}});
    special.Add(shine);
    special.Add(ui::Label("SpecialCaption", "Special!", 30, kPurple).At(0, 90));
    special.With(Our("UISpecialCooldown"), {{"_cooldownImage", "SpecialFill"},
                                            {"_cooldownImageBase", "SpecialButton"},
                                            {"_glowEffect", "SpecialGlow"},
                                            {"_shine", "SpecialShine"},
                                            {"_characterSystem", "Session:" + Our("CharacterSystem")},
                                            {"_specialSkillSystem", "Session:" + Our("SpecialSkillSystem")},
                                            {"_button", "SpecialCaption"}});
    return special;
}

// Held upright, the result card, the team that played and the pause grow, so that their buttons keep a finger's size.
constexpr float kUprightCardScale = 1.3f, kUprightMenuScale = 1.4f;
// Upright the canvas matches the screen's width to the reference's, not its height: the pause grows back by the
// reference's shape to its size on the same phone held sideways, across most of the narrow screen.
constexpr float kUprightPauseScale = ui::kLandscape.x / ui::kLandscape.y;
// Upright the lanes fill the screen's width out to their outermost tiles, so the card reaches nearly across it.
constexpr engine::Vec2 kUprightCardSize{1270, 1200};

/// The end of a level: its headline, the stars won, the score and the muffins, and the ways on. Its widgets fill
/// themselves in as it shows; "Team" brings up the team that played.
Node PostGameScreen(Bundle& bundle) {
    Node screen = Node("PostGameScreen").Stretch();
    screen.With("CanvasGroup")
        .With(Our("UIPostGameScreen"), {{"_stateID", kPostGame}, {"_winGroup", "PostGame"}})
        .With(Our("UIGameSceneChangerButton"));
    Node& panel = screen.Add(Node("PostGame").Stretch().Inactive());
    panel.Add(ui::Shade("Dim"));
    // Wide enough to cover the lanes out to their outermost tiles, also on a tablet and held upright. Held upright,
    // it stands taller, its parts grow, and the ways on stand in a column below the counts.
    Node& card = Upright(panel.Add(ui::Panel("Card", 1200, 560)), {}, 1, {0.5f, 0.5f}, kUprightCardSize);
    const auto upright = [](Node& part, engine::Vec2 position) -> Node& {
        return Upright(part, position, kUprightCardScale);
    };
    // The headline bobs gently, with a party or a rain cloud beside it by how the level went.
    Node& headline = upright(card.Add(Node("HeadlinePlace")), {0, 210}).Add(Node("Headline").At(0, 200));
    headline
        .With(Our("UIPostGameLabelController"),
              {{"_gameOver", "GameOver"}, {"_goodJob", "GoodJob"}, {"_greatJob", "GreatJob"}})
        .With(Our("AutoFloat"), {{"_offset", 200}, {"_rate", 6}});
    headline.Add(ui::Title("GameOver", "Oh no!", 64).Inactive());
    headline.Add(ui::Title("GoodJob", "Good job!", 64).Inactive());
    headline.Add(ui::Title("GreatJob", "Great job!", 64).Inactive());
    // The party popper plays one clip rather than a graph: it swells as it shows, and its confetti bursts as the
    // clip ends.
    constexpr float kBesideTheHeadline = -280;
    headline.Add(ui::Icon("Party", "@party", 90).At(kBesideTheHeadline, 0).Inactive())
        .With("ClipPlayer", {{"unscaled", true}})
        .With(Our("AnimationController"))
        .On(Our("AnimationController"), "_eventAnimationEnded", Call("PartyConfetti", "Play"));
    headline.Add(InCanvas(Confetti(bundle, "PartyConfetti", 120, {{"playOnEnable", false}})).At(kBesideTheHeadline, 0));
    headline.Add(ui::Icon("Rain", "@rain", 90).At(kBesideTheHeadline, 0).Inactive());
    for (const char* name : {"Party", "Rain"})
        card.Add(Node(std::string("Show") + name)).With(Our("ActivateTarget"), {{"_target", name}});
    headline.On(Our("UIPostGameLabelController"), "EventRevealGoodGame",
                Call("ShowParty:" + Our("ActivateTarget"), "Trigger"));
    headline.On(Our("UIPostGameLabelController"), "EventRevealGoodGame",
                Call("Party:" + Our("AnimationController"), "PlayAnimation",
                     RefTo(Clip::Pulse(0.6f, 1.6f).AddTo(bundle, "PartyPop"))));
    headline.On(Our("UIPostGameLabelController"), "EventRevealGameOver",
                Call("ShowRain:" + Our("ActivateTarget"), "Trigger"));
    Node& stars = upright(card.Add(Node("Stars").At(0, 90)), {0, 320});
    stars.With(Our("UIStarsController"), {{"_starLeft", "Star1"}, {"_starCenter", "Star2"}, {"_starRight", "Star3"}});
    // Each star stands over a faint place of its own, so that the stars not won still show how many there were.
    constexpr engine::Color kStarPlace{0, 0, 0, 0.12f};
    for (int star = 0; star < 3; ++star) {
        const std::string number = std::to_string(star + 1);
        const float x = 130.f * static_cast<float>(star - 1);
        stars.Add(ui::Icon("StarPlace" + number, "@star", 110).At(x, 0).Set("Image", {{"color", kStarPlace}}));
        stars.Add(ui::Icon("Star" + number, "@star", 110).At(x, 0));
    }
    upright(card.Add(ui::Label("ScoreLine", "Score", 36).At(-90, -20)), {-117, 180});
    upright(card.Add(ui::Label("FinalScore", "0", 36).At(60, -20)), {78, 180})
        .With(Our("UILabelNumber"), {{"_textValue", "."}})
        .With(Our("PostGameScore"));
    upright(card.Add(ui::Label("KillsLine", "Muffins", 36).At(-90, -70)), {-117, 115});
    upright(card.Add(ui::Label("FinalKills", "0", 36).At(60, -70)), {78, 115})
        .With(Our("UILabelNumber"), {{"_textValue", "."}})
        .With(Our("PostGameEnemyKillCount"));
    const std::string changer = "PostGameScreen:" + Our("UIGameSceneChangerButton");
    upright(card.Add(ui::Button("MapButton", "Map", Call(changer, "HomeButton"), kBlue).At(-330, -190)), {0, -160});
    upright(card.Add(ui::Button("AgainButton", "Again", Call(changer, "RestartButton"), kOrange).At(0, -190)),
            {0, -300});
    upright(card.Add(ui::Button("NextButton", "Next", Call("NextButton:" + Our("UINextLevelButton"), "NextLevel"))
                         .At(330, -190)),
            {0, -440})
        .With(Our("UINextLevelButton"));
    // "Team" brings up the team that played, over the card until "Back": a portrait of each of its heroes, as the
    // heroes' system tells of them when the level starts.
    const std::string team = "PostGameScreen:" + Our("UIPostGameCharacterSelectionController");
    // As large as the ways on below it, and over Map.
    upright(card.Add(ui::Button("PostGameTeamButton", "Team", Call(team, "Show"), kPurple).At(-330, -45)), {0, -20});
    // The panel stands beside the card rather than in it, so that its team bar hears of the team as the level starts.
    Node& teamPanel = screen.Add(Node("TeamPanel").Stretch()).With("CanvasGroup");
    screen.With(Our("UIPostGameCharacterSelectionController"), {{"_characterSelectionScreen", "TeamPanel"}});
    teamPanel.Add(ui::Shade("TeamDim"));
    Node& teamCard = Upright(teamPanel.Add(ui::Panel("TeamCard", 760, 440)), {}, kUprightMenuScale);
    teamCard.Add(ui::Title("TeamTitle", "Your team", 56).At(0, 150));
    constexpr int kPlaces = 4;
    constexpr float kTeamPortrait = 140;
    constexpr float kTeamSpacing = 30;
    teamCard
        .Add(Node("TeamPortraits").Size(kPlaces * kTeamPortrait + (kPlaces - 1) * kTeamSpacing, kTeamPortrait).At(0, 0))
        .With("HorizontalLayoutGroup", {{"spacing", kTeamSpacing}, {"childAlignment", kMiddleCenter}})
        .With(Our("UICharacterLoadout"),
              {{"_characterListContainer", "Session"}, {"_characterPortraitTemplate", "TeamPlayedPortrait"}});
    teamPanel.Add(Node("TeamPlayedPattern").Inactive())
        .Add(ui::Icon("TeamPlayedPortrait", "@hero", kTeamPortrait))
        .With(Our("UICharacterPortrait"));
    teamCard.Add(ui::Button("TeamBackButton", "Back", Call(team, "Hide"), kBlue).At(0, -160));
    return screen;
}

/// The frenzy's meter, in the top right corner under the hearts, clear of the team-up picture over the hero: a bar on
/// its left rises with the hits, a spark riding its top, and its frame turns gold once it is full. Its sizes are the
/// meter's own units, in which the spark is placed.
Node FrenzyMeter(Bundle& bundle) {
    constexpr float kScale = 0.8f;
    bundle.Add("frenzyFrame", Panel(300, 400, kCream, 40)).Add("frenzyFrameFull", Panel(300, 400, kYellow, 40));
    // The corner holds the place, so that the meter's pop, which ends at its own scale, keeps its upright size.
    Node corner = Node("FrenzyCorner").Size(150 * kScale, 200 * kScale);
    InTheCorner(corner, {1, 1}, {-100, -215});
    Node& meter = corner.Add(ui::Image("FrenzyMeter", "@frenzyFrame", 150, 200).Scaled(kScale));
    meter.Add(ui::Label("FrenzyLabel", "Frenzy!", 30, kPurple).At(0, 60));
    meter.Add(Node("FrenzyTrack").Size(24, 65).At(kFrenzyMeterX, -57.5f))
        .With("Image", {{"color", kShade}})
        .Add(Node("FrenzyFill").Stretch().With("Image", {{"color", kPurple}, {"imageType", 2}, {"fillOrigin", 1}}));
    meter.Add(ui::Icon("FrenzyMark", "@muffin", 60).At(25, -55));
    meter.Add(
        InCanvas(ParticleBurst(bundle, "FrenzySpark", kYellow, 25, {{"playOnEnable", false}})).At(kFrenzyMeterX, -90));
    meter.Add(InCanvas(Confetti(bundle, "FrenzyCheer", 90, {{"playOnEnable", false}})));
    Timeline("FrenzyMeterPop")
        .Animate(".", 0, Clip().Scale({{0, 0.5f}, {0.35f, 1, engine::Ease::OutBack}, {0.6f, kScale}}))
        .AttachTo(bundle, meter, {{"unscaled", true}, {"playOnEnable", false}});
    meter.With(Our("FrenzyMeter"), {{"_healthBar", "FrenzyFill"},
                                    {"_particle", "FrenzySpark"},
                                    {"_activationEffect", "FrenzyCheer"},
                                    {"_borderActive", "@frenzyFrameFull"},
                                    {"_borderNormal", "@frenzyFrame"},
                                    {"_activationAnimation", "."}});
    return corner;
}

/// Held upright, a band across the top and one across the foot of the screen, under the battle's counts and buttons,
/// fading towards the board: they hide the place's pale things that the taller view shows behind the HUD. Sideways,
/// where the view leaves those things out, they are of no height.
void HudBands(Bundle& bundle, Node& main) {
    const engine::Color band{kCream.r, kCream.g, kCream.b, 0.94f};
    const engine::Color clear{kCream.r, kCream.g, kCream.b, 0};
    constexpr float kWidth = 8, kHeight = 100, kFade = 20;  // The fade, of the band's height.
    bundle.Add("hudBandTop", Picture(kWidth, kHeight)
                                 .Box({0, kFade / 2}, {kWidth, kHeight - kFade}, band)
                                 .Draw(Picture(kWidth, kFade).Gradient(band, clear), {0, (kFade - kHeight) / 2}));
    bundle.Add("hudBandFoot", Picture(kWidth, kHeight)
                                  .Box({0, -kFade / 2}, {kWidth, kHeight - kFade}, band)
                                  .Draw(Picture(kWidth, kFade).Gradient(clear, band), {0, (kHeight - kFade) / 2}));
    // Down to below the hero's icon under the hearts, and up to above the pause and the special.
    constexpr float kTopHeight = 430, kFootHeight = 290;
    const struct {
        const char* name;
        const char* sprite;
        float edge, height;
    } bands[] = {{"HudBandTop", "@hudBandTop", 1, kTopHeight}, {"HudBandFoot", "@hudBandFoot", 0, kFootHeight}};
    for (const auto& [name, sprite, edge, height] : bands) {
        main.Add(ui::Image(name, sprite, 0, 0).Anchor(0.5f, edge).Pivot(0.5f, edge))
            .Set("Image", {{"raycastTarget", false}})
            .With("UprightLayout", {{"anchor", engine::Vec2{0, edge}},
                                    {"anchorMax", engine::Vec2{1, edge}},
                                    {"size", engine::Vec2{0, height}}});
    }
}

Node Hud(Bundle& bundle) {
    Node canvas = ui::Canvas("HudCanvas");
    canvas.With(Our("UIGameSessionScreenController"));
    // The battle's own controls show while it runs, and stay under the pause.
    Node& main = canvas.Add(Node("MainScreen").Stretch())
                     .With("CanvasGroup")
                     .With(Our("UIMainGameScreen"), {{"_stateID", kStarted | kPaused}});
    HudBands(bundle, main);
    InTheCorner(main.Add(ui::Label("ScoreCaption", "Score", 36, kInk)), {0, 1}, {110, -50});
    InTheCorner(main.Add(ui::Label("ScoreValue", "0", 48, kInk)), {0, 1}, {230, -50});
    InTheCorner(main.Add(Node("LevelLabel").Holding({ui::Label("LevelText", "", 40, kInk)})), {0.5f, 1}, {0, -50})
        .With(Our("UILevelLabel"));
    // In a holder of its own, which the prize's lesson hides; the other lessons hide the hint itself.
    InTheCorner(
        main.Add(Node("SwipeHintHolder").Stretch()).Add(ui::Label("SwipeHint", "Swipe towards a muffin!", 32, kInk)),
        {0.5f, 0}, {0, 40});
    InTheCorner(main.Add(Node("Health").Pivot(1, 1).Size(300, 90)), {1, 1}, {-40, -20})
        .With(Our("UIHealthTracker"),
              {{"_iconTemplate", "@Heart"}, {"_emptySprite", "@heart"}, {"_characterIcon", "HealthHero"}});
    // Sideways the hero's icon stands left of the hearts; upright, where the larger team bar reaches across, below
    // the first of them.
    Upright(main.Add(ui::Icon("HealthHero", "", 60).Anchor(1, 1).At(-530, -108)), kUprightHealthHero, kUprightHudScale,
            {1, 1});
    main.Add(FrenzyMeter(bundle));

    // The team: the bar makes a portrait of each hero that the heroes' system tells of as the level starts. A tap on
    // one brings that hero in, and every muffin is pushed a tile back.
    constexpr int kTeamSize = 3;
    constexpr float kPortraitSize = 96;
    constexpr float kPortraitSpacing = 19;
    // The whole bar and a margin round it take a finger, the gaps between the portraits too, so that a press that
    // misses a portrait a little attacks no lane.
    constexpr float kTeamWidth = kTeamSize * kPortraitSize + (kTeamSize - 1) * kPortraitSpacing;
    constexpr float kTeamMargin = 32;
    InTheCorner(
        main.Add(Node("TeamPad").Pivot(0, 0.5f).Size(kTeamWidth + 2 * kTeamMargin, kPortraitSize + 2 * kTeamMargin)),
        {0, 1}, {52 - kTeamMargin, -150})
        .With("Image", {{"color", engine::Color{1, 1, 1, 0}}, {"raycastTarget", true}});
    InTheCorner(main.Add(Node("Team").Pivot(0, 0.5f).Size(kTeamWidth, kPortraitSize)), {0, 1}, {52, -150})
        .With("HorizontalLayoutGroup", {{"spacing", kPortraitSpacing}, {"childAlignment", kMiddleLeft}})
        .With(Our("UICharacterLoadout"),
              {{"_characterListContainer", "Session"}, {"_characterPortraitTemplate", "TeamPortrait"}});
    // The portraits' pattern, put away; its button hands the system the copy that was tapped.
    main.Add(Node("TeamPortraitPattern").Inactive())
        .Add(ui::Icon("TeamPortrait", "@hero", kPortraitSize))
        .Set("Image", {{"raycastTarget", true}})
        .With(Our("UICharacterPortrait"))
        .With("Button")
        .On("Button", "onClick", Call("Session:" + Our("CharacterSystem"), "SelectCharacter", RefTo(".")));
    InTheCorner(main.Add(ui::Label("HeroLabel", "", 20, kInk)), {0, 1}, {215, -212}).With(Our("UICharacter"));
    main.Add(SpecialButton(bundle));
    InTheCorner(
        main.Add(ui::RoundButton("PauseButton", "II", Call("Session:" + Our("GameSession"), "PauseGame"), kBlue)),
        {0, 0}, {90, 90});
    canvas.Add(PostGameScreen(bundle));
    canvas.Add(AttackLesson(bundle));
    canvas.Add(BiteLesson(bundle));
    canvas.Add(SkillLessons(bundle));
    canvas.Add(ChangeLesson(bundle));
    // Last, so that the pause panel covers a lesson's card. Its way to the map wears the result card's blue.
    Node& pause = canvas.Add(Node("PauseScreen").Stretch());
    pause.With("CanvasGroup")
        .With(Our("UIPauseGameScreen"), {{"_stateID", kPaused}})
        .With(Our("UIGameSceneChangerButton"));
    Node& paused = pause.Add(Node("PausePanel").Stretch());
    paused.Add(ui::Shade("PauseDim"));
    Upright(
        paused.Add(ui::Menu("PauseMenu", "Paused",
                            {ui::Button("ResumeButton", "Play on", Call("Session:" + Our("GameSession"), "ResumeGame")),
                             ui::Button("LeaveButton", "Map",
                                        Call("PauseScreen:" + Our("UIGameSceneChangerButton"), "HomeButton"), kBlue)})),
        {}, kUprightPauseScale);
    return canvas;
}

}  // namespace

namespace {

/// The team's passives, which act whoever is in play. Pimsy's ice mines lie where every kill fell, and freeze the
/// next muffin to land there.
void AddPassives(Bundle& bundle) {
    const Json levels = Json::Array(
        {Json{{"_progressRequirement", 1}}, Json{{"_progressRequirement", 5}}, Json{{"_progressRequirement", 10}}});
    bundle.AddData("IceMineChance", Our("Attribute.AttributeBase"), {{"_id", "IceMineChance"}, {"_value", 100}});
    bundle.AddData("IceMineSeconds", Our("Attribute.AttributeBase"), {{"_id", "IceMineSeconds"}, {"_value", 2}});
    bundle.AddData("FanPowerUpChance", Our("Attribute.AttributeBase"), {{"_id", "FanPowerUpChance"}, {"_value", 0}});
    bundle.AddData("HearingAid", Our("SkillData"),
                   {{"_icon", "@spark"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Hearing Aid"},
                    {"_skillDescription", "Hears each muffin on its way"},
                    {"_valuesPerLevel", levels}});
    bundle.AddData("FabulousFans", Our("SkillData"),
                   {{"_icon", "@spark"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Fabulous Fans"},
                    {"_skillDescription", "Fans cheer the team on"},
                    {"_valuesPerLevel", levels}});
    bundle.AddData("IceMines", Our("SkillData"),
                   {{"_icon", "@ice"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Ice Mines"},
                    {"_skillDescription", "Leaves ice where a muffin fell"},
                    {"_valuesPerLevel", levels}});
    // A puff of ice where a mine freezes the muffin that landed on it.
    bundle.AddTemplate(ParticleBurst(bundle, "IceBurst", kSky, 0.6f, {{"sortingOrder", 9800}}));
    bundle.AddTemplate(Node("IceMine")
                           .With(Our("SkillEffectIceMine"),
                                 {{"_iceMineEffectDuration", "@IceMineSeconds"}, {"_activationEffect", "@IceBurst"}})
                           .Holding({WorldSprite("MineSprite", "@ice", 4800).Scaled(0.7f)}));
}

/// A hero's attack, as the hero screens tell of it. Each level reaches a tile further; `lastPierces` makes the last
/// one fly through every muffin of its lane.
void AddAttackSkill(Bundle& bundle, const std::string& name, const std::string& title, const std::string& icon,
                    const std::string& description, bool lastPierces = false) {
    const auto modifier = [&](const std::string& level, const std::string& attribute, float amount) {
        bundle.AddData(name + level, Our("Attribute.AttributeModifier"),
                       {{"_targetAttribute", attribute}, {"_isFlatModifier", true}, {"_modifier", amount}});
        return "@" + name + level;
    };
    const Json last = lastPierces
                          ? Json::Array({modifier("Reach3", "@AttackRange", 3), modifier("Pierce", "@FullRange", 1)})
                          : Json::Array({modifier("Reach3", "@AttackRange", 3)});
    bundle.AddData(
        name, Our("SkillData"),
        {{"_icon", icon},
         {"_lockedIcon", "@lock"},
         {"_skillName", title},
         {"_skillDescription", description},
         {"_valuesPerLevel",
          Json::Array(
              {Json{{"_progressRequirement", 1}, {"_modifiers", Json::Array({modifier("Reach1", "@AttackRange", 1)})}},
               Json{{"_progressRequirement", 3}, {"_modifiers", Json::Array({modifier("Reach2", "@AttackRange", 2)})}},
               Json{{"_progressRequirement", 6}, {"_modifiers", last}}})}});
}

}  // namespace

void AddHeroData(Bundle& bundle) {
    // The heroes' specials chime as they charge.
    bundle.Add("chargeChime", Melody({12, 16, 19}, 0.08f));
    bundle.AddData("ChargeChimes", Our("AudioClipVariation"), {{"_audioClips", Json::Array({"@chargeChime"})}});
    // The map's banner shows each hero at one size.
    // Tamsel's portrait at the size of the other heroes' portraits, for pictures of the team in the world.
    bundle.Add("tamselPortrait", FoxFace(kFacePixels), {{"pixelsPerUnit", 75 * kFacePixels / 128}});
    constexpr int kLargePixels = 128;  // The banner shows them at their own size.
    bundle.Add("tamselLarge", FoxFace(kLargePixels))
        .Add("orlaineLarge", BunnyFace(kLargePixels))
        .Add("pimsyLarge", PandaFace(kLargePixels));
    // The attack's reach in tiles, and its piercing mode; the attack skills' levels add to them.
    bundle.AddData("AttackRange", Our("Attribute.AttributeBase"), {{"_id", "AttackRange"}, {"_value", 5}});
    bundle.AddData("FullRange", Our("Attribute.AttributeBase"), {{"_id", "FullRange"}, {"_value", 0}});
    Node spark = WorldSprite("Spark", "@spark", 9500);
    // The trail's dots stay where the spark dropped them, so they line its way.
    spark.Add(ParticleStream(bundle, "SparkTrail", kYellow, 0.5f,
                             {{"sortingOrder", 9490},
                              {"worldSpace", true},
                              {"rate", 60},
                              {"speed", engine::Vec2{0, 0.05f}},
                              {"lifetime", engine::Vec2{0.3f, 0.45f}}}));
    spark.Add(ParticleBurst(bundle, "SparkImpact", kOrange, 0.6f, {{"playOnEnable", false}, {"sortingOrder", 9510}}));
    spark.With(Our("CharacterProjectile"), {{"_particles", "SparkTrail"}, {"_hitParticles", "SparkImpact"}});
    TriggerCircle(spark, 0.12f);
    bundle.AddTemplate(spark);

    // At its fullest the burst covers the hero and the nearest tiles, and stays clear of the counts at the top. It is
    // drawn as large as the special's button shows it on a large tablet, 2.84 units across in the world.
    constexpr int kBlastPixels = 512;
    constexpr float kBlastUnits = 2.84f;
    bundle.Add("blast", BlastPicture(kBlastPixels), {{"pixelsPerUnit", kBlastPixels / kBlastUnits}});
    // The special's scene plays on real time, since the game's clock stands while it plays.
    Node sequence("SonicSequence");
    sequence.Add(WorldSprite("Blast", "@blast", 9700));
    // Its sparks fly as long as the hero's attack reaches.
    sequence.Add(ParticleStream(bundle, "BlastSparks", kYellow, 2, {{"sortingOrder", 9650}}))
        .With(Our("SkillParticleRange"), {{"_attackRange", "@AttackRange"}});
    // The wave is drawn pointing up, out from the hero; it turns along the aimed lane as the scene plays, and runs
    // out along it.
    constexpr float kWaveFrom = 0.6f;
    constexpr float kWaveLength = 5.2f;
    bundle.Add("wave", Panel(80, 520, engine::Color{0.7f, 0.88f, 1, 0.85f}, 40), {{"pixelsPerUnit", 100}});
    sequence.Add(Node("Wave").With(Our("SkillEffectSonicBlast")))
        .Add(Node("WaveReach"))
        .Add(WorldSprite("WaveBeam", "@wave", 9600).At(0, kWaveFrom + kWaveLength / 2));
    // The blast leaps a little way out along the aimed lane as it swells: the scene's clip is swapped for that lane's
    // as the scene begins.
    constexpr float kBlastLeap = 0.8f;
    const auto blastBurst = [](float x, float y) {
        return Clip::Pulse(kSpecialSeconds, 1.4f)
            .Keys("localPosition.x", {{0, 0}, {kSpecialSeconds / 3, x * kBlastLeap, engine::Ease::OutQuad}})
            .Keys("localPosition.y", {{0, 0}, {kSpecialSeconds / 3, y * kBlastLeap, engine::Ease::OutQuad}});
    };
    const Json blastMap{{"_trackTargetName", "BlastTrack"},
                        {"_clipTargetName", "BlastBurst"},
                        {"_animationClipUp", blastBurst(0, 1).AddTo(bundle, "BlastBurstUp")},
                        {"_animationClipDown", blastBurst(0, -1).AddTo(bundle, "BlastBurstDown")},
                        {"_animationClipLeft", blastBurst(-1, 0).AddTo(bundle, "BlastBurstLeft")},
                        {"_animationClipRight", blastBurst(1, 0).AddTo(bundle, "BlastBurstRight")}};
    Timeline("SonicBlastScene")
        .Animate("Blast", 0, blastBurst(0, 1))
        .Named("BlastTrack")
        .ClipNamed("BlastBurst")
        .Animate("Wave/WaveReach", 0,
                 Clip()
                     .Keys("localScale.y", {{0, 0}, {0.4f, 1, engine::Ease::OutQuad}})
                     .Keys("localScale.x", {{0, 1}, {0.4f, 1}, {kSpecialSeconds, 0.2f}}))
        .Lasting(kSpecialSeconds)
        .AttachTo(bundle, sequence, {{"unscaled", true}});
    sequence.With(Our("PlayableSequence"))
        .With(Our("DirectionalAnimationMap"), {{"_maps", Json::Array({blastMap})}})
        .On(Our("PlayableSequence"), "EventSequencePlay", Call(".", "MapDirectionAnimation"))
        .On(Our("PlayableSequence"), "EventSequencePlay", Call("Wave:" + Our("SkillEffectSonicBlast"), "Initialize"));
    bundle.AddTemplate(sequence);
    bundle.AddTemplate(Node("SonicBlastSkill").With(Our("SkillSpecialTamselSonicBlast")));
    // Tamsel's clips load with the level that plays it.
    bundle.AddTemplate(Node("TamselClipHolder").With(Our("AnimationHolder"), {{"_animations", "@TamselClips"}}));
    // The special opens once the first level is won, and goes a level up at the next visit to the map; its lesson
    // waits for that level.
    bundle.AddData("SpecialCooldown", Our("Attribute.AttributeBase"), {{"_id", "SpecialCooldown"}, {"_value", 6}});
    bundle.AddData("QuickerBlast", Our("Attribute.AttributeModifier"),
                   {{"_targetAttribute", "@SpecialCooldown"}, {"_isFlatModifier", true}, {"_modifier", -1}});
    const Json levels = Json::Array({Json{{"_progressRequirement", 1}, {"_description", "Blasts a whole lane"}},
                                     Json{{"_progressRequirement", 1},
                                          {"_description", "Blasts sooner"},
                                          {"_modifiers", Json::Array({"@QuickerBlast"})}},
                                     Json{{"_progressRequirement", 10}, {"_description", "Maxed!"}}});
    // Shown beside the lanes some 200 pixels across on a tablet, and drawn at that size.
    constexpr int kLockPixels = 256;
    bundle.Add("lock", LockPicture(kLockPixels));
    bundle.AddData("SonicBlast", Our("SkillData"),
                   {{"_icon", "@blast"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Sonic Blast"},
                    {"_skillDescription", "A blast down one lane"},
                    {"_skillDamage", 5},
                    {"_skillObject", "@SonicBlastSkill"},
                    {"_valuesPerLevel", levels}});
    AddAttackSkill(bundle, "SparkShot", "Spark Shot", "@spark", "Sends a spark down a lane", true);
    bundle.AddData("Tamsel", Our("CharacterData"),
                   {{"_portraitLarge", "@tamselLarge"},
                    {"_pageIndicator", "@tamselLarge"},
                    {"_type", 0},
                    {"_id", "4"},
                    {"_heroName", "Tamsel the Fox"},
                    {"_characterColor", kOrange},
                    {"_characterColorBackground", kCream},
                    {"_skillAttack", "@SparkShot"},
                    {"_skillPassive", "@HearingAid"},
                    {"_portrait", "@tamselPortrait"},
                    {"_projectile", "@Spark"},
                    {"_skillSpecial", "@SonicBlast"},
                    {"_specialSequence", "@SonicSequence"},
                    {"_vfxSpecialCharge", ChargeVisual(bundle, "Tamsel", kYellow)},
                    {"_vfxFrenzyModeActivation", FrenzyCheer(bundle, "Tamsel", kYellow)},
                    {"_wobbletonName", "Tamsel"},
                    {"_audioDeathVariety", Json::Array({"@ouch"})},
                    {"_animationHolder", "@TamselClipHolder"},
                    {"_attackFrame", 5},
                    {"_isAttackSpeedCustom", true},
                    {"_attackSpeed", 1.25f},
                    {"_isBackswingSpeedCustom", true},
                    {"_backswingSpeed", 1.5f}});
}

namespace {

/// A special that opens once the first level is won and goes a level up at the next visit to the map, as Tamsel's:
/// the special's lesson waits for its first level, whichever hero is in play.
Json SpecialLevels() {
    return Json::Array(
        {Json{{"_progressRequirement", 1}}, Json{{"_progressRequirement", 1}}, Json{{"_progressRequirement", 10}}});
}

/// Rakkle the bear, the fourth hero: its stomp shakes the nearest tiles of every lane, and the dust stays behind as
/// the bear steps off.
void AddRakkle(Bundle& bundle) {
    bundle.Add("bear", BearFace(kFacePixels), {{"pixelsPerUnit", 75 * kFacePixels / 128}})
        .Add("rakkleLarge", BearFace(128));
    // As large as the special's button shows it on a large tablet, as many units across as before.
    constexpr int kStompPixels = 384;
    constexpr float kStompUnits = 256.f / 120;
    bundle.Add("stomp", PawPrintsPicture(kStompPixels), {{"pixelsPerUnit", kStompPixels / kStompUnits}});
    bundle.AddData("StompRange", Our("Attribute.AttributeBase"), {{"_id", "StompRange"}, {"_value", 4}});
    bundle.AddTemplate(
        Node("MegaStompSkill").With(Our("SkillSpecialRakkleMegaStomp"), {{"_playerRange", "@StompRange"}}));
    Node sequence("StompSequence");
    sequence.Add(WorldSprite("Stomp", "@stomp", 9700));
    sequence.Add(ParticleBurst(bundle, "StompDust", kCream, 1.5f, {{"playOnEnable", false}, {"sortingOrder", 9650}}));
    Timeline("MegaStompScene")
        .Animate("Stomp", 0, Clip::Pulse(kSpecialSeconds, 1.6f))
        .Signal(".", 0.4f, "Activate")
        .Lasting(kSpecialSeconds)
        .AttachTo(bundle, sequence, {{"unscaled", true}});
    bundle.AddTemplate(
        sequence.With(Our("PlayableSequence")).With(Our("SkillEffectMegaStomp"), {{"_stompParticle", "StompDust"}}));
    bundle.AddData("MegaStomp", Our("SkillData"),
                   {{"_icon", "@stomp"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Mega Stomp"},
                    {"_skillDescription", "Shakes the muffins nearest in every lane"},
                    {"_skillDamage", 5},
                    {"_skillObject", "@MegaStompSkill"},
                    {"_valuesPerLevel", SpecialLevels()}});
    AddAttackSkill(bundle, "PawSwipe", "Paw Swipe", "@spark", "Swipes a spark down a lane");
    bundle.AddData("Rakkle", Our("CharacterData"),
                   {{"_portraitLarge", "@rakkleLarge"},
                    {"_pageIndicator", "@rakkleLarge"},
                    {"_type", 4},
                    {"_id", "7"},
                    {"_heroName", "Rakkle the Bear"},
                    {"_characterColor", kPurple},
                    {"_characterColorBackground", kCream},
                    {"_skillAttack", "@PawSwipe"},
                    {"_portrait", "@bear"},
                    {"_skillSpecial", "@MegaStomp"},
                    {"_specialSequence", "@StompSequence"},
                    {"_vfxSpecialCharge", ChargeVisual(bundle, "Rakkle", kPurple)},
                    {"_vfxFrenzyModeActivation", FrenzyCheer(bundle, "Rakkle", kPurple)},
                    {"_wobbletonName", "Rakkle"},
                    {"_audioDeathVariety", Json::Array({"@ouch"})},
                    {"_projectile", "@Spark"},
                    {"_attackFrame", 0}});
}

}  // namespace

/// The two others of the team, who have no clips of their own and show their portraits.
void AddTeam(Bundle& bundle) {
    bundle.Add("bunny", BunnyFace(kFacePixels), {{"pixelsPerUnit", 75 * kFacePixels / 128}})
        .Add("panda", PandaFace(kFacePixels), {{"pixelsPerUnit", 75 * kFacePixels / 128}});
    // The specials' pictures are drawn as large as their button shows them on a large tablet, as many units across as
    // before: the ice stands on the lanes' tiles too.
    constexpr int kSpecialPixels = 384;
    constexpr float kRopeUnits = 0.686f, kIceUnits = 0.96f;
    bundle.Add("rope", LassoPicture(kSpecialPixels), {{"pixelsPerUnit", kSpecialPixels / kRopeUnits}});
    bundle.Add("ropeLine", Panel(100, 8, engine::Color{0.62f, 0.4f, 0.22f, 1}, 4), {{"pixelsPerUnit", 100}});
    bundle.Add("ice", IcePicture(kSpecialPixels), {{"pixelsPerUnit", kSpecialPixels / kIceUnits}});
    AddPassives(bundle);
    bundle.AddTemplate(Node("LassoSkill")
                           .With(Our("SkillSpecialOrlaineLassoDance"))
                           .With(Our("TimeFreezeSequencePlayer"), {{"_duration", 1.8f}}));
    bundle.AddData("LassoDance", Our("SkillData"),
                   {{"_icon", "@rope"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Lasso Dance"},
                    {"_skillDescription", "Throws one muffin at another"},
                    {"_skillDamage", 5},
                    {"_skillObject", "@LassoSkill"},
                    {"_valuesPerLevel", SpecialLevels()}});
    AddAttackSkill(bundle, "CarrotToss", "Carrot Toss", "@spark", "Tosses a spark down a lane");
    bundle.AddData("Orlaine", Our("CharacterData"),
                   {{"_portraitLarge", "@orlaineLarge"},
                    {"_pageIndicator", "@orlaineLarge"},
                    {"_type", 1},
                    {"_id", "5"},
                    {"_heroName", "Orlaine the Bunny"},
                    {"_characterColor", kPink},
                    {"_characterColorBackground", kCream},
                    {"_skillAttack", "@CarrotToss"},
                    {"_skillPassive", "@FabulousFans"},
                    {"_portrait", "@bunny"},
                    {"_skillSpecial", "@LassoDance"},
                    {"_vfxSpecialCharge", ChargeVisual(bundle, "Orlaine", kPink)},
                    {"_vfxFrenzyModeActivation", FrenzyCheer(bundle, "Orlaine", kPink)},
                    {"_wobbletonName", "Orlaine"},
                    {"_audioDeathVariety", Json::Array({"@ouch"})},
                    {"_projectile", "@Spark"},
                    {"_attackFrame", 0}});
    bundle.AddTemplate(Node("IceBlockSkill").With(Our("SkillSpecialPimsyIceBlock")));
    bundle.AddData("IceBlock", Our("SkillData"),
                   {{"_icon", "@ice"},
                    {"_lockedIcon", "@lock"},
                    {"_skillName", "Ice Block"},
                    {"_skillDescription", "Freezes a lane shut"},
                    {"_skillDamage", 0},
                    {"_skillObject", "@IceBlockSkill"},
                    {"_valuesPerLevel", SpecialLevels()}});
    // Pimsy rolls in: the board stands still while the panda grows and spins on the centre tile.
    constexpr float kIntroSeconds = 1.2f;
    Node intro("PimsyIntro");
    intro.Add(WorldSprite("Entrance", "@panda", 9700).Scaled(0));
    intro.Add(WorldText("EntranceName", "Pimsy!", 0.45f, kBlue, {{"sortingOrder", 9750}}).At(0, 1.1f));
    Timeline("PimsyEntrance")
        .Animate("Entrance", 0,
                 Clip()
                     .Scale({{0, 0}, {0.6f, 0.6f, engine::Ease::OutBack}, {kIntroSeconds, 0.5f}})
                     .Turn({{0, -360}, {0.6f, 0}}))
        .Lasting(kIntroSeconds)
        .AttachTo(bundle, intro, {{"unscaled", true}});
    bundle.AddTemplate(intro.With(Our("PlayableSequence")));
    AddAttackSkill(bundle, "BambooPoke", "Bamboo Poke", "@spark", "Pokes a spark down a lane");
    bundle.AddData("Pimsy", Our("CharacterData"),
                   {{"_portraitLarge", "@pimsyLarge"},
                    {"_pageIndicator", "@pimsyLarge"},
                    {"_type", 2},
                    {"_id", "6"},
                    {"_heroName", "Pimsy the Panda"},
                    {"_characterColor", kBlue},
                    {"_characterColorBackground", kCream},
                    {"_skillAttack", "@BambooPoke"},
                    {"_skillPassive", "@IceMines"},
                    {"_portrait", "@panda"},
                    {"_skillSpecial", "@IceBlock"},
                    {"_introSequence", "@PimsyIntro"},
                    {"_vfxSpecialCharge", ChargeVisual(bundle, "Pimsy", kBlue)},
                    {"_vfxFrenzyModeActivation", FrenzyCheer(bundle, "Pimsy", kBlue)},
                    {"_wobbletonName", "Pimsy"},
                    {"_audioDeathVariety", Json::Array({"@ouch"})},
                    {"_projectile", "@Spark"},
                    {"_attackFrame", 0}});
    AddRakkle(bundle);
}

void AddSurroundings(Bundle& bundle) {
    constexpr std::pair<const char*, const char*> kSurroundings[] = {
        {"house", "🏡"}, {"tree", "🌳"}, {"tulip", "🌷"}, {"palm", "🌴"}, {"temple", "🏛️"}, {"cactus", "🌵"}};
    for (const auto& [name, emoji] : kSurroundings) bundle.Add(name, Emoji(emoji, 128), {{"pixelsPerUnit", 110}});
}

Node PlaceBackground(std::string name, std::string_view backdrop, std::array<std::string_view, 3> things,
                     PlaceRows rows) {
    constexpr float kBackdropScale = 1.2f, kBetweenThings = 3.6f;
    constexpr float kStagger = 0.9f, kSize = 0.8f;
    constexpr int kRowsEachSide = 5, kThingsInARow = 3;
    const Json pale = {{"color", engine::Color{1, 1, 1, 0.5f}}};
    Node background(std::move(name));
    background.Add(WorldSprite("Backdrop", backdrop, 1000).Scaled(kBackdropScale));
    Node& above = background.Add(
        Node("Above").With("UprightView", {{"movesBy", engine::Vec3{0, rows.uprightAbove - rows.nearestAbove, 0}}}));
    Node& below = background.Add(
        Node("Below").With("UprightView", {{"movesBy", engine::Vec3{0, rows.nearestBelow - rows.uprightBelow, 0}}}));
    int next = 0;
    for (int row = 0; row < kRowsEachSide; ++row) {
        for (const float side : {1.f, -1.f}) {
            const float nearest = side > 0 ? rows.nearestAbove : rows.nearestBelow;
            const float y = side * (nearest + rows.apart * static_cast<float>(row));
            const float stagger = (row % 2 ? -kStagger : kStagger) * side;
            for (int column = 0; column < kThingsInARow; ++column) {
                const float x = (static_cast<float>(column) - (kThingsInARow - 1) / 2.f) * kBetweenThings + stagger;
                const std::string_view thing = things[static_cast<std::size_t>(next) % things.size()];
                (side > 0 ? above : below)
                    .Add(WorldSprite("Thing" + std::to_string(next), thing, 1001, pale).At(x, y).Scaled(kSize));
                ++next;
            }
        }
    }
    return background;
}

void AddBattle(Game& game) {
    Bundle& bundle = game.AddBundle(kGameBundle);
    bundle.DependsOn(game.bundle());
    AddBattleArt(bundle);
    AddTemplates(bundle, game.bundle());
    AddKinds(bundle);
    AddLevelTypes(bundle);

    Scene& scene = bundle.AddScene("Game");
    // On a tablet or held upright the view keeps the lanes' whole width, out to their outermost tiles.
    scene.Add(Camera2D(kViewHalfHeight, kGreen))
        .Set("Camera", {{"keepsWidthBelowAspect", kBoardKeptAspect}})
        .With("UprightView", {{"keepsWidthBelowAspect", kUprightBoardHalfWidth / kViewHalfHeight}})
        .With(Our("CameraController"));

    scene.Add(Systems(bundle));
    scene.Add("SessionController")
        .With(Our("GameSessionController"), {{"_session", "Session"}})
        .With(Our("CharacterList"), {{"_characterList", Json::Array({"@Tamsel"})}});
    Node& input = scene.Add("Input");
    // A swipe begins on the hero: a finger there names no lane, so the swipe's own way decides the attack.
    TriggerCircle(input.Add("HeroSpot"), kHeroSpotRadius);
    input.With(Our("InputController"), {{"_attackTutorial", "AttackTutorial"}})
        .With(Our("SwipeInputReceiver"))
        .With(Our("KeyboardInputReceiver"))
        .With(Our("TapInputReceiver"), {{"_colliderMask", Json::Array({"HeroSpot"})}})
        .With(Our("ButtonInputReceiver"))
        .On(Our("InputController"), "EventDirectionInput",
            Call("AttackTutorial:" + Our("AttackTutorial"), "OnCharacterAttacked"));
    scene.Add("FrenzySpawner").With(Our("EnemyRandomSpawner"), {{"_spawnDelay", 0.4f}});
    scene.Add(Hud(bundle));
    scene.Add(FrenzyLesson(bundle));
    scene.Add(PowerLesson(bundle));
}

}  // namespace content::lanedefence
