#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "frameworks/vyk/windows/WindowManager.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/boss/FinalBlow.h"
#include "games/herorunner/boss/Projectiles.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/hero/Kestro.h"
#include "games/herorunner/hero/KestroHealth.h"
#include "games/herorunner/hero/KestroMovement.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "games/herorunner/tests/Levels.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Shader.h"
#include "platform/storage/Files.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Kestro {
namespace {

using Lane = Player::KestroMovement::Lane;
using Achievement = ProgressionSave::AchievementName;
using namespace Levels;

/// The share of the rows of the screen's middle third in which the middle column shows something other than what the
/// same row shows at the screen's edge: nothing but the background reads 0.
float FilledShareOfTheMiddle(rig::Rig& rig) {
    const engine::Bitmap shot = rig.Pixels();
    const int middle = shot.width() / 2, edge = 4;
    const int from = shot.height() / 3, to = shot.height() * 2 / 3;
    int filled = 0;
    for (int y = from; y < to; ++y) {
        const engine::Color32 there = shot.GetPixel(middle, y), side = shot.GetPixel(edge, y);
        const int difference = std::abs(there.r - side.r) + std::abs(there.g - side.g) + std::abs(there.b - side.b);
        if (difference > 60) ++filled;
    }
    return static_cast<float>(filled) / static_cast<float>(to - from);
}

/// Whether the camera's glow map holds something where the object's middle shows.
bool GlowsOnScreen(const engine::SceneObject& shown) {
    engine::Graphics::ReadScreen();
    const engine::Ref<engine::Texture> map = engine::Shader::Globals().GetTexture("_GlowMap");
    if (!map) return false;
    const engine::Vec3 middle = shown.transform().position() + engine::Vec3{0, 1, 0};
    const engine::Vec3 pixel = engine::Camera::Main()->WorldToScreenPoint(middle);
    return map->bitmap().GetPixel(engine::Math::ToInt(pixel.x), engine::Math::ToInt(pixel.y)).a > 0;
}

// From the first frames of a run until the hero is into the first room, the road beside the hero and ahead of it is
// one road: no dark band crosses it where one room meets the next.
TEST(HeroRunner, TheRoadShowsNoDarkBandAtTheStartOfARun) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    constexpr float kPastTheFirstJoins = 45;
    constexpr int kDark = 110;   // Of 255: far below the lit road, the kerbs and the dashes.
    constexpr int kShots = 150;  // Every 0.2 s for half a minute, far longer than the hero takes.
    bool banded = false;
    for (int shots = 0; shots < kShots && !banded && HeroZ() < kPastTheFirstJoins; ++shots) {
        const engine::Bitmap shot = rig.Pixels();
        // Between the hero in the middle lane and the left kerb, over the picture's lower half (rows from the bottom).
        const int column = shot.width() * 2 / 5;
        int dark = 0;
        for (int y = 0; y < shot.height() / 2; ++y) {
            const engine::Color32 pixel = shot.GetPixel(column, y);
            if ((pixel.r * 3 + pixel.g * 6 + pixel.b) / 10 < kDark) ++dark;
        }
        banded = dark > 0;
        EXPECT_FALSE(banded) << "a dark band of " << dark << " rows crosses the road with the hero at " << HeroZ();
        rig.RunFor(0.2f);
    }
    if (!banded) EXPECT_GE(HeroZ(), kPastTheFirstJoins) << "the hero never ran past the first rooms";
    rig.Exit();
}

