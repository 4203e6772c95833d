#include <fmt/format.h>
#include <gmock/gmock.h>

#include "games/portals/aiming/Reticle.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/hub/Doors.h"
#include "games/portals/hub/HubDoors.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/rig/CameraRig.h"
#include "games/portals/tests/PlayThrough.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/Json.h"
#include "platform/core/Screen.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Camera.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Portals {
namespace {

using namespace engine;

constexpr const char* kKey = "Portals_Jinglebarn_PlayerProgress";

/// A child with the fourth edition's sample on a phone without AR: its hub of four doors and a carousel of pucks.
class FourthEdition : public PlayThrough {
protected:
    using PlayThrough::PlayThrough;

    static Json Stored() { return Json::Parse(StoredSettings::GetString(kKey)); }
    static bool Cookie(std::string_view name) { return Stored().At("cookies").At(name).AsBool(); }

    HubDoors& Hub() { return rig.Find<HubDoors>(); }
    /// The voice line that the guide said last.
    std::string LastLine() {
        const Ref<AudioClip> clip = AudioManager::Instance().voice().clip();
        return clip ? clip->name() : "";
    }
    /// Which of the four pucks stand in sight.
    std::vector<std::string> PucksShown() {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& puck : rig.Find<PuckController>().masterPuckLst) {
            if (puck && puck->activeSelf()) shown.push_back(puck->name());
        }
        return shown;
    }

    /// With AR: from the landing to the door put on the floor of the room, a few metres off, and the phone levelled.
    const Transform& PutTheDoorOnTheFloor() {
        SimulatedDevices& phone = Use<SimulatedDevices>();
        phone.supportsAr = true;
        rig.Launch("portals-jinglebarn");
        rig.Tap("Play");
        rig.RunUntilScene("Lobby");
        rig.RunUntilShown("Ok");
        rig.Tap("Ok");
        constexpr float kLookingDownAtTheFloor = 40;
        phone.pitch = kLookingDownAtTheFloor;
        rig.RunUntilShown("TapOn");
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        rig.Step(2);
        phone.pitch = 0;
        rig.RunFor(1);
        return rig.Find("WorldDoor").transform();
    }
    /// Carries the phone straight on at a metre of the room a second, as a child walks, until the camera stands at
    /// `z` in the hub's measure.
    void WalkThePhoneTo(float z, FunctionRef<void()> eachFrame = [] {}) {
        constexpr float kMetresAFrame = 1.f / 60;
        SimulatedDevices& phone = Use<SimulatedDevices>();
        while (Camera::Main()->transform().position().z < z) {
            phone.position.z += kMetresAFrame;
            rig.Step();
            eachFrame();
        }
    }
    /// Moves the phone sideways until the camera stands at `x` in the hub's measure.
    void StepThePhoneAsideTo(float x) {
        SimulatedDevices& phone = Use<SimulatedDevices>();
        const Vec3 at = Camera::Main()->transform().position();
        phone.position = rig.Find<ArOrigin>().ToSession({x, at.y, at.z});
        rig.Step();
    }

