/*
 * Plays a small game through whole launches, with levels, pauses, failed loads and exits. The
 * tests act through taps, direct calls and a server that can be told to fail, and then look at the
 * log, the time scale, the volume and the stored settings. Log and settings outlast an exit within
 * a test, so the order of launches matters where a test starts more than one.
 */
#include <fmt/format.h>

#include "container/AssetBundleManagement.h"
#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "frameworks/stagekit/app/ConstantsApp.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/glue/Utility.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "frameworks/stagekit/sound/SoundFacade.h"
#include "frameworks/stagekit/tests/TestGame.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/storage/StoredSettings.h"
#include "testing/checks/Footprint.h"
#include "testing/checks/Monkey.h"

namespace StageKit {
namespace {

using engine::StoredSettings;
using QZV::SoundManager;
using Flow = StageTest;

TEST_F(Flow, AnExitWhilePausedAndMutedLeavesNothingForTheNextLaunch) {
    int launches = 0;
    // Plain comes first because its mute is not saved and 0 is expected in the store; after Full
    // the stored 1 would still be there.
    for (const Variant variant : {Variant::Plain, Variant::Full}) {
        StartInMenu(variant);
        EXPECT_EQ(log.Count("Entered menu"), ++launches);
        EXPECT_FALSE(MainBase::PAUSED());
        Tap("Play");
        Tap("Pause");
        Tap("Mute");
        EXPECT_EQ(StoredSettings::GetInt("currentLevel"), 1);
        EXPECT_EQ(StoredSettings::GetInt("picnic_mute"), variant == Variant::Full);
        EXPECT_TRUE(MainBase::PAUSED());
        EXPECT_EQ(engine::Audio::Volume(), 0);
        // Switched off so that the check after `Exit` proves that leaving turns the log on again.
        engine::Log::SetEnabled(false);

        Exit();
        EXPECT_EQ(engine::Audio::Volume(), 1);
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_TRUE(engine::Log::IsEnabled());
    }
    EXPECT_FALSE(log.Has("This line is lost"));
    EXPECT_FALSE(log.Has("Entered Clean"));

    StartInMenu(Variant::Full);
    EXPECT_TRUE(SoundManager::Mute());
    EXPECT_TRUE(GameManager::Instance().IsContinueActive());
}

TEST_F(Flow, AStoredLevelThatTheGameLacksIsKeptAsideAndPlayStartsAtTheFirst) {
    StoredSettings::SetInt("currentLevel", 1'000'000);
    StartInMenu(Variant::Full);
    EXPECT_EQ(StoredSettings::GetInt("currentLevel.damaged"), 1'000'000);
    EXPECT_EQ(StoredSettings::GetInt("currentLevel"), 0);
    EXPECT_TRUE(log.Has("currentLevel cannot be used (the game has no level 1000000)"));
}

// A game without levels stores the first, 0, as it starts, and no other: any other level is kept aside.
TEST_F(Flow, AGameWithoutLevelsKeepsAsideAnyStoredLevelButTheFirst) {
    content::Game game = Content(Variant::Full);
    game.MainScene().Child("GameManager").Set("StageKit.GameManager", {{"levels", engine::Json::Array()}});
    const struct {
        int stored;
        bool isTheGames;
    } cases[] = {{0, true}, {1, false}, {-3, false}, {1'000'000, false}};
    for (const auto& [stored, isTheGames] : cases) {
        StoredSettings::SetInt("currentLevel", stored);
        Launch(game);
        RunUntilShown("Play");
        // The default of -1 tells a stored 0 from a setting that is absent.
        EXPECT_EQ(StoredSettings::GetInt("currentLevel", -1), 0) << stored;
        EXPECT_EQ(StoredSettings::Has("currentLevel.damaged"), !isTheGames) << stored;
        if (!isTheGames) {
            EXPECT_EQ(StoredSettings::GetInt("currentLevel.damaged"), stored);
            EXPECT_TRUE(log.Has(fmt::format("currentLevel cannot be used (the game has no level {})", stored)));
        }
        // Settings outlast the launch, so the copy is removed before it can satisfy the next case.
        StoredSettings::Delete("currentLevel.damaged");
        Exit();
    }
}

TEST_F(Flow, RandomTouchesAndAnExitAtAnyFrameLeaveNothingBehind) {
    // One launch has come and gone before the footprint is taken, so what a first launch leaves
    // once for good counts as part of it.
    StartInMenu();
    Exit();
    const checks::Footprint clean = checks::TakeFootprint(*this);
    for (const int frames : {1, 3, 20, 45, 150, 400, 900}) {
        Start(frames % 2 == 0 ? Variant::Full : Variant::Plain);
        SoundFacade::PlayMusic("tune", 1, 1, 0, true);
        checks::Monkey monkey(*this, frames);
        monkey.Play(frames);
        Exit();
        // The exit may find touches still held; they end before the footprints are compared, so
        // that they are not taken for something the game left.
        monkey.LiftFingers();
        EXPECT_EQ(checks::Differences(clean, checks::TakeFootprint(*this)), "") << frames << " frames";
    }
}

TEST_F(Flow, APauseDuringAWipeIsIgnored) {
    StartInMenu();
    ScreenManager::OpenScreen("ScreenGameplay", true, true);
    // `OpenScreen` refuses a screen while the wipe runs, so a pause taken now would stop time with
    // no pause screen to resume from.
    Find("Main").Send("Pause");
    EXPECT_FALSE(MainBase::PAUSED());
    EXPECT_EQ(engine::Time::Scale(), 1);

    Tap("Pause");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Tap("Resume");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(log.Has("FLOW PAUSE_RESUME_GAME"));
}

TEST_F(Flow, AFailedLevelLeadsBackToAMenuThatWorks) {
    StartInMenu();
    // Levels count from 0, and Play loads level 1, whose bundle is picnic_level2.
    server.Break("picnic_level2", rig::Fault::NotFound);
    Tap("Play");
    RunUntil([&] { return log.Has("Level abandoned"); });
    EXPECT_TRUE(log.Has("Error while loading picnic_level2: "));
    EXPECT_FALSE(ScreenManager::IsScreenOpen("ScreenLoading"));

    server.Heal();
    Tap("Play");
    RunUntilScene("level2");

    log.ExpectError("There is no level 2");
    GameManager::Instance().LoadLevel(2);
    RunUntilShown("Play");
}

// A level's scene may be named at any length: a bundle without that scene is reported by the name's beginning.
TEST_F(Flow, ALevelBundleWithoutItsSceneIsReportedByTheScenesBeginningAndLeadsBackToTheMenu) {
    content::Game game = Content();
    const std::vector<engine::Json> levels = {
        {{"sceneName", "level1"}, {"bundleName", "picnic_level1"}},
        {{"sceneName", std::string(900'000, 's')}, {"bundleName", "picnic_level2"}}};
    game.MainScene().Child("GameManager").Set("StageKit.GameManager", {{"levels", levels}});
    Launch(game);
    RunUntilShown("Play");
    WaitForWipe();
    // Marks the log's end, so that the length check below covers just what is written from the tap
    // on.
    const std::size_t before = log.entries.size();
    Tap("Play");
    RunUntil([&] { return log.Has("Level abandoned"); });
    EXPECT_TRUE(log.Has("Error while loading picnic_level2: it has no scene sss"));
    for (std::size_t entry = before; entry < log.entries.size(); ++entry) {
        const std::string& text = log.entries[entry].text;
        EXPECT_LT(text.size(), 1000u) << text.substr(0, 1000);
    }
    RunUntilShown("Play");
}

TEST_F(Flow, AFailedMenuIsAskedForAgain) {
    server.Break("picnic_menu", rig::Fault::ServerError, 2);
    // This waits for the Play button, so the menu has to load after the failures for the test to
    // get any further.
    StartInMenu(Variant::Full);
    EXPECT_TRUE(log.Has("Error while loading picnic_menu: "));
}

TEST_F(Flow, TheLaterOfTwoLoadsWinsAndBundlesCanBeUnloaded) {
    using OrvantContainer::AssetBundles::AssetBundleManagement;
    StartInMenu();
    GameManager& manager = GameManager::Instance();
    manager.LoadLevel(0);
    manager.LoadMainScene();
    // The overtaken load still finishes its bundle; three more frames give it the chance to enter
    // level1 wrongly.
    RunUntil([] { return AssetBundleManagement::IsAssetBundleLoaded("picnic_level1"); });
    Step(3);
    EXPECT_EQ(engine::Scenes::Active().name(), "menu");
    EXPECT_EQ(manager.GetLoadingProgress(), 0);
    manager.UnloadScene("picnic_level1");
    EXPECT_FALSE(AssetBundleManagement::IsAssetBundleLoaded("picnic_level1"));

    // With `levels` empty, the names are paired up to the end of the shorter list, so "c" has no
    // bundle and is left out.
    manager.levels.clear();
    manager.SceneNameList = {"a", "b", "c"};
    manager.BundleNameList = {"x", "y"};
    EXPECT_EQ(manager.Levels().size(), 2u);
}

TEST_F(Flow, SoundsPlayByNameAndQzvReportsToTheHub) {
    StartInMenu();
    Note(Hub().eventNewVOText, "subtitle ");
    Note(Hub().eventUpdateDisplay, "write ");
    QZV::Cloud::Set("score", 1);
    SoundFacade::PlayMusic("tune", 0.3f, 1, 0, true);
    SoundFacade::QueueVO("hello", "Hello!", 0.6f);
    // Names match by case, so this finds no clip, and a single subtitle is noted.
    SoundFacade::QueueVO("Hello", "Not this");
    Step();
    SoundFacade::PlayMusic("no such tune");
    RunFor(1);
    EXPECT_EQ(notes, "write subtitle ");
    EXPECT_EQ(SoundManager::Music().current()->audioSource()->volume, 0.3f);

    // Lines queued by `QueueVO` are not recorded, so "hello" still counts as new here although it
    // has been queued before.
    EXPECT_TRUE(SoundFacade::QueueUniqueVO("hello"));
    Relaunch();
    EXPECT_FALSE(SoundFacade::QueueUniqueVO("hello"));
    EXPECT_FALSE(SoundManager::Voice().IsPlaying());
}

TEST_F(Flow, PausesNest) {
    // An unpause without a pause must not count: were it taken as -1, the two pauses would make 1
    // and the next unpause 0, and time would run where it has to stand.
    ConstantsApp::Unpause();
    ConstantsApp::Pause();
    ConstantsApp::Pause();
    ConstantsApp::Unpause();
    EXPECT_EQ(engine::Time::Scale(), 0);
    ConstantsApp::Unpause();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(Utility, FormatsSizes) {
    using enum Utility::SizeMeasureType;
    EXPECT_EQ(Utility::SizeFormatter(Byte, 512), "512 Byte");
    // 1572864 / (1024 * 1024) = 1.5.
    EXPECT_EQ(Utility::SizeFormatter(MB, 1572864), "1.5 MB");
}

}  // namespace
}  // namespace StageKit
