/*
 * Drives the pause panel, the help pages, the guardian overlay and the pointer arrow against a
 * running GameManager. The pause panel and the guardian both write GameManager's isPaused, so
 * their tests also check who wins and when. The mute shows in the master volume as well as in the
 * progress cookies. Start has to set up the manager objects before a panel is made, and frames
 * have to be stepped before fades, slides and zone changes take effect.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "games/portals/Register.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/help/Help.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "platform/render/Register.h"
#include "platform/storage/StoredSettings.h"
#include "platform/tween/Register.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

class Panels : public testing::Test, public rig::TestEngine {
protected:
    Panels() : TestEngine({RegisterAudio, RegisterRender, RegisterTween, RegisterUi, Register}) { Start(); }

    // Run by the constructor and again after Restart, when the managers have to be made anew. The
    // identifier is the same both times, so the second start finds what the first one stored. The
    // two steps let the new components start.
    void Start() {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Panels";
        managerObject.AddComponent<GameManager>();
        SceneObject::Create("AudioManager").AddComponent<AudioManager>();
        Step(2);
    }
    PauseController& Pause() {
        SceneObject& panel = SceneObject::Create("PauseModal");
        // The callback fills in the panel and its button as the component is added, before the
        // steps below let it run.
        PauseController& pause = panel.AddComponent<PauseController>([&](PauseController& made) {
            made.pauseModal = panel;
            made.pauseBtn = SceneObject::Create("PauseBtn").AddComponent<Button>();
        });
        Step(2);
        return pause;
    }
};

TEST_F(Panels, TheMuteOfThePausePanelOutlastsARestart) {
    PauseController& pause = Pause();
    // Outlasts the fade-in, so that the toggle starts from full volume.
    RunFor(1.2f);
    EXPECT_GE(Audio::Volume(), 1) << "the panel fades in from silence at its start";
    pause.ToggleMuteBtn();
    RunFor(1.2f);
    EXPECT_EQ(Audio::Volume(), 0);
    EXPECT_TRUE(Progress().cookies.isMuted);

    Restart();
    Start();
    // Only Start's two steps have run and no pause panel has been made again, so this silence
    // cannot come from a panel's fade.
    EXPECT_EQ(Audio::Volume(), 0) << "the game manager reads the stored mute";
}

TEST_F(Panels, PausingHoldsTheGameAndResumingFreesItBeforeTheSlideEnds) {
    PauseController& pause = Pause();
    pause.Pause();
    EXPECT_TRUE(GameManager::Instance()->isPaused);
    EXPECT_FALSE(pause.pauseBtn->interactable());
    RunFor(0.6f);
    pause.Resume();
    // The flag clears within the call itself, while the button waits for the slide, which ends
    // within 0.6 seconds.
    EXPECT_FALSE(GameManager::Instance()->isPaused);
    EXPECT_FALSE(pause.pauseBtn->interactable()) << "until the panel has slid back";
    RunFor(0.6f);
    EXPECT_TRUE(pause.pauseBtn->interactable());
}

TEST_F(Panels, HelpPagesStopAtTheirEnds) {
    SceneObject& help = SceneObject::Create("Help");
    std::vector<Ref<SceneObject>> pages;
    for (const char* name : {"One", "Two"}) {
        SceneObject& page = help.AddChild(name);
        page.AddComponent<CanvasGroup>();
        pages.emplace_back(page);
    }
    HelpNavigation& navigation = help.AddComponent<HelpNavigation>([&](HelpNavigation& made) {
        made.helpImageGOLst = pages;
        made.leftNavBtn = help.AddChild("Left").AddComponent<Button>();
        made.rightNavBtn = help.AddChild("Right").AddComponent<Button>();
    });
    // Starts on page 0, where there is nothing to the left, so only the right button can be
    // pressed.
    navigation.InitHelpNav();
    EXPECT_FALSE(navigation.leftNavBtn->interactable());
    EXPECT_TRUE(navigation.rightNavBtn->interactable());
    // Each row holds a direction, then the page and the button states expected after it. With two
    // pages, 1 leads from 0 to 1 and a second 1 stays there; -1 leads back to 0 and a second -1
    // stays there. From page 0, 7 would pass the end and changes nothing: it is not cut down to
    // the last page.
    const struct {
        int direction;
        int page;
        bool left, right;
    } steps[] = {
        {1, 1, true, false}, {1, 1, true, false}, {-1, 0, false, true}, {-1, 0, false, true}, {7, 0, false, true}};
    for (const auto [direction, page, left, right] : steps) {
        navigation.Nav(direction);
        // Lets the change of pages finish, so that the alpha below can be compared with exactly 1.
        RunFor(0.6f);
        EXPECT_EQ(navigation.index, page) << direction;
        EXPECT_EQ(navigation.leftNavBtn->interactable(), left);
        EXPECT_EQ(navigation.rightNavBtn->interactable(), right);
        EXPECT_EQ(pages[page]->RequireComponent<CanvasGroup>().alpha, 1) << "the page shown stays shown";
    }
}

TEST_F(Panels, TheGuardHoldsTheGameWhileThePlayerIsOutsideEveryZone) {
    SceneObject& overlay = SceneObject::Create("Guardian");
    CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
    Guardian& guard = overlay.AddComponent<Guardian>([&](Guardian& made) {
        made.guardianGO = overlay;
        // Starts the guard outside the zones, so that the first step already pauses the game.
        made.inDeadZone = true;
    });
    Step(1);
    EXPECT_TRUE(GameManager::Instance()->isPaused) << "no zone entered yet";
    RunFor(0.3f);
    EXPECT_EQ(group.alpha, 1);

    guard.IncrementZones("Zone_1");
    guard.IncrementZones("Zone_2");
    // Entering the current zone again does not count: three calls leave zones at 2.
    guard.IncrementZones("Zone_2");
    EXPECT_EQ(guard.zones, 2);
    EXPECT_EQ(guard.currentZone, "Zone_2");
    Step(1);
    EXPECT_FALSE(GameManager::Instance()->isPaused);
    RunFor(0.3f);
    EXPECT_EQ(group.alpha, 0);

    guard.DecrementZones();
    Step(1);
    // Leaving lowers the count but keeps the name of the zone entered last.
    EXPECT_EQ(guard.currentZone, "Zone_2");
    EXPECT_FALSE(GameManager::Instance()->isPaused) << "still in one zone";
    guard.DecrementZones();
    // One exit more than there were entries: the count goes from 1 to 0 and stays there. At -1,
    // the next entry would bring it only to 0, as if the player were still outside.
    guard.DecrementZones();
    EXPECT_EQ(guard.zones, 0);
    Step(1);
    EXPECT_TRUE(GameManager::Instance()->isPaused);

    // The pause panel writes the same flag: resuming outside every zone frees the game, and the guard holds it
    // again only after a zone has been entered and left.
    PauseController& pause = Pause();
    pause.Resume();
    RunFor(0.6f);
    EXPECT_FALSE(GameManager::Instance()->isPaused);
    guard.IncrementZones("Zone_1");
    // Lets the guard see the player inside before the exit that follows, since it takes both to
    // make it pause again.
    Step(1);
    guard.DecrementZones();
    Step(1);
    EXPECT_TRUE(GameManager::Instance()->isPaused);
}

TEST_F(Panels, TheFourthEditionsGuardHoldsTheGameOnlyOnceAZoneHasBeenLeft) {
    // Has to be set before the guard first runs: the edition's name is what sets this case apart
    // from the previous test, where the same starting state paused the game in one step.
    GameManager::Instance()->editionName = "Portals_Jinglebarn";
    SceneObject& overlay = SceneObject::Create("Guardian");
    CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
    group.alpha = 0.4f;  // the overlay's look as the scene sets it
    Guardian& guard = overlay.AddComponent<Guardian>([&](Guardian& made) {
        made.guardianGO = overlay;
        made.inDeadZone = true;
    });
    RunFor(0.3f);
    EXPECT_FALSE(GameManager::Instance()->isPaused) << "no zone entered yet, so none left";
    // An alpha of 0.4 is neither hidden nor fully shown, so a fade in either direction would show
    // here.
    EXPECT_EQ(group.alpha, 0.4f) << "the overlay keeps its look until the first entry";

    guard.IncrementZones("Zone_1");
    RunFor(0.3f);
    EXPECT_FALSE(GameManager::Instance()->isPaused);
    EXPECT_EQ(group.alpha, 0);
    guard.DecrementZones();
    Step(1);
    EXPECT_TRUE(GameManager::Instance()->isPaused);
}

TEST_F(Panels, ThePointerTurnsItsArrowTowardsTheWorldsMiddle) {
    SceneObject& camera = SceneObject::Create("Camera");
    // The arrow is handed no camera below, so this tagged one is there for it to find.
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    SceneObject& arrow = SceneObject::Create("Arrow");
    arrow.AddComponent<PointerArrow>([&](PointerArrow& made) { made.pointer = arrow; });
    const struct {
        Vec3 camera;
        float angle;
    } cases[] = {{{0, 0, 5}, 0}, {{-5, 0, 0}, 90}, {{0, 0, -5}, 180}};  // the middle behind, to the right, ahead
    for (auto [at, angle] : cases) {
        camera.transform().SetPosition(at);
        Step(1);
        const float turned = arrow.transform().eulerAngles().z;
        // Adding 360 before taking the remainder brings a negative angle into the range of the
        // table: -180 becomes 180, while 90 becomes 450 and then 90 again.
        EXPECT_NEAR(std::fmod(turned + 360, 360), angle, 0.1f) << at.x << ", " << at.z;
    }
}

}  // namespace
}  // namespace Portals
