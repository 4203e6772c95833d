/*
 * Assembles the lane-defence sample: it fills the game's main bundle with art, levels, heroes and
 * sounds, builds the loading scene, then has the map and the battle added. The pieces are joined
 * by name: "@Saga" or "@mapTheme" is added here and looked up by that string in the map's scene,
 * whose bundle depends on the main one. A renamed asset must therefore be renamed wherever its
 * string appears.
 */
#include "games/lanedefence/sample/Content.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace content::lanedefence {
namespace {

// Keys for the controller's scene list. Map.cpp has a `kSagaMap` of its own with the value 2,
// which is a menu state and not this key.
constexpr int kSagaMap = 1, kGame = 2;

/// Level 1 teaches on the left lane alone; level 2 brings the boss, on two lanes; level 3 is back in town, with two
/// muffins at a time on both lanes.
void AddLevels(Bundle& bundle) {
    // One table shared by all three levels, so a change to it reaches each of them.
    const Json muffins = Json::Array({Json{{"enemy", 1}, {"spawnChance", 1}}});
    // Levels are added last to first, so each `_nextLevel` names one already in the bundle. This
    // one names none and ends the chain.
    bundle.AddData("Level3", Our("LevelData"),
                   {{"_levelName", "Level 3"},
                    {"_levelNumber", 3},
                    {"_levelType", 0},
                    {"_seed", 11},
                    {"_targetScore", 4},
                    {"_left", true},
                    {"_right", true},
                    {"_spawnDetails", {{"interval", 2.2f}, {"maxSpawnCount", 2}, {"spawnTable", muffins}}}});
    // The map lays its boss cloud over marker index 1, the second level, so moving the boss within
    // the saga means moving that cloud too.
    bundle.AddData("Level2", Our("LevelData"),
                   {{"_levelName", "Level 2"},
                    {"_levelNumber", 2},
                    {"_nextLevel", "@Level3"},
                    {"_levelType", 1},
                    {"_seed", 7},
                    {"_targetScore", 8},
                    {"_left", true},
                    {"_right", true},
                    {"_isBossLevel", true},
                    {"_spawnDetails", {{"interval", 3}, {"maxSpawnCount", 1}, {"spawnTable", muffins}}}});
    bundle.AddData("Level1", Our("LevelData"),
                   {{"_levelName", "Level 1"},
                    {"_levelNumber", 1},
                    {"_nextLevel", "@Level2"},
                    {"_targetScore", 2},
                    {"_left", true},
                    {"_spawnDetails", {{"interval", 2.5f}, {"maxSpawnCount", 2}, {"spawnTable", muffins}}}});
    // The order here is the order of the saga. A fourth level would also need a place in the map's
    // `kMarkerPlaces` and a higher `_lastLevel` in the controller.
    bundle.AddData("Saga", Our("LevelSet"), {{"levelList", Json::Array({"@Level1", "@Level2", "@Level3"})}});
}

/// Tones for the hero's attack, hurt (each hero's own) and loss, two takes of the attack, and the music of the map and
/// the battle.
void AddSounds(Bundle& bundle) {
    bundle.Add("zap", Sweep(900, 1500, 0.12f)).Add("zap2", Sweep(1000, 1700, 0.1f)).Add("ouch", Sweep(600, 220, 0.25f));
    // Three notes of 0.2 seconds make the losing tune 0.6 seconds long.
    bundle.Add("lose", Melody({7, 4, 0}, 0.2f)).Add("mapTheme", Music(6, 3)).Add("battleTheme", Music(6, 5));
    // A further take needs both its clip in the bundle and its name in this list.
    bundle.AddData("AttackSounds", Our("AudioClipVariation"), {{"_audioClips", Json::Array({"@zap", "@zap2"})}});
    bundle.AddData("LoseSounds", Our("AudioClipVariation"), {{"_audioClips", Json::Array({"@lose"})}});
}

Node Controller() {
    Node controller("GameController");
    // Each `sceneName` has to match the name its bundle gives the scene, as "SagaMap" does in
    // `AddMap`.
    const Json scenes = Json::Array({Json{{"sceneKey", kSagaMap}, {"sceneName", "SagaMap"}, {"bundleName", kMapBundle}},
                                     Json{{"sceneKey", kGame}, {"sceneName", "Game"}, {"bundleName", kGameBundle}}});
    controller.With(Our("GameController"), {{"_bundleID", "lanedefence_"}, {"_sceneBundleList", scenes}})
        .With(Our("AssetBundleSceneLoader"))
        .With(Our("GameSessionSetup"), {{"_levelSet", "@Saga"}})
        .With(Our("GameData"), {{"_version", "1.0"}, {"_lastLevel", 3}});
    // The loading bar: a hero drawn for each load over the bar, which eases towards each amount with a star on
    // its edge; its canvas group holds back every touch while it shows.
    Node& canvas = controller.Add(ui::Canvas("LoadingCanvas", ui::kLandscape, 100));
    canvas.With(Our("UILoadingBar"), {{"_isSlowFill", true},
                                      {"_fillTime", 0.4f},
                                      {"_character", "LoadingHero"},
                                      {"_loadingMessageFill", "LoadingBarText"},
                                      {"_loadingMessageEmpty", "LoadingLabel"},
                                      {"_loadingBarFill", "LoadingBar/Fill"},
                                      {"_fillEffect", "LoadingStar"},
                                      {"_canvasGroup", "LoadingPanel"}});
    // Hidden by alpha rather than made inactive, and letting touches through until a load shows
    // it. Everything drawn for loading hangs below this node, so one alpha governs it all.
    Node& panel =
        canvas.Add(Node("LoadingPanel").Stretch()).With("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}});
    panel.Add(ui::Shade("LoadingDim"));
    panel.Add(ui::Icon("LoadingHero", "@hero", 160).At(0, 170))
        .With(Our("LoadingCharacterShowcase"), {{"_portraits", Json::Array({"@hero", "@bunny", "@panda"})}});
    panel.Add(ui::Label("LoadingLabel", "Loading...", 48, kWhite).At(0, 40));
    panel.Add(ui::Untouchable(ui::Panel("LoadingBarBack", 630, 84)).At(0, -40));
    // Added after its back so that it draws on top, leaving a rim of (630 - 584) / 2 = 23 at each
    // side and (84 - 44) / 2 = 20 above and below.
    Node& bar = panel.Add(ui::Bar("LoadingBar", 0, kOrange).Size(584, 44).At(0, -40));
    bar.Add(ui::Label("LoadingBarText", "Nearly there!", 26, kInk));
    bar.Add(ui::Icon("LoadingStar", "@star", 70).Inactive());
    return controller;
}

}  // namespace
}  // namespace content::lanedefence

void samples::Lanedefence(Game& game) {
    using namespace content::lanedefence;
    game.Listed("A lane-defence battler");
    Bundle& main = game.bundle();
    AddRigArt(main);
    AddLevels(main);
    AddHeroData(main);
    AddTeam(main);
    AddSurroundings(main);
    AddSounds(main);
    Scene& loading = game.MainScene(main, "Loading");
    loading.Add(Camera2D(4, kSky));
    // Only a picture to look at: Play and the choice of team belong to the title in the map's
    // scene.
    Node& canvas = loading.Add(ui::Canvas("TitleCanvas"));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(ui::Title("GameTitle", "Sprig Defence", 72).At(0, 120));
    canvas.Add(ui::Icon("TitleHero", "@hero", 200).At(0, -60));
    loading.Add(Controller());
    AddMap(game);
    AddBattle(game);
}
