/*
 * Checks how a player chooses, opens and passes the hub's doors, and how the rules change with the
 * edition. The fixtures build a game manager whose editionName picks those rules and a camera
 * tagged as the main one; derived fixtures add a door with its hint, a sliding door, or a carousel
 * of pucks. Tests that compare editions overwrite editionName and then create the components that
 * should follow it. Most situations are made by moving the camera or a collider along z and
 * letting engine time pass with Step or RunFor before looking at the result.
 */
#include <gmock/gmock.h>

#include "games/portals/Register.h"
#include "games/portals/aiming/Reticle.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/hub/Doors.h"
#include "games/portals/hub/HubDoors.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/rig/CameraRig.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/utilities/SceneHelpers.h"
#include "platform/audio/Register.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

/// A play scene's manager with its record, a camera looking along z, and whatever a test adds.
class Hub : public testing::Test, public rig::TestEngine {
protected:
    explicit Hub(std::string_view edition = ReferenceEdition().name)
        : TestEngine({RegisterAudio, RegisterPhysics, RegisterRender, RegisterTween, RegisterUi, Register}) {
        SceneObject& managerObject = SceneObject::Create("GameManager");
        managerObject.AddComponent<PlayerProgress>().StoredPrefsIdString = "Hub";
        managerObject.AddComponent<GameManager>([&](GameManager& made) { made.editionName = edition; });
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        Step(2);
    }

    // Made before the constructor body, which tags it; a derived fixture's members come after that
    // body, when the manager exists and two steps have run.
    SceneObject& camera = SceneObject::Create("Camera");
};

/// The door that the camera looks at, the rig that a double tap on it moves, and the hint to tap it twice.
class HubDoor : public Hub {
protected:
    HubDoor() {
        SceneObject& doorway = SceneObject::Create("DOOR");
        // The box spans x -1 to 1 and y -1.5 to 1.5 around the origin, so a ray through the middle
        // of the screen from z = -5 meets it.
        doorway.AddComponent<BoxCollider>().size = {2, 3, 0.5f};
        camera.transform().SetPosition({0, 0, -5});
        SceneObject::Create("NoAR Camera Rig").AddComponent<CameraDolly>();
    }

    SceneObject& hint = SceneObject::Create("DoubleTap");
    CanvasGroup& group = hint.AddComponent<CanvasGroup>();
    DoubleTapHandler& handler = hint.AddComponent<DoubleTapHandler>();
};

TEST_F(Hub, ChoosesDoorsRoundAndGivesThemBackTheirSize) {
    SceneObject& hub = SceneObject::Create("Hub");
    std::vector<Ref<SceneObject>> doors;
    for (int i = 0; i < 4; ++i) {
        SceneObject& door = hub.AddChild("Door");
        door.transform().SetLocalScale({2, 3, 4});
        doors.emplace_back(door);
    }
    HubDoors& choice = hub.AddComponent<HubDoors>([&](HubDoors& made) { made.doorGOs = doors; });
    // A step past either end lands on the opposite end door, however far it overshoots: 0 + 5 = 5
    // gives 0 and 3 - 7 = -4 gives 3, where a remainder by 4 would give 1 and 0.
    const struct {
        int from;
        int direction;
        int next;
    } cases[] = {{3, 1, 0}, {0, -1, 3}, {1, 1, 2}, {0, 5, 0}, {3, -7, 3}};
    for (const auto [from, direction, next] : cases) {
        choice.index = from;
        EXPECT_EQ(choice.UpdateIndex(direction), next) << from << " by " << direction;
        EXPECT_EQ(choice.index, from) << "only asked";
    }
    choice.index = 3;
    choice.RightArrow();
    EXPECT_EQ(choice.index, 0);
    EXPECT_TRUE(doors[0]->activeSelf());
    EXPECT_FALSE(doors[3]->activeSelf());
    choice.HideDoors();
    EXPECT_EQ(doors[0]->transform().localScale(), Vec3::One * 2) << "a uniform scale of the first x";

    choice.doorGOs.resize(1);
    // With one door both ends are the same: 0 - 1 falls below the first and wraps to the last,
    // which is 0 again.
    choice.index = 0;
    choice.LeftArrow();
    EXPECT_EQ(choice.index, 0);
}

