/*
 * Checks the fill-level rules on plain values, with no scene or engine: whether a name suits a
 * level, which level of a list a name leads to, and what a fill changes in that list. The name
 * matching of the first test underlies the choice made in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/playset/rules/FillLevels.h"

namespace Playset {
namespace {

TEST(FillLevels, RequirementsMatchByContainmentIgnoringCase) {
    const FillLevel juice{.requirements = {"juice", "Orange"}};
    const struct {
        const char* name;
        bool matches;
    } cases[] = {{"juice", true}, {"AppleJuiceBottle", true}, {"orange_jug", true}, {"JUIC", false}, {"milk", false}};
    for (const auto& c : cases) EXPECT_EQ(juice.CheckRequirements(c.name), c.matches) << c.name;
    // A level without requirements accepts no name, whereas an empty list of levels, in the next
    // test, counts as a match.
    EXPECT_FALSE(FillLevel{}.CheckRequirements("juice"));
}

TEST(FillLevels, TheFirstUnfilledMatchingLevelIsChosen) {
    const std::vector<FillLevel> levels{
        {.filled = true, .requirements = {"juice"}}, {.requirements = {"juice"}}, {.requirements = {"milk"}}};
    const struct {
        // JuiceBottle gets level 1 because level 0, which also wants juice, is filled already.
        const char* name;
        FillMatch match;
    } cases[] = {{"JuiceBottle", {true, 1}}, {"MilkJug", {true, 2}}, {"Sand", {false, std::nullopt}}};
    for (const auto& c : cases) {
        const FillMatch match = MatchFillLevel(levels, c.name);
        EXPECT_EQ(match.matched, c.match.matched) << c.name;
        EXPECT_EQ(match.level, c.match.level) << c.name;
    }
    // Here `matched` is true while `level` holds nothing, so a caller has to look at `level`
    // before using it as an index.
    const FillMatch empty = MatchFillLevel({}, "anything");
    EXPECT_TRUE(empty.matched);
    EXPECT_FALSE(empty.level);
}

TEST(FillLevels, FillingEmptiesTheOthersUnlessSeveralMayBeFilled) {
    for (const bool several : {false, true}) {
        std::vector<FillLevel> cup{{.requirements = {"juice"}}, {.requirements = {"milk"}}};
        EXPECT_EQ(ApplyFill(cup, 0, several), (std::vector<std::size_t>{0}));
        const std::vector<std::size_t> changed = ApplyFill(cup, 1, several);
        EXPECT_EQ(cup[0].filled, several);
        EXPECT_TRUE(cup[1].filled);
        // Unless several may be filled, filling level 1 also empties level 0, and both indices are
        // reported, lowest first.
        EXPECT_EQ(changed, (several ? std::vector<std::size_t>{1} : std::vector<std::size_t>{0, 1}));
        EXPECT_TRUE(ApplyFill(cup, 1, several).empty()) << "a filled level is not refilled";
    }
}

}  // namespace
}  // namespace Playset
