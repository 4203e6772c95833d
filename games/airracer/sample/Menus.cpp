#include "games/airracer/sample/Content.h"
#include "tools/content/Game.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Trophy.h"
#include "tools/content/Tweens.h"

namespace samples::racer {
namespace {

constexpr int kLanding = 0;
constexpr int kCustomizer = 2;
/// Held upright, the landing's and the pilots' words stand larger and further apart, over the tall screen.
constexpr float kUprightTitleScale = 1.7f, kUprightPilotsTitleScale = 1.4f;
/// Held upright, the landing's title and Play stand at shares of the screen's height, above and below the hoop, and
/// Play grows to a thumb's target: at fixed places from the middle they left a long phone's foot a quarter bare.
constexpr float kUprightTitleRow = 0.79f, kUprightPlayRow = 0.22f, kUprightPlayScale = 2.2f;
/// Held upright, the pilots' cards stand one above the other, each as wide as most of the screen with the face beside
/// the words, and with the title at shares of the screen's height: side by side they left wide bands of sky above and
/// below them on a long phone.
constexpr float kUprightPilotsScale = 1.3f;
constexpr float kUprightPilotsTitleRow = 0.86f;
constexpr float kUprightCardRows[] = {0.58f, 0.25f};
constexpr Vec2 kUprightCardSize{820, 400};
constexpr float kUprightCardWordsX = 110;
constexpr float kUprightListScale = 1.4f;
/// Sideways on a tablet the pilots' title rises towards the top and their cards grow and stand lower, further apart:
/// at a phone's places they left a fifth of the taller screen bare sky at its foot.
constexpr Vec2 kTabletPilotsTitle{0, 340};
constexpr float kTabletPilotsTitleScale = 1.2f;
constexpr Vec2 kTabletCard{260, -100};
constexpr float kTabletCardScale = 1.25f;
/// The landing's camera keeps the sky's height at every sideways screen, so that on a tablet's taller one the hoop and
/// the ship grow with it. Play stands closer under them, and there the title rises and both grow: at a phone's places
/// they left a long band of bare sky between the hoop and Play, and on a tablet below Play too.
constexpr float kLandingKeepsWidthBelowAspect = 0;
constexpr float kLandingPlayRow = -250;
constexpr Vec2 kTabletLandingTitle{0, 330}, kTabletLandingPlay{0, -335};
constexpr float kTabletLandingTitleScale = 1.2f, kTabletLandingPlayScale = 1.3f;

void AddLanding(Game& game) {
    Bundle& bundle = game.bundle();
    game.MainScene(bundle, "Landing");
    Scene& scene = MenuScene(bundle, "Landing");
    scene.Child("Main Camera").Set("Camera", {{"keepsWidthBelowAspect", kLandingKeepsWidthBelowAspect}});
    scene.Add(AudioManager(bundle));
    scene.Add("Landing").With(Our("LandingController"), {{"VOZibboChoices", List({"zibbo"})}});
    scene.Add(Torus(bundle, "Hoop", kYellow, 6, 0.6f)).At(0, -0.5f, 6);
    scene.Add("Hover")
        .Rotated(-10, 140, 12)
        .With(Our("BobbleHover"), {{"floatStrength", 0.4f}, {"speed", 2}})
        .Add(RivalShip(bundle, "Mascot", kOrange));

    Node& canvas = scene.Child("Canvas");
    canvas.Add(ui::Title("Title", "Ring Racers", 96)
                   .At(0, 275)
                   .With("UprightLayout", UprightPlace({}, kUprightTitleScale, {0.5f, kUprightTitleRow}))
                   .Set("UprightLayout", OnASidewaysTablet(kTabletLandingTitle, kTabletLandingTitleScale)));
    canvas.Add(ui::Button("Play", "Play", Call("Landing", "PlayNow"))
                   .At(0, kLandingPlayRow)
                   .With("UprightLayout", UprightPlace({}, kUprightPlayScale, {0.5f, kUprightPlayRow}))
                   .Set("UprightLayout", OnASidewaysTablet(kTabletLandingPlay, kTabletLandingPlayScale)));
    // Orange, as the menus' other corner buttons: the sky's blue deepens to the button's own near the top of a tall
    // screen.
    canvas.Add(ui::RoundButton("Help", "?", {}, kOrange).Anchor(1, 1).At(-70, -70))
        .With(Our("HelpButtonController"), {{"HelpOverlayPrefab", "@HelpOverlay"}})
        .With("UprightLayout", UprightPlace({-kUprightCornerX, -kUprightCornerY}, kUprightCornerGrowth, {1, 1}));
    bundle.Add("waves", Emoji("🎵"));
    canvas.Add(ui::RoundButton("Mute", "", Call(".", "Toggle"), kCream).Anchor(0, 1).At(70, -70))
        .With("UprightLayout", UprightPlace({kUprightCornerX, -kUprightCornerY}, kUprightCornerGrowth, {0, 1}))
        .With(Our("MuteToggleController"), {{"waveImage", "Waves"}})
        .Add(ui::Icon("Waves", "waves", 56));
    canvas.Add(ui::Box("Debugger", 90, 90, kClear).Anchor(0, 0).At(45, 45))
        .With(Our("DebuggerButton"))
        .On("Button", "onClick", Call(".", "Tap"));
}

/// Held upright, a card's face stands at its left and its words beside it.
Node CardPart(Node part, Vec2 upright) { return part.With("UprightLayout", UprightPlace(upright, 1)); }

Node PilotCard(const std::string& id, int index) {
    const float side = index == 0 ? -1 : 1;
    return ui::Panel(id + "Card", 380, 440)
        .At(side * 220, -50)
        .With("UprightLayout", {{"anchor", Vec2{0.5f, kUprightCardRows[index]}},
                                {"size", kUprightCardSize},
                                {"scale", kUprightPilotsScale}})
        .Set("UprightLayout", OnASidewaysTablet({side * kTabletCard.x, kTabletCard.y}, kTabletCardScale))
        .On("Button", "onClick", Call("Pilots", "Choose", index))
        .With(Our("CharacterPanelController"), {{"playerData", "@" + id},
                                                {"profileImage", "Face"},
                                                {"nameText", "Name"},
                                                {"teamText", "Team"},
                                                {"personalityText", "Nature"},
                                                {"quoteText", "Quote"}})
        .Holding({CardPart(ui::Icon("Face", "", 170).At(0, 110), {-250, 0}),
                  CardPart(ui::Label("Name", "", 56).At(0, -15), {kUprightCardWordsX, 105}),
                  CardPart(ui::Label("Team", "", 30, kBlue).At(0, -75), {kUprightCardWordsX, 30}),
                  CardPart(ui::Label("Nature", "", 28).At(0, -120), {kUprightCardWordsX, -30}),
                  CardPart(ui::Label("Quote", "", 28, kPurple).At(0, -165), {kUprightCardWordsX, -90})});
}

void AddCharacterSelect(Bundle& bundle) {
    bundle.AddTemplate(Confetti(bundle, "Confetti", 4));
    Scene& scene = MenuScene(bundle, "CharacterSelect");
    Node& pilots = scene.Child("Canvas").Add(ui::Group("Pilots"));
    pilots.Add(ui::Group("Cards"))
        .Holding({ui::Title("Title", "Choose your pilot")
                      .At(0, 270)
                      .With("UprightLayout", UprightPlace({}, kUprightPilotsTitleScale, {0.5f, kUprightPilotsTitleRow}))
                      .Set("UprightLayout", OnASidewaysTablet(kTabletPilotsTitle, kTabletPilotsTitleScale)),
                  PilotCard("dorv", 0), PilotCard("yemm", 1)});
    pilots.Add(ui::Group("Chosen").Inactive())
        .Holding({ui::Icon("ChosenFace", "").Scaled(2).At(0, 50), ui::Title("ChosenName", "", 90).At(0, -160)});
    pilots.With(Our("CharacterSelectManager"), {{"players", List({"@dorv", "@yemm"})},
                                                {"selectedCharImage", "ChosenFace"},
                                                {"selectedCharText", "ChosenName"},
                                                {"selectedTimeDelay", 1.6f},
                                                {"animator", "."},
                                                {"selectParticleEffectPrefab", "@Confetti"}});
    Graph("PilotSelect")
        .State("Waiting")
        .State("Selected", Clip::Grow(0.3f, "Chosen")
                               .On("Chosen")
                               .Set("active", true)
                               .On("Cards")
                               .Set("active", false)
                               .Cue(0.1f, "PlayParticleEffect"))
        .OnTrigger("select")
        .AttachTo(bundle, pilots);
}

Node RaceListing(int level) {
    Node best =
        Node("BestTime")
            .Size(0, 0)
            .At(-290, 0)
            .Holding({ui::Label("raceNumberText", "", 30).At(0, 22), ui::Label("clock", "", 30, kPurple).At(0, -20)});
    return ui::Panel("Race" + std::to_string(level + 1), 800, 140)
        .With("CanvasGroup")
        .On("Button", "onClick", Call("Levels", "SetLevel", level))
        .With(Our("RaceListingController"), {{"panel", "."},
                                             {"raceNumberText", "Number"},
                                             {"opponentNameText", "Rival"},
                                             {"opponentCompanyText", "Team"},
                                             {"thumbnail", "Face"},
                                             {"lockImage", "Lock"},
                                             {"vsImage", "Versus"},
                                             {"race_btn", "."},
                                             {"raceLabelImage", "Go"},
                                             {"raceSpritePrefab", "raceOpen"},
                                             {"lockedSpritePrefab", "raceLocked"},
                                             {"bestTimeGroup", "BestTime"}})
        .Holding({ui::Label("Number", "", 40).At(-290, 0), best, ui::Label("Versus", "vs", 36, kOrange).At(-160, 0),
                  ui::Icon("Lock", "lock", 56).At(-160, 0), ui::Icon("Face", "", 112).At(-55, 0),
                  ui::Label("Rival", "", 42).At(110, 22), ui::Label("Team", "", 26, kBlue).At(110, -26),
                  ui::Icon("Go", "").At(305, 0)});
}

void AddLevelSelect(Bundle& bundle) {
    // The cups' trophies are the screen's largest pictures: drawn as large as the largest tablet shows them.
    constexpr int kTrophyPixels = 384;
    bundle.Add("lock", Emoji("🔒")).Add("trophy", TrophyPicture(kTrophyPixels));
    bundle.Add("raceOpen", Panel(140, 72, kGreen).Text("Fly!", {}, 36, kWhite))
        .Add("raceLocked", Panel(140, 72, kGrey).Text("Locked", {}, 28, kWhite));
    Node& canvas = MenuScene(bundle, "LevelSelect").Child("Canvas");
    canvas.Add(ui::Shade("Backdrop", kWhite));
    // Held upright, clouds above the cups and hills under the races, over the cup's own colour, so that the tall
    // screen shows no wide plain band between the parts; sideways the screen has no room for them. The clouds keep
    // between the cups and the corner buttons: behind them, the sun peeped out round Home and a cloud showed through
    // the pale arrow of a cup that has no page before it.
    constexpr float kCloudsFrom = 0.68f, kCloudsTo = 0.91f;
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, {.hillsTop = 0.24f, .cloudsFrom = kCloudsFrom, .cloudsTo = kCloudsTo});
    std::vector<Node> cups;
    for (const char* cup : {"Cup1", "Cup2", "Cup3"}) {
        cups.push_back(ui::Group(cup)
                           .With(Our("CupListingController"), {{"lockImage", "CupLock"}})
                           .Holding({ui::Icon("Trophy", "trophy", 120), ui::Icon("CupLock", "lock", 64).At(50, -30)}));
    }
    constexpr float kCupsReach = 260;
    AddPager(canvas, ui::PagedView("Cups", 400, 130, cups), {0, 270}, kCupsReach);
    canvas.Add(ui::Title("CupName", "", 60).At(0, 155));
    canvas.Add(ui::Column("Races", {RaceListing(0), RaceListing(1)}).At(0, -65)).With("CanvasGroup");
    canvas.Add(ui::Title("Footer", "", 34).At(0, -285));
    // Held upright, the cups, their name, the races and the footer grow and stand at shares of the screen's height, so
    // that on a long phone they reach down the screen as it grows, rather than leave a wide band of backdrop below the
    // footer and above the cups; on a tablet they stay below the corner buttons, which its screen brings close. The
    // cups stand under the clouds, the name and the races close between them and the hills, the footer under the races
    // and above the hills: on their face it met the trees' crowns on a long phone, whose hills stand as tall as its
    // width.
    constexpr float kCupsRow = 0.655f, kNameRow = 0.565f, kRacesRow = 0.4f, kFooterRow = 0.26f;
    const struct {
        const char* part;
        float x, row;
    } uprightParts[] = {{"Cups", 0, kCupsRow},
                        {"CupsPrevious", -kCupsReach * kUprightListScale, kCupsRow},
                        {"CupsNext", kCupsReach * kUprightListScale, kCupsRow},
                        {"CupName", 0, kNameRow},
                        {"Races", 0, kRacesRow},
                        {"Footer", 0, kFooterRow}};
    for (const auto& [part, x, row] : uprightParts)
        canvas.Child(part).With("UprightLayout", UprightPlace({x, 0}, kUprightListScale, {0.5f, row}));
    // Sideways on a tablet the name, the races and the footer grow a little and reach down the taller screen, below
    // the cups, rather than leave a sixth of it bare backdrop under the footer.
    constexpr Vec2 kTabletName{0, 160}, kTabletRaces{0, -95}, kTabletFooter{0, -370};
    constexpr float kTabletGrowth = 1.1f, kTabletRacesGrowth = 1.15f;
    canvas.Child("CupName").Set("UprightLayout", OnASidewaysTablet(kTabletName, kTabletGrowth));
    canvas.Child("Races").Set("UprightLayout", OnASidewaysTablet(kTabletRaces, kTabletRacesGrowth));
    canvas.Child("Footer").Set("UprightLayout", OnASidewaysTablet(kTabletFooter, kTabletGrowth));
    constexpr float kCornerButtonX = 110, kUprightCornerButtonX = 135;
    canvas
        .Add(SceneButton(ui::Button("Back", "Ship", {}, kOrange).Size(160, 84).Anchor(0, 1).At(kCornerButtonX, -70),
                         kCustomizer))
        .With("UprightLayout", UprightPlace({kUprightCornerButtonX, -kUprightCornerY}, kUprightCornerGrowth, {0, 1}));
    canvas
        .Add(SceneButton(ui::Button("Home", "Home", {}, kOrange).Size(160, 84).Anchor(1, 1).At(-kCornerButtonX, -70),
                         kLanding))
        .With("UprightLayout", UprightPlace({-kUprightCornerButtonX, -kUprightCornerY}, kUprightCornerGrowth, {1, 1}));
    canvas.Add(
        ui::Column("DebugButtons", {ui::Button("UnlockAll", "Unlock", Call("Levels", "UnlockAll"), kRed).Size(170, 70),
                                    ui::Button("Reset", "Reset", Call("Levels", "ResetProgress"), kRed).Size(170, 70)})
            .At(530, -65)
            .With("UprightLayout", UprightPlace({0, -600}, 1)));
    canvas.Add("Levels").With(Our("LevelSelectManager"), {{"debugButtons", "DebugButtons"},
                                                          {"roster", "@Roster"},
                                                          {"cupButtons", List({"Cup1", "Cup2", "Cup3"})},
                                                          {"raceListings", List({"Race1", "Race2"})},
                                                          {"verticalLayoutGroup", "Races"},
                                                          {"cupName", "CupName"},
                                                          {"scrollSnap", "Cups"},
                                                          {"previousButton", "CupsPrevious"},
                                                          {"nextButton", "CupsNext"},
                                                          {"background", "Backdrop"},
                                                          {"colors", List({kTeal, kPurple, kRed})},
                                                          {"footerText", "Footer"},
                                                          {"cupLockedCopy", "Win a race to open the next one."},
                                                          {"cupUnlockedCopy", "The last race is open!"}});
}

Node HelpPage(Bundle& bundle, const std::string& name, const Picture& picture, std::string_view text) {
    bundle.Add(name, picture);
    return ui::Group(name + "Page")
        .Holding({ui::Icon("Picture", name, 140).At(0, 80), ui::Paragraph("Words", text, 560, 130, 36).At(0, -80)});
}

}  // namespace

