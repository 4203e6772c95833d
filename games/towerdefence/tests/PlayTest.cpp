#include <gmock/gmock.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "container/Platform.h"
#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/Register.h"
#include "games/towerdefence/actors/FlyingEnemy.h"
#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/actors/GroundHazard.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/actors/QMVZone.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/DroneTower.h"
#include "games/towerdefence/buildings/ModManager.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/EnemyManager.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/gui/GuiEndLevel.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/gui/GuiPopupHelp.h"
#include "games/towerdefence/gui/GuiProtocolManager.h"
#include "games/towerdefence/gui/PopupManager.h"
#include "games/towerdefence/gui/TowerPreviewManager.h"
#include "games/towerdefence/play/HealthBar.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/play/WorldUIElement.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "games/towerdefence/tests/Play.h"
#include "games/towerdefence/tutorials/FirstTutorial.h"
#include "games/towerdefence/tutorials/GorvikFirewall.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Kz9Tower {
namespace {

using namespace play;

/// A player who has had level 1's lesson: its save says so.
void LaunchPastTheLesson(rig::Rig& rig, const std::string& query = "") {
    Launch(rig, query);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager::instance()->PassedTutorialLevel1();
    rig.Relaunch();
}

/// Level 1's first bugs wait for the next-wave button, which stands ready from the start: a press calls them.
void CallTheFirstBugs(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
}

/// From the title to level 1 playing, by touches.
/// Enters level 1 and closes the card of the tower that it introduces; answers the card's title.
std::string EnterLevelOne(rig::Rig& rig, bool launch = true) {
    if (launch) Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-menu");
    ToTheMap(rig);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-map");
    rig.Tap("mcGuiBtn");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-intro");
    rig.Tap("mcGuiBtnSkip");
    // Until level 1 is cleared, its start brings a tower's card over the paused level.
    rig.RunUntilShown("mcGuiBtnOk", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-tower-card");
    EXPECT_TRUE(GameKZ9::instance()->Paused());
    std::string title = rig.TextOf("KINETRA_mcGuiPopupTutTower/mcGuiTxtName");
    // The lesson that follows asks first for a look round; a card that asked for a tap would send the child ahead.
    const std::string words = rig.TextOf("KINETRA_mcGuiPopupTutTower/mcGuiTxtDescription");
    EXPECT_EQ(words.find("Tap"), std::string::npos) << "the card before the lesson asks: \"" << words << '"';
    rig.Tap("mcGuiBtnOk");
    rig.RunUntilHidden("mcGuiBtnOk");
    EXPECT_FALSE(GameKZ9::instance()->Paused());
    rig.RunFor(1);
    return title;
}

/// A zoom sphere of the level that the world view shows, on the screen.
/// The nearest to the camera: the one in the foreground of the world view.
engine::Vec2 ZoomSphereOnScreen(rig::Rig&) {
    const engine::Ref<engine::Camera> camera = LevelCamera().Component();
    std::optional<engine::Vec3> best;
    for (const engine::Ref<ZoomSphere>& sphere : engine::FindComponents<ZoomSphere>()) {
        const engine::Vec3 at = camera->WorldToScreenPoint(sphere->transform().position());
        const engine::Vec2 size = engine::Screen::Size();
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) continue;
        if (!best || at.z < best->z) best = at;
    }
    if (!best) throw std::runtime_error("no zoom sphere on the screen");
    return {best->x, best->y};
}

/// Nothing that the card shows covers the words of the label.
// The lesson's finger stands under the control, its tip on it.
void ExpectPointingAt(rig::Rig& rig, const char* control) {
    const engine::Rect finger = rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialTap/art")).value_or(engine::Rect{});
    const engine::Rect target = rig::Sight::AreaOf(rig.Find(control)).value_or(engine::Rect{});
    ASSERT_GT(finger.width * target.width, 0) << "the finger or " << control << " is not shown";
    const float tipX = finger.x + finger.width / 2;
    EXPECT_TRUE(tipX > target.x && tipX < target.xMax()) << "the finger is beside " << control;
    EXPECT_TRUE(finger.Overlaps(target)) << "the finger is apart from " << control;
}

/// Where the lesson's finger touches: the middle of its topmost row of skin, the finger's own yellow.
std::optional<engine::Vec2> FingerTip(rig::Rig& rig) {
    const std::optional<engine::Rect> finger = rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialTap/art"));
    if (!finger) return std::nullopt;
    const engine::Bitmap screen = rig.Pixels();
    const auto skin = [&](int x, int y) {
        const engine::Color32 pixel = screen.GetPixel(x, y);
        return pixel.r > 200 && pixel.r > pixel.g && pixel.b < 120;
    };
    for (int y = static_cast<int>(finger->yMax()); y >= static_cast<int>(finger->y); --y) {
        int first = -1, last = -1;
        for (int x = static_cast<int>(finger->x); x <= static_cast<int>(finger->xMax()); ++x)
            if (skin(x, y)) (first < 0 ? first : last) = x, last = x;
        if (first >= 0) return engine::Vec2{0.5f * static_cast<float>(first + last), static_cast<float>(y)};
    }
    return std::nullopt;
}

/// The lesson's finger touches the middle of a pad: on a pad seen from low down, a tip at its front edge points at the
/// grass or the path before it.
void ExpectTouching(rig::Rig& rig, const char* pad) {
    const std::optional<engine::Vec2> tip = FingerTip(rig);
    ASSERT_TRUE(tip) << "no finger is shown";
    const float size = rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialTap/art")).value_or(engine::Rect{}).height;
    const engine::Vec2 middle = OnScreen(pad);
    const float apart = std::hypot(tip->x - middle.x, tip->y - middle.y);
    EXPECT_LT(apart, 0.08f * size) << "the finger's tip is " << apart << " px from the middle of " << pad << ", at "
                                   << tip->x << "," << tip->y << " for " << middle.x << "," << middle.y;
}

// The screen areas of what the object and its children draw.
std::vector<std::pair<std::string, engine::Rect>> ShownAreas(engine::SceneObject& object) {
    std::vector<std::pair<std::string, engine::Rect>> areas;
    const std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& node) {
        engine::SceneObject& part = node.object();
        if (!rig::Sight::IsShown(part)) return;
        const engine::Rect area = rig::InkedArea(part);
        if (part.GetComponent<engine::Graphic>() && area.width * area.height > 0) areas.emplace_back(part.name(), area);
        for (int child = 0; child < node.ChildCount(); ++child) walk(node.Child(child));
    };
    walk(object.transform());
    return areas;
}

// Nothing that either control shows covers anything that the other shows.
void ExpectApart(rig::Rig& rig, const char* one, const char* other) {
    const auto ones = ShownAreas(rig.Find(one)), others = ShownAreas(rig.Find(other));
    ASSERT_FALSE(ones.empty() || others.empty()) << one << " or " << other << " is not shown";
    for (const auto& [name, area] : ones)
        for (const auto& [otherName, otherArea] : others)
            EXPECT_FALSE(area.Overlaps(otherArea)) << one << "'s " << name << " covers " << other << "'s " << otherName;
}

void ExpectClearOf(rig::Rig& rig, const char* card, const char* label) {
    const engine::Rect words = rig::InkedArea(rig.Find(label));
    ASSERT_GT(words.width * words.height, 0) << label << " is not shown";
    const std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& node) {
        engine::SceneObject& part = node.object();
        if (rig::Sight::IsShown(part))
            EXPECT_FALSE(rig::Sight::AreaOf(part).value_or(engine::Rect{}).Overlaps(words))
                << part.name() << " covers " << label;
        for (int child = 0; child < node.ChildCount(); ++child) walk(node.Child(child));
    };
    walk(rig.Find(card).transform());
}

/// What the tower card's two ratings show: the share of its track that each bar fills, and the least share of the
/// card's width that a track spans.
struct CardRatings {
    float rate = 0, damage = 0, narrowestTrack = 0;
};

CardRatings ReadCardRatings(rig::Rig& rig) {
    constexpr const char* kCard = "KINETRA_mcGuiMessagesSummary";
    float cardWidth = 0;
    for (const auto& [name, area] : ShownAreas(rig.Find(kCard))) cardWidth = std::max(cardWidth, area.width);
    CardRatings ratings{.narrowestTrack = 1};
    for (const auto& [icon, share] :
         {std::pair{"mcGuiSummaryIcon01", &ratings.rate}, std::pair{"mcGuiSummaryIcon02", &ratings.damage}}) {
        const std::string clip = fmt::format("{}/{}/", kCard, icon);
        const engine::Rect track = rig::Sight::AreaOf(rig.Find(clip + "track")).value_or(engine::Rect{});
        const engine::Rect bar = rig::Sight::AreaOf(rig.Find(clip + "bar")).value_or(engine::Rect{});
        EXPECT_GT(track.width, 0) << icon << " shows no track of its scale";
        if (track.width <= 0) continue;
        EXPECT_NEAR(bar.x, track.x, 1) << icon << "'s bar does not start where its track does";
        *share = bar.width / track.width;
        ratings.narrowestTrack = std::min(ratings.narrowestTrack, track.width / cardWidth);
    }
    return ratings;
}

/// Swipes until the lesson moves past a step, a few times at most.
void SwipeUntilPast(rig::Rig& rig, int step, engine::Vec2 swipe) {
    for (int tries = 0; tries < 8 && LevelTutorial().Index() <= step; ++tries) {
        rig.Swipe(rig.ScreenPoint(0.5f, 0.5f), swipe, 0.2f);
        rig.RunFor(1);
        swipe = -swipe;
    }
    EXPECT_GT(LevelTutorial().Index(), step);
}

/// Taps the field in the world view until the camera zooms in: where the camera stands far round from the field, the
/// first tap only turns it there, and a child taps again.
void TapTheFieldToZoomIn(rig::Rig& rig) {
    for (int tries = 0; tries < 3 && LevelCamera().CurrentMode() == CameraController::Mode::WORLD; ++tries) {
        rig.Tap(ZoomSphereOnScreen(rig));
        rig.RunUntil([] { return !LevelCamera().IsAutomatic(); }, kPatience);
        rig.RunFor(0.2f);
    }
}

/// Level 1's lesson's first steps by touches: a look round, then a tap on the field, which zooms in; the lesson then
/// asks for a slide along the rail.
void LookRoundAndZoomIn(rig::Rig& rig) {
    SwipeUntilPast(rig, FirstTutorial::TUT_SWIPE, {-300, 0});
    rig.RunFor(1.5f);
    TapTheFieldToZoomIn(rig);
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunFor(1.5f);
    ASSERT_EQ(LevelTutorial().Index(), FirstTutorial::TUT_SWIPE_ZOOMED);
}

void ZoomIn(rig::Rig& rig) {
    rig.RunUntil([] { return LevelCamera().CurrentMode() != CameraController::Mode::TRANSITION; }, kPatience);
    TapTheFieldToZoomIn(rig);
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunUntil([] { return !LevelCamera().IsAutomatic(); }, kPatience);
    rig.RunFor(0.5f);
}

/// How much colour the middle of a ring's choice shows, where its picture lies: the mean spread between the strongest
/// and the weakest channel of its pixels, 0 for greys.
float ColourOfTheChoice(rig::Rig& rig, const char* choice) {
    constexpr float kButton = 96, kMiddle = 0.2f * kButton;
    const float scale = Pavo::SApplication::canvas()->transform().worldScale().x;
    const engine::Vec2 middle = rig.PositionOf(choice);
    const engine::Bitmap screen = rig.Pixels();
    float sum = 0;
    int count = 0;
    for (float x = -kMiddle; x <= kMiddle; x += 2)
        for (float y = -kMiddle; y <= kMiddle; y += 2) {
            const engine::Color32 pixel =
                screen.GetPixel(static_cast<int>(middle.x + x * scale), static_cast<int>(middle.y + y * scale));
            sum += static_cast<float>(std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}));
            ++count;
        }
    return sum / static_cast<float>(count);
}

/// A play-through on a common phone and on a tall one, held upright.
class OnPhones : public testing::TestWithParam<engine::Vec2> {
protected:
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};
class LevelOneOnPhones : public OnPhones {};
class BossLevelOnPhones : public OnPhones {};

