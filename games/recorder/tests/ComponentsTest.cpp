/*
 * Checks the recorder's smaller parts one at a time: video format, camera preview, landing screen,
 * stored preferences, countdown, animator keeper, outline, centring and random picks. Most tests
 * use the Studio fixture, whose rig steps the game and finds its objects and whose phone stands in
 * for cameras and permissions. Some build a bare object with just the component under test, others
 * open the record screen and look at the real one. Preferences are written before the code that
 * reads them runs, and a rejected value is looked for under its key with ".damaged" added.
 */
#include "games/recorder/capture/PreviewCam.h"
#include "games/recorder/flow/Prefs.h"
#include "games/recorder/landing/LandingController.h"
#include "games/recorder/record/CountdownController.h"
#include "games/recorder/tests/Studio.h"
#include "games/recorder/widgets/AnimatorKeeper.h"
#include "games/recorder/widgets/Motions.h"
#include "games/recorder/widgets/Utils.h"

#include <limits>
#include <optional>

namespace SigilIDCreator {
namespace {

using namespace engine;

TEST(Recorder, TheVideoTakesTheScreensShape) {
    // The width becomes 720 for a screen narrower than 1440 and 1440 otherwise, which 1439 and
    // 1440 pin down. The height follows in proportion, with the fraction dropped: 1000 * 720 /
    // 1439 is 500.3 and gives 500, and 1080 * 1440 / 2340 is 664.6 and gives 664.
    const int cases[][4] = {
        {1080, 2340, 720, 1560}, {1439, 1000, 720, 500}, {1440, 2560, 1440, 2560}, {2340, 1080, 1440, 664}};
    for (const auto& [screenWidth, screenHeight, width, height] : cases) {
        const Mp4Format format = ScreenRecorderController::FormatFor(screenWidth, screenHeight, 15);
        EXPECT_EQ(std::pair(format.width, format.height), std::pair(width, height));
    }
}

TEST_F(Studio, ThePreviewShowsTheLastCameraOrNone) {
    const auto previewWith = [&](std::vector<CameraInfo> cameras) {
        phone.cameras = std::move(cameras);
        // Each call makes a fresh object, so a texture from the call before can't be mistaken for
        // this one's.
        SceneObject& object = SceneObject::Create("Preview");
        object.AddComponent<PreviewCam>().preview = object.AddComponent<RawImage>();
        rig.Step(5);
        return object.RequireComponent<RawImage>().texture.As<CameraTexture>();
    };
    EXPECT_FALSE(previewWith({}));
    // The same two cameras in both orders: the flag of the last one listed must come through, so
    // neither the first nor a preferred side is taken.
    EXPECT_FALSE(previewWith({{"Front", true}, {"Back", false}})->face());
    EXPECT_TRUE(previewWith({{"Back", false}, {"Front", true}})->face());
}

TEST_F(Studio, TheLandingScreenCountsDebugTapsAndExplainsARefusal) {
    rig.Launch("recorder");
    for (int taps = 1; taps <= 20; ++taps) {
        rig.Tap("Mascot");
        // The tenth tap turns debug mode on and the twentieth turns it off again.
        EXPECT_EQ(GameManager::instance()->DebugMode, taps >= 10 && taps < 20) << taps;
    }
    // The routine is started directly, without the play button. A refusal has to leave the landing
    // screen usable, so that asking again, once the permission is granted, still leads on to the
    // record screen.
    phone.refused = {Permission::Microphone};
    auto& landing = rig.Find<LandingController>();
    landing.StartRoutine(landing.AskPermissions());
    rig.Tap("Refused/Close");
    phone.refused.clear();
    landing.StartRoutine(landing.AskPermissions());
    rig.RunUntilScene("Record", 0.2f);
}

TEST_F(Studio, DeletingTheSettingsSparesOtherGames) {
    // A key that is not the recorder's: clearing the whole store would remove it too.
    StoredSettings::SetInt("HighScore", 3);
    OpenRecordScreen(false);
    rig.Find<RecordController>().DeletePrefs();
    for (const char* key : {"startingVolume", "ClapperToggle", "FirstRehearsal", "FirstReminder"}) {
        EXPECT_FALSE(StoredSettings::Has(key)) << key;
    }
    EXPECT_EQ(StoredSettings::GetInt("HighScore"), 3);
}

// The clapper's switch writes "true" or "false" over whatever is there: anything else is kept aside first.
TEST_F(Studio, AClapperToggleThatIsNeitherTrueNorFalseIsKeptAside) {
    const struct {
        const char* stored;
        // The first two defaults are the opposite of the stored text, so the result can't come
        // from the default. "yes" has to stay last, because the copy it leaves aside is not
        // deleted between cases.
        bool byDefault, on, keptAside;
    } cases[] = {{"true", false, true, false}, {"false", true, false, false}, {"yes", true, true, true}};
    for (const auto& [stored, byDefault, on, keptAside] : cases) {
        StoredSettings::SetString(Prefs::kClapperToggle, stored);
        EXPECT_EQ(Prefs::IsClapperOn(byDefault), on) << stored;
        EXPECT_EQ(StoredSettings::GetString("ClapperToggle.damaged"), keptAside ? stored : "") << stored;
    }
}

// The music slider writes a value within its limits. Any other stored volume is kept aside, and the screen starts at
// its own starting volume, where the slider would have clamped it in silence and written the clamp over it.
TEST_F(Studio, AStoredVolumeBeyondTheSlidersLimitsIsKeptAside) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const struct {
        float stored;
        bool isTheSliders;
    } cases[] = {{0, true},          {0.35f, true},       {1, true},
                 {-0.01f, false},    {1.01f, false},      {1e6f, false},
                 {kInfinity, false}, {-kInfinity, false}, {std::numeric_limits<float>::quiet_NaN(), false}};
    for (const auto& [stored, isTheSliders] : cases) {
        StoredSettings::SetFloat(Prefs::kStartingVolume, stored);
        // A rejected value comes back as no value at all, so NaN, which equals nothing, is never
        // compared with itself.
        EXPECT_EQ(Prefs::StoredStartingVolume(0, 1), isTheSliders ? std::optional(stored) : std::nullopt) << stored;
        EXPECT_EQ(StoredSettings::Has("startingVolume.damaged"), !isTheSliders) << stored;
        StoredSettings::Delete("startingVolume.damaged");
    }
    StoredSettings::SetInt(Prefs::kStartingVolume, 1);
    EXPECT_EQ(Prefs::StoredStartingVolume(0, 1), std::nullopt) << "a whole number is none that the slider wrote";
    StoredSettings::Delete("startingVolume.damaged");

