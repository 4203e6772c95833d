#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/hiddenobject/BundleNames.h"
#include "games/hiddenobject/Cheats.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/PavoProfile.h"
#include "games/hiddenobject/Register.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/level/GameCamera.h"
#include "games/hiddenobject/level/GameColor.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameTutorial.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/minigames/ShellsMiniGame.h"
#include "games/hiddenobject/screens/GuiContentSlider.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "games/hiddenobject/tests/Fixtures.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/SaveFile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace TrvHidden {
namespace {

constexpr float kPatience = 40;

/// The level's things to find that are not found yet, by the names of their clips on the screen.
std::vector<std::string> ToFind(const HiddenWorld& world) {
    std::vector<std::string> names;
    for (const auto& actor : world.actorList()) {
        if (!actor->slot() || !actor->slot()->isHidden || actor->isFound()) continue;
        names.push_back("KINETRA_" + actor->name() + "_stand");
    }
    return names;
}

/// Taps the things to find in the running world until none is left, or a character asks for a mini-game.
void FindThings(rig::Rig& rig, const std::function<engine::Ref<HiddenWorld>()>& world, bool inLevel) {
    for (int round = 0; round < 20; ++round) {
        const auto names = ToFind(*world());
        if (names.empty()) return;
        // A food taken for the cooking leaves the stall before it counts as found: the next one is tapped, and once
        // every food is taken the round waits for the cook's verdict.
        const auto shown = std::ranges::find_if(names, [&](const std::string& name) { return rig.IsShown(name); });
        if (!inLevel && shown == names.end()) {
            rig.RunFor(0.5f);
            if (!GuiMiniGame::Instance()) return;
            continue;
        }
        const std::string& name = inLevel ? names.front() : *shown;
        // The thing of this world itself: a look-alike of another colour may stand beside it, and the level behind
        // a mini-game may show one of the same name.
        const auto& actors = world()->actorList();
        const auto thing = std::ranges::find_if(actors, [&](const auto& actor) {
            return "KINETRA_" + actor->name() + "_stand" == name && actor->clip() && actor->slot() &&
                   actor->slot()->isHidden && !actor->isFound();
        });
        if (thing == actors.end()) return;
        const engine::Ref<engine::SceneObject> object = (*thing)->clip()->gameObject();
        if (inLevel) testing::BringIntoView(rig, *object);
        rig.Tap(*object);
        rig.RunFor(0.5f);
        const bool miniGameAsked = GuiGame::Instance()->game()->intro()->state == GameScene::ST_MINIGAME;
        if (inLevel && (GuiMiniGame::Instance() || miniGameAsked)) return;
        if (!inLevel && !GuiMiniGame::Instance()) return;
    }
}

/// Follows the shells with the eye, round after round, and taps the cover that the friend went under.
void WinTheShells(rig::Rig& rig) {
    for (int round = 0; round < 10 && GuiMiniGame::Instance(); ++round) {
        const auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
        if (!shells) return;
        for (int step = 0; step < 300 && GuiMiniGame::Instance() && !shells->cover(0)->canInteract; ++step)
            rig.RunFor(0.1f);
        if (!GuiMiniGame::Instance()) return;
        rig.Tap(*shells->cover(shells->targetIndex())->clip()->gameObject());
        rig.RunFor(2);
    }
}

/// From the map, Play opens the country's next level, and the level settles.
void PlayTheMapsLevel(rig::Rig& rig) {
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    rig.RunFor(3);
}

/// From a level's result, Next leads back to the map, which settles.
void OnFromTheResultToTheMap(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiTxtCount02", kPatience);
    rig.RunFor(3);
}

/// Finds the running level's things, and wins each mini-game that a character asks for on the way (its first
/// screen pictured as `miniGameShot`, where one is named), until the level's result comes.
void FindThingsWithTheirMiniGames(rig::Rig& rig, const std::string& miniGameShot = "") {
    const auto level = [] { return GuiGame::Instance()->game()->world(); };
    FindThings(rig, level, true);
    for (int attempt = 0; attempt < 6 && !GuiGame::Instance()->popup(); ++attempt) {
        rig.RunFor(4);
        if (!GuiMiniGame::Instance()) {
            FindThings(rig, level, true);
            continue;
        }
        rig.RunFor(3);
        if (!miniGameShot.empty()) rig.Screenshot(miniGameShot);
        if (GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>())
            WinTheShells(rig);
        else
            FindThings(rig, [] { return GuiMiniGame::Instance()->game()->world(); }, false);
        rig.RunFor(6);
    }
}

int TutorialState() {
    const auto tutorial = GuiGame::Instance()->game()->tutorials();
    return tutorial ? tutorial->state() : 0;
}

void RunUntilTutorialState(rig::Rig& rig, int state) {
    for (int step = 0; step < 400 && TutorialState() != state; ++step) rig.RunFor(0.1f);
    ASSERT_EQ(TutorialState(), state);
    rig.RunFor(0.5f);
}

/// From the title, Play and the first country's Play, to the first lesson's hidden star.
void OpenTheFirstLesson(rig::Rig& rig) {
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    RunUntilTutorialState(rig, GameTutorial::ST_SHOW_HIDDEN_TOBBIN);
}

/// The first two lessons: the hidden star tapped, then a drag of the view.
void TapTheStarAndDrag(rig::Rig& rig) {
    rig.Tap("KINETRA_frqh21_stand");
    RunUntilTutorialState(rig, GameTutorial::ST_DRAG_SCREEN);
    rig.Drag(rig.ScreenPoint(0.5f, 0.5f), rig.ScreenPoint(0.3f, 0.6f), 0.4f);
}

/// The five lessons: the star, a drag, a pinch, a slide of the strip and a hint.
void PlayTutorial(rig::Rig& rig) {
    RunUntilTutorialState(rig, GameTutorial::ST_SHOW_HIDDEN_TOBBIN);
    rig.Screenshot("hiddenobject-tutorial");
    TapTheStarAndDrag(rig);
    RunUntilTutorialState(rig, GameTutorial::ST_PINCH_ZOOM);
    rig.Press(rig.ScreenPoint(0.4f, 0.5f), 0);
    rig.Press(rig.ScreenPoint(0.5f, 0.5f), 1);
    rig.MoveTo(rig.ScreenPoint(0.3f, 0.5f), 0.3f, 0);
    rig.MoveTo(rig.ScreenPoint(0.6f, 0.5f), 0.3f, 1);
    rig.Release(1);
    rig.Release(0);
    RunUntilTutorialState(rig, GameTutorial::ST_SCROLL_ITEMS);
    // The strip has scrolled to its last cells as they came in: a slide over it goes back towards the first.
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
    rig.Drag(strip, strip - engine::Vec2{0, 70}, 0.4f);
    RunUntilTutorialState(rig, GameTutorial::ST_TAP_ITEM);
    const auto& first = panel->itemList().at(static_cast<std::size_t>(panel->slider()->GetIndex()));
    rig.Tap(*first->GetControl("mcGuiButton")->gameObject());
    RunUntilTutorialState(rig, GameTutorial::ST_COMPLETE);
}

/// From the first screen of a fresh save, through the first level's five lessons, to its play.
void LaunchThroughTheLessons(rig::Rig& rig) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    OpenTheFirstLesson(rig);
    PlayTutorial(rig);
    rig.RunFor(3);
}

TEST(HiddenObject, PlaysALevelByTouchFromAFreshSaveAndKeepsTheProgress) {
    rig::Rig rig(Register);
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.Screenshot("hiddenobject-menu");
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-map");
    PlayTheMapsLevel(rig);
    PlayTutorial(rig);
    rig.RunFor(3);
    rig.Screenshot("hiddenobject-level");

    // The character of the wave asks for help: its mini-game is won by finding what it lists, in time.
    FindThingsWithTheirMiniGames(rig, "hiddenobject-minigame");
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    rig.Screenshot("hiddenobject-results");
    {
        // The country's progress grows inside a track of its whole length: the bar's far end is not the card's cream.
        const engine::Vec2 bar = rig.PositionOf("mcGuiBaseBar");
        const float scale = engine::Canvas::Of(rig.Find("mcGuiBaseBar"))->scaleFactor();
        const engine::Vec2 farEnd = bar + engine::Vec2{220, 0} * scale;
        const engine::Color32 track = rig.PixelAt(farEnd), card = rig.PixelAt(farEnd - engine::Vec2{0, 45} * scale);
        EXPECT_GT(std::abs(track.r - card.r) + std::abs(track.g - card.g) + std::abs(track.b - card.b), 30)
            << "the bar's far end shows only the card";
    }
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 2);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiTxtCount02", kPatience);

    const SaveObject saved = engine::SaveFile::ReadBinary<SaveObject>(SaveManager::SAVE_FILE_NAME).record.value();
    EXPECT_EQ(saved.dataVersion, SaveManager::DATA_VERSION);
    EXPECT_EQ(saved.levelProgress, "0-1;1-1;2-2;3-1;4-1;0");
    EXPECT_FALSE(saved.showTutorial);
    EXPECT_EQ(SaveManager::LoadIntArray(saved.hiddenTobbins).at(21), 1);
    EXPECT_EQ(SaveManager::LoadIntArray(saved.unlockedLevel).at(1), 0);  // The sample has no India to announce.

    // On again: the map stays on France, whose next level has things to find.
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    EXPECT_EQ(GuiGame::Instance()->game()->country, Global::COUNTRY_FRANCE);
    EXPECT_FALSE(GuiGame::Instance()->game()->world()->actorList().empty());
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 2);
    EXPECT_GT(DataManager::NumObjectsFounds(Global::COUNTRY_FRANCE), 0);
    EXPECT_FALSE(DataManager::progress().showTutorial);
    EXPECT_EQ(DataManager::progress().hiddenTobbins.at(21), 1);
}