TEST_F(Hub, ADoorStandsAjarByTheCamerasDistanceAndOpensWideWhenWalkedInto) {
    SceneObject& door = SceneObject::Create("Door");
    DoorOpen& opening = door.AddComponent<DoorOpen>([&](DoorOpen& made) { made.door = door; });
    Step();
    // Between 8.5 and 15 the angles follow 5 * (18 - distance): 10 gives 40 and 14.99 gives 15.05.
    // Both bounds lie outside the band, so the angle drops to 0 there instead of approaching it.
    const struct {
        float distance;
        float degrees;
    } cases[] = {{10, 40}, {8.51f, 47.45f}, {14.99f, 15.05f}, {8.5f, 0}, {15, 0}, {30, 0}};
    for (const auto [distance, degrees] : cases) {
        EXPECT_NEAR(opening.TargetEulers(distance).z, degrees, 0.01f) << distance;
    }
    opening.opened = true;
    EXPECT_EQ(opening.TargetEulers(10).z, 90) << "inside the trigger, whatever the distance";
}

TEST_F(Hub, TwoTapsOnTheDoorWithinHalfASecondSendTheRigThroughAndBack) {
    camera.transform().SetPosition({0, 0, -5});
    SceneObject& doorway = SceneObject::Create("DOOR");
    doorway.AddComponent<BoxCollider>().size = {2, 3, 0.5f};
    SceneObject& rig = SceneObject::Create("NoAR Camera Rig");
    CameraDolly& dolly = rig.AddComponent<CameraDolly>();
    LobbyController& lobby = SceneObject::Create("Lobby").AddComponent<LobbyController>();
    Step(2);

    const auto tapTwice = [&](float apart) {
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
        RunFor(apart);
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
    };
    tapTwice(0.6f);
    EXPECT_FALSE(dolly.isMoving) << "too slow";
    // Lets the window of the last slow tap run out, so that it cannot pair with the next one.
    RunFor(0.6f);
    tapTwice(0.4f);
    EXPECT_TRUE(dolly.isMoving);
    EXPECT_EQ(dolly.targetZ, ReferenceEdition().worldDollyDepth);
    EXPECT_TRUE(Progress().cookies.tappedDoorOnce);
    // Were this tap paired with the second one, the target would turn back to the lobby depth at
    // once.
    lobby.RaycastFromUIToWorld(0.5f, 0.5f);
    EXPECT_EQ(dolly.targetZ, ReferenceEdition().worldDollyDepth) << "a third tap in the window does nothing";
    RunFor(0.6f);
    // The camera is not a child of the rig, so the rig's travel does not carry it off and the taps
    // still meet the door. This second pair reverses the direction.
    tapTwice(0.2f);
    EXPECT_EQ(dolly.targetZ, kLobbyDollyDepth);
    EXPECT_TRUE(dolly.isLobby);
}

// The fourth edition's lobby hides the hint at a double tap and logs nothing; the scene may show the hint again.
TEST_F(HubDoor, ADoubleTapOnTheDoorEndsTheHintForGoodOnlyWhereTheEditionSaysSo) {
    // The edition that logs nothing comes first, so a message from the other pass cannot be taken
    // for its own.
    const struct {
        std::string_view edition;
        bool shownAgain, logged;
    } cases[] = {{"Portals_Jinglebarn", true, false}, {"Portals_KLO", false, true}};
    for (const auto [edition, shownAgain, logged] : cases) {
        SCOPED_TRACE(edition);
        GameManager::Instance()->editionName = edition;
        handler.doDoubleTap = false;
        // A new lobby is made after the edition changes and destroyed at the end of the pass, so
        // that one lobby at a time handles the taps.
        LobbyController& lobby = SceneObject::Create("Lobby").AddComponent<LobbyController>();
        Step(2);
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
        RunFor(0.5f);
        EXPECT_EQ(group.alpha, 0);
        handler.ShowDoubleTap();
        // Long enough for the hint to reach full alpha where it may return; where it may not, the
        // call leaves it at 0.
        RunFor(0.6f);
        EXPECT_EQ(group.alpha, shownAgain ? 1 : 0);
        EXPECT_EQ(log.Has("double tap?"), logged);
        DestroyNow(lobby.object());
    }
}

