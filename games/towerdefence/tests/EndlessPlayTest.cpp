#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/tests/Play.h"
#include "games/towerdefence/waves/EndlessWaveManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Kz9Tower {
namespace {

using namespace play;

/// Large words stand out enough from their ground at this ratio of light.
constexpr float kReadableContrast = 3;

/// The light that a colour gives off, from 0 for black to 1 for white, as the eye weighs its channels.
float Luminance(engine::Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// How far a label's colour stands out from what lies behind its lines, as a ratio from 1 (the same) to 21 (black on
/// white): behind is the middle light of the pixels that the lines take, most of which lie between the letters.
float ContrastBehind(rig::Rig& rig, const char* label) {
    engine::SceneObject& object = rig.Find(label);
    const engine::Ref<engine::Text> text = object.GetComponentInChildren<engine::Text>();
    if (!text) throw std::runtime_error(std::string(label) + " has no text");
    const engine::Rect lines = rig::InkedArea(text->object());
    const engine::Bitmap screen = rig.Pixels();
    std::vector<float> behind;
    for (int x = static_cast<int>(lines.x); x < lines.xMax(); ++x)
        for (int y = static_cast<int>(lines.y); y < lines.yMax(); ++y)
            behind.push_back(Luminance(screen.GetPixel(x, y).ToColor()));
    if (behind.empty()) throw std::runtime_error(std::string(label) + " takes no pixels");
    std::ranges::nth_element(behind, behind.begin() + std::ssize(behind) / 2);
    const float ground = behind[behind.size() / 2], ink = Luminance(text->color);
    return (std::max(ground, ink) + 0.05f) / (std::min(ground, ink) + 0.05f);
}

/// A save that has won the story, with the endless level opening at this visit of the map.
void LaunchWithTheStoryWon(rig::Rig& rig) {
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    save.PassedTutorialLevel1();
    for (int level = 1; level <= SaveManager::NUM_LEVELS; ++level) {
        save.RegisterLevelClear(level, 3);
        save.GetLevelData(level)->state = LevelState::UNLOCKED;
        save.GetLevelData(level)->SetNextState(std::nullopt);
    }
    save.RegisterChallengeClear(1, 0);
    save.RegisterChallengeClear(5, 0);
    save.RegisterChallengeClear(5, 1);
    save.GetEndlessData().state = LevelState::NEW_UNLOCK;
    save.GetEndlessData().SetNextState(LevelState::UNLOCKED);
    save.Save();
    rig.Relaunch();
}

/// Past the story's end, on the map with the endless node open.
void OpenTheMapWithTheStoryWon(rig::Rig& rig) {
    LaunchWithTheStoryWon(rig);
    TapOnceSettled(rig, "mcGuiBtnResume");
    rig.RunUntilShown("Node13/mcGuiBtn", kPatience);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
}

/// From a save with the story won, by the map's endless node, into the endless level's card.
void OpenTheEndlessLevel(rig::Rig& rig) {
    OpenTheMapWithTheStoryWon(rig);
    rig.Tap("Node13/mcGuiBtn");
}

TEST(Endless, TheMapOpensTheEndlessLevelWhoseWavesWaitForTheButtonAndItsRunEndsInARecord) {
    rig::Rig rig = Upright();
    // The map opens the endless node: its button takes its open form, with no record yet to show.
    OpenTheMapWithTheStoryWon(rig);
    rig.Screenshot("towerdefence-map-endless");
    rig::ExpectNoTallBareBand(rig.Pixels(), "the endless field");
    EXPECT_TRUE(SaveManager::instance()->EndlessUnlocked());
    EXPECT_FALSE(rig.IsShown("Node13/mcGuiTxtWave"));
    // With no record to show, the node's button stands alone: nothing empty waits beside it for the words.
    const auto pictures = [&](const char* name) {
        return rig::Sight::PicturesArea(rig.Find(name)).value_or(engine::Rect{});
    };
    const engine::Rect button = pictures("Node13/mcGuiBtn"), shown = pictures("Node13/Holder");
    EXPECT_LE(shown.width * shown.height, button.width * button.height + 1)
        << "the endless node shows " << shown.width << "x" << shown.height << " px about its " << button.width << "x"
        << button.height << " px button";
    // The robot already stood on the endless node, the last: it has no path on, and stays there.
    const engine::Ref<GorvikMetamap> robot = engine::FindComponent<GorvikMetamap>();
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->Index(), SaveManager::NUM_LEVELS);
    EXPECT_EQ(robot->State(), GorvikMetamap::MoveState::IDLE);
    EXPECT_LT(engine::Distance(robot->transform().position(),
                               engine::SceneObject::Find("Node13")->transform().Child(2).position()),
              0.01f);
    // A won level's look tells its challenges completed: none, one or both, in the look of its area.
    const auto look = [](const char* node) {
        const engine::Ref<engine::SceneObject> found = engine::SceneObject::Find(node);
        return found && found->transform().ChildCount() > 1 ? found->transform().Child(1).object().name() : "";
    };
    EXPECT_EQ(look("Node2"), "metamap1ON(Clone)");
    EXPECT_EQ(look("Node1"), "metamap1ChallengeA(Clone)");
    EXPECT_EQ(look("Node5"), "metamap2ChallengeB(Clone)");
    rig.Tap("Node13/mcGuiBtn");
    SkipTheCardIntoTheLevel(rig);
    EXPECT_EQ(Global::Current().level, 13);
    auto* waves = dynamic_cast<EndlessWaveManager*>(GameKZ9::instance()->world()->waveManager());
    ASSERT_TRUE(waves);
    // Wave 1 waits for the button, however long.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    EXPECT_EQ(rig.TextOf("mcGuiTxtWavesCounter"), "1");
    rig.RunFor(20);
    EXPECT_FALSE(engine::FindComponent<LandEnemy>());
    rig.Screenshot("towerdefence-endless");
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<LandEnemy>()); }, kPatience);
    EXPECT_EQ(Global::Current().endlessWave, 1);
    // With no tower the bugs take the sheep; the waves go on, heavier, until the last is gone.
    rig.RunUntil([&] { return waves->CurrentWaveIndex() >= 2; }, kPatience * 2);
    rig.RunUntilShown("mcGuiBtnTryagain", kPatience * 4);
    rig.RunFor(2);
    rig.Screenshot("towerdefence-endless-end");
    const int reached = Global::Current().endlessWave;
    EXPECT_GE(reached, 2);
    // A first run is a record: the popup says so, and the save keeps it at once.
    EXPECT_TRUE(rig.IsShown("mcGuiTxtTitleRecord"));
    EXPECT_FALSE(rig.IsShown("KINETRA_mcGuiPopupEndlevelEndless/mcGuiTxtInfo"));
    EXPECT_EQ(rig.TextOf("mcGuiTxtWavesNumb"), "You reached wave " + std::to_string(reached));
    EXPECT_EQ(SaveManager::instance()->EndlessRecord(), reached);
    // Back on the map, the endless button shows the record.
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilShown("Node13/mcGuiTxtWave", kPatience);
    EXPECT_EQ(rig.TextOf("Node13/mcGuiTxtWave"), "Wave " + std::to_string(reached));
    // It reads against the endless area's sky beside the node, clear of the path that leads up to it.
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-map-endless-record");
    for (const char* line : {"Node13/mcGuiTxtTitle", "Node13/mcGuiTxtWave"})
        EXPECT_GE(ContrastBehind(rig, line), kReadableContrast) << line << " is hard to read on the map";
    rig::ExpectWholeAndApart(rig, {"Node13/mcGuiBtn", "Node13/mcGuiTxtTitle", "Node13/mcGuiTxtWave", "GorvikMetamap"});
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_EQ(SaveManager::instance()->EndlessRecord(), reached);
}

