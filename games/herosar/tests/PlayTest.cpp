/*
 * Plays the whole sample through its screen, from the title over the selfie to the shooting range,
 * and checks what a player would see, hear or find in the gallery. The tests lean on the `Herosar`
 * fixture, whose helpers each carry on from the scene the one before has reached. Faults such as a
 * refused camera, a broken bundle or an unusable gallery are set up ahead of the step that meets
 * them. The last tests hand the controls to random input.
 */
#include <filesystem>
#include <fstream>

#include "games/herosar/selfie/CharacterSelectOverlayControl.h"
#include "games/herosar/tests/Player.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/storage/Files.h"
#include "testing/checks/Monkey.h"
#include "testing/checks/Visitor.h"
#include "tools/content/Palette.h"

namespace com::lantermoss::kestroar {
namespace {

using namespace engine;
using testing::ElementsAre;

// The order of the files is unspecified, so callers may rely on the count, or on the one picture
// when there is just one.
std::vector<Bitmap> PicturesIn(const std::string& folder) {
    std::vector<Bitmap> pictures;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        pictures.push_back(Bitmap::Decode(Files::ReadBytes(file.path().string())));
    return pictures;
}

TEST_F(Herosar, PlaysFromTheSelfieToTheEndScreen) {
    OpenSelfie();
    rig.Tap(rig.PositionOf("Shutter"));
    EXPECT_FALSE(rig.IsShown("PhotoWindow")) << "no hero has been chosen";
    rig.Tap("PickWynde");
    rig.Tap("RobotButton");
    rig.Tap("VillainButton");
    rig.RunFor(1.5f);
    rig.Tap(rig.ScreenPoint(0.35f, 0.5f));
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.FindAll("Sticker").size(), 1u);
    rig.Screenshot("selfie");
    rig.Tap("Shutter");
    rig.RunFor(1);
    // Kept from the first photo, to show that a retake comes out in a frame of the same size.
    const Vec2 frame = rig.Find("Photo").rect().size();
    rig.Tap("Retake");
    PhotographAs("Kestro");
    EXPECT_EQ(rig.Find("Photo").rect().size(), frame);
    rig.Screenshot("photo");
    KeepPhoto();

    // Two photos were taken but only the second was kept, so just one may be in the gallery.
    const std::vector<Bitmap> gallery = PicturesIn(rig.galleryFolder());
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_EQ(gallery[0].width(), 1280);
    EXPECT_EQ(gallery[0].height(), 576);
    // Counts exact matches only. 3000 of the picture's 737,280 pixels is about 0.4 percent.
    EXPECT_GT(std::ranges::count(gallery[0].pixels(), Color32::From(content::kRed)), 3000) << "the hero's mask";

    phone().pitch = 20;  // The floor is nearly 4 m away there.
    rig.RunFor(2.4f);
    rig.Screenshot("scanning");
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    EXPECT_FALSE(rig.IsShown("Range"));
    PlaceRange();
    rig.RunFor(1);
    rig.Screenshot("level");
    StartRound();
    Shoot();
    StartRound();
    rig.RunFor(6.5f);
    // Half a second is 30 steps of aiming, so the picture is taken in the midst of the round; the
    // next call plays on to its end.
    Shoot(0.5f);
    rig.Screenshot("round");
    Shoot();
    rig.RunFor(2.2f);
    rig.Screenshot("end");
    const int score = control().scoring.score();
    EXPECT_GT(score, 2000);
    EXPECT_EQ(rig.TextOf("Total"), std::to_string(score));
    EXPECT_EQ(control().session()->highScore, control().highScore);