TEST_P(LevelOneOnPhones, PlaysFromTheMenuToTheEndOfLevelOne) {
    // The card before the lesson brings the tower that the lesson builds first.
    EXPECT_EQ(EnterLevelOne(rig), "The laser tower");
    // A first visit brings the lesson. It asks for a look round: swipes turn the world view, and coast on.
    EXPECT_FALSE(LevelTutorial().IsFinished());
    rig.RunFor(2.5f);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiMessagesHint/mcGuiTxtTitle"), "Swipe to look around!");
    rig.Screenshot("towerdefence-lesson-swipe");
    // The next step may swing the camera back to the meadow, so the turn is read as the swipe ends.
    const float before = LevelCamera().CurrentAngle();
    rig.Swipe(rig.ScreenPoint(0.5f, 0.5f), {300, 0}, 0.2f);
    EXPECT_NE(LevelCamera().CurrentAngle().Value(), before);
    rig.RunFor(1);
    SwipeUntilPast(rig, FirstTutorial::TUT_SWIPE, {-300, 0});
    // Then a tap on the field zooms in, and a swipe slides along the rail.
    rig.RunFor(1.5f);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiMessagesHint/mcGuiTxtTitle"), "Tap the field to look closer");
    TapTheFieldToZoomIn(rig);
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunFor(1.5f);
    SwipeUntilPast(rig, FirstTutorial::TUT_SWIPE_ZOOMED, {-300, 0});
    // The lesson points at the first pad, where it offers the laser tower alone; two taps build it.
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-lesson-pad");
    EXPECT_TRUE(LevelTutorial().ActiveStep() && LevelTutorial().ActiveStep()->Pointer());
    ExpectTouching(rig, "Tower_A_167_459");
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerLaser");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"towerLaser", "mcGuiBtnZoom", "mcGuiBtnPause"});
    // The bullet tower is locked for now, and looks it: its picture is faded to grey, where the one that it shows
    // when it can be built is in colour.
    const float lockedBullet = ColourOfTheChoice(rig, "towerBullet");
    rig.Tap("towerBullet");  // Nothing happens.
    rig.RunFor(0.3f);
    EXPECT_FALSE(rig.IsShown("KINETRA_mcGuiMessagesHint02/mcGuiTxtTitle"));
    rig.Tap("towerLaser");
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiMessagesHint02/mcGuiTxtTitle"), "Tap it again to build it!");
    // The chosen tower's card comes with the hint to confirm it, and leaves the hint's words clear.
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-lesson-confirm");
    ExpectClearOf(rig, "KINETRA_mcGuiMessagesSummary", "KINETRA_mcGuiMessagesHint02/mcGuiTxtTitle");
    ExpectClearOf(rig, "KINETRA_mcGuiMessagesHint02", "mcGuiBtnZoom");
    // Its ratings are bars of five steps that fill as many as the tower's record gives, each on a track of the whole
    // scale across a good part of the card.
    const CardRatings ratings = ReadCardRatings(rig);
    EXPECT_GT(ratings.narrowestTrack, 0.35f) << "the card's rating bars are short";
    rig.Tap("towerLaser");
    rig.RunUntil([&] { return static_cast<bool>(TowerOn("Tower_A_167_459")); }, kPatience);
    EXPECT_EQ(TowerOn("Tower_A_167_459")->Data().type, DataTower::TowerType::FOCUS_LASER);
    const DataTowerInfo* info = Settings::data()->GetTowerInfo(TowerOn("Tower_A_167_459")->Data().idInfo);
    ASSERT_TRUE(info);
    // Its help is the help book's laser page, which the save has open from the start.
    const int laserPage = GuiItemTowerList::TowerInfoOf("mcGuiBtnTLaser1");
    EXPECT_EQ(TowerOn("Tower_A_167_459")->Data().idInfo, laserPage) << "the laser's help is another tower's page";
    EXPECT_THAT(SaveManager::instance()->GetUnlockedTowers(), testing::Contains(laserPage));
    constexpr float kSteps = 5;
    EXPECT_NEAR(ratings.rate, static_cast<float>(info->idFrequency) / kSteps, 0.02f);
    EXPECT_NEAR(ratings.damage, static_cast<float>(info->idDamage) / kSteps, 0.02f);
    rig.Screenshot("towerdefence-built");
    // The second pad: the bullet tower alone.
    rig.RunUntil([] { return LevelTutorial().Index() == FirstTutorial::TUT_BUILD_TAP2; }, kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-lesson-pad2");
    ExpectTouching(rig, "Tower_B_263_549");
    // Meanwhile the laser tower's ring leaves out the sale, which the lesson does not offer yet.
    rig.Tap(OnScreen("Tower_A_167_459", {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerUpgrade", kPatience);
    EXPECT_FALSE(rig.IsShown("towerSell"));
    rig.RunFor(0.5f);
    rig.Tap(OnScreen("Tower_B_263_549"));
    rig.RunUntilShown("towerBullet");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"towerBullet", "mcGuiBtnZoom", "mcGuiBtnPause"});
    EXPECT_LT(lockedBullet, 0.5f * ColourOfTheChoice(rig, "towerBullet")) << "the locked choice is drawn in colour";
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([&] { return static_cast<bool>(TowerOn("Tower_B_263_549")); }, kPatience);
    EXPECT_NE(TowerOn("Tower_B_263_549")->Data().type, DataTower::TowerType::FOCUS_LASER);
    // Zoom out with the magnifier; a card says what comes, and a tap closes it; then the lesson points at the
    // next-wave button.
    rig.RunUntil([] { return LevelTutorial().Index() == FirstTutorial::TUT_ZOOM_OUT; }, kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-lesson-zoom-out");
    ExpectPointingAt(rig, "mcGuiBtnZoom");
    rig.Tap("mcGuiBtnZoom");
    rig.RunUntilShown("KINETRA_mcGuiMessageUpgrade/mcGuiTxtDescription", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-lesson-card");
    EXPECT_TRUE(LevelTutorial().DialogActive());
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.RunUntil([] { return LevelTutorial().Index() == FirstTutorial::TUT_START_WAVE; }, kPatience);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("towerdefence-wave");
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiMessagesHint/mcGuiTxtTitle"), "Call the bugs when you are ready");
    // The arrow stands left of the button, its tip on the button's edge, and leaves its words clear.
    const engine::Rect arrow =
        rig::Sight::AreaOf(rig.Find("KINETRA_mcTutorialBottomArrow/art")).value_or(engine::Rect{});
    const engine::Rect button = rig::Sight::AreaOf(rig.Find("mcGuiBtnAlert")).value_or(engine::Rect{});
    EXPECT_LT(arrow.x, button.x);
    EXPECT_GT(arrow.xMax(), button.x);
    EXPECT_LT(arrow.xMax(), button.x + 0.2f * button.width);
    rig.Tap("mcGuiBtnAlert");
    // Calling the wave early ends the lesson, and the save remembers it at once.
    EXPECT_TRUE(LevelTutorial().IsFinished());
    EXPECT_TRUE(SaveManager::instance()->GetTutorialLevel1());
    // A tap on the field zooms the camera in on the rail; the zoom button takes it back to the whole level.
    rig.RunUntil([] { return LevelCamera().CurrentMode() != CameraController::Mode::TRANSITION; }, kPatience);
    rig.RunFor(0.5f);
    TapTheFieldToZoomIn(rig);
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnZoom");
    for (int step = 0; step < 40 && LevelCamera().CurrentMode() != CameraController::Mode::WORLD; ++step)
        rig.RunFor(0.25f);
    EXPECT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::WORLD);
    rig.Screenshot("towerdefence-zoomed-out");
    // A pause holds the level; playing on lets it go.
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    rig.Screenshot("towerdefence-pause");
    EXPECT_TRUE(GameKZ9::instance()->Paused());
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilHidden("mcGuiBtnPlay");
    EXPECT_FALSE(GameKZ9::instance()->Paused());
    // The win's cutscene shows its robot, flock and party popper whole on the upright screen.
    rig.RunUntil([&] { return rig.IsShown("WinCutscene/Scene"); }, kPatience);
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-win-cutscene");
    rig::ExpectWholeAndApart(rig, {"WinCutscene/Scene"});
    rig.RunUntilShown("mcGuiBtnTryagain", kPatience);
    // The first star lights with a burst, which goes once it has run; a third keeps its glow.
    const auto sparkle = [](const char* name) { return static_cast<bool>(engine::SceneObject::Find(name)); };
    rig.RunUntil([&] { return sparkle("guiFxStarAppear(Clone)"); }, kPatience);
    rig.RunFor(4);
    rig.Screenshot("towerdefence-won");
    const int stars = Global::Current().stars;
    EXPECT_GE(stars, 1);
    rig.RunUntil([&] { return !sparkle("guiFxStarAppear(Clone)"); }, kPatience);
    EXPECT_EQ(sparkle("guiFxStarFull(Clone)"), stars == 3);
    rig.Tap("mcGuiBtnResume");
    // After its fly-in the map shows the progress: level 1's first win opens the challenges, and the map says so,
    // with the robot still on level 1's node until the notice is closed.
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<GorvikMetamap>()); }, kPatience);
    const engine::Ref<GorvikMetamap> robot = engine::FindComponent<GorvikMetamap>();
    rig.RunUntilShown("mcGuiBtnClose", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-challenges-open");
    EXPECT_EQ(robot->Index(), 0);
    EXPECT_EQ(robot->State(), GorvikMetamap::MoveState::IDLE);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnBack"));
    rig.Tap("mcGuiBtnClose");
    rig.RunUntilHidden("mcGuiBtnClose", kPatience);
    // Then level 2 turns new and the robot walks on to its node; the map takes taps before he arrives.
    rig.RunUntil([&] { return robot && robot->State() == GorvikMetamap::MoveState::MOVING; }, kPatience);
    rig.RunFor(0.7f);
    rig.Screenshot("towerdefence-map-walk");
    rig.RunUntil([&] { return robot && robot->State() == GorvikMetamap::MoveState::IDLE; }, kPatience);
    EXPECT_EQ(robot->Index(), 1);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-map-after");
    // The map has shown the progress: level 1 won, level 2 new; and it is saved.
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    const engine::Ref<SaveManager> save = SaveManager::instance();
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->IsLevelClear(1));
    EXPECT_EQ(save->GetLevelData(1)->numStars, stars);
    EXPECT_EQ(save->GetLevelData(1)->state, LevelState::UNLOCKED);
    EXPECT_EQ(save->GetLevelData(2)->state, LevelState::NEW_UNLOCK);
    EXPECT_EQ(save->GetChallengeState(1, 0), ChallengeState::UNLOCKED);
    EXPECT_TRUE(save->GetTutorialLevel1());
    // A won level offers its challenges: the regular card first, then challenge 1 (open since the win), then
    // challenge 2, still locked, whose Play does nothing.
    rig.RunFor(1);
    TapTheFirstLevel(rig);
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiScreenChallenge/mcGuiTxtTitle"), "Play the level");
    EXPECT_FALSE(rig.IsShown("mcGuiScrollL"));
    rig.Tap("mcGuiScrollR");
    rig.RunFor(1);
    rig.Screenshot("towerdefence-challenges");
    EXPECT_EQ(rig.TextOf("mcGuiTxtRule"), "Bullet towers only, 5 sheep");
    EXPECT_FALSE(rig.IsShown("layer_1"));  // Open, not yet completed: the rule shows no completed mark.
    rig.Tap("mcGuiScrollR");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("mcGuiScrollR"));
    EXPECT_EQ(rig.TextOf("mcGuiTxtRule"), "Keep the sheep: only 3");
    rig.Tap("mcGuiBtnPlay");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnPlay"));  // Locked: nothing happens.
    // A swipe back over the cards, of the same share of the screen on any phone, brings challenge 1, which plays with
    // its own rule.
    const float scale = Pavo::SApplication::canvas()->transform().worldScale().x;
    rig.Swipe(rig.PositionOf("mcGuiBtnCh"), {300 * scale, 0}, 0.3f);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("mcGuiTxtRule"), "Bullet towers only, 5 sheep");
    rig.Tap("mcGuiBtnPlay");
    // The challenge opens with a cutscene of its own, and starts with its own sheep; a cleared level shows no cards
    // of its towers.
    rig.RunUntilShown("mcGuiBtnPause", kPatience);
    rig.RunFor(2);
    EXPECT_EQ(Global::Current().challenge, 1);
    EXPECT_EQ(rig.TextOf("mcGuiTxtSheepCounter"), "5");
    EXPECT_FALSE(rig.IsShown("mcGuiBtnOk"));
    EXPECT_FALSE(GameKZ9::instance()->Paused());
}

INSTANTIATE_TEST_SUITE_P(Upright, LevelOneOnPhones, testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2400}),
                         rig::SizeName);

// Level 1 won by play on an upright tablet, then won again from its card's try-again: each time the card counts up to
// the flock that the level's counter shows as it ends, and comes to rest there.
TEST(TowerDefence, LevelOnesCardCountsTheFlockKeptOnAWinAndOnItsReplay) {
    rig::Rig rig{Register, rig::ScreenOf({1536, 2048})};
    LaunchWithLevelsWon(rig, 1);
    ToTheMap(rig);
    TapOnceSettled(rig, "Node1/mcGuiBtn", 3);
    TapOnceSettled(rig, "KINETRA_mcGuiScreenChallenge/mcGuiBtnPlay");
    SkipTheCardIntoTheLevel(rig);
    for (int round = 1; round <= 2; ++round) {
        // Past the level's line and the cards of its towers, onto the field.
        rig.RunUntilShown("mcGuiBtnSkip", kPatience);
        rig.RunUntil(
            [&] {
                if (rig.IsShown("mcGuiBtnSkip")) rig.Tap("mcGuiBtnSkip");
                rig.RunFor(0.3f);
                return !rig.IsShown("mcGuiBtnSkip");
            },
            kPatience);
        CloseTheTowersCards(rig);
        rig.RunFor(1);
        BuildBulletTowersOnBothPads(rig);
        std::string flock;
        rig.RunUntil(
            [&] {
                if (rig.IsShown("mcGuiTxtSheepCounter")) flock = rig.TextOf("mcGuiTxtSheepCounter");
                if (rig.IsShown("mcGuiBtnAlert")) rig.Tap("mcGuiBtnAlert");
                return rig.IsShown("mcGuiBtnTryagain");
            },
            6 * kPatience);
        rig.RunFor(5);  // The count and its stars come to rest.
        EXPECT_EQ(rig.TextOf("KINETRA_mcGuiContentSheepCounter/mcGuiTxtSubtitle"), flock + " sheep kept")
            << "round " << round;
        EXPECT_EQ(std::to_string(Global::Current().sheep), flock) << "round " << round;
        rig.Screenshot("towerdefence-level1-won-" + std::to_string(round));
        if (round == 2) break;
        rig.Tap("mcGuiBtnTryagain");
        rig.RunUntil([&] { return rig.IsShown("mcGuiBtnSkip") || rig.IsShown("mcGuiBtnPause"); }, 2 * kPatience);
        if (rig.IsShown("mcGuiBtnSkip")) SkipTheCardIntoTheLevel(rig);
        rig.RunUntilShown("mcGuiBtnPause", kPatience);
    }
}

// A child who builds on the first pad while still asked to slide along the rail skips on to the second build, whose
// finger then points at the other pad: it pointed at the pad being built on, where the robot was still on its way.
TEST(TowerDefence, LevelOnesSecondBuildPointsAtTheOtherPadWhenTheFirstWasBuiltBeforeTheAsk) {
    rig::Rig rig = Upright();
    EnterLevelOne(rig);
    rig.RunFor(2.5f);
    ASSERT_NO_FATAL_FAILURE(LookRoundAndZoomIn(rig));
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerLaser", kPatience);
    rig.RunFor(0.3f);
    rig.Tap("towerLaser");
    rig.Tap("towerLaser");
    rig.RunUntil([] { return static_cast<bool>(TowerOn("Tower_A_167_459")); }, kPatience);
    rig.RunFor(1.5f);
    ASSERT_EQ(LevelTutorial().Index(), FirstTutorial::TUT_BUILD_TAP2);
    ExpectTouching(rig, "Tower_B_263_549");
}

// The level's camera is off while a cutscene plays: the intro showed black under its words until it was skipped.
// A child who does nothing in level 1's lesson is waited for: no bug comes while the lesson asks for a look round, and
// the next-wave button that the lesson ends with stands ready.
TEST(TowerDefence, LevelOnesLessonWaitsForTheChild) {
    rig::Rig rig = Upright();
    EnterLevelOne(rig);
    rig.RunFor(60);
    EXPECT_TRUE(GameKZ9::instance()->world()->enemyManager()->Enemies().empty());
    EXPECT_EQ(LevelTutorial().Index(), FirstTutorial::TUT_SWIPE);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnAlert"));
}

class LevelOnEmptyPads : public testing::TestWithParam<int> {};

// A level without a lesson starts with no tower on its pads: its first bugs came 4 s after its cards, before a child
// had zoomed in and built, and took the flock's first sheep. They wait now for the next-wave button, or for a while.
// The boss's levels came at once too, their first three bugs at the flock before a second tower stood.
TEST_P(LevelOnEmptyPads, GivesTheChildTimeToBuildBeforeItsBugs) {
    constexpr float kZoomingAndBuilding = 20;  ///< Seconds that a child takes to look round, zoom in and build.
    const int level = GetParam();
    rig::Rig rig = Upright();
    EnterNewLevel(rig, level);
    const std::vector<std::string> cards = CloseTheTowersCards(rig);
    if (level == 4) EXPECT_THAT(cards, testing::ElementsAre("The strong bomb tower", "The strong laser tower"));
    const HpManager& flock = *GameKZ9::instance()->world()->hpManager();
    const int sheep = flock.Hp();
    rig.RunFor(kZoomingAndBuilding);
    EXPECT_TRUE(GameKZ9::instance()->world()->enemyManager()->Enemies().empty())
        << "level " << level << "'s bugs walk " << kZoomingAndBuilding
        << " s after the level's cards, before a child has built";
    EXPECT_EQ(flock.Hp(), sheep);
    ASSERT_TRUE(rig.IsShown("mcGuiBtnAlert")) << "nothing to call the bugs with";
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return !GameKZ9::instance()->world()->enemyManager()->Enemies().empty(); }, kPatience);
}

INSTANTIATE_TEST_SUITE_P(Sampled, LevelOnEmptyPads, testing::Values(4, 11, 12));

TEST(TowerDefence, TheLevelsOwnCanvasGrowsToShowTheWholeReferenceArea) {
    rig::Rig rig = Upright();
    EnterLevelOne(rig);
    const engine::Ref<engine::CanvasScaler> scaler = rig.Find("GameCanvas").GetComponent<engine::CanvasScaler>();
    ASSERT_TRUE(scaler);
    EXPECT_EQ(scaler->screenMatch(), engine::ScreenMatch::Expand) << "the scene lays it out by width or height";
}

// The HUD and the lessons' cards hang on the level's "HudCanvas", which fills the level's canvas. The HUD's layer has
// its origin at the canvas's lower left corner, the HUD's screen stands at its middle, where the screen's own canvas
// would put it, and so keeps to the screen's corners on every shape; moved, the canvas takes the HUD with it.
class HudCanvasOnPhones : public OnPhones {};

TEST_P(HudCanvasOnPhones, HoldsTheLayersOfTheHudAndTheLessonsAndTakesThemWhereItIs) {
    EnterLevelOne(rig);
    engine::SceneObject& canvas = rig.Find("HudCanvas");
    engine::SceneObject& hud = rig.Find("CanvasHud");
    EXPECT_TRUE(hud.transform().IsInside(canvas.transform()));
    EXPECT_TRUE(rig.Find("CanvasGame").transform().IsInside(canvas.transform()));
    EXPECT_TRUE(rig.Find("mcGuiBtnPause").transform().IsInside(hud.transform()));
    EXPECT_EQ(canvas.rect().pivot(), engine::Vec2(0, 0));
    EXPECT_EQ(hud.rect().pivot(), engine::Vec2(0, 0));
    EXPECT_EQ(hud.rect().sizeDelta(), canvas.rect().sizeDelta());
    EXPECT_EQ(hud.rect().anchorMin(), canvas.rect().anchorMin());
    EXPECT_EQ(hud.rect().anchorMax(), canvas.rect().anchorMax());

    const auto corners = rig.Find("GameCanvas").rect().WorldCorners();
    EXPECT_NEAR(engine::Distance(hud.transform().position(), corners[0]), 0, 1e-3f) << "the lower left corner";
    const engine::Transform& screen = GuiGame::instance()->gameObject()->transform();
    const engine::Transform& hudScreen = HudGame::Instance()->gameObject()->transform();
    EXPECT_NEAR(engine::Distance(hudScreen.position(), (corners[0] + corners[2]) * 0.5f), 0, 1e-3f) << "the middle";
    EXPECT_NEAR(engine::Distance(hudScreen.position(), screen.position()), 0, 1e-3f);
    EXPECT_NEAR(engine::Distance(hud.transform().worldScale(), screen.worldScale()), 0, 1e-5f);
    const engine::Vec2 pause = rig.PositionOf("mcGuiBtnPause");
    const engine::Vec2 shown = engine::Screen::Size();  // The level holds the phone upright.
    EXPECT_TRUE(pause.x > 0 && pause.x < shown.x && pause.y > 0 && pause.y < shown.y) << "on the screen";
    rig.Screenshot("towerdefence-hud-" + rig::SizeName({GetParam(), 0}));

    const engine::Vec2 before = rig.PositionOf("mcGuiBtnPause");
    constexpr float kAside = 100;  // canvas units
    canvas.rect().SetAnchoredPosition({kAside, 0});
    rig.Step(1);
    const engine::Vec2 after = rig.PositionOf("mcGuiBtnPause");
    const float pixelsPerUnit = rig.Find("GameCanvas").GetComponent<engine::Canvas>()->scaleFactor();
    EXPECT_NEAR(after.x - before.x, kAside * pixelsPerUnit, 1);
    EXPECT_NEAR(after.y, before.y, 1);
}

INSTANTIATE_TEST_SUITE_P(AllShapes, HudCanvasOnPhones,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2400}, engine::Vec2{2400, 1080}),
                         rig::SizeName);

