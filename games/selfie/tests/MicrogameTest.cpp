#include "games/selfie/tests/SelfieRig.h"

namespace Selfie {
namespace {

using Microgame = SelfieRig;

// Leaving through the exit button keeps the score reached so far; a lower score later leaves the best as it was; each
// game has an interface of its own.
TEST_F(Microgame, KeepsTheBestScoreAndStartsEachGameAfresh) {
    OpenSelfieMode();
    rig.Tap("WearMicrogame");
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("BestScore"), "0");
    EXPECT_FALSE(rig.IsShown("LastScorePanel"));

    rig.Tap("PlayMicrogame");
    EXPECT_FALSE(rig.IsShown("Shutter")) << "the selfie's buttons make way";
    rig.RunUntilShown("Timer");
    OpenMouth(2);
    rig.RunFor(1);  // A mouth held shut scores nothing.
    EXPECT_EQ(rig.TextOf("LiveScore"), "2");
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("LastScorePanel");
    EXPECT_EQ(rig.TextOf("LastScore"), "2");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");
    EXPECT_TRUE(rig.IsShown("Shutter"));

    rig.Tap("PlayMicrogame");
    rig.RunUntilShown("Timer");
    EXPECT_EQ(rig.TextOf("LiveScore"), "0") << "a fresh interface";
    OpenMouth(1);
    rig.Tap("ExitMicrogame");
    rig.RunUntilShown("PlayMicrogame");
    EXPECT_EQ(rig.TextOf("LastScore"), "1");
    EXPECT_EQ(rig.TextOf("BestScore"), "2");
}

}  // namespace
}  // namespace Selfie