TEST(HeroRunner, ALevelIsRunByTouchesThroughCoinsAndACrateToItsResult) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntilShown("HudWindow/Bolts");
    EXPECT_THAT(rig.host.events, testing::IsSupersetOf(
                                     {"KestroZaptorDash_LevelPlayed_LevelLevel1", "KestroZaptorDashCharacter_Kestro"}));
    // The greeting hands over the controls; the coins of the middle lane come on their own.
    RunTo(rig, 48);
    rig.Screenshot("herorunner-run");
    EXPECT_EQ(Hero().HealthModule->Bolts, 5);

    // Past the barrier on the right, taking that lane's coins.
    Swipe(rig, kRight);
    EXPECT_EQ(Hero().MovementModule->CurrentLane(), Lane::right);
    RunTo(rig, 67);
    EXPECT_FALSE(Hero().HealthModule->IsHurt());
    EXPECT_EQ(Hero().HealthModule->Bolts, 10);

    Swipe(rig, kUp);
    rig.RunFor(0.3f);
    EXPECT_GT(Hero().transform().position().y, 2);
    rig.RunUntil([] { return Hero().IsGrounded(); });

    // Back in the middle for the web canister: its ball breaks the crate ahead, whose coins fly to the hero.
    Swipe(rig, kLeft);
    RunTo(rig, 76);
    rig.Screenshot("herorunner-glow");
    EXPECT_TRUE(GlowsOnScreen(rig.Find("WebCanister/WebCanisterLook")));
    EXPECT_FALSE(GlowsOnScreen(rig.Find("Crate"))) << "only what carries a glow";
    RunTo(rig, 87);
    EXPECT_EQ(Hero().WebCanisters, 1);
    rig.Step();  // Every canister of the level: that objective is done, and saved.
    EXPECT_TRUE(ProgressionManager::Instance()->IsAchievemenUnlocked("Level1", Achievement::Canister));
    Swipe(rig, kLeft);
    EXPECT_EQ(Hero().MovementModule->CurrentLane(), Lane::left);

    // A zaptor orber fills its meter and turns on the magnet, which brings in the coins of the barrel that the run
    // breaks behind it; further on in that lane an orb is dodged.
    const engine::Ref<engine::SceneObject> barrel = rig.Find("Barrel");
    const engine::Ref<engine::SceneObject> orb = rig.Find("Orb");
    RunTo(rig, rig.Find("ZaptorOrber").transform().position().z + 1);
    EXPECT_EQ(Hero().ZaptorOrbers, 1);
    const int bolts = Hero().HealthModule->TotalCollectedBolts;
    RunTo(rig, barrel->transform().position().z + 1);
    EXPECT_FALSE(barrel->IsActive());
    rig.RunFor(1);
    rig.Screenshot("herorunner-orbers");
    EXPECT_EQ(Hero().HealthModule->TotalCollectedBolts, bolts + 4) << "the barrel's coins";
    RunTo(rig, orb->transform().position().z - 10);
    Swipe(rig, kRight);
    RunTo(rig, orb->transform().position().z + 1);
    EXPECT_FALSE(Hero().HealthModule->IsHurt());
    EXPECT_TRUE(orb->IsActive()) << "passed, not broken";

    rig.RunUntil([] { return GameplayManager::Instance()->HasEnded(); });
    rig.RunFor(1.5f);
    rig.Screenshot("herorunner-finish");
    rig.RunUntilShown("ResultScreenWindow/WellDone");
    EXPECT_TRUE(GameplayManager::Instance()->HasWon());
    // Kestro ran; the other two wait at the end room's spots.
    EXPECT_FALSE(rig.Find("KestroFigure").IsActive());
    EXPECT_EQ(rig.Find("TorvelFigure").transform().parent()->object().name(), "Spot1");
    EXPECT_EQ(rig.Find("NimbraFigure").transform().parent()->object().name(), "Spot2");
    const int collected = Hero().HealthModule->TotalCollectedBolts;
    EXPECT_EQ(collected, 5 + 5 + 3 + 5 + 4);  // Middle, right, the crate's, left, the barrel's.
    rig.RunUntilShown("ResultScreenWindow/ToMap");
    EXPECT_EQ(rig.TextOf("ResultScreenWindow/Energy"), std::to_string(collected));
    rig.Screenshot("herorunner-result");
    rig::ExpectWholeAndApart(rig, {"WellDone", "CompleteImage", "EnergyCaption", "ResultScreenWindow/Energy",
                                   "ResultScreenWindow/Again", "ResultScreenWindow/ToMap"});
    EXPECT_THAT(rig.host.events, testing::Contains("KestroZaptorDash_LevelCompleted_Level1"));
    EXPECT_FALSE(ProgressionManager::Instance()->IsLevelLocked("Boss"));
    // The finish reached with Kestro, once the result is open.
    EXPECT_TRUE(ProgressionManager::Instance()->IsAchievemenUnlocked("Level1", Achievement::Kestro));
    const std::string saves = engine::Files::Join(engine::Application::Settings().dataFolder.string(), "vyksavegame");
    EXPECT_THAT(engine::Files::ReadText(engine::Files::Join(saves, "ProgressionSave")),
                testing::HasSubstr(R"("lastLevelUnlocked":2)"));
    EXPECT_TRUE(engine::Files::Exists(engine::Files::Join(saves, "ProgressionSave.backup")));

    rig.Tap("ResultScreenWindow/ToMap");
    rig.RunUntilShown("LevelSelector/Level2");
    rig.RunUntilHidden("ResultScreenWindow/ToMap");
    rig.Relaunch();
    EXPECT_FALSE(ProgressionManager::Instance()->IsLevelLocked("Boss"));
    EXPECT_TRUE(ProgressionManager::Instance()->IsAchievemenUnlocked("Level1", Achievement::Canister));
    rig.Exit();
}

/// Swipes until the hero runs in that lane.
void MoveToLane(rig::Rig& rig, Lane lane) {
    for (int swipe = 0; swipe < 2 && Hero().MovementModule->CurrentLane() != lane; ++swipe) {
        Swipe(rig, Hero().MovementModule->CurrentLane() < lane ? kRight : kLeft);
    }
}

/// Level 1 by touches, from the hero's first steps to its result, whichever order its rooms came in: right of the
/// barrier, in the middle for the canister, left for the orber, and right again past the orb.
void RunLevel1ToItsResult(rig::Rig& rig) {
    rig.RunUntilShown("HudWindow/Bolts");
    constexpr float kAhead = 10;
    std::vector<std::pair<float, Lane>> moves;
    const auto at = [&](const char* name) { return rig.Find(name).transform().position().z - kAhead; };
    moves.emplace_back(at("Barrier"), Lane::right);
    moves.emplace_back(at("WebCanister"), Lane::center);
    moves.emplace_back(at("ZaptorOrber"), Lane::left);
    moves.emplace_back(at("Orb"), Lane::right);
    std::ranges::sort(moves);
    for (const auto& [z, lane] : moves) {
        RunTo(rig, z);
        MoveToLane(rig, lane);
    }
    rig.RunUntilShown("ResultScreenWindow/ToMap");
}