// A level scene without one keeps the HUD on the screen's own canvas, and says so once, as the level starts.
TEST(TowerDefence, ALevelWithoutAHudCanvasKeepsItsHudOnTheScreensCanvas) {
    rig::Rig rig = Upright();
    Launch(rig);
    engine::SceneObject& spoiler = engine::SceneObject::Create("Spoiler");
    engine::Scenes::KeepAcrossLoads(spoiler);
    engine::Scenes::Loaded().Add(spoiler, [](engine::Scene&, engine::LoadMode) {
        if (const engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Find("HudCanvas"))
            engine::DestroyNow(*canvas);
    });
    EnterLevelOne(rig, false);
    const GuiGame& screen = *GuiGame::instance();
    EXPECT_FALSE(screen.mainCanvas());
    EXPECT_TRUE(rig.Find("CanvasHud").transform().IsInside(screen.gameObject()->transform()));
    EXPECT_TRUE(rig.IsShown("mcGuiBtnPause"));
    EXPECT_EQ(rig.log.Count("the level has no \"HudCanvas\""), 1);
    engine::DestroyNow(spoiler);
}

TEST(TowerDefence, TheIntroShowsTheMeadow) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    TapTheFirstLevel(rig);
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-intro");
    const engine::Color32 middle = rig.PixelAt(engine::Screen::Size() * 0.5f);
    EXPECT_GT(std::max({middle.r, middle.g, middle.b}), 40) << "the intro is black";
}

// The config keeps some layers apart and a level takes one finger at a time; the next game gets the engine's own.
TEST(TowerDefence, TheConfigsLayerPairsAndTheSingleFingerLastOnlyAsLongAsTheGame) {
    rig::Rig rig = Upright();
    const bool multiTouch = engine::Input::MultiTouch();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(Constants::LAYER_ZOOM_SPHERE, Constants::LAYER_GAME_ACTORS));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Constants::LAYER_GAME_ACTORS, Constants::LAYER_BULLETS));
    EXPECT_FALSE(engine::Input::MultiTouch());
    rig.Exit();
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Constants::LAYER_ZOOM_SPHERE, Constants::LAYER_GAME_ACTORS));
    EXPECT_EQ(engine::Input::MultiTouch(), multiTouch);
}

TEST(TowerDefence, TheHeroBuildsThenATowerIsUpgradedAndSold) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    GameKZ9& game = *GameKZ9::instance();
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerBullet");
    rig.Tap("towerBullet");
    // The first tap chooses, and shows what the tower would be: its ghost, its reach and its card.
    EXPECT_EQ(game.Energy(), 300);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("TowerPreview0(Clone)"));
    const TowerPreviewManager& preview = *HudGame::Instance()->TowerPreview();
    ASSERT_TRUE(preview.RangeRing());
    EXPECT_FLOAT_EQ(preview.RangeRing()->transform().localScale().x, 32);  // Twice the row's range of 16.
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "The bullet tower");
    rig.Screenshot("towerdefence-preview");
    rig.Tap("towerBullet");
    EXPECT_FALSE(preview.IsShowing());
    EXPECT_FALSE(preview.Model());
    rig.RunUntil([] { return static_cast<bool>(TowerOn("Tower_A_167_459")); }, kPatience);
    EXPECT_EQ(game.Energy(), 200);  // Paid as the tower is placed.
    rig.RunFor(1);
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerUpgrade");
    rig.Tap("towerUpgrade");
    // An upgrade shows the reach of the tower it would become, with no ghost.
    EXPECT_TRUE(HudGame::Instance()->TowerPreview()->RangeRing());
    EXPECT_FALSE(HudGame::Instance()->TowerPreview()->Model());
    rig.Tap("towerUpgrade");
    EXPECT_EQ(game.Energy(), 150);  // An upgrade is paid at once.
    rig.RunUntil([] { return TowerOn("Tower_A_167_459") && TowerOn("Tower_A_167_459")->Data().energyCost == 50; },
                 kPatience);
    rig.RunFor(1);
    EXPECT_EQ(TowerOn("Tower_A_167_459")->GetSellValue(), 90);  // 60 % of both rows' costs.
    // The hero hovers over the point he built on: a tap beside him reaches the point.
    rig.Tap(OnScreen("Tower_A_167_459", {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerSell");
    rig.Tap("towerSell");
    rig.RunUntilShown("mcGuiTxtSale");
    EXPECT_EQ(rig.TextOf("mcGuiTxtSale"), "Gives back 90 energy");
    rig.Tap("towerSell");
    rig.RunFor(0.5f);
    EXPECT_FALSE(TowerOn("Tower_A_167_459"));
    EXPECT_GE(game.Energy(), 240);
}

// A build chosen in the world view sends the robot and zooms the camera in on its pad; during that zoom a tap is
// not taken, and once it has come a tap on the other pad opens its ring while the robot still builds the first.
TEST(TowerDefence, APadTapsRingOpensWhileTheRobotBuildsOnTheOtherOnceTheZoomHasCome) {
    using Mode = CameraController::Mode;
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    ASSERT_EQ(LevelCamera().CurrentMode(), Mode::WORLD);
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerBullet");
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([] { return LevelCamera().CurrentMode() == Mode::TRANSITION; }, kPatience);
    rig.Tap(OnScreen("Tower_B_263_549"));
    EXPECT_FALSE(rig.IsShown("towerBullet")) << "a tap during the zoom opened a ring";

    rig.RunUntil([] { return LevelCamera().CurrentMode() == Mode::POINT; }, kPatience);
    ASSERT_FALSE(TowerOn("Tower_A_167_459")) << "the first tower stood before the zoom had come";
    rig.Tap(OnScreen("Tower_B_263_549"));
    rig.RunFor(0.3f);
    EXPECT_FALSE(TowerOn("Tower_A_167_459"));
    ASSERT_TRUE(rig.IsShown("towerBullet")) << "the other pad's ring stays shut while the robot builds";
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([] { return TowerOn("Tower_A_167_459") && TowerOn("Tower_B_263_549"); }, kPatience);
}

// Zoomed in, a tower stands tall over its pad: a tap anywhere on it, its turret or its badge, opens its ring, as a tap
// on its pad does, and the camera stays where it is.
TEST(TowerDefence, ATapOnATowerItselfOpensItsRingInTheZoomedView) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    BuildBulletTowersOnBothPads(rig);
    ZoomIn(rig);
    const struct {
        const char* part;
        float height;
    } parts[] = {{"turret", 2.6f}, {"badge", 4.6f}};
    for (const auto& [part, height] : parts) {
        rig.Tap(OnScreen("Tower_B_263_549", {0, height, 0}));
        rig.RunFor(0.5f);
        EXPECT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::POINT)
            << "a tap on the " << part << " zoomed out";
        EXPECT_TRUE(rig.IsShown("towerUpgrade")) << "a tap on the tower's " << part << " opened no ring";
        GameKZ9::instance()->inputManager()->CloseActiveMenus(true);
        rig.RunFor(0.5f);
        if (LevelCamera().CurrentMode() != CameraController::Mode::POINT) ZoomIn(rig);
    }
}

// The end of a level's card is all that a finger reaches: a tower's menu that was open under it buys nothing, and a
// tap on it reaches no build point behind.
TEST(TowerDefence, TheEndOfALevelsCardKeepsTapsFromTheLevelBehindIt) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    BuildBulletTowersOnBothPads(rig);
    CallTheFirstBugs(rig);
    // The menu of the bullet tower on the right stays open while the bugs come and the level is won.
    rig.Tap(OnScreen("Tower_B_263_549", {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerUpgrade", kPatience);
    const std::pair<const char*, engine::Vec2> choices[] = {{"towerUpgrade", rig.PositionOf("towerUpgrade")},
                                                            {"towerSell", rig.PositionOf("towerSell")}};
    rig.RunUntilShown("mcGuiBtnResume", 2 * kPatience);
    rig.RunFor(1);
    // Two taps where one of its choices was, and where the card has no button of its own, would buy or sell.
    const auto onACardButton = [&](engine::Vec2 at) {
        for (const char* button : {"mcGuiBtnResume", "mcGuiBtnTryagain", "mcGuiBtnMainmenu"})
            if (rig::Sight::AreaOf(rig.Find(button)).value_or(engine::Rect{}).Contains(at)) return true;
        return false;
    };
    const auto clear = std::find_if(std::begin(choices), std::end(choices),
                                    [&](const auto& choice) { return !onACardButton(choice.second); });
    ASSERT_NE(clear, std::end(choices)) << "every choice lies under a button of the card";
    const int energy = game->Energy();
    rig.Tap(clear->second);
    rig.RunFor(0.3f);
    rig.Tap(clear->second);
    rig.RunFor(0.5f);
    ASSERT_TRUE(game) << "a tap where " << clear->first << " was reached a button of the card";
    EXPECT_EQ(game->Energy(), energy) << clear->first;
    EXPECT_FALSE(rig.IsShown(clear->first));
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("towerUpgrade"));
    EXPECT_FALSE(rig.IsShown("towerSell"));
}

/// The card of a tower's choice on the screen, if one is there.
engine::Ref<engine::SceneObject> TheTowersCard() {
    const engine::Ref<Pavo::SScreen> card = HudGame::Instance()->TowerPreview()->CurrentMessage();
    const engine::Ref<engine::SceneObject> object = card ? card->gameObject() : nullptr;
    return object && rig::Sight::IsShown(*object) ? object : nullptr;
}

/// A choice tapped once, its card shown, and held until the level ends: the card of the end stands alone.
void ExpectTheChoicesCardGoneBehindTheEndsCard(rig::Rig& rig, engine::Vec2 pad, const char* choice,
                                               const char* endsButton) {
    rig.Tap(pad);
    TapOnceSettled(rig, choice, 0.3f);
    rig.RunUntil([] { return static_cast<bool>(TheTowersCard()); }, kPatience);
    rig.RunUntilShown(endsButton, 3 * kPatience);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("towerdefence-{}-held-to-the-end", choice));
    const engine::Ref<engine::SceneObject> card = TheTowersCard();
    EXPECT_FALSE(card) << "the card of " << choice << " stays behind the end's card, at "
                       << rig::Sight::AreaOf(*card).value_or(engine::Rect{}).y;
}

TEST(TowerDefence, AChoiceHeldAsTheLevelIsWonOrLostTakesItsCardAway) {
    {
        rig::Rig rig = Upright();
        LaunchPastTheLesson(rig);
        EnterLevelOne(rig, false);
        BuildBulletTowersOnBothPads(rig);
        CallTheFirstBugs(rig);
        ExpectTheChoicesCardGoneBehindTheEndsCard(rig, OnScreen("Tower_B_263_549", {1.8f, 0, -1.8f}), "towerSell",
                                                  "mcGuiBtnResume");
    }
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    CallTheFirstBugs(rig);
    ExpectTheChoicesCardGoneBehindTheEndsCard(rig, OnScreen("Tower_A_167_459"), "towerBullet", "mcGuiBtnRetry");
}

/// Opens the menu of a build point, and checks that its choices stand round it, whole on the screen, and that a first
/// tap on each previews its tower without turning the world or closing the menu.
void ExpectChoicesRoundThePad(rig::Rig& rig, const char* point) {
    const engine::Vec2 pad = OnScreen(point);
    rig.Tap(pad);
    rig.RunUntilShown("towerBullet");
    rig.RunFor(0.3f);
    const float scale = Pavo::SApplication::canvas()->transform().worldScale().x;
    const engine::Vec2 screen = engine::Screen::Size();
    CameraController& camera = LevelCamera();
    for (const char* choice : {"towerBomb", "towerLaser", "towerBullet"}) {
        const engine::Vec2 at = rig.PositionOf(choice);
        const float distance = engine::Distance(at, pad) / scale;
        EXPECT_GT(distance, 140) << point << " " << choice << " at " << at.x << ", " << at.y;
        EXPECT_LT(distance, 230) << point << " " << choice << " at " << at.x << ", " << at.y;
        EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y) << point << " " << choice;
        const float angle = camera.CurrentAngle().Value();
        const auto mode = camera.CurrentMode();
        rig.Tap(choice);
        rig.RunFor(0.5f);
        EXPECT_EQ(camera.CurrentAngle().Value(), angle) << point << " " << choice;
        EXPECT_EQ(camera.CurrentMode(), mode) << point << " " << choice;
        EXPECT_TRUE(HudGame::Instance()->ActionsMenuEnabled()) << point << " " << choice;
        EXPECT_TRUE(HudGame::Instance()->TowerPreview()->IsShowing()) << point << " " << choice;
    }
    rig.Screenshot(fmt::format("towerdefence-ring-{}-{}", point,
                               camera.CurrentMode() == CameraController::Mode::POINT ? "zoomed" : "world"));
    HudGame::Instance()->HideActionsMenu();
    rig.RunFor(0.5f);
}

TEST(TowerDefence, TheTowerChoicesOpenRoundTheirPadAndAFirstTapPreviewsWithoutTurningTheWorld) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    rig.RunFor(2);
    ExpectChoicesRoundThePad(rig, "Tower_A_167_459");
    ExpectChoicesRoundThePad(rig, "Tower_B_263_549");
    // Zoomed in on the area, where the pads stand wide apart and near the screen's sides.
    CameraController& camera = LevelCamera();
    const engine::Ref<ZoomSphere> sphere = GameKZ9::instance()->world()->ZoomSphereAt(camera.AnimationFrame());
    ASSERT_TRUE(sphere);
    GameKZ9::instance()->inputManager()->ProcessZoomIn(*sphere, rig.ScreenPoint(0.5f, 0.5f));
    rig.RunUntil([&] { return camera.CurrentMode() == CameraController::Mode::POINT; }, kPatience);
    rig.RunFor(1);
    ExpectChoicesRoundThePad(rig, "Tower_A_167_459");
    ExpectChoicesRoundThePad(rig, "Tower_B_263_549");
}

/// From a save in which the first ten levels are won, by touch to level 11 with a bullet tower on both points.
void EnterLevelElevenWithTwoTowers(rig::Rig& rig) {
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    // Won and shown so on the map, which then opens on the third area, level 11's.
    for (int level = 1; level <= 10; ++level) {
        save.RegisterLevelClear(level, 3);
        save.GetLevelData(level)->state = LevelState::UNLOCKED;
        save.GetLevelData(level)->SetNextState(std::nullopt);
    }
    save.GetLevelData(11)->state = LevelState::UNLOCKED;
    save.Save();
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    ToTheMap(rig);
    EnterLevelFromTheMap(rig, 11);
    rig.RunFor(2);
    rig.Screenshot("towerdefence-boss-level");
    EXPECT_EQ(Global::Current().level, 11);
    EXPECT_FALSE(GameKZ9::instance()->CurrentBoss());
    BuildBulletTowersOnBothPads(rig);
}

/// The frame of a protocol being aimed runs along the top, the foot and both sides of the screen, from end to end.
void ExpectTheFrameRoundTheScreen(rig::Rig& rig) {
    const auto parts = ShownAreas(rig.Find("mcGuiBgProtMiddleTarget"));
    const engine::Vec2 screen = engine::Screen::Size();
    const auto framed = [&](engine::Vec2 share) {
        const engine::Vec2 at = share * screen;
        return std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part.second.Contains(at); });
    };
    constexpr float kRim = 0.001f;
    constexpr int kStops = 40;
    for (int stop = 0; stop <= kStops; ++stop) {
        const float along = std::lerp(kRim, 1 - kRim, static_cast<float>(stop) / kStops);
        EXPECT_TRUE(framed({along, 1 - kRim})) << "no frame along the top at " << along;
        EXPECT_TRUE(framed({along, kRim})) << "no frame along the foot at " << along;
        EXPECT_TRUE(framed({kRim, along})) << "no frame along the left side at " << along;
        EXPECT_TRUE(framed({1 - kRim, along})) << "no frame along the right side at " << along;
    }
}

