#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/Register.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MinigameCamera.h"
#include "games/party/core/MinigameHud.h"
#include "games/party/core/SaveManager.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiLoader.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPartyRushMode.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/GuiPopupMinigameEnd.h"
#include "games/party/gui/GuiPopupWinner.h"
#include "games/party/gui/Hud.h"
#include "games/party/minigames/bakery/BakeryDashMinigame.h"
#include "games/party/minigames/balloon/BalloonExplosionMinigame.h"
#include "games/party/minigames/bumpercups/BumperCupsMinigame.h"
#include "games/party/minigames/countreact/CountReact2Minigame.h"
#include "games/party/minigames/dive/DiveMinigame.h"
#include "games/party/minigames/fishing/FishingMinigame.h"
#include "games/party/minigames/gates/CloseGatesMinigame.h"
#include "games/party/minigames/gemroulette/GemRouletteMinigame.h"
#include "games/party/minigames/gemshop/LightingGemsHopMinigame.h"
#include "games/party/minigames/kayak/KayakRaceMinigame.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"
#include "games/party/minigames/obstacle/ObstacleCourseHazard.h"
#include "games/party/minigames/obstacle/ObstacleCourseMinigame.h"
#include "games/party/minigames/pizza/PizzaMinigame.h"
#include "games/party/minigames/rollingballs/RollingBallsMinigame.h"
#include "games/party/minigames/shell/ShellMinigame.h"
#include "games/party/minigames/timejump/TimeJumpMinigame.h"
#include "games/party/minigames/zpw/ZPWMinigame.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace QEL::Gui {
namespace {

using ScreenRig::CountPixels;
using ScreenRig::ExpectButtonsForAFinger;
using ScreenRig::ExpectNoTallBareBand;
using ScreenRig::ExpectPartsWholeAndApart;
using ScreenRig::ExpectPicturesSharp;
using ScreenRig::ExpectUprightLayout;
using ScreenRig::FindPart;
using ScreenRig::kPatience;
using ScreenRig::PartsOf;
using ScreenRig::RunUntilScreen;
using ScreenRig::ScreenName;
using ScreenRig::SheetArea;
using ScreenRig::StartRush;
using ScreenRig::Tally;
using testing::Contains;

/// The popup on the game screen, of a class, or none.
template <class T>
engine::Ref<T> GamePopup() {
    const engine::Ref<GuiGame> game = GuiGame::instance();
    return game && game->popup() ? game->popup().As<T>() : nullptr;
}

/// Closes the trophy's popup that a first play can bring up over a minigame.
void CloseTrophy(rig::Rig& rig) {
    if (GamePopup<GuiPopupAchievementUnlock>() && rig.IsShown("mcGuiBtnCheck")) rig.Tap("mcGuiBtnCheck");
}

/// Waits for the results of a free game that one child played as Brisa, and checks what it reported: its mode,
/// minigame, player count and racer, and no gems won outside the board.
void ExpectFreeResults(rig::Rig& rig, const std::string& minigame, const std::string& picture) {
    rig.RunUntilShown("mcGuiBtnHome", kPatience);
    rig.Screenshot(picture);
    const std::string reported[] = {"qel_Mode_Free", "qel_Minigame_" + minigame, "qel_Mode_1Player",
                                    "qel_Character_Brisa"};
    for (const std::string& event : reported) EXPECT_THAT(rig.host.events, Contains(event)) << minigame;
    EXPECT_EQ(SaveManager::instance()->GetGems(), 0) << minigame;
}

/// The winners of a minigame that has ended: whoever has the best of its scores, each once, and no losers. Gives the
/// best score.
int ExpectTheBestWin(const BaseMinigame& ended) {
    const std::vector<int>& scores = *ended.stats;
    const int best = *std::ranges::max_element(scores);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(std::ranges::count(ended.winners, slot), scores.at(static_cast<std::size_t>(slot)) == best ? 1 : 0)
            << "slot " << slot;
    }
    EXPECT_TRUE(ended.losers.empty());
    return best;
}

/// Plays the board by touch until the roulette's minigame starts: the human's ready, throw and dice buttons.
/// Takes a picture of the first popup of each kind that the game screen shows, a moment after it opens.
class PopupPictures {
public:
    void Look(rig::Rig& rig) {
        const engine::Ref<GuiGame> game = GuiGame::instance();
        if (!game || !game->popup()) return;
        const std::string name = game->popup()->className();
        if (!seen.insert(name).second) return;
        rig.RunFor(name == "GuiPopupDice" ? 1.6f : 0.8f);
        rig.Screenshot("party-popup-" + name);
    }

private:
    std::set<std::string> seen;
};

void PlayBoardToMinigame(rig::Rig& rig, int round) {
    PopupPictures pictures;
    for (int step = 0; step < 2400 && ScreenName() != GuiManager::SC_GAME && ScreenName() != GuiManager::SC_LOADER;
         ++step) {
        if (round == 1) pictures.Look(rig);
        for (const char* button : {"mcGuiBtnReady1", "mcGuiBtnSinglePlayer1"}) {
            if (!rig.IsShown(button)) continue;
            if (round == 1 && std::string(button) == "mcGuiBtnSinglePlayer1") rig.Screenshot("party-board");
            rig.Tap(button);
        }
        rig.RunFor(0.1f);
    }
    RunUntilScreen(rig, GuiManager::SC_GAME);
}

/// The minigame's tutorial, then play until the results come: the human jumps now and then in the time-jump, and
/// pumps each balloon for a second in the balloons.
void PlayMinigame(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Screenshot("party-tutorial");
    rig.Tap("mcGuiBtnReady1");
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    bool shot = false;
    for (int step = 0; step < 1800 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (step % 7 == 0 && rig.IsShown("mcGuiBtnPlayer1")) {
            if (Global::Shared().minigameId == Global::MINIGAME_BALLOONEXPLOSION) {
                rig.Hold("mcGuiBtnPlayer1", 1);
            } else {
                rig.Tap("mcGuiBtnPlayer1");
            }
        }
        // The first minigame completed earns a trophy, shown before the results.
        CloseTrophy(rig);
        rig.RunFor(0.1f);
        if (!shot && step == 80) {
            rig.Screenshot(Global::Shared().minigameId == Global::MINIGAME_BALLOONEXPLOSION ? "party-balloons"
                                                                                            : "party-timejump");
            shot = true;
        }
    }
    const engine::Ref<GuiGame> game = GuiGame::instance();
    ASSERT_TRUE(GamePopup<GuiPopupMinigameEnd>())
        << "the minigame did not end; the game screen shows "
        << (game && game->popup() ? game->popup()->className() : std::string("no popup"));
}

/// A rush from the title, its roulette and its first minigame played to its results, which it gives.
engine::Ref<GuiPopupMinigameEnd> PlayARushsFirstMinigame(rig::Rig& rig) {
    StartRush(rig);
    RunUntilScreen(rig, GuiManager::SC_RANDOM_GAME);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    PlayMinigame(rig);
    return GamePopup<GuiPopupMinigameEnd>();
}

TEST(PartyPlay, PlaysAPartyOfTwoRoundsByTouchToTheWinnerAndKeepsTheGems) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(2);
    rig.Screenshot("party-menu");
    rig.Tap("mcGuiBtnPlay");
    RunUntilScreen(rig, GuiManager::SC_SELECT_MODE);
    rig.RunFor(1);
    rig.Screenshot("party-modes");
    rig.Tap("mcGuiCollisionMode");
    RunUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);
    rig.RunFor(1.5f);
    rig.Screenshot("party-setup");
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap("mcGuiSlot1");
    rig.RunFor(0.5f);
    rig.Screenshot("party-characters");
    rig.Tap("mcGuiBtnCheck1");
    rig.RunUntilShown("mcGuiCollisionBoard", kPatience);
    rig.RunFor(1);
    rig.Screenshot("party-boards");
    rig.Tap("mcGuiCollisionBoard");
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-view");
    // The bots' names read as whole as the players', each clear of the figures.
    ScreenRig::ExpectLabelsClearOfEachOtherAndOfFigures(rig, {"mcGuiTextName"}, {"mcGuiCharacter"});
    // The board's card lies whole in its corner, clear of the title.
    const std::optional<engine::Rect> card = ScreenRig::PicturesArea(rig.Find("mcGuiBgBoard"));
    ASSERT_TRUE(card);
    ScreenRig::ExpectApart({*card, rig::InkedArea(rig.Find("mcGuiTextTitle"))}, "the board's card and the title");
    rig.Tap("mcGuiBtnReady1");
    RunUntilScreen(rig, GuiManager::SC_PARTY_BOARD);
    EXPECT_THAT(rig.host.events, Contains("qel_Mode_Party"));
    EXPECT_THAT(rig.host.events, Contains("qel_Mode_1Player"));
    EXPECT_THAT(rig.host.events, Contains("qel_PartyRounds_2"));
    EXPECT_THAT(rig.host.events, Contains("qel_Level_Tobbin"));
    EXPECT_THAT(rig.host.events, Contains("qel_Character_Darva"));

    std::vector<int> played;
    for (int round = 1; round <= 2; ++round) {
        PlayBoardToMinigame(rig, round);
        played.push_back(Global::Shared().minigameId);
        PlayMinigame(rig);
        rig.RunUntilShown("mcGuiBtnCheck", kPatience);
        rig.Screenshot("party-results");
        rig.Tap("mcGuiBtnCheck");
        if (round == 1) RunUntilScreen(rig, GuiManager::SC_PARTY_BOARD);
    }
    // The awards, then the winner.
    PopupPictures pictures;
    for (int step = 0; step < 900 && !GamePopup<GuiPopupWinner>(); ++step) {
        pictures.Look(rig);
        if (rig.IsShown("mcGuiBtnNext")) rig.Tap("mcGuiBtnNext");
        rig.RunFor(0.1f);
    }
    ASSERT_TRUE(GamePopup<GuiPopupWinner>());
    // Finishing a party earns a trophy, shown over the podium before home comes.
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnHome"); ++step) {
        if (rig.IsShown("mcGuiBtnCheck")) rig.Tap("mcGuiBtnCheck");
        rig.RunFor(0.1f);
    }
    rig.RunFor(1.5f);
    rig.Screenshot("party-winner");
    const int banked = SaveManager::instance()->GetGems();
    EXPECT_GT(banked, 0);
    rig.Tap("mcGuiBtnHome");
    RunUntilScreen(rig, GuiManager::SC_MAIN_MENU);

    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetGems(), banked);
    // Each minigame that the roulettes drew is marked as played.
    for (const int id : played) {
        EXPECT_TRUE(
            Pavo::Common::GetBit(SaveManager::instance()->GetRegister(SaveManager::REG_MINIGAMES_PLAYED), id - 1))
            << "minigame " << id;
    }
}

/// From the title to the set-up screen of a mode page: 1 party, 2 free, 3 rush.
void OpenSetUp(rig::Rig& rig, int page) {
    rig.Launch("party");
    ScreenRig::OpenSetUpFromTitle(rig, page);
}

/// From the title, once it is launched: set-up, character and the way into free mode's game; `turns` steps of the
/// minigame ring first (to the left when negative).
void ChooseFreeModeCharacterFromTitle(rig::Rig& rig, int turns) {
    ScreenRig::OpenSetUpFromTitle(rig, 2);
    for (int turn = 0; turn < std::abs(turns); ++turn) {
        rig.Tap(turns > 0 ? "mcGuiBtnScrollRight" : "mcGuiBtnScrollLeft");
        rig.RunFor(0.8f);
    }
    rig.Screenshot("party-free");
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap("mcGuiSlot2");
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnCheck1");
}

/// Set-up, character and the way into free mode's game; `turns` steps of the minigame ring first.
void ChooseFreeModeCharacter(rig::Rig& rig, int turns = 0) {
    rig.Launch("party");
    ChooseFreeModeCharacterFromTitle(rig, turns);
}

/// From the title, once it is launched, free mode as far as its minigame's ready button, pressed: `turns` steps of
/// the ring bring `minigameId`.
void StartFreeGameFromTitle(rig::Rig& rig, int turns, int minigameId) {
    ChooseFreeModeCharacterFromTitle(rig, turns);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    ASSERT_EQ(Global::Shared().minigameId, minigameId);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Tap("mcGuiBtnReady1");
}

/// Free mode as far as its minigame's ready button, pressed: `turns` steps of the ring bring `minigameId`.
void StartFreeGame(rig::Rig& rig, int turns, int minigameId) {
    rig.Launch("party");
    StartFreeGameFromTitle(rig, turns, minigameId);
}

/// Whether a minigame is being played: made, and past its start.
bool MinigamePlays() { return BaseMinigame::instance() && BaseMinigame::instance()->Started(); }

/// Held the way `shape` says, free mode with its minigame begun: whether it began within a minute of play.
[[nodiscard]] bool StartedFreeGameAt(rig::Rig& rig, engine::Vec2 shape, int turns, int minigameId) {
    rig.host.landscape = shape.x > shape.y;
    StartFreeGame(rig, turns, minigameId);
    for (int step = 0; step < 600 && !MinigamePlays(); ++step) rig.RunFor(0.1f);
    return MinigamePlays();
}

/// As `StartedFreeGameAt`, and takes the begun minigame's picture, named for what it shows and for the shape.
[[nodiscard]] bool StartedFreeGameShownAt(rig::Rig& rig, engine::Vec2 shape, int turns, int minigameId,
                                          std::string_view picture) {
    if (!StartedFreeGameAt(rig, shape, turns, minigameId)) return false;
    rig.Screenshot(fmt::format("party-{}-{}x{}", picture, shape.x, shape.y));
    return true;
}

/// The newest minigames, each drawn by a party's roulette: the bag that the roulette draws from holds it alone.
TEST(PartyPlay, PlaysEachOfTheNewestMinigamesThroughAPartysRoulette) {
    using Made = bool (*)(BaseMinigame*);
    const struct {
        int id;
        const char* name;
        Made made;
    } cases[] = {{Global::MINIGAME_MOONSTRUCK, "moonstruck",
                  [](BaseMinigame* game) { return dynamic_cast<Moonstruck::MoonstruckMinigame*>(game) != nullptr; }},
                 {Global::MINIGAME_LIGHTINGGEMSHOP, "lightning gems hop",
                  [](BaseMinigame* game) { return dynamic_cast<GemsHop::LightingGemsHopMinigame*>(game) != nullptr; }},
                 {Global::MINIGAME_BUMPERCUPS, "bumper cups",
                  [](BaseMinigame* game) { return dynamic_cast<BumperCups::BumperCupsMinigame*>(game) != nullptr; }},
                 {Global::MINIGAME_BALLOONEXPLOSION, "balloons",
                  [](BaseMinigame* game) { return dynamic_cast<Balloon::BalloonExplosionMinigame*>(game) != nullptr; }},
                 {Global::MINIGAME_BAKERYDASH, "bakery dash",
                  [](BaseMinigame* game) { return dynamic_cast<Bakery::BakeryDashMinigame*>(game) != nullptr; }}};
    rig::Rig rig(QEL::Register);
    bool first = true;
    for (const auto& [id, name, made] : cases) {
        SCOPED_TRACE(name);
        if (std::exchange(first, false)) {
            rig.Launch("party");
        } else {
            rig.Relaunch();
        }
        ScreenRig::OpenPartySetUpFromTitle(rig);
        ScreenRig::ChooseCharacterAndBoard(rig);
        Global::Shared().minigamesToPlay = std::vector<int>{id};
        PlayBoardToMinigame(rig, 2);
        ASSERT_EQ(Global::Shared().minigameId, id);
        ASSERT_TRUE(made(BaseMinigame::instance())) << "the game screen made another minigame";
        PlayMinigame(rig);
        rig.RunUntilShown("mcGuiBtnCheck", kPatience);
        const BaseMinigame* ended = BaseMinigame::instance();
        ASSERT_TRUE(ended && ended->stats) << "no results";
        EXPECT_FALSE(ended->winners.empty());
    }
}

TEST(PartyPlay, PlaysTheTimeJumpInFreeModeToItsResultsAndHomeWithNoGemsBanked) {
    rig::Rig rig(QEL::Register);
    ChooseFreeModeCharacter(rig);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    PlayMinigame(rig);

    // Each winner's message comes with its own burst, held by the HUD's canvas.
    const BaseMinigame* played = BaseMinigame::instance();
    ASSERT_TRUE(played && !played->winners.empty());
    Hud::instance()->ShowMsgWinner();
    for (const int winner : played->winners) {
        const engine::Ref<engine::SceneObject> burst =
            engine::SceneObject::Find("guiFxWinnerP" + std::to_string(winner + 1) + "(Clone)");
        ASSERT_TRUE(burst) << "winner " << winner;
        EXPECT_EQ(burst->transform().parent().Get(), &Hud::instance()->canvas()->gameObject()->transform());
    }

    rig.RunUntilShown("mcGuiBtnHome", kPatience);
    rig.Screenshot("party-free-results");
    EXPECT_FALSE(rig.IsShown("mcGuiBtnCheck"));
    rig.Tap("mcGuiBtnHome");
    RunUntilScreen(rig, GuiManager::SC_FREE_MODE);
    for (const char* event : {"qel_Mode_Free", "qel_Minigame_TimeJump", "qel_Mode_1Player", "qel_Character_Brisa"})
        EXPECT_THAT(rig.host.events, Contains(event));
    EXPECT_EQ(SaveManager::instance()->GetGems(), 0);
}

/// "Again" after a free game's results plays the same minigame once more, from its tutorial, with its scene on show.
TEST(PartyPlay, PlaysAFreeMinigameAgainFromItsResults) {
    const struct {
        int turns, id;
    } cases[] = {{0, Global::MINIGAME_TIME_JUMP}, {1, Global::MINIGAME_BALLOONEXPLOSION}};
    rig::Rig rig(QEL::Register);
    bool first = true;
    for (const auto [turns, id] : cases) {
        SCOPED_TRACE(id);
        if (!std::exchange(first, false)) rig.Exit();
        ChooseFreeModeCharacter(rig, turns);
        RunUntilScreen(rig, GuiManager::SC_GAME);
        ASSERT_EQ(Global::Shared().minigameId, id);
        PlayMinigame(rig);
        rig.RunUntilShown("mcGuiBtnReplay", kPatience);
        CloseTrophy(rig);
        rig.Tap("mcGuiBtnReplay");
        rig.RunUntilShown("mcGuiBtnReady1", kPatience);
        rig.RunFor(0.5f);
        rig.Screenshot("party-free-again");
        EXPECT_EQ(ScreenName(), GuiManager::SC_GAME);
        EXPECT_EQ(Global::Shared().minigameId, id);
        const engine::Ref<engine::Camera> main = engine::Camera::Main();
        ASSERT_TRUE(main) << "no camera shows the minigame";
        EXPECT_TRUE(main->IsActiveAndEnabled());
        // The minigame's own scene is back, not only the HUD over a cleared screen.
        EXPECT_TRUE(engine::SceneObject::Find("PlayerAvatarP1") || engine::SceneObject::Find("TimeAndJumpPlayerP1"));
        rig.Tap("mcGuiBtnReady1");
        rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
        ASSERT_TRUE(BaseMinigame::instance());
    }
}

/// Held upright, the time-jump's HUD keeps the near corners at the screen's foot and the far ones at its top, clear of
/// the play in the middle.
struct UprightHud : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightHud, ShowsTheTutorialOverTheHeightAndKeepsTheTimeJumpsButtonsAtTheFootAndItsCornersAtTheTop) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    ChooseFreeModeCharacter(rig);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("party-tutorial-{}x{}", GetParam().x, GetParam().y));
    {
        SCOPED_TRACE("the tutorial");
        const engine::Ref<GuiPopupTutorial> tutorial = GamePopup<GuiPopupTutorial>();
        ASSERT_TRUE(tutorial);
        const FindPart find = PartsOf(*tutorial);
        ExpectPartsWholeAndApart({"mcGuiTutorialImage", "mcGuiTxtDescription1", "mcGuiBtnPractice", "mcGuiBtnReady1"},
                                 find);
        ExpectButtonsForAFinger({"mcGuiBtnPractice", "mcGuiBtnReady1"}, find);
        // Its card stood in a band across the middle, over a bare dimmed screen above and below it.
        ExpectNoTallBareBand(rig);
        ExpectNoTallBareBand(rig, SheetArea(find));
    }
    rig.Tap("mcGuiBtnReady1");
    for (int step = 0; step < 100 && GamePopup<Pavo::SScreen>(); ++step) rig.RunFor(0.1f);
    ASSERT_FALSE(GamePopup<Pavo::SScreen>()) << "the tutorial stays";
    const auto shown = [] {
        return rig::Sight::IsShown(*Hud::instance()->GetControl("mcGuiBtnPlayer1")->gameObject());
    };
    for (int step = 0; step < 100 && !shown(); ++step) rig.RunFor(0.1f);
    ASSERT_TRUE(shown());
    rig.Screenshot(fmt::format("party-timejump-{}x{}", GetParam().x, GetParam().y));
    const float height = engine::Screen::Size().y;
    const auto heightOf = [](const char* control) {
        const engine::Rect area = rig::InkedArea(*Hud::instance()->GetControl(control)->gameObject());
        return area.y + area.height / 2;
    };
    constexpr float kEdgeShare = 0.2f;
    for (const char* foot : {"mcGuiBtnPlayer1", "mcGuiHearts1", "mcGuiHearts2"})
        EXPECT_LT(heightOf(foot), height * kEdgeShare) << foot;
    for (const char* top : {"mcGuiBtnPause", "mcGuiHearts3", "mcGuiHearts4"})
        EXPECT_GT(heightOf(top), height * (1 - kEdgeShare)) << top;
    rig.Tap("mcGuiBtnPlayer1");
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightHud,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2400}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// How far down and up, in screen pixels, a part's shown pictures are painted.
struct PaintedSpan {
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
};
PaintedSpan PaintedSpanOf(engine::SceneObject& part) {
    constexpr int kPainted = 128;
    PaintedSpan span;
    ScreenRig::ForEachShownPicture(part, [&](engine::SceneObject& shown, engine::Image& image) {
        const engine::Bitmap& pixels = image.activeSprite()->texture->bitmap();
        const engine::Rect rect = image.activeSprite()->rect();
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(shown);
        if (!area) return;
        const auto onScreen = [&](int y) {
            return area->y + (static_cast<float>(y) - rect.y) / rect.height * area->height;
        };
        for (int y = int(rect.y); y < int(rect.yMax()); ++y) {
            bool painted = false;
            for (int x = int(rect.x); x < int(rect.xMax()) && !painted; ++x)
                painted = pixels.GetPixel(x, y).a >= kPainted;
            if (!painted) continue;
            span.bottom = std::min(span.bottom, onScreen(y));
            span.top = std::max(span.top, onScreen(y + 1));
        }
    });
    return span;
}

/// The menus before the board, on a phone and a tablet held upright.
struct UprightMenus : testing::TestWithParam<engine::Vec2> {};

