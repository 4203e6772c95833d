#include <fmt/format.h>

#include "games/match3/sample/SampleParts.h"
#include "tools/content/Game.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Sound.h"
#include "tools/content/Sparkle.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace {

using namespace content;
using namespace match3sample;
using engine::Json;

constexpr int kColumns = 7;
constexpr float kCellSize = 84;
/// The pieces grow to 172 pixels on a large tablet: drawn that size, their emoji stays within the font's own size.
constexpr int kPiecePixels = 176;
constexpr float kUprightBoardScale = 2;  // 1,208 of the upright canvas's 1,280 units
constexpr float kUprightHudScale = 1.6f;
// Sideways the counters and buttons stand in a column left of the board, clear of the screen's side: a 4:3 canvas is
// only 1,280 units wide.
constexpr float kSideColumn = -556;
constexpr float kBoardMiddle = -184;

/// Held sideways on a screen narrower than a phone's, a tablet's, the canvas is taller than this layout: the board
/// grows to most of its height between the column and the HUD, the HUD reaches a little higher and lower than the
/// board, and the column spreads down the screen beside them, so that no empty band lies above and below.
constexpr float kPhoneShape = 16.f / 9;
constexpr float kNarrowBoardScale = 1.2f;  // 725 of a 4:3 canvas's 960 units, and of a 16:10 one's 800
constexpr float kNarrowColumnSpread = 1.25f;
constexpr float kNarrowBoardLeft = -480;  // clear of the column's right side
constexpr float kNarrowBoardSide = kNarrowBoardScale * (kColumns * kCellSize + 16);
constexpr float kNarrowBoardMiddle = kNarrowBoardLeft + kNarrowBoardSide / 2;
constexpr float kNarrowHudBeyondTheBoard = 30;
constexpr engine::Vec2 kNarrowHud{440, 0}, kNarrowHudSize{360, kNarrowBoardSide + 2 * kNarrowHudBeyondTheBoard};
// The level's lines and its boosters fill only the upper half of that taller panel: the location's character cheers
// from its foot, under the armed booster's hint.
constexpr float kNarrowCheerScale = 1.15f, kNarrowHintY = -195;
constexpr engine::Vec2 kNarrowCheer{kNarrowHud.x, -312};
// Sideways the help and settings buttons stand evenly between the counters and the way back, so that the column
// reaches down the board with no bare stretch in it.
constexpr float kHelpY = 33, kSettingsY = -116;
// On a phone too the character cheers from the HUD panel's foot, under the hint's place, which stays clear of a
// four-booster level's second row.
constexpr float kBoostersTop = 0, kHintY = -184;
constexpr float kCheerScale = 0.85f;
constexpr float kHudX = 410;
constexpr engine::Vec2 kCheer{kHudX, -270};

/// Held sideways on a screen narrower than a phone's, the node stands `position` from the middle, grown by `scale`,
/// `size` large where that is not zero.
Node& Narrow(Node& node, engine::Vec2 position, float scale, engine::Vec2 size = {}) {
    return node.Set(
        "UprightLayout",
        {{"narrowerThan", kPhoneShape}, {"narrowPosition", position}, {"narrowScale", scale}, {"narrowSize", size}});
}

/// A part of the column beside the board, `y` up from the middle on a phone: held sideways on a narrower screen it
/// stands further out.
Node& NarrowColumn(Node& node, float y) { return Narrow(node, {kSideColumn, kNarrowColumnSpread * y}, 1); }
constexpr int kMiddleLeft = 3, kMiddleRight = 5;  // A label's alignment of its text.