// The hint may still be fading in when the door is double-tapped (the guide's greeting shows it as it ends): it goes
// and stays gone, in the edition that hides it at once and in one that fades it away.
TEST_F(HubDoor, ADoubleTapWhileTheHintFadesInHidesItForGood) {
    for (const std::string_view edition : {"Portals_KLO", "Portals_Jinglebarn"}) {
        SCOPED_TRACE(edition);
        GameManager::Instance()->editionName = edition;
        handler.doDoubleTap = false;
        group.alpha = 0;
        LobbyController& lobby = SceneObject::Create("Lobby").AddComponent<LobbyController>();
        Step(2);
        handler.ShowDoubleTap();
        // The fade-in is still under way at 0.2 s. The double tap has to stop it, or it would go
        // on raising the alpha after the hint was hidden.
        RunFor(0.2f);
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
        lobby.RaycastFromUIToWorld(0.5f, 0.5f);
        RunFor(1);
        EXPECT_EQ(group.alpha, 0) << "the hint is back after a double tap while it faded in";
        DestroyNow(lobby.object());
    }
}

TEST_F(Hub, AFullFillActivatesTheSpotUnderTheReticleOnceAndAPauseHoldsIt) {
    Reticle& reticle = SceneObject::Create("Reticle").AddComponent<Reticle>();
    reticle.canUse = true;
    InteractableController& rounds = SceneObject::Create("Rounds").AddComponent<InteractableController>();
    SceneObject& fillObject = SceneObject::Create("Fill");
    fillObject.AddComponent<Image>();
    ReticleFill& fill = fillObject.AddComponent<ReticleFill>([&](ReticleFill& made) {
        made.reticle = reticle;
        made.ic = rounds;
        made.incrementSpeed = 2;
    });
    Interactable& spot = SceneObject::Create("Spot").AddComponent<Interactable>();
    int found = 0;
    spot.OnInteractComplete.Add(&rounds, [&] { ++found; });
    rounds.currentInteractable = spot;
    Step();

    fill.isIncrementing = true;
    // 0.25 s at speed 2 fills half. Unpaused, the next second would complete the fill, so found
    // still at 0 shows the hold; 0.35 s more adds 0.7 and passes 1.
    RunFor(0.25f);
    GameManager::Instance()->isPaused = true;
    RunFor(1);
    EXPECT_EQ(found, 0) << "a pause holds the fill";
    EXPECT_NEAR(fill.indicatorIMG->fillAmount, 0.5f, 0.05f);
    GameManager::Instance()->isPaused = false;
    RunFor(0.35f);
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(fill.isIncrementing);
    EXPECT_EQ(fill.indicatorIMG->fillAmount, 0);
    fill.isIncrementing = true;
    RunFor(1);
    EXPECT_EQ(found, 1) << "a spot answers once";
}

/// The same in the bakery edition, whose sliding door and kill trigger play by rules of their own.
class Bakery : public Hub {
protected:
    Bakery() : Hub("Portals_Teaveil_Bakery") {}

    SceneObject& frame = SceneObject::Create("Frame");
    SceneObject& left = frame.AddChild("Left");
    SceneObject& right = frame.AddChild("Right");
    // The initialiser uses frame, left and right, so this must be declared after them: members are
    // built in order of declaration.
    DoorOpenGlimmerline& door = frame.AddComponent<DoorOpenGlimmerline>([&](DoorOpenGlimmerline& made) {
        made.doorFrame = frame;
        made.leftDoor = left;
        made.rightDoor = right;
    });
};

TEST_F(Bakery, ItsSlidingDoorGlidesOpenByTheCamerasDistanceAndShutsAtASteadySpeed) {
    // The expected positions depend on this rule of the edition, so the test stops here if it is
    // off.
    ASSERT_TRUE(CurrentEdition().glimmerDoorOnlyDecorates);
    camera.transform().SetPosition({0, 0, -10});
    RunFor(0.1f);
    EXPECT_NEAR(left.transform().localPosition().z, -5, 0.5f) << "10 units away, 50 a second";
    EXPECT_NEAR(right.transform().localPosition().z, 5, 0.5f);
    // At 50 a second the goals are reached after 0.2 s for -10 and about 0.24 s for 11.8. The
    // glide ends exactly on them, so they are compared without a tolerance.
    RunFor(0.5f);
    EXPECT_EQ(left.transform().localPosition().z, -10);
    EXPECT_EQ(right.transform().localPosition().z, 11.8f);
    camera.transform().SetPosition({0, 0, -30});
    // From -10 back towards 0 for 0.1 s at 50 a second: -10 + 5 = -5.
    RunFor(0.1f);
    EXPECT_NEAR(left.transform().localPosition().z, -5, 0.5f) << "outside the band, back at 50 a second";
}

