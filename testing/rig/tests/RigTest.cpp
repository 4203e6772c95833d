/*
 * Plays a small counting game through the rig to test the rig itself: touches, saves, screenshots,
 * failure messages and screen timings. The game is built in code by CountingGame, and its one
 * component, Counter, keeps a number in the stored settings and shows it on a label. Tests reach
 * the objects by the names given there, so a name changed in the game must change in the tests as
 * well. The timing tests also read back the lines that ScreenTimings writes.
 */
#include "testing/rig/Rig.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/Text.h"
#include "testing/rig/ScreenTimings.h"
#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

namespace Counting {

using engine::StoredSettings;

/// Shows a stored number, and follows a dragging finger.
struct Counter final : engine::Component, engine::DragHandler {
    // The game's content refers to the field and the method by these strings, in With and in Call,
    // so they must agree with CountingGame.
    static void Describe(engine::Type<Counter>& type) {
        type.Field("label", &Counter::label).Method("Add", &Counter::Add);
    }

    // Adding nothing leaves the number alone but fills the label, which starts out empty. After a
    // relaunch this is what shows the saved count.
    void OnStart() override { Add(0); }
    // The object jumps to the finger itself rather than moving by the finger's steps, so a drag
    // that ends on the basket leaves it there.
    void OnDrag(const engine::PointerEvent& event) override { transform().SetPosition(event.position.WithZ()); }

    void Add(int amount) {
        // The label is filled from what the settings give back, not from the sum, so the text that
        // tests read has been through the store.
        StoredSettings::SetInt("count", StoredSettings::GetInt("count") + amount);
        label->text = std::to_string(StoredSettings::GetInt("count"));
    }

    engine::Ref<engine::Text> label;
};

void Register(engine::TypeRegistry& types) { types.Add<Counter>(); }

}  // namespace Counting

