#include "games/recorder/tests/Studio.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace SigilIDCreator {
namespace {

struct RecorderScreens : Studio, testing::WithParamInterface<engine::Vec2> {
    RecorderScreens() : Studio(rig::ScreenOf(GetParam())) {}
};

// The child's own picture keeps its shape on a tablet and on a long phone: it covers the screen and is cut at two
// edges.
TEST_P(RecorderScreens, TheCameraPictureCoversTheScreenInItsOwnShape) {
    OpenRecordScreen(false);
    rig.Screenshot(fmt::format("recorder-ready-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    const engine::Rect picture = rig::Sight::AreaOf(rig.Find("Preview")).value_or(engine::Rect{});
    EXPECT_EQ(picture.Intersection(screen), screen) << "it leaves a gap";
    EXPECT_NEAR(picture.width / picture.height, 16.f / 9, 0.01f) << "it is stretched";
}

INSTANTIATE_TEST_SUITE_P(TabletAndLongPhone, RecorderScreens,
                         testing::Values(engine::Vec2{1280, 720}, engine::Vec2{2048, 1536}, engine::Vec2{2400, 1080}),
                         rig::SizeName);

}  // namespace
}  // namespace SigilIDCreator