/// The largest difference between two colours' channels.
int ChannelsApart(engine::Color32 one, engine::Color32 other) {
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// The left end of a plate, along its middle, shows against what lies just beside it.
void ExpectEndShowsOnWhatIsBeside(rig::Rig& rig, engine::SceneObject& plate) {
    constexpr int kShows = 80;  // of 255, in one channel at least
    constexpr int kBeside = 6;  // pixels left of the plate
    const std::optional<engine::Rect> area = ScreenRig::PicturesArea(plate);
    ASSERT_TRUE(area);
    const engine::Bitmap picture = rig.Pixels();
    const int y = static_cast<int>(area->y + area->height / 2), left = static_cast<int>(area->x);
    const engine::Color32 beside = picture.GetPixel(left - kBeside, y);
    int most = 0;
    for (int x = left; x < left + static_cast<int>(area->width / 10); ++x)
        most = std::max(most, ChannelsApart(picture.GetPixel(x, y), beside));
    EXPECT_GT(most, kShows) << "the plate's end at " << left << "," << y << " hardly shows on what lies beside it";
}

/// Every mode's page, whose words take one line or two, leaves no tall bare band; the first page is shown again after.
void ExpectEveryModesPageCovered(rig::Rig& rig) {
    constexpr int kModes = 3;
    for (int page = 1; page <= kModes; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        if (page > 1) {
            rig.Tap("mcGuiBtnScrollRight");
            rig.RunFor(1);
        }
        ExpectNoTallBareBand(rig);
    }
    for (int page = kModes; page > 1; --page) {
        rig.Tap("mcGuiBtnScrollLeft");
        rig.RunFor(1);
    }
}

// On a tablet held sideways, the modes' card and words stood in the middle over a bare fifth of the backdrop under the
// words.
TEST(PartyPlay, TheModesLeaveNoBareBandOnASidewaysTablet) {
    rig::Rig rig(QEL::Register, rig::ScreenOf({2048, 1536}));
    rig.host.landscape = true;
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    ScreenRig::OpenModesFromTitle(rig);
    rig.Screenshot("party-modes-2048x1536");
    ExpectEveryModesPageCovered(rig);
    // The mode's white words stood on the middle of the sky, where they hardly showed.
    ScreenRig::ExpectStandsOut(rig, "mcGuiTextDesc");
}

// On a tablet held sideways, the board's picture and its name stood in the middle over a bare fifth of the sky, beside
// the back button in its corner.
TEST(PartyPlay, TheBoardChoiceLeavesNoBareBandOnASidewaysTablet) {
    rig::Rig rig(QEL::Register, rig::ScreenOf({2048, 1536}));
    rig.host.landscape = true;
    ScreenRig::OpenPartySetUp(rig);
    ScreenRig::ChooseCharacterUpToTheBoards(rig);
    rig.Screenshot("party-boards-2048x1536");
    ExpectNoTallBareBand(rig, ScreenRig::RightOfButton(rig, "mcGuiBtnBack"));
}

// Held upright, the modes, the party's set-up and the character choice kept their sideways layout: a band across the
// middle of the screen, readable but small, with buttons of 70 to 90 pixels on a phone 1080 wide. The title kept its
// small logo at the top and its Play in the middle of the height, over an empty screen. On the tall phone the set-up
// and the character choice then still left a fifth of the height bare under the title, and the set-up on the tablet
// a seventh.
// The modes then still left a quarter of the height bare under the card's words, with their arrows beside the card
// and their buttons at the top.
TEST_P(UprightMenus, TheTitleTheModesTheSetUpAndTheCharactersStandOverTheHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    rig.Launch("party");
    rig.RunUntilShown("mcGuiLoading", kPatience);
    rig.RunFor(0.2f);
    rig.Screenshot("party-upright-loader-" + shape);
    {
        SCOPED_TRACE("the loader");
        // Its word and bar stood in the middle of a plain sky, bare above and below them.
        ExpectNoTallBareBand(rig);
    }
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(2);
    rig.Screenshot("party-upright-title-" + shape);
    {
        SCOPED_TRACE("the title");
        ExpectUprightLayout(rig, {"mcGuiLogo", "mcGuiBtnPlay"}, {"mcGuiBtnPlay", "mcGuiBtnSound", "mcGuiBtnReset"}, {});
        constexpr float kPlaysWidthShare = 0.45f;
        EXPECT_GT(ScreenRig::PicturesArea(rig.Find("mcGuiBtnPlay")).value_or(engine::Rect{}).width,
                  GetParam().x * kPlaysWidthShare)
            << "Play is small";
        // The logo stood at the top and Play below the middle, over a bare sky between them and under Play.
        ExpectNoTallBareBand(rig);
        // Its picture, drawn at its size sideways, showed soft when the tablet was held upright and the logo grew.
        constexpr float kLogoMostMagnified = 1.2f;
        ExpectPicturesSharp(rig.Find("mcGuiLogo"), "the title's logo", kLogoMostMagnified);
        // The popper's streamer, the logo's highest stroke, stood a few pixels under the tablet's top edge.
        const PaintedSpan logo = PaintedSpanOf(rig.Find("mcGuiLogo"));
        const float inkTop = logo.top;
        constexpr float kLeastMargin = 0.025f;  // of the height, as the corner buttons stand in from the edges
        EXPECT_GE(GetParam().y - inkTop, kLeastMargin * GetParam().y)
            << "the logo reaches up to " << inkTop << ", " << GetParam().y - inkTop << " pixels under the top";
        // Lowered on the tablet, the logo's words "Party Board" came down onto the trail's first square below them.
        const PaintedSpan trail = PaintedSpanOf(rig.Find("trail"));
        constexpr float kLeastApart = 0.01f;  // of the height
        EXPECT_GE(logo.bottom - trail.top, kLeastApart * GetParam().y)
            << "the logo's words reach down to " << logo.bottom << " and the trail up to " << trail.top;
    }
    ScreenRig::OpenModesFromTitle(rig);
    rig.Screenshot("party-upright-modes-" + shape);
    {
        SCOPED_TRACE("the modes");
        ExpectUprightLayout(rig, {"mcGuiLogo/Bg", "mcGuiTextDesc"},
                            {"mcGuiBtnScrollRight", "mcGuiBtnBack", "mcGuiBtnAchievement"}, {"mcGuiTextTitle"});
        // The mode's white words stood near the foot on the pale end of the sky, where they hardly showed.
        ScreenRig::ExpectStandsOut(rig, "mcGuiTextDesc");
        ExpectEveryModesPageCovered(rig);
        // Each mode's card, grown to twice its sideways size, showed a small glyph enlarged: soft.
        constexpr int kModes = 3;
        for (int page = 1; page <= kModes; ++page) {
            if (page > 1) rig.Tap("mcGuiBtnScrollRight");
            rig.RunFor(1);
            ExpectPicturesSharp(rig.Find("mcGuiLogo"), fmt::format("the card of mode {}", page));
            // The picture is painted in colours of its own, not the card's: rush's bolt, as yellow as its card,
            // showed only as an outline.
            const auto pictureOf = [&](const char* part) {
                return rig.Find(part).GetComponent<engine::Image>()->activeSprite();
            };
            const engine::Ref<engine::Sprite> art = pictureOf("mcGuiLogo/art"), card = pictureOf("mcGuiLogo/Bg");
            const engine::Color32 ground =
                card->texture->bitmap().GetPixel(int(card->rect().center().x), int(card->rect().center().y));
            const engine::Bitmap& pixels = art->texture->bitmap();
            constexpr int kPainted = 128;
            int painted = 0, asTheCard = 0;
            for (int y = int(art->rect().y); y < int(art->rect().yMax()); ++y) {
                for (int x = int(art->rect().x); x < int(art->rect().xMax()); ++x) {
                    engine::Color32 pixel = pixels.GetPixel(x, y);
                    if (pixel.a < kPainted) continue;
                    ++painted;
                    pixel.a = ground.a;
                    asTheCard += rig::detail::Near(pixel, ground);
                }
            }
            constexpr float kMostAsTheCard = 0.2f;
            EXPECT_LT(float(asTheCard), float(painted) * kMostAsTheCard)
                << "mode " << page << "'s picture is painted in its card's colour in " << asTheCard << " of its "
                << painted << " pixels";
        }
        for (int page = kModes; page > 1; --page) {
            rig.Tap("mcGuiBtnScrollLeft");
            rig.RunFor(1);
        }
    }
    rig.Tap("mcGuiCollisionMode");
    RunUntilScreen(rig, GuiManager::SC_PARTYRUSH_MODE);
    rig.RunFor(1.5f);
    rig.Screenshot("party-upright-setup-" + shape);
    {
        SCOPED_TRACE("the party's set-up");
        ExpectUprightLayout(
            rig, {"mcGuiTextSubTitle1", "mcGuiTextSubTitle2", "mcGuiBtnScrollLeft"},
            {"mcGuiCondition1", "mcGuiCondition2", "mcGuiBtnScrollRight", "mcGuiBtnBack", "mcGuiBtnCheck"},
            {"mcGuiTextTitle"});
        ExpectNoTallBareBand(rig);
        // The OK stood a third as far from the right edge as the back button from the left.
        const engine::Rect back = ScreenRig::PicturesArea(rig.Find("mcGuiBtnBack")).value_or(engine::Rect{});
        const engine::Rect ok = ScreenRig::PicturesArea(rig.Find("mcGuiBtnCheck")).value_or(engine::Rect{});
        constexpr float kCornersApart = 0.01f;  // of the width
        EXPECT_NEAR(GetParam().x - ok.xMax(), back.x, kCornersApart * GetParam().x)
            << "the OK stands " << GetParam().x - ok.xMax() << " pixels from the right edge, the back button " << back.x
            << " from the left";
    }
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Screenshot("party-upright-characters-unpicked-" + shape);
    {
        SCOPED_TRACE("the characters before a pick");
        // The "?" on player 1's backdrop stood over a fifth of its plain sky.
        ExpectNoTallBareBand(rig);
    }
    rig.Tap("mcGuiSlot2");
    rig.RunFor(0.5f);
    rig.Screenshot("party-upright-characters-" + shape);
    {
        SCOPED_TRACE("the characters");
        ExpectUprightLayout(rig, {"mcGuiTextId", "mcGuiTextP1Name", "mcGuiPlayerBase1", "mcGuiSlot2", "mcGuiSlot5"},
                            {"mcGuiBtnScrollR", "mcGuiBtnBack", "mcGuiBtnCheck1"}, {"mcGuiTextTitle"});
        ExpectNoTallBareBand(rig);
        // Player 1's orange plate lay on the orange top of player 1's backdrop, and hardly showed.
        ExpectEndShowsOnWhatIsBeside(rig, rig.Find("mcGuiPlayerBase1"));
    }
}

// Held upright, the choice of board and the line-up before the party kept their sideways layout, a band across the
// middle: the board's picture small, the title above it and the ready buttons in the middle of the height.
TEST_P(UprightMenus, TheBoardsAndTheLineUpStandOverTheHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    ScreenRig::OpenPartySetUp(rig);
    ScreenRig::ChooseCharacterUpToTheBoards(rig);
    rig.Screenshot("party-upright-boards-" + shape);
    {
        SCOPED_TRACE("the boards");
        const engine::Ref<Pavo::SScreen> boards = ScreenRig::Screen()->popup();
        ASSERT_TRUE(boards);
        ExpectUprightLayout(rig, {"mcGuiTextTitle", "mcGuiTextSubTitle1", "mcGuiBtnScrollLeft"},
                            {"mcGuiBtnBack", "mcGuiBtnScrollLeft", "mcGuiBtnScrollRight"}, {},
                            ScreenRig::PartsOf(*boards));
        constexpr float kMostOfTheWidth = 0.75f;
        const engine::Rect board = ScreenRig::PicturesArea(rig.Find("mcGuiBoard")).value_or(engine::Rect{});
        EXPECT_GT(board.width, GetParam().x * kMostOfTheWidth) << "the board's picture is small";
        // The board's green picture lay on the green top of the backdrop, and hardly showed.
        ExpectEndShowsOnWhatIsBeside(rig, rig.Find("mcGuiBoard"));
        // Grown over the width, its picture and the house on it showed soft.
        ExpectPicturesSharp(rig.Find("mcGuiBoard"), "the board's picture");
        // The board and its name stood across the middle, with bare sky above them and under them.
        ExpectNoTallBareBand(rig);
        // An arrow turns the ring: the only board comes round to the front again, and stays chosen.
        rig.Tap("mcGuiBtnScrollRight");
        rig.RunFor(1);
        EXPECT_EQ(Global::Shared().boardSelected, 1);
        EXPECT_TRUE(rig::Sight::IsShown(rig.Find("mcGuiBoard"))) << "the board is not shown after a turn";
        EXPECT_NEAR(ScreenRig::PicturesArea(rig.Find("mcGuiBoard")).value_or(engine::Rect{}).width, board.width, 1)
            << "the board stands smaller after a turn";
    }
    rig.Tap("mcGuiCollisionBoard");
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-upright-lineup-" + shape);
    {
        SCOPED_TRACE("the line-up");
        const engine::Ref<Pavo::SScreen> lineUp = ScreenRig::Screen()->popup();
        ASSERT_TRUE(lineUp);
        const ScreenRig::FindPart find = ScreenRig::PartsOf(*lineUp);
        ExpectUprightLayout(rig, {"mcGuiTextTitle", "mcGuiBtnReady1"}, {"mcGuiBtnReady1", "mcGuiBtnBack"},
                            {"mcGuiBgBoard"}, find);
        // The board's badge grew with the corner buttons about its sideways place, and its picture reached the top
        // edge, while the back button in the other corner stood clear of it.
        const auto belowTheTop = [&](const char* name) {
            return GetParam().y - ScreenRig::PicturesArea(find(name)).value_or(engine::Rect{}).yMax();
        };
        EXPECT_GE(belowTheTop("mcGuiBgBoard"), belowTheTop("mcGuiBtnBack"))
            << "the board's badge stands " << belowTheTop("mcGuiBgBoard") << " pixels below the top";
        // The title stood left of the middle, as sideways beside the badge, where upright the width leaves it room.
        const engine::Rect title = rig::InkedArea(find("mcGuiTextTitle"));
        constexpr float kMostOffCentre = 0.02f;  // of the width
        EXPECT_NEAR(title.x + title.width / 2, GetParam().x / 2, kMostOffCentre * GetParam().x)
            << "the title stands from " << title.x << " to " << title.xMax() << " of " << GetParam().x << " pixels";
    }
}

// Held upright, free play's ring of minigames grew with its strip, wider than the screen: the tiles beside the front
// one ran off both edges.
TEST_P(UprightMenus, FreePlaysRingShowsEachTileWholeOrNotAtAll) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    OpenSetUp(rig, 2);
    const engine::Rect screen = engine::Rect::MinMax({}, engine::Screen::Size());
    for (const char* turn : {"", "mcGuiBtnScrollRight"}) {
        if (*turn) {
            rig.Tap(turn);
            rig.RunFor(1);
        }
        rig.Screenshot(
            fmt::format("party-upright-free-ring-{}x{}{}", GetParam().x, GetParam().y, *turn ? "-turned" : ""));
        int whole = 0;
        for (const engine::Ref<engine::SceneObject>& tile : rig.FindAll("mcGuiBase")) {
            const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*tile);
            if (!area || area->width <= 0) continue;
            const bool inside = area->x >= screen.x && area->xMax() <= screen.xMax();
            const bool outside = area->xMax() <= screen.x || area->x >= screen.xMax();
            whole += inside;
            EXPECT_TRUE(inside || outside) << "a tile at " << ScreenRig::Describe(*area) << " runs off the edge";
            // Grown with the ring, each tile showed an emoji's small glyph enlarged, soft inside the tile's own crisp
            // edge: a tile's picture is drawn at least as large as it is shown.
            if (inside) ExpectPicturesSharp(*tile, "a tile of the ring at " + ScreenRig::Describe(*area), 1);
        }
        EXPECT_GE(whole, 5) << "the front tile and two on each side of it";
    }
    // Round the whole ring, each tile's picture stands out from the tile: the bolt and the pizza, as yellow as their
    // tiles, showed only as an outline and a crust.
    constexpr int kMinigames = 17;
    for (int turn = 0; turn < kMinigames; ++turn) {
        rig.Tap("mcGuiBtnScrollLeft");
        rig.RunFor(1);
        for (const engine::Ref<engine::SceneObject>& tile : rig.FindAll("mcGuiBase")) {
            const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*tile);
            if (!area || area->x < screen.x || area->xMax() > screen.xMax()) continue;
            ScreenRig::ForEachShownPicture(*tile, [&](engine::SceneObject&, engine::Image& image) {
                if (!image.activeSprite()->texture) return;
                constexpr float kInset = 0.08f;  // of the tile, inside its rounded corner
                const auto [painted, apart] = ScreenRig::CountMarkedPixels(
                    image, kInset,
                    [](engine::Color32 pixel, engine::Color32 ground) { return !rig::detail::Near(pixel, ground); });
                constexpr float kLeastApart = 0.06f;  // of the tile: a picture, not just its outline
                EXPECT_GT(float(apart), float(painted) * kLeastApart)
                    << "the tile at " << ScreenRig::Describe(*area) << " shows its picture in " << apart << " of its "
                    << painted << " pixels";
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UprightMenus, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The line-up before the party, on a tablet either way and on a phone held upright, leaves no tall band of bare
/// backdrop: held upright, the podiums' row, as wide as the screen, stood across the middle, with bare bands above it
/// and under it.
struct LineUp : testing::TestWithParam<engine::Vec2> {};

TEST_P(LineUp, LeavesNoTallBareBandAboveOrBelowThePodiums) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    ScreenRig::OpenPartySetUp(rig);
    ScreenRig::ChooseCharacterAndTapTheBoard(rig);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-lineup-" + rig::SizeName({GetParam(), 0}));
    ExpectNoTallBareBand(rig);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LineUp,
                         testing::Values(engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048}, engine::Vec2{1080, 2340}),
                         rig::SizeName);

/// The party's set-up, however the screen is held: the strip's arrows stand clear of the numbers that they turn.
struct SetUpStrip : testing::TestWithParam<engine::Vec2> {};

// Sideways, the arrows of the strip of rounds stood over the tiles beside the front one, hiding their numbers.
TEST_P(SetUpStrip, KeepsItsArrowsOffEveryNumber) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    ScreenRig::OpenPartySetUp(rig);
    rig.Screenshot(fmt::format("party-setup-strip-{}x{}", GetParam().x, GetParam().y));
    int numbers = 0;
    for (const engine::Ref<engine::SceneObject>& value : rig.FindAll("mcGuiTextValue")) {
        const std::optional<engine::Rect> number = ScreenRig::PicturesArea(*value);
        if (!number || number->width <= 0) continue;
        ++numbers;
        for (const char* arrow : {"mcGuiBtnScrollLeft", "mcGuiBtnScrollRight"}) {
            const std::optional<engine::Rect> button = ScreenRig::PicturesArea(rig.Find(arrow));
            ASSERT_TRUE(button) << arrow;
            EXPECT_FALSE(button->Overlaps(*number)) << arrow << " at " << ScreenRig::Describe(*button)
                                                    << " covers a number at " << ScreenRig::Describe(*number);
        }
    }
    EXPECT_GE(numbers, 3) << "the front number and one on each side of it";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SetUpStrip,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The ring of choices of the party's set-up and of free play's, however the screen is held: in the middle of the tray
/// that it turns on.
struct SetUpRing : testing::TestWithParam<engine::Vec2> {};

// Held upright on the tall phone, free play's ring of minigames, which keeps its size there, kept its place while its
// tray grew and moved down: the ring stood across the tray's top edge over an empty lower half.
TEST_P(SetUpRing, StandsInTheMiddleOfItsTray) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    constexpr float kMostOffMiddle = 0.1f;  // of the tray's height
    for (const auto& [page, what] : {std::pair{1, "the party's set-up"}, {2, "free play's set-up"}}) {
        SCOPED_TRACE(what);
        if (page == 1) {
            OpenSetUp(rig, page);
        } else {
            rig.Relaunch();
            ScreenRig::OpenSetUpFromTitle(rig, page);
        }
        rig.RunFor(1.5f);
        rig.Screenshot(fmt::format("party-setup-ring-{}-{}x{}", page, GetParam().x, GetParam().y));
        const std::optional<engine::Rect> ring = ScreenRig::PicturesArea(rig.Find("mcGuiContentSetup")),
                                          tray = ScreenRig::PicturesArea(rig.Find("tray"));
        ASSERT_TRUE(ring && tray) << "the ring or its tray is not shown";
        EXPECT_NEAR(ring->center().y, tray->center().y, kMostOffMiddle * tray->height)
            << "the ring at " << ScreenRig::Describe(*ring) << " stands off the middle of its tray at "
            << ScreenRig::Describe(*tray);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SetUpRing,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

// Each player's row stands on a base of the player's colour, the colour that the game gives the player's things: the
// third and fourth players' rows were another colour than their pieces.
TEST(Results, StandEachRowOnItsPlayersColour) {
    rig::Rig rig(QEL::Register);
    const engine::Ref<GuiPopupMinigameEnd> popup = PlayARushsFirstMinigame(rig);
    ASSERT_TRUE(popup);
    for (int step = 0; step < 600 && !(popup->row(4) && popup->row(4)->badge() && popup->row(4)->badge()->counting());
         ++step)
        rig.RunFor(0.05f);
    rig.Screenshot("party-results-colours");
    constexpr float kSameHue = 10;  // degrees
    // Above the row's words and beside its picture, on the base alone.
    constexpr engine::Vec2 kOnTheBase{0.15f, 0.38f};  ///< from the base's middle, in its widths and heights
    for (int row = 1; row <= 4; ++row) {
        ASSERT_TRUE(popup->row(row));
        const int slot = popup->row(row)->nameId;
        const std::optional<engine::Rect> drawn =
            ScreenRig::PicturesArea(*popup->row(row)->GetControl("mcGuiBase")->gameObject());
        ASSERT_TRUE(drawn) << "row " << row << " has no base";
        const engine::Rect base = *drawn;
        const engine::Color32 seen =
            rig.PixelAt(base.center() + engine::Vec2{base.width * kOnTheBase.x, base.height * kOnTheBase.y});
        const float hue = ScreenRig::HueOf(engine::Color32::From(Global::CHAR_COLORS().at(slot - 1)));
        EXPECT_LT(ScreenRig::HueApart(ScreenRig::HueOf(seen), hue), kSameHue)
            << "row " << row << " of player " << slot << " is " << int(seen.r) << "," << int(seen.g) << ","
            << int(seen.b) << " on its base at " << ScreenRig::Describe(base);
    }
}

/// The results of a minigame and the standings after it, held upright.
struct UprightResults : testing::TestWithParam<engine::Vec2> {};

// Held upright, the results and the standings kept their sideways layout: four small rows in a band across the middle.
// Then on the tablet the standings' OK stood over the last row, and on the tall phone a seventh of the height lay bare
// between the words under the title and the first row.
TEST_P(UprightResults, TheRowsAndTheButtonStandOverTheHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    const engine::Ref<GuiPopupMinigameEnd> popup = PlayARushsFirstMinigame(rig);
    ASSERT_TRUE(popup);
    // The results count their gems before the OK shows; the standings wait on it.
    const auto shown = [&](const char* name) { return rig::Sight::IsShown(*popup->GetControl(name)->gameObject()); };
    const auto expectRows = [&](const std::string& what) {
        SCOPED_TRACE(what);
        // The rows are screens of their own, each with the same parts.
        std::vector<std::string> names;
        std::vector<engine::Ref<engine::SceneObject>> parts;
        for (int row = 1; row <= 4; ++row) {
            ASSERT_TRUE(popup->row(row));
            parts.push_back(popup->row(row)->GetControl("mcGuiBase")->gameObject());
            names.push_back("row " + std::to_string(row));
        }
        const auto find = [&](const std::string& name) -> engine::SceneObject& {
            const auto at = std::ranges::find(names, name);
            return at == names.end() ? *popup->GetControl(name)->gameObject()
                                     : *parts.at(static_cast<std::size_t>(at - names.begin()));
        };
        ExpectUprightLayout(rig, {"mcGuiTxtWinner", "row 1", "row 4"}, {}, {"mcGuiTextTitle", "row 2", "row 3"}, find);
        // On the tablet the standings' OK stood over the last row.
        if (shown("mcGuiBtnCheck"))
            for (int row = 1; row <= 4; ++row) {
                const engine::Rect ok = rig::InkedArea(find("mcGuiBtnCheck"));
                const engine::Rect base = ScreenRig::PicturesArea(find(names[row - 1])).value_or(engine::Rect{});
                EXPECT_FALSE(ok.Overlaps(base)) << "OK at " << ScreenRig::Describe(ok) << " over row " << row << " at "
                                                << ScreenRig::Describe(base);
            }
        // The rows themselves spread over much of the height: on a phone they stood in under a third of it.
        constexpr float kRowsShare = 0.4f;
        const float spread = rig::InkedArea(find("row 1")).yMax() - rig::InkedArea(find("row 4")).y;
        EXPECT_GE(spread, GetParam().y * kRowsShare) << "the four rows stand " << spread << " pixels tall";
        if (shown("mcGuiBtnCheck")) ExpectNoTallBareBand(rig);
    };
    // The rows at rest, counting their gems.
    for (int step = 0; step < 600 && !(popup->row(4) && popup->row(4)->badge() && popup->row(4)->badge()->counting());
         ++step)
        rig.RunFor(0.05f);
    rig.Screenshot("party-upright-results-" + shape);
    expectRows("the results");
    rig.RunUntilShown("mcGuiBtnCheck", kPatience);
    rig.RunFor(1);
    rig.Screenshot("party-upright-standings-" + shape);
    expectRows("the standings");
    ScreenRig::ExpectButtonsForAFinger({"mcGuiBtnCheck"}, ScreenRig::PartsOf(*popup));
}

INSTANTIATE_TEST_SUITE_P(Shapes, UprightResults, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The results' rows, however the screen is held.
struct ResultsWords : testing::TestWithParam<engine::Vec2> {};

// A row's place and name stood in smaller words than its count: held upright on a phone "1st" stood in a line 40 pixels
// high. Every row's place, name and count read at arm's length.
TEST_P(ResultsWords, ReadAtArmsLengthInEveryRow) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    const engine::Ref<GuiPopupMinigameEnd> popup = PlayARushsFirstMinigame(rig);
    ASSERT_TRUE(popup);
    for (int step = 0; step < 600 && !(popup->row(4) && popup->row(4)->badge() && popup->row(4)->badge()->counting());
         ++step)
        rig.RunFor(0.05f);
    rig.Screenshot(fmt::format("party-results-words-{}x{}", GetParam().x, GetParam().y));
    const float least = std::min(GetParam().x, GetParam().y) * ScreenRig::kReadableShare;
    for (int row = 1; row <= 4; ++row) {
        ASSERT_TRUE(popup->row(row));
        for (const char* words : {"mcGuiTextPlace", "mcGuiTextName", "mcGuiTextScoreTotal"}) {
            engine::SceneObject& part = *popup->row(row)->GetControl(words)->gameObject();
            const engine::Rect area = rig::InkedArea(part);
            EXPECT_GE(area.height, least) << "row " << row << "'s " << words << " \"" << rig.TextOf(part) << "\" at "
                                          << ScreenRig::Describe(area) << " is small";
        }
        // A row's "+10" touched the end of the row's base: each badge stands clear of it, and on the screen.
        if (const engine::Ref<PlusContainer> badge = popup->row(row)->badge()) {
            const engine::Rect plus = rig::InkedArea(*badge->GetControl("mcGuiTextScoreTotal1")->gameObject());
            const engine::Rect base = ScreenRig::PicturesArea(*popup->row(row)->GetControl("mcGuiBase")->gameObject())
                                          .value_or(engine::Rect{});
            constexpr float kClear = 0.25f;  // of the badge's height
            EXPECT_GE(plus.x - base.xMax(), plus.height * kClear)
                << "row " << row << "'s \"" << rig.TextOf(*badge->GetControl("mcGuiTextScoreTotal1")->gameObject())
                << "\" at " << ScreenRig::Describe(plus) << " touches its row at " << ScreenRig::Describe(base);
            EXPECT_LE(plus.xMax(), GetParam().x)
                << "row " << row << "'s gems at " << ScreenRig::Describe(plus) << " run off the screen";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultsWords,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The count before a minigame's start, however the screen is held.
struct Countdown : testing::TestWithParam<engine::Vec2> {};

// The count's white numbers stood bare on the gem roulette's pale floor (and the time jump's sand): they hardly showed.
// Over that floor, much of each number's box stands out from the ground beside it.
TEST_P(Countdown, EachNumberStandsOutFromThePaleFloor) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 5, Global::MINIGAME_GEMROULETTE));
    for (const char* count : {"count3", "count2", "count1"}) {
        for (int step = 0; step < 1500 && !rig.IsShown(count); ++step) rig.RunFor(0.02f);
        ASSERT_TRUE(rig.IsShown(count)) << count << " never showed";
        rig.RunFor(0.1f);
        rig.Screenshot(fmt::format("party-countdown-{}-{}x{}", count, GetParam().x, GetParam().y));
        ScreenRig::ExpectStandsOut(rig, count);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Countdown,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The balloons' four machines stand side by side in view, however the screen is held.
struct BalloonMachines : testing::TestWithParam<engine::Vec2> {};

TEST_P(BalloonMachines, AllStandWithinTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), 1, Global::MINIGAME_BALLOONEXPLOSION, "balloons"));
    const engine::Vec2 screen = engine::Screen::Size();
    for (int player = 1; player <= 4; ++player) {
        const engine::Ref<engine::SceneObject> base =
            engine::SceneObject::Find("MachineP" + std::to_string(player) + "/base");
        ASSERT_TRUE(base) << "machine " << player;
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(*base);
        ASSERT_TRUE(area) << "machine " << player;
        EXPECT_GE(area->x, 0) << "machine " << player << " at " << ScreenRig::Describe(*area);
        EXPECT_LE(area->x + area->width, screen.x) << "machine " << player << " at " << ScreenRig::Describe(*area);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BalloonMachines,
                         testing::Values(engine::Vec2{1280, 720}, engine::Vec2{720, 1280}, engine::Vec2{1080, 2400},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Bumper cups, started in free mode at the screen's shape.
struct BumperCupsArena : testing::TestWithParam<engine::Vec2> {
    void SetUp() override { ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), 4, Global::MINIGAME_BUMPERCUPS)); }
    rig::Rig rig{QEL::Register, rig::ScreenOf(GetParam())};
};

// The arena stands whole, its walls all round, however the screen is held.
TEST_P(BumperCupsArena, KeepsEveryWallOnTheScreen) {
    rig.Screenshot(fmt::format("party-bumpercups-arena-{}x{}", GetParam().x, GetParam().y));
    const engine::Vec2 screen = engine::Screen::Size();
    int walls = 0;
    for (const engine::Ref<engine::SceneObject>& wall : rig.FindAll("Wall")) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(*wall);
        ASSERT_TRUE(area) << "a wall out of the camera's sight";
        ++walls;
        EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->xMax() <= screen.x && area->yMax() <= screen.y)
            << "a wall at " << ScreenRig::Describe(*area) << " is cut off by the screen's edge";
    }
    EXPECT_GT(walls, 0);
}

// The fairground's floor beyond the arena shows its boards from side to side, in its two shades alone: sideways the
// boards ran only round the arena, so that a plain floor stood in the far corners, its edge a V from the arena to the
// horizon, and every board's edge showed a dark seam down its side.
TEST_P(BumperCupsArena, StripesItsFloorFromSideToSideWithoutSeams) {
    std::optional<engine::Rect> walls;
    for (const engine::Rect& wall : ScreenRig::ModelAreas(rig, {"Wall"}))
        walls = walls
                    ? engine::Rect::MinMax(engine::Min(walls->min(), wall.min()), engine::Max(walls->max(), wall.max()))
                    : wall;
    ASSERT_TRUE(walls);
    const engine::Bitmap picture = rig.Pixels();
    constexpr float kAboveTheWalls = 0.02f;  // of the height
    const int row = static_cast<int>(walls->yMax() + kAboveTheWalls * static_cast<float>(picture.height()));
    ASSERT_LT(row, picture.height());
    // The longest run of one colour along the row, and the pixels darker than both of the floor's shades.
    const auto brightness = [](engine::Color32 c) { return int{c.r} + int{c.g} + int{c.b}; };
    // The HUD's clock, over the floor above the arena, is left out.
    const std::optional<engine::Rect> clock = ScreenRig::PicturesArea(rig.Find("mcGuiHudTimer"));
    const auto underTheClock = [&](int x) {
        return clock && clock->Contains({static_cast<float>(x) + 0.5f, static_cast<float>(row) + 0.5f});
    };
    int longest = 0, run = 0;
    std::vector<int> shades;
    for (int x = 0; x < picture.width(); ++x) {
        if (underTheClock(x)) continue;
        const engine::Color32 pixel = picture.GetPixel(x, row);
        run = x > 0 && rig::bands::Alike(pixel, picture.GetPixel(x - 1, row)) ? run + 1 : 1;
        longest = std::max(longest, run);
        shades.push_back(brightness(pixel));
    }
    // The darker shade: the darkest colour that a tenth of the row's pixels share, give or take.
    std::ranges::sort(shades);
    const int darkest = shades.at(shades.size() / 10);
    constexpr int kSeam = 24;  // of the three channels' sum, darker than the darker shade
    const int seams =
        static_cast<int>(std::ranges::count_if(shades, [&](int shade) { return shade < darkest - kSeam; }));
    constexpr float kMostPlain = 0.05f, kMostSeams = 0.005f;  // of the width
    EXPECT_LT(static_cast<float>(longest), kMostPlain * static_cast<float>(picture.width()))
        << "the floor is plain for " << longest << " pixels along row " << row;
    EXPECT_LE(static_cast<float>(seams), kMostSeams * static_cast<float>(picture.width()))
        << seams << " pixels along row " << row
        << " are darker than the floor's shades: its boards' seams (the longest plain run " << longest << ")";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BumperCupsArena,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The kayak race's camera follows the leader. A kayak that falls behind, as a child's does while it misses its stars,
/// drops to the rear of the river and is boosted there: it still shows whole on the screen, clear of the buttons at the
/// foot, and so does the leader, however the screen is held.
struct KayakRaceView : testing::TestWithParam<engine::Vec2> {};

TEST_P(KayakRaceView, ShowsAKayakThatFallsBehindWholeAtTheRear) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), -7, Global::MINIGAME_KAYAKRACE));
    const auto& race = dynamic_cast<const Kayak::KayakRaceMinigame&>(*BaseMinigame::instance());
    const engine::Vec2 screen = engine::Screen::Size();
    std::vector<engine::Rect> buttons;  // at the foot: the first player's paddle and the pause
    for (const char* button : {"mcGuiBtnPlayer1", "mcGuiBtnPause"})
        if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(rig.Find(button)))
            buttons.push_back(*area);
    ASSERT_EQ(buttons.size(), 2u);
    // The child taps nothing: each star passes, a miss, until the kayak is boosted at the rear.
    bool boosted = false, shot = false;
    int cuts = 0, covers = 0;
    for (int step = 0; step < 250 && MinigamePlays(); ++step) {
        rig.RunFor(0.1f);
        boosted = boosted || race.GetPlayer(0)->InRecovery();
        if (boosted && !shot) {
            rig.Screenshot(fmt::format("party-kayak-behind-{}x{}", GetParam().x, GetParam().y));
            shot = true;
        }
        for (const engine::Rect& part : ScreenRig::ModelAreas(rig, {"hull", "Char"})) {
            const bool whole = part.x >= 0 && part.y >= 0 && part.xMax() <= screen.x && part.yMax() <= screen.y;
            if (!whole && cuts++ == 0)
                ADD_FAILURE() << "a kayak's part at " << ScreenRig::Describe(part)
                              << " is cut off by the screen's edge, " << static_cast<float>(step + 1) / 10
                              << " s into the race, the child's kayak "
                              << race.GetPlayer(0)->transform().position().x - race.MaxPoint() << " behind the leader";
            for (const engine::Rect& button : buttons)
                if (part.Overlaps(button) && covers++ == 0)
                    ADD_FAILURE() << "a kayak's part at " << ScreenRig::Describe(part) << " is under a button at "
                                  << ScreenRig::Describe(button) << ", " << static_cast<float>(step + 1) / 10
                                  << " s into the race";
        }
    }
    EXPECT_TRUE(boosted) << "the child's kayak never fell behind far enough to be boosted";
    EXPECT_EQ(cuts, 0) << "times that a kayak's part was cut off";
    EXPECT_EQ(covers, 0) << "times that a kayak's part was under a button";
}

