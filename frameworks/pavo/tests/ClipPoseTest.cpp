/*
 * Checks where a clip's picture stands, and its size, turn and opacity, on given frames, mostly
 * for every profile. ClipStage describes a layer by key frames that glide, jump, show or hide, and
 * the tests move the clip with GotoAndStop or timed updates and read the result from its scene
 * object. The key frames count from 0 and the jumps from 1, so GotoAndStop(6) shows index 5. The
 * later tests cover clips as a whole: linked to a screen, with hit areas, without data, or made
 * from an image.
 */
#include "frameworks/pavo/display/CustomProperties.h"
#include "frameworks/pavo/tests/ClipStage.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/ui/CanvasGroup.h"

namespace Pavo::test {
namespace {
using namespace engine;

// The opacity may sit on the image or on a canvas group above it. The product is right for both,
// as the one not used stays at 1.
float OpacityOf(SAnimation& clip) {
    return ImageOf(clip).alpha() * CanvasGroup::EffectOn(*clip.GetInstance("art")).alpha;
}

/// Ten frames a second, and a second long.
void AddSlide(ClipStage& stage) {
    // The glide ends at index 10 and the last frame is index 11, so there is one frame on which
    // the end pose is simply held.
    stage.AddClip("slide", 12, 10)
        .Add("art", {Block(), {0.25f, 0.25f}})
        .GlideTo(10, {.at = {100, 40}, .scale = {3, 2}, .alpha = 0.5f});
}

TEST(ClipPose, IsHalfwayAtTheMiddleFrame) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        AddSlide(stage);
        const Owned<SAnimation> clip = stage.Play("slide");
        const RectTransform& rect = ImageOf(*clip).rect();
        EXPECT_THAT(rect.size(), IsAt(40, 20));
        // The clip measures its pivot from the top and the rect from the bottom, so 0.25 becomes
        // 0.75 in y only.
        EXPECT_THAT(rect.pivot(), IsAt(0.25f, 0.75f));

        // Index 5 is half of the way to 10: place and opacity are halfway, and the scale is
        // halfway from 1 to 3 and from 1 to 2.
        clip->GotoAndStop(6);
        EXPECT_THAT(PlaceOf(*clip), IsAt(50, 20));
        EXPECT_THAT(rect.transform().localScale(), IsAt(2, 1.5f));
        EXPECT_FLOAT_EQ(OpacityOf(*clip), 0.75f);

        // Back to the key frame that the layer was leaving.
        clip->GotoAndStop(1);
        EXPECT_THAT(PlaceOf(*clip), IsAt(0, 0));
        EXPECT_FLOAT_EQ(OpacityOf(*clip), 1);

        clip->GotoAndStop(12);
        EXPECT_THAT(PlaceOf(*clip), IsAt(100, 40));
    });
}

TEST(ClipPose, TurnsTheLongWayAboutItsCentre) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("turn", 1, 10)
            .Add("art", Block(), {.centre = {10, 0}})
            .GlideTo(3, {.at = {30, 40}, .degrees = 270});
        const Owned<SAnimation> clip = stage.Play("turn");
        clip->GotoAndStop(2);
        // The centre is a third of the way from (10, 0) to (30, 30), and lies 10 below the turned layer's position.
        EXPECT_THAT(PlaceOf(*clip), IsAt(10 + 20 / 3.f, 0));
        // A third of 270 degrees is 90, which points right straight down. The short way, by -90,
        // would be only at -30 here.
        EXPECT_THAT(clip->GetInstance("art")->transform().right(), IsAt(0, -1));
    });
}

TEST(ClipPose, OnlyGlidingClipsMoveBetweenFrames) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        AddSlide(stage);
        const Owned<SAnimation> clip = stage.Play("slide");
        // Five updates of 50 make 250, or 2.5 frames of 100 each. A gliding clip stands at 25, and
        // the others show whole frames and stand at 20.
        Tick(*clip, 50, 5);
        const bool glides = DisplayTraits::Current().posing == DisplayTraits::Posing::Gliding;
        EXPECT_NEAR(PlaceOf(*clip).x, glides ? 25 : 20, 1e-3);
    });
}

