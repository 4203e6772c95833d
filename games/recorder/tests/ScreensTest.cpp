#include "games/recorder/tests/Studio.h"
#include "platform/video/VideoPlayer.h"
#include "testing/pictures/Pictures.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace SigilIDCreator {
namespace {

struct RecorderScreens : Studio, testing::WithParamInterface<engine::Vec2> {
    RecorderScreens() : Studio(rig::ScreenOf(GetParam())) {}

    engine::Rect screen() const { return {0, 0, GetParam().x, GetParam().y}; }
};

// The child's own picture keeps its shape on a tablet and on a long phone: it covers the screen and is cut at two
// edges.
TEST_P(RecorderScreens, TheCameraPictureCoversTheScreenInItsOwnShape) {
    OpenRecordScreen(false);
    rig.Screenshot(fmt::format("recorder-ready-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect picture = rig::Sight::AreaOf(rig.Find("Preview")).value_or(engine::Rect{});
    EXPECT_EQ(picture.Intersection(screen()), screen()) << "it leaves a gap";
    EXPECT_NEAR(picture.width / picture.height, 16.f / 9, 0.01f) << "it is stretched";
}

// The movie has the shape of the screen that it was filmed on, and the result shows all of it in that shape.
TEST_P(RecorderScreens, TheResultShowsTheWholeMovieInItsOwnShape) {
    OpenRecordScreen(false);
    CountDownToRecording();
    rig.RunUntilScene("Result");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("recorder-result-{}x{}", GetParam().x, GetParam().y));

    engine::VideoPlayer& player = rig.Find<engine::VideoPlayer>("Result");
    player.UpdateTexture();
    const engine::Ref<engine::Texture> shown = player.texture();
    const engine::Rect image = rig::Sight::AreaOf(rig.Find("Movie")).value_or(engine::Rect{});
    EXPECT_EQ(image.Intersection(screen()), image) << "it is cut by the screen";

    // Where the movie lies within the image on the screen, from the part of the player's picture that it fills.
    const engine::Rect part = rig::OpaquePart(shown->bitmap());
    const engine::Vec2 share{part.width / shown->size().x, part.height / shown->size().y};
    const engine::Vec2 onScreen = image.size() * share;
    EXPECT_NEAR(onScreen.x / onScreen.y, float(player.width()) / float(player.height()), 0.01f) << "it is stretched";
    EXPECT_NEAR(std::max(share.x, share.y), 1, 0.01f) << "it is smaller than it could be";

    rig::ExpectWholeAndApart(rig, {"Movie", "Watch", "Again", "Save", "Home", "Title"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, RecorderScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace SigilIDCreator
