#include "games/detective/sample/Screens.h"

#include <optional>

#include "games/detective/sample/Art.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Widgets.h"

namespace content::detective {
namespace {

using engine::Color;

constexpr float kBodyWidth = 1080;  ///< With the game's margin, that of the canvas.
constexpr int kNotebookSlots = 8;
/// The hint hand stands about 320 units from the lens, up to 320 across and as far up or down, so on a sideways phone,
/// a canvas some 820 units tall, a larger picture pointing at the ground would reach past the screen's bottom.
constexpr float kHintHandSize = 100;
/// The fingertip on the hand's picture: the hand stands there and turns and pulses about it, so the rest of it lies
/// toward the lens and the hand stays whole even at a corner of its reach.
constexpr engine::Vec2 kHintHandTip{0.54f, 0.86f};

Node Screen(const std::string& name, const Json& fields = {}) {
    return ui::Group(name).Inactive().With("NivraOstrell." + name, fields);
}

Node Wall(Color top, Color bottom) { return ui::Shade("Wall", top).Set("Image", {{"bottomColor", bottom}}); }

Node Glow(std::string name, float size) { return ui::Icon(std::move(name), "@rays", size); }

Node Bubble(std::string name, float width) {
    return ui::Untouchable(ui::Panel(std::move(name), width, 130, kWhite))
        .Holding({ui::Paragraph("Words", "", width - 50, 110, 38)});
}

/// The heroine's bubble at `height`: beside her where the screen is wide, and held upright, where the canvas is too
/// narrow for both side by side, in the middle above her, at `uprightHigh` of the screen's height where given.
Node BubbleBesideHer(float height, std::optional<float> uprightHigh = {}) {
    constexpr float kWidth = 760, kAside = 150;
    Node bubble = Bubble("Bubble", kWidth).At(kAside, height);
    if (!uprightHigh) return bubble.With("UprightLayout", {{"position", engine::Vec2{0, height}}});
    return bubble.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, *uprightHigh}}, {"position", engine::Vec2{}}});
}

Node Heroine(Bundle& bundle) {
    Node figure = ui::Icon("Nivra", "@heroine", 400).Anchor(0, 0).At(200, 195);
    figure.Add(ui::Untouchable(ui::Box("Mouth", 50, 30, kLips, 15)).At(0, -25));
    const Clip resting = Clip().On("Mouth").Set("localScale.y", 0.4f);
    Graph("Heroine")
        .States({"LipFlap_default", "HomeScreenIntro", "StartMystery", "LaunchMystery"}, resting)
        .State("LipFlap", Clip().On("Mouth").Keys("localScale.y", {{0, 0.4f}, {0.12f, 1.2f}, {0.24f, 0.4f}}).Loop())
        .AttachTo(bundle, figure);
    return figure.With("NivraOstrell.NivraController", {{"_animator", "."}});
}

/// The heroine and her bubble, over a dimmed home screen.
Node Talk(Bundle& bundle, const std::string& name) {
    Node screen = Screen(name, {{"dialogueText", "Bubble/Words"}, {"nivraController", "Nivra"}});
    // Over the foot of home's cases, clear of the case's name under them and of the heroine below.
    constexpr float kHeight = 0, kUprightHigh = 0.51f;
    screen.Holding(
        {ui::Shade("Shade", kInk.WithAlpha(0.85f)), Heroine(bundle), BubbleBesideHer(kHeight, kUprightHigh)});
    return Graph("Talk")
        .State("IntroIntro", Clip::Grow(0.5f, "Bubble"))
        .State("IntroOutro", Clip::Shrink(0.3f, "Bubble"))
        .AttachTo(bundle, screen);
}

Node Subtitles(Bundle& bundle) {
    Node box = ui::Group("Subtitles")
                   .With("NivraOstrell.ScreenInGameNarration", {{"dialogue", "Box/Words"}})
                   .With("NivraOstrell.AnimationFinished");
    box.Add(Bubble("Box", 800).Anchor(0.5f, 1).At(0, -90).Scaled(0));
    return Graph("Subtitles")
        .State("Hidden", Clip().On("Box").Scale({{0, 0}}))
        .State("TextBoxIntro", Clip::Grow(0.3f, "Box").Cue(0.3f, "AlertObservers", "TextBoxIntro"))
        .State("TextBoxExit", Clip::Shrink(0.3f, "Box").Cue(0.3f, "AlertObservers", "TextBoxExit"))
        .AttachTo(bundle, box);
}

