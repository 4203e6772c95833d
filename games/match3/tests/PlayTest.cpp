#include <gmock/gmock.h>

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/characters/CharacterController.h"
#include "games/match3/dialogues/DialoguePopupController.h"
#include "games/match3/game/GameBoard.h"
#include "games/match3/game/GameScene.h"
#include "games/match3/hub/LocationSelectionUI.h"
#include "games/match3/location/Draggable.h"
#include "games/match3/location/FireworksManager.h"
#include "games/match3/sample/SampleParts.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Match3 {
namespace {

constexpr int kColumns = 7;
constexpr int kStudio = static_cast<int>(LocationId::BRISAS_STUDIO);

Quillstep::VarnelSaveData& Save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

std::string CellName(int index) { return fmt::format("Cell{}", index); }
std::string CellName(Cell cell) { return CellName(cell.y * kColumns + cell.x); }

/// Runs until the board's pieces have settled.
void RunUntilSettled(rig::Rig& rig) {
    const GameBoard& view = rig.Find<GameBoard>("Board");
    EXPECT_TRUE(rig.TryRunUntil([&] { return !view.busy(); })) << "the pieces settle";
}

/// Plays the shown level by real swaps, found on the board, until it ends: two taps each, and every other one by a
/// finger sliding from one cell onto the other.
int PlayUntilTheEnd(rig::Rig& rig) {
    int swaps = 0;
    for (; swaps < 40 && !rig.IsShown("WinText") && !rig.IsShown("LoseText"); ++swaps) {
        Board* board = rig.Find<GameScene>("Game").board();
        const auto move = board->FindMove();
        if (!move) break;
        const int movesLeft = board->LimitLeft();
        if (swaps % 2 == 1) {
            rig.Drag(CellName(move->first), CellName(move->second), 0.15f);
            // A winning swap turns the moves left into specials at once.
            EXPECT_LT(board->LimitLeft(), movesLeft) << "a slide from a cell onto its neighbour swaps them";
        } else {
            rig.Tap(CellName(move->first));
            rig.Tap(CellName(move->second));
        }
        RunUntilSettled(rig);
        rig.RunFor(0.1f);
    }
    return swaps;
}

/// Waits until the popup that holds the object has grown in.
void RunUntilPopupShows(rig::Rig& rig, const std::string& object) {
    rig.RunUntilShown(object);
    rig.RunFor(0.3f);
}

/// Taps through the dialogue that shows, line by line, and gives the lines that it showed.
std::vector<std::string> ReadDialogue(rig::Rig& rig) {
    std::vector<std::string> lines;
    rig.RunUntilShown("DialogueText");
    rig.RunFor(1.5f);  // The characters and the box slide in.
    // A dialogue that leads to another scene stays on its last line while the scene changes.
    while (rig.IsShown("DialogueText") && (lines.empty() || lines.back() != rig.TextOf("DialogueText"))) {
        lines.push_back(rig.TextOf("DialogueText"));
        rig.Tap("Continue");
        rig.RunFor(0.1f);
    }
    return lines;
}

/// Where the dialogue's Next stands once its box has slid in.
engine::Vec2 NextsPlace(rig::Rig& rig) {
    rig.RunUntilShown("Continue");
    rig.RunFor(1.5f);
    return rig.PositionOf("Continue");
}

/// From the hub into the studio, by its card.
void EnterTheStudio(rig::Rig& rig) {
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig.Tap(*rig.Find<LocationSelectionUI>("Strip").Cards().at(0)->LocationButton);
    rig.RunUntilScene("BRISAS_STUDIO");
}

/// The first task of the studio's list.
void TapTheFirstTask(rig::Rig& rig) {
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskItem(Clone)");
    rig.RunFor(0.6f);  // The list slides in.
    rig.Tap("TaskItem(Clone)");
}

/// Level 1 from the studio's puzzle button: its only goal is a score.
void WinTheFirstLevel(rig::Rig& rig) {
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    EXPECT_EQ(rig.TextOf("PopupLevelText"), "Level 1");
    EXPECT_TRUE(rig.IsShown("ScoreGoalOnly"));
    EXPECT_EQ(rig.TextOf("ScoreGoalOnlyText"), "300");
    EXPECT_FALSE(rig.IsShown("GoalItem(Clone)"));
    rig.Screenshot("match3-start");
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    rig.RunUntilShown("Board");
    if (rig.IsShown("TutorialQuit")) rig.Tap("TutorialQuit");
    EXPECT_GT(PlayUntilTheEnd(rig), 0);
    RunUntilPopupShows(rig, "WinText");
    EXPECT_THAT(rig.TextOf("WinText"), testing::StartsWith("Level 1\nGoals: score 300\nScore "));
    rig.Screenshot("match3-won");
}

TEST(Match3, PlaysFromThePrologueToTheStudiosOutroAndKeepsItAcrossLaunches) {
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    rig.Screenshot("match3-home");

    // The prologue plays at once, every line, and leads to the hub.
    rig.Tap("Play");
    rig.RunUntilShown("DialogueText");
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("LeftSpeaker/Name"), "VESKA");
    rig.Screenshot("match3-prologue");
    // The speaker takes the line's pose on the animator's first layer and its face on the second.
    const engine::Animator& veska = rig.Find<engine::Animator>("LeftCharacter");
    EXPECT_EQ(veska.CurrentState(CharacterController::POSE_ANIMATION_LAYER).tag, "HANDS_GESTURE");
    EXPECT_EQ(veska.CurrentState(CharacterController::FACE_ANIMATION_LAYER).tag, "EXCITED");
    EXPECT_EQ(rig.Find<engine::Animator>("RightCharacter").CurrentState(0).tag, "IDLE");
    EXPECT_THAT(ReadDialogue(rig), testing::ElementsAre(testing::StartsWith("Welcome to Quendry Plaza"),
                                                        testing::StartsWith("My studio looks so dull"),
                                                        testing::StartsWith("Win puzzles to earn spells")));
    rig.RunUntilScene("LocationHub");
    EXPECT_FALSE(Save().HasSeenStory("QUENDRY_PLAZA_INTRO_UNLOCKED")) << "the prologue plays on every visit";
    rig.RunFor(0.5f);
    rig.Screenshot("match3-hub");
    const auto& cards = rig.Find<LocationSelectionUI>("Strip").Cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->TitleText(), "Brisa's Studio") << "the content's name, not its key";
    EXPECT_EQ(cards[1]->TitleText(), "The Overlook");
    EXPECT_TRUE(cards[1]->LockIcon->activeSelf()) << "the overlook waits for every other location";
    rig.Tap("HubRight");
    rig.RunFor(1);
    EXPECT_EQ(rig.Find<LocationSelectionUI>("Strip").LocationIndex(), 1);
    rig.Tap(*cards[1]->LockButton);                                                // Locked: nothing happens,
    rig.Find<LocationSelectionUI>("Strip").OnClickLocation(LocationId::OVERLOOK);  // whatever reaches the card.
    rig.RunFor(0.5f);
    EXPECT_EQ(engine::Scenes::Active().name(), "LocationHub");
    rig.Tap("HubLeft");
    rig.RunFor(1);

    // The studio's intro, two seconds in.
    EnterTheStudio(rig);
    EXPECT_EQ(Save().Location, kStudio);
    EXPECT_FALSE(rig.IsShown("DialogueText"));
    rig.RunFor(2.5f);
    rig.Screenshot("match3-intro");
    EXPECT_EQ(rig.TextOf("RightSpeaker/Name"), "BRISA");
    const engine::Vec2 next = NextsPlace(rig);
    EXPECT_EQ(ReadDialogue(rig).size(), 2u);
    EXPECT_TRUE(Save().HasSeenStory("BRISAS_STUDIO_INTRO_UNLOCKED"));
    EXPECT_TRUE(rig.IsShown("TUTORIAL_TASK_LIST_BTN_PROMPT"));

    // A tap too many on Next, once the dialogue has gone, spends nothing; then five fireworks spend the five spells,
    // and the first task is refused.
    EXPECT_EQ(Save().Spells(), 5);
    rig.Tap(next);
    EXPECT_EQ(Save().Spells(), 5);
    for (int firework = 0; firework < 5; ++firework) rig.Tap("StudioSign");
    EXPECT_EQ(Save().Spells(), 0);
    EXPECT_EQ(rig.TextOf("SpellsCounter/Count"), "0");
    TapTheFirstTask(rig);
    EXPECT_FALSE(rig.IsShown("TUTORIAL_TASK_LIST_BTN_PROMPT"));
    EXPECT_TRUE(Save().IsTutorialComplete("TUTORIAL_TASK_BTN_PROMPT")) << "its prompt showed, and the tap took it";
    rig.RunUntilShown("NoCurrencyPopup");
    EXPECT_FALSE(rig.IsShown("TaskListPopup"));
    EXPECT_EQ(Save().Spells(), 0);
    rig.Screenshot("match3-no-spells");
    rig.Tap("NoCurrencyOk");
    rig.RunUntilHidden("NoCurrencyPopup");

    // Level 1, won by swaps, pays the spells.
    WinTheFirstLevel(rig);
    EXPECT_EQ(Save().Match3Level(), 2);
    EXPECT_EQ(Save().Spells(), 2);
    EXPECT_EQ(rig.TextOf("SpellsCounter/Count"), "2");
    const int coins = Save().Coins();
    EXPECT_EQ(rig.TextOf("CoinsCounter/Count"), std::to_string(coins));
    EXPECT_GT(coins, 0);
    rig.Tap("Continue");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.Tap("StudioSign");
    EXPECT_EQ(Save().Spells(), 2) << "a tap too many on Continue launches no firework";

    // Bought: its dialogue, then the window sparkles. This opening showed the spells prompt, and the puzzle prompt
    // follows it.
    TapTheFirstTask(rig);
    EXPECT_TRUE(Save().IsTutorialComplete("TUTORIAL_SPELLS_COUNTER"));
    EXPECT_TRUE(rig.IsShown("TUTORIAL_PUZZLE_BTN_PROMPT"));
    EXPECT_THAT(ReadDialogue(rig), testing::ElementsAre(testing::StartsWith("Let's start with the window")));
    EXPECT_EQ(Save().Spells(), 1);
    rig.RunUntilShown("Hotspot1Sparkles");
    EXPECT_EQ(rig.TextOf("HotspotTutorial/Text"), "Tap the sparkles to decorate!");
    rig.Screenshot("match3-sparkles");

    // Choose 2: the curtains, and the chain of dialogues to the door's task.
    rig.Tap("Hotspot1Init");
    rig.RunUntilShown("ChoiceMenu");
    rig.Tap("Option2");
    rig.Screenshot("match3-choice");
    rig.Tap("ConfirmChoice");
    EXPECT_EQ(Save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 2);
    EXPECT_THAT(ReadDialogue(rig),
                testing::ElementsAre("What a lovely window!", testing::StartsWith("Now the door needs a sign")));
    EXPECT_TRUE(Save().HasSeenStory("BRISAS_STUDIO_HS1_COMPLETED"));
    EXPECT_TRUE(Save().HasSeenStory("BRISAS_STUDIO_HS2_UNLOCKED")) << "a beat that follows in the same popup";
    EXPECT_TRUE(rig.IsShown("Hotspot1B"));
    EXPECT_FALSE(rig.IsShown("Hotspot1Init"));
    EXPECT_FALSE(rig.IsShown("Hotspot1Sparkles")) << "the sparkles go a while after the menu opens";

    // To a puzzle and straight back by the board's own button: the door's line, heard already, does not play again.
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    if (rig.IsShown("TutorialQuit")) rig.Tap("TutorialQuit");
    rig.Tap("BoardBack");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("DialogueText")) << "a dialogue plays once";
    // The door's task is still new, not yet seen in the list: the mark on Tasks says so, back from the board too.
    rig::ExpectWholeAndApart(rig, {"NewIcon"});

    // The second task, and the outro.
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskNew");
    rig.RunFor(0.6f);
    EXPECT_EQ(rig.TextOf("TaskText"), "Hang a sign on the door");
    rig.Tap("TaskItem(Clone)");
    rig.RunUntilShown("Hotspot2Sparkles");
    EXPECT_EQ(Save().Spells(), 0);
    rig.Tap("Hotspot2Init");
    EXPECT_EQ(Save().GetHotspotChoice("BRISAS_STUDIO_HS2"), 1);
    EXPECT_TRUE(Save().IsLocationComplete(kStudio));
    EXPECT_THAT(ReadDialogue(rig), testing::ElementsAre(testing::StartsWith("My studio is beautiful again"),
                                                        testing::StartsWith("Quest complete!")));
    rig.RunUntilShown("QuestComplete");
    EXPECT_FALSE(rig.IsShown("TaskListButton"));
    EXPECT_FALSE(rig.IsShown("CoinsCounter")) << "coins show on the board only";
    const DialoguePopupController& popup = *DialoguePopupController::Instance();
    EXPECT_FALSE(popup.HasDialogueToShow("BRISAS_STUDIO_HS2", HotspotInteractionType::UNLOCKED))
        << "a finished location plays its outro only";
    rig.Screenshot("match3-outro");

    // What the save holds, read again by a new launch.
    rig.Relaunch();
    rig.RunUntilShown("Play");
    EXPECT_EQ(Save().Match3Level(), 2);
    EXPECT_EQ(Save().Coins(), coins);
    EXPECT_EQ(Save().Spells(), 0);
    EXPECT_EQ(Save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 2);
    EXPECT_EQ(Save().GetHotspotChoice("BRISAS_STUDIO_HS2"), 1);
    EXPECT_TRUE(Save().IsLocationComplete(kStudio));
    EXPECT_TRUE(Save().IsTutorialComplete("HAS_SEEN_PROLOGUE"));
    EXPECT_EQ(rig.TextOf("CurrentLevel"), "2");
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    const LocationSelectionUI& hub = rig.Find<LocationSelectionUI>("Strip");
    EXPECT_TRUE(hub.Cards().at(0)->QuestComplete->activeSelf());
    // The studio was this game's only place before the overlook: the overlook opens, centred, and plays its intro.
    EXPECT_EQ(hub.LocationIndex(), 1);
    EXPECT_FALSE(hub.Cards().at(1)->LockIcon->activeSelf());
    rig.Screenshot("match3-hub-done");
    rig.Tap(*hub.Cards().at(1)->LocationButton);
    rig.RunUntilScene("OVERLOOK");
    EXPECT_THAT(ReadDialogue(rig), testing::ElementsAre(testing::StartsWith("Look, you can see the whole town"),
                                                        testing::StartsWith("Everything is ready")));
    rig.Exit();
}

