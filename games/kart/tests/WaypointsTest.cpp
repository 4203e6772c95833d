#include <gmock/gmock.h>

#include <numbers>

#include "games/kart/tests/RaceTrack.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Asset.h"

namespace Zipwick {
namespace {

using testing::RaceTrack;

TEST(Waypoints, BuildTheLapFromTheRing) {
    RaceTrack race(4, 10);
    WaypointManager& way = *race.waypoints;
    // Four sides of a square inscribed in a circle of radius 10; the closing waypoint adds no side of its own.
    EXPECT_FLOAT_EQ(way.GetLinearDistance(), 4 * 10 * std::numbers::sqrt2_v<float>);
    EXPECT_EQ(way.GetSpline().ControlPointCount(), 4);
    EXPECT_FLOAT_EQ(race.track->TotalLapDistance(), way.GetLinearDistance());
    EXPECT_EQ(race.track->TrackWidth(), 10);
}

// The rail's animation is measured by its first clip, when it is given and only when it changes.
TEST(Waypoints, ListTheirTransformsAndMeasureTheRailAnimation) {
    RaceTrack race(4, 10);
    WaypointManager& way = *race.waypoints;
    const std::vector<engine::Ref<engine::Transform>> transforms = way.GetTransforms();
    ASSERT_EQ(transforms.size(), 5u);  // the closing waypoint too
    EXPECT_EQ(transforms[2]->object().name(), "W2");

    auto& clip = engine::MakeAsset<engine::AnimationClip>();
    clip.length = 4;
    auto& graph = engine::MakeAsset<engine::AnimatorGraph>();
    graph.layers = {{.states = {{.name = "Fly", .clip = clip}}}};
    engine::Animator& animator = engine::SceneObject::Create("Rail").AddComponent<engine::Animator>();
    animator.SetGraph(graph);
    EXPECT_EQ(way.GetRailLength(), 0);
    way.RailAnimator(animator);
    EXPECT_EQ(way.GetRailLength(), 4);
    clip.length = 6;
    way.RailAnimator(animator);  // the same: not measured again
    EXPECT_EQ(way.GetRailLength(), 4);
    way.RailAnimator(nullptr);
    EXPECT_EQ(way.GetRailLength(), 0);
}

// The preparation tools find the road, the colliders of layer 9, below each waypoint: they set it down on it when it
// is at most 10 units above, and then stand it upright on the road's slope, looking along the track as before.
// Colliders of other layers are not the road.
// The preparation tools find the road, the colliders of layer 9, below each waypoint: they set it down on it when it
// is at most 10 units above, and then stand it upright on the road's slope, looking along the track as before.
// Colliders of other layers are not the road.
TEST(Waypoints, SitOnTheRoadBelowThemAndStandUpOnIt) {
    RaceTrack race(4, 10);
    WaypointManager& way = *race.waypoints;
    const auto slab = [](const char* name, int layer, float top, float thickness) -> engine::SceneObject& {
        engine::SceneObject& made = engine::SceneObject::Create(name);
        made.SetLayer(layer);
        made.transform().SetPosition({0, top - thickness / 2, 0});
        made.AddComponent<engine::BoxCollider>().size = {60, thickness, 60};
        return made;
    };
    engine::SceneObject& road = slab("Road", 9, -3, 1);
    slab("Bridge", 0, -1.4f, 0.2f);
    const std::vector<engine::Ref<engine::Transform>> places = way.GetTransforms();
    places[1]->SetPosition({0, 8, 10});  // 11 units above the road

    way.AdjustHeight();
    const engine::Vec3 heights[] = {{10, -3, 0}, {0, 8, 10}, {-10, -3, 0}, {0, -3, -10}, {10, -3, 0}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_NEAR(engine::Distance(places[i]->position(), heights[i]), 0, 1e-4f) << "waypoint " << i;
    }

    road.transform().SetRotation(engine::Quat::Euler(0, 0, 10));
    const engine::Vec3 slope = road.transform().up();
    std::vector<engine::Vec3> forwards;
    for (const auto& place : places) forwards.push_back(place->forward());
    way.AdjustNormals();
    for (const std::size_t i : {0u, 2u, 3u, 4u}) {
        EXPECT_NEAR(engine::Dot(places[i]->up(), slope), 1, 1e-4f) << "waypoint " << i;
        EXPECT_NEAR(engine::Dot(places[i]->forward(), slope), 0, 1e-4f) << "waypoint " << i;
        EXPECT_GT(engine::Dot(places[i]->forward(), forwards[i]), 0.98f) << "waypoint " << i;
    }
    EXPECT_EQ(places[1]->forward(), forwards[1]);  // the road is beyond its reach
}

// The rail of a ring is baked once a launch: a second load of the same ring takes it whole, tangents and all, and
// any other ring is baked for itself.
TEST(Waypoints, ShareABakedRailOnlyBetweenEqualRings) {
    RaceTrack race(8, 50);
    const Spline& first = race.waypoints->GetSpline();
    const Spline& same = testing::AddRing("SameRing", 8, 50).GetSpline();
    const Spline& wider = testing::AddRing("WiderRing", 8, 60).GetSpline();

    EXPECT_EQ(same.linearNodes(), first.linearNodes());
    EXPECT_EQ(same.controlNodeLocs(), first.controlNodeLocs());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(same.GetControlNode(i), first.GetControlNode(i)) << "control node " << i;
    EXPECT_NEAR(wider.GetNode(0.25f).position.Length(), 60, 0.5f);
    EXPECT_NEAR(first.GetNode(0.25f).position.Length(), 50, 0.5f);
}

TEST(Waypoints, FindWarpPointsAroundADistance) {
    RaceTrack race;
    WaypointManager& way = *race.waypoints;
    way.warpPoints = {{.distance = 10}, {.distance = 50, .isActive = false}, {.distance = 90}};
    EXPECT_EQ(way.GetNextWarp(20).distance, 90);     // past the inactive one
    EXPECT_EQ(way.GetNextWarp(95).distance, 10);     // none after: the first
    EXPECT_EQ(way.GetPrevWarp(90.5f).distance, 10);  // a warp point must lie more than 1 behind
    EXPECT_EQ(way.GetPrevWarp(5).distance, 90);      // none before: the last
    EXPECT_EQ(way.GetWarp(7).distance, 10);
}

TEST(Waypoints, RepeatTheLastActiveCameraFrame) {
    RaceTrack race(4);
    WaypointManager& way = *race.waypoints;
    way.points[0]->camFrame = {.yOffset = 2, .isActive = true};
    way.points[2]->camFrame = {.yOffset = 5, .isActive = true};
    way.ReloadCameraFrames();
    const std::vector<CameraFrame>& frames = way.CameraFrames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[1].yOffset, 2);
    EXPECT_FALSE(frames[1].isActive);
    EXPECT_EQ(frames[3].yOffset, 5);