INSTANTIATE_TEST_SUITE_P(Shapes, KayakRaceView,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Whether a figure's area takes in the effects that it carries (stars, dust, splashes), which spread beyond its body.
enum class Effects { In, Out };
std::optional<engine::Rect> FigureArea(engine::SceneObject& figure, Effects effects = Effects::In);

/// The phone held sideways and upright, and the tablet: the shapes over which a minigame's layout is read.
constexpr engine::Vec2 kSidewaysUprightAndTablet[] = {{2340, 1080}, {1080, 2340}, {2732, 2048}};

/// A child tells which way to the goal is theirs by its colour, and sees their own kayak under its numbers and star:
/// each way fills in its kayak's colour, and the bubble over the child's kayak stands clear of the kayak and its rider.
struct KayakRaceHud : testing::TestWithParam<engine::Vec2> {};

TEST_P(KayakRaceHud, FillsEachWayInItsKayaksColourAndKeepsTheBubbleOffTheChildsKayak) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), -7, Global::MINIGAME_KAYAKRACE));
    auto& race = dynamic_cast<Kayak::KayakRaceMinigame&>(*BaseMinigame::instance());
    const engine::Ref<Kayak::KayakPlayer> mine = race.GetPlayer(0);
    engine::SceneObject& kayak = rig.Find("KayakP1");
    const auto kayakArea = [&] {
        std::optional<engine::Rect> whole;
        for (const char* part : {"hull", "Char"})
            if (const engine::Ref<engine::Transform> found = kayak.transform().Find(part))
                if (const std::optional<engine::Rect> area = FigureArea(found->object()))
                    whole = whole ? engine::Rect::MinMax(engine::Min(whole->min(), area->min()),
                                                         engine::Max(whole->max(), area->max()))
                                  : *area;
        return whole;
    };
    // The child strokes on every star for a few seconds; every bubble shown over the kayak is looked at.
    int bubbles = 0, covers = 0;
    for (int step = 0; step < 6 * 60 && MinigamePlays(); ++step) {
        if (race.Started() && mine->CanTap() && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
        rig.Step();
        const std::optional<engine::Rect> bubble = ScreenRig::PicturesArea(rig.Find("mcGuiContentTapP1"));
        const std::optional<engine::Rect> under = kayakArea();
        if (!bubble || !under || !rig.IsShown("mcGuiContentTapP1")) continue;
        ++bubbles;
        if (bubble->Overlaps(*under) && covers++ == 0) {
            rig.Screenshot(fmt::format("party-kayak-bubble-{}x{}", GetParam().x, GetParam().y));
            ADD_FAILURE() << "the bubble at " << ScreenRig::Describe(*bubble) << " covers the child's kayak at "
                          << ScreenRig::Describe(*under);
        }
    }
    EXPECT_GT(bubbles, 0) << "frames with a bubble over the child's kayak";
    EXPECT_EQ(covers, 0) << "frames in which the bubble covered the child's kayak";

    // Each way's coloured fill: the hue that most of its strongly coloured pixels share.
    const engine::Bitmap picture = rig.Pixels();
    std::vector<float> hues;
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string way = "mcGuiMinimapP" + std::to_string(slot);
        const std::optional<engine::Rect> area = ScreenRig::PicturesArea(rig.Find(way));
        ASSERT_TRUE(area && rig.IsShown(way)) << way;
        const std::optional<float> hue = ScreenRig::CommonHue(picture, *area);
        ASSERT_TRUE(hue) << way << " shows no colour";
        hues.push_back(*hue);
    }
    constexpr float kApart = 30;  // degrees of hue between two ways that a child tells apart
    for (std::size_t one = 0; one < hues.size(); ++one)
        for (std::size_t other = one + 1; other < hues.size(); ++other)
            EXPECT_GE(ScreenRig::HueApart(hues[one], hues[other]), kApart)
                << "the ways of kayaks " << one + 1 << " and " << other + 1 << " fill in hues " << hues[one] << " and "
                << hues[other];
}

INSTANTIATE_TEST_SUITE_P(Shapes, KayakRaceHud, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

/// The obstacle course's two cameras stand side by side, and a line parts them from the top of the screen to its foot,
/// however the screen is held.
struct ObstacleCourseHalves : testing::TestWithParam<engine::Vec2> {};

TEST_P(ObstacleCourseHalves, ArePartedByALineTheScreensWholeHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -1, Global::MINIGAME_OBSTACLECOURSE, "obstacle-halves"));
    const std::optional<engine::Rect> line = ScreenRig::PicturesArea(rig.Find("mcGuiSplitLine"));
    ASSERT_TRUE(line) << "no line between the halves";
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE(line->y <= 0 && line->yMax() >= screen.y)
        << "the line runs over " << ScreenRig::Describe(*line) << " of a screen " << screen.y << " pixels high";
    EXPECT_NEAR(line->x + line->width / 2, screen.x / 2, 1) << "the line is off the cameras' seam";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ObstacleCourseHalves,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// A minigame as free mode's ring brings it.
struct FreeMinigame {
    int turns;  ///< The ring's steps to it, to the left when negative.
    int id;
    const char* name;
    std::vector<int> slots = {0, 1, 2, 3};
    bool spreadAcross = true;  ///< Racers who start one behind the other and race across the width are not.
    /// On a phone held sideways, the least share of the screen's width that the players span between them, where a
    /// far camera left them small in its middle; 0 leaves the span unmeasured there.
    float sidewaysShare = 0;
    /// The scene's parts, by a name with its player's number from 1, that stand clear of the clock and the buttons with
    /// the players there: where each lane begins and ends, under a nearer camera that spreads the lanes.
    std::vector<const char*> clearOfTheHud = {};
    /// Held sideways, no band of bare sky or ground across the screen stands taller than an eighth of its height: a
    /// view along the ground that a tablet's taller screen shows more of above and below.
    bool sidewaysNoBareBand = false;
    /// Held upright, none either: a round arena seen from above, as wide as the screen, leaves its floor above and
    /// below it.
    bool uprightNoBareBand = false;
};

/// Every minigame of the ring. The obstacle course splits the screen, and players 2 and 4 run under its second camera,
/// which the rig does not measure through.
const std::vector<FreeMinigame>& FreeMinigames() {
    static const std::vector<FreeMinigame> minigames = {
        {0, Global::MINIGAME_TIME_JUMP, "timejump", {0, 1, 2, 3}, true, 0.26f},
        {.turns = 1, .id = Global::MINIGAME_BALLOONEXPLOSION, .name = "balloons", .sidewaysNoBareBand = true},
        {2, Global::MINIGAME_SHELL, "shell"},
        {3, Global::MINIGAME_COUNTREACT, "countreact", {0, 1, 2, 3}, true, 0, {}, true},
        {.turns = 4, .id = Global::MINIGAME_BUMPERCUPS, .name = "bumpercups", .uprightNoBareBand = true},
        {5, Global::MINIGAME_GEMROULETTE, "gemroulette"},
        {6, Global::MINIGAME_CLOSEGAP, "closegates"},
        {7, Global::MINIGAME_FISHING, "fishing", {0, 1, 2, 3}, true, 0, {}, true},
        {8, Global::MINIGAME_BAKERYDASH, "bakerydash", {0, 1, 2, 3}, true, 0, {}, true, true},
        {-8, Global::MINIGAME_DIVE, "dive", {0, 1, 2, 3}, false},
        {-7, Global::MINIGAME_KAYAKRACE, "kayakrace", {0, 1, 2, 3}, false, 0, {}, false, true},
        {-6,
         Global::MINIGAME_MOONSTRUCK,
         "moonstruck",
         {0, 1, 2, 3},
         true,
         0.45f,
         {"TeleportBeamP{}/pad", "MoonStoneP{}"}},
        {.turns = -5, .id = Global::MINIGAME_LIGHTINGGEMSHOP, .name = "gemshop", .uprightNoBareBand = true},
        {.turns = -4, .id = Global::MINIGAME_PIZZA, .name = "pizza", .sidewaysNoBareBand = true},
        {-3, Global::MINIGAME_ZPW, "zpw"},
        {-2, Global::MINIGAME_ROLLINGBALLS, "rollingballs", {0, 1, 2, 3}, true, 0, {}, true},
        {-1, Global::MINIGAME_OBSTACLECOURSE, "obstaclecourse", {0, 2}}};
    return minigames;
}

/// Plays free mode to the start of each minigame in turn, a launch each, and looks at it there.
void LookAtEachMinigameOnceItStarts(rig::Rig& rig, const std::function<void(const FreeMinigame&)>& look) {
    bool first = true;
    for (const FreeMinigame& minigame : FreeMinigames()) {
        SCOPED_TRACE(minigame.name);
        if (std::exchange(first, false)) {
            rig.Launch("party");
        } else {
            rig.Relaunch();
        }
        ASSERT_NO_FATAL_FAILURE(StartFreeGameFromTitle(rig, minigame.turns, minigame.id));
        for (int step = 0; step < 600 && !MinigamePlays(); ++step) rig.RunFor(0.1f);
        ASSERT_TRUE(MinigamePlays());
        look(minigame);
    }
}

/// Once each minigame has started, its four players' characters stand whole on the screen, however it is held.
/// Held upright, on a phone or a tablet, its players also spread across most of their camera's width rather than
/// stand small in its middle, and on a phone held sideways so do those of the minigames that stood small there, clear
/// of the clock and buttons, as the ends of their lanes are: a nearer camera put Moonstruck's first lane's start under
/// the child's button.
struct MinigameFigures : testing::TestWithParam<engine::Vec2> {};

// The least share of its camera's width that a minigame's players span between them, held upright.
constexpr float kUprightPlayersShare = 0.5f;
// The least width over height of a phone held sideways; a tablet's is far below it.
constexpr float kPhoneSideways = 2;

TEST_P(MinigameFigures, StandWholeOnTheScreenOnceEachMinigameStarts) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    LookAtEachMinigameOnceItStarts(rig, [&](const FreeMinigame& minigame) {
        rig.Screenshot(fmt::format("party-{}-{}x{}", minigame.name, GetParam().x, GetParam().y));
        float left = GetParam().x;
        float right = 0;
        for (const int slot : minigame.slots) {
            const engine::Ref<engine::SceneObject> figure = BaseMinigame::instance()->avatarOf(slot);
            ASSERT_TRUE(figure) << "player " << slot + 1;
            // Every part that the game shows, whether or not the camera sees it: a figure put away, as the shell
            // game's over a token, has none.
            const auto expectWhole = [&](const auto& self, engine::SceneObject& part) -> void {
                if (!part.IsActive()) return;
                const engine::Ref<engine::Renderer> renderer = part.GetComponent<engine::Renderer>();
                if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(part);
                    renderer && renderer->enabled() && area) {
                    EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->xMax() <= GetParam().x &&
                                area->yMax() <= GetParam().y)
                        << "player " << slot + 1 << "'s " << part.name() << " at " << ScreenRig::Describe(*area)
                        << " is cut off by the screen's edge";
                    left = std::min(left, area->x);
                    right = std::max(right, area->xMax());
                }
                for (const engine::Ref<engine::Transform>& child : part.transform().Children())
                    self(self, child->object());
            };
            expectWhole(expectWhole, *figure);
        }
        if (minigame.spreadAcross && GetParam().y > GetParam().x) {
            const float cameraWidth = engine::Camera::Main()->pixelRect().width;
            EXPECT_GE(right - left, kUprightPlayersShare * cameraWidth)
                << "the players span " << right - left << " of their camera's " << cameraWidth << " pixels";
        }
        // Rolling balls' row seen from the side stood under bare sky, on a tablet over nearly half the height; the
        // frogs' meadow, grown past the top of the picture, left its far part one colour across the width, and the
        // fishing meadow a quarter of the tablet's height in front of the boats, beside the buttons; held
        // upright, the bumper cups' floor lay bare above and below the arena, the gems hop's ground above and
        // below its board, the bakery's floor above and below its table, and on a tablet the river behind the
        // kayaks.
        if (GetParam().x > GetParam().y ? minigame.sidewaysNoBareBand : minigame.uprightNoBareBand)
            ExpectNoTallBareBand(rig);
        // The dive's clock ran into its way to the goal beside it, the way's bar over the clock's.
        std::vector<engine::Rect> clockAndWay;
        for (const char* part : {"mcGuiHudTimer", "mcGuiMinimap1"})
            for (const engine::Ref<engine::SceneObject>& shown : rig.FindAll(part))
                if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*shown);
                    area && rig::Sight::IsShown(*shown))
                    clockAndWay.push_back(*area);
        ScreenRig::ExpectApart(clockAndWay, "the clock and the way to the goal");
        // Sideways the ground in front of the players lies under the HUD's buttons at the foot, beside them too.
        if (GetParam().x > GetParam().y && minigame.sidewaysNoBareBand)
            ExpectNoTallBareBand(rig, ScreenRig::RightOfButton(rig, "mcGuiBtnPause"));
        if (minigame.sidewaysShare > 0 && GetParam().x >= kPhoneSideways * GetParam().y) {
            EXPECT_GE(right - left, minigame.sidewaysShare * GetParam().x)
                << "the players span " << right - left << " of the screen's " << GetParam().x << " pixels";
            std::vector<std::pair<std::string, std::optional<engine::Rect>>> clear;
            for (const int slot : minigame.slots) {
                clear.emplace_back("player " + std::to_string(slot + 1),
                                   FigureArea(*BaseMinigame::instance()->avatarOf(slot)));
                for (const char* part : minigame.clearOfTheHud) {
                    const std::string name = fmt::format(fmt::runtime(part), slot + 1);
                    clear.emplace_back(name, FigureArea(rig.Find(name)));
                    ASSERT_TRUE(clear.back().second) << name << " is not shown";
                }
            }
            for (const char* control : {"mcGuiHudTimer", "mcGuiBtnPlayer1", "mcGuiBtnPause"}) {
                const std::optional<engine::Rect> hud = ScreenRig::PicturesArea(rig.Find(control));
                for (const auto& [what, area] : clear)
                    EXPECT_FALSE(hud && area && area->Overlaps(*hud))
                        << what << " at " << ScreenRig::Describe(*area) << " lies under " << control << " at "
                        << ScreenRig::Describe(*hud);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, MinigameFigures,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2400}, engine::Vec2{1080, 2340},
                                         engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The screen pixels that the shown parts of a figure cover together; none when nothing of it shows.
std::optional<engine::Rect> FigureArea(engine::SceneObject& figure, Effects effects) {
    std::optional<engine::Rect> whole;
    const auto add = [&](const auto& self, engine::SceneObject& part) -> void {
        if (!part.IsActive()) return;
        const engine::Ref<engine::Renderer> renderer = part.GetComponent<engine::Renderer>();
        const bool effect = renderer && dynamic_cast<const engine::ParticleSystem*>(renderer.Get()) != nullptr;
        if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(part);
            renderer && renderer->enabled() && area && !(effect && effects == Effects::Out)) {
            if (!whole) {
                whole = area;
            } else {
                const float left = std::min(whole->x, area->x), foot = std::min(whole->y, area->y);
                whole = engine::Rect{left, foot, std::max(whole->xMax(), area->xMax()) - left,
                                     std::max(whole->yMax(), area->yMax()) - foot};
            }
        }
        for (const engine::Ref<engine::Transform>& child : part.transform().Children()) self(self, child->object());
    };
    add(add, figure);
    return whole;
}

/// The screen pixels that a shown message's panel and words cover, without its hints over the players' buttons.
std::optional<engine::Rect> BannerArea(engine::SceneObject& message) {
    std::optional<engine::Rect> whole;
    for (const engine::Ref<engine::Transform>& child : message.transform().Children()) {
        if (child->object().name().find("mcGuiClipAlert") != std::string::npos) continue;
        const std::optional<engine::Rect> area = ScreenRig::PicturesArea(child->object());
        if (!area) continue;
        whole =
            whole ? engine::Rect::MinMax(engine::Min(whole->min(), area->min()), engine::Max(whole->max(), area->max()))
                  : area;
    }
    return whole;
}

/// The pieces that stand for the players as "Ready?" shows over a minigame's start, where they are not the players'
/// characters themselves; and whether they must stand apart from each other, as the racers who start side by side.
struct ReadyPieces {
    const char* piece = nullptr;  ///< each player's piece is this name and the player's number
    bool apart = false;
    const char* beside = nullptr;  ///< and each player's piece beside the character, this name and the player's number
};

ReadyPieces ReadyPiecesOf(int minigameId) {
    switch (minigameId) {
        case Global::MINIGAME_KAYAKRACE: return {"KayakP", true};
        case Global::MINIGAME_BUMPERCUPS: return {"PlayerCupP", true};
        case Global::MINIGAME_BALLOONEXPLOSION: return {.beside = "MachineP"};
        default: return {};
    }
}

/// The ready message that the minigame shows: the hold form for the games played by holding the button.
std::string ReadyMessageOf(int minigameId) {
    constexpr int kHeld[] = {Global::MINIGAME_ZPW, Global::MINIGAME_BALLOONEXPLOSION, Global::MINIGAME_MOONSTRUCK};
    return std::ranges::find(kHeld, minigameId) != std::end(kHeld) ? "KINETRA_mcGuiMessageReadyHold"
                                                                   : "KINETRA_mcGuiMessageReady";
}

/// Starts the minigame in free mode and runs until its ready banner shows: the banner's name.
std::string StartUntilReady(rig::Rig& rig, int turns, int minigameId) {
    StartFreeGame(rig, turns, minigameId);
    std::string message = ReadyMessageOf(minigameId);
    rig.RunUntilShown(message, kPatience);
    return message;
}

/// A case's name in a table of cases at several shapes of screen: the case's own name and the shape.
template <class Case>
std::string NameAndShape(const testing::TestParamInfo<std::tuple<Case, engine::Vec2>>& info) {
    const engine::Vec2 shape = std::get<1>(info.param);
    return fmt::format("{}_{}x{}", std::get<0>(info.param).name, shape.x, shape.y);
}

/// While "Ready?" shows over a minigame's start, each player's piece stands clear of the banner, so that a child finds
/// its own, and the racers who start side by side stand apart. Looking across the river, the four kayaks stood in one
/// file, the nearest under the banner; the banner, a band across the screen just below its middle, lay over the dive's
/// swimmers, the rolling balls' whole row and the obstacle course's runners, and on a tablet over the near bumper cups;
/// held upright, it lay over Balloon Pop's far machines.
struct ReadyBanner : testing::TestWithParam<std::tuple<FreeMinigame, engine::Vec2>> {
    /// Each player's piece, and what stands beside it, lies clear of the shown banner `message`, and at the start the
    /// racers stand apart.
    void ExpectEachPieceClearOf(rig::Rig& rig, const std::string& message, bool atTheStart) {
        const FreeMinigame& minigame = std::get<0>(GetParam());
        const std::optional<engine::Rect> banner = BannerArea(rig.Find(message));
        ASSERT_TRUE(banner) << message << " is not shown";
        const ReadyPieces pieces = ReadyPiecesOf(minigame.id);
        std::vector<std::pair<std::string, engine::Rect>> seen;
        for (const int slot : minigame.slots) {
            engine::SceneObject& figure = pieces.piece ? rig.Find(pieces.piece + std::to_string(slot + 1))
                                                       : *BaseMinigame::instance()->avatarOf(slot);
            const std::string name = figure.name() + " of player " + std::to_string(slot + 1);
            const std::optional<engine::Rect> area = FigureArea(figure);
            ASSERT_TRUE(area) << name << " is not shown";
            EXPECT_FALSE(area->Overlaps(*banner)) << name << " at " << ScreenRig::Describe(*area) << " lies under "
                                                  << message << " at " << ScreenRig::Describe(*banner);
            if (pieces.beside) {
                const std::string besideName = pieces.beside + std::to_string(slot + 1);
                const std::optional<engine::Rect> beside = FigureArea(rig.Find(besideName));
                ASSERT_TRUE(beside) << besideName << " is not shown";
                EXPECT_FALSE(beside->Overlaps(*banner))
                    << besideName << " at " << ScreenRig::Describe(*beside) << " lies under " << message << " at "
                    << ScreenRig::Describe(*banner);
            }
            if (!pieces.apart || !atTheStart) continue;
            for (const auto& [otherName, other] : seen)
                EXPECT_FALSE(area->Overlaps(other)) << name << " at " << ScreenRig::Describe(*area) << " stands on "
                                                    << otherName << " at " << ScreenRig::Describe(other);
            seen.emplace_back(name, *area);
        }
    }

    /// Nor do the racers' ways to the goal, which the HUD shows from the start, lie under the shown banner `message`.
    void ExpectTheWaysToTheGoalClearOf(rig::Rig& rig, const std::string& message) {
        const std::optional<engine::Rect> banner = BannerArea(rig.Find(message));
        ASSERT_TRUE(banner) << message << " is not shown";
        for (const std::string part : {"mcGuiMinimapP1", "mcGuiMinimapP2", "mcGuiMinimapP3", "mcGuiMinimapP4"}) {
            for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(part)) {
                const std::optional<engine::Rect> area =
                    object->IsActive() ? ScreenRig::PicturesArea(*object) : std::nullopt;
                if (!area) continue;
                EXPECT_FALSE(area->Overlaps(*banner)) << part << " at " << ScreenRig::Describe(*area)
                                                      << " lies under the banner at " << ScreenRig::Describe(*banner);
            }
        }
    }
};

TEST_P(ReadyBanner, LeavesEachPlayersPieceClearOfIt) {
    const auto& [minigame, shape] = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    rig.host.landscape = shape.x > shape.y;
    const std::string message = StartUntilReady(rig, minigame.turns, minigame.id);
    rig.RunFor(0.3f);
    rig.Screenshot(fmt::format("party-{}-ready-{}x{}", minigame.name, shape.x, shape.y));
    ExpectEachPieceClearOf(rig, message, true);
    ExpectTheWaysToTheGoalClearOf(rig, message);
}

// The minigame's name, the first banner of its start, lay over Rolling Balls' row and the near bumper cups on a tablet,
// and held upright over Balloon Pop's far machines.
TEST_P(ReadyBanner, LeavesEachPlayersPieceClearOfTheMinigamesName) {
    const auto& [minigame, shape] = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    rig.host.landscape = shape.x > shape.y;
    rig.Launch("party");
    ChooseFreeModeCharacterFromTitle(rig, minigame.turns);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    ASSERT_EQ(Global::Shared().minigameId, minigame.id);
    const std::string message = "KINETRA_mcGuiMessageMinigameName";
    rig.RunUntilShown(message, kPatience);
    rig.RunFor(0.3f);
    rig.Screenshot(fmt::format("party-{}-name-{}x{}", minigame.name, shape.x, shape.y));
    // The camera's opening shot is still on its way to the start.
    ExpectEachPieceClearOf(rig, message, false);
}

/// The parts of a minigame's HUD that a child reads or taps while "Ready?" shows: the clock, each player's score,
/// colour, hearts, balloons and way to the goal, the number to count, the countdown's numbers and the buttons.
std::vector<std::string> HudPartsUnderTheReadyBanner() {
    std::vector<std::string> parts = {"mcGuiHudTimer",        "mcGuiCountdown",  "mcGuiBtnPause",
                                      "mcGuiMinimap1",        "mcGuiScreensBg1", "mcGuiColor11",
                                      "mcGuiTxtDescription1", "mcGuiTeam1",      "mcGuiTeam2"};
    for (const char* each : {"mcGuiScore", "mcGuiColor", "mcGuiHearts", "mcGuiPlace", "mcGuiTextTh", "mcGuiContBallonP",
                             "mcGuiBtnPlayer", "mcGuiMinimapP"}) {
        for (int player = 1; player <= 4; ++player) parts.push_back(each + std::to_string(player));
    }
    return parts;
}

// On the tablet and at 1280x720 "Ready?" lay over the HUD's clock and the middle players' scores for the whole of
// the countdown.
TEST_P(ReadyBanner, LeavesTheHudsClockScoresAndButtonsClearOfIt) {
    const auto& [minigame, shape] = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    rig.host.landscape = shape.x > shape.y;
    const std::string message = StartUntilReady(rig, minigame.turns, minigame.id);
    const std::vector<std::string> parts = HudPartsUnderTheReadyBanner();
    // Over the countdown's numbers as they come and go.
    constexpr float kStep = 0.25f;
    for (int step = 0; step < 12 && rig.IsShown(message); ++step, rig.RunFor(kStep)) {
        const std::optional<engine::Rect> banner = BannerArea(rig.Find(message));
        if (!banner) break;
        for (const std::string& part : parts) {
            for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(part)) {
                const std::optional<engine::Rect> area = object->IsActive() && rig::Sight::IsShown(*object)
                                                             ? ScreenRig::PicturesArea(*object)
                                                             : std::nullopt;
                if (!area) continue;
                EXPECT_FALSE(area->Overlaps(*banner))
                    << part << " at " << ScreenRig::Describe(*area) << " lies under " << message << " at "
                    << ScreenRig::Describe(*banner) << ", " << static_cast<float>(step) * kStep << " s into it";
            }
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReadyBanner,
                         testing::Combine(testing::ValuesIn(FreeMinigames()),
                                          testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1280, 720},
                                                          engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                                          engine::Vec2{2732, 2048})),
                         NameAndShape<FreeMinigame>);

/// Held upright, "Ready?" stands at one height over every minigame's start. The obstacle course, whose two cameras
/// share the screen side by side, stood its banner about twice as far above the middle as the others, near the top
/// edge: the edges were measured on the main camera's half, not on the whole screen that the HUD covers.
struct UprightReadyBanner : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightReadyBanner, StandsAsHighOnASplitScreenAsOnAWholeOne) {
    const engine::Vec2 shape = GetParam();
    const auto bannerOf = [&](int turns, int minigameId) {
        rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
        rig.host.landscape = false;
        const std::string message = StartUntilReady(rig, turns, minigameId);
        rig.RunFor(0.3f);
        rig.Screenshot(fmt::format("party-upright-ready-{}-{}x{}", minigameId, shape.x, shape.y));
        return BannerArea(rig.Find(message));
    };
    const std::optional<engine::Rect> whole = bannerOf(0, Global::MINIGAME_TIME_JUMP);
    const std::optional<engine::Rect> split = bannerOf(-1, Global::MINIGAME_OBSTACLECOURSE);
    ASSERT_TRUE(whole && split) << "the ready banner is not shown";
    EXPECT_NEAR(split->y, whole->y, 1) << "on the split screen the banner stands at " << ScreenRig::Describe(*split)
                                       << ", on the whole screen at " << ScreenRig::Describe(*whole);
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightReadyBanner, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Held sideways, the rolling balls' players stand large enough for a child to follow their own: the row spans most
/// of the screen's width and each figure a good share of its height, and at a jump's peak each figure still stands
/// whole on the screen, however it is held. Held upright, the row fills the width, and each figure stood a tenth of it
/// wide, spaced as sideways, in a thin band across the middle.
struct RollingBallsRow : testing::TestWithParam<engine::Vec2> {};

// The least shares of the screen that the row spans across and that a figure stands tall, held sideways; and that a
// figure stands wide, held upright.
constexpr float kRowWidthShare = 0.5f, kFigureHeightShare = 0.2f, kUprightFigureWidthShare = 0.155f;

TEST_P(RollingBallsRow, SpansTheScreenAndKeepsEachJumpsPeakInSight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), -2, Global::MINIGAME_ROLLINGBALLS));
    const auto& game = dynamic_cast<const RollingBalls::RollingBallsMinigame&>(*BaseMinigame::instance());
    const engine::Vec2 screen = engine::Screen::Size();
    const auto expectWhole = [&](const engine::Rect& area, int slot, const char* when) {
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.xMax() <= screen.x && area.yMax() <= screen.y)
            << "player " << slot + 1 << " at " << ScreenRig::Describe(area) << " is cut off by the screen's edge "
            << when;
    };
    rig.Screenshot(fmt::format("party-rollingballs-{}x{}", GetParam().x, GetParam().y));
    float left = screen.x, right = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<engine::Rect> area = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(area) << "player " << slot + 1 << " is not shown";
        expectWhole(*area, slot, "standing");
        left = std::min(left, area->x);
        right = std::max(right, area->xMax());
        if (screen.x > screen.y)
            EXPECT_GE(area->height, kFigureHeightShare * screen.y)
                << "player " << slot + 1 << " stands " << area->height << " pixels tall on a screen " << screen.y
                << " high";
        else
            EXPECT_GE(area->width, kUprightFigureWidthShare * screen.x)
                << "player " << slot + 1 << " stands " << area->width << " pixels wide on a screen " << screen.x
                << " wide";
    }
    if (screen.x > screen.y)
        EXPECT_GE(right - left, kRowWidthShare * screen.x)
            << "the players span " << right - left << " of the screen's " << screen.x << " pixels";
    // Each figure at the top of its jump.
    for (int slot = 0; slot < 4; ++slot) {
        engine::Transform& skin = rig.Find("PlayerAvatarP" + std::to_string(slot + 1) + "/Skin").transform();
        const engine::Vec3 at = skin.position();
        skin.SetPosition({at.x, game.Params().jumpHeight, at.z});
        const std::optional<engine::Rect> area = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(area) << "player " << slot + 1 << " is not shown at the top of a jump";
        expectWhole(*area, slot, "at the top of a jump");
        skin.SetPosition(at);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RollingBallsRow,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1280, 720}, engine::Vec2{1080, 2340},
                                         engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// Held upright, the kayaks stand large enough for a child to follow their own: the view kept the width of a wide
/// phone's, and the kayaks stood small in a band across the middle of the screen; then, looking across the river with
/// a narrower width kept, in a short column in the middle, each about a ninth of the width.
struct UprightKayaks : testing::TestWithParam<engine::Vec2> {};

// The least share of the screen's width that a kayak spans, held upright.
constexpr float kKayakWidthShare = 0.14f;

