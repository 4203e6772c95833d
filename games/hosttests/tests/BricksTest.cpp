#include <fmt/format.h>
#include <gmock/gmock.h>

#include "container/Platform.h"
#include "games/hosttests/Register.h"
#include "games/hosttests/achievements/Achievements.h"
#include "games/hosttests/bricks/BrickGenerator.h"
#include "platform/core/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Text.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace com::ostrin::achievementstest {
namespace {

using OrvantContainer::AppPlatform::Platform;
using testing::ElementsAre;
using State = BrickGenerator::GameState;

TEST(BrickLayout, SpreadsBricksEvenlyAndLaysEachFigure) {
    const std::vector<float> centres = BrickCentres(500, 1000, 100, 20);
    ASSERT_EQ(centres.size(), 8u);
    EXPECT_FLOAT_EQ(centres[1], 150 + 200 / 7.f);
    EXPECT_FLOAT_EQ(centres[7], 950);

    engine::RandomStream random;
    const struct {
        Figure figure;
        std::size_t bricks;
    } cases[] = {{Figure::Full, 35},        {Figure::Quarter, 6},  {Figure::InterlacedX, 15},
                 {Figure::InterlacedY, 14}, {Figure::Windows, 29}, {Figure::Half, 14}};
    for (const auto [figure, bricks] : cases) EXPECT_EQ(CellsOf(figure, 7, 5, random).size(), bricks);

    std::array<int, 7> heights{};
    for (const Cell cell : CellsOf(Figure::Music, 7, 5, random)) EXPECT_EQ(cell.y, heights[cell.x]++);
    EXPECT_THAT(heights, testing::Each(testing::Ge(2)));
}

struct Bricks : testing::Test {
    explicit Bricks(rig::RigOptions screen = {}) : rig(HostTests::Register, screen) {
        Platform::AchievementReceived().Add(
            engine::Callback<int, std::string>::Unowned([this](int id, auto&) { completed.push_back(id); }));
    }

    State state() { return rig.Find<BrickGenerator>().CurrentGameState(); }

    /// Holds a finger under the lowest ball until the round is over.
    void PlayRound() {
        rig.Press(rig.ScreenPoint(0.5f, 0.3f));
        rig.RunUntil([&] { return state() == State::Playing; });
        for (int frame = 0; frame < 60 * 240 && state() == State::Playing; ++frame) {
            const auto balls = engine::FindComponents<Ball>();
            const auto lowest = std::ranges::min(balls, {}, [](auto& ball) { return ball->transform().position().y; });
            rig.MoveTo(engine::Vec2{lowest->transform().position().x, 200});
            if (frame == 200) rig.Screenshot("bricks-play");
        }
        rig.Release();
    }

    std::vector<int> completed;
    rig::Rig rig;
};

TEST_F(Bricks, ARoundIsClearedByTouchAndProgressOutlastsAnExit) {
    engine::StoredSettings::SetString("GameAchievements",
                                      R"({"AchievementRecords":[{"ID":6,"CurrentValue":4},{"ID":99}]})");
    rig.Launch("bricks");
    EXPECT_EQ(rig.TextOf("MainText"), "Aloha!");
    for (int tries = 0; tries < 5 && state() != State::Win; ++tries) PlayRound();
    EXPECT_EQ(rig.TextOf("MainText"), "Cleared!");
    EXPECT_THAT(Platform::PlatformInstance()->Achievements(),
                testing::Contains(testing::HasSubstr("Complete 5 Levels")));
    rig.Screenshot("bricks-cleared");
    const std::string score = rig.TextOf("HighScore");
    EXPECT_NE(score, "0");

    rig.Exit();
    rig.RestartApp();
    rig.Launch("bricks");
    EXPECT_EQ(rig.TextOf("HighScore"), score);
    rig.Press(rig.PositionOf("AchievementsButton"));
    rig.Step(2);
    EXPECT_EQ(rig.TextOf("8. Complete 10 Levels/Count"), "1 / 10");
    rig.Screenshot("bricks-achievements");
}

TEST_F(Bricks, LiftingPausesTheSliderRestartsAndAMissLoses) {
    rig.Launch("bricks");
    // Lifted before the ball, back from the lowest row, can pass the paddle.
    rig.Hold(rig.ScreenPoint(0.5f, 0.3f), 0.3f);
    rig.RunUntilShown("RestartSlider");
    rig.Screenshot("bricks-paused");
    rig.Drag("RestartSlider", rig.ScreenPoint(1, 0.05f));
    EXPECT_TRUE(rig.IsShown("Restarted"));

    rig.Press(rig.ScreenPoint(0, 0.3f));
    rig.RunUntil([&] { return rig.TextOf("MainText") == "You've lost!"; });
}

struct BricksScreens : Bricks, testing::WithParamInterface<engine::Vec2> {
    BricksScreens() : Bricks(rig::ScreenOf(GetParam())) { rig.host.landscape = GetParam().x > GetParam().y; }

