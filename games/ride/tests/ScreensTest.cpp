/*
 * Runs the game's screens against a small hand-built scene: the off-screen arrow, the menu, the
 * pause panel, the reset button, the play controller's cameras and time away, and the tutorials.
 * The fixture supplies one GameManager, which carries the content, the chosen vehicle and the
 * player's record that these screens share. Tests call the handlers a button or the platform would
 * call, then let the engine run with Step, RunFor or RunUntil where the effect comes later.
 * Controllers whose fields must be filled first are added to an inactive object, which is then
 * switched on.
 */
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/play/PlayController.h"
#include "games/ride/ui/Hud.h"
#include "games/ride/ui/Menus.h"
#include "games/ride/ui/Tutorials.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "platform/core/Screen.h"
#include "platform/devices/Register.h"
#include "platform/render/Register.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class Screens : public testing::Test, public rig::TestEngine {
protected:
    Screens() : TestEngine({RegisterAudio, RegisterDevices, RegisterRender, RegisterUi, Register}) {
        SceneObject& managerObject = SceneObject::Create("Game Manager");
        managerObject.AddComponent<PlayerProgress>();
        manager = managerObject.AddComponent<GameManager>();
    }

    Ref<GameManager> manager;
};

TEST_F(Screens, TheArrowSitsAtTheEdgeTowardsAVehicleOutOfSightAndGoesWhenItIsBack) {
    PlayController& play = SceneObject::Create("Play").AddComponent<PlayController>();
    play.currentCamera = SceneObject::Create("Camera").AddComponent<Camera>();
    SceneObject& car = SceneObject::Create("Car");
    // At 100 to the side and only 10 ahead, the car is far outside the view, while the later
    // position straight ahead at the same depth is inside it.
    car.transform().SetPosition({100, 0, 10});  // far to the right, at the camera's height
    SceneObject& arrowObject = SceneObject::Create("Arrow");
    CanvasGroup& group = arrowObject.AddComponent<CanvasGroup>();
    OffScreenDirectionIndicator& arrow = arrowObject.AddComponent<OffScreenDirectionIndicator>();
    arrow.Init(car);
    EXPECT_TRUE(log.Has("OffScreenDirectionIndicator Inited: Car"));
    Step();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(arrow.pulseStarted);
    // The arrow is held at the right edge, and at half the height because the car is level with
    // the camera. The tolerance of half a pixel allows for float rounding in the projection.
    EXPECT_NEAR(arrow.transform().position().x, static_cast<float>(Screen::Width()), 0.5f);
    EXPECT_NEAR(arrow.transform().position().y, static_cast<float>(Screen::Height()) / 2, 0.5f);

    car.transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(arrow.pulseStarted);
}

TEST_F(Screens, TheMenuPagesWithinItsVehiclesAndShowsTheLastOneAgainAfterTheWorlds) {
    manager->contentData = MakeAsset<ContentData>();
    // Three vehicles against four worlds is deliberate: the last world has index 3, which no
    // vehicle has, so an index carried over from one list to the other would show up.
    for (const char* name : {"Box Car", "Bus", "Train"}) {
        VehicleData& vehicle = MakeAsset<VehicleData>();
        vehicle.name = name;
        manager->contentData->vehicleData.emplace_back(vehicle);
    }
    for (const char* name : {"Meadow", "Beach", "Moon", "Town"}) {
        WorldData& world = MakeAsset<WorldData>();
        world.name = name;
        manager->contentData->worldData.emplace_back(world);
    }
    SceneObject& menuObject = SceneObject::Create("Menu");
    menuObject.SetActive(false);
    MenuNavigation& menu = menuObject.AddComponent<MenuNavigation>();
    menu.menuController = menuObject.AddComponent<MenuController>();
    menu.nameLabel = SceneObject::Create("Name").AddComponent<Text>();
    menu.leftNavBtn = SceneObject::Create("Nav_Left").AddComponent<Button>();
    menu.rightNavBtn = SceneObject::Create("Nav_Right").AddComponent<Button>();
    menuObject.SetActive(true);
    EXPECT_EQ(menu.nameLabel->text, "Box Car");
    EXPECT_FALSE(menu.leftNavBtn->interactable());

    // Navigate is told the direction by the button it receives. The three presses go from index 0
    // to 1, 2 and then stay at 2.
    for (int press = 0; press < 3; ++press) menu.Navigate(*menu.rightNavBtn);
    EXPECT_EQ(menu.currentIndex, 2) << "the last press keeps the last vehicle";
    EXPECT_EQ(menu.nameLabel->text, "Train");
    EXPECT_FALSE(menu.rightNavBtn->interactable());

    // One step left from index 2 gives index 1, the bus. Select stores it in the manager and turns
    // the same menu over to the worlds, which is why the name label now shows a world.
    menu.Navigate(*menu.leftNavBtn);
    menu.Select();  // the bus
    EXPECT_EQ(manager->currentVehicle->name, "Bus");
    EXPECT_EQ(menu.nameLabel->text, "Meadow") << "the world panel opens on the first world";
    for (int press = 0; press < 3; ++press) menu.Navigate(*menu.rightNavBtn);
    EXPECT_EQ(menu.nameLabel->text, "Town");
    EXPECT_FALSE(menu.rightNavBtn->interactable());

    // Going back restores the bus, and selecting it again opens the worlds on Town, so each list
    // keeps its own place between visits. The very first visit had no such place and opened on
    // Meadow.
    menu.StartVehicleSelect();
    EXPECT_EQ(menu.nameLabel->text, "Bus");
    menu.Select();
    EXPECT_EQ(menu.nameLabel->text, "Town") << "the world browsed last";
}

