#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/core/Motion.h"
#include "games/towerdefence/gui/GuiMetamapInput.h"
#include "games/towerdefence/play/HpManager.h"
#include "games/towerdefence/tests/Play.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/ScreenSizes.h"

namespace Kz9Tower {
namespace {

using namespace play;

/// Also when it is inactive; `path` is from the map's canvas.
engine::SceneObject& MapObject(const std::string& path) {
    const engine::Ref<engine::SceneObject> canvas = engine::SceneObject::Find("MapCanvas");
    const engine::Ref<engine::SceneObject> found = canvas ? canvas->FindChild(path) : nullptr;
    if (!found) throw std::runtime_error("no " + path + " on the map");
    return *found;
}

float SnapX(int area) { return engine::SceneObject::Find("SnapPoints")->transform().Child(area).position().x; }
float FollowX() { return engine::SceneObject::Find("FollowObject")->transform().position().x; }
engine::Vec3 CameraAt() { return engine::SceneObject::Find("MapCamera")->transform().position(); }
/// Where the camera stands from the object that it follows.
engine::Vec3 CameraOffset() {
    return engine::SceneObject::Find("MapCamera")->GetComponent<engine::ParentConstraint>()->sources.at(0).offset;
}
int PathState(const std::string& branch) {
    return MapObject("Branches/" + branch).GetComponent<engine::Animator>()->GetInteger("state");
}
std::string LookOf(const std::string& node) { return MapObject("Nodes/" + node).transform().Child(1).object().name(); }

/// A drag of the finger up or down the middle of the screen, in pixels (up is positive), and the ease after it.
void DragMap(rig::Rig& rig, float pixels) {
    rig.Swipe(rig.ScreenPoint(0.5f, pixels > 0 ? 0.3f : 0.7f), {0, pixels}, 0.3f);
    rig.RunFor(1);
}

TEST(MapScroll, EasesFromTheOldSnapPointToTheNewWithACubicEaseOutAndIgnoresPointsThatAreNotThere) {
    rig::TestEngine test{Register};
    engine::SceneObject& follow = engine::SceneObject::Create("FollowObject");
    std::vector<engine::Ref<engine::SceneObject>> snaps;
    for (const float x : {0.f, 10.f, 30.f}) {
        snaps.push_back(engine::SceneObject::Create("Snap"));
        snaps.back()->transform().SetPosition({x, 0, 0});
    }
    engine::Owned<GuiMetamapInput> scroll = engine::MakeOwned<GuiMetamapInput>(follow, snaps);
    std::vector<int> heard;
    scroll->OnChangeIndex.Add(engine::Callback<int>::Unowned([&](int index) { heard.push_back(index); }));
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scroll->Update(0.05f);
    };
    scroll->SetIndex(1);
    run(0.05f);
    EXPECT_EQ(follow.transform().position().x, 10);
    scroll->NextItem(1);
    EXPECT_EQ(scroll->State(), GuiMetamapInput::SliderState::SNAP);
    // Each update places the follow object where the update before left the ease, then moves the ease on.
    constexpr float kStep = 0.05f;
    const struct {
        int updates;
        float x;
    } cases[] = {{1, 10}, {9, 30 - 20 * (1 - Easings::CubicEaseOut(8 * kStep / 0.85f))}, {19, 30}};
    int done = 0;
    for (const auto& [updates, x] : cases) {
        for (; done < updates; ++done) scroll->Update(kStep);
        EXPECT_NEAR(follow.transform().position().x, x, 1e-3f) << updates;
    }
    EXPECT_TRUE(scroll->IsSnapped());
    scroll->NextItem(1);
    scroll->ToItem(-1);
    EXPECT_TRUE(scroll->IsSnapped()) << "no point there";
    scroll->ToItem(0);
    run(0.9f);
    EXPECT_EQ(follow.transform().position().x, 0);
    EXPECT_THAT(heard, testing::ElementsAre(1, 2, 0));
}

/// How well a line of text stands out where it is drawn: the contrast ratio of its lightest or darkest pixel, whichever
/// is farther, to the middle of the pixels round it, most of which are its backing.
float ContrastOfText(rig::Rig& rig, const char* text) {
    const std::function<engine::Ref<engine::SceneObject>(engine::SceneObject&)> label =
        [&](engine::SceneObject& object) -> engine::Ref<engine::SceneObject> {
        if (object.GetComponent<engine::Text>()) return object;
        for (int child = 0; child < object.transform().ChildCount(); ++child)
            if (const engine::Ref<engine::SceneObject> found = label(object.transform().Child(child).object()))
                return found;
        return nullptr;
    };
    const engine::Ref<engine::SceneObject> lines = label(rig.Find(text));
    if (!lines) return 0;
    const engine::Rect area = rig::InkedArea(*lines);
    if (area.width <= 0) return 0;
    const engine::Bitmap screen = rig.Pixels();
    const auto linear = [](std::uint8_t channel) {
        const float c = static_cast<float>(channel) / 255;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    std::vector<float> lights;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            lights.push_back(0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b));
        }
    std::ranges::sort(lights);
    const float backing = lights[lights.size() / 2] + 0.05f;
    return std::max((lights.back() + 0.05f) / backing, backing / (lights.front() + 0.05f));
}

