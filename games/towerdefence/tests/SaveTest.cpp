/*
 * Checks the save through real files: what a fresh start writes, what a relaunch reads back, and
 * which records are set aside instead of loaded. A test changes progress through SaveManager, or
 * writes a SaveObject straight to disk, then calls Open() to read it as a new run would. Levels
 * carry a state and a pending next state, and the pending one takes effect only when the map shows
 * it, which ShowOnMap() stands in for. Level numbers passed to the manager start at 1, while the
 * levels array starts at 0.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "games/towerdefence/data/SaveManager.h"
#include "platform/storage/SaveFile.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"

namespace Kz9Tower {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using enum LevelState;

// Keeps one manager at a time over a test engine. A test must call Open() before it uses save,
// which starts empty.
class Save : public ::testing::Test {
protected:
    // Acts as a relaunch: the old manager is freed and destroyed, and a new one reads the file.
    // References taken from the earlier manager, such as a Level&, dangle afterwards.
    SaveManager& Open() {
        if (save) save->Free();
        return save.emplace();
    }
    /// Every file in the game's folder, the save and anything set aside.
    std::vector<std::string> Files() const {
        // Needs the folder to exist, so a save must have been written first; the iterator throws
        // otherwise.
        std::vector<std::string> names;
        const auto folder = std::filesystem::path(engine::SaveFile::PathOf(SaveManager::SAVE_FILE_NAME)).parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to be compared.
        std::ranges::sort(names);
        return names;
    }
    /// The level as the map leaves it after showing its pending state.
    void ShowOnMap(int number) {
        Level& level = *save->GetLevelData(number);
        // The pending state must be copied before it is cleared below, or the level would keep its
        // old state. With nothing pending, the level stays as it is.
        if (level.NextState()) level.state = *level.NextState();
        level.SetNextState(std::nullopt);
    }
    /// Stores a record of a game begun, spoilt as a case says, and opens it: the record must be set aside, and why
    /// said.
    void ExpectSetAside(void (*spoil)(SaveObject&), std::string_view said) {
        SaveObject spoilt = SaveObject::Fresh();
        // This flag is the marker: a fresh save has it false, so reading false after Open() shows
        // that the spoilt record was not loaded.
        spoilt.tutorialLevel1 = true;
        spoil(spoilt);
        SaveManager::Save(spoilt, SaveManager::SAVE_FILE_NAME);
        // Counted once the spoilt save is on disk. Opening then adds exactly one file: the spoilt
        // one is kept under another name and a fresh save.dat takes its place.
        const std::size_t files = Files().size();
        Open();
        EXPECT_FALSE(save->GetTutorialLevel1()) << said;
        EXPECT_EQ(Files().size(), files + 1) << said;
        EXPECT_TRUE(test.log.Has(said)) << said;
    }
    // The total comes to 12 × (stars + challengesEach), so 2 stars and 2 challenges give 48. Each
    // level is cleared before its challenges, and challenges in order, as in play.
    void ClearAll(int stars, int challengesEach) {
        for (int n = 1; n <= SaveManager::NUM_LEVELS; ++n) {
            save->RegisterLevelClear(n, stars);
            for (int c = 0; c < challengesEach; ++c) save->RegisterChallengeClear(n, c);
        }
    }

    // Declared before save, so the engine is up before a manager is made and is still there when
    // the manager is destroyed.
    rig::TestEngine test;
    std::optional<SaveManager> save;
};

TEST_F(Save, AFreshStartWritesTheGamesOwnFileAtOnce) {
    const SaveObject& data = Open().data();
    EXPECT_TRUE(engine::SaveFile::Exists("towerdefence/save.dat"));
    EXPECT_FALSE(engine::SaveFile::Exists("save.dat"));
    EXPECT_THAT(Files(), ElementsAre("save.dat"));  // Written through a draft, which is renamed away.
    // Level 1 starts locked with its opening pending, so that the map has a change to show.
    EXPECT_EQ(data.levels.front().state, LOCKED);
    EXPECT_EQ(data.levels.front().NextState(), NEW_UNLOCK);
    EXPECT_EQ(save->GetLastLevelUnlocked(), 1);
    EXPECT_THAT(data.towersUnlocked, ElementsAre(0, 8));
    EXPECT_EQ(data.lastEndlessWave, -1);
    EXPECT_THAT(data.trophies, ElementsAre(-1, -1, -1, -1, -1, -1));
    EXPECT_THAT(data.levels[4].challenges, Each(Level::ChallengeState::LOCKED));
    EXPECT_EQ(data.dataVersion, 14);
}

TEST_F(Save, ARelaunchReadsTheProgress) {
    Open();
    // Makes NEW_UNLOCK the level's actual state, so the clear that follows leaves UNLOCKED
    // pending.
    ShowOnMap(1);
    save->RegisterLevelClear(1, 3);
    save->PassedTutorialLevel1();
    Open();
    EXPECT_TRUE(save->GetTutorialLevel1());
    EXPECT_EQ(save->GetLevelData(1)->numStars, 3);
    EXPECT_EQ(save->GetLevelData(1)->NextState(), UNLOCKED);
    EXPECT_EQ(save->GetChallengeState(1, 0), Level::ChallengeState::UNLOCKED);
    EXPECT_EQ(save->GetLevelData(2)->NextState(), NEW_UNLOCK);
}

TEST_F(Save, AWriteThatFailsLeavesTheLastSaveWhole) {
    Open();
    save->RegisterLevelClear(1, 2);
    save->SetTrophyLevel(0, 1);
    test.log.AllowError("");
    {
        // The disk is full only within this block, so the reopening below meets a working disk
        // again.
        rig::FullDisk full;
        save->PassedTutorialLevel1();  // Saves, and cannot.
    }
    Open();
    EXPECT_EQ(save->GetLevelData(1)->numStars, 2);
    // The flag was set in memory alone. The stars saved earlier survive, and no half-written draft
    // stays in the folder.
    EXPECT_FALSE(save->GetTutorialLevel1());
    EXPECT_THAT(Files(), ElementsAre("save.dat"));
}

TEST_F(Save, ADamagedOrForeignFileIsSetAsideAndTheGameStartsFresh) {
    Open();
    save->PassedTutorialLevel1();
    // The manager is let go before its file is overwritten, so none is live while the file changes
    // under it.
    save->Free();
    save.reset();
    {
        // The block closes the stream, which flushes the text to disk before Open() reads it.
        std::ofstream damaged(engine::SaveFile::PathOf(SaveManager::SAVE_FILE_NAME),
                              std::ios::binary | std::ios::trunc);
        damaged << "not a save";
    }
    test.log.AllowError("");
    Open();
    EXPECT_FALSE(save->GetTutorialLevel1());
    EXPECT_EQ(Files().size(), 2u);
    EXPECT_TRUE(test.log.Has("Saved data corrupted or out of date. Resetting."));

    SaveObject older = SaveObject::Fresh();
    // An intact record of version 13 is refused as well, since the game reads version 14.
    older.dataVersion = 13;
    older.tutorialLevel1 = true;
    SaveManager::Save(older, SaveManager::SAVE_FILE_NAME);
    Open();
    EXPECT_FALSE(save->GetTutorialLevel1());
    EXPECT_EQ(save->data().dataVersion, 14);
    // The second set-aside file joins the first instead of replacing it: two kept, plus the fresh
    // save.
    EXPECT_EQ(Files().size(), 3u);

    // The help pages make a page for each enemy and tower listed: a list longer than the game's is none it wrote.
    const struct {
        std::size_t enemies, towers, challenges;
    } oversized[] = {{100'000, 2, 2}, {0, 16, 2}, {0, 2, 3}};
    for (const auto& [enemies, towers, challenges] : oversized) {
        SaveObject claiming = SaveObject::Fresh();
        claiming.tutorialLevel1 = true;
        claiming.enemiesUnlocked.assign(enemies, 1);
        claiming.towersUnlocked.assign(towers, 0);
        claiming.levels.at(0).challenges.resize(challenges);
        SaveManager::Save(claiming, SaveManager::SAVE_FILE_NAME);
        const std::size_t files = Files().size();
        Open();
        EXPECT_FALSE(save->GetTutorialLevel1()) << enemies << " " << towers << " " << challenges;
        EXPECT_EQ(Files().size(), files + 1);
    }
}

// The game writes two challenges for each story level and none for the endless one, and stars from 0 to 3: the
// challenges popup reads both challenges of a level, and the map sums every level's stars.
TEST_F(Save, SetsAsideALevelThatTheGameCannotHaveWritten) {
    // Each case pairs a change with the words the log must give for it. Messages number levels
    // from 1, so levels.at(11) is reported as level 12. Two levels of 2,000,000,000 stars would
    // add up to 4,000,000,000, beyond a 32-bit int, so the range has to be checked before the
    // stars are summed.
    const struct {
        std::string_view said;
        void (*spoil)(SaveObject&);
    } cases[] = {
        {"level 1 holds 0 challenges", [](SaveObject& d) { d.levels.at(0).challenges.clear(); }},
        {"level 12 holds 1 challenges", [](SaveObject& d) { d.levels.at(11).challenges.pop_back(); }},
        {"the endless level holds 1 challenges",
         [](SaveObject& d) { d.endless.challenges.push_back(Level::ChallengeState::COMPLETE); }},
        {"level 2 holds 4 stars", [](SaveObject& d) { d.levels.at(1).numStars = 4; }},
        {"level 3 holds -1 stars", [](SaveObject& d) { d.levels.at(2).numStars = -1; }},
        {"level 1 holds 2000000000 stars",
         [](SaveObject& d) { d.levels.at(0).numStars = d.levels.at(1).numStars = 2'000'000'000; }},
        {"the endless level holds 7 stars", [](SaveObject& d) { d.endless.numStars = 7; }},
    };
    for (const auto& [said, spoil] : cases) {
        ExpectSetAside(spoil, said);
        // Reads the second challenge of level 1, which the first case had removed, to show that
        // the fresh record's lists are in use.
        EXPECT_EQ(save->GetChallengeState(1, 1), Level::ChallengeState::LOCKED) << said;
        EXPECT_EQ(save->GetTotalStars(), 0) << said;
    }

    // Stars at either end of their range, and challenges in any state, are the game's own.
    SaveObject won = SaveObject::Fresh();
    won.tutorialLevel1 = true;
    won.levels.at(0).numStars = 3;
    won.levels.at(0).challenges = {Level::ChallengeState::COMPLETE, Level::ChallengeState::UNLOCKED};
    SaveManager::Save(won, SaveManager::SAVE_FILE_NAME);
    Open();
    EXPECT_TRUE(save->GetTutorialLevel1());
    // Three stars and one completed challenge make 4; a challenge that is merely unlocked counts
    // nothing.
    EXPECT_EQ(save->GetTotalStars(), 4);
}

// Enemies are met only from the game's sixteen kinds, which the help book numbers; the running counts stop at their
// ceiling, so that a count which reaches it is still written as one the game reads.
TEST_F(Save, SetsAsideAnEnemyOrACountThatTheGameCannotHaveWritten) {
    // Being constexpr, it can be read by the lambdas below without a capture. A capture would stop
    // them from converting to plain function pointers.
    constexpr int kMost = SaveObject::MOST_COUNTED;
    // Where the expected words end in a comma, the comma closes the number, so that enemy 16
    // cannot be matched by a longer number such as 160.
    const struct {
        std::string_view said;
        void (*spoil)(SaveObject&);
    } cases[] = {
        {"it has met enemy 99, where the game has enemies 0 to 15", [](SaveObject& d) { d.enemiesUnlocked = {0, 99}; }},
        {"it has met enemy 16,", [](SaveObject& d) { d.enemiesUnlocked = {16}; }},
        {"it has met enemy -1,", [](SaveObject& d) { d.enemiesUnlocked = {-1}; }},
        {"it counts 2147483647 bugs defeated", [](SaveObject& d) { d.bugsDefeated = 2'147'483'647; }},
        {"it counts 1000000001 bugs defeated", [](SaveObject& d) { d.bugsDefeated = kMost + 1; }},
        {"it counts -1 protocols used", [](SaveObject& d) { d.protocolsUsed = -1; }},
        {"it counts 2147483647 protocols used", [](SaveObject& d) { d.protocolsUsed = 2'147'483'647; }},
    };
    for (const auto& [said, spoil] : cases) {
        ExpectSetAside(spoil, said);
        EXPECT_TRUE(save->GetUnlockedEnemies().empty()) << said;
        EXPECT_EQ(save->data().bugsDefeated, 0) << said;
    }

    // Every kind, and counts at either end, are the game's own; a gain stops at the ceiling and is read back.
    SaveObject met = SaveObject::Fresh();
    met.tutorialLevel1 = true;
    for (int kind = 15; kind >= 0; --kind) met.enemiesUnlocked.push_back(kind);
    // One below the ceiling: the first gain of 1 reaches it, and the second leaves it there.
    met.bugsDefeated = kMost - 1;
    SaveManager::Save(met, SaveManager::SAVE_FILE_NAME);
    Open();
    EXPECT_TRUE(save->GetTutorialLevel1());
    EXPECT_EQ(save->GetUnlockedEnemies().size(), 16u);
    EXPECT_EQ(save->AddBugDefeated(1), kMost);
    EXPECT_EQ(save->AddBugDefeated(1), kMost);
    // From 0, a gain as large as the ceiling lands exactly on it.
    EXPECT_EQ(save->AddProtocolUsed(kMost), kMost);
    EXPECT_EQ(save->AddProtocolUsed(1), kMost);
    // Written out explicitly so that the counts checked below come from the file. They show that
    // the ceiling itself is still accepted on reading.
    save->Save();
    Open();
    EXPECT_TRUE(save->GetTutorialLevel1());
    EXPECT_EQ(save->data().bugsDefeated, kMost);
    EXPECT_EQ(save->data().protocolsUsed, kMost);
}

// The help book unlocks a tower's page once, by its help id, from the book's own towers; an enemy is met once too.
TEST_F(Save, SetsAsideTowerHelpOrAnEnemyThatTheBookLacksOrListsTwice) {
    // The repeated ids do not stand side by side, as in 0, 8, 3, 8, so comparing neighbours alone
    // would miss them.
    const struct {
        std::string_view said;
        void (*spoil)(SaveObject&);
    } cases[] = {
        {"it unlocks tower help 15, where the game has towers 0 to 14",
         [](SaveObject& d) { d.towersUnlocked = {0, 8, 15}; }},
        {"it unlocks tower help -1,", [](SaveObject& d) { d.towersUnlocked = {-1}; }},
        {"it unlocks tower help 2147483647,", [](SaveObject& d) { d.towersUnlocked = {2'147'483'647}; }},
        {"it unlocks tower help 8 twice", [](SaveObject& d) { d.towersUnlocked = {0, 8, 3, 8}; }},
        {"it has met enemy 3 twice", [](SaveObject& d) { d.enemiesUnlocked = {3, 5, 3}; }},
    };
    for (const auto& [said, spoil] : cases) {
        ExpectSetAside(spoil, said);
        EXPECT_THAT(save->GetUnlockedTowers(), ElementsAre(0, 8)) << said;
        EXPECT_TRUE(save->GetUnlockedEnemies().empty()) << said;
    }

    // Every page of the book, unlocked in any order, is read back as it was written.
    Open();
    save->PassedTutorialLevel1();
    std::vector<int> every;
    // Runs from 14 down to 0. A fresh save already holds 0 and 8, so those two must be skipped for
    // the list to end at 15 entries.
    for (int id = SaveObject::TOWER_HELP_IDS - 1; id >= 0; --id) every.push_back(id);
    save->UnlockTowers(every);
    // A copy, because the later Open() destroys the manager that holds the list.
    const std::vector<int> written = save->GetUnlockedTowers();
    EXPECT_EQ(written.size(), static_cast<std::size_t>(SaveObject::TOWER_HELP_IDS));
    save->Save();
    Open();
    EXPECT_TRUE(save->GetTutorialLevel1());
    EXPECT_EQ(save->GetUnlockedTowers(), written);
}

TEST_F(Save, AFirstClearOpensTheNextLevelAndAReplaySetsTheStarsOnly) {
    Open();
    for (int n = 1; n <= 3; ++n) {
        save->GetLevelData(n)->state = NEW_UNLOCK;
        // Levels 1 and 2 are cleared and shown on the map; level 3 is only made new, so that the
        // clear below is its first.
        if (n < 3) save->RegisterLevelClear(n, 3), ShowOnMap(n), ShowOnMap(n + 1);
    }
    save->RegisterLevelClear(3, 2);
    const Level& third = *save->GetLevelData(3);
    EXPECT_EQ(third.numStars, 2);
    EXPECT_EQ(third.NextState(), UNLOCKED);
    EXPECT_TRUE(third.IsChallengeUnlocked(0));
    EXPECT_FALSE(third.IsChallengeUnlocked(1));
    EXPECT_EQ(save->GetLevelData(4)->NextState(), NEW_UNLOCK);
    // Level 4 is merely pending here, so it does not count as the last unlocked until the map has
    // shown it.
    EXPECT_EQ(save->GetLastLevelUnlocked(), 3);

    ShowOnMap(3);
    ShowOnMap(4);
    save->GetLevelData(4)->SetNextState(std::nullopt);
    save->RegisterLevelClear(3, 1);  // A replay may lower the stars.
    EXPECT_EQ(save->GetLevelData(3)->numStars, 1);
    // The replay leaves nothing pending on level 4, so the map does not announce its opening a
    // second time.
    EXPECT_EQ(save->GetLevelData(4)->NextState(), std::nullopt);
    EXPECT_EQ(save->GetLevelData(4)->state, NEW_UNLOCK);
}

TEST_F(Save, ChallengesOpenOneAfterAnotherAndCountAsStars) {
    Open();
    save->RegisterLevelClear(5, 3);
    save->RegisterChallengeClear(5, 0);
    EXPECT_EQ(save->GetChallengeState(5, 1), Level::ChallengeState::UNLOCKED);
    save->RegisterChallengeClear(5, 1);  // There is no third to open.
    EXPECT_THAT(save->GetLevelData(5)->challenges, Each(Level::ChallengeState::COMPLETE));
    // Three stars plus one for each of the two completed challenges.
    EXPECT_EQ(save->GetTotalStars(), 5);
    // Story levels end at 12, so 13 changes nothing.
    save->RegisterChallengeClear(13, 0);  // Ignored.
    EXPECT_EQ(save->GetTotalStars(), 5);
}

TEST_F(Save, EndlessShowsAfterLevelTwelveAndOpensAtFiftyStars) {
    const struct {
        int stars, challengesEach;
        std::optional<LevelState> pending;
    } cases[] = {
        {3, 0, NEW_UNLOCK},  // 36 stars: shown, locked.
        {3, 2, UNLOCKED},    // 60.
        {2, 2, NEW_UNLOCK},  // 48: two short.
        {1, 0, NEW_UNLOCK},
    };
    for (const auto& [stars, challengesEach, pending] : cases) {
        // Progress carries over in the file, so each case starts from a reset.
        Open().ResetData();
        ClearAll(stars, challengesEach);
        EXPECT_EQ(save->GetEndlessData().NextState(), pending) << stars << " stars, " << challengesEach;
        EXPECT_TRUE(save->EndlessAvailable());
        // Even with 60 stars the endless level is not yet unlocked, because its UNLOCKED state is
        // still pending.
        EXPECT_FALSE(save->EndlessUnlocked());
    }

    // Fifty before level 12 is cleared: straight to open.
    Open().ResetData();
    // Eleven levels at 3 stars and 2 challenges make 55, past the fifty needed while level 12 is
    // still uncleared.
    for (int n = 1; n <= 11; ++n) {
        save->RegisterLevelClear(n, 3);
        save->RegisterChallengeClear(n, 0);
        save->RegisterChallengeClear(n, 1);
    }
    EXPECT_EQ(save->GetTotalStars(), 55);
    EXPECT_EQ(save->GetEndlessData().NextState(), UNLOCKED);
}

TEST_F(Save, APendingStateEqualToTheStateLeavesTheEarlierOne) {
    Level level(0, 2);
    level.state = UNLOCKED;
    level.SetNextState(NEW_UNLOCK);
    // Asking for the state the level already has is ignored, so it does not cancel what is
    // pending; std::nullopt does that.
    level.SetNextState(UNLOCKED);
    EXPECT_EQ(level.NextState(), NEW_UNLOCK);
    // IsInState() accepts both the pending state and the actual one.
    EXPECT_TRUE(level.IsInState(NEW_UNLOCK));
    EXPECT_TRUE(level.IsInState(UNLOCKED));
    EXPECT_FALSE(level.IsInState(LOCKED));
    // The level has two challenges, and an index beyond them is ignored.
    level.UnlockChallenge(5);
    EXPECT_FALSE(level.IsChallengeUnlocked(5));
    level.UnlockChallenges();
    EXPECT_TRUE(level.IsChallengeUnlocked(1));
}

TEST_F(Save, DeveloperShortcutsAndUnlockLists) {
    // Clears the levels before the fourth with full stars and both challenges, 3 × 5 = 15, and
    // leaves the fourth newly open.
    Open().ClearLevels(4, true);
    EXPECT_EQ(save->GetLevelData(3)->numStars, 3);
    EXPECT_EQ(save->GetLevelData(4)->state, NEW_UNLOCK);
    EXPECT_EQ(save->GetLastLevelUnlocked(), 4);
    EXPECT_EQ(save->GetTotalStars(), 15);

    save->ResetData();
    save->UnlockAllLevels(12);
    // Unlocking gives access without progress: challenges open, but no stars are awarded.
    EXPECT_EQ(save->GetLevelData(2)->numStars, 0);
    EXPECT_EQ(save->GetChallengeState(2, 0), Level::ChallengeState::UNLOCKED);
    EXPECT_EQ(save->GetLevelData(1)->NextState(), UNLOCKED);
    EXPECT_TRUE(save->EndlessUnlocked());
    EXPECT_EQ(save->GetLastLevelUnlocked(), 12);  // Level 12 is new.

    save->UnlockEnemy(3);
    save->UnlockEnemy(3);
    // Tower 8 is in the list from the start, so only 2 is added, at the end.
    save->UnlockTowers({8, 2});
    EXPECT_THAT(save->GetUnlockedEnemies(), ElementsAre(3));
    EXPECT_THAT(save->GetUnlockedTowers(), ElementsAre(0, 8, 2));
}

}  // namespace
}  // namespace Kz9Tower
