#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/towerdefence/actors/FlyingEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/tests/Play.h"
#include "games/towerdefence/tutorials/EighthTutorial.h"
#include "games/towerdefence/tutorials/FifthTutorial.h"
#include "games/towerdefence/tutorials/SecondTutorial.h"
#include "games/towerdefence/tutorials/SeventhTutorial.h"
#include "games/towerdefence/tutorials/ThirdTutorial.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Kz9Tower {
namespace {

using namespace play;
using ::testing::ElementsAre;

constexpr const char* kHint = "KINETRA_mcGuiMessagesHint/mcGuiTxtTitle";
/// The least difference in brightness, out of 255, between words and their ground for a glance to read them.
constexpr float kReadableContrast = 60;
constexpr const char* kProtocolHint = "KINETRA_mcGuiMessagesHint02/mcGuiTxtTitle";
constexpr const char* kCard = "KINETRA_mcGuiMessageUpgrade/mcGuiTxtDescription";
constexpr const char* kUploadCard = "KINETRA_mcGuiMessageUploading/mcGuiTxtDescription";
/// Seconds that a child may spend watching bugs walk under a card before closing it: the card is a show to look at.
constexpr float kWatchingTheBugs = 45;

/// Writes down each step that the lesson starts, in order.
class StepLog {
public:
    void Look() {
        // The lesson starts as play starts, a moment after the level shows.
        const int index = LevelTutorial().Index();
        if (index != Tutorial::TUT_STARTING && (seen.empty() || seen.back() != index)) seen.push_back(index);
    }
    /// Runs until `done` holds, looking at the lesson every frame.
    template <class Done>
    void RunUntil(rig::Rig& rig, Done done) {
        try {
            rig.RunUntil(
                [&] {
                    Look();
                    return done();
                },
                kPatience);
        } catch (...) {
            ADD_FAILURE() << "the lesson's steps so far: " << testing::PrintToString(seen);
            throw;
        }
    }
    void RunUntilIndex(rig::Rig& rig, int index) {
        RunUntil(rig, [&] { return LevelTutorial().Index() == index; });
    }
    void RunFor(rig::Rig& rig, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            rig.RunFor(0.1f);
            Look();
        }
    }

    std::vector<int> seen;
};

/// Closes the card on the screen, which waits for a tap once it has played in: a tap on its words, where a child taps.
void CloseCard(rig::Rig& rig, StepLog& steps, const char* card) {
    steps.RunUntil(rig, [&] { return rig.IsShown(card); });
    steps.RunFor(rig, 1);
    rig.Tap(card);
    steps.RunUntil(rig, [&] { return !rig.IsShown(card); });
}

/// Into a fresh level 2 past its tower's card, until the robot's card that follows has played in.
void ToLevelTwosRobotCard(rig::Rig& rig, StepLog& steps) {
    EnterNewLevel(rig, 2);
    CloseTheTowersCard(rig);
    steps.RunUntil(rig, [&] { return rig.IsShown(kCard); });
    steps.RunFor(rig, 1);
}

engine::Vec2 WorldOnScreen(engine::Vec3 point) {
    const engine::Vec3 at = LevelCamera().Component()->WorldToScreenPoint(point);
    return {at.x, at.y};
}

/// Where the lesson's finger points: the top of its picture, which stands on the middle of the pointer.
engine::Vec2 FingerTip(rig::Rig& rig) {
    const engine::Rect finger = rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialTap/art")).value_or(engine::Rect{});
    EXPECT_GT(finger.width, 0) << "no finger shown";
    return {finger.x + finger.width / 2, finger.y + finger.height * 0.9f};
}

/// How many pixels of `area` change when `cover` is hidden for a moment: none when it stands clear of what is there.
int PixelsCovered(rig::Rig& rig, engine::SceneObject& cover, engine::Rect area) {
    EXPECT_GT(area.width * area.height, 0) << "nothing to cover";
    const engine::Bitmap shown = rig.Pixels();
    cover.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    cover.SetActive(true);
    int covered = 0;
    for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(shown.width(), static_cast<int>(area.xMax())); ++x)
        for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(shown.height(), static_cast<int>(area.yMax()));
             ++y) {
            const engine::Color32 before = shown.GetPixel(x, y), after = hidden.GetPixel(x, y);
            covered += before.r != after.r || before.g != after.g || before.b != after.b;
        }
    return covered;
}

/// How little, in brightness out of 255, the ground under the pixels that `words` draws stands from the words' own
/// colour, taken where they cover their ground most: words as pale as their ground read as a blank.
float LeastContrastWithGround(rig::Rig& rig, engine::SceneObject& words) {
    const auto brightness = [](engine::Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    const engine::Bitmap shown = rig.Pixels();
    words.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    words.SetActive(true);
    float own = 0, mostChanged = 0;
    std::vector<float> grounds;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y) {
            const engine::Color32 drawn = shown.GetPixel(x, y), ground = hidden.GetPixel(x, y);
            const float change =
                std::abs(drawn.r - ground.r) + std::abs(drawn.g - ground.g) + std::abs(drawn.b - ground.b);
            if (change == 0) continue;
            grounds.push_back(brightness(ground));
            if (change > mostChanged) mostChanged = change, own = brightness(drawn);
        }
    float least = 255;
    for (const float ground : grounds) least = std::min(least, std::abs(ground - own));
    return least;
}

/// The pixels that `cover` draws: those that change when it is hidden for a moment.
engine::Rect InkOf(rig::Rig& rig, engine::SceneObject& cover) {
    const engine::Bitmap shown = rig.Pixels();
    cover.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    cover.SetActive(true);
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y) {
            const engine::Color32 before = shown.GetPixel(x, y), after = hidden.GetPixel(x, y);
            if (before.r == after.r && before.g == after.g && before.b == after.b) continue;
            low = engine::Min(low, {static_cast<float>(x), static_cast<float>(y)});
            high = engine::Max(high, {x + 1.f, y + 1.f});
        }
    return low.x > high.x ? engine::Rect{} : engine::Rect::MinMax(low, high);
}

