/*
 * Checks a dolly track by itself and then a camera that rides it. The first test asks the track
 * for points directly. The second lets a timeline move a cart along the track and then swap which
 * component is enabled, so that a parent constraint places the camera from there on.
 */
#include "platform/animation/DollyCart.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/animation/tests/Stage.h"
#include "tools/content/Timeline.h"

namespace stage {
namespace {

using content::Json;

struct Dolly : Stage {
    /// A track of three waypoints in its own space, moved along x and doubled in size.
    content::Node& AddTrack() {
        return scene.Add("Track").At(10, 0, 0).Scaled(2).With(
            "DollyTrack", {{"waypoints", Json::Array({Vec3{0, 0, 0}, Vec3{4, 0, 0}, Vec3{4, 2, 0}})}});
    }
};

TEST_F(Dolly, ATrackRunsStraightFromWaypointToWaypointInItsOwnSpaceAndHoldsToItsEnds) {
    AddTrack();
    Open();
    const DollyTrack& track = Find<DollyTrack>("Track");
    // Positions count waypoints, not distance. The scale of 2 and the offset of 10 apply after
    // interpolation: 0.5 lies at x = 2 in the track's space, so at 10 + 2 * 2 = 14. Values out of
    // range go to the nearer end, and NaN goes to the start.
    const struct {
        float position;
        Vec3 expected;
    } cases[] = {{0, {10, 0, 0}}, {0.5f, {14, 0, 0}}, {1, {18, 0, 0}}, {1.25f, {18, 1, 0}},
                 {2, {18, 4, 0}}, {-3, {10, 0, 0}},   {9, {18, 4, 0}}, {std::nanf(""), {10, 0, 0}}};
    for (const auto& [position, expected] : cases) {
        const Vec3 at = track.PositionAt(position);
        EXPECT_NEAR(Distance(at, expected), 0, 1e-4f) << position;
    }
    EXPECT_EQ(track.EndPosition(), 2);
}

TEST_F(Dolly, ATimelineRidesTheCartThenHandsTheCameraToAFollowerOfItsTarget) {
    AddTrack();
    scene.Add("Target").At(30, 0, 0);
    const Vec3 behind{0, 0, -20};
    scene.Add("Camera")
        .With("DollyCart", {{"track", "Track"}})
        .With("ParentConstraint", {{"followsRotation", false},
                                   {"sources", Json::Array({Json{{"transform", "Target"}, {"offset", behind}}})}});
    // Over two seconds from the first waypoint to the last; then the follower takes over.
    const Clip flyIn = Clip()
                           .On("", "DollyCart")
                           .Keys("position", {{0, 0}, {2, 2}})
                           .Keys("enabled", {{0, true}, {2, false}})
                           .On("", "ParentConstraint")
                           .Keys("enabled", {{0, false}, {2, true}});
    content::Timeline("FlyIn")
        .Animate("Camera", 0, flyIn)
        .AttachTo(bundle, scene.Add("Cutscene"), {{"playOnEnable", true}});
    Open();
    const Transform& camera = Find("Camera").transform();
    RunFor(0.5f);
    EXPECT_NEAR(Distance(camera.position(), {14, 0, 0}), 0, 0.2f) << "a quarter of the way, on the first stretch";
    RunFor(1);
    // At 1.5 s the cart is halfway along the second stretch, so y = 1 * 2 = 2. The tolerance
    // covers a frame more or less: on the longer first stretch, 8 units per second make about 0.13
    // in 1/60 s.
    EXPECT_NEAR(Distance(camera.position(), {18, 2, 0}), 0, 0.2f) << "on the second stretch";
    RunFor(1);
    EXPECT_FALSE(Find<TimelinePlayer>("Cutscene").IsPlaying());
    // The timeline has ended at 2 s, so this also shows that the last keys were applied and that
    // the swap outlasts the player.
    EXPECT_NEAR(Distance(camera.position(), Vec3{30, 0, 0} + behind), 0, 1e-4f);
    Find("Target").transform().SetPosition({40, 0, 0});
    Step();
    EXPECT_NEAR(Distance(camera.position(), Vec3{40, 0, 0} + behind), 0, 1e-4f) << "it follows";
}

}  // namespace
}  // namespace stage
