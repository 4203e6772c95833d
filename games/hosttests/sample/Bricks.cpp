#include "tools/content/Colliders.h"
#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

constexpr engine::Vec2 kBrickSize{190, 56};
constexpr engine::Vec2 kPaddleSize{260, 30};
constexpr float kPaddleRest = 60;  ///< Height of the paddle's middle over the foot of the screen.
constexpr float kBallRadius = 16;
constexpr float kWallLength = 8000;
constexpr float kWallDepth = 200;

constexpr float kEdge = 16;
constexpr float kBrickMargin = 40;  ///< Gap between what the layout places and the screen's edge.
constexpr float kBonusBarWidth = 150;
constexpr engine::Vec2 kRowSize{380, 66};
/// The achievements list is laid out on a canvas at least this large, scaled to the screen. At this height a 4:3
/// screen is wide enough for three columns, which the height left above the corner controls holds.
constexpr engine::Vec2 kListReference{840, 960};
constexpr float kListBottom = 0.31f;  ///< Share of the screen's height under the list: the corner controls'.
/// Held upright the width bounds the list's two columns, so the panel takes only their height, with this much room
/// round them, and stands in the middle of what the corner controls leave above them (a sixth of the height).
constexpr float kUprightListMiddle = (0.17f + 1) / 2;
constexpr float kListPadding = 24;
constexpr engine::Vec2 kRowSpacing{14, 12};
constexpr int kAchievementCount = 21;  ///< Rows of the list: the book holds that many achievements.
/// The list's rows stand in a grid of as many columns as the screen's shape gives room for, grown to fill the panel:
/// four on a phone held sideways, wide enough for them, three on a tablet or a screen of 16:9, two upright.
constexpr float kWideScreen = 2;        ///< Width over height from which a sideways screen is a wide phone's.
constexpr float kWideRowsScale = 1.3f;  ///< On a wide phone, four columns of six rows fill the panel's height.

// The canvas works in screen pixels, so the words grow with the screen through their boxes: each box is a share of
// the screen's width and of its height, and its words take the largest size that fits. Held sideways the height
// bounds them, upright the width, so that they read alike on a small screen and a large one.
constexpr float kBand = 0.1f;  ///< Share of the height that the scores take at the top, over the field.
/// Height over which the field ends, a little above the overlay's title: the field fills the top of the screen with as
/// many rows as it holds, and still two rows on a short screen.
constexpr float kFieldFoot = 0.6f;
constexpr float kScoreWidth = 0.15f;    ///< Share of the width of each score's column.
constexpr float kCaptionShare = 0.45f;  ///< Of the band, the caption's over the number.
constexpr float kCornerWidth = 0.24f;   ///< Share of the width of each bottom corner's control.
constexpr float kCornerHeight = 0.09f;  ///< Share of the height of the achievements button.
constexpr float kCornerExtra = 15;      ///< Pixels that the button adds to its share, for a short screen.
constexpr float kSliderRoom = 62;       ///< Pixels that the restart slider takes under its caption.
constexpr float kLargestWords = 400;    ///< Above what a box ever gives, so that the box alone sizes its words.

// Enumerations of the engine, as scene files write them.
constexpr int kExpand = 1;
constexpr int kUpperCenter = 1;
constexpr int kMiddleCenter = 4;

std::string Own(std::string_view type) { return "com.ostrin.achievementstest." + std::string(type); }

/// Spans from `offsetMin` pixels off the point `anchorMin` of its parent (fractions of its size) to `offsetMax` off
/// `anchorMax`.
Node& Region(Node& node, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin,
             engine::Vec2 offsetMax) {
    return node.Set("RectTransform", {{"anchorMin", anchorMin}, {"anchorMax", anchorMax}})
        .Size(offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y)
        .At((offsetMin + offsetMax) / 2);
}

/// A label whose words take the largest size that its box holds.
Node Fitted(Node label) { return label.Set("Text", {{"bestFit", true}, {"minSize", 8}, {"maxSize", kLargestWords}}); }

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

/// The scores stand in the top corners of the band over the field, each caption over its number; the bonus bars
/// between them, in the band's middle.
void AddHud(Node& canvas) {
    const float captionFoot = 1 - kBand * kCaptionShare;
    for (const auto& [name, caption, words, left] :
         {std::tuple{"Score", "ScoreCaption", "Score", 0.f}, {"HighScore", "BestCaption", "Best", 1 - kScoreWidth}}) {
        const float right = left + kScoreWidth;
        Region(canvas.Add(Fitted(ui::Label(caption, words, 24, kSky))), {left, captionFoot}, {right, 1}, {kEdge, 0},
               {-kEdge, -kEdge / 4});
        Region(canvas.Add(Fitted(ui::Title(name, "0", 40))), {left, 1 - kBand}, {right, captionFoot}, {kEdge, 0},
               {-kEdge, 0});
    }
    // Narrow enough to stay clear of both scores on a phone held upright.
    for (const auto& [name, icon, x] : {std::tuple{"Wallbreaker", "hammer", -95.f}, {"DoubleScore", "double", 135.f}}) {
        canvas
            .Add(ui::Bar(name, 0, kOrange)
                     .Set("Image", {{"color", kGrey}})
                     .Size(kBonusBarWidth, 24)
                     .Anchor(0.5f, 1 - kBand / 2)
                     .At(x, 0))
            .Add(ui::Icon("Icon", icon, 40).At(-kBonusBarWidth / 2 - 30, 0));
    }
}