TEST_P(UprightKayaks, StandLargeAcrossTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -7, Global::MINIGAME_KAYAKRACE, "upright-kayaks"));
    const engine::Vec2 screen = engine::Screen::Size();
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> area = FigureArea(rig.Find("KayakP" + std::to_string(player)));
        ASSERT_TRUE(area) << "kayak " << player << " is not shown";
        EXPECT_GE(area->width, kKayakWidthShare * screen.x)
            << "kayak " << player << " spans " << area->width << " of the screen's " << screen.x << " pixels";
    }
}

// Held upright the river behind the kayaks, down to the buttons, showed only its ripples, which run down the river
// and so never move past as the kayaks race: a bare stretch of water. Foam lies across it, here and there.
TEST_P(UprightKayaks, ShowFoamOnTheRiverBehindThem) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -7, Global::MINIGAME_KAYAKRACE, "upright-kayaks-river"));
    float behind = engine::Screen::Size().y;
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> area = FigureArea(rig.Find("KayakP" + std::to_string(player)));
        ASSERT_TRUE(area) << "kayak " << player << " is not shown";
        behind = std::min(behind, area->y);
    }
    const std::optional<engine::Rect> button = ScreenRig::PicturesArea(rig.Find("mcGuiBtnPlayer1"));
    ASSERT_TRUE(button);
    const engine::Bitmap picture = rig.Pixels();
    int all = 0, foam = 0;
    constexpr int kFoam = 225;  // of 255, in every channel: white water over the blue
    for (int y = static_cast<int>(button->yMax()); y < static_cast<int>(behind); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const engine::Color32 pixel = picture.GetPixel(x, y);
            ++all;
            foam += std::min({pixel.r, pixel.g, pixel.b}) >= kFoam;
        }
    }
    ASSERT_GT(all, 0) << "no river between the buttons and the kayaks";
    constexpr float kLeastFoam = 0.01f;
    EXPECT_GE(static_cast<float>(foam), kLeastFoam * static_cast<float>(all))
        << foam << " of the " << all << " pixels of river behind the kayaks are foam";
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightKayaks, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Held upright, the balloons' machines stand large over the screen, each whole and clear of the HUD: in a row across
/// the width they stood small in a thin band across the middle, the sky above them and the floor below.
struct UprightBalloons : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightBalloons, StandLargeOverTheScreenClearOfTheHud) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(
        StartedFreeGameShownAt(rig, GetParam(), 1, Global::MINIGAME_BALLOONEXPLOSION, "upright-balloon-machines"));
    // The least shares of the screen that a machine stands wide and that the four stand over, top to foot.
    constexpr float kMachineWidthShare = 0.15f, kMachinesHeightShare = 0.4f;
    const engine::Vec2 screen = engine::Screen::Size();
    std::vector<engine::Rect> hud;  // the first player's button and the pause at the foot, the balloon icons at the top
    for (const std::string& control : {std::string("mcGuiBtnPlayer1"), std::string("mcGuiBtnPause")})
        if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(rig.Find(control))) hud.push_back(*area);
    for (int player = 1; player <= 4; ++player)
        if (const std::optional<engine::Rect> area =
                ScreenRig::PicturesArea(rig.Find("mcGuiContBallonP" + std::to_string(player))))
            hud.push_back(*area);
    ASSERT_EQ(hud.size(), 6u);
    float top = screen.y, foot = 0;
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> machine = FigureArea(rig.Find("MachineP" + std::to_string(player)));
        ASSERT_TRUE(machine) << "machine " << player << " is not shown";
        EXPECT_GE(machine->width, kMachineWidthShare * screen.x)
            << "machine " << player << " at " << ScreenRig::Describe(*machine) << " stands " << machine->width
            << " pixels wide on a screen " << screen.x << " wide";
        const std::optional<engine::Rect> figure = FigureArea(*BaseMinigame::instance()->avatarOf(player - 1));
        ASSERT_TRUE(figure) << "player " << player << " is not shown";
        for (const engine::Rect& part : {*machine, *figure}) {
            EXPECT_TRUE(part.x >= 0 && part.y >= 0 && part.xMax() <= screen.x && part.yMax() <= screen.y)
                << "player " << player << "'s machine or figure at " << ScreenRig::Describe(part)
                << " is cut off by the screen's edge";
            for (const engine::Rect& control : hud)
                EXPECT_FALSE(part.Overlaps(control))
                    << "player " << player << "'s machine or figure at " << ScreenRig::Describe(part)
                    << " is under the HUD at " << ScreenRig::Describe(control);
            top = std::min(top, part.y);
            foot = std::max(foot, part.yMax());
        }
    }
    EXPECT_GE(foot - top, kMachinesHeightShare * screen.y)
        << "the machines and their players stand over " << foot - top << " of the screen's " << screen.y << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightBalloons, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// A balloon pumped to its largest, in the instant before it bursts, stays over its own machine: it covered the
/// machines and the players beside it and, held upright, those beyond it. So do the balloons that the machine keeps
/// on its stations, which take the size of the pumped balloon they stand for: they stood as large again as it.
struct LargestBalloons : testing::TestWithParam<engine::Vec2> {};

TEST_P(LargestBalloons, CoverNoOtherPlayersMachineOrFigure) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), 1, Global::MINIGAME_BALLOONEXPLOSION));
    const float largest = engine::FindComponent<Balloon::BalloonExplosionParams>()->scaleMax;
    for (const engine::Ref<engine::SceneObject>& balloon : rig.FindAll("BalloonContainer"))
        balloon->transform().SetLocalScale(engine::Vec3::One * largest);
    const auto keptBalloon = [&](int player, int station) -> engine::SceneObject& {
        const std::string name = std::to_string(station);
        return rig.Find("MachineP" + std::to_string(player) + "/Arm" + name + "/Station" + name)
            .transform()
            .Child(0)
            .object();
    };
    for (int player = 1; player <= 4; ++player)
        for (int station = 1; station <= 3; ++station)
            keptBalloon(player, station).transform().SetLocalScale(engine::Vec3::One * largest);
    rig.Screenshot(fmt::format("party-balloons-largest-{}x{}", GetParam().x, GetParam().y));
    std::vector<std::pair<int, engine::Rect>> others;  // each player's machine and figure
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> machine =
            rig::Sight::AreaOf(rig.Find("MachineP" + std::to_string(player) + "/base"));
        const std::optional<engine::Rect> figure = FigureArea(*BaseMinigame::instance()->avatarOf(player - 1));
        ASSERT_TRUE(machine && figure) << "player " << player << "'s machine or figure is not shown";
        others.emplace_back(player, *machine);
        others.emplace_back(player, *figure);
    }
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> balloon =
            rig::Sight::AreaOf(rig.Find("BalloonP" + std::to_string(player) + "/BalloonContainer/rubber"));
        ASSERT_TRUE(balloon) << "player " << player << "'s balloon is not shown";
        for (const auto& [owner, area] : others)
            if (owner != player)
                EXPECT_FALSE(balloon->Overlaps(area))
                    << "player " << player << "'s balloon at " << ScreenRig::Describe(*balloon) << " covers player "
                    << owner << "'s machine or figure at " << ScreenRig::Describe(area);
        for (int station = 1; station <= 3; ++station) {
            const std::optional<engine::Rect> kept = FigureArea(keptBalloon(player, station));
            ASSERT_TRUE(kept) << "player " << player << "'s kept balloon " << station << " is not shown";
            for (const auto& [owner, area] : others)
                if (owner != player)
                    EXPECT_FALSE(kept->Overlaps(area))
                        << "player " << player << "'s kept balloon " << station << " at " << ScreenRig::Describe(*kept)
                        << " covers player " << owner << "'s machine or figure at " << ScreenRig::Describe(area);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LargestBalloons,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Sideways the bumper cups' arena fills the height between the HUD's clock and the buttons at the foot: it stood small
/// in the upper half, over an empty lower half, with the clock lying over its far wall and cups.
struct SidewaysBumperCups : BumperCupsArena {};

TEST_P(SidewaysBumperCups, StandsTheArenaLargeBetweenTheClockAndTheButtons) {
    rig.Screenshot(fmt::format("party-sideways-bumpercups-{}x{}", GetParam().x, GetParam().y));
    std::vector<std::pair<std::string, engine::Rect>> hud;
    for (const char* control : {"mcGuiHudTimer", "mcGuiBtnPlayer1", "mcGuiBtnPause"}) {
        const std::optional<engine::Rect> area = ScreenRig::PicturesArea(rig.Find(control));
        ASSERT_TRUE(area) << control << " is not shown";
        hud.emplace_back(control, *area);
    }
    std::vector<engine::Rect> pieces = ScreenRig::ModelAreas(rig, {"Wall", "Cup"});
    ASSERT_FALSE(pieces.empty());
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<engine::Rect> figure = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(figure) << "player " << slot + 1 << " is not shown";
        pieces.push_back(*figure);
    }
    float foot = pieces.front().y, top = pieces.front().yMax();
    for (const engine::Rect& piece : pieces) {
        foot = std::min(foot, piece.y);
        top = std::max(top, piece.yMax());
        for (const auto& [name, area] : hud)
            EXPECT_FALSE(piece.Overlaps(area)) << "a wall, cup or player at " << ScreenRig::Describe(piece)
                                               << " lies under " << name << " at " << ScreenRig::Describe(area);
    }
    constexpr float kArenaShare = 0.5f;  // of the screen's height
    const float height = GetParam().y;
    EXPECT_GE(top - foot, kArenaShare * height) << "the arena stands " << top - foot << " of " << height << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Wide, SidewaysBumperCups, testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// Held upright, the gem roulette's ring stands large over the middle of the height: seen from the side as it is
/// sideways, it lay flat in a band across the upper middle, over an empty lower third.
struct UprightGemRoulette : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightGemRoulette, ShowsItsRingLargeOverTheMiddleOfTheHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), 5, Global::MINIGAME_GEMROULETTE, "upright-gemroulette"));
    constexpr float kRingHeightShare = 0.2f, kOffTheMiddle = 0.1f;  // of the screen's height
    const std::optional<engine::Rect> ring = rig::Sight::AreaOf(rig.Find("Field"));
    ASSERT_TRUE(ring) << "the ring is not shown";
    const float height = GetParam().y;
    EXPECT_GE(ring->height, kRingHeightShare * height)
        << "the ring at " << ScreenRig::Describe(*ring) << " stands " << ring->height << " of " << height << " pixels";
    EXPECT_LT(std::abs(ring->center().y - height / 2), kOffTheMiddle * height)
        << "the ring at " << ScreenRig::Describe(*ring) << " is off the middle of the height";
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightGemRoulette, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Held upright, the pizza and the players behind it stand large over the height: seen low from the front as it is
/// sideways, the pizza lay flat in a band across the middle with the players in a row over it, a fifth of the height
/// between them, and the pizza's slices hard to see.
struct UprightPizza : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightPizza, ShowsThePizzaRoundAndItsPlayersLargeOverTheHeight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -4, Global::MINIGAME_PIZZA, "upright-pizza"));
    const float height = GetParam().y;
    const std::optional<engine::Rect> pizza = rig::Sight::AreaOf(rig.Find("Wheel/dough"));
    ASSERT_TRUE(pizza) << "the pizza is not shown";
    constexpr float kRoundEnough = 0.8f;  // of its width, that the pizza stands tall
    EXPECT_GE(pizza->height, kRoundEnough * pizza->width)
        << "the pizza at " << ScreenRig::Describe(*pizza) << " lies flat";
    float foot = pizza->y, top = pizza->yMax();
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<engine::Rect> figure = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(figure) << "player " << slot + 1 << " is not shown";
        EXPECT_TRUE(figure->x >= 0 && figure->xMax() <= GetParam().x)
            << "player " << slot + 1 << " at " << ScreenRig::Describe(*figure) << " is cut off by the screen's side";
        foot = std::min(foot, figure->y);
        top = std::max(top, figure->yMax());
    }
    constexpr float kPlayShare = 0.3f;  // of the height, from the pizza's near edge to the players' heads
    EXPECT_GE(top - foot, kPlayShare * height)
        << "the pizza and its players stand " << top - foot << " of " << height << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightPizza, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Held upright, a minigame laid out as a band across the middle stands large over the height: seen as it is sideways,
/// Fishing's pond and boats and the Dive's river of swimmers with the shark behind lay in a band, a fifth of the
/// height, and the racers' track a small oval under a band of sky; looking across the oval, which is wider than deep,
/// it then stood over a third of the height; Count the Frogs' pond with the players in a row before it, a sixth;
/// Moonstruck's four lanes, seen along them from behind the beams, a sixth on the phone; Time Jump's ring of players,
/// seen from behind, a quarter, under a band of sky and over bare sand;
/// the bumper cups' round arena, seen from far behind, looking short of its middle, a quarter on the phone, and on a
/// tablet high under the clock with bare floor over the lower quarter; Close the Gates' arena and Bakery Dash's round
/// table with their players about them, a fifth; the pizza with its players in a row behind it, a third, and then, two
/// before it and two beyond, half the height low over the buttons, a bare band under the clock; the gems hop's
/// board under a band of sky, a quarter, and the shell game's long table with its row of four stands behind it, a
/// sixth. Fishing's pond, wider than deep with the four boats on one shore, stood over a quarter even looked down on
/// from nearer. A field seen from above runs on past the top of the picture: Fishing's ended under a band of plain sky.
/// The rolling balls' row, seen from the side, stood in a band across the middle, under bare sky and over bare lawn.
/// And the play keeps clear of the buttons at the foot: on a tablet the Dive's shark lay under the pause.
struct UprightBand {
    int turns, minigameId;
    const char* name;
    std::vector<const char*> parts;  ///< the scene's parts that its play needs in sight, beside the players
    float share;                     ///< of the height, from the lowest part of the play to the highest
    bool fieldToTheTop = false;      ///< the ground fills the picture to its top edge, with no sky above it
    /// Where the players leave their places as the play begins, as the shell game's figures leave their stands for
    /// the table: each player's place, by its number from 1, measured in the figure's stead.
    const char* place = nullptr;
    /// The play stands midway between the clock (or the scores) above it and the buttons at the foot, rather than
    /// under the clock with the bare ground below it, or low over the buttons.
    bool midway = false;
    /// No band of bare ground or sky across the screen stands taller than an eighth of the height, above the play or
    /// below it, as a round or square play that the screen's width bounds leaves on a tall phone.
    bool noBareBand = false;
};

struct UprightBands : testing::TestWithParam<std::tuple<UprightBand, engine::Vec2>> {};

TEST_P(UprightBands, StandLargeOverTheHeightWithEveryPlayerWhole) {
    const auto& [band, shape] = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    ASSERT_TRUE(StartedFreeGameAt(rig, shape, band.turns, band.minigameId));
    rig.Screenshot(fmt::format("party-upright-{}-{}x{}", band.name, shape.x, shape.y));
    std::vector<std::pair<std::string, engine::Rect>> areas;
    for (int slot = 0; slot < 4; ++slot) {
        engine::SceneObject& figure = band.place ? rig.Find(fmt::format(fmt::runtime(band.place), slot + 1))
                                                 : *BaseMinigame::instance()->avatarOf(slot);
        const std::optional<engine::Rect> area = FigureArea(figure);
        ASSERT_TRUE(area) << "player " << slot + 1 << " is not shown";
        areas.emplace_back("player " + std::to_string(slot + 1), *area);
    }
    for (const char* part : band.parts) {
        const std::optional<engine::Rect> area = FigureArea(rig.Find(part));
        ASSERT_TRUE(area) << part << " is not shown";
        areas.emplace_back(part, *area);
    }
    // The child's own button and the pause, at the foot of the screen.
    const engine::Rect buttons[] = {rig::InkedArea(rig.Find("mcGuiBtnPlayer1")),
                                    rig::InkedArea(rig.Find("mcGuiBtnPause"))};
    float foot = shape.y, top = 0;
    for (const auto& [what, area] : areas) {
        EXPECT_TRUE(area.x >= 0 && area.xMax() <= shape.x && area.y >= 0 && area.yMax() <= shape.y)
            << what << " at " << ScreenRig::Describe(area) << " is cut off by the screen's edge";
        for (const engine::Rect& button : buttons)
            EXPECT_FALSE(area.Overlaps(button)) << what << " at " << ScreenRig::Describe(area)
                                                << " lies under the button at " << ScreenRig::Describe(button);
        foot = std::min(foot, area.y);
        top = std::max(top, area.yMax());
    }
    EXPECT_GE(top - foot, band.share * shape.y) << "the play stands " << top - foot << " of " << shape.y << " pixels";
    if (band.noBareBand) ExpectNoTallBareBand(rig);
    if (band.midway) {
        constexpr float kMostAskew = 1 / 8.f;  // of the height, between the gaps above and below the play
        // Under the clock, or where the HUD has none, as the pizza's, under the players' scores.
        const std::vector<engine::Ref<engine::SceneObject>> clocks = rig.FindAll("mcGuiHudTimer");
        const float above = rig::InkedArea(clocks.empty() ? rig.Find("mcGuiColor1") : *clocks.front()).y - top;
        const float below = foot - std::max(buttons[0].yMax(), buttons[1].yMax());
        EXPECT_LE(std::abs(above - below), kMostAskew * shape.y)
            << "the play leaves " << above << " pixels bare under the HUD and " << below << " over the buttons";
    }
    if (!band.fieldToTheTop) return;
    engine::SceneObject& hud = *Hud::instance()->canvas()->gameObject();
    hud.SetActive(false);
    const engine::Camera& camera = *engine::Camera::Main();
    const Tally sky = CountPixels(rig.Pixels(), camera.pixelRect(), engine::Color32::From(camera.backgroundColor));
    EXPECT_EQ(sky.ofColour, 0) << "of " << sky.all << " pixels, the sky shows in " << sky.ofColour;
    hud.SetActive(true);
}

INSTANTIATE_TEST_SUITE_P(
    Tall, UprightBands,
    testing::Combine(
        testing::Values(
            UprightBand{
                0, Global::MINIGAME_TIME_JUMP, "timejump", {"TimeAndJumpWheel/hub"}, 0.33f, true, nullptr, false, true},
            UprightBand{7, Global::MINIGAME_FISHING, "fishing", {"Pond"}, 0.45f, true},
            UprightBand{-4, Global::MINIGAME_PIZZA, "pizza", {"Wheel"}, 0.6f, false, nullptr, true},
            UprightBand{-5, Global::MINIGAME_LIGHTINGGEMSHOP, "gemshop", {"PlatformGenerator"}, 0.38f},
            UprightBand{2, Global::MINIGAME_SHELL, "shell", {"Table"}, 0.33f, false, "Player{}/stand"},
            UprightBand{-8, Global::MINIGAME_DIVE, "dive", {"Shark"}, 0.3f},
            UprightBand{-3, Global::MINIGAME_ZPW, "zpw", {"Rails4"}, 0.6f, true},
            UprightBand{3, Global::MINIGAME_COUNTREACT, "countreact", {"Pond"}, 0.33f},
            UprightBand{-6,
                        Global::MINIGAME_MOONSTRUCK,
                        "moonstruck",
                        {"Lane1", "Lane4", "GiantGem/SM_GiantGem"},
                        0.33f,
                        false,
                        nullptr,
                        false,
                        true},
            UprightBand{6, Global::MINIGAME_CLOSEGAP, "closegates", {"Floor"}, 0.33f},
            UprightBand{4, Global::MINIGAME_BUMPERCUPS, "bumpercups", {"Arena"}, 0.33f, false, nullptr, true},
            UprightBand{8, Global::MINIGAME_BAKERYDASH, "bakerydash", {"Table", "RecipeBook"}, 0.33f, true},
            UprightBand{-2, Global::MINIGAME_ROLLINGBALLS, "rollingballs", {}, 0.1f, false, nullptr, false, true}),
        testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048})),
    NameAndShape<UprightBand>);

/// The shell game's stands stay each player's place once the figures have left them for the table: held upright, the
/// near two stand large before the low camera, and, dark under their rings, they showed as two dark holes in the
/// ground.
struct UprightShellStands : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightShellStands, ShowLightOnceTheirFiguresHaveLeft) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), 2, Global::MINIGAME_SHELL));
    const auto& shell = dynamic_cast<const Shell::ShellMinigame&>(*BaseMinigame::instance());
    for (int step = 0; step < 200 && shell.phase() < Shell::ShellPhases::HideToken; ++step) rig.RunFor(0.1f);
    ASSERT_GE(shell.phase(), Shell::ShellPhases::HideToken) << "the figures never left their stands";
    rig.Screenshot(fmt::format("party-upright-shell-stands-{}x{}", GetParam().x, GetParam().y));
    const engine::Bitmap picture = rig.Pixels();
    // The least brightness, of 255, that a stand's middle shows: a dark one's stood at about a third of it.
    constexpr float kLeastLight = 140;
    for (int player = 1; player <= 4; ++player) {
        const std::optional<engine::Rect> stand = rig::Sight::AreaOf(rig.Find(fmt::format("Player{}/stand", player)));
        ASSERT_TRUE(stand) << "stand " << player << " is not shown";
        const engine::Vec2 middle = stand->center();
        const engine::Color32 colour = picture.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
        const float light = 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b;
        EXPECT_GE(light, kLeastLight) << "stand " << player << " at " << ScreenRig::Describe(*stand) << " shows "
                                      << colour.ToColor().ToHex() << ", of brightness " << light;
    }
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightShellStands, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The pizza: each player's toppings, in the hand and on the pizza, are the colour of that player's flag, which marks
/// where its throws land. The second player's flag was blue and its toppings green, the fourth's red and purple.
TEST(PizzaToppings, AreEachTheColourOfTheirPlayersFlag) {
    rig::Rig rig(QEL::Register, rig::ScreenOf({2340, 1080}));
    ASSERT_TRUE(StartedFreeGameAt(rig, {2340, 1080}, -4, Global::MINIGAME_PIZZA));
    rig.RunFor(0.5f);
    rig.Screenshot("party-pizza-toppings");
    const engine::Bitmap picture = rig.Pixels();
    const auto colourAt = [&](engine::SceneObject& part) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(part);
        EXPECT_TRUE(area) << part.Path() << " is not shown";
        const engine::Vec2 middle = area.value_or(engine::Rect{}).center();
        return picture.GetPixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    };
    std::vector<engine::Color32> flags, toppings;
    for (int player = 1; player <= 4; ++player) {
        const std::string n = std::to_string(player);
        flags.push_back(colourAt(rig.Find("SignPositions/4Players/Sign" + n + "/flag")));
        toppings.push_back(colourAt(rig.Find("TokenP" + n + "(Clone)")));
    }
    // The light falls differently on a topping and on a flag: each topping need only be nearest its own flag in its
    // hue, its channels taken as shares of its brightest.
    const auto hue = [](engine::Color32 colour) {
        const float brightest = std::max({colour.r, colour.g, colour.b, std::uint8_t{1}});
        return engine::Vec3{colour.r / brightest, colour.g / brightest, colour.b / brightest};
    };
    for (std::size_t player = 0; player < 4; ++player) {
        const auto apart = [&](std::size_t flag) { return Distance(hue(toppings[player]), hue(flags[flag])); };
        for (std::size_t other = 0; other < 4; ++other)
            if (other != player)
                EXPECT_LT(apart(player), apart(other))
                    << "player " << player + 1 << "'s topping " << toppings[player].ToColor().ToHex()
                    << " is nearer player " << other + 1 << "'s flag " << flags[other].ToColor().ToHex()
                    << " than its own " << flags[player].ToColor().ToHex();
    }
}

/// The pizza shows its eight slices: each cut runs from the middle to the edge and stands out from the cheese on either
/// side of it, however the screen is held. The cuts lay inside the cheese, and the pizza was one round of cheese, its
/// slices and its turn unseen.
struct PizzaSlices : testing::TestWithParam<engine::Vec2> {};

/// Sideways, the kitchen's floor reaches past the screen's sides up to the players' heads: the sky showed in the upper
/// corners, the floor's far corners standing against it in a V round the players.
struct SidewaysPizza : testing::TestWithParam<engine::Vec2> {};

TEST_P(SidewaysPizza, StandsOnAFloorThatFillsTheScreenBehindThePlayers) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -4, Global::MINIGAME_PIZZA, "pizza-floor"));
    float top = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<engine::Rect> figure = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(figure) << "player " << slot + 1 << " is not shown";
        top = std::max(top, figure->yMax());
    }
    const engine::Bitmap picture = rig.Pixels();
    const int row = std::min(static_cast<int>(top), picture.height() - 1);
    const engine::Color32 sky = picture.GetPixel(0, picture.height() - 1);
    for (const int x : {0, picture.width() - 1}) {
        const engine::Color32 beside = picture.GetPixel(x, row);
        EXPECT_FALSE(rig::bands::Alike(beside, sky))
            << "the sky shows at " << x << "," << row << ", beside the players' heads";
    }
}

INSTANTIATE_TEST_SUITE_P(Wide, SidewaysPizza, testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{2732, 2048}),
                         rig::SizeName);

TEST_P(PizzaSlices, ShowEachCutAgainstTheCheese) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -4, Global::MINIGAME_PIZZA, "pizza-slices"));
    const engine::Bitmap picture = rig.Pixels();
    const auto middleOf = [&](int cut) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find("Wheel/cut" + std::to_string(cut % 8)));
        EXPECT_TRUE(area) << "cut " << cut % 8 << " is out of the camera's sight";
        return area.value_or(engine::Rect{}).center();
    };
    const auto colourAt = [&](engine::Vec2 at) {
        return picture.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The darkest pixel near a point of a cut: a cut seen from afar is a few pixels wide.
    const auto cutAt = [&](engine::Vec2 at) {
        constexpr int kNear = 2;
        engine::Color32 darkest = colourAt(at);
        for (int dy = -kNear; dy <= kNear; ++dy)
            for (int dx = -kNear; dx <= kNear; ++dx) {
                const engine::Color32 c = colourAt(at + engine::Vec2{static_cast<float>(dx), static_cast<float>(dy)});
                if (c.r + c.g + c.b < darkest.r + darkest.g + darkest.b) darkest = c;
            }
        return darkest;
    };
    constexpr float kStandsOut = 1.5f;  // the least contrast of a cut to the cheese beside it
    for (int cut = 0; cut < 8; ++cut) {
        const engine::Vec2 middle = middleOf(cut), centre = (middle + middleOf(cut + 4)) / 2;
        // The cheese halfway to each neighbouring cut, in the slices on either side, against the cut's middle and the
        // point halfway from there to the pizza's centre.
        for (const engine::Vec2 along : {middle, (middle + centre) / 2}) {
            for (const int neighbour : {cut + 1, cut + 7}) {
                const engine::Vec2 cheese = (middle + middleOf(neighbour)) / 2;
                EXPECT_GE(ScreenRig::ContrastOf(cutAt(along), colourAt(cheese)), kStandsOut)
                    << "cut " << cut << " at " << along.x << "," << along.y << " reads "
                    << cutAt(along).ToColor().ToHex() << " on the cheese's " << colourAt(cheese).ToColor().ToHex();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PizzaSlices, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

/// The racers' cars stand large enough for a child to find its own among the four, however the screen is held: sideways
/// each was about 60 pixels long over a screen 1,080 high, a small block of its colour on the oval.
struct RacersCars : testing::TestWithParam<engine::Vec2> {};

TEST_P(RacersCars, StandLargeEnoughToTellApart) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -3, Global::MINIGAME_ZPW, "zpw-cars"));
    constexpr float kLeastShare = 0.1f;  // of the screen's shorter side, that a car is long
    const float least = kLeastShare * std::min(GetParam().x, GetParam().y);
    for (int car = 1; car <= 4; ++car) {
        const std::optional<engine::Rect> area = FigureArea(rig.Find("PlayerCar" + std::to_string(car)));
        ASSERT_TRUE(area) << "car " << car << " is not shown";
        EXPECT_GE(std::max(area->width, area->height), least)
            << "car " << car << " stands " << ScreenRig::Describe(*area) << " on the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RacersCars, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

/// In the obstacle course, a door that the child's runner has left behind slides on towards the camera behind the
/// runner, and nothing of it covers the runner: its tall frame and its leaf, raised while the door was open, stood over
/// the runner's figure.
TEST(ObstacleCourseDoors, LeaveTheChildsRunnerInSightOnceItHasPassedThem) {
    rig::Rig rig(QEL::Register, rig::ScreenOf({2340, 1080}));
    ASSERT_TRUE(StartedFreeGameAt(rig, {2340, 1080}, -1, Global::MINIGAME_OBSTACLECOURSE));
    auto* course = dynamic_cast<ObstacleCourse::ObstacleCourseMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(course);
    engine::SceneObject& runner = course->GetPlayer(0)->object();
    std::set<const ObstacleCourse::ObstacleCourseHazard*> passed;
    // The child does not hold the button: its runner runs on through each door that is open when it comes.
    for (int step = 0; step < 300 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        rig.RunFor(0.1f);
        // Not while the runner falls through a gap, out of the picture. Its body only: the stars of a fall or a knock
        // spread round it, and the box round body and stars together took in a post's top below and beside it.
        const std::optional<engine::Rect> figure = FigureArea(runner, Effects::Out);
        if (!figure || figure->y < 0) continue;
        for (const auto& segment : course->GetPlayer(0)->path()->segments()) {
            const engine::Ref<ObstacleCourse::ObstacleCourseHazard> door = segment->m_hazard;
            if (!door || door->type != ObstacleCourse::HazardType::Door) continue;
            // Left behind: past the runner by more than half its length, so that its frame no longer stands beside it.
            constexpr float kBehind = 0.5f;
            if (door->transform().position().x >= runner.transform().position().x - kBehind) continue;
            passed.insert(door.Get());
            for (const auto& renderer : door->object().GetComponentsInChildren<engine::Renderer>()) {
                // A part sunk under the lane's floor, whose top is the ground, is hidden by it.
                if (!renderer->enabled() || !renderer->object().IsActive() || renderer->bounds().max().y <= 0) continue;
                const std::optional<engine::Rect> part = rig::Sight::AreaOf(renderer->object());
                if (!part || !part->Overlaps(*figure)) continue;
                rig.Screenshot("party-obstacle-door-over-the-runner");
                FAIL() << "the door's " << renderer->object().name() << " at " << ScreenRig::Describe(*part)
                       << " covers the child's runner at " << ScreenRig::Describe(*figure) << " after "
                       << 0.1f * static_cast<float>(step + 1) << " s";
            }
        }
    }
    EXPECT_FALSE(passed.empty()) << "the child's runner passed no door";
}

/// Moonstruck's count before the start leaves the giant gem in sight, however the screen is held: the numbers stood
/// over the gem, in the middle of the screen.
struct MoonstruckCountdown : testing::TestWithParam<engine::Vec2> {};

TEST_P(MoonstruckCountdown, LeavesTheGiantGemClearOfEachNumber) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, -6, Global::MINIGAME_MOONSTRUCK));
    for (const char* count : {"count3", "count2", "count1"}) {
        for (int step = 0; step < 1500 && !rig.IsShown(count); ++step) rig.RunFor(0.02f);
        ASSERT_TRUE(rig.IsShown(count)) << count << " never showed";
        rig.RunFor(0.1f);
        rig.Screenshot(fmt::format("party-moonstruck-{}-{}x{}", count, GetParam().x, GetParam().y));
        const std::optional<engine::Rect> number = ScreenRig::PicturesArea(rig.Find(count));
        const std::optional<engine::Rect> gem = FigureArea(rig.Find("SM_GiantGem"));
        ASSERT_TRUE(number && gem) << count;
        EXPECT_FALSE(number->Overlaps(*gem)) << count << " at " << ScreenRig::Describe(*number)
                                             << " stands over the giant gem at " << ScreenRig::Describe(*gem);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MoonstruckCountdown, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

/// The dive held sideways: the swimmers stand large enough to watch, and the shark behind them stays in the picture.
struct SidewaysDive : testing::TestWithParam<engine::Vec2> {};

// The least share of the screen's height that a swimmer stands: sideways they stood small in a wide river.
constexpr float kSwimmerHeightShare = 0.09f;

TEST_P(SidewaysDive, ShowsTheSwimmersLargeAndTheSharkWhole) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -8, Global::MINIGAME_DIVE, "dive"));
    const engine::Vec2 screen = engine::Screen::Size();
    const engine::Rect whole = engine::Rect::MinMax({}, screen);
    std::vector<engine::Rect> buttons;  // at the foot: the first player's dive and the pause
    for (const char* button : {"mcGuiBtnPlayer1", "mcGuiBtnPause"})
        if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(rig.Find(button)))
            buttons.push_back(*area);
    ASSERT_EQ(buttons.size(), 2u);
    for (int slot = 0; slot < 4; ++slot) {
        const std::optional<engine::Rect> area = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(area) << "swimmer " << slot + 1 << " is not shown";
        EXPECT_GE(area->height, kSwimmerHeightShare * screen.y)
            << "swimmer " << slot + 1 << " stands " << area->height << " of the screen's " << screen.y << " pixels";
        for (const engine::Rect& button : buttons)
            EXPECT_FALSE(area->Overlaps(button))
                << "swimmer " << slot + 1 << " at " << ScreenRig::Describe(*area) << " is under a button at the foot";
    }
    const std::optional<engine::Rect> shark = FigureArea(rig.Find("Shark"));
    ASSERT_TRUE(shark) << "the shark is not shown";
    EXPECT_TRUE(shark->x >= whole.x && shark->xMax() <= whole.xMax() && shark->y >= whole.y &&
                shark->yMax() <= whole.yMax())
        << "the shark at " << ScreenRig::Describe(*shark) << " is cut off by the screen's edge";
}