/// Held upright a part stands at a share of the screen's height, `across` from its middle, grown by `scale`: the title
/// screen and home spread down a tall screen rather than stand as a band in a wide sky.
Node UprightAt(Node part, float high, float scale = 1, float across = 0) {
    return part.With("UprightLayout",
                     {{"anchor", engine::Vec2{0.5f, high}}, {"position", engine::Vec2{across, 0}}, {"scale", scale}});
}

/// The shares of the height that the title screen's and home's parts stand at held upright, and what they grow by.
struct UprightScreens {
    static constexpr float kTitle = 0.8f, kPlay = 0.5f, kPlayGrows = 1.3f;
    static constexpr float kNarrowerThan = 1.5f;  ///< Width over height: a sideways tablet's, not a phone's.
    static constexpr float kCases = 0.71f, kCasesGrow = 1.4f, kCaseName = 0.41f, kCaseNameGrows = 1.3f;
    /// Home's pages stand nearer one another, so that those beside the middle one peek in at the narrow screen's edges.
    static constexpr engine::Vec2 kPagesHolder{400, 360};
    static constexpr float kButtons = 0.2f, kButtonsGrow = 1.5f, kTurnsAside = 250, kUprightTurnsAside = 330;
};

Node Splash() {
    using U = UprightScreens;
    Node holder = ui::Group("holder");
    holder.Add(UprightAt(Node("footer").Size(0, 0).At(130, -130), U::kPlay, U::kPlayGrows))
        .Holding(
            {Glow("glow1", 800), Glow("glow2", 800), ui::Button("Play", "Play", Call("ScreenSplash", "startClick"))});
    // On a sideways screen as narrow as a tablet's the title stands as high as upright, not under a band of sky.
    const Node title = UprightAt(ui::Title("Title", "Nivra's Mysteries", 96).At(0, 220), U::kTitle)
                           .Set("UprightLayout", {{"narrowerThan", U::kNarrowerThan},
                                                  {"narrowAnchor", engine::Vec2{0.5f, U::kTitle}},
                                                  {"narrowPosition", engine::Vec2{}}});
    holder.Holding({title, ui::Icon("Portrait", "@heroine", 480).Anchor(0.25f, 0).At(0, 238)});
    return Screen("ScreenSplash").Holding({Wall(kPurple, kPink), holder});
}

Node Home(Bundle& bundle) {
    const std::vector pages{Die(bundle),
                            Keepsake(bundle, "crown"),
                            Keepsake(bundle, "pawprints"),
                            Keepsake(bundle, "clock"),
                            Keepsake(bundle, "bicycle"),
                            Keepsake(bundle, "soon")};
    Node holder = Node("holder").Size(640, 360).At(0, 90);
    // Before the first choice, under the heroine's introduction, the pages stand as the carousel first shows them: the
    // surprise in the middle, the last page to its left and the first case to its right.
    const std::pair<const char*, const std::string&> icons[] = {
        {"icon1", pages.back()}, {"icon2", pages[0]}, {"icon3", pages[1]}};
    for (const auto& [name, picture] : icons) {
        holder.Add(name).Size(340, 340).Holding(
            {ui::Icon("frame", "@card", 340), Glow("pictureGlow", 300), ui::Icon("icon", picture, 200)});
    }
    using U = UprightScreens;
    const auto turn = [](std::string name, std::string_view sign, int step) {
        const float side = static_cast<float>(step);
        return UprightAt(ui::RoundButton(std::move(name), sign, Call("ScreenHome", "OnClickChangeMystery", step))
                             .At(U::kTurnsAside * side, -270),
                         U::kButtons, U::kButtonsGrow, U::kUprightTurnsAside * side);
    };
    const auto cases = [](Node part) { return UprightAt(std::move(part), U::kCases, U::kCasesGrow); };
    return Screen("ScreenHome", {{"mysteryText", "Case"}, {"mysteryIcons", pages}, {"buttons", std::vector{"Start"}}})
        .Holding({Wall(kBlue, kSky), cases(Glow("glow1", 330).At(0, 90)), cases(Glow("glow2", 330).At(0, 90)),
                  cases(std::move(holder)).Set("UprightLayout", {{"size", U::kPagesHolder}}),
                  UprightAt(ui::Title("Case", "", 52).At(0, -160), U::kCaseName, U::kCaseNameGrows),
                  turn("Previous", "<", -1), turn("Next", ">", 1),
                  UprightAt(ui::Button("Start", "Start", Call("ScreenHome", "OnClickStartMystery")).At(0, -270),
                            U::kButtons, U::kButtonsGrow)});
}

