#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "games/portals/aiming/Reticle.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/global/PlayerProgress.h"
#include "games/portals/hub/Doors.h"
#include "games/portals/hub/HubDoors.h"
#include "games/portals/lobby/Pucks.h"
#include "games/portals/rig/CameraRig.h"
#include "games/portals/rounds/InteractableController.h"
#include "games/portals/surprise/SurpriseDelight.h"
#include "games/portals/tests/PlayThrough.h"
#include "games/portals/trophies/Trophies.h"
#include "games/portals/viewing/ItemToView.h"
#include "platform/core/Json.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Portals {
namespace {

using namespace engine;
using testing::Contains;

constexpr const char* kKey = "Portals_KLO_PlayerProgress";
/// How far, in pixels, a finger pushes the move stick from its middle: all the way over.
constexpr float kStickReach = 90;

bool IsCream(Color32 pixel) { return pixel.r > 235 && pixel.g > 225 && pixel.b > 190 && pixel.b < 235; }

/// A child with the sample on a phone without AR: fingers on the screen only.
class Adventure : public PlayThrough {
protected:
    using PlayThrough::PlayThrough;

    static SimulatedDevices& phone() { return Use<SimulatedDevices>(); }
    static Json Stored() { return Json::Parse(StoredSettings::GetString(kKey)); }

    /// Without AR, turns and tilts the view by one drag until it looks straight at `point`.
    void TurnToLookAt(const Vec3& point) {
        const Vec3 toIt = point - Camera::Main()->transform().position();
        const float yaw = std::atan2(toIt.x, toIt.z) * Math::kRadToDeg;
        const float pitch = std::atan2(toIt.y, std::hypot(toIt.x, toIt.z)) * Math::kRadToDeg;
        const Vec2 from = rig.ScreenPoint(yaw > 0 ? 0.2f : 0.8f, 0.5f);
        rig.Drag(from, from + Vec2{yaw, pitch} * kPixelsPerDegree, 0.5f);
        rig.Step(2);
    }
    /// Turns the phone to look straight at `point`, and lets the view follow.
    void LookAt(const Vec3& point) {
        const Vec3 toIt = point - Camera::Main()->transform().position();
        phone().yaw = std::atan2(toIt.x, toIt.z) * Math::kRadToDeg;
        phone().pitch = -std::atan2(toIt.y, std::hypot(toIt.x, toIt.z)) * Math::kRadToDeg;
        rig.RunFor(0.2f);
    }

    /// Turns the phone until `point` is drawn at `place` on the screen.
    void TurnUntilDrawnAt(const Vec3& point, Vec2 place) {
        constexpr int kLooks = 20;
        for (int look = 0; look < kLooks; ++look) {
            const Vec3 at = Camera::Main()->WorldToScreenPoint(point);
            const Vec2 off = Vec2{at.x, at.y} - place;
            const float degreesPerPixel = Camera::Main()->fieldOfView / static_cast<float>(Screen::Size().y);
            phone().yaw += off.x * degreesPerPixel;
            phone().pitch -= off.y * degreesPerPixel;
            rig.Step();
        }
    }

    /// World 1's apple, found in plain sight with the ring, flies up to the camera and stands there large.
    void ExpectTheAppleUpClose() {
        rig.RunUntil([&] { return !rig.FindAll("AppleItem(Clone)").empty(); }, 5);
        constexpr float kFlownUp = 0.5f;  // the flight to the camera, within its spin
        rig.RunFor(kFlownUp);
        rig.Screenshot("portals-ar-find-up-close");
        ExpectUpCloseWholeAndSharp("AppleItem(Clone)");
    }

    /// Walks the phone forward until it has crossed a door into what sends `level`, and on a step past the door,
    /// whose open leaf and frame still stand beside it, clear of them.
    void WalkThroughTheDoorInto(std::string_view level) {
        constexpr float kOnPastTheDoor = 2;
        Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::W});
        rig.RunUntil([&] { return Sent(level); }, 8);
        rig.RunFor(kOnPastTheDoor);
        Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::W});
    }

    /// From the landing screen through the hub's door, until the guide's first visit lets the child aim.
    void EnterWorldOne() {
        phone().supportsAr = false;
        rig.Launch("portals");
        rig.Screenshot("portals-landing");
        rig.Tap("Play");
        rig.RunUntilScene("Lobby");
        rig.RunUntil([&] { return rig.log.Has("AR is not supported"); });
        rig.RunUntilShown("Close");
        rig.Screenshot("portals-help");
        rig.Tap("Close");
        rig.RunFor(1);
        rig.Screenshot("portals-hub");
        DoubleTapDoor();
        WaitForTheDolly();
        rig.RunUntil([&] { return ReticleInUse(); }, 20);
    }

    /// Holds the ring on each hiding place of World 1 in turn, from the view straight ahead and back to it.
    void AimAtEveryHidingPlace() {
        for (const float turn : {kFindDegrees, kFindDegrees, -3 * kFindDegrees}) {
            Turn(turn);
            rig.RunFor(1.5f);
            rig.RunUntil([&] { return ReticleInUse(); }, 10);
        }
    }

    /// From World 1's first sight: finds both of its things and closes "You found them all!" once it has slid in.
    void FindAllOfWorldOneAndCloseTheCard() {
        EnterWorldOne();
        AimAtEveryHidingPlace();
        rig.RunUntilShown("OK");
        rig.RunFor(1);
        rig.Tap("OK");
        rig.RunFor(1);
    }
    /// From World 1's first sight: finds both of its things, closes "You found them all!" unless `leavesItOpen`,
    /// turns to the door and goes back through it to the hub.
    void FindAllOfWorldOneAndGoBackToTheHub(bool leavesItOpen = false) {
        EnterWorldOne();
        AimAtEveryHidingPlace();
        rig.RunUntilShown("OK");
        if (!leavesItOpen) rig.Tap("OK");
        rig.RunFor(1);
        TurnRound(180 + kFindDegrees);
        DoubleTapDoor();
        WaitForTheDolly();
    }

    /// With AR, past the room's message, to the door pinned on the floor in front of the phone.
    /// `lookDown` is the phone's tilt, in degrees, when the door is put: the more it looks down, the nearer the door.
    void PutTheDoorInTheRoom(float lookDown = 40) {
        OpenPlacement(lookDown);
        rig.RunUntilShown("TapOn");
        rig.Screenshot("portals-ar-pin");
        constexpr float kBesideTheFloorWords = 340;
        EXPECT_TRUE(IsCream(rig.PixelAt(rig.PositionOf("TapOn") + Vec2{kBesideTheFloorWords, 0})))
            << "the words stand on a card, not on the floor";
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        rig.Step(2);
    }

    /// Launches with AR, looking `lookDown` degrees down, and waits until a tap may put the door.
    void OpenPlacement(float lookDown) {
        phone().supportsAr = true;
        rig.Launch("portals");
        rig.Tap("Play");
        rig.RunUntilScene("Lobby");
        rig.RunUntil([&] { return rig.log.Has("AR is supported!"); });
        rig.RunUntilShown("Ok");
        rig.Screenshot("portals-ar-intro");
        rig.Tap("Ok");
        phone().pitch = lookDown;
        rig.RunUntilShown("ARMessage");
        rig.Screenshot("portals-ar-explanation");
        // Near the card's right end, beside its words, which a tablet held upright draws larger.
        constexpr float kTowardsTheEnd = 0.45f;
        const Vec2 explanation =
            rig.PositionOf("ARMessage") + Vec2{rig::InkedArea(rig.Find("ARMessage")).width * kTowardsTheEnd, 0};
        EXPECT_TRUE(IsCream(rig.PixelAt(explanation))) << "the explanation stands on its card";
        rig.RunFor(4);
        rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
        EXPECT_FALSE(Sent("glimmergatetrips_mode_ar")) << "placement opens only after the message has shown";
        rig.RunUntil([&] { return rig.IsShown("TapOn") || rig.IsShown("TapOff"); });
        EXPECT_FALSE(IsCream(rig.PixelAt(explanation))) << "the explanation has gone as the floor's message came";
    }
    /// From the landing screen, without AR, past the help to the hub's door.
    void ComeToTheHubsDoor() {
        phone().supportsAr = false;
        rig.Launch("portals");
        rig.Tap("Play");
        rig.RunUntilShown("Close");
        rig.Tap("Close");
        rig.RunFor(1);
    }
    /// Back from World 1 with its finds, through the Trophy Room's door to where the dolly stops in the room.
    void EnterTheTrophyRoomFromWorldOne() {
        FindAllOfWorldOneAndGoBackToTheHub();
        rig.Tap(rig.PositionOf("RIGHT_SLOT"));
        rig.RunFor(0.5f);
        DoubleTapDoor();
        WaitForTheDolly();
        rig.RunFor(2);
    }
    /// The same, and a double tap that opens the door.
    void KnockOnTheHubsDoor() {
        ComeToTheHubsDoor();
        DoubleTapDoor();
    }
    /// Pushes the move stick straight up and holds it there for `seconds`, then lets go.
    void WalkAhead(float seconds) { HoldTheStick({0, 1}, seconds); }
    /// Pushes the move stick towards `push` (up is ahead, right is to the right) and holds it there for `seconds`.
    void HoldTheStick(Vec2 push, float seconds) {
        rig.PushStick("MoveStick", push * kStickReach, seconds);
        rig.Step(2);
    }
};