TEST_F(Hub, TheSlidingDoorOfOtherEditionsStaysPutInTheBandAndShutsAtOnceOutsideIt) {
    SceneObject& frame = SceneObject::Create("Frame");
    SceneObject& left = frame.AddChild("Left");
    frame.AddComponent<DoorOpenGlimmerline>([&](DoorOpenGlimmerline& made) {
        made.doorFrame = frame;
        made.leftDoor = left;
    });
    camera.transform().SetPosition({0, 0, -10});
    RunFor(0.6f);  // the closing held since the camera stood at the door has run out
    // Placed by hand: if the door were driven in the band, it would leave -4 within the next half
    // second.
    left.transform().SetLocalPosition({0, 0, -4});
    RunFor(0.5f);
    EXPECT_EQ(left.transform().localPosition().z, -4);
    camera.transform().SetPosition({0, 0, -30});
    Step(2);
    EXPECT_EQ(left.transform().localPosition().z, 0);
}

TEST_F(Bakery, ItsKillTriggerTakesAnyContactWhileAWorldStandsAndStaysArmed) {
    SceneObject& hubObject = SceneObject::Create("Hub");
    HubDoors& hub = hubObject.AddComponent<HubDoors>();
    SceneObject& world = SceneObject::Create("World");
    hub.currentWorld = world;
    SceneObject& kill = SceneObject::Create("KillTrigger");
    kill.AddComponent<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
    kill.AddComponent<HubWorldKillTrigger>([&](HubWorldKillTrigger& made) { made.hubDoors = hub; });
    SceneObject& walker = SceneObject::Create("Walker");  // no tag
    walker.AddComponent<BoxCollider>();
    // The walker starts clear of the box and is stepped there first, so the move to the origin
    // counts as entering it.
    walker.transform().SetPosition({0, 0, -5});
    Step(2);
    walker.transform().SetPosition({0, 0, 0});
    Step(3);
    EXPECT_FALSE(SceneObject::Find("World")) << "an untagged walker takes the world away";
    EXPECT_TRUE(kill.activeSelf()) << "and the trigger stays on";
}

/// The fourth edition's hub: a carousel of pucks beside the door, and a spawn trigger that makes the world by itself.
class FourthHub : public Hub {
protected:
    FourthHub() : Hub("Portals_Jinglebarn") {}

    /// A hub of `count` doors with a puck each, the slots on either side, and the hint effects.
    PuckController& Carousel(int count) {
        SceneObject& hubObject = SceneObject::Create("Hub");
        std::vector<Ref<SceneObject>> doors;
        std::vector<Ref<SceneObject>> pucks;
        for (int i = 0; i < count; ++i) {
            doors.emplace_back(hubObject.AddChild("Door" + std::to_string(i)));
            SceneObject& puck = SceneObject::Create("Puck" + std::to_string(i));
            // This must be the first child, since the helper Lit reads Child(0).
            puck.AddChild("Lit");
            // Starts hidden, so a puck found active was shown by the carousel.
            puck.SetActive(false);
            pucks.emplace_back(puck);
        }
        // Must be set before the PuckController is made, whose initialiser dereferences it.
        hub = hubObject.AddComponent<HubDoors>([&](HubDoors& made) {
            made.doorGOs = doors;
            made.index = 0;  // as the edition's scenes have it
        });
        for (SceneObject* slot : {&left, &right}) {
            slot->AddComponent<CapsuleCollider>();
            slot->AddComponent<PuckSlot>();
        }
        return SceneObject::Create("Pucks").AddComponent<PuckController>([&](PuckController& made) {
            made.hubDoors = *hub;
            made.leftSlot = left;
            made.rightSlot = right;
            made.leftParticleFX = leftHint;
            made.rightParticleFX = rightHint;
            made.puckLst = pucks;
        });
    }
    // Names come in list order, not by slot, so at door 0 of five the left neighbour Puck4 stands
    // after the right neighbour Puck1.
    static std::vector<std::string> Shown(const PuckController& carousel) {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& puck : carousel.puckLst) {
            if (puck->activeSelf()) shown.push_back(puck->name());
        }
        return shown;
    }
    static bool Lit(const PuckController& carousel, int at) {
        return carousel.puckLst.at(static_cast<std::size_t>(at))->transform().Child(0).object().activeSelf();
    }
    bool Touchable(SceneObject& slot) { return slot.RequireComponent<CapsuleCollider>().enabled(); }

    SceneObject& left = SceneObject::Create("LEFT_SLOT");
    SceneObject& right = SceneObject::Create("RIGHT_SLOT");
    SceneObject& leftHint = SceneObject::Create("LeftHint");
    SceneObject& rightHint = SceneObject::Create("RightHint");
    Ref<HubDoors> hub;
};

