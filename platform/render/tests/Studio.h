#pragma once

#include <gmock/gmock.h>

#include "platform/assets/Bundle.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Bundle.h"

namespace engine {

/// An engine with a small screen, and a pixel camera once `Camera2D` is called.
class Studio : public testing::Test, public rig::TestEngine {
protected:
    Studio();

    /// Clears to black; a unit is a pixel, with the origin in the bottom-left corner of the 200 by 100 screen.
    Camera& Camera2D();
    SpriteRenderer& Square(Vec3 centre, float side, Color color);

    /// Packs and loads `art`, and adds the objects of `scene`.
    Bundle& LoadContent();
    /// Draws the screen into `shot`, and saves it if the environment names a folder in ORVANT_SCREENSHOTS.
    void Shoot();
    Color32 At(int x, int y) const { return shot.GetPixel(x, y); }
    Color32 At(Vec3 world) const;

    content::Bundle art{"art"};
    content::Scene scene;
    Bitmap shot;

private:
    Ref<Sprite> white;
    int shots = 0;
};

void PrintTo(Color32 color, std::ostream* out);

MATCHER_P(Shows, color, "") {
    const Color32 wanted = Color32::From(color);
    return std::abs(arg.r - wanted.r) <= 3 && std::abs(arg.g - wanted.g) <= 3 && std::abs(arg.b - wanted.b) <= 3;
}

}  // namespace engine
