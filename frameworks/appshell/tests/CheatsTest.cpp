/*
 * Runs the cheats against a small ARSelfieApp setup and checks what they leave in the save record,
 * on disk and in the log. The fixture starts a test engine, installs a table of three packages
 * with one asset or two apiece, and holds a reference to the live save record. A test first puts
 * that record into a state the cheat has to change or leave alone, then reads it back through the
 * same reference. The long-folder test builds its own engine instead, because the data folder must
 * be chosen at construction.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/cheats/Cheats.h"
#include "frameworks/appshell/saves/ARSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TestEngine.h"

namespace Quillstep {
namespace {

using namespace engine;
using Package = UnlockPackageView;

// The engine is declared before the save reference, so it is constructed first and the shell is
// registered by the time the record is asked for. The hooks follow in SetUp, when both members
// exist. As the reference is taken once, a cheat has to change the record in place for the tests
// to see its effect.
struct SelfieCheats : testing::Test {
    void SetUp() override {
        AppHooks hooks;
        hooks.unlockPackages = [] {
            return std::vector<Package>{{"locked", Package::LOCKED, {"l1"}},
                                        {"gift", Package::UNLOCKED, {"g1", "g2"}},
                                        {"starter", Package::UNLOCKED_BY_DEFAULT, {"s1"}}};
        };
        UseHooks("ARSelfieApp", hooks);
    }
    rig::TestEngine test{Register};
    ARSaveData& save = SaveGame<ARSaveData>::SaveData();
};

// The gift package and g1 start in states that differ from the expected ones, so the reset has to
// overwrite them. A package the table calls UNLOCKED comes back as NEWLY_UNLOCKED with unused
// assets, while a default one counts as unlocked with its asset already used.
TEST_F(SelfieCheats, ResetPackagesToWhatTheTableDefines) {
    save.SetIsPackageUnlocked("gift", PackageUnlockStates::UNLOCKED);
    save.SetUnlockState("g1", ItemUnlockStates::UNLOCKED_AND_USED);
    Cheats::ResetManuallyUnlockedPackages();
    const struct {
        const char* package;
        PackageUnlockStates state;
        const char* asset;
        ItemUnlockStates assetState;
    } expected[] = {{"locked", PackageUnlockStates::LOCKED, "l1", ItemUnlockStates::LOCKED},
                    {"gift", PackageUnlockStates::NEWLY_UNLOCKED, "g1", ItemUnlockStates::UNLOCKED_AND_UNUSED},
                    {"starter", PackageUnlockStates::UNLOCKED, "s1", ItemUnlockStates::UNLOCKED_AND_USED}};
    for (const auto& [package, state, asset, assetState] : expected) {
        EXPECT_EQ(save.GetIsPackageUnlocked(package), state) << package;
        EXPECT_EQ(save.GetUnlockState(asset), assetState) << asset;
    }
}

TEST_F(SelfieCheats, UnlockOnlyPackagesThatAreLocked) {
    // A newly unlocked package is no longer locked, so the cheat passes it over and g1 keeps its
    // own LOCKED state.
    save.SetIsPackageUnlocked("gift", PackageUnlockStates::NEWLY_UNLOCKED);
    save.SetUnlockState("s1", ItemUnlockStates::UNLOCKED_AND_USED);
    Cheats::UnlockAllPackages();
    EXPECT_EQ(save.GetUnlockState("g1"), ItemUnlockStates::LOCKED);  // Its package was skipped.
    EXPECT_EQ(save.GetIsPackageUnlocked("locked"), PackageUnlockStates::NEWLY_UNLOCKED);
    EXPECT_EQ(save.GetUnlockState("l1"), ItemUnlockStates::UNLOCKED_AND_UNUSED);
    EXPECT_EQ(save.GetUnlockState("s1"), ItemUnlockStates::UNLOCKED_AND_USED);
}

TEST_F(SelfieCheats, ClearingTheSaveResetsItEvenWithoutAFolder) {
    save.SetHighScore("game", 5);
    save.SetNumTimesWatched(3, "HUB");
    // Nothing has been written yet, so there is no folder to delete. The error is expected, and
    // the record must be reset all the same.
    test.log.ExpectError("Failed to delete save directory: ");
    Cheats::ClearSave();
    EXPECT_EQ(save.GetHighScore("game"), 0);
    EXPECT_EQ(save.GetNumTimesWatched("HUB"), 0);

    // Writing the record creates the folder, which gives the second clear something to delete.
    SaveGame<ARSaveData>::Save();
    Cheats::ClearSave();
    EXPECT_FALSE(Files::FolderExists(SaveGame<ARSaveData>::GetPathToSaveFolder()));
}

// The host names the data folder, as long as the file system lets it be: clearing a save that has no folder yet
// quotes the folder's beginning.
TEST(SelfieCheatsInALongDataFolder, ClearingQuotesTheBeginningOfTheSaveFolder) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'800, 'd');
    std::filesystem::create_directories(folder);
    rig::TestEngine test({Register}, {.dataFolder = folder});
    test.log.ExpectError("Failed to delete save directory: no folder " + folder.substr(0, 100) + "…");
    Cheats::ClearSave();
    // The folder path alone runs to thousands of characters, so a line that quoted it whole would
    // be found here.
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST_F(SelfieCheats, TheSprigButtonFlipsTheModeAndSaysSo) {
    // The mode is set before the component is added, because the label is checked with no click or
    // step in between.
    App::Of("ARSelfieApp").userProfileMode = BrandGroup::SPRIG;
    SceneObject& object = SceneObject::Create("Toggle");
    Text& label = SceneObject::Create("Label").AddComponent<Text>();
    Button& button = object.AddComponent<Button>();
    object.AddComponent<ToggleSprigModeCheat>([&](ToggleSprigModeCheat& made) {
        made.app = "ARSelfieApp";
        made.m_buttonText = label;
    });
    EXPECT_EQ(label.text, ToggleSprigModeCheat::kOn);
    button.Click();
    EXPECT_EQ(label.text, ToggleSprigModeCheat::kOff);
    EXPECT_EQ(App::Of("ARSelfieApp").userProfileMode, BrandGroup::CHANNEL);
}

}  // namespace
}  // namespace Quillstep