TEST_F(FourthHub, TheCarouselShowsTheNeighboursOfTheDoorItSteppedTo) {
    Cookies& cookies = Progress().cookies;
    // The saved flags are set before the carousel exists, because they count when it starts: a
    // limited list would leave two of the five pucks.
    cookies.justWorld1 = cookies.puckLstLimited = cookies.onBoarding = false;
    cookies.enteredOceanWorld = true;
    PuckController& carousel = Carousel(5);
    Step();
    EXPECT_EQ(hub->GetDoorIndex(), 1) << "its first step brings the first world's door";
    // Rows build on each other: from door 1 a step of -1 gives 0, and the next gives 4, round the
    // end. Two pucks show, those one place either side of the current door, not its own.
    const struct {
        int direction;
        int index;
        std::vector<std::string> shown;
        int door;
    } steps[] = {{-1, 0, {"Puck1", "Puck4"}, 0},
                 {-1, 4, {"Puck0", "Puck3"}, 4},
                 {1, 0, {"Puck1", "Puck4"}, 0},
                 {1, 1, {"Puck0", "Puck2"}, 1}};
    for (const auto& [direction, index, shown, door] : steps) {
        carousel.ChangePucks(direction);
        EXPECT_EQ(carousel.index, index) << direction;
        EXPECT_EQ(Shown(carousel), shown) << "to " << index;
        EXPECT_EQ(hub->GetDoorIndex(), door);
    }
    EXPECT_EQ(carousel.puckLst[0]->transform().position(), left.transform().position());
}

TEST_F(FourthHub, ItsHintsPointToTheTrophyRoomAndThenToTheOcean) {
    Cookies& cookies = Progress().cookies;
    cookies.justWorld1 = cookies.puckLstLimited = false;
    PuckController& carousel = Carousel(4);
    Step();
    // A row starts from the door where the row before ended, and the first from door 1, where the
    // carousel's own opening step leads: 1 + 1 = 2, then 1, 0, 1, 2 and 3.
    const struct {
        bool onBoarding;
        int direction;
        int door;
        bool leftLit, rightLit;
    } cases[] = {
        {true, 1, 2, false, true},    // the Trophy Room is found to the right, round the end
        {true, -1, 1, true, false},   // ... and to the left of the first world
        {true, -1, 0, false, false},  // at the Trophy Room
        {false, 1, 1, false, true},   // then the ocean, right of the first world
        {false, 1, 2, false, false},  // at the ocean
        {false, 1, 3, true, false},   // left of the fourth world
    };
    for (const auto& [onBoarding, direction, door, leftLit, rightLit] : cases) {
        cookies.onBoarding = onBoarding;
        carousel.ChangePucks(direction);
        // Asserted, as a wrong door here would put the later rows off too.
        ASSERT_EQ(hub->GetDoorIndex(), door);
        EXPECT_EQ(leftHint.activeSelf(), leftLit) << "door " << door << (onBoarding ? " onboarding" : "");
        EXPECT_EQ(rightHint.activeSelf(), rightLit) << "door " << door << (onBoarding ? " onboarding" : "");
    }
}

