/*
 * Pins down the results of small helpers: table readers, text and bit conversions, random draws,
 * scene lookups, and the timers, counters and ring buffer that keep state between calls. The
 * current profile is global and decides how the readers treat missing or ill-typed entries, so
 * switching it part way through a test changes the calls after it. The fixture is itself the
 * engine, with a log in which messages are counted or expected. Intervals, timers and the frame
 * counter move only by the durations handed to them.
 */
#include <gmock/gmock.h>

#include <set>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "frameworks/pavo/util/CircularBuffer.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/FPSCounter.h"
#include "frameworks/pavo/util/Interval.h"
#include "frameworks/pavo/util/SVector2.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/scene/RectTransform.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo {
namespace {

using engine::Json;
using engine::SceneObject;
using engine::Vec3;
using testing::ElementsAre;
using testing::ThrowsMessage;

struct Utilities : testing::Test, rig::TestEngine {
    /// The readers warn as `test::QEL()` has them until a test picks another.
    Utilities() : TestEngine({engine::RegisterRender}) { UseProfile(test::QEL()); }

    engine::Object owner;
    const Json table = Json::Parse(R"({"text": "2.5", "none": null, "low": -2.9, "big": 16777217, "list": [1.9, 4]})");
};

TEST_F(Utilities, ReadsWhatATableHolds) {
    EXPECT_EQ(Common::GetString(table, "text"), "2.5");
    // A null entry counts as present, so it gives empty text and not the default.
    EXPECT_EQ(Common::GetString(table, "none", "default"), "");
    // Cuts toward zero; rounding down would give -3.
    EXPECT_EQ(Common::GetInt(table, "low"), -2);
    // The number passes through a float, which cannot hold 2^24 + 1 and drops the 1.
    EXPECT_EQ(Common::GetInt(table, "big"), 16777216);
    EXPECT_THAT(Common::GetIntArray(table, "list"), ElementsAre(1, 4));
    EXPECT_THROW(Common::GetFloat(table, "text"), engine::FormatError);

    // Whether text is taken for a number depends on the profile: the same entry was refused above.
    UseProfile(test::Zipwick());
    EXPECT_EQ(Common::GetFloat(table, "text"), 2.5f);
    EXPECT_EQ(Common::GetFloat(table, "none"), 0);
}

TEST_F(Utilities, LenientReadersWarnOfWhatIsMissing) {
    EXPECT_EQ(Common::GetString(table, "a", "default"), "default");
    EXPECT_EQ(Common::GetInt(table, "b"), 0);
    EXPECT_EQ(Common::GetFloat(nullptr, "c"), 0);
    UseProfile(test::TrvHidden());
    EXPECT_EQ(Common::GetFloat(nullptr, "d"), 0);

    for (auto text : {"Invalid tabe or key: 'a'", "invalid key: b", "Invalid data (NULL)", "invalid table: d"}) {
        EXPECT_EQ(log.Count(text), 1) << text;
    }
    // Under the same profile that only warned about d, GetBool still refuses a missing key.
    EXPECT_THROW(Common::GetBool(table, "e"), AssertionFailure);
}

TEST_F(Utilities, StrictReadersRefuseWhatIsMissing) {
    for (const Profile& profile : {test::Plinkett(), test::Kz9Tower()}) {
        UseProfile(profile);
        EXPECT_THAT([&] { Common::GetString(table, "a"); }, ThrowsMessage<AssertionFailure>("Invalid key: [a]."));
        EXPECT_THAT([&] { Common::GetInt(table, "b"); }, ThrowsMessage<AssertionFailure>("invalid key: b"));
        EXPECT_THAT([&] { Common::GetFloat(nullptr, "c"); }, ThrowsMessage<AssertionFailure>("invalid table: c"));
        EXPECT_EQ(Common::GetOptionalString(nullptr, "d", "default"), "default");
    }
}

TEST_F(Utilities, ParsesAndFormatsText) {
    EXPECT_EQ(Common::ParseInt(" +12 "), 12);
    EXPECT_EQ(Common::ParseInt("", 7), 7);
    EXPECT_THROW(Common::ParseInt("1x"), engine::FormatError);
    // The comma is dropped like a thousands separator and does not act as a decimal point.
    EXPECT_EQ(Common::ParseFloat("1,5"), 15);
    // The sign counts toward the width: -5 has two characters, so one zero goes in front of it.
    EXPECT_EQ(Common::FillZeros(-5, 3), "0-5");
    EXPECT_EQ(Common::FillZeros(123, 2), "123");
    EXPECT_EQ(Common::ParseNum(-3), "0-3");
    EXPECT_EQ(Common::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Common::EncodeToBase64("é!?a"), "w6khP2E=");
    EXPECT_EQ(Common::DecodeFromBase64("w6khP2E="), "é!?a");
    // The bit number wraps at 32: 35 means bit 3, and clearing it takes 8 from 9.
    EXPECT_EQ(Common::SetBit(9, 35, false), 1);
    EXPECT_TRUE(Common::GetBit(Common::SetBit(0, 31, true), 63));

    for (auto text : {"#FF8000", "ff8000", "#FF800020"})
        EXPECT_EQ(Common::ParseColor(text), engine::Color::Hex(0xFF8000));
    log.ExpectError("could not parse color [FFF] correctly");
    log.ExpectError("[FF80GG]");
    for (auto text : {"#FFF", "FF80GG"}) EXPECT_EQ(Common::ParseColor(text), engine::Color::Clear);
}

TEST_F(Utilities, DrawsInTheRightProportions) {
    constexpr int kDraws = 6000;
    std::array<int, 3> avoiding{}, weighted{};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < kDraws; ++i) {
        ++avoiding.at(Common::GetRandomArrayIndex(3, 0));
        ++weighted.at(Common::WeightedRandom(std::array{1.f, 0.f, 3.f}));
        std::vector order{1, 2, 3};
        Common::Shuffle(order);
        orders.insert(order);
    }
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 150), testing::Lt(count + 150)); };
    // A draw of the index to avoid moves on to the next one, so 1 gets the share of 0 as well:
    // 4000 of 6000.
    EXPECT_THAT(avoiding, ElementsAre(0, about(4000), about(2000)));
    EXPECT_THAT(weighted, ElementsAre(about(1500), 0, about(4500)));
    EXPECT_EQ(orders.size(), 6u);

    EXPECT_EQ(Common::GetRandomArrayIndex(1, 0), 0);
    EXPECT_EQ(Common::WeightedRandom({}), 0);
    EXPECT_THROW(Common::GetRandomArrayInt({}), AssertionFailure);
}