bool IsLawn(Color32 pixel) { return pixel.g > pixel.r + 30 && pixel.g > pixel.b + 30; }
/// The hub's sky low over its lawn: pale blue, bluer than it is green.
bool IsTheHubsSky(Color32 pixel) { return pixel.b > pixel.r + 50 && pixel.b > pixel.g + 10; }
/// The hub's lawn underfoot and to the right, clear of the stick, and its sky ahead, level, low over the horizon and
/// under its clouds: `where` names the sight.
void ExpectTheHubAround(rig::Rig& rig, const char* where) {
    rig.Screenshot(std::string("portals-hub-walked-back-") + where);
    EXPECT_TRUE(IsLawn(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << where << ": the hub's lawn underfoot";
    EXPECT_TRUE(IsLawn(rig.PixelAt(rig.ScreenPoint(0.95f, 0.2f)))) << where << ": the hub's lawn to the right";
    EXPECT_TRUE(IsTheHubsSky(rig.PixelAt(rig.ScreenPoint(0.5f, 0.6f)))) << where << ": the hub's sky ahead";
}
/// Pixels from the middle of the screen to just below the ring that aims there, and to the side of the words of a
/// panel in the middle.
constexpr float kBelowTheRing = 45;
constexpr float kBesideTheWords = -290;

TEST_F(Adventure, FindsTheTreasuresOfWorldOneAndSeesThemInTheTrophyRoom) {
    EnterWorldOne();
    EXPECT_TRUE(Sent("glimmergatetrips_level_world1"));
    rig.Screenshot("portals-world");

    rig.RunUntil([&] { return Sent("glimmergatetrips_delight_balloon"); }, 5);
    AimAtEveryHidingPlace();
    rig.RunUntil([&] { return rig.TextOf("ItemCounter") == "2 / 2"; }, 10);
    rig.Screenshot("portals-round-complete");
    EXPECT_TRUE(Sent("glimmergatetrips_unlock_crown"));
    EXPECT_TRUE(Sent("glimmergatetrips_unlock_apple"));
    rig.RunFor(3.5f);  // the round's panel, then the one of all the objects found
    rig.Screenshot("portals-found-them-all");
    EXPECT_FALSE(IsCream(rig.PixelAt(rig.ScreenPoint(0.5f, 0.5f) + Vec2{kBesideTheWords, -kBelowTheRing})))
        << "the panel stands clear of the ring";
    rig.Tap("OK");
    rig.RunFor(1);

    TurnRound(180 + kFindDegrees);
    DoubleTapDoor();
    WaitForTheDolly();
    rig.Screenshot("portals-hub-after");
    rig.Tap(rig.PositionOf("RIGHT_SLOT"));
    rig.RunFor(0.5f);
    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunFor(2);
    rig.Screenshot("portals-trophy-room");
    EXPECT_FALSE(IsLawn(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << "the room's own floor";
    EXPECT_FALSE(IsLawn(rig.PixelAt(rig.ScreenPoint(0.02f, 0.5f)))) << "its wall";

    // Taken off its shelf, the crown comes up close: larger than it stands there, whole and sharp.
    const float onTheShelf = rig::Sight::AreaOf(rig.Find("TrophyCrownOn/Look")).value_or(Rect{}).height;
    ASSERT_GT(onTheShelf, 0);
    TurnToLookAt(rig.Find("TrophyRoom(Clone)/TrophyCrown").transform().position());  // the upper shelf's left
    rig.RunUntil([&] { return rig.Find<ItemToViewController>().isViewing; }, 5);
    rig.RunFor(1);
    rig.Screenshot("portals-trophy-up-close");
    EXPECT_GT(rig::Sight::AreaOf(rig.Find("TrophyCrownView/Look")).value_or(Rect{}).height, 1.5f * onTheShelf)
        << "the crown's close look is no larger than the crown on its shelf";
    ExpectUpCloseWholeAndSharp("TrophyCrownView(Clone)");
    ExpectUpCloseClearOfTheShelves("TrophyCrownView(Clone)");
    // The crown's close look stays in front of Wendle, even where Wendle flies behind it.
    const Vec2 closeLook = rig.PositionOf("TrophyCrownView(Clone)");
    const Color32 alone = rig.PixelAt(closeLook);
    const Transform& camera = rig.Find("NoAR Camera").transform();
    const Transform& look = rig.Find("TrophyCrownView(Clone)").transform();
    rig.Find("TrophyRoom/WendleSpr_Global")
        .transform()
        .SetPosition(look.position() + (look.position() - camera.position()));
    rig.Step();
    rig.Screenshot("portals-close-look");
    EXPECT_EQ(rig.PixelAt(closeLook), alone);
    EXPECT_TRUE(Sent("glimmergatetrips_level_trophyroom"));
    // Looking back, the room is closed round its door: no lawn shows beside it.
    TurnRound(180);
    rig.RunFor(1);
    rig.Screenshot("portals-trophy-room-looking-back");
    for (const float x : {0.62f, 0.8f})
        EXPECT_FALSE(IsLawn(rig.PixelAt(rig.ScreenPoint(x, 0.48f)))) << "the hub's lawn beside the door at " << x;
    // Through the doorway, above the hub's lawn, the hub's own sky shows.
    constexpr float kAboveTheEye = 1.2f;
    const Vec3 opening = rig.Find("TrophyDoor/Portal/Opening/Inner").transform().position();
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(opening + Vec3{0, kAboveTheEye, 0});
    const Color32 throughTheDoorway = rig.PixelAt(Vec2{seen.x, seen.y});
    EXPECT_TRUE(IsTheHubsSky(throughTheDoorway))
        << "the doorway shows " << int{throughTheDoorway.r} << ", " << int{throughTheDoorway.g} << ", "
        << int{throughTheDoorway.b} << " above the hub's lawn";

    const Json stored = Stored();
    EXPECT_EQ(stored.At("unlockedItems").Dump(),
              R"([{"itemName":"Crown","wasShown":true},{"itemName":"Apple","wasShown":true}])");
    const Json& world = stored.At("worldProgressData").items().front();
    EXPECT_EQ(world.At("worldName").AsString(), "World 1");
    EXPECT_EQ(world.At("roundProgress").AsInt(), 1);
    EXPECT_EQ(world.At("portraitProgress").AsInt(), 1);
    EXPECT_EQ(world.At("lastPortraitProgress").AsInt(), 1);
    EXPECT_FALSE(stored.At("cookies").At("justWorld1").AsBool());

    rig.Relaunch();
    EXPECT_EQ(ToJson(rig.Find<PlayerProgress>().data).Dump(), stored.Dump());
}

// Inside a world the guide shows once: its picture slides in as it speaks, and its figure there stands unseen.
TEST_F(Adventure, TheGuideShowsOnceInTheWorld) {
    EnterWorldOne();
    rig.Screenshot("portals-world-guide");
    ASSERT_TRUE(rig.IsShown("Companion"));
    for (const Ref<SpriteRenderer>& sprite : rig.Find("World1(Clone)").GetComponentsInChildren<SpriteRenderer>()) {
        if (sprite->sprite && sprite->sprite->name() == "wendle" && sprite->color.a > 0 &&
            rig::Sight::IsShown(sprite->object()))
            ADD_FAILURE() << sprite->object().name() << " shows the guide beside its sliding picture";
    }
}

// A record of more finds than the round holds is not one the game wrote, and would leave a round that never ends.
TEST_F(Adventure, SetsAsideARecordOfMoreFindsThanItsRoundHoldsAndTheRoundEndsAgain) {
    StoredSettings::SetString(kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false},)"
                                    R"("worldProgressData":[{"worldName":"World 1","itemProgress":99}]})");
    EnterWorldOne();
    EXPECT_TRUE(rig.log.Has("World 1 holds 99 finds in a round of 2"));
    EXPECT_THAT(StoredSettings::GetString(std::string(kKey) + ".damaged"), testing::HasSubstr(R"("itemProgress":99)"));
    EXPECT_EQ(rig.TextOf("ItemCounter"), "0 / 2");

    AimAtEveryHidingPlace();
    rig.RunUntil([&] { return rig.TextOf("ItemCounter") == "2 / 2"; }, 10);
    const Json stored = Stored();
    const Json& world = stored.At("worldProgressData").items().front();
    EXPECT_EQ(world.At("roundProgress").AsInt(), 1) << "the round was completed";
    EXPECT_EQ(world.At("itemProgress").AsInt(), 0);
}

/// On a second visit the tray shows the round's finds, and the panel that closes the round stands clear of it and of
/// the ring, on phones, held upright and on tablets; the pause panel waits out of sight.
class AdventureOnScreens : public Adventure, public testing::WithParamInterface<Vec2> {
protected:
    AdventureOnScreens() : Adventure(rig::ScreenOf(GetParam())) { rig.host.landscape = GetParam().x > GetParam().y; }
};

TEST_P(AdventureOnScreens, TheLastFindsPanelStandsClearOfTheTrayAndTheRing) {
    FindAllOfWorldOneAndGoBackToTheHub();
    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    ASSERT_TRUE(rig.IsShown("ItemTray"));

    AimAtEveryHidingPlace();
    rig.RunUntilShown("OK");
    rig.RunFor(1);  // until the panel has slid in
    rig.Screenshot(fmt::format("portals-found-them-all-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"ObjectsFound", "ItemTray", "Reticle"});
    EXPECT_FALSE(rig.IsShown("PauseModal")) << "the pause panel waits wholly below the screen";
}

// The pause panel's reset asks before it wipes the child's finds: its Yes and No stand whole on the screen and apart,
// so that neither is pressed for the other.
TEST_P(AdventureOnScreens, TheResetsQuestionShowsYesAndNoApart) {
    ComeToTheHubsDoor();
    rig.Tap("PauseBtn");
    rig.RunFor(0.6f);  // until the panel has slid in
    rig.Tap("ResetBtn");
    rig.RunUntil([&] { return rig.Find<CanvasGroup>("ResetModal").interactable; }, 2);
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("portals-reset-question-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"ResetModal/Text", "Yes", "No"});
}

// Back from World 1, the Trophy Room tells of the two new finds in words that stand whole on the screen, clear of
// Wendle and the pause button, while the banner rests.
TEST_P(AdventureOnScreens, TheTrophyRoomsBannerOfNewFindsReadsWhole) {
    FindAllOfWorldOneAndGoBackToTheHub();
    rig.Tap(rig.PositionOf("RIGHT_SLOT"));
    rig.RunFor(0.5f);
    DoubleTapDoor();
    rig.RunUntil([&] { return rig.Find<Text>("BannerHolder/Banner/Text").text == "You've found new treasures!"; }, 10);
    const Transform& banner = rig.Find("BannerHolder").transform();
    rig.RunUntil([&] { return banner.localScale().x >= 1; }, 5);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("portals-new-treasures-{}x{}", GetParam().x, GetParam().y));
    ASSERT_NEAR(banner.localScale().x, 1, 0.01f) << "the banner has left before it could be read";
    rig::ExpectWholeAndApart(rig, {"BannerHolder/Banner/Text", "PauseBtn"});
    if (rig.IsShown("Companion")) rig::ExpectWholeAndApart(rig, {"BannerHolder/Banner/Text", "Companion"});
}

// A finger that lands has not moved: it turns the view by nothing, whatever the drag before it last moved in a frame.
TEST_F(Adventure, AFingerThatLandsAfterADragLeavesTheViewWhereItIs) {
    EnterWorldOne();
    const auto heading = [&] {
        const Vec3 forward = rig.Find<FirstPersonController>().transform().forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    const Vec2 from = rig.ScreenPoint(0.3f, 0.75f);
    rig.Press(from);
    rig.MoveTo(from + Vec2{100, 0});  // a quick drag, all in one frame, and the finger lifts in the next
    rig.Release();
    const float before = heading();
    rig.Press(from);
    rig.Step(2);
    EXPECT_NEAR(heading(), before, 0.01f) << "the finger that landed turned the view";
    rig.Release();
    rig.Step();
}

// A quick flick lifts its finger in the frame of its last moves: the view turns by all of the drag, as it does when
// the finger lifts a frame later.
TEST_F(Adventure, ADragTurnsTheViewByAllOfItsMovesHoweverItsFingerLifts) {
    EnterWorldOne();
    const auto heading = [&] {
        const Vec3 forward = rig.Find<FirstPersonController>().transform().forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    constexpr float kStride = 100;  // pixels a frame
    const Vec2 from = rig.ScreenPoint(0.3f, 0.75f), to = from + Vec2{2 * kStride, 0};
    for (const bool liftsWithTheLastMove : {false, true}) {
        const float before = heading();
        rig.Press(from);
        rig.MoveTo(from + Vec2{kStride, 0});
        if (liftsWithTheLastMove) {
            rig.module().Touch(0, orvant::TouchAction::Move, to.x, to.y);
            rig.module().Touch(0, orvant::TouchAction::Up, to.x, to.y);
            rig.Step(2);
        } else {
            rig.MoveTo(to);
            rig.Release();
        }
        EXPECT_NEAR(heading() - before, 2 * kStride / kPixelsPerDegree, 0.01f)
            << (liftsWithTheLastMove ? "the finger lifted with its last move" : "the finger lifted after it");
    }
}

// The ring fills on a hiding place once a visit, as the game has it: a searched bush fades, so that a child sees that
// it has given what it held, rather than holding the ring on it in vain.
TEST_F(Adventure, ASearchedBushFadesAndTheRingFillsOnItNoMore) {
    EnterWorldOne();
    rig.RunUntil([&] { return Sent("glimmergatetrips_delight_balloon"); }, 5);
    const auto leaves = [&] {  // of the bush to the right of the balloon, in the upper half of its picture
        const Rect picture = rig::Sight::AreaOf(rig.Find("BushLeft/Look")).value_or(Rect{});
        return rig.Pixels().GetPixel(static_cast<int>(picture.center().x),
                                     static_cast<int>(picture.y + picture.height * 0.75f));
    };
    ASSERT_TRUE(IsLawn(leaves())) << "the bush's leaves are green before it is searched";
    Turn(kFindDegrees);
    rig.RunUntil([&] { return rig.Find<ReticleFill>().isIncrementing; }, 2);
    rig.RunFor(6);  // it is searched, and what it held has flown to the counter
    Turn(-kFindDegrees);
    rig.RunFor(1);
    rig.Screenshot("portals-searched-bush");
    const Color32 searched = leaves();
    EXPECT_FALSE(IsLawn(searched)) << "the searched bush looks as it did: " << int(searched.r) << ", "
                                   << int(searched.g) << ", " << int(searched.b);
    Turn(kFindDegrees);
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.Find<ReticleFill>().isIncrementing) << "the ring fills again on the searched bush";
}

// A child who turns to each hiding place of World 1 sees it whole, clear of the trees: no bush stands against a pine,
// whose green would hide it.
TEST_F(Adventure, EveryHidingPlaceStandsClearOfTheTrees) {
    EnterWorldOne();
    const auto pictures = [&](bool hiding) {
        std::vector<std::pair<std::string, Rect>> found;
        for (const Ref<SpriteRenderer>& sprite : rig.Find("World1(Clone)").GetComponentsInChildren<SpriteRenderer>()) {
            const bool isTree = sprite->object().name() == "Tree";
            const bool isHiding = static_cast<bool>(sprite->object().GetComponentInParent<Interactable>());
            if ((hiding ? !isHiding : !isTree) || !rig::Sight::IsShown(sprite->object())) continue;
            const std::optional<Rect> area = rig::Sight::AreaOf(sprite->object());
            if (area) found.emplace_back(sprite->object().transform().parent()->object().name(), *area);
        }
        return found;
    };
    for (const float turn : {0.f, kFindDegrees, kFindDegrees, -3 * kFindDegrees}) {
        if (turn != 0) Turn(turn);
        rig.RunFor(0.5f);
        rig.Screenshot(fmt::format("portals-hiding-places-{}", turn));
        for (const auto& [place, area] : pictures(true)) {
            for (const auto& [tree, treeArea] : pictures(false))
                EXPECT_FALSE(area.Overlaps(treeArea)) << place << " stands against a tree, turned by " << turn;
        }
    }
}

// A find flies up to the camera whole and sharp, on phones, held upright and on tablets.
TEST_P(AdventureOnScreens, AFindComesUpCloseWholeAndSharp) {
    EnterWorldOne();
    for (int turn = 0; turn < 2 && rig.FindAll("CrownItem(Clone)").empty(); ++turn) {
        Turn(kFindDegrees);
        rig.RunUntil([&] { return !rig.FindAll("CrownItem(Clone)").empty(); }, 3);
    }
    rig.RunFor(0.5f);  // until it has flown up to the camera
    rig.Screenshot(fmt::format("portals-find-up-close-{}x{}", GetParam().x, GetParam().y));
    ExpectUpCloseWholeAndSharp("CrownItem(Clone)");
}

/// The pixels on either side of the edge where a side wall of the Trophy Room meets its ceiling, a hand's breadth
/// from it, at the depth nearest the back wall where both are in view; none where the edge is out of view.
std::optional<std::pair<Color32, Color32>> BesideTheCeilingsCorner(rig::Rig& rig, const SceneObject& wall) {
    const Transform& ceiling = rig.Find("TrophyRoom(Clone)/Ceiling").transform();
    const Transform& side = wall.transform();
    constexpr float kFromTheCorner = 0.3f;
    const Vec3 inner = side.InverseTransformPoint(ceiling.position());
    const float towardsTheRoom = inner.x > 0 ? 0.5f : -0.5f;
    const Vec3 size = side.localScale(), ceilingSize = ceiling.localScale();
    const auto inView = [](Vec3 seen) {
        return seen.z > 0 && seen.x > 0 && seen.y > 0 && seen.x < Screen::Width() && seen.y < Screen::Height();
    };
    // From the back wall's corner towards the door, clear of the back wall.
    constexpr int kDepths = 100;
    for (int depth = 0; depth < kDepths; ++depth) {
        const float along = 0.5f - kFromTheCorner / size.z - static_cast<float>(depth) / kDepths;
        const Vec3 onTheWall = side.TransformPoint({towardsTheRoom, 0.5f - kFromTheCorner / size.y, along});
        const Vec3 corner = side.TransformPoint({towardsTheRoom, 0.5f, along});
        Vec3 onTheCeiling = ceiling.InverseTransformPoint(corner);
        onTheCeiling.x -= (towardsTheRoom > 0 ? -1 : 1) * kFromTheCorner / ceilingSize.x;
        onTheCeiling.y = -0.5f;
        const Vec3 wallSeen = Camera::Main()->WorldToScreenPoint(onTheWall);
        const Vec3 ceilingSeen = Camera::Main()->WorldToScreenPoint(ceiling.TransformPoint(onTheCeiling));
        if (!inView(wallSeen) || !inView(ceilingSeen)) continue;
        return std::pair{rig.PixelAt(Vec2{wallSeen.x, wallSeen.y}), rig.PixelAt(Vec2{ceilingSeen.x, ceilingSeen.y})};
    }
    return std::nullopt;
}

/// Whether two colours are far enough apart for the edge between them to show.
bool Differ(Color32 a, Color32 b) {
    constexpr int kLeastDifference = 40;
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= kLeastDifference;
}

/// Each side wall of the Trophy Room that is in view meets the ceiling at an edge that shows, whichever way the light
/// falls on the room; at least one of them is in view.
void ExpectTheWallsStandApartFromTheCeiling(rig::Rig& rig) {
    int seen = 0;
    for (const engine::Ref<engine::SceneObject>& wall : rig.FindAll("TrophyRoom(Clone)/Wall")) {
        const auto pixels = BesideTheCeilingsCorner(rig, *wall);
        if (!pixels) continue;
        ++seen;
        const auto [onTheWall, onTheCeiling] = *pixels;
        EXPECT_TRUE(Differ(onTheWall, onTheCeiling))
            << "a wall and the ceiling are drawn in one colour: " << onTheWall.ToColor().ToHex() << " and "
            << onTheCeiling.ToColor().ToHex();
    }
    EXPECT_GT(seen, 0) << "no corner of a wall and the ceiling is in view";
}

// The Trophy Room is closed all round at every shape: no sky of the hub shows above its walls, where a tablet's taller
// view reaches, and its walls and ceiling stand apart, so that it reads as a room.
// Without the camera the Trophy Room's guide stands whole in the sideways view from where the dolly stops, beside
// the shelf; held upright, where the view is narrow, it waits wholly to one side, never cut by the screen's edge.
TEST_P(AdventureOnScreens, TheTrophyRoomsGuideStandsWholeOnTheScreen) {
    EnterTheTrophyRoomFromWorldOne();
    const std::string guide = "TrophyRoom/WendleSpr_Global";
    if (GetParam().x > GetParam().y || rig::ModelsArea(rig.Find(guide)))
        rig::ExpectModelWholeAndClear(rig, guide, {"PauseBtn"});
}

// Without the camera, from where the dolly stops in the Trophy Room, every trophy on its shelves stands whole on the
// screen at every shape, held upright too, those found stand as large as a sideways phone shows them, and none, found
// or locked, is drawn over twice as large as its picture, where it would show soft.
TEST_P(AdventureOnScreens, TheTrophyRoomsTrophiesStandWholeLargeAndSharpOnTheScreen) {
    EnterTheTrophyRoomFromWorldOne();
    constexpr float kLeastShareOfTheHeight = 0.15f;
    for (const char* trophy : {"TrophyCrown", "TrophyApple", "TrophyShell", "TrophyPear"}) {
        const std::string name = std::string("TrophyRoom(Clone)/") + trophy;
        rig::ExpectModelWholeAndClear(rig, name, {"PauseBtn"});
        const bool found = rig.Find(name).GetComponent<Trophy>()->onRef->activeSelf();
        const std::optional<Rect> area = rig::ModelsArea(rig.Find(name));
        if (found && area) {
            EXPECT_GE(area->height, kLeastShareOfTheHeight * static_cast<float>(Screen::Height()))
                << trophy << " stands only " << area->height << " pixels tall";
        }
        for (const Ref<SpriteRenderer>& sprite : rig.Find(name).GetComponentsInChildren<SpriteRenderer>()) {
            if (rig::Sight::IsShown(sprite->object()))
                rig::ExpectDrawnSharp(sprite->object(), fmt::format("{}'s {}", trophy, sprite->object().name()));
        }
    }
}

// From where the dolly stops, the Trophy Room shows no sky of the hub above its walls, and no wide bare band of its
// floor, walls or ceiling round the shelves.
TEST_P(AdventureOnScreens, TheTrophyRoomShowsNoSkyAboveItsWallsAndNoBareBand) {
    EnterTheTrophyRoomFromWorldOne();
    rig.Screenshot(fmt::format("portals-trophy-room-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the Trophy Room");
    rig::ExpectDrawnSharp(rig.Find("Rug"), "the Trophy Room's rug");
    for (const Ref<SceneObject>& lantern : rig.FindAll("Lantern"))
        if (rig::Sight::IsShown(*lantern)) rig::ExpectDrawnSharp(*lantern, "a lantern", 1);
    const auto isSky = [](Color32 pixel) { return pixel.b > 180 && pixel.g > pixel.r + 30; };
    for (const float x : {0.02f, 0.5f, 0.98f})
        EXPECT_FALSE(isSky(rig.PixelAt(rig.ScreenPoint(x, 0.98f)))) << "the hub's sky above the room at " << x;
    // Looking to either side, a wall meets the ceiling at an edge that shows.
    constexpr float kLookAside = 50;
    for (const float look : {-kLookAside, 2 * kLookAside}) {
        TurnRound(look);
        rig.RunFor(0.5f);
        ExpectTheWallsStandApartFromTheCeiling(rig);
    }
}

// Back from World 1 with its finds, the trophy puck beside the hub's door is drawn large enough for a finger to pick
// out, and no plant on the lawn stands in front of it.
TEST_P(AdventureOnScreens, BackFromWorldOneTheTrophyPuckStandsLargeAndClearOfThePlants) {
    FindAllOfWorldOneAndGoBackToTheHub();
    rig.RunFor(1);
    rig.Screenshot(fmt::format("portals-hub-puck-{}x{}", GetParam().x, GetParam().y));
    const Rect puck = rig::Sight::AreaOf(rig.Find("TrophyPuck/Disc")).value_or(Rect{});
    constexpr float kLeastShareOfTheShorterSide = 0.08f;
    const float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    EXPECT_GE(std::min(puck.width, puck.height), kLeastShareOfTheShorterSide * shorter)
        << "the trophy puck is drawn " << puck.width << " by " << puck.height << " pixels, on a screen " << shorter
        << " across";
    for (const Ref<SceneObject>& plant : rig.FindAll("Lawn/Flowers")) {
        const Vec3 at = plant->transform().position();
        EXPECT_FALSE(rig::DrawnArea(rig, *plant).Overlaps(puck))
            << "the plant at " << at.x << ", " << at.z << " stands in front of the trophy puck";
    }
}

// A child who walks back to the hub without closing "You found them all!" finds it still there, as it stays until OK,
// and standing clear of the pucks beside the door, the new one among them.
TEST_P(AdventureOnScreens, YouFoundThemAllLeftOpenStandsClearOfTheHubsPucks) {
    FindAllOfWorldOneAndGoBackToTheHub(true);
    rig.RunFor(1);
    rig.Screenshot(fmt::format("portals-hub-found-them-all-{}x{}", GetParam().x, GetParam().y));
    ASSERT_TRUE(rig.IsShown("ObjectsFound")) << "\"You found them all!\" has gone without OK";
    const Rect panel = rig::InkedArea(rig.Find("ObjectsFound"));
    int pucks = 0;
    for (const char* name : {"TrophyPuck/Disc", "WorldPuck/Disc"}) {
        for (const Ref<SceneObject>& puck : rig.FindAll(name)) {
            const std::optional<Rect> drawn = rig::Sight::AreaOf(*puck);
            if (!drawn || drawn->width <= 0) continue;
            ++pucks;
            EXPECT_FALSE(panel.Overlaps(*drawn))
                << "\"You found them all!\", from " << panel.y << " to " << panel.yMax() << " pixels up, stands over "
                << name << ", drawn from " << drawn->y << " to " << drawn->yMax();
        }
    }
    EXPECT_GT(pucks, 0) << "no puck is drawn beside the door";
}

// The guide's picture that slides in as it speaks inside a world stands large at the screen's side, and sharp there:
// drawn from a picture no smaller than it shows, with crisp outlines. The emoji font's glyph, enlarged, showed soft.
TEST_P(AdventureOnScreens, TheGuideSlidesInSharpInsideAWorld) {
    EnterWorldOne();
    ASSERT_TRUE(rig.IsShown("Companion"));
    rig.RunFor(1);
    rig.Screenshot(fmt::format("portals-world-guide-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectDrawnSharp(rig.Find("Companion"), "the guide sliding in", 1);
    rig::ExpectCrispOutline(rig.Find("Companion"), "the guide sliding in");
}

// In World 1, wherever the child turns, back toward the door too, the clouds in its sky show their faces: none is seen
// edge-on, as a thin sliver taller than it is wide, and none soft, as a small picture magnified. The hub's clouds are
// the same picture.
TEST_P(AdventureOnScreens, WorldOnesCloudsShowTheirFacesAllRoundAndSharp) {
    EnterWorldOne();
    const Rect screen = Rect::MinMax({}, Screen::Size());
    constexpr float kTurn = 60;
    for (float turned = kTurn; turned <= 360; turned += kTurn) {
        TurnRound(kTurn);
        rig.RunFor(0.5f);
        for (const Ref<SceneObject>& cloud : rig.FindAll("Cloud")) {
            if (!rig::Sight::IsShown(*cloud)) continue;
            const Rect drawn = rig::DrawnArea(rig, *cloud);
            const bool whole =
                drawn.x > 0 && drawn.y > 0 && drawn.xMax() < screen.xMax() && drawn.yMax() < screen.yMax();
            if (drawn.width <= 0 || !whole) continue;
            const Vec3 at = cloud->transform().position();
            EXPECT_GE(drawn.width, drawn.height)
                << "turned " << turned << " degrees, the cloud at " << at.x << ", " << at.z << " is drawn "
                << drawn.width << " pixels wide and " << drawn.height << " tall";
            rig::ExpectDrawnSharp(*cloud, fmt::format("turned {} degrees, a cloud", turned));
        }
    }
}

// In World 1, wherever the child turns, its hiding places (the bushes, the apple in plain sight, the balloon) and the
// flowers lying nearest on the meadow are drawn at most twice as large as their pictures, so that none shows soft.
TEST_P(AdventureOnScreens, WorldOnesHidingPlacesAndFlowersShowSharpAllRound) {
    EnterWorldOne();
    constexpr float kTurn = 30;
    for (float turned = 0; turned < 360; turned += kTurn) {
        if (turned > 0) TurnRound(kTurn);
        rig.RunFor(0.5f);
        for (const Ref<SpriteRenderer>& sprite : rig.Find("World1(Clone)").GetComponentsInChildren<SpriteRenderer>()) {
            SceneObject& picture = sprite->object();
            const bool hides = static_cast<bool>(picture.GetComponentInParent<Interactable>()) ||
                               static_cast<bool>(picture.GetComponentInParent<SurpriseDelight>());
            if ((!hides && picture.name() != "Flowers") || !rig::Sight::IsShown(picture)) continue;
            const Vec3 at = picture.transform().position();
            rig::ExpectDrawnSharp(picture,
                                  fmt::format("turned {} degrees, the {} of {} at {}, {}", turned, picture.name(),
                                              picture.transform().parent()->object().name(), at.x, at.z));
        }
    }
}

// With AR, back from World 1, a tap on the trophy puck's picture changes the door at once, wherever it is drawn: the
// hint to tap the door twice, which waits unseen in the room, catches no touch meant for the puck behind it, and the
// ring, resting on the room above the puck, takes nothing from the tap.
TEST_P(AdventureOnScreens, ATapOnThePuckWhereTheUnseenHintWaitsChangesTheDoor) {
    StoredSettings::SetString(kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false}})");
    constexpr float kAFewStepsOff = 20;
    PutTheDoorInTheRoom(kAFewStepsOff);
    rig.RunFor(1);
    const Vec3 puck = rig.Find("TrophyPuck").transform().position();
    const Vec2 hint = rig.PositionOf("Hint");
    TurnUntilDrawnAt(puck, hint);
    rig.RunFor(0.3f);
    ASSERT_FALSE(rig.Find<ReticleFill>().isIncrementing) << "the ring rests on the puck";
    rig.Tap(hint);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.Find("TrophyDoor").activeSelf())
        << "a tap on the puck at " << hint.x << ", " << hint.y << " left World 1's door standing";
}

/// World 1's door as lit in the room, its teal frame or its brown leaf, told apart from the room's walls and floor.
bool IsTheDoor(Color32 pixel) {
    const bool frame = pixel.g > pixel.r + 40 && pixel.b > pixel.r + 30;
    const bool leaf = pixel.r > pixel.b + 10 && pixel.r > pixel.g && pixel.r < 170;
    return frame || leaf;
}

// A door put a few steps off stands in the picture at every shape: as the tap put it, both its posts show, and looked
// at level, as a child raises the phone to it, its posts and lintel show whole with the floor at its feet. Upright the
// picture spans about a third of a right angle across, so a door as wide as a room's doorway stands past its sides a
// step and a half off; sideways the picture is as low, and the door stands whole from a step further.
TEST_P(AdventureOnScreens, ADoorPutAFewStepsOffStandsInThePicture) {
    const bool upright = Screen::Height() > Screen::Width();
    const float kPhoneAboveTheFloor = 1.4f, kStepsOff = upright ? 1.5f : 2.5f;
    PutTheDoorInTheRoom(std::atan2(kPhoneAboveTheFloor, kStepsOff) * Math::kRadToDeg);
    rig.RunFor(1);
    const std::string frame = "Hub(Clone)/WorldDoor/Frame/";
    // Looking down at where it stands, the child sees the posts' feet; looking level, their middles and the lintel.
    const float feet = rig.Find("Hub(Clone)/WorldDoor").transform().position().y + 0.5f;
    const auto expectDrawn = [&](std::initializer_list<const char*> parts, const char* pose, bool atTheFeet) {
        const Vec2 screen = Screen::Size();
        for (const char* part : parts) {
            Vec3 point = rig.Find(frame + part).transform().position();
            if (atTheFeet) point.y = feet;
            const Vec3 at = Camera::Main()->WorldToScreenPoint(point);
            const bool inside = at.x >= 0 && at.x < screen.x && at.y >= 0 && at.y < screen.y;
            EXPECT_TRUE(inside && IsTheDoor(rig.PixelAt(Vec2{at.x, at.y})))
                << pose << ": the door's " << part << " is drawn at " << at.x << ", " << at.y << " of a screen "
                << screen.x << " by " << screen.y;
        }
    };
    rig.Screenshot(fmt::format("portals-ar-door-off-{}x{}", GetParam().x, GetParam().y));
    expectDrawn({"PostLeft", "PostRight"}, "as put", true);
    phone().pitch = 0;
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("portals-ar-door-off-level-{}x{}", GetParam().x, GetParam().y));
    expectDrawn({"PostLeft", "PostRight", "Lintel"}, "looked at level", false);
}

// The pin that marks where the door will stand reads round the ring that aims at it, a step and a half off at every
// shape: its door is drawn well wider than the ring over it.
TEST_P(AdventureOnScreens, ThePinReadsRoundTheRing) {
    constexpr float kPhoneAboveTheFloor = 1.4f, kStepAndAHalf = 1.5f;
    OpenPlacement(std::atan2(kPhoneAboveTheFloor, kStepAndAHalf) * Math::kRadToDeg);
    rig.RunUntilShown("TapOn");
    rig.RunFor(0.5f);
    rig.Screenshot(fmt::format("portals-ar-pin-{}x{}", GetParam().x, GetParam().y));
    const Rect pin = rig::Sight::AreaOf(rig.Find("Pin")).value_or(Rect{});
    const Rect ring = rig::InkedArea(rig.Find("Reticle"));
    constexpr float kWiderThanTheRing = 2;
    EXPECT_GT(pin.width, kWiderThanTheRing * ring.width)
        << "the pin is drawn " << pin.width << " by " << pin.height << " under a ring " << ring.width << " wide";
}

/// The button's own colour, just inside its edge, stands apart from what lies just beyond it, at its left and its
/// right: a button as green as the hills behind it would melt into them.
void ExpectStandsOut(rig::Rig& rig, const std::string& button) {
    constexpr float kInside = 0.08f, kBeyond = 0.04f;  // of its width
    constexpr int kApart = 60;                         // in red, green or blue
    const Rect area = rig::InkedArea(rig.Find(button));
    const float y = area.center().y, step = area.width;
    for (const auto& [edge, inward] : {std::pair{area.x, 1.f}, std::pair{area.xMax(), -1.f}}) {
        const Color32 own = rig.PixelAt(Vec2{edge + inward * kInside * step, y});
        const Color32 beyond = rig.PixelAt(Vec2{edge - inward * kBeyond * step, y});
        const int apart =
            std::max({std::abs(own.r - beyond.r), std::abs(own.g - beyond.g), std::abs(own.b - beyond.b)});
        EXPECT_GT(apart, kApart) << button << " melts into what lies beside it at " << edge << ": its "
                                 << static_cast<int>(own.r) << "," << static_cast<int>(own.g) << ","
                                 << static_cast<int>(own.b) << " against " << static_cast<int>(beyond.r) << ","
                                 << static_cast<int>(beyond.g) << "," << static_cast<int>(beyond.b);
    }
}

// The landing's title, door and Play stand among hills and clouds at every shape, sideways too, where a tablet's
// taller screen would leave bare sky above the title and below Play. Its door, the largest picture on it, is drawn
// sharp, as large as it grows upright, and as large a part of the screen as on a phone however it is held; Play
// stands out from the hills. Its clouds and sun keep their own shapes, where upright on a phone the clouds stood tall
// and thin.
TEST_P(AdventureOnScreens, TheLandingLeavesNoTallBareBandAndShowsItsDoorSharpAndPlayApart) {
    rig.Launch("portals");
    rig.RunUntilShown("Play");
    rig.Screenshot(fmt::format("portals-landing-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the landing");
    rig::ExpectWholeAndApart(rig, {"Title", "Door", "Play"});
    rig::ExpectDrawnSharp(rig.Find("Door"), "the landing's door");
    // Of the screen's shorter side: held sideways a phone's door stands about 0.3 of it.
    constexpr float kDoorsLeastShare = 0.28f;
    const float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    const Rect door = rig::InkedArea(rig.Find("Door"));
    EXPECT_GE(door.height, kDoorsLeastShare * shorter)
        << "the landing's door stands " << door.height << " pixels high, on a screen " << shorter << " across";
    ExpectStandsOut(rig, "Play");
    for (const Ref<Image>& picture : rig.Find("Clouds").GetComponentsInChildren<Image>())
        rig::ExpectDrawnInItsShape(picture->object(), fmt::format("the landing's {}", picture->object().name()));
}

// The plants down the hub's lawn stand whole on the screen or wholly out of it, none cut by its edge, none behind the
// door's hint, and each sharp, drawn from a picture no smaller than it shows, in both editions that have the lawn, as
// the pines beside it are: the emoji font's sprout, tulip and pine, enlarged near the camera, showed soft.
TEST_P(AdventureOnScreens, TheHubsPlantsStandWholeSharpAndClearOfTheDoorsHint) {
    for (const char* edition : {"portals", "portals-jinglebarn"}) {
        SCOPED_TRACE(edition);
        phone().supportsAr = false;
        rig.Launch(edition);
        rig.Tap("Play");
        rig.RunUntilShown("Close");
        rig.Tap("Close");
        rig.RunUntilShown("Hint", 10);
        rig.RunFor(1);
        rig.Screenshot(fmt::format("{}-hub-plants-{}x{}", edition, GetParam().x, GetParam().y));
        const Rect screen = Rect::MinMax({}, Screen::Size()), hint = rig::InkedArea(rig.Find("Hint"));
        for (const Ref<SceneObject>& plant : rig.FindAll("Flowers")) {
            const Rect drawn = rig::DrawnArea(rig, *plant);
            if (drawn.width <= 0) continue;
            const Vec3 at = plant->transform().position();
            EXPECT_TRUE(drawn.x > 0 && drawn.y > 0 && drawn.xMax() < screen.xMax() && drawn.yMax() < screen.yMax())
                << "the plant at " << at.x << ", " << at.z << " is cut by the screen's edge: drawn from " << drawn.x
                << "," << drawn.y << " to " << drawn.xMax() << "," << drawn.yMax();
            const Rect area = rig::Sight::AreaOf(*plant).value_or(Rect{});
            EXPECT_FALSE(area.Overlaps(hint)) << "the plant at " << at.x << ", " << at.z << " stands behind the hint";
            rig::ExpectDrawnSharp(*plant, fmt::format("the plant at {}, {}", at.x, at.z), 1);
        }
        for (const Ref<SceneObject>& pine : rig.FindAll("Tree")) {
            if (rig::Sight::IsShown(*pine)) rig::ExpectDrawnSharp(*pine, "a pine beside the lawn", 1);
        }
        rig.Exit();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdventureOnScreens,
                         testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1080, 2400}, Vec2{2048, 1536},
                                         Vec2{1536, 2048}),
                         rig::SizeName);

/// The screen's pixels along the row at height `y`, from the first that `is` picks to the last: how far across the
/// screen a picture of that colour is drawn there.
float DrawnAcross(rig::Rig& rig, float y, bool (*is)(Color32)) {
    const Bitmap screen = rig.Pixels();
    int first = -1, last = -1;
    for (int x = 0; x < screen.width(); ++x) {
        if (!is(screen.GetPixel(x, static_cast<int>(y)))) continue;
        if (first < 0) first = x;
        last = x;
    }
    return first < 0 ? 0 : static_cast<float>(last - first + 1);
}

/// Held upright the canvases keep their sideways width across the screen's narrow side, so that a screen laid out
/// sideways would stand in a band at about half the size it has sideways on the same phone. There the landing fills
/// the height, with no wide band of bare sky between its parts, the hub's and World 1's skies hold clouds above their
/// level horizons and their grounds plants before the view, and the help, the pause panel and the controls of play
/// are as large as sideways, each whole.
class AdventureHeldUpright : public AdventureOnScreens {
protected:
    /// Held sideways, a round button and the pause button are 11 to 12% of a phone's height.
    static constexpr float kFingerShare = 0.09f;

    static float Narrow() { return static_cast<float>(std::min(Screen::Width(), Screen::Height())); }
    void ExpectFingerSized(const std::vector<std::string>& controls) {
        for (const std::string& control : controls) {
            const Rect area = rig::InkedArea(rig.Find(control));
            EXPECT_GT(std::min(area.width, area.height), Narrow() * kFingerShare) << control << " is small";
        }
    }
    std::string Shot(std::string_view screen) const {
        return fmt::format("portals-{}-{}x{}", screen, GetParam().x, GetParam().y);
    }
};

TEST_P(AdventureHeldUpright, TheLandingTheHelpAndTheControlsOfPlayFillTheScreen) {
    const float width = static_cast<float>(Screen::Width());
    phone().supportsAr = false;
    rig.Launch("portals");
    rig.Screenshot(Shot("landing"));
    rig::ExpectMenuFillsTheScreen(rig, {"Title"}, {"Door", "Play"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the landing");
    EXPECT_GT(rig::InkedArea(rig.Find("Play")).width, width * 0.35f) << "Play is a small button";

    rig.Tap("Play");
    rig.RunUntilShown("Close");
    rig.RunFor(0.5f);
    rig.Screenshot(Shot("help"));
    const Rect card = rig::InkedArea(rig.Find("HelpModal"));
    EXPECT_GT(DrawnAcross(rig, card.center().y, IsCream), width * 0.8f)
        << "the help's card stands in the middle of the width";
    rig::ExpectWholeAndApart(rig, {"HelpModal"});
    rig::ExpectWholeAndApart(rig, {"Back", "Dots", "Next", "Close"});
    ExpectFingerSized({"Back", "Next", "Close"});
    rig.Tap("Close");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("HelpModal")) << "the help's card slid wholly out of sight";

    rig.Screenshot(Shot("hub"));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the hub");
    rig::ExpectWholeAndApart(rig, {"PauseBtn", "MoveStick", "Hint"});
    ExpectFingerSized({"PauseBtn", "MoveStick"});
    rig.Tap("PauseBtn");
    rig.RunFor(1);
    rig.Screenshot(Shot("pause"));
    rig::ExpectWholeAndApart(rig, {"PauseModal"});
    const Rect pause = rig::InkedArea(rig.Find("PauseModal"));
    EXPECT_GT(DrawnAcross(rig, pause.center().y, IsCream), width * 0.75f)
        << "the pause panel stands in the middle of the width";
    ExpectFingerSized({"ResumeBtn", "MuteBtn", "ResetBtn"});
    rig.Tap("ResumeBtn");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("PauseModal")) << "the pause panel slid wholly out of sight";

    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    rig.Screenshot(Shot("world"));
    rig::ExpectNoTallBareBand(rig.Pixels(), "World 1");
    rig::ExpectWholeAndApart(rig, {"ItemCounter", "PauseBtn", "Reticle", "MoveStick"});
    constexpr float kCounterShare = 0.06f;  // of the narrow side: 7% on a phone held sideways
    EXPECT_GT(rig::InkedArea(rig.Find("ItemCounter")).height, Narrow() * kCounterShare) << "the counter is small";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdventureHeldUpright, testing::Values(Vec2{1080, 2340}, Vec2{1536, 2048}),
                         rig::SizeName);

TEST_F(Adventure, PutsTheDoorOnTheFloorOfTheRoomWithAR) {
    PutTheDoorInTheRoom();
    EXPECT_TRUE(Sent("glimmergatetrips_mode_ar"));
    EXPECT_TRUE(rig.Find("Hub").IsActive());
    EXPECT_TRUE(Stored().At("cookies").At("arPlacementMessage").AsBool());
    phone().pitch = 0;
    rig.RunFor(2);
    rig.Screenshot("portals-ar-hub");
}

bool Under(const Transform& transform, const Transform& root) {
    for (Ref<Transform> at = transform.parent(); at; at = at->parent())
        if (&*at == &root) return true;
    return false;
}

/// The world's sky, which no wall, ceiling or floor of the room matches.
bool IsSky(Color32 pixel) { return pixel.b > pixel.r + 50; }
/// A cloud of a world's sky, white or its pale grey shade.
bool IsCloud(Color32 pixel) {
    return std::min({pixel.r, pixel.g, pixel.b}) > 170 && std::max({pixel.r, pixel.g, pixel.b}) - pixel.r < 40;
}
/// World 1's yellow meadow as it is lit, told apart from the room's tan floor.
// The simulated phone walks through the door that stands in the room, as a child carries a phone, and the world
// starts before the room's wall. Inside, the world's sky stands all round where the room would show. The door stands
// near the child's feet, and walked back out through it, the phone leaves the world before the room's wall.
TEST_F(Adventure, WalksThePhoneThroughTheDoorInTheRoomIntoTheWorld) {
    constexpr float kNearTheFeet = 50;
    PutTheDoorInTheRoom(kNearTheFeet);
    phone().pitch = 0;
    rig.RunFor(1);
    // Play starts a step past the door: the phone walks on into the world, clear of its leaf, before it looks round.
    WalkThroughTheDoorInto("glimmergatetrips_level_world1");
    const auto key = [](InputEvent::Kind kind) { Input::Post({.kind = kind, .key = Key::W}); };
    rig.RunFor(1);
    rig.Screenshot("portals-ar-world");
    // The world's trees stand against its sky, whole, each looked at in turn.
    int trees = 0;
    for (const engine::Ref<engine::SceneObject>& tree : rig::Sight::Matches("Tree")) {
        if (!tree->transform().parent() || tree->transform().parent()->object().name().find("World1") != 0) continue;
        LookAt(tree->transform().position());
        EXPECT_TRUE(rig::Sight::IsShown(*tree)) << "a tree looked at is not drawn";
        const Vec3 middle = Camera::Main()->WorldToScreenPoint(tree->transform().position());
        const Color32 pixel = rig.PixelAt(Vec2{middle.x, middle.y});
        EXPECT_GT(pixel.g, pixel.b) << "a tree is hidden by the sky";
        ++trees;
    }
    EXPECT_EQ(trees, 2);

    constexpr float kLooksUp = -40;
    const struct {
        float yaw;
        const char* where;
    } looks[] = {{0, "ahead"}, {90, "to the right"}, {-90, "to the left"}};
    for (const auto& look : looks) {
        phone().yaw = look.yaw;
        phone().pitch = kLooksUp;
        rig.RunFor(0.2f);
        for (const float x : {0.2f, 0.5f, 0.8f}) {
            EXPECT_TRUE(IsSky(rig.PixelAt(rig.ScreenPoint(x, 0.8f)))) << "looking up " << look.where << " at " << x;
        }
    }
    rig.Screenshot("portals-ar-world-sky");

    // Looking back, the room shows through the doorway only: the hub's lawn, which stands in the room beside the
    // door, shows nowhere round it.
    phone().yaw = 180;
    phone().pitch = 0;
    rig.RunFor(0.2f);
    rig.Screenshot("portals-ar-world-looking-back");
    const Transform& hub = rig.Find("Hub(Clone)").transform();
    const Transform& world = rig.Find("Hub(Clone)/WorldContainer").transform();
    for (const char* thing : {"Flowers", "Tree", "WendleSpr_Global", "Stand"}) {
        for (const engine::Ref<engine::SceneObject>& object : rig::Sight::Matches(thing)) {
            const Transform& at = object->transform();
            if (Under(at, hub) && !Under(at, world) && rig::Sight::IsShown(*object))
                ADD_FAILURE() << "the hub's " << object->name() << " shows from inside the world";
        }
    }
    // Across the doorway, between its posts at the height of its middle, the room shows and nothing of the world:
    // the opening still marks the stencil seen from the world's side, where only the leaf has gone.
    const auto expectTheDoorwayShows = [&](bool theWorld) {
        const Vec3 left = rig.Find("Hub(Clone)/WorldDoor/Frame/PostLeft").transform().position();
        const Vec3 right = rig.Find("Hub(Clone)/WorldDoor/Frame/PostRight").transform().position();
        const float middle = rig.Find("Hub(Clone)/WorldDoor/Portal/Opening/Inner").transform().position().y;
        for (const float across : {0.3f, 0.5f, 0.7f}) {
            Vec3 at = left + (right - left) * across;
            at.y = middle;
            const Vec3 seen = Camera::Main()->WorldToScreenPoint(at);
            const Color32 pixel = rig.PixelAt(Vec2{seen.x, seen.y});
            EXPECT_EQ(IsSky(pixel) || IsCloud(pixel) || IsLitMeadow(pixel), theWorld)
                << "the doorway shows " << (theWorld ? "the room" : "the world") << " at " << across << " across";
        }
    };
    expectTheDoorwayShows(false);
    // On the left of the door, below the counter: the guide's picture slides in on the right.
    for (const float x : {0.04f, 0.1f}) {
        for (const float y : {0.6f, 0.75f})
            EXPECT_TRUE(IsSky(rig.PixelAt(rig.ScreenPoint(x, y)))) << "beside the doorway at " << x << ", " << y;
    }

    // Turned round, the phone walks back out through the door. A step into the room, the world still stands behind
    // the door and shows through the doorway only.
    constexpr float kStepIntoTheRoom = 1.5f;
    const Transform& door = rig.Find("Hub(Clone)/WorldDoor").transform();
    const auto intoTheRoom = [&] { return -door.InverseTransformPoint(Camera::Main()->transform().position()).z; };
    key(InputEvent::Kind::KeyDown);
    rig.RunUntil([&] { return intoTheRoom() > kStepIntoTheRoom; }, 10);
    key(InputEvent::Kind::KeyUp);
    phone().yaw = 0;
    rig.RunFor(0.2f);
    rig.Screenshot("portals-ar-room-looking-back");
    ASSERT_FALSE(rig.FindAll("World1(Clone)").empty()) << "the world went a step past the door";
    expectTheDoorwayShows(true);

    // On out, the world goes.
    phone().yaw = 180;
    key(InputEvent::Kind::KeyDown);
    rig.RunUntil([&] { return rig.FindAll("World1(Clone)").empty(); }, 10);
    key(InputEvent::Kind::KeyUp);
}

// The help of play with the camera opens once the guide has spoken in the world, when the child is through the door:
// its pages asked the child to walk through the door all the same.
TEST_F(Adventure, TheHelpWithTheCameraAsksNothingThatTheChildHasDoneOnItsWayIn) {
    PutTheDoorInTheRoom(50);
    phone().pitch = 0;
    rig.RunFor(1);
    WalkThroughTheDoorInto("glimmergatetrips_level_world1");
    rig.RunUntilShown("ArClose", 30);
    ASSERT_FALSE(rig.FindAll("World1(Clone)").empty()) << "the help opened before the child was in the world";
    for (const char* page : {"ArPage0/Text", "ArPage1/Text"}) {
        const std::string words = rig.TextOf(page);
        EXPECT_EQ(words.find("door"), std::string::npos) << "inside the world, the help says: " << words;
    }
}

// The balloon's star is the one thing of the world made while the phone is inside it, which the door's stencil never
// learns of: it shows where the balloon popped, and has gone by the time the child has walked back out into the room,
// where it would stand over the walls beside the door.
TEST_F(Adventure, TheBalloonsStarShowsInTheWorldAndHasGoneOnTheWalkBackIntoTheRoom) {
    constexpr float kNearTheFeet = 50;
    PutTheDoorInTheRoom(kNearTheFeet);
    phone().pitch = 0;
    WalkThroughTheDoorInto("glimmergatetrips_level_world1");
    const auto key = [](InputEvent::Kind kind) { Input::Post({.kind = kind, .key = Key::W}); };
    rig.RunUntilShown("ArClose", 20);
    rig.Tap("ArClose");
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    // The phone is held above the world's eye height: the child tips it to rest the ring on the balloon ahead.
    LookAt(rig.Find("Balloon(Clone)").transform().position());
    ExpectTheBalloonAheadNear();
    rig.RunUntil([&] { return Sent("glimmergatetrips_delight_balloon"); }, 5);
    const float poppedAt = Time::Now();

    const auto yellowAtTheStar = [&] {
        const Vec3 star = rig.Find("Star(Clone)").transform().position();
        LookAt(star);
        const Vec3 seen = Camera::Main()->WorldToScreenPoint(star);
        return IsLitMeadow(rig.PixelAt(Vec2{seen.x, seen.y}));
    };
    rig.RunFor(0.5f);
    EXPECT_TRUE(yellowAtTheStar()) << "no star where the balloon popped";
    rig.Screenshot("portals-ar-star");

    constexpr float kStepIntoTheRoom = 1.5f;
    const Transform& door = rig.Find("Hub(Clone)/WorldDoor").transform();
    const auto intoTheRoom = [&] { return -door.InverseTransformPoint(Camera::Main()->transform().position()).z; };
    phone().yaw = 180;
    phone().pitch = 0;
    key(InputEvent::Kind::KeyDown);
    rig.RunUntil([&] { return intoTheRoom() > kStepIntoTheRoom; }, 10);
    key(InputEvent::Kind::KeyUp);
    // Aside, so that the star stands beyond the door's wall rather than behind its doorway.
    constexpr float kAside = 2;
    const auto aside = [&] { return std::abs(door.InverseTransformPoint(Camera::Main()->transform().position()).x); };
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::A});
    rig.RunUntil([&] { return aside() > kAside; }, 10);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::A});
    constexpr float kAWalkOut = 8;  // seconds from the pop: the turn, the walk to the door, through it and aside
    rig.RunFor(std::max(0.f, poppedAt + kAWalkOut - Time::Now()));
    ASSERT_FALSE(rig.FindAll("World1(Clone)").empty()) << "the world went a step past the door";
    EXPECT_FALSE(yellowAtTheStar()) << "the balloon's star stands over the room";
    rig.Screenshot("portals-ar-room-after-the-star");
}

