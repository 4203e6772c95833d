#include <gmock/gmock.h>

#include "module/games/AllGames.h"
#include "platform/core/Application.h"
#include "testing/checks/Visitor.h"

namespace checks {
namespace {

// A game may end itself (when its own title cannot be fetched, say), and the host's exit comes later. The child can
// hold a finger down on the clean scene meanwhile, and the app can draw it: the exit takes those back too.
TEST(Exit, AfterAGameHasEndedItselfLeavesWhatAnyExitLeaves) {
    Visitor visitor(orvant::AllGames(), 1);
    rig::Rig& rig = visitor.rig;
    const Footprint clean = TakeFootprint(rig);
    rig.Launch("bricks");
    engine::Application::Quit();
    rig.RunUntil([&] { return rig.module().IsIdle(); });

    rig.module().Touch(0, orvant::TouchAction::Down, 200, 200);
    rig.Step();
    rig.Pixels();
    rig.Exit();
    EXPECT_EQ(Differences(clean, TakeFootprint(rig)), "");
    rig.module().Touch(0, orvant::TouchAction::Up, 200, 200);
}

}  // namespace
}  // namespace checks