TEST_F(Utilities, WalksTheSceneTree) {
    SceneObject& top = SceneObject::Create("top");
    SceneObject& first = top.AddChild("first");
    SceneObject& deep = first.AddChild("twin");
    SceneObject& leaf = deep.AddChild("leaf");
    SceneObject& near = top.AddChild("twin");
    // The twin directly under top wins over the deeper one, though a walk down the branches would
    // meet that one first.
    EXPECT_EQ(Common::FindChild(top.transform(), "twin"), &near.transform());
    EXPECT_EQ(Common::FindChild(top.transform(), "leaf"), &leaf.transform());
    EXPECT_FALSE(Common::FindChild(top.transform(), "top"));

    std::vector<engine::Ref<SceneObject>> below;
    Common::getChildrenRecursive(top, below);
    EXPECT_THAT(below, ElementsAre(&first, &deep, &leaf, &near));

    top.rect().SetAnchoredPosition({100, 50});
    EXPECT_EQ(Common::GetPositionInRect({110, 70}, top.rect(), nullptr, true), (Vec3{10, 20, 0}));
    EXPECT_EQ(Common::GetPositionInRect({110, 70}, top.rect(), nullptr, false), (Vec3{110, 70, 0}));
}

TEST_F(Utilities, SnapshotIsOpaqueAndConsumesItsTarget) {
    auto& camera = SceneObject::Create("Camera").AddComponent<engine::Camera>();
    camera.backgroundColor = engine::Color::Red.WithAlpha(0);
    const auto target = engine::RenderTarget::Create(8, 4);
    const auto picture = Common::SnapshotToTexture(camera, *target);
    Step();
    EXPECT_EQ(picture->GetPixel(7, 3), engine::Color::Red);
    EXPECT_FALSE(target);
}