// A prologue in the plaza, and the studio's story: two tasks, the second unlocked by the first.
constexpr const char* kContent = R"({
  "m_exportDate": "sample",
  "m_locationOrder": [{"m_location": 0, "m_order": 0, "m_mainCharacter": 1, "m_unlockCost": 0},
                      {"m_location": 7, "m_order": 1, "m_mainCharacter": 0, "m_unlockCost": 10}],
  "m_dialogue": [
    {"m_line": "Welcome to Quendry Plaza! The whole town is getting ready for the festival.", "m_lineNo": 1,
     "m_speaker": 0, "m_moodId": 2, "m_poseId": 1, "m_taskId": "QUENDRY_PLAZA_INTRO", "m_interactionType": 0},
    {"m_line": "My studio looks so dull. Will you help me brighten it up?", "m_lineNo": 2,
     "m_speaker": 1, "m_moodId": 3, "m_poseId": 4, "m_taskId": "QUENDRY_PLAZA_INTRO", "m_interactionType": 0},
    {"m_line": "Win puzzles to earn spells, then spend them on tasks. Let's go!", "m_lineNo": 3,
     "m_speaker": 0, "m_moodId": 0, "m_poseId": 3, "m_taskId": "QUENDRY_PLAZA_INTRO", "m_interactionType": 0},
    {"m_line": "This is my studio. It needs some love!", "m_lineNo": 1,
     "m_speaker": 1, "m_moodId": 1, "m_poseId": 1, "m_taskId": "BRISAS_STUDIO_INTRO", "m_interactionType": 0},
    {"m_line": "Open your task list to see what to do first.", "m_lineNo": 2,
     "m_speaker": 0, "m_moodId": 0, "m_poseId": 2, "m_taskId": "BRISAS_STUDIO_INTRO", "m_interactionType": 0},
    {"m_line": "Let's start with the window. Tap it to choose a decoration!", "m_lineNo": 1,
     "m_speaker": 1, "m_moodId": 2, "m_poseId": 1, "m_taskId": "BRISAS_STUDIO_HS1", "m_interactionType": 2},
    {"m_line": "What a lovely window!", "m_lineNo": 1,
     "m_speaker": 1, "m_moodId": 2, "m_poseId": 3, "m_taskId": "BRISAS_STUDIO_HS1", "m_interactionType": 1},
    {"m_line": "Now the door needs a sign. Look in your task list.", "m_lineNo": 1,
     "m_speaker": 0, "m_moodId": 0, "m_poseId": 1, "m_taskId": "BRISAS_STUDIO_HS2", "m_interactionType": 0},
    {"m_line": "My studio is beautiful again. Thank you!", "m_lineNo": 1,
     "m_speaker": 1, "m_moodId": 2, "m_poseId": 4, "m_taskId": "BRISAS_STUDIO_OUTRO", "m_interactionType": 1},
    {"m_line": "Quest complete! On to the next place.", "m_lineNo": 2,
     "m_speaker": 0, "m_moodId": 2, "m_poseId": 3, "m_taskId": "BRISAS_STUDIO_OUTRO", "m_interactionType": 1},
    {"m_line": "Look, you can see the whole town from up here!", "m_lineNo": 1,
     "m_speaker": 0, "m_moodId": 2, "m_poseId": 1, "m_taskId": "OVERLOOK_INTRO", "m_interactionType": 0},
    {"m_line": "Everything is ready for the festival. Thank you for helping!", "m_lineNo": 2,
     "m_speaker": 1, "m_moodId": 2, "m_poseId": 4, "m_taskId": "OVERLOOK_INTRO", "m_interactionType": 0}],
  "m_taskDescriptions": [
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_unlockRequirements": [],
     "m_text": "Decorate the window", "m_cost": 1, "m_active": true},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS2", "m_unlockRequirements": ["BRISAS_STUDIO_HS1"],
     "m_text": "Hang a sign on the door", "m_cost": 1, "m_active": true}],
  "m_hotspotChoiceArt": [{"m_choiceId": "BRISAS_STUDIO_HS1_TASK1_a", "m_filepath": "window_A"},
                         {"m_choiceId": "BRISAS_STUDIO_HS1_TASK1_b", "m_filepath": "window_B"},
                         {"m_choiceId": "BRISAS_STUDIO_HS1_TASK1_c", "m_filepath": "window_C"}],
  "m_uiStrings": [{"m_stringId": "LEVEL", "m_line": "Level"}, {"m_stringId": "PLAY", "m_line": "Play"},
                  {"m_stringId": "BRISAS_STUDIO", "m_line": "Brisa's Studio"},
                  {"m_stringId": "OVERLOOK", "m_line": "The Overlook"},
                  {"m_stringId": "TASKS_TITLE", "m_line": "Tasks"},
                  {"m_stringId": "NO_SPELLS", "m_line": "You need more spells! Win a puzzle to earn some."},
                  {"m_stringId": "HOTSPOT_TAP_TUTORIAL", "m_line": "Tap the sparkles to decorate!"},
                  {"m_stringId": "HOTSPOT_PANNING_TUTORIAL", "m_line": "Drag the picture to look around."},
                  {"m_stringId": "TUTORIAL_TASK_BTN_PROMPT", "m_line": "Tap a task to start it."},
                  {"m_stringId": "TUTORIAL_TASK_LIST_BTN_PROMPT", "m_line": "Your tasks are here!"},
                  {"m_stringId": "TUTORIAL_SPELLS_COUNTER", "m_line": "Tasks cost spells."},
                  {"m_stringId": "TUTORIAL_PUZZLE_BTN_PROMPT", "m_line": "Play puzzles to earn spells!"},
                  {"m_stringId": "EMBER_BOOSTER_NAME", "m_line": "Ember"},
                  {"m_stringId": "EMBER_BOOSTER_TEXT", "m_line": "Burns the pieces around one."},
                  {"m_stringId": "EMBER_BOOSTER_HINT", "m_line": "Tap a piece."},
                  {"m_stringId": "SWITCH_BOOSTER_NAME", "m_line": "Switch"},
                  {"m_stringId": "SWITCH_BOOSTER_TEXT", "m_line": "Swaps two pieces for free."},
                  {"m_stringId": "SWITCH_BOOSTER_HINT", "m_line": "Tap two neighbours."},
                  {"m_stringId": "WAND_BOOSTER_NAME", "m_line": "Wand"},
                  {"m_stringId": "WAND_BOOSTER_TEXT", "m_line": "Clears every piece of one colour."},
                  {"m_stringId": "WAND_BOOSTER_HINT", "m_line": "Tap a colour."},
                  {"m_stringId": "STAFF_BOOSTER_NAME", "m_line": "Staff"},
                  {"m_stringId": "STAFF_BOOSTER_TEXT", "m_line": "Clears a row and a column."},
                  {"m_stringId": "STAFF_BOOSTER_HINT", "m_line": "Tap where they cross."}]
})";