    engine::Rect AreaOf(const std::string& name) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(name));
        return area.value_or(engine::Rect{});
    }
};

// On a short landscape screen, a narrow upright one and every phone and tablet held sideways, every brick, control and
// text of the paused screen lies whole on the screen and clear of the others, and the achievements list holds its
// first and last rows and leaves the button that shows it uncovered.
TEST_P(BricksScreens, LayTheFieldAndTheOverlayWholeAndApart) {
    rig.Launch("bricks");
    rig.Hold(rig.ScreenPoint(0.5f, 0.5f), 0.2f);
    rig.RunUntilShown("RestartSlider");
    rig.Screenshot(fmt::format("bricks-paused-{}x{}", GetParam().x, GetParam().y));

    const engine::Rect screen{0, 0, GetParam().x, GetParam().y};
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    for (const char* name :
         {"Board", "AchievementsButton", "SliderBack", "MainText", "Score", "HighScore", "Wallbreaker", "DoubleScore"})
        pieces.emplace_back(name, AreaOf(name));
    for (const engine::Ref<Brick>& brick : engine::FindComponents<Brick>())
        pieces.emplace_back("a brick", *rig::Sight::AreaOf(brick->object()));
    ASSERT_GT(pieces.size(), 8u + 3u) << "too few bricks";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [name, area] = pieces[i];
        EXPECT_EQ(area.Intersection(screen), area) << name << " is cut off";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(area.Overlaps(pieces[j].second)) << name << " and " << pieces[j].first;
    }

    rig.Press(rig.PositionOf("AchievementsButton"));
    rig.Step(2);
    const engine::Rect list = AreaOf("Achievements");
    EXPECT_EQ(list.Intersection(screen), list) << "the list is cut off";
    EXPECT_FALSE(list.Overlaps(AreaOf("AchievementsButton")));
    for (const char* row : {"1. Get 1000 Highscore", "21. Get 5 Balls at the same time"})
        EXPECT_EQ(AreaOf(row).Intersection(list), AreaOf(row)) << row;
    rig.Screenshot(fmt::format("bricks-achievements-{}x{}", GetParam().x, GetParam().y));
    rig.Release();
}

// The paddle follows the finger to either side of the screen, and a lifted finger pauses it there: it stays clear of
// the corner controls that the paused screen shows, and is not hidden behind them.
TEST_P(BricksScreens, PausedAtEitherSideThePaddleLiesClearOfTheCornerControls) {
    rig.Launch("bricks");
    for (const auto& [side, control] : {std::pair{0.01f, "AchievementsButton"}, {0.99f, "SliderBack"}}) {
        rig.Hold(rig.ScreenPoint(side, 0.5f), 0.2f);
        rig.RunUntilShown("RestartSlider");
        const engine::Rect board = AreaOf("Board"), corner = AreaOf(control);
        EXPECT_FALSE(board.Overlaps(corner))
            << "paused at the side, the paddle from " << board.x << "," << board.y << " to " << board.xMax() << ","
            << board.yMax() << " lies behind " << control << ", from " << corner.x << "," << corner.y << " to "
            << corner.xMax() << "," << corner.yMax();
    }
}