// Looking only a little down, a child aims at the floor near the room's far wall, where the wall would stop the phone
// before it was through the door. No door is put there: the message asks for the floor. Looking a little further
// down puts the door as far off as it may stand, and the walk in through it starts play before the wall.
TEST_F(Adventure, PutsTheDoorOnlyWhereThePhoneCanWalkThroughIt) {
    constexpr float kAtTheFarWall = 14;  // degrees down: the floor 5.6 m ahead, 0.4 m short of the wall
    constexpr float kFarthestDoor = 16;  // 4.9 m ahead
    OpenPlacement(kAtTheFarWall);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("TapOff")) << "the floor is found where the wall stops the phone at the door";
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.Step(2);
    EXPECT_FALSE(Sent("glimmergatetrips_mode_ar")) << "a door is put where the phone cannot walk through it";

    phone().pitch = kFarthestDoor;
    rig.RunUntilShown("TapOn");
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.Step(2);
    ASSERT_TRUE(Sent("glimmergatetrips_mode_ar"));
    phone().pitch = 0;
    rig.RunFor(1);
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::W});
    constexpr float kAcrossTheRoom = 8;
    rig.RunUntil([&] { return Sent("glimmergatetrips_level_world1"); }, kAcrossTheRoom);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::W});
}

/// The door's brown leaf, seen from near.
bool IsTheLeaf(Color32 pixel) {
    constexpr Color32 kLeaf{0x97, 0x69, 0x4F, 0xFF};
    return std::abs(pixel.r - kLeaf.r) < 40 && std::abs(pixel.g - kLeaf.g) < 35 && std::abs(pixel.b - kLeaf.b) < 35;
}

