/*
 * Checks how progression is created, unlocked, stored and read back, using real save files. The
 * fixture feeds game data to the progression save, and the tests then act through the manager, the
 * live save record or the files on disk. A relaunch within one test cleans up, declares the
 * records again and supplies the levels, so what is seen afterwards came from disk. The size limit
 * on a stored save depends on the game data, which therefore has to be in place before the save is
 * first read.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "frameworks/vyk/save/SaveGame.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Progression.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

using Achievement = ProgressionSave::AchievementName;

struct Progress : testing::Test, rig::TestEngine {
    Progress() : rig::TestEngine({Register}) { UseLevels({"Tutorial", "Level1", "Level2"}); }

    void UseLevels(std::vector<std::string> ids) {
        GameData data;
        int order = 0;
        // Order indexes follow the list from 0, so with the fixture's levels Tutorial is 0, Level1
        // is 1 and Level2 is 2. LastLevelUnlocked answers with such an index, not with a count.
        for (const std::string& id : ids) data.levels.push_back({.id = id, .levelOrderIndex = order++});
        ProgressionSave::UseGameData(data);
    }
    ProgressionManager& Manager() { return *ProgressionManager::Instance(); }
    std::string File(std::string_view name) {
        return engine::Files::ReadText(engine::Files::Join(VYK::SaveGame::FolderPath(), name));
    }
    /// The next launch of a game whose data has these levels.
    void Relaunch(std::vector<std::string> ids) {
        // The order matters: the clean-up ends the running game, the records are then declared
        // anew, and the levels come before any test code reads the save, because they bound what
        // it may hold.
        CleanUp();
        ProgressionManager::DeclareRecords();
        UseLevels(std::move(ids));
    }
};

TEST_F(Progress, AFreshProgressionOpensTheTutorialAloneAndIsOnDiskAtOnce) {
    EXPECT_EQ(Manager().LastLevelUnlocked(), 0);
    EXPECT_EQ(Manager().LevelCount(), 3);
    EXPECT_FALSE(Manager().IsLevelLocked("Tutorial"));
    EXPECT_TRUE(Manager().GetLevelByID("Tutorial")->newStateShownInSelector);
    EXPECT_TRUE(Manager().IsLevelLocked("Level1"));
    // Level2 is still locked, yet it is in the file: the save lists every level of the game, not
    // just the open ones.
    EXPECT_THAT(File("ProgressionSave"), testing::HasSubstr(R"("levelName":"Level2")"));
    EXPECT_TRUE(VYK::SaveGame::Get<OptionSave>().musicOn);
    EXPECT_THAT(File("OptionSave"), testing::HasSubstr(R"("musicOn":true)"));
}

TEST_F(Progress, UnlocksAreKeptAndAchievementsSetTheirJustUnlockedFlag) {
    // Opens the level that is named, not the one after it: Level1 itself is unlocked below.
    Manager().UnlockNextLevel("Level1");
    Manager().UnlockAchievement("Level1", Achievement::Kestro);
    Manager().UnlockAchievement("Level1", Achievement::Canister);
    EXPECT_TRUE(Manager().GetLevelByID("Level1")->kestroAchievementJustUnlocked);
    EXPECT_FALSE(Manager().IsUnlockAchievementSeen("Level1", Achievement::Kestro));
    Manager().SetUnlockAchievementSeen("Level1", Achievement::Kestro);
    // Marking an achievement as seen leaves the unlock standing, and the mark belongs to that
    // achievement alone: Canister stays unseen.
    EXPECT_TRUE(Manager().IsAchievemenUnlocked("Level1", Achievement::Kestro));
    EXPECT_TRUE(Manager().IsUnlockAchievementSeen("Level1", Achievement::Kestro));
    EXPECT_FALSE(Manager().IsUnlockAchievementSeen("Level1", Achievement::Canister));

    // An order index that is not above the last unlocked one opens the level in memory only.
    Manager().UnlockNextLevel("Tutorial");
    Relaunch({"Tutorial", "Level1", "Level2"});
    // Still 1, the index of Level1: unlocking Tutorial, whose index is 0, did not move it back.
    EXPECT_EQ(Manager().LastLevelUnlocked(), 1);
    EXPECT_FALSE(Manager().IsLevelLocked("Level1"));
    EXPECT_TRUE(Manager().IsLevelFirstAchievement("Level1"));
    EXPECT_TRUE(Manager().IsAchievemenUnlocked("Level1", Achievement::Canister));
}

TEST_F(Progress, AStoredProgressionGainsTheLevelsAddedSinceLocked) {
    Manager().UnlockNextLevel("Level1");
    Relaunch({"Tutorial", "Level1", "Level2", "Boss"});
    EXPECT_EQ(Manager().LevelCount(), 4);
    EXPECT_TRUE(Manager().IsLevelLocked("Boss"));
    EXPECT_FALSE(Manager().IsLevelLocked("Level1"));
    // Boss has index 3, so this jumps over Level2. The last unlocked index goes straight from 1 to
    // 3, with no need to open the levels between.
    Manager().UnlockNextLevel("Boss");
    EXPECT_EQ(Manager().LastLevelUnlocked(), 3);
    EXPECT_THAT(File("ProgressionSave"), testing::HasSubstr(R"("levelName":"Boss")"));
}

TEST_F(Progress, ASaveOfMoreThanTwiceTheGamesLevelsIsSetAsideEvenWhenTheGameHasNone) {
    const std::vector<std::string> two = {"Tutorial", "Level1"};
    // The limit is twice the game's level count, inclusive. Two levels allow four saved entries
    // and refuse five; no levels allow an empty list and refuse a single entry.
    const struct {
        std::vector<std::string> game;
        int saved;
        bool read;
    } cases[] = {{{}, 0, true}, {{}, 1, false}, {two, 4, true}, {two, 5, false}};
    log.ExpectError("it holds more than the game has: ");
    for (const auto& [game, saved, read] : cases) {
        SCOPED_TRACE(fmt::format("{} levels, {} saved", game.size(), saved));
        CleanUp();
        ProgressionSave written;
        for (int level = 0; level < saved; ++level) written.levels.emplace_back(fmt::format("L{}", level), true);
        const std::string file = fmt::format("{}/ProgressionSave", VYK::SaveGame::SAVE_FOLDER_NAME);
        // The backup, which a save that cannot be used gives way to, holds the same.
        for (const std::string& name : {file, file + std::string(VYK::SaveGame::BACKUP_SUFFIX)})
            engine::SaveFile::WriteBytes(name, engine::AsBytes(engine::ToJson(written).Dump()));
        // The log runs on through all the cases, so a refusal in this one shows as a rise in the
        // count, not as the mere presence of the message.
        const int setAside = log.Count("cannot be used, and is kept as");
        ProgressionManager::DeclareRecords();
        UseLevels(game);
        const ProgressionSave& save = VYK::SaveGame::Get<ProgressionSave>();
        EXPECT_EQ(log.Count("cannot be used, and is kept as") > setAside, !read);
        // No two cases share the same pair of counts, so a message left by an earlier case cannot
        // answer for this one.
        EXPECT_EQ(log.Has(fmt::format("{} levels, where the game has {}", saved, game.size())), !read);
        // Finding the last entry shows that the list was read to its end. Names such as L3 are not
        // among the game's levels, so entries the game does not know are kept. An empty save has
        // no last entry to look for.
        if (read && saved > 0) {
            EXPECT_NE(
                std::ranges::find(save.levels, fmt::format("L{}", saved - 1), &ProgressionSave::SavedLevel::levelName),
                save.levels.end());
        }
    }
}

// A scene whose manager names no game data plays no levels: a stored progression that lists any is set aside.
TEST_F(Progress, AManagerWithoutItsGameDataBoundsTheSaveByNoLevels) {
    log.ExpectError("it holds more than the game has: ");
    // The fixture's three levels would let this one-entry save through, so that game is ended
    // first and the manager made below sets the bound.
    CleanUp();
    ProgressionSave written;
    written.levels.emplace_back("Level1", true);
    const std::string file = fmt::format("{}/ProgressionSave", VYK::SaveGame::SAVE_FOLDER_NAME);
    for (const std::string& name : {file, file + std::string(VYK::SaveGame::BACKUP_SUFFIX)})
        engine::SaveFile::WriteBytes(name, engine::AsBytes(engine::ToJson(written).Dump()));
    engine::SceneObject::Create("App").AddComponent<ApplicationManager>();
    EXPECT_TRUE(VYK::SaveGame::Get<ProgressionSave>().levels.empty());
    EXPECT_TRUE(log.Has("1 levels, where the game has 0"));
}

TEST_F(Progress, ObjectivesGiveTheirAchievementAndAlwaysSave) {
    // Objectives carry no level of their own: they count for the map that was loaded last.
    Manager().OnMapLoaded({.id = "Level2"});
    Manager().OnObjectiveCompleted(static_cast<int>(Achievement::Nimbra));
    Manager().SetUnlockAchievementSeen("Level2", Achievement::Nimbra);
    // Completing the same objective again must not raise the just-unlocked flag once the player
    // has seen it.
    Manager().OnObjectiveCompleted(static_cast<int>(Achievement::Nimbra));
    EXPECT_FALSE(Manager().GetLevelByID("Level2")->nimbraAchievementJustUnlocked);
    Manager().OnObjectiveCompleted(9);  // No achievement, but a save.

    // Each inner row is one level in index order, its flags being Torvel, Kestro and Nimbra. The
    // second case leaves Tutorial without any and still gives -1, so the tutorial does not count.
    // In the third, Level1 lacks Kestro and Level2 lacks all three, and the lower index, 1, is the
    // answer.
    const struct {
        std::vector<std::array<bool, 3>> heroes;
        int firstIncomplete;
        bool mainPath;
    } cases[] = {
        {{{true, true, true}, {true, true, true}, {true, true, true}}, -1, true},
        {{{false, false, false}, {true, true, true}, {true, true, true}}, -1, true},
        {{{true, true, true}, {true, false, true}, {false, false, false}}, 1, false},
    };
    // This is the live record that the manager reads, so flags written here count at once. Every
    // case sets all nine of them, and nothing carries over from the case before.
    ProgressionSave& save = VYK::SaveGame::Get<ProgressionSave>();
    for (const auto& test : cases) {
        for (std::size_t i = 0; i < test.heroes.size(); ++i) {
            save.levels[i].torvelAchievement = test.heroes[i][0];
            save.levels[i].kestroAchievement = test.heroes[i][1];
            save.levels[i].nimbraAchievement = test.heroes[i][2];
        }
        EXPECT_EQ(Manager().GetFirstLevelWithoutEveryAchievements(), test.firstIncomplete);
        EXPECT_EQ(Manager().IsMainPathCompleted(), test.mainPath);
    }
}

}  // namespace
}  // namespace Kestro
