// The face cut-out's place on the picture, and the head follower's axes.
#include <gmock/gmock.h>

#include "games/selfie/face/FaceTracking.h"

namespace Selfie {
namespace {

TEST(FaceTracking, TheCutOutTurnsWithTheLineFromChinToNose) {
    const struct {
        engine::Vec3 nose, chin;
        float rotation;
    } cases[] = {
        {{640, 500, 0}, {640, 300, 0}, 0},    // Nose straight above the chin.
        {{840, 300, 0}, {640, 300, 0}, 90},   // Turned so that the nose is to the right.
        {{440, 300, 0}, {640, 300, 0}, -90},  // ... and to the left.
        {{740, 400, 0}, {640, 300, 0}, 45},
    };
    for (const auto& [nose, chin, rotation] : cases)
        EXPECT_NEAR(FaceCutOut::Of(nose, chin, {1280, 720}, {}, 1, 0, 0).rotation, rotation, 1e-3f) << rotation;

    const FaceCutOut cut = FaceCutOut::Of({640, 360, 0}, {640, 160, 0}, {1280, 720}, {0.1f, -0.2f, 3}, 1.5f, 2, 0.25f);
    EXPECT_FLOAT_EQ(cut.offset.x, 0.6f);
    EXPECT_FLOAT_EQ(cut.offset.y, 0.3f);
    EXPECT_FLOAT_EQ(cut.offset.z, 3);
    EXPECT_FLOAT_EQ(cut.scale, 2) << "1.5 and 0.25 for each of the face's 2";
}

TEST(FaceTracking, TheHeadFollowerTurnsDepthIntoHeight) {
    const engine::Vec3 own{1, 2, 3}, target{10, 20, 30};
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, false, false, false), (engine::Vec3{1, -3, 2}));
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, true, true, true), (engine::Vec3{10, -30, 20}));
    EXPECT_EQ(TrackPlayerHeadPosition::Followed(own, target, false, true, false), (engine::Vec3{1, -3, 20}));
}

}  // namespace
}  // namespace Selfie