/// The screen pixels that the shown parts of the object take together.
engine::Rect ShownExtent(engine::SceneObject& object) {
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    const std::function<void(engine::Transform&)> walk = [&](engine::Transform& node) {
        if (!rig::Sight::IsShown(node.object())) return;
        if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(node.object());
            area && area->width * area->height > 0) {
            low = engine::Min(low, area->min());
            high = engine::Max(high, area->max());
        }
        for (int child = 0; child < node.ChildCount(); ++child) walk(node.Child(child));
    };
    walk(object.transform());
    return low.x > high.x ? engine::Rect{} : engine::Rect::MinMax(low, high);
}

/// The finger of a ring menu's action stands against its own button and on none of the menu's other buttons, so that
/// a child sees which one it means.
void ExpectTheFingerOnItsButton(rig::Rig& rig, const char* own) {
    constexpr const char* kRing[] = {GuiActionsMenu::ID_BOMB,      GuiActionsMenu::ID_LASER,
                                     GuiActionsMenu::ID_BULLET,    GuiActionsMenu::ID_SELL,
                                     GuiActionsMenu::ID_UPGRADE,   GuiActionsMenu::ID_MOVE_TOWER,
                                     GuiActionsMenu::ID_FLIP_TOWER};
    engine::SceneObject& finger = rig.Find("KINETRA_mcTutorialSelectUpgrade");
    const engine::Rect ink = InkOf(rig, finger), button = ShownExtent(rig.Find(own));
    ASSERT_GT(ink.width * ink.height, 0) << "no finger shown";
    // Ink that reaches an edge of the screen is a finger cut off there.
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE(ink.x > 0 && ink.y > 0 && ink.xMax() < screen.x && ink.yMax() < screen.y)
        << "the finger at " << own << " is cut off by the screen's edge: its ink spans " << ink.x << ".." << ink.xMax()
        << " of " << screen.x << " and " << ink.y << ".." << ink.yMax() << " of " << screen.y;
    const float gap =
        std::max({button.x - ink.xMax(), ink.x - button.xMax(), button.y - ink.yMax(), ink.y - button.yMax()});
    EXPECT_LE(gap, button.width / 8) << "the finger stands away from " << own;
    for (const char* other : kRing) {
        if (std::string_view(other) == own || !rig.IsShown(other)) continue;
        EXPECT_EQ(PixelsCovered(rig, finger, ShownExtent(rig.Find(other))), 0)
            << "the finger meant for " << own << " lies on " << other;
    }
}

/// The lesson's hint strip stands across the middle of the screen, clear of the protocol buttons.
void ExpectTheHintCentredAndClear(rig::Rig& rig, const char* hint) {
    constexpr float kFewPixels = 2;
    const engine::Rect strip = ShownExtent(rig.Find(hint).transform().parent()->object());
    EXPECT_NEAR(strip.x + strip.width / 2, engine::Screen::Size().x / 2, kFewPixels)
        << "the hint stands off the middle";
    for (const char* protocol : {"mcGuiBtnProtocol1", "mcGuiBtnProtocol2", "mcGuiBtnProtocol3", "mcGuiBtnProtocol4"})
        for (const engine::Ref<engine::SceneObject>& button : rig.FindAll(protocol))
            EXPECT_FALSE(strip.Overlaps(rig::Sight::AreaOf(*button).value_or(engine::Rect{})))
                << "the hint covers " << protocol;
}

/// The lesson's words about its platform speak of no tower while none stands on it, as at the start of levels 5 and 8.
void ExpectNoTowerSpokenOfOnTheEmpty(rig::Rig& rig, const char* words, const char* platform) {
    const std::string text = rig.TextOf(words);
    EXPECT_FALSE(text.empty()) << words << " says nothing";
    if (TowerOn(platform)) return;
    EXPECT_EQ(text.find("tower"), std::string::npos) << '"' << text << "\" speaks of a tower on the empty " << platform;
}

/// Closes the lesson's first card, which tells of the platform, once its words are read.
void CloseThePlatformsCard(rig::Rig& rig, StepLog& steps, const char* platform) {
    steps.RunUntil(rig, [&] { return rig.IsShown(kUploadCard); });
    ExpectNoTowerSpokenOfOnTheEmpty(rig, kUploadCard, platform);
    CloseCard(rig, steps, kUploadCard);
}

/// Waits for the lesson's camera on its platform and the hint that asks for a tap, taps the platform, and waits for
/// the ring's button that the next step points at.
void TapThePlatform(rig::Rig& rig, StepLog& steps, int tapStep, const char* platform, int confirmStep,
                    const char* button) {
    steps.RunUntilIndex(rig, tapStep);
    steps.RunUntil(rig, [] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; });
    steps.RunFor(rig, 1.5f);
    ExpectNoTowerSpokenOfOnTheEmpty(rig, kHint, platform);
    rig.Tap(OnScreen(platform, {0, 1, 0}));
    steps.RunUntilIndex(rig, confirmStep);
    rig.RunUntilShown(button, kPatience);
}

