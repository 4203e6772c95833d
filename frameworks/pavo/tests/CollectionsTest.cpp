/*
 * Checks the pooled collections by object address as well as by value, since reuse of objects is
 * part of what they promise, and the query helpers on small lists worked out by hand. The pooled
 * list keeps removed elements as spares and hands them out again with their old data. Writes and
 * copies into pooled collections move data and leave the caller's objects alone. The query checks
 * run in sequence on one list, so the removal part way through changes what the later ones see.
 */
#include <gmock/gmock.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "frameworks/pavo/util/CollectionsUtils.h"
#include "frameworks/pavo/util/Pair.h"
#include "frameworks/pavo/util/PoolList.h"

namespace Pavo {
namespace {

using ::testing::ElementsAre;

/// A pooled element that says which object it is, so that recycling shows.
struct Token {
    void CopyData(const Token& other) { value = other.value; }
    bool operator==(const Token& other) const { return value == other.value; }
    std::int32_t GetHashCode() const { return value; }
    int value = 0;
};

// Goes by iteration, so spares waiting behind the live elements do not show.
std::vector<int> Values(const PoolList<Token>& list) {
    std::vector<int> values;
    for (const Token& token : list) values.push_back(token.value);
    return values;
}

TEST(PoolLists, RecycleTheirObjectsAndDoubleWhenFull) {
    EXPECT_EQ(PoolList<Token>(0).Capacity(), 1);
    EXPECT_EQ(PoolList<Token>(1).Capacity(), 1);

    PoolList<Token> list;
    Token& a = list.Add();
    a.value = 1;
    list.Add({2});
    Token& c = list.Add();
    c.value = 3;
    // Its value is never set, so it comes back as the 0 in the longer list below.
    const Token* spare = &list.Add();
    list.RemoveLast();

    // The removed first element goes behind the old spare: the spare comes back first, then a's object.
    list.RemoveAt(0);
    EXPECT_THAT(Values(list), ElementsAre(2, 3));
    EXPECT_EQ(&list.Add(), spare);
    EXPECT_EQ(&list.Add(), &a);
    EXPECT_EQ(a.value, 1) << "a recycled element keeps the data of its last use";
    EXPECT_EQ(list.Capacity(), 4);
    list.Add({5});
    EXPECT_EQ(list.Capacity(), 8);

    // A write or an insertion copies the caller's data; the list keeps none of its objects.
    Token outside{9};
    list.Set(0, outside);
    list.Insert(1, {7});
    EXPECT_NE(&list[0], &outside);
    // The write turns 2, 3, 0, 1, 5 into 9, 3, 0, 1, 5, and the insertion moves everything from
    // index 1 on up by one.
    EXPECT_THAT(Values(list), ElementsAre(9, 7, 3, 0, 1, 5));
    EXPECT_TRUE(list.Remove({3}));
    EXPECT_FALSE(list.Remove({3}));
    EXPECT_EQ(list.IndexOf({5}), 4);

    // Five elements are left, so 5 is past the end for reading and 6 is past it for inserting.
    EXPECT_THROW(list[5], std::out_of_range);
    EXPECT_THROW(list.Insert(6), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    list.Clear();
    EXPECT_THROW(list.RemoveLast(), std::out_of_range);
}

TEST(PoolLists, CompareHashAndCopyByTheirLiveElements) {
    PoolList<Token> list, other(16);
    for (int value : {4, 5}) list.Add({value});
    other.Add({8});
    // The target starts with more room and an element of its own; neither may count once the copy
    // is made.
    other.CopyData(list);
    EXPECT_EQ(other, list);
    // Each hash gets 3 added and a weight by its place: 7 * 14 + 8 * 13 = 202. With the same
    // weights, the values the other way round would give 203.
    EXPECT_EQ(list.GetHashCode(), (4 + 3) * 14 + (5 + 3) * 13);
    other.Add({6});
    EXPECT_NE(other, list);

    std::vector<std::unique_ptr<Token>> array(3);
    // The copy starts at index 1 and makes objects of its own: array[1] holds a 4 but is not the
    // list's first element.
    list.CopyTo(array, 1);
    EXPECT_FALSE(array[0]);
    EXPECT_EQ(array[2]->value, 5);
    EXPECT_NE(array[1].get(), &list[0]);

    // The list is emptied before the other's elements are counted; an assignment to itself keeps it.
    const PoolList<Token>& itself = list;
    list = itself;
    EXPECT_EQ(list.Count(), 2);
    list.CopyData(list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Pairs, PrintHashAndRecycleTheirPooledHalves) {
    const Pair<std::string, int> pair{"x", 1};
    EXPECT_EQ(pair.ToString(), "<x, 1>");
    EXPECT_EQ((Pair<bool, float>{true, 0.1f}.ToString()), "<True, 0.1>") << "as the engine prints them";
    // Hashes combine in 32 bits, the right shift keeping the sign.
    EXPECT_EQ(CombineHashes(1, 2), 1 ^ (64 + 0 + 2 + 31161));
    // Shifting -8 left by 6 gives -512 and right by 2 gives -2, the two large terms here; a shift
    // that filled with zeros would give 0x3FFFFFFE. Unsigned addition lets the sum wrap.
    EXPECT_EQ(CombineHashes(-8, 0), -8 ^ static_cast<std::int32_t>(0xFFFFFE00u + 0xFFFFFFFEu + 31161u));
    EXPECT_EQ((Pair<int, int>{1, 2}.GetHashCode()), CombineHashes(HashOf(1), HashOf(2)));

    NPPPair<int, Token> kept{1, {2}};
    const Token* pooled = &kept.second;
    kept.CopyData(NPPPair<int, Token>{3, {4}});
    EXPECT_EQ(kept.first, 3);
    EXPECT_EQ(kept.second.value, 4);
    EXPECT_EQ(&kept.second, pooled);
    EXPECT_TRUE((kept == Pair<int, Token>{3, {4}}));

    // A pair of any kind with the same halves is copied into the pooled halves' own objects.
    PoolPair<Token, Token> both;
    const Token* own = &both.first;
    both.CopyData(Pair<Token, Token>{{5}, {6}});
    EXPECT_EQ(&both.first, own);
    EXPECT_EQ(both.first.value + both.second.value, 11);
}

TEST(CollectionQueries, WalkListsAndSequences) {
    namespace Q = CollectionsUtils;
    std::vector<int> numbers{3, 7, 7, 2};
    const auto even = [](int n) { return n % 2 == 0; };
    const auto atOddIndex = [](int, int index) { return index % 2 == 1; };

    EXPECT_EQ(Q::Last(numbers), 2);
    // Of two equal maxima the first wins, and an empty list gives the index -1.
    EXPECT_EQ(Q::MaxIndex(numbers, [](int n) { return float(n); }), 1);
    EXPECT_EQ(Q::MinIndex(std::vector<int>{}, [](int n) { return float(n); }), -1);
    EXPECT_EQ(Q::Max(numbers, [](int n) { return n; }), 7);
    EXPECT_EQ(Q::Min(std::vector<int>{}, [](int n) { return float(n); }), 3.4028235e38f);
    EXPECT_EQ(Q::Max(numbers, [](int n) { return n; }, 10), 10);
    EXPECT_EQ(Q::IndexOfFirst(numbers, even), 3);
    EXPECT_EQ(Q::IndexOfFirst(std::vector<int>{5, 6}, atOddIndex), 1);
    EXPECT_EQ(Q::First(numbers, even), 2);
    // No match gives a default value, which a caller cannot tell from a 0 in the list.
    EXPECT_EQ(Q::First(numbers, [](int n) { return n > 9; }), 0);
    // The selector runs on the match, here the 7 at index 1: 7 * 10 + 1.
    EXPECT_EQ(Q::First(numbers, [](int n, int index) { return n * 10 + index; }, atOddIndex), 71);
    EXPECT_TRUE(Q::Exists(numbers, atOddIndex));
    std::vector<int> none;
    EXPECT_THROW(Q::Last(none), std::out_of_range);
    EXPECT_THROW(Q::RandomElement(none), std::out_of_range);
    EXPECT_THAT(numbers, ::testing::Contains(Q::RandomElement(numbers)));

    std::vector<int> result{99};
    Q::Where(numbers, result, atOddIndex);
    EXPECT_THAT(result, ElementsAre(7, 2));
    // The condition sees the element and not the selected value; otherwise the 2 would pass as 4.
    Q::SelectWhere(numbers, result, [](int n) { return n * 2; }, [](int n) { return n > 2; });
    EXPECT_THAT(result, ElementsAre(6, 14, 14));
    int sum = 0;
    Q::PerformWhere(numbers, [&](int n) { sum += n; }, [](int n) { return n == 7; });
    EXPECT_EQ(sum, 14);

    // A removal looks at the same index again, so neighbours that both match both go.
    Q::RemoveWhere(numbers, [](int n) { return n == 7; });
    EXPECT_THAT(numbers, ElementsAre(3, 2));

    std::array<int, 3> slots{-1, -1, -1};
    Q::Select(numbers, std::span<int>(slots), [](int n, int index) { return n + index; });
    EXPECT_THAT(slots, ElementsAre(3, 3, -1)) << "the array keeps its length";
    // A span cannot grow, so a target shorter than the list is an error.
    EXPECT_THROW(Q::Select(numbers, std::span<int>(slots).first(1), [](int n) { return n; }), std::out_of_range);

    PoolList<Pair<int, std::string>> pairs;
    Q::Select(numbers, pairs, [](int n) { return n; }, [](int n) { return std::string(n, '*'); });
    EXPECT_EQ(pairs[1].ToString(), "<2, **>");

    struct Base {
        // A virtual member makes the type polymorphic, without which a Derived could not be told
        // from a plain Base at run time.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    std::vector<std::shared_ptr<Derived>> derived;
    Q::AddSubtypes(derived, std::vector<std::shared_ptr<Base>>{std::make_shared<Base>(), std::make_shared<Derived>()});
    EXPECT_EQ(derived.size(), 1u);
}

}  // namespace
}  // namespace Pavo
