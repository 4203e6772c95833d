// The back button, which writes an earlier state again by the selfie mode and steps the flows back.
#include <gtest/gtest.h>

#include "frameworks/selfievariables/BackButton.h"
#include "frameworks/selfievariables/Register.h"
#include "frameworks/selfievariables/TrackedFollowers.h"
#include "frameworks/variables/app/AppHooks.h"
#include "frameworks/variables/states/GameState.h"
#include "frameworks/variables/values/Variable.h"
#include "platform/render/Register.h"
#include "platform/ui/Button.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Variables {
namespace {

/// A meme flow that notes the state that it saw as it stepped back.
class NotedMemeFlow final : public engine::Component, public MemeFlow {
public:
    static void Describe(engine::Type<NotedMemeFlow>&) {}
    // Reads the variable at the moment of the call, which shows whether the state was written
    // before the flow stepped back.
    void Back() override { stateAtBack = state->Value(); }

    engine::Ref<GameStateVariable> state;
    engine::Ref<GameState> stateAtBack;
};

// A selfie flow that only hands out two buttons, so that a test can see which of them a press
// shows or hides.
class TwoButtonFlow final : public engine::Component, public SelfieFlow {
public:
    static void Describe(engine::Type<TwoButtonFlow>&) {}
    engine::Ref<engine::SceneObject> NextButton() const override { return next; }
    engine::Ref<engine::SceneObject> ConfirmButton() const override { return confirm; }

    engine::Ref<engine::SceneObject> next, confirm;
};

// At namespace scope because the hook's lambda captures nothing. Press sets it before each click.
int selfieMode = 0;

struct BackButton : testing::Test {
    BackButton() {
        UseAppHooks({.selfieMode = [] { return selfieMode; }});
        button.AddComponent<engine::Button>();
        meme = button.AddComponent<NotedMemeFlow>([&](auto& c) { c.state = screen; });
        flow = button.AddComponent<TwoButtonFlow>([&](auto& c) {
            c.next = next;
            c.confirm = confirm;
        });
        // Added after the flows, since it is given references to both of them.
        button.AddComponent<SetGameStateOnBack>([&](auto& c) {
            c.m_stateMeme = GameStateReference(engine::Ref<GameState>(memeStep));
            c.m_stateSelfie = GameStateReference(engine::Ref<GameState>(selfieStep));
            c.m_target.m_variable = screen;
            c.m_memeManager = meme;
            c.m_selfieManager = flow;
        });
        // Next shown and Confirm hidden is the reverse of what the reset leaves, so a reset can be
        // told from no change.
        confirm.SetActive(false);
    }
    // The hooks outlast the fixture, so they are emptied for the tests that follow.
    ~BackButton() override { UseAppHooks({}); }

    void Press(int mode) {
        selfieMode = mode;
        // Cleared before the click, so that a state left by an earlier press cannot pass for a new
        // write.
        screen.SetValue(nullptr);
        button.RequireComponent<engine::Button>().Click();
    }

    // Declared first, because the initialisers below make assets and objects that need a running
    // engine.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, RegisterSelfieCopy}};
    GameStateVariable& screen = engine::MakeAsset<GameStateVariable>();
    GameState& memeStep = engine::MakeAsset<GameState>();
    GameState& selfieStep = engine::MakeAsset<GameState>();
    engine::SceneObject& next = engine::SceneObject::Create("Next");
    engine::SceneObject& confirm = engine::SceneObject::Create("Confirm");
    engine::SceneObject& button = engine::SceneObject::Create("Back");
    engine::Ref<NotedMemeFlow> meme;
    engine::Ref<TwoButtonFlow> flow;
};

TEST_F(BackButton, InTheMemeAndSceneModesTheStateIsWrittenBeforeTheMemeFlowStepsBack) {
    for (int mode : {2, 3}) {
        // Mode 3 expects the same state as mode 2, so the note must be wiped between them.
        meme->stateAtBack = nullptr;
        Press(mode);
        EXPECT_EQ(screen.Value(), &memeStep) << "mode " << mode;
        EXPECT_EQ(meme->stateAtBack, &memeStep) << "mode " << mode;
        EXPECT_FALSE(confirm.activeSelf()) << "the selfie flow is left alone";
    }
}

TEST_F(BackButton, InTheSelfieModeTheSelfieFlowsButtonsAreResetAndInTheFaceModeLeftAlone) {
    // Mode 0 has to come first: it is checked against the opening layout, which mode 1 then turns
    // round.
    Press(0);
    EXPECT_EQ(screen.Value(), &selfieStep);
    EXPECT_FALSE(confirm.activeSelf());
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(meme->stateAtBack) << "the meme flow does not step back";

    Press(1);
    EXPECT_EQ(screen.Value(), &selfieStep);
    EXPECT_TRUE(confirm.activeSelf());
    EXPECT_FALSE(next.activeSelf());
}

TEST_F(BackButton, ALinkThatIsNotSetIsPassedOver) {
    // Mode 2 would step the meme flow back and mode 1 would reset the selfie flow, so the two
    // presses meet both empty links. The state must be written all the same.
    button.RequireComponent<SetGameStateOnBack>().m_memeManager = nullptr;
    button.RequireComponent<SetGameStateOnBack>().m_selfieManager = nullptr;
    Press(2);
    EXPECT_EQ(screen.Value(), &memeStep);
    Press(1);
    EXPECT_EQ(screen.Value(), &selfieStep);
}

TEST(CounterRotate, TurnsAgainstTheTrackedObjectsTilt) {
    rig::TestEngine test{{engine::RegisterRender, RegisterSelfieCopy}};
    engine::SceneObject& tracked = engine::SceneObject::Create("Tracked Object");
    tracked.transform().SetLocalEulerAngles({0, 0, 200});
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    hat.AddComponent<CounterRotate>();
    test.Step();
    // The tilt of 200 degrees is expected to give 20, which is half a turn less. The plain
    // negative, -200, would read as 160.
    EXPECT_NEAR(hat.transform().localEulerAngles().z, 20, 1e-3f);
}

}  // namespace
}  // namespace Variables
