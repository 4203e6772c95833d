#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/towerdefence/Register.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

/// What the play-throughs of the tower defence share: the upright rig, where things stand on the screen, and the
/// level's parts.
namespace Kz9Tower::play {

inline constexpr float kPatience = 60;

inline rig::Rig Upright() { return rig::Rig(Register, {.width = 720, .height = 1280}); }

/// The game is played upright: the host says so, as a phone held upright does.
inline void Launch(rig::Rig& rig, const std::string& query = "") {
    rig.host.landscape = false;
    rig.Launch("towerdefence", query);
}

/// A save whose levels up to `lastWon` are won and shown so; the next one is new.
inline void LaunchWithLevelsWon(rig::Rig& rig, int lastWon, const std::string& query = "") {
    Launch(rig, query);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    save.PassedTutorialLevel1();
    for (int level = 1; level <= lastWon; ++level) {
        save.RegisterLevelClear(level, 3);
        save.GetLevelData(level)->state = LevelState::UNLOCKED;
    }
    for (int level = 1; level <= SaveManager::NUM_LEVELS; ++level) save.GetLevelData(level)->SetNextState(std::nullopt);
    if (lastWon < SaveManager::NUM_LEVELS) save.GetLevelData(lastWon + 1)->state = LevelState::NEW_UNLOCK;
    save.GetEndlessData().SetNextState(std::nullopt);
    save.Save();
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
}

/// A touch on a part once it shows and has come to rest: its screen's entrance runs `settle` seconds, and a tap while
/// it still slides in lands where it no longer stands.
inline void TapOnceSettled(rig::Rig& rig, const std::string& part, float settle = 1) {
    rig.RunUntilShown(part, kPatience);
    rig.RunFor(settle);
    rig.Tap(part);
}

/// A key pressed and let go, as the developers' keys are.
inline void PressKey(rig::Rig& rig, engine::Key key) {
    engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
    rig.Step();
    engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
    rig.Step();
}

/// Where a build point lies on the screen, through the level's camera; `offset` is in the world.
inline engine::Vec2 OnScreen(const char* point, engine::Vec3 offset = {}) {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    for (const engine::Ref<TowerPoint>& tower : world->towerPoints()) {
        if (tower->object().name() != point) continue;
        const engine::Vec3 at =
            world->camera()->Component()->WorldToScreenPoint(tower->transform().position() + offset);
        return {at.x, at.y};
    }
    throw std::runtime_error("no build point " + std::string(point));
}

/// The tower on a build point, or none.
inline engine::Ref<BaseTower> TowerOn(const char* point) {
    for (const engine::Ref<TowerPoint>& tower : GameKZ9::instance()->world()->towerPoints())
        if (tower->object().name() == point) return tower->CurrentTower();
    return nullptr;
}

/// The level's camera.
inline CameraController& LevelCamera() { return *GameKZ9::instance()->world()->camera(); }

/// The level's lesson, or none.
inline Tutorial& LevelTutorial() { return *GameKZ9::instance()->tutorial(); }

/// From the title to the map by touches; a fresh save reads the story's opening on the way, whose book is closed.
inline void ToTheMap(rig::Rig& rig) {
    rig.Tap("mcGuiBtnResume");
    rig.RunUntil(
        [&] { return rig.IsShown("mcGuiBtnHelp") || rig.IsShown("KINETRA_mcGuiScreenCutscene/mcGuiBtnClose"); },
        kPatience);
    if (!rig.IsShown("KINETRA_mcGuiScreenCutscene/mcGuiBtnClose")) return;
    rig.RunFor(1);
    rig.Tap("KINETRA_mcGuiScreenCutscene/mcGuiBtnClose");
    rig.RunUntilShown("mcGuiBtnHelp", kPatience);
}

/// From the title to level 1 by touches: the map, then the level's button on it.
inline void TapTheFirstLevel(rig::Rig& rig) {
    ToTheMap(rig);
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiBtn");
}

/// From a level's card, once its button on the map is tapped, past the intro into the level.
inline void SkipTheCardIntoTheLevel(rig::Rig& rig) {
    TapOnceSettled(rig, "mcGuiBtnSkip");
    rig.RunUntilShown("mcGuiBtnPause", kPatience);
}

/// From the map into a level by touches: its button, once the map has settled, then past the card's intro.
inline void EnterLevelFromTheMap(rig::Rig& rig, int level) {
    const std::string button = "Node" + std::to_string(level) + "/mcGuiBtn";
    TapOnceSettled(rig, button, 3);
    SkipTheCardIntoTheLevel(rig);
}

/// Builds a bullet tower on each of the field's two pads by touches, once the choices of each stand whole and apart.
inline void BuildBulletTowersOnBothPads(rig::Rig& rig) {
    for (const char* point : {"Tower_A_167_459", "Tower_B_263_549"}) {
        rig.Tap(OnScreen(point));
        rig.RunUntilShown("towerBullet");
        rig.RunFor(0.3f);
        rig::ExpectWholeAndApart(rig, {"towerBullet", "towerBomb", "towerLaser"});
        rig.Tap("towerBullet");
        rig.Tap("towerBullet");
        rig.RunUntil([&] { return static_cast<bool>(TowerOn(point)); }, kPatience);
        rig.RunFor(1);
    }
}

/// Taps a build point's tower and a choice of its menu twice: the first shows, the second buys.
inline void BuyOnTower(rig::Rig& rig, const char* point, const char* choice) {
    rig.Tap(OnScreen(point, {1.8f, 0, -1.8f}));
    rig.RunUntilShown(choice, kPatience);
    rig.Tap(choice);
    rig.RunFor(0.3f);
    rig.Tap(choice);
}

/// The screen pixels that the shown parts of a control take together; of a label, the lines that it is set in.
inline engine::Rect InkOf(engine::SceneObject& control) {
    engine::Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    const std::function<void(engine::Transform&)> walk = [&](engine::Transform& node) {
        if (!rig::Sight::IsShown(node.object())) return;
        if (const engine::Rect area = rig::InkedArea(node.object()); area.width * area.height > 0) {
            low = engine::Min(low, area.min());
            high = engine::Max(high, area.max());
        }
        for (int child = 0; child < node.ChildCount(); ++child) walk(node.Child(child));
    };
    walk(control.transform());
    return low.x > high.x ? engine::Rect{} : engine::Rect::MinMax(low, high);
}

/// The level's counters and buttons, which stand over the field while it is played.
inline const std::vector<std::string> kHudControls = {"mcGuiTxtSheepCounter", "mcGuiTxtEnergyCounter",
                                                      "mcGuiTxtWavesCounter", "mcGuiBtnPause",
                                                      "mcGuiBtnZoom",         "mcGuiBtnAlert"};

/// How many of the screen's pixels change when `control` is hidden: those that it shows, dimmed or not.
inline int PixelsShownOf(rig::Rig& rig, engine::SceneObject& control) {
    const engine::Bitmap shown = rig.Pixels();
    control.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    control.SetActive(true);
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) changed += shown.GetPixel(x, y) != hidden.GetPixel(x, y);
    return changed;
}

