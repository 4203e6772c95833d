#include <gmock/gmock.h>

#include "games/party/board/AvatarWalk.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/board/RouletteWheel.h"
#include "games/party/core/CountdownSounds.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/screens/AwardsChoice.h"
#include "games/party/screens/RouletteContent.h"
#include "games/party/screens/Scoreboard.h"
#include "games/party/screens/TurnOrder.h"
#include "games/party/tests/PartyFixture.h"

namespace QEL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PartyWalk, ArrivesAtItsTargetWhateverTheFrameLength) {
    for (const float dt : {16.f, 40.f, 50.f, 170.f}) {
        const engine::Vec3 target{1, 0.25f, 0};
        engine::Vec3 position{0, 0.25f, 0};
        engine::Vec3 direction{};  // From rest.
        position = PartyBoard::StraightStep(position, target, direction, 5, dt).position;
        EXPECT_EQ(position, (engine::Vec3{0, 0.25f, 0})) << "a walk from rest waits a frame";
        direction = target - position;
        int frames = 0;
        while ((target - position).Length() > PartyBoard::kArrivalDistance && frames++ < 100) {
            const PartyBoard::WalkStep step = PartyBoard::StraightStep(position, target, direction, 5, dt);
            position = step.position;
            direction = step.direction;
        }
        EXPECT_LT(frames, 100) << dt << " ms frames";
    }
    // A step that falls short keeps going at its speed.
    const PartyBoard::WalkStep step = PartyBoard::StraightStep({0, 0, 0}, {0, 0, 3}, {0, 0, 3}, 5, 100);
    EXPECT_EQ(step.position, (engine::Vec3{0, 0, 0.5f}));
    EXPECT_EQ(step.direction, (engine::Vec3{0, 0, 2.5f}));
}

TEST(PartyCountdown, BeepsOnceAsEachFrameIsEntered) {
    CountdownSounds sounds;
    std::vector<int> played;
    for (const int frame : {1, 19, 20, 20, 20, 39, 40, 41, 60, 60, 80, 100, 100}) {
        if (const std::optional<int> sound = sounds.OnFrame(frame)) played.push_back(*sound);
    }
    EXPECT_THAT(played, ElementsAre(SoundDemo::HANDLE_SND_GAMEPLAY_1, SoundDemo::HANDLE_SND_GAMEPLAY_1,
                                    SoundDemo::HANDLE_SND_GAMEPLAY_2, SoundDemo::HANDLE_SND_GAMEPLAY_3,
                                    SoundDemo::HANDLE_SND_GAMEPLAY_START));
}

TEST(PartySounds, NumbersEverySoundInTheOrderOfTheList) {
    EXPECT_EQ(SoundDemo::HANDLE_MUS_TITLECARD, 0);
    EXPECT_EQ(SoundDemo::HANDLE_SND_GAMEPLAY_1, 6);
    EXPECT_EQ(SoundDemo::HANDLE_MUS_BOARD_QUARRYVALE, 166);
    EXPECT_EQ(SoundDemo::kSoundCount, 176);
    EXPECT_EQ(SoundDemo::BoardMusic(1), SoundDemo::HANDLE_MUS_BOARD_TOBBIN);
    EXPECT_EQ(SoundDemo::BoardMusic(5), SoundDemo::HANDLE_MUS_BOARD_VALORIAN);
    EXPECT_EQ(SoundDemo::BoardMusic(9), -1);
}

TEST_F(PartyTest, PlaysVoiceLinesByChanceAndSofterForComputers) {
    global().avatar = {1, 2, 3, Global::CHAR_BOFFLIN};
    global().numHumans = 1;
    EXPECT_EQ(SoundDemo::VoiceName(0, SoundDemo::EVENT_VO_HIT, 3), "vo_darva_hit");
    engine.log.ExpectError("Character index not found in config data: 8");  // This edition lacks the character.
    EXPECT_EQ(SoundDemo::VoiceName(3, SoundDemo::EVENT_VO_HIT, 3), "vo_oriel_hit2");
    EXPECT_EQ(SoundDemo::VoiceName(3, SoundDemo::EVENT_VO_HIT, 4), "vo_oriel_hit");
    EXPECT_EQ(SoundDemo::ActionChance(4), 1.f);
    EXPECT_EQ(SoundDemo::ActionChance(1), 0.25f);
    EXPECT_EQ(SoundDemo::ActionChance(17), 0.15f);
    EXPECT_EQ(SoundDemo::Volume(2, SoundDemo::EVENT_VO_HIT, 17), 0.5f);
    EXPECT_EQ(SoundDemo::Volume(0, SoundDemo::EVENT_VO_HIT, 17), 1.f);
    EXPECT_EQ(SoundDemo::Volume(2, SoundDemo::EVENT_VO_WIN, 17), 1.f);
}

