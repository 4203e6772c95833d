/*
 * Plays tweens on one scene object in a test engine and compares its transform, and the notes left
 * by callbacks, with values worked out by hand. Most tests make a tween, let `RunFor` pass some
 * game time and then look at the state between two steps. `Slide` is linear, so the expected
 * position follows directly from the share of time gone.
 */
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Register.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenAnimation.h"
#include "testing/fixture/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

// `place` refers into `object`, so it must be declared after it. Callbacks from `Note` write to
// `notes` through the fixture.
struct Tweens : testing::Test, rig::TestEngine {
    Tweens() : TestEngine({RegisterTween}) {}

    Tween Slide(float to, float seconds) { return Tween::LocalMoveX(place, to, seconds).SetEase(Ease::Linear); }
    Callback<> Note(std::string text) {
        return Callback<>::Unowned([this, text] { notes.push_back(text); });
    }
    float x() const { return place.localPosition().x; }

    SceneObject& object = SceneObject::Create("Star");
    Transform& place = object.transform();
    std::vector<std::string> notes;
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayAndEndExactly) {
    const Tween tween =
        Slide(0.7f, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete")).Then(Note("then"));
    RunFor(0.25f);
    // Moved during the delay, so the slide runs from -0.7 to 0.7. After one second in all, half a
    // second of it has been played and it stands at 0.
    place.SetLocalPosition({-0.7f, 0, 0});
    EXPECT_TRUE(notes.empty());
    RunFor(0.75f);
    EXPECT_NEAR(x(), 0, 1e-4);
    RunFor(0.5f);
    EXPECT_EQ(x(), 0.7f);
    EXPECT_THAT(notes, ElementsAre("start", "complete", "then"));
    // A finished tween is killed by default, which empties the handles to it.
    EXPECT_FALSE(tween);
}

TEST_F(Tweens, LoopInEachWay) {
    const struct {
        LoopType type;
        // A quarter into the second loop, Restart is at 4 * 0.25 = 1, Yoyo at 4 - 1 = 3 and
        // Incremental at 4 + 1 = 5.
        float midway, end;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (auto [type, midway, end] : cases) {
        place.SetLocalPosition({});
        notes.clear();
        Slide(4, 1).SetLoops(2, type).OnLoop(Note("loop"));
        RunFor(1.25f);
        EXPECT_NEAR(x(), midway, 1e-4);
        RunFor(1);
        EXPECT_EQ(x(), end);
        // The end of the last loop counts as well, so two loops leave two notes.
        EXPECT_EQ(notes.size(), 2u);
    }
}

TEST_F(Tweens, CountTheirLoopsAndTakeANewGoalWhileTheyRun) {
    const Tween tween = Slide(4, 1).SetLoops(3);
    RunFor(0.5f);
    EXPECT_EQ(tween.CompletedLoops(), 0);
    EXPECT_NEAR(x(), 2, 1e-4);
    tween.ChangeEndValue(8);  // the start stays at 0, and the loop still lasts a second
    RunFor(0.25f);
    // Three quarters of the way from 0 to the new goal: 8 * 0.75 = 6.
    EXPECT_NEAR(x(), 6, 1e-4);
    RunFor(0.5f);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_NEAR(x(), 2, 1e-4);
    RunFor(2);
    EXPECT_EQ(x(), 8);
    EXPECT_EQ(Tween().CompletedLoops(), 0) << "an empty handle has played nothing";

    // As a crowd bobs: an endless yoyo by an offset, whose new offset counts from where it first started.
    place.SetLocalPosition({10, 0, 0});
    const Tween bob = Slide(2, 1).SetRelative().SetLoops(Tween::kForever, LoopType::Yoyo);
    RunFor(1.25f);
    EXPECT_EQ(bob.CompletedLoops(), 1);
    // The first lap went from 10 to 12, and a quarter of the way back is 11.5. With the offset at
    // 4 the far end becomes 14, so half-way back is 12.
    EXPECT_NEAR(x(), 11.5f, 1e-3);
    bob.ChangeEndValue(4);
    RunFor(0.25f);
    EXPECT_NEAR(x(), 12, 1e-3) << "half-way back from the new end";
    RunFor(1.25f);
    EXPECT_EQ(bob.CompletedLoops(), 2);
    EXPECT_NEAR(x(), 13, 1e-3) << "three quarters of the way out to the new end";
}

TEST_F(Tweens, AnEaseCurveIsStretchedFromItsFirstKeyToItsLastAndGivesTheShareAsItStands) {
    Curve looping = Curve::Linear(0, 0, 1, 1);
    looping.wrap = Curve::Wrap::Loop;
    const struct {
        Curve curve;
        // The first curve ends at 0.8, so the tween stops at 8 and not at its goal of 10. The
        // looping one must give its last key at the end, where wrapping round would give 0.
        float midway, end;
    } cases[] = {{Curve::Linear(0.2f, 0.2f, 0.8f, 0.8f), 5, 8}, {looping, 5, 10}};
    for (const auto& [curve, midway, end] : cases) {
        place.SetLocalPosition({});
        Tween::LocalMoveX(place, 10, 1).SetEase(curve);
        RunFor(0.5f);
        EXPECT_NEAR(x(), midway, 1e-3);
        RunFor(0.5f);
        EXPECT_NEAR(x(), end, 1e-3);
    }
}

TEST_F(Tweens, FromJumpsAtOnceAndTheLatestTweenWins) {
    place.SetLocalPosition({5, 0, 0});
    Slide(-2, 1).From().SetRelative();
    // `From` alone jumps to -2. `SetRelative` then works the ends out again and jumps to 5 - 2 =
    // 3, with 5 as the place to return to.
    EXPECT_EQ(x(), 3);
    Slide(100, 0.25f).From(90);
    RunFor(0.25f);
    // Both tweens write x in this frame, and the later one writes last. Once it's over, the first
    // is seen again and ends at 5.
    EXPECT_EQ(x(), 100);
    RunFor(0.75f);
    EXPECT_EQ(x(), 5);
}

TEST_F(Tweens, TurnTheShortWayUnlessLiteral) {
    // The short way from 0 to 270 goes down to -90, whose half, -45, reads as 315.
    for (auto [turn, midway] : {std::pair{Turn::Shortest, 315}, {Turn::Literal, 135}}) {
        place.SetLocalRotation({});
        const Tween tween = Tween::LocalRotate(place, {0, 0, 270}, 1, turn).SetEase(Ease::Linear);
        RunFor(0.5f);
        EXPECT_NEAR(place.localEulerAngles().z, midway, 0.01);
        tween.Kill();
    }
}

TEST_F(Tweens, PunchesAndShakesComeBackAndPathsKeepTheirSpeed) {
    Tween::PunchScale(place, Vec3::One, 1);
    Tween::ShakePosition(place, {3, 3, 0}, 1);
    RunFor(0.1f);
    // At its first peak the punch adds its full amount to the scale of 1.
    EXPECT_NEAR(place.localScale().x, 2, 1e-3);
    EXPECT_NEAR(place.localPosition().Length(), 3, 1e-3);
    RunFor(1);
    EXPECT_NEAR(Distance(place.localScale(), Vec3::One) + place.localPosition().Length(), 0, 1e-6);

    const Vec3 points[] = {{1, 0, 0}, {1, 3, 0}};
    Tween::LocalPath(place, points, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // The legs are 1 and 3 long. Half of 4 is 2, which is one unit up the second leg; equal time
    // for each leg would give (1, 0, 0).
    EXPECT_NEAR(Distance(place.localPosition(), Vec3{1, 1, 0}), 0, 1e-4);

    // The straight path is only half played and would go on writing the position.
    Tween::KillAll(place);
    place.SetLocalPosition({});
    const Vec3 arch[] = {{1, 1, 0}, {2, 0, 0}};
    Tween::LocalPath(place, arch, 1, PathShape::Smooth).SetEase(Curve::Linear(0, 0, 10, 1));
    RunFor(0.25f);
    // On a straight leg from the origin to (1, 1, 0), y would equal x.
    EXPECT_GT(place.localPosition().y, x() + 0.05f) << "it bulges out from the straight leg";
    RunFor(0.25f);
    EXPECT_NEAR(Distance(place.localPosition(), arch[0]), 0, 1e-3);
}

TEST_F(Tweens, ShakesLeaveTheGamesRandomNumbersAloneAndRepeatOnEveryLaunch) {
    const auto launch = [&] {
        Random::Seed(7);
        Transform& shaken = SceneObject::Create("Shaken").transform();
        Tween::ShakePosition(shaken, {3, 3, 3}, 1);
        RunFor(0.3f);
        // The game's first number after seeding must be the same as if no shake had drawn any.
        // `CleanUp` then seeds the shake stream afresh, which makes the second launch match the
        // first.
        EXPECT_EQ(Random::Unit(), RandomStream(7).Unit());
        const Vec3 position = shaken.localPosition();
        CleanUp();
        return position;
    };
    EXPECT_EQ(launch(), launch());
}

TEST_F(Tweens, SequencesKeepTheirOrderAcrossOneLongFrame) {
    int count = 0;
    Sequence::Make(object)
        .AppendCallback(Note("first"))
        .Append(Slide(1, 0.01f).SetRelative().OnComplete(Note("moved")))
        .Join(Tween::To(object, count, 7, 0.02f))
        .Append(Tween())
        .Append(Slide(1, 0.01f).SetRelative())
        .AppendCallback(Note("last"))
        .InsertCallback(0.015f, Note("inserted"))
        .SetLoops(2)
        .OnComplete(Note("complete"));
    // One loop lasts 0.03 seconds: the joined tween stretches the first step to 0.02, the empty
    // one adds nothing and the last slide takes 0.01. Both loops therefore fit into this single
    // step, and callbacks must still come in order of their times.
    running().Step(0.1);
    EXPECT_THAT(notes,
                ElementsAre("first", "moved", "inserted", "last", "first", "moved", "inserted", "last", "complete"));
    // Each loop starts again from 0 and moves by 1 twice, so x ends at 2 and not at 4.
    EXPECT_EQ(x(), 2);
    EXPECT_EQ(count, 7);
}

TEST_F(Tweens, SequencesPlayBackwardsAndRestart) {
    const Sequence sequence = Sequence::Make(object)
                                  .Append(Slide(1, 0.5f))
                                  .AppendCallback(Note("middle"))
                                  .Append(Slide(5, 0.5f))
                                  .SetAutoKill(false)
                                  .OnRewind(Note("rewound"));
    RunFor(1);
    sequence.PlayBackwards();
    RunFor(0.25f);
    // At 0.75 seconds the second slide is half-way between 1 and 5.
    EXPECT_NEAR(x(), 3, 1e-4);
    RunFor(2);
    EXPECT_EQ(x(), 0);
    sequence.Restart();
    sequence.Complete();
    EXPECT_EQ(x(), 5);
    // "middle" is noted on the way forward and again when `Complete` passes over it, but not while
    // playing backwards.
    EXPECT_THAT(notes, ElementsAre("middle", "rewound", "middle"));
}

TEST_F(Tweens, CallbacksMayKillRestartOrDestroy) {
    const Sequence killed = Sequence::Make(object);
    killed.AppendCallback({object, [killed] { killed.Kill(); }}).AppendCallback(Note("after the kill"));
    const Tween again = Slide(1, 0.1f);
    again.OnComplete({object, [again] { again.Restart(); }});
    const Tween hurried = Tween::ScaleX(place, 3, 99);
    // Completes from within its own update, so 99 seconds are over in the first frame.
    hurried.OnUpdate({object, [hurried] { hurried.Complete(); }});
    RunFor(1);
    EXPECT_TRUE(again.IsPlaying());
    EXPECT_EQ(place.localScale().x, 3);

    Sequence::Make(object)
        .AppendCallback({object, [this] { DestroyNow(object); }})
        .Append(Slide(9, 0))
        .OnComplete(Note("after the end"));
    Step(2);
    EXPECT_FALSE(again);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tweens, AreKilledByTargetAndByTheCleanUp) {
    Tween::AnchoredMoveY(object.rect(), 50, 1);
    // Asked for by the transform, though the tween is on the rectangle; both place the same
    // object. The flag completes the tween before killing it, hence 50.
    Tween::KillAll(place, true);
    EXPECT_EQ(object.rect().anchoredPosition().y, 50);
    EXPECT_FALSE(Tween::IsAnyPlaying(object));

    Object lasting;
    const Tween endless = Tween::Interval(lasting, 1).SetLoops(Tween::kForever);
    CleanUp();
    EXPECT_FALSE(endless);
}

struct Lamp : Component {
    static void Describe(Type<Lamp>& type) { type.Field("color", &Lamp::color); }
    Color color;
};

TEST_F(Tweens, ReachDescribedFieldsAndReportMissingOnes) {
    Lamp& lamp = object.AddComponent<Lamp>();
    Tween::Tint(lamp, Color::Red, 1);
    Tween::Fade(lamp, 0.5f, 1);
    RunFor(1);
    // The tint writes a whole colour, and the fade, made after it, puts its alpha on top in each
    // frame.
    EXPECT_EQ(lamp.color, Color::Red.WithAlpha(0.5f));

    log.ExpectError("volume");
    EXPECT_FALSE(Tween::Volume(lamp, 0, 1));
}

// Both parameters are taken by value, because the coroutine goes on after the call that started it
// has returned.
Routine AwaitThen(Tween tween, Callback<> next) {
    co_await tween;
    next();
}

TEST_F(Tweens, CanBeAwaitedAndIgnoreTheTimeScale) {
    Time::SetScale(0);
    StartRoutine(object, AwaitThen(Slide(1, 0.5f), Note("scaled")));
    StartRoutine(object, AwaitThen(Tween::ScaleY(place, 2, 0.5f).SetUnscaled(), Note("unscaled")));
    // 0.4 of the 0.5 seconds are gone, so neither tween is over. With the time scale at 0, the
    // scaled one never gets further.
    RunFor(0.4f);
    EXPECT_TRUE(notes.empty());
    RunFor(0.2f);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
}

TEST_F(Tweens, TheSceneComponentOpensAndClosesAMenu) {
    // Kind 6 is `Scale`, counted from 0. With "from", the menu waits at scale 0 and opens to the
    // scale it had; playing it backwards raises `onRewind`, which switches the object off.
    Load(Json::Parse(R"({"objects": [{"name": "Menu", "components": [{"type": "TweenAnimation", "kind": 6,
        "value": 0, "from": true, "duration": 0.5, "autoPlay": false,
        "onRewind": [{"target": ".", "method": "SetActive", "argument": false}]}]}]})"));
    auto& menu = Find<TweenAnimation>("Menu");
    RunFor(1);
    EXPECT_EQ(menu.transform().localScale(), Vec3::Zero);
    menu.RestartFromHere();
    RunFor(1);
    EXPECT_EQ(menu.transform().localScale(), Vec3::One);
    menu.PlayBackwards();
    RunFor(1);
    EXPECT_EQ(menu.transform().localScale(), Vec3::Zero);
    EXPECT_FALSE(menu.object().activeSelf());
}

}  // namespace
}  // namespace engine
