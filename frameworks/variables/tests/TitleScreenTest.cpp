/*
 * Builds a whole title screen from data and plays it through touches alone. A tap on "Back" or
 * "Next" changes the index in "Pet", one rule keeps that index within the list of pets, and
 * another shows the label at that index. A tap on "Go" writes the "Play" state, and the state
 * manager answers by swapping the two screens. The parts know nothing of each other and meet only
 * in the shelf's variables, so those assets must be on the shelf before the scene is loaded.
 */
#include <gmock/gmock.h>

#include "frameworks/variables/tests/Shelf.h"
#include "frameworks/variables/values/Types.h"
#include "platform/input/Input.h"
#include "platform/physics/Register.h"
#include "platform/ui/Locate.h"
#include "tools/content/Widgets.h"

namespace Variables {
namespace {

namespace ui = content::ui;
using engine::Json;

/// A title on which the child picks a pet with "Back" and "Next" and starts with "Play": all of it bound through the
/// kit's assets, with no code of its own.
struct TitleScreen : KitTest {
    TitleScreen() {
        engine::RegisterPhysics(engine::Use<engine::TypeRegistry>());
        const std::string kit = "Com.Quillstep.Varnel.";
        shelf.Put("Pet", {{"type", kit + "IntVariable"}})
            .Put("Pets",
                 {{"type", kit + "StringArrayVariable"}, {"m_currentValue", Json::Array({"Cat", "Dog", "Owl"})}})
            .Put("Title", {{"type", kit + "GameState"}})
            .Put("Play", {{"type", kit + "GameState"}})
            .Put("Screen", {{"type", kit + "GameStateVariable"}, {"m_currentValue", "@Title"}});

        const Json pet = {{"m_variable", "@Pet"}};
        // Makes the settings of one button; both buttons point at the same variable and differ
        // only in the sign of the amount.
        const auto step = [&](int by) {
            return Json{{"m_integerToModify", pet}, {"m_valueToAdd", {{"m_constantValue", by}}}};
        };
        content::Scene scene;
        // The index goes round at both ends: with three pets, "Next" from 2 leads to 0 and "Back"
        // from 0 leads to 2.
        scene.Add("Rules")
            .With(kit + "KeepIndexWithinStringArray", {{"m_mode", 1}, {"m_integer", pet}, {"m_array", "@Pets"}})
            .With(kit + "StateManager", {{"m_currentState", {{"m_variable", "@Screen"}}},
                                         {"m_keys", Json::Array({"@Title", "@Play"})},
                                         {"m_values", Json::Array({"TitleScreen", "PlayScreen"})}});
        content::Node& canvas = scene.Add(ui::Canvas());
        content::Node& title = canvas.Add(ui::Group("TitleScreen"));
        title.Add(ui::Button("Back", "Back").At(-400, 0).With(kit + "ModifyIntOnClick", step(-1)));
        title.Add(ui::Button("Next", "Next").At(400, 0).With(kit + "ModifyIntOnClick", step(1)));
        title.Add(ui::Button("Go", "Play")
                      .At(0, -250)
                      .With(kit + "SetGameStateOnClick",
                            {{"m_value", {{"m_constantValue", "@Play"}}}, {"m_target", {{"m_variable", "@Screen"}}}}));
        // The order of the names here has to match "Pets" on the shelf: one list sets the range of
        // the index, the other says which label the index shows.
        content::Node& pets = title.Add(ui::Group("Pets"));
        for (const char* name : {"Cat", "Dog", "Owl"}) pets.Add(ui::Label(name, name));
        pets.With(
            kit + "SetActiveFromArray",
            {{"m_targetIndex", pet}, {"m_targetArray", {{"m_constantValue", Json::Array({"Cat", "Dog", "Owl"})}}}});
        canvas.Add(ui::Group("PlayScreen")).Add(ui::Label("Playing", "Off we go"));
        Load(scene.ToJson().At("objects"));
        test.Step();
    }

    // Down and up go into separate frames, so the button sees a press and then a release. The
    // touch point is looked up anew for each tap.
    void Tap(std::string_view path) {
        const engine::Vec2 at = engine::Locate::TouchPoint(test.Find(path)).value();
        for (auto kind : {engine::InputEvent::Kind::FingerDown, engine::InputEvent::Kind::FingerUp}) {
            engine::Input::Post({.kind = kind, .x = at.x, .y = at.y});
            test.Step();
        }
    }

    // Find passes over inactive objects, so a name it finds belongs to a label that is showing.
    std::string ShownPet() {
        for (const char* name : {"Cat", "Dog", "Owl"}) {
            if (engine::SceneObject::Find(name)) return name;
        }
        return "none";
    }
};

TEST_F(TitleScreen, TouchesStepThroughThePetsRoundAndRoundAndStartThePlay) {
    EXPECT_EQ(ShownPet(), "Cat");
    EXPECT_FALSE(engine::SceneObject::Find("PlayScreen"));
    Tap("Canvas/TitleScreen/Next");
    Tap("Canvas/TitleScreen/Next");
    EXPECT_EQ(ShownPet(), "Owl");
    Tap("Canvas/TitleScreen/Next");
    EXPECT_EQ(ShownPet(), "Cat");
    Tap("Canvas/TitleScreen/Back");
    EXPECT_EQ(ShownPet(), "Owl");
    // The stored index was itself brought into range: it is 2 and not the -1 that "Back" alone
    // would leave.
    EXPECT_EQ(shelf.Get<IntVariable>("Pet").Value(), 2);

    Tap("Canvas/TitleScreen/Go");
    EXPECT_FALSE(engine::SceneObject::Find("TitleScreen"));
    EXPECT_TRUE(engine::SceneObject::Find("PlayScreen"));
}

}  // namespace
}  // namespace Variables