Scene& MenuScene(Bundle& bundle, const std::string& name) {
    Scene& scene = bundle.AddScene(name);
    scene.Add("Creator")
        .With(Our("GameManagerCreator"), {{"gameManagerPrefab", "@GameManager"}})
        .With(Our("LobbyMusic"));
    scene.Add(Camera3D({0, 5, -20}, {}, {{"keepsWidthBelowAspect", kLaidOutAspect}}))
        .With("UprightView", {{"keepsWidthBelowAspect", kMenuUprightAspect}});
    scene.Add(Sun());
    scene.Add(Sky(bundle));
    scene.Add(ui::Canvas());
    return scene;
}

Node SceneButton(Node button, int scene) { return button.With(Our("LoadSceneButton"), {{"sceneNameToLoad", scene}}); }

Node& AddPager(Node& parent, Node view, Vec2 centre, float reach) {
    const std::string name = view.name();
    view.With(Our("AudioManagerBridgeController")).On("PagedScrollView", "onStep", Call(".", "PlaySFX", "transition"));
    Node& added = parent.Add(view.At(centre));
    parent.Add(ui::RoundButton(name + "Previous", "<", Call(name, "PreviousPage")).At(centre.x - reach, centre.y));
    parent.Add(ui::RoundButton(name + "Next", ">", Call(name, "NextPage")).At(centre.x + reach, centre.y));
    return added;
}

