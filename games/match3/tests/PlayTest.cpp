#include <gmock/gmock.h>

#include "games/match3/Register.h"
#include "testing/rig/Rig.h"

namespace {

TEST(Match3, PlaysFromTheTitleToTheResult) {
    rig::Rig rig(Match3::Register);
    rig.Launch("match3");
    rig.Tap("Play");
    rig.RunUntilShown("Result");
    rig.Screenshot("match3-result");
    EXPECT_THAT(rig.host.events, testing::ElementsAre("Match3_Played"));
    rig.Exit();
}

}  // namespace
