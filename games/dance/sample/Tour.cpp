#include "games/dance/sample/Show.h"
#include "tools/content/Widgets.h"

namespace samples::dance {
namespace {

constexpr int kTop = 0, kRight = 3;

constexpr struct {
    const char* text;
    const char* event = "";
    const char* about = nullptr;
    int pointer = kTop;
    const char* from = nullptr;
} kSteps[] = {
    {"Let's make up a dance!"},
    {"Tap a move.", "DanceSelected", "Shelf", kRight},
    {"Drag a move into the track.", "SequenceUpdated", "Track", kTop, "Shelf"},
    {"Roll the dice for a surprise.", "AutoPopulate", "Dice"},
    {"Drag one move onto another.", "BlockMoved", "Track"},
    {"Now press play!", "PlayTrack", "Transport"},
    {"Look at them go!", "LoopCompleted"},
    {"Swipe to visit another stage.", "Swiped"},
};

Json Steps(Bundle& bundle) {
    bundle.Add("praise", Melody({7, 12})).Add("reminder", Voice("Have a go"));
    List steps;
    for (const auto& step : kSteps) {
        const std::string voice = fmt::format("help{}", steps.size());
        bundle.Add(voice, Voice(step.text, 1.5f));
        Json& fields = steps.emplace_back(Json{{"helpDialogue", step.text},
                                               {"helpAudio", voice},
                                               {"EventCompleteName", step.event},
                                               {"pointerPosition", step.pointer},
                                               {"tooltipHoldingRect", "BubblePlace"},
                                               {"CompleteAudioOptions", Json::Array({"praise"})},
                                               {"InactivePrompt", Json::Array({"reminder"})}});
        if (step.about) fields.Set("spotlightPosition", step.about);
        if (step.from) fields.Set("secondarySpotlight", step.from);
    }
    // Help may be asked for while the track plays.
    steps.front().Set("OnStepEvent", List{Call("Game", "OnPaused"), Call("Game", "isPaused")});
    return steps;
}

}  // namespace

void AddTour(Bundle& bundle, Scene& scene) {
    scene.NameLayer(8, "OnBoarding");
    Node& tour = scene.Add(ui::Canvas("Tour", ui::kLandscape, 2)).Layer("OnBoarding").Inactive();
    tour.Add(ui::Shade("Shade", kShade.WithAlpha(0.35f)));
    // Sideways the card hangs a share of the height below the top edge; held upright, from the edge itself, as a share
    // of a tablet's shorter upright canvas would leave it almost touching the edge.
    constexpr engine::Vec2 kCardPlace{0.5f, 0.97f}, kUprightCardPlace{0.5f, 1};
    tour.Add(Node("BubblePlace").Size(0, 0).Anchor(kCardPlace.x, kCardPlace.y).Pivot(0.5f, 1))
        .With("UprightLayout", {{"anchor", kUprightCardPlace}});

    Node& front = tour.Add(ui::Group("Front"))
                      .With("Canvas", {{"overrideSorting", true}, {"sortingOrder", 4}})
                      .With("GraphicRaycaster");
    // The card holds its button, and keeps its height on the steps that have none, so that over the stage's sign,
    // where a tablet's view reaches it, no edge of the sign shows round the button or under the card. Its words stand
    // in the middle of whatever it holds.
    constexpr int kMiddleCentre = 4;
    constexpr float kCardHeight = 220;
    Node& bubble = front.Add(ui::Panel("Bubble", 680, kCardHeight))
                       .With("VerticalLayoutGroup", {{"spacing", 8}, {"childAlignment", kMiddleCentre}});
    // Held upright, the canvas is only as wide as the screen: the card takes more of its width there, for its words to
    // read larger on one line. It keeps its height, which a tablet's shorter upright canvas leaves little room for
    // between the top edge and the stage's sign, and keeps off that edge as the shelf keeps off the side.
    constexpr engine::Vec2 kUprightCardSize{860, kCardHeight}, kUprightWordsSize{800, 100};
    constexpr float kUprightWordsHeight = 50, kUprightRoomAbove = 36;
    bubble.Add(ui::Paragraph("HelpText", "", 620, 100, 42))
        .With("UprightLayout", {{"size", kUprightWordsSize}})
        .With("UprightFields", {{"target", ".:Text"},
                                {"values", {{"fontSize", kUprightWordsHeight}, {"maxSize", kUprightWordsHeight}}}});
    // A finger across on every screen: a tablet's and an upright screen's canvas stand it smaller than a phone's.
    constexpr engine::Vec2 kOkSize{220, 110};
    bubble.Add(ui::Button("Skip", "OK!", Call("Tour", "NextStep"))).Size(kOkSize.x, kOkSize.y);
    bubble.With(
        "UprightLayout",
        {{"anchor", kUprightCardPlace}, {"position", engine::Vec2{0, -kUprightRoomAbove}}, {"size", kUprightCardSize}});
    bubble.With(Nivra("UI.HelpDialogue"), {{"SkipButton", "Skip"}, {"dialogueRect", "."}, {"helpText", "HelpText"}});

    bundle.Add("hand", Emoji("👇"));
    front.Add(Node("Pointer").Size(170, 170))
        .Holding({ui::Icon("Hand", "hand", 110)})
        .With("ParentConstraint", {{"followsRotation", false}})
        .With(Nivra("UI.Pointer"), {{"rt", "."}, {"imageRT", "Hand"}, {"constraint", "."}});
    tour.With(
        Nivra("Managers.OnBoardingController"),
        {{"Screens", Steps(bundle)}, {"pointer", "Pointer"}, {"dialogue", "Bubble"}, {"danceController", "Game"}});
}

}  // namespace samples::dance
