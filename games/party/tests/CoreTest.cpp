/*
 * Exercises what the board and minigames rest on: character and bundle lookups, the records of an
 * edition, the save file, match and rush scoring, and trophies. Lookups read the shared global
 * state, so tests fill it first. Save tests let one SaveManager write _save_qel.dat and create a
 * second one to read it back, as a new launch would. Trophies keep their progress in the registers
 * of the save, and the last test runs a whole party end through ranking, banking and trophies.
 * Errors that a call should log are announced to engine.log before that call.
 */
#include <gmock/gmock.h>

#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/GameBundles.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SaveManager.h"
#include "games/party/screens/MatchEnd.h"
#include "games/party/tests/PartyFixture.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "testing/fixture/FullDisk.h"

namespace QEL {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PartyGlobal, GivesTheExtraGemsToTheFirstOfTheRichest) {
    // A tie goes to the lowest player index, as with 3, 5, 5, 1, where player 1 wins. If nobody
    // has a count above zero there is no winner and the result is -1.
    const struct {
        std::array<int, 4> counts;
        int winner;
    } cases[] = {{{3, 5, 5, 1}, 1}, {{0, 0, 0, 0}, -1}, {{0, 0, 0, 2}, 3}, {{3, 3, 1, 0}, 0}};
    for (const auto& [counts, winner] : cases) EXPECT_EQ(Global::GetExtraGemWinner(counts), winner);
}

TEST_F(PartyTest, ShowsTheLastRoundsByTheLengthOfTheParty) {
    // The limit grows with the length of the party: 10 rounds show it from 3 left, 5 rounds from 2
    // and 3 rounds from 1. The neighbouring rows with one more round left pin the edge.
    const struct {
        int turns, left;
        bool shown;
    } cases[] = {{10, 3, true}, {10, 4, false}, {5, 2, true}, {5, 3, false}, {4, 2, true}, {3, 1, true}, {3, 2, false}};
    for (const auto& [turns, left, shown] : cases) {
        global().turnsSelected = turns;
        global().currentGameTurns = left;
        EXPECT_EQ(Global::CheckIfShowLastsRounds(), shown) << turns << " rounds, " << left << " left";
    }
}

TEST_F(PartyTest, NamesCharactersAndFallsBackForOnesWithoutARecord) {
    EXPECT_EQ(Global::GetCharName(3), "oriel");
    EXPECT_EQ(Global::GetCharBundleName(2), "gameplay_ch_brisa_assets");
    EXPECT_EQ(Global::GetCharBoardPrefab(1), "Darva_board_prefab");
    EXPECT_EQ(Global::GetCharDiceMaterialName(4), "Fussbert_dice_mat");
    EXPECT_FLOAT_EQ(Global::GetCharBoardScaleFactor(4), 0.75f);
    EXPECT_FLOAT_EQ(Global::GetCharScalePercentage(1), 0.8f);

    // Ids count from 1 and records from 0, so id 20 is looked up at index 19. A missing record
    // falls back to the values of character 3, except for the minigame prefab, which has a default
    // of its own.
    engine.log.ExpectError("Character index not found in config data: 19");
    EXPECT_EQ(Global::GetCharName(20), "oriel");
    EXPECT_EQ(Global::GetCharMinigamePrefab(20), "Stickman");
    EXPECT_EQ(Global::GetCharDiceMaterialName(20), "Oriel_dice_mat");
    EXPECT_EQ(Global::GetPrefabStr(20), "Oriel_ui_prefab");
    EXPECT_EQ(Global::GetCharSize(20), 0);
    for (int id = 1; id <= 5; ++id) EXPECT_EQ(Global::GetCharScaleFactor(id, 4), 1.f);
}