    void ToTheHub() {
        Use<SimulatedDevices>().supportsAr = false;
        rig.Launch("portals-jinglebarn");
        rig.Screenshot("fourth-landing");
        rig.Tap("Play");
        rig.RunUntilScene("Lobby");
        rig.RunUntilShown("Close");
        rig.Tap("Close");
        rig.RunFor(1);
    }
    /// Aims at the balloon, the two bushes and the apple of World 1's first round, until the round is done.
    void FindTheFirstRound() {
        rig.RunUntil([&] { return ReticleInUse(); }, 20);
        rig.RunUntil([&] { return Sent("glimmergatetrips_delight_balloon"); }, 5);
        EXPECT_EQ(LastLine(), "vo-wendle-wow") << "the world's guide answers the surprise, as its record says";
        for (const float turn : {kFindDegrees, kFindDegrees, -3 * kFindDegrees}) {
            Turn(turn);
            rig.RunFor(1.5f);
            rig.RunUntil([&] { return ReticleInUse(); }, 10);
        }
        rig.RunUntil([&] { return rig.TextOf("ItemCounter") == "2 / 2"; }, 10);
        rig.RunFor(3.5f);
        rig.Tap("OK");
        rig.RunFor(1);
    }
    void LeaveTheWorld(float turnedBy) {
        TurnRound(turnedBy);
        DoubleTapDoor();
        WaitForTheDolly();
    }
    /// With AR, from a save whose onboarding has ended: the door of the world `stepsLeft` puck steps left of the first
    /// world's (right where negative), walked `past` metres through.
    void WalkIntoAWorldOfScenery(int stepsLeft, float past) {
        StoredSettings::SetString(kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false}})");
        const Transform& door = PutTheDoorOnTheFloor();
        for (int step = 0; step < std::abs(stepsLeft); ++step) {
            if (stepsLeft > 0)
                Hub().LeftArrow();
            else
                Hub().RightArrow();
            rig.RunFor(0.5f);
        }
        WalkThePhoneTo(door.position().z + past);
        rig.RunFor(1.5f);
    }
    /// Walked a few steps into each world of scenery, the phone held level, the guide's figure stands clear of every
    /// sight on the screen: in front of none of them. A view as wide as `guideInView`'s shows the guide too.
    void ExpectTheGuideClearOfTheSights(bool guideInView) {
        const struct {
            const char* world;
            int stepsLeftOfTheFirstWorld;
        } worlds[] = {{"Snow", 2}, {"Ocean", -1}};
        for (const auto [world, stepsLeft] : worlds) {
            for (const float past : {1.f, 3.f, 5.f}) {
                WalkIntoAWorldOfScenery(stepsLeft, past);
                const std::optional<Rect> guide = rig::ModelsArea(rig.Find(fmt::format("{}/WendleSpr_Global", world)));
                EXPECT_TRUE(guide || !guideInView) << "the " << world << " world's guide is not in view";
                for (const Ref<SceneObject>& sight : rig::Sight::Matches(fmt::format("{}/Sight", world))) {
                    const std::optional<Rect> area = rig::ModelsArea(*sight);
                    if (!guide || !area || !area->Overlaps(*guide)) continue;
                    ADD_FAILURE() << past << " m past the " << world << " door, the guide at " << guide->x << ","
                                  << guide->y << " " << guide->width << "x" << guide->height
                                  << " stands in front of the sight at " << area->x << "," << area->y << " "
                                  << area->width << "x" << area->height;
                    rig.Screenshot(fmt::format("fourth-{}-guide-{}", world, past));
                }
                rig.Exit();
                Use<SimulatedDevices>().position = {};
            }
        }
    }
};