// A door put looking steeply down stands at the child's feet, with the phone inside its trigger: its leaf swings open,
// and shuts again as the child steps back from it, and it never passes through the phone to fill the screen.
TEST_F(Adventure, ADoorPutAtTheFeetSwingsItsLeafClearOfThePhone) {
    constexpr float kSteeplyDown = 84;
    constexpr int kFramesApart = 3;
    PutTheDoorInTheRoom(kSteeplyDown);
    phone().pitch = 0;
    const auto leafOverTheScreen = [&] {
        const Bitmap pixels = rig.Pixels();
        int leaf = 0;
        for (const float x : {0.2f, 0.5f, 0.8f})
            for (const float y : {0.2f, 0.5f, 0.8f}) {
                const Vec2 at = rig.ScreenPoint(x, y);
                leaf += IsTheLeaf(pixels.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)));
            }
        return leaf > 4;
    };
    const auto expectNoLeafOverTheScreen = [&](const char* when, float seconds) {
        for (float waited = 0; waited < seconds; waited += kFramesApart / 60.f) {
            rig.Step(kFramesApart);
            if (leafOverTheScreen()) {
                ADD_FAILURE() << "the leaf fills the screen " << when << ", " << waited << " s in";
                return;
            }
        }
    };
    expectNoLeafOverTheScreen("as it opens", 1);
    rig.Screenshot("portals-ar-door-at-the-feet");
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::S});
    expectNoLeafOverTheScreen("as the phone steps back", 4);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::S});
    rig.Screenshot("portals-ar-door-stepped-back");
}