/// How much of the area changed plainly between two pictures of the screen: the share of its pixels of which some
/// channel moved by more than a third of its range.
float PlainlyChangedShare(const engine::Bitmap& before, const engine::Bitmap& after, engine::Rect area) {
    constexpr int kPlainStep = 85;
    int changed = 0, all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x, ++all) {
            const engine::Color32 a = before.GetPixel(x, y), b = after.GetPixel(x, y);
            changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kPlainStep;
        }
    }
    return all > 0 ? static_cast<float>(changed) / static_cast<float>(all) : 0;
}

TEST(Match3, BuysABoosterOnTheBoardAndBurnsIt) {
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    // A child who has seen the prologue and the studio's intro, on level 2 with the ten coins of an ember booster.
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    Save().SetMatch3Level(2);
    Save().SetCoins(10);
    rig.Tap("Play");
    EnterTheStudio(rig);
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    EXPECT_EQ(rig.TextOf("PopupLevelText"), "Level 2");
    EXPECT_EQ(rig.TextOf("GoalItem(Clone)/GoalAmount"), "12");
    EXPECT_EQ(rig.TextOf("ScoreGoalText"), "600");
    EXPECT_FALSE(rig.IsShown("ScoreGoalOnly"));
    EXPECT_EQ(rig.PositionOf("StartPlay").y, rig.PositionOf("PlaceWithScore").y);
    rig.Screenshot("match3-start-level2");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    rig.Screenshot("match3-tutorial");
    rig.Tap("TutorialRight");
    EXPECT_TRUE(rig.IsShown("TutorialPage2"));
    EXPECT_FALSE(rig.IsShown("TutorialRight"));
    rig.Tap("TutorialQuit");
    rig.RunUntilHidden("Match3Tutorial");
    EXPECT_EQ(rig.TextOf("LevelText"), "Level 2");
    EXPECT_EQ(rig.TextOf("CoinsCounter/Count"), "10");
    EXPECT_TRUE(rig.IsShown("CoinsCounter"));
    // With none in stock, a booster shows its price in coins.
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "Ember 10");
    EXPECT_TRUE(rig.IsShown("EmberBoosterPrice"));

    // Bought and armed, the booster stands in a frame, its label its name and stock as ever.
    const engine::Rect button = rig::InkedArea(rig.Find("EmberBooster"));
    const engine::Rect above{button.x, button.yMax() + 1, button.width, 4};
    const engine::Bitmap unarmed = rig.Pixels();
    rig.Tap("EmberBooster");
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "Ember 3");
    EXPECT_GE(PlainlyChangedShare(unarmed, rig.Pixels(), above), 0.5f) << "nothing marks the armed booster round it";
    EXPECT_FALSE(rig.IsShown("EmberBoosterPrice"));
    EXPECT_EQ(rig.TextOf("CoinsCounter/Count"), "0");
    EXPECT_EQ(rig.TextOf("BoosterHint"), "Burns the pieces around one.\nTap a piece.");
    rig.Tap("Cell24");
    RunUntilSettled(rig);
    EXPECT_EQ(rig.TextOf("EmberBooster/Label"), "Ember 2");
    EXPECT_EQ(rig.TextOf("LimitText"), "18 moves");
    EXPECT_NE(rig.TextOf("ScoreText"), "0");
    rig.Screenshot("match3-level2");

    // With no stock and no coins, the switch opens the earn-coins popup.
    EXPECT_EQ(rig.TextOf("SwitchBooster/Label"), "Switch 10");
    rig.Tap("SwitchBooster");
    RunUntilPopupShows(rig, "NumCoinsText");
    EXPECT_EQ(rig.TextOf("NumCoinsText"), "0");
    rig.Tap("EarnCoinsClose");
    rig.RunUntilHidden("NumCoinsText");

    // The settings start the puzzles again from level 1.
    rig.Tap("SettingsButton");
    RunUntilPopupShows(rig, "ResetProgress");
    rig.Tap("ResetProgress");
    EXPECT_EQ(Save().Match3Level(), 1);
    rig.Tap("SettingsClose");
    rig.RunUntilHidden("ResetProgress");

    // The board's own way back to the studio.
    rig.Tap("BoardBack");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.Exit();
}