// The list kept one size at every shape, set by the tablet's three columns: held sideways on a phone its five short
// columns left a fifth of the panel bare above and below them, and its names 23.6 px high; held upright on a phone the
// width bounds its two columns, which left the panel's top and foot bare. At every shape no band across the list is
// bare for more than a seventh of its height.
TEST_P(BricksScreens, TheAchievementsFillTheirList) {
    constexpr float kBareShare = 1.f / 7;
    rig.Launch("bricks");
    rig.Hold(rig.ScreenPoint(0.5f, 0.5f), 0.2f);
    rig.RunUntilShown("RestartSlider");
    rig.Press(rig.PositionOf("AchievementsButton"));
    rig.Step(2);
    const engine::Rect list = AreaOf("Achievements");
    const int left = static_cast<int>(list.x) + 4, right = static_cast<int>(list.xMax()) - 4;
    const int bare = rig::detail::TallestBand(rig, static_cast<int>(list.y) + 4, static_cast<int>(list.yMax()) - 4,
                                              [&](const engine::Bitmap& screen, int row) {
                                                  const engine::Color32 edge = screen.GetPixel(left, row);
                                                  for (int x = left + 1; x < right; ++x)
                                                      if (!rig::detail::Near(screen.GetPixel(x, row), edge))
                                                          return false;
                                                  return true;
                                              });
    EXPECT_LE(bare, list.height * kBareShare)
        << "the list is bare for " << bare << " px of its " << std::lround(list.height) << ", "
        << std::lround(100 * bare / list.height) << "%";
    rig.Release();
}

// The canvas works in screen pixels: words of a fixed size were a third of what reads on a tablet ("Hold for
// achievements" 22 px high of 2048), and grown to a fixed size they would meet the bricks there and crowd a short
// screen. At every shape each word of the paused screen stands at least a fortieth of the screen's short side high,
// and lies whole on the screen, clear of the bricks, the paddle and the other words.
TEST_P(BricksScreens, TheWordsGrowWithTheScreenAndKeepClearOfTheField) {
    constexpr float kReadableShare = 0.025f;
    rig.Launch("bricks");
    rig.Hold(rig.ScreenPoint(0.5f, 0.5f), 0.2f);
    rig.RunUntilShown("RestartSlider");

    const engine::Vec2 screen = engine::Screen::Size();
    const float least = kReadableShare * std::min(screen.x, screen.y);
    const std::vector<std::string> words{
        "ScoreCaption",      "Score", "BestCaption", "HighScore", "MainText", "HintText", "AchievementsButton/Caption",
        "SliderBack/Caption"};
    std::vector<std::pair<std::string, engine::Rect>> pieces;
    for (const std::string& name : words) {
        engine::SceneObject& label = rig.Find(name);
        const engine::Rect area = rig::Sight::AreaOf(label).value_or(engine::Rect{});
        const float size =
            rig.Find<engine::Text>(name).layout().fontSize() * area.width / label.transform().FindRect()->rect().width;
        EXPECT_GE(size, least) << name << " is drawn " << size << " px high on a screen of " << screen.x << "x"
                               << screen.y;
        pieces.emplace_back(name, rig::InkedArea(label));
    }
    for (const char* name : {"Board", "Wallbreaker", "DoubleScore"}) pieces.emplace_back(name, AreaOf(name));
    for (const engine::Ref<Brick>& brick : engine::FindComponents<Brick>())
        pieces.emplace_back("a brick", *rig::Sight::AreaOf(brick->object()));
    constexpr float kHalfPixel = 0.5f;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [name, area] = pieces[i];
        EXPECT_TRUE(area.x > -kHalfPixel && area.y > -kHalfPixel && area.xMax() < screen.x + kHalfPixel &&
                    area.yMax() < screen.y + kHalfPixel)
            << name << " is cut off";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(area.Overlaps(pieces[j].second))
                << name << " at " << area.x << "," << area.y << " " << area.width << "x" << area.height << " meets "
                << pieces[j].first;
    }
}

// The field was a strip of two rows under the scores at every shape (140 px of a 2048 px tablet), so a level was
// a handful of bricks. It takes the top of the screen down to the overlay's title, at least a quarter of the height,
// and still clears the title's box.
TEST_P(BricksScreens, TheFieldFillsTheTopOfTheScreenAboveTheTitle) {
    constexpr float kBrickAndGap = 56 + 20;
    rig.Launch("bricks");
    const float height = engine::Screen::Size().y;
    const engine::Rect field = AreaOf("Bricks");
    const int rows = static_cast<int>((field.height + 20) / kBrickAndGap);
    EXPECT_GE(field.height, height / 4) << "the brick field is " << field.height << " px high (" << rows
                                        << " rows) on a screen " << height << " px high";
    EXPECT_FALSE(field.Overlaps(AreaOf("MainText"))) << "the field reaches down to the title";
}