// With AR, the Trophy Room stands where the phone is carried, a few steps past the door in the room: its shelf is
// drawn across much of the screen from there, not small at the far end of a long hall, and a trophy taken off it
// comes up as large as on the stage.
TEST_F(Adventure, WalksThePhoneIntoTheTrophyRoomAndSeesItsShelfNearAndATrophyUpClose) {
    // Back from World 1, whose trophy puck now stands beside the door, with its crown found.
    StoredSettings::SetString(kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false},)"
                                    R"("unlockedItems":[{"itemName":"Crown","wasShown":true}]})");
    // Far enough off that the phone stands clear of the door while it turns to the puck.
    constexpr float kAFewStepsOff = 20;
    PutTheDoorInTheRoom(kAFewStepsOff);
    // The ring, held on the trophy puck beside the door, changes it to the Trophy Room's.
    LookAt(rig.Find("RIGHT_SLOT").transform().position());
    rig.RunUntil([&] { return rig.Find("TrophyDoor").activeSelf(); }, 5);
    phone().yaw = 0;
    phone().pitch = 0;
    rig.RunFor(0.5f);
    WalkThroughTheDoorInto("glimmergatetrips_level_trophyroom");
    rig.RunFor(1);
    LookAt(rig.Find("TrophyRoom(Clone)/Shelf").transform().position());
    rig.Screenshot("portals-ar-trophy-room");
    const float width = rig.ScreenPoint(1, 0).x;
    const float shelfAcross = DrawnAcross(rig, rig.ScreenPoint(0.5f, 0.5f).y, IsTheLeaf);
    constexpr float kAtLeastOfTheWidth = 0.3f;
    EXPECT_GT(shelfAcross, kAtLeastOfTheWidth * width)
        << "the shelf is drawn " << shelfAcross << " pixels across, of " << width;

    LookAt(rig.Find("TrophyRoom(Clone)/TrophyCrown").transform().position());
    rig.RunUntil([&] { return rig.Find<ItemToViewController>().isViewing; }, 5);
    rig.RunFor(1);
    rig.Screenshot("portals-ar-trophy-up-close");
    const float upClose = rig::Sight::AreaOf(rig.Find("TrophyCrownView/Look")).value_or(Rect{}).height;
    constexpr float kAsOnTheStage = 0.2f;  // of the screen's height
    EXPECT_GT(upClose, kAsOnTheStage * static_cast<float>(Screen::Height()))
        << "the crown's close look is drawn " << upClose << " pixels tall, on a screen " << Screen::Height() << " high";
    ExpectUpCloseWholeAndSharp("TrophyCrownView(Clone)");
}

