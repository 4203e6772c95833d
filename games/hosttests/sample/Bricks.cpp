#include "tools/content/Colliders.h"
#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

constexpr engine::Vec2 kBrickSize{190, 56};
constexpr engine::Vec2 kPaddleSize{260, 30};
constexpr float kBallRadius = 16;
constexpr float kWallLength = 8000;
constexpr float kWallDepth = 200;

std::string Own(std::string_view type) { return "com.ostrin.achievementstest." + std::string(type); }

void AddPieces(Bundle& bundle) {
    bundle.Add("fast", Emoji("⚡")).Add("hammer", Emoji("🔨")).Add("double", Emoji("💎")).Add("ball", Emoji("🎱"));

    Node& brick = bundle.AddTemplate(ui::Untouchable(ui::Box("Brick", kBrickSize.x, kBrickSize.y, kWhite, 12)));
    SolidRect(brick, kBrickSize, kBouncy).With(Own("Brick"), {{"BrickImage", "."}});

    Node& ball =
        bundle.AddTemplate(ui::Untouchable(ui::Box("Ball", 2 * kBallRadius, 2 * kBallRadius, kCream, kBallRadius)));
    Body2D(SolidCircle(ball, kBallRadius, kBouncy), kWeightless);
    ball.With(Own("Ball"), {{"InitialForce", engine::Vec2{250, 600}}, {"RBody", "."}, {"BallImage", "."}});

    Node& bonus = bundle.AddTemplate(ui::Icon("Bonus", "fast", 60));
    Body2D(TriggerCircle(bonus, 30), {{"gravityScale", 20}});
    bonus.With(Own("Bonus"), {{"FastBalls", "fast"},
                              {"WallBreaker", "hammer"},
                              {"DoubleScore", "double"},
                              {"AddNewBall", "ball"},
                              {"BonusIcon", "."}});
}

void AddAchievementRow(Bundle& bundle) {
    Node& row = bundle.AddTemplate(Node("Row").Size(380, 66));
    row.Add(ui::Label("Name", "", 21).At(0, 16));
    Node& bar = row.Add(ui::Slider("Progress", 0, {}, kGreen).Size(220, 42).At(-70, -14));
    bar.Set("Slider", {{"interactable", false}, {"transition", 0}}).Child("Range").Inactive();
    row.Add(ui::Label("Count", "", 19).At(110, -14));
    row.With(Own("AchievementWidget"),
             {{"AchievementName", "Name"}, {"ProgressBar", "Progress"}, {"ProgressData", "Count"}});
}

void AddWalls(Node& canvas) {
    const auto wall = [&](std::string name, engine::Vec2 anchor, engine::Vec2 size) -> Node& {
        const engine::Vec2 outwards = (anchor - engine::Vec2{0.5f, 0.5f}) * kWallDepth;
        return SolidRect(canvas.Add(std::move(name)).Anchor(anchor.x, anchor.y).At(outwards), size, kBouncy);
    };
    wall("LeftWall", {0, 0.5f}, {kWallDepth, kWallLength});
    wall("RightWall", {1, 0.5f}, {kWallDepth, kWallLength});
    wall("TopWall", {0.5f, 1}, {kWallLength, kWallDepth});
    wall("BottomEdge", {0.5f, 0}, {kWallLength, kWallDepth}).With(Own("BottomEdge"));
}

void AddHud(Node& canvas) {
    canvas.Add(ui::Label("ScoreCaption", "Score", 24, kSky).Anchor(0, 1).At(90, -26));
    canvas.Add(ui::Title("Score", "0", 40).Anchor(0, 1).At(90, -64));
    canvas.Add(ui::Label("BestCaption", "Best", 24, kSky).Anchor(1, 1).At(-90, -26));
    canvas.Add(ui::Title("HighScore", "0", 40).Anchor(1, 1).At(-90, -64));
    for (const auto& [name, icon, x] :
         {std::tuple{"Wallbreaker", "hammer", -150.f}, {"DoubleScore", "double", 190.f}}) {
        canvas.Add(ui::Bar(name, 0, kOrange).Set("Image", {{"color", kGrey}}).Size(220, 24).Anchor(0.5f, 1).At(x, -40))
            .Add(ui::Icon("Icon", icon, 40).At(-140, 0));
    }
}