TEST(PartyWheel, PicksAQuarterByItsAngle) {
    const struct {
        float angle;
        int option;
    } cases[] = {{0, 0}, {44.9f, 0}, {45, 1}, {134.9f, 1}, {135, 2}, {225, 3}, {314.9f, 3}, {315, 0}, {359.9f, 0}};
    for (const auto& [angle, option] : cases)
        EXPECT_EQ(PartyBoard::RouletteWheel::OptionForAngle(angle), option) << angle;
    EXPECT_EQ(PartyBoard::RouletteWheel::NameOf(8), "Kayak");
    EXPECT_EQ(PartyBoard::RouletteWheel::NameOf(11), "");
}

TEST_F(PartyTest, SpinsTheWheelAndReportsItsAngleOnce) {
    PartyBoard::RouletteWheel wheel;
    std::vector<float> reports;
    wheel.StartSpinning([&](float angle) { reports.push_back(angle); });
    float seconds = 0, fastest = 0, stoppedAt = -1;
    while (seconds < 20) {
        wheel.GameUpdate(20);
        seconds += 0.02f;
        fastest = std::max(fastest, wheel.speed());
        if (!wheel.spinning() && stoppedAt < 0) stoppedAt = seconds;
    }
    ASSERT_THAT(reports, testing::SizeIs(1));
    EXPECT_EQ(reports[0], wheel.angle());
    EXPECT_LE(fastest, 1000.f);
    // 2 s of waiting, 3 to 5 s speeding up, then speed / 150 s of coasting.
    EXPECT_GE(stoppedAt, 2 + 3 + 900.f / 150 - 0.1f);
    EXPECT_LE(stoppedAt, 2 + 5 + 1000.f / 150 + 0.1f);
}