// A door put at the feet makes its world at once, and the pucks go while it stands: a tap where the trophy puck
// rested changes no door, so that the door shown is the one whose world the child walks into.
TEST_F(Adventure, ATapWhereThePuckRestedChangesNoDoorWhileTheWorldStandsBehindIt) {
    StoredSettings::SetString(kKey, R"({"version":1,"cookies":{"justWorld1":false,"onBoarding":false}})");
    constexpr float kRightAtTheFeet = 70;  // half a metre off: the phone stands in the way through the door
    PutTheDoorInTheRoom(kRightAtTheFeet);
    rig.RunFor(0.5f);
    ASSERT_FALSE(rig.FindAll("World1(Clone)").empty()) << "the door at the feet made its world";
    const Vec3 slot = rig.Find("RIGHT_SLOT").transform().position();
    LookAt(slot);
    const Vec3 seen = Camera::Main()->WorldToScreenPoint(slot);
    rig.Tap(Vec2{seen.x, seen.y});
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.Find("TrophyDoor").activeSelf()) << "the Trophy Room's door stands before World 1";
}

// With AR, the child who walks through the door can find every hiding place and the surprise by turning the phone
// towards it: the ring starts to fill on each.
TEST_F(Adventure, StartsTheRingOnEveryHidingPlaceWithAR) {
    constexpr float kNearTheFeet = 50;
    PutTheDoorInTheRoom(kNearTheFeet);
    phone().pitch = 0;
    rig.RunFor(1);
    Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::W});
    rig.RunUntil([&] { return Sent("glimmergatetrips_level_world1"); }, 8);
    Input::Post({.kind = InputEvent::Kind::KeyUp, .key = Key::W});
    rig.RunUntilShown("ArClose", 20);  // the help's first page, on the first visit
    rig.Tap("ArClose");
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    std::vector<Ref<SceneObject>> places;
    for (const char* name : {"BushLeft(Clone)", "BushRight(Clone)", "AppleSpot(Clone)", "Balloon(Clone)"})
        for (const Ref<SceneObject>& place : rig.FindAll(name)) places.push_back(place);
    ASSERT_GE(places.size(), 3u);
    const ReticleFill& fill = rig.Find<ReticleFill>();
    for (const Ref<SceneObject>& place : places) {
        TurnUntilDrawnAt(place->transform().position(), rig.ScreenPoint(0.5f, 0.5f));
        rig.RunFor(0.3f);
        EXPECT_TRUE(fill.isIncrementing) << "no fill on " << place->name();
        if (place->name() == "AppleSpot(Clone)") ExpectTheAppleUpClose();
        // A find takes the ring away until it has flown to the counter.
        rig.RunUntil([&] { return !fill.isIncrementing; }, 5);
        rig.RunUntil([&] { return ReticleInUse(); }, 10);
    }
}

/// How a child carries the phone to a door put in the room: how steeply it looked down when it put the door, how far
/// it first walked round beside the door into the space behind it (to the left where less than 0), how far it then
/// steps aside before the door (the same way), and the heading it then walks in on, in degrees.
struct WalkIn {
    const char* name;
    float lookDown;
    float aside;
    float heading;
    float offset = 0;
};

class AdventureWalksIn : public Adventure, public testing::WithParamInterface<WalkIn> {
protected:
    static void Hold(Key key, bool down) {
        Input::Post({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = key});
    }
    void Walk(Key key, float seconds) {
        Hold(key, true);
        rig.RunFor(seconds);
        Hold(key, false);
        rig.Step();
    }
};

// The world starts on the walk-in through the door, however the door was put and the phone carried there: a door at
// the feet, a slanting way in, close by a post of its doorway, little more than half a metre across in the room, and a
// first walk round beside the door, behind which there is no world yet.
TEST_P(AdventureWalksIn, StartsTheWorldOnTheWalkInThroughTheDoor) {
    constexpr float kPastTheDoor = 4.5f;  // metres, at a metre a second, to behind the door's place
    const WalkIn& way = GetParam();
    PutTheDoorInTheRoom(way.lookDown);
    phone().pitch = 0;
    rig.RunFor(1);
    const auto sidestep = [&](float metres) {
        if (metres != 0) Walk(metres > 0 ? Key::D : Key::A, std::abs(metres));
    };
    if (way.aside != 0) {
        sidestep(way.aside);
        Walk(Key::W, kPastTheDoor);
        EXPECT_FALSE(Sent("glimmergatetrips_level_world1")) << "no world starts beside the door";
        Walk(Key::S, kPastTheDoor);
        sidestep(-way.aside);
    }
    sidestep(way.offset);
    // A small room has little floor behind its door: play starts once the phone is through the doorway, not before.
    constexpr float kThroughTheDoorway = 1;  // metres past the door's plane: a child's step and a half
    const Transform& door = rig.Find<DoorOpen>().transform();
    const auto pastTheDoor = [&] { return door.InverseTransformPoint(Camera::Main()->transform().position()).z; };
    phone().yaw = way.heading;
    Hold(Key::W, true);
    float startedAt = pastTheDoor();
    for (float walked = 0; !Sent("glimmergatetrips_level_world1") && walked < 8; walked += Time::Delta()) {
        startedAt = pastTheDoor();
        rig.Step();
    }
    Hold(Key::W, false);
    ASSERT_TRUE(Sent("glimmergatetrips_level_world1")) << "no play by " << startedAt << " m past the door";
    EXPECT_GT(startedAt, 0) << "play starts before the phone has crossed the door";
    EXPECT_LT(startedAt, kThroughTheDoorway) << "play starts far past the door";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AdventureWalksIn,
    testing::Values(WalkIn{"WithTheDoorAtTheFeet", 65, 0, 0}, WalkIn{"AtASlant", 40, 0, 20, -0.6f},
                    WalkIn{"AfterGoingRoundTheDoor", 40, 2.6f, 0}, WalkIn{"AfterGoingRoundItsLeft", 30, -2.2f, 0},
                    WalkIn{"FromTheRightAtASlant", 30, 0, -25, 1}, WalkIn{"FromTheLeftAtASlant", 30, 0, 25, -1},
                    WalkIn{"NearItsRightPost", 30, 0, 0, 0.2f}, WalkIn{"NearItsLeftPost", 40, 0, 0, -0.2f},
                    WalkIn{"AtASteepSlant", 40, 0, -45, 1.5f}, WalkIn{"FromAcrossTheRoom", 20, 0, 0}),
    [](const testing::TestParamInfo<WalkIn>& info) { return std::string(info.param.name); });