// A child plays on past the first level: the second, with its own things and friend, comes to its result as well.
TEST(HiddenObject, PlaysTheSecondLevelToItsResultByTouch) {
    rig::Rig rig(Register);
    LaunchThroughTheLessons(rig);
    FindThingsWithTheirMiniGames(rig);
    OnFromTheResultToTheMap(rig);
    PlayTheMapsLevel(rig);
    FindThingsWithTheirMiniGames(rig, "hiddenobject-second-level-minigame");
    rig.Screenshot("hiddenobject-second-level");
    const auto& cells = GuiGame::Instance()->game()->hudGame()->panel()->itemList();
    const auto found = std::ranges::count_if(cells, [](const auto& cell) { return cell->isFound; });
    SCOPED_TRACE(fmt::format("the second level, with {} of its {} things found and {} left to find", found,
                             cells.size(), ToFind(*GuiGame::Instance()->game()->world()).size()));
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
}

/// Taps each of the running street's stars that is not found yet, as a child who spots it would.
void TapTheStreetsStars(rig::Rig& rig) {
    std::vector<std::string> stars;
    for (const auto& actor : GuiGame::Instance()->game()->world()->actorList()) {
        const int number = actor->hiddenTobbinIndex();
        if (number > 0 && DataManager::progress().hiddenTobbins.at(static_cast<std::size_t>(number)) == 0)
            stars.push_back("KINETRA_" + actor->name() + "_stand");
    }
    for (const std::string& star : stars) {
        testing::BringIntoView(rig, star);
        rig.Tap(star);
        rig.RunFor(1.5f);
    }
}

// France's levels, played one after another by touch, fill its whole journal and find all of its stars: the bar
// comes full, the country's trophy is earned and the twelve stars' win shows on the last result.
TEST(HiddenObject, PlaysFrancesLevelsByTouchUntilItsJournalIsFull) {
    constexpr int kMostLevels = 16;
    rig::Rig rig(Register);
    LaunchThroughTheLessons(rig);
    int levels = 1;
    for (;; ++levels) {
        SCOPED_TRACE(fmt::format("level {}", levels));
        TapTheStreetsStars(rig);
        FindThingsWithTheirMiniGames(rig);
        rig.RunUntilShown("mcGuiBtnNext", kPatience);
        if (DataManager::IsCountryCompleted(Global::COUNTRY_FRANCE) || levels == kMostLevels) break;
        OnFromTheResultToTheMap(rig);
        PlayTheMapsLevel(rig);
    }
    rig.RunFor(2);
    rig.Screenshot("hiddenobject-journal-full");
    const int france = Global::COUNTRY_FRANCE;
    EXPECT_EQ(DataManager::NumObjectsFounds(france), DataManager::NumTotalObjects(france))
        << "after " << levels << " levels, " << DataManager::NumObjectsFounds(france) << " of France's "
        << DataManager::NumTotalObjects(france) << " journal things are found, and the journal stands at "
        << DataManager::GetCompletePercent(france) << " %";
    EXPECT_EQ(DataManager::GetCompletePercent(france), 100);
    EXPECT_EQ(DataManager::NumHiddenFoundsInCountry(france), 12) << "stars found after " << levels << " levels";
    constexpr std::size_t kCountryCompleted = 8;  // the trophy "country_completed", number 9
    EXPECT_GE(DataManager::progress().achievementData.at(kCountryCompleted), 1) << "France's trophy is not earned";
}

std::optional<engine::Rect> PicturesArea(const std::string& name) {
    for (const engine::Ref<engine::SceneObject>& object : rig::Sight::Matches(name)) {
        if (const std::optional<engine::Rect> area = rig::Sight::PicturesArea(*object)) return area;
    }
    return std::nullopt;
}

// The star of the first lesson earns the first trophy, whose banner comes while the next lesson asks for a drag: the
// two stand apart on every frame, so that neither hides the other.
TEST(HiddenObject, ShowsTheFirstTrophysBannerClearOfTheLessonThatFollowsTheStar) {
    rig::Rig rig(Register);
    rig.Launch("hiddenobject");
    OpenTheFirstLesson(rig);
    rig.Tap("KINETRA_frqh21_stand");
    constexpr int kFrames = 6 * 60;
    int bannerFrames = 0, together = 0, overlaps = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        rig.Step();
        const std::optional<engine::Rect> banner = PicturesArea("KINETRA_mcGuiPanelTrophies");
        if (!banner) continue;
        ++bannerFrames;
        const std::optional<engine::Rect> lesson = PicturesArea("KINETRA_mcGuiTutorials_page2");
        if (!lesson) continue;
        if (++together == 30) rig.Screenshot("hiddenobject-trophy-and-lesson");
        if (banner->Overlaps(*lesson)) ++overlaps;
    }
    EXPECT_GT(bannerFrames, 0) << "the star earns the first trophy";
    EXPECT_EQ(overlaps, 0) << "of " << bannerFrames << " frames with the banner";
}

// The zoom lesson asks for a pinch, which a small child may not manage yet: with one finger, a tap and a drag, the
// lesson still goes on to the strip once its card has shown long enough to try.
TEST(HiddenObject, TheZoomLessonGoesOnForAChildWhoCannotPinch) {
    rig::Rig rig(Register);
    rig.Launch("hiddenobject");
    OpenTheFirstLesson(rig);
    TapTheStarAndDrag(rig);
    RunUntilTutorialState(rig, GameTutorial::ST_PINCH_ZOOM);
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.Drag(rig.ScreenPoint(0.4f, 0.5f), rig.ScreenPoint(0.6f, 0.5f), 0.4f);
    rig.RunFor(2);
    EXPECT_EQ(TutorialState(), GameTutorial::ST_PINCH_ZOOM) << "the card goes before the child could try";
    rig.RunFor(6);
    EXPECT_EQ(TutorialState(), GameTutorial::ST_SCROLL_ITEMS) << "the lesson waits for a pinch";
}

// On the tablet the strip's lesson took three slides: a slide long enough to bring the list to its first cell left it
// there with nothing to ease back, and only an eased end told the lesson that the strip had slid. A short slide and
// one that runs past the list's start each end the lesson's wait.
TEST(HiddenObject, TheStripsLessonGoesOnAfterOneSlideShortOrPastTheListsStart) {
    const struct {
        const char* slide;
        float pitches;  // of the strip's cells
    } slides[] = {{"short", 0.4f}, {"past the start", 6}};
    for (const auto& [slide, pitches] : slides) {
        SCOPED_TRACE(slide);
        rig::Rig rig(Register, rig::ScreenOf({2732, 2048}));
        rig.host.landscape = true;
        rig.Launch("hiddenobject");
        OpenTheFirstLesson(rig);
        TapTheStarAndDrag(rig);
        RunUntilTutorialState(rig, GameTutorial::ST_SCROLL_ITEMS);
        const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
        const auto& cells = panel->itemList();
        const engine::Vec2 first = rig.PositionOf(*cells.at(0)->gameObject()),
                           second = rig.PositionOf(*cells.at(1)->gameObject());
        const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
        rig.Drag(strip, strip + (second - first) * pitches, 0.4f);
        rig.RunFor(1.5f);
        EXPECT_EQ(TutorialState(), GameTutorial::ST_TAP_ITEM) << "the lesson still asks for a slide";
    }
}

/// Frames of a phone under load, 15 a second: the game's own clock steps at most 50 ms a frame, while the sparkles
/// age by the whole frame.
class SlowFrames {
public:
    static constexpr float kScale = 4;
    SlowFrames() { engine::Time::SetScale(kScale); }
    ~SlowFrames() { engine::Time::SetScale(1); }
    SlowFrames(const SlowFrames&) = delete;
    SlowFrames& operator=(const SlowFrames&) = delete;
};

// A found star's sparkle flies to its counter, which counts it when it arrives: on a phone that draws slowly the
// flight takes longer than a burst of sparkles lives, and the sparkle must last the whole way, on the map and in the
// street.
TEST(HiddenObject, CountsAFoundStarWhenItsSparkleArrivesOnAPhoneThatDrawsSlowly) {
    rig::Rig rig(Register, rig::ScreenOf({2340, 1080}));
    rig.host.landscape = true;
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("mcGuiTxtCount"), "Stars 0/52");
    {
        const SlowFrames slow;
        rig.Tap("uiqh_50");
        rig.RunFor(2);
    }
    EXPECT_EQ(rig.TextOf("mcGuiTxtCount"), "Stars 1/52") << "the map's star";

    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    RunUntilTutorialState(rig, GameTutorial::ST_SHOW_HIDDEN_TOBBIN);
    EXPECT_EQ(rig.TextOf("mcGuiTextHidden"), "Stars 0/12");
    {
        const SlowFrames slow;
        rig.Tap("KINETRA_frqh21_stand");
        rig.RunFor(2);
    }
    EXPECT_EQ(GuiGame::Instance()->game()->hudGame()->panel()->countHidden, 1) << "the lesson's star";
    EXPECT_EQ(rig.TextOf("mcGuiTextHidden"), "Stars 1/12");
}

