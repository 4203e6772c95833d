/*
 * Checks the draw-order rules from the bottom up, first the free functions that compare layers,
 * turn a height into an order and sort keys, then the lists built around them. YSort takes plain
 * SortKey values and hands back indices into its input together with nudges, which the caller
 * applies to the keys itself. SortList asks a callback for an object's key and reports nudges by
 * object instead of by index. PinList keeps entries of its own, which end by elapsed time or when
 * a predicate says the object is held. Strings and ints stand for the objects, so no scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/playset/rules/DrawOrder.h"
#include "games/playset/rules/PinList.h"
#include "games/playset/rules/SortList.h"

#include <map>

namespace Playset {
namespace {

TEST(DrawOrder, LayersRankBackgroundMidgroundForegroundAndOthersBelowAll) {
    const struct {
        std::int32_t a, b;
        int compared;
    } cases[] = {
        {kBackgroundLayerId, kMidgroundLayerId, -1},
        {kForegroundLayerId, kMidgroundLayerId, 1},
        {kMidgroundLayerId, kMidgroundLayerId, 0},
        {12345, kBackgroundLayerId, -1},
        {12345, 678, 0},
    };
    // The value itself is compared, not just its sign, so the result has to be exactly -1, 0 or 1.
    // The ids 12345 and 678 match no named layer and tie with each other.
    for (const auto& c : cases) EXPECT_EQ(CompareLayer(c.a, c.b), c.compared) << c.a << " vs " << c.b;
}

TEST(DrawOrder, HeightBasedOrderRisesBelowTheMiddle) {
    // The expected orders fit ten steps for each unit below 4, with a left-over half not rounded
    // up: 3.95 gives 0.5 and so 0, -1.05 gives 50.5 and so 50. Heights of 4 and more stay at 0.
    const std::pair<float, int> cases[] = {{4, 0}, {9, 0}, {3.95f, 0}, {3.5f, 5}, {0, 40}, {-1.05f, 50}};
    for (const auto [y, order] : cases) EXPECT_EQ(OrderBasedOnY(y), order) << y;
}

TEST(DrawOrder, YSortRunsFromTheLowestLayerAndWithinItFromBackToFront) {
    const std::vector<SortKey> keys{
        {kMidgroundLayerId, 1.0f},    // 0: near the front
        {kBackgroundLayerId, -3.0f},  // 1: a background prop, lower than everything yet drawn first
        {kMidgroundLayerId, 2.5f},    // 2: further back
        {kForegroundLayerId, 5.0f},   // 3
        {kMidgroundLayerId, -0.5f},   // 4: nearest
    };
    const YSortResult sorted = YSort(keys);
    // The entries are indices into keys, back to front. The layer decides first, so index 3 comes
    // last although its bottom of 5 is the highest; within the midground the bottoms fall 2.5, 1,
    // -0.5.
    EXPECT_EQ(sorted.order, (std::vector<std::size_t>{1, 2, 0, 4, 3}));
    EXPECT_TRUE(sorted.nudges.empty());
}

TEST(DrawOrder, TiesKeepTheirListOrderAndTheLaterMovesDownOnce) {
    // Three equal bottoms and one other: without moving anything while comparing, the run keeps its order and each
    // later member is moved down one step further than the one behind it.
    std::vector<SortKey> keys{
        {kMidgroundLayerId, 1}, {kMidgroundLayerId, 2}, {kMidgroundLayerId, 1}, {kMidgroundLayerId, 1}};
    const YSortResult first = YSort(keys);
    EXPECT_EQ(first.order, (std::vector<std::size_t>{1, 0, 2, 3}));
    EXPECT_EQ(first.nudges, (std::vector<std::pair<std::size_t, int>>{{2, 1}, {3, 2}}));

    // Applies the nudges as a caller has to. Keys 2 and 3 drop by one and two steps below key 0,
    // so the next sort finds no tie and objects do not sink further with every sort.
    for (const auto [index, steps] : first.nudges) keys[index].bottom -= kTieNudge * float(steps);
    const YSortResult next = YSort(keys);
    EXPECT_EQ(next.order, first.order);
    EXPECT_TRUE(next.nudges.empty());
}

TEST(DrawOrder, PinnedObjectsKeepTheirPlaceThroughSorts) {
    const struct {
        const char* what;
        std::vector<std::string> sorted;
        std::vector<std::pair<std::string, std::size_t>> pins;
        std::vector<std::string> expected;
    } cases[] = {
        {"pinned in the middle", {"a", "trampoline", "b", "c"}, {{"trampoline", 3}}, {"a", "b", "c", "trampoline"}},
        {"pinned last stays last", {"z", "a", "b"}, {{"z", 2}}, {"a", "b", "z"}},
        {"pinned past a shrunk list goes to the end", {"z", "a"}, {{"z", 7}}, {"a", "z"}},
        {"only a pinned object", {"z"}, {{"z", 0}}, {"z"}},
        {"a pin that left the list", {"a", "b"}, {{"gone", 0}}, {"a", "b"}},
    };
    // Copied, because the table is const and RestorePins rearranges the list in place.
    for (auto c : cases) {
        RestorePins<std::string>(c.sorted, c.pins);
        EXPECT_EQ(c.sorted, c.expected) << c.what;
    }
}

TEST(DrawOrder, HeldObjectsTakeTheOrdersRightAfterTheirHolder) {
    // A holder whose first and third attach points hold something, then the next free object.
    OrderPass pass;
    // Orders follow the sequence of calls, so what a holder carries has to be asked for before the
    // next free object.
    const int holder = pass.OrderFree(0);
    const int first = pass.OrderHeld(holder, 1);
    const int third = pass.OrderHeld(holder, 2);
    const int next = pass.OrderFree(0);
    EXPECT_EQ((std::vector{holder, first, third, next}), (std::vector{0, 1, 2, 3}));
    // Four orders are already taken, so a free object that asks with 10 gets 10 + 4 = 14.
    EXPECT_EQ(pass.OrderFree(10), 14);
}

TEST(SortList, RegistrationRefusesAttachedAndListedObjectsAndUnpins) {
    SortList<std::string> list;
    EXPECT_FALSE(list.RegisterFree("hat", /*attached=*/true));
    EXPECT_TRUE(list.RegisterFree("ball", false));
    EXPECT_FALSE(list.RegisterFree("ball", false));
    EXPECT_FALSE(list.Pin("hat")) << "only listed objects are pinned";
    EXPECT_TRUE(list.Pin("ball"));
    EXPECT_FALSE(list.Pin("ball"));
    // Takes the ball off the list but leaves its pin; only registering it as free again, below,
    // clears that.
    EXPECT_TRUE(list.DeregisterHeld("ball"));
    EXPECT_TRUE(list.IsPinned("ball")) << "a held object keeps its pin";
    EXPECT_TRUE(list.RegisterFree("ball", false));
    EXPECT_FALSE(list.IsPinned("ball"));
    EXPECT_FALSE(list.DeregisterHeld("hat"));
}

