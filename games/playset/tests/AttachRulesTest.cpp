/*
 * Checks the playset's attach rules on plain values, without a scene: which kinds a filter
 * accepts, when a point is near an attach spot, and how a held prop is placed, faced and gripped.
 * Most tests run a table of cases and print the case's label or position on failure, so a new rule
 * usually needs just one more row.
 */
#include <gtest/gtest.h>

#include <array>

#include "games/playset/rules/AttachGeometry.h"
#include "games/playset/rules/ContainerFilter.h"
#include "games/playset/rules/HeldFacing.h"

namespace Playset {
namespace {

// Sets `hasPropData`, which a strict filter demands: the toy without it below passes the lenient
// toy filter and fails the strict one.
ObjectKinds Prop(std::initializer_list<Kind> kinds) {
    ObjectKinds object{.hasPropData = true};
    for (Kind kind : kinds) object.With(kind);
    return object;
}

ObjectKinds Character() { return ObjectKinds{}.With(Kind::Character); }

TEST(ContainerFilter, LenientTakesAnyAcceptedKindAndStrictOnlyTheExactCombination) {
    const ContainerFilter holdable{Kind::Holdable};
    const ContainerFilter strictHoldable({Kind::Holdable}, true);
    const ContainerFilter strictSmallHoldable({Kind::Holdable, Kind::Small}, true);
    const ObjectKinds cup = Prop({Kind::Holdable, Kind::Small});
    const ObjectKinds plainHoldable = Prop({Kind::Holdable});
    const ObjectKinds pim = Character();
    const ObjectKinds toyWithoutData = ObjectKinds{}.With(Kind::Toy);

    const struct {
        const char* what;
        // Filters created inside the table live as long as `cases`, because brace initialisation
        // binds them straight to this reference.
        const ContainerFilter& filter;
        // A pointer, so that the case of no object can be tested with null.
        const ObjectKinds* object;
        bool accepted;
    } cases[] = {
        {"no object", ContainerFilter::Everything(), nullptr, false},
        {"empty filter", ContainerFilter::None(), &cup, false},
        {"lenient holdable, small holdable prop", holdable, &cup, true},
        {"lenient holdable, character", holdable, &pim, false},
        {"strict holdable, small holdable prop", strictHoldable, &cup, false},
        {"strict holdable, holdable prop", strictHoldable, &plainHoldable, true},
        {"strict small holdable, small holdable prop", strictSmallHoldable, &cup, true},
        {"everything, character without prop data", ContainerFilter::Everything(), &pim, true},
        {"lenient toy, toy without prop data", ContainerFilter{Kind::Toy}, &toyWithoutData, true},
        {"strict toy, toy without prop data", ContainerFilter({Kind::Toy}, true), &toyWithoutData, false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.filter.AcceptFilter(c.object), c.accepted) << c.what;
}

TEST(ContainerFilter, SelectAllAndNoneLeaveStrictnessAlone) {
    ContainerFilter filter({}, true);
    filter.SelectAll();
    EXPECT_TRUE(filter.strictFiltering);
    // Relies on the kinds being numbered from 0 to `kKindCount` - 1 without gaps.
    for (int k = 0; k < kKindCount; ++k) EXPECT_TRUE(filter.Accepts(Kind(k)));
    filter.SelectNone();
    EXPECT_TRUE(filter.strictFiltering);
    const ObjectKinds nothing;
    // An object of no kind matches an empty filter exactly, yet it must be refused even in strict
    // mode.
    EXPECT_FALSE(filter.AcceptFilter(&nothing));
}

TEST(AttachGeometry, RadialTestIsStrictAndIgnoresTheAxisLimit) {
    const AttachSpot spot{.position = {1, 1}, .thresholdMin = 0.9f, .limit = AxisLimit::Negative};
    const struct {
        engine::Vec2 pos;
        // The spot is at (1, 1) with radius 0.9. At x = 1.9 the distance equals the radius and is
        // refused, while 1.89 is inside. It also lies on the positive side, so the spot's negative
        // limit plays no part. The point (1.7, 1.7) is about 0.99 away, though each axis differs
        // by only 0.7.
        bool near;
    } cases[] = {{{1.89f, 1}, true}, {{1.9f, 1}, false}, {{1, 0.2f}, true}, {{1.7f, 1.7f}, false}};
    for (const auto& c : cases) EXPECT_EQ(IsWithinRadius(spot, c.pos), c.near) << c.pos.x << "," << c.pos.y;
}

TEST(AttachGeometry, OwnerTestsEveryAttachPointOnItsAllowedSide) {
    // A character at x = 0 with a right hand at (0.5, 1) limited to the right and a head at (0, 2) without limit.
    const std::array spots{AttachSpot{.position = {0.5f, 1}, .thresholdMin = 0.9f, .limit = AxisLimit::Positive},
                           AttachSpot{.position = {0, 2}, .thresholdMin = 0.5f}};
    const struct {
        const char* what;
        engine::Vec2 pos;
        // The side is judged from the owner's x, here 0, and not from the spot's. So (0, 1) passes
        // although it is left of the hand, and the owner's own x counts as allowed. The point
        // (-0.1, 1) is just 0.6 from the hand but on the wrong side, and about 1.0 from the head,
        // beyond its 0.5.
        bool near;
    } cases[] = {
        {"right of the owner, near the hand", {0.6f, 1}, true},
        {"on the owner's x, near the hand", {0, 1}, true},
        {"left of the owner, near the hand", {-0.1f, 1}, false},
        {"near the head, either side", {-0.2f, 2}, true},
        {"near neither", {2, 3}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsNearAnyAttachSpot(spots, 0, c.pos), c.near) << c.what;
}

TEST(AttachGeometry, AttachedObjectsHoldPointSitsOnTheSnappingPointAtZeroDepth) {
    // The hold offset is subtracted: 2 - 0.25 = 1.75 and 3 + 0.5 = 3.5. These values are exact in
    // binary, so comparing floats for equality works here.
    const engine::Vec3 at = AttachedPosition({2, 3}, {0.25f, -0.5f});
    EXPECT_EQ(at.x, 1.75f);
    EXPECT_EQ(at.y, 3.5f);
    EXPECT_EQ(at.z, 0.0f);
}

TEST(HeldFacing, APropInAHandFacesAndGripsByTheSideItIsOn) {
    // Only x changes sign when the grip is mirrored.
    const engine::Vec2 grip{0.3f, -0.1f}, mirrored{-0.3f, -0.1f};
    const struct {
        const char* what;
        bool character, flipped;
        Hand hand;
        HeldFacing facing;
        // A flip swaps the sides, so a flipped character's left hand acts like a right hand.
        // Mirroring needs a hand as well as a left facing: the flipped cart faces left but keeps
        // the plain grip, and so does a prop on the head.
        engine::Vec2 offset;
    } cases[] = {
        {"right hand, facing right", true, false, Hand::Right, HeldFacing::Right, grip},
        {"left hand, facing right", true, false, Hand::Left, HeldFacing::Left, mirrored},
        {"right hand, flipped", true, true, Hand::Right, HeldFacing::Left, mirrored},
        {"left hand, flipped", true, true, Hand::Left, HeldFacing::Right, grip},
        {"on the head", true, true, Hand::None, HeldFacing::Holder, grip},
        {"a flipped cart", false, true, Hand::None, HeldFacing::Left, grip},
        {"a cart", false, false, Hand::None, HeldFacing::Right, grip},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FacingWhileHeld(c.character, c.flipped, c.hand), c.facing) << c.what;
        EXPECT_EQ(HoldOffsetWhileHeld(grip, c.character, c.flipped, c.hand), c.offset) << c.what;
    }
}

}  // namespace
}  // namespace Playset