    // The same rule again, this time through the screen: the bad value must be in the store before
    // the screen opens and reads it.
    StoredSettings::SetFloat(Prefs::kStartingVolume, -0.5f);
    OpenRecordScreen(false);
    const auto& music = rig.Find<RecordController>();
    EXPECT_EQ(rig.Find<Slider>("Music").value(), music.startingVolume);
    EXPECT_FLOAT_EQ(rig.Find<AudioSource>("Record").volume, music.musicMaxVolume);
    EXPECT_EQ(StoredSettings::GetFloat("startingVolume.damaged"), -0.5f);
    EXPECT_TRUE(rig.log.Has("a volume of -0.5 is beyond the slider's 0 to 1"));
}

TEST_F(Studio, TheCountdownReportsItsMiddleAndItsEndOnce) {
    OpenRecordScreen(false);
    // The countdown's object goes away when it is done. A Ref turns false then, which the wait
    // below relies on.
    const Ref countdown = rig.Find<CountdownController>("RehearsalSequence/Countdown");
    std::vector<std::string> reports;
    const auto report = [&] {
        reports.push_back(fmt::format("{} {:.1f}", countdown->label->text, countdown->bar->fillAmount));
    };
    countdown->halfWayCallback.Add(*countdown, report);
    countdown->completeCallback.Add(*countdown, report);
    rig.Tap("Rehearse");
    rig.RunUntil([&] { return !countdown; }, 3.1f);
    // Half way the bar stands at 0.5 and the label still reads 2; at the end both are at zero. A
    // callback that fired twice would add an entry and fail the match.
    EXPECT_THAT(reports, testing::ElementsAre("2 0.5", "0 0.0"));
}

TEST_F(Studio, AKeptAnimatorGoesOnWhereItWas) {
    OpenRecordScreen(true);
    rig.Tap("Rehearse");
    SceneObject& hands = rig.Find("Hands");
    auto& animator = hands.RequireComponent<Animator>();
    hands.AddComponent<AnimatorKeeper>();
    animator.SetBool("active", true);
    rig.RunFor(0.3f);
    const float progress = animator.CurrentState().normalizedTime;
    // No step runs between switching off and on, so the progress must come back exactly, not just
    // nearly.
    hands.SetActive(false);
    hands.SetActive(true);
    EXPECT_TRUE(animator.GetBool("active"));
    EXPECT_EQ(animator.CurrentState().name, "Clap");
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, progress);
}

