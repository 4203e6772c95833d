/*
 * Feeds chosen frame times to the tweener and the curve tracker, so that positions after an update
 * can be worked out by hand. A target's tweens lie in named threads: steps in one thread follow
 * each other, separate threads run together, and a new tween replaces what its thread holds unless
 * overwrite is false. The fixture supplies two scene objects and a Tweener that moves only when
 * Update is called. Completions append letters to a string, which shows their order.
 */
#include <gmock/gmock.h>

#include "frameworks/qzv/tween/CurveTracker.h"
#include "frameworks/qzv/tween/TweenUtils.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"

namespace QZV {
namespace {

struct Tweens : testing::Test, rig::TestEngine {
    static GameObjectTween& Make() { return engine::SceneObject::Create("Thing").AddComponent<GameObjectTween>(); }
    engine::Callback<> Note(char letter) {
        return engine::Callback<>::Unowned([this, letter] { notes += letter; });
    }
    void Advance(int frames, float dt) {
        while (frames-- > 0) tweener.Update(dt);
    }

    GameObjectTween& a = Make();
    GameObjectTween& b = Make();
    Tweener tweener;
    std::string notes;
};

TEST_F(Tweens, StepsOfAThreadFollowEachOtherAndThreadsRunSideBySide) {
    // x runs to 8; the second entry, X with 99, doesn't alter that.
    tweener.Tween({a, 1}, {{"x", 8}, {"X", 99}});
    tweener.Tween({.target = a, .duration = 1, .overwrite = false}, {{"x", 0}});
    tweener.Tween({.target = a, .duration = 2, .thread = "lift"}, {{"y", 8}});

    // The frame that ends the first step counts in full for the second.
    for (engine::Vec2 expected : {engine::Vec2{2, 1}, {4, 2}, {6, 3}, {6, 4}, {4, 5}, {2, 6}, {0, 7}, {0, 8}}) {
        EXPECT_TRUE(tweener.HasTween(a));
        tweener.Update(0.25f);
        // In the fourth frame x shows 6 and not 8: the first step ends there, and the second has
        // already moved 2 back.
        EXPECT_EQ(a.transform().localPosition().xy(), expected);
    }
    EXPECT_FALSE(tweener.HasTween(a));
}

TEST_F(Tweens, DelaysCountTheWholeFrameAndTheStartIsReadLate) {
    tweener.Tween({.target = a, .duration = 1, .delay = 0.6f, .postDelay = 0.5f, .complete = Note('!')}, {{"x", 8}});
    Advance(2, 0.25f);
    a.SetX(4);
    // This frame passes the delay of 0.6 s and counts in full as the first quarter of the move.
    // The start is the 4 just set, so x is 4 + (8 - 4) * 0.25 = 5.
    Advance(1, 0.25f);
    EXPECT_EQ(a.x(), 5);
    // The last of these frames ends the move and also takes 0.25 off the post-delay. The other
    // 0.25 goes in the frame after, which calls back.
    Advance(3, 0.25f);
    EXPECT_EQ(a.x(), 8);
    EXPECT_EQ(notes, "");
    Advance(1, 0.25f);
    EXPECT_EQ(notes, "!");
    EXPECT_TRUE(tweener.HasTween(a)) << "a post-delay of exactly 0 holds the thread for one more frame";
    Advance(1, 0.25f);
    EXPECT_EQ(notes, "!");
}

TEST_F(Tweens, OverwritingDropsOneThreadWithoutItsCompletions) {
    tweener.Tween({a, 1}, {{"x", 8}}).OnComplete(Note('x'));
    tweener.Tween({.target = a, .duration = 1, .thread = "lift"}, {{"y", 8}}).OnComplete(Note('y'));
    tweener.Timer(0.75f).OnComplete(Note('1'));
    tweener.Update(0.5f);
    // Takes over the unnamed thread: x stays at the 4 it had reached and its completion is lost,
    // while "lift" goes on. The second timer replaces the first in the same way.
    tweener.Tween({a, 0}, {{"z", 8}}).OnComplete(Note('z'));
    tweener.Timer(0.5f).OnComplete(Note('2'));
    // The refusal has to come before the thread is emptied, or the completion of z would be lost.
    EXPECT_THROW(tweener.Tween({a, 1}, {{"color", 1}}), std::invalid_argument);
    Advance(3, 0.5f);
    EXPECT_EQ(a.transform().localPosition(), (engine::Vec3{4, 8, 0}));
    EXPECT_EQ(notes, "2zy") << "the newest target first, and within it the newest thread";
}

TEST_F(Tweens, ACompletionMayStopAnythingAndNothingRunsTwice) {
    // The last row destroys b for good, so rows that need b have to stand before it.
    const struct {
        std::function<void()> stop;
        float aX, bX;
    } cases[] = {
        {[&] { tweener.StopAllTweens(); }, 0, 0},
        {[&] { tweener.Stop(a); }, 0, 2},
        {[&] { tweener.Stop(b); }, 2, 0},
        {[&] { tweener.StopThread(b, ""); }, 2, 0},
        {[&] { tweener.Tween({b, 1}, {{"y", 8}}); }, 2, 0},
        {[&] { engine::DestroyNow(b.object()); }, 2, 0},
    };
    for (const auto& [stop, aX, bX] : cases) {
        a.SetX(0);
        b.SetX(0);
        tweener.Tween({a, 1}, {{"x", 8}});
        // b was added last and is updated first. Its 0.1 s step ends within the 0.25 s frame, so
        // the stop runs in the middle of the update, before a has moved. Whatever is still running
        // then moves 8 * 0.25 = 2.
        tweener.Tween({b, 0.1f}).OnComplete(engine::Callback<>::Unowned(stop));
        tweener.Tween({.target = b, .duration = 1, .overwrite = false}, {{"x", 8}});
        tweener.Update(0.25f);
        EXPECT_EQ(a.x(), aX);
        EXPECT_EQ(b.x(), bX);
        tweener.StopAllTweens();
    }
}

TEST_F(Tweens, AStoppedTargetIsKnownUntilTheNextUpdate) {
    tweener.Tween({a, 1}, {{"x", 8}});
    tweener.Stop(a);
    EXPECT_TRUE(tweener.HasTween(a));
    tweener.Update(0.5f);
    EXPECT_FALSE(tweener.HasTween(a));
    EXPECT_EQ(a.x(), 0);
}

TEST_F(Tweens, CurvesSwingAroundTheStartUntilStopped) {
    CurveTracker curves;
    a.SetX(10);
    curves.Start(a, engine::Math::kPi, 2, CurveTracker::TYPE::SIN, {"x", "wobble"});
    curves.Start(b, engine::Math::kPi, 2, CurveTracker::TYPE::COS, {"y"});
    EXPECT_TRUE(log.Has("Can't find property 'wobble'"));
    // Half a second at pi a second brings the phase to pi / 2, where the sine is 1: 10 + 2 = 12. b
    // goes on to pi, where the cosine is -1.
    curves.Update(0.5f);
    curves.Stop(a);
    curves.Update(0.5f);
    EXPECT_FLOAT_EQ(a.x(), 12);
    EXPECT_FLOAT_EQ(b.y(), -2);
}

TEST_F(Tweens, ColourStartsWhiteAndGoesToWhatShowsTheObject) {
    auto& image = a.object().AddComponent<engine::Image>();
    image.color = engine::Color::Red;
    // The tween keeps a colour of its own that starts white, so setting the alpha also replaces
    // the image's red.
    a.SetAlpha(0.5f);
    EXPECT_EQ(image.color, (engine::Color{1, 1, 1, 0.5f}));

    auto& plain = b.object().AddComponent<engine::SpriteRenderer>();
    // Without the switch set below, the colour goes into the material's "Tint" and the renderer's
    // own colour stays white.
    b.SetColor(engine::Color::Red);
    EXPECT_EQ(plain.material().GetColor("Tint"), engine::Color::Red);
    EXPECT_EQ(plain.color, engine::Color::White);

    GameObjectTween::SetTintsSpriteRenderers(true);
    GameObjectTween& c = Make();
    auto& tinted = c.object().AddComponent<engine::SpriteRenderer>();
    c.SetColor(engine::Color::Red);
    EXPECT_EQ(tinted.color, engine::Color::Red);
}

TEST_F(Tweens, PresetsChainTheirStepsAndReturnTheLast) {
    a.object().SetActive(false);
    TweenUtils::EaseBounceIn(a, tweener, true, 0.5f).OnComplete(Note('a'));
    TweenUtils::JiggleRotation(a, tweener, -1).OnComplete(Note('j'));
    TweenUtils::EaseSlamIn(b, tweener, 10, 20).OnComplete(Note('b'));
    EXPECT_TRUE(a.object().IsActive());
    EXPECT_EQ(a.transform().localScale(), (engine::Vec3{0.01f, 0.1f, 0.1f}));

    // Frames of 1 ms bring the checks to 80, 449 and 649 ms, in the middle of the chains. A turn
    // of -10 degrees reads as 350.
    Advance(80, 0.001f);
    EXPECT_NEAR(a.rotationZ(), 350, 0.01);
    Advance(369, 0.001f);
    EXPECT_NEAR(b.y(), 17, 0.01);
    Advance(200, 0.001f);
    EXPECT_NEAR(a.scale(), 1.1f, 0.01);
    Advance(200, 0.001f);
    EXPECT_EQ(notes, "bja");
    EXPECT_EQ(a.transform().localScale(), engine::Vec3::One);
}

}  // namespace
}  // namespace QZV