/// A level of one of three kinds, in turn: a plain start, one with holes and ready specials, and a timed hunt for
/// treasure. Each asks a little more than the last of its kind.
std::string LevelFile(int id) {
    const int round = (id - 1) / 3;  // How many levels of its kind came before it.
    switch ((id - 1) % 3) {
        case 0: {
            const int score = 300 + 100 * round;
            return fmt::format(R"({{"id": {}, "width": 7, "height": 7, "moves": 20,
        "tiles": [". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . . . .", ". . . . . . ."],
        "goals": [{{"score": {}}}], "colours": ["red", "yellow", "green", "blue", "purple"],
        "stars": [{}, {}, {}], "awardSpecials": true, "boosters": ["ember", "switch"]}})",
                               id, score, score, 2 * score, 3 * score);
        }
        case 1: {
            const int score = 600 + 100 * round;
            return fmt::format(R"({{"id": {}, "width": 7, "height": 7, "moves": 18,
        "tiles": ["# . . . . . #", ". . . . . . .", ". . r- . b| . .", ". . . @ . . .",
                  ". . g* . . . .", ". . . . . . .", "# . . . . . #"],
        "goals": [{{"colour": "red", "amount": {}}}, {{"score": {}}}],
        "colours": ["red", "orange", "green", "blue", "purple"],
        "stars": [{}, {}, {}], "awardSpecials": true, "boosters": ["ember", "switch", "wand", "staff"]}})",
                               id, 12 + round, score, score, 2 * score, 3 * score);
        }
        default:
            return fmt::format(R"({{"id": {}, "width": 7, "height": 7, "seconds": 90,
        "tiles": [". . . c . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                  ". . . . . . .", ". . . . . . .", ". . . . . . ."],
        "goals": [{{"collectables": 2}}, {{"colour": "blue", "amount": {}}}], "colours": ["red", "yellow", "green", "blue"],
        "stars": [500, 1000, 1500], "collectableChance": 0.04, "boosters": ["wand", "staff"]}})",
                               id, 15 + round);
    }
}

/// A button that goes back to the location that the child came from.
Node BackToLocation(std::string name, std::string_view caption) {
    Node button = ui::Button(name, caption, Call(name, "GoToCurrentLocation"));
    button.With("Varnel.Core.SceneTransition").With(Type("GoToLocation"), {{"Transition", "."}});
    return button;
}

/// The colours of the pieces, in the order that levels number them.
constexpr struct {
    const char* name;
    const char* emoji;
    engine::Color color;
} kPieces[] = {{"piece_red", "🍓", {0.95f, 0.45f, 0.45f, 1}}, {"piece_orange", "🍊", {1, 0.7f, 0.35f, 1}},
               {"piece_yellow", "🌼", {1, 0.92f, 0.45f, 1}},  {"piece_green", "🍀", {0.55f, 0.85f, 0.5f, 1}},
               {"piece_blue", "💧", {0.5f, 0.7f, 1, 1}},      {"piece_purple", "🍇", {0.75f, 0.55f, 0.95f, 1}}};

/// A gold medal on a ribbon of two colours, with a star on its face: the score a level asks for. `pixels` square.
Picture MedalPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kRim = engine::Color::Hex(0xE09A14), kGold = engine::Color::Hex(0xFFC928),
                            kShine = engine::Color::Hex(0xFFE58A);
    Picture medal(pixels, pixels);
    medal.Polygon({at(-150, 250), at(-50, 250), at(60, 0), at(-40, -20)}, kBlue)
        .Polygon({at(150, 250), at(50, 250), at(-60, 0), at(40, -20)}, kRed)
        .Disc(at(0, -80), at(170), kRim)
        .Disc(at(0, -80), at(140), kGold)
        .Star(at(0, -86), at(96), kShine);
    return medal;
}

