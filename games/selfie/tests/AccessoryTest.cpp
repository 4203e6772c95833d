// Which accessories stay worn, and which moved parts go back, as sequences of wears with exact outcomes.
#include <gmock/gmock.h>

#include "games/selfie/accessories/WornAccessories.h"

namespace Selfie {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Accessory = WornAccessories::Accessory;

// Instance numbers stand for themselves; data 1 is a hat that glasses (2), a priority sticker (3) and a priority
// crown (4) may join. A mask (5) takes nothing, and a prop (6) has no description.
Accessory Hat(int instance) { return {instance, 1, true, false, {2, 3, 4}}; }
Accessory Glasses(int instance) { return {instance, 2, true, false, {}}; }
Accessory Sticker(int instance) { return {instance, 3, true, true, {}}; }
Accessory Crown(int instance) { return {instance, 4, true, true, {}}; }
Accessory Mask(int instance) { return {instance, 5, true, false, {1}}; }
Accessory Prop(int instance) { return {instance, 1, false, false, {2}}; }

TEST(WornAccessories, KeepsAtMostTwoWithTheBaseAndPriorityFirst) {
    const struct {
        const char* name;
        std::vector<Accessory> wears;
        std::vector<int> worn;
        std::vector<int> lastLeaving;
    } cases[] = {
        {"one alone", {Hat(1)}, {1}, {}},
        {"a compatible second", {Hat(1), Glasses(2)}, {1, 2}, {}},
        {"a priority second goes first", {Hat(1), Sticker(2)}, {2, 1}, {}},
        {"a second replaces the second", {Hat(1), Glasses(2), Glasses(3)}, {1, 3}, {2}},
        {"a priority one added to two", {Hat(1), Glasses(2), Sticker(3)}, {3, 1}, {2}},
        {"a priority one replaces a priority one", {Hat(1), Sticker(2), Crown(3)}, {3, 1}, {2}},
        {"an incompatible one replaces one", {Hat(1), Mask(2)}, {2}, {1}},
        {"an incompatible one replaces base and second", {Hat(1), Glasses(2), Mask(3)}, {3}, {1, 2}},
        {"an incompatible one replaces [priority, base]", {Hat(1), Sticker(2), Mask(3)}, {3}, {1, 2}},
        {"compatibility is the base's list, not the newcomer's", {Glasses(1), Hat(2)}, {2}, {1}},
        {"a base without its description takes nothing", {Prop(1), Glasses(2)}, {2}, {1}},
        {"a newcomer without its description joins nothing", {Hat(1), Prop(2)}, {2}, {1}},
    };
    for (const auto& [name, wears, worn, lastLeaving] : cases) {
        WornAccessories accessories;
        std::vector<int> leaving;
        for (const Accessory& accessory : wears) leaving = accessories.Wear(accessory);
        EXPECT_EQ(accessories.Worn(), worn) << name;
        EXPECT_EQ(leaving, lastLeaving) << name;
        EXPECT_EQ(accessories.Last(), wears.back().instance) << name;
    }
}

TEST(WornAccessories, TakingOffLeavesTheOtherAsTheBase) {
    WornAccessories accessories;
    accessories.Wear(Hat(1));
    accessories.Wear(Sticker(2));
    EXPECT_THAT(accessories.TakeOff(1), ElementsAre(1));
    EXPECT_THAT(accessories.Worn(), ElementsAre(2));
    EXPECT_EQ(accessories.Last(), 2);
    EXPECT_THAT(accessories.TakeOff(7), IsEmpty()) << "not worn";
    EXPECT_THAT(accessories.TakeOff(2), ElementsAre(2));
    EXPECT_THAT(accessories.Worn(), IsEmpty());
    EXPECT_EQ(accessories.Last(), 0);
}

TEST(WornAccessories, EveryMovedPartOfEachLeavingAccessoryGoesBack) {
    WornAccessories accessories;
    accessories.Wear(Hat(1));
    accessories.RecordMovedPart(10, 1);
    accessories.RecordMovedPart(11, 1);
    accessories.Wear(Glasses(2));
    accessories.RecordMovedPart(20, 2);
    accessories.RecordMovedPart(12, 1);

    const std::vector<int> leaving = accessories.Wear(Mask(3));
    accessories.RecordMovedPart(30, 3);
    EXPECT_THAT(accessories.PartsLeaving(leaving), ElementsAre(10, 11, 20, 12));
    EXPECT_THAT(accessories.PartsLeaving(leaving), IsEmpty()) << "each part goes back once";
    EXPECT_THAT(accessories.PartsLeaving(accessories.TakeOff(3)), ElementsAre(30));
}

}  // namespace
}  // namespace Selfie
