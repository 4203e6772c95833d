#include "tools/content/Game.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

/// Shows the given "Sent!" afresh at each press of the button.
Node ShowsSent(Node button, const std::string& sent = "Sent") {
    return button.On("Button", "onClick", Call(sent, "active", true))
        .On("Button", "onClick", Call(sent + ":TweenAnimation", "Restart"));
}

/// A "Sent!" that shows, then fades.
Node SentNote(std::string name, float size) {
    Node note = ui::Title(std::move(name), "Sent!", size).Inactive().With("CanvasGroup");
    Tweens(note, TweenKind::Fade, 0, 0.5f, {{"delay", 1.5f}});
    return note;
}

// The typed event's "Sent!" stands on the form's card, in the room beside its Send button, out of the card's column:
// under the ready-made buttons it would seem to answer one of them.
constexpr float kFormSentSize = 34, kCardPadding = 64, kButtonWidth = 300, kButtonHeight = 84, kCardFoot = 32;
constexpr float kSummaryWidth = 420;  // the widest of the card's items
/// From the card's right edge to the middle of the room between it and the Send button.
constexpr float kBesideSend = (kSummaryWidth + 2 * kCardPadding - kButtonWidth) / 4;

// Held upright, the form stands at the top and the ready-made buttons one above the other under it, grown to fill the
// width as they fill the height sideways, and the room that the screen's length leaves is shared evenly above, between
// and below the buttons, so that no wide band of plain backdrop parts the form from them on a long phone. "Sent!"
// stands under the buttons, as it does sideways, in the row of none of them: it answers each alike.
constexpr float kUprightGrowth = 1.45f, kUprightMargin = 60;
constexpr float kFormHalfHeight = 310, kReadyMadeWidth = 300, kReadyMadeHeight = 130, kReadyMadeApart = 150;
constexpr int kReadyMadeCount = 3;
constexpr float kUprightForm = 2 * kFormHalfHeight * kUprightGrowth;
constexpr float kUprightButton = kReadyMadeHeight * kUprightGrowth;
/// Upright, the buttons' holder spans from the foot of the lowest button to the top of the highest. With a gap a
/// quarter of what the margins, the form and the buttons leave of the height, that is the middle half of the height,
/// less half the margins and the form, with half the buttons, below the form's half.
constexpr float kUprightSpan = -kUprightMargin - kUprightForm / 2 + kUprightButton * kReadyMadeCount / 2;
/// The holder's foot stands this far above a quarter of the height; under it lies the last of the four gaps.
constexpr float kUprightButtonsFoot = -kUprightForm / 2 - kUprightSpan / 2;
/// "Sent!" grows less than the buttons upright: the most that keeps it clear of them in a tablet's narrower gap.
constexpr float kUprightSentGrowth = 1.2f;

Json UprightPlace(engine::Vec2 anchor, engine::Vec2 position, float scale) {
    return {{"anchor", anchor}, {"position", position}, {"scale", scale}};
}

Json UprightReadyMade() {
    return {{"anchor", engine::Vec2{0.5f, 0.25f}},
            {"anchorMax", engine::Vec2{0.5f, 0.75f}},
            {"position", engine::Vec2{0, -kUprightForm / 2}},
            {"size", engine::Vec2{kReadyMadeWidth * kUprightGrowth, kUprightSpan}}};
}

Node ReadyMade(std::string name, const char* title, const char* show, const char* event, engine::Color color,
               int fromTheTop) {
    Node button = ShowsSent(ui::Button(std::move(name), "", {}, color).Size(kReadyMadeWidth, kReadyMadeHeight));
    button.Child("Label").Set("Text", {{"fontSize", 26}});
    const float middle = static_cast<float>(kReadyMadeCount - 1) / 2 - static_cast<float>(fromTheTop);
    // Upright, the lowest stands on the holder's foot, the middle one in its middle, the highest under its top.
    const float upright = middle / (kReadyMadeCount - 1) * 2;
    return button.At(0, middle * kReadyMadeApart)
        .With("OSTRIN.AnalyticsTest.EventData", {{"GameTitle", title}, {"ShowName", show}, {"GameEvent", event}})
        .With("UprightLayout",
              UprightPlace({0.5f, (1 + upright) / 2}, {0, -upright * kUprightButton / 2}, kUprightGrowth));
}

}  // namespace

void Analytics(Game& game) {
    game.Listed("An analytics test app");
    Node& canvas = game.MainScene().Add(ui::Canvas());
    canvas.Add(ui::Background());
    canvas
        .Add(ui::Menu(
            "Form", "Analytics",
            {ui::InputField("GameTitle", "Game title"), ui::InputField("ShowName", "Show name"),
             ui::InputField("GameEvent", "Event"), ui::Paragraph("Summary", "Fill in all three", kSummaryWidth, 80, 28),
             ShowsSent(ui::Button("Send", "Send"), "FormSent"),
             SentNote("FormSent", kFormSentSize)
                 .Anchor(1, 0)
                 .At(-kBesideSend, kCardFoot + kButtonHeight / 2)
                 .With("LayoutElement", {{"ignoreLayout", true}})}))
        .At(-230, 0)
        .With("OSTRIN.AnalyticsTest.EventSummary", {{"GameTitleField", "GameTitle"},
                                                    {"ShowNameField", "ShowName"},
                                                    {"GameEventField", "GameEvent"},
                                                    {"EventSummaryText", "Summary"}})
        .With("OSTRIN.AnalyticsTest.SendEvent", {{"SendEventButton", "Send"}, {"EventSummary", "."}})
        .With("UprightLayout", UprightPlace({0.5f, 1}, {0, -kUprightMargin - kUprightForm / 2}, kUprightGrowth));
    // A ready-made event's "Sent!": under the ready-made buttons, clear of the form; upright in the middle of the gap
    // under them.
    canvas.Add(
        SentNote("Sent", 48)
            .At(360, -290)
            .With("UprightLayout", UprightPlace({0.5f, 0.125f}, {0, kUprightButtonsFoot / 2}, kUprightSentGrowth)));
    canvas
        .Add(Node("ReadyMade")
                 .Size(kReadyMadeWidth, kReadyMadeApart * (kReadyMadeCount - 1) + kReadyMadeHeight)
                 .Holding({ReadyMade("Start", "Fruit Fair", "Episode 1", "Start", kBlue, 0),
                           ReadyMade("Win", "Fruit Fair", "Episode 1", "Level 2 won!", kTeal, 1),
                           ReadyMade("Quit", "Sky Race", "Pilot", "Quit (v1.2)", kPurple, 2)}))
        .At(360, 0)
        .With("OSTRIN.AnalyticsTest.PreCreatedEvents")
        .With("UprightLayout", UprightReadyMade());
}

}  // namespace samples