/// Before a level: its number, a picture and an amount for each goal of pieces or treasure, the score to reach, and
/// the play button, which stands in the row of buttons beside Not now whether there is a score to show or not.
Node StartPopup(content::Bundle& bundle) {
    // The popup grows held upright and on a tablet, to 2.9 pixels a unit on the largest held upright: its goals to 230
    // pixels, whose tiles are drawn that size, and a score's medal, the largest, to 346.
    constexpr int kGoalPixels = 240, kMedalPixels = 384;
    Json pictures = Json::Array();
    for (const auto& piece : kPieces) {
        const std::string name = std::string("goal_") + piece.name;
        bundle.Add(name, Tile(piece.emoji, piece.color, kGoalPixels));
        pictures.Add("@" + name);
    }
    bundle.Add("goal_treasure", Tile("🎁", {0.9f, 0.8f, 0.6f, 1}, kGoalPixels))
        .Add("goal_score", MedalPicture(kMedalPixels));
    Node goal("GoalItem");
    goal.Size(110, 130).Add(ui::Image("GoalPicture", "goal_treasure", 80, 80)).At(0, 20);
    goal.Add(ui::Label("GoalAmount", "0", 32)).At(0, -45);
    bundle.AddTemplate(std::move(goal.Inactive()));

    Node popup = ui::Shade("StartGamePopup");
    Node& panel = popup.Add(ui::Panel("Panel", 620, 520));
    panel.Add(ui::Title("StartTitle", "Ready?", 56)).At(0, 205);
    panel.Add(ui::Label("PopupLevelText", "Level", 44)).At(0, 135);
    // The goals stand midway between the level's line and the buttons: a column holds the row of pieces and treasure
    // over the score, and closes up round whichever of the two a level shows. A score that is the level's only goal
    // takes the room of both rows.
    constexpr float kMidwayDownTheCard = -9;
    Node scoreGoal = Node("ScoreGoalGroup").Size(400, 60);
    scoreGoal
        .Holding({ui::Icon("ScoreIcon", "goal_score", 56).At(-90, 0), ui::Label("ScoreGoalText", "0", 38).At(30, 0)})
        .Inactive();
    panel.Add(ui::Column("Goals", {ui::Row("GoalGroup", {}, 20), std::move(scoreGoal)}, 0)).At(0, kMidwayDownTheCard);
    panel.Add(Node("ScoreGoalOnly").Size(400, 140).At(0, kMidwayDownTheCard))
        .Holding({ui::Icon("ScoreOnlyIcon", "goal_score", 120).At(-110, 0),
                  ui::Label("ScoreGoalOnlyText", "0", 60).At(40, 0)})
        .Inactive();
    panel.Add(Node("PlaceWithScore").Size(10, 10).At(-120, -170));
    panel.Add(Node("PlaceWithoutScore").Size(10, 10).At(-120, -170));
    panel.Add(ui::Button("StartPlay", "Play", Call("StartGamePopup", "OnPlayButtonPressed")).Size(230, 84))
        .At(-120, -170)
        .With("Varnel.Core.SceneTransition", {{"scene", "GameScene"}});
    panel.Add(ui::Button("NotNow", "Not now", Call("StartGamePopup", "Close"), kOrange).Size(230, 84)).At(140, -170);
    popup.With("Varnel.Game.Popups.StartGamePopup", {{"levelText", "PopupLevelText"},
                                                     {"goalPrefab", "@GoalItem"},
                                                     {"goalGroup", "GoalGroup"},
                                                     {"scoreGoalGroup", "ScoreGoalGroup"},
                                                     {"scoreGoalAmountText", "ScoreGoalText"},
                                                     {"scoreGoalOnlyItem", "ScoreGoalOnly"},
                                                     {"scoreGoalOnlyItemText", "ScoreGoalOnlyText"},
                                                     {"playButton", "StartPlay"},
                                                     {"playButtonPositionScore", "PlaceWithScore"},
                                                     {"playButtonPositionNoScore", "PlaceWithoutScore"},
                                                     {"goalPictures", pictures},
                                                     {"collectablePicture", "@goal_treasure"},
                                                     {"transition", "StartPlay"}});
    return popup;
}

void AddPermanent(Game& game, int levels) {
    content::Bundle& permanent = game.AddBundle(BundleName("permanently_loaded"));
    permanent
        .AddData("SceneToBundle", Type("SceneToBundle"),
                 {{"m_keys", Json::Array({"Assets/Scenes/__HomeScene.orvant", "Assets/Scenes/GameScene.orvant",
                                          "Assets/Scenes/QUENDRY_PLAZA.orvant", "Assets/Scenes/LocationHub.orvant",
                                          "Assets/Scenes/BRISAS_STUDIO.orvant", "Assets/Scenes/OVERLOOK.orvant"})},
                  {"m_values",
                   Json::Array({BundleName("home"), BundleName("gamescene"), BundleName("quendry_plaza"),
                                BundleName("locationhub"), BundleName("brisas_studio"), BundleName("overlook")})}})
        .AddData("AssetBundleLibrary", Type("AssetBundleLibrary"),
                 {{"m_keys", Json::Array({BundleName("permanently_loaded"), "Android"})},
                  {"m_values", Json::Array({{{"m_name", BundleName("permanently_loaded")}, {"m_isAlwaysLoaded", true}},
                                            {{"m_name", "Android"}, {"m_isAlwaysLoaded", true}}})}})
        .AddText("Assets/Game Data/CmsData.json", kContent);
    // Every popup grows in, and shrinks away as it closes; held upright it is larger.
    const std::string animator = Graph("PopupAnimator")
                                     .State("Open", Clip::Grow(0.2f, "Panel"))
                                     .State("Close", Clip::Shrink(0.25f, "Panel"))
                                     .AddTo(permanent);
    const auto animated = [&](Node popup) {
        return std::move(UprightPopup(popup.With("Animator", {{"graph", animator}})));
    };
    permanent.AddTemplate(animated(StartPopup(permanent)));

    Node win = ui::Dialog("WinPopup", "You did it!",
                          {ui::Paragraph("WinText", "", 460, 270, 34), BackToLocation("Continue", "Continue")});
    permanent.AddTemplate(animated(win.With("Varnel.Game.Popups.WinPopup", {{"winText", "WinText"}})));
    Node lose = ui::Dialog("LosePopup", "Not this time",
                           {ui::Paragraph("LoseText", "", 460, 160, 34), BackToLocation("LoseBack", "Back")});
    permanent.AddTemplate(animated(lose.With("Varnel.Game.Popups.LosePopup", {{"loseText", "LoseText"}})));
    permanent.Add("popup_coin", Emoji("🪙", 96));
    Node earn = ui::Dialog(
        "EarnCoinsPopup", "Not enough coins",
        {ui::Label("EarnCoinsHint", "Win puzzles to earn more", 34),
         ui::Row("Coins", {ui::Icon("EarnCoinsIcon", "popup_coin", 48), ui::Label("NumCoinsText", "0", 40)}, 12),
         ui::Button("EarnCoinsClose", "OK", Call("EarnCoinsPopup", "OnBuyButtonPressed"))});
    permanent.AddTemplate(animated(earn.With("Varnel.Game.Popups.EarnCoinsPopup", {{"numCoinsText", "NumCoinsText"}})));
    Node settings = ui::Dialog(
        "SettingsPopup", "Settings",
        {ui::Button("ResetProgress", "Start again", Call("SettingsPopup", "OnResetProgressButtonPressed"), kOrange),
         ui::Button("SettingsClose", "OK", Call("SettingsPopup", "Close"))});
    permanent.AddTemplate(animated(settings.With("Varnel.Game.Popups.SettingsPopup")));
    for (int level = 1; level <= levels; ++level)
        permanent.AddText(fmt::format("Assets/Match3/Levels/{}.json", level), LevelFile(level));
}