TEST_F(FourthHub, TheLimitedCarouselStopsAtItsEndsAndTheFirstPhaseHidesIt) {
    Cookies& cookies = Progress().cookies;
    cookies.justWorld1 = false;  // a save whose pucks are still limited to two
    PuckController& carousel = Carousel(4);
    Step();
    // The carousel has taken its first step to index 1, the last of the two. With no third puck,
    // the current one is shown beside its neighbour, but unlit, and the right slot is closed.
    EXPECT_EQ(carousel.puckLst.size(), 2);
    EXPECT_FALSE(right.activeSelf());
    EXPECT_FALSE(Touchable(right)) << "from the first world there is no further";
    EXPECT_FALSE(Lit(carousel, 1));
    EXPECT_EQ(Shown(carousel), (std::vector<std::string>{"Puck0", "Puck1"}));
    // 1 + 1 = 2 runs past a list of two and comes round to 0, where the left slot is the closed
    // one. A disabled collider marks the end; ChangePucks itself does not refuse the step.
    carousel.ChangePucks(1);
    EXPECT_EQ(carousel.index, 0);
    EXPECT_FALSE(Touchable(left));
    EXPECT_FALSE(Lit(carousel, 0));

    cookies.justWorld1 = true;
    carousel.JustVantorel();
    EXPECT_FALSE(Touchable(left));
    EXPECT_FALSE(Touchable(right));
    EXPECT_TRUE(Shown(carousel).empty());
    // Undoes both the limit and the hiding: all four pucks are back in the list, and the
    // neighbours shown are those of index 1, 0 and 2.
    carousel.ResetPuckLst();
    EXPECT_EQ(carousel.puckLst.size(), 4);
    EXPECT_TRUE(Touchable(left) && Touchable(right));
    EXPECT_EQ(Shown(carousel), (std::vector<std::string>{"Puck0", "Puck2"})) << "the first world's neighbours";
}

TEST_F(Hub, AnObjectThatLooksAtItsTargetTurnsToTheMainCamera) {
    camera.transform().SetPosition({3, 0, 3});
    SceneObject& sign = SceneObject::Create("Sign");
    sign.AddComponent<LookAtTarget>().target = sign;  // the camera is taken at the start all the same
    Step(2);
    EXPECT_NEAR(Distance(sign.transform().forward(), Vec3{1, 0, 1}.Normalized()), 0, 1e-4f);
    // A second position shows that the sign goes on following the camera: from the origin to {0,
    // 0, -3} is straight back along z.
    camera.transform().SetPosition({0, 0, -3});
    Step();
    EXPECT_NEAR(Distance(sign.transform().forward(), Vec3{0, 0, -1}), 0, 1e-4f);
}

// The fourth edition's carousel steps once to the right as it starts, from the Trophy Room's door to the first world's.
TEST_F(Hub, ChoosesItsEditionsFirstDoorWhereTheSceneChoosesNone) {
    const struct {
        std::string_view edition;
        int door;
    } cases[] = {{"Portals_KLO", 1}, {"Portals_Teaveil_Bakery", 1}, {"Portals_Jinglebarn", 0}};
    for (const auto [edition, door] : cases) {
        // The index is read straight after AddComponent, without a step, so the default is chosen
        // as the component is made and the edition has to be named before that.
        GameManager::Instance()->editionName = edition;
        EXPECT_EQ(SceneObject::Create("Hub").AddComponent<HubDoors>().index, door) << edition;
    }
}

TEST_F(Hub, TheBakerysRoundsWaitLongerForTheirIntroAndItsSlidingDoorsStandAjarLessFar) {
    const struct {
        std::string_view edition;
        float bannerDelay, doorReach;
    } cases[] = {{"Portals_KLO", 1.5f, 15.5f}, {"Portals_RPSN", 1.5f, 15.5f}, {"Portals_Teaveil_Bakery", 2.5f, 15}};
    for (const auto [edition, bannerDelay, doorReach] : cases) {
        GameManager::Instance()->editionName = edition;
        EXPECT_EQ(SceneObject::Create("Rounds").AddComponent<InteractableController>().startRoundBannerDelay,
                  bannerDelay)
            << edition;
        EXPECT_EQ(SceneObject::Create("Door").AddComponent<DoorOpenGlimmerline>().maxAjarDistance, doorReach)
            << edition;
    }
}

TEST_F(Hub, TheFourthEditionsSpawnTriggerIsDisarmedBeforeTheSceneHearsOfTheWorld) {
    for (const std::string_view edition : {"Portals_KLO", "Portals_Jinglebarn"}) {
        SCOPED_TRACE(edition);
        GameManager::Instance()->editionName = edition;
        SceneObject& spawn = SceneObject::Create("Spawn");
        HubWorldSpawnTrigger& trigger = spawn.AddComponent<HubWorldSpawnTrigger>();
        // After CreateWorld the trigger is off in both editions, so the order can be told just
        // from inside the listener, which looks at activeSelf while the event is being sent.
        bool armedWhenHeard = false;
        trigger.OnWorldCreate.Add(&camera, [&] { armedWhenHeard = spawn.activeSelf(); });
        trigger.CreateWorld();
        EXPECT_EQ(armedWhenHeard, edition != "Portals_Jinglebarn");
        EXPECT_FALSE(spawn.activeSelf());
        DestroyNow(spawn);
    }
}

