/*
 * Runs the pause, countdown and confirmation popups on a real window manager inside the test
 * engine, calling their button handlers directly instead of tapping. The fixture loads the name
 * tables, gives the manager switched-off patterns to open windows from, adds a gameplay manager
 * and steps once before a test begins. One test follows a pause through resume and countdown until
 * time runs again; the other follows a confirmation from its request to its delayed answer.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/ui/Popups.h"
#include "platform/core/Time.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

template <class Window>
engine::SceneObject& Pattern(const char* name) {
    engine::SceneObject& pattern = engine::SceneObject::Create(name);
    pattern.SetActive(false);
    pattern.AddComponent<Window>().m_Layer.m_Group = VYK::Layer::Group::Popup;
    return pattern;
}

struct Popups : testing::Test, rig::TestEngine {
    Popups() : rig::TestEngine({Register}) {
        LoadNameTables();
        VYK::WindowReferences& references = engine::MakeAsset<VYK::WindowReferences>();
        references.m_DirectReferences = {Pattern<PausePopup>("PausePopup"), Pattern<CountdownPopup>("CountdownPopup"),
                                         Pattern<ConfirmationPopup>("ConfirmationPopup"),
                                         Pattern<VYK::BaseWindow>("LevelSelector"),
                                         Pattern<VYK::BaseWindow>("IntroWindow")};
        // The patterns are handed over in the callback, while the component is being made, so the
        // manager has them by the time AddComponent returns.
        engine::SceneObject::Create("Windows").AddComponent<VYK::WindowManager>(
            [&](VYK::WindowManager& made) { made.m_WindowReferences = references; });
        gameplay = engine::SceneObject::Create("Gameplay").AddComponent<GameplayManager>();
        Step();
    }

    engine::Ref<GameplayManager> gameplay;
};

TEST_F(Popups, ResumeCountsDownFourRealSecondsWhileTheGameStaysFrozen) {
    const engine::Ref<PausePopup> pause = WindowEnum::PausePopup.Open<PausePopup>();
    Step(3);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(gameplay->InPause());
    pause->OnClick_Resume();
    pause->OnClickQuit();  // Ignored: the resume came first.
    Step(3);
    ASSERT_TRUE(WindowEnum::CountdownPopup.IsOpen());
    // Shows that the late quit was dropped, since quitting from the pause is the way to the map.
    EXPECT_FALSE(WindowEnum::LevelSelector.IsOpen());
    EXPECT_TRUE(WindowEnum::CountdownPopup.Get()->OnBackButton());
    // The countdown is still open after 3.8 s and gone 0.4 s later, which puts its end at about
    // four seconds. Time's scale is 0 throughout, so it must count on the real clock.
    RunFor(3.8f);
    EXPECT_TRUE(WindowEnum::CountdownPopup.IsOpen());
    EXPECT_EQ(engine::Time::Scale(), 0);
    RunFor(0.4f);
    EXPECT_FALSE(WindowEnum::CountdownPopup.IsOpen());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(gameplay->InPause());
}

TEST_F(Popups, AConfirmationIsOneRequestAtATimeAndItsAnswerComesOnceItHasGone) {
    std::string answer;
    const auto fill = [&](ConfirmationPopup& popup) {
        popup.SetInfoPopup("Leave?", "The level will end");
        popup.m_CallbackAccept = [&] { answer = "yes"; };
        popup.m_CallbackCancel = [&] { answer = "no"; };
    };
    EXPECT_TRUE(ConfirmationPopup::LoadPopup(fill));
    // Refused although no frame has passed since the first request: a pending popup already holds
    // the place.
    EXPECT_FALSE(ConfirmationPopup::LoadPopup(fill));
    Step(3);
    WindowEnum::ConfirmationPopup.Get<ConfirmationPopup>()->OnClick_Accept();
    // Accepting does not run the callback at once; the answer arrives during the steps that
    // follow, when the popup has gone.
    EXPECT_EQ(answer, "");
    Step(3);
    EXPECT_EQ(answer, "yes");
    EXPECT_TRUE(ConfirmationPopup::LoadPopup(fill));
}

}  // namespace
}  // namespace Kestro