TEST_F(PartyTest, OffersEveryMinigameOnceBeforeAnyComesAgain) {
    global().lastMinigamePlayed = 3;
    std::vector<int> drawn;
    for (int draw = 0; draw < 4; ++draw) drawn.push_back(DrawNextMinigame({1, 2, 3, 4, 5}));
    std::vector<int> sorted = drawn;
    std::ranges::sort(sorted);
    EXPECT_THAT(sorted, ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(*global().minigamesToPlay, IsEmpty());
    // The refill leaves out the one just played.
    EXPECT_NE(DrawNextMinigame({1, 2, 3, 4, 5}), drawn.back());
}

TEST_F(PartyTest, LandsTheNameRouletteOnceOnTheDrawnMinigame) {
    RouletteContent content({1, 2, 3, 4, 5, 6, 7});
    int landings = 0;
    float elapsed = 0;
    for (int frame = 0; frame < 120; ++frame) {
        landings += content.Update(1000.f / 60) ? 1 : 0;
        if (content.isRunning()) elapsed += 1000.f / 60;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_NEAR(elapsed, 900, 17);
    EXPECT_EQ(content.Shown().id, content.chosenId());
    EXPECT_EQ(global().lastMinigamePlayed, content.chosenId());

    global().minigamesToPlay.reset();
    RouletteContent tapped({1, 2, 3});
    tapped.Update(16);
    tapped.ForceStop();
    EXPECT_TRUE(tapped.Update(16));
    EXPECT_EQ(tapped.Shown().id, tapped.chosenId());
}

TEST(PartyAwards, GivesEachPlayerOneAwardAndLeavesOutTheUnearned) {
    const struct {
        std::array<int, 4> master, impress, persistent;
        std::vector<int> winners;
    } cases[] = {
        {{3, 3, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0}},
        {{1, 0, 0, 0}, {4, 2, 0, 0}, {0, 0, 0, 0}, {0, 1}},  // The master's surprises pass to the next best.
        {{1, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {0}},     // Nobody else earned one.
        {{0, 0, 0, 0}, {0, 2, 0, 0}, {0, 3, 1, 0}, {1, 2}},  // No minigame won: no master.
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
    };
    for (auto [master, impress, persistent, winners] : cases) {
        std::vector<int> got;
        for (const Award& award : ChooseAwards(master, impress, persistent, {10, 12, 8})) got.push_back(award.winner);
        EXPECT_EQ(got, winners);
    }
    std::array<int, 4> master{0, 0, 2, 0}, impress{0, 1, 0, 0}, persistent{0, 0, 0, 1};
    const std::vector<Award> awards = ChooseAwards(master, impress, persistent, {10, 12, 8});
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].gems, 10);
    EXPECT_EQ(awards[1].award, 2);
    EXPECT_EQ(awards[2].gems, 8);
}

TEST(PartyWinner, RanksByGemsWithTiesToTheLowerPlayer) {
    EXPECT_THAT(RankByGems({5, 9, 9, 0}), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(RankByGems({0, 0, 0, 0}), ElementsAre(0, 1, 2, 3));
}

TEST(PartyResults, GivesGemsByPlaceWithEqualScoresSharing) {
    EXPECT_THAT(PlaceGems(false), testing::ElementsAre(15, 10, 5, 3));
    EXPECT_THAT(PlaceGems(true), testing::ElementsAre(23, 15, 8, 5));

    const Scoreboard scored =
        CalculateScoreboard({1, 2}, std::vector{3, 7, 0}, std::vector{3, 7, 7, 0}, std::nullopt, false);
    EXPECT_THAT(scored.places, testing::ElementsAre(1, 0, 0, 2));
    EXPECT_THAT(scored.gems, testing::ElementsAre(10, 15, 15, 5));
    EXPECT_THAT(scored.order, testing::ElementsAre(1, 2, 0, 3));

    const Scoreboard winnersOnly = CalculateScoreboard({2}, std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_THAT(winnersOnly.gems, testing::ElementsAre(10, 5, 15, 3));
    EXPECT_THAT(winnersOnly.order, testing::ElementsAre(2, 0, 1, 3));

    // Knocked out players are placed by the order they went, the last one out first.
    const Scoreboard knocked =
        CalculateScoreboard({0}, std::vector{3, 0}, std::vector{3, 0, 0, 0}, std::vector{2, 1, 3}, false);
    EXPECT_THAT(knocked.places, testing::ElementsAre(0, 2, 3, 1));

    // Nobody won: everybody in slot order, and no award counter moves.
    EXPECT_THAT(CalculateScoreboard({}, std::nullopt, std::nullopt, std::nullopt, true).gems,
                testing::ElementsAre(23, 15, 8, 5));
}

TEST_F(PartyTest, PaysTheResultsIntoTheParty) {
    MatchManager::CreateNewInstance(4);
    PartyBoard::PartyModeManager& party = PartyBoard::PartyModeManager::Create(4);
    party.AddGems(3, 4);
    global().modeSelected = Global::GAMEMODE_PARTY_MODE;
    const Scoreboard board = CalculateScoreboard({3}, std::nullopt, std::nullopt, std::nullopt, false);
    EXPECT_THAT(PayResults(board, {3}), testing::ElementsAre(10, 5, 3, 19));
    EXPECT_EQ(MatchManager::instance()->GetPlayerTotals(3), 15);
    EXPECT_THAT(global().minigameMaster, testing::ElementsAre(0, 0, 0, 1));

    PayResults(CalculateScoreboard({}, std::nullopt, std::nullopt, std::nullopt, false), {});
    EXPECT_THAT(global().minigameMaster, testing::ElementsAre(0, 0, 0, 1));  // Nobody won: no award counted.

    global().modeSelected = Global::GAMEMODE_MINIGAMES_MODE;
    EXPECT_THAT(PayResults(board, {3}), testing::ElementsAre(10, 5, 3, 15));
    EXPECT_EQ(party.GetGems(3), 22);  // Free play pays nothing in.
}

TEST_F(PartyTest, EndsAPartyOrRushByRoundsOrGems) {
    global().conditionSelected = Global::WIN_COND_TURNS;
    global().currentGameTurns = 1;
    EXPECT_FALSE(IsMatchOver(false, {}));
    global().currentGameTurns = 0;
    EXPECT_TRUE(IsMatchOver(false, {}));
    EXPECT_EQ(global().currentGameTurns, -1);

    global().turnsSelected = global().currentGameTurns = 2;  // As the rush's start sets it.
    EXPECT_FALSE(IsMatchOver(true, {}));
    EXPECT_TRUE(IsMatchOver(true, {}));

    global().conditionSelected = Global::WIN_COND_GEMS;
    global().gemsSelected = 12;
    EXPECT_FALSE(IsMatchOver(false, {11, 0, 3, 0}));
    EXPECT_TRUE(IsMatchOver(true, {0, 12, 0, 0}));
}

TEST_F(PartyTest, DrawsATurnOrderWithoutTies) {
    std::set<std::array<int, 4>> orders;
    for (int draw = 0; draw < 20; ++draw) {
        const TurnOrder drawn = TurnOrder::Draw();
        EXPECT_EQ(std::set<int>(drawn.numbers.begin(), drawn.numbers.end()).size(), 4u);
        for (int k = 0; k + 1 < 4; ++k) {
            EXPECT_GT(drawn.numbers[static_cast<std::size_t>(drawn.order[static_cast<std::size_t>(k)])],
                      drawn.numbers[static_cast<std::size_t>(drawn.order[static_cast<std::size_t>(k + 1)])]);
        }
        orders.insert(drawn.order);
    }
    EXPECT_GT(orders.size(), 1u);
}

}  // namespace
}  // namespace QEL
