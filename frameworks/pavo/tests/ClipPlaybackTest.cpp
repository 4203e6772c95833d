/*
 * Drives clips by hand and checks which frame is on show after each update, first for the clock
 * alone and then for the actions written on frames. ClipStage builds a clip, Play makes an
 * instance of it, and Trace records its frames and its end callbacks. Times are in milliseconds,
 * so a clip at 20 frames a second changes frame every 50. Jumps and actions count frames from 1,
 * while On and currentFrame() count from 0. The games differ in their clocks and actions, so each
 * test names the profiles that it holds for.
 */
#include <algorithm>
#include <set>

#include "frameworks/pavo/tests/ClipStage.h"
#include "frameworks/pavo/tests/TestProfiles.h"

namespace Pavo::test {
namespace {
using namespace engine;
using testing::ElementsAre;

// The profiles whose clock moves on by one frame at most in an update, however long the update is.
std::vector<Profile> Capped() { return {test::QEL(), test::Plinkett(), test::Zipwick()}; }

/// The frame on show after each update; the end callback adds a -1 before it.
std::vector<int> Trace(SAnimation& clip, float dt, int updates) {
    std::vector<int> frames;
    clip.SetAnimationCallback({&clip, [&] { frames.push_back(-1); }});
    while (updates-- > 0) {
        clip.Update(dt);
        frames.push_back(clip.currentFrame());
    }
    // The callback writes to the local list, so it must be gone before this method returns.
    clip.SetAnimationCallback(nullptr);
    return frames;
}

TEST(ClipClock, AdvancesAtMostAFrameAndEndsOnEnteringTheLast) {
    ForProfiles(Capped(), [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("three", 3, 20);
        const Owned<SAnimation> clip = stage.Play("three");
        // The sums are 16, 32, 48 and 64, and only the last one passes 50.
        EXPECT_THAT(Trace(*clip, 16, 4), ElementsAre(0, 0, 0, 1));
        // 500 would be ten frames, yet each update moves one. The end is reported on the way into
        // frame 2, so the -1 stands before the 2.
        EXPECT_THAT(Trace(*clip, 500, 4), ElementsAre(-1, 2, 0, 1, -1, 2));

        clip->GotoAndPlay(1, false);
        // Without looping the end is reported once, and the clip then stays on its last frame.
        EXPECT_THAT(Trace(*clip, 50, 4), ElementsAre(1, -1, 2, 2, 2));
        EXPECT_TRUE(clip->stop());

        clip->GotoAndPlay(1);
        clip->StartDelay(100);
        // Two updates make 120, of which the delay takes 100. The 20 left and two updates of 15
        // then make exactly the 50 that a frame needs.
        EXPECT_THAT(Trace(*clip, 60, 2), ElementsAre(0, 0));
        EXPECT_THAT(Trace(*clip, 15, 2), ElementsAre(0, 1));  // The delay left 20 over.

        clip->SetVisible(false);
        // A hidden clip stands still: 50 would otherwise have brought the end and frame 2.
        EXPECT_THAT(Trace(*clip, 50, 1), ElementsAre(1));
    });
}

TEST(ClipClock, CatchesUpAndEndsOnLeavingTheLast) {
    ForProfiles({test::Kz9Tower()}, [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("five", 5, 20);
        const Owned<SAnimation> clip = stage.Play("five");
        EXPECT_THAT(Trace(*clip, 50, 2), ElementsAre(0, 2));
        // Each update crosses two frames: from 2 to 4, then over the end to 1. Here the end is
        // reported on leaving the last frame.
        EXPECT_THAT(Trace(*clip, 100, 2), ElementsAre(4, -1, 1));

        clip->GotoAndPlay(4);
        // A clip started at frame 4, index 3, loops back to there and not to its beginning.
        EXPECT_THAT(Trace(*clip, 51, 4), ElementsAre(4, -1, 3, 4, -1, 3));
        // With the third argument the first return still goes to index 3, but the next one goes to
        // 0.
        clip->GotoAndPlay(4, true, true);
        EXPECT_THAT(Trace(*clip, 51, 4), ElementsAre(4, -1, 3, 4, -1, 0));
        clip->GotoAndPlay(4, false);
        EXPECT_THAT(Trace(*clip, 170, 2), ElementsAre(-1, 4, 4));
        EXPECT_TRUE(clip->stop());
    });
}

TEST(ClipClock, ClampsFramesAndRoundsSharesToEven) {
    ForProfiles({test::QEL()}, [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("five", 5);
        const Owned<SAnimation> clip = stage.Play("five");
        // Frames outside the clip go to the nearest end. The smallest int is there because taking
        // 1 from it to get an index would overflow.
        for (const auto [frame, shown] : {std::pair{999, 4}, {0, 0}, {3, 2}, {std::numeric_limits<int>::min(), 0}}) {
            clip->GotoAndStop(frame);
            EXPECT_EQ(clip->currentFrame(), shown);
        }
        // A share times five frames gives the frame, with halves rounded to even: 0.5 gives 2.5,
        // so frame 2, index 1, and 0.7 gives 3.5, so frame 4, index 3.
        for (const auto [ratio, shown] : {std::pair{0.5f, 1}, {0.7f, 3}, {1.f, 4}, {0.f, 0}}) {
            clip->GotoAndStop(ratio);
            EXPECT_EQ(clip->currentFrame(), shown);
        }
    });
}

TEST(FrameActions, MoveThePlayhead) {
    // Bad or unknown actions are passed over and the rest of the list still runs. In the rows with
    // a delay of 100, the second update uses 55 of it, the third uses the other 45, and the fourth
    // reaches the next frame.
    const struct {
        std::string actions;
        std::vector<int> frames;  ///< After each of four updates, the first of which enters the actions' frame.
        std::vector<Profile> profiles = EveryProfile();
        std::string error = {};
    } cases[] = {
        {"s", {1, 1, 1, 1}},
        {"s;p", {1, 2, 3, 4}},
        {"gp: 5 ", {4, 5, 6, 7}},
        {"gs:5", {4, 4, 4, 4}},
        {"gs:0", {0, 0, 0, 0}},
        {"fg", {1, 1, 1, 1}},
        {"GP:5;fx:1;f;;s", {1, 1, 1, 1}},
        {"rp:4,4", {3, 4, 5, 6}, {test::QEL(), test::TrvHidden()}},
        {"d:100", {1, 1, 1, 2}, {test::QEL(), test::Zipwick()}},
        {"d:100,100", {1, 1, 1, 2}, Capped()},
        {"d:-5", {1, 2, 3, 4}, {test::QEL()}},
        {"d:100", {1, 2, 3, 4}, {test::Kz9Tower()}},
        {"d:100", {1, 2, 3, 4}, {test::TrvHidden(), test::Plinkett()}, "ACTION_DELAY: invalid format: 100"},
        {"gp:x;gs;d:9,1", {1, 2, 3, 4}, EveryProfile(), "cannot take"},
        {"ps:pop", {1, 2, 3, 4}, {test::Plinkett()}},
        {"ps:pop", {1, 2, 3, 4}, {test::QEL(), test::Zipwick()}, "Sound"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.actions);
        ForProfiles(expected.profiles, [&](ClipStage& stage, rig::TestEngine& test) {
            if (!expected.error.empty()) test.log.ExpectError(expected.error);
            stage.AddClip("acts", 20, 20).On(1, expected.actions);
            // At 55 an update passes just one frame of 50 on either kind of clock, and the 20 left
            // after four is too little for another. The clip lives until the end of this
            // statement, so Trace may use it.
            EXPECT_EQ(Trace(*stage.Play("acts"), 55, 4), expected.frames);
        });
    }
}

// An action's code comes from the clip file, at any length: the word that it is unknown quotes its beginning.
TEST(FrameActions, ThatAreUnknownAreQuotedByTheirBeginning) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine& test) {
        stage.AddClip("odd", 20, 20).On(1, std::string(900'000, 'z'));
        // The search starts behind the entries that are already there, so only what this clip logs
        // can match.
        const std::size_t before = test.log.entries.size();
        Trace(*stage.Play("odd"), 55, 2);
        const auto said =
            std::find_if(test.log.entries.begin() + before, test.log.entries.end(),
                         [](const auto& entry) { return entry.text.find("not defined") != std::string::npos; });
        ASSERT_NE(said, test.log.entries.end());
        EXPECT_LT(said->text.size(), 300u);
        EXPECT_NE(said->text.find("[zzz"), std::string::npos);
    });
}

TEST(FrameActions, DrawAmongTheListedFramesOrAll) {
    // QEL draws from the list, where the empty entry counts as the first frame. Zipwick ignores
    // the list and draws from all five.
    const std::pair<Profile, std::set<int>> cases[] = {{test::QEL(), {0, 2, 4}}, {test::Zipwick(), {0, 1, 2, 3, 4}}};
    for (const auto& [profile, expected] : cases) {
        ForProfiles({profile}, [&](ClipStage& stage, rig::TestEngine&) {
            stage.AddClip("dice", 5).On(1, "rp:3,,5");
            const Owned<SAnimation> clip = stage.Play("dice");
            std::set<int> seen;
            for (int i = 0; i < 100; ++i) {
                // Leaving the frame first makes the next jump enter it anew, so its action runs in
                // every round. If five frames are equally likely, a given one is missed in a
                // hundred draws with a chance of 0.8 to the power of 100.
                clip->GotoAndStop(1);
                clip->GotoAndStop(2);
                seen.insert(clip->currentFrame());
            }
            EXPECT_EQ(seen, expected);
        });
    }
}

TEST(FrameActions, OfTheFirstFrameRunWhenEachGameSays) {
    // The counts add up over the test. Plinkett runs the actions when the clip is made and again
    // on linking, but not on a jump to the frame already on show. Kz9Tower first runs them on
    // linking, and again on such a jump.
    const struct {
        Profile profile;
        bool stopsWhenMade;
        int stopsOnLinking, stopsAfterAJumpInPlace;
    } cases[] = {{test::QEL(), true, 0, 0},
                 {test::Zipwick(), true, 0, 0},
                 {test::Plinkett(), true, 1, 1},
                 {test::Kz9Tower(), false, 1, 2}};
    for (const auto& expected : cases) {
        ForProfiles({expected.profile}, [&](ClipStage& stage, rig::TestEngine&) {
            stage.AddClip("gui", 3).On(0, "sg");
            const Owned<SAnimation> clip = stage.Play("gui");
            EXPECT_EQ(clip->stop(), expected.stopsWhenMade);
            ScreenProbe screen;
            clip->SetScreenLinked(screen);
            EXPECT_EQ(screen.stops, expected.stopsOnLinking);
            clip->GotoAndPlay(1);
            EXPECT_EQ(screen.stops, expected.stopsAfterAJumpInPlace);
        });
    }
}

TEST(FrameActions, MayDropTheirClip) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine& test) {
        stage.Still("gui", Block(), 2).On(1, "fg;sg");
        Owned<SAnimation> clip = stage.Play("gui");
        const Ref<SceneObject> object = clip->gameObject();
        ScreenProbe screen;
        // The exchange empties the variable before the clip is freed, which ends the loop below
        // and keeps the clip from being freed twice.
        screen.onFinish = {&screen, [&] { std::exchange(clip, nullptr)->Free(); }};
        clip->SetScreenLinked(screen);
        clip->SetAnimationCallback([] { ADD_FAILURE() << "a freed clip has no end"; });

        // "fg" frees the clip while "sg" is still to come. The rest of the list must be dropped
        // with this error and not run on a freed clip.
        test.log.ExpectError("Animation:: There are still actions to be performed");
        while (clip) clip->Update(170);
        test.Step();
        EXPECT_EQ(screen.stops, 0);
        EXPECT_FALSE(object);
    });
}

TEST(FrameActions, ThatJumpInACircleAreCutShort) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine& test) {
        // Each of the two frames jumps to the other, twice, so without a limit the calls would
        // nest without end. The whole tangle may log only one error.
        stage.AddClip("circle", 3).On(1, "gp:3;gp:3").On(2, "gp:2;gp:2");
        test.log.ExpectError("jump in a circle");
        stage.Play("circle")->GotoAndPlay(2);
        EXPECT_EQ(test.log.errors().size(), 1);
    });
}

TEST(FrameActions, ThatStopALongUpdateTakeGlidesBack) {
    ForProfiles({test::Kz9Tower()}, [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("halt", 1, 20).On(1, "s").Add("art", Block()).GlideTo(10, {.at = {100, 0}});
        const Owned<SAnimation> clip = stage.Play("halt");
        // 170 would carry the glide over three frames, to about 34. The stop on frame 1 has to
        // bring the picture back to a tenth of the way, 10.
        clip->Update(170);
        EXPECT_THAT(PlaceOf(*clip), IsAt(10, 0));
    });
}

}  // namespace
}  // namespace Pavo::test
