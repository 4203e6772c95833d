/*
 * Draws particle scenes through the whole engine and checks single pixels or counts of lit ones.
 * Each test fills `scene` and, where needed, `art`, then calls Show, which loads both, runs the
 * clock and keeps one picture in `shot`. The checks read that picture, so whatever happens after
 * Show is not seen in it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/render/Graphics.h"
#include "platform/render/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace engine {
namespace {

using content::Node;

class DrawnParticles : public testing::Test, public rig::TestEngine {
protected:
    // At 640 pixels across, a third of the screen is about 213 pixels, which is how the tests
    // below divide it.
    DrawnParticles()
        : TestEngine({RegisterAssets, RegisterRender, RegisterUi, RegisterParticles},
                     {.screenWidth = 640, .screenHeight = 360}) {}

    Node& AddCamera() { return scene.Add("Camera").With("Camera", {{"backgroundColor", Color::Black}}); }

    // Call it once the scene is complete: art and scene are turned into data here, and later
    // additions to them have no effect. The bundle must have finished loading before the scene
    // that uses it is loaded.
    void Show(float seconds) {
        const auto load = BundleLoad::FromMemory(art.Pack());
        RunUntil([&] { return load->IsDone(); });
        Load(scene.ToJson(), load->bundle());
        RunFor(seconds);
        shot = Graphics::ReadScreen();
        // If the variable names a folder, the picture is also saved there under the running test's
        // name.
        if (const char* shots = std::getenv("ORVANT_SCREENSHOTS")) {
            const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            std::ofstream(std::filesystem::path(shots) / (test + ".png")) << AsText(shot.EncodePng());
        }
    }

    // Alpha is forced to 1, so that comparisons depend on the colour alone.
    std::string At(int x, int y) const { return shot.GetPixel(x, y).ToColor().WithAlpha(1).ToHex(); }

    // Lit means anything but pure black, so the tests that count pixels need a black background.
    int LitPixelsIn(Rect area) const {
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) count += area.Contains(Vec2(x, y)) && At(x, y) != "#000000FF";
        }
        return count;
    }

    content::Bundle art{"art"};
    content::Scene scene;
    Bitmap shot;
};

// The square is 400 units, or 200 pixels, and spans x 220 to 420: 415 is red, and 425 shows the
// blue bar behind. The window is 150 pixels high and ends at y 255: 250 is still red, and 260 is
// masked though the square would reach 280.
TEST_F(DrawnParticles, UnderACanvasKeepItsOrderScaleAndMasks) {
    const Json square = {
        {"bursts", Json::Array({Json{{"count", 1}}})}, {"speed", 0}, {"size", 400}, {"startColor", Color::Red}};
    AddCamera();
    Node& canvas = scene.Add(content::ui::Canvas());
    canvas.Add("Behind").Size(1000, 100).With("Image", {{"color", Color::Blue}});
    canvas.Add("Window")
        .Size(600, 300)
        .With("RectMask")
        .Add(content::InCanvas(Node("Square").With("ParticleSystem", square)));
    canvas.Add("InFront").Size(100, 100).With("Image", {{"color", Color::Green}});
    Show(0.1f);

    // A canvas unit is half a pixel.
    EXPECT_EQ(At(320, 180), "#00FF00FF");
    EXPECT_EQ(At(415, 180), "#FF0000FF");
    EXPECT_EQ(At(425, 180), "#0000FFFF");
    EXPECT_EQ(At(320, 250), "#FF0000FF");
    EXPECT_EQ(At(320, 260), "#000000FF");
}

// The camera looks along z from -10, so a negative z on the canvas is nearer than the wall and a
// positive one lies behind it. The wall is black like an unlit pixel, so the hidden model must
// leave the middle third without a single lit one.
TEST_F(DrawnParticles, AndALitSkinnedModelSortByDepthWithTheirCanvas) {
    scene.Add(content::Camera3D({0, 0, -10}, {}));
    scene.Add(content::Sun());
    Node& canvas = scene.Add(content::ui::CameraCanvas("Canvas", "Main Camera"));
    canvas.Add("Wall").Size(1280, 720).With("Image", {{"color", Color::Black}});
    canvas.Add(content::Puppet(art, "Before", content::kGreen)).At(-400, -150, -150).Rotated(0, 180, 0).Scaled(150);
    canvas.Add(content::Puppet(art, "Behind", content::kGreen)).At(0, -150, 300).Scaled(150);
    canvas.Add(content::ParticleBurst(art, "Burst", content::kYellow, 150)).At(400, 0, -150);
    Show(0.3f);

    EXPECT_GT(LitPixelsIn({0, 0, 213, 360}), 3000);
    EXPECT_EQ(LitPixelsIn({213, 0, 213, 360}), 0);
    EXPECT_GT(LitPixelsIn({426, 0, 213, 360}), 300);
    std::set<std::string> shades;
    // One row across the model is enough: flat colouring would give only a few different shades.
    for (int x = 0; x < 213; ++x) shades.insert(At(x, 180));
    EXPECT_GT(shades.size(), 8u) << "light falls unevenly on a round body";
}

// The camera looks along x, which puts the stream at z 7 in the left third and the burst in the
// middle. The confetti sits 430 canvas units right of the centre, in the right third.
TEST_F(DrawnParticles, ReadyMadeEffectsFaceATurnedCameraAndShowOnACanvas) {
    AddCamera().At(-10, 0, 0).Rotated(0, 90, 0);
    scene.Add(content::ParticleStream(art, "Stream", content::kSky, 5)).At(0, -2, 7);
    scene.Add(content::ParticleBurst(art, "Burst", content::kYellow, 3)).Rotated(0, 90, 0);
    scene.Add(content::ui::Canvas()).Add(content::InCanvas(content::Confetti(art, "Confetti", 200))).At(430, 0);
    Show(0.55f);

    for (float x : {0.f, 213.f, 426.f}) EXPECT_GT(LitPixelsIn({x, 0, 213, 360}), 1000) << x;
    EXPECT_EQ(LitPixelsIn({0, 0, 213, 90}), 0) << "the stream flows upwards";
    // No new picture is taken; this only lets the burst's last particles die.
    RunFor(0.5f);
    EXPECT_FALSE(Find<ParticleSystem>("Burst").IsAlive());
}

}  // namespace
}  // namespace engine