/// The grey of an empty slot's disc, which a child takes for a puck to tap.
bool IsSlateGrey(Color32 pixel) {
    return std::abs(pixel.r - pixel.g) < 25 && pixel.b >= pixel.g && pixel.b - pixel.r < 45 && pixel.r > 60;
}

// The help's second page shows the ring as it is seen, not white on the page; the hub shows no empty disc where no
// puck rests: on the first visit neither slot holds one (the pucks wait until World 1 has been seen), and afterwards
// only the toggle's slot on the right does.
TEST_F(Adventure, ShowsTheRingOnItsHelpPageAndNoEmptyPuckSlotsInTheHub) {
    const auto expectNoEmptyDisc = [&](const char* slot) {
        const Color32 pixel = rig.PixelAt(slot);
        EXPECT_FALSE(IsSlateGrey(pixel)) << slot << " " << int(pixel.r) << "," << int(pixel.g) << "," << int(pixel.b);
    };
    phone().supportsAr = false;
    rig.Launch("portals");
    rig.Tap("Play");
    rig.RunUntilShown("Close");
    rig.Tap("Next");
    rig.RunFor(0.5f);
    EXPECT_FALSE(IsCream(rig.PixelAt("Page1/Picture"))) << "the ring's picture";
    rig.Tap("Close");
    rig.RunFor(1);
    expectNoEmptyDisc("LEFT_SLOT");
    expectNoEmptyDisc("RIGHT_SLOT");
}

// The hint to tap the door twice waits while the help tells the same: under the help's shade the lawn shows where the
// hint stands. Once the help is closed the hint comes, and on a later visit it comes after the guide's welcome.
TEST_F(Adventure, TheDoorsHintWaitsUntilTheHelpIsClosedAndComesWithTheGuidesWelcome) {
    const auto alike = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12;
    };
    phone().supportsAr = false;
    rig.Launch("portals");
    rig.Tap("Play");
    rig.RunUntilShown("Close");
    rig.RunFor(1);
    rig.Screenshot("portals-help-over-the-hub");
    const Rect hint = rig::Sight::AreaOf(rig.Find("Hint")).value_or(Rect{});
    ASSERT_GT(hint.width, 0);
    // Low on the card, below its words and below the help's card.
    const Vec2 onTheHint{hint.center().x, hint.y + 0.15f * hint.height};
    const Vec2 beside{hint.x - 0.3f * hint.width, onTheHint.y};
    EXPECT_TRUE(alike(rig.PixelAt(onTheHint), rig.PixelAt(beside))) << "the hint shows under the help's shade";

    rig.Tap("Close");
    rig.RunFor(1);
    EXPECT_TRUE(IsCream(rig.PixelAt(onTheHint))) << "the hint has not come with the help closed";

    rig.Relaunch();
    rig.Tap("Play");
    rig.RunUntilScene("Lobby");
    rig.RunUntil([&] { return rig.log.Has("AR is not supported"); });
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("Close")) << "the help shows once";
    EXPECT_FALSE(IsCream(rig.PixelAt(onTheHint))) << "the hint comes before the guide has spoken";
    rig.RunUntil([&] { return rig.Find<CanvasGroup>("DoubleTap").alpha == 1; }, 10);
    EXPECT_TRUE(IsCream(rig.PixelAt(onTheHint))) << "the hint has not come with the guide's welcome";
}

bool IsMeadow(Color32 pixel) { return pixel.r > 180 && pixel.g > 150 && pixel.b < 140; }