// A level whose scene or content cannot be fetched leads back to the map, with what its loading brought in gone,
// instead of leaving the child on the loading screen or in a level without its scene; once the network is back, the
// same level opens.
TEST(HiddenObject, ALevelThatCannotBeFetchedLeadsBackToTheMap) {
    const auto sceneLoaded = [] {
        const engine::Ref<engine::Scene> scene = engine::Scenes::Find("Gameplay");
        return scene && scene->IsLoaded();
    };
    for (const char* broken : {BundleNames::AB_GAMEPLAY_SCENE, BundleNames::AB_GAMEPLAY_ASSETS}) {
        rig::Rig rig(Register);
        rig.log.AllowError("");
        rig.Launch("hiddenobject");
        rig.RunUntilShown("mcGuiBtnPlay");
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiTxtCount02");
        rig.RunFor(1);
        rig.server.Break(broken, rig::Fault::NotFound);
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntil([&] { return rig.log.Has("[GuiGame] could not be loaded"); }, kPatience);
        rig.RunUntilShown("mcGuiTxtCount02", kPatience);
        EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_METAMAP) << broken;
        EXPECT_FALSE(GuiGame::Instance()) << broken;
        EXPECT_FALSE(sceneLoaded()) << broken;
        EXPECT_FALSE(Pavo::SScreenManager::GroupsLoaded({"media_gameplay_common"})) << broken;
        rig.RunFor(2);
        EXPECT_EQ(rig.log.Count("could not be loaded"), 1) << broken;  // No loader started again by itself.

        rig.server.Heal();
        rig.RunFor(1);
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiButton", kPatience);
        EXPECT_TRUE(sceneLoaded()) << broken;
        EXPECT_TRUE(GuiGame::Instance()) << broken;
    }
}

// The map's content that cannot be fetched leads back to the title; the title's own, without which nothing can be
// shown, ends the game.
TEST(HiddenObject, ATitleOrMapThatCannotBeFetchedLeadsBackOrOut) {
    {
        rig::Rig rig(Register);
        rig.log.AllowError("");
        rig.server.Break(BundleNames::AB_CONTENT_ASSETS, rig::Fault::NotFound);
        rig.Launch("hiddenobject");
        rig.RunUntilScene("Clean");
        EXPECT_TRUE(rig.log.Has("[GuiMainMenu] could not be loaded"));
    }
    rig::Rig rig(Register);
    rig.log.AllowError("");
    rig.server.Break(BundleNames::AB_ELEMENTS_ASSETS, rig::Fault::NotFound);
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntil([&] { return rig.log.Has("[GuiMetaMap] could not be loaded"); }, kPatience);
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_MAIN_MENU);
    rig.server.Heal();
    rig.RunFor(1);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02", kPatience);
}

/// At a phone's, an upright phone's and a tablet's shape.
struct Shapes : ::testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

/// From a save whose lesson is done, through the title and the globe into the first level, its list of things shown.
void LaunchIntoTheFirstLevelPastItsLesson(rig::Rig& rig) {
    SaveObject record(SaveManager::DATA_VERSION);
    record.showTutorial = false;
    engine::SaveFile::WriteBinary(SaveManager::SAVE_FILE_NAME, record);
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
}

/// In a level, opens its friend's mini-game of that kind, as a friend's tap would, and lets it come in.
void OpenMiniGame(rig::Rig& rig, int type) {
    Global::Current().miniGameType = type;
    GuiGame::Instance()->OnCreateMiniGame(nullptr);
    rig.RunFor(4);
    ASSERT_TRUE(GuiMiniGame::Instance()) << "mini-game " << type << " did not open";
}

/// From the launch, the title at rest and its Play, to the map at rest.
void LaunchToTheMap(rig::Rig& rig) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.RunFor(1);
}

/// From the trophy room, back to the title and on to the map, each at rest.
void FromTheTrophiesToTheMap(rig::Rig& rig) {
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiTextName");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiTxtCount02");
    rig.RunFor(1);
}

/// The label's outline, drawn around its letters, is dark: the letters themselves must be light, brighter than the
/// cream panel behind them, or the outline reads as a second, blurred copy of the letters.
void ExpectLettersStandApartFromTheirOutline(rig::Rig& rig, const std::string& label) {
    const engine::Rect area = rig::Sight::AreaOf(rig.Find(label)).value();
    const engine::Bitmap screen = rig.Pixels();
    int light = 0, dark = 0, all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            const int least = std::min({pixel.r, pixel.g, pixel.b}), most = std::max({pixel.r, pixel.g, pixel.b});
            light += least >= 240;  // The panel's cream has a blue of 224.
            dark += most < 150;
            ++all;
        }
    }
    EXPECT_GT(light, all / 50) << label << ": " << light << " light pixels of " << all;
    EXPECT_GT(dark, all / 50) << label << ": " << dark << " dark pixels of " << all;
}

/// The screen pixels that the pictures of the named objects cover together.
engine::Rect PicturesAreaOf(const std::vector<std::string>& names) {
    std::optional<engine::Rect> all;
    for (const std::string& name : names) {
        const engine::Rect area = PicturesArea(name).value();
        all = all ? engine::Rect::MinMax(Min(all->min(), area.min()), Max(all->max(), area.max())) : area;
    }
    return all.value();
}

/// The first and the last trophy and the card's count reach near the top and the foot of the screen: no wide empty
/// band lies above or below them.
void ExpectTheTrophyRoomReachesTopAndFoot() {
    constexpr float kReach = 0.25f;  // of the height, from the top and from the bottom
    const engine::Rect room = PicturesAreaOf({"mcGuiTrophy_1", "mcGuiTrophy_12", "mcGuiTxtCount"});
    const float height = engine::Screen::Size().y;
    EXPECT_GT(room.yMax(), height * (1 - kReach))
        << "an empty band above the trophies, from " << room.yMax() << " of " << height;
    EXPECT_LT(room.y, height * kReach) << "an empty band below the trophies, up to " << room.y << " of " << height;
}

/// How many pixels tall a cream card stands on the screen: the run of its cream up and down the column through `at`,
/// a point on the card.
int CreamRunThrough(rig::Rig& rig, engine::Vec2 at) {
    constexpr int kNearCream = 24;  // in each of red, green and blue
    const engine::Color32 cream = engine::Color32::From(content::kCream);
    const engine::Bitmap screen = rig.Pixels();
    const int x = static_cast<int>(at.x), middle = static_cast<int>(at.y);
    const auto isCream = [&](int y) {
        if (!screen.Contains(x, y)) return false;
        const engine::Color32 pixel = screen.GetPixel(x, y);
        return std::abs(pixel.r - cream.r) < kNearCream && std::abs(pixel.g - cream.g) < kNearCream &&
               std::abs(pixel.b - cream.b) < kNearCream;
    };
    int low = middle, high = middle;
    while (isCream(low - 1)) --low;
    while (isCream(high + 1)) ++high;
    return high - low;
}

/// How much of the screen's height the trophies' card takes, down the column just inside its right side, through the
/// middle of its words.
float TheCardsShareOfTheHeight(rig::Rig& rig) {
    const engine::Rect words = rig::Sight::AreaOf(rig.Find("mcGuiTextInfo")).value();
    const int run = CreamRunThrough(rig, {words.xMax() + 8, words.y + words.height / 2});
    return static_cast<float>(run) / engine::Screen::Size().y;
}

/// The trophies' card keeps room under its count: the card's cream runs down from the count's letters at least half
/// their height before its foot.
void ExpectTheCountInFromTheCardsFoot(rig::Rig& rig) {
    const engine::Rect count = rig::InkedArea(rig.Find("mcGuiTxtCount"));
    constexpr int kNearCream = 24;  // in each of red, green and blue
    const engine::Color32 cream = engine::Color32::From(content::kCream);
    const engine::Bitmap screen = rig.Pixels();
    const int x = static_cast<int>(count.x + count.width / 2);
    int below = 0;  // y runs up the screen
    for (int y = static_cast<int>(count.y) - 1; screen.Contains(x, y); --y, ++below) {
        const engine::Color32 pixel = screen.GetPixel(x, y);
        if (std::abs(pixel.r - cream.r) >= kNearCream || std::abs(pixel.g - cream.g) >= kNearCream ||
            std::abs(pixel.b - cream.b) >= kNearCream)
            break;
    }
    EXPECT_GE(static_cast<float>(below), count.height / 2)
        << "the card's count, " << count.height << " px tall, stands " << below << " px over the card's foot";
}

/// The first object of that name in the subtree below `root`, or absent.
engine::Ref<engine::SceneObject> Below(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (child->object().name() == name) return child->object();
        if (const auto found = Below(child->object(), name)) return found;
    }
    return nullptr;
}