TEST_F(FourthEdition, WalksThroughTheFirstWorldsDoorToItsTreasuresAndOnToTheTrophyRoomAndTheOcean) {
    ToTheHub();
    rig.Screenshot("fourth-hub");
    EXPECT_EQ(Hub().GetDoorIndex(), 1) << "the carousel's first step brings the first world's door";
    EXPECT_TRUE(rig.Find("WorldDoor").activeSelf());
    EXPECT_TRUE(PucksShown().empty()) << "no other world before the first round";

    // The spawn trigger just past the door makes the world and starts it, before the rig has stopped.
    DoubleTapDoor();
    rig.RunUntil([&] { return static_cast<bool>(Hub().currentWorld); });
    EXPECT_TRUE(rig.Find<CameraDolly>().isMoving);
    EXPECT_TRUE(Sent("glimmergatetrips_level_world1"));
    WaitForTheDolly();
    rig.RunFor(1);
    rig.Screenshot("fourth-world");
    FindTheFirstRound();
    rig.Screenshot("fourth-round-complete");
    EXPECT_TRUE(rig.Find("CoinBurst").activeSelf()) << "the empty bush bursts the one burst that the scene names";
    EXPECT_TRUE(Sent("glimmergatetrips_unlock_crown"));
    EXPECT_TRUE(Sent("glimmergatetrips_unlock_apple"));

    // Back in the hub the carousel opens, and its left hint points to the Trophy Room.
    LeaveTheWorld(180 + kFindDegrees);
    EXPECT_FALSE(Hub().currentWorld);
    EXPECT_FALSE(Cookie("justWorld1"));
    EXPECT_FALSE(Cookie("puckLstLimited"));
    EXPECT_THAT(PucksShown(), testing::ElementsAre("TrophyPuck", "OceanPuck"));
    EXPECT_TRUE(rig.Find("LeftHint").activeSelf());
    rig.RunFor(2);
    EXPECT_EQ(LastLine(), "vo-trophy-reminder");
    rig.Screenshot("fourth-hub-after");

    rig.Tap(rig.PositionOf("LEFT_SLOT"));
    rig.RunFor(0.5f);
    EXPECT_EQ(Hub().GetDoorIndex(), 0);
    EXPECT_TRUE(rig.Find("TrophyDoor").activeSelf());
    EXPECT_THAT(PucksShown(), testing::ElementsAre("WorldPuck", "SnowPuck"));
    DoubleTapDoor();
    rig.RunUntil([&] { return static_cast<bool>(Hub().currentWorld); });
    EXPECT_TRUE(Sent("glimmergatetrips_level_trophyroom"));
    EXPECT_EQ(LastLine(), "vo-wendle-tr-first-time");
    WaitForTheDolly();
    rig.RunFor(2);
    rig.Screenshot("fourth-trophy-room");
    EXPECT_TRUE(Cookie("isWendleTappable")) << "the guide can be tapped once its first line has ended";

    // The apple, 0.9 m left of the middle of the lower shelf seven metres ahead, comes up close and turns round.
    const float toTheApple = std::atan(0.9f / 7) * Math::kRadToDeg;
    Turn(-toTheApple);
    ItemToViewController& viewer = rig.Find<ItemToViewController>();
    rig.RunUntil([&] { return viewer.isViewing; }, 5);
    rig.RunFor(1.2f);
    rig.Screenshot("fourth-trophy-close-look");
    ExpectUpCloseWholeAndSharp("TrophyAppleView(Clone)");
    ExpectUpCloseClearOfTheShelves("TrophyAppleView(Clone)");
    rig.RunUntil([&] { return !viewer.isViewing; }, 10);
    Turn(toTheApple);

    // The guide stands 3.6 m left and 6 m ahead; held in the ring, it answers with a line of the room.
    const float toTheGuide = std::atan(3.6f / 6) * Math::kRadToDeg;
    Turn(-toTheGuide);
    rig.RunFor(1.5f);
    EXPECT_EQ(LastLine(), "vo-wendle-great");
    Turn(toTheGuide);

    // Leaving the Trophy Room ends the onboarding; the hub's guide sends the child to the ocean, and the right hint
    // too.
    LeaveTheWorld(180);
    EXPECT_FALSE(Cookie("onBoarding"));
    EXPECT_TRUE(rig.Find("RightHint").activeSelf());
    rig.RunFor(2);
    EXPECT_EQ(LastLine(), "vo-wendle-go-to-under-water-ocean-world");
    for (int step = 0; step < 2; ++step) {
        rig.Tap(rig.PositionOf("RIGHT_SLOT"));
        rig.RunFor(0.5f);
    }
    ASSERT_EQ(Hub().GetDoorIndex(), 2);
    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunFor(1);
    rig.Screenshot("fourth-ocean");
    EXPECT_TRUE(Sent("glimmergatetrips_level_ocean"));
    EXPECT_TRUE(Cookie("enteredOceanWorld"));

    const Json stored = Stored();
    EXPECT_EQ(stored.At("unlockedItems").Dump(),
              R"([{"itemName":"Crown","wasShown":true},{"itemName":"Apple","wasShown":true}])");
    rig.Relaunch();
    EXPECT_EQ(StoredSettings::GetString(kKey), stored.Dump());
}

