#include <gmock/gmock.h>

#include "frameworks/pavo/util/PoolList.h"
#include "games/party/utils/CollectionsUtils.h"

namespace QEL::Utils {
namespace {

using Pavo::Pair;
using Pavo::PoolList;

/// A poolable number.
struct Box {
    int value = 0;
    void CopyData(const Box& other) { value = other.value; }
    bool operator==(const Box& other) const { return value == other.value; }
    int GetHashCode() const { return value; }
};

TEST(PartyPoolList, GrowsByDoublingAndReusesItsObjects) {
    PoolList<Box> list(0);
    EXPECT_EQ(list.Capacity(), 1);
    for (int v : {1, 2, 3}) list.Add(Box{v});
    EXPECT_EQ(list.Capacity(), 4);

    Box* first = &list[0];
    list.Clear();
    Box& again = list.Add();
    EXPECT_EQ(&again, first);
    EXPECT_EQ(again.value, 1);  // Still holding its old data.
}

TEST(PartyPoolList, PutsRemovedObjectsBehindTheSpareOnes) {
    PoolList<Box> list;
    for (int v : {1, 2, 3}) list.Add(Box{v});
    Box* removed = &list[0];
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0].value, 2);
    EXPECT_NE(&list.Add(), removed);  // The spare object comes first.

    PoolList<Box> inserted;
    for (int v : {1, 2, 3}) inserted.Add(Box{v});
    Box* out = &inserted[0];
    inserted.RemoveAt(0);
    EXPECT_EQ(&inserted.Insert(0), out);  // An insert takes the object at the very end.
    EXPECT_THROW(list[5], std::out_of_range);
    EXPECT_THROW(list.Insert(9), std::out_of_range);
}

TEST(PartyPoolList, InsertsIntoAFullListByGrowingFirst) {
    PoolList<Box> list(2);
    list.Add(Box{1});
    list.Add(Box{2});
    list.Insert(0, Box{9});
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_EQ(list[0].value, 9);
    EXPECT_EQ(list[2].value, 2);
}

TEST(PartyPoolList, CopiesComparesAndHashes) {
    PoolList<Box> list(8), other;
    for (int v : {4, 5}) {
        list.Add(Box{v});
        other.Add(Box{v});
    }
    EXPECT_TRUE(list == other);  // Whatever their capacities.
    EXPECT_EQ(PoolList<Box>().GetHashCode(), 0);
    EXPECT_EQ(list.GetHashCode(), (4 + 3) * 14 + (5 + 3) * 13);

    std::vector<std::unique_ptr<Box>> slots(3);
    slots[1] = std::make_unique<Box>();
    Box* kept = slots[1].get();
    list.CopyTo(slots, 0);
    EXPECT_EQ(slots[0]->value, 4);
    EXPECT_EQ(slots[1].get(), kept);
    EXPECT_EQ(kept->value, 5);

    list.CopyData(list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(PartyPairs, PrintHashAndCopyIntoTheirOwnMembers) {
    const Pair<int, int> pair{3, 7};
    EXPECT_EQ(pair.ToString(), "<3, 7>");
    EXPECT_EQ(pair.GetHashCode(), 3 ^ ((3 << 6) + (3 >> 2) + 7 + 0x79B9));

    Pair<Box, int> pooled;
    const Pair<Box, int> source{Box{5}, 2};
    pooled.CopyData(source);
    EXPECT_EQ(pooled.first.value, 5);
    EXPECT_NE(&pooled.first, &source.first);

    PoolList<Pair<int, int>> pairs;
    for (int i = 0; i < 5; ++i) pairs.Add();
    Pair<int, int>* reused = &pairs[0];
    CollectionsUtils::Select(std::vector{1, 2, 3}, pairs, [](int v) { return v; }, [](int v) { return v * v; });
    EXPECT_EQ(pairs.Count(), 3);
    EXPECT_EQ(&pairs[0], reused);
    EXPECT_EQ(pairs[2].second, 9);
}

}  // namespace
}  // namespace QEL::Utils