TEST_P(Shapes, TheTitleAndTheMapFillTheScreen) {
    rig.host.landscape = GetParam().x > GetParam().y;  // The host app says how the phone is held.
    const std::string size = rig::SizeName({GetParam(), 0});
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-menu-" + size);
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnMusic", "mcGuiBtnSound", "mcGuiBtnTrophies", "mcGuiBtnDelete"},
                                  {"mcGuiLogo", "mcGuiBtnPlay"});
    rig.Tap("mcGuiBtnTrophies");
    rig.RunUntilShown("mcGuiTextName");
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-trophies-" + size);
    ExpectLettersStandApartFromTheirOutline(rig, "mcGuiTextName");
    ExpectTheTrophyRoomReachesTopAndFoot();
    rig::ExpectWholeAndApart(rig,
                             {"mcGuiTxtTitle", "mcGuiTrophy_1", "mcGuiTrophy_5", "mcGuiTrophy_9", "mcGuiTextName"});
    ExpectTheCountInFromTheCardsFoot(rig);
    // Sideways, the card beside the rows takes as much of a tablet's height as of a phone's, not a band in the middle.
    if (rig.host.landscape) {
        const float card = TheCardsShareOfTheHeight(rig);
        EXPECT_GT(card, 0.6f) << "the trophies' card takes " << card * 100 << " % of the height";
    }
    FromTheTrophiesToTheMap(rig);
    rig.Screenshot("hiddenobject-map-" + size);
    rig::ExpectMenuFillsTheScreen(rig, {"mcGuiBtnMainmenu", "uiqh_50"},
                                  {"mcGuiTxtTitle", "mcContentWorld", "mcGuiBtnPlay", "mcGuiBtnChecklist"});
    ExpectLettersStandApartFromTheirOutline(rig, "mcGuiTxtStage");
}

/// The screen pixels that the world's picture takes cover the whole screen: no band shows above, below or beside it.
void ExpectThePictureCoversTheScreen(const HiddenWorld& world, const std::string& what) {
    const engine::Ref<Pavo::DisplayObject> picture = world.clip()->GetLayer("background");
    ASSERT_TRUE(picture) << what;
    const engine::Rect area = rig::Sight::AreaOf(*picture->gameObject()).value();
    const engine::Vec2 screen = engine::Screen::Size();
    constexpr float kHalfPixel = 0.5f;
    EXPECT_TRUE(area.x < kHalfPixel && area.y < kHalfPixel && area.xMax() > screen.x - kHalfPixel &&
                area.yMax() > screen.y - kHalfPixel)
        << what << " takes x " << area.x << " to " << area.xMax() << " and y " << area.y << " to " << area.yMax()
        << " of a screen of " << screen.x << " by " << screen.y;
}

/// France's street shows France's own tower, iron-brown, and not the red-and-white tower of another city: the street's
/// picture holds no more than a few of that tower's bright red pixels.
void ExpectFrancesOwnTower(const HiddenWorld& world) {
    const engine::Ref<Pavo::DisplayObject> layer = world.clip()->GetLayer("background");
    ASSERT_TRUE(layer);
    int red = 0, all = 0;
    for (const engine::Ref<engine::Image>& image : layer->gameObject()->GetComponentsInChildren<engine::Image>()) {
        const engine::Ref<engine::Sprite> sprite = image->activeSprite();
        if (!sprite || !sprite->texture) continue;
        const engine::Bitmap& pixels = sprite->texture->bitmap();
        const engine::Rect part = sprite->rect().Intersection({0, 0, float(pixels.width()), float(pixels.height())});
        for (int y = int(part.y); y < int(part.yMax()); ++y)
            for (int x = int(part.x); x < int(part.xMax()); ++x, ++all) {
                const engine::Color32 pixel = pixels.GetPixel(x, y);
                red += pixel.a > 128 && pixel.r > 200 && pixel.g < 110 && pixel.b < 90;
            }
    }
    ASSERT_GT(all, 0) << "the street shows no picture";
    EXPECT_LT(float(red) / float(all), 0.002f)
        << "the street's picture is " << 100.f * float(red) / float(all) << " % bright red: another city's tower";
}

/// The HUD keeps to the top of the screen, wholly on it: the top of what it draws lies in the screen's top fifth.
void ExpectAtTheTop(rig::Rig& rig, const std::string& name, const std::string& what) {
    const engine::Rect area = rig::Sight::AreaOf(rig.Find(name)).value();
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_GT(area.yMax(), screen.y * 0.8f)
        << what << " reaches y " << area.yMax() << " of a screen " << screen.y << " tall";
    EXPECT_TRUE(area.x >= 0 && area.xMax() <= screen.x && area.yMax() <= screen.y)
        << what << " takes x " << area.x << " to " << area.xMax() << " and y up to " << area.yMax()
        << " of a screen of " << screen.x << " by " << screen.y;
}

/// A mini-game's things and friends spread over most of the screen's height, each wholly on it: upright they stood in
/// a band across the middle, the rest of the screen plain wall and counter.
void ExpectTheThingsSpreadOverTheHeight(const HiddenWorld& world, const std::string& what) {
    constexpr float kLeast = 0.5f;  // of the height, from the top of the highest thing to the foot of the lowest
    const engine::Vec2 screen = engine::Screen::Size();
    std::optional<std::pair<float, float>> spanned;  // the lowest foot and the highest top
    for (const auto& actor : world.actorList()) {
        const engine::Ref<Pavo::SAnimation> clip = actor->clip();
        const std::optional<engine::Rect> area = clip ? rig::Sight::PicturesArea(*clip->gameObject()) : std::nullopt;
        if (!area) continue;
        EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->xMax() <= screen.x && area->yMax() <= screen.y)
            << what << ": " << actor->name() << " takes x " << area->x << " to " << area->xMax() << " and y " << area->y
            << " to " << area->yMax() << " of a screen of " << screen.x << " by " << screen.y;
        spanned = spanned ? std::pair{std::min(spanned->first, area->y), std::max(spanned->second, area->yMax())}
                          : std::pair{area->y, area->yMax()};
    }
    ASSERT_TRUE(spanned) << what << " shows nothing";
    const float band = spanned->second - spanned->first;
    EXPECT_GE(band, screen.y * kLeast) << what << ": its things stand in a band " << band << " pixels tall, of "
                                       << screen.y;
}

/// No tall band of a mini-game's screen shows nothing but its stall's painted wood: the rows are read against the same
/// screen drawn with the stall's backdrop hidden, since the planks' seams break every row into runs of two colours.
void ExpectNoTallBandOfBareStall(rig::Rig& rig, const HiddenWorld& world, const std::string& what) {
    engine::SceneObject* backdrop = nullptr;
    for (const engine::Ref<engine::Transform>& layer : world.clip()->gameObject()->transform().Children())
        if (layer->object().name() == "background") backdrop = &layer->object();
    ASSERT_TRUE(backdrop) << what << " has no backdrop";
    const engine::Bitmap shown = rig.Pixels();
    backdrop->SetActive(false);
    const engine::Bitmap withoutBackdrop = rig.Pixels();
    backdrop->SetActive(true);
    rig::ExpectNoTallBareBand(shown, withoutBackdrop, what);
}

/// The stall's painted décor stands wholly on the screen and clear of the strip: a flower cut by the screen's edge or a
/// swag hung behind the strip's cells reads as a slip, not as the stall's own.
void ExpectTheDecorWholeAndClearOfTheStrip(const HiddenWorld& world, GuiContentPanel& panel, const std::string& what) {
    const engine::Vec2 screen = engine::Screen::Size();
    const std::optional<engine::Rect> strip = rig::Sight::PicturesArea(*panel.gameObject());
    int seen = 0;
    for (const char* name : {"wallpennants_1", "wallpennants_2", "wallpennants_3", "counterflower_1", "counterflower_2",
                             "counterflower_3", "counterflower_4"}) {
        const engine::Ref<Pavo::DisplayObject> layer = world.clip()->GetLayer(name);
        const std::optional<engine::Rect> area = layer ? rig::Sight::PicturesArea(*layer->gameObject()) : std::nullopt;
        if (!area) continue;
        ++seen;
        EXPECT_TRUE(area->x >= 0 && area->y >= 0 && area->xMax() <= screen.x && area->yMax() <= screen.y)
            << what << ": " << name << " takes x " << area->x << " to " << area->xMax() << " and y " << area->y
            << " to " << area->yMax() << " of a screen of " << screen.x << " by " << screen.y;
        if (strip)
            EXPECT_FALSE(area->Overlaps(*strip))
                << what << ": " << name << " at x " << area->x << " to " << area->xMax() << " and y " << area->y
                << " to " << area->yMax() << " lies behind the strip";
    }
    EXPECT_GT(seen, 0) << what << " shows no décor";
}

/// The strip's panel draws nothing far below the cells in view: a strip of one friend is not a tall empty panel.
void ExpectTheStripEndsAtItsCells(GuiContentPanel& panel, const std::string& what) {
    const auto& cells = panel.itemList();
    const int top = panel.slider()->GetIndex();
    std::optional<float> lowest;
    float cell = 0;
    for (int index = top; index < std::min<int>(top + 4, static_cast<int>(cells.size())); ++index) {
        const auto area =
            rig::Sight::AreaOf(*cells.at(static_cast<std::size_t>(index))->GetControl("mcGuiButton")->gameObject());
        if (!area) continue;
        lowest = std::min(lowest.value_or(area->y), area->y);
        cell = area->height;
    }
    const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*panel.gameObject());
    if (!drawn) return;  // Nothing drawn yet: the cells wait for what the child picks.
    ASSERT_TRUE(lowest) << what << ": the strip draws a panel with no cell in it";
    EXPECT_GT(drawn->y, *lowest - cell / 2) << what << ": the strip's panel reaches " << *lowest - drawn->y
                                            << " below its lowest cell, a cell being " << cell;
}

