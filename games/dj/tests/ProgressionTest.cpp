// Which levels, modes and items the saved stars open.
#include <gmock/gmock.h>

#include <map>

#include "games/dj/progress/Progression.h"
#include "testing/fixture/TestEngine.h"

namespace Dj {
namespace {

// Checks how saved star counts open levels, modes and items, and how comma-separated text becomes
// typed unlocks. The fixture holds a small progression and a map of stars; its tests rewrite the
// map, and the functions under test read it through the callback that Saved() makes. Parsing and
// table import need no saved stars, so their tests run without the fixture.
struct Progress : testing::Test, rig::TestEngine {
    Progress() {
        for (const char* name : {"One", "Two", "Three"})
            progression.m_levels.push_back(LevelData{name, 12, {}, 0, 0, 0, {}});
        // Shares its name with the second story level, so a lookup of "Two" has two candidates and
        // the order of the search shows.
        progression.m_freestyleLevel.m_name = "Two";
        progression.m_endlessLevel.m_name = "Endless";
    }
    StarsOf Saved() const {
        // Captures the fixture and not a copy of the map, so the callback sees the stars as they
        // are when it runs. A level with no entry gives nullopt, which differs from a saved 0,
        // though neither opens the next level.
        return [this](const std::string& name) -> std::optional<int> {
            const auto found = saved.find(name);
            return found == saved.end() ? std::nullopt : std::optional(found->second);
        };
    }
    bool Unlocked(int level) const {
        return Progression::IsLevelUnlocked(progression, progression.m_levels[level], Saved());
    }

    LevelProgression progression;
    std::map<std::string, int> saved;
};

TEST_F(Progress, EachLevelNeedsAStarOnEveryLevelBeforeIt) {
    const struct {
        std::map<std::string, int> saved;
        bool two, three, freestyle, endless;
    } cases[] = {
        {{}, false, false, false, false},
        {{{"One", 0}}, false, false, false, false},
        {{{"One", 1}}, true, false, true, false},
        {{{"One", 2}, {"Two", 1}}, true, true, true, false},
        {{{"One", 1}, {"Two", 1}, {"Three", 3}}, true, true, true, true},
    };
    for (const auto& c : cases) {
        saved = c.saved;
        EXPECT_TRUE(Unlocked(0));
        EXPECT_EQ(Unlocked(1), c.two);
        EXPECT_EQ(Unlocked(2), c.three);
        EXPECT_EQ(Progression::IsFreestyleModeUnlocked(progression, Saved()), c.freestyle);
        EXPECT_EQ(Progression::IsEndlessModeUnlocked(progression, Saved()), c.endless);
    }
    log.ExpectError("Level Endless is not part of the progression");
    // The map still holds the last row, with stars on One, Two and Three, so the refusal comes
    // from Endless being outside m_levels and not from missing stars.
    EXPECT_FALSE(Progression::IsLevelUnlocked(progression, progression.m_endlessLevel, Saved()));
    EXPECT_EQ(progression.GetLevelByName("Two"), &progression.m_freestyleLevel) << "the free-play level comes first";
    EXPECT_EQ(progression.GetLevelIndex(progression.m_endlessLevel), -1);
}

TEST_F(Progress, ItemsComeByRuleThenFromTheHighestStarDown) {
    const auto item = [](const char* name) { return UnlockItem{UnlockType::Sample, name}; };
    // Ghost stands between valid rules to show that an unknown level drops just its own items. One
    // appears twice because a level may have several rules.
    const std::vector<Unlock> rules{{"One", {item("d1")}, {item("s1")}, {item("s2")}, {item("s3")}},
                                    {"Ghost", {item("g")}, {}, {}, {}},
                                    {"Two", {item("d2")}, {item("t1")}, {item("t2")}, {item("t3")}},
                                    {"One", {item("again")}, {}, {}, {}}};
    log.ExpectError("Unlock references a level not in the progression: Ghost");
    const auto names = [&] {
        std::vector<std::string> values;
        for (const UnlockItem& unlocked : Progression::GetAllUnlockedItems(rules, progression, Saved()))
            values.push_back(unlocked.m_value);
        return values;
    };
    EXPECT_THAT(names(), testing::ElementsAre("d1", "again")) << "a fresh save";
    // Three stars on One add s3, s2 and s1 after d1 and also open Two, whose two stars give t2 and
    // t1 but not t3.
    saved = {{"One", 3}, {"Two", 2}};
    EXPECT_THAT(names(), testing::ElementsAre("d1", "s3", "s2", "s1", "d2", "t2", "t1", "again"));
}

TEST(UnlockDetails, GivesEachNameTheFirstTypeThatFits) {
    // The name fits both a song and the Loop prefix, and the song list wins. Loop Effect likewise
    // becomes FX, while holi differs from the venue Holi by case and falls through to Sample.
    const std::vector<SongData> songs{{"Loop Song", 120, {}, {}, ""}};
    const std::vector<UnlockItem> items =
        Progression::ParseUnlockDetails("Holi, Loop Drums ,,Bass Effect,Loop Song,Loop Effect,2,holi,Cowbell", songs);
    const std::vector<UnlockItem> expected{{UnlockType::Venue, "Holi"},     {UnlockType::Loop, "Loop Drums"},
                                           {UnlockType::FX, "Bass Effect"}, {UnlockType::Song, "Loop Song"},
                                           {UnlockType::FX, "Loop Effect"}, {UnlockType::Venue, "2"},
                                           {UnlockType::Sample, "holi"},    {UnlockType::Sample, "Cowbell"}};
    EXPECT_EQ(items, expected);
    EXPECT_TRUE(Progression::ParseUnlockDetails("", songs).empty());
}

TEST(UnlockDetails, AnImportedTableGivesEachLevelItsParsedLists) {
    Unlocks& table = engine::MakeAsset<Unlocks>();
    table.m_unlocks = {{"Old", {}, {}, {}, {}}};
    // The cells are the level, its default items, then the items for one, two and three stars.
    // Sunny becomes a song because the second argument lists it.
    table.Populate({{{"One", "Holi, Loop Drums", "Sunny", "", "Bass Effect, Horn"}, {"Two", "", "", "", ""}}},
                   {SongData{"Sunny"}});
    ASSERT_EQ(table.m_unlocks.size(), 2u) << "the import replaces the rules";
    const Unlock& one = table.m_unlocks[0];
    EXPECT_EQ(one.m_level, "One");
    EXPECT_EQ(one.m_default, (std::vector<UnlockItem>{{UnlockType::Venue, "Holi"}, {UnlockType::Loop, "Loop Drums"}}));
    EXPECT_EQ(one.m_star1, (std::vector<UnlockItem>{{UnlockType::Song, "Sunny"}}));
    EXPECT_TRUE(one.m_star2.empty());
    EXPECT_EQ(one.m_star3, (std::vector<UnlockItem>{{UnlockType::FX, "Bass Effect"}, {UnlockType::Sample, "Horn"}}));
    EXPECT_EQ(table.m_unlocks[1].m_level, "Two");
}

}  // namespace
}  // namespace Dj
