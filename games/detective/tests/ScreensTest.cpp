#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/tests/Sleuth.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace NivraOstrell {
namespace {

struct DetectiveScreens : Sleuth, testing::WithParamInterface<engine::Vec2> {
    DetectiveScreens() : Sleuth(rig::ScreenOf(GetParam())) {}
};

// The quiz follows the screen's width, so a screen wider than the one that it was laid out on would push its question
// off the top.
TEST_P(DetectiveScreens, TheQuizLiesWholeOnTheScreen) {
    Launch("detective");
    GoHome();
    StartMystery(1);
    PickAll("special-item", 3);
    WaitForSearch();
    PickAll("special-item", 2);
    WaitForScreen(SCREEN::QUIZ);
    RunFor(1.4f);
    Screenshot(fmt::format("quiz-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    for (const char* name : {"ScreenQuiz/Question", "Answer1", "Answer2", "Answer3", "ScreenQuiz/Portrait"}) {
        const engine::Rect area = rig::Sight::AreaOf(Find(name)).value_or(engine::Rect{});
        EXPECT_GT(area.width, 0) << name;
        EXPECT_EQ(area.Intersection(screen), area) << name << " is cut off";
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndSquare, DetectiveScreens,
                         testing::Values(engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

}  // namespace
}  // namespace NivraOstrell