// The guide's welcome in the hub brings the hint to tap the door twice as it ends, and in this edition a double tap
// only fades the hint. A quick child who closes the help and double-taps the door while the guide still speaks rides
// on through it: no card asks again for the door, on the ride or inside the world with the door behind them; back
// before the door its card waits to be shown again.
TEST_F(FourthEdition, AsksForNoDoubleTapOnTheDoorInsideAWorld) {
    Use<SimulatedDevices>().supportsAr = false;
    rig.Launch("portals-jinglebarn");
    rig.Tap("Play");
    rig.RunUntilScene("Lobby");
    rig.RunUntilShown("Close");
    rig.Tap("Close");
    constexpr float kHelpSlidesAway = 0.7f;
    rig.RunFor(kHelpSlidesAway);
    const WendleController& guide = rig.Find<WendleController>();
    ASSERT_FALSE(guide.nonARInitialFinished) << "the welcome ended before the child double-tapped the door";
    DoubleTapDoor();
    constexpr float kHintFadesAway = 0.5f;
    rig.RunFor(kHintFadesAway);
    constexpr float kRideAndVisit = 10;
    constexpr float kEvery = 0.25f;
    for (float seconds = 0; seconds < kRideAndVisit; seconds += kEvery) {
        if (rig.IsShown("Hint")) {
            rig.Screenshot("fourth-hint-after-the-double-tap");
            FAIL() << kHintFadesAway + seconds << " s after the double tap on the door, "
                   << (Hub().currentWorld ? "inside World 1" : "on the ride to it")
                   << ", the hint to tap the door twice shows again";
        }
        rig.RunFor(kEvery);
    }
    ASSERT_TRUE(Hub().currentWorld);
    EXPECT_TRUE(guide.nonARInitialFinished) << "the welcome never ended: the hint was never asked for again";
    LeaveTheWorld(180);
    EXPECT_TRUE(rig.Find("Hint").activeSelf()) << "back before the door the hint's card is gone";
}

// Its manager lives in Home, so a record of an older version is wiped there and play starts again from Home.
TEST_F(FourthEdition, WipesAnOutdatedRecordAndStartsAgainAtHome) {
    Use<SimulatedDevices>().supportsAr = false;
    StoredSettings::SetString(kKey, R"({"version":0,"cookies":{"justWorld1":false,"onBoarding":false}})");
    rig.Launch("portals-jinglebarn");
    rig.Tap("Play");
    rig.RunUntilScene("Lobby");
    EXPECT_TRUE(rig.log.Has("Need to reset player progress, Sorry kid!"));
    EXPECT_TRUE(rig.Find<PlayerProgress>().data.cookies.justWorld1) << "a fresh record";
    EXPECT_TRUE(PucksShown().empty());
}

// With AR the child puts the door on the floor and walks through it: the phone's own pose takes the camera in.
TEST_F(FourthEdition, WalksThroughTheDoorPutOnTheFloorOfTheRoom) {
    const Transform& door = PutTheDoorOnTheFloor();
    ASSERT_TRUE(Sent("glimmergatetrips_mode_ar"));
    rig.Screenshot("fourth-ar-hub");
    WalkThePhoneTo(door.position().z + 2);
    EXPECT_TRUE(Hub().currentWorld) << "the spawn trigger past the door made the world";
    EXPECT_TRUE(Sent("glimmergatetrips_level_world1"));
    EXPECT_TRUE(rig.Find<PortalController>().inOtherWorld) << "past the door, the world is all round";
    rig.RunUntilShown("ArClose", 20);
    rig.Screenshot("fourth-ar-help");
    rig.Tap("ArClose");
    rig.RunUntil([&] { return ReticleInUse(); });
    // The phone is held above the world's eye height: the child tips it to rest the ring on the balloon ahead.
    SimulatedDevices& phone = Use<SimulatedDevices>();
    const Vec3 toTheBalloon =
        rig.Find("Balloon(Clone)").transform().position() - Camera::Main()->transform().position();
    phone.pitch = -std::atan2(toTheBalloon.y, toTheBalloon.z) * Math::kRadToDeg;
    ExpectTheBalloonAheadNear();
    rig.RunUntil([&] { return Sent("glimmergatetrips_delight_balloon"); }, 5);
    rig.RunFor(1);
    rig.Screenshot("fourth-ar-world");
}

