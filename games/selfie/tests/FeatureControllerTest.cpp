// The face feature controllers' rules: blinks learnt from each eye's range, the emoji's brows, the gum, a falling rose.
#include <gmock/gmock.h>

#include "games/selfie/Register.h"
#include "games/selfie/face/FaceSpaceControllers.h"
#include "games/selfie/face/FeatureControllers.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using EyeState = FaceEyesController::EyeState;

// The tests drive the controllers by calling Sample, Offset or Step themselves and pass in the
// frame time where one is needed, so timing depends on the number of calls and not on engine
// frames.
struct FeatureControllers : testing::Test {
    template <class T>
    T& Make() {
        return engine::SceneObject::Create("Face").AddComponent<T>();
    }
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
};

// The limit is min + ratio * (max - min): 2 + 0.3 * 6 = 3.8 and 2 + 0.12 * 6 = 2.72. The cases lie
// 0.01 to either side of each.
TEST_F(FeatureControllers, AnEyeIsClosedByWhereItLiesInTheRangeItLearnt) {
    FaceEyesController::EyeTracking eye{.min = 2, .max = 8};  // Closed below 3.8 easily, and below 2.72 hard.
    const struct {
        float dist, ratio;
        bool closed;
    } cases[] = {{3.79f, 0.3f, true}, {3.81f, 0.3f, false}, {2.71f, 0.12f, true}, {2.73f, 0.12f, false}};
    for (auto [dist, ratio, closed] : cases) EXPECT_EQ(eye.isClosed(dist, ratio), closed) << dist << " at " << ratio;
    eye.updateMinMax(9);
    // A distance inside the range moves neither end, so 5 leaves 2 and 9 as they were.
    eye.updateMinMax(5);
    EXPECT_EQ(eye.min, 2);
    EXPECT_EQ(eye.max, 9) << "it only widens";
}

// One controller runs through the whole test, so each count of samples builds on those before it;
// changing one loop shifts the checks that follow.
TEST_F(FeatureControllers, BlinksWaitForEnoughSamplesAndTheEyelidsOpenInTheirTime) {
    FaceEyesController& eyes = Make<FaceEyesController>();
    constexpr float kFrame = 1.f / 50;
    eyes.Sample(2, 2, kFrame);  // The narrowest first, then the widest.
    for (int i = 1; i < 49; ++i) eyes.Sample(8, 8, kFrame);
    // With a learnt range of 2 to 8, 2.5 is below even the hard limit of 2.72. Only the number of
    // samples so far keeps the eyes open here; the same value shuts them at sample 201.
    eyes.Sample(2.5f, 2.5f, kFrame);
    EXPECT_EQ(eyes.state(), EyeState::OPEN) << "sample 50: too early";
    for (int i = 50; i < 200; ++i) eyes.Sample(8, 8, kFrame);
    eyes.Sample(2.5f, 2.5f, kFrame);
    EXPECT_EQ(eyes.state(), EyeState::CLOSED_BOTH) << "both easy, one hard";
    EXPECT_EQ(eyes.leftWeight(), 100);
    for (int i = 0; i < 10; ++i) eyes.Sample(8, 8, kFrame);
    EXPECT_EQ(eyes.state(), EyeState::CLOSED_BOTH) << "10 frames after the last change: too soon";
    // These make 16 frames, 0.32 s, since the eyes shut, against 0.2 s at the check before. The
    // wait between changes ends somewhere in between.
    for (int i = 0; i < 6; ++i) eyes.Sample(8, 8, kFrame);
    EXPECT_EQ(eyes.state(), EyeState::OPEN);

    // Leaves enough time after the reopening for the next change to be accepted.
    for (int i = 0; i < 20; ++i) eyes.Sample(8, 8, kFrame);
    // At 3.5 the left eye is a quarter of the way up its range, under the easy limit of 3.8 but
    // over the hard one of 2.72.
    eyes.Sample(3.5f, 8, kFrame);  // Only the left eye shuts.
    ASSERT_EQ(eyes.state(), EyeState::CLOSED_LEFT);
    EXPECT_EQ(eyes.leftWeight(), 100);
    const float right = eyes.rightWeight();
    eyes.Sample(3.5f, 8, kFrame);
    EXPECT_FLOAT_EQ(eyes.rightWeight(), std::max(right - 5, 0.f)) << "100 / 0.4 s at 50 frames a second";
}

TEST_F(FeatureControllers, TheEmojisBrowsKeepTheirHysteresis) {
    FaceEmojiController& emoji = Make<FaceEmojiController>();
    // The frames run in order on one controller, and the order matters: a right brow at 3.2 gives
    // no offset in the second frame but 0.33 in the fourth, since by then it is down and has to
    // rise past 5 to leave that state.
    const struct {
        float right, left, mouth;
        engine::Vec2 offset;
    } frames[] = {
        {6, 6, 0, {0, 0}},          // Neither up nor down.
        {3.2f, 6, 0, {0, 0}},       // Not down: 3.2 is not below 3.
        {2.9f, 6, 0, {0.33f, 0}},   // Down.
        {3.2f, 6, 0, {0.33f, 0}},   // Stays down: 3.2 is below 5.
        {5.1f, 6, 7, {0, -0.33f}},  // Up again, and an open mouth.
        {6, 9.1f, 0, {-0.33f, 0}},  // The left brow up.
    };
    for (const auto& [right, left, mouth, offset] : frames)
        EXPECT_EQ(emoji.Offset(right, left, mouth), offset) << right << ", " << left;
}

