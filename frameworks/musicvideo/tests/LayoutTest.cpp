/*
 * Checks that pictures, bookends, the clock and the quiz fit screens of different shapes. The
 * first tests build small stages around one component and compare its result with worked numbers.
 * The parameterised ones play a whole song at several screen sizes and measure the rendered pixels
 * or the areas of objects. Their fixtures open the rig at the tested size, so the song is laid out
 * for it from the start.
 */
#include <gtest/gtest.h>

#include "frameworks/musicvideo/layout/Bookends.h"
#include "frameworks/musicvideo/layout/ScreenFit.h"
#include "frameworks/musicvideo/tests/SongRig.h"
#include "frameworks/musicvideo/tests/Stage.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Scenery.h"

namespace MusicVideo {
using namespace engine;
namespace ui = content::ui;
using content::Picture;
namespace {

/// Of 255 in brightness: what tells a letter from what lies behind it.
constexpr int kContrast = 96;
// A number of pixels and not a share of the clock's area, so the same floor holds at each screen
// size.
constexpr int kFewestPixels = 100;

TEST(ScreenFit, PicksTheBackgroundByTheScreensShape) {
    // One pixel of width separates the two cases: 1359 / 800 is just under 1.7 and 1360 / 800 is
    // exactly 1.7, which already counts as a phone.
    for (const auto& [width, expected] : {std::pair{1359, "tablet"}, {1360, "phone"}}) {
        Stage stage("Video_Flip_Framework_3_2", {width, 800});
        stage.kit.bundle.Add("tablet", Picture(4, 3)).Add("phone", Picture(4, 2));
        stage.canvas.Add(ui::Image("Background", "", 9, 9))
            .With(stage.kit.Type("SmartBackground"), {{"tabletBG", "tablet"}, {"phoneBG", "phone"}});
        EXPECT_EQ(stage.Launch<SmartBackground>().RequireComponent<Image>().sprite->name(), expected);
    }
}

TEST(ScreenFit, MeasuresTheViewOfACameraThatComesLaterInTheScene) {
    Stage stage("Video_Flip_Framework", {1920, 1080});
    content::Scene& scene = stage.game.MainScene();
    stage.kit.bundle.Add("wall", Picture(400, 200));
    stage.canvas.Add(ui::Image("Panel", "", 100, 2));
    scene.Add("Sign").At(7, 0).With(stage.kit.Type("InitialYPlacement"), {{"Panel", "Panel"}, {"canvas", "Canvas"}});
    scene.Add(content::WorldSprite("Wall", "wall")).With(stage.kit.Type("SpriteScaler"));
    // Added last on purpose: the components above need the camera's view, so they must not depend
    // on the order in which objects are set up.
    scene.Add(content::Camera2D(5));
    stage.rig.Launch(stage.game);

    // The canvas's scale is 1.5.
    EXPECT_NEAR((stage.rig.Find("Sign").transform().position() - Vec3{7, 2, 0}).Length(), 0, 0.001f);
    // A camera of size 5 sees 10 units in height and 10 * 16 / 9 = 17.778 in width. The wall of
    // 400 by 200 pixels is 4 by 2 units at 100 pixels each, so it needs 17.778 / 4 = 4.444 and 10
    // / 2 = 5 to fill the view.
    EXPECT_NEAR((stage.rig.Find("Wall").transform().localScale() - Vec3{4.444f, 5, 1}).Length(), 0, 0.001f);
}

TEST(Bookends, OfVersion1SlideInFromFarAsideAndBack) {
    for (const int side : {1, -1}) {
        Stage stage("Video_Flip_Fenwold");
        stage.canvas.Add(ui::Image("Bookend", "", 90, 90).At(0, 30))
            .With(stage.kit.Type("XReplacement"), {{"percent", 25}, {"centerLogo", "."}, {"rightScreen", side < 0}});
        XReplacement& bookend = stage.Launch<XReplacement>();
        // For side 1 the bookend rests at x = 320 and waits at 320 - 1600 = -1280. For side -1
        // both are mirrored, to -320 and 1280. The height of 30 stays as it was placed.
        const Vec2 home{320.f * side, 30}, aside = home - Vec2{1600.f * side, 0};
        EXPECT_EQ(bookend.rect().anchoredPosition(), aside);
        stage.rig.RunFor(1.4f);
        // Compared exactly, so the slide has to end on its target and not merely near it.
        EXPECT_EQ(bookend.rect().anchoredPosition(), home);
        bookend.ReverseRectTween();
        stage.rig.RunFor(1.1f);
        EXPECT_EQ(bookend.rect().anchoredPosition(), aside);
    }
}

// The parameter is already set when the fixture is constructed, so the member can take its screen
// size from it.
struct SongScreens : testing::TestWithParam<Vec2> {
    SongRig rig{rig::ScreenOf(GetParam())};
};

// Weighs green most and blue least, in whole numbers. The weights add up to 8, so white stays at
// 255, while pure green gives 5 * 255 / 8 = 159.
int Luma(Color32 pixel) { return (2 * pixel.r + 5 * pixel.g + pixel.b) / 8; }

// The clock lies over the video on a long screen and over the bars beside or around it on others: it must stand out
// from either.
TEST_P(SongScreens, TheClockStandsOutFromWhatLiesBehindIt) {
    rig.Launch("musicvideo");
    rig.StartSong();
    rig.RunFor(1);
    // Cut to the screen so that the loops read only pixels that exist. If the clock is not seen at
    // all, the area is empty, nothing is counted and the test fails.
    const Rect area =
        rig::Sight::AreaOf(rig.Find("Clock")).value_or(Rect{}).Intersection({0, 0, GetParam().x, GetParam().y});
    const Bitmap screen = rig.Pixels();
    // The corner of the clock's area stands for the background, which holds as long as no letter
    // reaches into that corner.
    const int behind = Luma(screen.GetPixel(static_cast<int>(area.x), static_cast<int>(area.y)));
    int standingOut = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x)
            standingOut += std::abs(Luma(screen.GetPixel(x, y)) - behind) > kContrast;
    EXPECT_GT(standingOut, kFewestPixels);
}

struct QuizScreens : testing::TestWithParam<Vec2> {
    SongRig rig{rig::ScreenOf(GetParam())};
};

// Each dancer is a face that bobs and sways over the floor in the middle of the shot, always within this part of it.
constexpr Rect kDancersHead = Rect::MinMax({0.25f, 0.19f}, {0.75f, 0.72f});

TEST_P(QuizScreens, TheQuestionAndItsAnswersLeaveTheDancersFaceInSight) {
    rig.Launch("musicvideo");
    rig.StartSong();
    rig.RunUntilShown("Answer");
    rig.Screenshot("quiz-" + rig::SizeName({GetParam(), 0}));
    // The shot is fitted whole in the middle of the screen, which a landscape game turns sideways when held upright.
    const Bitmap screen = rig.Pixels();
    // Measured from the rendered picture and not from the parameter, because the two differ when
    // an upright screen is turned.
    const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    // The tighter side decides. At 2340 by 1080 the height allows 1920, leaving bars at the sides;
    // at 2732 by 2048 the full width fits, leaving bars above and below.
    const float width = std::min(size.x, size.y * 16 / 9);
    const Rect picture = Rect::Around(size / 2, {width, width * 9 / 16});
    // Turns the fractions into pixels. At 2340 by 1080 the picture starts at x = 210, so the head
    // spans 210 + 0.25 * 1920 = 690 to 1650.
    const Rect head = Rect::MinMax(picture.PointAt(kDancersHead.min()), picture.PointAt(kDancersHead.max()));
    std::vector<Ref<SceneObject>> quiz = rig.FindAll("Answer");
    // The question's picture must keep clear of the face as well as the answers.
    quiz.push_back(rig.Find("QuestionPicture"));
    for (const Ref<SceneObject>& part : quiz) {
        const Rect area = rig::Sight::AreaOf(*part).value_or(Rect{});
        EXPECT_FALSE(area.Overlaps(head))
            << part->name() << " at " << area.x << ", " << area.y << " covers the head at " << head.x << ", " << head.y
            << " to " << head.xMax() << ", " << head.yMax();
    }
}

// A long phone, the same phone held upright, and a tablet: bars at the sides, a turned screen, and
// bars above and below.
INSTANTIATE_TEST_SUITE_P(ThreeShapes, QuizScreens,
                         testing::Values(Vec2{2340, 1080}, Vec2{1080, 2340}, Vec2{2732, 2048}), rig::SizeName);

INSTANTIATE_TEST_SUITE_P(TabletAndLongPhone, SongScreens,
                         testing::Values(Vec2{1280, 720}, Vec2{2048, 1536}, Vec2{2400, 1080}), rig::SizeName);

}  // namespace
}  // namespace MusicVideo