TEST_P(Shapes, TheStreetAndEachMiniGameFillTheScreen) {
    rig.host.landscape = GetParam().x > GetParam().y;
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    const std::string size = rig::SizeName({GetParam(), 0});
    rig.Screenshot("hiddenobject-street-" + size);
    ExpectThePictureCoversTheScreen(*GuiGame::Instance()->game()->world(), "the street");
    ExpectFrancesOwnTower(*GuiGame::Instance()->game()->world());
    ExpectAtTheTop(rig, "mcGuiBtnPause", "the pause button");
    ExpectAtTheTop(rig, "mcGuiSlider", "the strip");
    // Panned as far as it goes each way, the street still covers the screen.
    for (const engine::Vec2 way : {engine::Vec2{-5000, 0}, {5000, 0}, {0, -5000}, {0, 5000}}) {
        GuiGame::Instance()->OnScroolMove(way.x, way.y);
        ExpectThePictureCoversTheScreen(*GuiGame::Instance()->game()->world(), "the street panned to an edge");
    }
    // A hint flies the thing to near the screen's middle, at every shape.
    const engine::Ref<GameCamera> camera = GuiGame::Instance()->camera();
    const auto& actors = GuiGame::Instance()->game()->world()->actorList();
    const auto hidden = std::ranges::find_if(actors, [](const auto& actor) {
        return actor->slot() && actor->slot()->isHidden && actor->slot()->display && !actor->isCharacter();
    });
    ASSERT_NE(hidden, actors.end());
    HiddenActor& thing = **hidden;
    camera->GoToItemPosition(thing.slot()->display->x(), thing.slot()->display->y());
    rig.RunFor(6);
    const engine::Vec2 at = rig.PositionOf("KINETRA_" + thing.name() + "_stand");
    EXPECT_TRUE(at.x > 0 && at.x < engine::Screen::Size().x && at.y > 0 && at.y < engine::Screen::Size().y)
        << "the hinted thing stands at " << at.x << ", " << at.y;

    for (const int type :
         {MiniGame::TYPE_PREPARATION, MiniGame::TYPE_CHARACTER, MiniGame::TYPE_SILHOUETTE, MiniGame::TYPE_SHELLS}) {
        ASSERT_NO_FATAL_FAILURE(OpenMiniGame(rig, type));
        rig.Screenshot("hiddenobject-minigame-" + std::to_string(type) + "-" + size);
        ExpectThePictureCoversTheScreen(*GuiMiniGame::Instance()->game()->world(), "mini-game " + std::to_string(type));
        ExpectTheThingsSpreadOverTheHeight(*GuiMiniGame::Instance()->game()->world(),
                                           "mini-game " + std::to_string(type));
        ExpectNoTallBandOfBareStall(rig, *GuiMiniGame::Instance()->game()->world(),
                                    "mini-game " + std::to_string(type));
        if (type == MiniGame::TYPE_CHARACTER) ExpectAtTheTop(rig, "mcGuiClock", "the clock");
        ExpectTheStripEndsAtItsCells(*GuiMiniGame::Instance()->game()->hudMinigame()->panel(),
                                     "mini-game " + std::to_string(type));
        ExpectTheDecorWholeAndClearOfTheStrip(*GuiMiniGame::Instance()->game()->world(),
                                              *GuiMiniGame::Instance()->game()->hudMinigame()->panel(),
                                              "mini-game " + std::to_string(type));
        GuiGame::Instance()->OnDestroyMiniGame(false);
        rig.RunFor(6);
    }
}

// The strip shows the cooking's foods only as they are chosen: the dish that they make shows from the start, whole on
// the screen and clear of the clock, the strip and whatever stands on the stall, so that a child who cannot read the
// hint still sees what the foods are for; and it shows again once they are chosen.
TEST_P(Shapes, TheCookingShowsItsDishFromTheStartToTheEnd) {
    rig.host.landscape = GetParam().x > GetParam().y;
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame(rig, MiniGame::TYPE_PREPARATION));
    rig.RunFor(3);
    const HiddenWorld& world = *GuiMiniGame::Instance()->game()->world();
    const std::string dish = world.info->minigameResultObject.value();
    const std::optional<engine::Rect> sign = rig::Sight::PicturesArea(rig.Find(dish + "sign_1"));
    ASSERT_TRUE(sign) << "the cooking shows no sign of its " << dish;
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE(sign->x >= 0 && sign->y >= 0 && sign->xMax() <= screen.x && sign->yMax() <= screen.y)
        << "the " << dish << " leaves the screen";
    const engine::Ref<GuiContentPanel> strip = GuiMiniGame::Instance()->game()->hudMinigame()->panel();
    std::vector<std::pair<std::string, engine::Rect>> others = {
        {"the strip", rig::Sight::PicturesArea(*strip->gameObject()).value_or(engine::Rect{})},
        {"the clock", rig::Sight::PicturesArea(rig.Find("mcGuiClock")).value_or(engine::Rect{})}};
    for (const auto& actor : world.actorList())
        if (actor->clip())
            others.emplace_back(actor->name(), rig::Sight::PicturesArea(*actor->clip()->gameObject()).value());
    for (const auto& [name, area] : others) EXPECT_FALSE(sign->Overlaps(area)) << "the " << dish << " lies on " << name;

    // Made of its three foods, the dish shows on a card of its own size, not small in a wide empty one.
    constexpr float kCardToDish = 2.5f;  // the card's height, at most, to the dish's
    for (const std::string& food : world.info->minigameObjectList) {
        rig.Tap("KINETRA_" + food + "_stand");
        rig.RunFor(0.3f);
    }
    rig.RunUntilShown("mcGuiItem", kPatience);
    rig.RunFor(0.5f);
    rig.Screenshot("hiddenobject-dish-" + rig::SizeName({GetParam(), 0}));
    const engine::Rect made = rig::Sight::PicturesArea(rig.Find("mcGuiItem")).value();
    const float card = rig::Sight::PicturesArea(rig.Find("mcNewItemCard")).value().height;
    EXPECT_LT(card, made.height * kCardToDish)
        << "the " << dish << ", " << made.height << " pixels tall, stands on a card " << card << " tall";
    // What the child made stands large, on a tablet too, where the screen is taller than a phone's.
    constexpr float kDishShare = 0.2f;  // of the screen's shorter side, at least
    EXPECT_GE(made.height, kDishShare * std::min(screen.x, screen.y))
        << "the " << dish << " stands " << made.height << " pixels tall on a screen of " << screen.x << "x" << screen.y;
}

// The first lesson asks for the hidden star: its card keeps to the top of the screen, clear of the star, however the
// phone is held.
TEST_P(Shapes, TheFirstLessonLeavesTheHiddenStarInSight) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    OpenTheFirstLesson(rig);
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-first-lesson-" + rig::SizeName({GetParam(), 0}));
    const std::optional<engine::Rect> lesson = PicturesArea("KINETRA_mcGuiTutorials_page1");
    const std::optional<engine::Rect> star = PicturesArea("KINETRA_frqh21_stand");
    ASSERT_TRUE(lesson && star);
    EXPECT_FALSE(lesson->Overlaps(*star)) << "the lesson's card covers the star it asks for";
    EXPECT_GT(lesson->yMax(), engine::Screen::Size().y * 0.8f) << "the lesson's card stands low, at " << lesson->yMax();
    // Held upright, its words read as large for the width of the screen as the menus' do.
    constexpr float kWordsHeight = 0.05f;  // of the width, at least
    const engine::Vec2 screen = engine::Screen::Size();
    if (screen.x < screen.y) {
        const engine::Rect words = rig::InkedArea(*Below(rig.Find("KINETRA_mcGuiTutorials_page1"), "mcGuiText"));
        EXPECT_GE(words.height, kWordsHeight * screen.x)
            << "the lesson's words stand " << words.height << " pixels tall";
    }
}

/// The pixels in the middle of a cell's picture, within its white disc.
std::vector<engine::Color32> MiddlePixels(rig::Rig& rig, engine::SceneObject& picture) {
    const std::optional<engine::Rect> area = rig::Sight::PicturesArea(picture);
    if (!area) return {};
    const engine::Vec2 middle{area->x + area->width / 2, area->y + area->height / 2};
    const float half = std::min(area->width, area->height) * 0.3f;
    const engine::Bitmap screen = rig.Pixels();
    std::vector<engine::Color32> pixels;
    for (int y = static_cast<int>(middle.y - half); y < static_cast<int>(middle.y + half); ++y)
        for (int x = static_cast<int>(middle.x - half); x < static_cast<int>(middle.x + half); ++x)
            if (screen.Contains(x, y)) pixels.push_back(screen.GetPixel(x, y));
    return pixels;
}

