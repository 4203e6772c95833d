#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/content/Ids.h"
#include "games/match3/hub/LocationSelectionUI.h"
#include "games/match3/location/FireworksManager.h"
#include "platform/core/Screen.h"
#include "platform/ui/Image.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "tools/content/Palette.h"

namespace Match3 {
namespace {

/// Launches to the home screen with the prologue seen and the studio open, as the hub offers it; with the board's
/// lesson seen too unless `boardLessonSeen` is false.
void LaunchWithTheStudioOpen(rig::Rig& rig, bool boardLessonSeen = true) {
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    save.SetTutorialComplete("HAS_SEEN_PROLOGUE");
    if (boardLessonSeen) save.SetTutorialComplete("MATCH_3_TUTORIAL");
    save.StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    save.SetLocation(static_cast<int>(LocationId::BRISAS_STUDIO));
}

/// From the home screen through the hub into the studio, until its HUD shows.
void WalkFromHomeIntoTheStudio(rig::Rig& rig) {
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("TaskListButton");
}

/// From the studio, by its puzzle button and the start popup's Play, until the board shows.
void OpenTheBoardFromTheStudio(rig::Rig& rig) {
    rig.Tap("Match3Button");
    rig.RunUntilShown("StartPlay");
    rig.RunFor(0.3f);
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    rig.RunUntilShown("Board");
}

/// Launched with the studio open and the board's lesson still to come, walked into the studio.
void EnterTheStudioBeforeTheBoardLesson(rig::Rig& rig) {
    LaunchWithTheStudioOpen(rig, false);
    WalkFromHomeIntoTheStudio(rig);
}

struct Screens : testing::TestWithParam<engine::Vec2> {
    Screens() { rig.host.landscape = GetParam().x > GetParam().y; }

    rig::Rig rig{Match3::Register, rig::ScreenOf(GetParam())};
};

TEST_P(Screens, TheStudioAndTheBoardKeepTheirControlsWholeAndApart) {
    LaunchWithTheStudioOpen(rig);
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"HubTitle", "HubHome", "CardPicture", "HubLeft", "HubRight"});
    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("TaskListButton");
    rig::ExpectWholeAndApart(rig, {"BackButton", "SpellsCounter", "StudioSign", "StudioPalette", "Match3Button",
                                   "TaskListButton", "Hotspot1", "Hotspot2", "StudioFrame", "StudioPlant", "StudioYarn",
                                   "StudioBrisa", "TUTORIAL_TASK_LIST_BTN_PROMPT"});
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    rig.Screenshot("match3-studio-" + shape);
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskListPopup");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"BackButton", "SpellsCounter", "TaskListPopup", "StudioBrisa"});
    rig.Screenshot("match3-tasks-" + shape);
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");
    rig.Tap("Match3Button");
    rig.RunUntilShown("StartPlay");
    rig.RunFor(0.3f);
    rig::ExpectWholeAndApart(rig, {"PopupLevelText", "ScoreGoalOnly", "StartPlay", "NotNow"});
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    rig.RunUntilShown("Board");
    rig::ExpectWholeAndApart(rig, {"CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "Cheer", "Board",
                                   "LevelText", "LimitText", "EmberBooster", "SwitchBooster", "BoardBack"});
    // The column of counters and buttons beside the board, and the HUD's panel, keep clear of the screen's sides.
    constexpr float kShareOfWidthFromTheSide = 0.012f;
    const float width = GetParam().x, margin = kShareOfWidthFromTheSide * width;
    for (const char* control : {"CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "BoardBack", "Hud"}) {
        const engine::Rect area = rig::InkedArea(rig.Find(control));
        EXPECT_GT(area.x, margin) << control << " stands at the screen's left side";
        EXPECT_LT(area.x + area.width, width - margin) << control << " stands at the screen's right side";
    }
    rig.Screenshot("match3-board-" + shape);
    rig.Exit();
}

INSTANTIATE_TEST_SUITE_P(Landscape, Screens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

/// How many of the pixels along the screen's four edges show the sky that the cameras clear to, one in eight.
int SkyAtTheEdges(rig::Rig& rig) {
    constexpr int kStride = 8;
    const engine::Bitmap shown = rig.Pixels();
    const engine::Color32 sky = engine::Color32::From(content::kSky);
    const auto isSky = [&](int x, int y) {
        const engine::Color32 seen = shown.GetPixel(x, y);
        return std::abs(seen.r - sky.r) + std::abs(seen.g - sky.g) + std::abs(seen.b - sky.b) <= 3;
    };
    const int right = shown.width() - 1, top = shown.height() - 1;
    int count = 0;
    for (int x = 0; x <= right; x += kStride) count += isSky(x, 0) + isSky(x, top);
    for (int y = 0; y <= top; y += kStride) count += isSky(0, y) + isSky(right, y);
    return count;
}

/// Launched afresh, from the home screen's play button into the plaza, until its opening dialogue shows.
void StartTheStoryInThePlaza(rig::Rig& rig) {
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilScene("QUENDRY_PLAZA");
    rig.RunUntilShown("DialogueText");
}

using EveryShape = Screens;

/// A place's sign, or a part of the place that a task decorates, keeps a twentieth of the screen's width clear on
/// either side, as a title on a page does.
void ExpectClearOfTheSides(rig::Rig& rig, const char* part, float width) {
    constexpr float kShareOfWidthFromTheSide = 0.05f;
    const float margin = kShareOfWidthFromTheSide * width;
    const engine::Rect area = rig::InkedArea(rig.Find(part));
    EXPECT_GT(area.x, margin) << part << " runs to the screen's left side";
    EXPECT_LT(area.x + area.width, width - margin) << part << " runs to the screen's right side";
}

/// The part's picture is no smaller than it shows, and its outline is its own, not a small picture's grown soft.
void ExpectDrawnSharp(rig::Rig& rig, const std::string& part) {
    rig::ExpectDrawnSharp(rig.Find(part), part, 1);
    rig::ExpectCrispOutline(rig.Find(part), part);
}

/// No band of plain wall, sky or floor takes a quarter of the place's height.
void ExpectNoQuarterOfThePlaceBare(rig::Rig& rig, const char* place) {
    const int height = rig.Pixels().height();
    const rig::BareBand bare = rig::TallestBareBand(rig.Pixels());
    EXPECT_LT(4 * bare.height(), height) << place << " is bare from " << bare.from << " to " << bare.to
                                         << " pixels above the foot, " << 100 * bare.height() / height
                                         << "% of its height";
}

TEST_P(EveryShape, ThePlazaAndTheStudioCoverTheScreenAndKeepTheirSignsInIt) {
    StartTheStoryInThePlaza(rig);
    rig.Screenshot(fmt::format("match3-plaza-{}x{}", GetParam().x, GetParam().y));
    EXPECT_EQ(SkyAtTheEdges(rig), 0) << "the plaza";
    ExpectClearOfTheSides(rig, "PlazaSign", GetParam().x);
    // Its sights stand round the dialogue's speakers at every shape, where a tall screen showed the plaza's middle, its
    // fountain under a wide band of plain sky.
    ExpectNoQuarterOfThePlaceBare(rig, "the plaza");
    while (rig.IsShown("DialogueText")) {
        rig.Tap("Continue");
        rig.RunFor(0.2f);
    }
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("match3-studio-picture-{}x{}", GetParam().x, GetParam().y));
    EXPECT_EQ(SkyAtTheEdges(rig), 0) << "the studio";
    ExpectClearOfTheSides(rig, "StudioSign", GetParam().x);
    // Its opening dialogue over, the studio shows as a child first plays in it, with its HUD.
    rig.RunUntilShown("DialogueText");
    while (rig.IsShown("DialogueText")) {
        rig.Tap("Continue");
        rig.RunFor(0.2f);
    }
    rig.RunUntilShown("TaskListButton");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("match3-studio-open-{}x{}", GetParam().x, GetParam().y));
    ExpectNoQuarterOfThePlaceBare(rig, "the studio");
    // Its floor is no plain band either, nor its wall, at an eighth of the height.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the studio");
    // The window and the door, which the tasks decorate, stand whole and clear of the screen's sides.
    for (const char* hotspot : {"Hotspot1", "Hotspot2"}) ExpectClearOfTheSides(rig, hotspot, GetParam().x);
    rig.Exit();
}

