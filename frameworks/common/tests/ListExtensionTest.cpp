/*
 * Pins down what the list helpers return and leave behind, including at and past the ends.
 */
#include "frameworks/common/ListExtension.h"

#include <gmock/gmock.h>

namespace ListExtension {

using testing::ElementsAre;

TEST(ListExtension, TakesFromEitherEndAndTheMiddle) {
    std::vector<int> list{1, 2, 3, 4};
    Push(list, 5);
    PushWithoutDuplicate(list, 2);
    // With the flag set, 0 is not added: Shift still finds 1 in front.
    PushWithoutDuplicate(list, 0, true);
    EXPECT_EQ(Last(list), 5);
    EXPECT_EQ(Pop(list), 5);
    EXPECT_EQ(Shift(list), 1);
    EXPECT_EQ(Splice(list, 1), 3);
    // Only places 0 and 1 are left, so this removes nothing.
    EXPECT_EQ(Splice(list, 2), 0);
    EXPECT_THAT(list, ElementsAre(2, 4));
}

TEST(ListExtension, AnEmptyListGivesDefaultsButCannotBePopped) {
    std::vector<int> list;
    EXPECT_EQ(Last(list), 0);
    EXPECT_EQ(Shift(list), 0);
    EXPECT_THROW(Pop(list), std::out_of_range);
}

}  // namespace ListExtension