TEST(LessonPlays, LevelTwoShowsItsBombTowerThenTheBushAndItsWinLeavesTheBombsHelpOpen) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 2);
    // The level starts paused under the card of the bomb tower that its lesson shows.
    rig.RunUntilShown("mcGuiBtnOk", kPatience);
    EXPECT_TRUE(GameKZ9::instance()->Paused());
    EXPECT_EQ(CloseTheTowersCard(rig), "The bomb tower");
    EXPECT_FALSE(GameKZ9::instance()->Paused());
    StepLog steps;
    // The cannon tower stands ready on its pad in the regular level.
    steps.RunUntilIndex(rig, SecondTutorial::TUT_SCROLL_TO_SHOW);
    ASSERT_TRUE(TowerOn(SecondTutorial::kCannonPoint));
    EXPECT_EQ(TowerOn(SecondTutorial::kCannonPoint)->Data().id, SecondTutorial::kCannonTower);
    // The camera slides to it on its own, and the robot's card tells of it.
    steps.RunUntil(rig, [&] { return rig.IsShown(kCard); });
    steps.RunFor(rig, 1);
    rig.Screenshot("towerdefence-lesson2-cannon");
    EXPECT_EQ(rig.TextOf(kCard), "A bomb tower is ready for you: the robot has built it by the path!");
    // The card leaves in sight the tower that it tells of.
    const engine::Rect cannon = ShownExtent(TowerOn(SecondTutorial::kCannonPoint)->object());
    EXPECT_EQ(PixelsCovered(rig, rig.Find("KINETRA_mcGuiMessageUpgrade"), cannon), 0) << "the card covers the cannon";
    CloseCard(rig, steps, kCard);
    // Then on to the bush, at which a finger points.
    steps.RunUntilIndex(rig, SecondTutorial::TUT_SCAN);
    steps.RunFor(rig, 1.5f);
    rig.Screenshot("towerdefence-lesson2-bush");
    EXPECT_EQ(rig.TextOf(kHint), "Tap the bush: something is hiding in it!");
    EXPECT_TRUE(LevelTutorial().ActiveStep()->Pointer());
    const engine::Ref<Hotspot> bush = Tutorial::HotspotNamed(SecondTutorial::kBush);
    ASSERT_TRUE(bush);
    EXPECT_TRUE(!bush->Empty() && !bush->HasEnergy());  // A sheep hides there.
    // A tap at the finger's tip goes through: the robot sets off to scan the bush, and the lesson is over.
    rig.Tap(FingerTip(rig));
    steps.Look();
    EXPECT_TRUE(LevelTutorial().IsFinished());
    GameKZ9& game = *GameKZ9::instance();
    EXPECT_TRUE(game.world()->gorvik()->CurrentAction());
    EXPECT_THAT(steps.seen,
                ElementsAre(SecondTutorial::TUT_SCROLL_TO_SHOW, SecondTutorial::TUT_SHOW_CANNON_DIALOG,
                            SecondTutorial::TUT_SCROLL_TO_SCAN, SecondTutorial::TUT_SCAN, Tutorial::TUT_FINISHED));
    // He scans the bush with his beam, a sheep pops up out of it, and he picks it up and carries it home: the camera
    // shows the flock, and the level stands still until he is back in the zoomed view.
    GorvikActor& hero = *game.world()->gorvik();
    const engine::Renderer& bushSheep =
        *hero.bushSheepModel->transform().Child(0).object().GetComponentInChildren<engine::Renderer>();
    EXPECT_FALSE(bushSheep.enabled());
    rig.RunUntil([&] { return hero.scanEffect->IsPlaying(); }, kPatience);
    rig.RunUntil([&] { return bushSheep.enabled(); }, kPatience);
    EXPECT_FALSE(hero.sheepModel->IsActive());
    const int flock = game.world()->hpManager()->Hp();
    rig.RunUntil([&] { return game.Frozen(); }, kPatience);
    EXPECT_FALSE(bushSheep.enabled());
    EXPECT_TRUE(hero.sheepModel->IsActive());
    rig.RunFor(1.2f);
    rig.Screenshot("towerdefence-sheep-flight");
    rig.RunUntil([&] { return game.world()->hpManager()->Hp() > flock; }, kPatience);
    EXPECT_TRUE(game.Frozen());
    rig.RunUntil([&] { return !game.Frozen(); }, kPatience);
    EXPECT_EQ(game.world()->hpManager()->Hp(), flock + 1);
    EXPECT_FALSE(hero.sheepModel->IsActive());  // Set down with the flock.
    rig.RunUntil([&] { return !game.world()->gorvik()->CurrentAction(); }, kPatience);
    EXPECT_TRUE(bush->Empty());
    // The bugs come once called, the cannon tower holds them, and the level ends with its card.
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntilShown("mcGuiBtnResume", 3 * kPatience);
    // The card counts the robot's sheep with the rest of the flock, and its words hold when that passes the ten that
    // the level began with.
    const int kept = Global::Current().sheep;
    EXPECT_EQ(kept, flock + 1);
    rig.RunUntil([&] { return rig.TextOf("mcGuiTxtSubtitle") == fmt::format("{} sheep kept", kept); }, kPatience);
    EXPECT_EQ(rig.TextOf("mcGuiTxtFraction"), "10 at the start") << kept << " sheep kept";
    rig.Screenshot("towerdefence-lesson2-won");
    // The card opened the bomb tower's page of the help book, which the map's book button brings.
    rig.RunFor(1);
    rig.Tap("mcGuiBtnResume");
    TapOnceSettled(rig, "mcGuiBtnHelp", 10);
    rig.RunUntilShown("mcGuiBtnTowers", kPatience);
    rig.Tap("mcGuiBtnTowers");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnTBomb1");
    rig.RunUntilShown("KINETRA_mcGuiScreenHelpPanelTower/mcGuiTxtTitle", kPatience);
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiScreenHelpPanelTower/mcGuiTxtTitle"), "Bombs");
}

/// A screen held upright, in pixels.
struct Shape {
    int width, height;
};

/// Plays `test` from a fresh rig at each of the shapes, each under its own trace.
void AtEachShape(std::initializer_list<Shape> shapes, const std::function<void(rig::Rig&, StepLog&, Shape)>& test) {
    for (const Shape shape : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        rig::Rig rig(Register, {.width = shape.width, .height = shape.height});
        StepLog steps;
        test(rig, steps, shape);
    }
}

