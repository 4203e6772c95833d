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

// Held upright, the form stands at the top and the ready-made buttons at the foot, grown to fill the width as they
// fill the height sideways, with "Sent!" beside the buttons.
constexpr float kUprightGrowth = 1.45f, kUprightMargin = 60;
constexpr float kFormHalfHeight = 310, kReadyMadeHalfHeight = 220, kSentBesideButtons = 430;

Json UprightPlace(engine::Vec2 anchor, engine::Vec2 position) {
    return {{"anchor", anchor}, {"position", position}, {"scale", kUprightGrowth}};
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
        .With("OSTRIN.AnalyticsTest.SendEvent", {{"SendEventButton", "Send"}, {"EventSummary", "."}})
        .With("UprightLayout", UprightPlace({0.5f, 1}, {0, -kUprightMargin - kFormHalfHeight * kUprightGrowth}));
    const float buttonsHeight = kUprightMargin + kReadyMadeHalfHeight * kUprightGrowth;
    // Sideways under the ready-made buttons, clear of the form.
    Tweens(canvas.Add(ui::Title("Sent", "Sent!", 48)
                          .At(360, -290)
                          .Inactive()
                          .With("CanvasGroup")
                          .With("UprightLayout", UprightPlace({0.5f, 0}, {kSentBesideButtons, buttonsHeight}))),
           TweenKind::Fade, 0, 0.5f, {{"delay", 1.5f}});
    canvas
        .Add(ui::Column("ReadyMade", {ReadyMade("Start", "Fruit Fair", "Episode 1", "Start", kBlue),
                                      ReadyMade("Win", "Fruit Fair", "Episode 1", "Level 2 won!", kTeal),
                                      ReadyMade("Quit", "Sky Race", "Pilot", "Quit (v1.2)", kPurple)}))
        .At(360, 0)
        .With("OSTRIN.AnalyticsTest.PreCreatedEvents")
        .With("UprightLayout", UprightPlace({0.5f, 0}, {0, buttonsHeight}));
}

}  // namespace samples