    rig.Tap("Replay");
    StartRound();
    EXPECT_EQ(rig.TextOf("Score"), "0");
    rig.Tap("Pause");
    rig.RunFor(1);
    rig.Screenshot("pause");
    rig.Tap("Leave");
    rig.RunUntilScene("CharacterSelectScene");
    rig.Step(2);
    // The order matters as well as the names: the replay begins again at the first level, and
    // going back to the selection reports its mode a second time.
    EXPECT_THAT(rig.host.events,
                ElementsAre("Zorbinauts_Mode_RolePlay", "Zorbinauts_Character_Kestrovan",
                            "Zorbinauts_Mode_ThreadSwingAR", "Zorbinauts_Level_Kestrovan1",
                            "Zorbinauts_Level_Kestrovan2", "Zorbinauts_Level_Kestrovan1", "Zorbinauts_Mode_RolePlay"));
    EXPECT_NE(SessionDataStorage::GetSessionStorage()->lastRandSkeel, SkeelPick::KESTRO);
}

// The press that lands on "Again" is made while the photo window hides the overlay, so its lift is no tap of the
// overlay's: it drops no sticker that the next photo would keep.
TEST_F(Herosar, AgainTakesItsTapAlone) {
    OpenSelfie();
    PhotographAs("Wynde");
    const std::size_t stickers = rig.FindAll("Sticker").size();
    rig.Tap("Retake");
    rig.RunFor(0.3f);
    EXPECT_EQ(rig.FindAll("Sticker").size(), stickers);
}

// The phone's support is switched off before the launch, and the park standing in the range shows
// that the other path was taken.
TEST_F(Herosar, PlaysByGyroscopeWithoutAr) {
    phone().supportsAr = false;
    OpenRangeAs("Ruvik");
    EXPECT_TRUE(rig.Find("Park").IsActive());
    StartRound();
    rig.RunFor(2);
    Shoot(1.4f);
    rig.Screenshot("without-ar");
    Shoot();
    StartRound();
    Shoot();
    rig.RunUntilShown("Replay");
    EXPECT_GT(control().scoring.score(), 2000);
}

TEST_F(Herosar, ARefusedCameraStaysDarkAndTheWayHomeStaysOpen) {
    phone().refused = {Permission::Camera};
    OpenRangeAs("Kestro");
    // The same pitch brings up the prompt in `PlaceRange`, so its absence here is down to the
    // camera and not to where the phone points.
    phone().pitch = 40;
    rig.RunFor(5);
    EXPECT_TRUE(rig.IsShown("Help"));
    EXPECT_FALSE(rig.IsShown("TapPrompt"));
    rig.Tap("Home");
    rig.RunUntilScene("CharacterSelectScene");
}

TEST_F(Herosar, AFailedBundleCanBeTriedAgain) {
    rig.log.ExpectError("SceneTransition: Error loading bundle");
    const auto failOnce = [&](const char* bundle, const char* button) {
        // Counted before the tap, so that the wait ends on a new error and not on one left by an
        // earlier failure.
        const auto errors = rig.log.errors().size();
        rig.server.Break(bundle, rig::Fault::ServerError);
        rig.Tap(button);
        rig.RunUntil([&] { return rig.log.errors().size() > errors; });
        // The server must be whole again before the caller's second press, which has to succeed.
        rig.server.Heal();
        rig.RunFor(3);
        EXPECT_FALSE(rig.IsShown("Loader"));
    };
    rig.Launch("herosar");
    failOnce("lmkestroar_select", "Start");
    rig.Tap("Start");
    rig.RunUntilScene("CharacterSelectScene");
    PhotographAs("Wynde");
    failOnce("lmkestroar_targets", "Keep");
    KeepPhoto();
    // "Keep" was pressed twice, yet the photo may be saved only once.
    EXPECT_EQ(PicturesIn(rig.galleryFolder()).size(), 1u);
}

TEST_F(Herosar, KeepsThePicksWhenTheGalleryFails) {
    // The folder has to go first, as the file takes over its very path; nothing can then be saved
    // inside it.
    std::filesystem::remove_all(rig.galleryFolder());
    std::ofstream(rig.galleryFolder()) << "a file in the folder's way";
    OpenRangeAs("Ruvik");
    EXPECT_TRUE(rig.log.Has("Failed to save to camera roll."));
    EXPECT_EQ(control().GetCurSkeel(), SkeelPick::RUVIK);
    EXPECT_TRUE(control().GetSavedPhoto());
}

TEST_F(Herosar, TheSelfieOverlayRollsSwipesAndCycles) {
    OpenSelfie();
    auto& overlay = rig.Find<CharacterSelectOverlayControl>();
    rig.RunFor(7.6f);
    EXPECT_EQ(overlay.GetCharacterSkeel(), SessionDataStorage::GetSessionStorage()->lastRandSkeel);
    rig.Tap("PickKestro");
    rig.Swipe(rig.ScreenPoint(0.4f, 0.6f), {400, 0});
    EXPECT_EQ(overlay.GetCharacterSkeel(), SkeelPick::RUVIK);
    // A swipe also ends with a lifted finger, but must not count as a tap that drops a sticker.
    EXPECT_TRUE(rig.FindAll("Sticker").empty());

    std::set<VillainPick> met;
    for (int press = 0; press < 4; ++press) {
        rig.Tap("VillainButton");
        met.insert(overlay.GetActiveVillain());
    }
    // Four presses meet four different values, the last of them `NONE`: three villains, then an
    // empty place again.
    EXPECT_EQ(met.size(), 4u);
    EXPECT_EQ(overlay.GetActiveVillain(), VillainPick::NONE);

    rig.Tap("RobotButton");
    rig.Tap("RobotButton");
    EXPECT_TRUE(overlay.sidekick.IsShown()) << "it is still walking in";
    // Read while the robot is still at its first side, because the check at the end expects it to
    // leave by the opposite one.
    const bool cameFromLeft = overlay.sidekick.IsOnLeft();
    rig.RunUntil([&] { return rig.Find<TessikCanvasAnimator>().IsPlayingSequence("jumpStart"); }, 120);
    rig.Tap("RobotButton");
    rig.RunUntil([&] { return !overlay.robot->object().activeSelf(); });
    EXPECT_EQ(overlay.robot->anchoredPosition().x, cameFromLeft ? 740 : -740) << "it lands before it leaves";
}

TEST_F(Herosar, TheSelfieRemindsOnlyOfWhatHasNotBeenTried) {
    OpenSelfie();
    auto& overlay = rig.Find<CharacterSelectOverlayControl>();
    const AudioListFaceTracking& clips = *overlay.audioList;
    // `openedAt` is captured once, when the lambda is made, so each time counts from the opening
    // and not from the previous line. The clock only runs forward, so the lines must be awaited in
    // the order they are spoken.
    const auto timeOf = [&, openedAt = Time::Now()](Ref<AudioClip> line) {
        rig.RunUntil([&] { return overlay.audio().IsVOPlaying(line); }, 12);
        return Time::Now() - openedAt;
    };
    EXPECT_NEAR(timeOf(clips.introPromptVO), 10, 0.2f);

    rig.Tap("VillainButton");
    rig.RunFor(1);
    EXPECT_TRUE(rig.Find("Sense").IsActive());
    EXPECT_NEAR(timeOf(clips.promptRoboSkeel), 20, 0.2f);
    EXPECT_FALSE(rig.IsShown("Sense"));
    EXPECT_TRUE(rig.FindAll("Sticker").empty()) << "the tap's sticker has peeled off";
    EXPECT_NEAR(timeOf(clips.promptPhoto1), 30, 0.2f) << "the villain's reminder passes its turn on";
    EXPECT_LT(timeOf(clips.promptPhoto2), 35);
}

TEST_F(Herosar, ARobotWithoutAPlaceToLandStaysAway) {
    rig.log.ExpectError("The robot needs two spots at each side");
    OpenSelfie();
    auto& overlay = rig.Find<CharacterSelectOverlayControl>();
    // Emptying one side is enough to keep the robot away.
    overlay.robotRightHandSpots.clear();
    rig.Tap("RobotButton");
    EXPECT_FALSE(overlay.sidekick.IsShown());
}

TEST_F(Herosar, PlacingAgainKeepsTheObstaclesAndTheHudKeepsOutOfTheNotch) {
    // Four different insets, so that a mixed-up pair of sides would show. The upper offsets are
    // negative because they run inwards from the far corner.
    Screen::SetSafeInsets(30, 10, 20, 60);
    OpenRangeAs("Kestro");
    EXPECT_EQ(rig.Find("Hud").rect().offsetMin(), (Vec2{30, 10}));
    EXPECT_EQ(rig.Find("Hud").rect().offsetMax(), (Vec2{-20, -60}));
    phone().pitch = 40;
    rig.RunUntilShown("TapPrompt");
    rig.Tap(rig.ScreenPoint(0.5f, 0.5f));
    rig.RunFor(1);
    rig.Tap(control().arPlaneReject->name());
    EXPECT_FALSE(control().rangeRoot->activeSelf());
    PlaceRange();
    StartRound();
    rig.Tap("Pause");
    rig.Tap("Redo");
    rig.RunFor(0.5f);
    EXPECT_FALSE(control().rounds.IsActive());
    PlaceRange();
    // The range has been placed three times by now, and its children must not have piled up.
    EXPECT_EQ(rig.Find("CityCurved").transform().ChildCount(), 2);
    StartRound();
}

// A monkey seldom gets this far by itself, and never looks down.
TEST_F(Herosar, TheRangeSurvivesAMonkeyWhoAims) {
    checks::Monkey monkey(rig, checks::SeedOr(1));
    for (const char* hero : {"Kestro", "Wynde", "Ruvik"}) {
        OpenRangeAs(hero);
        // Hidden so that the monkey cannot leave the range through it.
        rig.Find("Leave").SetActive(false);
        PlaceRange();
        StartRound();
        // Ends early if the monkey finds another way out, since `Shoot` needs the range's control.
        for (int turn = 0; turn < 12 && FindComponent<TargetRangeControl>(); ++turn) {
            Shoot(3);
            // Set anew on each turn, because aiming has moved the phone.
            phone().pitch = 40;
            monkey.Play(120);
        }
        // No finger may stay down into the next hero's run.
        monkey.LiftFingers();
        rig.Exit();
    }
}

// Needs no fixture: the visitor gets the registration itself.
TEST(HerosarSample, SurvivesAMonkeyAndLeavesNothingBehind) {
    checks::Visitor({Register}, checks::SeedOr(1)).VisitInEveryWay("herosar", 90);
}

}  // namespace
}  // namespace com::lantermoss::kestroar