// The level rises by 20 a second, so 25 steps of 0.1 s bring it to 50. Shutting the mouth stops
// the growth but keeps the level.
TEST_F(FeatureControllers, TheGumGrowsForFiveSecondsOfOpenMouthAndBurstsInHalfOfOne) {
    FaceGumController& gum = Make<FaceGumController>();
    constexpr float kFrame = 0.1f;
    for (int i = 0; i < 25; ++i) gum.Step(true, kFrame);
    EXPECT_NEAR(gum.level(), 50, 1e-3f);
    gum.Step(false, kFrame);
    EXPECT_EQ(gum.state(), FaceGumController::GumState::DEFAULT);
    // 24 steps add 48 and stop at 98, just short of bursting; the two after them pass 100. Staying
    // a step clear of the limit on both sides keeps rounding of the summed 0.1 s from deciding the
    // result.
    for (int i = 0; i < 24; ++i) gum.Step(true, kFrame);
    EXPECT_EQ(gum.state(), FaceGumController::GumState::INFLATING) << "it goes on from 50";
    for (int i = 0; i < 2; ++i) gum.Step(true, kFrame);
    EXPECT_EQ(gum.state(), FaceGumController::GumState::POPPING);
    // 0.6 s, one step more than the half second that the burst takes.
    for (int i = 0; i < 6; ++i) gum.Step(true, kFrame);
    EXPECT_EQ(gum.state(), FaceGumController::GumState::POPPED);
}

TEST_F(FeatureControllers, ARoseFallsIntoAnOpenMouthIsHeldAndDropsWhenItOpensAgain) {
    const auto fallTo = [](FaceRoseController& rose, bool open) {
        // Stops at the first state after the fall, so that a further step does not act on a rose
        // already caught or missed. The limit of 40 ends the loop if the fall never finishes.
        for (int i = 0; i < 40 && rose.state() == FallingProp::RoseState::FALLINGIN; ++i) rose.Step(open);
    };
    FaceRoseController& held = Make<FaceRoseController>();
    // With the mouth shut the rose stays at its starting height of 25; the fall needs an open
    // mouth to begin.
    held.Step(false);
    EXPECT_EQ(held.transform().localPosition().y, 25);
    held.Step(true);
    fallTo(held, true);
    EXPECT_EQ(held.state(), FallingProp::RoseState::INMOUTH);
    held.Step(false);
    EXPECT_EQ(held.transform().localPosition().y, -3.2f);
    EXPECT_EQ(held.caught, 1);
    held.Step(true);
    EXPECT_EQ(held.state(), FallingProp::RoseState::FALLINGOUT);

    FaceRoseController& missed = Make<FaceRoseController>();
    missed.Step(true);
    fallTo(missed, false);
    EXPECT_EQ(missed.state(), FallingProp::RoseState::FALLINGOUT) << "a shut mouth at the catch";
}

// These are plain functions of their arguments, so no engine is set up.
TEST(FaceSpace, LandmarksMeanShrinkingNearTheFaceAndTheMeshsWidth) {
    std::vector<engine::Vec3> points(FaceData::kPointCount);
    points[FaceData::NOSE_TIP] = {2, 0, 0};
    points[FaceData::CENTER_CHIN] = {-1, 3, 0};
    // (2 + 2 - 1) / 3 = 1 across and (0 + 0 + 3) / 3 = 1 up. An empty list gives the origin and
    // not a division by zero.
    EXPECT_EQ(FaceSpace::Centre(points, {FaceData::NOSE_TIP, FaceData::NOSE_TIP, FaceData::CENTER_CHIN}),
              (engine::Vec3{1, 1, 0}))
        << "a landmark listed twice counts twice";
    EXPECT_EQ(FaceSpace::Centre(points, {}), engine::Vec3{});

    // The scale is the square of 2.1 times the distance, held between 0 and 1: 0.1 gives 0.21 *
    // 0.21 = 0.0441, while a distance of 1 would give 4.41 and is cut to 1.
    const struct {
        float distance, scale;
    } scales[] = {{0, 0}, {0.1f, 0.0441f}, {0.2f, 0.1764f}, {1, 1}, {5, 1}};
    for (auto [distance, scale] : scales)
        EXPECT_NEAR(FaceSpace::BackgroundScale(distance, 1, 2.1f, 2, 0, 1), scale, 1e-4f) << distance;

    // A landmark 3 to the side of a chin-to-bridge line of length 4, on a rest face 2 wide: 1.5, on the rest side.
    std::vector<engine::Vec3> rest(FaceData::kPointCount, {1, 5, 6});
    // These two span the rest face from -1 to 1. The x of 1 that fills the other points stays
    // inside that span, so it does not change the width.
    rest[9] = {-1, 0, 0};
    rest[2] = {1, 0, 0};
    rest[0] = {-0.5f, 7, 8};
    std::vector<engine::Vec3> landmarks(FaceData::kPointCount);
    landmarks[FaceData::NOSE_BRIDGE] = {0, 4, 0};
    // The chin is left at the origin, so the line runs straight up and this point is 3 from it: 3
    // / 4 * 2 = 1.5. It lies to the right, but the rest point's x of -0.5 makes the result -1.5; y
    // and z come from the rest point too.
    landmarks[0] = {3, 2, 0};
    const std::vector<engine::Vec3> placed = FaceSpace::Undistorted(rest, landmarks);
    EXPECT_EQ(placed[0], (engine::Vec3{-1.5f, 7, 8}));
    EXPECT_EQ(placed[FaceData::NOSE_BRIDGE], (engine::Vec3{0, 0, 0})) << "on the line, at its rest y and z";
}

}  // namespace
}  // namespace Selfie