INSTANTIATE_TEST_SUITE_P(ShortAndUpright, BricksScreens,
                         testing::Values(engine::Vec2{900, 500}, engine::Vec2{720, 1280}), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, BricksScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(HeldUpright, BricksScreens,
                         testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{2048, 2732}), rig::SizeName);

TEST_F(Bricks, TheWallBreakerScoresEveryLayerOfABrickAtOnce) {
    rig.Launch("bricks");
    BrickGenerator& game = rig.Find<BrickGenerator>();
    for (const BonusType type : {BonusType::WallBreaker, BonusType::DoubleScore}) {
        game.InstantiateBonus({});
        rig.Find<Bonus>().SetBonusType(type);
        game.ConsumeBonus(rig.Find<Bonus>());
    }
    Brick& brick = rig.Find<Brick>();
    brick.SetColor(BrickColor::Red);
    game.CountHit(brick);
    EXPECT_EQ(rig.TextOf("Score"), "140");
    EXPECT_FALSE(brick.object().IsActive());
}

TEST_F(Bricks, EachAchievementIsReportedOnceAndStreaksCanBreak) {
    engine::StoredSettings::SetString("GameAchievements", "{damaged");
    Achievements& book = engine::Use<Achievements>();
    for (const bool isWon : {true, true, false, true, true}) isWon ? book.LevelCompleted() : book.LevelLost();
    for (int i = 0; i < 49; ++i) book.BrickBroken();
    rig.RunFor(61);
    book.BrickBroken();
    EXPECT_THAT(completed, ElementsAre());

    book.LevelCompleted();
    book.BallAdded(4);
    book.BallAdded(3);
    for (int i = 0; i < 49; ++i) book.BrickBroken();
    EXPECT_THAT(completed, ElementsAre(3, 6, 19, 18));
    // What could not be read is kept where the records that replace it are not written.
    book.Save();
    EXPECT_EQ(engine::StoredSettings::GetString("GameAchievements.damaged"), "{damaged");
}

TEST_F(Bricks, AResizedScreenKeepsTheRestingBallOnThePaddleAndThePiecesInTheField) {
    rig.Launch("bricks");
    BrickGenerator& game = rig.Find<BrickGenerator>();
    Ball& ball = rig.Find<Ball>();
    Board& board = rig.Find<Board>();
    const auto ballOnPaddle = [&] { return ball.transform().position().xy() - board.GetShooterPosition(); };
    const auto inside = [](engine::Rect outer, engine::Vec2 centre, engine::Vec2 size) {
        const engine::Rect inner = engine::Rect::Around(centre, size);
        return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
    };
    const engine::Vec2 resting{0, ball.rect().size().y / 2};
    for (const auto [width, height] : {std::pair{900, 500}, {720, 1280}, {1600, 900}}) {
        engine::Screen::Resize(width, height);
        rig.Step(2);
        EXPECT_NEAR(engine::Distance(ballOnPaddle(), resting), 0, 0.01f) << width << "x" << height;
    }

    // The next level is laid where the brick area now stands.
    game.Clear();
    game.GenerateLevel();
    const engine::Rect area =
        engine::Rect::Around(game.transform().position().xy(), game.rect().size() + engine::Vec2{1, 1});
    const auto misplaced = std::ranges::count_if(engine::FindComponents<Brick>(), [&](const engine::Ref<Brick>& brick) {
        return brick->object().IsActive() && !inside(area, brick->transform().position().xy(), {});
    });
    EXPECT_EQ(misplaced, 0) << "bricks laid outside the brick area";
    game.InstantiateNewBall();

    // Paused with a ball in flight near the top right corner, then the screen shrinks.
    rig.Hold(rig.ScreenPoint(0.5f, 0.3f), 0.2f);
    rig.RunUntilShown("RestartSlider");
    ball.SetPosition(engine::Screen::Size() - engine::Vec2{60, 60});
    engine::Screen::Resize(900, 500);
    rig.Step(2);
    EXPECT_TRUE(
        inside(engine::Rect::MinMax({}, engine::Screen::Size()), ball.transform().position().xy(), ball.rect().size()))
        << "the ball left the field";
}

}  // namespace
}  // namespace com::ostrin::achievementstest