/// A launch on a save with level 1 open, through the title to the map, its nodes settled.
void LaunchToTheMap(rig::Rig& rig) {
    StoreProgression(1);
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level1");
    rig.RunFor(1.5f);
}

/// The fill of a HUD meter's bar.
float MeterFill(rig::Rig& rig, const std::string& meter) {
    return rig.Find("HudWindow/" + meter + "/" + meter + "Bar/Fill").GetComponent<engine::Image>()->fillAmount;
}

/// In an area of the screen, outside `except`, the pixels in Kestro's red and those in a canister's white: the two
/// objective badges in colour.
std::pair<int, int> ObjectiveColoursIn(rig::Rig& rig, const engine::Rect& area, const engine::Rect& except) {
    const engine::Bitmap shot = rig.Pixels();
    int red = 0, white = 0;
    for (int y = std::max(0, int(area.y)); y < std::min(shot.height(), int(area.yMax())); ++y) {
        for (int x = std::max(0, int(area.x)); x < std::min(shot.width(), int(area.xMax())); ++x) {
            if (except.Contains(engine::Vec2{float(x), float(y)})) continue;
            const engine::Color32 pixel = shot.GetPixel(x, y);
            if (pixel.r > 180 && pixel.g < 110 && pixel.b < 110) ++red;
            if (pixel.r > 250 && pixel.g > 250 && pixel.b > 250) ++white;
        }
    }
    return {red, white};
}

/// The pixels in the blue of the objective badges' tiles.
int PixelsOfTheBadgesTiles(rig::Rig& rig) {
    const engine::Bitmap shot = rig.Pixels();
    const engine::Color32 tile{70, 82, 150, 255};
    constexpr int kNear = 3;
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const engine::Color32 pixel = shot.GetPixel(x, y);
            count += std::abs(pixel.r - tile.r) <= kNear && std::abs(pixel.g - tile.g) <= kNear &&
                     std::abs(pixel.b - tile.b) <= kNear;
        }
    }
    return count;
}

/// Around the map's Level 1 button, outside it. The sky's white clouds may drift behind the node, so they are hidden
/// while the badges' own colours are read.
std::pair<int, int> ObjectiveColoursUnderLevel1(rig::Rig& rig) {
    const engine::Rect button = rig::InkedArea(rig.Find("LevelSelector/Level1"));
    const engine::Rect around{button.x - button.width * 0.3f, button.y - button.height * 1.5f, button.width * 1.6f,
                              button.height * 4};
    std::vector<std::pair<engine::Transform*, engine::Vec3>> clouds;
    for (const engine::Ref<engine::SceneObject>& cloud : rig.FindAll("Cloud")) {
        clouds.emplace_back(&cloud->transform(), cloud->transform().localScale());
        cloud->transform().SetLocalScale({0, 0, 0});
    }
    const std::pair<int, int> colours = ObjectiveColoursIn(rig, around, button);
    for (const auto& [place, scale] : clouds) place->SetLocalScale(scale);
    return colours;
}

// Level 1's node on the map shows its two objectives, every web canister and the finish with Kestro: both stand grey
// until a run with Kestro that takes the canister, and in colour on the map after it.
TEST(HeroRunner, TheMapShowsLevel1sObjectivesDoneAfterARunThatDidThem) {
    rig::Rig rig(Register);
    LaunchToTheMap(rig);
    constexpr int kLeastPixels = 200;
    const auto [redBefore, whiteBefore] = ObjectiveColoursUnderLevel1(rig);
    EXPECT_LT(redBefore, kLeastPixels / 4) << "an objective shows done before any run";
    EXPECT_LT(whiteBefore, kLeastPixels / 4) << "an objective shows done before any run";
    rig.Tap("LevelSelector/Level1");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    RunLevel1ToItsResult(rig);
    rig.Tap("ResultScreenWindow/ToMap");
    rig.RunUntilShown("LevelSelector/Level2");
    rig.RunFor(1.5f);
    rig.Screenshot("herorunner-map-objectives");
    const auto [red, white] = ObjectiveColoursUnderLevel1(rig);
    EXPECT_GT(red, kLeastPixels) << "the map shows no finish with Kestro at Level 1";
    EXPECT_GT(white, kLeastPixels) << "the map shows no canister taken at Level 1";
    rig.Exit();
}