TEST_F(PartyTest, NamesBundlesAfterTheMinigameTheBoardAndTheCharacters) {
    using namespace BundleKinds;
    using Pavo::AssetManager;
    // The profile is put to use before the global fields are filled, yet the names below reflect
    // those fields. They are therefore worked out when asked for and not when registered.
    Pavo::Profile profile = PavoProfile();
    GameBundles::NameCurrent(profile.bundles);
    Pavo::UseProfile(profile);
    global().minigameId = 4;
    global().boardSelected = 1;
    global().avatar = {2, 1, 3, 4};

    EXPECT_EQ(AssetManager::GetBundleName(GAME_ASSETS), "gameplay_mg_fishing_assets");
    EXPECT_EQ(AssetManager::GetBundleName(BOARD_SCENE), "gameplay_board_board_1_scene");
    EXPECT_EQ(GameBundles::GetMinigameBundle(GAME_SCENE, 17), "gameplay_mg_rollingballs_scene");
    // An id without a name still gives a bundle name, with nothing between the underscores, while
    // a kind that is not a minigame kind gives an empty string.
    EXPECT_EQ(GameBundles::GetMinigameBundle(GAME_SCENE, 18), "gameplay_mg__scene");
    EXPECT_EQ(GameBundles::GetMinigameBundle(BOARD_SCENE, 4), "");
    // The list follows the players, not the character ids: avatars 2, 1, 3, 4 give brisa first and
    // darva second.
    EXPECT_THAT(GameBundles::GetSelectedCharBundles(),
                ElementsAre("gameplay_ch_brisa_assets", "gameplay_ch_darva_assets", "gameplay_ch_oriel_assets",
                            "gameplay_ch_fussbert_assets"));

    global().boardSelected = 2;
    engine.log.ExpectError("Incorrect board ID provided: 2");
    EXPECT_EQ(AssetManager::GetBundleName(BOARD_ASSETS), "gameplay_board__assets");
}