/// The achievements button and the restart slider sit in the bottom corners, beside the paddle's resting place, so
/// that neither hides it nor crowds the texts above, on a short landscape screen as on a narrow upright one. They
/// stand above the paddle's lane: the paddle follows the finger to either side, and a lifted finger pauses it there.
void AddOverlayControls(Node& overlay) {
    constexpr float kOverLane = kPaddleRest + kPaddleSize.y / 2 + kEdge;
    const engine::Vec2 foot{kEdge, kOverLane}, top{-kEdge, kOverLane + kCornerExtra};
    Node& button = Region(overlay.Add(ui::Untouchable(ui::Panel("AchievementsButton", 0, 0, kYellow))), {0, 0},
                          {kCornerWidth, kCornerHeight}, foot, top);
    button.Add(Fitted(ui::Label("Caption", "Hold for\nachievements", 22))).Stretch(6);

    const engine::Vec2 cornerMin{1 - kCornerWidth, 0}, cornerMax{1, kCornerHeight};
    const engine::Vec2 backMin{kEdge, kOverLane}, backMax{-kEdge, top.y + kSliderRoom};
    Node& back = Region(overlay.Add(ui::Panel("SliderBack", 0, 0)), cornerMin, cornerMax, backMin, backMax);
    Region(back.Add(Fitted(ui::Label("Caption", "Slide to\nrestart", 22))), {0, 0}, {1, 1}, {8, kSliderRoom}, {-8, -4});
    Region(overlay.Add(ui::Slider("RestartSlider")), {cornerMin.x, 0}, {1, 0}, {2 * kEdge, kOverLane + kEdge},
           {-2 * kEdge, kOverLane + kEdge + 48});
    Region(overlay.Add(Fitted(ui::Title("Restarted", "Restarted", 34))), cornerMin, cornerMax, backMin, backMax);
}

Node Overlay() {
    Node overlay = ui::Untouchable(ui::Shade("Blocker"));
    Region(overlay.Add(Fitted(ui::Title("MainText", "", 64))), {0.15f, 0.5f}, {0.85f, 0.58f}, {}, {});
    // Under the title, in lines that wrap on a narrow screen.
    Region(
        overlay.Add(
            Fitted(ui::Label("HintText", "", 26, kWhite)).Set("Text", {{"wrap", true}, {"alignment", kUpperCenter}})),
        {0.05f, 0.42f}, {0.95f, 0.49f}, {}, {});
    AddOverlayControls(overlay);
    return overlay.With(Own("Blocker"), {{"MainText", "MainText"},
                                         {"HintText", "HintText"},
                                         {"RestartSlider", "RestartSlider"},
                                         {"Background", "SliderBack"},
                                         {"RestartedText", "Restarted"},
                                         {"AchievementsButton", "AchievementsButton"},
                                         {"Achievements", "Achievements"}});
}

/// The room that the list's rows take in `columns` columns.
engine::Vec2 ListGrid(int columns) {
    const int rows = (kAchievementCount + columns - 1) / columns;
    return {columns * kRowSize.x + (columns - 1) * kRowSpacing.x, rows * kRowSize.y + (rows - 1) * kRowSpacing.y};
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
    // Upright, a panel down to the corner controls left its top and foot bare round the two columns.
    panel.With("UprightLayout", {{"anchor", engine::Vec2{0, kUprightListMiddle}},
                                 {"anchorMax", engine::Vec2{1, kUprightListMiddle}},
                                 {"size", engine::Vec2{-2 * kEdge, ListGrid(2).y + 2 * kListPadding}}});
    panel.With("CanvasGroup", {{"blocksRaycasts", false}});
    const engine::Vec2 centre{0.5f, 0.5f};
    panel.Add(Node("Rows").Size(ListGrid(4).x, ListGrid(4).y).Scaled(kWideRowsScale))
        .With("GridLayoutGroup", {{"cellSize", kRowSize}, {"spacing", kRowSpacing}, {"childAlignment", kMiddleCenter}})
        .With("UprightLayout", {{"anchor", centre},
                                {"size", ListGrid(2)},
                                {"narrowerThan", kWideScreen},
                                {"narrowAnchor", centre},
                                {"narrowSize", ListGrid(3)}});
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
    // Under the scores, as wide as the screen allows, down to the title: the game fits as many columns and rows as the
    // area holds.
    Region(canvas.Add("Bricks"), {0, kFieldFoot}, {1, 1 - kBand}, {kBrickMargin, 0}, {-kBrickMargin, -kEdge})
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

    Node& board =
        canvas.Add(ui::Box("Board", kPaddleSize.x, kPaddleSize.y, kSky, 15).Anchor(0.5f, 0).At(0, kPaddleRest));
    Body2D(SolidRect(board, kPaddleSize, kBouncy), kKinematic)
        .With(Own("Board"), {{"Friction", 0.15f}, {"RBody", "."}});

    canvas.Add(ui::Shade("Sensor", kClear)).With(Own("InputSensor"));
    canvas.Add(Overlay());
    game.MainScene().Add(AchievementsCanvas());
}

}  // namespace samples
