#include "tools/content/Game.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

/// Shows "Sent!" afresh at each send, typed or ready-made.
Node ShowsSent(Node button) {
    return button.On("Button", "onClick", Call("Sent", "active", true))
        .On("Button", "onClick", Call("Sent:TweenAnimation", "Restart"));
}

Node ReadyMade(std::string name, const char* title, const char* show, const char* event, engine::Color color) {
    Node button = ShowsSent(ui::Button(std::move(name), "", {}, color).Size(300, 130));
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
                       ui::InputField("GameEvent", "Event"), ui::Paragraph("Summary", "Fill in all three", 420, 80, 28),
                       ShowsSent(ui::Button("Send", "Send"))}))
        .At(-230, 0)
        .With("OSTRIN.AnalyticsTest.EventSummary", {{"GameTitleField", "GameTitle"},
                                                    {"ShowNameField", "ShowName"},
                                                    {"GameEventField", "GameEvent"},
                                                    {"EventSummaryText", "Summary"}})
        .With("OSTRIN.AnalyticsTest.SendEvent", {{"SendEventButton", "Send"}, {"EventSummary", "."}});
    // Under the ready-made buttons, clear of the form.
    Tweens(canvas.Add(ui::Title("Sent", "Sent!", 48).At(360, -290).Inactive().With("CanvasGroup")), TweenKind::Fade, 0,
           0.5f, {{"delay", 1.5f}});
    canvas
        .Add(ui::Column("ReadyMade", {ReadyMade("Start", "Fruit Fair", "Episode 1", "Start", kBlue),
                                      ReadyMade("Win", "Fruit Fair", "Episode 1", "Level 2 won!", kTeal),
                                      ReadyMade("Quit", "Sky Race", "Pilot", "Quit (v1.2)", kPurple)}))
        .At(360, 0)
        .With("OSTRIN.AnalyticsTest.PreCreatedEvents");
}

}  // namespace samples