// On a long phone and on a tablet, held upright as on the plain phone, the robot's card stands whole on the screen and
// leaves the cannon tower that it tells of in sight.
TEST(LessonPlays, LevelTwosCannonCardLeavesItsTowerInSightOnALongPhoneAndATablet) {
    AtEachShape({{1080, 2340}, {1536, 2048}}, [](rig::Rig& rig, StepLog& steps, Shape shape) {
        ToLevelTwosRobotCard(rig, steps);
        rig.Screenshot(fmt::format("towerdefence-lesson2-cannon-{}x{}", shape.width, shape.height));
        const engine::Rect card = ShownExtent(rig.Find("KINETRA_mcGuiMessageUpgrade"));
        EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.xMax() <= shape.width && card.yMax() <= shape.height)
            << "the card is cut";
        const engine::Rect cannon = ShownExtent(TowerOn(SecondTutorial::kCannonPoint)->object());
        EXPECT_EQ(PixelsCovered(rig, rig.Find("KINETRA_mcGuiMessageUpgrade"), cannon), 0)
            << "the card covers the cannon";
    });
}

/// The screen pixels that `picture` draws boldly (not the faint rim of its edges), in screen coordinates.
std::vector<engine::Vec2> BoldInkOf(rig::Rig& rig, engine::SceneObject& picture) {
    constexpr int kBold = 60;  ///< Of the three channels' changes together, out of 765.
    const engine::Bitmap shown = rig.Pixels();
    picture.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    picture.SetActive(true);
    std::vector<engine::Vec2> ink;
    for (int x = 0; x < shown.width(); ++x)
        for (int y = 0; y < shown.height(); ++y) {
            const engine::Color32 a = shown.GetPixel(x, y), b = hidden.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= kBold)
                ink.push_back({x + .5f, y + .5f});
        }
    return ink;
}

// The bush takes a tap wherever its picture is drawn, as a child aims at the leaves and not at the finger: in the
// lesson's panned view a tap on a leaf at its edge sends the robot, where it fell past the bush and zoomed out.
TEST(LessonPlays, LevelTwosBushTakesATapAllOverItsPicture) {
    AtEachShape({{720, 1280}, {1080, 2340}, {1536, 2048}}, [](rig::Rig& rig, StepLog& steps, Shape) {
        ToLevelTwosRobotCard(rig, steps);
        CloseCard(rig, steps, kCard);
        steps.RunUntilIndex(rig, SecondTutorial::TUT_SCAN);
        steps.RunFor(rig, 1.5f);
        const engine::Ref<Hotspot> bush = Tutorial::HotspotNamed(SecondTutorial::kBush);
        ASSERT_TRUE(bush);
        const std::vector<engine::Vec2> leaves = BoldInkOf(rig, rig.Find(bush->object().name() + "/Bush"));
        ASSERT_FALSE(leaves.empty()) << "the bush is not in sight";
        // Where a ray from the camera through each pixel of the leaves meets the bush's own layer.
        const engine::Camera& camera = *LevelCamera().Component();
        std::vector<engine::Vec2> missed;
        for (const engine::Vec2 leaf : leaves) {
            const auto hit = engine::Physics::Raycast(camera.ScreenPointToRay(leaf), engine::Math::kInfinity,
                                                      {.layers = engine::Layers::Bit(bush->object().layer())});
            if (!hit || hit->object().GetComponentInParent<Hotspot>() != bush) missed.push_back(leaf);
        }
        EXPECT_EQ(missed.size(), 0u) << "of " << leaves.size()
                                     << " pixels of the bush's leaves, these miss it: the first " << missed.front().x
                                     << ", " << missed.front().y;
        // The leaf farthest to the side, or the first that a ray missed, taken by a finger.
        const engine::Vec2 aim = missed.empty()
                                     ? *std::min_element(leaves.begin(), leaves.end(),
                                                         [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; })
                                     : missed.front();
        rig.Tap(aim);
        steps.Look();
        EXPECT_TRUE(LevelTutorial().IsFinished()) << "a tap on the leaves at " << aim.x << ", " << aim.y << " is lost";
        EXPECT_TRUE(GameKZ9::instance()->world()->gorvik()->CurrentAction()) << "the robot stays";
        EXPECT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::POINT) << "the tap zoomed out";
    });
}

// Zoomed out instead of tapping the bush, the lesson asks for the bush again; its bugs wait for the next-wave button,
// which also ends the lesson, so the level still ends once they are beaten.
TEST(LessonPlays, LevelTwoZoomedOutBeforeTheBushHintsAtTheSheepAndStillEnds) {
    rig::Rig rig = Upright();
    StepLog steps;
    ToLevelTwosRobotCard(rig, steps);
    CloseCard(rig, steps, kCard);
    steps.RunUntilIndex(rig, SecondTutorial::TUT_SCAN);
    steps.RunFor(rig, 1.5f);
    rig.Tap("mcGuiBtnZoom");
    steps.RunUntilIndex(rig, SecondTutorial::TUT_WAIT_SCAN);
    steps.RunFor(rig, 4);
    EXPECT_EQ(rig.TextOf(kHint), "Tap the bush: the robot brings the sheep home");
    // Called with the next-wave button, the bugs end the lesson; beaten, they end the level.
    rig.Tap("mcGuiBtnAlert");
    EXPECT_TRUE(LevelTutorial().IsFinished());
    rig.RunUntilShown("mcGuiBtnResume", 3 * kPatience);
}