/// The screen pixels lit gold in the stars under a level's number on the map.
int GoldenPixels(rig::Rig& rig, int level) {
    const engine::Rect stars = InkOf(rig.Find("Node" + std::to_string(level) + "/mcGuiStars"));
    const engine::Bitmap screen = rig.Pixels();
    int golden = 0;
    for (int x = static_cast<int>(stars.x); x < stars.xMax(); ++x)
        for (int y = static_cast<int>(stars.y); y < stars.yMax(); ++y) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            golden += pixel.r > 200 && pixel.g > 150 && pixel.b < 110;
        }
    return golden;
}

// The map's title row, white words over the pale sky at the top, was hard to read at every shape.
TEST(Map, TheAreasTitleAndItsStarsReadClearlyOverTheSky) {
    for (const engine::Vec2 size : {engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}})
        for (const int won : {0, 4}) {
            rig::Rig rig{Register, rig::ScreenOf(size)};
            LaunchWithLevelsWon(rig, won);
            ToTheMap(rig);
            rig.RunUntilShown("mcGuiBtnBack", kPatience);
            rig.RunFor(1);
            rig.Screenshot(fmt::format("towerdefence-map-title-{}x{}-{}", size.x, size.y, won));
            constexpr float kReadable = 3;
            for (const char* text :
                 {"KINETRA_mcGuiHudMetamap/mcGuiTxtTitle", "KINETRA_mcGuiHudMetamap/mcGuiTxtCounter"})
                EXPECT_GT(ContrastOfText(rig, text), kReadable)
                    << text << " at " << size.x << "x" << size.y << " with " << won << " levels won";
        }
}

