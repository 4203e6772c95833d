/*
 * Checks the plain rules that choose where a dropped object goes: which slot of a container, which
 * drop target and which attach point. The functions take lists of plain values and return an index
 * into them, or nothing when no entry will do, so no engine or scene is needed. Ties go to the
 * earlier entry, which makes the order of a list part of its meaning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "games/playset/rules/DropChoice.h"
#include "games/playset/rules/Slots.h"

namespace Playset {
namespace {

TEST(Slots, EachDropGoesToTheOpenSlotNearestTheDroppingFinger) {
    std::vector<Slot> slots{{.position = {0, 0}, .capacity = 1}, {.position = {2, 0}, .capacity = 1}};
    const engine::Vec2 finger{1.5f, 3};
    // From (1.5, 3) the slot at x = 2 is about 3.04 away and the one at x = 0 about 3.35, so slot
    // 1 is filled first, then slot 0, and the third drop finds none open.
    const std::optional<std::size_t> expected[] = {1, 0, std::nullopt};
    for (const auto& want : expected) {
        const auto slot = NearestOpenSlot(slots, finger);
        ASSERT_EQ(slot, want);
        // Choosing a slot does not fill it; the caller must count the item, or the same slot would
        // be chosen again.
        if (slot) ++slots[*slot].held;
    }
}

TEST(Slots, EquallyNearSlotsGoToTheEarlierAndUnlimitedSlotsNeverFill) {
    const std::vector<Slot> twins{{.position = {-1, 0}, .capacity = 2, .held = 2},
                                  {.position = {1, 0}, .capacity = 1},
                                  {.position = {-1, 0}, .capacity = -1, .held = 40}};
    // Slots 1 and 2 are both 1 away, so the earlier wins. Slot 0 is as near and earlier still, but
    // holds 2 of 2.
    EXPECT_EQ(NearestOpenSlot(twins, {0, 0}), 1u);
    // Slot 2 is 0.5 away against 1.5 for slot 1, and its 40 items do not close it, since a
    // capacity of -1 means no limit.
    EXPECT_EQ(NearestOpenSlot(twins, {-0.5f, 0}), 2u);
    EXPECT_EQ(NearestOpenSlot(std::vector<Slot>{}, {0, 0}), std::nullopt);

    const std::vector<Slot> mixed{{.capacity = 2}, {.capacity = -1}};
    // The -1 goes into the total as it stands, 2 - 1 = 1, so the total is a limit only when no
    // slot is unlimited.
    EXPECT_EQ(MaximumItems(mixed), 1);
    EXPECT_TRUE(HasUnlimitedSlot(mixed));
    EXPECT_FALSE(HasUnlimitedSlot(std::vector<Slot>{{.capacity = 3}}));
}

// Builds a candidate that passes the accept and overlap checks, so a case has to state only what
// makes it different.
DropCandidate Target(int priority, float distance, bool character = false) {
    return {.accepts = true,
            .overlapsBottom = true,
            .ownedByCharacter = character,
            .priority = priority,
            .distance = distance};
}

TEST(DropChoice, CharactersFirstThenPriorityThenDistance) {
    // This candidate and the next two have priority 9 at distance 0 and fail on one flag each. If
    // that flag were ignored, they would beat the plain target of priority 0 they are listed with.
    DropCandidate refuses = Target(9, 0);
    refuses.accepts = false;
    DropCandidate elsewhere = Target(9, 0);
    elsewhere.overlapsBottom = false;
    DropCandidate carried = Target(9, 0, true);
    carried.carriedByObject = true;

    // The character rows come in both orders, so the result cannot hang on which target is seen
    // first. A character at priority 0 beats a prop at 5 only while characters go first, and being
    // a character does not save a priority of -2.
    const struct {
        const char* what;
        std::vector<DropCandidate> targets;
        bool charactersFirst;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"nothing", {}, true, std::nullopt},
        {"higher priority beats nearer", {Target(0, 0.1f), Target(2, 1)}, true, 1},
        {"equal priority: nearer", {Target(1, 1), Target(1, 0.5f)}, true, 1},
        {"equal priority and distance: earlier", {Target(1, 1), Target(1, 1)}, true, 0},
        {"a character's target listed after a higher prop target", {Target(5, 0.1f), Target(0, 2, true)}, true, 1},
        {"a character's target listed before a higher prop target", {Target(0, 2, true), Target(5, 0.1f)}, true, 0},
        {"two characters: priority", {Target(0, 0.1f, true), Target(3, 2, true)}, true, 1},
        {"without characters first, priority alone", {Target(5, 0.1f), Target(0, 2, true)}, false, 0},
        {"below -1 is never chosen", {Target(-2, 0, true), Target(-2, 0)}, true, std::nullopt},
        {"refusing, elsewhere or carried targets", {refuses, elsewhere, carried, Target(0, 3)}, true, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseDropTarget(c.targets, c.charactersFirst), c.chosen) << c.what;
}

TEST(DropChoice, AttachPointsGoToACharacterFirstThenTheNearest) {
    DropCandidate refuses = Target(0, 0.1f, true);
    refuses.accepts = false;
    DropCandidate ownHand = Target(0, 0.1f, true);
    ownHand.carriedByObject = true;

    // Here a character's point wins at any listed distance, 3 against 0.1, in both orders. Of the
    // hands at 3, 2 and 2 the first at 2 is taken.
    const struct {
        const char* what;
        std::vector<DropCandidate> points;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {"nearest prop point, priority ignored", {Target(9, 2), Target(0, 1)}, 1},
        {"a far hand beats a near prop point", {Target(0, 0.1f), Target(0, 3, true)}, 1},
        {"a near prop point after a hand is passed over", {Target(0, 3, true), Target(0, 0.1f)}, 0},
        {"the nearer of two hands", {Target(0, 3, true), Target(0, 2, true), Target(0, 2, true)}, 1},
        {"refusing and own points", {refuses, ownHand, Target(0, 5)}, 2},
        {"nothing", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseAttachPoint(c.points), c.chosen) << c.what;
}

}  // namespace
}  // namespace Playset
