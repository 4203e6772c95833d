/*
 * Checks how track pieces measure themselves and link to their neighbours. Gate places the two
 * ends of a piece, a Section spans them, and the tests read back positions, turns and distances.
 * The links between pieces are made by hand through NextSection and PrevSection, and the turn and
 * start distance asked for afterwards depend on them.
 */
#include <gmock/gmock.h>

#include "games/kart/race/track/Section.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using engine::Quat;
using engine::Vec3;

// Yaw is in degrees. The result refers to the transform inside the new scene object, so it can be
// used only while that object exists.
const engine::Transform& Gate(Vec3 at, float yaw = 0) {
    engine::SceneObject& gate = engine::SceneObject::Create("Gate");
    gate.transform().SetPosition(at);
    gate.transform().SetRotation(Quat::Euler(0, yaw, 0));
    return gate.transform();
}

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(engine::Distance(actual, expected), 0, 1e-4f) << what;
}

TEST(Section, LocatesAlongThePieceHeldToItsEnds) {
    const Quat turned = Quat::Euler(0, 90, 0);
    const Section line(0, Gate({0, 0, 0}), Gate({0, 0, 10}, 90), 0, true, false);
    const Section rail(1, Gate({0, 0, 0}), Gate({0, 0, 10}, 90), 0, false, true);
    EXPECT_FLOAT_EQ(line.Length(), 10);
    // The piece is 10 long, so distance 5 gives half of the 90 degree turn, while -5 and 25 are
    // held to 0 and 10 and give the end poses.
    const struct {
        float distance;
        Vec3 position;
        Quat rotation;
    } cases[] = {
        {-5, {0, 0, 0}, Quat::Identity},
        {0, {0, 0, 0}, Quat::Identity},
        {5, {0, 0, 5}, engine::Lerp(Quat::Identity, turned, 0.5f)},
        {10, {0, 0, 10}, turned},
        {25, {0, 0, 10}, turned},
    };
    for (const auto& [distance, position, rotation] : cases) {
        // railAt starts away from zero, so the zero expected below must have been written by
        // Locate.
        Vec3 at, railAt{1, 1, 1};
        Quat facing, railFacing;
        line.Locate(distance, at, facing);
        rail.Locate(distance, railAt, railFacing);
        ExpectNear(at, position, "on the line at " + std::to_string(distance));
        EXPECT_LT(engine::Angle(facing, rotation), 0.01f) << distance;
        // A piece on the rail gives only its turn.
        EXPECT_EQ(railAt, Vec3::Zero) << distance;
        EXPECT_LT(engine::Angle(railFacing, rotation), 0.01f) << distance;
    }
}

TEST(Section, TurnsToTheNextPieceAboutItsEndsUpAxis) {
    // Right is positive, and height is dropped before measuring: the last case runs (10, -3, 10)
    // from the shared gate, which flattens to equal parts right and forward, hence 45.
    const struct {
        const char* name;
        Vec3 next;
        float degrees;
    } cases[] = {
        {"a right turn", {10, 0, 10}, 90},
        {"a left turn", {-10, 0, 10}, -90},
        {"straight on, climbing: the climb does not count", {0, 5, 20}, 0},
        {"half right, falling", {10, -3, 20}, 45},
    };
    for (const auto& [name, next, degrees] : cases) {
        Section first(0, Gate({0, 0, 0}), Gate({0, 0, 10}), 0, true, false);
        const Section second(1, Gate({0, 0, 10}), Gate(next), 0, true, false);
        // Has to be asked before the link is made, while first still has no next piece.
        EXPECT_FLOAT_EQ(first.AngleWithNext(), 0) << "the last piece: " << name;
        first.NextSection(&second);
        EXPECT_NEAR(first.AngleWithNext(), degrees, 0.01f) << name;
    }
    // A piece of no length turns nowhere.
    Section still(0, Gate({0, 0, 0}), Gate({0, 0, 0}), 0, true, false);
    // This piece has a real direction, along x, so the 0 can only come from the piece without
    // length.
    const Section after(1, Gate({0, 0, 0}), Gate({10, 0, 0}), 0, true, false);
    still.NextSection(&after);
    EXPECT_FLOAT_EQ(still.AngleWithNext(), 0);
}

TEST(Section, BeginsWhereThePreviousPieceEnds) {
    Section first(0, Gate({0, 0, 0}), Gate({0, 0, 100}), 2, false, false);
    Section second(1, Gate({0, 0, 100}), Gate({0, 0, 125}), 0, true, false);
    Section third(2, Gate({0, 0, 125}), Gate({0, 0, 130}), 0, true, false);
    second.PrevSection(&first);
    third.PrevSection(&second);
    EXPECT_FLOAT_EQ(second.DistFromStart(), 100);
    // 100 from the first piece plus 25 from the second.
    EXPECT_FLOAT_EQ(third.DistFromStart(), 125);
    EXPECT_EQ(third.PrevSection(), &second);
    EXPECT_FLOAT_EQ(first.ImmediateFall(), 2);
    EXPECT_FALSE(first.IsStraight());
    EXPECT_TRUE(second.IsStraight());
}

}  // namespace
}  // namespace Zipwick
