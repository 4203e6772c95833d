#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <tuple>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/app/AssetLoader.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/screens/UIScreen.h"
#include "games/lanedefence/skills/SkillData.h"
#include "platform/core/Json.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneReader.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

using engine::StoredSettings;

struct Progress : testing::Test, rig::TestEngine {};

struct MapControls : testing::Test, rig::TestEngine {
    MapControls() : TestEngine({Register}) {}
};

constexpr int kLastLevel = 10;

// The map offers the very first level until a level beyond the first is won and, when it is only for the first play,
// until it has been played once: only a stored 1 counts as not yet played.
TEST_F(MapControls, OfferTheFirstLevelUntilItHasBeenPlayed) {
    const struct {
        int progress;
        bool onlyFirstPlay;
        int storedFirstPlay;  // -1: nothing stored
        bool stays;
    } cases[] = {{1, true, -1, true}, {2, false, -1, false}, {1, true, 0, false},
                 {1, false, 0, true}, {1, true, 5, false},   {1, true, 1, true}};
    for (auto [progress, onlyFirstPlay, storedFirstPlay, stays] : cases) {
        const std::string key = StoredProgress::Key("isFirstPlay");
        StoredSettings::Delete(key);
        if (storedFirstPlay >= 0) StoredSettings::SetInt(key, storedFirstPlay);
        const auto made = Load(engine::Json::Parse(fmt::format(R"({{"objects": [
          {{"name": "Keeper", "components": [{{"type": "Wobbletons.GameData", "_testMode": true,
                                              "_testProgress": {}}}]}},
          {{"name": "Offer", "components": [{{"type": "Wobbletons.FirstPlay", "_isOnlyFirstPlay": {}}}]}}]}})",
                                                               progress, onlyFirstPlay)));
        Step();
        EXPECT_EQ(bool(made.at(1)), stays) << progress << " " << onlyFirstPlay << " " << storedFirstPlay;
        for (const engine::Ref<engine::SceneObject>& object : made)
            if (object) engine::DestroyNow(*object);
    }
}

// The hidden cheat toggles at one press more than its count, and starts again; only a stored 1 reads as on, and the
// button writes any other value back as 0, while a testers' marker goes only at a stored 0.
TEST_F(MapControls, ToggleTheCheatAtOneMorePressThanItsCount) {
    const std::string key = StoredProgress::Key("CHEAT");
    StoredSettings::SetInt(key, 5);
    engine::SceneObject& corner = engine::SceneObject::Create("Corner");
    corner.AddComponent<CheatMarker>();
    Step();
    EXPECT_TRUE(corner.activeSelf()) << "a stored 5 is no 0";

    engine::SceneObject& title = engine::SceneObject::Create("Title");
    UICheatButton& cheat = title.AddComponent<UICheatButton>();
    cheat._cheatText = title.AddComponent<engine::Text>();
    Step();
    EXPECT_EQ(cheat._cheatText->text, "Cheat OFF");
    EXPECT_EQ(StoredSettings::GetInt(key), 0);
    for (const auto& [presses, shown, stored] :
         {std::tuple{4, "Cheat OFF", 0}, {1, "Cheat ON", 1}, {4, "Cheat ON", 1}, {1, "Cheat OFF", 0}}) {
        for (int press = 0; press < presses; ++press) cheat.OnPress();
        EXPECT_EQ(cheat._cheatText->text, shown);
        EXPECT_EQ(StoredSettings::GetInt(key), stored);
    }
}

TEST_F(Progress, RaisesTheBestResultAndTheProgressOnly) {
    const struct {
        const char* level;
        int number, result;
        int best, progress;
    } steps[] = {
        {"Level 3", 3, 2, 2, 3},   // a first win
        {"Level 3", 3, 1, 2, 3},   // a worse one changes nothing
        {"Level 2", 2, 3, 3, 3},   // an earlier level keeps the progress
        {"Level 4", 4, -1, 0, 3},  // a loss writes nothing
    };
    for (const auto& step : steps) {
        StoredProgress::SaveScore(step.level, step.number, step.result);
        EXPECT_EQ(StoredProgress::LoadScore(step.level), step.best) << step.level << " with " << step.result;
        EXPECT_EQ(StoredProgress::LoadProgress(kLastLevel), step.progress) << step.level << " with " << step.result;
    }
    EXPECT_FALSE(StoredSettings::Has(StoredProgress::Key("Level 4")));
    EXPECT_TRUE(StoredProgress::IsGameComplete(3));
    EXPECT_FALSE(StoredProgress::IsGameComplete(4));
}

TEST_F(Progress, AProgressBeyondTheLastLevelIsKeptAsideAndReadsAsNone) {
    for (const int stored : {kLastLevel + 1, 1'000'000, -1}) {
        StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), stored);
        EXPECT_EQ(StoredProgress::LoadProgress(kLastLevel), 0) << stored;
        EXPECT_EQ(StoredSettings::GetInt(StoredProgress::Key("LevelProgress.damaged")), stored);
        StoredSettings::DeleteAll();
    }
}