TEST(SortList, SortsByDepthKeepsPinsAndForgetsDestroyedObjects) {
    std::map<std::string, float> bottom{{"tree", 3}, {"ball", 1}, {"duck", 2}, {"hoop", 0}};
    // Reads the map at the time of each call, so later changes to bottom reach the next Sort. at()
    // throws for a missing name, so Sort must not ask for the key of a forgotten object.
    const auto keyOf = [&](const std::string& name) { return SortKey{kMidgroundLayerId, bottom.at(name)}; };
    SortList<std::string> list;
    for (const char* name : {"tree", "ball", "duck", "hoop"}) list.RegisterFree(name, false);
    list.Pin("tree");  // pinned at the front of the list, though it would sort there anyway
    list.Pin("hoop");  // pinned at index 3
    // By depth alone the order would now be hoop, duck, ball, tree. The pins put the tree back at
    // index 0 and the hoop at index 3.
    bottom["tree"] = -5;
    bottom["hoop"] = 9;
    EXPECT_TRUE(list.Sort(keyOf).empty());
    EXPECT_EQ(list.objects(), (std::vector<std::string>{"tree", "duck", "ball", "hoop"}));

    list.Forget("tree");  // destroyed while pinned
    bottom.erase("tree");
    // The hoop's pin still says 3, past the end of a list of three, so the hoop lands last even
    // though its bottom of 9 would sort it first.
    list.Sort(keyOf);
    EXPECT_EQ(list.objects(), (std::vector<std::string>{"duck", "ball", "hoop"}));
    EXPECT_FALSE(list.IsPinned("tree"));

    bottom["duck"] = 1;  // now level with the ball
    // The tie is settled by the order the last sort left, duck before ball, not by registration,
    // where the ball came first. So the ball is the one to move.
    const auto nudges = list.Sort(keyOf);
    EXPECT_EQ(nudges, (std::vector<std::pair<std::string, int>>{{"ball", 1}}));
}

TEST(PinList, PinsEndWhenAFingerTakesTheObjectOrTheLifetimeHasPassed) {
    PinList<std::string> pins;
    EXPECT_TRUE(pins.Add("ball", 1.0f));
    EXPECT_TRUE(pins.Add("duck"));
    EXPECT_TRUE(pins.Add("hoop", 0.5f));
    std::string held;
    // Captures held by reference, so assigning to it later is enough to put an object under the
    // finger.
    const auto isHeld = [&](const std::string& object) { return object == held; };

    EXPECT_TRUE(pins.Update(0.4f, isHeld).empty());
    EXPECT_FALSE(pins.Add("ball", 1.0f)) << "pinning again only restarts the lifetime";
    const auto hoop = pins.Update(0.1f, isHeld);  // the hoop reaches its lifetime exactly
    ASSERT_EQ(hoop.size(), 1u);
    EXPECT_EQ(hoop[0].object, "hoop");
    EXPECT_FALSE(hoop[0].dueToSelected);

    // The ball has counted 0.1 + 0.6 = 0.7 of its 1.0 since the restart. Without the restart it
    // would stand at 1.1 and end here.
    EXPECT_TRUE(pins.Update(0.6f, isHeld).empty()) << "the ball's lifetime began again at 0.4";
    held = "duck";
    const auto duck = pins.Update(100, isHeld);
    ASSERT_EQ(duck.size(), 2u);
    EXPECT_EQ(duck[0].object, "ball");
    EXPECT_EQ(duck[1].object, "duck");
    EXPECT_TRUE(duck[1].dueToSelected);
    EXPECT_EQ(pins.Contains("duck"), -1);
}

TEST(PinList, RemovingAndFindingEntries) {
    PinList<int> pins;
    pins.Add(7);
    pins.Add(8);
    EXPECT_EQ(pins.Contains(8), 1);
    EXPECT_TRUE(pins.Remove(7));
    EXPECT_FALSE(pins.Remove(7));
    // Contains gives a position, or -1 when absent, and removing an earlier entry shifts it: 8
    // moves from 1 to 0.
    EXPECT_EQ(pins.Contains(8), 0);
}

}  // namespace
}  // namespace Playset