/// The obstacle course held upright: each half of the screen is tall and narrow, and its runners stand large in it.
struct UprightObstacleCourse : testing::TestWithParam<engine::Vec2> {};

// The least share of the screen's height that a runner stands: upright they stood small in a band across the middle.
constexpr float kRunnerHeightShare = 0.08f;

TEST_P(UprightObstacleCourse, ShowsItsRunnersLargeInTheirHalves) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameShownAt(rig, GetParam(), -1, Global::MINIGAME_OBSTACLECOURSE, "upright-obstacle"));
    const engine::Vec2 screen = engine::Screen::Size();
    for (const int slot : {0, 2}) {  // The rig measures through the first half's camera only.
        const std::optional<engine::Rect> area = FigureArea(*BaseMinigame::instance()->avatarOf(slot));
        ASSERT_TRUE(area) << "runner " << slot + 1 << " is not shown";
        EXPECT_GE(area->height, kRunnerHeightShare * screen.y)
            << "runner " << slot + 1 << " stands " << area->height << " of the screen's " << screen.y << " pixels"
            << " at " << ScreenRig::Describe(*area);
    }
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightObstacleCourse,
                         testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}), rig::SizeName);

INSTANTIATE_TEST_SUITE_P(Shapes, SidewaysDive, testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The bakery dash's recipe shows whole through every round, clear of the HUD's clock, colours and scores at the top
/// of the screen, however the screen is held.
struct BakeryDashRecipe : testing::TestWithParam<engine::Vec2> {};

TEST_P(BakeryDashRecipe, ShowsEachRoundsIngredientsClearOfTheHud) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), 8, Global::MINIGAME_BAKERYDASH));
    const auto& bakery = dynamic_cast<const Bakery::BakeryDashMinigame&>(*BaseMinigame::instance());
    const engine::Vec2 screen = engine::Screen::Size();
    // The ingredients that the recipe book shows.
    const auto recipe = [&] {
        std::vector<engine::Rect> shown;
        for (const engine::Ref<engine::SceneObject>& model : rig.FindAll("Model")) {
            const engine::Ref<engine::Renderer> renderer = model->GetComponent<engine::Renderer>();
            const bool inBook = model->transform().IsInside(rig.Find("RecipeBook").transform());
            if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(*model);
                inBook && model->IsActive() && renderer && renderer->enabled() && area)
                shown.push_back(*area);
        }
        return shown;
    };
    std::vector<std::string> hudNames = {"mcGuiHudTimer"};
    for (int player = 1; player <= 4; ++player) {
        for (const char* kind : {"mcGuiColor", "mcGuiScore"}) hudNames.push_back(kind + std::to_string(player));
    }
    std::set<int> seen;
    for (int step = 0; step < 1200 && MinigamePlays(); ++step) {
        rig.RunFor(0.1f);
        const std::vector<engine::Rect> ingredients = recipe();
        if (ingredients.size() < 2 || !seen.insert(bakery.round()).second) continue;
        rig.Screenshot(fmt::format("party-bakery-recipe-{}-{}x{}", bakery.round() + 1, GetParam().x, GetParam().y));
        for (const engine::Rect& ingredient : ingredients) {
            EXPECT_TRUE(ingredient.x >= 0 && ingredient.y >= 0 && ingredient.xMax() <= screen.x &&
                        ingredient.yMax() <= screen.y)
                << "round " << bakery.round() + 1 << "'s ingredient at " << ScreenRig::Describe(ingredient)
                << " is cut off by the screen's edge";
            for (const std::string& name : hudNames) {
                for (const engine::Ref<engine::SceneObject>& control : rig.FindAll(name)) {
                    const std::optional<engine::Rect> hud = ScreenRig::PicturesArea(*control);
                    EXPECT_FALSE(hud && hud->Overlaps(ingredient))
                        << "round " << bakery.round() + 1 << "'s ingredient at " << ScreenRig::Describe(ingredient)
                        << " lies under " << name << " at " << ScreenRig::Describe(*hud);
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), 5U) << "rounds whose recipe showed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BakeryDashRecipe,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The gems that a player wins with a cake or a catch stand whole over it, however near its side of the screen the
/// player stands: held upright, the right-hand baker's "+1" ran off the right edge.
struct GemsLabels : testing::TestWithParam<engine::Vec2> {};

TEST_P(GemsLabels, StandWholeOnTheScreenOverTheBakersAndTheAnglers) {
    const struct {
        int turns, id;
        const char* name;
        void (*show)(MinigameHud&, engine::Vec3 over, int slot);
    } minigames[] = {{8, Global::MINIGAME_BAKERYDASH, "bakery",
                      [](MinigameHud& hud, engine::Vec3 over, int slot) { hud.ShowBalloonScore(over, slot, 1, true); }},
                     {7, Global::MINIGAME_FISHING, "fishing", [](MinigameHud& hud, engine::Vec3 over, int slot) {
                          hud.ShowFishingScore(over, slot, 10, true);
                      }}};
    for (const auto& minigame : minigames) {
        SCOPED_TRACE(minigame.name);
        rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
        ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), minigame.turns, minigame.id));
        BaseMinigame& game = *BaseMinigame::instance();
        ASSERT_TRUE(game.hud());
        // Each player wins gems in turn, over where it stands.
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_TRUE(game.avatarOf(slot));
            minigame.show(*game.hud(), game.avatarOf(slot)->transform().position(), slot);
        }
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("party-{}-gems-{}x{}", minigame.name, GetParam().x, GetParam().y));
        const engine::Rect screen = engine::Rect::MinMax({0, 0}, engine::Screen::Size());
        int seen = 0;
        for (const engine::Ref<engine::SceneObject>& label : rig.FindAll("bubble")) {
            const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*label);
            if (!area || area->width <= 0) continue;
            ++seen;
            EXPECT_TRUE(area->x >= screen.x && area->xMax() <= screen.xMax() && area->y >= screen.y &&
                        area->yMax() <= screen.yMax())
                << "a label of gems at " << ScreenRig::Describe(*area) << " runs off the screen";
            // A minigame's label shows its gems without the board's gem picture: its words stood left of the middle,
            // where the picture leaves them room.
            const engine::Ref<engine::Transform> words = label->transform().parent()->Find("mcGuiTextGems");
            ASSERT_TRUE(words);
            const engine::Rect inked = rig::InkedArea(words->object());
            constexpr float kOffTheMiddle = 0.06f;  // of the bubble's width
            EXPECT_LT(std::abs(inked.center().x - area->center().x), kOffTheMiddle * area->width)
                << "the words at " << ScreenRig::Describe(inked) << " stand off the middle of their bubble at "
                << ScreenRig::Describe(*area);
        }
        EXPECT_GE(seen, 4) << "labels of gems shown";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, GemsLabels, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

/// Each player's button shows its minigame's thing boldly on its colour: the fishing rod and the racing car, thin
/// emoji, stood faint on the blue button, the fish as blue as the button.
TEST(PartyPlay, PlayerButtonsShowTheirThingBoldlyOnTheirColour) {
    const struct {
        int turns, id;
        const char* name;
    } minigames[] = {{7, Global::MINIGAME_FISHING, "fishing"}, {-3, Global::MINIGAME_ZPW, "racers"}};
    for (const auto& minigame : minigames) {
        SCOPED_TRACE(minigame.name);
        rig::Rig rig(QEL::Register);
        ASSERT_TRUE(StartedFreeGameAt(rig, {1280, 720}, minigame.turns, minigame.id));
        int buttons = 0;
        ScreenRig::ForEachShownPicture(rig.Find("mcGuiBtnPlayer1"), [&](engine::SceneObject&, engine::Image& image) {
            if (!image.activeSprite()->texture) return;
            ++buttons;
            constexpr float kInset = 0.1f;  // of the face, inside its rounded corner
            const auto [painted, bold] =
                ScreenRig::CountMarkedPixels(image, kInset, [](engine::Color32 pixel, engine::Color32 face) {
                    constexpr float kBold = 1.8f;  // the least contrast of a pixel of the thing to the face
                    return ScreenRig::ContrastOf(pixel, face) >= kBold;
                });
            constexpr float kLeastBold = 0.06f;  // of the face
            EXPECT_GE(float(bold), float(painted) * kLeastBold)
                << "the button shows its thing boldly in " << bold << " of its " << painted << " pixels";
        });
        EXPECT_GT(buttons, 0) << "the first player's button shows no picture";
    }
}

/// Held upright, the screen is taller than a minigame's play: the HUD's clock, the count to catch and each player's
/// colour, score, hearts, balloons and way to the goal stand in the band above it or below it, where nothing of the
/// play lies behind them, and the ground runs off the foot of the picture, with no sky under it.
struct UprightMinigames : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightMinigames, KeepTheHudOffThePlayAndTheGroundUnderIt) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    LookAtEachMinigameOnceItStarts(rig, [&](const FreeMinigame& minigame) {
        // The count to catch comes with the first round's banner, and stays once the banner has gone.
        if (minigame.id == Global::MINIGAME_COUNTREACT) {
            rig.RunUntilShown("mcGuiScreensBg1", kPatience);
            rig.RunFor(3);
        }
        // Each balloon as large as it grows, just before it bursts.
        if (minigame.id == Global::MINIGAME_BALLOONEXPLOSION) {
            const float largest = engine::FindComponent<Balloon::BalloonExplosionParams>()->scaleMax;
            for (const engine::Ref<engine::SceneObject>& balloon : rig.FindAll("BalloonContainer"))
                balloon->transform().SetLocalScale(engine::Vec3::One * largest);
        }
        std::vector<std::string> aboveThePlay = {"mcGuiHudTimer", "mcGuiMinimap1", "mcGuiScreensBg1"};
        for (int player = 1; player <= 4; ++player) {
            const std::string n = std::to_string(player);
            for (const char* kind : {"mcGuiColor", "mcGuiScore", "mcGuiHearts", "mcGuiMinimapP", "mcGuiContBallonP"})
                aboveThePlay.push_back(kind + n);
            aboveThePlay.push_back("mcGuiScore" + n + "S");
        }
        std::vector<std::pair<std::string, engine::Rect>> overPlay;
        for (const std::string& name : aboveThePlay) {
            for (const engine::Ref<engine::SceneObject>& control : rig.FindAll(name)) {
                if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*control))
                    overPlay.emplace_back(name, *area);
            }
        }
        rig.Screenshot(fmt::format("party-upright-{}-{}x{}", minigame.name, GetParam().x, GetParam().y));
        engine::SceneObject& hud = *Hud::instance()->canvas()->gameObject();
        hud.SetActive(false);
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Color32 sky = engine::Color32::From(camera.backgroundColor);
        const engine::Rect picture = camera.pixelRect();
        constexpr float kFootShare = 0.5f;
        // Pictures read from the bottom up.
        const engine::Rect foot{picture.x, picture.y, picture.width, picture.height * kFootShare};
        const engine::Bitmap whole = rig.Pixels();
        EXPECT_EQ(CountPixels(whole, foot, sky).ofColour, 0)
            << "sky shows under the ground, in the lower half " << ScreenRig::Describe(foot);
        // Without the ground, whatever shows is play.
        const engine::Ref<engine::SceneObject> ground = engine::SceneObject::Find("Ground");
        const engine::Ref<engine::Renderer> soil = ground ? ground->GetComponent<engine::Renderer>() : nullptr;
        if (soil) soil->SetEnabled(false);
        const engine::Bitmap play = rig.Pixels();
        // The clock reads clear of the players' colours, scores and balloons beside it.
        for (const auto& [clock, at] : overPlay) {
            if (clock != "mcGuiHudTimer") continue;
            for (const auto& [name, area] : overPlay) {
                const bool beside = name.starts_with("mcGuiColor") || name.starts_with("mcGuiScore") ||
                                    name.starts_with("mcGuiContBallonP");
                EXPECT_FALSE(beside && at.Overlaps(area)) << "the clock at " << ScreenRig::Describe(at) << " meets "
                                                          << name << " at " << ScreenRig::Describe(area);
            }
        }
        for (const auto& [name, area] : overPlay) {
            const Tally behind = CountPixels(play, area, sky);
            EXPECT_EQ(behind.ofColour, behind.all)
                << "the play shows behind " << name << " at " << ScreenRig::Describe(area);
        }
        if (soil) soil->SetEnabled(true);
        hud.SetActive(true);
    });
}

INSTANTIATE_TEST_SUITE_P(Tall, UprightMinigames, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The shell game's table shows plain, however the screen is held: its top clear of the ground that it stands on, its
/// shells out of the picture while they wait above it, and they and the players' arrows whole on the screen through a
/// round's shuffling and picks, and the arrows clear of the players' colours and scores along the top and of the timer
/// below them: sideways on a phone, those over the far shells stood over them. The arrows stand large enough to follow:
/// held upright, where the table and its players span the width, they stood about half as large as sideways.
struct ShellTable : testing::TestWithParam<engine::Vec2> {};

// The least share of the screen's shorter side that a player's arrow spans.
constexpr float kShellArrowShare = 0.055f;

TEST_P(ShellTable, ShowsItsTopAndItsShellsAndArrowsWholeThroughARound) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_TRUE(StartedFreeGameAt(rig, GetParam(), 2, Global::MINIGAME_SHELL));
    // Before the first token comes, the middle of the table's top shows none of the ground in front of the table.
    engine::SceneObject& hud = *Hud::instance()->canvas()->gameObject();
    hud.SetActive(false);
    const engine::Bitmap picture = rig.Pixels();
    hud.SetActive(true);
    const engine::Vec3 front = engine::Camera::Main()->WorldToScreenPoint({0, 0, -4});
    const engine::Color32 ground = picture.GetPixel(static_cast<int>(front.x), static_cast<int>(front.y));
    const std::optional<engine::Rect> table = rig::Sight::AreaOf(rig.Find("Table"));
    ASSERT_TRUE(table);
    const engine::Rect middle{table->x + table->width / 4, table->y + table->height / 4, table->width / 2,
                              table->height / 2};
    EXPECT_EQ(CountPixels(picture, middle, ground).ofColour, 0)
        << "the ground shows through the table's top at " << ScreenRig::Describe(middle);

    const auto& shell = dynamic_cast<const Shell::ShellMinigame&>(*BaseMinigame::instance());
    const engine::Vec2 screen = engine::Screen::Size();
    const std::vector<std::string> shells = {"ShellElement_0", "ShellElement_1", "ShellElement_2", "ShellElement_3"};
    // The shells wait high above the table, out of the picture.
    for (const engine::Rect& part : ScreenRig::ModelAreas(rig, shells))
        EXPECT_FALSE(part.Overlaps(engine::Rect{0, 0, screen.x, screen.y}))
            << "a shell waiting above the table shows at " << ScreenRig::Describe(part);
    // The players' colours and scores along the top, and the timer below them, which the arrows over the far shells
    // must stay below.
    const auto hudAbove = [&] {
        std::vector<std::string> names = {"mcGuiHudTimer"};
        for (int player = 1; player <= 4; ++player) {
            for (const char* kind : {"mcGuiColor", "mcGuiScore"}) names.push_back(kind + std::to_string(player));
        }
        std::vector<std::pair<std::string, engine::Rect>> above;
        for (const std::string& name : names) {
            for (const engine::Ref<engine::SceneObject>& control : rig.FindAll(name)) {
                if (const std::optional<engine::Rect> area = ScreenRig::PicturesArea(*control))
                    above.emplace_back(name, *area);
            }
        }
        return above;
    };
    int looks = 0, cuts = 0, arrows = 0, covers = 0, sunk = 0;
    bool shot = false;
    const float leastArrow = kShellArrowShare * std::min(screen.x, screen.y);
    std::optional<engine::Rect> smallest;
    for (int step = 0; step < 900 && shell.round() == 0 && shell.phase() < Shell::ShellPhases::ShowResult; ++step) {
        rig.RunFor(0.1f);
        if (shell.phase() < Shell::ShellPhases::SetPositions) continue;
        ++looks;
        if (!shot && shell.phase() == Shell::ShellPhases::WaitingPick) {
            rig.Screenshot(fmt::format("party-shell-picks-{}x{}", GetParam().x, GetParam().y));
            shot = true;
        }
        std::vector<std::string> pieces = shells;
        pieces.push_back("ArrowPivot");
        const std::vector<engine::Rect> parts = ScreenRig::ModelAreas(rig, pieces);
        for (const engine::Rect& part : parts) {
            const bool whole = part.x >= 0 && part.y >= 0 && part.xMax() <= screen.x && part.yMax() <= screen.y;
            if (!whole && cuts++ == 0)
                ADD_FAILURE() << "a shell or an arrow at " << ScreenRig::Describe(part)
                              << " is cut off by the screen's edge, in phase " << static_cast<int>(shell.phase());
        }
        const std::vector<std::pair<std::string, engine::Rect>> above = hudAbove();
        for (const engine::Rect& arrow : ScreenRig::ModelAreas(rig, {"ArrowPivot"})) {
            ++arrows;
            for (const auto& [name, area] : above) {
                if (arrow.Overlaps(area) && covers++ == 0)
                    ADD_FAILURE() << "an arrow at " << ScreenRig::Describe(arrow) << " stands over " << name << " at "
                                  << ScreenRig::Describe(area) << ", in phase " << static_cast<int>(shell.phase());
            }
            if (!smallest || arrow.width < smallest->width) smallest = arrow;
        }
        // The child's own arrow, the lowest, stood half inside the top of its shell: while the players pick, every
        // arrow's tip stands above the shells' tops.
        if (shell.phase() == Shell::ShellPhases::WaitingPick) {
            float shellsTop = std::numeric_limits<float>::lowest();
            for (const std::string& name : shells) {
                for (const engine::Ref<engine::SceneObject>& piece : rig.FindAll(name)) {
                    for (const engine::Ref<engine::Renderer>& part : piece->GetComponentsInChildren<engine::Renderer>())
                        if (part->enabled()) shellsTop = std::max(shellsTop, part->bounds().max().y);
                }
            }
            for (const engine::Ref<engine::SceneObject>& pivot : rig.FindAll("ArrowPivot")) {
                for (const engine::Ref<engine::MeshRenderer>& cone :
                     pivot->GetComponentsInChildren<engine::MeshRenderer>()) {
                    const float tip = cone->bounds().min().y;
                    if (cone->enabled() && tip < shellsTop && sunk++ == 0)
                        ADD_FAILURE() << "the arrow " << cone->object().transform().parent()->object().name()
                                      << " reaches down to " << tip << ", inside the shells' tops at " << shellsTop;
                }
            }
        }
    }
    EXPECT_GT(looks, 10);
    EXPECT_EQ(sunk, 0) << "times that an arrow stood inside the shells' tops";
    EXPECT_EQ(cuts, 0) << "times that a shell or an arrow was cut off";
    EXPECT_EQ(covers, 0) << "times that an arrow stood over a player's colour or score or the timer";
    ASSERT_GT(arrows, 0) << "no arrow was shown";
    EXPECT_GE(smallest->width, leastArrow) << "an arrow at " << ScreenRig::Describe(*smallest) << " spans "
                                           << smallest->width << " pixels, less than " << leastArrow;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellTable,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340},
                                         engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// At a phone's, an upright phone's and a tablet's shape.
struct Menus : testing::TestWithParam<engine::Vec2> {};

TEST_P(Menus, TheTitleTheChoiceOfGameAndTheSetUpFillTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    const std::string size = rig::SizeName({GetParam(), 0});
    rig.Launch("party");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(2);
    rig.Screenshot("party-title-" + size);
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnSound", "mcGuiBtnPlay", "mcGuiBtnReset"}, {"mcGuiLogo"});
    ScreenRig::OpenSetUpFromTitle(rig, 2);
    rig.Screenshot("party-free-" + size);
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnBack", "mcGuiBtnCheck"},
                                  {"mcGuiTextTitle", "mcGuiBtnScrollLeft", "mcGuiBtnScrollRight"});
    // The ring's arrows stand clear of the tiles beside its front one.
    const std::vector<engine::Rect> arrows = ScreenRig::DrawnAreas(rig, {"mcGuiBtnScrollLeft", "mcGuiBtnScrollRight"});
    ASSERT_EQ(arrows.size(), 2u);
    // ... and off the screen's sides: on a tablet they touched them.
    const float side = engine::Screen::Size().x * 0.01f;
    for (const engine::Rect& arrow : arrows)
        EXPECT_TRUE(arrow.x >= side && arrow.xMax() <= engine::Screen::Size().x - side)
            << "arrow " << ScreenRig::Describe(arrow) << " touches the screen's side";
    int tiles = 0;
    constexpr float kSeenPixels = 8;  // The tiles at the back of the ring shrink to nothing.
    for (const engine::Ref<engine::SceneObject>& slot : rig.FindAll("mcGuiBase")) {
        const std::optional<engine::Rect> tile = ScreenRig::PicturesArea(*slot);
        if (!tile || tile->width < kSeenPixels) continue;
        ++tiles;
        for (const engine::Rect& arrow : arrows)
            EXPECT_FALSE(arrow.Overlaps(*tile))
                << "arrow " << ScreenRig::Describe(arrow) << " on tile " << ScreenRig::Describe(*tile);
    }
    EXPECT_GE(tiles, 3);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Menus,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// Every minigame that the content offers has its name and its help text, for the roulette, the ring and the tutorial.
TEST(PartyPlay, NamesAndExplainsEveryMinigameOnOffer) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    RunUntilScreen(rig, GuiManager::SC_MAIN_MENU);
    const std::vector<int> ids = Settings::gameData().GetAvailableMinigameIds();
    EXPECT_EQ(ids.size(), 17u);
    for (const int id : ids) {
        for (const std::string& text :
             {"STR_REP_METAMAP_LEVEL_" + std::to_string(id), "STR_REP_TUTORIALS_INFO_" + std::to_string(id)})
            EXPECT_TRUE(Pavo::SApplication::strings().Find(text)) << text;
    }
}

TEST(PartyPlay, PlaysARushOfTwoMinigamesThroughItsRouletteToTheWinner) {
    rig::Rig rig(QEL::Register);
    StartRush(rig);
    for (int round = 1; round <= 2; ++round) {
        RunUntilScreen(rig, GuiManager::SC_RANDOM_GAME);
        if (round == 1) {
            rig.RunFor(3.5f);
            rig.Screenshot("party-rush-roulette");
        }
        RunUntilScreen(rig, GuiManager::SC_GAME);
        PlayMinigame(rig);
        rig.RunUntilShown("mcGuiBtnCheck", kPatience);
        rig.Tap("mcGuiBtnCheck");
    }
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnHome"); ++step) {
        if (rig.IsShown("mcGuiBtnCheck")) rig.Tap("mcGuiBtnCheck");
        rig.RunFor(0.1f);
    }
    ASSERT_TRUE(GamePopup<GuiPopupWinner>());
    for (const char* event : {"qel_Mode_Rush", "qel_Mode_1Player", "qel_Character_Oriel"})
        EXPECT_THAT(rig.host.events, Contains(event));
    EXPECT_THAT(rig.host.events, testing::Not(Contains("qel_PartyRounds_2")));
    rig.Tap("mcGuiBtnHome");
    RunUntilScreen(rig, GuiManager::SC_MAIN_MENU);
}

/// What the results popup's rows do in one frame.
struct RowsFrame {
    float ms;
    int phase;
    std::array<bool, 4> playing, entering;  ///< The row's clip runs; it runs before its exit frame.
    std::array<bool, 4> badgePlaying, counting;
    std::array<float, 4> scale;
    bool checkShown;
    std::array<bool, 4> sparkling{};  ///< The row's gem burst has particles out.
    std::array<float, 4> burstHeight{},
        rowY{};  ///< The screen pixels that the burst's particles span; the row's middle.
};

/// The first frame from `from` on in which `is` holds for a row, or -1.
int FirstFrame(const std::vector<RowsFrame>& frames, std::size_t from,
               const std::function<bool(const RowsFrame&)>& is) {
    for (std::size_t f = from; f < frames.size(); ++f)
        if (is(frames[f])) return static_cast<int>(f);
    return -1;
}