TEST_P(BossLevelOnPhones, TheBossComesAfterLevelElevensWavesAndEachMinionDefeatedCostsItAHitPoint) {
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    // The second wave brings a flier: no tower aims at it, and no shot but an air-to-air one brings it down.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<FlyingEnemy>()); }, kPatience);
    const engine::Ref<FlyingEnemy> flier = engine::FindComponent<FlyingEnemy>();
    EXPECT_FALSE(flier->CanTarget(TowerOn("Tower_A_167_459")->object()));
    EXPECT_FALSE(flier->OnHit(nullptr, 1000, DamageType::KINETIC, false));
    EXPECT_TRUE(flier);
    // It picks a walker below it, swoops and drops a projector that speeds up the walkers standing in it. Which
    // walkers pass under it depends on the wave's timing, so it is put over one.
    const engine::Ref<LandEnemy> walker = engine::FindComponent<LandEnemy>();
    ASSERT_TRUE(walker);
    const engine::Vec3 prey = walker->transform().position();
    flier->transform().SetPosition({prey.x, flier->transform().position().y, prey.z});
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<GroundHazard>()); }, kPatience);
    rig.Screenshot("towerdefence-flier");
    EXPECT_EQ(engine::FindComponent<GroundHazard>()->buffId, "buff_flying_speed");
    // A walker standing in it hurries, and the speed's effect on it is turned about to face back along its walk.
    const engine::Ref<GroundHazard> projector = engine::FindComponent<GroundHazard>();
    if (walker) walker->transform().SetPosition(projector->transform().position());
    rig.RunUntil([&] { return !walker || walker->HasBuff("buff_flying_speed"); }, kPatience);
    ASSERT_TRUE(walker);
    const engine::Ref<Pavo::Effect> speed = walker->BuffEffectOf("buff_flying_speed");
    ASSERT_TRUE(speed);
    EXPECT_LT(engine::Distance(speed->transform().localRotation() * engine::Vec3::Forward, engine::Vec3::Back), 1e-3f);
    // Zoomed in, the protocols stand whole on the screen; while the bombard is aimed, the frame runs round the screen.
    rig.RunUntilShown("mcGuiBtnProtocol4", kPatience);
    ZoomIn(rig);
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnProtocol1", "mcGuiBtnProtocol2", "mcGuiBtnProtocol3", "mcGuiBtnProtocol4",
                                   "mcGuiBtnZoom", "mcGuiBtnPause"});
    // Each pair of them stands on its frame, the aimed pair's shown while the field is zoomed in.
    EXPECT_TRUE(rig.IsShown("mcGuiFrameBottom01"));
    EXPECT_TRUE(rig.IsShown("mcGuiFrameBottom02"));
    EXPECT_FALSE(rig.log.Has("Control not found"));
    rig.Tap("mcGuiBtnProtocol1");
    ASSERT_TRUE(HudGame::Instance()->IsAwaitingSelection());
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-boss-level-aiming");
    ExpectTheFrameRoundTheScreen(rig);
    rig.Tap("mcGuiBtnProtocol1");
    ASSERT_FALSE(HudGame::Instance()->IsAwaitingSelection());
    // With the protocols up, the ring of the tower on the left pad, seen over the whole field, leaves them clear.
    rig.RunUntilShown("mcGuiBtnProtocol4", kPatience);
    rig.RunUntil([] { return !LevelCamera().IsAutomatic(); }, kPatience);
    if (LevelCamera().CurrentMode() == CameraController::Mode::POINT) rig.Tap("mcGuiBtnZoom");
    rig.RunUntil([] { return LevelCamera().CurrentMode() == CameraController::Mode::WORLD; }, kPatience);
    rig.Tap(OnScreen("Tower_A_167_459", {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerUpgrade", kPatience);
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-boss-level-ring");
    for (const char* choice :
         {GuiActionsMenu::ID_UPGRADE, GuiActionsMenu::ID_SELL, GuiActionsMenu::ID_MOD1, GuiActionsMenu::ID_MOD2}) {
        if (!rig.IsShown(choice)) continue;
        for (const char* protocol :
             {"mcGuiBtnProtocol1", "mcGuiBtnProtocol2", "mcGuiBtnProtocol3", "mcGuiBtnProtocol4"})
            ExpectApart(rig, choice, protocol);
    }
    // Sold, the pad's build ring opens wider, and leaves them clear too; the tower is built again.
    rig.Tap("towerSell");
    rig.Tap("towerSell");
    rig.RunUntil([] { return !TowerOn("Tower_A_167_459"); }, kPatience);
    rig.RunFor(0.5f);
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerBullet", kPatience);
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-boss-level-build-ring");
    for (const char* choice : {GuiActionsMenu::ID_BULLET, GuiActionsMenu::ID_BOMB, GuiActionsMenu::ID_LASER})
        for (const char* protocol :
             {"mcGuiBtnProtocol1", "mcGuiBtnProtocol2", "mcGuiBtnProtocol3", "mcGuiBtnProtocol4"})
            ExpectApart(rig, choice, protocol);
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([] { return static_cast<bool>(TowerOn("Tower_A_167_459")); }, kPatience);
    // The last wave's walkers gone, the boss comes in, after its cutscene, where no win timer runs.
    rig.RunUntil([&] { return static_cast<bool>(game.CurrentBoss()); }, kPatience);
    const engine::Ref<QMVBoss> boss = game.CurrentBoss();
    EXPECT_EQ(boss->MaxHp(), 2);
    EXPECT_THAT(SaveManager::instance()->data().GetUnlockedEnemies(), testing::Contains(14));
    rig.RunUntil([&] { return boss && boss->Minion(); }, kPatience);
    rig.Screenshot("towerdefence-boss");
    EXPECT_THAT(boss->State(), testing::AnyOf(QMVBoss::QMVState::SPAWNING, QMVBoss::QMVState::WAITING));
    // Its hit points stand over it, turned to the screen, and are drawn only while it lies within the camera's arc.
    {
        const engine::Ref<HealthBar> bar = boss->object().GetComponentInChildren<HealthBar>();
        ASSERT_TRUE(bar);
        const engine::Ref<engine::Canvas> canvas = bar->object().GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        const float facing = game.world()->GetAxisAngle(bar->transform().position());
        const struct {
            float turn;
            bool drawn;
        } views[] = {{0, true}, {75, true}, {-75, true}, {100, false}, {180, false}, {0, true}};
        for (const auto& [turn, drawn] : views) {
            LevelCamera().SetImmediateAngle(facing + turn);
            rig.RunFor(0.05f);
            EXPECT_EQ(canvas->enabled(), drawn) << turn;
            if (turn == 0) rig.Screenshot("towerdefence-boss-health");
            const engine::Vec3 lens = LevelCamera().Component()->transform().forward();
            EXPECT_NEAR(engine::Dot(bar->transform().forward(), lens), 1, 1e-4f) << turn;
        }
    }
    const engine::Ref<QMVZone> first = boss->CurrentZone();
    // Each minion that the towers defeat costs the boss a hit point; it then teleports to the other zone.
    rig.RunUntil([&] { return boss && boss->Hp() == 1; }, kPatience);
    rig.RunUntil([&] { return boss && boss->State() == QMVBoss::QMVState::APPEARING; }, kPatience);
    EXPECT_NE(boss->CurrentZone().Get(), first.Get());
    rig.RunUntil([&] { return !boss; }, kPatience);
    EXPECT_FALSE(game.CurrentBoss());
    rig.RunUntilShown("mcGuiBtnTryagain", kPatience);
    rig.RunFor(4);
    rig.Screenshot("towerdefence-boss-won");
    EXPECT_TRUE(SaveManager::instance()->IsLevelClear(11));
    // The popup counts up to the sheep kept, and no further.
    EXPECT_EQ(rig.TextOf("KINETRA_mcGuiContentSheepCounter/mcGuiTxtSubtitle"),
              std::to_string(Global::Current().sheep) + " sheep kept");
}

INSTANTIATE_TEST_SUITE_P(Upright, BossLevelOnPhones, testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2640}),
                         rig::SizeName);

// The boss's level is where the story first sends a flier, a weaver and its runners: none of them was introduced, so
// no alert told of a new bug and the help book's bugs kept them greyed and shut, however often they had come.
TEST(TowerDefence, TheBossLevelsNewBugsAreIntroducedAsTheyComeAndMetInTheHelpBook) {
    constexpr int kNewKinds[] = {1, 2, 3};  ///< The flier, the weaver and the runner.
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<FlyingEnemy>()); }, kPatience);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("mcGuiAlertEnemy")) << "the flier comes with no word of a new bug";
    const SaveManager& save = *SaveManager::instance();
    const auto allMet = [&] {
        return std::ranges::all_of(kNewKinds, [&](int kind) {
            return std::ranges::find(save.GetUnlockedEnemies(), kind) != save.GetUnlockedEnemies().end();
        });
    };
    for (float waited = 0; waited < kPatience && !allMet(); waited += 0.5f) rig.RunFor(0.5f);
    EXPECT_THAT(save.GetUnlockedEnemies(), testing::IsSupersetOf(kNewKinds))
        << "the bugs met after the boss level's waves have all come";
    // Each kind's card, opened by its alert, shows its picture, its name and its words, and the book's page of it the
    // name of the bug that walked: the runner's page said "The beetle".
    const std::pair<int, const char*> pages[] = {{1, "The bee"}, {2, "The weaver"}, {3, "The runner"}};
    for (const auto& [kind, name] : pages) {
        HudGame::Instance()->ShowEnemyTutAlert(kind);
        rig.RunUntilShown("mcGuiAlertEnemy", kPatience);
        rig.RunFor(1);
        rig.Tap("mcGuiAlertEnemy");
        rig.RunUntilShown("mcGuiBtnClose");
        rig.RunFor(1);
        EXPECT_NE(rig.TextOf("mcGuiTxtName"), "") << "the card of bug " << kind << " has no name";
        EXPECT_NE(rig.TextOf("mcGuiTxtDescription"), "") << "the card of bug " << kind << " has no words";
        const std::string number = std::to_string(Constants::GUID_ENEMY_MAP.at(static_cast<std::size_t>(kind)));
        EXPECT_EQ(Pavo::AppResources::GetText("STR_HELP_ENEMY_TITLE" + std::string(2 - number.size(), '0') + number),
                  name);
        rig.Tap("mcGuiBtnClose");
        rig.RunUntilHidden("mcGuiBtnClose");
        rig.RunFor(3);
    }
    EXPECT_FALSE(rig.log.Has("gui_hud_tut_enemy")) << "a card shows no picture";
}

// A tablet is wider for its height than the layout: the frame still runs along the screen's own sides.
TEST(TowerDefence, TheBombardsAimingFrameRunsRoundTheScreenOnPhonesAndATablet) {
    for (const engine::Vec2 size : {engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        SCOPED_TRACE(shape);
        rig::Rig rig(Register, rig::ScreenOf(size));
        EnterLevelElevenWithTwoTowers(rig);
        CallTheFirstBugs(rig);  // The protocols work once bugs are on the field.
        rig.RunUntilShown("mcGuiBtnProtocol4", kPatience);
        ZoomIn(rig);
        rig.Tap("mcGuiBtnProtocol1");
        ASSERT_TRUE(HudGame::Instance()->IsAwaitingSelection());
        rig.RunFor(0.5f);
        rig.Screenshot("towerdefence-aiming-" + shape);
        ExpectTheFrameRoundTheScreen(rig);
        // The glow over the foot of the field runs from side to side too.
        const auto glow = ShownAreas(rig.Find("mcGuiBgProtLowerGradient"));
        const engine::Vec2 screen = engine::Screen::Size();
        for (const float along : {0.002f, 0.1f, 0.5f, 0.9f, 0.998f}) {
            const engine::Vec2 at = engine::Vec2{along, 0.02f} * screen;
            EXPECT_TRUE(
                std::any_of(glow.begin(), glow.end(), [&](const auto& part) { return part.second.Contains(at); }))
                << "no glow along the foot at " << along;
        }
    }
}

TEST(TowerDefence, TheHerosAirToAirStrikeBringsTheFliersDownAndSleepModeHoldsTheWalkers) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    GorvikActor& gorvik = *game.world()->gorvik();
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<FlyingEnemy>()); }, kPatience);
    const engine::Ref<FlyingEnemy> flier = engine::FindComponent<FlyingEnemy>();
    // The protocols come up once the bugs are on the field; the level offers all four.
    rig.RunUntilShown("mcGuiBtnProtocol3", kPatience);
    GuiProtocolManager& protocols = *HudGame::Instance()->ProtocolManager();
    for (int protocol = 0; protocol < GuiProtocolManager::TOTAL_PROTOCOLS; ++protocol)
        EXPECT_FALSE(protocols.Button(protocol)->IsLocked()) << protocol;
    rig.Screenshot("towerdefence-protocols");
    // While the camera swings on its own to the wave's start, a press does nothing.
    CameraController& camera = LevelCamera();
    if (camera.IsAutomatic()) {
        rig.Tap("mcGuiBtnProtocol3");
        EXPECT_FALSE(gorvik.CurrentAction());
        rig.RunUntil([&] { return !camera.IsAutomatic(); }, kPatience);
    }
    const bool zoomedIn = camera.CurrentMode() == CameraController::Mode::POINT;
    rig.Tap("mcGuiBtnProtocol3");
    if (zoomedIn) {
        // From a point the camera zooms out first, and the strike waits for the world view.
        EXPECT_EQ(camera.QueuedProtocol(), GuiProtocolManager::POWER_FLY);
        rig.RunUntil([&] { return camera.CurrentMode() == CameraController::Mode::WORLD; }, kPatience);
        rig.RunFor(0.1f);
    }
    const GuiMaskButton& airToAir = *protocols.Button(GuiProtocolManager::POWER_FLY);
    ASSERT_TRUE(dynamic_cast<AirToAirAction*>(gorvik.CurrentAction()));
    EXPECT_GT(airToAir.GetProgress(), 0.99f);
    // The hero leaves the picture, the level freezes for the cutscene, and a second after the rockets the flier falls.
    rig.RunUntil([&] { return game.Frozen(); }, kPatience);
    rig.RunFor(0.6f);
    rig.Screenshot("towerdefence-air-to-air");
    rig.RunUntil([&] { return !flier; }, kPatience);
    rig.RunUntil([&] { return !gorvik.CurrentAction(); }, kPatience);
    EXPECT_FALSE(game.Frozen());
    EXPECT_FALSE(game.CutscenePlaying());
    // The cooldown (20 s in the data) slides down in real time; a press meanwhile gives the hero nothing to do.
    EXPECT_GT(airToAir.GetProgress(), 0);
    EXPECT_LT(airToAir.GetProgress(), 1);
    rig.Tap("mcGuiBtnProtocol3");
    EXPECT_FALSE(gorvik.CurrentAction());
    // Its end is told once, however long the button then stays ready.
    int readyAgain = 0;
    protocols.Button(GuiProtocolManager::POWER_FLY)->OnCooldownOver.push_back([&](GuiMaskButton&) { ++readyAgain; });
    rig.RunUntil([&] { return airToAir.GetProgress() == 0; }, kPatience);
    // Ready again, it bursts with the HUD's own effect for its protocol, over its container.
    {
        const engine::Ref<engine::SceneObject> burst = engine::SceneObject::Find("guiFxProtocolRecharged2(Clone)");
        ASSERT_TRUE(burst);
        const engine::Transform& container = *airToAir.gameObject()->transform().parent();
        EXPECT_LT((burst->transform().position() - container.position()).Length(), 1e-3f);
    }
    rig.RunFor(1);
    EXPECT_EQ(readyAgain, 1);

    // Sleep mode puts every walker on the field to sleep, and holds the waves for the buff's time.
    rig.RunUntil([&] { return !game.world()->enemyManager()->Enemies().empty(); }, kPatience);
    rig.Tap("mcGuiBtnProtocol4");
    rig.RunUntil([&] { return game.sleepTimer > 0; }, kPatience);
    const std::vector<engine::Ref<BaseEnemy>> walkers = game.world()->enemyManager()->Enemies();
    ASSERT_FALSE(walkers.empty());
    for (const engine::Ref<BaseEnemy>& walker : walkers)
        EXPECT_EQ(walker->HasBuff("buff_sleep"), !walker->IsFlier()) << walker->object().name();
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-sleep-mode");
}

/// A point of the ground under the level's camera, on the screen.
engine::Vec2 GroundOnScreen(engine::Vec3 at) {
    const engine::Vec3 screen = LevelCamera().Component()->WorldToScreenPoint(at);
    return {screen.x, screen.y};
}

bool SeenByTheCamera(engine::Vec3 at) {
    const engine::Vec3 screen = LevelCamera().Component()->WorldToScreenPoint(at);
    const engine::Vec2 size = engine::Screen::Size();
    return screen.z > 0 && screen.x > 80 && screen.x < size.x - 80 && screen.y > 120 && screen.y < size.y - 200;
}

/// The first of the points that the camera sees.
engine::Vec3 FirstSeen(std::initializer_list<engine::Vec3> points) {
    for (const engine::Vec3& point : points)
        if (SeenByTheCamera(point)) return point;
    throw std::runtime_error("none of the points is on the screen");
}

/// A walker that the zoomed camera sees, with room for a tap on the ground beside it.
engine::Ref<BaseEnemy> WalkerInView() {
    for (const engine::Ref<BaseEnemy>& enemy : GameKZ9::instance()->world()->enemyManager()->Enemies())
        if (enemy && !enemy->IsFlier() && enemy->Hp() > 0 && SeenByTheCamera(enemy->transform().position()))
            return enemy;
    return nullptr;
}

