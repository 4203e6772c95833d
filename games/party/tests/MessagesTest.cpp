#include <gtest/gtest.h>

#include <functional>

#include "games/party/Register.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAwards.h"
#include "games/party/gui/GuiRandomGame.h"
#include "games/party/tests/ScreenRig.h"
#include "testing/rig/Rig.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;
using Pavo::SScreen;

void StepUntilStopped(rig::Rig& rig, const SScreen& screen) {
    for (int frame = 0; frame < 60 * 5 && !screen.IsStopped(); ++frame) rig.Step();
}

// Each message stands its own time in its main frame, then leaves, and hands back once it is gone from its opener; an
// exit of any other cause leaves it where it is, and calls nobody. The opener is the rush's roulette, which waits for
// its round's message before it comes in.
TEST(PartyMessages, GoByThemselvesOnceTheirTimeIsOutAndOnlyThenHandBack) {
    rig::Rig rig(QEL::Register);
    StartRush(rig);
    for (int frame = 0; frame < 60 * 60 && ScreenName() != GuiManager::SC_RANDOM_GAME; ++frame) rig.Step();
    ASSERT_EQ(ScreenName(), GuiManager::SC_RANDOM_GAME);
    const engine::Ref<SScreen> roulette = Screen();
    const engine::Ref<TimedMessage> round = roulette->popup().As<GuiPopupCountMinigame>();
    ASSERT_TRUE(round) << "the rush's roulette opened without its round";
    int handedBack = 0;
    round->OnCallback = [&] { ++handedBack; };
    StepUntilStopped(rig, *round);
    round->OnResumeScreen();
    rig.RunFor(1);
    EXPECT_EQ(handedBack, 0) << "the round called back on an exit that was not its close";
    ASSERT_TRUE(round) << "the round left on an exit that was not its close";
    EXPECT_EQ(round->state(), SScreen::ST_END);
    EXPECT_EQ(roulette->popup(), round);
    ASSERT_FALSE(roulette->IsStopped());

    const struct {
        const char* name;
        std::function<engine::Owned<SScreen>()> make;
        int frames;  ///< In the main frame, at 60 a second.
    } cases[] = {{"awards time", [] { return Pavo::MakeScreen<GuiPopupAwardsTime>(); }, 120},
                 {"rush round", [] { return Pavo::MakeScreen<GuiPopupCountMinigame>(); }, 180}};
    for (const auto& [name, make, frames] : cases) {
        bool goneFirst = false;
        const engine::Ref<TimedMessage> message = roulette->AddPopup(make()).As<TimedMessage>();
        ASSERT_TRUE(message) << name;
        message->OnCallback = [&] {
            ++handedBack;
            goneFirst = !roulette->popup();
        };
        StepUntilStopped(rig, *message);
        ASSERT_TRUE(message->IsStopped()) << name;
        int stood = 0;
        for (; stood < 60 * 10 && message->IsStopped(); ++stood) rig.Step();
        // The step in which it stops counts already, and a step's rounding may carry the time into one more frame.
        EXPECT_GE(stood, frames - 1) << name;
        EXPECT_LE(stood, frames + 1) << name;
        for (int frame = 0; frame < 60 * 5 && handedBack == 0; ++frame) rig.Step();
        EXPECT_EQ(handedBack, 1) << name;
        EXPECT_TRUE(goneFirst) << name << " called back before it had left";
        rig.RunFor(1);
        EXPECT_EQ(handedBack, 1) << name;
        handedBack = 0;
    }
}

}  // namespace
}  // namespace QEL::Gui