TEST(LessonPlays, LevelFiveMovesThePlatformsTowerUpAndBackByItsMoveButton) {
    constexpr const char* kTowerButtons[] = {GuiActionsMenu::ID_BOMB, GuiActionsMenu::ID_LASER,
                                             GuiActionsMenu::ID_BULLET};
    const struct {
        int width, height;
    } shapes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        rig::Rig rig(Register, {.width = width, .height = height});
        EnterNewLevel(rig, 5);
        StepLog steps;
        CloseThePlatformsCard(rig, steps, FifthTutorial::kPlatform);
        // The camera slides to the platform, which stands empty; a finger on it asks for a tap. Where it stands, its
        // ring offers the towers and the move, and the finger stands on the move, the other spot's mark clear of the
        // ring's labels.
        steps.RunUntilIndex(rig, FifthTutorial::TUT_MOVE_PLATFORM);
        steps.RunUntil(rig, [] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; });
        steps.RunFor(rig, 1.5f);
        const engine::Rect oneLine = InkOf(rig, rig.Find(kHint));
        TapThePlatform(rig, steps, FifthTutorial::TUT_MOVE_PLATFORM, FifthTutorial::kPlatform,
                       FifthTutorial::TUT_MOVE_CONFIRM, "moveTower");
        steps.RunFor(rig, 1.5f);
        rig.Screenshot(fmt::format("towerdefence-lesson5-move-{}x{}", width, height));
        EXPECT_EQ(rig.TextOf(kHint), "Tap the arrows to move it");
        EXPECT_LT(InkOf(rig, rig.Find(kHint)).height, 1.4f * oneLine.height)
            << "\"" << rig.TextOf(kHint) << "\" breaks over two lines";
        EXPECT_TRUE(LevelTutorial().ActiveStep()->Pointer());
        ExpectTheFingerOnItsButton(rig, "moveTower");
        for (const char* button : kTowerButtons) {
            ASSERT_TRUE(rig.IsShown(button)) << "the platform's own ring at its spot lacks " << button;
            engine::SceneObject& label = rig.Find(button).transform().parent()->Find("mcGuiTextLabel")->object();
            EXPECT_GT(LeastContrastWithGround(rig, label), kReadableContrast)
                << button << "'s label is hardly paler or darker than what lies under it";
        }
        rig.Tap("moveTower");
        const auto& platform = *Tutorial::TowerPointNamed(FifthTutorial::kPlatform).As<MobileTowerPoint>();
        steps.RunUntil(rig, [&] { return platform.MobileState() == MobileTowerPoint::State::UP; });
        // Back: a finger on the spot that it left, then on the move button again, which stands alone there.
        steps.RunUntilIndex(rig, FifthTutorial::TUT_MOVE_DOWN_PLATFORM);
        steps.RunFor(rig, 1.5f);
        EXPECT_EQ(rig.TextOf(kHint), "Tap the empty spot");
        EXPECT_LT(InkOf(rig, rig.Find(kHint)).height, 1.4f * oneLine.height)
            << "\"" << rig.TextOf(kHint) << "\" breaks over two lines";
        rig.Tap(WorldOnScreen(platform.EmptySpot() + engine::Vec3{0, 1, 0}));
        steps.RunUntilIndex(rig, FifthTutorial::TUT_MOVE_DOWN_CONFIRM);
        rig.RunUntilShown("moveTower", kPatience);
        steps.RunFor(rig, 1.5f);
        rig.Screenshot(fmt::format("towerdefence-lesson5-move-back-{}x{}", width, height));
        EXPECT_EQ(rig.TextOf(kHint), "Tap the arrows to move it back");
        ExpectTheFingerOnItsButton(rig, "moveTower");
        for (const char* button : kTowerButtons)
            EXPECT_FALSE(rig.IsShown(button))
                << "the spot the platform left offers " << button << ", not the move alone";
        EXPECT_LT(InkOf(rig, rig.Find(kHint)).height, 1.4f * oneLine.height)
            << "\"" << rig.TextOf(kHint) << "\" breaks over two lines";
        rig.Tap("moveTower");
        steps.RunUntil(rig, [&] { return platform.MobileState() == MobileTowerPoint::State::DOWN; });
        steps.RunFor(rig, 1);
        // The lesson waits for the bugs; the next-wave button calls them and ends it.
        EXPECT_FALSE(LevelTutorial().IsFinished());
        EXPECT_FALSE(LevelTutorial().ActiveStep());
        rig.RunUntilShown("mcGuiBtnAlert", kPatience);
        rig.Tap("mcGuiBtnAlert");
        steps.Look();
        EXPECT_THAT(steps.seen, ElementsAre(FifthTutorial::TUT_DIALOGUE_1, FifthTutorial::TUT_SHOW_MOVE_PLATFORM,
                                            FifthTutorial::TUT_MOVE_PLATFORM, FifthTutorial::TUT_MOVE_CONFIRM,
                                            FifthTutorial::TUT_MOVE_DOWN_PLATFORM, FifthTutorial::TUT_MOVE_DOWN_CONFIRM,
                                            Tutorial::TUT_FINISHED));
    }
}

TEST(LessonPlays, LevelEightTurnsThePlatformOverAndItsConfirmEndsOnceItsHintHasPlayedOut) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 8);
    StepLog steps;
    CloseThePlatformsCard(rig, steps, EighthTutorial::kPlatform);
    TapThePlatform(rig, steps, EighthTutorial::TUT_ROTATE_PLATFORM, EighthTutorial::kPlatform,
                   EighthTutorial::TUT_ROTATE_CONFIRM, "flipTower");
    steps.RunFor(rig, 1);
    rig.Screenshot("towerdefence-lesson8-flip");
    ExpectTheFingerOnItsButton(rig, "flipTower");
    EXPECT_EQ(rig.TextOf(kHint), "Tap the arrows to turn it over");
    rig.Tap("flipTower");
    // The turn marks the step done: its hint plays out first, and then the step is gone.
    rig.RunFor(0.05f);
    ASSERT_TRUE(LevelTutorial().ActiveStep());
    EXPECT_TRUE(LevelTutorial().ActiveStep()->getTooltip()->Resumed());
    steps.RunUntil(rig, [] { return !LevelTutorial().ActiveStep(); });
    EXPECT_EQ(LevelTutorial().Index(), EighthTutorial::TUT_ROTATE_CONFIRM);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    steps.Look();
    EXPECT_THAT(steps.seen, ElementsAre(EighthTutorial::TUT_DIALOGUE_1, EighthTutorial::TUT_SHOW_ROTATE_PLATFORM,
                                        EighthTutorial::TUT_ROTATE_PLATFORM, EighthTutorial::TUT_ROTATE_CONFIRM,
                                        Tutorial::TUT_FINISHED));
}

