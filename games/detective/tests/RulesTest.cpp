/*
 * Checks the small rules on their own, by tables of input and result, and two pieces of behaviour
 * that need the fixture: the drawing of random mysteries and the loading of scenes in debug mode.
 */
#include "frameworks/stagekit/sample/Stage.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/search/ScreenClues.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "games/detective/stage/GyroControlCamera.h"
#include "games/detective/tests/Sleuth.h"

namespace NivraOstrell {
namespace {

TEST(Rules, DraggingLooksAtMostThirtyDegreesUpOrDown) {
    // Pitches may come as negative angles or as angles up to 360. So 345 means -15 and is kept,
    // while 325 means -35 and becomes 330. The change of side lies between 270, which gives 30,
    // and 271, which gives 330.
    const std::pair<float, float> cases[] = {{-31, 330}, {-30, -30}, {12, 12},   {35, 30},
                                             {270, 30},  {271, 330}, {325, 330}, {345, 345}};
    for (const auto& [pitch, kept] : cases) EXPECT_EQ(GyroControlCamera::ClampPitch(pitch), kept) << pitch;
}

TEST(Rules, NamesLeadToSlotsAndCountsToLines) {
    // Slots count from 0, so "item3" has slot 2. A number above 20, a leading zero or a
    // distractor's name falls back to slot 0.
    const std::pair<std::string_view, int> slots[] = {
        {"item3", 2}, {"special-item20", 19}, {"item21", 0}, {"item03", 0}, {"distractor-item2", 0}};
    for (const auto& [name, slot] : slots) EXPECT_EQ(ScreenClues::SlotOf(name), slot) << name;

    EXPECT_EQ(NivraSoundManager::GetObjectCountVO(8, false), "Nivra_Need_Eight_Things_v2");
    // Counts outside the range, here 0 and 9, get the line for one thing.
    for (const int count : {0, 1, 9})
        EXPECT_EQ(NivraSoundManager::GetObjectCountVO(count, true), "Nivra_Need_One_Thing_v1");
}

TEST_F(Sleuth, ARandomMysteryDrawsThreeDifferentPlacesFromThePool) {
    MysteryManager mystery;
    std::set<int> drawn;
    // If all eleven places are equally likely, a given one is missed by a draw with a chance of
    // 8/11, and by a hundred draws practically never.
    for (int i = 0; i < 100; ++i) {
        mystery.GenerateRandomMystery();
        EXPECT_EQ(std::set(mystery.stages().begin(), mystery.stages().end()).size(), 3u);
        for (const MYSTERY_WORLDS place : mystery.stages()) drawn.insert(static_cast<int>(place));
    }
    EXPECT_EQ(drawn, (std::set{0, 1, 2, 3, 4, 6, 8, 9, 11, 12, 14}));
}

TEST_F(Sleuth, InDebugModeScenesComeByNameAndAnnounceThemselves) {
    content::Game game("debug");
    content::stagekit::Stage stage(game, "NivraOstrell.Main");
    stage.main.Set("NivraOstrell.Main", {{"isDebug", true}});
    stage.AddScreen("ScreenSplash", "NivraOstrell.ScreenBase");
    game.bundle().AddScene("menu").Add("Announcer").With("NivraOstrell.DebugSceneLoaded", {{"sceneType", "menu"}});
    Launch(game);
    WaitForScreen(SCREEN::SPLASH);
    EXPECT_EQ(engine::Scenes::All().size(), 2u);
}

}  // namespace

}  // namespace NivraOstrell
