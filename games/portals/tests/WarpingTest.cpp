/*
 * Checks the screen and object ripples by running the clock to chosen moments and comparing the
 * ring size with the value expected there. TimeBurst and PulseRing drive the one ScreenRipple on
 * the camera, while DistortionHit drives the ObjectRipple on its own object. The times in a test
 * add up, so changing one RunFor moves every later check.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/warping/Warping.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

class Warping : public testing::Test, public rig::TestEngine {
protected:
    Warping() : TestEngine({RegisterRender, Register}) {
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
    }

    SceneObject& camera = SceneObject::Create("Camera");
    ScreenRipple& ripple = camera.AddComponent<ScreenRipple>();
};

TEST(RippleNormals, ScrollAndKeepEachPartWithinOne) {
    // The second row passes one on both axes, 1.25 and -1.25, and keeps the remainder with its
    // sign. The third moves by whole units, 0.5 + 3 = 3.5, and ends where it began.
    const struct {
        Vec2 from, scroll;
        float seconds;
        Vec2 to;
    } cases[] = {{{0, 0}, {0.5f, -0.25f}, 1, {0.5f, -0.25f}},
                 {{0.75f, -0.75f}, {0.5f, -0.5f}, 1, {0.25f, -0.25f}},
                 {{0.5f, 0}, {3, 0}, 1, {0.5f, 0}}};
    for (const auto& [from, scroll, seconds, to] : cases) {
        Vec2 offset = from;
        ScrollNormals(offset, scroll, seconds);
        EXPECT_NEAR(offset.x, to.x, 1e-5f);
        EXPECT_NEAR(offset.y, to.y, 1e-5f);
    }
}

TEST_F(Warping, ABurstPullsInSnapsBackAndSweepsOutToItsFalloff) {
    TimeBurst& burst = SceneObject::Create("Burst").AddComponent<TimeBurst>([](TimeBurst& made) {
        // The burst first pulls with a distortion of -1; this value shows on the ripple only in
        // the sweep that follows.
        made.distortion = 0.2f;
        made.falloffDistance = 1.5f;
        made.blendType = BlendType::Additive;
    });
    EXPECT_EQ(burst.screenRipple, &ripple) << "the main camera's";
    burst.Burst();
    EXPECT_EQ(ripple.distortion, -1);
    EXPECT_EQ(ripple.blendType, 1);
    RunFor(0.5f);
    EXPECT_NEAR(ripple.ringSize, 0.125f, 0.01f) << "half way through the pull";
    RunFor(0.62f);
    EXPECT_NEAR(ripple.ringSize, 0.2f, 0.05f);
    RunFor(1.6f);
    EXPECT_EQ(ripple.distortion, 0.2f);
    EXPECT_EQ(ripple.blendType, 0) << "the sweep has no colour";
    // The sweep runs from 0.2 to the falloff of 1.5, so its middle is 0.85.
    EXPECT_NEAR(ripple.ringSize, 0.2f + 1.3f / 2, 0.05f) << "half way out";
    RunFor(1.8f);
    EXPECT_EQ(ripple.ringSize, 0);
}

TEST_F(Warping, APulseGrowsToItsFalloffAndStartsAgain) {
    SceneObject::Create("Pulse").AddComponent<PulseRing>([&](PulseRing& made) {
        made.screenRipple = ripple;
        made.pulseSpeed = 2;
        made.falloffDistance = 1;
    });
    RunFor(0.25f);
    EXPECT_NEAR(ripple.ringSize, 0.5f, 0.04f);
    // After 0.625 seconds at speed 2 the ring has grown 1.25, which is one falloff distance and
    // 0.25 of the next.
    RunFor(0.375f);
    EXPECT_NEAR(ripple.ringSize, 0.25f, 0.04f) << "once round, and a quarter more";
    EXPECT_EQ(ripple.falloffDistance, 1);
}

TEST_F(Warping, AHitSpreadsItsRippleOnceAndGoes) {
    SceneObject& hit = SceneObject::Create("Hit");
    ObjectRipple& rip = hit.AddComponent<ObjectRipple>();
    hit.AddComponent<DistortionHit>();
    RunFor(0.2f);
    // Half way between 0.2 and 1.837, about 1.02.
    EXPECT_NEAR(rip.ringSize, 0.2f + (1.5f + 0.337f - 0.2f) / 2, 0.1f);
    RunFor(1);
    // The object is still there after 1.2 seconds and gone by 1.6.
    EXPECT_TRUE(SceneObject::Find("Hit"));
    RunFor(0.4f);
    EXPECT_FALSE(SceneObject::Find("Hit"));
}

}  // namespace
}  // namespace Portals