TEST(LessonPlays, LevelSevenSendsFliersAtTheFirstPressAndOnlyTheRocketsAnswerThem) {
    rig::Rig rig = Upright();
    EnterNewLevel(rig, 7);
    StepLog steps;
    steps.RunUntilIndex(rig, SeventhTutorial::TUT_WAIT);
    EXPECT_TRUE(LevelTutorial().AllowsWorldSwipe());
    // The first press calls no wave: the fliers set out under the card, the input off and the robot hidden.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    steps.Look();
    EXPECT_EQ(LevelTutorial().Index(), SeventhTutorial::TUT_DIALOGUE_1);
    EXPECT_TRUE(GameKZ9::instance()->inputManager()->disabled);
    EXPECT_FALSE(LevelTutorial().AllowsWorldSwipe());
    EXPECT_FALSE(LevelTutorial().AllowsTowerTap());
    EXPECT_FALSE(LevelTutorial().CanClickBombard());
    EXPECT_FALSE(GameKZ9::instance()->world()->waveManager()->IsActive());
    CloseCard(rig, steps, kCard);
    rig.Screenshot("towerdefence-lesson7-fliers");
    EXPECT_TRUE(engine::FindComponent<FlyingEnemy>());
    CloseCard(rig, steps, kUploadCard);
    // The rocket button, with its hint over the protocols: the only one that works now.
    steps.RunUntilIndex(rig, SeventhTutorial::TUT_SELECT_A2A);
    EXPECT_TRUE(LevelTutorial().CanClickBombard());
    rig.RunUntilShown("mcGuiBtnProtocol3", kPatience);
    steps.RunFor(rig, 1);
    rig.Screenshot("towerdefence-lesson7-rockets");
    EXPECT_EQ(rig.TextOf(kProtocolHint), "Tap the rocket button");
    rig.Tap("mcGuiBtnProtocol3");
    steps.RunUntilIndex(rig, SeventhTutorial::TUT_DIALOGUE_3);
    EXPECT_FALSE(engine::FindComponent<FlyingEnemy>());
    CloseCard(rig, steps, kCard);
    steps.RunUntil(rig, [] { return LevelTutorial().IsFinished(); });
    EXPECT_THAT(steps.seen,
                ElementsAre(SeventhTutorial::TUT_WAIT, SeventhTutorial::TUT_DIALOGUE_1, SeventhTutorial::TUT_DIALOGUE_2,
                            SeventhTutorial::TUT_SELECT_A2A, SeventhTutorial::TUT_WAIT_A2A,
                            SeventhTutorial::TUT_DIALOGUE_3, Tutorial::TUT_FINISHED));
}

/// Plays level 3's lesson from its start through the upgrade, and lets the bugs wait for the next-wave button as long
/// as a child may take, to the press that brings the scripted attack.
void UpgradeThenCallLevelThreesAttack(rig::Rig& rig, StepLog& steps) {
    EnterNewLevel(rig, 3);
    // The level starts under the card of the tower that its lesson upgrades to, which opens that tower's help.
    EXPECT_EQ(CloseTheTowersCard(rig), "The strong bullet tower");
    EXPECT_THAT(SaveManager::instance()->GetUnlockedTowers(), testing::Contains(1)) << "its page of the help book";
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_SCROLL_TO_SHOW);
    ASSERT_TRUE(TowerOn(ThirdTutorial::kUpgradePoint));
    // The robot's card about upgrades; meanwhile taps on the pads do nothing.
    CloseCard(rig, steps, kCard);
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_UPGRADE_TAP);
    steps.RunUntil(rig, [] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; });
    steps.RunFor(rig, 1.5f);
    EXPECT_EQ(rig.TextOf(kHint), "Tap the tower");
    rig.Tap(OnScreen(ThirdTutorial::kUpgradePoint, {0, 2, 0}));
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_UPGRADE_CONFIRM);
    rig.RunUntilShown("towerUpgrade", kPatience);
    steps.RunFor(rig, 0.5f);
    EXPECT_EQ(rig.TextOf(kHint), "Tap the upgrade");
    EXPECT_TRUE(LevelTutorial().ActiveStep()->Pointer());
    rig.Screenshot("towerdefence-lesson3-upgrade");
    ExpectTheHintCentredAndClear(rig, kHint);
    // The finger points at the upgrade from above its word, which stays readable.
    engine::Rect word;
    for (const engine::Ref<engine::SceneObject>& label : rig.FindAll("GuiControlText"))
        if (rig::Sight::TextOn(*label) == "Upgrade") word = rig::InkedArea(*label);
    EXPECT_EQ(PixelsCovered(rig, rig.Find("KINETRA_mcTutorialSelectUpgrade"), word), 0) << "the finger covers the word";
    ExpectTheFingerOnItsButton(rig, "towerUpgrade");
    rig.Tap("towerUpgrade");
    steps.RunFor(rig, 0.3f);
    EXPECT_EQ(rig.TextOf(kProtocolHint), "Tap it again to build it!");
    rig.Tap("towerUpgrade");
    steps.RunUntil(rig, [] { return LevelTutorial().Index() == ThirdTutorial::TUT_WAIT; });
    EXPECT_FALSE(LevelTutorial().ActiveStep());
    // However long the child takes, the bugs wait for the button: had they come on their own, the lesson would wait
    // for a press that no button is there to take, and the level would never end.
    steps.RunFor(rig, 60);
    EXPECT_TRUE(GameKZ9::instance()->world()->enemyManager()->Enemies().empty());
    EXPECT_TRUE(rig.IsShown("mcGuiBtnAlert"));

    // The next-wave button calls no wave: it brings the scripted attack, with nothing else to touch.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    steps.Look();
}