namespace {

using namespace content;
using testing::HasSubstr;
using testing::ThrowsMessage;

Game CountingGame() {
    Game game("counting");
    game.SplashScene(game.AddBundle("splash"), "Splash");
    game.bundle().Add("apple", Tile("🍎", kYellow).Text("1", {40, -40}, 32));
    Node& canvas = game.MainScene().Add(ui::Canvas());
    canvas.Add(ui::Background());
    canvas.Add(ui::Label("Count", "").At(0, 300));
    canvas.Add(ui::Box("Basket", 160, 160, kRed).At(400, -150));
    // "Count" here is the label object added above, which becomes Counter's `label`. The buttons
    // below call Add on this same object, by its name "Apple".
    canvas.Add(ui::Image("Apple", "apple", 128, 128).At(-400, 0).With("Counting.Counter", {{"label", "Count"}}));
    canvas.Add(
        ui::Menu("Menu", "Counting",
                 {ui::Button("One", "+1", Call("Apple", "Add", 1)), ui::Button("Ten", "+10", Call("Apple", "Add", 10)),
                  ui::Button("Help", "Help", Call("Cover", "SetActive", true))}));
    // Starts switched off, and the Help button switches it on. It then lies over the buttons,
    // which the test of covered touches relies on.
    canvas.Add(ui::Shade("Cover").Inactive());
    return game;
}

TEST(Rig, PlaysByTouchesAtAnyScreenSizeAndKeepsSaves) {
    // A rig of its own for each size must start without a count: if saves carried over, the second
    // size would read 22 instead of 11.
    for (const rig::RigOptions size : {rig::RigOptions{1280, 720}, {2400, 1080}, {640, 480}}) {
        rig::Rig rig(Counting::Register, size);
        rig.Launch(CountingGame());
        EXPECT_EQ(engine::Scenes::Active().name(), "Main");
        rig.Tap("One");
        // The button sits inside the menu, not directly under the canvas: a path may skip the
        // levels between.
        rig.Tap("Canvas/Ten");
        EXPECT_EQ(rig.TextOf("Count"), "11");
        // Looked at before the drag, while the apple does not yet lie on the basket and hide its
        // red.
        EXPECT_EQ(rig.PixelAt("Basket"), engine::Color32::From(kRed));
        rig.Screenshot("rig-" + std::to_string(size.width));
        rig.Drag("Apple", "Basket");
        EXPECT_LT(Distance(rig.PositionOf("Apple"), rig.PositionOf("Basket")), 1);

        rig.Relaunch();
        EXPECT_EQ(rig.TextOf("Count"), "11");
        rig.RestartApp();
        rig.Launch(CountingGame());
        EXPECT_EQ(rig.TextOf("Count"), "11");
    }
}

TEST(Rig, SaysWhyItCannotTouch) {
    rig::Rig rig(Counting::Register);
    rig.Launch(CountingGame());
    EXPECT_THAT([&] { rig.Tap("Cover"); }, ThrowsMessage<rig::Failure>(HasSubstr("not shown")));

    rig.Tap("Help");
    EXPECT_THAT([&] { rig.Tap("One"); }, ThrowsMessage<rig::Failure>(HasSubstr("covered by Canvas/Cover")));
    // A bare point is touched without asking what lies there. The cover takes the touch, so the
    // count stays 0.
    rig.Tap(rig.PositionOf("One"));
    EXPECT_EQ(rig.TextOf("Count"), "0");
}

TEST(Rig, SaysWhyALaunchStopped) {
    rig::Rig rig(Counting::Register);
    rig.log.AllowError("");
    // The fault is used up by the first request for the file, which lets the relaunch below
    // succeed.
    rig.server.Break("Config.json", rig::Fault::NotFound, 1);
    EXPECT_THAT([&] { rig.Launch(CountingGame()); }, ThrowsMessage<rig::Failure>(HasSubstr("404")));
    rig.Relaunch();
    EXPECT_TRUE(rig.IsShown("Menu"));
}

TEST(Rig, TimesAScreensPlayUntilTheGameExitsAndNotTheExitOrTheNextLaunch) {
    const std::string file = engine::Files::Join(testing::TempDir(), "timings.txt");
    // Timings are appended, so lines left from an earlier run would join the expected ones.
    engine::Files::Delete(file);
    setenv("ORVANT_TIMINGS", file.c_str(), 1);
    {
        rig::Rig rig(Counting::Register);
        // The rig needs the variable just while it is constructed. Taking it away now keeps later
        // rigs from timing into this file.
        unsetenv("ORVANT_TIMINGS");
        rig.Launch(CountingGame());
        rig.Screenshot("counted");
        rig.Step(5);
        // The relaunch ends the first screen at 5 frames. The 3 steps after it belong to no screen
        // and are dropped, as timing resumes at the next screenshot.
        rig.Relaunch();
        rig.Step(3);
        rig.Screenshot("again");
        rig.Step(2);
    }
    // Read after the rig's scope has closed, because the last screen's line is written when its
    // timings are destroyed.
    std::vector<std::string> screens;  // "SAMPLE SCREEN FRAMES"
    for (const std::string& text : engine::Strings::Split(engine::Files::ReadText(file), '\n')) {
        if (text.empty()) continue;
        const auto line = rig::ScreenTimings::Line::Parse(text);
        ASSERT_TRUE(line) << text;
        screens.push_back(fmt::format("{} {} {}", line->sample, line->screen, line->frames));
    }
    EXPECT_THAT(screens, testing::ElementsAre("counting counted 5", "counting again 2"));
}

TEST(Rig, ReadsBackEveryScreensTimingWhateverTheTestCalledTheScreen) {
    // The name holds spaces and even a size like the pixels' own, so it is told apart by its place
    // in the line alone. The times have three decimals, as many as Format writes, and so come back
    // equal.
    const rig::ScreenTimings::Line written{"ride", "ride-arrow-1080x2340-below the stick", "1080x2340", 58.279, 0.131,
                                           4};
    const auto read = rig::ScreenTimings::Line::Parse(written.Format());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sample, "ride");
    EXPECT_EQ(read->screen, "ride-arrow-1080x2340-below the stick");
    EXPECT_EQ(read->pixels, "1080x2340");
    EXPECT_DOUBLE_EQ(read->draw, 58.279);
    EXPECT_DOUBLE_EQ(read->frame, 0.131);
    EXPECT_EQ(read->frames, 4);

    // In turn: no words, one figure too few, a time that is no number, a count that leaves ".5"
    // unread, and pixels without an "x".
    for (const char* broken : {"", "ride ride-arrow 1080x2340 58.279 0.131", "ride ride-arrow 1080x2340 fast 0.131 4",
                               "ride ride-arrow 1080x2340 58.279 0.131 4.5", "ride ride-arrow large 58.279 0.131 4"})
        EXPECT_FALSE(rig::ScreenTimings::Line::Parse(broken)) << broken;
}

}  // namespace