Node Loading() {
    Node holder = ui::Group("holder");
    holder.Add(ui::Group("map_container"))
        .Add(ui::Image("map", "@town", kMapWidth, kMapHeight))
        .Holding({Glow("glow", 1000), ui::Icon("character", "@heroine", 70)});
    holder.Add(ui::Panel("footer", 640, 100).Anchor(0.5f, 0).At(0, 62))
        .Holding({ui::Label("Caption", "On our way...", 36).At(0, 16), ui::Box("track", 580, 18, kGrey, 9).At(0, -26),
                  ui::Box("loading_bar", 580, 18, kGreen, 9).Pivot(0, 0.5f).At(-290, -26)});
    return Screen("ScreenLoading", {{"holder", "holder"}}).Holding({Wall(kGreen, kGreen), holder});
}

Node Narration(Bundle& bundle) {
    Node screen =
        Screen("ScreenNarration",
               {{"dialogueLeft", "Bubble/Words"}, {"nivraController", "Nivra"}, {"backgroundImage", "Background"}});
    screen.Holding({ui::Background("@town"), Heroine(bundle), BubbleBesideHer(220).Scaled(0)});
    return Graph("Narration")
        .State("Hidden", Clip().On("Bubble").Scale({{0, 0}}))
        .States({"LeftIntro", "RightIntro", "LeftToRightTransition", "RightToLeftTransition"},
                Clip::Grow(0.3f, "Bubble"))
        .States({"LeftOutro", "RightOutro"}, Clip::Shrink(0.2f, "Bubble"))
        .AttachTo(bundle, screen);
}

/// The tutorial asks the child to look around, so its words stand above the middle of the view and the picture of the
/// input, with its hand, below: the middle, where the lens will stand, stays open to the place. The game sets the
/// body's scale from the screen's width, so held upright each part grows, and stands further from the middle, to
/// read at a glance on the narrower canvas. The game swings the hand beside the picture and flips it, so the hand
/// and the picture grow by their size, less than the words, to stay apart at the swing's nearest.
Node Tutorial() {
    static constexpr float kWordsHeight = 220, kPictureHeight = -230, kUprightWordsGrow = 1.4f;
    static constexpr float kPicture = 150, kHand = 140, kUprightPictureGrows = 1.15f, kUprightHandGrows = 1.3f;
    const auto grown = [](Node part, float height, float scale) {
        return part.At(0, height).With("UprightLayout",
                                       {{"position", engine::Vec2{0, height * kUprightWordsGrow}}, {"scale", scale}});
    };
    const auto grownBySize = [](Node part, float height, float size, float grows) {
        return part.At(0, height).With("UprightLayout", {{"position", engine::Vec2{0, height * kUprightWordsGrow}},
                                                         {"size", engine::Vec2{size, size} * grows}});
    };
    Node body = Node("body").Size(kBodyWidth, 600);
    body.Add(grown(ui::Untouchable(ui::Panel("header", 520, 100)), kWordsHeight, kUprightWordsGrow))
        .Add(ui::Label("header_text", "", 56));
    body.Holding({grownBySize(ui::Icon("image", "@byGyro", kPicture), kPictureHeight, kPicture, kUprightPictureGrows),
                  grownBySize(ui::Icon("hand", "@pointer", kHand), kPictureHeight, kHand, kUprightHandGrows)});
    return Screen("ScreenTutorial", {{"dragIcon", "@byDrag"}, {"gyroIcon", "@byGyro"}})
        .Holding({ui::Untouchable(ui::Shade("bg", kInk.WithAlpha(0.25f))), body});
}

Node Search(Bundle& bundle) {
    Node book = ui::Untouchable(ui::Panel("Notebook", 440, 210)).Anchor(0.5f, 0).Pivot(0.5f, 0);
    std::vector<std::string> slots, pictures;
    for (int i = 0; i < kNotebookSlots; ++i) {
        slots.push_back(fmt::format("slot{}", i + 1));
        pictures.push_back(slots.back() + "/picture");
        const engine::Vec2 at{static_cast<float>(i % 4) * 102 - 153, i < 4 ? 48.f : -50.f};
        book.Add(ui::Untouchable(ui::Box(slots.back(), 92, 88, kWhite, 14)).At(at))
            .Add(ui::Icon("picture", "@lens", 74));
    }
    return Screen(
               "ScreenClues",
               {{"reticle", "reticle"}, {"bookImage", "Notebook"}, {"objectSlots", slots}, {"objectImages", pictures}})
        .Holding({ui::Icon("reticle", "@ring", kLensSize).Holding({ui::Icon("mirror", "@magnifier", kMagnifierSize)}),
                  book,
                  ui::Group("holder").Holding(
                      {ui::Icon("hintHand", "@pointer", kHintHandSize).Pivot(kHintHandTip.x, kHintHandTip.y),
                       Glow("glow", 260), ui::Icon("wrongX", "@cross"), ui::Icon("collectedItem", "@lens", 1)}),
                  Subtitles(bundle)});
}