/// The finger of "Tap the field" points at the lesson's point, which lies on the level's field in sight.
void ExpectTheFingerOnTheLessonsPointOnTheField(rig::Rig& rig) {
    const engine::Camera& camera = *LevelCamera().Component();
    const engine::Vec3 point = camera.WorldToScreenPoint(ThirdTutorial::kBombardPoint);
    ASSERT_GT(point.z, 0) << "the lesson's point lies behind the camera";
    const engine::Vec2 onScreen{point.x, point.y};
    const engine::Vec2 screen = engine::Screen::Size();
    EXPECT_TRUE((engine::Rect{0, 0, screen.x, screen.y}.Contains(onScreen))) << "the lesson's point is off the screen";
    // Within half the hand's height of where its tip is reckoned to be.
    const float hand = rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialTap/art")).value_or(engine::Rect{}).height;
    EXPECT_LT(engine::Distance(FingerTip(rig), onScreen), hand / 2) << "the finger points elsewhere";
    const std::optional<engine::RaycastHit> ground =
        engine::Physics::Raycast(camera.ScreenPointToRay(onScreen), engine::Math::kInfinity, {.hitsTriggers = false});
    ASSERT_TRUE(ground) << "no ground under the finger";
    EXPECT_EQ(ground->object().name(), "Ground") << "the finger points at something other than the field";
    EXPECT_LT(engine::Distance(ground->point, ThirdTutorial::kBombardPoint), 1) << "the field lies elsewhere";
}

/// From the robot's card about uploading to the lesson's last card: the bombard chosen and aimed by touches, its
/// shell landing on the lesson's point wherever the child taps, and its blast bringing the towers back before the
/// cutscene ends.
void AnswerLevelThreesAttackWithTheBombard(rig::Rig& rig, StepLog& steps) {
    CloseCard(rig, steps, kUploadCard);
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_SELECT_BOMBARD);
    EXPECT_TRUE(LevelTutorial().CanClickBombard());
    rig.RunUntilShown("mcGuiBtnProtocol1", kPatience);
    steps.RunFor(rig, 0.5f);
    rig.Screenshot("towerdefence-lesson3-bombard");
    EXPECT_EQ(rig.TextOf(kProtocolHint), "Tap the bombard button");
    ExpectTheHintCentredAndClear(rig, kProtocolHint);
    rig.Tap("mcGuiBtnProtocol1");
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_TAP_BOMBARD);
    steps.RunFor(rig, 0.5f);
    EXPECT_EQ(rig.TextOf(kProtocolHint), "Tap the field to aim the bombard");
    ExpectTheFingerOnTheLessonsPointOnTheField(rig);
    rig.Tap(rig.ScreenPoint(0.5f, 0.4f));
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_WAIT_BOMBARD);
    // The target's sign marks the aimed point while the shell falls, and leaves the field with the cutscene.
    constexpr const char* kTargetSign = "BombardTarget/Sign";
    steps.RunFor(rig, 0.5f);
    EXPECT_TRUE(engine::SceneObject::Find(kTargetSign)) << "the bombard's target is not shown while it falls";
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_DIALOGUE_3);
    EXPECT_FALSE(TowerOn(ThirdTutorial::kUpgradePoint)->Disabled()) << "the cutscene ended before its shell landed";
    EXPECT_FALSE(engine::SceneObject::Find(kTargetSign)) << "the bombard's target stays on the field after it";
}

TEST(LessonPlays, LevelThreeUpgradesItsTowerThenTheBurstingBugsStopItAndTheBombardAnswersThem) {
    rig::Rig rig = Upright();
    StepLog steps;
    UpgradeThenCallLevelThreesAttack(rig, steps);
    EXPECT_EQ(LevelTutorial().Index(), ThirdTutorial::TUT_DIALOGUE_1);
    EXPECT_FALSE(LevelTutorial().AllowsZoomIn());
    EXPECT_FALSE(LevelTutorial().CanClickBombard());
    EXPECT_FALSE(GameKZ9::instance()->world()->waveManager()->IsActive());
    // The attack's first bugs walk while the child reads its card, with nothing to touch: a child who watches them
    // for long keeps the flock.
    const HpManager& flock = *GameKZ9::instance()->world()->hpManager();
    const int sheep = flock.Hp();
    steps.RunFor(rig, kWatchingTheBugs);
    EXPECT_TRUE(rig.IsShown(kCard));
    EXPECT_EQ(flock.Hp(), sheep) << "the bugs took sheep while the card was watched for " << kWatchingTheBugs << " s";
    CloseCard(rig, steps, kCard);
    // The bursting bugs walk in; once the tower has stopped them, it stands out of action however long the child
    // reads the next card, until the bombard frees it.
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_DIALOGUE_2);
    steps.RunFor(rig, 10);
    EXPECT_TRUE(TowerOn(ThirdTutorial::kUpgradePoint)->Disabled());
    AnswerLevelThreesAttackWithTheBombard(rig, steps);
    CloseCard(rig, steps, kCard);
    steps.RunUntil(rig, [] { return LevelTutorial().IsFinished(); });
    EXPECT_EQ(flock.Hp(), sheep) << "the lesson's bugs took sheep";
    EXPECT_THAT(
        steps.seen,
        ElementsAre(ThirdTutorial::TUT_SCROLL_TO_SHOW, ThirdTutorial::TUT_SHOW_UPGRADE_POPUP,
                    ThirdTutorial::TUT_UPGRADE_TAP, ThirdTutorial::TUT_UPGRADE_CONFIRM, ThirdTutorial::TUT_WAIT_UPGRADE,
                    ThirdTutorial::TUT_WAIT, ThirdTutorial::TUT_DIALOGUE_1, ThirdTutorial::TUT_WAIT_BOOMER,
                    ThirdTutorial::TUT_DIALOGUE_2, ThirdTutorial::TUT_SELECT_BOMBARD, ThirdTutorial::TUT_TAP_BOMBARD,
                    ThirdTutorial::TUT_WAIT_BOMBARD, ThirdTutorial::TUT_DIALOGUE_3, Tutorial::TUT_FINISHED));
}