// The result window lists level 1's objectives whole beside its trophy at every shape, in colour after a run with
// Kestro that takes the canister. Held upright it spreads down the screen, not a band across its middle.
TEST(HeroRunner, TheResultShowsLevel1sObjectivesDone) {
    constexpr engine::Vec2 kShapes[] = {{2340, 1080}, {1080, 2340}, {2732, 2048}, {2048, 2732}};
    for (const engine::Vec2 shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        rig::Rig rig(Register, rig::ScreenOf(shape));
        rig.host.landscape = shape.x > shape.y;
        StoreProgression(1);
        PlayFromTheMap(rig, "Level1");
        RunLevel1ToItsResult(rig);
        rig.RunFor(2);
        rig.Screenshot(fmt::format("herorunner-result-objectives-{}x{}", shape.x, shape.y));
        rig::ExpectWholeAndApart(
            rig, {"ResultScreenWindow/CanisterBadge/Back", "ResultScreenWindow/KestroBadge/Back",
                  "ResultScreenWindow/CompleteImage", "ResultScreenWindow/Energy", "ResultScreenWindow/WellDone",
                  "ResultScreenWindow/Again", "ResultScreenWindow/ToMap"});
        // Left of the trophy, the bolts' count being on its right, and between the words over it and the buttons.
        const engine::Rect trophy = rig::InkedArea(rig.Find("ResultScreenWindow/CompleteImage"));
        const engine::Rect words = rig::InkedArea(rig.Find("ResultScreenWindow/WellDone"));
        const engine::Rect again = rig::InkedArea(rig.Find("ResultScreenWindow/Again"));
        const float low = std::min(words.yMax(), again.yMax()), high = std::max(words.y, again.y);
        constexpr int kLeastPixels = 400;
        const auto [red, white] = ObjectiveColoursIn(rig, {0, low, trophy.x, high - low}, trophy);
        EXPECT_GT(red, kLeastPixels) << "the result shows no finish with Kestro";
        EXPECT_GT(white, kLeastPixels) << "the result shows no canister taken";
        constexpr float kFromTheSide = 0.04f;  // Of the screen's width.
        EXPECT_GT(rig::InkedArea(rig.Find("ResultScreenWindow/CanisterBadge/Back")).x, kFromTheSide * shape.x)
            << "the objectives stand against the screen's side";
        if (shape.y > shape.x) rig::ExpectSpreadDownTheScreen(rig, "the result");
        rig.Exit();
    }
}

TEST(HeroRunner, AFreshSavePlaysLevel1TwiceAndThenTheBossFight) {
    rig::Rig rig(Register);
    rig.Launch("herorunner");
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("TutorialWindow/HandHint");
    rig.RunFor(0.5f);
    // A meter shows only where the level holds something to fill it: the lesson has bolts alone.
    EXPECT_TRUE(rig.IsShown("HudWindow/Bolts"));
    EXPECT_FALSE(rig.IsShown("HudWindow/Canisters")) << "the lesson holds no canisters";
    EXPECT_FALSE(rig.IsShown("HudWindow/Orbers")) << "the lesson holds no zaptor orbers";
    Swipe(rig, kLeft);
    rig.RunUntilShown("LevelSelector/Level1");
    rig.RunFor(1.5f);
    rig.Tap("LevelSelector/Level1");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilShown("HudWindow/Bolts");
    for (const char* meter : {"HudWindow/Bolts", "HudWindow/Canisters", "HudWindow/Orbers"})
        EXPECT_TRUE(rig.IsShown(meter)) << meter << " in level 1";
    // Straight after the lesson too, a run's meters start empty.
    EXPECT_EQ(MeterFill(rig, "Canisters"), 0);
    EXPECT_EQ(MeterFill(rig, "Orbers"), 0);
    RunLevel1ToItsResult(rig);
    EXPECT_EQ(MeterFill(rig, "Canisters"), 1);
    EXPECT_EQ(MeterFill(rig, "Orbers"), 1);

    // Again: a new run, whose meters start empty under one HUD.
    rig.Tap("ResultScreenWindow/Again");
    rig.RunUntil([] { return GameplayManager::Exists() && GameplayManager::Instance()->IsPlaying && Hero().Hud; });
    rig.RunFor(0.5f);
    EXPECT_EQ(VYK::WindowManager::Instance()->GetWindows(WindowEnum::HudWindow).size(), 1u);
    EXPECT_EQ(MeterFill(rig, "Canisters"), 0);
    EXPECT_EQ(MeterFill(rig, "Orbers"), 0);
    RunLevel1ToItsResult(rig);

    // The boss level right after, in the same launch: the boss comes, and its fight begins.
    rig.Tap("ResultScreenWindow/ToMap");
    rig.RunUntilShown("LevelSelector/Level2");
    rig.RunFor(1.5f);
    rig.Tap("LevelSelector/Level2");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilShown("HudWindow/Pause");
    ASSERT_TRUE(LevelManager::Instance()->IsBossFightLevel());
    rig.RunUntil([] { return LevelManager::Instance()->Zaptor->CurrentState() == Zaptor::attack; });
    EXPECT_TRUE(GameplayManager::Instance()->IsPlaying);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(MeterFill(rig, "Canisters"), 0);
    // The boss drops the canisters that fill their meter; its rooms hold no zaptor orbers, whose meter would stand
    // empty for the whole fight.
    EXPECT_TRUE(rig.IsShown("HudWindow/Canisters"));
    EXPECT_FALSE(rig.IsShown("HudWindow/Orbers")) << "the boss fight holds no zaptor orbers";
    rig.Exit();
}