Node Pause() {
    // The game sets the body's scale from the screen's width; held upright the canvas keeps its sideways width over
    // fewer pixels, so there each of the panel's parts grows about the body's middle, and its buttons stay a finger's
    // size.
    constexpr float kUprightScale = 1.6f;
    const auto grown = [](Node part, engine::Vec2 at) {
        const float scale = kUprightScale;
        return part.At(at).With("UprightLayout", {{"position", at * scale}, {"scale", scale}});
    };
    Node body = Node("body").Size(kBodyWidth, 600);
    body.Holding({grown(ui::Panel("Panel", 460, 520), {0, 0}), grown(ui::Title("Title", "Paused"), {0, 190}),
                  grown(ui::Button("Resume", "Resume", Call("ScreenPause", "onResumeClick")), {0, 75}),
                  grown(ui::Button("Quit", "Home", Call("ScreenPause", "onQuitClick"), kOrange), {0, -35}),
                  grown(ui::PictureButton("audio", "@soundOn", Call("ScreenPause", "onMuteClick"), 110), {0, -170})});
    return Screen("ScreenPause", {{"_muteButtonSprites", std::vector{"@soundOff", "@soundOn"}}})
        .Holding({ui::Shade("bg"), body});
}

Node Choice() {
    return Screen("ScreenChoice")
        .Holding({ui::Shade("Shade"), ui::Title("Title", "How will you look around?").At(0, 200),
                  ui::PictureButton("Tilt", "@byGyro", Call("ScreenChoice", "onClickGyroEvent"), 200).At(-160, 0),
                  ui::PictureButton("Swipe", "@byDrag", Call("ScreenChoice", "onClickDragEvent"), 200).At(160, 0)});
}

Node Gameplay() {
    return Screen("ScreenGameplay", {{"_objectiveCountText", "Count"}, {"_dialogueTray", "Tray"}})
        .Holding({ui::Title("Count", "").At(0, 280), ui::Panel("Tray", 800, 130)
                                                         .Anchor(0.5f, 0)
                                                         .Pivot(0.5f, 0)
                                                         .With("QZV.Tween.GameObjectTween")
                                                         .Holding({ui::Label("Words", "Let's look for clues!")})});
}

/// Held upright, where the answers stand two above one: each answer's place about the middle of the options.
constexpr engine::Vec2 kUprightAnswers[] = {{-170, 50}, {170, 50}, {0, -240}};
/// A tablet held sideways is tall for the answers' row: there the holder is laid out wider than the screen, which the
/// quiz grows its options and footer by, and the heroine and her bubble, a little narrower, stand in from its sides.
constexpr float kNarrowerThan = 1.5f, kNarrowGrowth = 1.3f, kNarrowHeight = 960;
constexpr engine::Vec2 kNarrowPortrait{-365, 4}, kNarrowBubble{85, 0};
constexpr float kBubbleWidth = 800, kNarrowBubbleWidth = 640;

/// The quiz's bubble, which on a tablet held sideways is narrower, its words wrapping within it.
Node QuizBubble() {
    const auto narrow = [](float width, float height) {
        return Json{{"narrowerThan", kNarrowerThan}, {"narrowSize", engine::Vec2{width, height}}};
    };
    Json place = narrow(kNarrowBubbleWidth, 130);
    place.Set("position", engine::Vec2{0, 0});
    place.Set("narrowPosition", kNarrowBubble);
    Node bubble = Bubble("dialogue", kBubbleWidth).At(80, 0).With("UprightLayout", place);
    bubble.Child("Words").With("UprightLayout", narrow(kNarrowBubbleWidth - 50, 110));
    return bubble;
}