    CameraFrame blend;
    blend.SetValuesFromInterpolation({.yaw = 350, .zOffset = 0}, {.yaw = 10, .zOffset = 4}, 0.5f);
    EXPECT_FLOAT_EQ(blend.yaw, 360);  // the short way, through 0
    EXPECT_FLOAT_EQ(blend.zOffset, 2);
    blend.SetValuesFromInterpolation({.pitch = 10}, {.pitch = 40}, 2);
    EXPECT_FLOAT_EQ(blend.pitch, 40);
}

TEST(Waypoints, AddAWaypointOnlyWhereItIsNotTooClose) {
    RaceTrack race(4);
    WaypointManager& way = *race.waypoints;
    engine::SceneObject& extra = engine::SceneObject::Create("Extra");
    Waypoint& close = extra.AddComponent<Waypoint>();
    close.railPos = 0.995f;
    way.AddWaypoint(close);
    EXPECT_EQ(way.points.size(), 5u);
    close.railPos = 0.98f;
    way.AddWaypoint(close);
    ASSERT_EQ(way.points.size(), 6u);
    EXPECT_EQ(way.points[1].Get(), &close);
    EXPECT_EQ(way.WaypointFrameIndex()[1], 0.98f);
    EXPECT_TRUE(way.WaypointExists(0.985f, false));
    EXPECT_FALSE(way.WaypointExists(0.985f, true));
    EXPECT_EQ(way.RemoveRange(0.5f, 1.5f).size(), 2u);
    EXPECT_EQ(way.points.size(), 4u);
}

// Waypoints put out of order go back by their rail positions, and each is found a number of steps on, round the ring
// either way. Each faces the next one along its own up, and the last faces the first only on a closed ring.
TEST(Waypoints, KeepTheirOrderAndFaceTheNextOne) {
    RaceTrack race(4, 10);
    WaypointManager& way = *race.waypoints;
    const std::vector<engine::Ref<Waypoint>> inOrder = way.points;
    std::ranges::reverse(way.points);
    way.frameList = {3, 1, 4, 0, 2};
    way.FixOrder();
    EXPECT_EQ(way.points, inOrder);
    EXPECT_THAT(way.WaypointFrameIndex(), ::testing::ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(way.GetNextWaypoint(*inOrder[3], 3), inOrder[1]);
    EXPECT_EQ(way.GetNextWaypoint(*inOrder[0], -1), inOrder[4]);
    EXPECT_EQ(way.GetNextWaypoint(engine::SceneObject::Create("Loose").AddComponent<Waypoint>(), 1), nullptr);

    const std::vector<engine::Ref<engine::Transform>> places = way.GetTransforms();
    places[4]->SetPosition({8, 0, -6});  // the ring no longer closes on its first waypoint
    const engine::Vec3 tilted = engine::Vec3{0, 1, 0.2f}.Normalized();
    for (const engine::Ref<engine::Transform>& place : places)
        place->SetRotation(engine::Quat::LookRotation({1, 0, 0}, tilted));
    const engine::Vec3 lastForward = places[4]->forward();
    const auto facesTowards = [&](std::size_t from, std::size_t to) {
        const engine::Vec3 along = engine::ProjectOnPlane(places[to]->position() - places[from]->position(), tilted);
        return engine::Dot(places[from]->forward(), along.Normalized()) > 0.9999f &&
               engine::Dot(places[from]->up(), tilted) > 0.9999f;
    };
    way.closed = false;
    way.AdjustOrientations();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(facesTowards(i, i + 1)) << "waypoint " << i;
    EXPECT_EQ(places[4]->forward(), lastForward);
    way.closed = true;
    way.AdjustOrientations();
    EXPECT_TRUE(facesTowards(4, 0));
}

}  // namespace
}  // namespace Zipwick