TEST(PartyPlay, TheResultsRowsEnterCountAndLeaveOneByOneAndTheStandingsBounceTheirCrowns) {
    rig::Rig rig(QEL::Register);
    const engine::Ref<GuiPopupMinigameEnd> popup = PlayARushsFirstMinigame(rig);
    ASSERT_TRUE(popup);

    // Frame by frame until the check shows, and 800 ms more for the crowns' bounce.
    std::vector<RowsFrame> frames;
    constexpr float kFrameMs = 1000.f / 60;
    int afterCheck = 0;
    bool shotMidway = false, shotLeaving = false;
    int enteringFrames = 0;
    for (int step = 0; step < 1200 && afterCheck < 60 && popup; ++step) {
        RowsFrame frame{static_cast<float>(step) * kFrameMs, popup->phase(), {}, {}, {}, {}, {}, false};
        for (int r = 1; r <= 4; ++r) {
            const auto at = static_cast<std::size_t>(r - 1);
            const engine::Ref<ScoreContainter> row = popup->row(r);
            if (!row || !row->clip()) continue;
            frame.playing.at(at) = !row->clip()->stop();
            frame.entering.at(at) =
                frame.playing.at(at) && row->clip()->currentFrame() + 1 < ScoreContainter::kExitFrame;
            if (const engine::Ref<PlusContainer> badge = row->badge()) {
                frame.badgePlaying.at(at) = badge->clip() && !badge->clip()->stop();
                frame.counting.at(at) = badge->counting();
            }
            frame.scale.at(at) = row->canvas()->scaleX();
            if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(*row->canvas()->gameObject()))
                frame.rowY.at(at) = area->center().y;
            for (const engine::Ref<engine::ParticleSystem>& burst :
                 row->canvas()->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()) {
                if (burst->particleCount() == 0) continue;
                frame.sparkling.at(at) = true;
                if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(burst->object()))
                    frame.burstHeight.at(at) = std::max(frame.burstHeight.at(at), area->height);
            }
        }
        frame.checkShown = rig.IsShown("mcGuiBtnCheck");
        if (frame.checkShown) ++afterCheck;
        frames.push_back(frame);
        if (!shotMidway && popup->phase() == 1 && frame.counting.at(1)) {
            rig.Screenshot("party-results-counting");
            shotMidway = true;
        }
        if (frame.entering.at(2) && ++enteringFrames == 6) rig.Screenshot("party-results-entering");
        if (!shotLeaving && popup->phase() == 2 && frame.playing.at(1) && !frame.entering.at(1)) {
            rig.Screenshot("party-results-leaving");
            shotLeaving = true;
        }
        rig.RunFor(kFrameMs / 1000);
    }
    rig.Screenshot("party-results-standings");
    ASSERT_FALSE(frames.empty());
    ASSERT_TRUE(frames.back().checkShown) << "the check never showed";

    // Entry: row 1 plays at once, and each next row starts only once the one above has stopped.
    const RowsFrame& first = frames.front();
    EXPECT_TRUE(first.playing[0]);
    EXPECT_FALSE(first.playing[1] || first.playing[2] || first.playing[3]);
    std::array<int, 4> entered{}, badged{}, counted{}, left{};
    for (std::size_t r = 0; r < 4; ++r) {
        entered[r] = FirstFrame(frames, 0, [r](const RowsFrame& f) { return f.entering[r]; });
        badged[r] = FirstFrame(frames, 0, [r](const RowsFrame& f) { return f.badgePlaying[r]; });
        counted[r] = FirstFrame(frames, 0, [r](const RowsFrame& f) { return f.counting[r]; });
        left[r] =
            FirstFrame(frames, 0, [r](const RowsFrame& f) { return f.phase == 2 && f.playing[r] && !f.entering[r]; });
        ASSERT_GE(entered[r], 0) << "row " << r + 1;
        ASSERT_GE(badged[r], 0) << "row " << r + 1;
        ASSERT_GE(counted[r], 0) << "row " << r + 1;
        ASSERT_GE(left[r], 0) << "row " << r + 1;
    }
    for (std::size_t r = 1; r < 4; ++r) {
        EXPECT_FALSE(frames.at(static_cast<std::size_t>(entered[r])).playing[r - 1])
            << "row " << r + 1 << " entered early";
        EXPECT_TRUE(frames.at(static_cast<std::size_t>(entered[r] - 1)).playing[r - 1])
            << "row " << r + 1 << " entered late";
        EXPECT_GT(badged[r], badged[r - 1]);
        EXPECT_GT(counted[r], counted[r - 1]);
        EXPECT_GT(left[r], left[r - 1]);
        // One at a time: no two badges enter, count or rows leave together.
        for (const RowsFrame& f : frames) {
            EXPECT_FALSE(f.badgePlaying[r] && f.badgePlaying[r - 1]);
            EXPECT_FALSE(f.counting[r] && f.counting[r - 1]);
        }
    }
    // Badges enter after the last row has; they stand still until 2 s after the rows were made, so the first count,
    // which waits for the last badge, comes after that.
    EXPECT_GT(badged[0], entered[3]);
    EXPECT_GT(counted[0], badged[3]);
    EXPECT_GE(frames.at(static_cast<std::size_t>(counted[0])).ms, 2000);
    // A row's gem burst waits for the end of its count: it once went off as the row was made, over the gems.
    for (std::size_t r = 0; r < 4; ++r) {
        const int sparkled = FirstFrame(frames, 0, [r](const RowsFrame& f) { return f.sparkling[r]; });
        const int countEnds = FirstFrame(frames, static_cast<std::size_t>(counted[r]),
                                         [r](const RowsFrame& f) { return !f.counting[r]; });
        EXPECT_GE(sparkled, countEnds) << "row " << r + 1 << " sparkled at frame " << sparkled;
    }
    // Each burst keeps to its own row, clear of the gems of the rows above and below it: its stars once spilled over
    // them.
    const RowsFrame& atRest = frames.at(static_cast<std::size_t>(counted[3]));
    const float rowsApart = std::abs(atRest.rowY[0] - atRest.rowY[1]);
    ASSERT_GT(rowsApart, 0);
    for (std::size_t r = 0; r < 4; ++r) {
        float widest = 0;
        for (const RowsFrame& f : frames) widest = std::max(widest, f.burstHeight[r]);
        EXPECT_GT(widest, 0) << "row " << r + 1 << " never sparkled";
        EXPECT_LT(widest, rowsApart) << "row " << r + 1 << "'s burst spans " << widest << " pixels, and the rows stand "
                                     << rowsApart << " apart";
    }
    // The exits wait 1000 ms after the last count.
    const int countsDone = FirstFrame(frames, 0, [](const RowsFrame& f) { return f.phase == 2; });
    ASSERT_GE(countsDone, 0);
    EXPECT_NEAR(frames.at(static_cast<std::size_t>(left[0])).ms - frames.at(static_cast<std::size_t>(countsDone)).ms,
                1000, 2 * kFrameMs);

    // Standings: rows enter again one by one, then every row bounces 1 -> 1.05 -> 0.8 -> 1, and the check shows.
    const int standings = FirstFrame(frames, 0, [](const RowsFrame& f) { return f.phase == 3; });
    ASSERT_GE(standings, 0);
    EXPECT_GT(standings, left[3]);
    const int bounce =
        FirstFrame(frames, static_cast<std::size_t>(standings), [](const RowsFrame& f) { return f.scale[0] > 1.001f; });
    ASSERT_GE(bounce, 0) << "no crown bounce";
    float highest = 1, lowest = 1;
    for (std::size_t f = static_cast<std::size_t>(bounce); f < frames.size(); ++f) {
        highest = std::max(highest, frames[f].scale[0]);
        lowest = std::min(lowest, frames[f].scale[0]);
    }
    EXPECT_NEAR(highest, 1.05f, 0.01f);
    EXPECT_NEAR(lowest, 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(frames.back().scale[0], 1);
    // The check shows 100 ms after the last standings row has stopped, which starts the bounce.
    const int settled = FirstFrame(frames, static_cast<std::size_t>(standings), [](const RowsFrame& f) {
        return std::ranges::none_of(f.playing, [](bool playing) { return playing; });
    });
    ASSERT_GE(settled, 0);
    EXPECT_LE(settled, bounce);
    const int check = FirstFrame(frames, 0, [](const RowsFrame& f) { return f.checkShown; });
    EXPECT_NEAR(frames.at(static_cast<std::size_t>(check)).ms - frames.at(static_cast<std::size_t>(settled)).ms, 100,
                2 * kFrameMs);
}

TEST(PartyPlay, PlaysARushOfFiveRoundsThroughTheRouletteWithADifferentMinigameEachRound) {
    rig::Rig rig(QEL::Register);
    OpenSetUp(rig, 3);
    // The rounds' ring holds 2, 3, 4 and 5: three turns bring 5 to the front.
    for (int turn = 0; turn < 3; ++turn) {
        rig.Tap("mcGuiBtnScrollRight");
        rig.RunFor(0.8f);
    }
    ASSERT_EQ(Global::Shared().turnsSelected, 5);
    ScreenRig::ChooseCharacter(rig, 2);
    ScreenRig::TapReady(rig);
    std::set<int> played;
    for (int round = 1; round <= 5; ++round) {
        RunUntilScreen(rig, GuiManager::SC_RANDOM_GAME);
        RunUntilScreen(rig, GuiManager::SC_GAME);
        EXPECT_TRUE(played.insert(Global::Shared().minigameId).second)
            << "minigame " << Global::Shared().minigameId << " drawn twice";
        PlayMinigame(rig);
        rig.RunUntilShown("mcGuiBtnCheck", kPatience);
        rig.Tap("mcGuiBtnCheck");
    }
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnHome"); ++step) {
        if (rig.IsShown("mcGuiBtnCheck")) rig.Tap("mcGuiBtnCheck");
        rig.RunFor(0.1f);
    }
    ASSERT_TRUE(GamePopup<GuiPopupWinner>());
    EXPECT_EQ(played.size(), 5u);
}

TEST(PartyPlay, PlaysTheBalloonsInFreeModeByHoldingToTheirResults) {
    rig::Rig rig(QEL::Register);
    ChooseFreeModeCharacter(rig, 1);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    EXPECT_EQ(Global::Shared().minigameId, Global::MINIGAME_BALLOONEXPLOSION);
    PlayMinigame(rig);
    rig.RunUntilShown("mcGuiBtnHome", kPatience);
    rig.Screenshot("party-balloon-results");
    EXPECT_THAT(rig.host.events, Contains("qel_Minigame_Balloon"));
    // The human held each balloon for about a second, so each scored without bursting.
    const BaseMinigame* balloons = BaseMinigame::instance();
    ASSERT_TRUE(balloons && balloons->stats);
    EXPECT_GT(balloons->stats->at(0), 0);
    // The HUD marks each of the human's three balloons as let go.
    const engine::Ref<Hud> hud = Hud::instance();
    ASSERT_TRUE(hud && hud->BalloonContainer(0));
    for (int balloon = 1; balloon <= 3; ++balloon)
        EXPECT_EQ(
            hud->BalloonContainer(0)->GetControl("mcGuiBalloon" + std::to_string(balloon))->clip()->currentFrame(), 1)
            << "balloon " << balloon;
}

/// The frame at which the HUD's timer stands, from 0 (all the time left) to its last (none).
int TimerFrame() { return Hud::instance()->GetControl("mcGuiHudTimer")->clip()->currentFrame(); }
int TimerEnd() { return Hud::instance()->GetControl("mcGuiHudTimer")->clip()->totalFrames() - 1; }

/// Pauses the minigame by its button, expects `look` to read the same after `seconds` of the pause, and resumes it.
/// Gives back what `look` read in the pause, for the caller to see the game go on from there.
template <class Look>
auto ExpectPauseHolds(rig::Rig& rig, const Look& look, float seconds = 1) {
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    const auto held = look();
    rig.RunFor(seconds);
    EXPECT_EQ(look(), held);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilHidden("mcGuiBtnResume", kPatience);
    return held;
}

/// Runs until `done` holds, a `step` of seconds at a time (a tenth by default), for at most a minute.
template <class Done>
bool RunUntil(rig::Rig& rig, Done done, float step = 0.1f) {
    for (float played = 0; played < 60 && !done(); played += step) rig.RunFor(step);
    return done();
}

/// What a pause must hold in any minigame of a party: where each player stands on the ground and the counts that the
/// HUD shows. How high a figure stands is its animation's, which plays on the engine's clock.
std::vector<std::string> PlayersAndCounts(rig::Rig& rig) {
    std::vector<std::string> seen;
    const BaseMinigame* game = BaseMinigame::instance();
    for (int slot = 0; game && slot < 4; ++slot) {
        if (const engine::Ref<engine::SceneObject> avatar = game->avatarOf(slot)) {
            const engine::Vec3 at = avatar->transform().position();
            seen.push_back("player " + std::to_string(slot + 1) + " at " + std::to_string(at.x) + ", " +
                           std::to_string(at.z));
        }
        for (const std::string count : {"mcGuiScore", "mcGuiPlace"}) {
            const std::string name = count + std::to_string(slot + 1);
            if (rig.IsShown(name)) seen.push_back(name + " reads " + rig.TextOf(name));
        }
    }
    return seen;
}

/// A party's minigame, drawn by the roulette alone, and how long it is played before the pause; or the moment to
/// pause it at, where the bots are about to act.
struct PausedMinigame {
    int id;
    float playedSeconds;
    bool (*pauseNow)() = nullptr;
};

/// Fishing's rods bite: each bot taps a moment from now, within the time that the pause's panel takes to open.
bool FishingBites() {
    const auto* fishing = dynamic_cast<const Fishing::FishingMinigame*>(BaseMinigame::instance());
    return fishing && fishing->phase() == Fishing::FishingPhase::Bite;
}

class PausedInAParty : public testing::TestWithParam<PausedMinigame> {};

/// The pause holds the bots with the rest of the game: nobody moves and no count changes while it is open, however
/// long the child leaves it, and the game goes on after it.
TEST_P(PausedInAParty, HoldsTheBotsAndEveryCountUntilItCloses) {
    rig::Rig rig(QEL::Register);
    rig.Launch("party");
    ScreenRig::OpenPartySetUpFromTitle(rig);
    ScreenRig::ChooseCharacterAndBoard(rig);
    Global::Shared().minigamesToPlay = std::vector<int>{GetParam().id};
    PlayBoardToMinigame(rig, 2);
    ASSERT_EQ(Global::Shared().minigameId, GetParam().id);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Tap("mcGuiBtnReady1");
    ASSERT_TRUE(RunUntil(rig, MinigamePlays));
    rig.RunFor(GetParam().playedSeconds);
    constexpr float kFrame = 1.f / 60;
    if (GetParam().pauseNow) ASSERT_TRUE(RunUntil(rig, GetParam().pauseNow, kFrame));
    rig.Tap("mcGuiBtnPause");
    // Read as the pause takes hold, not once its panel has opened: a bot that played on would act in between.
    ASSERT_TRUE(BaseMinigame::instance()->IsPaused()) << "the pause's button did not pause the minigame";
    const std::vector<std::string> held = PlayersAndCounts(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    for (int second = 1; second <= 8; ++second) {
        rig.RunFor(1);
        ASSERT_EQ(PlayersAndCounts(rig), held) << "after " << second << " s of the pause";
    }
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilHidden("mcGuiBtnResume", kPatience);
    EXPECT_TRUE(RunUntil(rig, [&] { return PlayersAndCounts(rig) != held; })) << "the game stands after the pause";
}

// The racers and the kayaks are held by their own tests.
INSTANTIATE_TEST_SUITE_P(
    Minigames, PausedInAParty,
    testing::Values(PausedMinigame{Global::MINIGAME_TIME_JUMP, 3}, PausedMinigame{Global::MINIGAME_GEMROULETTE, 3},
                    PausedMinigame{Global::MINIGAME_CLOSEGAP, 3},
                    PausedMinigame{Global::MINIGAME_FISHING, 0, FishingBites}, PausedMinigame{Global::MINIGAME_DIVE, 3},
                    PausedMinigame{Global::MINIGAME_PIZZA, 4}, PausedMinigame{Global::MINIGAME_COUNTREACT, 3},
                    PausedMinigame{Global::MINIGAME_BALLOONEXPLOSION, 3}, PausedMinigame{Global::MINIGAME_SHELL, 3},
                    PausedMinigame{Global::MINIGAME_OBSTACLECOURSE, 3}, PausedMinigame{Global::MINIGAME_BUMPERCUPS, 3},
                    PausedMinigame{Global::MINIGAME_BAKERYDASH, 3}, PausedMinigame{Global::MINIGAME_LIGHTINGGEMSHOP, 3},
                    PausedMinigame{Global::MINIGAME_MOONSTRUCK, 3}, PausedMinigame{Global::MINIGAME_ROLLINGBALLS, 3}),
    [](const testing::TestParamInfo<PausedMinigame>& info) { return "Minigame" + std::to_string(info.param.id); });

/// Each balloon let go is left at its station, which stays upright while the machine turns under it; a burst one
/// leaves its station empty. The station's and the remote's effects run while the button is held.
TEST(PartyPlay, LeavesEachBalloonAtItsUprightStationAndShowsTheStationsEffectsWhileHeld) {
    rig::Rig rig(QEL::Register);
    StartFreeGame(rig, 1, Global::MINIGAME_BALLOONEXPLOSION);
    ASSERT_TRUE(RunUntil(rig, [] { return BaseMinigame::instance() && BaseMinigame::instance()->Started(); }));
    const engine::Ref<engine::SceneObject> machine = engine::SceneObject::Find("MachineP1");
    const engine::Ref<engine::SceneObject> balloon = engine::SceneObject::Find("BalloonP1/BalloonContainer");
    ASSERT_TRUE(machine && balloon);
    const auto station = [&](int k) -> engine::Transform& { return machine->transform().Child(k).Child(0); };
    const auto particles = [](engine::Transform& owner, const char* name) {
        const engine::Ref<engine::SceneObject> fx = owner.object().FindChild(name);
        return fx ? fx->GetComponent<engine::ParticleSystem>() : nullptr;
    };
    const engine::Ref<engine::ParticleSystem> pumping = particles(station(0), "FxBalloonMachine"),
                                              failed = particles(station(1), "FxBalloonFail");
    const engine::Ref<engine::SceneObject> remote = engine::SceneObject::Find("Remote1");
    ASSERT_TRUE(pumping && failed && remote);
    const engine::Ref<engine::ParticleSystem> remoteFx = particles(remote->transform(), "FxRemote");
    ASSERT_TRUE(remoteFx);
    const engine::Quat upright = station(1).rotation();

    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(1);
    EXPECT_TRUE(pumping->IsEmitting());
    EXPECT_TRUE(remoteFx->IsEmitting());
    const engine::Vec3 pumped = balloon->transform().localScale();
    rig.Release();
    rig.RunFor(0.05f);
    EXPECT_FALSE(pumping->IsEmitting());
    EXPECT_FALSE(remoteFx->IsEmitting());
    EXPECT_LT((station(0).Child(0).localScale() - pumped).Length(), 0.05f) << "the first balloon is not kept";
    rig.RunFor(0.5f);
    EXPECT_GT(engine::Angle(machine->transform().rotation(), engine::Quat::Identity), 1.f) << "the machine stands";
    EXPECT_LT(engine::Angle(station(1).rotation(), upright), 0.01f) << "the station turns with the machine";
    rig.RunFor(1);

    // Held to its burst, the second balloon leaves its station empty.
    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(3.2f);
    rig.Release();
    EXPECT_TRUE(failed->IsAlive());
    EXPECT_EQ(station(1).Child(0).localScale(), engine::Vec3::Zero);
}

TEST(PartyPlay, PlaysTheShellGameInFreeModeByTouchToItsResults) {
    using Shell::ShellPhases;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 2, Global::MINIGAME_SHELL));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* shells = dynamic_cast<Shell::ShellMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(shells);
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->phase() == ShellPhases::HideToken; }));
    rig.Screenshot("party-shell-tokens");
    // The characters have left their stands for the table: unseen, but still active, so that their animators keep
    // their state and flags for the end.
    const auto drawnOnStand = [](const BaseMinigame& game, int slot) {
        const engine::Ref<engine::SceneObject> model = game.avatarOf(slot);
        EXPECT_TRUE(model && model->IsActive()) << "slot " << slot;
        int drawn = 0;
        for (const engine::Ref<engine::Renderer>& renderer :
             model ? model->GetComponentsInChildren<engine::Renderer>() : std::vector<engine::Ref<engine::Renderer>>{})
            drawn += renderer->enabled() ? 1 : 0;
        return drawn;
    };
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(drawnOnStand(*shells, slot), 0) << "slot " << slot;

    // A pause in the middle of a swap holds the shells where they are.
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->phase() == ShellPhases::Shuffling; }));
    rig.RunFor(0.15f);
    rig.Screenshot("party-shell-shuffle");
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (int shell = 0; shell < 4; ++shell)
            at.push_back(rig.Find("ShellElement_" + std::to_string(shell)).transform().position());
        return at;
    };
    const std::vector<engine::Vec3> paused = ExpectPauseHolds(rig, where);
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != paused; })) << "the swap should go on after the pause";

    // Two short taps step the arrow to the third shell; a hold confirms it, and a tap after that changes nothing.
    // The picking opens when the find banner has gone.
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->phase() == ShellPhases::StopShuffling; }));
    rig.RunFor(0.5f);
    rig.Screenshot("party-shell-find");
    EXPECT_EQ(shells->phase(), ShellPhases::StopShuffling);
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->PicksOpen(); }));
    // A bot that aims right stops on the shell that hides its token after the swaps, and one that does not, elsewhere.
    for (int bot = 1; bot < 4; ++bot) {
        int own = -1;
        for (int index = 0; index < 4; ++index) {
            engine::SceneObject& shell = rig.Find("ShellElement_" + std::to_string(index));
            if (shell.GetComponent<Shell::ShellElement>()->tokenId == bot)
                own = Shell::TablePositionAt(shell.transform().position().x);
        }
        const Shell::ShellBotPlan& plan = shells->BotPlan(bot);
        EXPECT_EQ(plan.target == own, plan.winner) << "bot " << bot;
        EXPECT_EQ(plan.taps % 4, plan.target) << "bot " << bot;
    }
    const auto arrowX = [&] { return rig.Find("Player1/Pivot/ArrowPivot").transform().position().x; };
    EXPECT_FLOAT_EQ(arrowX(), -3.75f);
    rig.Tap("mcGuiBtnPlayer1");
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_FLOAT_EQ(arrowX(), 1.25f);
    rig.Hold("mcGuiBtnPlayer1", 1.2f);
    EXPECT_TRUE(shells->Confirmed(0));
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_FLOAT_EQ(arrowX(), 1.25f);
    rig.Screenshot("party-shell-pick");
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->phase() == ShellPhases::EvaluatingSelection; }));
    rig.Screenshot("party-shell-reveal");
    // From the second round on a banner gives the round's number.
    ASSERT_TRUE(RunUntil(rig, [&] { return shells->round() == 1; }));
    EXPECT_TRUE(RunUntil(rig, [&] {
        return rig.IsShown("mcGuiTextMinigame") && rig.TextOf("mcGuiTextMinigame") == "Round 2" &&
               rig.TextOf("mcGuiTextMinigameS") == "Round 2";
    }));
    rig.RunFor(0.4f);
    rig.Screenshot("party-shell-round");

    // The later rounds are left to the bots and the pick's time; the first minigame played earns a trophy.
    for (int step = 0; step < 1200 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        CloseTrophy(rig);
        rig.RunFor(0.1f);
    }
    ExpectFreeResults(rig, "Shell", "party-shell-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    for (int slot = 0; slot < 4; ++slot) EXPECT_GT(drawnOnStand(*ended, slot), 0) << "back on its stand: slot " << slot;
    const std::vector<int>& scores = *ended->stats;
    ASSERT_EQ(scores.size(), 4u);
    ExpectTheBestWin(*ended);
    for (const int score : scores) EXPECT_LE(score, 3) << "a point a round at most";
}

TEST(PartyPlay, PlaysCountAndReactInFreeModeByTouchToItsResults) {
    using CountReact::CountReact2Minigame;
    rig::Rig rig(QEL::Register);
    ChooseFreeModeCharacter(rig, 3);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    ASSERT_EQ(Global::Shared().minigameId, Global::MINIGAME_COUNTREACT);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Screenshot("party-countreact-tutorial");
    rig.Tap("mcGuiBtnReady1");
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* frogs = dynamic_cast<CountReact2Minigame*>(BaseMinigame::instance());
    ASSERT_TRUE(frogs);

    // The first round: twelve frogs of the target colour alone, its number and colour on the HUD and in a banner.
    ASSERT_TRUE(RunUntil(rig, [&] { return frogs->GetRound() == 1; }));
    rig.RunFor(0.4f);
    rig.Screenshot("party-countreact-round");
    EXPECT_EQ(rig.TextOf("mcGuiTextMinigame"), "Round 1");
    EXPECT_EQ(rig.TextOf("mcGuiTxtDescription1"), std::to_string(frogs->TargetFrogs()));
    const int target = static_cast<int>(frogs->TargetColor()) + 1;
    EXPECT_EQ(frogs->FrogColours(), std::vector<int>(12, target));

    // A tap in the round's opening is ignored; one at a wrong count scores nothing and goes on.
    rig.Tap("mcGuiBtnPlayer1");
    ASSERT_TRUE(RunUntil(rig, [&] { return !frogs->InTransition() && frogs->FrogsInside() != frogs->TargetFrogs(); }));
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_EQ(frogs->Score(0), 0);
    EXPECT_FALSE(frogs->Holding());
    rig.Screenshot("party-countreact-jumps");

    // A pause holds the ring and every frog where they are.
    const auto pose = [&] {
        std::vector<engine::Vec3> at{rig.Find("Frogs").transform().eulerAngles()};
        for (const engine::Ref<engine::Transform>& frog : rig.Find("Frogs").transform().Children())
            at.push_back(frog->Find("Frog")->position());
        return at;
    };
    const std::vector<engine::Vec3> paused = ExpectPauseHolds(rig, pose, 1.5f);
    ASSERT_TRUE(RunUntil(rig, [&] { return pose() != paused; })) << "the ring should turn on after the pause";
    rig.RunFor(1);  // The wrong tap's lock-out runs out.

    // The child taps as soon as it sees the count: quicker than the bots, who wait after every jump.
    bool shotHold = false;
    for (int step = 0; step < 1800 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (frogs && BaseMinigame::instance() == frogs && frogs->Started() && !frogs->InTransition() &&
            !frogs->Holding() && frogs->FrogsInside() == frogs->TargetFrogs() && rig.IsShown("mcGuiBtnPlayer1")) {
            const int before = frogs->Score(0);
            rig.Tap("mcGuiBtnPlayer1");
            EXPECT_EQ(frogs->Score(0), before + 1) << "a right tap scores at once";
            EXPECT_TRUE(frogs->Holding());
            if (!std::exchange(shotHold, true)) {
                rig.RunFor(0.3f);
                rig.Screenshot("party-countreact-scored");
            }
        }
        CloseTrophy(rig);
        rig.RunFor(0.1f);
    }
    ExpectFreeResults(rig, "CountReact", "party-countreact-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    const std::vector<int>& scores = *ended->stats;
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(ExpectTheBestWin(*ended), 2) << "the sample's points to win";
}

TEST(PartyPlay, PlaysBumperCupsInFreeModeByTouchAndAPauseHoldsTheCups) {
    using BumperCups::BumperCupsMinigame;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 4, Global::MINIGAME_BUMPERCUPS));
    auto* cups = dynamic_cast<BumperCupsMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(cups);

    // The timer shows through the countdown, held on its first frame although its clip plays by itself; so are the
    // team bars that this HUD keeps, hidden, for the sled race.
    const engine::Ref<Pavo::SAnimation> clock = Hud::instance()->GetControl("mcGuiHudTimer")->clip();
    ASSERT_TRUE(clock);
    const int held = clock->currentFrame();
    std::vector<engine::Ref<Pavo::SAnimation>> teams;
    for (const char* team : {"mcGuiTeam1", "mcGuiTeam2"}) {
        ASSERT_TRUE(Hud::instance()->ExistsControl(team)) << team;
        EXPECT_FALSE(Hud::instance()->GetControl(team)->visible()) << team;
        teams.push_back(Hud::instance()->GetControl(team)->clip());
        ASSERT_TRUE(teams.back()) << team;
    }
    for (int step = 0; step < 30 && !cups->Started(); ++step) {
        EXPECT_TRUE(clock->stop()) << "step " << step;
        EXPECT_EQ(clock->currentFrame(), held) << "step " << step;
        for (std::size_t team = 0; team < teams.size(); ++team) {
            EXPECT_TRUE(teams[team]->stop()) << "team " << team + 1 << ", step " << step;
            EXPECT_EQ(teams[team]->currentFrame(), 0) << "team " << team + 1 << ", step " << step;
        }
        rig.RunFor(0.1f);
    }
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    ASSERT_TRUE(RunUntil(rig, [&] { return cups->Started(); }));
    EXPECT_EQ(cups->flowers()->state(), BumperCups::MarshmallowFlowersState::Patrol);

    // A tap dashes the still cup the way it faces.
    const engine::Ref<BumperCups::BumperCupsPlayer> mine = cups->GetPlayer(0);
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_GT(mine->motion().Speed(), 1);
    rig.RunFor(0.2f);
    rig.Screenshot("party-bumpercups");

    // A pause holds every cup where it is, even one that is on its way, and each goes on as it was after it.
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (int slot = 0; slot < 4; ++slot) at.push_back(cups->GetPlayer(slot)->transform().position());
        return at;
    };
    ASSERT_TRUE(RunUntil(rig, [&] {
        return std::ranges::any_of(std::array{0, 1, 2, 3},
                                   [&](int slot) { return cups->GetPlayer(slot)->body()->velocity().Length() > 1; });
    }));
    const std::vector<engine::Vec3> paused = ExpectPauseHolds(rig, where, 1.5f);
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != paused; })) << "the cups should move on after the pause";

    // The HUD's timer runs down with the time, and stands empty once it is up.
    int timer = 0;
    for (int step = 0; step < 900 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (step % 9 == 0 && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
        CloseTrophy(rig);
        rig.RunFor(0.1f);
        if (BaseMinigame::instance() != cups || !Hud::instance()) continue;
        EXPECT_GE(TimerFrame(), timer);
        timer = TimerFrame();
    }
    EXPECT_EQ(timer, TimerEnd());
    ExpectFreeResults(rig, "BumperCups", "party-bumpercups-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    const std::vector<int>& scores = *ended->stats;
    ASSERT_EQ(scores.size(), 4u);
    const int best = ExpectTheBestWin(*ended);
    for (const int score : scores) EXPECT_GE(score, 3) << "everybody's bonus at the end";
    EXPECT_GT(best, 3) << "somebody scored in the flower";
}

/// Free mode's Gem Roulette, begun: its clock runs and nothing has been fired yet.
void StartGemRoulette(rig::Rig& rig, GemRoulette::GemRouletteMinigame*& roulette) {
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 5, Global::MINIGAME_GEMROULETTE));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    roulette = dynamic_cast<GemRoulette::GemRouletteMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(roulette);
    ASSERT_TRUE(RunUntil(rig, [&] { return roulette->Started(); }));
}

