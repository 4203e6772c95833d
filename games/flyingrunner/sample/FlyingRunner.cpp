/*
 * Puts the whole game together: the stage with its sounds, menus, map and HUD, then separate
 * bundles for the menu scene, the lesson video and the level scene. The levels share that one
 * scene, which holds the camera, sky, clouds, flyer, elements and tiles.
 */
#include "games/flyingrunner/levels/Level.h"
#include "games/flyingrunner/sample/Pieces.h"
#include "tools/content/Media.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"

namespace Jetvane::sample {

namespace {

Node Clouds(Bundle& bundle) {
    Model bank;
    for (int i = 0; i < 40; ++i) {
        // Eight columns and five rows, 60 apart, shifted by remainders instead of random numbers,
        // so each build gives the same bank. For i = 9: x = 60 - 210 + 27 = -123, y = 3, z = 60 -
        // 40 = 20.
        const Vec3 place{float(i % 8) * 60 - 210 + float(i * 13 % 30), float(i * 7 % 10), float(i / 8) * 60 - 40};
        bank.Add(engine::Primitive::Sphere, Color{0.68f, 0.72f, 0.8f, 1}, place, {70, 30, 70});
    }
    AddMaterial(bundle, "cloud", "Lit", {{"_EmissionColor", Color{0.2f, 0.18f, 0.16f, 1}}});
    return Node("Clouds").At(0, 180, 0).Holding(
        {ModelNode(bundle, "CloudBank", bank, {{"material", "cloud"}}),
         ParticleBurst(bundle, "cloud_particles_transition", kWhite, 6, kWaitsToBePlayed)});
}

/// One scene serves all the levels.
void AddLevelScene(Bundle& bundle) {
    AddShaders(bundle);
    Scene& scene = bundle.AddScene("level1");
    scene.Add(Camera3D({0, 9, -8}, {0, 8, 0}, {{"farClipPlane", 420}}))
        .With("Jetvane.RadialBlurEffect", {{"shader", kBlurShader}, {"samples", 6}, {"effectAmount", 0.1f}});
    scene.Add("Skybox")
        .With("Environment", {{"skybox", kSkyMaterial}, {"ambientLight", Color{0.5f, 0.5f, 0.58f, 1}}})
        .Holding({Sun().Named("sun_day"), Sun({{"color", kBlue}, {"intensity", 0.3f}}).Named("sun_night")});
    scene.Add(Clouds(bundle));
    AddFlyer(bundle, scene);
    scene.Add(Elements(bundle));
    scene.Add(Tiles(bundle));
}

void PaintLesson(Picture& frame, float time) {
    // The rocket and the finger share this x, so the rocket follows the swipe, 90 to either side,
    // about once every 2.1 seconds.
    const float x = 90 * std::sin(time * 3);
    frame.Gradient(kBlue, kSky)
        .Text("Swipe to steer!", {0, 62}, 30, kWhite)
        .Emoji("🚀", {x, 5}, 56)
        .Emoji("👆", {x, -55}, 44);
}

}  // namespace

}  // namespace Jetvane::sample

void samples::Flyingrunner(Game& game) {
    game.Listed("A flying lane runner");
    using namespace Jetvane::sample;
    stagekit::Stage stage(game, "Jetvane.Main", kBlue);
    stage.main.With("Jetvane.OffsetManager", {{"distance", 50}});
    AddSounds(stage);
    AddMenus(stage);
    AddMap(stage);
    AddHud(stage);

    game.AddBundle("jetvane_menu").AddScene("menu").Add(Camera2D());
    // AddMenus gives the same two names to the video screen, which finds the film by them.
    game.AddBundle(kVideoBundle)
        .AddFile(Video{.paint = PaintLesson, .sound = Voice("Swipe to steer")}.ToFile(kVideoName));
    AddLevelScene(game.AddBundle("jetvane_levels"));
    // The map makes its badges from the same count, so each badge has a level behind it.
    for (int level = 0; level < Jetvane::kLevelCount; ++level) stage.AddLevel("level1", "jetvane_levels");
}
