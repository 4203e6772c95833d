/*
 * Plays timelines built in code and checks what they send, show and sound, and how they react to
 * being stopped, paused or muted. The fixture puts the player on an object of its own and wires
 * its `stopped` event to the actor's diary, which thus lists signals, clip cues, behaviours and
 * the stop in the order they happen. Time passes either through the player's own Update or through
 * the fixture's frames.
 */
#include "tools/content/Timeline.h"

#include "platform/animation/TimelinePlayer.h"
#include "platform/animation/tests/Stage.h"
#include "platform/audio/AudioSource.h"
#include "tools/content/Graph.h"

namespace stage {

// Has no state of its own: it reports to the target of its track, so its notes land in the actor's
// diary.
struct Caption : TimelineBehaviour {
    void OnClipPlay(TimelinePlayer&, SceneObject& target) override { target.Send("Note", "caption on"); }
    void OnClipPause(TimelinePlayer&, SceneObject& target) override { target.Send("Note", "caption off"); }
};

namespace {

struct Timelines : Stage {
    TimelinePlayer& Run(const content::Timeline& timeline) {
        Use<TypeRegistry>().Add<Caption>();
        timeline.AttachTo(
            bundle, scene.Add("Cutscene"),
            {{"playOnEnable", true}, {"stopped", Json::Array({content::Call("Actor", "Note", "stopped")})}});
        Open();
        return Find<TimelinePlayer>("Cutscene");
    }
};

TEST_F(Timelines, SendEverythingOnceAndInOrderWhateverTheFrameLength) {
    TimelinePlayer& player =
        Run(content::Timeline("Gate")
                .Signal("Actor", 0, "Note", "ready")
                .Signal("Actor", 2, "Note", "go")
                .Animate("Actor", 0.3f, Ramp(1, 3, 0.7f).Cue(0, "Note", "rising").Cue(0.7f, "Note", "up")));
    for (float frame : {1 / 60.f, 0.5f, 9.f}) {
        player.Play();
        while (player.IsPlaying()) player.Update(frame);
        // The clip starts at 0.3 s, so its cues fall at 0.3 and 1 s of the timeline. "go" lies
        // exactly on the end at 2 s and must still come before the stop.
        EXPECT_THAT(diary->Take(), ElementsAre("ready", "rising", "up", "go", "stopped")) << frame;
        EXPECT_FLOAT_EQ(diary->level, 3);
        EXPECT_EQ(player.time(), 0);
    }
}

TEST_F(Timelines, LoopHoldAndEvaluate) {
    scene.Add("Banner");
    TimelinePlayer& player = Run(content::Timeline("Show")
                                     .Signal("Actor", 0, "Note", "again")
                                     .Animate("Actor", 0, Ramp(0, 4))
                                     .Show("Banner", 0.5f, 0.5f));
    SceneObject& banner = Find("Banner");
    player.wrap = TimelinePlayer::Wrap::Loop;
    RunFor(2.25f);
    // Passes began at 0, 1 and 2 s. A quarter into the third, the level is 0.25 * 4 = 1 and the
    // banner's clip, from 0.5 s on, has not begun. The update of 3 s ends at the same point of a
    // later pass.
    EXPECT_EQ(diary->Take().size(), 3u);
    EXPECT_NEAR(diary->level, 1, 1e-3);
    EXPECT_FALSE(banner.activeSelf());
    player.Update(3);
    EXPECT_EQ(diary->Take().size(), 3u) << "every pass of one long frame";
    EXPECT_NEAR(diary->level, 1, 1e-3);

    player.wrap = TimelinePlayer::Wrap::Hold;
    RunFor(3);
    EXPECT_TRUE(player.IsPlaying());
    // Holding rests at 1 s, exactly where the banner's clip ends, and there it still shows.
    EXPECT_TRUE(banner.activeSelf());

    player.Pause();
    player.SetTime(0);
    player.Evaluate();
    EXPECT_EQ(diary->level, 0);
    EXPECT_FALSE(banner.activeSelf());
    // Evaluating at 0 poses the actor but does not send the signal that lies there.
    EXPECT_TRUE(diary->notes.empty());
}

TEST_F(Timelines, AStopCanTakeAwayWhatItShowed) {
    scene.Add("Banner");
    TimelinePlayer& player = Run(content::Timeline("Hint").Show("Banner", 0, 2));
    SceneObject& banner = Find("Banner");
    for (bool hides : {false, true}) {
        player.hidesShownOnStop = hides;
        player.Play();
        RunFor(1);
        ASSERT_TRUE(banner.activeSelf());
        player.Stop();
        EXPECT_EQ(banner.activeSelf(), !hides) << hides;
        banner.SetActive(true);
        player.Stop();
        EXPECT_TRUE(banner.activeSelf()) << "a second stop leaves alone what others showed";
        banner.SetActive(false);
    }
}

TEST_F(Timelines, SoundsAndBehavioursFollowPausingAndMuting) {
    bundle.Add("line", content::Tone(440, 2)).AddData("Hello", "stage.Caption");
    TimelinePlayer& player =
        Run(content::Timeline("Talk").Play("Actor", 0.5f, "line").Named("Voice").Run("Actor", 0, 2, "Hello"));
    RunFor(1);
    auto& voice = Find<AudioSource>("Actor");
    EXPECT_TRUE(voice.IsPlaying());
    player.Pause();
    RunFor(1);
    EXPECT_FALSE(voice.IsPlaying());
    player.Resume();
    Step();
    // The sound began at 0.5 s and the pause came at 1 s, so it resumes half a second in and does
    // not start over.
    EXPECT_NEAR(voice.time(), 0.5, 0.05);

    // Track 0 is the sound's, as it was added first. The caption's track is not muted and runs on
    // to its end.
    player.timeline()->tracks.at(0).muted = true;
    Step();
    EXPECT_FALSE(voice.IsPlaying());
    RunFor(2);
    EXPECT_THAT(diary->Take(), ElementsAre("caption on", "caption off", "caption on", "caption off", "stopped"));
}

TEST_F(Timelines, OneThatAnAnimatorSwitchesOnBeginsInTheNextFrame) {
    content::Timeline("Later").Lasting(1).AttachTo(bundle, actor.Add("Cut").Inactive(), {{"playOnEnable", true}});
    content::Graph("Switch").State("On", Clip().On("Cut").Set("active", true)).AttachTo(bundle, actor);
    Open();
    Step();
    auto& cut = Find<TimelinePlayer>("Actor/Cut");
    EXPECT_TRUE(cut.IsPlaying());
    // The animator enables the player in the middle of a frame. That frame does not move its time;
    // the next one adds the first 1/60 s.
    EXPECT_EQ(cut.time(), 0);
    Step();
    EXPECT_FLOAT_EQ(float(cut.time()), 1 / 60.f);
}

TEST_F(Timelines, ASignalMayStopThePlayer) {
    TimelinePlayer& player =
        Run(content::Timeline("Cut").Signal(".", 1, "Stop").Signal("Actor", 2, "Note", "too late"));
    // The one update would reach both signals. The first stops the player from within it, so the
    // later one is dropped, and the stop is reported once.
    player.Update(5);
    EXPECT_THAT(diary->Take(), ElementsAre("stopped"));
}

}  // namespace
}  // namespace stage