TEST_F(Studio, TheOutlineDimsOnlyWhatIsOutsideItsMask) {
    OpenRecordScreen(false);
    // One point is the middle of the screen, the other lies three quarters along both axes. Both
    // are measured before the outline appears, since each pixel is compared with its own earlier
    // colour.
    const Vec2 inside = rig.ScreenPoint(0.5f, 0.5f), outside = rig.ScreenPoint(0.75f, 0.75f);
    const Color32 plainInside = rig.PixelAt(inside), plainOutside = rig.PixelAt(outside);
    rig.Tap("Rehearse");
    EXPECT_EQ(rig.PixelAt(inside).r, plainInside.r);
    EXPECT_LT(rig.PixelAt(outside).r, plainOutside.r - 20);
}

TEST_F(Studio, ACenteredObjectGlidesInAndJumpsBack) {
    RectTransform& canvas = SceneObject::Create("Canvas").rect();
    canvas.SetSize({200, 100});
    SceneObject& card = SceneObject::Create("Card");
    card.AddComponent<StayScreenCentered>([&](StayScreenCentered& made) { made.canvasRect = canvas; });
    rig.RunFor(0.3f);
    // Switched off part of the way through its glide, the card must be back at the origin, so that
    // the next showing starts from there.
    card.SetActive(false);
    rig.RunFor(1);
    EXPECT_EQ(card.transform().localPosition(), Vec3::Zero);
    card.SetActive(true);
    rig.RunFor(0.8f);
    // The goal is half the canvas width, 200 / 2, and 0.33 of its height, 100 * 0.33. An exact
    // third would give 33.33 and fail.
    EXPECT_FLOAT_EQ(card.transform().localPosition().x, 100);
    EXPECT_FLOAT_EQ(card.transform().localPosition().y, 33);
}

TEST_F(Studio, RandomPicksAreDistinctAndEnd) {
    EXPECT_THAT(ArrayUtil::GetRandomArray(std::vector<int>{}, 3), testing::IsEmpty());
    // Equal elements count as one, so asking for three of {4, 4} gives a single 4. Asking for more
    // than there is must return and not search for ever.
    EXPECT_THAT(ArrayUtil::GetRandomArray(std::vector{4, 4}, 3), testing::ElementsAre(4));
    EXPECT_THAT(ArrayUtil::GetRandomArray(std::vector{1, 2, 3}, 9), testing::IsSubsetOf({1, 2, 3}));
    EXPECT_THAT(ArrayUtil::GetRandomArray(std::vector{1, 2, 3}, 1), testing::SizeIs(1));
}

}  // namespace
}  // namespace SigilIDCreator