/// From the map with the story won into the endless level, past its line, whose words hold the pads until Skip.
void EnterTheEndlessLevel(rig::Rig& rig) {
    OpenTheEndlessLevel(rig);
    SkipTheCardIntoTheLevel(rig);
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.Tap("mcGuiBtnSkip");
    rig.RunUntilHidden("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
}

// Buys the upgrade of the tower on this pad and waits until the upgraded tower stands.
void UpgradeTheTowerOn(rig::Rig& rig, const char* pad) {
    BuyOnTower(rig, pad, "towerUpgrade");
    rig.RunUntil([&] { return TowerOn(pad) && TowerOn(pad)->Data().id == 1; }, kPatience);
    rig.RunFor(1);
}

// A child who has won the story plays on with all it taught: past a tower's last upgrade, a long run's energy buys
// the add-ons, as on the story's last levels.
TEST(Endless, ATowerPastItsUpgradeTakesTheStorysAddOns) {
    rig::Rig rig = Upright();
    EnterTheEndlessLevel(rig);
    BuildBulletTowersOnBothPads(rig);
    constexpr const char* kPad = "Tower_A_167_459";
    UpgradeTheTowerOn(rig, kPad);
    rig.Tap(OnScreen(kPad, {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerMod1", kPatience);
    const GameKZ9& game = *GameKZ9::instance();
    const int energy = game.Energy();
    rig.Tap("towerMod1");
    rig.RunFor(0.3f);
    rig.Tap("towerMod1");
    EXPECT_EQ(game.Energy(), energy - 20) << "the endless level's add-on is locked: its energy buys nothing more";
    rig.RunUntil([&] { return TowerOn(kPad) && TowerOn(kPad)->Mods() && TowerOn(kPad)->Mods()->GetModLevel(0) == 0; },
                 kPatience);
}

// The endless level grows hard, as each wave's weight grows: both pads' towers upgraded, which kept every sheep for 23
// waves of the table's one bug, hold the flock for some waves but lose it before wave 20.
TEST(Endless, ItsWavesGrowUntilTwoUpgradedTowersLoseTheFlock) {
    constexpr int kHeldAtLeast = 8, kLostBy = 20;  ///< Waves, 1-based.
    rig::Rig rig = Upright();
    EnterTheEndlessLevel(rig);
    BuildBulletTowersOnBothPads(rig);
    for (const char* pad : {"Tower_A_167_459", "Tower_B_263_549"}) UpgradeTheTowerOn(rig, pad);
    // A child keen to go on calls each wave as soon as its button shows.
    while (!rig.IsShown("mcGuiBtnTryagain") && Global::Current().endlessWave < kLostBy) {
        if (rig.IsShown("mcGuiBtnAlert")) rig.Tap("mcGuiBtnAlert");
        rig.RunFor(1);
    }
    const int reached = Global::Current().endlessWave;
    EXPECT_TRUE(rig.IsShown("mcGuiBtnTryagain"))
        << "wave " << reached << " came with " << rig.TextOf("mcGuiTxtSheepCounter")
        << " sheep kept by two upgraded towers";
    EXPECT_GE(reached, kHeldAtLeast) << "two upgraded towers lost the flock by wave " << reached;
}

// The endless level sends walkers that the story never does. Each meets the child as the story's new bugs do: the
// alert, showing the face of the kind that came, opens its card, and the help book keeps its page. They came unnamed,
// and every alert showed the level's first bug.
TEST(Endless, ItsOwnBugsAreIntroducedAsTheyComeEachAlertShowingItsOwnFace) {
    constexpr int kCricket = 5;
    constexpr int kOwnKinds[] = {kCricket, 6, 7, 8};  ///< The cricket, the snail, the scorpion and the digger.
    rig::Rig rig = Upright();
    EnterTheEndlessLevel(rig);
    BuildBulletTowersOnBothPads(rig);
    for (const char* pad : {"Tower_A_167_459", "Tower_B_263_549"}) UpgradeTheTowerOn(rig, pad);
    std::set<int> walked;
    const auto lookAtTheField = [&] {
        for (const engine::Ref<LandEnemy>& enemy : engine::FindComponents<LandEnemy>())
            if (enemy->HasData()) walked.insert(enemy->Data().id);
    };
    const SaveManager& save = *SaveManager::instance();
    bool alerted = false;
    while (!rig.IsShown("mcGuiBtnTryagain") && walked.size() < std::size(kOwnKinds) + 1) {
        if (rig.IsShown("mcGuiBtnAlert")) rig.Tap("mcGuiBtnAlert");
        for (int step = 0; step < 4; ++step) {
            rig.RunFor(0.25f);
            lookAtTheField();
            if (!alerted && walked.contains(kCricket)) {
                rig.RunFor(0.5f);
                alerted = rig.IsShown("mcGuiAlertEnemy");
                ASSERT_TRUE(alerted) << "a cricket walks with no word of a new bug";
            }
        }
    }
    ASSERT_TRUE(walked.contains(kCricket)) << "no cricket came before wave " << Global::Current().endlessWave;
    for (const int kind : kOwnKinds)
        if (walked.contains(kind))
            EXPECT_THAT(save.GetUnlockedEnemies(), testing::Contains(kind))
                << "bug " << kind << " walked, and the help book has not met it";
    // Each kind's alert shows a face of its own, and its card a picture, a name, words and what it is weak to: the
    // digger's card read "Weak to" beside nothing.
    std::vector<std::pair<int, std::uint64_t>> faces;
    for (const int kind : {0, 1, 2, 3, 5, 6, 7, 8}) {
        HudGame::Instance()->ShowEnemyTutAlert(kind);
        rig.RunUntilShown("mcGuiAlertEnemy", kPatience);
        rig.RunFor(1);
        const engine::Rect area = rig::InkedArea(rig.Find("mcGuiAlertEnemy"));
        const engine::Bitmap screen = rig.Pixels();
        std::uint64_t face = 1469598103934665603u;  // the pixels folded into one number, byte by byte
        for (int x = static_cast<int>(area.x); x < area.xMax(); ++x)
            for (int y = static_cast<int>(area.y); y < area.yMax(); ++y) {
                const engine::Color32 pixel = screen.GetPixel(x, y);
                for (const std::uint8_t byte : {pixel.r, pixel.g, pixel.b}) face = (face ^ byte) * 1099511628211u;
            }
        for (const auto& [other, seen] : faces)
            EXPECT_NE(face, seen) << "the alert for bug " << kind << " shows bug " << other << "'s face";
        faces.emplace_back(kind, face);
        if (std::ranges::find(kOwnKinds, kind) == std::end(kOwnKinds)) continue;
        rig.Tap("mcGuiAlertEnemy");
        rig.RunUntilShown("mcGuiBtnClose", kPatience);
        rig.RunFor(1);
        EXPECT_NE(rig.TextOf("mcGuiTxtName"), "") << "the card of bug " << kind << " has no name";
        EXPECT_NE(rig.TextOf("mcGuiTxtDescription"), "") << "the card of bug " << kind << " has no words";
        EXPECT_NE(rig.TextOf("mcGuiTxtDefense"), "") << "the card of bug " << kind << " shows nothing it is weak to";
        rig.Tap("mcGuiBtnClose");
        rig.RunUntilHidden("mcGuiBtnClose", kPatience);
    }
    EXPECT_FALSE(rig.log.Has("gui_hud_tut_enemy")) << "a card shows no picture";
}

/// Calls the endless run's first wave and ends the run at once, as the bugs taking the last sheep would.
void EndTheRunAtItsFirstWave(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return Global::Current().endlessWave >= 1; }, kPatience);
    GameKZ9::instance()->OnLose();
}

/// Something is drawn over most of the screen: no camera that should show a scene is missing.
void ExpectTheScreenDrawn(rig::Rig& rig, std::string_view scene) {
    constexpr int kDark = 24;  // of 255, in every channel
    const engine::Bitmap screen = rig.Pixels();
    int dark = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            dark += pixel.r < kDark && pixel.g < kDark && pixel.b < kDark;
        }
    EXPECT_LT(dark * 2, screen.width() * screen.height())
        << scene << " leaves " << dark << " of the screen's " << screen.width() * screen.height() << " pixels black";
}

/// The tallest band of rows across a card, inside its rounded corners, that holds nothing but the card.
rig::BareBand TallestBareBandOn(const engine::Bitmap& screen, engine::Rect card) {
    const int from = static_cast<int>(card.x + card.width * 0.1f),
              to = static_cast<int>(card.xMax() - card.width * 0.1f);
    const int foot = std::max(0, static_cast<int>(card.y)),
              top = std::min(screen.height(), static_cast<int>(card.yMax()));
    return rig::bands::TallestRun(screen, foot, [&](int row) {
        if (row >= top) return false;
        for (int x = from + 1; x < to; ++x)
            if (!rig::bands::Alike(screen.GetPixel(x, row), screen.GetPixel(from, row))) return false;
        return true;
    });
}

class EndlessEnd : public testing::TestWithParam<engine::Vec2> {};

// The end of an endless run stands over a scene of its own: a cup for a new record, a wave for a run short of it, each
// drawn at least as large as it shows; the run's card lays its words out with no wide empty band where those that it
// leaves out would stand; and the level's counters and buttons stand over none of it.
TEST_P(EndlessEnd, TheRunsEndStandsSharpAndWholeOverItsScene) {
    rig::Rig rig(Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    OpenTheEndlessLevel(rig);
    SkipTheCardIntoTheLevel(rig);
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "a new record" : "the record stands");
        if (!record) {
            rig.Tap("mcGuiBtnTryagain");
            SkipTheCardIntoTheLevel(rig);
        }
        EndTheRunAtItsFirstWave(rig);
        // Between the bugs taking the flock and the run's card, the cheer or the nod plays: no frame stands black.
        const CutsceneListener& attack = rig.Find<CutsceneListener>("CutsceneListener");
        const std::string step = record ? "EndlessNewRecordCutscene" : "EndlessNoRecordCutscene";
        rig.RunUntil([&] { return attack.CurrentCutscene() == step; }, kPatience);
        rig.Step();
        ExpectTheScreenDrawn(rig, step);
        rig.RunUntilShown("KINETRA_mcGuiPopupEndlevelEndless/mcGuiBtnResume", kPatience * 2);
        rig.RunFor(1);
        rig.Screenshot(
            fmt::format("towerdefence-endless-{}-{}x{}", record ? "record" : "no-record", GetParam().x, GetParam().y));
        ASSERT_EQ(rig.IsShown("mcGuiTxtTitleRecord"), record);
        const char* scene = record ? "EndlessNewRecordCutscene_loop/Scene" : "EndlessNoRecordCutscene_loop/Scene";
        rig::ExpectDrawnSharp(rig.Find(scene), scene, 1);
        rig::ExpectCrispOutline(rig.Find(scene), scene);
        const engine::Rect card =
            rig::Sight::PicturesArea(rig.Find("KINETRA_mcGuiPopupEndlevelEndless/mcGuiPanel")).value_or(engine::Rect{});
        const rig::BareBand bare = TallestBareBandOn(rig.Pixels(), card);
        EXPECT_LT(bare.height() * 8, card.height) << "the card is bare from " << bare.from << " to " << bare.to
                                                  << " pixels above the screen's foot, of its " << card.height;
        ExpectNoHudShows(rig, "the run's end");
    }
}