TEST(TowerDefence, TheHerosBombardBlastsTheWalkersByTheTappedGroundAndItsFirewallSlowsThoseThatCrossIt) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    CallTheFirstBugs(rig);  // The protocols work once bugs are on the field.
    GameKZ9& game = *GameKZ9::instance();
    GorvikActor& gorvik = *game.world()->gorvik();
    HudGame& hud = *HudGame::Instance();
    rig.RunUntilShown("mcGuiBtnProtocol1", kPatience);
    GuiProtocolManager& protocols = *hud.ProtocolManager();
    const GuiMaskButton& bombard = *protocols.Button(GuiProtocolManager::POWER_BOMB);
    const GuiMaskButton& firewall = *protocols.Button(GuiProtocolManager::POWER_FIRE);

    // In the world view the aimed protocols are faded and take no press.
    rig.RunUntil([] { return LevelCamera().CurrentMode() != CameraController::Mode::TRANSITION; }, kPatience);
    if (LevelCamera().CurrentMode() == CameraController::Mode::WORLD) {
        EXPECT_FALSE(bombard.IsEnabled());
        rig.Tap("mcGuiBtnProtocol1");
        EXPECT_FALSE(hud.IsAwaitingSelection());
    }
    ZoomIn(rig);
    // Zoomed in, a press waits for the ground, with the field in its vignette and the button glowing; a second
    // press takes it back.
    rig.Tap("mcGuiBtnProtocol1");
    EXPECT_TRUE(hud.IsAwaitingSelection());
    EXPECT_EQ(protocols.SelectedProtocol(), GuiProtocolManager::POWER_BOMB);
    EXPECT_TRUE(hud.VignetteShown());
    EXPECT_TRUE(protocols.Glows(GuiProtocolManager::POWER_BOMB));
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-bombard-aiming");
    rig.Tap("mcGuiBtnProtocol1");
    EXPECT_FALSE(hud.IsAwaitingSelection());
    EXPECT_EQ(protocols.SelectedProtocol(), -1);
    EXPECT_FALSE(hud.VignetteShown());
    EXPECT_FALSE(protocols.Glows(GuiProtocolManager::POWER_BOMB));

    // Aimed at the ground beside a walker, the shell flies from on high and its blast defeats the walker.
    rig.RunUntil([] { return static_cast<bool>(WalkerInView()); }, kPatience);
    const engine::Ref<BaseEnemy> walker = WalkerInView();
    const engine::Vec3 camera = LevelCamera().transform().position();
    rig.Tap("mcGuiBtnProtocol1");
    rig.Tap(GroundOnScreen(walker->transform().position() + engine::Vec3{2.5f, 0, 0}));
    ASSERT_TRUE(dynamic_cast<Bombard2Action*>(gorvik.CurrentAction()));
    EXPECT_FALSE(hud.IsAwaitingSelection());
    EXPECT_GT(bombard.GetProgress(), 0.99f);
    rig.RunUntil([&] { return game.Frozen(); }, kPatience);
    // The camera draws back along the cutscene's rail while the shell falls, and shakes with the blast.
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<GorvikBullet>()); }, kPatience);
    EXPECT_GT(engine::Distance(LevelCamera().transform().position(), camera), 1);
    rig.RunFor(0.2f);
    rig.Screenshot("towerdefence-bombard");
    rig.RunUntil([] { return LevelCamera().CameraShaker()->Shaking(); }, kPatience);
    EXPECT_TRUE(!walker || walker->Hp() <= 0);
    rig.RunFor(0.25f);
    rig.Screenshot("towerdefence-bombard-blast");
    rig.RunUntil([&] { return !gorvik.CurrentAction(); }, kPatience);
    EXPECT_FALSE(game.Frozen());
    EXPECT_LT(engine::Distance(LevelCamera().transform().position(), camera), 0.01f);
    EXPECT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::POINT);

    // A firewall aimed at the meadow, far from the path's firewall line, is refused: no cooldown, nothing for the hero
    // to do.
    rig.Screenshot("towerdefence-zoomed");
    const engine::Vec3 meadow = FirstSeen({{-25, 0, 20}, {-24, 0, 14}, {-23, 0, 24}});
    rig.Tap("mcGuiBtnProtocol2");
    EXPECT_EQ(protocols.SelectedProtocol(), GuiProtocolManager::POWER_FIRE);
    rig.Tap(GroundOnScreen(meadow));
    EXPECT_FALSE(gorvik.CurrentAction());
    EXPECT_EQ(firewall.GetProgress(), 0);
    EXPECT_FALSE(hud.IsAwaitingSelection());
    // Aimed near it, a box flies there and opens into a wall across the path.
    rig.Tap("mcGuiBtnProtocol2");
    rig.Tap(GroundOnScreen(FirstSeen({{3, 0, 8}, {3, 0, 4}, {3, 0, 0}})));
    ASSERT_TRUE(dynamic_cast<FirewallAction*>(gorvik.CurrentAction()));
    EXPECT_GT(firewall.GetProgress(), 0.99f);
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<GorvikFirewall>()); }, kPatience);
    const engine::Ref<GorvikFirewall> wall = engine::FindComponent<GorvikFirewall>();
    EXPECT_NEAR(wall->transform().position().x, 0, 1.01f);
    EXPECT_NEAR(std::fabs(wall->transform().right().x), 1, 0.01f);  // Its width lies across the path.
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-firewall");
    // The next wave's walkers, called early, walk through it and are hurt and slowed.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    engine::Ref<BaseEnemy> slowed;
    rig.RunUntil(
        [&] {
            for (const engine::Ref<BaseEnemy>& enemy : GameKZ9::instance()->world()->enemyManager()->Enemies())
                if (enemy && enemy->HasBuff("buff_firewall_slow")) slowed = enemy;
            return static_cast<bool>(slowed);
        },
        kPatience);
    EXPECT_LE(slowed->Hp(), slowed->Data().maxHp - 5);  // At least the game's firewall damage.
    rig.Screenshot("towerdefence-firewall-crossed");
    // The wall stands for the game's firewall time, then goes.
    rig.RunUntil([&] { return !wall; }, kPatience);
}

// The ground is what a protocol aims at; an enemy that stands in the way of the tap is aimed through, at its feet.
TEST(TowerDefence, ABombardAimedAtAWalkerLandsOnTheGroundUnderIt) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GorvikActor& gorvik = *GameKZ9::instance()->world()->gorvik();
    rig.RunUntilShown("mcGuiBtnProtocol1", kPatience);
    ZoomIn(rig);
    rig.RunUntil([] { return static_cast<bool>(WalkerInView()); }, kPatience);
    const engine::Ref<BaseEnemy> walker = WalkerInView();
    rig.Tap("mcGuiBtnProtocol1");
    ASSERT_TRUE(HudGame::Instance()->IsAwaitingSelection());
    const engine::Vec3 feet = walker->transform().position();
    const engine::Vec3 onScreen = LevelCamera().Component()->WorldToScreenPoint(feet + engine::Vec3{0, 0.5f, 0});
    GameKZ9::instance()->inputManager()->OnInteractiveObjectTap(walker->object(), {onScreen.x, onScreen.y}, feet);
    ASSERT_TRUE(dynamic_cast<Bombard2Action*>(gorvik.CurrentAction()));
    const engine::Transform& target = engine::SceneObject::Find("BombardTarget")->transform();
    rig.RunUntil([&] { return engine::Distance(target.position(), feet) < 0.5f; }, 2);
}

TEST(TowerDefence, ATowerWithoutUpgradesTakesAddOnsThatFuseIntoBouncingShots) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    constexpr const char* kPad = "Tower_A_167_459";
    // The level bar of an add-on's button, which stands beside its face.
    const auto barOf = [&](const char* button) -> engine::SceneObject& {
        for (engine::Ref<engine::Transform> at = rig.Find(button).transform(); at; at = at->parent())
            if (const engine::Ref<engine::Transform> bar = at->Find("mcGuiModBar")) return bar->object();
        throw std::runtime_error(std::string("no level bar by ") + button);
    };
    BuyOnTower(rig, kPad, "towerUpgrade");
    rig.RunUntil([&] { return TowerOn(kPad) && TowerOn(kPad)->Data().id == 1; }, kPatience);
    rig.RunFor(1);
    // The second bullet tower has no upgrade: its menu offers its two add-ons either side of the sale.
    rig.Tap(OnScreen(kPad, {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerMod1", kPatience);
    EXPECT_TRUE(rig.IsShown("towerMod2"));
    EXPECT_TRUE(rig.IsShown("towerSell"));
    EXPECT_FALSE(rig.IsShown("towerUpgrade"));
    EXPECT_FALSE(rig.IsShown(barOf("towerMod1")));  // Nothing of it is bought yet.
    rig.Tap("towerMod1");
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-add-on-menu");
    const int energy = game.Energy();
    rig.Tap("towerMod1");
    EXPECT_EQ(game.Energy(), energy - 20);  // Paid at once.
    // At the end of its upgrade the tower gives way to its add-on version, which keeps the add-ons.
    const engine::Ref<BaseTower> plain = TowerOn(kPad);
    rig.RunUntil([&] { return TowerOn(kPad) && TowerOn(kPad).Get() != plain.Get(); }, kPatience);
    const engine::Ref<BaseTower> doubled = TowerOn(kPad);
    ASSERT_TRUE(doubled->Mods());
    EXPECT_EQ(doubled->Mods()->GetModLevel(0), 0);
    EXPECT_TRUE(doubled->hasAlternatingFire);
    EXPECT_FLOAT_EQ(doubled->Damage(), 20 * 1.25f);
    EXPECT_EQ(doubled->GetSellValue(), static_cast<int>((50 + 20) * 0.6));
    rig.RunFor(1);
    // The ring shows each add-on's level bar once a level of it is bought.
    rig.Tap(OnScreen(kPad, {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerMod2", kPatience);
    EXPECT_TRUE(rig.IsShown(barOf("towerMod1")));
    EXPECT_FALSE(rig.IsShown(barOf("towerMod2")));
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-add-on-level");
    // The second add-on fuses with the first: the tower now fires bouncing shots.
    BuyOnTower(rig, kPad, "towerMod2");
    rig.RunUntil([&] { return TowerOn(kPad) && TowerOn(kPad)->Mods() && TowerOn(kPad)->Mods()->IsFusion(); },
                 kPatience);
    rig.RunUntil([&] { return TowerOn(kPad).Get() != doubled.Get(); }, kPatience);
    EXPECT_EQ(TowerOn(kPad)->BulletData()->type, DataBullet::BulletType::BOUNCE);
    rig.RunUntil(
        [] {
            for (const engine::Ref<BouncingBullet>& shot : engine::FindComponents<BouncingBullet>())
                if (shot->Bounces() > 0) return true;
            return false;
        },
        kPatience);
    rig.Screenshot("towerdefence-fused-tower");
}

TEST(TowerDefence, ABombTowersDroneBombsTheWalkersAndIsRefilledByTheTowersAmmunition) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    constexpr const char* kPad = "Tower_B_263_549";
    BuyOnTower(rig, kPad, "towerSell");
    rig.RunUntil([&] { return !TowerOn(kPad); }, kPatience);
    rig.RunFor(1);
    game.SetEnergy(1000);  // Enough for a bomb tower and its drone, without playing for it.
    rig.Tap(OnScreen(kPad));
    rig.RunUntilShown("towerBomb", kPatience);
    rig.Tap("towerBomb");
    rig.Tap("towerBomb");
    rig.RunUntil([&] { return static_cast<bool>(TowerOn(kPad)); }, kPatience);
    rig.RunFor(1.5f);
    // The stronger bomb tower's second add-on is its drone.
    BuyOnTower(rig, kPad, "towerUpgrade");
    rig.RunUntil([&] { return TowerOn(kPad) && TowerOn(kPad)->Data().name == "bomb2"; }, kPatience);
    rig.RunFor(1.5f);
    BuyOnTower(rig, kPad, "towerMod2");
    rig.RunUntil([&] { return static_cast<bool>(engine::FindComponent<Drone>()); }, kPatience);
    const engine::Ref<Drone> drone = engine::FindComponent<Drone>();
    const engine::Ref<DroneTower> tower = drone->tower;
    ASSERT_TRUE(tower);
    EXPECT_FALSE(tower->canShoot);
    EXPECT_EQ(drone->Charges(), 2);
    EXPECT_EQ(tower->Range(), 20);  // The drone's reach, not the tower's.
    // Walkers in reach: the drone flies over one and drops a bomb, then comes home empty and is refilled, one piece
    // of ammunition at a time.
    rig.RunUntil([&] { return drone && drone->Charges() < 2; }, kPatience);
    rig.Screenshot("towerdefence-drone");
    rig.RunUntil([&] { return drone && drone->MoveState() == Drone::State::WAIT_AMMO; }, kPatience);
    // It waits for them docked at the tower, and may leave for the next walker as soon as it is full.
    rig.RunUntil(
        [&] {
            if (drone->MoveState() == Drone::State::WAIT_AMMO) EXPECT_TRUE(drone->Docked());
            return drone->Charges() == 2;
        },
        kPatience);
}

TEST(TowerDefence, AWeaverOpensTheShortcutForTheRunnersThatComeAfterIt) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    // The second wave's weaver stops at the web that closes the shortcut, and the HUD says so.
    rig.RunUntil(
        [] {
            const engine::Ref<ShortcutMakerEnemy> weaver = engine::FindComponent<ShortcutMakerEnemy>();
            return weaver && weaver->Launching();
        },
        kPatience);
    const engine::Ref<EnemyPoint> web = engine::SceneObject::Find("Web")->GetComponent<EnemyPoint>();
    EXPECT_TRUE(web->active);
    EXPECT_EQ(game.CurrentDefilerFrame(), 30);
    rig.RunUntilShown("mcGuiAlertWarningSpawn", kPatience);
    rig.Screenshot("towerdefence-weaver");
    // A tap on the alert takes the camera to the web.
    rig.Tap("mcGuiAlertWarningSpawn");
    EXPECT_FALSE(rig.IsShown("mcGuiAlertWarningSpawn"));
    rig.RunFor(0.2f);
    EXPECT_TRUE(LevelCamera().IsAutomatic() || LevelCamera().CurrentMode() != CameraController::Mode::WORLD);
    // Woven open, the shortcut lets the weaver through, and the runners that come later take it.
    rig.RunUntil([&] { return !web->active; }, kPatience);
    EXPECT_EQ(game.CurrentDefilerFrame(), 0);
    rig.RunUntil(
        [] {
            for (const engine::Ref<LandShortcutEnemy>& runner : engine::FindComponents<LandShortcutEnemy>())
                if (!dynamic_cast<ShortcutMakerEnemy*>(runner.Get()) && runner->currentTargetPoint &&
                    runner->currentTargetPoint->object().name() == "Web")
                    return true;
            return false;
        },
        kPatience);
}

/// Back to the world view, by the zoom button; a first press may only close what is open.
void ToWorldView(rig::Rig& rig) {
    for (int tries = 0; tries < 4 && LevelCamera().CurrentMode() != CameraController::Mode::WORLD; ++tries) {
        if (LevelCamera().CurrentMode() == CameraController::Mode::POINT) rig.Tap("mcGuiBtnZoom");
        rig.RunFor(1.5f);
    }
    ASSERT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::WORLD);
    rig.RunFor(0.5f);
}

TEST(TowerDefence, APlatformTurnsOverToBringItsOtherFacesTowerUp) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    constexpr const char* kPlatform = "Tower_R_120_600";
    RotatingTowerPoint* platform = nullptr;
    for (const engine::Ref<TowerPoint>& point : GameKZ9::instance()->world()->towerPoints())
        if (point->object().name() == kPlatform) platform = dynamic_cast<RotatingTowerPoint*>(point.Get());
    ASSERT_TRUE(platform);
    GameKZ9::instance()->SetEnergy(500);  // Enough for the towers of both faces.
    // Seen from the world view, its empty top face offers the towers, and the turn.
    ToWorldView(rig);
    rig.Tap(OnScreen(kPlatform));
    rig.RunUntilShown("towerBullet", kPatience);
    EXPECT_TRUE(rig.IsShown("flipTower"));
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([&] { return static_cast<bool>(platform->CurrentTower()); }, kPatience);
    const engine::Ref<BaseTower> top = platform->CurrentTower();
    rig.RunFor(1.5f);
    // One tap turns it over: meanwhile it has no face up and takes no taps; then the empty bottom face is up.
    ToWorldView(rig);
    rig.Tap(OnScreen(kPlatform));
    rig.RunUntilShown("flipTower", kPatience);
    rig.Tap("flipTower");
    EXPECT_TRUE(platform->Turning());
    EXPECT_FALSE(platform->TowerSlot());
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-platform-turning");
    // A tap on it meanwhile is lost: nothing behind it is reached through it.
    rig.RunUntilHidden("flipTower", kPatience);
    rig.Tap(OnScreen(kPlatform));
    rig.RunFor(0.2f);
    EXPECT_EQ(LevelCamera().CurrentMode(), CameraController::Mode::WORLD);
    EXPECT_EQ(GameKZ9::instance()->inputManager()->momentumImpulse, 0);
    rig.RunUntil([&] { return platform->PlatformState() == RotatingTowerPoint::State::BOTTOM; }, kPatience);
    EXPECT_FALSE(platform->CurrentTower());
    EXPECT_EQ(platform->GetTower(true).Get(), top.Get());
    ToWorldView(rig);
    rig.Tap(OnScreen(kPlatform));
    rig.RunUntilShown("towerLaser", kPatience);
    rig.Tap("flipTower");
    rig.RunUntil([&] { return platform->PlatformState() == RotatingTowerPoint::State::TOP; }, kPatience);
    EXPECT_EQ(platform->CurrentTower().Get(), top.Get());
}

// The last level's turning platform stands in the middle of the field, not low on the screen, so its ring opens below
// it: on every shape its three towers and its turn stand whole, and clear of the next-wave button at the foot.
class TurningPlatformOnScreens : public OnPhones {};

TEST_P(TurningPlatformOnScreens, TheLastLevelsTurningPlatformsRingStandsClearOfTheNextWaveButton) {
    EnterNewLevel(rig, 12);
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    ToWorldView(rig);
    rig.Tap(OnScreen("Tower_R_120_600"));
    rig.RunUntilShown(GuiActionsMenu::ID_FLIP_TOWER, kPatience);
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("towerdefence-turning-platform-ring-{}x{}", GetParam().x, GetParam().y));
    ASSERT_TRUE(rig.IsShown("mcGuiBtnAlert"));
    const char* choices[] = {GuiActionsMenu::ID_BOMB, GuiActionsMenu::ID_LASER, GuiActionsMenu::ID_BULLET,
                             GuiActionsMenu::ID_FLIP_TOWER};
    for (const char* choice : choices) ExpectApart(rig, choice, "mcGuiBtnAlert");
    rig::ExpectWholeAndApart(rig, {choices[0], choices[1], choices[2], choices[3]});
}