// The stick walks the rig on the world's floor, and the fence inside its edges stops it where the meadow still fills
// the view: it never sinks under the ground nor steps off it into the empty distance.
TEST_F(Adventure, WalksOnTheMeadowAndStopsInsideItsEdges) {
    constexpr float kHoldSeconds = 12;  // at walking pace, from the middle past any edge
    EnterWorldOne();
    const Transform& walker = rig.Find("NoAR Camera Rig").transform();
    const Vec2 stick = rig.PositionOf("MoveStick");
    // Ahead, to either side, then back along the left edge, where no doorway leads out.
    for (const Vec2 push : {Vec2{0, 1}, Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "pushed " << push.x << ", " << push.y);
        rig.PushStick(stick, push * kStickReach, kHoldSeconds);
        rig.Step(2);
        const Vec3 at = walker.position();
        EXPECT_NEAR(at.y, 0, 0.05f) << "on the floor";
        EXPECT_LT(std::abs(at.x), 18);
        EXPECT_GT(at.z, 0);
        EXPECT_TRUE(IsMeadow(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << "the meadow underfoot";
    }
    rig.Screenshot("portals-world-edge");
}

// The stick walks the rig back out of a world through the doorway as the child sees it on the stage, off its middle
// too: no unseen wall stands inside the door's posts. Left unfinished, the first world takes the look and the walk
// away until the door is double-tapped again, so the child, who walked out with the door behind them, is carried back
// before it and turned to face it, and taps it twice to go back in.
TEST_F(Adventure, WalksBackOutOfTheWorldThroughTheDoorwayOffItsMiddle) {
    constexpr float kOffTheMiddle = 0.7f;  // inside the posts of the stage's doorway, 2.2 wide
    constexpr float kBeforeTheDoor = 3;    // in the world, turned round to the door
    constexpr float kWalkSeconds = 3;      // at walking pace, well past the door
    EnterWorldOne();
    Transform& walker = rig.Find("NoAR Camera Rig").transform();
    walker.SetPosition({kOffTheMiddle, 0, kBeforeTheDoor});
    walker.SetRotation(Quat::Euler(0, 180, 0));
    rig.Step();
    WalkAhead(kWalkSeconds);
    EXPECT_LT(walker.position().z, -1) << "the walk stopped at " << walker.position().x << ", " << walker.position().z
                                       << ", in the doorway " << kOffTheMiddle << " off its middle";
    // Back in the hub the child stands on its lawn under its sky, just past the door.
    ExpectTheHubAround(rig, "past-the-door");
    WaitForTheDolly();
    rig.RunFor(1);
    rig.Screenshot("portals-hub-walked-back-before-the-door");
    const std::optional<Rect> door = rig::Sight::AreaOf(rig.Find("DOOR"));
    ASSERT_TRUE(door) << "the child stands at " << walker.position().x << ", " << walker.position().z
                      << " with the door out of sight";
    EXPECT_TRUE(door->Contains(rig.ScreenPoint(0.5f, 0.5f))) << "the door is not straight ahead";
    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    EXPECT_TRUE(IsMeadow(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << "the world's meadow underfoot";
}

// Having found all of World 1, the child turns to the door and holds the stick until well into the hub.
TEST_F(Adventure, WalksBackIntoTheHubOnItsLawnAfterFindingAllOfWorldOne) {
    constexpr float kHoldSeconds = 8;  // to the door and on through it
    FindAllOfWorldOneAndCloseTheCard();
    EXPECT_FALSE(rig.IsShown("OK")) << "the card of all the finds has gone";
    TurnRound(180 + kFindDegrees);
    const Transform& walker = rig.Find("NoAR Camera Rig").transform();
    WalkAhead(kHoldSeconds);
    EXPECT_LT(walker.position().z, -1) << "the walk stopped at " << walker.position().x << ", " << walker.position().z;
    EXPECT_FALSE(rig.IsShown("OK")) << "the card of all the finds has come back";
    ExpectTheHubAround(rig, "after-finding-all");
}

// A child walks with the stick in pushes, straight on, at a slant and aside, as one walks back to the door: the finger
// on the stick walks, and the view stays where the last drag on the screen left it, level and facing the same way.
// Were that finger the look's too, each push ahead would tilt the view up until only the sky showed.
TEST_F(Adventure, PushingTheStickWalksWithoutTurningOrTiltingTheView) {
    EnterWorldOne();
    const Transform& walker = rig.Find("NoAR Camera Rig").transform();
    const Transform& eye = Camera::Main()->transform();
    const Vec3 from = walker.position();
    const Vec3 ahead = eye.forward();
    constexpr float kPushSeconds = 0.4f;
    for (const Vec2 push : {Vec2{0, 1}, Vec2{0, 1}, Vec2{0, 1}, Vec2{0.7f, 0.7f}, Vec2{-1, 0}, Vec2{0, -1}}) {
        HoldTheStick(push, kPushSeconds);
        EXPECT_LT(Angle(eye.forward(), ahead), 0.5f)
            << "after a push towards " << push.x << ", " << push.y << " the view has turned by "
            << Angle(eye.forward(), ahead) << " degrees";
    }
    EXPECT_GT(Distance(walker.position(), from), 1) << "the pushes walked";
}

// From the world the child walks at the doorway by one of its posts, or into it at a slant along a post: the walk
// slides round the post and along it, and on through into the hub. Nothing the rig carries, such as its camera's
// reach, which the hub's triggers meet, holds it back there.
TEST_F(Adventure, WalksThroughTheDoorwayByItsPostsAndAlongThem) {
    constexpr float kSetOff = 1.6f;       // in the world, before the doorway
    constexpr float kWalkSeconds = 0.6f;  // through the doorway, and not as far as where the world goes
    EnterWorldOne();
    Transform& walker = rig.Find("NoAR Camera Rig").transform();
    const struct {
        float x;        ///< Across the doorway, 2.2 wide, from its middle.
        float degrees;  ///< Off straight through it, to the right when above 0.
    } ways[] = {{1, 0}, {-0.9f, 0}, {0.5f, 20}, {-0.5f, -20}};
    for (const auto& [x, degrees] : ways) {
        walker.SetPosition({x, 0, kSetOff});
        walker.SetRotation(Quat::Euler(0, 180 - degrees, 0));
        rig.Step();
        WalkAhead(kWalkSeconds);
        EXPECT_LT(walker.position().z, -0.3f) << "from " << x << " at " << degrees << " degrees the walk stopped at "
                                              << walker.position().x << ", " << walker.position().z;
    }
}

struct WalkBack {
    const char* name;
    float asideSeconds;   ///< Of the stick pushed sideways before the child turns to the doorway: right when above 0.
    float byTheNearPost;  ///< How far off the doorway's middle the walk aims, towards the post on the child's side.
};

class AdventureWalksBack : public Adventure, public testing::WithParamInterface<WalkBack> {
protected:
    AdventureWalksBack() : Adventure(rig::ScreenOf({2048, 1536})) { rig.host.landscape = true; }
};

// Having found all of World 1 on a tablet held sideways, the child walks aside, turns to the doorway and holds the
// stick towards it from there, at a slant: the walk goes on through it into the hub.
TEST_P(AdventureWalksBack, GoesThroughTheDoorwayAtASlant) {
    constexpr float kHoldSeconds = 10;  // to the door and on through it
    const WalkBack& way = GetParam();
    FindAllOfWorldOneAndCloseTheCard();
    TurnRound(180 + kFindDegrees);
    Transform& walker = rig.Find("NoAR Camera Rig").transform();
    if (way.asideSeconds != 0) HoldTheStick({way.asideSeconds > 0 ? 1.f : -1.f, 0}, std::abs(way.asideSeconds));
    const Vec3 from = walker.position();
    const Vec3 forward = walker.forward();
    const float heading = std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    const float toTheDoorway = std::atan2(std::copysign(way.byTheNearPost, from.x) - from.x, -from.z) * Math::kRadToDeg;
    TurnRound(std::remainder(toTheDoorway - heading, 360.f));
    WalkAhead(kHoldSeconds);
    EXPECT_LT(walker.position().z, -1) << "from " << from.x << ", " << from.z << " the walk stopped at "
                                       << walker.position().x << ", " << walker.position().z;
}

INSTANTIATE_TEST_SUITE_P(Slants, AdventureWalksBack,
                         testing::Values(WalkBack{"FromFarLeft", -2.5f, 0}, WalkBack{"FromFarRight", 2.5f, 0},
                                         WalkBack{"FromTheLeftByItsFarPost", -1, -0.6f},
                                         WalkBack{"FromTheRightByItsFarPost", 1, -0.6f},
                                         WalkBack{"FromFarLeftByItsNearPost", -2.5f, 0.6f},
                                         WalkBack{"FromFarRightByItsNearPost", 2.5f, 0.6f}),
                         [](const testing::TestParamInfo<WalkBack>& info) { return std::string(info.param.name); });

/// The world's sky, blue at any height: what shows past the edge of a ground that ends in sight.
bool IsTheWorldsSky(Color32 pixel) { return pixel.b > pixel.r + 40 && pixel.b > pixel.g; }

// Where the fence stops the child, the meadow still runs on to the sky whichever way the view looks out, level: no
// edge of the ground shows, with the sky below it.
TEST_F(Adventure, FromItsFenceTheMeadowRunsOnToTheSkyAllRound) {
    EnterWorldOne();
    Transform& walker = rig.Find("NoAR Camera Rig").transform();
    Transform& eye = Camera::Main()->transform();
    // At the fence to either side, at its far end, and in its far corners, as the rig stands in the world.
    const struct {
        Vec3 at;
        float outwards;  ///< The heading straight out of the fence there, in degrees.
    } spots[] = {
        {{15.5f, 0, 30}, 90}, {{-15.5f, 0, 30}, -90}, {{0, 0, 70}, 0}, {{15.5f, 0, 70}, 45}, {{-15.5f, 0, 70}, -45}};
    constexpr float kLooks[] = {-60, -30, 0, 30, 60};  // from the heading out
    constexpr float kBelowTheHorizon = 0.4f;           // of the screen's height, from its foot
    for (const auto& [at, outwards] : spots) {
        walker.SetPosition(at);
        for (const float look : kLooks) {
            walker.SetRotation(Quat::Euler(0, outwards + look, 0));
            eye.SetLocalRotation(Quat::Identity);
            rig.Step();
            for (const float across : {0.05f, 0.5f, 0.95f}) {
                const Color32 pixel = rig.PixelAt(rig.ScreenPoint(across, kBelowTheHorizon));
                EXPECT_FALSE(IsTheWorldsSky(pixel))
                    << "at " << at.x << ", " << at.z << ", looking " << outwards + look << " degrees, the sky shows at "
                    << across << " across the screen below the horizon";
            }
        }
    }
    rig.Screenshot("portals-world-fence");
}

// A child who has walked aside in a world for a while, beside the doorway, and then double-taps the door is carried
// back through the doorway, not through the wall beside it: the hub comes back round the rig, and the world after it.
TEST_F(Adventure, TheDollyCarriesAChildWhoWalkedAsideThroughTheDoorway) {
    constexpr float kBesideTheDoorway = 2.5f;
    EnterWorldOne();
    const Transform& walker = rig.Find("NoAR Camera Rig").transform();
    const Vec2 stick = rig.PositionOf("MoveStick");
    rig.PushStick(stick, {kStickReach, 0}, 2);
    rig.Step(2);
    ASSERT_GT(walker.position().x, kBesideTheDoorway) << "walked aside, beside the doorway";
    TurnRound(180);
    DoubleTapDoor();
    WaitForTheDolly();
    rig.Screenshot("portals-hub-after-walking-aside");
    EXPECT_LT(walker.position().z, 0);
    EXPECT_TRUE(IsLawn(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << "the hub's lawn underfoot";
    EXPECT_TRUE(rig.IsShown("Lawn")) << "the world has gone";

    DoubleTapDoor();
    WaitForTheDolly();
    rig.RunUntil([&] { return ReticleInUse(); }, 20);
    EXPECT_TRUE(IsMeadow(rig.PixelAt(rig.ScreenPoint(0.5f, 0.1f)))) << "the world's meadow underfoot";
}

// The pause button opens its panel over the hub and over the world; Play slides it away and lets the pause button
// work again, and the mute is kept.
TEST_F(Adventure, ThePauseButtonOpensItsPanelInTheHubAndInTheWorld) {
    constexpr float kPanelSlideSeconds = 0.6f;
    const auto pauseAndPlayOn = [&](const char* where) {
        SCOPED_TRACE(where);
        rig.Tap("PauseBtn");
        rig.RunFor(kPanelSlideSeconds);
        EXPECT_TRUE(rig.IsShown("ResumeBtn"));
        EXPECT_TRUE(GameManager::Instance()->isPaused);
        rig.Screenshot(std::string("portals-paused-") + where);
        rig.Tap("ResumeBtn");
        rig.RunUntilHidden("PauseModal", 1);
        EXPECT_FALSE(GameManager::Instance()->isPaused);
    };
    KnockOnTheHubsDoor();
    rig.RunFor(0.1f);
    rig.Find<CameraDolly>().isMoving = false;  // still in the hub
    pauseAndPlayOn("hub");
    rig.Find<CameraDolly>().isMoving = true;
    WaitForTheDolly();
    pauseAndPlayOn("world");

    rig.Tap("PauseBtn");
    rig.RunFor(kPanelSlideSeconds);
    rig.Tap("MuteBtn");
    EXPECT_TRUE(Stored().At("cookies").At("isMuted").AsBool());
}

// The world stands behind the door, so it shows through the doorway only, until the camera has crossed the door's
// plane.
TEST_F(Adventure, ShowsTheWorldThroughItsDoorwayOnlyUntilTheCameraCrossesIt) {
    KnockOnTheHubsDoor();
    rig.RunUntil([&] { return static_cast<bool>(rig.Find<HubDoors>().currentWorld); });
    rig.Find<CameraDolly>().isMoving = false;
    SceneObject& cameraRig = rig.Find("NoAR Camera Rig");
    cameraRig.transform().SetPosition({0, 0, -3.8f});  // behind the door, before the trigger that takes the world away
    rig.Step(2);
    rig.Find<DoorOpen>("WorldDoor").opened = true;  // held wide open, as while the camera stands in it
    rig.RunFor(1);

    const Camera& camera = *Camera::Main();
    const auto onScreen = [&](Vec3 ground) {
        const Vec3 screen = camera.WorldToScreenPoint(ground);
        return Vec2{screen.x, screen.y};
    };
    const Vec3 throughTheDoorway{0, 0.01f, 24};
    const Vec3 besideIt{11, 0.01f, 24};  // on the world's meadow too, but seen past the door frame
    rig.Screenshot("portals-portal-outside");
    EXPECT_TRUE(IsMeadow(rig.PixelAt(onScreen(throughTheDoorway))));
    EXPECT_TRUE(IsLawn(rig.PixelAt(onScreen(besideIt)))) << "the world shows outside its doorway";

    rig.Find<CameraDolly>().SetCameraTargetZ(3, false);
    rig.RunUntil([&] { return !rig.Find<CameraDolly>().isMoving; });
    rig.Step(3);
    rig.Screenshot("portals-portal-inside");
    EXPECT_TRUE(IsMeadow(rig.PixelAt(onScreen(throughTheDoorway))));
    EXPECT_TRUE(IsMeadow(rig.PixelAt(onScreen(besideIt)))) << "past the door, the world is all round";
    EXPECT_TRUE(IsMeadow(rig.PixelAt(onScreen({0, 0.01f, 58})))) << "the meadow reaches the horizon";
    cameraRig.transform().SetEulerAngles({0, 180, 0});
    rig.Step(2);
    rig.Screenshot("portals-portal-inside-looking-back");
    EXPECT_TRUE(IsMeadow(rig.PixelAt(onScreen({8, 0.01f, -10})))) << "the hub's lawn shows beside the door";
}

// A phone under load draws a frame every 30 to 60 ms, unevenly, so the dolly moves the camera most of a unit a frame
// and the world is made with the camera already in its portal, at times already past the door's plane. Each case
// starts the same uneven frames at another place, so the dolly meets the door at another phase.
class AdventureInUnevenFrames : public Adventure, public testing::WithParamInterface<int> {
protected:
    /// Knocks on the hub's door and lets the dolly carry the camera through it in frames of these time scales in
    /// turn, from the case's place among them.
    void GoThroughTheDoorInFramesOf(std::span<const float> scales) {
        KnockOnTheHubsDoor();
        for (int frame = GetParam(); rig.Find<CameraDolly>().isMoving || frame == GetParam(); ++frame) {
            Time::SetScale(scales[static_cast<std::size_t>(frame) % scales.size()]);
            rig.Step();
        }
        Time::SetScale(1);
        rig.Step(3);
    }
    /// Whether the ground a little ahead of the camera and to its right is the world's meadow.
    bool MeadowAhead() {
        const Camera& camera = *Camera::Main();
        const Vec3 ahead = camera.transform().position() + camera.transform().forward() * 6;
        const Vec3 screen = camera.WorldToScreenPoint({ahead.x + 3, 0.01f, ahead.z});
        return IsMeadow(rig.PixelAt(Vec2{screen.x, screen.y}));
    }
};

class AdventureUnderLoad : public AdventureInUnevenFrames {};

TEST_P(AdventureUnderLoad, ShowsTheWorldAllRoundAfterTheDollyHasGoneThroughTheDoor) {
    constexpr float kFrameScales[] = {1.8f, 3.6f, 2.4f, 3.1f, 2.0f, 3.4f, 2.7f};
    GoThroughTheDoorInFramesOf(kFrameScales);
    ASSERT_TRUE(rig.Find<HubDoors>().currentWorld);
    EXPECT_TRUE(MeadowAhead()) << "the meadow all round inside the world";
}

INSTANTIATE_TEST_SUITE_P(FramePhases, AdventureUnderLoad, testing::Range(0, 7));

// A phone that stalls draws a frame every 100 to 333 ms, the longest step the clock takes: the dolly then carries the
// camera several units a frame, past the door and its portal between two frames.
class AdventureStalling : public AdventureInUnevenFrames {};

TEST_P(AdventureStalling, ShowsTheWorldAllRoundAfterTheDollyHasGoneThroughTheDoor) {
    constexpr float kFrameScales[] = {6, 20, 9, 14, 20, 7, 17};
    GoThroughTheDoorInFramesOf(kFrameScales);
    ASSERT_TRUE(rig.Find<HubDoors>().currentWorld);
    EXPECT_TRUE(Sent("glimmergatetrips_level_world1")) << "the world's play starts past its portal";
    EXPECT_TRUE(MeadowAhead()) << "the meadow all round inside the world";
}

INSTANTIATE_TEST_SUITE_P(FramePhases, AdventureStalling, testing::Range(0, 7));

// The same drag turns the view as far on a slow phone as on a quick one.
TEST_F(Adventure, TurnsTheViewByTheDragWhateverTheFrameTimes) {
    EnterWorldOne();
    const auto heading = [&] {
        const Vec3 forward = rig.Find<FirstPersonController>().transform().forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    for (const float frameScale : {1.f, 3.f}) {
        SCOPED_TRACE(frameScale);
        const float before = heading();
        Time::SetScale(frameScale);
        Turn(kFindDegrees);
        Time::SetScale(1);
        EXPECT_NEAR(heading() - before, kFindDegrees, 1);
        Turn(-kFindDegrees);
    }
}

// The window for the door's second tap opens with the first tap and lasts half a second, however long the frames: a
// phone that draws five frames a second hears a quick double tap's press, lift, gone finger and second press in four.
TEST_F(Adventure, TakesAQuickDoubleTapOnTheDoorInLongFramesAndNoSlowOne) {
    ComeToTheHubsDoor();
    LobbyController& lobby = rig.Find<LobbyController>();
    ASSERT_TRUE(lobby.inLobby);

    const struct {
        const char* taps;
        float frameScale;
        float pause;
        bool goesThrough;
    } cases[] = {
        {"two taps 0.6 s apart", 1, 0.6f, false},
        {"a quick double tap in frames of 0.2 s", 12, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.taps);
        const Vec2 door = rig.PositionOf("DOOR");
        Time::SetScale(each.frameScale);
        rig.Press(door);
        rig.Release();
        rig.RunFor(each.pause);
        rig.Press(door);
        rig.Release();
        Time::SetScale(1);
        EXPECT_EQ(!lobby.inLobby, each.goesThrough);
        rig.RunFor(1);
    }
}

// The find is written at once: the item's flight to the counter only shows it.
TEST_F(Adventure, KeepsAFindForItsWorldWhenTheAppStopsWhileTheItemFlies) {
    EnterWorldOne();
    for (const float turn : {kFindDegrees, kFindDegrees}) {
        Turn(turn);
        rig.RunFor(1.5f);
        if (Sent("glimmergatetrips_unlock_crown")) break;
    }
    ASSERT_TRUE(Sent("glimmergatetrips_unlock_crown"));
    EXPECT_EQ(rig.TextOf("ItemCounter"), "0 / 2") << "the crown is still on its way";
    rig.Exit();

    const Json stored = Stored();
    EXPECT_EQ(stored.At("unlockedItems").Dump(), R"([{"itemName":"Crown","wasShown":false}])");
    EXPECT_EQ(stored.At("worldProgressData").items().front().At("itemProgress").AsInt(), 1);
}

}  // namespace
}  // namespace Portals
