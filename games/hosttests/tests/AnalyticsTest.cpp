#include <gmock/gmock.h>

#include "games/hosttests/Register.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace {

TEST(Analytics, SendsTypedAndReadyMadeEvents) {
    rig::Rig rig(HostTests::Register);
    rig.Launch("analytics");
    const auto fill = [&](const char* field, const char* text) {
        rig.Tap(rig.PositionOf("Send"));  // Does nothing until all three are there.
        rig.Tap(field);
        rig.Type(text);
        rig.Tap(rig.ScreenPoint(0.02f, 0.02f));
    };
    fill("GameTitle", "My Game");
    fill("ShowName", "Show 1");
    fill("GameEvent", "Tap!");
    EXPECT_EQ(rig.TextOf("Summary"), "my_game_show_1_tap");
    rig.Screenshot("analytics");

    rig.Tap("Send");
    rig.Tap("Quit");
    EXPECT_THAT(rig.host.events, testing::ElementsAre("My_Game_Show_1_Tap", "Sky_Race_Pilot_Quit_v1.2"));
}

struct FormScreens : testing::TestWithParam<engine::Vec2> {};

TEST_P(FormScreens, LieWholeAndApart) {
    rig::Rig rig(HostTests::Register, rig::ScreenOf(GetParam()));
    rig.Launch("analytics");
    rig.Screenshot(fmt::format("analytics-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Form", "ReadyMade"});
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, FormScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