INSTANTIATE_TEST_SUITE_P(Upright, TurningPlatformOnScreens,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048},
                                         engine::Vec2{2048, 2732}),
                         rig::SizeName);

TEST(TowerDefence, APlatformMovesItsTowerToItsOtherSpotAndTheEmptySpotOnlyCallsItBack) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    MobileTowerPoint* platform = nullptr;
    for (const engine::Ref<TowerPoint>& point : GameKZ9::instance()->world()->towerPoints())
        if (auto* mobile = dynamic_cast<MobileTowerPoint*>(point.Get())) platform = mobile;
    ASSERT_TRUE(platform);
    // The boss reaches it from the east zone while it stands at its lower spot.
    bool reached = false;
    for (const engine::Ref<QMVZone>& zone : engine::FindComponents<QMVZone>())
        for (const engine::Ref<MobileTowerPointSpot>& spot : zone->mobileTowerPoints)
            reached = reached || (spot && spot->down && spot->towerPoint.Get() == platform && spot->IsActive());
    EXPECT_TRUE(reached);
    GameKZ9::instance()->SetEnergy(500);
    const auto spotOnScreen = [](const char* spot) {
        const engine::Vec3 at = engine::SceneObject::Find("Tower_M_200_800")->transform().Find(spot)->position();
        const engine::Vec3 screen = LevelCamera().Component()->WorldToScreenPoint(at);
        return engine::Vec2{screen.x, screen.y};
    };
    // From the world view, the spot where the platform stands offers the towers and the move.
    ToWorldView(rig);
    rig.Tap(spotOnScreen("Down"));
    rig.RunUntilShown("towerBullet", kPatience);
    EXPECT_TRUE(rig.IsShown("moveTower"));
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    rig.RunUntil([&] { return static_cast<bool>(platform->CurrentTower()); }, kPatience);
    const engine::Ref<BaseTower> tower = platform->CurrentTower();
    rig.RunFor(1.5f);
    // One tap on the move sends the platform, and its tower, to the other spot, in a second.
    ToWorldView(rig);
    rig.Tap(spotOnScreen("Down"));
    rig.RunUntilShown("moveTower", kPatience);
    rig.Tap("moveTower");
    EXPECT_TRUE(platform->Moving());
    rig.RunFor(0.5f);
    rig.Screenshot("towerdefence-platform-moving");
    rig.RunUntil([&] { return platform->MobileState() == MobileTowerPoint::State::UP; }, kPatience);
    const engine::Vec3 up = engine::SceneObject::Find("Tower_M_200_800")->transform().Find("Up")->position();
    EXPECT_LT(engine::Distance(tower->transform().position(), up), 1);
    // The spot left empty only calls the platform back.
    ToWorldView(rig);
    rig.Tap(spotOnScreen("Down"));
    rig.RunUntilShown("moveTower", kPatience);
    EXPECT_FALSE(rig.IsShown("towerSell"));
    rig.Tap("moveTower");
    rig.RunUntil([&] { return platform->MobileState() == MobileTowerPoint::State::DOWN; }, kPatience);
    EXPECT_EQ(platform->CurrentTower().Get(), tower.Get());
}

TEST(TowerDefence, AProtocolOrderThatTheHerosFullQueueDropsIsRefused) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GorvikActor& gorvik = *GameKZ9::instance()->world()->gorvik();
    // One running and two waiting: a fourth order is dropped, and the command says so, so no cooldown is spent.
    EXPECT_TRUE(gorvik.GoAttackFlier({}, 1));
    EXPECT_TRUE(gorvik.GoActivateSleepMode({}, 1));
    EXPECT_TRUE(gorvik.GoAttackFlier({}, 1));
    EXPECT_FALSE(gorvik.GoActivateSleepMode({}, 1));
}

TEST(TowerDefence, ADisablingBossPutsATowerInReachOutOfActionUntilItsMinionFalls) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    game.StartBoss(QMVBoss::AttackType::DISABLE, 3, 1, false);
    const engine::Ref<QMVBoss> boss = game.CurrentBoss();
    ASSERT_TRUE(boss);
    const auto disabled = [] {
        for (const char* point : {"Tower_A_167_459", "Tower_B_263_549"})
            if (const engine::Ref<BaseTower> tower = TowerOn(point); tower && tower->Disabled()) return tower;
        return engine::Ref<BaseTower>();
    };
    // One tower, of those the zone reaches, is hit by the lasers, and can be neither fired nor tapped.
    rig.RunUntil([&] { return static_cast<bool>(disabled()); }, kPatience);
    const engine::Ref<BaseTower> hit = disabled();
    EXPECT_FALSE(hit->IsClickable());
    rig.RunUntil([&] { return boss && boss->State() == QMVBoss::QMVState::SPAWNING; }, kPatience);
    EXPECT_TRUE(hit->Disabled());  // It stays out of action while the wave comes.
    // Its minion's defeat hurts the boss and gives the tower back.
    rig.RunUntil([&] { return boss && boss->Hp() == 2; }, kPatience);
    EXPECT_FALSE(hit->Disabled());
    // ... and once it has played its way out, it fires again.
    rig.RunUntil([&] { return hit->TowerState() == BaseTower::State::ACTIVE; }, kPatience);
}

/// The screen pixels over a build point's tower, from its pad up past its badge, that differ plainly from `before`.
std::pair<int, int> PixelsChangedOverTower(const engine::Bitmap& before, const engine::Bitmap& now, const char* point) {
    constexpr float kHalfWidth = 2.5f, kHeight = 8;
    const engine::Vec2 a = OnScreen(point, {-kHalfWidth, 0, 0}), b = OnScreen(point, {kHalfWidth, kHeight, 0});
    const int fromX = std::max(0, static_cast<int>(std::min(a.x, b.x)));
    const int toX = std::min(now.width(), static_cast<int>(std::max(a.x, b.x)));
    const int fromY = std::max(0, static_cast<int>(std::min(a.y, b.y)));
    const int toY = std::min(now.height(), static_cast<int>(std::max(a.y, b.y)));
    constexpr int kPlainly = 40;  // of 255, in some channel
    int changed = 0;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            const engine::Color32 was = before.GetPixel(x, y), is = now.GetPixel(x, y);
            if (std::max({std::abs(was.r - is.r), std::abs(was.g - is.g), std::abs(was.b - is.b)}) > kPlainly)
                ++changed;
        }
    return {changed, std::max(0, toX - fromX) * std::max(0, toY - fromY)};
}

TEST(TowerDefence, ATowerThatTheBossPutsOutOfActionShowsItAndOpensNoMenuUntilItWorksAgain) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    rig.RunFor(1);
    const engine::Bitmap working = rig.Pixels();
    GameKZ9& game = *GameKZ9::instance();
    game.StartBoss(QMVBoss::AttackType::DISABLE, 3, 1, false);
    const engine::Ref<QMVBoss> boss = game.CurrentBoss();
    ASSERT_TRUE(boss);
    const char* hitPoint = nullptr;
    rig.RunUntil(
        [&] {
            for (const char* point : {"Tower_A_167_459", "Tower_B_263_549"})
                if (const engine::Ref<BaseTower> tower = TowerOn(point); tower && tower->Disabled()) hitPoint = point;
            return hitPoint != nullptr;
        },
        kPatience);
    // Once the hit's flash is over, the tower still shows a child that it is out of action.
    rig.RunFor(1.5f);
    const auto [changed, area] = PixelsChangedOverTower(working, rig.Pixels(), hitPoint);
    EXPECT_GT(changed, area / 20) << "the tower out of action looks as it did at work: " << changed << " of " << area
                                  << " pixels over it changed";
    // A finger on it opens no menu while it is out of action ...
    rig.Tap(OnScreen(hitPoint, {1.8f, 0, -1.8f}));
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("towerSell"));
    // ... and its own once its minion's defeat gives it back, with its look gone.
    rig.RunUntil([&] { return !TowerOn(hitPoint)->Disabled(); }, kPatience);
    rig.RunUntil([&] { return TowerOn(hitPoint)->TowerState() == BaseTower::State::ACTIVE; }, kPatience);
    rig.RunFor(1);
    rig.Tap(OnScreen(hitPoint, {1.8f, 0, -1.8f}));
    rig.RunUntilShown("towerSell", kPatience);
}

TEST(TowerDefence, ADestroyingBossTakesATowerInReachAndItsPadCanBeBuiltOnAgain) {
    rig::Rig rig = Upright();
    EnterLevelElevenWithTwoTowers(rig);
    GameKZ9& game = *GameKZ9::instance();
    game.StartBoss(QMVBoss::AttackType::DESTROY, 3, 1, false);
    ASSERT_TRUE(game.CurrentBoss());
    const auto lost = []() -> const char* {
        for (const char* point : {"Tower_A_167_459", "Tower_B_263_549"})
            if (!TowerOn(point)) return point;
        return nullptr;
    };
    rig.RunUntil([&] { return lost() != nullptr; }, kPatience);
    const char* pad = lost();
    rig.RunFor(1);
    rig.Screenshot("towerdefence-boss-destroyed");
    EXPECT_TRUE(TowerOn(pad == std::string("Tower_A_167_459") ? "Tower_B_263_549" : "Tower_A_167_459"));
    // The empty pad offers the towers again.
    rig.Tap(OnScreen(pad));
    rig.RunUntilShown("towerBullet", kPatience);
}

TEST(TowerDefence, TheHundredthBugStoppedEarnsATrophyOnceWithABannerOverTheLevel) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager::instance()->AddBugDefeated(99);
    SaveManager::instance()->PassedTutorialLevel1();
    rig.Relaunch();
    EnterLevelOne(rig, false);
    rig.Tap(OnScreen("Tower_A_167_459"));
    rig.RunUntilShown("towerBullet");
    rig.Tap("towerBullet");
    rig.Tap("towerBullet");
    CallTheFirstBugs(rig);
    rig.RunUntilShown("mcGuiBase", kPatience);
    rig.RunFor(0.3f);
    rig.Screenshot("towerdefence-trophy");
    EXPECT_EQ(rig.TextOf("mcGuiTxtDescription"), "100 bugs stopped");
    EXPECT_FALSE(GameKZ9::instance()->Paused());  // The banner waits for no tap, and holds nothing up.
    EXPECT_EQ(SaveManager::instance()->GetTrophyLevel(0), 0);
    // A pause stops the level's clock, not the banner: it plays out over the pause.
    ASSERT_TRUE(rig.IsShown("KINETRA_mcGuiPopupNewtrophy/mcGuiBase"));
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunUntilHidden("KINETRA_mcGuiPopupNewtrophy/mcGuiBase", 10);
    EXPECT_TRUE(GameKZ9::instance()->Paused());
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilHidden("mcGuiBtnPlay", kPatience);
    rig.RunUntilHidden("mcGuiBase", kPatience);
    // The next bugs stopped bring no second banner.
    const int defeated = SaveManager::instance()->data().bugsDefeated;
    rig.RunUntil([&] { return SaveManager::instance()->data().bugsDefeated > defeated; }, kPatience);
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("mcGuiBase"));
    EXPECT_TRUE(GuiGame::instance()->popups()->PopupsDone());
}

TEST(TowerDefence, TheTrophyCabinetShowsEachTrophyEarnedOrNotFromTheTitleAndFromTheMap) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    // From the title it is a screen of its own: a fresh save has earned nothing, and Back leads to the title.
    rig.Tap("mcGuiBtnTrophy");
    rig.RunUntilShown("mcGuiTrophy1", kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-trophies");
    for (int trophy = 1; trophy <= 6; ++trophy) {
        EXPECT_TRUE(rig.IsShown("mcGuiTxtTrophy" + std::to_string(trophy) + "off")) << trophy;
        EXPECT_FALSE(rig.IsShown("mcGuiTxtTrophy" + std::to_string(trophy))) << trophy;
    }
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    // From the map it is the map's popup, and shows what has been earned since.
    SaveManager::instance()->SetTrophyLevel(0, 0);
    rig.RunFor(1);
    ToTheMap(rig);
    TapOnceSettled(rig, "mcGuiBtnTrophy");
    rig.RunUntilShown("mcGuiTrophy1", kPatience);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("mcGuiTxtTrophy1"), "100 bugs stopped");
    EXPECT_FALSE(rig.IsShown("mcGuiTxtTrophy1off"));
    EXPECT_TRUE(rig.IsShown("mcGuiTxtTrophy2off"));
    rig.Tap("KINETRA_mcGuiScreenTrophy/mcGuiBtnBack");
    rig.RunUntilHidden("mcGuiTrophy1", kPatience);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnTrophy"));
    EXPECT_TRUE(rig.IsShown("mcGuiTxtCounter"));  // Still on the map.
}

// The edges are 150 of the screen's own pixels wide, on a common phone as on tall ones or a tablet, where the layout's
// units are larger than a pixel. A 2400 x 1080 phone, held upright as the game is played, is 1080 wide.
TEST(TowerDefence, OnlyATapNearTheScreensEdgesTurnsTheWorld) {
    for (const auto& [width, height] :
         {std::pair{720, 1280}, std::pair{1080, 2340}, std::pair{2400, 1080}, std::pair{1536, 2048}}) {
        rig::Rig rig(Register, {.width = width, .height = height});
        LaunchPastTheLesson(rig);
        EnterLevelOne(rig, false);
        InputManager& input = *GameKZ9::instance()->inputManager();
        const engine::Vec2 screen = engine::Screen::Size();
        ASSERT_EQ(screen.x, static_cast<float>(std::min(width, height)));
        const struct {
            float x;
            float impulse;
        } cases[] = {{screen.x / 2, 0}, {screen.x - 150, 1000}, {screen.x - 151, 0}, {150, -1000}, {151, 0}};
        for (const auto& c : cases) {
            input.momentumImpulse = 0;
            input.OnTap({c.x, screen.y - 10});  // In the sky: nothing is hit.
            EXPECT_EQ(input.momentumImpulse, c.impulse) << width << " wide, x " << c.x;
        }
    }
}

// A level left mid-play writes the save on its way out: the screen goes before the save's keeper.
TEST(TowerDefence, WhatALevelLeftMidPlayAddedToTheSaveIsKept) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    constexpr int kBug = 1;
    ASSERT_THAT(SaveManager::instance()->GetUnlockedEnemies(), testing::Not(testing::Contains(kBug)));
    // The first sight of a kind of bug adds it to the help book, in the save held in memory.
    HudGame::Instance()->ShowEnemyTutAlert(kBug);
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_THAT(SaveManager::instance()->GetUnlockedEnemies(), testing::Contains(kBug));
}

TEST(TowerDefence, TheTitlesSoundButtonMutesAndThePausePopupsTurnsTheSoundBackOn) {
    rig::Rig rig = Upright();
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiBtnSound");
    rig.RunFor(0.5f);
    EXPECT_TRUE(Pavo::SApplication::GetMuteBg());
    EXPECT_TRUE(Pavo::SApplication::GetMuteFx());
    rig.Screenshot("towerdefence-menu-muted");
    ToTheMap(rig);
    TapOnceSettled(rig, "mcGuiBtn");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    // A cutscene's sounds are effects, muted with them from its next pass.
    engine::Timeline& loop = *rig.Find<engine::TimelinePlayer>("EnterLevelCutscene_loop/Timeline").timeline();
    loop.tracks.push_back({.name = "Voice", .kind = engine::Timeline::TrackKind::Audio});
    rig.RunFor(2.5f);
    EXPECT_TRUE(loop.tracks.back().muted);
    rig.Tap("mcGuiBtnSkip");
    TapOnceSettled(rig, "mcGuiBtnOk");
    rig.RunUntilHidden("mcGuiBtnOk");
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    // The popup's button opens on its muted face; a tap gives the sound back.
    rig.Screenshot("towerdefence-pause-muted");
    rig.Tap("mcGuiBtnSound");
    rig.RunFor(0.5f);
    EXPECT_FALSE(Pavo::SApplication::GetMuteBg());
    EXPECT_FALSE(Pavo::SApplication::GetMuteFx());
}