TEST(Map, OpensWithAFlyInToTheNewestLevelsAreaAndADragScrollsOnlyToTheAreasThatAreOpen) {
    rig::Rig rig = Upright();
    LaunchWithLevelsWon(rig, 4);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntil(
        [] {
            const engine::Ref<engine::SceneObject> flyIn = engine::SceneObject::Find("Timeline");
            return flyIn && flyIn->GetComponent<engine::TimelinePlayer>()->IsPlaying();
        },
        kPatience);
    rig.RunFor(0.3f);
    // On its way in along the dolly: from below the area, and farther away than it will stand.
    EXPECT_LT(CameraAt().x, SnapX(1) - 4);
    EXPECT_LT(CameraAt().z, CameraOffset().z - 4);
    rig.Screenshot("towerdefence-map-fly-in");
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.Screenshot("towerdefence-map-hills");
    EXPECT_EQ(FollowX(), SnapX(1));
    EXPECT_NEAR(engine::Distance(CameraAt(), engine::Vec3{SnapX(1), 0, 0} + CameraOffset()), 0, 1e-3f)
        << "it follows the object";
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "The hills");

    // A finger drawn down brings the area above; the endless area is not there yet, so the map goes no farther.
    const struct {
        float drag;
        const char* title;
        int area;
    } drags[] = {{-500, "The mountain", 2}, {-500, "The mountain", 2}, {80, "The mountain", 2},
                 {500, "The hills", 1},     {500, "The meadow", 0},    {500, "The meadow", 0}};
    for (const auto& [drag, title, area] : drags) {
        DragMap(rig, drag);
        EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), title) << drag;
        EXPECT_EQ(FollowX(), SnapX(area)) << drag;
        if (area == 2 && drag < 0) rig.Screenshot("towerdefence-map-mountain");
        if (area == 0) rig.Screenshot("towerdefence-map-meadow");
    }
    // Each won level shows its stars under its number, in gold; a new one shows only its number.
    EXPECT_TRUE(rig.IsShown("Node2/mcGuiStars"));
    const engine::Rect stars = rig::InkedArea(rig.Find("Node2/mcGuiStars"));
    EXPECT_GT(GoldenPixels(rig, 2), 0.25f * stars.width * stars.height) << "three lit stars";
    DragMap(rig, -500);
    EXPECT_FALSE(rig.IsShown("Node5/mcGuiStars"));
    rig.Tap("Node5/mcGuiBtn");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    EXPECT_EQ(Global::Current().level, 5);
}

TEST(Map, KeepsUnderTheFingerThatDragsIt) {
    // The phone and the tablet, whose canvases are grown from the design's by 1.5 and 1.6.
    for (const engine::Vec2 size : {engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        rig::Rig rig{Register, rig::ScreenOf(size)};
        LaunchWithLevelsWon(rig, 4);
        rig.Tap("mcGuiBtnResume");
        rig.RunUntilShown("mcGuiBtnBack", kPatience);
        // Past the distance at which a drag starts, then a slow way down with the finger held.
        const engine::Vec2 start = rig.ScreenPoint(0.5f, 0.3f);
        rig.Press(start);
        rig.MoveTo(start + engine::Vec2{0, 60}, 0.2f);
        const float before = rig.PositionOf("Node5/mcGuiBtn").y;
        const float finger = 0.2f * size.y;
        rig.MoveTo(start + engine::Vec2{0, 60 + finger}, 0.6f);
        const float moved = rig.PositionOf("Node5/mcGuiBtn").y - before;
        rig.Release();
        EXPECT_NEAR(moved, finger, 0.05f * finger) << "the finger moved " << finger << " pixels, the map " << moved;
    }
}

TEST(Map, TheFirstWinOfAnAreasLastLevelLightsThePathOnAndTheMapScrollsThereBeforeTheRobotWalks) {
    rig::Rig rig = Upright();
    LaunchWithLevelsWon(rig, 3);
    SaveManager& save = *SaveManager::instance();
    save.RegisterLevelClear(4, 3);
    Global::Current().level = 4;  // As the level's end leaves it.
    rig.Tap("mcGuiBtnResume");
    rig.RunUntil([] { return static_cast<bool>(engine::SceneObject::Find("MapCamera")); }, kPatience);
    rig.RunUntil([] { return FollowX() > 0; }, kPatience);
    EXPECT_EQ(PathState("zone1"), 1) << "the path is lit before the map moves";
    EXPECT_EQ(LookOf("Node4"), "metamap1ON(Clone)");
    EXPECT_EQ(LookOf("Node5"), "Look") << "the next level turns new only in the new area";
    EXPECT_EQ(engine::SceneObject::Find("GorvikMetamap")->GetComponent<GorvikMetamap>()->Index(), 3);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "The hills");
    EXPECT_EQ(FollowX(), SnapX(1));
    EXPECT_EQ(LookOf("Node5"), "metamapInfected(Clone)");
    EXPECT_EQ(PathState("lvl05"), 1);
    EXPECT_EQ(PathState("lvl06"), 0);
    rig.RunFor(0.5f);  // The map takes taps before the robot has arrived.
    EXPECT_EQ(engine::SceneObject::Find("GorvikMetamap")->GetComponent<GorvikMetamap>()->Index(), 4);
    rig.Screenshot("towerdefence-map-new-area");

    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetLevelData(4)->state, LevelState::UNLOCKED) << "saved at the end";
    EXPECT_EQ(SaveManager::instance()->GetLevelData(5)->state, LevelState::NEW_UNLOCK);
}

