#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/CharacterV1.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Two areas of influence over the whole view, one to the left of the character and one to the right; the left
/// one is written with a negative size. A hundred pixels to a unit, with the origin in the middle.
constexpr std::string_view kRoom = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Left", "position": [-2, 0, 0],
   "components": [{"type": "StandableAreaV1", "AreaOfInfluence": [5, 5, -10, -10], "SnapToPosition": true}]},
  {"name": "Right", "position": [3, 0, 0],
   "components": [{"type": "StandableAreaV1", "AreaOfInfluence": [-5, -5, 10, 10], "SnapToPosition": true,
                   "Weight": 2}]},
  {"name": "Pim", "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "CharacterV1"}]}
]})";

TEST(FirstVersionCharacter, IsPulledToTheHeaviestThenNearestAreaAndFollowsTheHeldPointer) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, Register}};
    engine::Screen::Resize(1000, 1000);
    test.Load(engine::Json::Parse(kRoom));
    auto& right = test.Find<StandableAreaV1>("Right");
    auto& body = test.Find<engine::Rigidbody2D>("Pim");

    test.RunFor(0.1f);
    EXPECT_GT(body.velocity().x, 0) << "the heavier area, though farther";
    right.Weight = 1;
    test.RunFor(0.1f);
    EXPECT_LT(body.velocity().x, 0) << "of equal weights the nearer";
    right.Weight = 2;
    right.SnapToPosition = false;
    body.SetVelocity({0, 0.5f});
    test.RunFor(0.1f);
    EXPECT_EQ(body.velocity(), (engine::Vec2{0, 0.5f})) << "the winner does not pull, and nothing else does";

    body.SetVelocity({});
    engine::Input::Post({.kind = engine::InputEvent::Kind::FingerDown, .x = 700, .y = 600});
    test.RunFor(0.1f);
    const engine::Vec3 at = test.Find("Pim").transform().position();
    EXPECT_NEAR(at.x, 2, 1e-4f) << "under the pointer";
    EXPECT_NEAR(at.y, 1, 1e-4f);
    EXPECT_EQ(at.z, 0);
}

}  // namespace
}  // namespace Playset
