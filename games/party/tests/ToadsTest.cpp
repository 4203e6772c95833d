#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/party/Register.h"
#include "games/party/minigames/toads/TToad.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QEL::Toads {
namespace {

TEST(PartyToads, ASeekZigZagsInEvenStepsAndKeepsOutOfTheRingAroundTheCentre) {
    // Four hops for four seconds at a hop every 1.5 s: the last waits what is left.
    const std::vector<TToadMoveItem> hops = SeekPath(4, 1.5f, {6, 0, 2}, {3, 0, 2}, 1, 0.2f);
    ASSERT_EQ(hops.size(), 4u);
    const float waits[] = {0.01f, 1.5f, 1.5f, 0.99f};
    // All outside the ring: the even fractions k / 4 along the line, to either side by turns, the last on it.
    const float xs[] = {5.25f, 4.5f, 3.75f, 3};
    const float zs[] = {2.2f, 1.8f, 2.2f, 2};
    for (std::size_t k = 0; k < hops.size(); ++k) {
        EXPECT_NEAR(hops[k].waitTime, waits[k], 1e-5f) << "hop " << k;
        EXPECT_NEAR(hops[k].target.x, xs[k], 1e-5f) << "hop " << k;
        EXPECT_NEAR(hops[k].target.z, zs[k], 1e-5f) << "hop " << k;
    }
    // Straight at the origin from 3.5 away, to 0.6 from it: the last hop goes on to the inner circle.
    const std::vector<TToadMoveItem> inward = SeekPath(4, 1.5f, {3.5f, 0, 0}, {0.6f, 0, 0}, 1, 0);
    EXPECT_NEAR(inward.back().target.x, 0.55f, 1e-4f);
    for (const TToadMoveItem& hop : inward) {
        const float r = std::abs(hop.target.x);
        EXPECT_FALSE(r > 0.55f + 1e-4f && r < 1.1f - 1e-4f) << "a hop at " << r;
    }
}

/// The arena's centre at the origin, counting what its toads tell it.
class Arena final : public engine::Object, public ToadHost {
public:
    engine::Vec3 GetCenterPos() const override { return {}; }
    void OnToadChange(bool entered, int) override { zone += entered ? 1 : -1; }
    void CheckCenterToads() override { ++seeksEnded; }

    int zone = 0, seeksEnded = 0;
};

class Toads : public testing::Test {
protected:
    template <class Kind>
    Kind& Add(engine::Vec3 at) {
        engine::SceneObject& object = engine::SceneObject::Create("Toad");
        object.transform().SetPosition(at);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.useGravity = false;
        Kind& toad = object.AddComponent<Kind>();
        toad.fakeGravity = 6;
        toad.speedY = 1.15f;
        toad.m_centerRadius = 1.5f;
        toad.SetHost(arena);
        return toad;
    }

    rig::TestEngine engine{{engine::RegisterRender, engine::RegisterPhysics, QEL::Register}};
    Arena arena;
};

TEST_F(Toads, AHopIsABallisticJumpThatLandsOnItsTargetAndAPauseHoldsItInTheAir) {
    TWandererToad& toad = Add<TWandererToad>({});
    toad.Show();
    toad.HopTo({1, 0, 0});  // Up and down in 2 × 1.15 / 6 = 0.383 s.
    engine.RunFor(0.6f);
    EXPECT_NEAR(toad.transform().position().x, 1, 0.1f);
    EXPECT_NEAR(toad.transform().position().y, 0, 0.05f);
    // A hop to its own spot goes straight up; paused in the air, it stays there.
    toad.HopTo(toad.transform().position());
    engine.RunFor(0.15f);
    const engine::Vec3 high = toad.transform().position();
    EXPECT_GT(high.y, 0.05f);
    toad.SetPaused(true);
    engine.RunFor(1);
    EXPECT_NEAR(toad.transform().position().y, high.y, 0.02f);
    EXPECT_NEAR(toad.transform().position().x, high.x, 1e-4f);
}

TEST_F(Toads, ASeekerHopsIntoTheCentreTellsItsHostAndWandersOffAfterTheRest) {
    TSeekerToad& toad = Add<TSeekerToad>({3, 0, 0});
    toad.pathDuration = 3;
    engine.RunFor(0.1f);  // It starts, and makes its seek.
    ASSERT_TRUE(dynamic_cast<TSeekBehavior*>(toad.currentBehavior()));
    toad.Show();
    toad.BeginBehaviour();
    engine.RunFor(4);
    const engine::Vec3 at = toad.transform().position();
    EXPECT_LT(std::hypot(at.x, at.z), 0.7f);
    EXPECT_GT(at.x, 0);  // On its own side of the centre.
    EXPECT_EQ(arena.seeksEnded, 1);
    engine.RunFor(2);
    EXPECT_EQ(arena.seeksEnded, 1);  // It stands until the host's rest.

    toad.restTimer = 0.5f;
    engine.RunFor(0.6f);
    auto* wander = dynamic_cast<TWanderBehavior*>(toad.currentBehavior());
    ASSERT_TRUE(wander);
    EXPECT_NEAR(std::hypot(wander->startPos.x, wander->startPos.z), 1, 1e-4f);  // Half a unit inside the zone's edge.
    EXPECT_EQ(wander->numberOfHops, 2);
    engine.RunFor(6);  // Two wander hops, then the seek again, which ends in the centre.
    EXPECT_EQ(arena.seeksEnded, 2);
}

TEST_F(Toads, ADelayedSeekerWandersFourHopsFirstAndAWanderOfTwoEndsAtTheStartOfItsSecond) {
    TDelayedSeekerToad& toad = Add<TDelayedSeekerToad>({2.5f, 0, 0});
    toad.wanderRadius = 0.5f;
    toad.pathDuration = 2;
    engine.RunFor(0.1f);
    ASSERT_TRUE(dynamic_cast<TWanderBehavior*>(toad.currentBehavior()));
    toad.Show();
    toad.BeginBehaviour();
    engine.RunFor(9);  // Four hops of about 1.5 s each, then a seek of 2 s.
    EXPECT_TRUE(toad.alreadyReachedCenter);
    EXPECT_EQ(arena.seeksEnded, 1);

    TWandererToad& other = Add<TWandererToad>({-3, 0, 0});
    engine.RunFor(0.1f);
    TWanderBehavior two(other, 1.5f, 0.5f, 2, {-3, 0, 0});
    two.Begin();
    EXPECT_EQ(other.moveQueue().size(), 1u);
    two.OnPathEnd();  // The first hop has started: a second comes.
    EXPECT_FALSE(two.Finished());
    two.OnPathEnd();
    EXPECT_TRUE(two.Finished());
}

}  // namespace
}  // namespace QEL::Toads
