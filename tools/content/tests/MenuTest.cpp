/*
 * Builds a menu scene with the content tools, loads its JSON into a test engine and works it by
 * touch, at three screen sizes. OrchardMenu makes the scene. Orchard::Game is the component its
 * buttons call, and it notes each call it receives. The test reads the laid-out rectangles first,
 * then taps the buttons and compares the noted calls.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/Input.h"
#include "platform/render/Register.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Register.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Samples.h"
#include "tools/content/Widgets.h"

namespace Orchard {

struct Game final : engine::Component {
    // The menu's Call entries reach these methods by the strings given here, so a name changed on
    // one side must change on the other.
    static void Describe(engine::Type<Game>& type) {
        type.Method("Play", &Game::Play).Method("ShowLevels", &Game::ShowLevels).Method("Quit", &Game::Quit);
    }

    void Play() { calls.push_back("Play"); }
    void ShowLevels() { calls.push_back("ShowLevels"); }
    void Quit() { calls.push_back("Quit"); }

    // Kept in order of arrival, so a missing, repeated or misplaced call shows up in the
    // comparison.
    std::vector<std::string> calls;
};

void RegisterGame(engine::TypeRegistry& types) { types.Add<Game>(); }

}  // namespace Orchard

// The first screen of docs/adding-a-game.md, as it stands there.
void OrchardMenu(samples::Game& game) {
    using namespace samples;

    Scene& scene = game.MainScene();
    scene.Add("Game").With("Orchard.Game");
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(ui::Menu("Menu", "Orchard",
                        {ui::Button("Play", "Play", Call("Game", "Play")),
                         ui::Button("Levels", "Levels", Call("Game", "ShowLevels"), kBlue),
                         ui::Button("Quit", "Quit", Call("Game", "Quit"), kOrange)}));
}

namespace content {
namespace {

using engine::InputEvent;
using engine::Rect;
using testing::ElementsAre;
namespace Locate = engine::Locate;

// Shared edges count as inside: an item as wide as the menu still passes.
bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

TEST(Menu, ItsTitleAndThreeButtonsStandInOrderAndEachCallsItsTarget) {
    const struct {
        int width, height;
    } screens[] = {{1280, 720}, {2400, 1080}, {720, 1280}};
    for (const auto [width, height] : screens) {
        const std::string screen = fmt::format("{}x{}", width, height);
        // A new engine for each size starts with an empty list of calls, so no pass sees the taps
        // of the one before.
        rig::TestEngine test({engine::RegisterRender, engine::RegisterUi, Orchard::RegisterGame},
                             {.screenWidth = width, .screenHeight = height});
        Game game("orchard");
        OrchardMenu(game);
        test.Load(game.MainScene().ToJson());
        test.Step();
        EXPECT_EQ(test.Find<engine::Text>("Menu/Title").text, "Orchard");

        const Rect menu = Locate::ScreenRect(test.Find("Menu")).value();
        std::optional<Rect> above;
        for (const char* item : {"Menu/Title", "Menu/Play", "Menu/Levels", "Menu/Quit"}) {
            const Rect place = Locate::ScreenRect(test.Find(item)).value();
            EXPECT_TRUE(Holds(menu, place)) << item << " at " << screen;
            // Screen y grows upwards, so the lower item's top edge must lie strictly under the
            // upper item's bottom edge. Items that merely touch fail.
            if (above) EXPECT_LT(place.yMax(), above->y) << item << " at " << screen;
            above = place;
        }
        for (const char* button : {"Menu/Play", "Menu/Levels", "Menu/Quit"}) {
            const engine::Vec2 at = Locate::TouchPoint(test.Find(button)).value();
            // The finger goes down in one step and up in the next, so the engine sees a whole tap
            // spread over two frames.
            for (const auto kind : {InputEvent::Kind::FingerDown, InputEvent::Kind::FingerUp}) {
                engine::Input::Post({.kind = kind, .x = at.x, .y = at.y});
                test.Step();
            }
        }
        EXPECT_THAT(test.Find<Orchard::Game>("Game").calls, ElementsAre("Play", "ShowLevels", "Quit")) << screen;
    }
}

}  // namespace
}  // namespace content