/// The first cell that holds a plain piece of the colour, if any does.
std::optional<Cell> CellOfColour(const Board& board, int colour) {
    for (int y = 0; y < board.height(); ++y) {
        for (int x = 0; x < board.width(); ++x) {
            const Piece& piece = board.Pieces().at(static_cast<std::size_t>(y * board.width() + x));
            if (board.Playable({x, y}) && piece.kind == PieceKind::Normal && piece.special == Special::None &&
                piece.colour == colour)
                return Cell{x, y};
        }
    }
    return std::nullopt;
}

GameBoard& EnterTheFirstLevel(rig::Rig& rig);

// The switch's first chosen piece waits for its neighbour: it must stand out at a glance whatever its colour, as the
// first of two tapped pieces does.
TEST(Match3, TheSwitchsFirstPieceStandsOutOnEveryColour) {
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    Save().SetCoins(10);
    rig.Tap("Play");
    EnterTheStudio(rig);
    EnterTheFirstLevel(rig);
    const Board& board = *rig.Find<GameScene>("Game").board();
    rig.Tap("SwitchBooster");
    ASSERT_EQ(rig.TextOf("SwitchBooster/Label"), "Switch 3");
    int colours = 0;
    for (int colour = 0; colour < kColourCount; ++colour) {
        const std::optional<Cell> cell = CellOfColour(board, colour);
        if (!cell) continue;
        ++colours;
        const std::string name = CellName(*cell);
        const engine::Rect piece = rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{});
        // The piece and the gap round it, up to its neighbours.
        const engine::Rect place = engine::Rect::Around(piece.center(), piece.size() * 1.08f);
        const engine::Bitmap plain = rig.Pixels();
        rig.Tap(name);
        rig.RunFor(0.1f);
        EXPECT_GE(PlainlyChangedShare(plain, rig.Pixels(), place), 0.2f)
            << "the chosen piece of colour " << colour << " at " << name << " hardly changes";
        rig.Screenshot(fmt::format("match3-switch-first-{}", colour));
        // The same piece again takes nothing from the stock, and lets it go.
        rig.Tap(name);
        rig.RunFor(0.1f);
        EXPECT_LT(PlainlyChangedShare(plain, rig.Pixels(), place), 0.02f) << "the piece let go looks as before";
        EXPECT_EQ(rig.TextOf("SwitchBooster/Label"), "Switch 3");
    }
    EXPECT_GE(colours, 4);
    rig.Exit();
}