TEST(PartyPlay, PlaysTheGemRouletteInFreeModeByTouchToItsResults) {
    rig::Rig rig(QEL::Register);
    GemRoulette::GemRouletteMinigame* roulette = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartGemRoulette(rig, roulette));
    // Twelve cannons, thirty degrees apart, the players in theirs; the first wave of 40 gems.
    ASSERT_EQ(roulette->cannons().size(), 12u);
    std::vector<int> angles;
    for (const auto& cannon : roulette->cannons()) angles.push_back(cannon->GetInitAngle());
    EXPECT_EQ(angles, (std::vector<int>{270, 300, 330, 0, 30, 60, 90, 120, 150, 180, 210, 240}));
    EXPECT_EQ(roulette->cannons()[5]->GetPlayerId(), 0);
    EXPECT_EQ(roulette->TargetsAlive(), 40);
    rig.RunFor(0.3f);
    rig.Screenshot("party-gemroulette");

    // The human fires when its cannon swings; the ball flies across, takes gems, and sits the player in a cannon.
    rig.Tap("mcGuiBtnPlayer1");
    ASSERT_TRUE(roulette->Ball(0)) << "the swing points across the ring from every angle";
    EXPECT_FALSE(roulette->PlayerIsInCannon(0));
    rig.RunFor(0.2f);
    rig.Screenshot("party-gemroulette-shot");

    // A pause holds the ball in the air.
    const engine::Ref<GemRoulette::BouncyObject> ball = roulette->Ball(0);
    ASSERT_TRUE(ball);
    ExpectPauseHolds(rig, [&] { return ball->transform().position(); });
    EXPECT_TRUE(RunUntil(rig, [&] { return roulette->PlayerIsInCannon(0); })) << "the ball should land in a cannon";

    // The clock runs down to empty.
    int clock = 0;
    for (int step = 0; step < 900 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == roulette) clock = std::max(clock, TimerFrame());
        if (step % 12 == 0 && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
        CloseTrophy(rig);
        rig.RunFor(0.1f);
    }
    EXPECT_EQ(clock, TimerEnd());
    ExpectFreeResults(rig, "GemRoulette", "party-gemroulette-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    EXPECT_GT(ExpectTheBestWin(*ended), 0) << "the balls took gems";
}

/// Gem Roulette, begun, played by taps until its clock runs out.
void PlayGemRouletteToItsTimeOut(rig::Rig& rig, GemRoulette::GemRouletteMinigame& roulette) {
    for (int step = 0; step < 900 && roulette.Started(); ++step) {
        if (step % 12 == 0 && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
        rig.RunFor(0.1f);
    }
    ASSERT_FALSE(roulette.Started()) << "the clock should run out";
}

/// The game's own scoring gives the last of the scores a late gem, on its way home, that takes it ahead of everybody:
/// that player's slot, and the scores after it.
std::pair<int, std::array<int, 4>> GiveTheLastALeadingGem(GemRoulette::GemRouletteMinigame& roulette) {
    std::array<int, 4> scores{};
    for (int slot = 0; slot < 4; ++slot) scores[static_cast<std::size_t>(slot)] = roulette.Score(slot);
    const int last = static_cast<int>(std::ranges::min_element(scores) - scores.begin());
    roulette.AddScore(last, *std::ranges::max_element(scores) - scores[static_cast<std::size_t>(last)] + 1);
    for (int slot = 0; slot < 4; ++slot) scores[static_cast<std::size_t>(slot)] = roulette.Score(slot);
    return {last, scores};
}

// A ball still in the air at the time-out may take a gem: its score counts, and the places follow the scores shown.
TEST(PartyPlay, AGemTakenAfterTheGemRouletteTimesOutCountsInItsPlaces) {
    rig::Rig rig(QEL::Register);
    GemRoulette::GemRouletteMinigame* roulette = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartGemRoulette(rig, roulette));
    ASSERT_NO_FATAL_FAILURE(PlayGemRouletteToItsTimeOut(rig, *roulette));
    const auto [last, scores] = GiveTheLastALeadingGem(*roulette);

    for (int step = 0; step < 900 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        CloseTrophy(rig);
        rig.RunFor(0.1f);
    }
    const engine::Ref<GuiPopupMinigameEnd> end = GamePopup<GuiPopupMinigameEnd>();
    ASSERT_TRUE(end);
    // The places follow the scores at the end, the late gem among them: another ball still in the air may take one
    // more after it, for any player.
    std::array<int, 4> shown{};
    for (int slot = 0; slot < 4; ++slot) shown[static_cast<std::size_t>(slot)] = roulette->Score(slot);
    EXPECT_GE(shown[static_cast<std::size_t>(last)], scores[static_cast<std::size_t>(last)]) << "the late gem is lost";
    const std::array<int, 4>& places = end->scoreboard().places;
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = 0; b < 4; ++b) {
            EXPECT_EQ(shown[a] > shown[b], places[a] < places[b])
                << "scores " << shown[a] << " and " << shown[b] << " shown at places " << places[a] + 1 << " and "
                << places[b] + 1;
        }
    }
    std::vector<int> leaders;
    for (int slot = 0; slot < 4; ++slot)
        if (shown[static_cast<std::size_t>(slot)] == *std::ranges::max_element(shown)) leaders.push_back(slot);
    EXPECT_EQ(roulette->winners, leaders);
}

// A gem taken later still, once the camera has been asked to zoom on the winners: the zoom turns to the new winner.
TEST(PartyPlay, AGemTakenAfterTheGemRoulettesZoomOnItsWinnersTurnsTheZoom) {
    rig::Rig rig(QEL::Register);
    GemRoulette::GemRouletteMinigame* roulette = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartGemRoulette(rig, roulette));
    ASSERT_NO_FATAL_FAILURE(PlayGemRouletteToItsTimeOut(rig, *roulette));
    const engine::Ref<MinigameCamera> camera = roulette->camera();
    ASSERT_TRUE(camera);
    ASSERT_TRUE(RunUntil(rig, [&] { return camera->zoomTarget().has_value(); })) << "the zoom should be asked";
    const std::vector<int> earlier = roulette->winners;

    const int last = GiveTheLastALeadingGem(*roulette).first;
    rig.RunFor(0.1f);
    ASSERT_EQ(roulette->winners, std::vector<int>{last})
        << "the earlier winners were " << ::testing::PrintToString(earlier);
    EXPECT_EQ(camera->zoomTarget(), BaseMinigame::ZoomTarget(roulette->winners, roulette->humans()))
        << "the zoom stays on the earlier winners " << ::testing::PrintToString(earlier);
}

TEST(PartyPlay, PlaysCloseTheGatesInFreeModeByTouchToItsResults) {
    using Gates::CloseGatesMinigame;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 6, Global::MINIGAME_CLOSEGAP));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* gates = dynamic_cast<CloseGatesMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(gates);
    EXPECT_EQ(gates->gemsInPlay(), 4) << "the balls shot at set-up";
    ASSERT_TRUE(RunUntil(rig, [&] { return gates->Started(); }));

    // A tap slides the door to the other half; a second one while it slides is lost, and one after sends it back.
    const auto doorX = [&] { return gates->Gate(0)->door()->transform().localPosition().x; };
    EXPECT_FLOAT_EQ(doorX(), -1.25f);
    rig.Tap("mcGuiBtnPlayer1");
    rig.Tap("mcGuiBtnPlayer1");
    rig.RunFor(0.4f);
    EXPECT_FLOAT_EQ(doorX(), 1.25f);
    rig.Tap("mcGuiBtnPlayer1");
    rig.RunFor(0.4f);
    EXPECT_FLOAT_EQ(doorX(), -1.25f);
    rig.Screenshot("party-closegates");

    // A pause holds every ball where it is, and they roll on after it.
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (const auto& ball : gates->elements()) at.push_back(ball->transform().position());
        return at;
    };
    const std::vector<engine::Vec3> paused = ExpectPauseHolds(rig, where);
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != paused; })) << "the balls should roll on after the pause";

    // With one child, "Time's up!" pointed a hand at the second player's corner, where no button stands.
    int handsWithNoButton = 0;
    for (int step = 0; step < 900 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (step % 8 == 0 && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
        CloseTrophy(rig);
        rig.RunFor(0.1f);
        if (step == 60) rig.Screenshot("party-closegates-play");
        handsWithNoButton += rig.IsShown("mcGuiClipAreaP2") && !rig.IsShown("mcGuiBtnPlayer2");
    }
    EXPECT_EQ(handsWithNoButton, 0) << "times that a hand pointed where no button stood";
    ExpectFreeResults(rig, "CloseGates", "party-closegates-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    const std::vector<int>& counts = *ended->stats;
    const int best = *std::ranges::max_element(counts);
    EXPECT_LT(*std::ranges::min_element(counts), 8) << "balls went into gates";
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_GE(counts[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(std::ranges::count(ended->winners, slot), counts[static_cast<std::size_t>(slot)] == best ? 1 : 0);
    }
    if (ended->eliminated) {
        for (const int out : *ended->eliminated) EXPECT_EQ(counts.at(static_cast<std::size_t>(out)), 0);
    }
    EXPECT_TRUE(ended->losers.empty());
}

TEST(PartyPlay, PlaysFishingInFreeModeByTouchToItsResults) {
    using Fishing::CatchType;
    using Fishing::FishingPhase;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 7, Global::MINIGAME_FISHING));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* fishing = dynamic_cast<Fishing::FishingMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(fishing);
    ASSERT_TRUE(RunUntil(rig, [&] { return fishing->Started(); }));

    // A tap while the pond is still costs a lock-out, but spoils nothing.
    ASSERT_EQ(fishing->phase(), FishingPhase::WaitingHint);
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_TRUE(fishing->LockedOut(0));
    EXPECT_FALSE(fishing->Spoiled(0));

    // A pause holds the shadow where it swims.
    ASSERT_TRUE(RunUntil(rig, [&] { return fishing->phase() == FishingPhase::Hint; }));
    rig.RunFor(0.4f);
    rig.Screenshot("party-fishing-hint");
    const auto shadow = [&] {
        for (const char* name : {"NormalFishShadow", "BigFishShadow", "FakeFishShadow"}) {
            if (rig.Find(name).GetComponent<Fishing::FishingSilhouette>()->Active())
                return rig.Find(name).transform().position();
        }
        return engine::Vec3{};
    };
    const auto inThePause = [&] { return std::pair{shadow(), fishing->phase()}; };
    EXPECT_EQ(ExpectPauseHolds(rig, inThePause).second, FishingPhase::Hint);

    // The child taps as soon as a real fish bites: before the bots, who wait a moment. The clock runs down to empty.
    bool caught = false;
    int clock = 0;
    for (int step = 0; step < 3000 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == fishing) clock = std::max(clock, TimerFrame());
        if (!caught && BaseMinigame::instance() == fishing && fishing->phase() == FishingPhase::Bite &&
            fishing->catchType() != CatchType::FakeOut && !fishing->FishTaken() && !fishing->LockedOut(0) &&
            !fishing->Spoiled(0)) {
            const int before = fishing->Score(0);
            rig.Tap("mcGuiBtnPlayer1");
            EXPECT_GT(fishing->Score(0), before) << "the first tap in the bite takes the fish";
            caught = true;
            ASSERT_TRUE(RunUntil(rig, [&] { return fishing->phase() != FishingPhase::Bite; }));
            rig.RunFor(0.3f);
            rig.Screenshot("party-fishing-catch");
        }
        CloseTrophy(rig);
        rig.RunFor(1.f / 30);
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(clock, TimerEnd());
    ExpectFreeResults(rig, "Fishing", "party-fishing-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    const std::vector<int>& scores = *ended->stats;
    ExpectTheBestWin(*ended);
    for (const int score : scores) EXPECT_GE(score, 0) << "never below 0";
}

TEST(PartyPlay, PlaysTheBakeryDashInFreeModeByTouchThroughItsFiveRounds) {
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 8, Global::MINIGAME_BAKERYDASH));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* bakery = dynamic_cast<Bakery::BakeryDashMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(bakery);
    // The round's banner opens each round; the wheel holds every ingredient twice.
    ASSERT_TRUE(RunUntil(rig, [&] {
        return rig.IsShown("mcGuiTextMinigame") && rig.TextOf("mcGuiTextMinigame") == "Round 1" &&
               rig.TextOf("mcGuiTextMinigameS") == "Round 1";
    }));
    ASSERT_TRUE(RunUntil(rig, [&] { return bakery->CanTap(); }));
    const engine::Ref<engine::Transform> wheel = rig.Find("Machine/IngredientWheel").transform();
    EXPECT_EQ(wheel->ChildCount(), 16);
    rig.RunFor(0.5f);
    rig.Screenshot("party-bakerydash");

    // A pause holds the wheel.
    ExpectPauseHolds(rig, [&] { return wheel->localRotation(); });

    // The child takes whatever the recipe still needs as it passes; each right one lands on the tray.
    const engine::Ref<engine::Transform> tray = rig.Find("TakenIngredientsP1").transform();
    int onTray = 0;
    for (int step = 0; step < 3000 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        const engine::Ref<Bakery::BakeryDashPlayer> station =
            BaseMinigame::instance() == bakery ? bakery->GetPlayer(0) : nullptr;
        if (station && station->canTap && bakery->CanTap() && rig.IsShown("mcGuiBtnPlayer1")) {
            rig.Tap("mcGuiBtnPlayer1");
            int items = 0;
            for (const auto& place : tray->Children()) items += place->ChildCount();
            onTray = std::max(onTray, items);
            if (onTray > 0 && step % 50 == 0) rig.Screenshot("party-bakerydash-tray");
        }
        CloseTrophy(rig);
        rig.RunFor(1.f / 30);
    }
    EXPECT_GT(onTray, 0) << "a right ingredient goes onto the tray";
    ExpectFreeResults(rig, "BakeryDash", "party-bakerydash-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    EXPECT_EQ(bakery->round(), 4) << "five rounds";
    EXPECT_GT(ExpectTheBestWin(*ended), 0) << "somebody completed a recipe";
}

TEST(PartyPlay, PlaysTheDiveInFreeModeByTouchToItsResults) {
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 9, Global::MINIGAME_DIVE));
    auto* dive = dynamic_cast<Dive::DiveMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(dive);
    // The intro labels the human's swimmer before the countdown.
    ASSERT_TRUE(RunUntil(rig, [&] { return rig.IsShown("mcGuiText") && rig.TextOf("mcGuiText") == "Player 1"; }));
    rig.Screenshot("party-dive-intro");
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    ASSERT_TRUE(RunUntil(rig, [&] { return dive->Moving() && dive->HazardCount() > 0; }));

    // A pause holds the world.
    const auto world = [&] { return rig.Find("Side1").transform().position(); };
    const engine::Vec3 held = ExpectPauseHolds(rig, world);
    ASSERT_TRUE(RunUntil(rig, [&] { return world() != held; }));
    rig.RunFor(4);
    rig.Screenshot("party-dive");

    // The child dives again and again; a tap while under is lost.
    bool shot = false;
    for (int step = 0; step < 1200 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (step % 8 == 0 && rig.IsShown("mcGuiBtnPlayer1") && BaseMinigame::instance() == dive && dive->Started()) {
            const engine::Ref<Dive::DivePlayer> swimmer = dive->GetPlayer(0);
            const bool under = swimmer->Diving();
            const float left = swimmer->DiveTime();
            rig.Tap("mcGuiBtnPlayer1");
            if (under) EXPECT_LE(swimmer->DiveTime(), left) << "a tap while diving starts no new dive";
        }
        if (!shot && BaseMinigame::instance() == dive && dive->GoalSpawned()) {
            rig.RunFor(0.5f);
            rig.Screenshot("party-dive-goal");
            shot = true;
        }
        CloseTrophy(rig);
        rig.RunFor(0.1f);
    }
    ExpectFreeResults(rig, "Dive", "party-dive-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    ExpectTheBestWin(*ended);
}

/// The child's swimmer in the dive stays in sight: its "Player 1" label stood over it at the start, and once hit it
/// drifted back under its own dive button at the foot.
struct DiveChildsSwimmer : testing::TestWithParam<engine::Vec2> {};

TEST_P(DiveChildsSwimmer, StaysClearOfItsLabelAndOfTheButtonsAsItDriftsBack) {
    const engine::Vec2 shape = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    rig.host.landscape = shape.x > shape.y;
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, -8, Global::MINIGAME_DIVE));
    auto* dive = dynamic_cast<Dive::DiveMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(dive);
    engine::SceneObject& swimmer = *dive->avatarOf(0);
    ASSERT_TRUE(RunUntil(rig, [&] { return rig.IsShown("mcGuiText") && rig.TextOf("mcGuiText") == "Player 1"; }));
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("party-dive-label-{}x{}", shape.x, shape.y));
    const std::optional<engine::Rect> label = ScreenRig::PicturesArea(rig.Find("mcGuiContentTrackP1"));
    const std::optional<engine::Rect> start = FigureArea(swimmer);
    ASSERT_TRUE(label && start) << "the child's swimmer or its label is not shown";
    EXPECT_TRUE(label->x >= 0 && label->xMax() <= shape.x && label->y >= 0 && label->yMax() <= shape.y)
        << "the label at " << ScreenRig::Describe(*label) << " is cut off by the screen's edge";
    EXPECT_FALSE(label->Overlaps(*start)) << "the label at " << ScreenRig::Describe(*label)
                                          << " covers the child's swimmer at " << ScreenRig::Describe(*start);

    // The child never dives, so every hazard hits its swimmer and pushes it back towards the shark.
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    std::vector<engine::Rect> buttons;
    for (const char* button : {"mcGuiBtnPlayer1", "mcGuiBtnPause"}) buttons.push_back(rig::InkedArea(rig.Find(button)));
    int hits = 0;
    for (int step = 0; step < 1200 && BaseMinigame::instance() == dive && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        rig.RunFor(0.05f);
        // Out of lives, the swimmer is out of the play and drifts on to the shark that takes it.
        if (!dive->Started() || dive->Lives(0) <= 0) continue;
        const std::optional<engine::Rect> area = FigureArea(swimmer);
        if (!area) continue;
        hits = std::max(hits, 3 - dive->Lives(0));
        for (const engine::Rect& button : buttons)
            ASSERT_FALSE(area->Overlaps(button))
                << "after " << hits << " hits the child's swimmer at " << ScreenRig::Describe(*area)
                << " lies under the button at " << ScreenRig::Describe(button);
    }
    EXPECT_GE(hits, 2) << "the child's swimmer was hit and pushed back";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DiveChildsSwimmer, testing::ValuesIn(kSidewaysUprightAndTablet), rig::SizeName);