// A phone carried past the door's side into the room behind it makes no world there: the world is made only on the
// walk through the doorway, which the child then takes.
TEST_F(FourthEdition, MakesNoWorldBesideTheDoorAndMakesItOnTheWalkBackInThroughIt) {
    const Transform& door = PutTheDoorOnTheFloor();
    SimulatedDevices& phone = Use<SimulatedDevices>();
    constexpr float kBesideThePost = 2.5f;  // metres aside of the doorway's middle: clear of the post at 1.4
    const Vec3 start = phone.position;
    StepThePhoneAsideTo(door.position().x + kBesideThePost);
    WalkThePhoneTo(door.position().z + 2);
    EXPECT_FALSE(Hub().currentWorld) << "a world was made beside the door";
    phone.position = start;
    rig.RunFor(0.5f);
    WalkThePhoneTo(door.position().z + 2);
    EXPECT_TRUE(Hub().currentWorld) << "no world on the walk in through the door";
    EXPECT_TRUE(Sent("glimmergatetrips_level_world1"));
}

// The ring chooses a puck where the puck is drawn: held on its middle it steps the doors, but held just beside its rim,
// or carried level past it by a child walking to the door's side, it steps none.
TEST_F(FourthEdition, StepsTheDoorsOnlyForTheRingHeldOnAPuck) {
    constexpr float kPuckRadius = 1;  // of the drawn disc
    constexpr float kBesideTheRim = kPuckRadius + 0.1f;
    constexpr float kBack = 2;  // metres before the slot's face
    const struct {
        const char* aim;
        Vec3 offset;  // from the right slot's middle, where the phone stands `kBack` before it
        bool steps;
    } aims[] = {{"on the puck's middle", {0, 0, 0}, true},
                {"beside the puck's rim", {kBesideTheRim, 0, 0}, false},
                {"above the puck's rim", {0, kBesideTheRim, 0}, false}};
    // The onboarding over, the carousel offers every door.
    constexpr const char* kEveryPuck =
        R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false,"puckLstLimited":false}})";
    SimulatedDevices& phone = Use<SimulatedDevices>();
    for (const auto& [aim, offset, steps] : aims) {
        StoredSettings::SetString(kKey, kEveryPuck);
        PutTheDoorOnTheFloor();
        const int door = Hub().GetDoorIndex();
        const Vec3 slot = rig.Find("RIGHT_SLOT").transform().position();
        phone.position = rig.Find<ArOrigin>().ToSession(slot + offset - Vec3{0, 0, kBack});
        rig.RunFor(2);
        EXPECT_EQ(Hub().GetDoorIndex() != door, steps) << "the ring held " << aim;
        rig.Exit();
        phone.position = {};
    }

    // Carried level past the door's side from across the room, the ring passes beside the right puck's rim.
    StoredSettings::SetString(kKey, kEveryPuck);
    const Transform& door = PutTheDoorOnTheFloor();
    const int chosen = Hub().GetDoorIndex();
    constexpr float kBesideThePost = 2.5f;
    constexpr float kFromAcrossTheRoom = 3;
    StepThePhoneAsideTo(door.position().x + kBesideThePost);
    phone.position.z -= kFromAcrossTheRoom;
    WalkThePhoneTo(door.position().z + 2);
    EXPECT_EQ(Hub().GetDoorIndex(), chosen) << "a walk past the puck stepped the doors";
}