TEST_P(EveryShape, TheTaskListsPromptsStandClearOfIt) {
    EnterTheStudioBeforeTheBoardLesson(rig);
    // No prompt lies on the place's sign, which the picture shows before it is dragged.
    const auto expectOffTheSign = [&](const char* prompt) {
        const engine::Rect shown = rig::InkedArea(rig.Find(prompt));
        for (const char* sign : {"StudioSign", "StudioPalette"}) {
            const engine::Rect under = rig::InkedArea(rig.Find(sign));
            EXPECT_FALSE(shown.Overlaps(under))
                << fmt::format("{} at {},{} {}x{} lies on {} at {},{} {}x{}", prompt, shown.x, shown.y, shown.width,
                               shown.height, sign, under.x, under.y, under.width, under.height);
        }
    };
    // Nor on a hotspot or on Brisa, who stand in the studio round the list: a prompt over them hid the window that
    // the first task decorates, or Brisa's face.
    const auto expectOffTheStudio = [&](const char* prompt) {
        expectOffTheSign(prompt);
        const engine::Rect shown = rig::InkedArea(rig.Find(prompt));
        for (const char* part : {"Hotspot1", "Hotspot2", "StudioBrisa"})
            EXPECT_FALSE(shown.Overlaps(rig::InkedArea(rig.Find(part)))) << prompt << " lies on " << part;
    };
    // On entering, a prompt points at Tasks.
    rig.RunUntilShown("TUTORIAL_TASK_LIST_BTN_PROMPT");
    expectOffTheStudio("TUTORIAL_TASK_LIST_BTN_PROMPT");
    // The first opening points at the tasks, the second at the spells that pay for them, then at the puzzles that
    // earn them.
    for (const char* prompt : {"TUTORIAL_TASK_BTN_PROMPT", "TUTORIAL_SPELLS_COUNTER"}) {
        rig.Tap("TaskListButton");
        rig.RunUntilShown(prompt);
        rig.RunFor(0.6f);
        rig::ExpectWholeAndApart(rig, {prompt, "TaskListPopup", "SpellsCounter", "BackButton"});
        expectOffTheStudio(prompt);
        // The open list leaves Brisa, who tells of the tasks, and the place's name in sight: on an upright phone it
        // hid her ears.
        const engine::Rect list = rig::InkedArea(rig.Find("TaskListPopup"));
        for (const char* part : {"StudioBrisa", "StudioSign"}) {
            const engine::Rect under = rig::InkedArea(rig.Find(part));
            EXPECT_FALSE(list.Overlaps(under))
                << fmt::format("the task list at {},{} {}x{} lies on {} at {},{} {}x{}", list.x, list.y, list.width,
                               list.height, part, under.x, under.y, under.width, under.height);
        }
        if (rig.IsShown("TUTORIAL_SPELLS_COUNTER")) {
            rig.Tap("TUTORIAL_SPELLS_COUNTER");
            rig.RunUntilShown("TUTORIAL_PUZZLE_BTN_PROMPT");
            rig.Screenshot(fmt::format("match3-puzzle-prompt-{}x{}", GetParam().x, GetParam().y));
            rig::ExpectWholeAndApart(rig, {"TUTORIAL_PUZZLE_BTN_PROMPT", "TaskListPopup", "SpellsCounter", "BackButton",
                                           "Match3Button", "TaskListButton"});
            expectOffTheStudio("TUTORIAL_PUZZLE_BTN_PROMPT");
        }
        rig.Tap("CloseTasks");
        rig.RunUntilHidden("TaskListPopup");
    }
    rig.Exit();
}

// Each bubble that points the way takes a tap on itself: the picture below it, where a tap spends a spell on a
// firework, never hears it. The one that points at Tasks is part of that button, so a tap on it opens the list.
TEST_P(EveryShape, ATapOnABubbleSpendsNoSpell) {
    EnterTheStudioBeforeTheBoardLesson(rig);
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    save.SetSpells(5);
    rig.RunFor(FireworksManager::QUIET_SECONDS);
    const auto tapTheBubble = [&](const char* bubble) {
        rig.RunUntilShown(bubble);
        rig.RunFor(0.6f);  // The task list slides in or out.
        rig.Tap(bubble);
        rig.RunFor(0.1f);
        EXPECT_EQ(save.Spells(), 5) << bubble;
        EXPECT_FALSE(rig.IsShown(bubble)) << bubble;
    };
    tapTheBubble("TUTORIAL_TASK_LIST_BTN_PROMPT");
    EXPECT_TRUE(rig.IsShown("TaskListPopup")) << "the bubble of Tasks opens the tasks";
    tapTheBubble("TUTORIAL_TASK_BTN_PROMPT");
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");
    // The second opening points at the spells, and the tap that dismisses that bubble brings the puzzle's.
    rig.Tap("TaskListButton");
    tapTheBubble("TUTORIAL_SPELLS_COUNTER");
    tapTheBubble("TUTORIAL_PUZZLE_BTN_PROMPT");
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");

    // A task bought, its line read: the hint under the sparkles takes its tap too.
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskItem(Clone)");
    rig.RunFor(0.6f);
    rig.Tap("TaskItem(Clone)");
    rig.RunUntilShown("Continue");
    rig.RunFor(1.5f);  // The box slides in.
    rig.Tap("Continue");
    rig.RunUntilShown("HotspotTutorial");
    rig.Screenshot(fmt::format("match3-sparkles-hint-{}x{}", GetParam().x, GetParam().y));
    // It takes taps, so it leaves the sparkles free, and Brisa in sight.
    rig::ExpectWholeAndApart(rig, {"HotspotTutorial", "Hotspot1", "StudioBrisa"});
    rig.RunFor(FireworksManager::QUIET_SECONDS);
    rig.Tap("HotspotTutorial");
    rig.RunFor(0.1f);
    EXPECT_EQ(save.Spells(), 4) << "the task took one, the hint none";
    rig.Exit();
}