TEST_F(Hub, OnlyTheFourthEditionsSpawnTriggerMakesAWorldWhenTheCameraWalksIn) {
    for (const std::string_view edition : {"Portals_KLO", "Portals_Jinglebarn"}) {
        SCOPED_TRACE(edition);
        GameManager::Instance()->editionName = edition;
        SceneObject& made = SceneObject::Create("Made");
        SceneObject& spawn = SceneObject::Create("Spawn");
        spawn.AddComponent<BoxCollider>([](BoxCollider& box) { box.isTrigger = true; });
        int asked = 0;
        spawn.AddComponent<HubWorldSpawnTrigger>().OnWorldCreate.Add(&made, [&] { ++asked; });
        camera.AddComponent<SphereCollider>();
        // Back outside, with two steps to settle, because the pass before left the camera inside;
        // the entry has to be a new contact.
        camera.transform().SetPosition({0, 0, -5});
        Step(2);
        camera.transform().SetPosition({0, 0, 0});
        Step(2);
        EXPECT_EQ(asked, edition == "Portals_Jinglebarn" ? 1 : 0);
        EXPECT_EQ(spawn.activeSelf(), asked == 0) << "it disarms itself once used";
        DestroyNow(spawn);
        DestroyNow(made);
        // The camera outlives the pass, so its collider is taken off again and the next pass does
        // not add a second.
        DestroyNow(camera.RequireComponent<SphereCollider>());
    }
}

TEST_F(Hub, TheDoorChooserPutsTwoDoorsOnThreeSlotsAndPicksTheWorldOfTheMiddleDoor) {
    ChangeDoor& chooser = SceneObject::Create("Chooser").AddComponent<ChangeDoor>();
    for (const float x : {-4.f, 0.f, 4.f}) {
        SceneObject& slot = SceneObject::Create("Slot");
        slot.transform().SetPosition({x, 0, 10});
        // Slots at x -4, 0 and 4 are turned by -40, 0 and 40 degrees, so that both place and turn
        // tell them apart.
        slot.transform().SetRotation(Quat::Euler(0, x * 10, 0));
        chooser.doorSlots.emplace_back(slot.transform());
    }
    // Doors and worlds are matched by index: door 0 in the middle makes worlds[0] the current one.
    for (int door = 0; door < 2; ++door) {
        chooser.doorGOs.emplace_back(SceneObject::Create("Door"));
        chooser.worlds.emplace_back(MakeAsset<WorldData>());
    }
    const auto at = [&](int door) { return chooser.doorGOs[static_cast<std::size_t>(door)]->transform().position(); };

    // Door n goes to slot n + 1, which leaves slot 0 free and door 0 in the middle.
    chooser.MoveDoorsRight();
    EXPECT_EQ(at(0), chooser.doorSlots[1]->position());
    EXPECT_EQ(at(1), chooser.doorSlots[2]->position());
    EXPECT_EQ(chooser.index, 0);
    EXPECT_EQ(GameManager::Instance()->currentWorld, chooser.worlds[0]);

    // Door n goes back to slot n, so door 1 is in the middle; it comes from the slot turned by 40
    // degrees and has to lose that turn.
    chooser.MoveDoorsLeft();
    EXPECT_EQ(at(0), chooser.doorSlots[0]->position());
    EXPECT_EQ(at(1), chooser.doorSlots[1]->position());
    EXPECT_NEAR(Distance(chooser.doorGOs[1]->transform().forward(), chooser.doorSlots[1]->forward()), 0, 0.001f)
        << "a door takes its slot's turn too";
    EXPECT_EQ(chooser.index, 1);
    EXPECT_EQ(GameManager::Instance()->currentWorld, chooser.worlds[1]);

    chooser.HideDoors();
    EXPECT_FALSE(chooser.doorGOs[0]->activeSelf());
    EXPECT_FALSE(chooser.doorGOs[1]->activeSelf());
}

}  // namespace
}  // namespace Portals