TEST_F(Progress, IsOnDiskAsSoonAsALevelIsWon) {
    StoredProgress::SaveScore("Level 1", 1, 3);
    // Read from the file itself, as a killed app would leave it.
    const auto ints =
        engine::Json::Parse(engine::Files::ReadText(engine::SaveFile::PathOf("settings.json"))).At("ints");
    EXPECT_EQ(ints.At("WobbletonSprigsS2.LevelProgress").AsInt(), 1);
    EXPECT_EQ(ints.At("WobbletonSprigsS2.Level 1").AsInt(), 3);
}

TEST_F(Progress, ErasesOnlyThisGamesKeys) {
    StoredProgress::SaveScore("Level 1", 1, 3);
    StoredSettings::SetInt(StoredProgress::Key("Audio"), 0);
    StoredSettings::SetInt("OtherGame.LevelProgress", 7);
    StoredSettings::SetString("WobbletonSprigs.Team", "123");  // another game whose prefix starts alike

    StoredProgress::EraseAll();
    Restart();
    EXPECT_EQ(StoredProgress::LoadProgress(kLastLevel), 0);
    EXPECT_FALSE(StoredSettings::Has(StoredProgress::Key("Level 1")));
    EXPECT_FALSE(StoredSettings::Has(StoredProgress::Key("Audio")));
    EXPECT_EQ(StoredSettings::GetInt("OtherGame.LevelProgress"), 7);
    EXPECT_EQ(StoredSettings::GetString("WobbletonSprigs.Team"), "123");
}

TEST_F(Progress, TheKeeperCountsTheGameCompleteByTheStoreAndBeginsEveryRunAfresh) {
    StoredProgress::SaveScore("Level 1", 1, 3);
    StoredSettings::SetInt(StoredProgress::Key("FirstTimeRun"), 1);  // left by an earlier run
    StoredSettings::SetInt(StoredProgress::Key("IntroPlayed"), 1);

    GameData& data = engine::SceneObject::Create("Controller").AddComponent<GameData>();
    EXPECT_TRUE(data.isFirstTimeRun());
    EXPECT_FALSE(data.hasPlayedIntro());

    data._lastLevel = 2;
    data._testMode = true;
    data._testProgress = 5;  // the test progress moves the readers, not the end of the saga
    EXPECT_EQ(data.progress(), 5);
    EXPECT_FALSE(data.isGameComplete());
    StoredProgress::SaveScore("Level 2", 2, 1);
    EXPECT_TRUE(data.isGameComplete());
}

// The team is kept as the heroes' one-letter ids in place order, and read back in stored order.
TEST_F(Progress, KeepsTheTeamAsItsHeroesLetters) {
    CharacterLoadoutData& loadout = engine::SceneObject::Create("Selection").AddComponent<CharacterLoadoutData>();
    CharacterTeam heroes;
    for (const char* id : {"4", "5", "6", "77"}) {
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero._id = id;
        heroes.emplace_back(hero);
    }
    loadout.Initialize(heroes);
    EXPECT_TRUE(loadout.isFirstTime());
    EXPECT_EQ(loadout.LoadTeam(), (CharacterTeam{heroes[0], heroes[1], heroes[2]}));  // nothing stored reads "456"

    const struct {
        const char* stored;
        std::vector<int> team;
    } cases[] = {{"456", {0, 1, 2}}, {"64", {2, 0}}, {"77", {}}, {"", {}}, {"45645", {0, 1, 2}}};
    for (const auto& [stored, places] : cases) {
        StoredSettings::SetString(StoredProgress::Key("Team"), stored);
        CharacterTeam expected;
        for (int place : places) expected.push_back(heroes[place]);
        EXPECT_EQ(loadout.LoadTeam(), expected) << stored;
    }
    // More places than a team is no team that the game stored: it is kept aside.
    EXPECT_EQ(StoredSettings::GetString(StoredProgress::Key("Team.damaged")), "45645");
    StoredSettings::SetString(StoredProgress::Key("Team"), "");
    EXPECT_FALSE(loadout.isFirstTime());  // an empty team is still a stored one

    loadout.SaveTeam({heroes[2], {}, heroes[0]});
    Restart();
    EXPECT_EQ(StoredSettings::GetString(StoredProgress::Key("Team")), "64");
}

