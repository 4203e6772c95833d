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

constexpr float kEdge = 16;
constexpr float kBrickMargin = 40;  ///< Gap between what the layout places and the screen's edge.
constexpr float kBonusBarWidth = 150;
/// Width of each bottom corner's control: what a narrow phone leaves beside the paddle.
constexpr float kCorner = 204;
constexpr engine::Vec2 kRowSize{380, 66};
/// The achievements list is laid out on a canvas at least this large, scaled to the screen. At this height a 4:3
/// screen is wide enough for three columns, which the height left above the corner controls holds.
constexpr engine::Vec2 kListReference{840, 960};
constexpr float kListBottom = 0.28f;  ///< Share of the screen's height under the list: the corner controls'.

// Enumerations of the engine, as scene files write them.
constexpr int kExpand = 1;
constexpr int kUpperCenter = 1;
constexpr int kMiddleCenter = 4;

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
    Node& row = bundle.AddTemplate(Node("Row").Size(kRowSize.x, kRowSize.y));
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
    // Narrow enough to stay clear of both scores on a phone held upright.
    for (const auto& [name, icon, x] : {std::tuple{"Wallbreaker", "hammer", -95.f}, {"DoubleScore", "double", 135.f}}) {
        canvas
            .Add(ui::Bar(name, 0, kOrange)
                     .Set("Image", {{"color", kGrey}})
                     .Size(kBonusBarWidth, 24)
                     .Anchor(0.5f, 1)
                     .At(x, -40))
            .Add(ui::Icon("Icon", icon, 40).At(-kBonusBarWidth / 2 - 30, 0));
    }
}

/// Spans the parent's width but for `margin` on each side, `height` tall, its centre `y` above the line at `anchorY`
/// (a fraction of the parent's height).
Node& Across(Node& node, float anchorY, float margin, float height, float y) {
    return node.Set("RectTransform", {{"anchorMin", engine::Vec2{0, anchorY}}, {"anchorMax", engine::Vec2{1, anchorY}}})
        .Size(-2 * margin, height)
        .At(0, y);
}

/// The achievements button and the restart slider sit in the bottom corners, beside the paddle's resting place, so
/// that neither hides it nor crowds the texts above, on a short landscape screen as on a narrow upright one.
void AddOverlayControls(Node& overlay) {
    const auto corner = [&](Node node, float side, engine::Vec2 size) -> Node& {
        return overlay.Add(std::move(node.Size(size.x, size.y)))
            .Anchor(side, 0)
            .At((1 - 2 * side) * (kEdge + kCorner / 2), kEdge + size.y / 2);
    };
    corner(ui::Untouchable(ui::Panel("AchievementsButton", 0, 0, kYellow)), 0, {kCorner, 76})
        .Add(ui::Label("Caption", "Hold for\nachievements", 22));

    corner(ui::Panel("SliderBack", 0, 0), 1, {kCorner, 110})
        .Add(ui::Label("Caption", "Slide to restart", 22).At(0, 28));
    corner(ui::Slider("RestartSlider"), 1, {kCorner - 24, 48}).At(-(kEdge + kCorner / 2), kEdge + 37);
    corner(ui::Title("Restarted", "Restarted", 34), 1, {kCorner, 110});
}

Node Overlay() {
    Node overlay = ui::Untouchable(ui::Shade("Blocker"));
    overlay.Add(ui::Title("MainText", "", 64).At(0, -35));
    // Hangs from under the title, so that a hint that wraps on a narrow screen grows downwards.
    Across(
        overlay.Add(ui::Label("HintText", "", 26, kWhite).Set("Text", {{"wrap", true}, {"alignment", kUpperCenter}})),
        0.5f, kEdge, 80, -68)
        .Pivot(0.5f, 1);
    AddOverlayControls(overlay);
    return overlay.With(Own("Blocker"), {{"MainText", "MainText"},
                                         {"HintText", "HintText"},
                                         {"RestartSlider", "RestartSlider"},
                                         {"Background", "SliderBack"},
                                         {"RestartedText", "Restarted"},
                                         {"AchievementsButton", "AchievementsButton"},
                                         {"Achievements", "Achievements"}});
}

/// The list is shown over everything, on a canvas of its own that scales it to the screen: three columns or more on a
/// screen held sideways, two on one held upright. It leaves the bottom of the screen, where the finger holds the
/// button, uncovered.
Node AchievementsCanvas() {
    Node canvas = Node("AchievementsCanvas")
                      .With("Canvas", {{"sortingOrder", 1}})
                      .With("CanvasScaler", {{"referenceResolution", kListReference}, {"screenMatch", kExpand}});
    Node& panel = canvas.Add(ui::Untouchable(ui::Panel("Achievements", 0, 0)).Inactive());
    panel.Set("RectTransform", {{"anchorMin", engine::Vec2{0, kListBottom}}, {"anchorMax", engine::Vec2{1, 1}}})
        .Size(-2 * kEdge, -kEdge)
        .At(0, -kEdge / 2);
    panel.With("CanvasGroup", {{"blocksRaycasts", false}});
    panel.Add(Node("Rows").Stretch(kEdge).With(
        "GridLayoutGroup",
        {{"cellSize", kRowSize}, {"spacing", engine::Vec2{14, 12}}, {"childAlignment", kMiddleCenter}}));
    panel.With(Own("AchievementsView"), {{"AchievementsField", "Rows"}, {"AchievementWidgetPrefab", "@Row"}});
    return canvas;
}

}  // namespace

void Bricks(Game& game) {
    game.Listed("A brick-breaker test app");
    AddPieces(game.bundle());
    AddAchievementRow(game.bundle());

    // No scaler: the game works in screen pixels.
    Node& canvas = game.MainScene().Add("Canvas").With("Canvas").With("GraphicRaycaster");
    canvas.Add(ui::Background(kInk, kPurple));
    AddWalls(canvas);
    AddHud(canvas);
    // As wide as the screen allows: the game fits as many columns as the area holds.
    Across(canvas.Add("Bricks"), 1, kBrickMargin, 140, -170)
        .With(Own("BrickGenerator"), {{"BrickPrefab", "@Brick"},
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
    game.MainScene().Add(AchievementsCanvas());
}

}  // namespace samples