Node Overlay() {
    Node overlay = ui::Untouchable(ui::Shade("Blocker"));
    overlay.Add(ui::Title("MainText", "", 84).At(0, 20));
    overlay.Add(ui::Label("HintText", "", 30, kWhite).At(0, -60));
    overlay.Add(ui::Panel("SliderBack", 460, 120).At(0, -170))
        .Add(ui::Label("Caption", "Slide to restart", 26).At(0, 34));
    overlay.Add(ui::Slider("RestartSlider").At(0, -190));
    overlay.Add(ui::Title("Restarted", "Restarted", 44).At(0, -170));
    overlay.Add(ui::Untouchable(ui::Panel("AchievementsButton", 330, 64, kYellow)).Anchor(1, 0).At(-190, 52))
        .Add(ui::Label("Caption", "Hold for achievements", 26));

    Node& panel = overlay.Add(ui::Untouchable(ui::Panel("Achievements", 1220, 590)).At(0, 45).Inactive());
    panel.With("CanvasGroup", {{"blocksRaycasts", false}}).Add(ui::Grid("Rows", 3, {380, 66}, {}, 14));
    panel.With(Own("AchievementsView"), {{"AchievementsField", "Rows"}, {"AchievementWidgetPrefab", "@Row"}});

    return overlay.With(Own("Blocker"), {{"MainText", "MainText"},
                                         {"HintText", "HintText"},
                                         {"RestartSlider", "RestartSlider"},
                                         {"Background", "SliderBack"},
                                         {"RestartedText", "Restarted"},
                                         {"AchievementsButton", "AchievementsButton"},
                                         {"Achievements", "Achievements"}});
}

}  // namespace

void Bricks(Game& game) {
    AddPieces(game.bundle());
    AddAchievementRow(game.bundle());

    // No scaler: the game works in screen pixels.
    Node& canvas = game.MainScene().Add("Canvas").With("Canvas").With("GraphicRaycaster");
    canvas.Add(ui::Background(kInk, kPurple));
    AddWalls(canvas);
    AddHud(canvas);
    canvas.Add("Bricks").Size(1060, 140).Anchor(0.5f, 1).At(0, -190).With(Own("BrickGenerator"),
                                                                          {{"BrickPrefab", "@Brick"},
                                                                           {"BallPrefab", "@Ball"},
                                                                           {"BonusPrefab", "@Bonus"},
                                                                           {"BrickWidth", kBrickSize.x},
                                                                           {"BrickHeight", kBrickSize.y},
                                                                           {"HighScoreText", "HighScore"},
                                                                           {"ScoreText", "Score"},
                                                                           {"Bonuses", "Bonuses"},
                                                                           {"Balls", "Balls"},
                                                                           {"Board", "Board"},
                                                                           {"WallbreakerImage", "Wallbreaker/Fill"},
                                                                           {"DoubleScoreImage", "DoubleScore/Fill"},
                                                                           {"BottomEdge", "BottomEdge"},
                                                                           {"GameBlocker", "Blocker"},
                                                                           {"PointerSensor", "Sensor"}});
    canvas.Add(ui::Group("Bonuses"));
    canvas.Add(ui::Group("Balls"));

    Node& board = canvas.Add(ui::Box("Board", kPaddleSize.x, kPaddleSize.y, kSky, 15).Anchor(0.5f, 0).At(0, 60));
    Body2D(SolidRect(board, kPaddleSize, kBouncy), kKinematic)
        .With(Own("Board"), {{"Friction", 0.15f}, {"RBody", "."}});

    canvas.Add(ui::Shade("Sensor", kClear)).With(Own("InputSensor"));
    canvas.Add(Overlay());
}

}  // namespace samples
