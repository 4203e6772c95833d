#include "tools/content/Game.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

Node ReadyMade(std::string name, const char* title, const char* show, const char* event, engine::Color color) {
    Node button = ui::Button(std::move(name), "", {}, color).Size(300, 130);
    button.Child("Label").Set("Text", {{"fontSize", 26}});
    return button.With("OSTRIN.AnalyticsTest.EventData",
                       {{"GameTitle", title}, {"ShowName", show}, {"GameEvent", event}});
}

}  // namespace

void Analytics(Game& game) {
    game.Listed("An analytics test app");
    Node& canvas = game.MainScene().Add(ui::Canvas());
    canvas.Add(ui::Background());
    canvas
        .Add(ui::Menu("Form", "Analytics",
                      {ui::InputField("GameTitle", "Game title"), ui::InputField("ShowName", "Show name"),
                       ui::InputField("GameEvent", "Event"), ui::Label("Summary", "Fill in all three", 28),
                       ui::Button("Send", "Send")}))
        .At(-230, 0)
        .With("OSTRIN.AnalyticsTest.EventSummary", {{"GameTitleField", "GameTitle"},
                                                    {"ShowNameField", "ShowName"},
                                                    {"GameEventField", "GameEvent"},
                                                    {"EventSummaryText", "Summary"}})
        .With("OSTRIN.AnalyticsTest.SendEvent", {{"SendEventButton", "Send"}, {"EventSummary", "."}});
    canvas
        .Add(ui::Column("ReadyMade", {ReadyMade("Start", "Fruit Fair", "Episode 1", "Start", kBlue),
                                      ReadyMade("Win", "Fruit Fair", "Episode 1", "Level 2 won!", kTeal),
                                      ReadyMade("Quit", "Sky Race", "Pilot", "Quit (v1.2)", kPurple)}))
        .At(360, 0)
        .With("OSTRIN.AnalyticsTest.PreCreatedEvents");
}

}  // namespace samples
