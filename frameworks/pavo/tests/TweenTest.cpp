/*
 * Checks the easing curves, the named-value interpolation, the tween queue and the timeline, with
 * time passed in by hand so that each expected value can be worked out. Callbacks append to a
 * string or a list, which makes the order and the number of calls part of what is compared.
 * Interpolations are updated directly. Tweens and timelines advance through the common tick, or
 * are placed with SetPosition where a test needs an exact jump.
 */
#include <gmock/gmock.h>

#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/tween/Timeline.h"
#include "platform/core/Owned.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

using namespace TweenEasing;
using testing::ElementsAre;

struct Tweens : testing::Test, rig::TestEngine {
    engine::Callback<> Note(std::string text) {
        return {owner, [this, text] { notes += text; }};
    }
    // Notes the value at each change callback, so a tick that moves nothing adds no entry.
    Tween::ChangueCallback Record() {
        return {owner, [this](Tween& tween) { values.push_back(tween.target()); }};
    }

    static void Tick(int times, float delta) {
        while (times-- > 0) Tween::TickTweens(delta);
    }

    engine::Object owner;
    std::string notes;
    std::vector<float> values;
};

// Samples each curve at both ends and at 0.32 and 0.78, one point in each half, since the InOut
// curves use a different formula on either side of the middle. QuadraticIn, for example, gives
// 0.32² = 0.1024 and 0.78² = 0.6084.
TEST(Easing, CurvesPassThroughTheirPoints) {
    const struct {
        float (*curve)(float);
        float at32, at78;
    } cases[] = {{QuadraticIn, 0.102400f, 0.608400f},     {QuadraticOut, 0.537600f, 0.951600f},
                 {QuadraticInOut, 0.204800f, 0.903200f},  {CubicIn, 0.032768f, 0.474552f},
                 {CubicOut, 0.685568f, 0.989352f},        {CubicInOut, 0.131072f, 0.957408f},
                 {QuarticIn, 0.010486f, 0.370151f},       {QuarticOut, 0.786186f, 0.997657f},
                 {QuarticInOut, 0.083886f, 0.981260f},    {QuinticIn, 0.003355f, 0.288717f},
                 {QuinticOut, 0.854607f, 0.999485f},      {QuinticInOut, 0.053687f, 0.991754f},
                 {SinusoidalIn, 0.123693f, 0.661262f},    {SinusoidalOut, 0.481754f, 0.940881f},
                 {SinusoidalInOut, 0.232087f, 0.885257f}, {ExponentialIn, 0.008974f, 0.217638f},
                 {ExponentialOut, 0.891181f, 0.995513f},  {ExponentialInOut, 0.041235f, 0.989691f},
                 {CircularIn, 0.052582f, 0.374220f},      {CircularOut, 0.733212f, 0.975500f},
                 {CircularInOut, 0.115813f, 0.948999f},   {ElasticIn, -0.002773f, -0.206986f},
                 {ElasticOut, 0.966373f, 0.995733f},      {ElasticInOut, 0.033360f, 1.008340f},
                 {BackIn, -0.085716f, 0.246799f},         {BackOut, 0.937347f, 1.053590f},
                 {BackInOut, -0.060245f, 1.098073f},      {BounceIn, 0.113100f, 0.633975f},
                 {BounceOut, 0.774400f, 0.948525f},       {BounceInOut, 0.009950f, 0.875800f},
                 {BounceOutIntro, 0.7744f, 0.987131f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_NEAR(each.curve(0), 0, 1e-6);
        EXPECT_NEAR(each.curve(0.32f), each.at32, 2e-6);
        EXPECT_NEAR(each.curve(0.78f), each.at78, 2e-6);
        EXPECT_NEAR(each.curve(1), 1, 1e-6);
    }

    const FunctionTween jump = GenerateJumpToTweenFunc(100, 300, 1000);
    // The start speed is 0.2 - 4.9 = -4.7, so after 500 ms the position is 100 - 2350 + 1225 =
    // -1025.
    EXPECT_NEAR(jump(0.5f), -1025, 1e-3);
    EXPECT_NEAR(jump(1), 300, 1e-3);
}

// Each dot is one update of 100 ms. A delay of 250 is overrun in the third update, which calls
// OnStart and shows the start value. A delay of 300 reaches exactly 0 in the third and still waits
// for the fourth. Without a delay OnStart is not called at all.
TEST_F(Tweens, InterpolationStartsOnceAfterItsDelay) {
    const struct {
        float delay;
        std::string calls;
    } cases[] = {{0, ".0.1.2.3!...."}, {250, "...S0.1.2.3!.."}, {300, "....S0.1.2.3!."}};
    for (const auto& [delay, calls] : cases) {
        notes.clear();
        auto slide = engine::MakeOwned<Interpolate>();
        slide->OnStart = {owner, [&] { notes += "S"; }};
        slide->OnUpdate = {owner, [&](Interpolate& it) { notes += fmt::format("{}", it.values.at("x")); }};
        slide->OnCompleted = {owner, [&](Interpolate& it) {
                                  notes += "!";
                                  // Frees the interpolation from within its own callback. The
                                  // remaining updates must then add only their dots.
                                  it.Free();
                              }};
        slide->SetValues(300, delay, {{"x", 0}}, {{"x", 3}}, LinearNone);
        slide->Start();
        for (int i = 0; i < 8; ++i) {
            notes += ".";
            slide->Update(100);
        }
        EXPECT_EQ(notes, calls);
    }
}

TEST_F(Tweens, InterpolationKeepsItsNamesAndItsProgress) {
    Interpolate slide;
    slide.SetValues(1, 0, {{"x", 0}}, {{"x", 8}}, LinearNone);
    // The second call adds y and keeps x, but its duration and easing hold for both.
    slide.SetValues(300, 0, {{"y", 4}}, {{"y", 0}}, QuadraticIn);
    slide.Start();
    slide.Update(150);
    slide.ChangeDuration(600);
    slide.Update(0);
    // Progress 150 of 300 becomes 300 of 600, still one half. Eased to 0.25, x is 0 + 0.25 * 8 = 2
    // and y is 4 - 0.25 * 4 = 3.
    EXPECT_EQ(slide.values.at("x"), 2);
    EXPECT_EQ(slide.values.at("y"), 3);
}

TEST_F(Tweens, RunsItsQueueWithNobodyHoldingIt) {
    // Only a weak pointer is kept, so the list of running tweens is the sole owner once this
    // statement ends.
    const std::weak_ptr tween = Tween::get(0, Record())
                                    ->call(Note("a"))
                                    .to(100, 500)
                                    .to(40, 0)
                                    .wait(500, true)
                                    .wait(250)
                                    .to(0, 500, QuadraticIn)
                                    .call(Note("z"))
                                    .weak_from_this();
    Tick(6, 250);
    EXPECT_EQ(notes, "a");
    Tick(3, 250);
    // At 500 the passive wait has already begun, so the value stays at 50 and 100 is never shown.
    // The step to 40 has no duration and appears only when the next wait sets the value at 1000.
    // At 1500 the last move is half way: 40 - 0.25 * 40 = 30.
    EXPECT_THAT(values, ElementsAre(50, 50, 50, 40, 40, 30, 0));
    EXPECT_EQ(notes, "az");
    // Reaching the end pauses the tween, which takes it off the list and so destroys it.
    EXPECT_TRUE(tween.expired());
}

TEST_F(Tweens, CallsFollowTheDirectionOfTheMove) {
    const auto tween = Tween::get(0, {}, true);
    tween->call(Note("0")).wait(100).call(Note("1")).wait(800).call(Note("9")).wait(100).call(Note("E"));
    tween->SetPosition(900, Tween::NONE);
    Tick(1, 200);
    // From 900, 200 ms lead past the end at 1000 to 100 in the next round. The call at 900 is left
    // out because the move starts on it, while the one at 0 belongs to the new round.
    EXPECT_EQ(std::exchange(notes, ""), "E01");

    tween->SetPosition(950, Tween::NONE);
    tween->SetPosition(0, Tween::REVERSE);
    // Backwards the calls run in reverse order, and the one at 0, where the move lands, does not
    // run.
    EXPECT_EQ(notes, "91");
}

TEST_F(Tweens, RemovedTweenCanBeResumed) {
    const auto tween = Tween::get(0, Record());
    tween->to(100, 100);
    Tick(1, 25);
    Tween::RemoveAllTweens();
    Tick(1, 50);
    tween->SetPaused(false);
    Tick(1, 25);
    // The 50 ms tick between removal and resume leaves no trace: the tween goes on from 25 to 50.
    EXPECT_THAT(values, ElementsAre(25, 50));
}

TEST_F(Tweens, TimelineTakesItsTweensOffTheCommonTick) {
    const auto brief = Tween::get(0, Record());
    const auto lasting = Tween::get(0);
    brief->to(10, 200);
    lasting->to(40, 400);
    const auto timeline =
        Timeline::Create({brief, lasting}, {owner, [&] { notes += "c"; }}, {owner, [&] { notes += "E"; }});
    Tick(3, 100);
    // The brief tween ends at 200. The tick to 300 does not move it again, so there is no third
    // entry.
    EXPECT_THAT(values, ElementsAre(5, 10));
    EXPECT_EQ(lasting->target(), 30);

    const auto late = Tween::get(0);
    late->call(Note("skipped")).to(8, 400);
    timeline->AddTween(late);
    // The late tween joins at 300 of its 400 ms, which gives 8 * 0.75 = 6, and its call at 0 is
    // passed over.
    EXPECT_EQ(late->target(), 6);
    Tick(3, 100);
    // Only the first of these three ticks has an effect: it reaches 400, ends the timeline and
    // pauses it.
    EXPECT_EQ(notes, "ccccE");

    EXPECT_TRUE(timeline->RemoveTween(*late) && timeline->RemoveTween(*lasting));
    EXPECT_FALSE(timeline->RemoveTween(*late));
    EXPECT_EQ(timeline->duration(), 200);
}

// The tween's last call sends the timeline back to 0 in the middle of its final step. The timeline
// must then drop the rest of that step, including its end callback and its pause.
TEST_F(Tweens, CallThatMovesTheTimelineCallsOffItsEnd) {
    const auto timeline = Timeline::Create({}, {}, {owner, [&] { notes += "E"; }});
    const auto tween = Tween::get(0);
    tween->to(1, 100).call({owner, [&] { timeline->SetPosition(0, Tween::NONE); }});
    timeline->AddTween(tween);
    Tick(1, 100);
    EXPECT_EQ(notes, "");
    EXPECT_FALSE(timeline->paused());
}

}  // namespace
}  // namespace Pavo
