/*
 * Gives render tests an engine with a small screen, and helpers to build, draw and probe a
 * picture. A test fills `art` and `scene`, calls LoadContent to turn them into live objects, then
 * Shoot to copy the screen into `shot`, which both forms of At read. A later change to an object
 * therefore shows in At after the next Shoot.
 */
#include "platform/render/tests/Studio.h"

#include <fmt/format.h>

#include <fstream>

#include "platform/assets/BundleLoad.h"
#include "platform/assets/Register.h"
#include "platform/render/Register.h"

namespace engine {

Studio::Studio() : TestEngine({RegisterAssets, RegisterRender}, {.screenWidth = 200, .screenHeight = 100}) {}

Camera& Studio::Camera2D() {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 50;
    camera.backgroundColor = Color::Black;
    // Half a height of 50 about (100, 50) spans 0 to 200 by 0 to 100, so world x and y are pixels.
    camera.transform().SetPosition({100, 50, -10});
    return camera;
}

SpriteRenderer& Studio::Square(Vec3 centre, float side, Color color) {
    // At one pixel to a unit the sprite is one unit wide, so the scale alone gives the side.
    if (!white) white = Sprite::Create(*Texture::Create(1, 1), {}, {0.5f, 0.5f}, 1);
    SpriteRenderer& square = SceneObject::Create("Square").AddComponent<SpriteRenderer>();
    square.sprite = white;
    square.color = color;
    square.transform().SetPosition(centre);
    square.transform().SetLocalScale({side, side, 0});
    return square;
}

Bundle& Studio::LoadContent() {
    const auto load = BundleLoad::FromMemory(art.Pack());
    RunUntil([&] { return load->IsDone(); });
    Load(scene.ToJson(), load->bundle());
    return *load->bundle();
}

void Studio::Shoot() {
    shot = Graphics::ReadScreen();
    if (const char* shotFolder = std::getenv("ORVANT_SCREENSHOTS")) {
        const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ofstream(fmt::format("{}/{}-{}.png", shotFolder, test, ++shots)) << AsText(shot.EncodePng());
    }
}

Color32 Studio::At(Vec3 world) const {
    // Projects through the first camera; a test that looks through another has to project for
    // itself.
    const Vec3 pixel = Camera::All().at(0)->WorldToScreenPoint(world);
    return At(Math::ToInt(pixel.x), Math::ToInt(pixel.y));
}

void PrintTo(Color32 color, std::ostream* out) { *out << color.ToColor().ToHex(); }

}  // namespace engine