/// Held upright, a screen wider than a phone's: a tablet's, whose canvas is far shorter than a phone's.
bool IsATabletHeldUpright(engine::Vec2 screen) {
    constexpr float kPhoneShape = 16.f / 9;
    return screen.y > screen.x && screen.y < kPhoneShape * screen.x;
}

// Held upright, each screen stands its parts in a column over the height, and the card and the board grow to the
// width, where the sideways layout left them in a band across the middle; sideways the home screen's parts spread
// over the height too.
TEST_P(EveryShape, TheHomeTheHubAndTheBoardSpreadOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    const float shortSide = std::min(screen.x, screen.y);
    const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
    LaunchWithTheStudioOpen(rig);
    const std::vector<std::string> home{"Name", "LevelLabel", "CurrentLevel", "Play"};
    rig::ExpectWholeAndApart(rig, home);
    EXPECT_GT(rig::InkedArea(rig, home).height, 0.3f * screen.y) << "the home screen";
    // At every shape the parts leave no band of bare sky above, between or below them taller than a quarter of
    // the height: a tablet's shorter screen brought a phone's upright column into its middle, and sideways the
    // three parts stood in a band across the middle.
    constexpr float kMostBare = 1 / 4.f;
    const rig::BareBand bare = rig::TallestBareBand(rig.Pixels());
    EXPECT_LT(static_cast<float>(bare.height()), kMostBare * screen.y)
        << "the home screen is bare from " << bare.from << " to " << bare.to << " pixels above the foot, "
        << static_cast<int>(100 * bare.height() / screen.y) << "% of its height";
    // On a tablet the column is short beside the screen, and its sky stood plain between the lines, held upright and
    // sideways.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the home screen");
    // Its clouds and sun show as they were painted: held upright on a phone the clouds stood tall and thin.
    const auto sky = rig.Find("Clouds").GetComponentsInChildren<engine::Image>();
    ASSERT_GT(sky.size(), 1u) << "the home screen shows no clouds with its sun";
    for (const engine::Ref<engine::Image>& picture : sky)
        rig::ExpectDrawnInItsShape(picture->object(), "the home screen's " + picture->object().name());
    // Held upright the sun stands whole in the sky's corner: on a phone's taller sky it grew past the right edge.
    // Sideways only the clouds' lowest show, and the sun is above the screen.
    if (screen.y > screen.x) rig::ExpectWholeAndApart(rig, {"Sun"});
    // The word and the level's number read as one line, a space apart.
    const engine::Rect word = rig::InkedArea(rig.Find("LevelLabel")), number = rig::InkedArea(rig.Find("CurrentLevel"));
    EXPECT_LT(number.x - word.xMax(), 0.5f * word.height) << "\"Level\" and its number stand apart";
    rig.Screenshot("match3-home-" + shape);

    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.7f);
    const std::vector<std::string> hub{"HubTitle", "HubHome", "CardPicture", "HubLeft", "HubRight"};
    rig::ExpectWholeAndApart(rig, hub);
    EXPECT_GT(rig::InkedArea(rig, hub).height, 0.6f * screen.y) << "the hub";
    EXPECT_GT(rig::InkedArea(rig.Find("CardPicture")).width, 0.38f * shortSide) << "the centred card";
    const rig::BareBand bareHub = rig::TallestBareBand(rig.Pixels());
    EXPECT_LT(static_cast<float>(bareHub.height()), kMostBare * screen.y)
        << "the hub is bare from " << bareHub.from << " to " << bareHub.to << " pixels above the foot, "
        << static_cast<int>(100 * bareHub.height() / screen.y) << "% of its height";
    // A phone's longer screen held upright left its sky plain between the title and the card, and so did every
    // screen held sideways: a fifth of a tablet's taller canvas.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the hub");
    rig.Screenshot("match3-hub-" + shape);

    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("Match3Button");
    OpenTheBoardFromTheStudio(rig);
    const std::vector<std::string> board{"CoinsCounter", "SpellsCounter", "HelpButton",   "SettingsButton",
                                         "Cheer",        "BoardBack",     "Board",        "LevelText",
                                         "LimitText",    "ScoreText",     "EmberBooster", "SwitchBooster"};
    rig::ExpectWholeAndApart(rig, board);
    // Held upright on a long phone the board, as wide as the screen, stood between two wide bands of plain wall.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the board's screen");
    const engine::Rect boardScreen = rig::InkedArea(rig, board);
    EXPECT_GT(boardScreen.height, 0.6f * screen.y) << "the board's screen";
    // On a tablet too the board and its HUD reach down the screen, leaving no empty band at its foot.
    EXPECT_LT(boardScreen.y, 0.12f * screen.y)
        << "the board's screen leaves the lowest " << boardScreen.y << " pixels of " << shape << " empty";
    // A tablet held upright shrinks the board, so that it stands whole between its HUD and its counters.
    const float boardShare = IsATabletHeldUpright(screen) ? 0.6f : 0.7f;
    EXPECT_GT(rig::InkedArea(rig.Find("Board")).width, boardShare * shortSide)
        << "the board is " << rig::InkedArea(rig.Find("Board")).width << " pixels wide on " << shape;
    rig.Screenshot("match3-board-upright-" + shape);
    rig.Exit();
}