TEST(Map, TheBossesGlitchHangsOverLevelTwelveWhileItIsNewAndIsGoneOnceItIsWon) {
    const struct {
        int lastWon;
        bool glitches;
    } saves[] = {{11, true}, {12, false}};
    for (const auto& [lastWon, glitches] : saves) {
        rig::Rig rig = Upright();
        LaunchWithLevelsWon(rig, lastWon);
        ToTheMap(rig);
        EXPECT_EQ(MapObject("aniFxGlitchQMV").activeSelf(), glitches) << lastWon;
        EXPECT_EQ(MapObject("aniFxGlitch").activeSelf(), glitches) << lastWon;
        EXPECT_EQ(rig.TextOf("mcGuiTxtTitle"), "The mountain");
        if (glitches) rig.Screenshot("towerdefence-map-boss");
    }
}

TEST(Map, ItsResetButtonAsksFirstAndThenStartsTheSaveAgain) {
    rig::Rig rig = Upright();
    LaunchWithLevelsWon(rig, 4);
    ToTheMap(rig);
    rig.RunFor(1);
    rig.Tap("mcGuiBtnReset");
    TapOnceSettled(rig, "KINETRA_mcGuiPopupReset/mcGuiBtnNo");
    rig.RunUntilHidden("KINETRA_mcGuiPopupReset/mcGuiBtnNo", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetTotalStars(), 12);
    rig.Tap("mcGuiBtnReset");
    TapOnceSettled(rig, "KINETRA_mcGuiPopupReset/mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetTotalStars(), 0);
    EXPECT_EQ(SaveManager::instance()->GetLevelData(1)->state, LevelState::LOCKED);
}

// A level won with three stars and replayed to two shows two on the map: it gives the last clear's stars, not the best.
TEST(Map, AReplayThatWinsFewerStarsShowsThemOnTheMap) {
    rig::Rig rig = Upright();
    LaunchWithLevelsWon(rig, 2, "?debug_enable");
    ToTheMap(rig);
    // A won level's button opens its challenges' card, whose Play replays the level itself.
    TapOnceSettled(rig, "Node1/mcGuiBtn", 3);
    TapOnceSettled(rig, "KINETRA_mcGuiScreenChallenge/mcGuiBtnPlay");
    SkipTheCardIntoTheLevel(rig);
    GameKZ9::instance()->world()->hpManager()->SetHp(7);
    PressKey(rig, engine::Key::W);  // Wins the level.
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(3);  // The count and its stars come to rest.
    ASSERT_EQ(SaveManager::instance()->GetLevelData(1)->numStars, 2);
    rig.Tap("mcGuiBtnResume");
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunUntilShown("Node1/mcGuiStars", kPatience);
    rig.RunFor(3);
    rig.Screenshot("towerdefence-map-after-a-lower-replay");
    const int replayed = GoldenPixels(rig, 1), full = GoldenPixels(rig, 2);
    EXPECT_LT(replayed, 0.85f * full) << "level 1 replayed to two stars shows " << replayed
                                      << " gold pixels, level 2 with three " << full;
    EXPECT_GT(replayed, 0.4f * full) << "level 1 shows " << replayed << " gold pixels, level 2 " << full;
}

}  // namespace
}  // namespace Kz9Tower