/// A child who has seen the prologue and the studio's intro, with the spells given.
void EnterTheStudioWith(rig::Rig& rig, int spells) {
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    Save().SetSpells(spells);
    rig.Tap("Play");
    EnterTheStudio(rig);
}

/// A child who has seen the prologue and not yet the studio's intro, with the spells given, into the studio: where
/// the intro's Next stands once its box has slid in.
engine::Vec2 IntoTheStudiosIntroWith(rig::Rig& rig, int spells) {
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().SetSpells(spells);
    rig.Tap("Play");
    EnterTheStudio(rig);
    return NextsPlace(rig);
}

TEST(Match3, TheTaskListEndsWhereItsLastSlideTakesItAndClosesSafelyFromTheFireworks) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 0);

    // Opened again while it slides out: it ends open, not hidden by the slide out.
    rig.Tap("TaskListButton");
    rig.RunFor(0.8f);
    rig.Tap("CloseTasks");
    rig.RunFor(0.15f);
    rig.Tap("TaskListButton");
    rig.RunFor(1.5f);
    EXPECT_TRUE(rig.IsShown("TaskListPopup"));
    EXPECT_EQ(rig.Find("TaskListPopup").rect().anchoredPosition().x, 0);
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");
    rig.RunFor(FireworksManager::QUIET_SECONDS);

    // The two openings showed their bubbles, and the closing brought the puzzle's: the first tap answers it. Then a
    // firework without spells opens the no-currency popup over a list that was never made; its button closes it.
    rig.Tap("StudioSign");
    EXPECT_FALSE(rig.IsShown("TUTORIAL_PUZZLE_BTN_PROMPT"));
    EXPECT_FALSE(rig.IsShown("NoCurrencyPopup"));
    rig.Tap("StudioSign");
    rig.RunUntilShown("NoCurrencyPopup");
    EXPECT_EQ(Save().Spells(), 0);
    rig.Tap("NoCurrencyOk");
    rig.RunUntilHidden("NoCurrencyPopup");
    EXPECT_FALSE(rig.IsShown("TaskListPopup"));
    rig.Exit();
}