TEST_F(Screens, ThePauseMuteIsRememberedAndTheTenthTapWipesTheProgress) {
    // Each call makes a separate panel with its own pair of sprites, so a second panel can learn
    // of the mute from the player's record alone and not from the first panel.
    const auto pause = [] {
        SceneObject& object = SceneObject::Create("Pause");
        object.SetActive(false);
        PauseController& controller = object.AddComponent<PauseController>();
        controller.unmutedSpr = MakeAsset<Sprite>();
        controller.mutedSpr = MakeAsset<Sprite>();
        controller.muteBtn = SceneObject::Create("Mute").AddComponent<Image>();
        object.SetActive(true);
        return Ref<PauseController>(controller);
    };
    const Ref<PauseController> first = pause();
    EXPECT_EQ(first->muteBtn->sprite, first->unmutedSpr);
    first->Mute();
    // The volume is read after 0.6 seconds because the mute need not be complete when Mute
    // returns.
    RunFor(0.6f);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_THAT(StoredSettings::GetString(PlayerProgress::kDefaultKey), testing::HasSubstr(R"("isMuted":true)"));
    first->Back();
    const Ref<PauseController> again = pause();
    EXPECT_EQ(again->muteBtn->sprite, again->mutedSpr);

    // The scene has to be known before the tenth tap, which leads to it. Its single named object
    // exists nowhere else, so finding it proves that the scene was loaded.
    Scenes::AddBuiltIn({"Scenes/Home", Json::Parse(R"({"objects":[{"name":"Home Screen"}]})")});
    PlayerProgressResetButton& reset = SceneObject::Create("Reset").AddComponent<PlayerProgressResetButton>();
    // Nine taps must leave the record alone. It exists because the mute above saved it, so the
    // checks on both sides of the tenth tap mean something.
    for (int tap = 0; tap < 9; ++tap) reset.Tap();
    EXPECT_TRUE(StoredSettings::Has(PlayerProgress::kDefaultKey));
    reset.Tap();
    EXPECT_FALSE(StoredSettings::Has(PlayerProgress::kDefaultKey));
    RunUntil([] { return static_cast<bool>(SceneObject::Find("Home Screen")); });
}

TEST_F(Screens, OnlyALongerTimeAwayThanAllowedSendsAnArPlayerHome) {
    Scenes::AddBuiltIn({"Scenes/Home", Json::Parse(R"({"objects":[{"name":"Home Screen"}]})")});
    PlayController& play = SceneObject::Create("Play").AddComponent<PlayController>();
    // The time-away checks begin after the AR support check has reported, since that result
    // arrives some frames after the component is made.
    RunUntil([&] { return log.Has("AR is supported!"); });
    // Leaves and returns as the platform would, with the given time passing between, then runs one
    // more step so that the return can take effect.
    const auto away = [&](float seconds) {
        play.ExitApplication();
        RunFor(seconds);
        play.EnterApplication();
        Step();
    };
    // The order of the three absences matters, as the log keeps its lines: those that must not
    // send the player home come before the one that does. 5 seconds are ignored while
    // allowAppReset is off; with it on, 3.9 is still tolerated and 4.2 is too long.
    away(5);
    EXPECT_FALSE(log.Has("Too much time")) << "not allowed in this scene";
    play.allowAppReset = true;
    away(3.9f);
    EXPECT_FALSE(log.Has("Too much time"));
    away(4.2f);
    RunUntil([] { return static_cast<bool>(SceneObject::Find("Home Screen")); });
    EXPECT_TRUE(log.Has("Too much time spent outside of the app!! Resetting back to Home scene."));
}

