/*
 * Checks when a clip player sends cues, when it reports an end, and which pose it leaves behind.
 * The fixture loads one object that carries both the player and the diary, and the player's
 * `ended` event is wired in content to write a note there, so cues and the end appear in one list.
 * Running out is what counts as an end; a new clip, a loop, a stop or a disabling does not. The
 * last test reads clip names straight from a loaded timeline.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/TimelinePlayer.h"
#include "platform/animation/tests/Stage.h"
#include "tools/content/Timeline.h"

namespace stage {
namespace {

struct ClipPlayers : Stage {
    ClipPlayers() {
        Ramp(0, 2).Cue(0, "Note", "begun").Cue(1, "Note", "landed").AddTo(bundle, "Rise");
        Ramp(5, 6).Loop().AddTo(bundle, "Bob");
        actor.With("ClipPlayer",
                   {{"clip", "@Rise"}, {"ended", Json::Array({content::Call("Actor", "Note", "ended")})}});
        Open();
        player = Find<ClipPlayer>("Actor");
    }

    // Within the fixture and its tests this hides the content builder of the same name, so
    // Clip("Bob") is a loaded asset.
    Ref<AnimationClip> Clip(std::string_view name) { return loaded->Load<AnimationClip>(name); }

    Ref<ClipPlayer> player;
};

TEST_F(ClipPlayers, PlayAClipThroughAndSayOnceThatItEnded) {
    EXPECT_FALSE(player->IsPlaying()) << "a clip waits to be played";
    for (float frame : {1 / 60.f, 0.4f, 5.f}) {
        player->Play();
        EXPECT_TRUE(player->IsPlaying());
        while (player->IsPlaying()) player->Update(frame);
        EXPECT_THAT(diary->Take(), ElementsAre("begun", "landed", "ended")) << frame;
        EXPECT_FLOAT_EQ(diary->level, 2) << "the last pose holds";
        RunFor(1);
        EXPECT_TRUE(diary->notes.empty()) << "an end is told once";
    }

    player->Play();
    RunFor(0.5f);
    player->Play();
    RunFor(0.5f);
    // A full second has passed, but the clip is only at 0.5 s of its 1 s because the second Play
    // restarted it.
    EXPECT_TRUE(player->IsPlaying()) << "playing again begins again";
    EXPECT_THAT(diary->Take(), ElementsAre("begun", "begun"));
}

TEST_F(ClipPlayers, AnotherClipALoopAndAStopEndNothing) {
    player->Play();
    RunFor(0.5f);
    player->Play(Clip("Bob"));
    EXPECT_EQ(player->clip(), Clip("Bob"));
    RunFor(3.25f);
    EXPECT_TRUE(player->IsPlaying());
    // The loop is a quarter into its fourth pass, hence 5 + 0.25.
    EXPECT_NEAR(diary->level, 5.25f, 1e-3);
    EXPECT_THAT(diary->Take(), ElementsAre("begun")) << "the first clip was left, not ended";

    player->Stop();
    RunFor(1);
    EXPECT_NEAR(diary->level, 5.25f, 1e-3) << "a stop leaves the pose";

    player->Play(Clip("Rise"));
    RunFor(0.5f);
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_FALSE(player->IsPlaying());
    RunFor(2);
    EXPECT_THAT(diary->Take(), ElementsAre("begun"));
}

using ClipPlayerObjects = Stage;

TEST_F(ClipPlayerObjects, ThatGoInTheirOwnLastCueEndNothing) {
    // The object destroys itself at the moment its clip ends. Its own diary goes with it, so
    // `ended` is wired to a second object that can still tell whether the event came.
    Ramp(0, 1).Cue(1, "Vanish").Cue(1, "Note", "too late").AddTo(bundle, "Fade");
    scene.Add("Witness").With("stage.Diary");
    actor.With("ClipPlayer", {{"clip", "@Fade"},
                              {"playOnEnable", true},
                              {"ended", Json::Array({content::Call("Witness", "Note", "ended")})}});
    Open();
    const Ref<Diary> witness = Find<Diary>("Witness");
    const Ref<ClipPlayer> player = Find<ClipPlayer>("Actor");
    RunFor(2);
    EXPECT_FALSE(player) << "the object went in its cue";
    EXPECT_TRUE(witness->notes.empty()) << "a player that has gone tells no end";
}

using TimelineClips = Stage;

TEST_F(TimelineClips, KeepTheNameThatContentGivesThem) {
    content::Timeline("Scene")
        .Animate("Actor", 0, Ramp(0, 1))
        .ClipNamed("Hop")
        .Animate("Actor", 1, Ramp(1, 0))
        .AddTo(bundle);
    Open();
    const Ref<Timeline> timeline = loaded->Load<Timeline>("Scene");
    ASSERT_TRUE(timeline);
    // Both clips act on the same object and share one track, in order of time. ClipNamed applies
    // to the clip added just before it.
    const std::vector<Timeline::Clip>& clips = timeline->tracks.at(0).clips;
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "Hop");
    EXPECT_EQ(clips[1].name, "") << "a clip that content does not name";
}

}  // namespace
}  // namespace stage