// A pickup glides its meter up over about a quarter of a second, and never past full: level 1's one canister fills
// the canister meter.
TEST(HeroRunner, APickupFillsItsMeterSmoothlyAndNeverPastFull) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntil([] { return Hero().WebCanisters == 1; });
    const float pickedUp = engine::Time::Now();
    const auto since = [pickedUp] { return engine::Time::Now() - pickedUp; };
    float most = 0, atATenth = -1, atAQuarter = -1, full = -1;
    while (since() < 1.5f) {
        rig.Step();
        const float fill = MeterFill(rig, "Canisters");
        most = std::max(most, fill);
        if (atATenth < 0 && since() >= 0.1f) atATenth = fill;
        if (atAQuarter < 0 && since() >= 0.25f) atAQuarter = fill;
        if (full < 0 && fill >= 1) full = since();
    }
    EXPECT_LE(most, 1) << "the meter ran past full";
    EXPECT_LT(atATenth, 0.5f) << "a tenth of a second after the pickup";
    EXPECT_GT(atAQuarter, 0.3f) << "a quarter of a second after the pickup";
    EXPECT_GT(full, 0.25f) << "seconds from the pickup to a full meter";
    EXPECT_LT(full, 1.2f) << "seconds from the pickup to a full meter";
    rig.Exit();
}

TEST(HeroRunner, AHeroThatDiesEndsTheLevelOnceWithOneTryAgainPopup) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.RunUntilShown("HudWindow/Bolts");
    // Around the coins, then back into the barrier with no bolt to lose.
    RunTo(rig, 20);
    Swipe(rig, kLeft);
    RunTo(rig, 49);
    EXPECT_EQ(Hero().HealthModule->Bolts, 0);
    Swipe(rig, kRight);
    rig.RunUntilShown("TryAgainPopup/Retry");
    EXPECT_TRUE(Hero().HealthModule->IsRealDead());
    EXPECT_FALSE(GameplayManager::Instance()->HasWon());
    rig.RunFor(2);
    rig.Screenshot("herorunner-try-again");
    EXPECT_EQ(VYK::WindowManager::Instance()->GetWindows(WindowEnum::TryAgainPopup).size(), 1u);
    EXPECT_FALSE(WindowEnum::ResultScreenWindow.IsOpen());
    rig.Tap("TryAgainPopup/Leave");
    rig.RunUntilShown("LevelSelector/Level1");

    // The map still holds the last level's record, but there is no level to restart from it.
    rig.RunFor(1);
    VYK::WindowManager& windows = *VYK::WindowManager::Instance();
    ASSERT_TRUE(windows.GetWindows(WindowEnum::LoadingWindow).empty());
    ASSERT_NE(ApplicationManager::Instance()->LevelLoaded(), nullptr);
    ApplicationManager::Instance()->GameData()->RestartLevel();
    rig.RunFor(1);
    EXPECT_TRUE(windows.GetWindows(WindowEnum::LoadingWindow).empty());
    EXPECT_TRUE(WindowEnum::LevelSelector.IsOpen());
    rig.Exit();
}

/// Runs into the barrier with no bolt left to lose.
void DieInLevel1(rig::Rig& rig) {
    rig.RunUntilShown("HudWindow/Bolts");
    RunTo(rig, 20);
    Swipe(rig, kLeft);
    RunTo(rig, 49);
    Swipe(rig, kRight);
}

// Retry after a death runs the same level again from its start, with a new hero and full meters, to its result.
TEST(HeroRunner, RetryAfterADeathRunsTheLevelAgainToItsResult) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    DieInLevel1(rig);
    rig.RunUntilShown("TryAgainPopup/Retry");
    rig.RunFor(1);
    rig.Tap("TryAgainPopup/Retry");
    rig.RunUntil([] {
        return LevelManager::Exists() && LevelManager::Instance()->Kestro && GameplayManager::Instance()->IsPlaying &&
               !Hero().HealthModule->IsRealDead();
    });
    EXPECT_FALSE(WindowEnum::TryAgainPopup.IsOpen());
    EXPECT_EQ(Hero().HealthModule->TotalCollectedBolts, 0);
    EXPECT_LT(HeroZ(), 20) << "from the start";
    rig.RunUntilShown("HudWindow/Pause", 5);
    EXPECT_TRUE(rig.IsShown("HudWindow/Bolts"));
    rig.Screenshot("herorunner-retried");
    RunLevel1ToItsResult(rig);
    EXPECT_TRUE(GameplayManager::Instance()->HasWon());
    rig.Exit();
}

/// The next request for that bundle fails, though an earlier visit had it cached.
void BreakTheNextFetch(rig::Rig& rig, const std::string& bundle) {
    std::filesystem::remove_all(rig.cacheFolder());
    rig.server.Break(bundle, rig::Fault::NotFound, 1);
}