/// A colour rather than black, grey or white.
bool IsColoured(engine::Color32 pixel) {
    return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 60;
}

/// The share of the pixels in the middle of a cell's picture that show a colour.
float ColouredShare(rig::Rig& rig, engine::SceneObject& picture) {
    const std::vector<engine::Color32> pixels = MiddlePixels(rig, picture);
    const auto coloured = std::ranges::count_if(pixels, IsColoured);
    return pixels.empty() ? 0 : static_cast<float>(coloured) / static_cast<float>(pixels.size());
}

/// The share of the coloured pixels in the middle of a cell's picture that are of the hue of `tint`, lighter or
/// darker.
float TintedShare(rig::Rig& rig, engine::SceneObject& picture, engine::Color tint) {
    constexpr float kSameHue = 0.98f;  // the cosine of the angle between the two colours, about 11 degrees
    const engine::Vec3 way = engine::Vec3{tint.r, tint.g, tint.b}.Normalized();
    int coloured = 0, tinted = 0;
    for (const engine::Color32 pixel : MiddlePixels(rig, picture)) {
        if (!IsColoured(pixel)) continue;
        ++coloured;
        const engine::Vec3 colour{static_cast<float>(pixel.r), static_cast<float>(pixel.g),
                                  static_cast<float>(pixel.b)};
        tinted += engine::Dot(colour.Normalized(), way) > kSameHue;
    }
    return coloured ? static_cast<float>(tinted) / static_cast<float>(coloured) : 0;
}

// A thing that is drawn in its zone's colour shows it on the list as the colour of the thing itself, not as a bar
// beside its picture.
TEST(HiddenObject, AThingInItsZonesColourShowsThatColourOnTheList) {
    rig::Rig rig(Register);
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    int tintedThings = 0;
    for (const auto& actor : GuiGame::Instance()->game()->world()->actorList()) {
        if (!actor->slot() || !actor->slot()->isHidden || actor->slot()->indexColor == GameColor::COLOR_NONE) continue;
        const auto& cells = panel->itemList();
        const auto cell = std::ranges::find(cells, actor->name(), [](const auto& item) { return item->nameObject; });
        ASSERT_NE(cell, cells.end()) << actor->name() << " is to be found and has no cell on the list";
        panel->ShowElementOnSlider(static_cast<int>(cell - cells.begin()));
        rig.RunFor(1);
        const engine::Color tint = GameColor::GetColor(actor->slot()->zone, actor->slot()->indexColor);
        const float share = TintedShare(rig, *(*cell)->GetControl("mcCharacter")->gameObject(), tint);
        EXPECT_GT(share, 0.8f) << actor->name() << " shows its colour on " << share * 100 << " % of its picture";
        ++tintedThings;
    }
    EXPECT_GT(tintedThings, 0) << "no thing of the level is drawn in its zone's colour";
}

// A friend drawn in its zone's colour wears it over its whole figure, not as a bar under its face: in the shells the
// colour is what tells the look-alikes from the friend sought.
TEST(HiddenObject, AFriendInItsZonesColourShowsThatColourOverItsFigure) {
    rig::Rig rig(Register);
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame(rig, MiniGame::TYPE_SHELLS));
    // Once the shells have stopped trading places, so that no friend stands over another.
    const auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
    for (int step = 0; step < 300 && !shells->cover(0)->canInteract; ++step) rig.RunFor(0.1f);
    const auto& actors = GuiMiniGame::Instance()->game()->world()->actorList();
    for (const auto& actor : actors)
        if (!actor->isCharacter() && actor->clip()) actor->clip()->gameObject()->SetActive(false);
    int tintedFriends = 0;
    for (const auto& actor : actors) {
        if (!actor->isCharacter() || !actor->clip() || actor->slot()->indexColor == GameColor::COLOR_NONE) continue;
        const engine::Color tint = GameColor::GetColor(actor->slot()->zone, actor->slot()->indexColor);
        const float share = TintedShare(rig, *actor->clip()->gameObject(), tint);
        EXPECT_GT(share, 0.8f) << actor->name() << " shows its colour on " << share * 100 << " % of its figure";
        ++tintedFriends;
    }
    EXPECT_GT(tintedFriends, 0) << "no friend of the shells is drawn in its zone's colour";
}

/// The share of the pixels in the middle of a picture that hold a deep colour or a dark one: a picture whitened for a
/// tint to dye it has none, its darkest channel lifted towards white.
float DeepShare(rig::Rig& rig, engine::SceneObject& picture) {
    constexpr int kWashedOut = 150;  // the darkest channel of a pixel whitened by at least four tenths
    const std::vector<engine::Color32> pixels = MiddlePixels(rig, picture);
    const auto deep = std::ranges::count_if(
        pixels, [](engine::Color32 pixel) { return std::min({pixel.r, pixel.g, pixel.b}) < kWashedOut; });
    return pixels.empty() ? 0 : static_cast<float>(deep) / static_cast<float>(pixels.size());
}

// The friend sought takes no colour of its zone: on the street and on the list it looks as its picture does, in its
// own colours, not whitened for a colour that never comes.
TEST(HiddenObject, TheFriendSoughtShowsItsOwnColoursOnTheStreetAndTheList) {
    constexpr float kOwnColours = 0.5f;  // of the middle of its picture, in deep colours; whitened, none
    rig::Rig rig(Register);
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const auto& cells = panel->itemList();
    int friends = 0;
    for (const auto& actor : GuiGame::Instance()->game()->world()->actorList()) {
        if (!actor->isCharacter() || !actor->slot() || !actor->slot()->isHidden) continue;
        ASSERT_EQ(actor->slot()->indexColor, GameColor::COLOR_NONE) << actor->name() << " is sought in a colour";
        testing::BringIntoView(rig, "KINETRA_" + actor->name() + "_stand");
        const float street = DeepShare(rig, *actor->clip()->gameObject());
        EXPECT_GT(street, kOwnColours) << actor->name() << " shows its own colours on " << street * 100
                                       << " % of its figure on the street";
        const auto cell = std::ranges::find(cells, actor->name(), [](const auto& item) { return item->nameObject; });
        ASSERT_NE(cell, cells.end()) << actor->name() << " is sought and has no cell on the list";
        panel->ShowElementOnSlider(static_cast<int>(cell - cells.begin()));
        rig.RunFor(1);
        const float list = DeepShare(rig, *(*cell)->GetControl("mcCharacter")->gameObject());
        EXPECT_GT(list, kOwnColours) << actor->name() << " shows its own colours on " << list * 100
                                     << " % of its picture on the list";
        ++friends;
    }
    EXPECT_GT(friends, 0) << "no friend is sought in the first level";
}

// The mini-game's clock fills its bar as the time goes: sliding in, it showed the bar whole for a moment before the
// countdown emptied it, as if the time had run out before the mini-game began.
// A child who pauses in the middle of the shuffle and presses Go on sees the card go at once, and the covers stand
// where they stood until it has gone: no move runs under the card, and no second press is needed.
TEST_P(Shapes, ThePauseCardGoesAtGoOnAndTheShellsWaitForIt) {
    constexpr float kFrame = 1.f / 60, kGoneWithin = 0.35f;
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame(rig, MiniGame::TYPE_SHELLS));
    const auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
    for (int step = 0; step < 600 && shells->movementsLeft() > 5; ++step) rig.RunFor(kFrame);
    ASSERT_EQ(shells->movementsLeft(), 5) << "the shuffle never came to its fourth move";
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnResume");
    rig.RunFor(1);
    const auto places = [&] {
        std::vector<engine::Vec2> covers;
        for (int i = 0; i < 3; ++i) covers.push_back(rig.PositionOf(*shells->cover(i)->clip()->gameObject()));
        return covers;
    };
    const std::vector<engine::Vec2> paused = places();
    const int movesLeft = shells->movementsLeft();
    rig.Tap("mcGuiBtnResume");
    float shown = 0;
    for (; shown < 2 && rig.IsShown("mcGuiBtnResume"); shown += kFrame) {
        ASSERT_EQ(places(), paused) << "the covers moved under the pause card, " << shown << " s after Go on";
        rig.RunFor(kFrame);
    }
    EXPECT_LT(shown, kGoneWithin) << "the pause card stood on unchanged for " << shown << " s after Go on";
    EXPECT_EQ(shells->movementsLeft(), movesLeft) << "a move ended under the pause card";
}

TEST(HiddenObject, TheMiniGamesClockFillsOnlyAsTheTimeGoes) {
    constexpr float kStep = 0.1f, kWatched = 10;  // seconds, from the friend's words well into the countdown
    rig::Rig rig(Register);
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    Global::Current().miniGameType = MiniGame::TYPE_CHARACTER;
    GuiGame::Instance()->OnCreateMiniGame(nullptr);
    float widest = 0;
    int pictured = 0;
    for (float time = 0; time < kWatched; time += kStep) {
        rig.RunFor(kStep);
        if (!rig.IsShown("mcGuiTimeBar")) continue;
        const float width = rig::Sight::PicturesArea(rig.Find("mcGuiTimeBar")).value_or(engine::Rect{}).width;
        ASSERT_GE(width, widest - 1) << "at " << time << " s the clock's bar shrinks from " << widest << " to " << width
                                     << " pixels";
        widest = std::max(widest, width);
        ++pictured;
    }
    EXPECT_GT(pictured, 0) << "the clock never shows";
}