/// The quiz grows its answers and its footer with the screen's width over that of the answers' row. Held upright, the
/// row is laid out narrower, so that the answers stand large enough for a small finger on a narrow screen, and the
/// heroine stands above her bubble, which alone then fills the width. There the options also reach over the middle
/// half of the screen's length, with the question at their top and the answers two above one about their middle, so
/// that the quiz spreads over a long screen rather than standing as a band in the middle of its wall.
Node Quiz() {
    constexpr float kRowWidth = 1280, kUprightRowWidth = 900;
    constexpr float kUprightFoot = 0.25f, kUprightHead = 0.75f, kQuestionBelowTheTop = 70;
    Node options = Node("options")
                       .Size(kRowWidth, 400)
                       .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, kUprightFoot}},
                                               {"anchorMax", engine::Vec2{0.5f, kUprightHead}},
                                               {"size", engine::Vec2{kUprightRowWidth, 0}}})
                       .Holding({Glow("glow", 400),
                                 ui::Title("Question", "")
                                     .At(0, 190)
                                     .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 1}},
                                                             {"position", engine::Vec2{0, -kQuestionBelowTheTop}}})});
    std::vector<std::string> answers;
    for (int i = 0; i < 3; ++i) {
        answers.push_back(fmt::format("Answer{}", i + 1));
        options.Add(ui::PictureButton(answers.back(), "@card", Call("ScreenQuiz", "onButtonPress", i), 240))
            .At(static_cast<float>(i - 1) * 300, -20)
            .With("UprightLayout", {{"position", kUprightAnswers[i]}})
            .Add(ui::Icon("icon", "@lens", 1));
    }
    Node footer = Node("footer")
                      .Size(kRowWidth, 240)
                      .Anchor(0.5f, 0)
                      .Pivot(0.5f, 0)
                      .Holding({ui::Icon("Portrait", "@heroine", 240)
                                    .At(-460, 0)
                                    .With("UprightLayout", {{"position", engine::Vec2{-250, 190}},
                                                            {"narrowerThan", kNarrowerThan},
                                                            {"narrowPosition", kNarrowPortrait}}),
                                QuizBubble()});
    // Upright, and sideways on a phone, the holder spans the screen.
    Node holder = ui::Group("holder").With("UprightLayout",
                                           {{"anchor", engine::Vec2{0, 0}},
                                            {"anchorMax", engine::Vec2{1, 1}},
                                            {"narrowerThan", kNarrowerThan},
                                            {"narrowSize", engine::Vec2{kRowWidth * kNarrowGrowth, kNarrowHeight}}});
    return Screen("ScreenQuiz", {{"optionButtons", answers},
                                 {"holder", "holder"},
                                 {"labelText", "Question"},
                                 {"dialogueText", "dialogue/Words"}})
        .Holding({Wall(kPurple, kSky), holder.Holding({options, footer})});
}

Node Reward(Bundle& bundle) {
    // The way home reads as large as the heroine's words in the bubble above it.
    constexpr float kWayHomeSize = 40;
    // Held upright the body spans the screen, and its parts stand at shares of the height, grown: the cup in its rays
    // high, the title and the way home low, so that a tall screen shows no wide band of plain wall.
    const auto upright = [](Node part, float high, float scale) {
        return part.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, high}}, {"scale", scale}});
    };
    constexpr float kCupHigh = 0.62f, kCupGrows = 1.5f, kTitleHigh = 0.29f, kWayHomeHigh = 0.18f, kWordsGrow = 1.3f;
    Node body =
        Node("body")
            .Size(kBodyWidth, 600)
            .Holding({upright(Glow("Rays", 520), kCupHigh, kCupGrows),
                      upright(ui::Icon("item", "@cup", 220), kCupHigh, kCupGrows),
                      upright(ui::Title("Title", "Mystery solved!", 80).At(0, -220), kTitleHigh, kWordsGrow),
                      upright(ui::Label("Hint", "Tap to go home", kWayHomeSize).At(0, -305), kWayHomeHigh, kWordsGrow)})
            .With("UprightLayout", {{"anchor", engine::Vec2{}}, {"anchorMax", engine::Vec2{1, 1}}});
    Node screen =
        Screen("ScreenReward")
            .With("NivraOstrell.AnimationFinished")
            .Holding({Wall(kOrange, kCream), body, InCanvas(Confetti(bundle, "Confetti", 500)), Subtitles(bundle)});
    return Graph("Reward")
        .State("RewardIntro", Clip::Grow(1, "body").Cue(1, "AlertObservers", "RewardIntro"))
        .AttachTo(bundle, screen);
}

}  // namespace

Node MenuScreens(Bundle& bundle, const Node& wipe) {
    return Node("Screens").Holding(
        {wipe, Splash(), Home(bundle), Talk(bundle, "ScreenIntro"), Talk(bundle, "ScreenOuttro"), Loading()});
}

Node StageScreens(Bundle& bundle, const Node& wipe) {
    return Node("Screens").Holding({wipe, Narration(bundle), Tutorial(), Search(bundle), Pause(), Choice(), Gameplay(),
                                    Quiz(), Reward(bundle), Loading()});
}

}  // namespace content::detective