// A tap too many after a dialogue's last Next lands where Next stood, and the press that dismisses a prompt answers
// it: neither is a tap on the picture. Any other tap there is a firework, just after the dialogue too.
TEST(Match3, ATapThatAnswersADialogueOrAPromptLaunchesNoFirework) {
    rig::Rig rig(Match3::Register);
    const engine::Vec2 next = IntoTheStudiosIntroWith(rig, 5);
    EXPECT_EQ(ReadDialogue(rig).size(), 2u);
    rig.RunFor(0.5f);
    rig.Tap(next);
    EXPECT_EQ(Save().Spells(), 5) << "a tap too many where Next stood spent a spell";
    rig.RunFor(1);
    rig.Tap("StudioSign");
    EXPECT_EQ(Save().Spells(), 4)
        << "a tap on the picture 1.5 s after the dialogue, away from its Next, launched nothing";
    EXPECT_TRUE(rig.IsShown("TUTORIAL_TASK_LIST_BTN_PROMPT")) << "the bubble on Tasks goes with Tasks";
    rig.RunFor(FireworksManager::AFTER_DIALOGUE_SECONDS);
    rig.Tap(next);
    EXPECT_EQ(Save().Spells(), 3) << "a tap where Next stood, a while after the dialogue, launches a firework";

    Save().SetTutorialComplete("TUTORIAL_SPELLS_COUNTER");
    rig.RunUntilShown("TUTORIAL_PUZZLE_BTN_PROMPT");
    rig.RunFor(FireworksManager::AFTER_DIALOGUE_SECONDS);
    rig.Tap("StudioSign");
    rig.RunFor(0.1f);
    EXPECT_FALSE(rig.IsShown("TUTORIAL_PUZZLE_BTN_PROMPT"));
    EXPECT_EQ(Save().Spells(), 3) << "the tap that dismissed the puzzle's bubble spent a spell";
    rig.Tap("StudioSign");
    EXPECT_EQ(Save().Spells(), 2) << "the next tap on the picture launches a firework";
    rig.Exit();
}

// A child taps through the lines at Next's place in a steady rhythm, and goes on tapping there a few times after the
// last line has gone: every one of those taps was meant for Next. Only after a pause is a tap there a firework.
TEST(Match3, TapsThatKeepTheRhythmOfNextAfterTheLastLineSpendNoSpell) {
    rig::Rig rig(Match3::Register);
    const engine::Vec2 next = IntoTheStudiosIntroWith(rig, 5);
    constexpr float rhythm = 1.3f;  // As a child's taps came, watching each line.
    for (int tap = 0; tap < 6; ++tap) {
        rig.Tap(next);
        rig.RunFor(rhythm);
    }
    EXPECT_TRUE(Save().HasSeenStory("BRISAS_STUDIO_INTRO_UNLOCKED"));
    EXPECT_FALSE(rig.IsShown("DialogueText"));
    EXPECT_EQ(Save().Spells(), 5) << "taps at Next's place in the rhythm of the lines spent a spell";
    rig.RunFor(FireworksManager::AFTER_DIALOGUE_SECONDS);
    rig.Tap(next);
    EXPECT_EQ(Save().Spells(), 4) << "a tap at Next's place after a pause launches a firework";
    rig.Exit();
}

TEST(Match3, ATaskIsPaidOnceThoughTheChildTapsAgainWhileItStarts) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 8);
    Save().SetHotspotChoice("BRISAS_STUDIO_HS1", 0);
    Save().StoryBeatCompletion["BRISAS_STUDIO_HS2_UNLOCKED"] = true;

    // The door's task, then a second tap where its row stood, as a double tap gives, and more while the list slides
    // out and the sparkles come.
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskItem(Clone)");
    rig.RunFor(0.6f);
    EXPECT_EQ(rig.TextOf("TaskText"), "Hang a sign on the door");
    const engine::Vec2 row = rig.PositionOf("TaskItem(Clone)");
    rig.Tap("TaskItem(Clone)");
    EXPECT_EQ(Save().Spells(), 7);
    for (int tap = 0; tap < 3; ++tap) {
        rig.Tap(row);
        EXPECT_EQ(Save().Spells(), 7) << "tap " << tap << " after the task was bought";
    }
    rig.RunUntilShown("Hotspot2Sparkles");
    EXPECT_EQ(Save().Spells(), 7);
    EXPECT_EQ(rig.TextOf("SpellsCounter/Count"), "7");
    // A tap just after the list has gone was meant for its row; a while later, a tap is a firework again.
    rig.RunUntilHidden("TaskListPopup");
    rig.Tap(row);
    EXPECT_EQ(Save().Spells(), 7) << "a tap just after the list went launches no firework";
    rig.RunFor(FireworksManager::QUIET_SECONDS);
    rig.Tap(row);
    EXPECT_EQ(Save().Spells(), 6);
    rig.Exit();
}

