/*
 * Checks that a player's record survives a restart, and that one the game could not have written
 * is set aside while a fresh record takes its place. Tests change the record or the configuration
 * and call Open, which frees the manager, builds the configuration anew and loads the file again.
 * To plant a bad record they copy the data, spoil the copy and write it with the static Save.
 * Coins tell the outcome: a fresh record has 40, so the 500 put into a planted one shows which was
 * loaded.
 */
#include <climits>
#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/tests/KartConfig.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = DataVehicle::State;
using Stat = DataVehicle::Stat;

// The name that SaveManager::FileNameFor gives the profile "MockUser", which Open uses.
constexpr std::string_view kFile = "MockUser_zpw.sav";

class Save : public ::testing::Test {
protected:
    // The profile must be in use before the first configuration is built, because it decides how
    // numbers written as texts are read.
    Save() { Pavo::UseProfile(Zipwick::PavoProfile()); }

    /// Builds the configuration from `kart` again, as at the next start.
    SaveManager& Open() {
        // Frees the old manager while the configuration it was made with still exists. Freeing
        // does not write the record: changes that were not saved are lost here, and a file planted
        // by a test stays as it is.
        if (save) save->Free();
        config.emplace(kart.Build());
        // The new manager takes the place of the old one inside the optional, so references from
        // an earlier call, and to the data it held, must not be used as the old state.
        return save.emplace(*config, "MockUser");
    }
    // Writes go into `kart` and take effect at the next Open. The places follow the configured
    // list, so after a test replaces that list an index may mean another racer.
    engine::Json& Racer(std::size_t i) { return const_cast<engine::Json&>((*kart.config.Find("vehicles"))[i]); }

    // The order matters at the end of a test: the manager goes first, then the configuration it
    // was built on, and the engine last.
    rig::TestEngine test;
    testing::KartConfig kart;
    std::optional<ConfigZazuvIvadad> config;
    std::optional<SaveManager> save;
};

