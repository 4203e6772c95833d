/*
 * Checks the seeded generator and the draws, shuffles and weighted tables that use random numbers.
 * Exact draws are compared, so a change in the arithmetic or one extra draw fails here. A stream
 * is named by the last argument of a Random call and must have been given a seed with SetSeed, or
 * the log tells of it.
 */
#include "frameworks/qzv/random/Random.h"

#include <gmock/gmock.h>

#include "frameworks/qzv/random/RandomWeight.h"
#include "frameworks/qzv/random/SeededRandom.h"
#include "testing/fixture/TestEngine.h"

namespace QZV {

TEST(SeededRandom, WrapsAt32BitsBeforeTakingTheRemainder) {
    const struct {
        // The seed is multiplied by 16807 and kept to 32 signed bits; the draw is its non-negative
        // remainder by 2^30. The third product, 4747561509943, wraps to 1622647863, and taking off
        // 2^30 leaves 548906039. The fourth seed is negative, yet its draw is positive.
        int draw, seed;
    } steps[] = {{16807, 16807},
                 {282475249, 282475249},
                 {548906039, 1622647863},
                 {947787489, -1199696159},
                 {504368583, 1578110407}};
    SeededRandom generator;
    for (auto [draw, seed] : steps) {
        EXPECT_EQ(generator.RandomInt(), draw);
        EXPECT_EQ(generator.seed(), seed);
    }

    // Zero times 16807 stays zero, so after one draw of 0 the seed has to move on to 1.
    SeededRandom stuck(0);
    EXPECT_EQ(stuck.Random(), 0);
    EXPECT_EQ(stuck.seed(), 1);
}

TEST(Random, SeededStreamsRepeatAndLeaveEachOtherAlone) {
    rig::TestEngine test;
    Random::SetSeed("a", 0);
    Random::SetSeed("b", 1);
    EXPECT_EQ(Random::Unit("a"), 16807 * 0x1p-30f);
    // Neither an empty string nor a draw without a name may use up a draw of "a", or the "qF2D"
    // below would change.
    EXPECT_EQ(Random::RandomString(0, "xyz", "a"), "");
    Random::Unit();
    EXPECT_EQ(Random::RandomString(4, Random::kDefaultChars, "a"), "qF2D");
    EXPECT_EQ(Random::RandomInt(5, 9, "b"), 5);

    Random::SetSeed("def", 1);
    EXPECT_TRUE(test.log.Has("Cannot set seed for default session."));
    // Forgets the seeds. Both draws after it are logged, so the first doesn't leave a seed behind.
    test.CleanUp();
    Random::Unit("a");
    Random::Unit("a");
    EXPECT_EQ(test.log.Count("No seed set for session \"a\""), 2);
}

TEST(Random, ADrawThatRoundsUpToOneStaysInRange) {
    rig::TestEngine test;
    // A float holds 24 significant bits, so a draw just under 2^30, divided by 2^30, rounds to
    // exactly 1. Used to pick an index, that would point one past the end.
    constexpr int kSeedOfLargestDraw = 1942727145;
    ASSERT_EQ(SeededRandom(kSeedOfLargestDraw).Random(), 1);
    // Seeds the stream anew at each call, so that each expectation below gets the largest draw as
    // its first.
    const auto top = [] {
        Random::SetSeed("top", kSeedOfLargestDraw);
        return "top";
    };
    EXPECT_LT(Random::Unit(top()), 1);
    EXPECT_EQ(Random::RandomInt(100, 102, top()), 102);
    EXPECT_EQ(Random::RandomObject(std::vector{1, 2, 3}, top()), 3);
    Random::weight().Add("table", {{"first", 1}, {"last", 1}});
    EXPECT_EQ(Random::weight().Get("table", top()).text(), "last");
}

TEST(Random, AShuffleReachesEveryOrder) {
    rig::TestEngine test;
    std::set<std::string> orders;
    // With six equally likely orders, 100 shuffles miss one of them in about one run of 14
    // million.
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        Random::ShuffleList(letters);
        orders.insert(letters);
    }
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST(RandomWeight, ABoundaryPicksTheLaterEntryAndNoWeightIsNeverPicked) {
    WeightTracker table;
    // The negative weight counts as none, which leaves a total of 4: A owns the shares below 1 /
    // 4, and B those from 0.25 itself.
    for (const WeightPair& pair : {WeightPair("never", -2), {"A", 1}, {"B", 3}}) table.Add(pair);
    EXPECT_EQ(table.Pick(0).text(), "A");
    EXPECT_EQ(table.Pick(0.2).text(), "A");
    EXPECT_EQ(table.Pick(0.25).text(), "B");
}

TEST(RandomWeight, TablesAreFilledEmptiedAndEnded) {
    rig::TestEngine test;
    engine::Object apple;
    RandomWeight weights;
    // The same object added again keeps one entry with the later weight, while equal numbers stay
    // separate entries: 1 + 2 = 3.
    weights.Add("t", {{apple, 1}, {apple, 5}, {7, 1}, {7, 1}});
    EXPECT_EQ(weights.Size("t"), 3);
    EXPECT_EQ(weights.List("t")->front().weightValue, 5);
    weights.Remove("t", apple);
    EXPECT_FALSE(weights.Contains("t", apple));
    EXPECT_EQ(weights.Get("t").number(), 7);

    // Start leaves the table in place but empty, and End removes it, hence the two different
    // messages.
    weights.Start("t");
    EXPECT_EQ(weights.Get("t"), engine::Value());
    EXPECT_TRUE(test.log.Has("Get object failed!"));
    weights.End("t");
    weights.Get("t");
    EXPECT_TRUE(test.log.Has("No session named \"t\" exists!"));
}

}  // namespace QZV