// The selection stores up to three heroes, each once, in any order. Every such team reads as it was stored; any other
// is no team that the game wrote, and is kept aside, with the first team read in its place.
TEST_F(Progress, SetsAsideATeamThatTheGameCannotHaveWritten) {
    CharacterLoadoutData& loadout = engine::SceneObject::Create("Selection").AddComponent<CharacterLoadoutData>();
    constexpr std::string_view kLetters = "4567";
    CharacterTeam heroes;
    for (const char letter : kLetters) {
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero._id = std::string(1, letter);
        heroes.emplace_back(hero);
    }
    loadout.Initialize(heroes);
    const CharacterTeam first = {heroes[0], heroes[1], heroes[2]};

    // Every text of up to four of the heroes' letters: the whole roster fits in a text one place too long.
    std::vector<std::string> texts = {""};
    for (std::size_t text = 0; text < texts.size(); ++text) {
        if (texts[text].size() == kLetters.size()) continue;
        for (const char letter : kLetters) texts.push_back(texts[text] + letter);
    }
    const std::string key = StoredProgress::Key("Team");
    for (const std::string& stored : texts) {
        const bool isTheGames =
            stored.size() <= 3 && std::set<char>(stored.begin(), stored.end()).size() == stored.size();
        CharacterTeam team;
        for (const char letter : stored) team.push_back(heroes.at(kLetters.find(letter)));
        StoredSettings::SetString(key, stored);
        EXPECT_EQ(loadout.LoadTeam(), isTheGames ? team : first) << stored;
        EXPECT_EQ(StoredSettings::Has(key), isTheGames) << stored;
        if (isTheGames) continue;
        EXPECT_EQ(StoredSettings::GetString(key + ".damaged"), stored);
        StoredSettings::Delete(key + ".damaged");
    }
    EXPECT_TRUE(log.Has("a team of 4 places, where a team has at most 3"));
    EXPECT_TRUE(log.Has("hero 5 twice in the team"));
}

// A skill of three levels is stored as locked (-1) or at 0, 1 or 2. Any other level is no record that the checks
// wrote: it is kept aside, the skill reads as locked, and the next check opens it at its first level.
TEST_F(Progress, SetsAsideASkillLevelBeyondTheSkillsLevels) {
    SkillData& skill = engine::MakeAsset<SkillData>();
    skill._skillName = "Sonic Blast";
    CharacterData& hero = engine::MakeAsset<CharacterData>();
    hero._skillAttack = skill;
    SkillLevelCheck& check = engine::SceneObject::Create("Checks").AddComponent<SkillLevelCheck>();
    check._characterList = {hero};
    check._currentProgress = kLastLevel;
    const std::string key = StoredProgress::Key("Sonic Blast");
    const struct {
        int stored;
        int read;     // the level read before the check
        int checked;  // the level stored after it
    } cases[] = {{-1, -1, 0}, {0, 0, 1},        {1, 1, 2},   {2, 2, 2},
                 {3, -1, 0},  {INT_MAX, -1, 0}, {-2, -1, 0}, {INT_MIN, -1, 0}};
    for (const auto& [stored, read, checked] : cases) {
        StoredSettings::SetInt(key, stored);
        EXPECT_EQ(skill.currentLevel(), read) << stored;
        EXPECT_EQ(StoredSettings::GetInt(key + ".damaged", 7), read == stored ? 7 : stored) << stored;
        StoredSettings::SetInt(key, stored);
        check.UpdateAllSkills();
        EXPECT_EQ(StoredSettings::GetInt(key), checked) << stored;
        ASSERT_NE(skill.getCurrentValue(), nullptr) << stored;
        EXPECT_EQ(skill.getCurrentValue(), &skill._valuesPerLevel[checked]) << stored;
        StoredSettings::DeleteAll();
    }
    EXPECT_TRUE(log.Has("the skill Sonic Blast has no level 2147483647"));
}

// Content may force a skill of three levels to be locked (-1) or at 0, 1 or 2, and the check then raises the stored
// level past it. A skill forced to another level is refused as it is read, and its hero goes on without it.
TEST_F(Progress, RefusesASkillForcedBeyondItsLevels) {
    const struct {
        int forced;
        bool kept;
    } cases[] = {{-1, true}, {0, true}, {2, true}, {3, false}, {-2, false}, {INT_MAX, false}, {INT_MIN, false}};
    log.AllowError("_forcedLevel is");
    for (const auto& [forced, kept] : cases) {
        SkillData& skill = engine::MakeAsset<SkillData>();
        engine::ReadAsset(
            skill,
            engine::Json::Parse(
                fmt::format(R"({{"_skillName": "Sonic Blast", "_isLevelForced": true, "_forcedLevel": {}}})", forced)),
            {});
        EXPECT_EQ(skill.IsPresent(), kept) << forced;
        EXPECT_EQ(log.Has(fmt::format("_forcedLevel is {}, outside -1 to 2", forced)), !kept) << forced;
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero._skillAttack = skill;
        SkillLevelCheck& check = engine::SceneObject::Create("Checks").AddComponent<SkillLevelCheck>();
        check._characterList = {hero};
        check._currentProgress = kLastLevel;
        check.UpdateAllSkills();
        if (kept) EXPECT_EQ(skill.currentLevel(), forced);
        StoredSettings::DeleteAll();
    }
}

}  // namespace
}  // namespace Wobbletons