// From the first step through the doorway the world stands all round: no moment of the room behind the door shows
// before it, neither while the world is still to be made nor while the doorway's mark is still before the camera.
TEST_F(FourthEdition, ShowsTheWorldFromTheFirstStepThroughTheDoor) {
    const Transform& door = PutTheDoorOnTheFloor();
    std::string firstRoomSeen;
    WalkThePhoneTo(door.position().z + 1, [&] {
        const Ref<Camera> camera = Camera::Main();
        const Transform& view = camera->transform();
        const float past = door.InverseTransformPoint(view.position() + view.forward() * camera->nearClipPlane).z;
        if (past <= 0 || !firstRoomSeen.empty()) return;
        const Color32 below = rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f));
        if (IsLitMeadow(below)) return;
        firstRoomSeen = fmt::format(
            "{:.3f} past the door's plane the screen shows {}, {}, {} below its middle, not "
            "the meadow; the world is {}",
            past, below.r, below.g, below.b, Hub().currentWorld ? "made" : "not made yet");
        rig.Screenshot("fourth-ar-room-past-the-door");
    });
    EXPECT_EQ(firstRoomSeen, "");
}

/// The fourth edition without AR at each shape.
class FourthEditionOnScreens : public FourthEdition, public testing::WithParamInterface<Vec2> {
protected:
    FourthEditionOnScreens() : FourthEdition(rig::ScreenOf(GetParam())) {
        rig.host.landscape = GetParam().x > GetParam().y;
    }
};

// A child walks up to the sights of a world of scenery with the stick, to just before the middle one: each stands
// sharp on the screen, drawn from a picture no smaller than half its size there and with crisp outlines of its own.
// The emoji font's snowman and fish, enlarged as the child came near, showed soft.
TEST_P(FourthEditionOnScreens, AWorldOfScenerysSightsStaySharpWalkedUpTo) {
    const struct {
        const char* world;
        const char* slot;
        int door;
    } worlds[] = {{"Snow", "LEFT_SLOT", 3}, {"Ocean", "RIGHT_SLOT", 2}};
    constexpr float kStickReach = 90;
    constexpr float kWalkSeconds = 2.5f;  // at walking pace, up to just before the middle sight
    for (const auto [world, slot, door] : worlds) {
        SCOPED_TRACE(world);
        StoredSettings::SetString(
            kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false,"puckLstLimited":false}})");
        ToTheHub();
        for (int step = 0; step < 2 && Hub().GetDoorIndex() != door; ++step) {
            rig.Tap(rig.PositionOf(slot));
            rig.RunFor(1);
        }
        ASSERT_EQ(Hub().GetDoorIndex(), door);
        DoubleTapDoor();
        WaitForTheDolly();
        rig.PushStick("MoveStick", {0, kStickReach}, kWalkSeconds);
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("fourth-{}-walked-up-{}x{}", world, GetParam().x, GetParam().y));
        int seen = 0;
        for (const Ref<SceneObject>& sight : rig::Sight::Matches(fmt::format("{}/Sight", world))) {
            if (!rig::Sight::IsShown(*sight)) continue;
            ++seen;
            rig::ExpectDrawnSharp(*sight, fmt::format("the {} world's sight", world));
            rig::ExpectCrispOutline(*sight, fmt::format("the {} world's sight", world));
        }
        EXPECT_GT(seen, 0) << "no sight of the " << world << " world in view";
        rig.Exit();
    }
}

// The hub's guide stands whole on the screen beside the pucks of the carousel, at every shape: in front of neither,
// where it hid the left one's picture as it faded in around its lines.
TEST_P(FourthEditionOnScreens, TheHubsGuideStandsClearOfThePucks) {
    StoredSettings::SetString(
        kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false,"puckLstLimited":false}})");
    ToTheHub();
    const std::optional<Rect> guide = rig::Sight::AreaOf(rig.Find("Lawn/WendleSpr_Global"));
    ASSERT_TRUE(guide && guide->width > 0) << "the hub's guide is not in view";
    const Rect screen = Rect::MinMax({}, Screen::Size());
    EXPECT_TRUE(guide->x >= 0 && guide->y >= 0 && guide->xMax() <= screen.xMax() && guide->yMax() <= screen.yMax())
        << "the hub's guide is cut by the screen's edge: " << guide->x << "," << guide->y << " to " << guide->xMax()
        << "," << guide->yMax();
    ASSERT_EQ(PucksShown().size(), 2u);
    for (const std::string& puck : PucksShown()) {
        const std::optional<Rect> area = rig::ModelsArea(rig.Find(puck));
        ASSERT_TRUE(area) << puck << " is not in view";
        if (!area->Overlaps(*guide)) continue;
        rig.Screenshot(fmt::format("fourth-hub-guide-{}x{}", GetParam().x, GetParam().y));
        ADD_FAILURE() << "the hub's guide at " << guide->x << "," << guide->y << " " << guide->width << "x"
                      << guide->height << " stands in front of " << puck << " at " << area->x << "," << area->y << " "
                      << area->width << "x" << area->height;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FourthEditionOnScreens,
                         testing::Values(Vec2{2340, 1080}, Vec2{1080, 2340}, Vec2{2048, 1536}, Vec2{1536, 2048}),
                         rig::SizeName);