void AddOverlays(Bundle& bundle) {
    Node& dialog = bundle.AddTemplate(ui::Canvas("Question", ui::kLandscape, 20));
    FadesIn(dialog.Add(ui::Shade("Dim")), {{"unscaled", true}});
    PopsIn(dialog.Add(ui::Panel("Box", 640, 320)), {{"unscaled", true}})
        .Holding({ui::Paragraph("Message", "", 560, 130, 42).At(0, 60),
                  ui::Button("Yes", "Yes", Call("Question", "Yes")).Size(220, 84).At(-130, -80),
                  ui::Button("No", "No", Call("Question", "Close"), kOrange).Size(220, 84).At(130, -80)});
    dialog.With(Our("DialogMessageController"),
                {{"fadeTween", "Dim"}, {"scaleTween", "Box"}, {"background", "Dim"}, {"messageText", "Message"}});

    Node& help = bundle.AddTemplate(ui::Canvas("HelpOverlay", ui::kLandscape, 10));
    Node& panel = help.Add(ui::Shade("Dim"))
                      .Add(ui::Panel("Box", 900, 560).With("UprightLayout", {{"scale", kUprightCardGrowth}}));
    AddPager(panel,
             ui::PagedView(
                 "Tips", 620, 340,
                 {HelpPage(bundle, "thumb", Emoji("👆"), "Hold a thumb down and slide it to steer. Let go to pause."),
                  HelpPage(bundle, "hoop", HoopPicture(kSignPixels),
                           "Fly through the rings. Miss three and the race is lost."),
                  HelpPage(bundle, "shield", Emoji("🛡"), "Each bump costs a shield. Pick up more on the way.")}),
             {0, 60}, 370);
    panel.Add(ui::Button("Close", "Close", Call("HelpOverlay", "Close")).At(170, -200));
    panel.Add(ui::Button("Trash", "Start over", Call("HelpOverlay", "ShowConfirmation"), kRed).At(-170, -200))
        .Set("Button", {{"interactable", false}})
        .With(Our("TrashProgressController"), {{"trashButton", "."}});
    help.With(Our("HelpOverlayController"), {{"dialogMessagePrefab", "@Question"},
                                             {"exitDialogMessage", "Forget all your cups and ships?"},
                                             {"scrollSnap", "Tips"},
                                             {"previousButton", "TipsPrevious"},
                                             {"nextButton", "TipsNext"}});
}

void AddMenus(Game& game) {
    AddLanding(game);
    AddCharacterSelect(game.bundle());
    AddLevelSelect(game.bundle());
}

}  // namespace samples::racer
