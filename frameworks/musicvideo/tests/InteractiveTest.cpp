/*
 * Plays the reference song through a simulated screen and checks what a child can touch:
 * questions, hidden objects, scratch covers, the spotlight and touch bursts. Most tests start with
 * the song already running, move forward by song time or until an object shows, then tap or drag
 * and look at scene objects, sprites or pixels. Several edit the live components after launch, so
 * such edits must come before the song time they affect. The last test changes the scene's content
 * instead, and so has to do it before launch.
 */
#include <gtest/gtest.h>

#include "frameworks/musicvideo/effects/TouchEffects.h"
#include "frameworks/musicvideo/interactive/Quiz.h"
#include "frameworks/musicvideo/interactive/Scratching.h"
#include "frameworks/musicvideo/interactive/TimeCodeDrivenGameObject.h"
#include "frameworks/musicvideo/tests/SongRig.h"

namespace MusicVideo {

using namespace engine;

namespace {

// Launches and starts the song in the constructor, so a test body begins with playback under way.
// GoogleTest builds a new fixture for each test, which keeps edits to questions and effects from
// reaching the next one.
class ReferenceSong : public testing::Test {
protected:
    ReferenceSong() {
        rig.Launch("musicvideo");
        rig.StartSong();
    }

    void RunUntilTime(float seconds) {
        // Waits on the song's own clock rather than on elapsed time, so moments when the song
        // stands still do not count.
        rig.RunUntil([&] { return rig.player().SongTime() >= seconds; });
    }
    // Bursts are instances of templates, found by the suffix that instancing adds to the name. A
    // burst that has been removed again counts as absent.
    static bool HasBurst(const std::string& name) { return static_cast<bool>(SceneObject::Find(name + "(Clone)")); }
    // Looks in the first group only and returns the live question, so a test can change its
    // timecode or read its state in place.
    Question& QuestionAt(int index) { return *rig.Find<QuestionController>().questionLst.at(0).qoLst.at(index); }