/// The descriptions of the tasks that the open list shows, in its order.
std::vector<std::string> ListedTasks(rig::Rig& rig) {
    std::vector<std::string> texts;
    for (const engine::Ref<engine::SceneObject>& text : rig.FindAll("TaskText")) texts.push_back(rig.TextOf(text));
    return texts;
}

TEST(Match3, ATaskListOpenedTwiceListsEachTaskOnceAndForgetsADoneOne) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 5);

    // A second tap on Tasks while the list is open, as a child's double tap gives.
    rig.Tap("TaskListButton");
    rig.RunFor(0.8f);
    rig.Tap("TaskListButton");
    rig.RunFor(0.8f);
    EXPECT_THAT(ListedTasks(rig), testing::ElementsAre("Decorate the window"));
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");

    // Once the window is done, the list offers the door alone: no item of an earlier opening stays behind.
    Save().SetHotspotChoice("BRISAS_STUDIO_HS1", 0);
    rig.Tap("TaskListButton");
    rig.RunFor(0.8f);
    EXPECT_THAT(ListedTasks(rig), testing::ElementsAre("Hang a sign on the door"));
    rig.Exit();
}

TEST(Match3, TheHubCentresTheFirstUnfinishedLocationAndKeepsAFinishedOneWhenNoneIsLeft) {
    constexpr int kOverlook = static_cast<int>(LocationId::OVERLOOK);
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().SetLocationComplete(kStudio, true);
    Save().SetLocation(kStudio);
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.Find<LocationSelectionUI>("Strip").LocationIndex(), 1);
    EXPECT_EQ(Save().Location, kOverlook) << "the studio is finished, so the hub moves on to the overlook";

    // With every location finished no card fits: the first is centred, and the current location stays.
    for (int location = 0; location < Quillstep::Location::kCount; ++location)
        Save().SetLocationComplete(location, true);
    Save().SetLocation(kOverlook);
    rig.Tap("HubHome");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.Find<LocationSelectionUI>("Strip").LocationIndex(), 0);
    EXPECT_EQ(Save().Location, kOverlook);
    rig.Exit();
}

TEST(Match3, ThePictureAndTheHubStripStayWithinTheirLimits) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 5);
    const Draggable& picture = rig.Find<Draggable>("Picture");
    ASSERT_GT(picture.m_maxDeltaX, 0);
    rig.Swipe("StudioSign", {-3000, 0}, 0.3f);
    EXPECT_EQ(rig.Find("Picture").transform().localPosition().x, -picture.m_maxDeltaX);
    rig.Swipe("StudioSign", {6000, 0}, 0.3f);
    EXPECT_EQ(rig.Find("Picture").transform().localPosition().x, picture.m_maxDeltaX);
    EXPECT_EQ(Save().Spells(), 5) << "a drag launches no firework";
    // A short pan that ends on the picture is no tap either; a tap still is.
    rig.Swipe("StudioSign", {-120, 0}, 0.3f);
    EXPECT_EQ(Save().Spells(), 5) << "a pan that ends on the picture launches no firework";
    rig.Tap("StudioSign");
    EXPECT_EQ(Save().Spells(), 4);

    // Swipes on the hub's strip, in widths of the centred card.
    rig.Tap("BackButton");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    LocationSelectionUI& strip = rig.Find<LocationSelectionUI>("Strip");
    // A finger that swipes three quarters of a card to the left centres the next card, and enters neither.
    rig.Swipe(*strip.Cards().at(0)->LocationButton, {-300, 0}, 0.3f);
    rig.RunFor(1);
    ASSERT_EQ(engine::Scenes::Active().name(), "LocationHub");
    EXPECT_EQ(strip.LocationIndex(), 1);
    const struct {
        int from;
        float widths;
        int to;
        bool glides;
    } swipes[] = {
        {0, 0.3f, 0, false}, {0, 0.45f, 0, true}, {0, 1.6f, 1, true}, {1, -0.6f, 0, true}, {0, -1.0f, 0, true}};
    for (const auto& [from, widths, to, glides] : swipes) {
        strip.SetLocationIndex(from);
        rig.RunFor(1);
        const engine::Vec3 start = strip.transform().position();
        strip.StartTouch({0, 0, 0});
        strip.EndTouch({-widths * strip.m_centerImageWidth, 0, 0});
        EXPECT_EQ(strip.IsTransitioning(), glides) << widths << " widths";
        rig.RunFor(1);
        EXPECT_EQ(strip.LocationIndex(), to) << widths << " widths";
        EXPECT_FALSE(strip.IsTransitioning());
        if (!glides) EXPECT_EQ(strip.transform().position().x, start.x);
    }
    rig.Exit();
}