void AddStub(Game& game) {
    content::Bundle& stub = game.AddBundle(BundleName("stub"));
    Scene& scene = stub.AddScene("Stub");
    game.MainScene(stub, "Stub");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas("LoadingCanvas", ui::kLandscape, 10));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(ui::Title("Loading", "Loading…", 56)).Inactive();
    scene.Add("Start").With(Type("InitData"), {{"m_LoadingScreen", "Loading"}});
    game.AddBundle("vlmo_mirrowkin_match_three_loading scene").AddScene("Loading Scene").Add("Waiting");
}

void AddHome(Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("home"));
    Scene& scene = bundle.AddScene("__HomeScene");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(engine::Color{0.55f, 0.8f, 0.95f, 1}, kCream));
    // Held upright, a tall screen's sky would stand bare between the name, the level and Play: hills rise at its foot
    // and clouds drift above. Sideways the clouds' lowest hang behind the name and the hills' tops rise below Play,
    // where the sky above the one and below the other stood plain.
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, Meadow(0.3f));
    // Sideways the name stands a quarter of the height from the top, Play nearly a third from the foot and the level
    // between, all grown, so that no wide band of sky is left above or below them. Held upright: the name in the top
    // third, the level in the middle and Play in the bottom third, grown more, each a like stretch of sky from the
    // next; a tablet's shorter screen brings them nearer its ends.
    constexpr float kSidewaysGrowth = 1.3f, kSidewaysLevelGrowth = 1.2f, kSidewaysLevelHeight = 20;
    constexpr float kSidewaysQuarterFromTheTop = 0.75f, kSidewaysPlayFromTheFoot = 0.33f;
    constexpr float kUprightGrowth = 2;
    constexpr float kFromTheEndsOnATablet = 380, kFromTheEndsOnAPhone = 700;
    UprightOnATabletAndAPhone(canvas.Add(ui::Title("Name", "Mirrow Garden", 72))
                                  .Anchor(0.5f, kSidewaysQuarterFromTheTop)
                                  .Scaled(kSidewaysGrowth),
                              {0, -kFromTheEndsOnATablet}, kUprightGrowth, {0, -kFromTheEndsOnAPhone}, kUprightGrowth,
                              {0.5f, 1});
    // The word and the level's number read as one line: the word ends a space before the number, of any length,
    // begins, and "Level 1" stands in the middle.
    constexpr float kLevelSpace = 12, kWordBeyondDigit = 72;
    constexpr float kWordEnds = (kWordBeyondDigit - kLevelSpace) / 2, kNumberBegins = kWordEnds + kLevelSpace;
    Upright(canvas.Add(ui::Label("LevelLabel", "Level", 40))
                .Pivot(1, 0.5f)
                .At(kWordEnds * kSidewaysLevelGrowth, kSidewaysLevelHeight)
                .Scaled(kSidewaysLevelGrowth)
                .Set("Text", {{"alignment", kMiddleRight}}),
            {kWordEnds * kUprightGrowth, 40}, kUprightGrowth);
    Upright(canvas.Add(ui::Label("CurrentLevel", "1", 40))
                .Pivot(0, 0.5f)
                .At(kNumberBegins * kSidewaysLevelGrowth, kSidewaysLevelHeight)
                .Scaled(kSidewaysLevelGrowth)
                .Set("Text", {{"alignment", kMiddleLeft}}),
            {kNumberBegins * kUprightGrowth, 40}, kUprightGrowth)
        .With("Com.Quillstep.Varnel.UpdatePlayButtonLevel");
    UprightOnATabletAndAPhone(canvas.Add(ui::Button("Play", "Play", Call("Play", "HandlePlayButtonClick")))
                                  .Anchor(0.5f, kSidewaysPlayFromTheFoot)
                                  .Scaled(kSidewaysGrowth),
                              {0, kFromTheEndsOnATablet}, kUprightGrowth, {0, kFromTheEndsOnAPhone}, kUprightGrowth,
                              {0.5f, 0})
        .With(Type("HandlePlayButton"));
}