TEST(TowerDefence, ANewEnemysAlertOpensItsCardOverThePausedLevel) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    CallTheFirstBugs(rig);
    rig.RunUntilShown("mcGuiAlertEnemy", kPatience);
    EXPECT_THAT(SaveManager::instance()->GetUnlockedEnemies(), testing::Contains(0));
    rig.Tap("mcGuiAlertEnemy");
    rig.RunUntilShown("mcGuiBtnClose");
    EXPECT_FALSE(rig.IsShown("mcGuiAlertEnemy"));
    rig.RunFor(1);
    rig.Screenshot("towerdefence-enemy-card");
    EXPECT_TRUE(GameKZ9::instance()->Paused());
    rig.Tap("mcGuiBtnClose");
    EXPECT_FALSE(GameKZ9::instance()->Paused());
    rig.RunUntilHidden("mcGuiBtnClose");
    // The bugs of the wave after are the same kind: no second alert.
    rig.RunUntilShown("mcGuiBtnAlert", kPatience);
    rig.Tap("mcGuiBtnAlert");
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("mcGuiAlertEnemy"));
    // The bursting bug's weakness has no text: its card leaves that value empty, and logs nothing as wrong.
    HudGame::Instance()->ShowEnemyTutAlert(12);
    rig.RunUntilShown("mcGuiAlertEnemy", kPatience);
    rig.Tap("mcGuiAlertEnemy");
    rig.RunUntilShown("mcGuiBtnClose");
    EXPECT_EQ(rig.TextOf("mcGuiTxtDefense"), "");
}

TEST(TowerDefence, ALevelWithoutTowersIsLostWhenTheBugsTakeTheSheep) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    CallTheFirstBugs(rig);
    // The bug that took the last sheep teleports into the lose cutscene's one place that has a track, and its theft
    // is heard there.
    const CutsceneListener& attack = rig.Find<CutsceneListener>("CutsceneListener");
    rig.RunUntil([&] { return attack.CurrentCutscene() == "LoseCutscene"; }, kPatience * 3);
    const EnemyCutsceneManager& slots = rig.Find<EnemyCutsceneManager>("Enemies");
    ASSERT_EQ(slots.Slots().size(), 1u);
    EXPECT_EQ(slots.StartTimes(), std::vector<double>{0.3});
    engine::Transform& slot = *slots.Slots().front();
    ASSERT_EQ(slot.Children().size(), 1u);
    const engine::Ref<engine::Transform> bug = slot.Children().front();
    EXPECT_EQ(bug->object().name(), "BugCutscene(Clone)");
    EXPECT_FLOAT_EQ(bug->localScale().x, 0);
    rig.RunFor(1);
    EXPECT_FLOAT_EQ(bug->localScale().x, 1);
    const auto thefts = rig.FindAll("SND_STEAL_SHEEP");
    EXPECT_TRUE(std::ranges::any_of(
        thefts, [&](const auto& sound) { return sound->transform().position() == slot.position(); }))
        << thefts.size() << " thefts heard";
    rig.Screenshot("towerdefence-lose-cutscene");
    // Its end takes the bug and its track away again; the loop that follows holds the popup.
    rig.RunUntil([&] { return attack.CurrentCutscene() == "LoseCutscene_loop"; }, kPatience);
    rig.Step();
    EXPECT_FALSE(bug);
    const engine::Ref<engine::Timeline> timeline = slots.timeline->timeline();
    EXPECT_EQ(timeline->tracks.size(), 1u);
    rig.RunUntilShown("mcGuiBtnRetry", kPatience * 3);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-lost");
    EXPECT_FALSE(SaveManager::instance()->IsLevelClear(1));
    rig.Tap("mcGuiBtnRetry");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
}

// The end scenes' pictures fill much of the screen, upright on the phone and far more on the tablet: each is drawn at
// least as large as it is shown, so that a lost or won level reads sharp.
TEST(TowerDefence, TheWinAndLoseScenesPicturesAreDrawnSharp) {
    for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        for (const bool won : {false, true}) {
            rig::Rig rig(Register, {.width = width, .height = height});
            LaunchPastTheLesson(rig);
            EnterLevelOne(rig, false);
            CallTheFirstBugs(rig);
            if (won) GameKZ9::instance()->OnWin();
            const char* scene = won ? "WinCutscene/Scene" : "LoseCutscene/Scene";
            rig.RunUntilShown(scene, kPatience * 3);
            rig.RunFor(0.5f);
            rig::ExpectDrawnSharp(rig.Find(scene), scene, 1);
            rig::ExpectCrispOutline(rig.Find(scene), scene);
            // The loop after it stands behind the level's result.
            const char* loop = won ? "WinCutscene_loop/Scene" : "LoseCutscene_loop/Scene";
            rig.RunUntilShown(loop, kPatience * 3);
            rig::ExpectDrawnSharp(rig.Find(loop), loop, 1);
        }
    }
}

// Once the bugs have the sheep or the field is won, the level's end plays in a scene of its own, and its result over
// it: the level's counters and buttons, which no longer count or do anything, stand over neither.
TEST(TowerDefence, TheWinAndLoseScenesShowNoneOfTheLevelsCountersOrButtons) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        rig::Rig rig = Upright();
        LaunchPastTheLesson(rig);
        EnterLevelOne(rig, false);
        CallTheFirstBugs(rig);
        if (won) GameKZ9::instance()->OnWin();
        const CutsceneListener& attack = rig.Find<CutsceneListener>("CutsceneListener");
        const std::string scene = won ? "WinCutscene" : "LoseCutscene";
        rig.RunUntil([&] { return attack.CurrentCutscene() == scene; }, kPatience * 3);
        rig.RunFor(0.5f);
        ExpectNoHudShows(rig, scene);
        rig.RunUntilShown(won ? "mcGuiBtnResume" : "mcGuiBtnRetry", kPatience * 3);
        rig.RunFor(1);
        rig.Screenshot(won ? "towerdefence-won-result" : "towerdefence-lost-result");
        ExpectNoHudShows(rig, won ? "the win's result" : "the try again");
    }
}

TEST(TowerDefence, ADefeatedEnemysChildrenWalkTheMiddleLane) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    const engine::Ref<EnemyPoint> spawn = engine::FindComponent<EnemyPoint>();
    ASSERT_TRUE(spawn);
    const engine::Ref<BaseEnemy> child = GameKZ9::instance()->world()->SpawnChild(0, spawn->transform());
    ASSERT_TRUE(child);
    rig.RunFor(0.1f);
    const engine::Ref<LandEnemy> walker = child->object().GetComponent<LandEnemy>();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->lane, 1);
    EXPECT_EQ(child->NavAgent()->areaMask, LandEnemy::kLaneMasks[1]);
}

TEST(TowerDefence, TheDevelopersKeysActOnlyWhileTheDebugConsoleIsOn) {
    using engine::Key;
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "console on" : "console off");
        rig::Rig rig = Upright();
        LaunchPastTheLesson(rig, debug ? "?debug_enable" : "");
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        ASSERT_EQ(OrvantContainer::AppPlatform::Platform::IsDebug(), debug);
        // The developers' panel comes with the console.
        EXPECT_EQ(static_cast<bool>(SandboxManager::instance()), debug);
        // On the title, I meets every bug but the lessons' two, and every tower.
        PressKey(rig, Key::I);
        const SaveManager& save = *SaveManager::instance();
        const auto has = [](const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) == 1; };
        EXPECT_EQ(has(save.GetUnlockedEnemies(), 11), debug);
        EXPECT_EQ(has(save.GetUnlockedEnemies(), 15), debug);
        EXPECT_FALSE(has(save.GetUnlockedEnemies(), 12));
        EXPECT_EQ(has(save.GetUnlockedTowers(), 14), debug);
        EnterLevelOne(rig, false);
        GameKZ9& game = *GameKZ9::instance();
        // In a level the same keys do other things: 1 shows the towers' reach, 3 gives energy, P freezes.
        const int energy = game.Energy();
        PressKey(rig, Key::Digit3);
        EXPECT_EQ(game.Energy(), debug ? energy + 500 : energy);
        PressKey(rig, Key::Digit1);
        EXPECT_EQ(game.debugDraw, debug);
        PressKey(rig, Key::P);
        EXPECT_EQ(game.Frozen(), debug);
        PressKey(rig, Key::P);
        PressKey(rig, Key::KeypadPlus);
        PressKey(rig, Key::KeypadPlus);
        EXPECT_NEAR(engine::Time::Scale(), debug ? 1.778f : 1, 0.001f);
        PressKey(rig, Key::KeypadMinus);
        PressKey(rig, Key::KeypadMinus);
        EXPECT_NEAR(engine::Time::Scale(), 1, 0.001f);
        // L loses the level at once.
        PressKey(rig, Key::L);
        rig.RunFor(3);
        EXPECT_EQ(rig.IsShown("mcGuiBtnRetry"), debug);
    }
}

// A card of two stars shows the third one's dim place, unlit, and gives the level's sheep once, under the count.
TEST(TowerDefence, AWonLevelsCardShowsTheStarsMissedAndTheLevelsSheepOnce) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig, "?debug_enable");
    EnterLevelOne(rig, false);
    GameKZ9::instance()->world()->hpManager()->SetHp(7);
    PressKey(rig, engine::Key::W);  // Wins the level.
    rig.RunUntilShown("mcGuiBtnTryagain", kPatience);
    rig.RunUntil([&] { return rig.TextOf("mcGuiTxtSubtitle").find('7') != std::string::npos; }, kPatience);
    rig.RunFor(1);
    rig.Screenshot("towerdefence-won-two-stars");
    ASSERT_EQ(Global::Current().stars, 2);
    const std::string said = rig.TextOf("mcGuiTxtSubtitle") + " / " + rig.TextOf("mcGuiTxtFraction");
    const std::size_t levelsSheep = said.find("10");
    EXPECT_TRUE(levelsSheep != std::string::npos && levelsSheep == said.rfind("10")) << "the card says " << said;
    const engine::Vec2 second = rig.PositionOf("mcGuiStar2"), third = rig.PositionOf("mcGuiStar3");
    const engine::Bitmap screen = rig.Pixels();
    const auto pixel = [&](engine::Vec2 at) { return screen.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)); };
    const auto apart = [](engine::Color32 one, engine::Color32 other) {
        return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
    };
    const engine::Color32 card = pixel((second + third) / 2), missed = pixel(third), lit = pixel(second);
    EXPECT_GT(apart(missed, card), 60) << "the third star's place is bare card";
    EXPECT_GT(apart(missed, lit), 60) << "the third star looks lit";
}

// Where two of a level's thresholds fall on one count, the card lights both stars on that count: at rest it shows the
// stars that the level stored, which the map then gives.
TEST(TowerDefence, AWonLevelsCardAtRestShowsTheStarsThatTheMapGives) {
    struct Case {
        int forTwo, forThree, kept, stars;
    };
    for (const Case& c : {Case{7, 7, 7, 3}, Case{1, 10, 1, 2}, Case{1, 1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.forTwo << " and " << c.forThree << " for two and three stars, " << c.kept
                                        << " kept");
        rig::Rig rig = Upright();
        LaunchPastTheLesson(rig, "?debug_enable");
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        engine::Json config = Pavo::SApplication::GetJSONData("config");
        engine::Json levels = engine::Json::Array();
        for (engine::Json level : config["levels"].items()) {
            if (level["levelId"].AsInt() == 1) {
                level.Set("sheepFor2Stars", c.forTwo);
                level.Set("sheepFor3Stars", c.forThree);
            }
            levels.Add(std::move(level));
        }
        config.Set("levels", std::move(levels));
        Settings::Use(DemoData(std::move(config), Pavo::SApplication::GetJSONData("endless")));
        EnterLevelOne(rig, false);
        GameKZ9::instance()->world()->hpManager()->SetHp(c.kept);
        PressKey(rig, engine::Key::W);  // Wins the level.
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        rig.RunFor(3);  // The count and its stars come to rest.
        ASSERT_EQ(Global::Current().stars, c.stars);
        ASSERT_EQ(SaveManager::instance()->GetLevelData(1)->numStars, c.stars);
        EXPECT_EQ(GuiEndLevel::instance()->StarsLit(), c.stars) << "the card says " << rig.TextOf("mcGuiTxtSubtitle");
    }
}

TEST(TowerDefence, ADefeatsEnergyFloatsWhereTheBugWasAndOnTheHudByItsCounter) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    CallTheFirstBugs(rig);
    // Labels on the level's far side are not drawn: a bug of the first wave is defeated on the camera's side of the
    // middle.
    engine::Ref<BaseEnemy> bug;
    rig.RunUntil(
        [&] {
            for (const engine::Ref<BaseEnemy>& each : GameKZ9::instance()->world()->enemyManager()->Enemies())
                if (each->transform().position().z < -5) bug = each;
            return static_cast<bool>(bug);
        },
        kPatience * 2);
    // The label stands where the bug's health bar was (or the bug, without one), turned to the screen, at a twentieth
    // of the layout's size.
    const engine::Ref<engine::Transform> bar = Pavo::Common::FindChild(bug->transform(), "HealthBar");
    ASSERT_TRUE(bar) << "the sample's bugs carry their hit points over them";
    const engine::Vec3 place = bar->position();
    const int energy = GameKZ9::instance()->Energy();
    bug->OnDefeat(false);
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<WorldUIEffect>()); }, kPatience);
    const engine::Ref<WorldUIEffect> label = engine::FindComponent<WorldUIEffect>();
    EXPECT_EQ(label->transform().position(), place);
    EXPECT_FLOAT_EQ(label->transform().localScale().x, 0.05f);
    EXPECT_TRUE(label->GetComponent<engine::Canvas>()->enabled());
    rig.RunFor(0.3f);
    rig.Screenshot("towerdefence-energy-drop");
    const int paid = GameKZ9::instance()->Energy() - energy;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(label->Screen()->GetControl<Pavo::GuiText>("mcGuiText")->GetText(), "+" + std::to_string(paid));
    // The gain also floats up by the energy counter, with a burst of coins there.
    const engine::Ref<engine::SceneObject> counter = rig.Find("mcGuiEnergyEffect");
    rig.RunUntil([] { return static_cast<bool>(engine::SceneObject::Find("guiFxCoin(Clone)")); }, kPatience);
    EXPECT_EQ(engine::SceneObject::Find("guiFxCoin(Clone)")->transform().position(), counter->transform().position());
    rig.Screenshot("towerdefence-energy-label");
    // Each goes at its end.
    rig.RunFor(3);
    EXPECT_FALSE(label);
    EXPECT_FALSE(engine::SceneObject::Find("guiFxCoin(Clone)"));
}

// A bush's energy floats up from the bush at one and a half times its size: the clip's origin stands on the bush's
// place on the screen.
TEST(TowerDefence, ABushsEnergyFloatsUpFromTheBush) {
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    const engine::Vec3 bush{0, 0, 0};
    const engine::Vec2 at = GroundOnScreen(bush);
    ASSERT_TRUE(SeenByTheCamera(bush));
    HudGame::Instance()->CreateHotspotEnergyEffect(bush, 25);
    rig.Step();
    engine::Ref<engine::SceneObject> label;
    for (const engine::Ref<engine::SceneObject>& text : rig.FindAll("mcGuiText"))
        if (rig.TextOf(*text) == "+25") label = text;
    ASSERT_TRUE(label);
    // The sample's label stands 70 layout units over its clip's origin; the upright layout is a pixel a unit.
    const engine::Vec2 shown = rig.PositionOf(*label);
    EXPECT_NEAR(shown.x, at.x, 4);
    EXPECT_NEAR(shown.y, at.y + 70 * 1.5f, 4);
}

TEST(SandboxPanel, WritesTheRailFrameWithAtMostTwoDecimals) {
    const struct {
        float frame;
        const char* text;
    } cases[] = {{0.5f, ".5"}, {12, "12"}, {12.345f, "12.35"}, {184.8f, "184.8"}, {0, ""}};
    for (const auto& [frame, text] : cases) EXPECT_EQ(SandboxManager::FrameText(frame), text) << frame;
}

TEST(TowerDefence, TheDevelopersPanelStartsAChosenLevelWithoutItsIntroOrLesson) {
    rig::Rig rig = Upright();
    Launch(rig, "?debug_enable");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    // H on the title hides and shows the whole panel, and its own side panel.
    EXPECT_FALSE(rig.IsShown("InnerSidePanel"));
    rig.Tap("btnHide");
    rig.RunUntilShown("inumLevel");
    EXPECT_EQ(rig.Find<engine::InputField>("inumLevel").text(), "1");
    rig.Screenshot("towerdefence-sandbox");
    // Its notch toggle switches the simulated notch on and off again.
    rig.Tap("chkFakeNotch");
    EXPECT_TRUE(Pavo::SApplication::isFakeNotchEnabled());
    rig.Tap("chkFakeNotch");
    EXPECT_FALSE(Pavo::SApplication::isFakeNotchEnabled());
    PressKey(rig, engine::Key::H);
    EXPECT_FALSE(rig.IsShown("btnHide"));
    PressKey(rig, engine::Key::H);
    EXPECT_TRUE(rig.IsShown("btnHide"));
    EXPECT_TRUE(rig.IsShown("inumLevel"));
    // Level 2, never played, with its intro and lesson skipped: it starts at once from the title.
    rig.Find<engine::InputField>("inumLevel").SetText("2");
    rig.Tap("chkSkipIntro");
    rig.Tap("chkSkipTutorials");
    rig.Tap("btnWaveStart");
    rig.RunUntilShown("mcGuiBtnPause", kPatience);
    ASSERT_TRUE(GameKZ9::instance());
    EXPECT_EQ(Global::Current().level, 2);
    EXPECT_FALSE(GameKZ9::instance()->CutscenePlaying());
    EXPECT_TRUE(LevelTutorial().IsFinished());
    EXPECT_FALSE(rig.IsShown("mcGuiBtnSkip"));
    // The rail camera reports its frame once it is zoomed in on a point, and writes its place into the fields.
    LevelCamera().SetImmediateFrame(100);
    rig.Step();
    EXPECT_EQ(rig.Find<engine::Text>("txtKeyframe").text, "Frame: 100");
    EXPECT_NE(rig.Find<engine::InputField>("inumPitch").text(), "");
}