/// Into level 1 from the studio, past the board's tutorial.
GameBoard& EnterTheFirstLevel(rig::Rig& rig) {
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    rig.RunUntilShown("Board");
    if (rig.IsShown("TutorialQuit")) rig.Tap("TutorialQuit");
    rig.RunUntilHidden("Match3Tutorial");
    return rig.Find<GameBoard>("Board");
}

TEST(Match3, TheBoardsPiecesTradePlacesClearAndFallOverFramesAndARefusedSwapGoesBack) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 0);
    GameBoard& view = EnterTheFirstLevel(rig);
    Board& board = *rig.Find<GameScene>("Game").board();
    const engine::Vec2 cell0 = rig.PositionOf("Cell0"), cell1 = rig.PositionOf("Cell1");

    // A refused swap: the two pieces go halfway towards each other and come back, and no move is spent.
    std::optional<std::pair<Cell, Cell>> refused;
    for (int x = 0; x + 1 < board.width() && !refused; ++x) {
        for (int y = 0; y < board.height() && !refused; ++y) {
            Board trial = board;
            if (!trial.Swap({x, y}, {x + 1, y})) refused = std::pair{Cell{x, y}, Cell{x + 1, y}};
        }
    }
    ASSERT_TRUE(refused);
    const std::string from = CellName(refused->first), to = CellName(refused->second);
    const engine::Vec2 home = rig.PositionOf(from), other = rig.PositionOf(to);
    const int moves = board.LimitLeft();
    rig.Tap(from);
    rig.Tap(to);
    rig.RunFor(GameBoard::SWAP_SECONDS * 0.9f);
    const float halfway = (other.x - home.x) * 0.5f;
    EXPECT_NEAR(rig.PositionOf(from).x - home.x, halfway, std::abs(halfway) * 0.25f) << "halfway across";
    EXPECT_TRUE(view.busy());
    RunUntilSettled(rig);
    EXPECT_EQ(rig.PositionOf(from), home);
    EXPECT_EQ(rig.PositionOf(to), other);
    EXPECT_EQ(board.LimitLeft(), moves) << "a refused swap costs nothing";

    // A real swap: the pieces cross over several frames, the cleared ones shrink, the ones above fall in from higher
    // up, and the score shows once they have settled.
    const auto move = board.FindMove();
    ASSERT_TRUE(move);
    const std::string a = CellName(move->first), b = CellName(move->second);
    const engine::Vec2 homeA = rig.PositionOf(a), homeB = rig.PositionOf(b);
    const engine::Rect frame = rig::Sight::AreaOf(rig.Find("Board")).value_or(engine::Rect{});
    const engine::Bitmap settled = rig.Pixels();
    rig.Tap(a);
    rig.Tap(b);
    EXPECT_EQ(board.LimitLeft(), moves - 1) << "the rules take the move at once";
    rig.RunFor(GameBoard::SWAP_SECONDS * 0.5f);
    const engine::Vec2 midway = rig.PositionOf(a);
    EXPECT_NE(midway, homeA);
    EXPECT_NE(midway, homeB) << "between the two cells, not on either";
    EXPECT_EQ(rig.TextOf("ScoreText"), "0") << "the score waits for the pieces";
    rig.RunFor(GameBoard::SWAP_SECONDS * 0.5f + GameBoard::CLEAR_SECONDS * 0.6f);
    bool shrinking = false, fallingFromAbove = false;
    for (int index = 0; index < kColumns * kColumns; ++index) {
        const engine::Transform& cell = rig.Find(CellName(index)).transform();
        shrinking = shrinking || (cell.localScale().x > 0 && cell.localScale().x < 0.9f);
    }
    EXPECT_TRUE(shrinking) << "the matched pieces shrink away";
    rig.RunFor(GameBoard::CLEAR_SECONDS * 0.4f + 0.06f);
    for (int index = 0; index < kColumns * kColumns; ++index)
        fallingFromAbove = fallingFromAbove || rig.PositionOf(CellName(index)).y > cell0.y + 1;
    EXPECT_TRUE(fallingFromAbove) << "new pieces drop in from above the board";
    // They show only once inside the board's frame: what stands above it is untouched as they come.
    const engine::Bitmap falling = rig.Pixels();
    int changed = 0;
    for (int y = static_cast<int>(frame.yMax()) + 2; y < static_cast<int>(frame.yMax() + frame.height / 2); ++y)
        for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.xMax()); ++x)
            changed += falling.GetPixel(x, y) != settled.GetPixel(x, y);
    EXPECT_EQ(changed, 0) << "pieces drawn above the board";
    EXPECT_TRUE(view.busy());
    rig.Tap(a);  // Touches wait for the settled board.
    RunUntilSettled(rig);
    EXPECT_NE(rig.TextOf("ScoreText"), "0");
    EXPECT_EQ(rig.PositionOf("Cell0"), cell0);
    EXPECT_EQ(rig.PositionOf("Cell1"), cell1);
    EXPECT_EQ(rig.Find(a).GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1})) << "nothing selected";
    rig.Exit();
}