// In the silhouette round every thing on the list is black until it is found, and takes its colours once found.
TEST_P(Shapes, TheSilhouetteRoundShowsEachThingBlackUntilItIsFound) {
    rig.host.landscape = GetParam().x > GetParam().y;
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    ASSERT_NO_FATAL_FAILURE(OpenMiniGame(rig, MiniGame::TYPE_SILHOUETTE));
    const engine::Ref<GuiContentPanel> panel = GuiMiniGame::Instance()->game()->hudMinigame()->panel();
    ASSERT_FALSE(panel->itemList().empty());
    for (std::size_t index = 0; index < panel->itemList().size(); ++index) {
        GuiContentHud& cell = *panel->itemList()[index];
        panel->ShowElementOnSlider(static_cast<int>(index));
        rig.RunFor(1);
        engine::SceneObject& picture = *cell.GetControl("mcCharacter")->gameObject();
        EXPECT_LT(ColouredShare(rig, picture), 0.01f) << cell.nameObject << " shows in colour before it is found";
        cell.OnCompleted();
        rig.RunFor(0.5f);
        EXPECT_GT(ColouredShare(rig, picture), 0.05f) << cell.nameObject << " stays black once found";
    }
}

/// Held upright: a phone's shape and a tablet's.
using UprightShapes = Shapes;

/// A menu laid out for a screen held upright: its parts whole and apart, its buttons of a finger's size, and its
/// parts between the top and bottom edges, `middle`, standing over the height rather than in a band across it.
void ExpectStandsOverTheHeight(rig::Rig& rig, const std::vector<std::string>& middle,
                               const std::vector<std::string>& buttons) {
    constexpr float kReach = 1 / 3.f;  // of the height, from the top and from the bottom
    constexpr float kFinger = 0.085f;  // of the screen's width, the least side of a button
    std::vector<std::string> names = middle;
    for (const std::string& button : buttons)
        if (std::ranges::find(names, button) == names.end()) names.push_back(button);
    rig::ExpectWholeAndApart(rig, names);
    const engine::Vec2 screen = engine::Screen::Size();
    for (const std::string& button : buttons) {
        const engine::Rect area = rig::InkedArea(rig.Find(button));
        EXPECT_GT(std::min(area.width, area.height), screen.x * kFinger) << button << " is too small for a finger";
    }
    const engine::Rect spread = rig::InkedArea(rig, middle);
    EXPECT_GT(spread.yMax(), screen.y * (1 - kReach)) << "the parts begin far below the top";
    EXPECT_LT(spread.y, screen.y * kReach) << "the parts end far above the bottom";
}

// Held upright the logo, a picture that the title hangs on its content control, grows with the control: sideways it
// stands less than twice as tall as Play, and upright it grows by more than Play does.
TEST_P(UprightShapes, TheTitlesLogoGrowsWithItsControl) {
    rig.host.landscape = false;
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-upright-menu-" + rig::SizeName({GetParam(), 0}));
    const float logo = rig::InkedArea(rig.Find("gui_screens_mainmenu_logo")).height;
    const float play = rig::InkedArea(rig.Find("mcGuiBtnPlay")).height;
    constexpr float kTwice = 2;
    EXPECT_GT(logo, play * kTwice) << "the logo stands " << logo << " pixels tall, Play " << play;
}

// Held upright the corners' buttons of the title and of the map grow for a finger, and stand in from the screen's sides
// and from its foot or top as they do sideways: a finger that reaches for them at the edge of a phone in the hand finds
// them whole.
TEST_P(UprightShapes, TheCornersButtonsOfTheTitleAndTheMapStandInFromTheEdges) {
    rig.host.landscape = false;
    LaunchToTheMap(rig);
    testing::ExpectInFromTheEdges(rig, {"mcGuiBtnMainmenu", "uiqh_50"}, false);
    rig.Tap("mcGuiBtnMainmenu");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    testing::ExpectInFromTheEdges(rig, {"mcGuiBtnMusic", "mcGuiBtnSound", "mcGuiBtnTrophies", "mcGuiBtnDelete"}, true);
}

// Held upright the title's logo keeps to the top and its corners' buttons to the foot: no wide empty band of sky parts
// the logo from Play, nor Play from the buttons at the foot.
TEST_P(UprightShapes, NoWideBandPartsTheTitlesLogoFromItsPlay) {
    rig.host.landscape = false;
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    const float height = engine::Screen::Size().y;
    const engine::Rect play = rig::InkedArea(rig.Find("mcGuiBtnPlay"));
    const engine::Rect logo = rig::InkedArea(rig.Find("gui_screens_mainmenu_logo"));
    const engine::Rect foot =
        rig::InkedArea(rig, {"mcGuiBtnMusic", "mcGuiBtnSound", "mcGuiBtnTrophies", "mcGuiBtnDelete"});
    ASSERT_GT(logo.y, play.yMax()) << "the logo does not stand above Play";
    ASSERT_GT(play.y, foot.yMax()) << "Play does not stand above the buttons at the foot";
    constexpr float kWidestBand = 0.2f;  // of the height
    const struct {
        const char* between;
        float low, high;
    } bands[] = {{"the logo and Play", play.yMax(), logo.y}, {"Play and the buttons at the foot", foot.yMax(), play.y}};
    for (const auto& [between, low, high] : bands) {
        const int band = rig::TallestPlainBand(rig, static_cast<int>(low) + 1, static_cast<int>(high));
        EXPECT_LT(static_cast<float>(band), height * kWidestBand)
            << "a plain band " << band << " pixels tall stands between " << between << ", of " << height;
    }
}

// Held upright, the trophy room, the map and the journal kept their sideways layout, a band across the screen's
// middle: they stand over the height, grown, and the journal reaches across the width; the title's buttons keep a
// finger's size.
TEST_P(UprightShapes, TheTrophiesTheMapAndTheJournalStandOverTheHeight) {
    rig.host.landscape = false;
    const std::string size = rig::SizeName({GetParam(), 0});
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnTrophies");
    rig.RunFor(1);
    ExpectStandsOverTheHeight(rig, {"mcGuiLogo", "mcGuiBtnPlay", "mcGuiBtnMusic"},
                              {"mcGuiBtnPlay", "mcGuiBtnMusic", "mcGuiBtnSound", "mcGuiBtnTrophies", "mcGuiBtnDelete"});
    rig.Tap("mcGuiBtnTrophies");
    rig.RunUntilShown("mcGuiTextName");
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-upright-trophies-" + size);
    ExpectStandsOverTheHeight(rig, {"mcGuiTrophy_1", "mcGuiTrophy_4", "mcGuiTrophy_12", "mcPicture", "mcGuiTxtCount"},
                              {"mcGuiBtnBack"});
    // Nor do the trophies and their card leave wide empty bands above, below or between them.
    const engine::Rect room = rig::InkedArea(rig, {"mcGuiTrophy_1", "mcGuiTrophy_12", "mcGuiTxtCount"});
    const float height = engine::Screen::Size().y;
    EXPECT_GT(room.yMax(), height * 0.8f) << "an empty band above the trophies";
    EXPECT_LT(room.y, height * 0.2f) << "an empty band below the trophy's card";
    const float between = PicturesAreaOf({"mcGuiTrophy_9", "mcGuiTrophy_12"}).y - PicturesAreaOf({"mcPicture"}).yMax();
    EXPECT_LT(between, engine::Screen::Size().y * 0.15f)
        << "a band of " << between << " between the trophies and their card, of " << engine::Screen::Size().y;
    // The hidden star in the corner is small: it is to be found.
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtTitle", "mcGuiTrophy_1", "mcGuiTextName", "mcGuiTextInfo", "uiqh_49"});
    FromTheTrophiesToTheMap(rig);
    rig.Screenshot("hiddenobject-upright-map-" + size);
    ExpectStandsOverTheHeight(rig, {"mcContent02", "mcContentWorld", "mcGuiTxtStage", "mcGuiTxtCount"},
                              {"mcGuiBtnPlay", "mcGuiBtnChecklist", "mcGuiBtnMainmenu"});
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtTitle", "mcContent02", "mcGuiTxtHereLabel", "mcGuiTxtCount02",
                                   "mcGuiTxtWorldLabel", "mcGuiTxtCount", "uiqh_50"});

    rig.Tap("mcGuiBtnChecklist");
    rig.RunUntilShown("mcGuiButtonNext");
    rig.RunFor(0.5f);
    rig.Screenshot("hiddenobject-upright-journal-" + size);
    rig::ExpectWholeAndApart(rig, {"mcCollisionScroll", "mcButtonScroll", "mcGuiButtonNext", "uiqh_52"});
    // Sideways the line under the journal's things takes 0.53 of the width.
    const engine::Rect line = rig::Sight::PicturesArea(rig.Find("mcGuiLine")).value();
    EXPECT_GT(line.width, engine::Screen::Size().x * 0.65f) << "the journal's things keep to a band in the middle";
}

