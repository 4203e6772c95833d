/*
 * Moves a character and the camera about and checks when the character's skinned sprite is
 * switched on. The reach is measured from the camera, not from the world's origin: half the view's
 * width, 5 units, plus a margin of 2.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/CharacterCulling.h"
#include "platform/core/Screen.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/rig2d/SpriteSkin.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A view 10 units wide around x = 0, and a character whose body is a skinned sprite.
constexpr std::string_view kStage = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}]},
  {"name": "Pim", "components": [{"type": "Playset.CharacterCulling"}],
   "children": [{"name": "Body", "components": [{"type": "SpriteSkin"}]}]}
]})";

TEST(Culling, ASkinnedCharacterIsDrawnOnlyWithinTwoUnitsOfTheViewsSides) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterRig2D, Register}};
    // A square screen makes the view as wide as it is high, which gives the 5 units to each side.
    engine::Screen::Resize(1000, 1000);
    test.Load(engine::Json::Parse(kStage));
    test.Step();
    engine::Transform& pim = test.Find("Pim").transform();
    const auto drawn = [&] { return test.Find<engine::SpriteSkin>("Body").enabled(); };

    // The limit is 7 units from the camera: 6.9 is drawn and 7.1 is not. The fifth row leaves Pim
    // at 7.1 and moves only the camera, to 6.1 away, so a hidden character must come back; in the
    // last, the camera alone leaves it behind.
    const struct {
        float pimX, cameraX;
        bool drawn;
    } cases[] = {{0, 0, true}, {6.9f, 0, true}, {-7.1f, 0, false}, {7.1f, 0, false}, {7.1f, 1, true}, {0, 8, false}};
    for (const auto& c : cases) {
        pim.SetPosition({c.pimX, 0, 0});
        test.Find("Main Camera").transform().SetPosition({c.cameraX, 0, -10});
        // Both positions are set before the frame runs, so the culling judges the new pair
        // together.
        test.Step();
        EXPECT_EQ(drawn(), c.drawn) << "Pim at " << c.pimX << ", camera at " << c.cameraX;
    }
}

}  // namespace
}  // namespace Playset
