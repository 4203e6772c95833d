/*
 * Checks how props fill, pour, get drunk, get eaten and resize by driving hover and drop calls
 * directly on a small scene instead of simulating touches. The scene is built as JSON text by
 * nested formatting, loaded into a test engine, and advanced frame by frame. Hover tests follow
 * the same path: enter, repeated stay calls with a frame after each, then exit, with the filled
 * levels or the drink count read in between. Results that depend on time or on scene updates are
 * read only after frames have been stepped. The last test builds its own engine and a smaller
 * scene.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/characters/Character.h"
#include "games/playset/movement/GenericHoverCallbacks.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/SimplePropData.h"
#include "games/playset/targets/DropTargetBehaviours.h"
#include "games/playset/targets/Eating.h"
#include "games/playset/targets/FillableContents.h"
#include "platform/animation/Register.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/rig2d/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// A prop of the kitchen: a picture, a 1-unit box, a body and a movable, with the given name and extra components.
std::string Prop(std::string_view name, float x, std::string_view propName, std::string_view extra = "",
                 bool edible = false) {
    // The template goes through fmt, so literal JSON braces are doubled, while `extra` is passed
    // as an argument and keeps single braces. The bool prints as true or false, which is valid
    // JSON. The separating comma is added only when there is an extra component, since a trailing
    // comma would break the array.
    return fmt::format(R"({{"name": "{}", "position": [{}, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [1, 1]}}, {{"type": "Rigidbody2D"}},
                  {{"type": "Playset.TransformMovable"}}, {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.SimplePropData", "m_isHoldable": true, "m_isEdible": {}, "m_propSize": 1,
                    "m_propName": "{}"}}{}]}})",
                       name, x, edible, propName, extra.empty() ? "" : ", " + std::string(extra));
}

/// Levels named by what fills them, with no events.
std::string Levels(std::initializer_list<std::string_view> texts) {
    // The result starts as the bare bracket, so a size above 1 means an entry is already there and
    // a comma is due. For juice and milk this gives [{"Requirements": ["juice"]}, {"Requirements":
    // ["milk"]}]; an empty list gives [].
    std::string out = "[";
    for (std::string_view text : texts) {
        if (out.size() > 1) out += ", ";
        out += fmt::format(R"({{"Requirements": ["{}"]}})", text);
    }
    return out + "]";
}

/// Pim with a mouth; a juice bottle and a milk jug that pour at once, a syrup jug that pours after a second; a cup,
/// a glass of juice and a bottle of water to drink, a juice machine that holds a cup, a stew pot and two carrots.
std::string Kitchen() {
    const std::string instant = R"({"type": "Playset.GenericHoverCallbacks"})";
    // Three levels react to a stay and one to an exit. FilledLevels reports them in the order
    // juice, milk, syrup, machine, and the tests index into that order.
    const std::string cupFill = fmt::format(
        R"({{"type": "Playset.FillableContents", "m_canHaveMultipleFilledAtOnce": false, "m_stayActionRequirements": {},
            "m_exitActionRequirements": {}}})",
        Levels({"juice", "milk", "syrup"}), Levels({"machine"}));
    // The bare {} slots are filled by position: seven props before the machine and three after it.
    // A prop added or removed needs its slot and its argument changed together.
    return fmt::format(
        R"({{"objects": [
  {{"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{{"type": "Camera", "orthographic": true, "orthographicSize": 5}}]}},
  {{"name": "Services", "components": [{{"type": "Playset.SceneObjectQuerier"}}, {{"type": "Playset.LevelObjectSorter"}},
   {{"type": "Playset.InputHandler"}}, {{"type": "Playset.CharacterReactionManager"}}]}},
  {{"name": "Floor", "position": [0, -3.5, 0],
   "components": [{{"type": "BoxCollider2D", "size": [40, 1]}}, {{"type": "Playset.StandableArea"}}]}},
  {{"name": "Pim", "position": [0, -3, 0],
   "components": [{{"type": "SortingGroup"}}, {{"type": "BoxCollider2D", "size": [1.2, 2], "offset": [0, 1]}},
                  {{"type": "Rigidbody2D"}}, {{"type": "Playset.TransformMovable"}},
                  {{"type": "Playset.Character", "m_characterName": "Pim"}}],
   "children": [{{"name": "Rig", "components": [{{"type": "Animator"}}]}},
                {{"name": "Mouth", "position": [0, 1.5, 0],
                 "components": [{{"type": "BoxCollider2D", "size": [0.5, 0.5]}}, {{"type": "Playset.MouthTarget"}}]}}]}},
  {},
  {},
  {},
  {},
  {},
  {},
  {},
  {{"name": "Machine", "position": [12, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [2, 2]}},
                  {{"type": "Playset.FerritObject"}}, {{"type": "Playset.SimplePropData", "m_propName": "Juice machine"}},
                  {{"type": "Playset.GenericHoverCallbacks"}}],
   "children": [{{"name": "Spout", "components": [{{"type": "BoxCollider2D", "size": [1, 1]}},
                 {{"type": "Playset.ObjectAttachPoint", "m_filter": {{"m_acceptHoldable": true}}}}]}}]}},
  {},
  {},
  {}
]}})",
        Prop("Juice", -12, "Juice bottle", instant), Prop("Milk", -10, "Milk jug", instant),
        Prop("Syrup", -8, "Syrup jug", R"({"type": "Playset.GenericHoverCallbacks", "m_callBackTime": 1})"),
        Prop("Cup", -6, "Cup", cupFill),
        Prop("MachineCup", -4, "Cup", cupFill + R"(, {"type": "Playset.FillOnHeldEvents"})"),
        Prop("Glass", 4, "Glass of juice",
             R"({"type": "Playset.DrinkableHoverCallback"},
                               {"type": "Playset.FillableContents", "m_stayActionRequirements": [{"Filled": true}]})",
             true),
        Prop("Water", 6, "Water", R"({"type": "Playset.DrinkableHoverCallback"})", true),
        Prop("Pot", 8, "Stew pot",
             R"({"type": "Playset.FillAndDestroyDropTarget",
                                "m_requirement": {"Requirements": ["carrot", "pea"]}})"),
        Prop("Carrot", 9, "Baby Carrots"), Prop("SecondCarrot", 10, "Baby Carrots"));
}

// Each test gets a fresh fixture, and so a freshly loaded scene; filled levels, eaten props and
// changed scales do not carry over to the next test.
struct Kitchen : testing::Test {
    Kitchen() {
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        // The qualified name reaches the function that builds the JSON, because inside the struct
        // the plain name means the fixture type itself.
        test.Load(engine::Json::Parse(Playset::Kitchen()));
        test.Step();
    }
    // Looks up by scene object name, not by m_propName: "Cup" and "MachineCup" are separate
    // objects that share the prop name "Cup".
    FerritObject& Object(std::string_view name) { return test.Find<FerritObject>(name); }
    // Copies the flags, so a returned vector is a snapshot and must be fetched again after each
    // step.
    std::vector<bool> FilledLevels(std::string_view fillable) {
        std::vector<bool> filled;
        for (const FillRequirements* level : test.Find<FillableContents>(fillable).Levels())
            filled.push_back(level->filled);
        return filled;
    }
    /// One hover step of `carried` over `target`, then a frame.
    void Stay(IHoverTarget& target, std::string_view carried, int frames = 1) {
        // The stay call comes before the frame, so each pass reports the hover first and then lets
        // time advance. The tests count 30 passes as half a second.
        for (int i = 0; i < frames; ++i) {
            target.OnHoverStay(&Object(carried));
            test.Step();
        }
    }

    // As a member, the engine is constructed with its registrations before the constructor body
    // runs, so the component types named in the JSON are known by the time the scene is loaded.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
};

TEST_F(Kitchen, ACupShowsWhatIsPouredOverItAndEmptiesTheOthersUnlessSeveralMayShow) {
    for (const bool several : {false, true}) {
        auto& cup = test.Find<FillableContents>("Cup");
        cup.m_canHaveMultipleFilledAtOnce = several;
        cup.ForceEmptyAll();
        // The pass before ends with a stay that has used up its fill, so the hover must be closed
        // before the cup can fill again. An exit without an object fills no level: the machine
        // level is still expected empty below.
        cup.OnHoverExit(nullptr);
        cup.OnHoverEnter(&Object("Juice"));
        Stay(cup, "Juice");
        EXPECT_THAT(FilledLevels("Cup"), testing::ElementsAre(true, false, false, false));
        Stay(cup, "Milk");
        EXPECT_THAT(FilledLevels("Cup"), testing::ElementsAre(true, false, false, false))
            << "the stay fill happens once a hover";
        cup.OnHoverExit(&Object("Juice"));
        // The exit alone allows another stay fill; no new enter is needed. Milk then replaces
        // juice when only one level may show, giving false, true, and joins it when several may,
        // giving true, true.
        Stay(cup, "Milk");
        EXPECT_THAT(FilledLevels("Cup"), testing::ElementsAre(several, true, false, false)) << "several " << several;
    }
}

TEST_F(Kitchen, APourWithAHoverTimeFillsOnlyOnceItsOwnStayEventHasPlayed) {
    auto& cup = test.Find<FillableContents>("Cup");
    cup.OnHoverEnter(&Object("Syrup"));
    Stay(cup, "Syrup", 30);
    EXPECT_FALSE(FilledLevels("Cup")[2]) << "half a second is too early";
    // Brings the total to 66 frames, about 1.1 seconds, which passes the syrup's m_callBackTime of
    // 1 with a few frames to spare. Index 2 is the syrup level.
    Stay(cup, "Syrup", 36);
    EXPECT_TRUE(FilledLevels("Cup")[2]);
}

TEST_F(Kitchen, ACupFillsWhileTheMachineHoldsItAndTakesTheMachinesExitLevelWhenTakenAway) {
    auto& movable = test.Find<TransformMovable>("MachineCup");
    // The machine's prop name, "Juice machine", matches both the "juice" stay level and the
    // "machine" exit level, so one holder drives both halves of this test.
    movable.SelectDropTarget(&test.Find<ObjectAttachPoint>("Spout"));
    // Attaching fills nothing by itself; the fill arrives with the next frame.
    EXPECT_THAT(FilledLevels("MachineCup"), testing::ElementsAre(false, false, false, false));
    test.Step();
    EXPECT_THAT(FilledLevels("MachineCup"), testing::ElementsAre(true, false, false, false));
    movable.DetachFromAttachedPoint();
    test.Step();
    // The juice level stays filled beside the exit level even though m_canHaveMultipleFilledAtOnce
    // is false for this cup, so an exit fill does not empty the stay levels.
    EXPECT_THAT(FilledLevels("MachineCup"), testing::ElementsAre(true, false, false, true));
}

TEST_F(Kitchen, AGlassHeldAtTheMouthTiltsIsDrunkOnceTiltsBackAndIsEmpty) {
    auto& mouth = test.Find<MouthTarget>("Mouth");
    auto& glass = test.Find<DrinkableHoverCallback>("Glass");
    int drinks = 0;
    // The counter is captured by reference, so the callback may run only while this test body is
    // active; the frames are all stepped inside it.
    glass.m_stayHoverCallback.Add(glass, [&drinks] { ++drinks; });
    const auto tilt = [&] { return test.Find("Glass").transform().eulerAngles().z; };

    mouth.OnHoverEnter(&Object("Glass"));
    // The frame count is tied to the angle below: 22.5 degrees over some 30 frames averages about
    // 0.75 a frame, far more than the 0.01 tolerance, so the two must be changed together.
    Stay(mouth, "Glass", 31);
    EXPECT_NEAR(tilt(), 22.5f, 0.01f) << "half way through the hover time";
    Stay(mouth, "Glass", 31);
    EXPECT_EQ(drinks, 1);
    // The glass is loaded with its single level filled, and drinking is what clears it.
    EXPECT_FALSE(glass.DrinkFull());
    Stay(mouth, "Glass", 60);
    EXPECT_EQ(drinks, 1) << "once a visit";
    EXPECT_NEAR(tilt(), 0, 0.01f) << "tilted back";

    mouth.OnHoverExit(&Object("Glass"));
    mouth.OnHoverEnter(&Object("Glass"));
    // 90 frames is well beyond the 62 that were enough for the first drink, so the unchanged count
    // comes from the empty glass and not from a short visit.
    Stay(mouth, "Glass", 90);
    EXPECT_EQ(drinks, 1) << "an empty glass is not drunk";
    EXPECT_NEAR(tilt(), 0, 0.01f);
}

TEST_F(Kitchen, ADrinkWithoutContentsIsDrunkOnEveryVisitAndADroppedDrinkIsOnlyLetGo) {
    auto& mouth = test.Find<MouthTarget>("Mouth");
    auto& water = test.Find<DrinkableHoverCallback>("Water");
    int drinks = 0;
    // Water has no FillableContents, so there is no level to run out and each visit counts again.
    water.m_stayHoverCallback.Add(water, [&drinks] { ++drinks; });
    for (int visit = 1; visit <= 2; ++visit) {
        mouth.OnHoverEnter(&Object("Water"));
        // The drink needs at most 62 frames, as the glass test shows, so 70 completes one per
        // visit.
        Stay(mouth, "Water", 70);
        mouth.OnHoverExit(&Object("Water"));
        EXPECT_EQ(drinks, visit);
    }
    ASSERT_TRUE(mouth.CanAcceptObject(Object("Water")));
    mouth.AcceptObject(Object("Water"));
    // Water is marked edible, so acceptance alone could have started a meal; being a drink is what
    // prevents it. The two frames that follow give a removal time to show.
    EXPECT_FALSE(mouth.IsEating());
    test.Step(2);
    EXPECT_TRUE(engine::SceneObject::Find("Water")) << "a drink is not eaten";
}

TEST_F(Kitchen, APotTakesOneMatchingIngredientAndUsesItUpUntilEmptied) {
    auto& pot = test.Find<FillAndDestroyDropTarget>("Pot");
    EXPECT_FALSE(pot.CanAcceptObject(Object("Juice")));
    ASSERT_TRUE(pot.CanAcceptObject(Object("Carrot"))) << "containment, ignoring case";
    // One of the two listed words is enough: "Baby Carrots" matches "carrot", and no pea is needed
    // to fill the pot.
    pot.AcceptObject(Object("Carrot"));
    test.Step();
    EXPECT_TRUE(pot.Filled());
    // The accepted carrot is gone after the frame, so references to it must not be used from here
    // on. The second carrot exists to test refusal while the pot is full.
    EXPECT_FALSE(engine::SceneObject::Find("Carrot"));
    EXPECT_FALSE(pot.CanAcceptObject(Object("SecondCarrot")));
    pot.ForceEmpty();
    EXPECT_TRUE(pot.CanAcceptObject(Object("SecondCarrot")));
}

TEST_F(Kitchen, AnEaterGrowsAndShrinksWithinHalfAndTwiceItsSize) {
    auto& events = test.Find("Juice").AddComponent<EatingEvents>();
    // The component sits on the juice but acts on its target, so the target must be set before an
    // event is fired.
    events.SetTarget(Object("Pim"));
    // Each row pairs an event with the scale expected after it. Growing doubles and shrinking
    // halves, within limits: 1 goes to 2, stays at 2, returns to 1, drops to 0.5 and stays there.
    const struct {
        void (EatingEvents::*event)();
        float scale;
    } steps[] = {{&EatingEvents::GrowEvent, 2},
                 {&EatingEvents::GrowEvent, 2},
                 {&EatingEvents::ShrinkEvent, 1},
                 {&EatingEvents::ShrinkEvent, 0.5f},
                 {&EatingEvents::ShrinkEvent, 0.5f}};
    for (const auto& step : steps) {
        (events.*step.event)();
        // The scale is compared almost exactly, so the run must be long enough for the change to
        // finish before the next event starts.
        test.RunFor(1.1f);
        EXPECT_FLOAT_EQ(test.Find("Pim").transform().localScale().x, step.scale);
    }
}

// Uses plain TEST because the shared fixture's scene includes a SceneObjectQuerier, which this
// case has to do without.
TEST(FillWithoutQuerier, ASourceStillFillsABasketInASceneWithNoSceneQuerier) {
    engine::Screen::Resize(1000, 1000);
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAnimation, engine::RegisterRig2D, Register}};
    // This literal is not a format string, so its braces are single; the basket below is formatted
    // and needs them doubled.
    const std::string tree = R"({"name": "Tree", "position": [3, -3, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "Playset.FerritObject"},
                  {"type": "Playset.SimplePropData", "m_propName": "Apple tree"}, {"type": "Playset.FillOnHover"},
                  {"type": "Playset.GenericHoverCallbacks"}]})";
    const std::string basketObject = fmt::format(R"({{"name": "Basket", "position": [0, -3, 0],
   "components": [{{"type": "SpriteRenderer"}}, {{"type": "BoxCollider2D", "size": [1, 1]}}, {{"type": "Playset.FerritObject"}},
                  {{"type": "Playset.SimplePropData", "m_propName": "Basket"}},
                  {{"type": "Playset.FillableContents", "m_enterActionRequirements": {}}}]}})",
                                                 Levels({"apple"}));
    test.Load(engine::Json::Parse(fmt::format(R"({{"objects": [{}, {}]}})", tree, basketObject)));
    test.Step();
    auto& source = test.Find<FillOnHover>("Tree");
    FerritObject& basket = test.Find<FerritObject>("Basket");
    // The roles are reversed compared with the cup tests: the source receives the hover, with the
    // basket as the object over it, and fills the basket's enter level because "Apple tree"
    // matches "apple".
    source.OnHoverEnter(&basket);
    test.Step();
    EXPECT_TRUE(test.Find<FillableContents>("Basket").IsFull());
    source.OnHoverExit(&basket);
}

}  // namespace
}  // namespace Playset