TEST_F(Save, StartsAFreshRecordAndWritesItAtOnce) {
    const SaveObject& data = Open().data();
    EXPECT_TRUE(engine::SaveFile::Exists(kFile));
    EXPECT_EQ(data.dataVersion, 18);
    EXPECT_EQ(data.coins, 40);
    EXPECT_EQ(data.totalCoins, 150);
    EXPECT_TRUE(data.firstUpgrade);
    EXPECT_TRUE(data.firstPaintjob);
    EXPECT_FALSE(data.tutorialSeen);
    EXPECT_THAT(data.racerIds, ElementsAre("Bofflin", "Pip", "Zed"));
    EXPECT_EQ(data.racerStates[1].currState, State::Locked);
    EXPECT_EQ(data.upgrades[2].upgrades, (std::array<int, 4>{}));
    EXPECT_THAT(data.trackIds, ElementsAre("oval", "later", "hill"));
    // The outer list is by difficulty, the inner one by cup: three difficulties with one
    // configured cup each.
    EXPECT_THAT(data.cupStars, ElementsAre(ElementsAre(0), ElementsAre(0), ElementsAre(0)));
    EXPECT_THAT(data.trophies, ElementsAre(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(data.oldHighscores.size(), 3u);
    EXPECT_FALSE(data.oldHighscores[0]);

    // The par record of a track: three laps of its default time, never to be posted.
    const GhostData& par = *save->GetGhostData("hill");
    // The default lap time is 35 s, repeated for each of three laps.
    EXPECT_THAT(par.lapTimes, ElementsAre(35, 35, 35));
    EXPECT_EQ(par.coins, 10);
    EXPECT_EQ(par.racerId, "Bofflin");
    EXPECT_TRUE(par.postedOnline);
    EXPECT_FALSE(par.HasFrames());
    // The racer of a later date is the first pick of a new player.
    EXPECT_EQ(save->RacerId(), "Zed");
}

TEST_F(Save, KeepsProgressAcrossStartsWithTheGhostsRotation) {
    SaveManager& first = Open();
    first.SetCoins(75);
    first.SetTutorialSeen(true);
    first.SetRacerId("Bofflin");
    first.GetUpgradeData("Pip").ModifyUpgrade(Stat::Handling, 2);
    first.RegisterCupClear(0, 1, 3);
    first.UnlockTrophy(4);
    GhostData run(0.1f);
    run.racerId = "Pip";
    // These times are whole eighths of a second, which a float holds exactly, so they can be
    // compared without a tolerance after the round trip.
    run.lapTimes = {20.5f, 20.25f, 20.375f};
    run.AddFrame({.totalDist = 3, .splinePos = 0.5f, .rotation = {0.1f, 0.2f, 0.3f, 0.9f}});
    first.SetGhostData("oval", run);
    first.CacheHighscore("later", {.size = 1, .ids = {"u1"}, .scores = {61120}});
    EXPECT_TRUE(first.Save());

    SaveManager& next = Open();
    EXPECT_EQ(next.Coins(), 75);
    EXPECT_TRUE(next.TutorialSeen());
    EXPECT_EQ(next.RacerId(), "Bofflin");
    EXPECT_EQ(next.GetUpgradeData("Pip").GetUpgrade(Stat::Handling), 2);
    EXPECT_EQ(next.GetCupStars(0, 1), 3);
    EXPECT_EQ(next.GetTrophy(4), 1);
    const GhostData& kept = *next.GetGhostData("oval");
    EXPECT_THAT(kept.lapTimes, ElementsAre(20.5f, 20.25f, 20.375f));
    ASSERT_EQ(kept.frames.size(), 1u);
    EXPECT_EQ(kept.frames[0].rotation.ToQuat(), engine::Quat(0.1f, 0.2f, 0.3f, 0.9f));
    // Each track has a record from the start, but the par records do not count here; only the run
    // on the oval does.
    EXPECT_EQ(next.GetTracksWithGhost(), 1);
    EXPECT_THAT(next.GetCachedHighscore("later")->scores, ElementsAre(61120));
    EXPECT_FALSE(next.GetCachedHighscore("oval"));
    // An unknown track answers like a known one that has nothing cached.
    EXPECT_FALSE(next.GetCachedHighscore("nowhere"));
}

TEST_F(Save, SetsARecordOfAnotherVersionAsideAndStartsAgain) {
    Open().SetCoins(500);
    SaveObject old = save->data();
    // Nothing else in the copy is wrong, so the version alone must be enough to have it set aside.
    old.dataVersion = 17;
    SaveManager::Save(old, kFile);
    EXPECT_EQ(Open().Coins(), 40);
    // The fresh record is written during the same start, so the file already holds the current
    // version before anyone saves.
    EXPECT_EQ(SaveManager::Load(kFile)->dataVersion, 18);
    const auto kept = SaveManager::Load(std::string(kFile) + ".damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->coins, 500);
}

TEST_F(Save, SetsADamagedFileAsideAndStartsAgain) {
    // Written before the first Open, so the manager meets the bad file at its very first start.
    engine::Files::WriteText(engine::SaveFile::PathOf(kFile), "not a save at all");
    EXPECT_EQ(Open().Coins(), 40);
    EXPECT_TRUE(test.log.Has("[WARN] Saved data corrupted or out of date. Resetting."));
    // The damaged file is kept as it was, text for text, under the new name.
    EXPECT_EQ(engine::Files::ReadText(engine::SaveFile::PathOf(kFile) + ".damaged"), "not a save at all");
    EXPECT_TRUE(SaveManager::Load(kFile));
}

// Racers and tracks that the configuration has dropped keep their entries, up to as many again as it has.
TEST_F(Save, SetsARecordOfFarMoreEntriesThanTheGameHasAside) {
    Open();
    SaveObject many = save->data();
    // Each dropped racer gets a state and an upgrade entry too, since lists of unequal length
    // would be refused for that reason. Three configured and three dropped make six, which is just
    // as many as allowed.
    for (const std::string gone : {"gone1", "gone2", "gone3"}) {
        many.racerIds.push_back(gone);
        many.racerStates.emplace_back(gone, State::Unlocked);
        many.upgrades.emplace_back();
    }
    many.coins = 500;
    SaveManager::Save(many, kFile);
    EXPECT_EQ(Open().Coins(), 500);

    // Now 100000 racers where six would pass. The record is refused for its size, yet the copy set
    // aside can still be read.
    SaveManager::WriteOversized(kFile);
    EXPECT_EQ(Open().Coins(), 40);
    const auto kept = SaveManager::Load(std::string(kFile) + ".damaged");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->racerIds.size(), 100'000u);
    EXPECT_TRUE(test.log.Has("it holds 100000 racers, where the game has 3"));
}

// The game writes one state and one set of upgrades for each racer, in the racers' order (the repair step finds a
// racer's entries by their place), 0 to 3 upgrades of each stat, a ghost and a leaderboard for each track, 0 to 3
// stars for a cup, and every cup at all three difficulties at once: a record of other entries or stars is none the game
// wrote.
TEST_F(Save, SetsAsideARecordThatTheGameCannotHaveWritten) {
    // Each row has a name for failures, a part of the message expected in the log, and a function
    // that breaks one thing in an otherwise good record. The functions capture nothing, so they
    // fit a plain function pointer.
    const struct {
        std::string_view what, said;
        void (*spoil)(SaveObject&);
    } cases[] = {
        {"one short", "it holds 2 racer states for 3 racers", [](SaveObject& d) { d.racerStates.pop_back(); }},
        {"none", "it holds 0 racer states for 3 racers", [](SaveObject& d) { d.racerStates.clear(); }},
        {"one over", "it holds 4 racer states for 3 racers",
         [](SaveObject& d) { d.racerStates.emplace_back("Stray", State::Unlocked); }},
        {"out of order", "the state of racer Bofflin is that of Pip",
         [](SaveObject& d) { std::swap(d.racerStates[0], d.racerStates[1]); }},
        {"four stars", "a cup holds 4 stars, where a cup earns 0 to 3", [](SaveObject& d) { d.cupStars[1][0] = 4; }},
        {"below none", "a cup holds -1 stars", [](SaveObject& d) { d.cupStars[2][0] = -1; }},
        {"a cup short", "its cup star lists are 1, 0 and 1 long", [](SaveObject& d) { d.cupStars[1].clear(); }},
        {"a cup over", "its cup star lists are 1, 1 and 2 long", [](SaveObject& d) { d.cupStars[2].push_back(3); }},
        {"a difficulty short", "it holds cup stars of 2 difficulties, where the game has 3",
         [](SaveObject& d) { d.cupStars.pop_back(); }},
        {"no stars", "it holds cup stars of 0 difficulties", [](SaveObject& d) { d.cupStars.clear(); }},
        {"upgrades short", "it holds 2 upgrades for 3 racers", [](SaveObject& d) { d.upgrades.pop_back(); }},
        {"an upgrade below none", "racer Bofflin holds -1 upgrades of a stat, where a stat has 0 to 3",
         [](SaveObject& d) { d.upgrades[0].upgrades = {-1, 0, 0, 0}; }},
        {"upgrades past the top", "racer Bofflin holds 2147483647 upgrades of a stat",
         [](SaveObject& d) { d.upgrades[0].upgrades = {INT_MAX, INT_MAX, 0, 0}; }},
        {"one upgrade past the top", "racer Zed holds 4 upgrades of a stat",
         [](SaveObject& d) { d.upgrades[2].upgrades = {3, 3, 3, 4}; }},
        {"a ghost short", "it holds 2 ghosts for 3 tracks", [](SaveObject& d) { d.ghostRecords.pop_back(); }},
        {"a leaderboard over", "it holds 4 leaderboards for 3 tracks",
         [](SaveObject& d) { d.oldHighscores.emplace_back(); }},
    };
    // Counts the files set aside so far. The first row compares 0 and gets ".damaged"; the second
    // compares 1, and as the count has then risen to 2, it gets ".damaged2".
    int keptBefore = 0;
    for (const auto& [what, said, spoil] : cases) {
        // Starts from the fresh record that the row before left behind, so the damage of one row
        // does not carry over to the next.
        Open();
        SaveObject spoilt = save->data();
        spoilt.coins = 500;
        spoil(spoilt);
        SaveManager::Save(spoilt, kFile);
        EXPECT_EQ(Open().Coins(), 40) << what;
        // One log serves all the rows, so a row's text should not match a message of an earlier
        // row, or it would prove nothing about its own.
        EXPECT_TRUE(test.log.Has(said)) << what;
        // Each one is kept beside the others, numbered from the second on.
        const std::string suffix = keptBefore++ == 0 ? ".damaged" : fmt::format(".damaged{}", keptBefore);
        const auto kept = SaveManager::Load(std::string(kFile) + suffix);
        ASSERT_TRUE(kept) << what;
        EXPECT_EQ(kept->coins, 500) << what;
        // The record now in use must be consistent again, with one state for each racer.
        EXPECT_EQ(save->data().racerStates.size(), save->data().racerIds.size()) << what;
    }
}

// Coins and counts only grow by play, and stop at the ceiling; a race's clock stops at its longest, and a ghost's
// laps add up to that clock, so its score is always a number of milliseconds that fits.
TEST_F(Save, SetsAsideCountsAndGhostsThatNoPlayReaches) {
    // The smallest count that is refused. The ceiling of 1000000000 lies well below INT_MAX, so
    // adding 1 does not overflow.
    constexpr int kOver = SaveManager::kMostCount + 1;
    // The ghost rows test single laps and their sum apart: 1500 s is fine for one lap, but three
    // of them make 4500 s, past the 3600 s of a race. A lap of 3000000 s would be 3000000000 ms,
    // more than an int holds. NaN compares false with every bound, so it is caught only by a check
    // that asks whether the value lies inside the range.
    const struct {
        std::string_view what, said;
        void (*spoil)(SaveObject&);
    } cases[] = {
        {"coins near the top", "it holds 2147483647 coins, outside 0 to 1000000000",
         [](SaveObject& d) { d.coins = INT_MAX; }},
        {"coins below none", "it holds -1 coins", [](SaveObject& d) { d.coins = -1; }},
        {"lifetime coins", "it holds 1000000001 lifetime coins", [](SaveObject& d) { d.totalCoins = kOver; }},
        {"turbo uses", "it holds 2147483647 turbo uses", [](SaveObject& d) { d.turboUseCount = INT_MAX; }},
        {"karts hit", "it holds -5 karts hit", [](SaveObject& d) { d.vehicleHitCount = -5; }},
        {"a ghost's coins", "a ghost holds 1000000001 coins", [](SaveObject& d) { d.ghostRecords[1].coins = kOver; }},
        {"a lap of weeks", "a ghost's lap takes 3000000 s, where a race lasts at most 3600 s",
         [](SaveObject& d) { d.ghostRecords[0].lapTimes = {3'000'000}; }},
        {"a lap of no time", "a ghost's lap takes nan s",
         [](SaveObject& d) { d.ghostRecords[0].lapTimes = {1, std::numeric_limits<float>::quiet_NaN()}; }},
        {"laps past the clock", "a ghost's laps take 4500 s, where a race lasts 0 to 3600 s",
         [](SaveObject& d) { d.ghostRecords[2].lapTimes = {1500, 1500, 1500}; }},
        {"laps before the start", "a ghost's laps take -20 s",
         [](SaveObject& d) { d.ghostRecords[2].lapTimes = {-20}; }},
    };
    for (const auto& [what, said, spoil] : cases) {
        // The coins are set in memory only and reach the file through the copy below, so a record
        // that wrongly passed would show 500 in place of 40.
        Open().SetCoins(500);
        SaveObject spoilt = save->data();
        spoil(spoilt);
        SaveManager::Save(spoilt, kFile);
        EXPECT_EQ(Open().Coins(), 40) << what;
        EXPECT_TRUE(test.log.Has(said)) << what;
    }
}

// The game's own gains stop at the ceiling, and what they reach, like a ghost of the longest race or a racer bought
// to the top, still reads back.
TEST_F(Save, KeepsCoinsAndCountsAtTheCeilingThatTheGameReaches) {
    constexpr int kTop = SaveManager::kMostCount;
    Open().SetCoins(kTop - 10);
    save->SetTotalCoins(kTop - 100);
    // Both counts rise by 40. The coins were 10 below the ceiling and stop there; the lifetime
    // coins were 100 below and end 60 below.
    save->AddCoins(40);
    EXPECT_EQ(save->Coins(), kTop);
    EXPECT_EQ(save->TotalCoins(), kTop - 60);
    // A plain sum of 1000000000 and INT_MAX would not fit an int, so the limit must apply without
    // computing it as one.
    save->AddCoins(INT_MAX);
    EXPECT_EQ(save->TotalCoins(), kTop);
    // Raised stops at the ceiling as well: one more than kTop is still kTop, which is the value
    // read back below.
    save->SetTurboUseCount(SaveManager::Raised(kTop, 1));
    GhostData longest(0.1f);
    longest.racerId = "Bofflin";
    // Three laps of 1200 s make 3600 s, exactly the longest race and still accepted. Its score is
    // that time in milliseconds, 3600000.
    longest.lapTimes = {1200, 1200, 1200};
    longest.coins = kTop;
    save->SetGhostData(save->data().trackIds[0], longest);
    save->GetUpgradeData("Zed").upgrades = {3, 3, 3, 3};
    ASSERT_TRUE(save->Save());

    // Had any of these values been refused, the whole record would have been replaced and the
    // coins would be back at 40.
    EXPECT_EQ(Open().Coins(), kTop);
    EXPECT_EQ(save->TotalCoins(), kTop);
    EXPECT_EQ(save->TurboUseCount(), kTop);
    EXPECT_EQ(save->GetGhostData(save->data().trackIds[0])->GetScore(), 3'600'000);
    EXPECT_TRUE(save->GetUpgradeData("Zed").IsMaxed());
    EXPECT_EQ(save->GetUpgradeData("Zed").Level(), 3);
}

TEST_F(Save, LeavesTheLastSaveWholeWhenTheDiskIsFull) {
    Open().SetCoins(99);
    ASSERT_TRUE(save->Save());
    // Three amounts tell the outcomes apart: 99 is the last save, 5 the one that fails, and 40
    // would mean a record started afresh.
    save->SetCoins(5);
    test.log.AllowError("");
    {
        // The disk is full only inside this block, so the next start can read and write normally.
        rig::FullDisk full;
        EXPECT_FALSE(save->Save());
    }
    EXPECT_TRUE(test.log.Has("Save data could not be written"));
    EXPECT_EQ(Open().Coins(), 99);
}

TEST_F(Save, KeepsEveryProfilesFileInTheDataFolder) {
    const struct {
        // Slashes, backslashes and the dots of ".." are written as % and their hex code, while the
        // dot within "child-42.b" stays. An empty id leaves just the ending.
        std::string_view id, file;
    } cases[] = {
        {"MockUser", "MockUser_zpw.sav"},
        {"child-42.b", "child-42.b_zpw.sav"},
        {"../../evil", "%2E%2E%2F%2E%2E%2Fevil_zpw.sav"},
        {"a/b\\c", "a%2Fb%5Cc_zpw.sav"},
        {"..", "%2E%2E_zpw.sav"},
        {"", "_zpw.sav"},
    };
    for (auto [id, file] : cases) {
        EXPECT_EQ(SaveManager::FileNameFor(id), file) << id;
        EXPECT_TRUE(engine::Files::StaysInside(SaveManager::FileNameFor(id))) << id;
    }
    // This test does not go through Open, so it has to build the configuration itself before
    // making a manager.
    config.emplace(kart.Build());
    // The same rule with a real manager: its first start writes a file at once, and that file must
    // lie in the data folder under the escaped name.
    SaveManager climber(*config, "../outside");
    EXPECT_TRUE(engine::SaveFile::Exists("%2E%2E%2Foutside_zpw.sav"));
    climber.Free();
}

TEST_F(Save, RepairsARecordAgainstTheConfiguration) {
    Open();
    save->GetRacerState("Zed")->currState = State::ComingSoon;  // as configured: settled there
    // Current and next state are both set, so Pip is settled as locked and not on its way to
    // another state.
    save->GetRacerState("Pip")->currState = save->GetRacerState("Pip")->nextState = State::Locked;
    save->SetRacerId("Bofflin");
    save->Save();

    // The next configuration opens zed and pip, and adds a racer, a track and a cup.
    Racer(2).Set("state", 1);
    Racer(1).Set("state", 0);
    // The newcomer is a copy of the first racer under its own name and id, with an upgrades entry
    // of its own to match.
    engine::Json newcomer = Racer(0);
    newcomer.Set("vehicleId", "Newcomer");
    newcomer.Set("id", 9);
    kart.config.Find("vehicles")->Add(newcomer);
    engine::Json upgrades = (*kart.config.Find("upgrades"))[0];
    upgrades.Set("vehicleId", "Newcomer");
    kart.config.Find("upgrades")->Add(upgrades);
    engine::Json track = (*kart.config.Find("tracks"))[0];
    track.Set("trackId", "dunes");
    kart.config.Find("tracks")->Add(track);
    // Adds the same cup a second time. What counts is the number of cups: each difficulty's star
    // list must grow from one entry to two.
    kart.config.Find("cups")->Add((*kart.config.Find("cups"))[0]);

    const SaveObject& data = Open().data();
    // New racers and tracks go to the end. States and upgrades are matched to racers by place, so
    // putting one in the middle would shift the others' entries.
    EXPECT_THAT(data.racerIds, ElementsAre("Bofflin", "Pip", "Zed", "Newcomer"));
    EXPECT_EQ(save->GetRacerState("Zed")->currState, State::Locked);  // from coming soon to the configured state
    EXPECT_EQ(save->GetRacerState("Pip")->currState, State::Locked);  // a locked racer stays locked
    EXPECT_EQ(save->RacerId(), "Bofflin");
    EXPECT_THAT(data.trackIds, ElementsAre("oval", "later", "hill", "dunes"));
    EXPECT_EQ(data.ghostRecords.size(), 4u);
    EXPECT_THAT(data.cupStars, ElementsAre(ElementsAre(0, 0), ElementsAre(0, 0), ElementsAre(0, 0)));

    // A racer that leaves the configuration keeps its entry.
    save->Save();
    // The newcomer leaves again, but its entry in the saved record stays, so four racers remain
    // where three are configured.
    engine::Json vehicles = engine::Json::Array();
    for (std::size_t i : {0, 1, 2}) vehicles.Add(Racer(i));
    kart.config.Set("vehicles", vehicles);
    EXPECT_EQ(Open().data().racerIds.size(), 4u);
}

TEST_F(Save, GivesARacerWhoLeftTheConfigurationsPlaceToAConfiguredOne) {
    Open().SetRacerId("Pip");
    save->Save();
    engine::Json vehicles = engine::Json::Array();
    // Leaves out Pip, the racer just saved as the player's choice.
    for (std::size_t i : {0, 2}) vehicles.Add(Racer(i));
    kart.config.Set("vehicles", vehicles);
    EXPECT_EQ(Open().RacerId(), "Zed");  // the racer of a later date comes first

    // The list now holds Bofflin and Zed, so place 1 is Zed. With a date in the past it loses its
    // precedence as the racer of a later date.
    Racer(1).Set("newDate", "01/01/2020");
    EXPECT_EQ(Open().RacerId(), "Bofflin");  // else the first saved racer that is still configured
    EXPECT_TRUE(kart.Build().GetDataVehicle(save->RacerId()));
}

TEST_F(Save, UnlocksRacersAndKeepsCupStarsInRange) {
    SaveManager& s = Open();
    // Unlocking sets only the next state; the current one stays locked until the change is carried
    // out.
    s.UnlockRacer("Pip");
    EXPECT_EQ(s.GetRacerState("Pip")->nextState, State::Unlocked);
    EXPECT_TRUE(s.RacerIsInState("Pip", State::Locked));
    // A racer on its way from one state to another is in neither list, so Pip is missing from the
    // locked and from the unlocked ones, although RacerIsInState still calls it locked.
    EXPECT_THAT(s.GetRacersInState(State::Locked), IsEmpty());
    EXPECT_THAT(s.GetRacersInState(State::Unlocked), ElementsAre("Bofflin"));
    EXPECT_EQ(s.GetRacerState("nobody"), nullptr);
    EXPECT_EQ(s.GetGhostData("nowhere"), nullptr);

    // The arguments are the cup, the difficulty and the stars. With one cup and three
    // difficulties, difficulty 3, cup -1 and cup 1 are out of range, and those calls change
    // nothing.
    s.RegisterCupClear(0, 2, 2);
    s.RegisterCupClear(0, 2, 1);  // a lower count replaces a higher one
    s.RegisterCupClear(0, 3, 2);
    s.RegisterCupClear(-1, 0, 2);
    s.RegisterCupClear(1, 0, 2);
    EXPECT_EQ(s.GetCupStars(0, 2), 1);
    EXPECT_EQ(s.GetCupStars(0, 3), 0);
    EXPECT_EQ(s.GetCupStars(-1, 0), 0);
    // Adds up the stars of one difficulty over its cups, here the single star left at difficulty
    // 2.
    EXPECT_EQ(s.GetTotalStars(2), 1);
    EXPECT_EQ(s.GetTotalStars(0), 0);
}

TEST(Upgrades, CountLevelsFromTheBoughtUpgrades) {
    // The levels fit a quarter of all upgrades, rounded down and at most 3: 2 + 1 + 1 + 0 gives 1,
    // 11 gives 2, and 20 still gives 3. The lowest stat is the first of equals, so {1, 0, 0, 2}
    // names the second.
    const struct {
        std::array<int, 4> counters;
        int level;
        bool maxed;
        Stat lowest;
    } cases[] = {
        {{0, 0, 0, 0}, 0, false, Stat::Accel},    {{1, 1, 1, 0}, 0, false, Stat::Weight},
        {{1, 0, 0, 2}, 0, false, Stat::MaxSpeed}, {{2, 1, 1, 0}, 1, false, Stat::Weight},
        {{3, 3, 3, 2}, 2, false, Stat::Weight},   {{3, 3, 3, 3}, 3, true, Stat::Accel},
        {{5, 5, 5, 5}, 3, true, Stat::Accel},
    };
    for (const auto& [counters, level, maxed, lowest] : cases) {
        const UpgradeData data{counters};
        EXPECT_EQ(data.Level(), level) << ::testing::PrintToString(counters);
        EXPECT_EQ(data.IsMaxed(), maxed) << ::testing::PrintToString(counters);
        EXPECT_EQ(data.GetLowestStat(), lowest) << ::testing::PrintToString(counters);
    }
}

}  // namespace
}  // namespace Zipwick