TEST(HeroRunner, AMapThatCannotBeFetchedLeavesTheChoiceOpen) {
    const struct {
        const char* name;
        std::function<void(rig::Rig&)> reach;  ///< Up to the window with the way to the map.
        const char* toMap;
    } cases[] = {
        {"pause", [](rig::Rig& rig) { rig.Tap("HudWindow/Pause"); }, "PausePopup/Quit"},
        {"try again", DieInLevel1, "TryAgainPopup/Leave"},
        {"result", RunLevel1ToItsResult, "ResultScreenWindow/ToMap"},
    };
    for (const auto& [name, reach, toMap] : cases) {
        SCOPED_TRACE(name);
        rig::Rig rig(Register);
        StoreProgression(1);
        PlayFromTheMap(rig, "Level1");
        reach(rig);
        rig.RunUntilShown(toMap);
        rig.RunFor(0.5f);
        rig.log.ExpectError("Could not load kestros2_navigation");
        BreakTheNextFetch(rig, "kestros2_navigation");
        rig.Tap(toMap);
        rig.RunFor(1);
        // The choice is offered again, over a game that stays frozen; the second try reaches the map.
        rig.RunUntilShown(toMap);
        if (std::string_view(name) != "result") EXPECT_EQ(engine::Time::Scale(), 0);
        rig.Tap(toMap);
        rig.RunUntilShown("LevelSelector/Level1");
        rig.Exit();
    }
}

TEST(HeroRunner, ALevelThatCannotBeFetchedBringsTheTitleBack) {
    rig::Rig rig(Register);
    LaunchToTheMap(rig);
    BreakTheNextFetch(rig, "kestros2_level1");
    rig.Tap("LevelSelector/Level1");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntilShown("TitleWindow/Play");
    EXPECT_FALSE(WindowEnum::LoadingWindow.IsOpen());
    rig.Tap("TitleWindow/Play");
    rig.RunUntilShown("LevelSelector/Level1");
    rig.RunFor(1.5f);
    rig.Tap("LevelSelector/Level1");
    rig.Tap("CharacterSelector/Kestro");
    rig.Tap("CharacterSelector/PlayHero");
    rig.RunUntil([] { return GameplayManager::Exists() && GameplayManager::Instance()->IsPlaying; });
    rig.Exit();
}

TEST(HeroRunner, ThePauseButtonFreezesTheRunUntilTheCountDownHasGone) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    rig.Tap("HudWindow/Pause");
    rig.RunUntilShown("PausePopup/Resume");
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(GameplayManager::Instance()->InPause());
    const float z = HeroZ();
    rig.Screenshot("herorunner-pause");
    rig.Tap("PausePopup/Resume");
    rig.RunUntilShown("CountdownPopup/Ready");
    EXPECT_EQ(rig.TextOf("CountdownPopup/Ready"), "3");
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("CountdownPopup/Ready"), "2");  // On the real clock, while the game stays frozen.
    EXPECT_EQ(HeroZ(), z);
    rig.RunUntilHidden("CountdownPopup/Ready");
    rig.RunFor(0.5f);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(GameplayManager::Instance()->InPause());
    EXPECT_GT(HeroZ(), z);
    rig.Exit();
}

TEST(HeroRunner, NothingRunsWhileTheAppIsInTheBackground) {
    rig::Rig rig(Register);
    StoreProgression(1);
    PlayFromTheMap(rig, "Level1");
    const int frame = engine::Time::Frame();
    const float z = HeroZ();
    rig.module().Pause();
    rig.Step(30);
    EXPECT_EQ(engine::Time::Frame(), frame);
    EXPECT_EQ(HeroZ(), z);
    rig.module().Resume();
    rig.Step(2);
    EXPECT_EQ(engine::Time::Frame(), frame + 2);
    rig.Exit();
    EXPECT_TRUE(engine::Application::RunsInBackground()) << "the clean-up turns it back on";
}

Lane LaneAt(float x) { return x > 1 ? Lane::right : x < -1 ? Lane::left : Lane::center; }

/// The lanes of the boss's electric balls, in the order that it throws them, as each is first seen.
struct ThrownLanes {
    std::set<const engine::SceneObject*> seen;
    std::vector<Lane> lanes;

    void Look(rig::Rig& rig) {
        for (const engine::Ref<engine::SceneObject>& ball : rig.FindAll("ElectricBall(Clone)")) {
            if (ball->IsActive() && seen.insert(ball.Get()).second) {
                lanes.push_back(LaneAt(ball->GetComponent<ZaptorProjectile>()->wantedPosition.x));
            }
        }
    }
    bool AnyAhead(rig::Rig& rig) const {
        const auto ahead = [](const engine::Ref<engine::SceneObject>& ball) {
            return ball->IsActive() && ball->transform().position().z > HeroZ() - 1;
        };
        return std::ranges::any_of(rig.FindAll("ElectricBall(Clone)"), ahead);
    }
};

/// Fights the boss by touches until its final blow: into the lane of each web canister that it drops once no ball is
/// on its way, and, as the next attack's first ball comes down a side lane, over to the other side, clear of it and of
/// the ball that follows down the middle. Gives the boss's health after each hit.
std::vector<float> FightTheBoss(rig::Rig& rig, const std::function<void(int hits)>& afterEachHit = {}) {
    const Zaptor& boss = *LevelManager::Instance()->Zaptor;
    std::vector<float> healths;
    ThrownLanes thrown;
    while (!boss.IsDead()) {
        const float before = boss.Health();
        engine::Ref<engine::SceneObject> canister;
        rig.RunUntil([&] {
            thrown.Look(rig);
            for (const engine::Ref<engine::SceneObject>& dropped : rig.FindAll("BossCanister(Clone)")) {
                if (dropped->IsActive() && dropped->transform().position().z > HeroZ()) canister = dropped;
            }
            return canister && !thrown.AnyAhead(rig);
        });
        MoveToLane(rig, LaneAt(canister->transform().position().x));
        const float z = canister->transform().position().z;
        rig.RunUntil([&] { return HeroZ() > z + 1 && boss.Health() < before; });
        healths.push_back(boss.Health());
        if (afterEachHit) afterEachHit(std::ssize(healths));
        if (boss.IsDead()) break;
        const std::size_t thrownBefore = thrown.lanes.size();
        rig.RunUntil([&] {
            thrown.Look(rig);
            return thrown.lanes.size() > thrownBefore;
        });
        MoveToLane(rig, thrown.lanes[thrownBefore] == Lane::left ? Lane::right : Lane::left);
    }
    EXPECT_EQ(Hero().HealthModule->Bolts, 15) << "the hero was hit while it fought";
    return healths;
}

