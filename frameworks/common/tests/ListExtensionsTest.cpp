#include "frameworks/common/ListExtensions.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace ListExtensions {

TEST(ListExtensions, ShufflesForwardWithTheSharedGenerator) {
    // The same draws, made by hand: place i takes the element at a draw from [i, count).
    engine::Random::Seed(7);
    std::vector<int> expected{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) std::swap(expected[i], expected[engine::Random::Range(i, 6)]);

    engine::Random::Seed(7);
    std::vector<int> list{0, 1, 2, 3, 4, 5};
    Shuffle(list);
    EXPECT_EQ(list, expected);
    std::ranges::sort(list);
    EXPECT_THAT(list, testing::ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST(ListExtensions, ShortListsStayAndDrawNothing) {
    engine::Random::Seed(3);
    const float next = engine::Random::Unit();
    engine::Random::Seed(3);
    std::vector<int> empty, one{9};
    Shuffle(empty);
    Shuffle(one);
    EXPECT_THAT(one, testing::ElementsAre(9));
    EXPECT_EQ(engine::Random::Unit(), next);
}

}  // namespace ListExtensions