INSTANTIATE_TEST_SUITE_P(UprightAndTablet, EndlessEnd,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The mean light of the screen's pixels over an area.
float MeanLight(const engine::Bitmap& screen, engine::Rect area) {
    float sum = 0;
    int count = 0;
    for (int x = static_cast<int>(area.x); x < area.xMax(); ++x)
        for (int y = static_cast<int>(area.y); y < area.yMax(); ++y, ++count)
            sum += Luminance(screen.GetPixel(x, y).ToColor());
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

class EndlessStart : public testing::TestWithParam<engine::Vec2> {};

// The endless level's first wave waits for Next wave, which shows while the level's line still stands at the foot with
// its Skip: the line and its dark band leave the button whole, apart and undimmed, so that the first tap starts the
// wave.
TEST_P(EndlessStart, TheLinesBandLeavesNextWaveFree) {
    rig::Rig rig(Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    OpenTheEndlessLevel(rig);
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("towerdefence-endless-line-{}x{}", GetParam().x, GetParam().y));
    ASSERT_TRUE(rig.IsShown("mcGuiBtnSkip"));
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtDialogue", "mcGuiBtnSkip", "mcGuiBtnAlert"});
    const engine::Rect button = rig::InkedArea(rig.Find("mcGuiBtnAlert"));
    const float withTheLine = MeanLight(rig.Pixels(), button);
    rig.Tap("mcGuiBtnSkip");
    rig.RunUntilHidden("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
    ASSERT_TRUE(rig.IsShown("mcGuiBtnAlert"));
    EXPECT_GT(withTheLine, MeanLight(rig.Pixels(), button) * 0.9f) << "the line's band dims Next wave";
}

INSTANTIATE_TEST_SUITE_P(UprightAndTablet, EndlessStart,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

}  // namespace
}  // namespace Kz9Tower