TEST(ClipPose, EveryKeyFrameShowsOnItsOwnFrameAtAnyStep) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("swap", 30).Add("art", Block()).GlideTo(20, {.at = {100, 0}}).Show(20, Block(8, 8));
        const Owned<SAnimation> clip = stage.Play("swap");
        // Steps of 60, 90 and 120 updates a second, and one far longer than usual. The first
        // update that reaches index 20 must show the new place and picture, not the last bit of
        // the glide.
        for (const float dt : {1000 / 60.f, 1000 / 90.f, 1000 / 120.f, 170.f}) {
            clip->GotoAndPlay(1);
            while (clip->currentFrame() < 20) clip->Update(dt);
            EXPECT_THAT(PlaceOf(*clip), IsAt(100, 0)) << dt;
            EXPECT_THAT(ImageOf(*clip).rect().size(), IsAt(8, 8)) << dt;
        }
    });
}

TEST(ClipPose, AHeldKeyFrameIsNotDrawnAgain) {
    ForProfiles({test::QEL(), test::Zipwick()}, [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("held").Add("art", Block()).JumpTo(5, {.at = {7, 0}});
        const Owned<SAnimation> clip = stage.Play("held");
        // Index 4 still belongs to the first key frame, so the x set by hand survives the jump
        // there. Only the key frame at index 5 writes the place again.
        clip->GetLayer("art")->SetX(99);
        clip->GotoAndStop(5);
        EXPECT_EQ(PlaceOf(*clip).x, 99);
        clip->GotoAndStop(6);
        EXPECT_EQ(PlaceOf(*clip).x, 7);
    });
}

TEST(ClipPose, HidesAndShowsItsPicture) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        stage.AddClip("blink").Add("art", Block()).Hide(1);
        const Owned<SAnimation> clip = stage.Play("blink");
        clip->GotoAndStop(2);
        // Hiding disables the image but leaves it in place, so the jump back only has to enable
        // it.
        EXPECT_FALSE(ImageOf(*clip).enabled());
        clip->GotoAndStop(1);
        EXPECT_TRUE(ImageOf(*clip).enabled());
    });
}

TEST(ClipPose, OnAScreenKeepsItsOffsetAndOutlivesItsLayersAndItsFile) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine&) {
        AddSlide(stage);
        const Owned<SAnimation> clip = stage.Play("slide");
        // The file is dropped while the clip is in use, so the clip has to keep alive the data and
        // sprites that it still needs.
        SApplication::resources().RemoveKinetraFile(stage.id());
        clip->GetInstance("art")->GetOrAddComponent<CanvasGroup>();
        ScreenProbe screen;
        clip->SetScreenLinked(screen);

        // Games with plain clips place them from the middle of the screen, so their zero lies half
        // a screen away. Subtracting it lets the same numbers serve all profiles.
        const Vec2 corner = DisplayTraits::Current().HasPlainClips()
                                ? Vec2{-SApplication::width(), -SApplication::height()} / 2
                                : Vec2{};
        EXPECT_THAT(PlaceOf(*clip) - corner, IsAt(0, 0));
        clip->SetOffsetLayer("art", 10, 20);
        EXPECT_THAT(PlaceOf(*clip) - corner, IsAt(10, -20));
        clip->GotoAndPlay(6);
        // The offset stays through the jump: (50, 20) halfway along the glide plus (10, -20) gives
        // (60, 0).
        EXPECT_THAT(PlaceOf(*clip) - corner, IsAt(60, 0));
        EXPECT_FLOAT_EQ(clip->GetLayer("art")->alpha(), 0.75f);
        EXPECT_TRUE(ImageOf(*clip).sprite);

        // From here on, only surviving counts: the clip goes on without the layer's content, then
        // without its object, for long enough to pass its end and start again.
        clip->GetLayer("art")->Clear();
        Tick(*clip, 50, 4);
        DestroyNow(clip->GetInstance("art"));
        Tick(*clip, 50, 20);
    });
}

