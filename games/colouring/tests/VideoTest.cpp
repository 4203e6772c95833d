/*
 * Builds a small game in which a video plays into a render target behind a cover picture, then
 * checks when the cover goes away. VideoBehindACover assembles the bundles and the scene, and the
 * tests launch it in a rig and step time forward. Between them they cover the usual fade, a flat
 * curve that holds the cover in place, and a clip that its bundle does not contain.
 */
#include <gmock/gmock.h>

#include "games/colouring/Register.h"
#include "games/colouring/sample/Screens.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "testing/rig/Rig.h"
#include "tools/content/Media.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace VelmoraColoring {
namespace {

using content::colouring::Our;

constexpr engine::Color kCoverColour{0.96f, 0.52f, 0.69f, 0.25f};  // A faded pink: the loader makes it opaque.

/// A screen that plays `clip` of the bundle "qrtnx_clips" behind a cover picture.
content::Game VideoBehindACover(const std::string& clip, const engine::Json& curve = {}) {
    using namespace content;
    Game game("colouring-video");
    game.bundle().Add("cover", Backdrop(kPink, kPink, 64, 36));
    // The player draws into this target and the RawImage shows it, so both must name "@screen".
    game.bundle().AddData("screen", "RenderTarget", {{"width", 320}, {"height", 180}});
    game.AddBundle("qrtnx_clips")
        .AddFile(Video{
            .seconds = 1, .paint = [](Picture& frame, float time) {
                // The rainbow slides from x -50 to 50 over the one second, so frames differ.
                frame.Gradient(kSky, kCream).Emoji("🌈", {time * 100 - 50, 0}, 80);
            }}.ToFile("intro"));
    Scene& scene = game.MainScene();
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::RawImage("Picture", 1280, 720).Set("RawImage", {{"texture", "@screen"}}));
    canvas.Add(ui::Image("Cover", "cover", 1280, 720).Set("Image", {{"color", kCoverColour}}));
    engine::Json loader = {{"AssetName", clip}, {"AssetBundleName", "qrtnx_clips"}, {"Img", "Cover"}, {"Player", "."}};
    // Without a curve the field is left out altogether, so the loader runs on its own default.
    if (!curve.IsNull()) loader.Set("animationCurve", curve);
    scene.Add("Player").With("VideoPlayer", {{"targetTexture", "@screen"}}).With(Our("VideoLoader"), loader);
    return game;
}

TEST(ColouringVideo, TheCoverFadesOnceTheVideoPlays) {
    rig::Rig rig(Register);
    rig.Launch(VideoBehindACover("intro"));
    engine::Image& cover = rig.Find<engine::Image>("Cover");
    engine::VideoPlayer& player = rig.Find<engine::VideoPlayer>("Player");
    EXPECT_EQ(cover.color.a, 1) << "opaque from the start, whatever the scene says";
    EXPECT_FALSE(player.IsPlaying()) << "the player waits for its clip";

    rig.RunUntil([&] { return player.IsPlaying(); });
    ASSERT_TRUE(player.clip());
    EXPECT_EQ(player.clip()->name(), "intro");
    EXPECT_EQ(cover.color.a, 1) << "the cover waits half a second once the video plays";

    // Half a second of waiting leaves 0.25 s of fading, so alpha must lie strictly between 0 and
    // 1.
    rig.RunFor(0.75f);
    EXPECT_GT(cover.color.a, 0);
    EXPECT_LT(cover.color.a, 1) << "fading";
    rig.RunFor(0.5f);
    EXPECT_EQ(cover.color, kCoverColour.WithAlpha(0)) << "gone, its colour kept";
}

TEST(ColouringVideo, TheCoverFollowsItsCurveAndStaysWhenTheClipIsMissing) {
    {
        rig::Rig rig(Register);
        // A curve that stays at its start holds the cover where it was.
        rig.Launch(VideoBehindACover("intro",
                                     engine::Json::Array({engine::Json::Array({0, 0}), engine::Json::Array({1, 0})})));
        engine::VideoPlayer& player = rig.Find<engine::VideoPlayer>("Player");
        rig.RunUntil([&] { return player.IsPlaying(); });
        // The first test finds the cover gone after 1.25 s of play, so 2 s is long enough to show
        // that the curve holds it.
        rig.RunFor(2);
        EXPECT_EQ(rig.Find<engine::Image>("Cover").color.a, 1);
    }
    rig::Rig rig(Register);
    // Only "intro" is in the bundle, so this load fails; the error has to be allowed before the
    // launch that causes it.
    rig.log.AllowError("outro");
    rig.Launch(VideoBehindACover("outro"));
    rig.RunFor(3);
    EXPECT_TRUE(rig.log.Has("Error while loading outro"));
    EXPECT_EQ(rig.Find<engine::Image>("Cover").color.a, 1);
    EXPECT_FALSE(rig.Find<engine::VideoPlayer>("Player").IsPlaying());
}

}  // namespace
}  // namespace VelmoraColoring