/// The fourth edition with AR on phones and tablets held upright.
class FourthEditionHeldUpright : public FourthEdition, public testing::WithParamInterface<Vec2> {
protected:
    FourthEditionHeldUpright() : FourthEdition(rig::ScreenOf(GetParam())) { rig.host.landscape = false; }
};

// A child carries the phone a few steps through the door of a world of scenery, held level or tipped down a little as
// it walks, and sees that world's sights whole below the pause button: none stands at the screen's top edge. Their
// pictures have dark outlines and features, and the band from the pause button up holds only the sky and the button.
TEST_P(FourthEditionHeldUpright, AWorldOfSceneryShowsItsSightsBelowThePauseButton) {
    const struct {
        const char* world;
        int stepsLeftOfTheFirstWorld;
    } worlds[] = {{"Snow", 2}, {"Ocean", -1}};
    for (const auto [world, stepsLeft] : worlds) {
        constexpr float kAFewStepsPastTheDoor = 3;
        WalkIntoAWorldOfScenery(stepsLeft, kAFewStepsPastTheDoor);
        const float bandFrom = rig::InkedArea(rig.Find("PauseBtn")).y;
        const auto isOutline = [](Color32 pixel) { return std::max({pixel.r, pixel.g, pixel.b}) < 110; };
        constexpr float kMostTippedDown = 20;
        for (float down = 0; down <= kMostTippedDown; down += 5) {
            Use<SimulatedDevices>().pitch = down;
            rig.Step(2);
            const Bitmap screen = rig.Pixels();
            int outlined = 0;
            for (int y = static_cast<int>(bandFrom); y < screen.height(); ++y)
                for (int x = 0; x < screen.width(); ++x) outlined += isOutline(screen.GetPixel(x, y));
            EXPECT_EQ(outlined, 0) << "tipped " << down << " degrees down, " << outlined << " pixels of the " << world
                                   << " world's sights stand in the band from the pause button up, from " << bandFrom;
            if (outlined > 0) {
                rig.Screenshot(fmt::format("fourth-{}-sights-{}", world, down));
                break;
            }
        }
        rig.Exit();
        Use<SimulatedDevices>().position = {};
    }
}

TEST_P(FourthEditionHeldUpright, AWorldOfSceneryShowsItsGuideClearOfItsSights) {
    constexpr bool kNarrowViewMayLeaveTheGuideAside = false;
    ExpectTheGuideClearOfTheSights(kNarrowViewMayLeaveTheGuideAside);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FourthEditionHeldUpright, testing::Values(Vec2{1080, 2400}, Vec2{1536, 2048}),
                         rig::SizeName);

/// The fourth edition with AR on phones and tablets held sideways.
class FourthEditionSideways : public FourthEdition, public testing::WithParamInterface<Vec2> {
protected:
    FourthEditionSideways() : FourthEdition(rig::ScreenOf(GetParam())) {}
};

TEST_P(FourthEditionSideways, AWorldOfSceneryShowsItsGuideClearOfItsSights) {
    constexpr bool kWideViewShowsTheGuide = true;
    ExpectTheGuideClearOfTheSights(kWideViewShowsTheGuide);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FourthEditionSideways, testing::Values(Vec2{2340, 1080}, Vec2{2048, 1536}),
                         rig::SizeName);

}  // namespace
}  // namespace Portals