TEST_F(Utilities, VectorKeepsItsLengthAndCountsItsTurns) {
    SVector2 vector(0, 5);
    // 450 degrees on top of the first 90 make 540, or 3 pi: whole turns are kept. AddOffset works
    // the angle out anew, from (-5, 0) + (10, 5) = (5, 5).
    vector.Rotate(450, false);
    EXPECT_NEAR(vector.vector().x, -5, 1e-5);
    EXPECT_NEAR(vector.angle(), 3 * engine::Math::kPi, 1e-5);
    vector.AddOffset(10, 5);
    EXPECT_NEAR(vector.angle(), engine::Math::kPi / 4, 1e-5);
}

TEST_F(Utilities, IntervalEndsOnePeriodAnUpdate) {
    std::string calls;
    Interval interval({owner, [&] { calls += "p"; }}, 100, 3);
    interval.onFinish = {owner, [&] { calls += "F"; }};
    // 250 covers two and a half periods of 100, yet an update ends just one of them.
    for (int i = 0; i < 5; ++i) interval.Update(250);
    EXPECT_EQ(calls, "pppF");

    // Periods of 300 now end at the second and fourth updates: the 200 left over each time is
    // dropped, or there would be four ends.
    interval.Reset(300);
    for (int i = 0; i < 5; ++i) interval.Update(250);
    EXPECT_EQ(calls, "pppFpp");
}

TEST_F(Utilities, TimersFireOnceATickAndMayChangeTheSet) {
    TimerComponent timers;
    std::string fired;
    const TimerItem::Callback note{owner, [&](const auto& with) { fired += std::any_cast<char>(with.at(0)); }};
    // Run from inside a timer's callback, this removes the running timer and one still due in the
    // same tick, so v never fires. The new victim has no time to wait, yet it fires only in the
    // next tick.
    const auto reshuffle = [&] {
        timers.RemoveTimer("busy");
        timers.RemoveTimer("victim");
        timers.AddTimer("victim", 0, note, {'n'}, true, false, true);
    };
    timers.AddTimer("once", 20, note, {'o'}, true);
    timers.AddTimer("busy", 20, {owner, reshuffle}, {}, true);
    timers.AddTimer("victim", 20, note, {'v'}, true);
    timers.AddTimer("loop", 20, note, {'l'}, true, true);
    timers.AddTimer("apart", 20, note, {'a'}, true).separateUpdate = true;
    EXPECT_THROW(timers.AddTimer("once", 1, note), AssertionFailure);

    timers.Update(15);
    EXPECT_EQ(timers.GetTimerProgress("once"), 0.75f);
    // 500 is many periods of the loop, but it fires once and starts again from 0, the surplus
    // dropped.
    timers.Update(500);
    EXPECT_EQ(fired, "ol");
    EXPECT_EQ(timers.GetTimerProgress("once"), -1);
    EXPECT_EQ(timers.GetTimerProgress("loop"), 0);

    timers.Update(20);
    // Update passes over this timer; it needs a call of its own to move on.
    timers.UpdateSingleTimer("apart", 20);
    EXPECT_EQ(fired, "ollna");
    timers.Update(0);
    EXPECT_NO_THROW(timers.AddTimer("victim", 1, note)) << "it deleted itself";
}

TEST_F(Utilities, FrameRateIsTheEvenMeanOfTwoCounts) {
    FPSCounter counter;
    for (int shown : {0, 2, 2, 4, 4, 5, 5}) {
        counter.Update(250);
        EXPECT_EQ(counter.currentFPS, shown);
    }
}

TEST_F(Utilities, RingKeepsTheNewest) {
    CircularBuffer<char> ring(4);
    for (char letter : std::string("abcde")) ring.Add(letter);
    // Index 0 is the newest; the fifth letter took the place of the first.
    EXPECT_EQ((std::string{ring[0], ring[1], ring[2], ring[3]}), "edcb");
    EXPECT_THAT([&] { ring[4]; }, ThrowsMessage<AssertionFailure>("Invalid index: 4 (Count = 4)"));

    ring.Clear();
    ring.Add('x');
    EXPECT_EQ(ring.Count(), 1);
    EXPECT_EQ(ring[0], 'x');
    EXPECT_THAT([&] { ring[1]; }, ThrowsMessage<AssertionFailure>("Invalid index: 1 (Count = 1)"));
}

}  // namespace
}  // namespace Pavo