// A win with moves left turns them into row and column pieces at once; the board sets them off, wave by wave, before
// the popup comes.
TEST(Match3, AWinWithMovesLeftSetsItsSpecialsOffBeforeItsPopup) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 0);
    GameBoard& view = EnterTheFirstLevel(rig);
    Board& board = *rig.Find<GameScene>("Game").board();
    int movesBefore = 0;
    for (int swaps = 0; board.LimitLeft() > 0; ++swaps) {
        ASSERT_LT(swaps, 20) << "level 1 is won by real swaps";
        const auto move = board.FindMove();
        ASSERT_TRUE(move);
        movesBefore = board.LimitLeft();
        rig.Tap(CellName(move->first));
        rig.Tap(CellName(move->second));
        ASSERT_TRUE(rig.TryRunUntil([&] { return !view.busy() || board.LimitLeft() == 0; }));
    }
    EXPECT_TRUE(view.busy()) << "the specials go off before the popup";
    EXPECT_FALSE(rig.IsShown("WinText"));
    // The moves left after the winning swap count down on the label, so that a child sees where they went.
    std::vector<std::string> counts;
    ASSERT_TRUE(rig.TryRunUntil([&] {
        if (counts.empty() || counts.back() != rig.TextOf("LimitText")) counts.push_back(rig.TextOf("LimitText"));
        return rig.IsShown("WinText");
    }));
    std::vector<std::string> countdown;
    for (int left = movesBefore - 1; left >= 0; --left)
        countdown.push_back(fmt::format("{} {}", left, left == 1 ? "move" : "moves"));
    EXPECT_EQ(counts, countdown) << "the moves left after the winning swap, up to its popup";
    RunUntilPopupShows(rig, "WinText");
    EXPECT_FALSE(view.busy());
    EXPECT_EQ(rig.TextOf("LimitText"), "0 moves");
    EXPECT_THAT(rig.TextOf("WinText"), testing::HasSubstr("Score " + rig.TextOf("ScoreText")));
    rig.Exit();
}

TEST(Match3, PuzzleOpensEveryLevelThatHomeNames) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 0);
    for (const int level : {3, 4, 40, 90}) {
        Save().SetMatch3Level(level);
        rig.Tap("Match3Button");
        RunUntilPopupShows(rig, "StartPlay");
        EXPECT_EQ(rig.TextOf("PopupLevelText"), fmt::format("Level {}", level));
        // With a score to show or without, Play stands beside Not now.
        EXPECT_NEAR(rig.PositionOf("StartPlay").y, rig.PositionOf("NotNow").y, 1) << "level " << level;
        rig.Tap("NotNow");
        rig.RunUntilHidden("StartPlay");
    }
    rig.Exit();
}

/// From home into the studio, as a child who has seen the prologue; then the puzzle button's level.
std::string TheStudiosPuzzle(rig::Rig& rig) {
    rig.RunUntilShown("Play");
    Save().SetTutorialComplete("HAS_SEEN_PROLOGUE");
    Save().StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    rig.Tap("Play");
    EnterTheStudio(rig);
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    return rig.TextOf("PopupLevelText");
}

// Content of twelve puzzles: winning the twelfth stores the thirteenth, which it lacks, and a save of far more comes
// back to level 40 by the save's own rule, which it lacks too. Both are the game's own saves, and open its last level.
TEST(Match3, APuzzlePastTheContentsLastOpensTheLastItHas) {
    constexpr int kLevels = 12;
    content::Game twelve("match3");
    match3sample::Build(twelve, kLevels);
    rig::Rig rig(Match3::Register);
    rig.Launch(twelve);
    rig.RunUntilShown("Play");
    Save().SetMatch3Level(kLevels);
    EXPECT_EQ(TheStudiosPuzzle(rig), "Level 12");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    if (rig.IsShown("TutorialQuit")) rig.Tap("TutorialQuit");
    rig.Find<GameScene>("Game").AutoWin();
    RunUntilPopupShows(rig, "WinText");
    EXPECT_EQ(Save().Match3Level(), kLevels + 1) << "a win of the level stored stores the next";

    rig.Relaunch();
    EXPECT_EQ(TheStudiosPuzzle(rig), "Level 12");
    EXPECT_EQ(Save().Match3Level(), kLevels);

    Save().m_match3Level = 1'000'000;
    Quillstep::VarnelWriteSaveDataToDisk::WriteData();
    rig.Relaunch();
    EXPECT_EQ(TheStudiosPuzzle(rig), "Level 12");
    EXPECT_FALSE(
        engine::Files::Exists(Quillstep::SaveGame<Quillstep::VarnelSaveData>::GetPathToSaveFile() + ".damaged"));
    rig.Exit();
}

// A timed level's clock holds while a popup waits for the child: a booster that the coins do not buy opens the
// earn-coins popup, and reading it takes no time from the level.
TEST(Match3, ATimedLevelsClockHoldsWhileTheEarnCoinsPopupShows) {
    rig::Rig rig(Match3::Register);
    EnterTheStudioWith(rig, 0);
    Save().SetMatch3Level(3);
    Save().SetCoins(0);
    rig.Tap("Match3Button");
    RunUntilPopupShows(rig, "StartPlay");
    rig.Tap("StartPlay");
    rig.RunUntilShown("Board");
    if (rig.IsShown("TutorialQuit")) rig.Tap("TutorialQuit");
    rig.RunUntilHidden("Match3Tutorial");
    rig.Tap("WandBooster");
    RunUntilPopupShows(rig, "NumCoinsText");
    const std::string shown = rig.TextOf("LimitText");
    ASSERT_THAT(shown, testing::EndsWith(" s"));
    rig.RunFor(5);
    EXPECT_EQ(rig.TextOf("LimitText"), shown) << "the clock ran under the earn-coins popup";
    rig.Tap("EarnCoinsClose");
    rig.RunUntilHidden("NumCoinsText");
    rig.RunFor(2);
    EXPECT_NE(rig.TextOf("LimitText"), shown) << "the clock runs again once the popup is closed";
    rig.Exit();
}

}  // namespace
}  // namespace Match3