/// None of the level's counters or buttons shows on the screen.
inline void ExpectNoHudShows(rig::Rig& rig, std::string_view screen) {
    for (const std::string& name : kHudControls)
        for (const engine::Ref<engine::SceneObject>& control : rig.FindAll(name))
            EXPECT_EQ(PixelsShownOf(rig, *control), 0) << name << " shows over " << screen;
}

/// Closes the card of a tower that a level brings over its paused start until the level is won, once its name, picture,
/// words and button are seen apart; answers its title.
inline std::string CloseTheTowersCard(rig::Rig& rig) {
    rig.RunUntilShown("mcGuiBtnOk", kPatience);
    rig.RunFor(1);
    const std::string parts[] = {"mcGuiTxtName", "mcGuiTowerImg", "mcGuiTxtDescription", "mcGuiBtnOk"};
    std::vector<engine::Rect> areas;
    for (const std::string& part : parts) {
        const engine::Rect area = InkOf(rig.Find("KINETRA_mcGuiPopupTutTower/" + part));
        EXPECT_GT(area.width * area.height, 0) << part << " is not shown";
        for (std::size_t other = 0; other < areas.size(); ++other)
            EXPECT_FALSE(area.Overlaps(areas[other]))
                << part << " overlaps " << parts[other] << ": rows " << area.y << " to " << area.yMax() << " and "
                << areas[other].y << " to " << areas[other].yMax();
        areas.push_back(area);
    }
    std::string title = rig.TextOf("KINETRA_mcGuiPopupTutTower/mcGuiTxtName");
    rig.Tap("mcGuiBtnOk");
    // The level's next card, if it has one, may come as this one goes.
    rig.RunUntil(
        [&] { return !rig.IsShown("mcGuiBtnOk") || rig.TextOf("KINETRA_mcGuiPopupTutTower/mcGuiTxtName") != title; },
        kPatience);
    return title;
}

/// Closes each card of a tower that a level brings at its start, one after another; answers their titles in order.
inline std::vector<std::string> CloseTheTowersCards(rig::Rig& rig) {
    constexpr float kNextCardWithin = 3;  ///< Seconds: the next card plays in as soon as one has closed.
    std::vector<std::string> titles;
    for (;;) {
        for (float t = 0; t < kNextCardWithin && !rig.IsShown("mcGuiBtnOk"); t += 0.1f) rig.RunFor(0.1f);
        if (!rig.IsShown("mcGuiBtnOk")) return titles;
        titles.push_back(CloseTheTowersCard(rig));
    }
}

/// From the title into a level by touches, from a save that has won every level before it; the level itself is new.
inline void EnterNewLevel(rig::Rig& rig, int level) {
    Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    save.PassedTutorialLevel1();
    for (int won = 1; won < level; ++won) {
        save.RegisterLevelClear(won, 3);
        save.GetLevelData(won)->state = LevelState::UNLOCKED;
    }
    for (int won = 1; won <= level; ++won) save.GetLevelData(won)->SetNextState(std::nullopt);
    save.GetLevelData(level)->state = LevelState::NEW_UNLOCK;
    save.GetEndlessData().SetNextState(std::nullopt);
    save.Save();
    rig.Relaunch();
    TapOnceSettled(rig, "mcGuiBtnResume");
    EnterLevelFromTheMap(rig, level);
}

}  // namespace Kz9Tower::play