TEST(Clip, FollowsItsGamesConventions) {
    // QEL turns y over and reports a hit area where it lies, while the others report it from the
    // origin. Of a tint with alpha 0.5, Zipwick takes everything, QEL and Kz9Tower only the
    // colour, and Plinkett nothing.
    const struct {
        Profile profile;
        float localY;
        Rect collision;
        Color tinted;
        bool takesHits;
    } cases[] = {
        {test::QEL(), -5, {10, 20, 100, 50}, {1, 0, 0, 1}, false},
        {test::Plinkett(), 5, {0, 0, 100, 50}, Color::White, true},
        {test::Zipwick(), 5, {0, 0, 100, 50}, {1, 0, 0, 0.5f}, true},
        {test::Kz9Tower(), 5, {0, 0, 100, 50}, {1, 0, 0, 1}, true},
    };
    for (const auto& expected : cases) {
        ForProfiles({expected.profile}, [&](ClipStage& stage, rig::TestEngine&) {
            stage.Still("card", Block()).HitArea({100, 50}, {10, 20}, "btnHit");
            const Owned<SAnimation> clip = stage.Play("card");
            clip->SetY(5);
            clip->SetTint(1, 0, 0, 0.5f);
            EXPECT_EQ(clip->gameObject()->name(), "KINETRA_card");
            EXPECT_EQ(clip->gameObject()->transform().localPosition().y, expected.localY);
            EXPECT_EQ(clip->GetCollisionRectangle("btnHit"), expected.collision);
            // A layer that is no hit area answers with an empty rectangle.
            EXPECT_EQ(clip->GetCollisionRectangle("art"), Rect{});
            EXPECT_EQ(ImageOf(*clip).color, expected.tinted);
            EXPECT_EQ(ImageOf(*clip).raycastTarget, expected.takesHits);
        });
    }
}

TEST(Clip, ThatNoFileHoldsIsEmpty) {
    ForProfiles(EveryProfile(), [](ClipStage& stage, rig::TestEngine& test) {
        const bool isError = DisplayTraits::Current().missingClipIsError;
        if (isError) test.log.ExpectError("Animation data not found! - ghost");
        const Owned<SAnimation> clip = stage.Play("ghost");
        // Each profile reports the missing clip in one way only, as an error or as a warning.
        EXPECT_EQ(test.log.Has("[WARN] Animation ::  clip with name [ghost] no found!"), !isError);
        // An empty clip must bear the usual calls. Its frame stays at -1, which tells it from a
        // clip on its first frame.
        clip->GotoAndPlay(3);
        clip->Update(100);
        EXPECT_EQ(clip->currentFrame(), -1);
        EXPECT_EQ(clip->GetTotalLayers(), 0);
    });
}

TEST(Clip, WrapsAnImage) {
    rig::TestEngine test;
    // The clip takes over the picture and has one frame and one layer, named after the picture.
    // The second argument names the clip, not its scene object.
    const Owned<SAnimation> clip = SAnimation::CreateFromImage(MakeOwned<DisplayObject>("Picture"), "oops");
    clip->GotoAndPlay(1);
    clip->SetOffsetLayer("Picture", 1, 1);
    clip->Update(100);
    EXPECT_EQ(clip->GetLayerFromIndex(0)->gameObject()->Path(), "KINETRA_EMPTY/Picture");
    EXPECT_EQ(std::tuple(clip->name(), clip->totalFrames()), std::tuple("oops", 1));
    EXPECT_EQ(clip->customProperties()->kinetra, clip.ref());
}

}  // namespace
}  // namespace Pavo::test