TEST(LessonPlays, LevelThreesTowerThatABurstingBugStoppedWhileTheCardWasReadFiresAgainAndTheLessonGoesOn) {
    rig::Rig rig = Upright();
    StepLog steps;
    UpgradeThenCallLevelThreesAttack(rig, steps);
    // The card's own bugs walk while the child reads it, reach the tower, and the first to fall bursts on it.
    steps.RunUntil(rig, [&] { return rig.IsShown(kCard); });
    steps.RunUntil(rig, [] { return TowerOn(ThirdTutorial::kUpgradePoint)->Disabled(); });
    // It stays out of action while the card still stands; closed at last, the card finds the towers stopped already,
    // and the lesson goes on to the bombard.
    steps.RunFor(rig, 10);
    EXPECT_TRUE(TowerOn(ThirdTutorial::kUpgradePoint)->Disabled());
    CloseCard(rig, steps, kCard);
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_DIALOGUE_2);
    EXPECT_TRUE(TowerOn(ThirdTutorial::kUpgradePoint)->Disabled());
    AnswerLevelThreesAttackWithTheBombard(rig, steps);
    // Freed by the blast, the tower goes back to work.
    steps.RunUntil(rig, [] { return TowerOn(ThirdTutorial::kUpgradePoint)->TowerState() == BaseTower::State::ACTIVE; });
}

// The level's own waves come while the lesson's last card stands; a child who reads it long sees the towers defeat
// the last of them, and closing the card then ends the level with its result.
TEST(LessonPlays, LevelThreeWonUnderItsLastCardEndsOnceTheCardIsClosed) {
    rig::Rig rig = Upright();
    StepLog steps;
    UpgradeThenCallLevelThreesAttack(rig, steps);
    CloseCard(rig, steps, kCard);
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_DIALOGUE_2);
    AnswerLevelThreesAttackWithTheBombard(rig, steps);
    const World& world = *GameKZ9::instance()->world();
    const WaveManager& waves = *world.waveManager();
    constexpr float kReadingLong = 600;
    rig.RunUntil(
        [&] {
            return !waves.IsThereWaveData() && !waves.IsSpawning() && world.enemyManager()->Enemies().empty() &&
                   world.enemyContainer()->Children().empty();
        },
        kReadingLong);
    ASSERT_TRUE(rig.IsShown(kCard)) << "the card went before the last wave was defeated";
    ASSERT_FALSE(LevelTutorial().IsFinished());
    CloseCard(rig, steps, kCard);
    constexpr const char* kWin = "WinCutscene/Scene";
    for (float t = 0; t < kPatience && !rig.IsShown(kWin); t += 0.5f) rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown(kWin)) << "the card closed over an empty field, and no result came in " << kPatience
                                   << " s";
}

/// Into a fresh level 3 straight to its scripted attack, by the next-wave button, until the bombard waits to be aimed.
void ToLevelThreesAim(rig::Rig& rig, StepLog& steps) {
    EnterNewLevel(rig, 3);
    CloseTheTowersCard(rig);
    CloseCard(rig, steps, kCard);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    CloseCard(rig, steps, kCard);
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_DIALOGUE_2);
    CloseCard(rig, steps, kUploadCard);
    rig.RunUntilShown("mcGuiBtnProtocol1", kPatience);
    steps.RunFor(rig, 0.5f);
    rig.Tap("mcGuiBtnProtocol1");
    steps.RunUntilIndex(rig, ThirdTutorial::TUT_TAP_BOMBARD);
    steps.RunFor(rig, 0.5f);
}

/// Whether the screen point shows the meadow round the level's field, past the field's own square of ground.
bool ShowsTheMeadowPastTheField(engine::Vec2 screenPoint) {
    constexpr float kHalfField = 45;
    const engine::Ray ray = LevelCamera().Component()->ScreenPointToRay(screenPoint);
    const engine::Vec3 field = engine::SceneObject::Find("WorldContainer")->transform().position();
    if (ray.direction.y >= 0) return false;
    const engine::Vec3 at = ray.origin + ray.direction * ((field.y - ray.origin.y) / ray.direction.y);
    return std::abs(at.x - field.x) > kHalfField || std::abs(at.z - field.z) > kHalfField;
}

// "Tap the field": a child taps the grass wherever it shows, and the first tap fires the bombard, also on the meadow
// that lies round the field past the trees.
TEST(LessonPlays, LevelThreesBombardFiresAtTheFirstTapOnTheGrassPastTheField) {
    AtEachShape({{720, 1280}, {1536, 2048}}, [](rig::Rig& rig, StepLog& steps, Shape) {
        ToLevelThreesAim(rig, steps);
        const engine::Vec2 grass = rig.ScreenPoint(0.97f, 0.62f);
        EXPECT_TRUE(ShowsTheMeadowPastTheField(grass)) << "the tap falls on the field";
        rig.Tap(grass);
        steps.RunFor(rig, 0.5f);
        EXPECT_EQ(LevelTutorial().Index(), ThirdTutorial::TUT_WAIT_BOMBARD)
            << "a tap on the grass at " << grass.x << "," << grass.y << " fired no bombard";
    });
}

}  // namespace
}  // namespace Kz9Tower