/// Takes the final blow's meter with a finger over the picture, then runs until the boss's result.
void TakeTheFinalBlow(rig::Rig& rig) {
    rig.RunUntilShown("HudWindow/MeterTap");
    rig.RunFor(0.3f);
    rig.Screenshot("herorunner-final-blow");
    // A finger anywhere over the picture stops the cursor.
    const float value = rig.Find<engine::Slider>("HudWindow/BossPanel/Meter").value();
    rig.Tap(rig.ScreenPoint(0.5f, 0.75f));
    EXPECT_TRUE(rig.Find<FinalBlowMeter>("HudWindow/MeterTap").Stopped());
    rig.RunFor(0.5f);
    EXPECT_NEAR(rig.Find<engine::Slider>("HudWindow/BossPanel/Meter").value(), value, 0.1f);
    rig.RunUntilShown("ResultScreenWindow/WellDone");
}

/// From a boss level's first playing frame until its first attack ends or hurts the hero: a whole boss, a hero in the
/// picture and a full bolts meter, as a boss fight starts. Gives the lanes of that attack's balls.
std::vector<Lane> ExpectTheBossFightsStart(rig::Rig& rig, const char* run) {
    SCOPED_TRACE(run);
    const Zaptor& boss = *LevelManager::Instance()->Zaptor;
    const Player::KestroHealth& health = *Hero().HealthModule;
    EXPECT_EQ(boss.Health(), 100);
    EXPECT_EQ(health.Bolts, 20);
    EXPECT_EQ(Hero().WebCanisters, 0);
    bool seenEveryFrame = true, full = false;
    ThrownLanes thrown;
    while (!health.IsHurt() && boss.CurrentState() != Zaptor::idle && !boss.IsDead()) {
        thrown.Look(rig);
        engine::SceneObject& body = rig.Find("Kestro(Clone)/Pose/KestroLook/Body");
        seenEveryFrame =
            seenEveryFrame && rig::Sight::IsShown(body) && rig::Sight::AreaOf(body).value_or(engine::Rect{}).width > 0;
        full = full || (rig.IsShown("HudWindow/Bolts") && MeterFill(rig, "Bolts") == 1);
        rig.Step(1);
    }
    EXPECT_TRUE(seenEveryFrame) << "the hero is not drawn before the first ball";
    EXPECT_TRUE(full) << "the bolts meter never shows full";
    EXPECT_FALSE(boss.IsDead()) << "the boss fell before its first ball";
    EXPECT_EQ(boss.Health(), 100);
    EXPECT_NE(boss.CurrentState(), Zaptor::finalBlow);
    EXPECT_FALSE(rig.IsShown("HudWindow/MeterTap"));
    return thrown.lanes;
}

