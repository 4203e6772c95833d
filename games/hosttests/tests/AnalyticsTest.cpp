#include <array>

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

    EXPECT_FALSE(rig.IsShown("Sent"));
    rig.Tap("Send");
    EXPECT_TRUE(rig.IsShown("FormSent")) << "nothing shows that it was sent";
    rig.RunUntilHidden("FormSent", 4);
    rig.Tap("Quit");
    EXPECT_TRUE(rig.IsShown("Sent")) << "nothing shows that a ready-made event was sent";
    EXPECT_THAT(rig.host.events, testing::ElementsAre("My_Game_Show_1_Tap", "Sky_Race_Pilot_Quit_v1.2"));
}

struct FormScreens : testing::TestWithParam<engine::Vec2> {};

/// "Sent!" answers every ready-made button alike: it stands in the row of none of them, or a tap on one would seem
/// to have sent another's event.
void ExpectSentInNoReadyMadeRow(rig::Rig& rig) {
    constexpr std::array kReadyMade{"Start", "Win", "Quit"};
    for (const char* pressed : kReadyMade) {
        rig.Tap(pressed);
        ASSERT_TRUE(rig.IsShown("Sent"));
        const engine::Rect sent = rig::InkedArea(rig.Find("Sent"));
        for (const char* button : kReadyMade) {
            const engine::Rect row = rig::InkedArea(rig.Find(button));
            EXPECT_FALSE(sent.y < row.yMax() && row.y < sent.yMax())
                << "after a tap on " << pressed << ", \"Sent!\" stands in the row of " << button << ", from " << sent.y
                << " to " << sent.yMax() << " pixels up beside " << row.y << " to " << row.yMax();
        }
        rig.RunUntilHidden("Sent", 4);
    }
}

/// A typed event's "Sent!" stands on the form's own card, by the button that sent it, and not under the ready-made
/// buttons, where it would seem to answer one of them.
void ExpectTypedSendAnsweredOnTheForm(rig::Rig& rig) {
    for (const auto& [field, text] : {std::pair{"GameTitle", "My Game"}, {"ShowName", "Show 1"}, {"GameEvent", "Go"}}) {
        rig.Tap(field);
        rig.Type(text);
    }
    rig.Tap(rig.ScreenPoint(0.02f, 0.02f));
    rig.Tap("Send");
    EXPECT_FALSE(rig.IsShown("Sent")) << "after the form's Send, \"Sent!\" shows under the ready-made buttons";
    ASSERT_TRUE(rig.IsShown("FormSent")) << "after the form's Send, no \"Sent!\" shows on the form";
    const engine::Rect card = rig::Sight::AreaOf(rig.Find("Form")).value_or(engine::Rect{});
    const engine::Rect sent = rig::InkedArea(rig.Find("FormSent"));
    EXPECT_TRUE(sent.x >= card.x && sent.y >= card.y && sent.xMax() <= card.xMax() && sent.yMax() <= card.yMax())
        << "the form's \"Sent!\" from " << sent.x << "," << sent.y << " to " << sent.xMax() << "," << sent.yMax()
        << " is not on its card, from " << card.x << "," << card.y << " to " << card.xMax() << "," << card.yMax();
    rig::ExpectWholeAndApart(rig, {"Send", "FormSent", "Summary"});
    rig.RunUntilHidden("FormSent", 4);
}

TEST_P(FormScreens, LieWholeAndApart) {
    rig::Rig rig(HostTests::Register, rig::ScreenOf(GetParam()));
    rig.Launch("analytics");
    rig.Screenshot(fmt::format("analytics-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"Form", "ReadyMade"});
    ExpectSentInNoReadyMadeRow(rig);
    ExpectTypedSendAnsweredOnTheForm(rig);
}

// A long event stays on its card, in lines that shrink to fit.
TEST_P(FormScreens, KeepALongPreviewOnTheCard) {
    rig::Rig rig(HostTests::Register, rig::ScreenOf(GetParam()));
    rig.Launch("analytics");
    for (const char* field : {"GameTitle", "ShowName", "GameEvent"}) {
        rig.Tap(field);
        rig.Type("A very long name that a tester might well type here");
    }
    rig.Tap(rig.ScreenPoint(0.02f, 0.02f));
    rig.Screenshot(fmt::format("analytics-long-{}x{}", GetParam().x, GetParam().y));
    const engine::Rect card = rig::Sight::AreaOf(rig.Find("Form")).value_or(engine::Rect{});
    const engine::Rect preview = rig::InkedArea(rig.Find("Summary"));
    EXPECT_TRUE(preview.x >= card.x && preview.y >= card.y && preview.xMax() <= card.xMax() + 0.5f &&
                preview.yMax() <= card.yMax() + 0.5f)
        << "the preview runs off its card";
}

// Held upright, the form and the ready-made buttons fill the screen rather than a small band across its middle.
struct UprightFormScreens : testing::TestWithParam<engine::Vec2> {};

TEST_P(UprightFormScreens, FillTheScreen) {
    rig::Rig rig(HostTests::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;  // The host app says how the phone is held.
    rig.Launch("analytics");
    // Nor, on the tallest phones, does a wide band of plain backdrop part the form from the buttons.
    constexpr float kWidestBand = 0.15f;  // of the height
    const float height = engine::Screen::Size().y;
    const engine::Rect form = rig::InkedArea(rig.Find("Form")), buttons = rig::InkedArea(rig.Find("ReadyMade"));
    const int band = rig::TallestPlainBand(rig, static_cast<int>(buttons.yMax()) + 1, static_cast<int>(form.y));
    EXPECT_LT(static_cast<float>(band), height * kWidestBand)
        << "a plain band " << band << " pixels tall stands between the form and its buttons, of " << height;
    rig.Tap("Quit");
    rig.Screenshot(fmt::format("analytics-upright-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectMenuFillsTheScreen(rig, {"Form"}, {"ReadyMade", "Sent"});
    rig.RunUntilHidden("Sent", 4);
    ExpectSentInNoReadyMadeRow(rig);
    ExpectTypedSendAnsweredOnTheForm(rig);
}

INSTANTIATE_TEST_SUITE_P(Upright, UprightFormScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, FormScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