TEST_F(Screens, TwoCameraSwapsComeBackToTheGodViewTellingEachChangeOnce) {
    // Set before the PlayController is made, so that it starts out without AR.
    manager->preferNoCamera = true;
    PlayController& play = SceneObject::Create("Play").AddComponent<PlayController>();
    play.exploreCamera = SceneObject::Create("Explore").AddComponent<Camera>();
    play.noARCamera = SceneObject::Create("God View").AddComponent<Camera>();
    // The starting mode is set before the listener is attached, so the list holds nothing but the
    // two swaps.
    play.SetCamera(CameraMode::GodView, false);
    std::vector<CameraMode> told;
    play.OnCameraModeChange.Add(play, [&](CameraMode mode) { told.push_back(mode); });
    play.SwapCamera();
    // Editing goes with the god view: it is off while exploring and on again after the second
    // swap. The camera left behind is disabled each time, so the two never render together.
    EXPECT_EQ(play.currentEditMode, EditMode::Off);
    EXPECT_EQ(play.currentCamera, play.exploreCamera);
    EXPECT_FALSE(play.noARCamera->enabled());
    play.SwapCamera();
    EXPECT_EQ(play.currentEditMode, EditMode::On);
    EXPECT_EQ(play.currentCamera, play.noARCamera);
    EXPECT_FALSE(play.exploreCamera->enabled());
    EXPECT_THAT(told, testing::ElementsAre(CameraMode::Explore, CameraMode::GodView));
}

// The page counts come from the scene: one set past the last page ends the tutorial there.
TEST_F(Screens, TutorialsEndOnTheirLastPageWhateverCountTheSceneSets) {
    const auto page = [] { return Ref<TutorialUI>(SceneObject::Create("Page").AddComponent<TutorialUI>()); };
    // Taps the current page until the tutorial destroys itself and its Ref turns false, and
    // returns the number of taps. The limit of 10 makes a tutorial that never ends fail the
    // comparison instead of hanging the test.
    const auto tapUntilGone = [this](const Ref<Component>& tutorial) {
        int taps = 0;
        while (tutorial && taps < 10) {
            // The page is looked up afresh for each tap because it changes as the tutorial
            // advances. The pages are created as separate objects, so the search relies on the
            // controller having put one beneath its own.
            tutorial->object().GetComponentInChildren<TutorialUI>()->OnTapped.Raise();
            ++taps;
            Step();
        }
        return taps;
    };
    // totalCount is the index of the last page, counted from 0: 3 fits the four pages, and 9
    // points past them. Both must end after four taps.
    for (const int count : {3, 9}) {
        // Cleared in each round, since the round before has set it and would hide a tutorial that
        // fails to record its end.
        manager->playerProgress->data.cookies.uiTutorialShown = false;
        TutorialUIController& tutorial = SceneObject::Create("Driving").AddComponent<TutorialUIController>();
        tutorial.joyStick = page(), tutorial.tray = page(), tutorial.changeView = page(), tutorial.centerCar = page();
        tutorial.totalCount = count;
        tutorial.Show();
        EXPECT_EQ(tapUntilGone(Ref<Component>(tutorial)), 4) << count;
        EXPECT_TRUE(manager->playerProgress->data.cookies.uiTutorialShown) << count;
    }
    // The same rule with two pages: 1 is the last index, 5 lies beyond it, and both take two taps.
    for (const int count : {1, 5}) {
        manager->playerProgress->data.cookies.trayTutorialShown = false;
        TutorialTrayController& tutorial = SceneObject::Create("Tray").AddComponent<TutorialTrayController>();
        tutorial.trayItems = page(), tutorial.panWorld = page();
        tutorial.totalCount = count;
        tutorial.Show();
        EXPECT_EQ(tapUntilGone(Ref<Component>(tutorial)), 2) << count;
        EXPECT_TRUE(manager->playerProgress->data.cookies.trayTutorialShown) << count;
    }
}

}  // namespace
}  // namespace QBTrundleLine