    SongRig rig;
};

TEST_F(ReferenceSong, AsksQuestionsAndHidesSomethingToFind) {
    rig.RunUntilShown("Answer");
    EXPECT_NEAR(rig.player().SongTime(), 1.5f, 0.1f);
    // From 1.5 s this leads to about 4.7 s, still within the time the unanswered question stays
    // up.
    rig.RunFor(3.2f);
    EXPECT_TRUE(rig.IsShown("Answer")) << "gone before it could be read to a child";
    rig.Screenshot("quiz");
    rig.Tap(rig.FindAll("Answer").at(0));
    EXPECT_TRUE(HasBurst("Success"));
    EXPECT_FALSE(rig.IsShown("Answer"));

    rig.RunUntilShown("Ladybird");
    EXPECT_NEAR(rig.player().SongTime(), 5, 0.05f);
    rig.Tap("Ladybird");
    rig.RunFor(0.4f);
    rig.Screenshot("seek");
    EXPECT_TRUE(HasBurst("Found"));
    EXPECT_FLOAT_EQ(rig.Find("Ladybird").transform().localScale().y, 1.15f);
    rig.RunFor(1);
    // By now 1.4 s have passed since the ladybird was tapped, so the burst of the earlier answer
    // must have cleaned itself up.
    EXPECT_FALSE(HasBurst("Success"));
    EXPECT_EQ(rig.Find<Image>("Ladybird").alpha(), 0);
    EXPECT_EQ(rig.SeenAngle(), 0);

    rig.RunUntilShown("Answer");
    rig.Tap(rig.FindAll("Answer").at(0));
    EXPECT_TRUE(HasBurst("Failure"));

    rig.Tap("Again");
    rig.RunUntilShown("Answer");
    rig.RunUntilHidden("Answer");
    // Left unanswered after a restart, the question that came at 1.5 s goes at 6.5 s, which makes
    // its limit 5 s.
    EXPECT_NEAR(rig.player().SongTime(), 6.5f, 0.1f);
}

TEST_F(ReferenceSong, AMissedQuestionDoesNotBlockTheNext) {
    rig.Tap("ToggleQuestion");
    // With questions switched off, this passes 6.5 s, where the first question would have run out.
    // Switching them on again must bring the next one, not the one that was missed.
    RunUntilTime(6.6f);
    rig.Tap("ToggleQuestion");
    rig.RunUntilShown("Answer", 4);
    EXPECT_FALSE(QuestionAt(0).spawned);
}

TEST_F(ReferenceSong, AQuestionOutlivesTheTimeLimitOfTheOneBefore) {
    // Puts the second question inside the first one's span of 1.5 s to 6.5 s, so that the two
    // overlap in time.
    QuestionAt(1).timecode = 3;
    for (const bool answersFirst : {true, false}) {
        rig.RunUntilShown("Answer");
        if (answersFirst) rig.Tap("Answer");
        // The first question's limit has run out at 6.5 s. Were that limit still armed, it would
        // take away the second question's answers, whether or not the first was answered.
        RunUntilTime(7);
        EXPECT_EQ(rig.FindAll("Answer").size(), 2u) << answersFirst;
        // Restarts the song for the second pass, which keeps the edited timecode because the same
        // components live on.
        rig.Tap("Again");
    }
}

TEST_F(ReferenceSong, QuestionsAndTimedObjectsCanBelongToAnAngle) {
    auto& groups = rig.Find<QuestionController>().questionLst;
    // Puts an empty group in front, so the real questions move from the first angle to the second.
    // QuestionAt would now look into the empty group, so this test does not use it.
    groups.insert(groups.begin(), QuestionController::QuestionObj{});
    auto& timed = rig.Find<TimeCodeDrivenGameObject>();
    timed.caresAboutIndex = true;
    // Angles count from 0 here, while the dots count from 1: index 2 belongs to Dot3.
    timed.targetVideoIndex = 2;

    RunUntilTime(3);
    EXPECT_FALSE(rig.IsShown("Answer"));
    rig.Tap("Dot2");
    // The question was due at 1.5 s and the song is at 3 s, yet switching to its angle must still
    // bring it up promptly.
    rig.RunUntilShown("Answer", 0.5f);
    EXPECT_EQ(rig.SeenAngle(), 1);
    RunUntilTime(6);
    EXPECT_FALSE(rig.IsShown("Ladybird"));
    rig.Tap("Dot3");
    EXPECT_TRUE(rig.IsShown("Ladybird"));
    // From the last of the three angles the button wraps round to the first, which the dots
    // confirm below.
    rig.Tap("Angle");
    EXPECT_FALSE(rig.IsShown("Ladybird"));
    EXPECT_EQ(rig.Find<Image>("Dot1").sprite->name(), "DotLook1");
    EXPECT_EQ(rig.Find<Image>("Dot3").sprite->name(), "DotLook0");
    EXPECT_EQ(rig.Find<Image>("Badge").sprite->name(), "Faces0");
}

TEST_F(ReferenceSong, CoversComeOffUnderAFinger) {
    rig.Tap("ToggleRubReveal");
    rig.RunFor(0.5f);
    for (const char* cover : {"Gift/Card", "Night"}) {
        // The drag runs along y + 50 and then slants down to y - 10. The rubbed point lies on the
        // first stroke, while the spared one at y - 90 stays 80 units clear of the path.
        const Vec2 middle = rig.PositionOf(cover), rubbed = middle + Vec2{0, 50}, spared = middle - Vec2{0, 90};
        const Color32 wasRubbed = rig.PixelAt(rubbed), wasSpared = rig.PixelAt(spared);
        // Makes sure that a cover picture is really drawn there; otherwise the comparisons after
        // the drag would prove little.
        EXPECT_GT(wasRubbed.b, 80) << cover << " is a plain dark square";
        rig.DragThrough({middle + Vec2{-90, 50}, middle + Vec2{90, 50}, middle - Vec2{90, 10}}, 0.1f);
        EXPECT_NE(rig.PixelAt(rubbed), wasRubbed) << cover;
        EXPECT_EQ(rig.PixelAt(spared), wasSpared) << cover;
    }
    rig.Screenshot("scratch");
    ScratchCard& gift = rig.Find<ScratchCard>("Gift/Card");
    EXPECT_NEAR(gift.Progress(), 0.3f, 0.1f);
    // Dragging over a cover must not count as a swipe that changes the angle.
    EXPECT_EQ(rig.player().ShownAngle(), 0);

    rig.Find<InteractiveOverlayManager>().ClearAllRubObjects();
    rig.Tap("NextCard");
    EXPECT_FALSE(rig.IsShown("Gift"));
    EXPECT_EQ(gift.Progress(), 0);
    // Clearing reaches the next card too, so it comes up fully uncovered, while the card left
    // behind is covered again.
    EXPECT_EQ(rig.Find<ScratchCard>("Cake/Card").Progress(), 1);

    rig.Tap("ToggleSpotLight");
    EXPECT_FALSE(rig.IsShown("Cards"));
    rig.Press(Vec2{700, 400});
    EXPECT_NEAR((rig.PositionOf("SpotLight") - Vec2{700, 400}).Length(), 0, 0.01f);
}

TEST_F(ReferenceSong, TheMaskLosesAFullDiscOnceAndNothingOutside) {
    rig.Find("RubReveal").SetActive(true);
    RevealMask& mask = rig.Find<RevealMask>();
    int scratches = 0;
    mask.OnScratch.Add(mask, [&] { ++scratches; });
    // A radius of 1 clears a cross of 5 pixels, of which 3 remain in the corner at 0, 0. At 259,
    // 259 only 7 of the 17 for radius 2 lie inside. A disc around x = -3 with radius 2 reaches no
    // further than -1 and clears nothing.
    const struct {
        int radius, x, y, cleared;
    } cases[] = {{0, 9, 9, 1}, {1, 9, 9, 5}, {2, 9, 9, 17}, {1, 0, 0, 3}, {2, 259, 259, 7}, {2, -3, 9, 0}};
    for (const auto& [radius, x, y, cleared] : cases) {
        mask.Reset();
        mask.scratchRadius = radius;
        scratches = 0;
        mask.Scratch(x, y);
        // The second scratch finds its pixels already clear, so it must neither change the count
        // nor raise the event again.
        mask.Scratch(x, y);
        const Bitmap& pixels = mask.RequireComponent<Image>().material->mainTexture()->bitmap();
        EXPECT_EQ(std::ranges::count(pixels.pixels(), 0, &Color32::a), cleared) << radius << " at " << x;
        // The comparison turns into 1 or 0: one event if pixels were cleared, none if the disc
        // missed the mask.
        EXPECT_EQ(scratches, cleared > 0);
    }
}

TEST_F(ReferenceSong, FingersLeaveTheChosenEffectOrTheOneForTheSongTime) {
    const Vec2 spot{900, 500};
    rig.Tap(spot);
    EXPECT_NEAR((SceneObject::Find("TealTap(Clone)")->transform().position().xy() - spot).Length(), 0, 0.01f);
    rig.Tap("Red");
    EXPECT_EQ(rig.Find<Image>("Teal").sprite->name(), "TealUp");
    rig.Drag(spot, Vec2{400, 500});
    EXPECT_TRUE(HasBurst("RedTrail"));
    EXPECT_FALSE(HasBurst("TealTrail"));

    TouchEffectManager& taps = rig.Find<TouchEffectManager>();
    // From here on the song time picks the burst and no longer the colour chosen above.
    taps.isTimeBased = true;
    taps.touchEffects.resize(1);
    for (const auto& [timecode, burst] :
         {std::pair{4, QuestionAt(0).successEffect}, {8, QuestionAt(0).failureEffect}}) {
        TouchEffect& effect = MakeAsset<TouchEffect>();
        effect.timecode = timecode;
        effect.effect = burst;
        taps.touchEffects[0].tEffects.push_back(effect);
    }
    // The nearer timecode wins, with the change halfway at 6 s. At 5.7 s the distances are 1.7 to
    // 4 and 2.3 to 8, so Success; at 6.1 s they are 2.1 and 1.9, so Failure.
    for (const auto& [time, burst] : {std::pair{5.7f, "Success"}, {6.1f, "Failure"}}) {
        RunUntilTime(time);
        // Rules out a burst left over from earlier, so the one found below comes from this tap.
        EXPECT_FALSE(HasBurst(burst));
        rig.Tap(spot);
        EXPECT_TRUE(HasBurst(burst));
    }
    // The clock drops the fraction: a little past 6.1 s it reads six seconds.
    EXPECT_EQ(rig.TextOf("Clock"), "0:06");
}

TEST(EffectChoice, InVersion301AChoiceMayBeATrailAlone) {
    SongRig rig;
    content::Game song = SongRig::Song("Video_Flip_Framework_3_0_1");
    // Takes the tap burst away from the Red choice in the scene itself, which only works before
    // the launch builds objects from it.
    song.bundle()
        .AddScene("Main")
        .Child("Controls/Extras/ChoicesHolder/Choices/Red")
        .Set("Video_Flip_Framework_3_0_1.ButtonParticleEffect", {{"tapParticle", nullptr}});
    rig.Launch(song);
    rig.StartSong();
    EXPECT_EQ(rig.Find<ButtonParticle>("TapBurst").GetParticle()->name(), "TealTap");
    rig.Tap("Red");
    // Choosing Red must clear the earlier tap burst rather than keep Teal's, while the trail still
    // changes to Red's.
    EXPECT_FALSE(rig.Find<ButtonParticle>("TapBurst").GetParticle());
    EXPECT_EQ(rig.Find<ButtonParticle>("TrailBurst").GetParticle()->name(), "RedTrail");
}

}  // namespace

}  // namespace MusicVideo