TEST_F(PartyTest, GivesTheCharactersTheirDice) {
    // Both sets of faces add up to 21, so this character averages 3.5 like the ordinary die but
    // with a wider spread. Ids outside the five characters get the ordinary faces.
    EXPECT_THAT(Global::GetCharDiceParam(3), ElementsAre(0, 0, 0, 6, 7, 8));
    EXPECT_THAT(Global::GetCharDiceParam(16), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(Global::GetCharDiceParam(-1), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(PartyTest, KeepsOnlyTheRecordsOfTheRunningEdition) {
    EXPECT_EQ(Settings::instance()->zuviId, "qel");
    EXPECT_THAT(Settings::gameData().GetAvailableMinigameIds(), ElementsAre(1, 2, 3));
    EXPECT_EQ(global().TOTAL_MINIGAMES, 3);
    EXPECT_EQ(global().TOTAL_CHARACTERS, 5);
    EXPECT_EQ(VersionManager::instance()->GetClipId(), "_Rvj");

    // The first three launches came out together, so a second edition lacks all of them.
    Settings::Create(SmallConfig());
    // Settings are created afresh just before this, so the new edition is applied to reloaded
    // records and not to those of the edition before.
    VersionManager::Create(VersionManager::SECOND_LAUNCH);
    EXPECT_THAT(Settings::gameData().GetAvailableMinigameIds(), ElementsAre(1));

    EXPECT_FALSE(VersionManager::ValidateVersion("SIXTH"));
    EXPECT_TRUE(engine.log.Has("Unknown version: SIXTH"));

    engine.log.ExpectError("Board index not found in config data: ");
    // The index is checked at both ends: -1 lies before the first record and 1 just past the
    // single board. A miss logs an error and returns null, so callers have to test the pointer.
    EXPECT_EQ(Settings::gameData().GetBoardData(-1), nullptr);
    EXPECT_EQ(Settings::gameData().GetBoardData(1), nullptr);
}

// Adds nothing to the base fixture; it gives the save tests a suite name of their own.
class PartySave : public PartyTest {};

TEST_F(PartySave, StartsWithTheFreeCharactersUnlocked) {
    SaveManager& save = SaveManager::Create();
    EXPECT_EQ(save.data().dataVersion, 3);
    EXPECT_EQ(save.data().numLevelRegisters, 3);
    // Character n is stored in bit n - 1, so 0b1111 stands for characters 1 to 4.
    EXPECT_EQ(save.GetRegister(SaveManager::REG_CHARACTERS_UNLOCKEDv2), 0b1111);
    EXPECT_TRUE(engine::SaveFile::Exists("_save_qel.dat"));
    // Eleven global registers separated by bars come before the caret, the last being 15 for the
    // unlocked characters. After it follow the three levels, with a comma behind each value.
    EXPECT_EQ(save.data().GetStringData(), "0|0|0|0|0|0|0|0|0|0|15^0,|0,|0,");
    EXPECT_FALSE(save.IsCharacterUnlocked(0));
    EXPECT_FALSE(save.IsCharacterUnlocked(6));
    EXPECT_FALSE(save.IsCharacterUnlocked(5));
}

TEST_F(PartySave, KeepsGemsAndBitsAcrossLaunches) {
    SaveManager& save = SaveManager::Create();
    save.SetGems(3);
    // The saved total may go below zero, unlike the gems of a running party or rush: 3 - 5 gives
    // -2, and that value survives the reload.
    EXPECT_EQ(save.AddGems(-5), -2);
    save.SetCharacterUnlocked(5);
    // Each level holds a single register, so number 3 is refused and the call reports false. The
    // arguments are register, value, type and level.
    EXPECT_FALSE(save.SetRegister(3, 1, SaveManager::TypeLevel, 0));
    EXPECT_TRUE(save.SetRegister(0, 7, SaveManager::TypeLevel, 2));
    save.Save(false);

    SaveManager& again = SaveManager::Create();
    EXPECT_EQ(again.GetGems(), -2);
    EXPECT_TRUE(again.IsCharacterUnlocked(5));
    EXPECT_EQ(again.GetRegister(0, SaveManager::TypeLevel, 2), 7);

    again.SetAllCharactersUnlocked();
    EXPECT_EQ(again.GetRegister(SaveManager::REG_CHARACTERS_UNLOCKEDv2), 0b11111);
}

TEST_F(PartySave, ReadsTheNumbersFromTheText) {
    SaveObject record(3, 2);
    record.globalRegisters[7] = 40;
    // Packs the arrays into the text. Changing an array afterwards leaves the two at odds, 40 in
    // the text and 1 in the array, which shows which one loading follows.
    record.PrepareToSave();
    record.globalRegisters[7] = 1;  // The arrays in the file serve no reader.
    engine::SaveFile::WriteBinary("_save_qel.dat", record);
    EXPECT_EQ(SaveManager::Create().GetGems(), 40);

    // Without a caret the text is not taken over at all, so the 9 is lost. Fewer than eleven
    // registers are accepted, and empty fields count as zero: seven bars put the 5 into register
    // 7.
    const struct {
        const char* text;
        int gems;
    } texts[] = {{"0|0|0|0|0|0|0|9|0|0|0", 0}, {"0|0|0|0|0|0|0|12^0,|0,", 12}, {"|||||||5^", 5}};
    for (const auto& [text, gems] : texts) {
        SaveObject stored = engine::FromJson<SaveObject>(
            engine::Json{{"dataVersion", 3}, {"numLevelRegisters", 2}, {"m_strData", text}});
        EXPECT_EQ(stored.globalRegisters[7], gems) << text;
    }
}

TEST_F(PartySave, KeepsTheLastGoodFileWhenAWriteIsCutShort) {
    SaveManager& save = SaveManager::Create();
    save.SetGems(5);
    save.Save(false);
    save.SetGems(40);
    {
        // The inner block limits the full disk to this one save.
        rig::FullDisk full;
        engine.log.AllowError("");
        save.Save(true);
    }
    // Reads the file and not the manager, whose memory already holds 40. The 5 shows that a failed
    // write leaves the earlier file whole.
    EXPECT_EQ(SaveManager::Load("_save_qel.dat")->globalRegisters[SaveManager::REG_GEMS_SAVED], 5);
}

TEST_F(PartySave, SetsADamagedFileAsideAndStartsFresh) {
    engine::SaveFile::WriteBytes("_save_qel.dat", engine::AsBytes("not a save"));
    SaveManager& save = SaveManager::Create();
    EXPECT_TRUE(engine.log.Has("Saved data corrupted or out of date. Resetting."));
    EXPECT_EQ(save.GetGems(), 0);
    // The fresh record was also written back, so the next launch finds a readable file.
    EXPECT_EQ(SaveManager::Load("_save_qel.dat")->GetStringData(), save.data().GetStringData());

    // A text that does not parse makes the record unreadable too.
    SaveObject broken(3, 1);
    broken.globalRegisters[7] = 8;
    broken.PrepareToSave();
    engine::Json json = engine::ToJson(broken);
    // One bad field spoils the whole record. The arrays in this JSON still hold 8 gems, but they
    // are not used as a fallback, so the total is 0.
    json.Set("m_strData", "0|0|x^0,");
    engine::SaveFile::WriteBytes("_save_qel.dat", engine::AsBytes(json.Dump()));
    EXPECT_EQ(SaveManager::Create().GetGems(), 0);
}

// A well-formed save that claims millions of levels would load for seconds and be written back at megabytes.
TEST_F(PartySave, SetsASaveOfMoreLevelsThanTheGameHasAside) {
    SaveObject claiming(3, 0);
    claiming.globalRegisters[SaveManager::REG_GEMS_SAVED] = 8;
    claiming.PrepareToSave();
    // Set after the text is packed, so the text stays short and well formed and only the stated
    // number of levels is wrong.
    claiming.numLevelRegisters = 10'000'000;
    engine::SaveFile::WriteBinary("_save_qel.dat", claiming);
    // Has to be read before Create, which moves the file aside. The copy ending in .damaged is
    // then compared with it in full.
    const std::string written = engine::Files::ReadText(engine::SaveFile::PathOf("_save_qel.dat"));

    const SaveManager& save = SaveManager::Create();
    EXPECT_EQ(save.data().numLevelRegisters, 3);
    EXPECT_EQ(save.GetGems(), 0);
    EXPECT_EQ(engine::Files::ReadText(engine::SaveFile::PathOf("_save_qel.dat.damaged")), written);
    EXPECT_TRUE(engine.log.Has("10000000 levels, where the game has 3"));
}

TEST_F(PartyTest, ScoresAMatchIntoTotalsThatNeverDropBelowZero) {
    MatchManager& match = MatchManager::CreateNewInstance(4);
    const int winners[] = {0, 2};
    const int losers[] = {1};
    match.OnMinigameEnd(winners, losers);
    EXPECT_TRUE(match.IsMatchComplete());
    // Player 1 lost but stays at 0, and player 3 is in neither list and gains nothing. Index 7
    // does not exist and reads as 0. The points are back at 0 because the match has already been
    // counted into the totals.
    for (const auto& [player, total] : {std::pair{0, 1}, {1, 0}, {2, 1}, {3, 0}, {7, 0}}) {
        EXPECT_EQ(match.GetPlayerTotals(player), total) << player;
        EXPECT_EQ(match.GetPlayerPoints(player), 0);
    }
}

TEST_F(PartyTest, StartsARushByRoundsOrFinishesItAtOnce) {
    global().conditionSelected = Global::WIN_COND_TURNS;
    global().turnsSelected = 5;
    FreeModeManager& rush = FreeModeManager::Create(4);
    EXPECT_EQ(global().currentGameTurns, 5);
    EXPECT_EQ(FreeModeManager::instance(), &rush);
    rush.AddGems(0, 3);
    // Takes away more than the player has: 3 - 10 stops at 0.
    rush.AddGems(0, -10);
    EXPECT_EQ(rush.GetGems(0), 0);

    // With one round left, Create finishes the rush instead of starting it: the counter becomes -1
    // and instance() is null. Code that calls Create must therefore look at instance() before
    // going on.
    global().currentGameTurns = 1;
    engine.log.AllowError("");
    FreeModeManager::Create(4);
    EXPECT_EQ(global().currentGameTurns, -1);
    EXPECT_EQ(FreeModeManager::instance(), nullptr);
}

class PartyAchievements : public PartyTest {
protected:
    PartyAchievements() : save(SaveManager::Create()), trophies(Achievements::Create(save)) {}
    // Members are initialised in the order they are declared, so save has to stand before
    // trophies, whose creation uses it.
    SaveManager& save;
    Achievements& trophies;
};

TEST_F(PartyAchievements, EarnsEachTrophyOnceAndSavesIt) {
    EXPECT_THAT(trophies.RegisterEvent(Achievements::COMPLETE_MATCH_PARTYMODE, 1), ElementsAre(0));
    // The result lists only trophies earned by this very call, so repeating an event gives an
    // empty list.
    EXPECT_THAT(trophies.RegisterEvent(Achievements::COMPLETE_MATCH_PARTYMODE, 1), IsEmpty());
    EXPECT_THAT(trophies.RegisterEvent(Achievements::COMPLETE_MATCH_PARTYMODE, 2), ElementsAre(4));
    EXPECT_FALSE(save.isDirty());
    // Trophy n is bit n of the register: 0 and 4 give 0b10001. It is already in the file although
    // the test never calls Save.
    EXPECT_EQ(SaveManager::Load("_save_qel.dat")->globalRegisters[SaveManager::REG_ACHIEVEMENTS], 0b10001);

    // Three minigames in this edition; one played twice counts once.
    for (int id : {1, 1, 3}) EXPECT_THAT(trophies.RegisterEvent(Achievements::MINIGAME_PLAYED, id), IsEmpty());
    EXPECT_THAT(trophies.RegisterEvent(Achievements::MINIGAME_PLAYED, 2), ElementsAre(3));
    EXPECT_EQ(save.GetRegister(SaveManager::REG_MINIGAMES_PLAYED), 0b111);

    // Kind 0 does not count towards the five; otherwise kind 4 would already be the fifth one
    // used.
    EXPECT_THAT(trophies.RegisterEvent(Achievements::POWERUP_USED, 0), IsEmpty());
    for (int kind = 1; kind < 5; ++kind)
        EXPECT_THAT(trophies.RegisterEvent(Achievements::POWERUP_USED, kind), IsEmpty());
    EXPECT_THAT(trophies.RegisterEvent(Achievements::POWERUP_USED, 5), ElementsAre(5));

    trophies.OnCheatCompleted(false);
    EXPECT_TRUE(trophies.IsEarned(1));
    EXPECT_FALSE(trophies.IsEarned(2));
}

TEST_F(PartyAchievements, BanksTheHumansGemsAndTellsTheTrophiesAtTheEndOfAParty) {
    global().modeSelected = Global::GAMEMODE_PARTY_MODE;
    global().numHumans = 1;
    global().boardSelected = 1;
    global().avatar = {2, 1, 3, 4};
    PartyBoard::PartyModeManager& party = PartyBoard::PartyModeManager::Create(4);
    // Players 0 and 1 tie at 9, and the ranking puts the lower index first. With one human, only
    // the 9 gems of player 0 are banked, not those of the computers.
    for (const auto& [player, gems] : {std::pair{0, 9}, {1, 9}, {2, 5}, {3, 2}}) party.AddGems(player, gems);

    const MatchEnd end = FinishMatch();
    EXPECT_THAT(end.ranking, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(end.bankedGems, 9);
    // The first party, won by a human on the edition's only board, with 9 gems and character 2.
    EXPECT_THAT(end.trophies,
                ElementsAre(Achievements::COMPLETE_FIRST_PARTYMODE, Achievements::WIN_MATCH_PARTYBOARD_TROPHY,
                            Achievements::WIN_MATCH_GEMS, Achievements::WIN_MATCH_ALL_CHARACTERS));

    // Creating the manager again reads the file, so this proves that finishing the match saved its
    // results. Player 0 won with character 2, which is bit 1 and therefore 0b10.
    SaveManager& again = SaveManager::Create();
    EXPECT_EQ(again.GetGems(), 9);
    EXPECT_EQ(again.GetRegister(SaveManager::REG_CHARACTERS_WINNERS), 0b10);
}

}  // namespace
}  // namespace QEL