/// The match-3 tutorial: two pages, which open by themselves on the first level, and again from the help button.
void AddTutorial(Node& canvas) {
    Node& popup = UprightPopup(canvas.Add(ui::Shade("Match3Tutorial")));
    Node& panel = popup.Add(ui::Panel("TutorialPanel", 640, 400));
    panel.Add(ui::Title("TutorialTitle", "How to play", 48)).At(0, 140);
    panel
        .Add(ui::Paragraph("TutorialPage1", "Swap two neighbouring pieces to line up three or more of a colour.", 540,
                           150, 34))
        .At(0, 10);
    panel
        .Add(ui::Paragraph("TutorialPage2", "Line up four or five, or cross two lines, to make special pieces!", 540,
                           150, 34))
        .At(0, 10)
        .Inactive();
    panel.Add(ui::RoundButton("TutorialLeft", "<", Call("Match3Tutorial", "Page", -1))).At(-250, -140).Inactive();
    panel.Add(ui::RoundButton("TutorialRight", ">", Call("Match3Tutorial", "Page", 1))).At(250, -140);
    panel.Add(ui::Button("TutorialQuit", "OK", Call("Match3Tutorial", "OnQuit")).Size(200, 80)).At(0, -140);
    popup.With(Type("TutorialPopupController"),
               {{"m_quit", "TutorialQuit"},
                {"m_pageLeft", "TutorialLeft"},
                {"m_pageRight", "TutorialRight"},
                {"m_tutorialImages", Json::Array({"TutorialPage1", "TutorialPage2"})}});
}

/// On a phone longer than 2:1 held upright the board, as wide as the screen, left a wide band of plain wall above it
/// and below it: there the board rises to the HUD, and the character who cheers stands large below it.
constexpr float kLongPhone = 0.5f;          // width over height
constexpr float kLongPhoneBoardRise = 342;  // the room's height less the board's, halved, on a phone of 19.5:9

/// Where the board stands: sideways the whole screen, upright the room between the HUD's panel at the top and the
/// counters' row at the foot. The board grows upright within a frame that shrinks, where that room is short, to fit it.
Node& BoardRoom(Node& canvas) {
    constexpr float kUprightHudFoot = 520, kUprightCountersTop = 301, kApart = 20;
    constexpr float kAbove = kUprightHudFoot + kApart, kBelow = kUprightCountersTop + kApart;
    constexpr float kUprightBoard = kUprightBoardScale * (kColumns * kCellSize + 16) + kApart;
    // Sideways the room is taller than the frame, which then keeps its size.
    constexpr float kSidewaysReach = kUprightBoard;
    Node& room = canvas.Add(ui::Group("BoardRoom").Size(0, kSidewaysReach));
    room.With("UprightLayout", {{"anchor", engine::Vec2{0, 0}},
                                {"anchorMax", engine::Vec2{1, 1}},
                                {"size", engine::Vec2{0, -(kAbove + kBelow)}},
                                {"position", engine::Vec2{0, (kBelow - kAbove) / 2}},
                                {"slimmerThan", kLongPhone},
                                {"slimPosition", engine::Vec2{0, (kBelow - kAbove) / 2 + kLongPhoneBoardRise}}});
    return room.Add(Node("BoardFrame").Size(kUprightBoard, kUprightBoard).With("FitInsideFitter"));
}

