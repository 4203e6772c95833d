#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/rules/DrawOrder.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// A playset of two apples, a shelf with one spot for a holdable prop, and a floor. The screen is 1000 pixels square
/// and shows 10 units: a hundred pixels to a unit, with the world's origin in the middle.
constexpr std::string_view kPlayset = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Com.Quillstep.Ferrit.InputHandler"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Red", "position": [-2, -3, 0], "components": PROP},
  {"name": "Green", "position": [2, -3, 0], "components": PROP},
  {"name": "Shelf", "position": [0, 2, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.5]},
                  {"type": "Playset.FerritObject"}],
   "children": [{"name": "Spot", "components": [{"type": "Playset.ObjectAttachPoint", "m_overlappingCheckType": 2,
                 "m_filter": {"m_acceptHoldable": true}}]}]}
]})";

constexpr std::string_view kProp = R"([{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
   {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
   {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}])";

struct Playset : testing::Test {
    Playset() {
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        std::string scene(kPlayset);
        for (std::size_t at; (at = scene.find("PROP")) != std::string::npos;) scene.replace(at, 4, kProp);
        test.Load(engine::Json::Parse(scene));
        test.Step();
    }

    static Vec2 Pixels(Vec2 world) { return {500 + 100 * world.x, 500 + 100 * world.y}; }
    void Finger(Kind kind, int id, Vec2 world) {
        const Vec2 at = Pixels(world);
        engine::Input::Post({.kind = kind, .id = id, .x = at.x, .y = at.y});
    }
    /// Both fingers move a step each frame, from where they are to where they go.
    void Slide(int id, Vec2 from, Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            Finger(Kind::FingerMove, id, from + (to - from) * (float(i) / frames));
            test.Step();
        }
    }
    FerritObject& Prop(std::string_view name) { return test.Find<FerritObject>(name); }
    TransformMovable& Movable(std::string_view name) { return test.Find<TransformMovable>(name); }
    Vec2 Where(std::string_view name) { return test.Find(name).transform().position().xy(); }

    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi, Register}};
};

TEST_F(Playset, TwoFingersDragTwoPropsAtOnceOneToAShelfSpotAndOneToTheFloor) {
    Finger(Kind::FingerDown, 1, {-2, -3});
    Finger(Kind::FingerDown, 2, {2, -3});
    test.Step();
    for (int i = 1; i <= 6; ++i) {
        Finger(Kind::FingerMove, 1, Vec2{-2, -3} + Vec2{2, 4.8f} * (i / 6.f));
        Finger(Kind::FingerMove, 2, Vec2{2, -3} + Vec2{1, 4} * (i / 6.f));
        test.Step();
    }
    // Both are held at once, each above its own finger, and drawn in front of everything.
    EXPECT_TRUE(Prop("Red").IsThisObjectSelected());
    EXPECT_TRUE(Prop("Green").IsThisObjectSelected());
    EXPECT_NEAR(Where("Red").x, 0, 0.01f);
    EXPECT_NEAR(Where("Green").x, 3, 0.01f);
    EXPECT_EQ(SortingOrderUtility::GetObjectSortingLayer(Prop("Red")), kForegroundLayerId);
    EXPECT_EQ(Prop("Red").SortOrder(), kForegroundPropOrder);

    Finger(Kind::FingerUp, 1, {0, 1.8f});
    Finger(Kind::FingerUp, 2, {3, 1});
    test.RunFor(2);

    ObjectAttachPoint& spot = test.Find<ObjectAttachPoint>("Spot");
    EXPECT_EQ(spot.AttachedObject.Get(), &Prop("Red"));
    EXPECT_EQ(Movable("Red").StandingState(), PropStandingState::ATTACHED_TO_DROP_TARGET);
    EXPECT_NEAR(Where("Red").x, 0, 0.001f);
    EXPECT_NEAR(Where("Red").y, 2, 0.001f);
    EXPECT_EQ(Prop("Red").SortOrder(), Prop("Shelf").SortOrder() + 1) << "drawn just in front of its shelf";

    EXPECT_EQ(Movable("Green").StandingState(), PropStandingState::ON_FLOOR);
    EXPECT_LT(Where("Green").y, -2.4f) << "it fell to the floor";
    EXPECT_EQ(test.Find<InputHandler>("Services").TouchCount(), 0u);
}

}  // namespace
}  // namespace Playset