// A level that offers fewer boosters shows them in the places of the first: level 3's Wand and Staff stand where level
// 1's Ember and Switch do, with no empty row above them.
TEST_P(EveryShape, ALevelsBoostersTakeTheFirstPlaces) {
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    const auto openTheBoard = [&](int level) {
        save.SetMatch3Level(level);
        OpenTheBoardFromTheStudio(rig);
        rig.RunFor(0.5f);
    };
    openTheBoard(1);
    const engine::Rect first = rig::InkedArea(rig.Find("EmberBooster")),
                       second = rig::InkedArea(rig.Find("SwitchBooster"));
    rig.Tap("BoardBack");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("Match3Button");
    openTheBoard(3);
    EXPECT_FALSE(rig.IsShown("EmberBooster"));
    const engine::Rect wand = rig::InkedArea(rig.Find("WandBooster")), staff = rig::InkedArea(rig.Find("StaffBooster"));
    EXPECT_NEAR(wand.x, first.x, 1);
    EXPECT_NEAR(wand.y, first.y, 1) << "the Wand stands below an empty row";
    EXPECT_NEAR(staff.x, second.x, 1);
    EXPECT_NEAR(staff.y, second.y, 1) << "the Staff stands below an empty row";
    rig::ExpectWholeAndApart(rig, {"LevelText", "LimitText", "WandBooster", "StaffBooster"});
    rig.Screenshot(fmt::format("match3-level3-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();
}

// With none in stock, a booster offers itself for coins: its price, and a coin on the button's corner. The coin stood
// on the price's last figure, grazing it; it stands clear of the letters, by a share of their height. On level 2's
// four boosters a lower row's coin stood on the lip of the button above it: each coin keeps as clear of every other
// button, and the hint under the lower row stays clear of their coins.
TEST_P(EveryShape, ABoostersCoinStandsClearOfItsPriceAndOfTheButtonsAround) {
    constexpr float kLeastGap = 0.15f;  // Of the letters' height.
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    const auto expectCoinsClear = [&](const std::vector<std::string>& boosters) {
        for (const std::string& booster : boosters) {
            ASSERT_TRUE(rig.IsShown(booster + "Price")) << booster << " shows no price";
            const engine::Rect letters = rig::DrawnArea(rig, booster + "/Label"),
                               coin = rig::DrawnArea(rig, booster + "Price");
            const float gap = kLeastGap * letters.height;
            const engine::Rect around{coin.x - gap, coin.y - gap, coin.width + 2 * gap, coin.height + 2 * gap};
            EXPECT_FALSE(around.Overlaps(letters))
                << booster << "'s coin, from " << coin.x << " to " << coin.xMax() << " across and down to " << coin.y
                << ", stands within " << gap << " px of its letters, from " << letters.x << " to " << letters.xMax()
                << " and up to " << letters.yMax();
            for (const std::string& other : boosters) {
                if (other == booster) continue;
                const engine::Rect button = rig::Sight::AreaOf(rig.Find(other)).value_or(engine::Rect{});
                EXPECT_FALSE(around.Overlaps(button))
                    << booster << "'s coin, from " << coin.x << " to " << coin.xMax() << " across and up to "
                    << coin.yMax() << ", stands within " << gap << " px of " << other << ", from " << button.x << " to "
                    << button.xMax() << " and down to " << button.y;
            }
        }
    };
    for (const int level : {1, 2}) {
        save.SetMatch3Level(level);
        OpenTheBoardFromTheStudio(rig);
        rig.RunFor(0.5f);
        if (level == 1) {
            expectCoinsClear({"EmberBooster", "SwitchBooster"});
            rig.Screenshot(fmt::format("match3-booster-prices-{}x{}", GetParam().x, GetParam().y));
            rig.Tap("BoardBack");
            rig.RunUntilScene("BRISAS_STUDIO");
            rig.RunUntilShown("Match3Button");
            continue;
        }
        expectCoinsClear({"EmberBooster", "SwitchBooster", "WandBooster", "StaffBooster"});
        // An armed booster's hint comes under the lower row, whose coins still show their prices.
        save.SetCoins(100);
        rig.Tap("EmberBooster");
        rig.RunFor(0.3f);
        ASSERT_TRUE(rig.IsShown("BoosterHint"));
        rig::ExpectWholeAndApart(rig, {"BoosterHint", "EmberBooster", "SwitchBooster", "WandBooster", "StaffBooster",
                                       "ScoreText", "GoalsText", "Cheer"});
        const engine::Rect hint = rig::InkedArea(rig.Find("BoosterHint"));
        for (const std::string coin : {"WandBoosterPrice", "StaffBoosterPrice"}) {
            const engine::Rect drawn = rig::DrawnArea(rig, coin);
            EXPECT_FALSE(drawn.Overlaps(hint))
                << coin << ", down to " << drawn.y << ", lies on the hint, up to " << hint.yMax();
        }
        rig.Screenshot(fmt::format("match3-booster-prices-level2-{}x{}", GetParam().x, GetParam().y));
    }
    rig.Exit();
}

// An armed booster's hint, what it does and how to use it, is read by a child who has just tapped it. Held upright the
// canvas keeps its sideways width over fewer pixels, which left the hint at two thirds of its sideways size: its lines
// stand as tall at every shape, and the hint stays whole, clear of the boosters, the score and the goals.
TEST_P(EveryShape, AnArmedBoostersHintReadsAsLargeAtEveryShape) {
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    LaunchWithTheStudioOpen(rig);
    save.SetCoins(100);
    WalkFromHomeIntoTheStudio(rig);
    OpenTheBoardFromTheStudio(rig);
    rig.Tap("EmberBooster");
    rig.RunFor(0.3f);
    ASSERT_EQ(rig.TextOf("BoosterHint"), "Burns the pieces around one.\nTap a piece.");
    constexpr float kLinePixels = 40;  // Sideways, a phone's hint lines stand 45 px tall, the tablet's 48.
    const float line = rig::InkedArea(rig.Find("BoosterHint")).height / 2;
    EXPECT_GE(line, kLinePixels) << "the hint's two lines stand " << line << " px tall each";
    rig::ExpectWholeAndApart(rig, {"BoosterHint", "EmberBooster", "SwitchBooster", "ScoreText", "GoalsText", "Cheer"});
    rig.Screenshot(fmt::format("match3-booster-hint-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();
}

// Held upright, the canvas keeps its sideways width over fewer pixels, so the location's HUD grows to stay a finger's
// size, its prompts still clear of it; the place's sign, grown with its picture, still fits the width, and the palette
// beside it, which held upright was cut by the screen's edge, stands whole, clear of the hotspots and of Brisa.
TEST_P(EveryShape, TheLocationsHudKeepsAFingersSize) {
    constexpr float kFingerPixels = 100;
    EnterTheStudioBeforeTheBoardLesson(rig);
    const std::vector<std::string> hud{"BackButton", "SpellsCounter", "Match3Button", "TaskListButton"};
    std::vector<std::string> seen = hud;
    seen.insert(seen.end(), {"StudioSign", "StudioPalette", "Hotspot1", "Hotspot2", "StudioBrisa"});
    rig::ExpectWholeAndApart(rig, seen);
    for (const std::string& part : hud) EXPECT_GT(rig::InkedArea(rig.Find(part)).height, kFingerPixels) << part;
    ExpectDrawnSharp(rig, "SpellsCounter/Icon");  // grown with the HUD
    rig.Screenshot(fmt::format("match3-studio-hud-{}x{}", GetParam().x, GetParam().y));
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TUTORIAL_TASK_BTN_PROMPT");
    rig.RunFor(0.6f);
    rig::ExpectWholeAndApart(rig, {"TUTORIAL_TASK_BTN_PROMPT", "BackButton", "SpellsCounter", "Match3Button",
                                   "TaskListButton", "TaskListPopup"});
    rig.Exit();
}

// Held upright, the popups and the task list kept their sideways size over fewer pixels: their grow animation sets the
// card's scale, so they grow with their shade.
TEST_P(EveryShape, ThePopupsAndTheTaskListKeepAFingersSize) {
    constexpr float kFingerPixels = 100;
    const auto expectFingerSized = [&](const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons)
            EXPECT_GT(rig::InkedArea(rig.Find(button)).height, kFingerPixels) << button;
    };
    EnterTheStudioBeforeTheBoardLesson(rig);
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskListPopup");
    rig.RunFor(0.6f);
    rig::ExpectWholeAndApart(rig, {"BackButton", "SpellsCounter", "TaskListPopup"});
    expectFingerSized({"CloseTasks"});
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");

    rig.Tap("Match3Button");
    rig.RunUntilShown("StartPlay");
    rig.RunFor(0.4f);
    rig.Screenshot(fmt::format("match3-start-popup-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"PopupLevelText", "ScoreGoalOnly", "StartPlay", "NotNow"});
    expectFingerSized({"StartPlay", "NotNow"});
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    // The board's lesson opens by itself on the first level.
    rig.RunUntilShown("TutorialQuit");
    rig::ExpectWholeAndApart(rig, {"TutorialPage1", "TutorialRight", "TutorialQuit"});
    expectFingerSized({"TutorialRight", "TutorialQuit"});
    rig.Tap("TutorialQuit");
    rig.RunUntilHidden("TutorialQuit");
    rig.Tap("SettingsButton");
    rig.RunUntilShown("SettingsClose");
    rig.RunFor(0.4f);
    rig::ExpectWholeAndApart(rig, {"ResetProgress", "SettingsClose"});
    expectFingerSized({"ResetProgress", "SettingsClose"});
    rig.Exit();
}

// Each kind of level's goals stand midway between the level's line and the buttons, with no empty band above or
// beneath them where another row of goals would go: a score alone, pieces and a score, and pieces with no score.
TEST_P(EveryShape, TheStartPopupsGoalsStandMidwayDownTheCard) {
    constexpr float kUneven = 1.5f;  ///< The larger gap, above or below the goals, over the smaller.
    const struct {
        int level;
        std::vector<std::string> goals, pictures;
    } cards[] = {{1, {"ScoreGoalOnly"}, {"ScoreOnlyIcon"}},
                 {2, {"GoalGroup", "ScoreGoalGroup"}, {"GoalItem(Clone)/GoalPicture", "ScoreIcon"}},
                 {3, {"GoalGroup"}, {"GoalItem(Clone)/GoalPicture"}}};
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    for (const auto& card : cards) {
        Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData().SetMatch3Level(card.level);
        rig.Tap("Match3Button");
        rig.RunUntilShown("StartPlay");
        rig.RunFor(0.4f);
        for (const std::string& goal : card.goals) ASSERT_TRUE(rig.IsShown(goal)) << goal << " on level " << card.level;
        const engine::Rect level = rig::InkedArea(rig.Find("PopupLevelText")), goals = rig::InkedArea(rig, card.goals),
                           play = rig::InkedArea(rig.Find("StartPlay"));
        const float above = level.y - goals.yMax(), below = goals.y - play.yMax();
        const std::string where = fmt::format("level {} on {}x{}", card.level, GetParam().x, GetParam().y);
        EXPECT_GT(above, 0) << "the goals reach the level's line, " << where;
        EXPECT_LT(below, kUneven * above)
            << "an empty band of " << below << " pixels under the goals, against " << above << " above them, " << where;
        EXPECT_LT(above, kUneven * below) << "the goals hang low on the card, " << below << " pixels over the buttons "
                                          << "against " << above << " under the level's line, " << where;
        // The goals' pictures, and the medal of a score, are drawn at their size.
        for (const std::string& picture : card.pictures) ExpectDrawnSharp(rig, picture);
        rig.Tap("NotNow");
        rig.RunUntilHidden("StartPlay");
    }
    rig.Exit();
}

// Held upright, the choice of a decoration kept its sideways size over fewer pixels, and lay over the hotspots; it
// grows to a finger's size below them, as it stands sideways. At every shape it leaves Brisa's face in sight, and the
// wall above the sign, bare of the HUD while it shows, is no plain band.
TEST_P(EveryShape, TheChoiceMenuKeepsAFingersSizeClearOfTheHotspots) {
    constexpr float kFingerPixels = 100;
    EnterTheStudioBeforeTheBoardLesson(rig);
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskItem(Clone)");
    rig.RunFor(0.6f);  // The list slides in.
    rig.Tap("TaskItem(Clone)");
    rig.RunUntilShown("Continue");
    rig.RunFor(1.5f);  // The box slides in.
    rig.Tap("Continue");
    rig.RunUntilShown("HotspotTutorial");
    rig.Tap("Hotspot1");
    rig.RunUntilShown("ChoiceMenu");
    rig.Screenshot(fmt::format("match3-choice-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"ChoiceMenu", "Hotspot1", "Hotspot2", "StudioBrisa"});
    for (const char* button : {"Option1", "Option2", "Option3", "ConfirmChoice"})
        EXPECT_GT(rig::InkedArea(rig.Find(button)).height, kFingerPixels) << button;
    // The door's panel stands a little above the choice: touching it, the two read as one card.
    const engine::Rect menu = rig::InkedArea(rig.Find("ChoiceMenu")), door = rig::InkedArea(rig.Find("Hotspot2"));
    EXPECT_GT(door.y - menu.yMax(), kFingerPixels / 4)
        << "the choice, up to " << menu.yMax() << " pixels, touches the door's panel from " << door.y;
    // The choice hides the HUD, whose buttons stood on the wall above the sign: the wall is no plain band without them.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the studio with its choice open");
    rig.Exit();
}

// Once the studio is finished its banner stays in sight, clear of the hotspots, which may still be decorated anew, of
// the place's sign and of the HUD.
void ExpectTheQuestCompleteBannerToLeaveTheHotspotsFree(rig::Rig& rig) {
    LaunchWithTheStudioOpen(rig);
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    save.SetHotspotChoice("BRISAS_STUDIO_HS1", 2);
    for (const char* beat :
         {"BRISAS_STUDIO_HS1_ACTIVATED", "BRISAS_STUDIO_HS1_COMPLETED", "BRISAS_STUDIO_HS2_UNLOCKED"})
        save.StoryBeatCompletion[beat] = true;
    for (const char* prompt : {"TUTORIAL_TASK_LIST_BTN_PROMPT", "TUTORIAL_TASK_BTN_PROMPT", "TUTORIAL_SPELLS_COUNTER",
                               "TUTORIAL_PUZZLE_BTN_PROMPT", "HOTSPOT_TAP_TUTORIAL"})
        save.SetTutorialComplete(prompt);
    save.SetSpells(1);
    WalkFromHomeIntoTheStudio(rig);
    // The door's task, the last: bought, it sparkles, and a tap hangs its sign.
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskItem(Clone)");
    rig.RunFor(0.6f);  // The list slides in.
    rig.Tap("TaskItem(Clone)");
    rig.RunUntilShown("Hotspot2Sparkles");
    ExpectDrawnSharp(rig, "Hotspot2Sparkles");  // as large as the door they stand over
    rig.Tap("Hotspot2");
    rig.RunUntilShown("DialogueText");
    rig.RunFor(1.5f);  // The box slides in.
    while (rig.IsShown("DialogueText")) {
        rig.Tap("Continue");
        rig.RunFor(0.2f);
    }
    rig.RunUntilShown("QuestComplete");
    rig.Screenshot(fmt::format("match3-quest-complete-{}x{}", engine::Screen::Size().x, engine::Screen::Size().y));
    rig::ExpectWholeAndApart(
        rig, {"QuestComplete", "Hotspot1", "Hotspot2", "StudioSign", "BackButton", "SpellsCounter", "Match3Button"});
    rig.Exit();
}

TEST_P(EveryShape, TheQuestCompleteBannerLeavesTheHotspotsFree) {
    ExpectTheQuestCompleteBannerToLeaveTheHotspotsFree(rig);
}

// The last place, open once the studio is finished: its sights stand whole on the picture, clear of its controls, and
// held upright in the middle that the screen shows. Its intro, which plays at once, leaves them in sight between the
// speakers above the box: the line asks the child to look at the town.
void ExpectTheOverlooksSightsClearOfItsControlsAndOfItsIntro(rig::Rig& rig, engine::Vec2 screen) {
    LaunchWithTheStudioOpen(rig);
    Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData().SetLocationComplete(
        static_cast<int>(LocationId::BRISAS_STUDIO), true);
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig.Tap(*rig.Find<LocationSelectionUI>("Strip").Cards().at(1)->LocationButton);
    rig.RunUntilScene("OVERLOOK");
    rig.RunUntilShown("DialogueText");
    rig.RunFor(1.5f);  // The speakers have slid in.
    rig.Screenshot(fmt::format("match3-overlook-intro-{}x{}", screen.x, screen.y));
    for (const char* sight : {"OverlookTelescope", "OverlookTown", "OverlookFireworks"}) {
        rig::ExpectWholeAndApart(rig, {sight});
        for (const char* talk : {"LeftCharacter", "RightCharacter", "DialogueBox", "LeftSpeaker"})
            EXPECT_FALSE(rig::InkedArea(rig.Find(sight)).Overlaps(rig::InkedArea(rig.Find(talk))))
                << talk << " stands over " << sight;
    }
    while (rig.IsShown("Continue")) {
        rig.Tap("Continue");
        rig.RunFor(0.5f);
    }
    rig.RunUntilShown("TaskListButton");
    rig::ExpectWholeAndApart(
        rig, {"BackButton", "SpellsCounter", "Match3Button", "TaskListButton", "OverlookSign", "OverlookTelescope",
              "OverlookTown", "OverlookFireworks", "OverlookVeska", "OverlookBrisa"});
    rig.Screenshot(fmt::format("match3-overlook-{}x{}", screen.x, screen.y));
    // Its sky and its grass are no plain band between the sights and the friends, or below them.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the overlook");

    // Panned to either end, the sky's fireworks pass under none of the HUD's controls.
    const engine::Vec2 middle = screen / 2.0f;
    for (const float pixels : {-3000.0f, 6000.0f}) {
        rig.Swipe(middle, {pixels, 0}, 0.3f);
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("match3-overlook-panned-{}-{}x{}", pixels, screen.x, screen.y));
        const engine::Rect fireworks = rig::InkedArea(rig.Find("OverlookFireworks"));
        for (const char* control : {"BackButton", "SpellsCounter", "Match3Button", "TaskListButton", "OverlookSign"})
            EXPECT_FALSE(fireworks.Overlaps(rig::InkedArea(rig.Find(control))))
                << "panned by " << pixels << ", the fireworks pass under " << control;
    }
    rig.Exit();
}

TEST_P(EveryShape, TheOverlooksSightsStandClearOfItsControlsAndOfItsIntro) {
    ExpectTheOverlooksSightsClearOfItsControlsAndOfItsIntro(rig, GetParam());
}

// Held upright, the dialogue stands its speakers over a box that spans the width, with its text and its button grown to
// a finger's size, where the sideways layout kept them small in a band.
TEST_P(EveryShape, TheDialogueKeepsAFingersSize) {
    constexpr float kFingerPixels = 100;
    StartTheStoryInThePlaza(rig);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("match3-dialogue-{}x{}", GetParam().x, GetParam().y));
    const std::string speaker = rig.IsShown("LeftSpeaker") ? "LeftSpeaker" : "RightSpeaker";
    rig::ExpectWholeAndApart(rig, {"LeftCharacter", "RightCharacter", "DialogueText", "Continue"});
    rig::ExpectWholeAndApart(rig, {speaker, "DialogueText", "Continue"});  // the name stands at the speaker's feet
    EXPECT_GT(rig::InkedArea(rig.Find("Continue")).height, kFingerPixels);
    constexpr float kSpeakerPixels = 360;  // each speaker stands tall beside the other, whoever speaks
    for (const char* character : {"LeftCharacter", "RightCharacter"})
        EXPECT_GT(rig::InkedArea(rig.Find(character)).height, kSpeakerPixels) << character;
    if (GetParam().y > GetParam().x)
        EXPECT_GT(rig::InkedArea(rig.Find("DialogueBox")).width, 0.8f * GetParam().x) << "the box spans the width";
    rig.Exit();
}

// Each line, one that fills the box and one short enough for a single line alike, stands in the middle of the box.
TEST_P(EveryShape, TheDialoguesLinesStandInTheMiddleOfTheBox) {
    StartTheStoryInThePlaza(rig);
    rig.RunFor(1);
    engine::Text& text = *rig.Find("DialogueText").GetComponent<engine::Text>();
    const engine::Rect box = rig::InkedArea(rig.Find("DialogueBox"));
    for (const std::string& line : {text.text, std::string("Hello!")}) {
        text.text = line;
        rig.RunFor(0.1f);
        const engine::Rect ink = rig::InkedArea(rig.Find("DialogueText"));
        EXPECT_NEAR(ink.center().x, box.center().x, 0.02f * box.width) << line;
    }
    rig.Screenshot(fmt::format("match3-dialogue-short-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();
}

// A finished place's badge lies on its card's picture, so that it goes off the screen with the card beside the centred
// one: held upright, the studio's badge hung out of its picture and showed as a sliver at the screen's left edge while
// the hub stood on the overlook.
TEST_P(EveryShape, AFinishedPlacesBadgeStaysOnItsCard) {
    LaunchWithTheStudioOpen(rig);
    Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData().SetLocationComplete(
        static_cast<int>(LocationId::BRISAS_STUDIO), true);
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.7f);
    // The studio's card comes first, and only it is finished.
    const engine::Rect beside = rig::InkedArea(rig.Find("LocationCard(Clone)/QuestComplete"));
    EXPECT_FALSE(beside.x < 0 && beside.xMax() > 0) << "the badge beside the overlook is cut by the screen's left edge";
    rig.Screenshot(fmt::format("match3-hub-finished-{}x{}", GetParam().x, GetParam().y));
    rig.Tap("HubLeft");
    rig.RunFor(1);
    const engine::Rect badge = rig::InkedArea(rig.Find("LocationCard(Clone)/QuestComplete")),
                       picture = rig::InkedArea(rig.Find("LocationCard(Clone)/CardPicture"));
    EXPECT_TRUE(picture.Contains(badge.min()) && picture.Contains(badge.max() - engine::Vec2{1, 1}))
        << "the badge hangs out of the studio's picture";
    rig::ExpectDrawnSharp(rig.Find("LocationCard(Clone)/QuestComplete"), "the finished place's tick", 1);
    rig::ExpectCrispOutline(rig.Find("LocationCard(Clone)/QuestComplete"), "the finished place's tick");
    rig.Exit();
}

// The owl and the rabbit, who fill the dialogue, the rabbit in the studio and the board's pieces are drawn from
// pictures no smaller than they show: the emoji font's glyphs, grown with the dialogue on every screen, showed soft.
TEST_P(EveryShape, TheSpeakersAreDrawnSharp) {
    StartTheStoryInThePlaza(rig);
    rig.RunFor(1);
    for (const char* speaker : {"LeftCharacter", "RightCharacter"}) ExpectDrawnSharp(rig, speaker);
    rig.Exit();
}

// The plaza's fountain and its town hall stand in sight round the dialogue that plays over the plaza at every visit,
// each drawn at its size: painted into the plaza's picture, the fountain stood mostly behind the box upright on a
// tablet and sideways on a phone.
TEST_P(EveryShape, ThePlazasSightsStandClearOfItsDialogue) {
    StartTheStoryInThePlaza(rig);
    rig.RunFor(1.5f);  // the speakers and the box have slid in
    rig.Screenshot(fmt::format("match3-plaza-sights-{}x{}", GetParam().x, GetParam().y));
    // The speakers stand on the box: each sight stands apart from them and from the box.
    for (const char* sight : {"PlazaFountain", "PlazaHall"}) {
        rig::ExpectWholeAndApart(rig, {sight, "PlazaSign", "DialogueBox"});
        rig::ExpectWholeAndApart(rig, {sight, "LeftCharacter", "RightCharacter"});
    }
    rig::ExpectWholeAndApart(rig, {"PlazaFountain", "PlazaHall"});
    for (const char* sight : {"PlazaFountain", "PlazaHall"}) ExpectDrawnSharp(rig, sight);
    rig.Exit();
}

TEST_P(EveryShape, TheStudiosRabbitAndTheBoardsPiecesAreDrawnSharp) {
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    ExpectDrawnSharp(rig, "StudioBrisa");
    OpenTheBoardFromTheStudio(rig);
    rig.RunFor(1);
    for (const int cell : {0, 24, 48}) ExpectDrawnSharp(rig, fmt::format("Cell{}", cell));
    rig.Exit();
}

// The hub's cards, with their lock and tick, and the studio's things are drawn from pictures no smaller than they
// show: the emoji font's glyphs, grown with the cards and the studio's picture held upright and on a tablet, showed
// soft.
TEST_P(EveryShape, TheHubsCardsAndTheStudiosThingsAreDrawnSharp) {
    LaunchWithTheStudioOpen(rig);
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.7f);
    ExpectDrawnSharp(rig, "LocationCard(Clone)/CardPicture");
    rig.Tap("HubRight");
    rig.RunFor(1);
    int locks = 0;
    for (const engine::Ref<engine::SceneObject>& lock : rig.FindAll("LockIcon")) {
        if (!rig::Sight::IsShown(*lock)) continue;
        ++locks;
        rig::ExpectDrawnSharp(*lock, "the overlook's lock", 1);
        rig::ExpectCrispOutline(*lock, "the overlook's lock");
    }
    EXPECT_EQ(locks, 1) << "the overlook's card shows its lock";
    rig.Tap("HubLeft");
    rig.RunFor(1);
    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("TaskListButton");
    // The window and the door that its tasks decorate too, the largest things on its wall.
    for (const char* thing :
         {"StudioFrame", "StudioPlant", "StudioYarn", "StudioPalette", "Hotspot1Init", "Hotspot2Init"})
        ExpectDrawnSharp(rig, thing);
    rig.Exit();
}

using TabletsHeldUpright = Screens;

// Held upright a tablet's canvas is far shorter than a phone's: the board stands whole between the HUD above it and the
// counters below, every row in sight and within reach of a finger.
TEST_P(TabletsHeldUpright, TheBoardStandsWholeBetweenItsHudAndItsCounters) {
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    OpenTheBoardFromTheStudio(rig);
    rig::ExpectWholeAndApart(
        rig, {"Hud", "Board", "CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "Cheer", "BoardBack"});
    EXPECT_GT(rig::InkedArea(rig.Find("Board")).width, 0.6f * GetParam().x) << "the board";
    rig.Screenshot(fmt::format("match3-board-upright-tablet-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();
}

/// Of the rows of `area`'s lower half, the share that show more than the panel's own colour, the colour that most of
/// that half shows; a tenth of the width in from either side, clear of the panel's rounded edge.
float ShareOfRowsShowingSomething(rig::Rig& rig, const engine::Rect& area) {
    constexpr float kInFromTheSide = 0.1f;
    constexpr int kAlike = 24;  // The sum of the three channels' differences that still reads as the panel's colour.
    const engine::Bitmap shown = rig.Pixels();
    const int left = static_cast<int>(area.x + kInFromTheSide * area.width),
              right = static_cast<int>(area.xMax() - kInFromTheSide * area.width), foot = static_cast<int>(area.y) + 1,
              middle = static_cast<int>(area.y + area.height / 2);
    std::map<std::uint32_t, int> counts;
    for (int y = foot; y < middle; ++y)
        for (int x = left; x < right; ++x) {
            const engine::Color32 seen = shown.GetPixel(x, y);
            ++counts[(seen.r << 16) | (seen.g << 8) | seen.b];
        }
    const std::uint32_t panel =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    const auto differs = [&](engine::Color32 seen) {
        return std::abs(seen.r - static_cast<int>(panel >> 16)) +
                   std::abs(seen.g - static_cast<int>((panel >> 8) & 0xff)) +
                   std::abs(seen.b - static_cast<int>(panel & 0xff)) >
               kAlike;
    };
    int rows = 0;
    for (int y = foot; y < middle; ++y) {
        bool something = false;
        for (int x = left; x < right && !something; ++x) something = differs(shown.GetPixel(x, y));
        rows += something;
    }
    return static_cast<float>(rows) / static_cast<float>(middle - foot);
}

using Sideways = Screens;

// Sideways the home screen's hills show their top edge at its foot, their trees whole or not at all: on a tablet's
// taller canvas the tops of two trees stood cut along the foot.
TEST_P(Sideways, TheHomesHillsCutNoTreeAtTheFoot) {
    LaunchWithTheStudioOpen(rig);
    const auto [with, without] = rig::DrawnWithAndWithout(rig, rig.Find("Hills"));
    // Along the foot the hills show their own greens, and a few pixels blend them where a hill's edge meets it.
    const engine::Color32 greens[] = {engine::Color32::From(engine::Color::Hex(0x7CC36A)),
                                      engine::Color32::From(engine::Color::Hex(0x5FAF57)),
                                      engine::Color32::From(content::kGreen)};
    const auto alike = [](engine::Color32 one, engine::Color32 other) {
        constexpr int kShade = 12;
        return std::abs(one.r - other.r) <= kShade && std::abs(one.g - other.g) <= kShade &&
               std::abs(one.b - other.b) <= kShade;
    };
    int trees = 0;
    for (int x = 0; x < with.width(); ++x) {
        const engine::Color32 pixel = with.GetPixel(x, 0);
        if (pixel == without.GetPixel(x, 0)) continue;
        trees += std::ranges::none_of(greens, [&](engine::Color32 green) { return alike(pixel, green); });
    }
    constexpr int kBlendedAtTheHillsEdges = 40;
    EXPECT_LE(trees, kBlendedAtTheHillsEdges) << "the home screen's hills cut a tree along its foot: " << trees
                                              << " of the hills' pixels there are not green";
    // The hills rising behind Play leave it standing out from them.
    rig::ExpectStandsOutFromItsGround(rig, rig.Find("Play"), "Play");
}

// Held sideways the HUD panel reaches as high and low as the board; the level's lines and its boosters fill only its
// upper half, and on a level with two boosters the panel's lower half stood empty, on a tablet and on a phone: the
// location's character cheers from it there, clear of an armed booster's hint.
TEST_P(Sideways, TheHudsPanelShowsSomethingInItsLowerHalf) {
    constexpr float kLeastShare = 0.4f;
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    OpenTheBoardFromTheStudio(rig);
    rig.RunFor(0.5f);
    const float share = ShareOfRowsShowingSomething(rig, rig::InkedArea(rig.Find("Hud")));
    EXPECT_GT(share, kLeastShare) << "of the HUD panel's lower half, " << share << " of its rows show something";
    rig::ExpectWholeAndApart(rig, {"Cheer", "LevelText", "LimitText", "ScoreText", "EmberBooster", "SwitchBooster",
                                   "CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "BoardBack"});
    rig.Exit();
}

// Held sideways the counters and buttons stand in a column beside the board, from its top to its foot. Once the
// location's character had moved from there to the HUD's panel, a bare stretch stood in the column where it had been.
TEST_P(Sideways, TheColumnBesideTheBoardLeavesNoWideGap) {
    constexpr float kWidestGap = 0.15f;  // Of the screen's height.
    LaunchWithTheStudioOpen(rig);
    WalkFromHomeIntoTheStudio(rig);
    OpenTheBoardFromTheStudio(rig);
    rig.RunFor(0.5f);
    std::vector<engine::Rect> column;
    for (const char* name : {"CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "BoardBack"})
        column.push_back(rig::InkedArea(rig.Find(name)));
    std::sort(column.begin(), column.end(), [](engine::Rect a, engine::Rect b) { return a.y > b.y; });
    for (std::size_t below = 1; below < column.size(); ++below) {
        const float gap = column[below - 1].y - column[below].yMax();
        EXPECT_LE(gap, kWidestGap * engine::Screen::Height())
            << "the column stands bare for " << gap << " px above its control at " << column[below].y;
    }
    rig.Exit();
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, Sideways,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536},
                                         engine::Vec2{2732, 2048}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(UprightTablets, TabletsHeldUpright,
                         testing::Values(engine::Vec2{1536, 2048}, engine::Vec2{2048, 2732}), rig::SizeName);

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, EveryShape,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{2340, 1080}, engine::Vec2{1080, 2400},
                                         engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048},
                                         engine::Vec2{2048, 2732}),
                         rig::SizeName);

}  // namespace
}  // namespace Match3
