/*
 * Checks how a car made of sections sorts what it carries and what it does to a seated character.
 * Garage loads a car whose renderers are split into a back and a front list and which has two
 * attach points as children, then steps once. Two tests read sorting orders, one with the car
 * picked up and one with it at rest; in both, the load lies above the back sections and below the
 * front ones. The last seats Pim and follows the way from the seat's event to the hidden legs, and
 * back again.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/SortingOrderUtility.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/rules/DrawOrder.h"
#include "games/playset/stations/VehicleObject.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A car in two back and two front sections, with a seat and a boot that holds a bag; Pim, whose legs it can hide.
constexpr std::string_view kGarage = R"({"objects": [
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}, {"type": "Playset.CharacterReactionManager"}]},
  {"name": "Floor", "position": [0, -3.5, 0],
   "components": [{"type": "BoxCollider2D", "size": [40, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Car", "position": [0, -3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [3, 1]}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"},
                  {"type": "Playset.VehicleObject", "m_backSections": ["Car:SpriteRenderer", "Car/Back:SpriteRenderer"],
                   "m_frontSections": ["Car/Door:SpriteRenderer", "Car/Glass:SpriteRenderer"]}],
   "children": [{"name": "Back", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Door", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Glass", "components": [{"type": "SpriteRenderer"}]},
                {"name": "Seat", "position": [-0.5, 0.5, 0], "components": [{"type": "Playset.CharacterAttachPoint",
                  "m_attachEvent": [{"target": "Car", "method": "AttachCharacter", "argument": {"ref": "Car/Seat:Playset.CharacterAttachPoint"}}],
                  "m_detachEvent": [{"target": "Car", "method": "RemoveCharacter", "argument": {"ref": "Car/Seat:Playset.CharacterAttachPoint"}}]}]},
                {"name": "Boot", "position": [1, 0.3, 0], "components": [{"type": "Playset.ObjectAttachPoint",
                  "m_filter": {"m_acceptHoldable": true}, "m_objectAttachedOnStart": "Bag"}]}]},
  {"name": "Bag", "position": [1, -2.7, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Rigidbody2D"},
                  {"type": "Playset.TransformMovable"}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_isHoldable": true, "m_propSize": 1}]},
  {"name": "Pim", "position": [-6, -3, 0],
   "components": [{"type": "SortingGroup"}, {"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]},
                  {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"},
                  {"type": "Playset.Character", "m_characterName": "Pim"},
                  {"type": "Playset.CharacterPartVisibility", "m_leftLegParts": ["Pim/LeftLeg"],
                   "m_rightLegParts": ["Pim/RightLeg"]}],
   "children": [{"name": "Rig", "components": [{"type": "Animator"}]},
                {"name": "LeftLeg", "children": [{"name": "LeftFoot"}]}, {"name": "RightLeg"}]}
]})";

// Each test gets its own Garage, so one that empties m_frontSections or moves Pim does not disturb
// the others.
struct Garage : testing::Test {
    Garage() {
        test.Load(engine::Json::Parse(kGarage));
        // After this step the Bag, named by the Boot's m_objectAttachedOnStart, is in place, and
        // the tests rely on that without attaching it themselves.
        test.Step();
    }
    int Order(std::string_view sprite) { return test.Find<engine::SpriteRenderer>(sprite).sortingOrder; }

    // The initialiser runs before the constructor's body, so the component types named in kGarage
    // are registered when Load comes to them.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Garage, APickedUpCarDrawsItsBackThenWhatItCarriesThenItsFrontInTheForeground) {
    // Ends the test if the bag is not in the boot, as its place between the sections would then
    // mean nothing.
    ASSERT_TRUE(test.Find<ObjectAttachPoint>("Car/Boot").AttachedObject);
    // The orders start just above the 1 passed in and follow the section lists: Car 2 and Back 3
    // from m_backSections, then the Bag at 4, then Door 7 and Glass 8 from m_frontSections. None
    // of the sprites checked here stands at 5 or 6, so the front does not follow directly on the
    // bag.
    LevelObjectSorter::Instance()->HandleSortingPickup(test.Find<VehicleObject>("Car"), 1);
    EXPECT_EQ(Order("Car"), 2);
    EXPECT_EQ(Order("Car/Back"), 3);
    EXPECT_EQ(Order("Bag"), 4);
    EXPECT_EQ(Order("Car/Door"), 7);
    EXPECT_EQ(Order("Car/Glass"), 8);
    // The load has to change layer together with the car. Left on another layer, the bag could not
    // be placed between the sections by its order alone.
    EXPECT_EQ(SortingOrderUtility::GetObjectSortingLayer(test.Find<FerritObject>("Bag")), kForegroundLayerId);
}

TEST_F(Garage, ARestingCarSortsItsRidersBetweenItsSectionsOnItsOwnLayerAndReportsItsSections) {
    auto& car = test.Find<VehicleObject>("Car");
    test.Step();
    // At rest the exact numbers are left open; what has to hold is the sequence of back, bag and
    // front.
    EXPECT_LT(Order("Car/Back"), Order("Bag"));
    EXPECT_LT(Order("Bag"), Order("Car/Door"));
    // EngineLayerOf turns the game's layer id into the value that a SpriteRenderer holds, so that
    // the two sides can be compared.
    EXPECT_EQ(test.Find<engine::SpriteRenderer>("Car/Door").sortingLayer,
              SortingOrderUtility::EngineLayerOf(kMidgroundLayerId));
    EXPECT_EQ(car.SortOrder(), Order("Car/Back")) << "the last back section";
    // With the flag set, SortOrder answers with the last front section, which is Glass, and no
    // longer with Back.
    car.m_useFrontForSortingOrder = true;
    EXPECT_EQ(car.SortOrder(), Order("Car/Glass"));
    // The flag is still set but there is no front section left to ask, so SortOrder has to turn to
    // the last back section.
    car.m_frontSections.clear();
    EXPECT_EQ(car.SortOrder(), Order("Car/Back")) << "without front sections, the back";
}

TEST_F(Garage, ACharacterSeatedInTheCarHasItsLegsHiddenUntilItGetsOut) {
    // Taken before Pim sits down and kept across both changes, so the same objects are checked
    // hidden and shown.
    engine::SceneObject& leftLeg = test.Find("Pim/LeftLeg");
    // m_leftLegParts names only LeftLeg. The foot is its child and has to follow it both ways.
    engine::SceneObject& foot = test.Find("Pim/LeftLeg/LeftFoot");
    auto& pim = test.Find<TransformMovable>("Pim");
    // The Seat holds a CharacterAttachPoint, which is found here as an ObjectAttachPoint. Its
    // m_attachEvent is wired to the car's AttachCharacter, with the seat itself as the argument,
    // so the drop reaches the car with no direct call from the test.
    pim.SelectDropTarget(&test.Find<ObjectAttachPoint>("Car/Seat"));
    test.Step();
    EXPECT_FALSE(leftLeg.IsActive());
    EXPECT_FALSE(foot.IsActive());
    EXPECT_FALSE(test.Find("Pim").transform().Find("RightLeg")->object().IsActive());
    // The way back: the seat's m_detachEvent is wired to RemoveCharacter, and the parts hidden
    // before must be active again after the next step.
    pim.DetachFromAttachedPoint();
    test.Step();
    EXPECT_TRUE(leftLeg.IsActive());
    EXPECT_TRUE(foot.IsActive());
}

}  // namespace
}  // namespace Playset
