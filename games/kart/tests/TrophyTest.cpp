/*
 * Checks when trophies and racers are earned, and in which order the game announces them.
 * TrophyManager is used through static calls that are handed neither settings nor save, so the
 * fixture sets up both before each test and frees them afterwards. The tests feed it points,
 * deeds, stars and coins, then ask what can be unlocked. Unlocks are also read back from the save
 * file, to show that they were written and not just held in memory.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/tests/KartConfig.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Trophy = TrophyManager::Trophy;
using Kind = TrophyManager::Announcement::Kind;
using State = DataVehicle::State;

/// Three racers whom coins unlock ("Bofflin", the first configured one, among them), at 1000 coins each, and two
/// cups.
class Trophies : public ::testing::Test {
protected:
    // Builds the configuration first, then Settings from it, then the save from the settings'
    // data; each step needs the one before, so changes to the JSON belong above Settings::Create.
    Trophies() {
        Pavo::UseProfile(Zipwick::PavoProfile());
        engine::Json vehicles = engine::Json::Array();
        for (engine::Json racer : kart.config.At("vehicles").items()) {
            if (racer.At("vehicleId").AsString() == "Bofflin") racer.Set("state", static_cast<int>(State::Locked));
            vehicles.Add(std::move(racer));
        }
        // The third racer is a copy of the second under its own id, so that it has every field a
        // racer needs. Its entry in "upgrades" is copied in the same way below.
        engine::Json kit = vehicles[1];
        kit.Set("vehicleId", "Kit");
        kit.Set("version", "");
        vehicles.Add(std::move(kit));
        kart.config.Set("vehicles", std::move(vehicles));
        engine::Json& upgrades = *kart.config.Find("upgrades");
        engine::Json costs = upgrades[1];
        costs.Set("vehicleId", "Kit");
        upgrades.Add(costs);
        // The price of a racer, which the unlock tests count in thousands.
        kart.config.Find("vehicleCommon")->Set("gemsToUnlock", 1000);
        // A second cup, copied from the first, makes the best result at one difficulty six stars
        // instead of three.
        kart.config.Find("cups")->Add((*kart.config.Find("cups"))[0]);
        Settings::Create(kart.config, kart.ai, {});
        save.emplace(Settings::data(), "MockUser");
        save->SetTotalCoins(0);
    }
    ~Trophies() override {
        // Freed in the reverse order of creation, since the save was made from the data of
        // Settings.
        save->Free();
        Settings::instance()->Free();
    }
    // Reduces a plan to its kinds, so that a test can compare the whole order at once and look at
    // the details of single steps afterwards.
    static std::vector<Kind> Kinds(const std::vector<TrophyManager::Announcement>& plan) {
        std::vector<Kind> kinds;
        for (const auto& step : plan) kinds.push_back(step.kind);
        return kinds;
    }

    // Declared first, so the engine is built before the configuration and the save and is
    // destroyed after them.
    rig::TestEngine test;
    testing::KartConfig kart;
    std::optional<SaveManager> save;
};

// The threshold is inclusive: 299 points are too few and 300 are enough. Once unlocked, the trophy
// no longer reports as earnable, although the points are still there; this keeps it from being
// awarded twice.
TEST_F(Trophies, EarnTheFirstRaceWithThreeHundredCupPoints) {
    TrophyManager::cupPoints() = 299;
    EXPECT_FALSE(TrophyManager::CheckUnlock(Trophy::FirstRace));
    TrophyManager::cupPoints() = 300;
    EXPECT_TRUE(TrophyManager::CheckUnlock(Trophy::FirstRace));
    TrophyManager::UnlockTrophy(Trophy::FirstRace);
    EXPECT_FALSE(TrophyManager::CheckUnlock(Trophy::FirstRace));
    EXPECT_EQ(SaveManager::Load("MockUser_zpw.sav")->trophies[0], 1);
    EXPECT_FALSE(TrophyManager::CheckUnlock(static_cast<Trophy>(7)));
}

// The fiftieth hit earns the trophy, not the forty-ninth, and twenty boosts are enough for the
// other one.
TEST_F(Trophies, CountDeedsAndStars) {
    for (int i = 0; i < 49; ++i) TrophyManager::OnVehicleHit();
    EXPECT_FALSE(TrophyManager::CheckUnlock(Trophy::HitHard));
    TrophyManager::OnVehicleHit();
    EXPECT_TRUE(TrophyManager::CheckUnlock(Trophy::HitHard));
    for (int i = 0; i < 20; ++i) TrophyManager::OnTurboBoost();
    EXPECT_TRUE(TrophyManager::CheckUnlock(Trophy::Booster));

    save->RegisterCupClear(0, 0, 3);
    // The first cup now has six stars over two difficulties, but only three of them at hard, so
    // the total alone does not earn the trophy.
    save->RegisterCupClear(0, 2, 3);
    EXPECT_FALSE(TrophyManager::CheckUnlock(Trophy::Legend));
    save->RegisterCupClear(1, 2, 3);  // six stars at hard, for two cups
    EXPECT_TRUE(TrophyManager::CheckUnlock(Trophy::Legend));
}

TEST_F(Trophies, UnlockOneRacerForEachThousandCoinsBofflinFirst) {
    save->SetTotalCoins(999);
    EXPECT_EQ(TrophyManager::UnlockCharacter(), "");
    save->SetTotalCoins(1000);
    EXPECT_EQ(TrophyManager::UnlockCharacter(), "Bofflin");
    EXPECT_EQ(TrophyManager::UnlockCharacter(), "");  // one a thousand
    EXPECT_EQ(SaveManager::Load("MockUser_zpw.sav")->racerStates[0].nextState, State::Unlocked);

    // The total is compared with the number of racers already unlocked: 2500 pays for two, Bofflin
    // is one of them, and one more is due.
    save->SetTotalCoins(2500);
    const std::string second = TrophyManager::UnlockCharacter();
    // Which of the remaining racers comes next is left open, so either is accepted.
    EXPECT_TRUE(second == "Pip" || second == "Kit") << second;
    EXPECT_EQ(TrophyManager::UnlockCharacter(), "");  // 2500 pays for two
}

TEST_F(Trophies, AnnounceEachTrophyOnceThenTheRacerThenTheButtons) {
    // With nothing earned, the plan still holds its closing step.
    EXPECT_THAT(Kinds(TrophyManager::PlanAnnouncements()), ElementsAre(Kind::Reveal));

    // The last locked racer's unlock earns every racer, once.
    for (const char* id : {"Pip", "Bofflin"}) {
        RacerState& state = *save->GetRacerState(id);
        // Both states are set, so that these two count as unlocked now and not as waiting; only
        // Kit is left.
        state.currState = state.nextState = State::Unlocked;
    }
    // Pays for three racers with two unlocked, so exactly one unlock is due.
    save->SetTotalCoins(3000);
    for (int i = 0; i < 50; ++i) TrophyManager::OnVehicleHit();
    for (int i = 0; i < 20; ++i) TrophyManager::OnTurboBoost();
    const auto plan = TrophyManager::PlanAnnouncements();
    // The trophy for all racers stands behind the racer because that unlock is what earns it. The
    // two for deeds were earned before the plan was made and come first.
    EXPECT_THAT(Kinds(plan), ElementsAre(Kind::Trophy, Kind::Trophy, Kind::Racer, Kind::Trophy, Kind::Reveal));
    EXPECT_EQ(plan[0].trophy, Trophy::HitHard);
    EXPECT_EQ(plan[1].trophy, Trophy::Booster);
    EXPECT_EQ(plan[3].trophy, Trophy::AllRacers);
    EXPECT_EQ(plan[2].racerGuiId, Settings::data().GetDataVehicle("Kit")->guiId);
    EXPECT_EQ(plan[0].delayMs, 300);
    EXPECT_EQ(plan.back().delayMs, 0);

    // Earnable before the sequence, it is still announced only once.
    const auto again = TrophyManager::PlanAnnouncements();
    // The kind is compared as well, because a step of any kind has a trophy member.
    EXPECT_EQ(std::ranges::count_if(
                  again, [](const auto& s) { return s.trophy == Trophy::AllRacers && s.kind == Kind::Trophy; }),
              1);
    EXPECT_THAT(TrophyManager::GetTrophiesUnlocked(), Not(IsEmpty()));
}

}  // namespace
}  // namespace Zipwick