// Held upright the map's card of counts kept one growth at every shape, the one that the squarest upright screen has
// room for: on a tall phone its words stood at about half their size sideways, over a wide empty band. Its words now
// read as large as on the same screen turned sideways, and the card stays whole and clear of the globe, Play and the
// journal.
TEST_P(UprightShapes, TheMapsCountsReadAsLargeAsSideways) {
    constexpr float kAsLarge = 0.95f;  // of the words' height sideways
    rig.host.landscape = false;
    LaunchToTheMap(rig);
    rig.Screenshot("hiddenobject-upright-counts-" + rig::SizeName({GetParam(), 0}));
    rig::ExpectWholeAndApart(rig, {"mcGuiCountsCard", "mcContentWorld", "mcGuiBtnPlay", "mcGuiBtnChecklist"});

    // Sideways, the reference area fits whole into the screen turned.
    const engine::Vec2 reference = PavoProfile().app.referenceSize, screen = engine::Screen::Size();
    const float sidewaysPerUnit = std::min(screen.y / reference.x, screen.x / reference.y);
    for (const char* words : {"mcGuiTxtStage", "mcGuiTxtHereLabel", "mcGuiTxtCount02"}) {
        engine::SceneObject& label = rig.Find(words);
        const float lines = label.GetComponent<engine::Text>()->layout().extent().height;
        const float upright = rig::InkedArea(label).height, sideways = lines * sidewaysPerUnit;
        EXPECT_GT(upright, sideways * kAsLarge)
            << words << " stands " << upright << " pixels tall upright, against " << sideways << " sideways";
    }
}

/// Each of the parts whole and apart, and each button at least of a finger's size.
void ExpectFingerSized(rig::Rig& rig, const std::vector<std::string>& parts, const std::vector<std::string>& buttons) {
    constexpr float kFinger = 0.085f;  // of the screen's width, the least side of a button
    std::vector<std::string> names = parts;
    names.insert(names.end(), buttons.begin(), buttons.end());
    rig::ExpectWholeAndApart(rig, names);
    const float finger = engine::Screen::Size().x * kFinger;
    for (const std::string& button : buttons) {
        const engine::Rect area = rig::InkedArea(rig.Find(button));
        EXPECT_GT(std::min(area.width, area.height), finger)
            << button << " is " << area.width << " by " << area.height << " against a finger's " << finger;
    }
}

// Held upright, the first level is played by touch to its results, its friend's mini-game among it.
TEST_P(UprightShapes, PlaysTheFirstLevelToItsResults) {
    rig.host.landscape = false;
    LaunchToTheMap(rig);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    rig.RunFor(3);
    PlayTutorial(rig);
    rig.RunFor(3);

    FindThingsWithTheirMiniGames(rig);
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-upright-results-" + rig::SizeName({GetParam(), 0}));
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 2);
    // The results card grows as the pause card does.
    ExpectFingerSized(rig, {"mcGuiTxtTitle", "mcIconHidden", "mcGuiTxtHiddenTobbinsCount", "mcGuiTxtObjectsCount"},
                      {"mcGuiBtnMainmenu", "mcGuiBtnNext"});
}

// Held upright, the pause button, the pause card, its help and the questions before leaving and starting over kept
// their sideways size, their buttons below a finger's: they grow with the screen's width.
TEST_P(UprightShapes, ThePauseItsHelpAndTheQuestionBeforeLeavingGrow) {
    rig.host.landscape = false;
    const std::string size = rig::SizeName({GetParam(), 0});
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(3);
    const std::vector<std::string> pauseButtons{"mcGuiBtnResume", "mcGuiBtnHelp", "mcGuiBtnHome", "mcGuiBtnMusic",
                                                "mcGuiBtnSound"};
    ExpectFingerSized(rig, {}, {"mcGuiBtnPause"});
    // Each tap opens a card whose parts stand whole and whose buttons grow to a finger's size.
    const auto open = [&](const std::string& tap, const std::string& card, const std::vector<std::string>& parts,
                          const std::vector<std::string>& buttons) {
        rig.Tap(tap);
        rig.RunUntilShown(buttons.front());
        rig.RunFor(1);
        rig.Screenshot("hiddenobject-upright-" + card + "-" + size);
        ExpectFingerSized(rig, parts, buttons);
    };
    open("mcGuiBtnPause", "pause", {"mcGuiTextTitle"}, pauseButtons);
    open("mcGuiBtnHelp", "help", {"mcGuiImage", "mcGuiTxtDescription"},
         {"mcGuiBtnCancel", "mcGuiScrollL", "mcGuiScrollR"});
    rig.Tap("mcGuiBtnCancel");
    rig.RunUntilShown("mcGuiBtnResume");
    rig.RunFor(1);
    open("mcGuiBtnHome", "leave", {"mcGuiTextTitle"}, {"mcGuiBtnYes", "mcGuiBtnNo"});
    rig.Tap("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnDelete");
    rig.RunFor(1);
    open("mcGuiBtnDelete", "reset", {"mcGuiTextTitle"}, {"mcGuiBtnYes", "mcGuiBtnNo"});
}

// Held upright, the strip kept its sideways size in the corner: its cells stood under a finger's size. It grows
// with the menus' buttons, its panel still against the top and the right edges.
TEST_P(UprightShapes, TheListsCellsKeepAFingersSize) {
    rig.host.landscape = false;
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(5);
    rig.Screenshot("hiddenobject-upright-strip-" + rig::SizeName({GetParam(), 0}));
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const auto& cells = panel->itemList();
    const int top = panel->slider()->GetIndex();
    const float finger = engine::Screen::Size().x * 0.085f;
    for (int index = top; index < std::min<int>(top + 4, static_cast<int>(cells.size())); ++index) {
        const engine::Rect area =
            rig::Sight::AreaOf(*cells.at(static_cast<std::size_t>(index))->GetControl("mcGuiButton")->gameObject())
                .value_or(engine::Rect{});
        EXPECT_GT(std::min(area.width, area.height), finger)
            << "cell " << index << " is " << area.width << " by " << area.height << " against a finger's " << finger;
    }
    rig::ExpectWholeAndApart(rig, {"mcGuiTextHidden", "mcGuiBtnPause"});
    // The panel stands against the top and the right edges, as it does sideways.
    const engine::Rect strip = rig::Sight::PicturesArea(*panel->gameObject()).value_or(engine::Rect{});
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_NEAR(strip.xMax(), screen.x, screen.x * 0.01f) << "the strip stands away from the right edge";
    EXPECT_GT(strip.yMax(), screen.y * 0.99f) << "the strip stands away from the top";
}

/// From a fresh level, through the developer's keys (the end of the game after this level, and the level's things
/// found) and the level's Next, to the end of the game, at rest.
void OpenTheEndOfTheGame(rig::Rig& rig) {
    LaunchIntoTheFirstLevelPastItsLesson(rig);
    rig.RunFor(3);
    engine::SceneObject::Create("Developer").AddComponent<Cheats>();
    for (const engine::Key key : {engine::Key::E, engine::Key::N}) {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
    }
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiTxtRetryTitle", kPatience);
    rig.RunFor(1);
}

// The end of the game's title, trophy and Menu stand over the height at every shape: a tablet held sideways, whose
// screen adds room above and below, showed them in a band across its middle.
TEST_P(Shapes, TheEndOfTheGameSpreadsOverTheHeight) {
    constexpr float kSpread = 0.6f;  // of the height, from the title's top to Menu's foot
    rig.host.landscape = GetParam().x > GetParam().y;
    OpenTheEndOfTheGame(rig);
    rig.Screenshot("hiddenobject-endgame-" + rig::SizeName({GetParam(), 0}));
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtRetryTitle", "mcTrophy", "mcGuiBtnMainmenu"});
    const engine::Rect end = rig::InkedArea(rig, {"mcGuiTxtRetryTitle", "mcTrophy", "mcGuiBtnMainmenu"});
    const float height = engine::Screen::Size().y;
    EXPECT_GT(end.height, height * kSpread)
        << "the end stands in a band from " << end.y << " to " << end.yMax() << " of " << height;
}

// Held upright, the end of the game kept its sideways layout, a band across the screen's middle: it stands over the
// height, grown.
TEST_P(UprightShapes, TheEndOfTheGameStandsOverTheHeight) {
    rig.host.landscape = false;
    OpenTheEndOfTheGame(rig);
    rig.Screenshot("hiddenobject-upright-endgame-" + rig::SizeName({GetParam(), 0}));
    ExpectStandsOverTheHeight(rig, {"mcGuiTxtRetryTitle", "mcTrophy", "mcGuiBtnMainmenu"}, {"mcGuiBtnMainmenu"});
    // Nor does a tall phone leave wide empty bands above the title and below Menu.
    const engine::Rect end = rig::InkedArea(rig, {"mcGuiTxtRetryTitle", "mcTrophy", "mcGuiBtnMainmenu"});
    const float height = engine::Screen::Size().y;
    EXPECT_GT(end.yMax(), height * 0.8f) << "an empty band above the title, from " << end.yMax() << " of " << height;
    EXPECT_LT(end.y, height * 0.2f) << "an empty band below Menu, up to " << end.y << " of " << height;
}

INSTANTIATE_TEST_SUITE_P(, UprightShapes, ::testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(, Shapes,
                         ::testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2340},
                                           engine::Vec2{2048, 1536}),
                         rig::SizeName);

}  // namespace
}  // namespace TrvHidden
