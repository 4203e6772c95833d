/*
 * Checks single components of the songs by driving them and reading back scale, position,
 * transparency, activity or log. The component tests build a small canvas on a `Stage` for one
 * copy, launch it and let time run between steps; those with a table make a new stage for each
 * row, so nothing carries over. The navigation and maintenance tests launch whole sample songs on
 * a `SongRig` instead, because they depend on scene changes, stored settings and loaded bundles.
 * Waiting times are chosen to fall inside or just after an animation, so a change of its length
 * can break a test.
 */
#include <gtest/gtest.h>

#include "frameworks/musicvideo/effects/ButtonParticle.h"
#include "frameworks/musicvideo/menus/CallToAction.h"
#include "frameworks/musicvideo/menus/Fades.h"
#include "frameworks/musicvideo/menus/ImageChange.h"
#include "frameworks/musicvideo/scenes/Maintenance.h"
#include "frameworks/musicvideo/tests/Stage.h"
#include "platform/storage/StoredSettings.h"
#include "tools/content/Tweens.h"

namespace MusicVideo {

using namespace engine;

namespace ui = content::ui;
using content::Call;

namespace {

TEST(Angles, TilesRunFromTheTopOrFromTheLeft) {
    using enum ToggleUV::Orientation_Type;
    // A hair under one third. The top tile starts at twice this value, 0.666666627, so the tiles
    // are listed from the top down although y grows upwards.
    const float third = 0.333333313f;
    EXPECT_EQ(ToggleUV::GetUVRects(Landscape, 3),
              (std::vector<Rect>{{0, 0.666666627f, 1, third}, {0, third, 1, third}, {0, 0, 1, third}}));
    EXPECT_EQ(ToggleUV::GetUVRects(Portrait, 2), (std::vector<Rect>{{0, 0, 0.5f, 1}, {0.5f, 0, 0.5f, 1}}));
}

// With the order 0, 2, 1, 3, a flip from the start reaches place 1, which is tile 2, and the jump
// to place 2 shows tile 1. The next flip goes on to place 3 in "Video_Flip_Framework_3_2", but in
// "Video_Flip_Framework_3_0_0" it shows place 2 once more, hence "2 1 1".
TEST(Angles, FollowTheCopysOrderAndBorder) {
    const Json order = {{"subVideoOrder", Json::Array({0, 2, 1, 3})}};
    const Json border = {{"exteriorBorder", true}, {"downscaleW", 0.9f}, {"downscaleH", 0.9f}};
    const struct {
        std::string_view copy;
        Json fields;
        std::string seen;  ///< The tile after a flip, a jump to 2 and a flip; "b" inside a border.
    } cases[] = {
        {"Video_Flip_Framework_3_2", order, "2 1 3 "},
        {"Video_Flip_Framework_3_0_0", order, "2 1 1 "},
        {"Nivra_Tumble_Along", {}, "2 1 3 "},
        {"KWF_Always_In_Bloom", border, "1b 2b 3b "},
        {"Mossfolk_PLRN", Json(border).Merge({{"targetBorderVideoIndex", 2}}), "1 2b 3 "},
        {"Video_Flip_Fenwold", {{"borderMask", true}, {"borderGO", "Border"}}, "1b 2 3 "},
    };
    for (const auto& [copy, fields, expected] : cases) {
        Stage stage(copy);
        // Added for every row, though only the last one names it, in `borderGO`.
        stage.canvas.Add("Border");
        stage.canvas.Add(ui::RawImage("Picture", 9, 9))
            .With(stage.kit.Type("ToggleUV"), Json{{"subVideos", 4}}.Merge(fields));
        ToggleUV& angles = stage.Launch<ToggleUV>();
        std::string seen;
        for (const bool jumps : {false, true, false}) {
            jumps ? angles.SlideToTargetRect(2) : angles.SlideRawImage();
            // Four tiles lie side by side, so an x of 0.25 times 4 is tile 1. A picture scaled
            // below its full width is taken to be inside a border.
            seen += fmt::format("{}{} ", angles.RequireComponent<RawImage>().uvRect.x * 4,
                                angles.transform().localScale().x < 1 ? "b" : "");
        }
        EXPECT_EQ(seen, expected) << copy;
    }
}

TEST(Bookends, RestWhereTheCopyAndTheScreenSay) {
    // 200 units wide at the right edge. The canvas's scale is 1.5 on the phone and 1.6 on the tablet.
    const rig::RigOptions phone{1920, 1080}, tablet{2048, 1536};
    // The expected places mix pixels and percentages. On the phone, 54 is half the bookend, 100 ×
    // 1.5 = 150, less 5% of 1920, which is 96. On the tablet, -44.8 is 160 less 10% of 2048. The
    // 204 comes from the whole width, 300 less 96, and the 135 from 150 less 5% of the bookend's
    // own 300 pixels.
    const struct {
        std::string_view copy;
        rig::RigOptions screen;
        float x;
    } cases[] = {{"Video_Flip_Framework_3_2", phone, 54},
                 {"Video_Flip_Framework_3_2", tablet, -44.8f},
                 {"Tobbin_Vole_Jelly_Bean_Jig", phone, 204},
                 {"NXB_Numbers", phone, 135},
                 {"NXB_Numbers", tablet, -44.8f},
                 {"Mossfolk_PLRN", phone, 54},
                 {"Mossfolk_PLRN", tablet, 0}};
    for (const auto& [copy, screen, x] : cases) {
        Stage stage(copy, screen);
        stage.canvas.Add("Bookend").Size(200, 200).Anchor(1, 0.5f).With(
            stage.kit.Type("BookendAdjustX"),
            {{"canvas", "Canvas"}, {"phoneXPosPercent", 5}, {"tabletXPosPercent", 10}});
        stage.rig.Launch(stage.game);
        SceneObject& bookend = stage.rig.Find("Bookend");
        // Long enough for the bookend to come to rest; reading earlier would catch it on its way.
        stage.rig.RunFor(1.5f);
        EXPECT_NEAR(bookend.rect().anchoredPosition().x, x, 0.01f) << copy << " at " << screen.width;
        bookend.Send("Reverse");
        stage.rig.RunFor(1.1f);
        // Back out by its full width, the same for every copy and screen, so it is compared
        // exactly.
        EXPECT_EQ(bookend.rect().anchoredPosition().x, 200);
    }
}

TEST(ImageChange, PopsInTheCopysWay) {
    // `from` is the scale right after the change and `to` the one after 0.3 seconds. A pop is not
    // always on both axes: with `scaledUp`, "NXB_Numbers" starts at 1.47 across but already at 1.5
    // in height. Equal values, as for "Mossfolk_Larkfall", mean no pop.
    const struct {
        std::string_view copy;
        Json fields;
        Vec2 from, to;
    } cases[] = {
        {"Video_Flip_Framework_3_0_1", {{"scaleY", true}, {"startScale", 2}, {"targetScale", 3}}, {2, 3}, {2, 2}},
        {"Pipkins_Theme_Song", {}, {0.97f, 0.97f}, {1, 1}},
        {"NXB_Numbers", {{"scaleDownTo", 0.5f}}, {0.5f, 0.5f}, {1, 1}},
        {"NXB_Numbers", {{"scaledUp", true}}, {1.47f, 1.5f}, {1.5f, 1.5f}},
        {"RVJ_Twirly_Hoops", {}, {0.97f, 1}, {1, 1}},
        {"Mossfolk_Larkfall", {}, {1, 1}, {1, 1}},
    };
    for (const auto& [copy, fields, from, to] : cases) {
        Stage stage(copy);
        // The two pictures differ in size, so a width of 8 proves that the second one is shown and
        // that the object took on its size.
        const std::string set = stage.kit.SpriteSet("Set", {content::Picture(4, 4), content::Picture(8, 8)});
        stage.canvas.Add(stage.kit.ThemedImage("Picture", set))
            .With(stage.kit.Type("ImageChange"), Json{{"targetImageCreator", "."}}.Merge(fields));
        ImageChange& change = stage.Launch<ImageChange>();
        change.ChangeImageSprite();
        EXPECT_EQ(change.rect().size().x, 8) << copy;
        EXPECT_EQ(change.transform().localScale().xy(), from) << copy;
        stage.rig.RunFor(0.3f);
        EXPECT_EQ(change.transform().localScale().xy(), to) << copy;
    }
}

TEST(ImageChange, ShowsOnlyItsTargetEvenWhenSteppedDuringTheFade) {
    Stage stage("Mossfolk_PLRN");
    const content::Picture picture(4, 4);
    stage.canvas.Add(stage.kit.ThemedImage("Picture", stage.kit.SpriteSet("Set", {picture, picture})))
        .With(stage.kit.Type("ImageChange"),
              {{"targetImageCreator", "."}, {"hasTarget", true}, {"target", 1}, {"fadeEffect", true}});
    ImageChange& change = stage.Launch<ImageChange>();
    const Image& image = change.RequireComponent<Image>();
    change.ChangeImageSprite();
    stage.rig.RunFor(0.2f);
    // A straight fade of 0.32 seconds has come this far after 0.2.
    EXPECT_NEAR(image.alpha(), 0.625f, 0.04f);
    // This steps from the target back to the other picture while the fade-in is still running.
    // Half a second is more than that fade needs, so if it were not stopped, the picture would be
    // visible again at the end.
    change.ChangeImageSprite();
    stage.rig.RunFor(0.5f);
    EXPECT_EQ(image.alpha(), 0);
}

TEST(Angles, AFlipSquashesThePictureOnceAtATime) {
    Stage stage("Video_Flip_Framework_3_0_0");
    stage.kit.bundle.AddTemplate(
        content::Node("Squash").With(stage.kit.Type("VideoSwitchEffect"), {{"speed", 0.5f}, {"hasFade", true}}));
    stage.canvas.Add(ui::RawImage("Picture", 9, 9))
        .With(stage.kit.Type("ToggleUV"),
              {{"hasVideoSwitchEffect", true}, {"vse", "@Squash"}, {"selectedVideoEffect", 1}});
    ToggleUV& angles = stage.Launch<ToggleUV>();
    // The squash takes 0.5 seconds down and as long back up. The flip at the halfway point must be
    // ignored: 0.6 seconds later the first squash is over and the scale is 1 again, where one
    // begun afresh would still be under way. The third and fourth flips repeat this, to show that
    // a finished squash lets a new one start.
    for (const float expected : {0, 1, 0, 1}) {
        angles.SlideRawImage();
        stage.rig.RunFor(expected == 0 ? 0.5f : 0.6f);
        EXPECT_NEAR(angles.transform().localScale().x, expected, 0.01f);
        EXPECT_NEAR(angles.RequireComponent<RawImage>().alpha(), expected, 0.05f);
    }
}

TEST(IncludeChecker, HidesWhatIsLeftOutOnlyInEarlierVersions) {
    for (const auto& [copy, stays] :
         {std::pair{"Video_Flip_Framework_3_0_1", true}, {"Video_Flip_Framework_3_0_0", false}}) {
        Stage stage(copy);
        stage.canvas.Add("Note");
        stage.canvas.Add("Option")
            .With(stage.kit.Type("IncludeCheck"))
            .With(stage.kit.Type("IncludeChecker"), {{"target", "."}})
            .On(stage.kit.Type("IncludeChecker"), "OnNotIncluded", Call("Note", "SetActive", false));
        stage.rig.Launch(stage.game);
        // The event has to fire in both versions. This also shows that the checker ran, so an
        // option that stays visible was left so by the copy.
        EXPECT_FALSE(stage.rig.Find("Note").IsActive());
        EXPECT_EQ(stage.rig.Find("Option").IsActive(), stays) << copy;
    }
}

TEST(CallToAction, NudgesInCycles) {
    Stage stage("Video_Flip_Framework");
    stage.canvas.Add(stage.kit.Prompt("Prompt", 64));
    const CallToAction& prompt = stage.Launch<CallToAction>();
    // Half a second in, each later sample falls between whole seconds, away from the moments at
    // which nudging starts or stops. The pattern shows two seconds of nudging in every five, after
    // a first wait of two.
    stage.rig.RunFor(0.5f);
    std::string seconds;
    for (int second = 0; second < 10; ++second, stage.rig.RunFor(1)) seconds += prompt.nudging() ? 'N' : '.';
    EXPECT_EQ(seconds, "..NN...NN.");
}

TEST(ButtonParticle, BurstsOneAtATimeAndFinishesOnce) {
    Stage stage("Video_Flip_Pebble_Road");
    stage.game.MainScene().Add(Sample::ParticleCanvas());
    stage.kit.Sparkling(stage.canvas.Add(ui::Box("Button", 99, 99, content::kRed)),
                        stage.kit.Burst("Burst", content::kRed, 9));
    ButtonParticle& button = stage.Launch<ButtonParticle>();
    // Not reset between the two rounds, so the second one starts at 1.
    int finishes = 0;
    button.OnParticleFinished.Add(button, [&] { ++finishes; });
    for (const bool spam : {false, true}) {
        button.allowParticleSpam = spam;
        stage.rig.Tap("Button");
        stage.rig.Tap("Button");
        EXPECT_EQ(stage.rig.Find("ParticleFXCanvas").transform().ChildCount(), spam ? 2 : 1);
        // Compares a count with a bool: 0 in the first round, where the burst still runs, and 1 in
        // the second, left over from the first.
        EXPECT_EQ(finishes, spam);
        stage.rig.RunFor(1.1f);
        // Still 1 after the second round: with `allowParticleSpam` on, the bursts do not report
        // their end.
        EXPECT_EQ(finishes, 1);
    }
}

TEST(ReverseTween, ReportsEachTweenOnce) {
    Stage stage("Mossfolk_Larkfall");
    for (const char* name : {"A", "B"}) content::PopsIn(stage.canvas.Add(name));
    stage.canvas.With(stage.kit.Type("ReverseSkelva"),
                      {{"skelvaAnimations", Json::Array({"A", "B"})}, {"onComplete", true}});
    ReverseTween& reverse = stage.Launch<ReverseTween>();
    // Lets both pop-ins finish before they are reversed.
    stage.rig.RunFor(1);
    reverse.Reverse();
    reverse.Reverse();
    stage.rig.RunFor(1);
    // One message for each of the two tweens; if the second call counted as well, there would be
    // four.
    EXPECT_EQ(stage.rig.log.Count("invoked."), 2);
}

TEST(Navigation, TheRulesShowUnlessMarkedSeenAndPassOnByThemselves) {
    SongRig rig;
    // The capital letter matters: `Redirect` accepts exactly "true", so this value is set aside
    // under "H2P.damaged" and the rules still show.
    StoredSettings::SetString("H2P", "True");
    rig.Launch("musicvideo-300");
    rig.RunUntilShown("FadeIn");
    rig.Tap("Play");
    rig.RunUntilShown("Soon");
    EXPECT_EQ(StoredSettings::GetString("H2P"), "true");
    EXPECT_EQ(StoredSettings::GetString("H2P.damaged"), "True") << "a mark that is none is kept before one is written";
    // Nothing is tapped here, so the rules scene has to move on by itself.
    rig.RunUntilScene("Main", 5.1f);

    rig.RunUntilShown("EndMenu");
    rig.RunFor(0.5f);
    // Playing again is always on, so it is not greyed like a button that is off.
    EXPECT_NE(rig.Find<Image>("Again").color, Color::Hex(0xCCCCCC));
    rig.Tap("Home");
    rig.RunUntilScene("Landing");
    // The song was left from "Main", the one scene after which `LastScene` shows no fade-in. The
    // first visit, which came from elsewhere, did show it.
    EXPECT_FALSE(rig.IsShown("FadeIn"));
}

// The failure has to come first, because the log keeps its messages and an earlier "Cache Cleared"
// would spoil the check for its absence. While the song runs its bundle is loaded and the cache
// cannot be emptied; after `Exit` it can.
TEST(Maintenance, SaysWhetherTheCacheWasCleared) {
    SongRig rig;
    rig.Launch("musicvideo-1");
    SceneObject::Create("Tools").AddComponent<ClearCache>().ClearCacheNow();
    EXPECT_TRUE(rig.log.Has("The cache could not be cleared"));
    EXPECT_FALSE(rig.log.Has("Cache Cleared"));

    rig.Exit();
    SceneObject::Create("Tools").AddComponent<ClearCache>().ClearCacheNow();
    EXPECT_TRUE(rig.log.Has("Cache Cleared"));
}

TEST(Maintenance, ClearedSettingsBringTheRulesBack) {
    SongRig rig;
    rig.Launch("musicvideo-1");
    // Getting to the song stores the how-to-play mark. Without it, the rules would show after the
    // relaunch even if nothing had been cleared.
    rig.OpenMainScene();
    SceneObject::Create("Tools").AddComponent<ClearStoredSettings>().ClearStoredSettingsNow();
    rig.Relaunch();
    rig.Tap("Play");
    rig.RunUntilShown("Rules");
}

}  // namespace

}  // namespace MusicVideo