/// A level of the sample, entered through the developers' panel, on a screen of some shape.
class PadsOfEveryLevel : public testing::TestWithParam<std::tuple<int, engine::Vec2>> {
protected:
    rig::Rig rig{Register, rig::ScreenOf(std::get<1>(GetParam()))};
};

/// Where the slot of a build point, which its tower takes, lies on the screen, or nothing when it lies off it.
std::optional<engine::Vec2> SlotOnScreen(const TowerPoint& point) {
    const engine::Vec3 at = LevelCamera().Component()->WorldToScreenPoint(point.TowerSlot()->position());
    const engine::Vec2 size = engine::Screen::Size();
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y) return std::nullopt;
    return engine::Vec2{at.x, at.y};
}

// On every shape, each build point of each level is seen somewhere along the stretch of rail that its frames name, and
// a tap on it there opens its tower choices whole on the screen, none of them under the card of the one first tapped;
// so do the pads that the whole-field view shows.
TEST_P(PadsOfEveryLevel, EachPadIsSeenOnItsStretchOfRailWithItsChoicesWhole) {
    const int level = std::get<0>(GetParam());
    Launch(rig, "?debug_enable");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.Tap("btnHide");
    rig.RunUntilShown("inumLevel");
    rig.Find<engine::InputField>("inumLevel").SetText(std::to_string(level));
    rig.Tap("chkSkipIntro");
    rig.Tap("chkSkipTutorials");
    rig.Tap("btnWaveStart");
    rig.RunUntilShown("mcGuiBtnPause", kPatience);
    rig.Tap("btnHide");
    rig.RunFor(1);
    ASSERT_EQ(Global::Current().level, level);
    // An empty pad offers the three towers; one that the level starts with a tower on offers to sell it.
    const auto expectChoicesWhole = [&](const TowerPoint& point, engine::Vec2 at, const std::string& where,
                                        bool pictured = false) {
        SCOPED_TRACE(point.object().name() + " " + where);
        const bool built = static_cast<bool>(point.CurrentTower());
        std::vector<std::string> choices = built ? std::vector<std::string>{"towerSell"}
                                                 : std::vector<std::string>{"towerBullet", "towerBomb", "towerLaser"};
        // A platform's ring adds its move or flip button, the farthest from the pad.
        if (dynamic_cast<const MobileTowerPoint*>(&point)) choices.emplace_back(GuiActionsMenu::ID_MOVE_TOWER);
        if (dynamic_cast<const RotatingTowerPoint*>(&point)) choices.emplace_back(GuiActionsMenu::ID_FLIP_TOWER);
        rig.Tap(at);
        rig.RunFor(0.8f);
        ASSERT_TRUE(rig.IsShown(choices.front())) << "a tap opens no choices";
        rig::ExpectWholeAndApart(rig, choices);
        // A first tap on a choice brings its card, which leaves every choice of the ring in sight for the next tap.
        const char* card = built ? "KINETRA_mcGuiMessagesSellTower" : "KINETRA_mcGuiMessagesSummary";
        for (std::size_t choice = 0; choice < choices.size() && !rig.IsShown(card); ++choice) {
            rig.Tap(choices[choice]);
            rig.RunFor(0.5f);
        }
        ASSERT_TRUE(rig.IsShown(card)) << "no choice brings its card";
        for (const std::string& choice : choices) ExpectApart(rig, card, choice.c_str());
        if (pictured) rig.Screenshot(fmt::format("towerdefence-ring-level{}-{}", level, point.object().name()));
        HudGame::Instance()->HideActionsMenu();
        rig.RunFor(0.5f);
    };
    const std::vector<engine::Ref<TowerPoint>> points = GameKZ9::instance()->world()->towerPoints();
    // In the whole-field view, every pad on the screen: the ring's layout, from where the pad stands, keeps it whole.
    for (const engine::Ref<TowerPoint>& point : points)
        if (const auto at = SlotOnScreen(*point)) expectChoicesWhole(*point, *at, "in the whole-field view", true);
    for (const engine::Ref<TowerPoint>& point : points) {
        // Its first frame, a quarter along (where the hero's flight to it zooms in), the middle and the last.
        const float first = static_cast<float>(point->MinFrame()), last = static_cast<float>(point->MaxFrame());
        bool seen = false;
        for (const float share : {0.f, 0.25f, 0.5f, 1.f}) {
            LevelCamera().SetImmediateFrame(first + (last - first) * share);
            rig.RunFor(0.5f);
            const float frame = LevelCamera().AnimationFrame();
            if (!point->Clickable(frame)) continue;
            const auto at = SlotOnScreen(*point);
            if (!at) continue;
            seen = true;
            expectChoicesWhole(*point, *at, fmt::format("at rail frame {}", frame));
        }
        EXPECT_TRUE(seen) << point->object().name() << " is off the screen all along its stretch of rail";
    }
}

INSTANTIATE_TEST_SUITE_P(Upright, PadsOfEveryLevel,
                         testing::Combine(testing::Values(1, 2, 3, 5, 7, 8, 11, Kz9Tower::Constants::ENDLESS_LEVEL),
                                          testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2400},
                                                          engine::Vec2{1080, 2640}, engine::Vec2{1536, 2048})),
                         [](const auto& info) {
                             const engine::Vec2 size = std::get<1>(info.param);
                             return fmt::format("Level{}On{}x{}", std::get<0>(info.param), size.x, size.y);
                         });

}  // namespace
}  // namespace Kz9Tower

namespace Kz9Tower {
namespace {

// The lesson's finger for a zoom stands at one place on the screen; wherever the child has turned the world, a tap
// there zooms in on the field.
TEST(TowerDefence, TheLessonsFingerForAZoomPointsAtTheFieldAtEveryTurnOfTheWorld) {
    rig::Rig rig = Upright();
    EnterLevelOne(rig);
    rig.RunFor(2.5f);
    SwipeUntilPast(rig, FirstTutorial::TUT_SWIPE, {-300, 0});
    rig.RunFor(1.5f);
    ASSERT_EQ(LevelTutorial().Index(), FirstTutorial::TUT_ZOOM_IN);
    const engine::Ref<Pavo::SAnimation> finger = LevelTutorial().ActiveStep()->Pointer();
    ASSERT_TRUE(finger);
    const engine::Vec2 at = rig.PositionOf(*finger->gameObject());
    // As a tap does: the zoom area under the finger zooms in when it lies within 70 degrees on the one side of the
    // camera's angle, or 30 on the other.
    for (float turn = 0; turn < 360; turn += 30) {
        LevelCamera().SetImmediateAngle(turn);
        rig.Step();
        const auto hit =
            engine::Physics::Raycast(LevelCamera().Component()->ScreenPointToRay(at), engine::Math::kInfinity,
                                     {.layers = engine::Layers::Bit(Constants::LAYER_ZOOM_SPHERE)});
        ASSERT_TRUE(hit) << "turned to " << turn;
        const engine::Ref<ZoomSphere> area = hit->object().GetComponent<ZoomSphere>();
        ASSERT_TRUE(area) << turn;
        const CircularFloat& angle = LevelCamera().CurrentAngle();
        EXPECT_TRUE(angle.IsAtMostDistance(area->Degrees(), CircularFloat::Side::LEFT, 70, true) ||
                    angle.IsAtMostDistance(area->Degrees(), CircularFloat::Side::RIGHT, 30, true))
            << turn;
    }
}

// The lesson's hands for a look round slide across the screen the way that they point, as the swipes they ask for do.
void ExpectSlidingTowards(rig::Rig& rig, const char* hand, float side) {
    constexpr float kSlide = 150;  ///< Pixels, at the least, over a pass of the clip.
    float least = engine::Math::kInfinity, most = -engine::Math::kInfinity;
    int towards = 0, away = 0;
    std::optional<float> last;
    for (int frame = 0; frame < 60; ++frame) {
        rig.Step();
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(hand));
        ASSERT_TRUE(area) << hand << " is not shown";
        const float x = area->center().x;
        least = std::min(least, x);
        most = std::max(most, x);
        if (last && (x - *last) * side > 0) ++towards;
        if (last && (x - *last) * side < 0) ++away;
        last = x;
    }
    EXPECT_GT(most - least, kSlide) << hand << " stays in its place";
    EXPECT_GT(towards, away) << hand << " slides against the way that it points";
}

TEST(TowerDefence, TheLessonsSwipingHandsSlideTheWayTheyPoint) {
    rig::Rig rig = Upright();
    EnterLevelOne(rig);
    rig.RunFor(2.5f);
    ExpectSlidingTowards(rig, "KINETRA_mcTutorialSwipeRight/art", 1);
    ASSERT_NO_FATAL_FAILURE(LookRoundAndZoomIn(rig));
    ExpectSlidingTowards(rig, "KINETRA_mcTutorialSwipeLeft/art", -1);
}

// The trees and the hill are flat pictures; wherever the world view stands round the field, each shows its face.
TEST(TowerDefence, TheSceneryShowsItsFaceAllRoundTheField) {
    constexpr float kLeastShare = 0.5f;  ///< Of its width to its height on the screen; edge-on, next to nothing.
    rig::Rig rig = Upright();
    LaunchPastTheLesson(rig);
    EnterLevelOne(rig, false);
    rig.RunFor(2);
    int seen = 0;
    for (float turn = 0; turn < 360; turn += 45) {
        LevelCamera().SetImmediateAngle(turn);
        rig.RunFor(0.1f);
        for (const char* name : {"Tree", "Hill"}) {
            for (const engine::Ref<engine::SceneObject>& holder : rig.FindAll(name)) {
                const engine::Ref<engine::Renderer> picture = holder->GetComponentInChildren<engine::Renderer>();
                ASSERT_TRUE(picture) << name;
                const std::optional<engine::Rect> area = rig::Sight::AreaOf(picture->object());
                if (!area || !area->Overlaps(engine::Rect::MinMax({}, engine::Screen::Size()))) continue;
                ++seen;
                EXPECT_GT(area->width, area->height * kLeastShare) << name << " edge-on, turned to " << turn;
            }
        }
    }
    EXPECT_GT(seen, 0) << "no scenery in sight";
}

class ChallengeOfEveryLevel : public testing::TestWithParam<int> {};

// A won level offers its challenges on the map, and the first plays by touches to its end: its bugs come on their own
// and, with no tower to stop them, take the sheep. A challenge without waves of its own sent no bug and no button, and
// never ended.
TEST_P(ChallengeOfEveryLevel, SendsItsBugsOnTheirOwnAndEnds) {
    const int level = GetParam();
    rig::Rig rig = Upright();
    LaunchWithLevelsWon(rig, level);
    Global::Current().level = level;  // The map opens on the area of the level played last.
    rig.Tap("mcGuiBtnResume");
    const std::string node = "Node" + std::to_string(level) + "/mcGuiBtn";
    TapOnceSettled(rig, node, 3);
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiScrollR");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiBtnPause", kPatience);
    EXPECT_EQ(Global::Current().level, level);
    EXPECT_EQ(Global::Current().challenge, 1);
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<LandEnemy>()); }, kPatience);
    rig.RunUntilShown("mcGuiBtnRetry", kPatience * 3);
    EXPECT_EQ(SaveManager::instance()->GetChallengeState(level, 0), ChallengeState::UNLOCKED);
}

INSTANTIATE_TEST_SUITE_P(Sampled, ChallengeOfEveryLevel, testing::Values(1, 2, 3, 5, 7, 8));

// Both challenges give the child a while to build before the bugs set out, as a level without a lesson does, and the
// next-wave button calls them at once. They came four seconds after Play, before the robot could stand a first tower,
// and the second challenge's three sheep were gone before a child had touched a pad.
TEST(TowerDefence, AChallengesBugsWaitForTheChildToBuild) {
    constexpr float kChildsWhile = 15;  ///< Seconds to look at the field and tap a pad or two.
    for (const int challenge : {1, 2}) {
        SCOPED_TRACE("challenge " + std::to_string(challenge));
        rig::Rig rig = Upright();
        LaunchWithLevelsWon(rig, 1);
        SaveManager::instance()->RegisterChallengeClear(1, 0);
        TapTheFirstLevel(rig);
        rig.RunUntilShown("mcGuiBtnPlay", kPatience);
        rig.RunFor(1);
        for (int card = 1; card <= challenge; ++card) {
            rig.Tap("mcGuiScrollR");
            rig.RunFor(1);
        }
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiBtnPause", kPatience);
        ASSERT_EQ(Global::Current().challenge, challenge);
        const std::string flock = rig.TextOf("mcGuiTxtSheepCounter");
        rig.RunFor(kChildsWhile);
        EXPECT_FALSE(engine::FindComponent<LandEnemy>()) << "bugs set out before the child had a while to build";
        EXPECT_EQ(rig.TextOf("mcGuiTxtSheepCounter"), flock);
        TapOnceSettled(rig, "mcGuiBtnAlert", 0);
        rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<LandEnemy>()); }, 10);
        EXPECT_TRUE(engine::FindComponent<LandEnemy>()) << "the next-wave button called no bugs";
    }
}

// The second challenge's card keeps the picture of its state while it waits: open, completed or locked. Played in a
// loop from its state's frame, it ran on through the pictures of the states after it, so that an open challenge
// blinked a tick and a padlock.
TEST(TowerDefence, TheSecondChallengesCardKeepsThePictureOfItsState) {
    const struct {
        int cleared;
        const char* state;
    } saves[] = {{0, "locked"}, {1, "open"}, {2, "completed"}};
    for (const auto& [cleared, state] : saves) {
        SCOPED_TRACE(state);
        rig::Rig rig = Upright();
        LaunchWithLevelsWon(rig, 1);
        for (int challenge = 0; challenge < cleared; ++challenge)
            SaveManager::instance()->RegisterChallengeClear(1, challenge);
        TapTheFirstLevel(rig);
        rig.RunUntilShown("mcGuiBtnPlay", kPatience);
        rig.RunFor(1);
        for (int card = 1; card <= 2; ++card) {
            rig.Tap("mcGuiScrollR");
            rig.RunFor(1);
        }
        const engine::Vec2 middle = rig.PositionOf("mcGuiBtnCh");
        const engine::Bitmap first = rig.Pixels();
        for (int look = 1; look <= 8; ++look) {
            rig.RunFor(0.1f);
            const engine::Bitmap now = rig.Pixels();
            int changed = 0;
            for (int x = static_cast<int>(middle.x) - 60; x < static_cast<int>(middle.x) + 60; ++x)
                for (int y = static_cast<int>(middle.y) - 60; y < static_cast<int>(middle.y) + 60; ++y) {
                    const engine::Color32 before = first.GetPixel(x, y), after = now.GetPixel(x, y);
                    changed += before.r != after.r || before.g != after.g || before.b != after.b;
                }
            EXPECT_EQ(changed, 0) << "the card's picture changed " << look * 100 << " ms on";
        }
    }
}

class LevelWithoutALesson : public testing::TestWithParam<int> {};

// The level that follows a won one opens from the map by touches; its bugs come on their own and, with no tower to
// stop them, take the sheep; the lost level's card plays it again. The map offered levels that the sample had no
// scene of, whose loading led back to the title.
TEST_P(LevelWithoutALesson, OpensFromTheMapAndIsLostWithoutTowersThenPlayedAgain) {
    const int level = GetParam();
    rig::Rig rig = Upright();
    EnterNewLevel(rig, level);
    CloseTheTowersCards(rig);
    EXPECT_EQ(Global::Current().level, level);
    EXPECT_TRUE(LevelTutorial().IsFinished());
    rig.RunUntil([] { return static_cast<bool>(engine::FindComponent<LandEnemy>()); }, kPatience);
    rig.RunUntilShown("mcGuiBtnRetry", kPatience * 3);
    EXPECT_FALSE(SaveManager::instance()->IsLevelClear(level));
    rig.RunFor(1);
    rig.Tap("mcGuiBtnRetry");
    SkipTheCardIntoTheLevel(rig);
    EXPECT_EQ(GameKZ9::instance()->world()->hpManager()->Hp(), Settings::data()->GetDataLevel(level)->startingHp.at(0))
        << "the flock of a fresh start";
}

INSTANTIATE_TEST_SUITE_P(Sampled, LevelWithoutALesson, testing::Values(4, 6, 9, 10));

}  // namespace
}  // namespace Kz9Tower