// The boss is beaten by the web balls of the canisters that it drops, several of them, each filling the canister
// meter, and a tap on the final blow's meter; Again fights it afresh, from a whole boss, a full bolts meter and an
// empty canister meter, to the same result.
TEST(HeroRunner, TheBossIsBeatenByCanistersWebBallsAndATapOnTheMeterAndAgainFightsItAfresh) {
    rig::Rig rig(Register);
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    ASSERT_TRUE(LevelManager::Instance()->IsBossFightLevel());
    // The hero starts in the middle lane: the first ball goes by beside it, and the next comes down the middle.
    const std::vector<Lane> first = ExpectTheBossFightsStart(rig, "first run");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.front(), Lane::center) << "the first ball comes down the lane where the hero starts";
    EXPECT_EQ(first.back(), Lane::center) << "no ball comes the standing hero's way";
    rig.RunUntil([] { return Hero().HealthModule->IsHurt(); });
    EXPECT_EQ(Hero().HealthModule->Bolts, 15);
    rig.Screenshot("herorunner-boss");
    // The boss's rooms hold no canisters: each one that it drops is a web ball of the four that beat it, and the
    // canister meter fills with them.
    constexpr float kBlowsThatBeatIt = 4;
    const std::vector<float> healths = FightTheBoss(rig, [&](int hits) {
        rig.RunFor(0.6f);
        EXPECT_NEAR(MeterFill(rig, "Canisters"), hits / kBlowsThatBeatIt, 0.02f) << "after " << hits << " hits";
    });
    EXPECT_GT(healths.size(), 1u) << "one web ball ends the fight";
    EXPECT_TRUE(std::ranges::is_sorted(healths, std::greater<>()));
    EXPECT_EQ(Hero().WebCanisters, std::ssize(healths));
    const engine::Ref<Zaptor> boss = LevelManager::Instance()->Zaptor;
    TakeTheFinalBlow(rig);
    rig.RunFor(2);
    rig.Screenshot("herorunner-boss-result");
    EXPECT_FALSE(rig.IsShown("ResultScreenWindow/Energy")) << "no bolts to count after a boss fight";
    EXPECT_FALSE(rig.IsShown("ResultScreenWindow/EnergyCaption"));
    EXPECT_GT(FilledShareOfTheMiddle(rig), 0.3f) << "the completion banner fills the middle";
    // The boss fight lists no objectives: its result shows none of level 1's, lit or grey.
    EXPECT_EQ(PixelsOfTheBadgesTiles(rig), 0) << "the boss's result shows objective badges";
    EXPECT_TRUE(GameplayManager::Instance()->HasWon());
    EXPECT_EQ(boss->CurrentState(), Zaptor::outro);
    EXPECT_THAT(rig.host.events, testing::Contains("KestroZaptorDash_LevelCompleted_Level2"));

    rig.Tap("ResultScreenWindow/Again");
    rig.RunUntil([&] {
        return !boss && LevelManager::Exists() && LevelManager::Instance()->Zaptor &&
               LevelManager::Instance()->Kestro && !WindowEnum::LoadingWindow.IsOpen();
    });
    ExpectTheBossFightsStart(rig, "after Again");
    EXPECT_EQ(MeterFill(rig, "Canisters"), 0) << "after Again";
    EXPECT_EQ(FightTheBoss(rig), healths);
    TakeTheFinalBlow(rig);
    EXPECT_EQ(VYK::WindowManager::Instance()->GetWindows(WindowEnum::ResultScreenWindow).size(), 1u);
    rig.Exit();
}

/// How many pixels of the boss's picture change when the part is taken away.
int PixelsOfTheBossThatChangeWithout(rig::Rig& rig, engine::SceneObject& part) {
    const engine::Rect look = rig::Sight::AreaOf(rig.Find("Zaptor/ZaptorLook")).value_or(engine::Rect{});
    const engine::Bitmap with = rig.Pixels();
    part.SetActive(false);
    const engine::Bitmap without = rig.Pixels();
    part.SetActive(true);
    int changed = 0;
    for (int y = int(look.y); y < int(look.yMax()); ++y) {
        for (int x = int(look.x); x < int(look.xMax()); ++x) changed += with.GetPixel(x, y) != without.GetPixel(x, y);
    }
    return changed;
}

// A child sees each web ball reach the boss: it reels, and each hurt before the last blow wraps it in one more web,
// so that the boss falls to blows that were seen, never as if by itself.
TEST(HeroRunner, EachWebBallThatHurtsTheBossWrapsItInOneMoreWeb) {
    constexpr int kWebs = 3;  // The fourth blow starts the final blow.
    rig::Rig rig(Register);
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    const std::vector<float> healths = FightTheBoss(rig, [&](int hits) {
        rig.RunFor(0.6f);
        rig.Screenshot(fmt::format("herorunner-boss-wrapped-{}", hits));
        const int wraps = std::min(hits, kWebs);
        for (int web = 1; web <= kWebs; ++web) {
            EXPECT_EQ(rig.IsShown(fmt::format("Zaptor/ZaptorWeb{}", web)), web <= wraps)
                << "web " << web << " after " << hits << " hits";
        }
        const engine::Rect look = rig::Sight::AreaOf(rig.Find("Zaptor/ZaptorLook")).value_or(engine::Rect{});
        engine::SceneObject& newest = rig.Find(fmt::format("Zaptor/ZaptorWeb{}", wraps));
        EXPECT_GT(PixelsOfTheBossThatChangeWithout(rig, newest), 0.02f * look.width * look.height)
            << "web " << wraps << " hardly shows on the boss";
    });
    EXPECT_EQ(std::ssize(healths), kWebs + 1);
}

// The hero falls to the boss's electric balls: the screen tells that the boss got away, never that it was beaten.
TEST(HeroRunner, ALostBossFightSaysTheBossGotAwayAndNeverThatItWasBeaten) {
    rig::Rig rig(Register);
    StoreProgression(2);
    PlayFromTheMap(rig, "Level2");
    ExpectTheBossFightsStart(rig, "first run");
    Hero().HealthModule->Bolts = 1;  // The next ball ends the fight.
    bool saidBeaten = false, saidGotAway = false;
    rig.RunUntil([&] {
        saidBeaten = saidBeaten || rig.IsShown("BossCanvas/ZaptorGone");
        saidGotAway = saidGotAway || rig.IsShown("BossCanvas/ZaptorAway");
        return rig.IsShown("TryAgainPopup/Oops");
    });
    EXPECT_FALSE(GameplayManager::Instance()->HasWon());
    EXPECT_FALSE(saidBeaten) << "Zaptor is beaten! over the fallen hero";
    EXPECT_TRUE(saidGotAway);
    rig.Exit();
}

}  // namespace
}  // namespace Kestro
