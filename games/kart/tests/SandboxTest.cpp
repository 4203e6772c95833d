/*
 * Builds the sandbox panel from bare widgets, lets it start, then works it as a developer would
 * and checks what it tells the race. Choices are read back through the panel's own methods;
 * pressing start passes the mode and track on to the global race data.
 */
#include <gtest/gtest.h>

#include "games/kart/Register.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

/// A panel with the widgets that the tests touch, as a developer's scene gives them.
class Sandbox : public ::testing::Test {
protected:
    Sandbox() {
        engine::SceneObject& root = engine::SceneObject::Create("SandboxUI");
        root.AddChild("InnerSidePanel");
        // Nothing in the call lets the type be deduced, so it is named through operator() at each
        // use.
        const auto widget = [&]<class T>(std::string name) -> T& { return root.AddChild(name).AddComponent<T>(); };
        // The widgets are filled in by this callback, so they are in place by the time the panel
        // starts.
        panel = root.AddComponent<SandboxManager>([&](SandboxManager& made) {
            made.cmbRacer = widget.operator()<engine::Dropdown>("Racer");
            made.cmbRacer->options = {"Bofflin", "Mossa"};
            made.cmbMode = widget.operator()<engine::Dropdown>("Mode");
            made.cmbMode->options = {"Race", "Time trial"};
            made.cmbTrack = widget.operator()<engine::Dropdown>("Track");
            made.cmbTrack->options = {"Oval"};
            made.cmbDifficulty = widget.operator()<engine::Dropdown>("Difficulty");
            made.cmbDifficulty->options = {"0", "1", "2"};
            made.inumCpuCount = widget.operator()<engine::InputField>("CpuCount");
            made.chkSkipIntro = widget.operator()<engine::Toggle>("SkipIntro");
            made.inumCurvePush = widget.operator()<engine::InputField>("CurvePush");
            made.sldCurvePush = widget.operator()<engine::Slider>("CurvePushSlider");
            made.sldCurvePush->maxValue = 10;
        });
        // The panel's start has to run before the tests: it sets the shared instance and finds the
        // side panel, which is not assigned above.
        test.RunFor(0.1f);  // its start
    }

    // Declared first, so the engine exists before the constructor makes objects in it and outlives
    // the reference below.
    rig::TestEngine test{Register};
    engine::Ref<SandboxManager> panel;
};

TEST_F(Sandbox, OffersItsChoicesToTheRaceAndStartsOne) {
    ASSERT_EQ(SandboxManager::instance(), panel);
    EXPECT_EQ(panel->Difficulty(), 2);                  // until a developer chooses
    EXPECT_FALSE(panel->sldCurvePush->interactable());  // the kart's tuning waits for a race
    panel->RacerId("Mossa");
    EXPECT_EQ(panel->RacerId(), "Mossa");
    // An id that is not among the options leaves the choice as it was.
    panel->RacerId("nobody");
    EXPECT_EQ(panel->RacerId(), "Mossa");

    // With nothing typed the count is -1, which keeps "not chosen" apart from a race with 0
    // opponents.
    EXPECT_EQ(panel->NumOpponents(), -1);
    panel->inumCpuCount->SetText("3");
    EXPECT_EQ(panel->NumOpponents(), 3);
    EXPECT_FALSE(panel->SkipIntro());
    panel->chkSkipIntro->SetIsOn(true);
    EXPECT_TRUE(panel->SkipIntro());

    // Typing applies a value at once; clearing the field changes nothing.
    panel->inumCurvePush->SetText("2.5");
    EXPECT_EQ(panel->CurvePush(), 2.5f);
    panel->inumCurvePush->SetText("");
    EXPECT_EQ(panel->CurvePush(), 2.5f);

    // Keeps its own reference, as the same object is checked while hidden and when shown again.
    const engine::Ref<engine::SceneObject> side = panel->sidePanel;
    ASSERT_TRUE(side);
    panel->OnPressHide();
    EXPECT_FALSE(side->activeSelf());
    panel->OnPressHide();
    EXPECT_TRUE(side->activeSelf());

    // The first mode is a free race, any other a time trial.
    for (const auto [option, mode] : {std::pair{0, RaceMode::Free}, {1, RaceMode::Time}}) {
        panel->cmbMode->SetValue(option);
        panel->OnPressStart();
        // The race data outlives each press, so the second round also shows that a new start
        // replaces the mode of the one before.
        EXPECT_EQ(Global::Race().gameMode, mode) << option;
        EXPECT_EQ(Global::Race().track, "Oval");
    }
}

}  // namespace
}  // namespace Zipwick