void AddGame(Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("gamescene"));
    Json pieces = Json::Array();
    for (const auto& piece : kPieces) {
        bundle.Add(piece.name, Tile(piece.emoji, piece.color, kPiecePixels));
        pieces.Add(piece.name);
    }
    bundle.Add("mark_row", Emoji("↔️", 64)).Add("mark_column", Emoji("↕️", 64)).Add("mark_wrapped", Emoji("💥", 64));
    bundle.Add("piece_bomb", Tile("🌈", {1, 1, 1, 1}, kPiecePixels))
        .Add("piece_treasure", Tile("🎁", {0.9f, 0.8f, 0.6f, 1}, kPiecePixels));
    // A white frame edged in ink, which stands out on every piece's colour and on the board between them.
    bundle.Add(
        "cell_chosen",
        Picture(128, 128).Frame({0, 0}, {128, 128}, kInk, 18, 26).Frame({0, 0}, {116, 116}, {1, 1, 1, 1}, 9, 20));
    // An armed booster's frame, ink round yellow, just outside its button.
    bundle.Add("booster_armed",
               Picture(181, 80).Frame({0, 0}, {181, 80}, kInk, 8, 30).Frame({0, 0}, {173, 72}, kYellow, 5, 26));
    bundle.Add("bg_studio", Backdrop({0.98f, 0.86f, 0.78f, 1}, {0.8f, 0.62f, 0.5f, 1}))
        .Add("bg_plaza", Backdrop({0.62f, 0.82f, 0.98f, 1}, {0.98f, 0.88f, 0.7f, 1}))
        .Add("bg_overlook", Backdrop({0.55f, 0.6f, 0.9f, 1}, {0.95f, 0.75f, 0.85f, 1}))
        .Add("coins_pop", Melody({7, 12}))
        .Add("icon_spell", SparklePicture(kSpellPixels))
        .Add("icon_coin", Emoji("🪙", 96));
    AddCharacterArt(bundle);

    Scene& scene = bundle.AddScene("GameScene");
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(engine::Color{0.45f, 0.65f, 0.9f, 1}, engine::Color{0.75f, 0.9f, 0.8f, 1}));
    // Behind the board, the picture of the location that the child came from, covering the screen undistorted.
    Node& backgrounds = canvas.Add(ui::Group("Backgrounds"));
    for (const auto [location, picture] :
         {std::pair{"BRISAS_STUDIO", "bg_studio"}, std::pair{"QUENDRY_PLAZA", "bg_plaza"},
          std::pair{"OVERLOOK", "bg_overlook"}})
        backgrounds.Add(ui::Untouchable(ui::Image(location, picture, 1280, 720)).With("CoverFitter")).Inactive();
    backgrounds.With(Type("UpdateBackgroundToLocation"),
                     {{"m_backgrounds", Json::Array({"BRISAS_STUDIO", "QUENDRY_PLAZA", "OVERLOOK"})}});
    // Held upright the board spans the width, with the HUD above it and the counters in a row below; on a tablet's
    // shorter canvas it shrinks to the room between them. New pieces fall in from above it and show only inside its
    // frame, not over the HUD or the picture.
    Node& grid =
        Upright(BoardRoom(canvas)
                    .Add(ui::Box("Board", kColumns * kCellSize + 16, kColumns * kCellSize + 16, {1, 1, 1, 0.35f}, 16))
                    .At(kBoardMiddle, 0)
                    .With("RectMask"),
                {0, 0}, kUprightBoardScale);
    Narrow(grid, {kNarrowBoardMiddle, 0}, kNarrowBoardScale);
    Json cells = Json::Array(), marks = Json::Array();
    for (int index = 0; index < kColumns * kColumns; ++index) {
        const float x = (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.f) * kCellSize;
        const float y = ((kColumns - 1) / 2.f - static_cast<float>(index / kColumns)) * kCellSize;
        const std::string cell = fmt::format("Cell{}", index), mark = fmt::format("Mark{}", index);
        Node& button =
            grid.Add(ui::PictureButton(cell, "piece_red", Call("Board", "OnCellTapped", index), kCellSize - 6))
                .At(x, y)
                .With(Type("TileTag"))
                .With("Varnel.Game.Common.SwipeToSwap", {{"board", "Board"}, {"index", index}});
        button.Add(ui::Untouchable(ui::Image(mark, "mark_row", 40, 40)).At(22, -22)).Inactive();
        cells.Add(cell);
        marks.Add(mark);
    }
    grid.Add(ui::Untouchable(ui::Image("ChosenCell", "cell_chosen", kCellSize + 6, kCellSize + 6))).Inactive();
    grid.With("Varnel.Game.Common.GameBoard", {{"columns", kColumns},
                                               {"cells", cells},
                                               {"marks", marks},
                                               {"selection", "ChosenCell"},
                                               {"pieces", pieces},
                                               {"specials", Json::Array({"mark_row", "mark_column", "mark_wrapped"})},
                                               {"collectable", "piece_treasure"},
                                               {"colourBomb", "piece_bomb"},
                                               {"m_match3Character", "Cheer"}});

    // Upright, the HUD is a wide panel at the top: the level, its limit, score and goals on the left, the boosters
    // on the right. It comes before the column beside the board, so that the character standing on it sideways
    // draws over it.
    Node& hud = canvas.Add(ui::Panel("Hud", 380, 660)).At(kHudX, 0);
    hud.With(
        "UprightLayout",
        {{"anchor", engine::Vec2{0.5f, 1}}, {"position", engine::Vec2{0, -300}}, {"size", engine::Vec2{1220, 440}}});
    Narrow(hud, kNarrowHud, 1, kNarrowHudSize);
    Upright(hud.Add(ui::Label("LevelText", "Level", 44)).At(0, 280), {-330, 165}, 1.5f);
    Upright(hud.Add(ui::Label("LimitText", "", 38)).At(0, 215), {-330, 85}, 1.5f);
    Upright(hud.Add(ui::Label("ScoreText", "0", 38)).At(0, 160), {-330, 8}, 1.5f);
    Upright(hud.Add(ui::Paragraph("GoalsText", "", 340, 110, 30)).At(0, 70), {-330, -115}, 1.3f);
    // The boosters that a level offers fill the grid's places in order, so that a level without the first two shows
    // its own in the first row.
    constexpr const char* kBoosters[] = {"Ember", "Switch", "Wand", "Staff"};
    constexpr engine::Vec2 kBoosterSize{165, 64};
    constexpr float kCoinSize = 28;
    // Apart by room for a corner's coin, which stands out of its button: a lower row's coin keeps clear of the button
    // above it.
    constexpr float kBoostersApart = 20;
    // The grid fits its rows and keeps its top: the first row's place.
    Node& boosters =
        Upright(hud.Add(ui::Grid("Boosters", 2, kBoosterSize, {}, kBoostersApart).Pivot(0.5f, 1).At(0, kBoostersTop)),
                {285, 110 + 1.5f * kBoosterSize.y / 2}, 1.5f);
    Json boosterButtons = Json::Array(), boosterTexts = Json::Array(), boosterPriceIcons = Json::Array(),
         boosterArmedMarks = Json::Array();
    for (int booster = 0; booster < 4; ++booster) {
        const std::string name = std::string(kBoosters[booster]) + "Booster";
        Node& button = boosters.Add(ui::Button(name, kBoosters[booster], Call("Game", "ArmBooster", booster), kBlue)
                                        .Size(kBoosterSize.x, kBoosterSize.y));
        // A coin on the corner, above the price's figures: the number is a price.
        button.Add(ui::Untouchable(ui::Icon(name + "Price", "icon_coin", kCoinSize))).At(72, 31).Inactive();
        button
            .Add(ui::Untouchable(ui::Image(name + "Armed", "booster_armed", kBoosterSize.x + 16, kBoosterSize.y + 16)))
            .Inactive();
        boosterButtons.Add(name);
        boosterArmedMarks.Add(name + "Armed");
        boosterTexts.Add(name + "/Label");
        boosterPriceIcons.Add(name + "Price");
    }
    // Held upright the hint grows further than the boosters above it, so that its lines read as tall as sideways; it
    // stands under them, clear of the goals on the left.
    Narrow(Upright(hud.Add(ui::Paragraph("BoosterHint", "", 340, 70, 26)).At(0, kHintY), {285, -140}, 1.8f),
           {0, kNarrowHintY}, 1);

    // Beside the board: the counters; and on the HUD panel the location's main character, who cheers combos and long
    // lines.
    Node& side = canvas.Add(ui::Group("GameHud"));
    constexpr engine::Vec2 kBottom{0.5f, 0};
    // A currency's counter: its count beside its icon, in the column at `y`, and upright at `uprightY` by the foot.
    const auto addCounter = [&](const char* name, const char* icon, float y, float uprightY) {
        Upright(side.Add(ui::Panel(name, 124, 64)
                             .Holding({ui::Label("Count", "0", 30).At(18, 0), ui::Icon("Icon", icon, 40).At(-34, 0)}))
                    .At(kSideColumn, y),
                {-480, uprightY}, kUprightHudScale, kBottom);
        NarrowColumn(side.Child(name), y);
    };
    addCounter("CoinsCounter", "icon_coin", 250, 250);
    addCounter("SpellsCounter", "icon_spell", 175, 140);
    Upright(
        side.Add(ui::RoundButton("HelpButton", "?", Call("Match3Tutorial", "ShowTutorial"))).At(kSideColumn, kHelpY),
        {-250, 195}, kUprightHudScale, kBottom);
    NarrowColumn(side.Child("HelpButton"), kHelpY);
    Upright(side.Add(ui::RoundButton("SettingsButton", "=", Call("Game", "OpenSettingsPopup"), kPurple))
                .At(kSideColumn, kSettingsY),
            {-100, 195}, kUprightHudScale, kBottom);
    NarrowColumn(side.Child("SettingsButton"), kSettingsY);
    // On a long phone the character stands large between the board and the row of counters.
    constexpr engine::Vec2 kOnALongPhone{0, 698};
    constexpr float kLongPhoneCheerScale = 4.2f;
    Node& cheer =
        Upright(side.Add(Node("Cheer").Size(130, 130).At(kCheer).Scaled(kCheerScale)), {150, 195}, kUprightHudScale,
                kBottom)
            .Set("UprightLayout",
                 {{"slimmerThan", kLongPhone}, {"slimPosition", kOnALongPhone}, {"slimScale", kLongPhoneCheerScale}});
    Narrow(cheer, kNarrowCheer, kNarrowCheerScale);
    cheer.Add(Character(bundle, "CheerVeska", "character_veska", 0, 130));
    cheer.Add(Character(bundle, "CheerBrisa", "character_brisa", 1, 130));
    cheer.With(Type("Match3CharacterController"), {{"m_characters", Json::Array({"CheerVeska", "CheerBrisa"})}});
    // The way back to the location, giving the level up.
    Upright(side.Add(ui::RoundButton("BoardBack", "<", Call("BoardBack", "GoToCurrentLocation"))).At(kSideColumn, -265),
            {420, 195}, kUprightHudScale, kBottom)
        .With("Varnel.Core.SceneTransition")
        .With(Type("GoToLocation"), {{"Transition", "."}});
    NarrowColumn(side.Child("BoardBack"), -265);
    side.With(Type("Hud"), {{"m_coinsCounter", "CoinsCounter"}, {"m_spellsCounter", "SpellsCounter"}});

    AddTutorial(canvas);
    scene.Add("Ui").With(Type("SceneUi"), {{"m_hud", "GameHud"}});
    scene.Add("Effects").With("AudioSource", {{"playOnAwake", false}});
    scene.Add("Popups").With("Varnel.Core.BaseScene", {{"canvas", "Canvas"}});
    scene.Add("Game").With("Varnel.Game.Scenes.GameScene", {{"gameBoard", "Board"},
                                                            {"levelText", "LevelText"},
                                                            {"limitText", "LimitText"},
                                                            {"scoreText", "ScoreText"},
                                                            {"goalsText", "GoalsText"},
                                                            {"m_baseScene", "Popups"},
                                                            {"boosterButtons", boosterButtons},
                                                            {"boosterTexts", boosterTexts},
                                                            {"boosterPriceIcons", boosterPriceIcons},
                                                            {"boosterArmedMarks", boosterArmedMarks},
                                                            {"boosterHintText", "BoosterHint"},
                                                            {"m_sfxSource", "Effects"},
                                                            {"CoinsPopButton", "@coins_pop"}});
}

}  // namespace

void samples::Match3(content::Game& game) { match3sample::Build(game); }

void match3sample::Build(content::Game& game, int levels) {
    game.Listed("A match-3 game");
    AddPermanent(game, levels);
    AddStub(game);
    AddHome(game);
    AddGame(game);
    AddPlaza(game);
    AddHub(game);
    AddStudio(game);
    AddOverlook(game);
}