TEST(PartyPlay, PlaysTheKayakRaceInFreeModeByTouchToItsResults) {
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 10, Global::MINIGAME_KAYAKRACE));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* race = dynamic_cast<Kayak::KayakRaceMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(race);
    ASSERT_TRUE(RunUntil(rig, [&] { return race->Started(); }));
    const engine::Ref<Kayak::KayakPlayer> mine = race->GetPlayer(0);

    // A tap while the countdown shows is a miss; one while the star shows is a stroke.
    ASSERT_TRUE(RunUntil(rig, [&] { return !mine->CanTap() && !mine->InRecovery(); }));
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_EQ(mine->TapCount(), 0);
    for (int step = 0; step < 600 && !mine->CanTap(); ++step) rig.Step();
    ASSERT_TRUE(mine->CanTap());
    rig.Screenshot("party-kayak-star");
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_EQ(mine->TapCount(), 1);
    EXPECT_FLOAT_EQ(mine->CurrentSpeed(), 10);

    // A pause holds every kayak.
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (int slot = 0; slot < 4; ++slot) at.push_back(race->GetPlayer(slot)->transform().position());
        return at;
    };
    const std::vector<engine::Vec3> held = ExpectPauseHolds(rig, where);

    // The child strokes on every star, and even so the race lasts long enough to be one.
    bool shot = false;
    int racing = 0;
    for (int step = 0; step < 9000 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == race && race->Started()) ++racing;
        if (BaseMinigame::instance() == race && race->Started() && mine->CanTap() && rig.IsShown("mcGuiBtnPlayer1")) {
            rig.Tap("mcGuiBtnPlayer1");
            if (!shot && mine->TapCount() >= 3) {
                rig.Screenshot("party-kayak");
                shot = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    EXPECT_GT(racing, 8 * 60) << "frames of racing";
    ExpectFreeResults(rig, "Kayak", "party-kayak-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended);
    EXPECT_FALSE(ended->winners.empty());
    EXPECT_TRUE(ended->losers.empty());
}

TEST(PartyPlay, PlaysMoonstruckInFreeModeByTouchToItsResults) {
    using Moonstruck::MoonstruckPlayer;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 11, Global::MINIGAME_MOONSTRUCK));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* moon = dynamic_cast<Moonstruck::MoonstruckMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(moon);
    // Moonstruck is played by holding: its ready message is the hold form, whose hint takes no press.
    rig.RunUntilShown("mcGuiClipAlertP1", kPatience);
    EXPECT_FALSE(rig.Find<engine::CanvasGroup>("mcGuiClipAlertP1").blocksRaycasts);
    ASSERT_TRUE(RunUntil(rig, [&] { return moon->Started(); }));
    // The players have grown to their full size by the end of the countdown.
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_NEAR(moon->GetPlayer(slot)->transform().localScale().x, 1, 0.01f) << "slot " << slot;
    const engine::Ref<MoonstruckPlayer> mine = moon->GetPlayer(0);
    const auto z = [&] { return mine->transform().position().z; };

    // Out towards the stone; under the shield the player stands, and for half a second after it.
    float at = z();
    rig.RunFor(0.5f);
    EXPECT_LT(z(), at);
    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(0.3f);
    EXPECT_TRUE(mine->IsHolding() && mine->ShieldUp());
    rig.Screenshot("party-moonstruck-shield");
    at = z();
    rig.RunFor(0.5f);
    EXPECT_EQ(z(), at);
    rig.Release();
    rig.RunFor(0.3f);
    EXPECT_FALSE(mine->ShieldUp());
    EXPECT_EQ(z(), at);
    rig.RunFor(0.4f);
    EXPECT_LT(z(), at);

    // A pause holds the players and the timer.
    const auto where = [&] {
        std::vector<engine::Vec3> spots;
        for (int slot = 0; slot < 4; ++slot) spots.push_back(moon->GetPlayer(slot)->transform().position());
        return spots;
    };
    const auto [held, heldFrame] = ExpectPauseHolds(rig, [&] { return std::pair{where(), TimerFrame()}; });
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != held; }));

    // The child hides under the shield while a pulse is announced, so no pulse stuns it; the bots are caught now and
    // then. The child's arrival gives the places by position, and ends the game at once.
    bool botStunned = false, humanStunned = false, shot = false;
    for (int step = 0; step < 3600 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == moon && moon->Started()) {
            if (moon->PrepareToBeStun && !mine->IsHolding() && !mine->IsStunned()) {
                rig.Press("mcGuiBtnPlayer1");
            } else if (mine->ShieldUp() && !moon->PrepareToBeStun) {
                rig.Release();
            }
            humanStunned = humanStunned || mine->IsStunned();
            for (int slot = 1; slot < 4; ++slot) botStunned = botStunned || moon->GetPlayer(slot)->IsStunned();
            if (!shot && mine->GemToken()) {
                rig.Screenshot("party-moonstruck");
                EXPECT_GT(TimerFrame(), 0);
                shot = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    EXPECT_FALSE(humanStunned);
    EXPECT_TRUE(botStunned);
    EXPECT_TRUE(shot);
    ExpectFreeResults(rig, "Moonstruck", "party-moonstruck-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    // Every place was given, each once, before the time ran out.
    std::vector<int> scores = *ended->stats;
    EXPECT_GT(moon->m_gameTime, 0);
    std::ranges::sort(scores);
    EXPECT_THAT(scores, testing::ElementsAre(1, 3, 6, 10));
    ExpectTheBestWin(*ended);
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(moon->GetPlayer(slot)->IsFinished());
}

// Seen across the gems hop's board, each player's figure shows a fur of its own hue: the tiger and the fox both stood
// orange, told apart only up close.
TEST(PartyPlay, TheGemsHopsFiguresShowFursOfTheirOwnHues) {
    constexpr engine::Vec2 kPhone{2340, 1080};
    constexpr float kApart = 20;  // degrees of hue between two figures that a child tells apart from afar
    rig::Rig rig(QEL::Register, rig::ScreenOf(kPhone));
    ASSERT_TRUE(StartedFreeGameAt(rig, kPhone, -5, Global::MINIGAME_LIGHTINGGEMSHOP));
    rig.Screenshot("party-gemshop-figures");
    const BaseMinigame& hop = *BaseMinigame::instance();
    const engine::Bitmap shown = rig.Pixels();
    const engine::Rect whole{0, 0, kPhone.x, kPhone.y};
    std::vector<std::pair<std::string, float>> furs;
    for (int slot = 0; slot < 4; ++slot) {
        const engine::Ref<engine::SceneObject> figure = hop.avatarOf(slot);
        ASSERT_TRUE(figure) << "player " << slot + 1;
        figure->SetActive(false);
        const engine::Bitmap hidden = rig.Pixels();
        figure->SetActive(true);
        const auto its = [&](int x, int y) { return shown.GetPixel(x, y) != hidden.GetPixel(x, y); };
        // A figure in white and black, the panda's, has no fur colour to mistake.
        if (const std::optional<float> fur = ScreenRig::CommonHue(shown, whole, its))
            furs.emplace_back(figure->name(), *fur);
    }
    EXPECT_GE(furs.size(), 2U) << "figures in a colour";
    for (std::size_t one = 0; one < furs.size(); ++one)
        for (std::size_t other = one + 1; other < furs.size(); ++other)
            EXPECT_GE(ScreenRig::HueApart(furs[one].second, furs[other].second), kApart)
                << furs[one].first << " and " << furs[other].first << " show furs of hues " << furs[one].second
                << " and " << furs[other].second;
}

TEST(PartyPlay, PlaysTheLightningGemsHopInFreeModeByTouchToItsResults) {
    using GemsHop::Platform;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 12, Global::MINIGAME_LIGHTINGGEMSHOP));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* hop = dynamic_cast<GemsHop::LightingGemsHopMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(hop);
    ASSERT_TRUE(RunUntil(rig, [&] { return hop->Started(); }));
    const engine::Ref<GemsHop::LightingGemsHopPlayer> mine = hop->GetPlayer(0);
    ASSERT_EQ(mine->Position(), (Platform{0, 0}));
    EXPECT_EQ(hop->GetPlayer(3)->Position(), (Platform{4, 4}));
    EXPECT_EQ(hop->Gems().size(), 4u);

    // A press hops to the platform of the lit arrow; in the corner only up and right are free.
    rig.RunFor(0.2f);
    ASSERT_TRUE(mine->Lit());
    const GemsHop::Direction lit = *mine->Lit();
    ASSERT_TRUE(lit == GemsHop::UP || lit == GemsHop::RIGHT);
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_TRUE(mine->InTheAir());
    rig.RunFor(0.3f);
    rig.Screenshot("party-gemshop-hop");
    rig.RunFor(0.3f);
    EXPECT_FALSE(mine->InTheAir());
    EXPECT_EQ(mine->Position(), lit == GemsHop::UP ? (Platform{0, 1}) : (Platform{1, 0}));
    EXPECT_TRUE(hop->board().Taken(mine->Position()));
    EXPECT_FALSE(hop->board().Taken({0, 0}));

    // A pause holds the players, the gems' spin and the timer.
    const auto poses = [&] {
        std::vector<engine::Vec3> at;
        for (int slot = 0; slot < 4; ++slot) at.push_back(hop->GetPlayer(slot)->transform().position());
        for (const auto& gem : hop->Gems()) at.push_back(gem->transform().rotation() * engine::Vec3::Forward);
        return at;
    };
    const auto [held, heldTimer] = ExpectPauseHolds(rig, [&] { return std::pair{poses(), TimerFrame()}; });
    ASSERT_TRUE(RunUntil(rig, [&] { return poses() != held; }));

    // The child hops whenever the light points towards the nearest gem.
    bool struck = false, stunned = false, shot = false;
    int best = 0;
    for (int step = 0; step < 3600 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == hop && hop->Started()) {
            if (mine->IsCurrentDir() && !mine->InTheAir() && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
            struck = struck || hop->LightningsInUse() > 0;
            for (int slot = 0; slot < 4; ++slot) stunned = stunned || hop->GetPlayer(slot)->IsStunned();
            best = std::max(best, mine->Score());
            if (!shot && struck && best > 0) {
                rig.Screenshot("party-gemshop");
                shot = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    EXPECT_TRUE(struck);
    EXPECT_TRUE(stunned);
    EXPECT_GT(best, 0) << "the child took a gem";
    ExpectFreeResults(rig, "LightingGemsHop", "party-gemshop-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    const std::vector<int>& scores = *ended->stats;
    ExpectTheBestWin(*ended);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_GE(scores[static_cast<std::size_t>(slot)], 3) << "everybody's bonus at the end";
        EXPECT_TRUE(hop->GetPlayer(slot)->IsFinished());
    }
    // Every gem lies on a platform of its own.
    std::set<std::pair<int, int>> lying;
    for (const auto& gem : hop->Gems()) lying.insert({gem->x, gem->z});
    EXPECT_EQ(lying.size(), 4u);
}

TEST(PartyPlay, PlaysThePizzaInFreeModeByTouchToItsResults) {
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 13, Global::MINIGAME_PIZZA));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* pizza = dynamic_cast<Pizza::PizzaMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(pizza);
    // The pizza is played by taps: its ready message is the plain one.
    rig.RunUntilShown("mcGuiClipAlertP1", kPatience);
    EXPECT_TRUE(rig.Find<engine::CanvasGroup>("mcGuiClipAlertP1").blocksRaycasts);
    ASSERT_TRUE(RunUntil(rig, [&] { return pizza->Started(); }));
    EXPECT_EQ(pizza->TotalSlices(), 8);
    const auto turn = [&] { return pizza->Wheel()->transform().eulerAngles().y; };

    // A throw lands a moment after the tap, on the slice passing the child's flag; a tap in the cool-down is lost.
    ASSERT_TRUE(RunUntil(rig, [&] { return !pizza->GetCurrentAimingSlice(0).m_players[0]; }));
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_EQ(pizza->Score(0), 0) << "judged at the throw, not at the tap";
    const float cooldown = pizza->TapCooldown(0);
    EXPECT_GT(cooldown, 0);
    rig.RunFor(0.1f);
    rig.Tap("mcGuiBtnPlayer1");
    EXPECT_LT(pizza->TapCooldown(0), cooldown) << "the second tap does not start the cool-down again";
    rig.RunFor(0.5f);
    rig.Screenshot("party-pizza-throw");
    ASSERT_EQ(pizza->Score(0), 1);
    EXPECT_EQ(rig.TextOf("mcGuiPlace1"), "1");
    EXPECT_EQ(rig.TextOf("mcGuiTextTh1"), "/8");
    // They read as one, "1/8", with no gap between the count and its total.
    const engine::Rect count = rig::InkedArea(rig.Find("mcGuiPlace1")),
                       total = rig::InkedArea(rig.Find("mcGuiTextTh1"));
    ASSERT_GT(count.width * total.width, 0);
    EXPECT_GT(total.x - count.xMax(), -1) << "the texts overlap";
    EXPECT_LT(total.x - count.xMax(), count.height / 4) << "the count and its total stand apart";

    // A pause holds the pizza.
    const float held = ExpectPauseHolds(rig, turn);
    ASSERT_TRUE(RunUntil(rig, [&] { return turn() != held; }));

    // The child throws whenever a slice without its topping passes its flag.
    bool shot = false;
    for (int step = 0; step < 5400 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == pizza && pizza->Started() && pizza->TapCooldown(0) <= 0 &&
            !pizza->GetCurrentAimingSlice(0).m_players[0] && rig.IsShown("mcGuiBtnPlayer1"))
            rig.Tap("mcGuiBtnPlayer1");
        if (!shot && pizza->Score(0) >= 4) {
            rig.Screenshot("party-pizza");
            shot = true;
        }
        CloseTrophy(rig);
        rig.Step();
    }
    ExpectFreeResults(rig, "Pizza", "party-pizza-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    EXPECT_EQ(ExpectTheBestWin(*ended), 8) << "the game ends when someone covers every slice";
}

TEST(PartyPlay, PlaysTheRacerInFreeModeByHoldingToItsResults) {
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 14, Global::MINIGAME_ZPW));
    auto* race = dynamic_cast<ZPW::ZPWMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(race);
    // The countdown waits for the tutorial to go: the race cannot start under it.
    while (GamePopup<GuiPopupTutorial>()) {
        ASSERT_FALSE(race->Started()) << "the race started under the tutorial";
        rig.Step();
    }
    // The ready message opens the countdown, with the hint over the child's button only.
    rig.RunUntilShown("mcGuiClipAlertP1", kPatience);
    rig.RunFor(0.3f);
    rig.Screenshot("party-ready-hold");
    EXPECT_FALSE(rig.IsShown("mcGuiClipAlertP2"));
    EXPECT_FALSE(rig.Find<engine::CanvasGroup>("mcGuiClipAlertP1").blocksRaycasts)
        << "the hold form's hint takes presses";
    ASSERT_TRUE(RunUntil(rig, [&] { return race->Started(); }));
    const engine::Ref<ZPW::ZPWPlayer> mine = race->GetPlayer(0);
    EXPECT_EQ(mine->GetCurrentLap(), 0) << "the cars start on the lap line";

    // The race starts before the countdown has ended, and the child's button works from then. Holding opens the
    // throttle fully in 0.4 s, and letting go closes it in about 0.67 s.
    ASSERT_FALSE(race->aiInstances().front()->active());
    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(0.1f);
    EXPECT_GT(mine->GetThrottle(), 0) << "a press made before the countdown ended was lost";
    rig.RunFor(0.35f);
    EXPECT_FLOAT_EQ(mine->GetThrottle(), 1);
    rig.Release();
    rig.RunFor(0.35f);
    EXPECT_GT(mine->GetThrottle(), 0);
    rig.RunFor(0.4f);
    EXPECT_EQ(mine->GetThrottle(), 0);

    // A pause stands every car still.
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (int slot = 0; slot < 4; ++slot) at.push_back(race->GetPlayer(slot)->transform().position());
        return at;
    };
    ASSERT_TRUE(RunUntil(rig, [&] { return race->GetPlayer(1)->GetThrottle() > 0.5f; }));
    const std::vector<engine::Vec3> held = ExpectPauseHolds(rig, where);
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != held; }));

    // The child holds, and lets go in the zones once the car nears their limit, so it never crashes.
    bool holding = false, crashed = false, shot = false;
    std::string finish;  // what the HUD reads for the first car home as it finishes, its laps over the total
    for (int step = 0; step < 5400 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (finish.empty() && BaseMinigame::instance() == race && !race->winners.empty()) {
            const std::string slot = std::to_string(race->winners.front() + 1);
            finish = rig.TextOf("mcGuiPlace" + slot) + rig.TextOf("mcGuiTextTh" + slot);
        }
        if (BaseMinigame::instance() == race && race->Started()) {
            const bool wanted = !mine->InsideHazard() || mine->GetThrottle() < 0.8f * mine->SpeedForCrash();
            if (wanted != holding && rig.IsShown("mcGuiBtnPlayer1")) {
                if (wanted) {
                    rig.Press("mcGuiBtnPlayer1");
                } else {
                    rig.Release();
                }
                holding = wanted;
            }
            EXPECT_FALSE(mine->IsStunned());
            for (int slot = 1; slot < 4; ++slot) crashed = crashed || race->GetPlayer(slot)->IsStunned();
            if (!shot && mine->GetCurrentLap() >= 1) {
                rig.Screenshot("party-zpw");
                shot = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    if (holding) rig.Release();
    EXPECT_TRUE(crashed) << "a bot that drove through the red zone crashed";
    ExpectFreeResults(rig, "ZPW", "party-zpw-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    // One winner, the first car round all the laps that the HUD counts towards.
    ASSERT_EQ(ended->winners.size(), 1u);
    EXPECT_EQ(finish, "6/6") << "the HUD's laps as the race was won";
    EXPECT_EQ(ended->stats->at(static_cast<std::size_t>(ended->winners[0])), 6);
    for (const int laps : *ended->stats) EXPECT_LE(laps, 6);
    EXPECT_TRUE(ended->losers.empty());
}

TEST(PartyPlay, PlaysTheRollingBallsInFreeModeByTouchToItsResults) {
    using State = RollingBalls::RollingBallsPlayer::RbPlayerState;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 15, Global::MINIGAME_ROLLINGBALLS));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* game = dynamic_cast<RollingBalls::RollingBallsMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(game);
    ASSERT_TRUE(RunUntil(rig, [&] { return game->Started(); }));
    const engine::Ref<RollingBalls::RollingBallsPlayer> mine = game->GetPlayer(0);
    ASSERT_EQ(mine->state(), State::Stand);

    // A press held down jumps once.
    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(0.4f);
    EXPECT_EQ(mine->state(), State::Jump);
    EXPECT_GT(mine->jumpY(), 1);
    rig.RunFor(0.8f);
    EXPECT_EQ(mine->state(), State::Stand) << "still held, and no second jump";
    rig.Release();

    // A pause holds the players, the balls and the timer.
    const auto where = [&] {
        std::vector<engine::Vec3> at;
        for (const auto& ball : game->shooter()->balls()) at.push_back(ball->transform().position());
        return at;
    };
    ASSERT_TRUE(RunUntil(rig, [&] { return !game->shooter()->balls().empty(); }));
    const auto [held, heldTimer] = ExpectPauseHolds(rig, [&] { return std::pair{where(), TimerFrame()}; });
    ASSERT_TRUE(RunUntil(rig, [&] { return where() != held; }));

    // The child jumps as a ball comes near; the bots let some pass and are hit.
    bool dizzy = false, shot = false;
    for (int step = 0; step < 3600 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == game && game->Started()) {
            const float x = mine->transform().position().x;
            const bool near = std::ranges::any_of(game->shooter()->balls(), [&](const auto& ball) {
                const float bx = ball->transform().position().x;
                return std::abs(bx - x) < 0.9f && std::abs(bx - x) > 0.5f;
            });
            if (near && mine->state() == State::Stand && rig.IsShown("mcGuiBtnPlayer1")) rig.Tap("mcGuiBtnPlayer1");
            for (int slot = 1; slot < 4; ++slot) dizzy = dizzy || game->GetPlayer(slot)->state() == State::Dizzy;
            if (!shot && mine->Score() > 0 && mine->state() == State::Jump) {
                rig.Screenshot("party-rollingballs");
                shot = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    EXPECT_TRUE(dizzy) << "a bot that let a ball pass was hit";
    EXPECT_GT(mine->Score(), 0) << "the child jumped over a ball";
    ExpectFreeResults(rig, "RollingBalls", "party-rollingballs-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    ExpectTheBestWin(*ended);
    EXPECT_TRUE(game->shooter()->balls().empty()) << "the balls went back to their pools at the time-out";

    // A pool that runs dry makes one ball more and keeps it; a ball of another pool is refused.
    using RollingBalls::BallType;
    RollingBalls::RollingBallObjectPool* pool = game->shooter()->factory().Pool(BallType::Soccer);
    RollingBalls::RollingBallObjectPool* other = game->shooter()->factory().Pool(BallType::BaseBall);
    ASSERT_TRUE(pool && other);
    const int idle = pool->Idle(), made = pool->Made();
    std::vector<RollingBalls::RollingBallsBall*> out;
    for (int ball = 0; ball <= idle; ++ball)
        out.push_back(&pool->SpawnBall(engine::Vec3::Zero, engine::Quat::Identity));
    EXPECT_EQ(pool->Made(), made + 1);
    other->RecycleBall(*out.front());
    EXPECT_TRUE(out.front()->object().activeSelf()) << "a pool took a ball that it had not handed out";
    for (RollingBalls::RollingBallsBall* ball : out) pool->RecycleBall(*ball);
    EXPECT_EQ(pool->Idle(), idle + 1);
    EXPECT_FALSE(out.back()->object().activeSelf());
}

/// The hazard of the first piece of `runner`'s lane that still lies ahead of it, if any.
engine::Ref<ObstacleCourse::ObstacleCourseHazard> HazardAhead(const ObstacleCourse::ObstacleCoursePlayer& runner) {
    const float x = runner.transform().position().x;
    for (const engine::Ref<ObstacleCourse::ObstacleCourseSegment>& segment : runner.path()->segments()) {
        if (segment && segment->m_hazard && segment->m_hazard->transform().position().x + 1 > x)
            return segment->m_hazard;
    }
    return nullptr;
}

TEST(PartyPlay, PlaysTheObstacleCourseInFreeModeByHoldingToItsResultsOnASplitScreen) {
    using ObstacleCourse::ObstacleCoursePlayer;
    rig::Rig rig(QEL::Register);
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 16, Global::MINIGAME_OBSTACLECOURSE));
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    auto* course = dynamic_cast<ObstacleCourse::ObstacleCourseMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(course);

    // The two cameras share the screen, left and right; the minimap shows only once the race is on.
    const engine::Ref<engine::SceneObject> main = engine::SceneObject::Find("Main Camera");
    const engine::Ref<engine::SceneObject> second = engine::SceneObject::Find("Secondary Camera");
    ASSERT_TRUE(main && second);
    EXPECT_EQ(main->GetComponent<engine::Camera>()->rect, (engine::Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(second->GetComponent<engine::Camera>()->rect, (engine::Rect{0.5f, 0, 1, 1}));
    EXPECT_FALSE(rig.IsShown("mcGuiMinimapP1"));
    ASSERT_TRUE(RunUntil(rig, [&] { return course->Started(); }));
    rig.Step();
    EXPECT_TRUE(rig.IsShown("mcGuiMinimapP1"));

    // No button covers a runner: each stands clear of the pause button and of both humans' hold buttons (the second
    // one's place is kept while it is hidden).
    for (int slot = 0; slot < 4; ++slot) {
        for (const auto& renderer : course->GetPlayer(slot)->object().GetComponentsInChildren<engine::Renderer>()) {
            const std::optional<engine::Rect> figure = rig::Sight::AreaOf(renderer->object());
            ASSERT_TRUE(figure) << "slot " << slot;
            for (const char* button : {"mcGuiBtnPlayer1", "mcGuiBtnPlayer2", "mcGuiBtnPause"}) {
                const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(button));
                ASSERT_TRUE(area) << button;
                EXPECT_FALSE(area->Overlaps(*figure)) << button << ", slot " << slot;
            }
        }
    }

    // Every lane has the same pieces, in the same order.
    const auto kinds = [&](int slot) {
        std::vector<int> found;
        for (const auto& segment : course->GetPlayer(slot)->path()->segments())
            found.push_back(segment->m_hazard ? static_cast<int>(segment->m_hazard->type) : 0);
        return found;
    };
    ASSERT_EQ(kinds(0).size(), 9u);  // Seven random pieces, the end and a plain one.
    for (int slot = 1; slot < 4; ++slot) EXPECT_EQ(kinds(slot), kinds(0)) << "slot " << slot;

    // Holding the button stands the runner: its lane stops sliding; letting go runs on.
    const engine::Ref<ObstacleCoursePlayer> mine = course->GetPlayer(0);
    const auto laneX = [&](int slot) { return course->GetPlayer(slot)->path()->pivot()->position().x; };
    rig.Press("mcGuiBtnPlayer1");
    rig.RunFor(0.2f);
    EXPECT_EQ(mine->state(), ObstacleCoursePlayer::State::Paused);
    float at = laneX(0);
    rig.RunFor(0.3f);
    EXPECT_EQ(laneX(0), at);
    rig.Release();
    rig.RunFor(0.2f);
    EXPECT_LT(laneX(0), at);

    // A pause holds every lane and every hazard.
    const auto where = [&] {
        std::vector<float> spots;
        for (int slot = 0; slot < 4; ++slot) {
            spots.push_back(laneX(slot));
            if (const auto hazard = HazardAhead(*course->GetPlayer(slot))) spots.push_back(hazard->timer());
        }
        return spots;
    };
    const std::vector<float> held = ExpectPauseHolds(rig, where);

    // The child stands before each hazard until it opens with time enough to pass, and after the first drop into a
    // gap is never knocked back; the bots now and then meet one closed. The runner stays at its spot while the lanes
    // slide.
    const float speed = course->params().gameSpeed;
    bool humanHit = false, botHit = false, holding = false, shotHazard = false, shotMinimap = false, fallHeld = false;
    for (int step = 0; step < 9000 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        if (BaseMinigame::instance() == course && course->Started() && !mine->IsFinished()) {
            const auto hazard = HazardAhead(*mine);
            const float ahead = hazard ? hazard->transform().position().x - mine->transform().position().x : 99;
            // Until it has seen a runner drop into a gap, the child runs at gaps whatever they do.
            const bool test = !fallHeld && hazard && hazard->type == ObstacleCourse::HazardType::Fall;
            const bool wait =
                hazard && !test && ahead < 2.6f && (!hazard->IsActive() || hazard->timer() < (ahead + 1) / speed);
            if (wait && !holding) rig.Press("mcGuiBtnPlayer1");
            if (!wait && holding) rig.Release();
            holding = wait;
            if (!shotHazard && hazard && ahead < 2.2f) {
                rig.Screenshot("party-obstacle-hazard");
                shotHazard = true;
            }
            humanHit = humanHit || (fallHeld && mine->state() == ObstacleCoursePlayer::State::Hit &&
                                    mine->transform().position().y > -0.2f);
            // A pause holds a runner that drops into a gap where it is, and it falls on after.
            for (int slot = 0; slot < 4 && !fallHeld && !holding; ++slot) {
                const engine::Ref<engine::Rigidbody> body = course->GetPlayer(slot)->body();
                if (!body || !body->useGravity || body->transform().position().y > -0.2f) continue;
                rig.Tap("mcGuiBtnPause");
                rig.RunUntilShown("mcGuiBtnResume", kPatience);
                const float y = body->transform().position().y;
                rig.RunFor(0.5f);
                EXPECT_EQ(body->transform().position().y, y);
                rig.Tap("mcGuiBtnResume");
                rig.RunUntilHidden("mcGuiBtnResume", kPatience);
                rig.RunFor(0.1f);
                EXPECT_LT(body->transform().position().y, y);
                fallHeld = true;
            }
            for (int slot = 1; slot < 4; ++slot)
                botHit = botHit || course->GetPlayer(slot)->state() == ObstacleCoursePlayer::State::Hit;
            // A platform's ride may leave it a little off, and it walks back.
            EXPECT_NEAR(mine->transform().position().x, 0, 0.6f);
            if (!shotMinimap && mine->Distance() < mine->TotalDistance() / 2) {
                rig.Screenshot("party-obstacle");
                shotMinimap = true;
            }
        }
        CloseTrophy(rig);
        rig.Step();
    }
    if (holding) rig.Release();
    EXPECT_FALSE(humanHit);
    EXPECT_TRUE(botHit);
    EXPECT_TRUE(shotHazard && shotMinimap);
    EXPECT_TRUE(fallHeld);
    ExpectFreeResults(rig, "ObstacleCourse", "party-obstacle-results");
    const BaseMinigame* ended = BaseMinigame::instance();
    ASSERT_TRUE(ended && ended->stats);
    // The first at the goal wins, everybody stops, and each scores the ground covered: the winner the whole lane.
    ASSERT_EQ(ended->winners.size(), 1u);
    const int winner = ended->winners.front();
    for (int slot = 0; slot < 4; ++slot) {
        const engine::Ref<ObstacleCoursePlayer> runner = course->GetPlayer(slot);
        EXPECT_TRUE(runner->IsFinished()) << "slot " << slot;
        const int covered = ended->stats->at(static_cast<std::size_t>(slot));
        if (slot == winner)
            EXPECT_EQ(covered, static_cast<int>(runner->TotalDistance()));
        else
            EXPECT_LT(covered, static_cast<int>(runner->TotalDistance()) + 1);
    }
    // Every hazard of the winner's lane stands open.
    for (const auto& segment : course->GetPlayer(winner)->path()->segments())
        EXPECT_TRUE(!segment->m_hazard || segment->m_hazard->IsActive());
    EXPECT_TRUE(ended->losers.empty());
}

/// The split obstacle course's results lie over the whole screen, at a phone's and a tablet's shape: Again and Home
/// are whole on it, and Again plays the course once more.
struct SplitResults : testing::TestWithParam<engine::Vec2> {};

TEST_P(SplitResults, ShowTheObstacleCoursesAgainAndHomeOnTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    ASSERT_NO_FATAL_FAILURE(StartFreeGame(rig, 16, Global::MINIGAME_OBSTACLECOURSE));
    for (int step = 0; step < 9000 && !GamePopup<GuiPopupMinigameEnd>(); ++step) {
        CloseTrophy(rig);
        rig.Step();
    }
    ASSERT_TRUE(GamePopup<GuiPopupMinigameEnd>());
    rig.RunUntilShown("mcGuiBtnHome", kPatience);
    rig.Screenshot("party-obstacle-results-" + rig::SizeName({GetParam(), 0}));
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnReplay", "mcGuiBtnHome"});
    rig.Tap("mcGuiBtnReplay");
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    EXPECT_EQ(Global::Shared().minigameId, Global::MINIGAME_OBSTACLECOURSE);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplitResults, testing::Values(engine::Vec2{1280, 720}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

TEST(PartyPlay, APauseFreezesTheTimeJumpAndResumesItWhereItWas) {
    rig::Rig rig(QEL::Register);
    ChooseFreeModeCharacter(rig);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.Tap("mcGuiBtnReady1");
    rig.RunUntilShown("mcGuiBtnPlayer1", kPatience);
    rig.RunFor(8);
    rig.Screenshot("party-free-timejump");
    const auto wheel = [&] { return rig.Find("TimeAndJumpWheel").transform().eulerAngles().y; };
    const float turning = wheel();
    rig.RunFor(0.5f);
    ASSERT_NE(wheel(), turning) << "the wheel should turn before the pause";
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    const float paused = wheel();
    rig.RunFor(2);
    rig.Screenshot("party-pause");
    rig.RunFor(1);
    EXPECT_EQ(wheel(), paused);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilHidden("mcGuiBtnResume", kPatience);
    rig.RunFor(0.5f);
    EXPECT_NE(wheel(), paused);

    // The HUD's timer runs down with the time played.
    const auto* jump = dynamic_cast<const TimeJump::TimeJumpMinigame*>(BaseMinigame::instance());
    ASSERT_TRUE(jump);
    ASSERT_TRUE(RunUntil(rig, [&] { return jump->m_gameTime <= jump->params().totalTimer * 0.9f; }));
    const float played = 1 - jump->m_gameTime / jump->params().totalTimer;
    EXPECT_GT(TimerFrame(), 0);
    EXPECT_NEAR(TimerFrame(), played * static_cast<float>(TimerEnd()), 1.5f);
}

TEST(PartyPlay, TriesAFailedLoadAgainThenGoesBackToTheMenuOrSaysWhatIsMissing) {
    // A minigame that cannot load leads back to the menu; a menu that cannot load has nowhere to go back to.
    {
        rig::Rig rig(QEL::Register);
        rig.log.AllowError("gameplay_mg_timejump_scene");
        rig.server.Break("gameplay_mg_timejump_scene", rig::Fault::NotFound);
        ChooseFreeModeCharacter(rig);
        RunUntilScreen(rig, GuiManager::SC_MAIN_MENU);
        EXPECT_GE(std::ranges::count_if(rig.server.requests(),
                                        [](const rig::ServedRequest& request) {
                                            return request.path.find("gameplay_mg_timejump_scene") != std::string::npos;
                                        }),
                  Pavo::CurrentProfile().loader.pacing.retries + 1);
    }
    {
        rig::Rig rig(QEL::Register);
        rig.log.AllowError("gameplay_common_assets");
        rig.server.Break("gameplay_common_assets", rig::Fault::NotFound);
        rig.Launch("party");
        rig.RunFor(20);
        EXPECT_EQ(rig.TextOf("mcGuiLoading"), "Something is missing. Please try again later.");
        EXPECT_FALSE(rig.IsShown("mcGuiBtnPlay"));
    }
}

TEST(PartyPlay, AMinigameOrBoardThatTheGameDataLacksLeadsBackToTheTitle) {
    const struct {
        const char* error;
        void (*play)();
    } cases[] = {
        {"Minigame of id '99' not found on the config file.",
         [] {
             Global::Shared().minigameId = 99;
             GuiManager::PlayMinigame();
         }},
        {"Board index not found in config data: 8",
         [] {
             Global::Shared().boardSelected = 9;
             GuiManager::PlayPartyBoard();
         }},
    };
    for (const auto& [error, play] : cases) {
        rig::Rig rig(QEL::Register);
        rig.log.ExpectError(error);
        rig.Launch("party");
        rig.RunUntilShown("mcGuiBtnPlay", kPatience);
        play();
        rig.RunFor(1);
        EXPECT_EQ(ScreenName(), GuiManager::SC_MAIN_MENU) << error;
        rig.RunFor(2);
        EXPECT_TRUE(rig.IsShown("mcGuiBtnPlay")) << error;
    }
}

TEST(PartyPlay, AConditionChosenWhileTheCarouselTurnsTakesTheValueItTurnsTo) {
    rig::Rig rig(QEL::Register);
    OpenSetUp(rig, 1);
    rig.Tap("mcGuiBtnScrollRight");
    rig.RunFor(0.05f);
    const engine::Ref<GuiPartyRushMode> setup =
        Pavo::SApplication::guiManager()->currentScreen().As<GuiPartyRushMode>();
    ASSERT_TRUE(setup && setup->carousel()->displaceScroll) << "the ring should still be turning";
    rig.Tap("mcGuiCondition2");
    rig.RunFor(0.05f);
    // Nothing stands in front yet: the gems are those of the slot that the ring turns to.
    ASSERT_TRUE(setup->carousel()->displaceScroll);
    EXPECT_EQ(Global::Shared().gemsSelected, 11);
    EXPECT_EQ(Global::Shared().conditionSelected, Global::WIN_COND_GEMS);
    rig.RunFor(1);
    EXPECT_EQ(Global::Shared().gemsSelected, 11);
    rig.Tap("mcGuiCondition1");
    rig.RunFor(0.5f);
    EXPECT_EQ(Global::Shared().turnsSelected, 3);
}

/// The picture under `part` stands whole within its own edges: a drawing that reaches past them is cut flat along
/// them, as the runner's head was at the top of the obstacle course's card.
void ExpectPictureUncut(engine::SceneObject& part, const std::string& name) {
    ScreenRig::ForEachShownPicture(part, [&](engine::SceneObject&, engine::Image& image) {
        if (!image.activeSprite()->texture) return;
        const engine::Bitmap& pixels = image.activeSprite()->texture->bitmap();
        const engine::Rect rect = image.activeSprite()->rect();
        const int left = int(rect.x), top = int(rect.y), right = int(rect.xMax()) - 1, bottom = int(rect.yMax()) - 1;
        constexpr int kPainted = 128;
        int cut = 0;
        for (int x = left; x <= right; ++x)
            cut += (pixels.GetPixel(x, top).a >= kPainted) + (pixels.GetPixel(x, bottom).a >= kPainted);
        for (int y = top; y <= bottom; ++y)
            cut += (pixels.GetPixel(left, y).a >= kPainted) + (pixels.GetPixel(right, y).a >= kPainted);
        EXPECT_EQ(cut, 0) << name << " is cut by its picture's edges: " << cut << " painted pixels along them";
    });
}

/// Held upright, the minigame's card before play and the help grow their picture over the sheet to several times its
/// sideways size, and the emoji that they showed, their font's small glyph enlarged, looked soft at every size: each
/// minigame's picture on both, and each page of the board's help.
struct HelpPictures : testing::TestWithParam<engine::Vec2> {};

TEST_P(HelpPictures, AreDrawnSharpOnTheMinigamesCardAndInTheHelp) {
    const engine::Vec2 shape = GetParam();
    rig::Rig rig(QEL::Register, rig::ScreenOf(shape));
    rig.host.landscape = shape.x > shape.y;
    rig.Launch("party");
    ChooseFreeModeCharacterFromTitle(rig, 0);
    RunUntilScreen(rig, GuiManager::SC_GAME);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1);
    const engine::Ref<GuiPopupTutorial> card = GamePopup<GuiPopupTutorial>();
    ASSERT_TRUE(card) << "no minigame's card before play";
    constexpr int kMinigames = 17, kBoardPages = 5;
    // The card and the help show the picture of the minigame being played, by its id: each one in turn.
    for (int id = 1; id <= kMinigames; ++id) {
        card->SetControlFrame("mcGuiTutorialImage", id);
        rig.Step();
        ExpectPicturesSharp(*card->GetControl("mcGuiTutorialImage")->gameObject(),
                            fmt::format("the card's picture of minigame {}", id));
        ExpectPictureUncut(*card->GetControl("mcGuiTutorialImage")->gameObject(),
                           fmt::format("the card's picture of minigame {}", id));
    }
    rig.Tap("mcGuiBtnReady1");
    ASSERT_TRUE(RunUntil(rig, MinigamePlays));
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnHelp", kPatience);
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnHelp");
    const auto help = [] {
        const engine::Ref<Hud> hud = Hud::instance();
        return hud && hud->popup() ? hud->popup().As<GuiPopupHelp>() : nullptr;
    };
    ASSERT_TRUE(RunUntil(rig, [&] { return help() && help()->IsStopped(); }));
    rig.RunFor(1);
    rig.Screenshot(fmt::format("party-help-{}x{}", shape.x, shape.y));
    // A minigame's help is one page that a tap closes: it showed the board's help, its first page's title over the
    // minigame's picture, with page arrows and dots that turned it to the board's pages, and ready buttons for two.
    ExpectPartsWholeAndApart({"mcGuiTextTitle", "mcGuiBase", "mcGuiTextInfo"}, PartsOf(*help()));
    EXPECT_NE(rig.TextOf(*help()->GetControl("mcGuiTextTitle")->gameObject()), "Roll the die");
    for (const char* board : {"mcGuiBtnScrollLeft", "mcGuiBtnScrollRight", "mcGuiDots", "mcGuiBtnReady1",
                              "mcGuiBtnReady2", "mcGuiBtnPlayer1", "mcGuiBtnPlayer2"})
        EXPECT_FALSE(help()->ExistsControl(board) && rig::Sight::IsShown(*help()->GetControl(board)->gameObject()))
            << "a minigame's help shows the board's " << board;
    // "Tap to go on" is a hint under the words: upright it stood in letters half as large again as theirs, the
    // loudest thing on the sheet after its title.
    const auto shownSize = [&](const char* part) {
        engine::SceneObject& words = *help()->GetControl(part)->gameObject();
        const engine::Ref<engine::Text> label = words.GetComponent<engine::Text>();
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(words);
        EXPECT_TRUE(label && area) << part << " shows no words";
        return label && area ? label->layout().fontSize() * area->width / words.transform().FindRect()->rect().width
                             : 0.f;
    };
    EXPECT_LE(shownSize("TapToGoOn"), shownSize("mcGuiTextInfo") * 1.05f)
        << "\"Tap to go on\" stands in letters " << shownSize("TapToGoOn") << " pixels high, the words above it in "
        << shownSize("mcGuiTextInfo");
    const engine::Ref<Pavo::GuiControl> picture = help()->GetControl("mcGuiBase");
    for (int id = 1; id <= kMinigames; ++id) {
        picture->SetClip(GuiPopupHelp::HelpClipOf(id));
        rig.Step();
        ExpectPicturesSharp(*picture->gameObject(), fmt::format("the help's picture of minigame {}", id));
    }
    // The board's help is the same sheet, its picture a page of the board's.
    picture->SetClip("help_pages");
    for (int page = 1; page <= kBoardPages; ++page) {
        help()->SetControlFrame("mcGuiBase", page);
        rig.Step();
        ExpectPicturesSharp(*picture->gameObject(), fmt::format("the board's help page {}", page));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, HelpPictures,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

}  // namespace
}  // namespace QEL::Gui
