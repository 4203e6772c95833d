#include "games/ride/sample/Content.h"
#include "tools/content/Picture.h"
#include "tools/content/Tweens.h"

namespace samples::ride {
namespace {

constexpr engine::Vec2 kStartCard{920, 150};
constexpr float kStartCardUp = 120;  ///< From the foot of the screen to the card's middle.

/// A dimmed screen with a panel, which takes every touch. Held upright the panel grows as the other cards in the
/// middle do, so that its words stay a reader's size and its buttons a finger's.
Node Modal(const std::string& name, Node board, std::vector<Node> parts, float uprightScale = kUprightCardScale,
           engine::Vec2 uprightAnchor = {0.5f, 0.5f}, engine::Vec2 uprightPosition = {}) {
    return ui::Group(name).Holding(
        {ui::Shade("Dim"),
         board
             .With("UprightLayout", {{"anchor", uprightAnchor}, {"position", uprightPosition}, {"scale", uprightScale}})
             .Holding(std::move(parts))});
}

Node Modal(const std::string& name, float width, float height, std::vector<Node> parts) {
    return Modal(name, ui::Panel("Board", width, height), std::move(parts));
}

/// A lesson's card stands near the right edge, held sideways, above the stick and below the HUD's buttons: the car
/// starts at the lower left, and as the child looks further down at a large world it climbs the screen's left half,
/// which the card leaves in sight. Between the HUD's buttons and the open tray there is no room for the card above or
/// below the size slider that the tray brings in by the right edge, so the card stands in from the edge past it.
/// Upright it stands across the middle, as wide as the other cards there, and as high as held sideways, above the car,
/// which the god view stands a little below the middle; it stands a little left of the middle, so that its right end
/// leaves the size slider that the open tray brings in by the right edge in the room in sight beside it.
constexpr engine::Vec2 kPage{600, 260};
constexpr float kUprightPageWidth = 760;  ///< Before its growth.
constexpr float kUprightPageScale = kUprightCardScale * kUprightPageWidth / kPage.x;
constexpr float kUprightPageLeft = 48;  ///< Of its middle from the screen's.
constexpr float kPageIn = 180;          ///< From the right edge, past the tray's size slider.
constexpr float kPageHigh = 0.63f;      ///< Its middle, a share of the screen's height up from the foot.

Node Page(const std::string& name, std::string_view text) {
    Node board = ui::Panel("Board", kPage.x, kPage.y).Anchor(1, kPageHigh).At(-kPageIn - kPage.x / 2, 0);
    return Modal(name, std::move(board),
                 {ui::Paragraph("Text", text, kPage.x - 70, 150, 40).At(0, 20),
                  ui::Label("Hint", "Tap to go on", 28, kBlue).At(0, -90)},
                 kUprightPageScale, engine::Vec2{0.5f, kPageHigh}, engine::Vec2{-kUprightPageLeft, 0})
        .With(Our("TutorialUI"));
}

void AddTutorialPages(Bundle& bundle) {
    bundle.AddTemplate(Page("PageJoystick", "Push the stick to drive and steer your car."));
    bundle.AddTemplate(Page("PageTray", "Open the tray to put things in the world."));
    bundle.AddTemplate(Page("PageView", "The camera button swaps between the sky view and the car."));
    bundle.AddTemplate(Page("PageCenter", "Lost your car? The car button brings it back."));
    bundle.AddTemplate(Page("PageTrayItems", "Hold a picture until its ring is full to place it."));
    bundle.AddTemplate(Page("PagePanWorld", "Drag the world to look around."));
}

/// Grows in when the score panel plays it, and shrinks away when played backwards.
Node GrowsIn(Node node) {
    node.Scaled(0);
    Tweens(node, TweenKind::Scale, 1, 0.3f,
           {{"autoPlay", false}, {"autoKill", false}, {"ease", engine::Ease::OutBack}});
    return node;
}

/// The race's score and best; a new best brings a star that swells in a glow over the panel, then flies to the best,
/// and a sticker beside the score. Without one the rows close up, leaving no empty line.
Node ScorePanel() {
    Node panel = ui::Group("ScorePanel");
    Node& dim = panel.Add(ui::Shade("Dim"));
    FadesIn(dim, {{"autoKill", false}});
    // The glow stands behind the board, the star before it. The board pops in, and held upright its holder grows, more
    // than the wider cards: the result reads and taps as large as sideways, and the board still fits across. It stands
    // lower there, so that on a tablet's squat upright screen the glow swelling above it leaves the HUD's buttons
    // clear.
    constexpr engine::Vec2 kBoard{640, 400};
    constexpr float kUprightScoreScale = 1.8f, kUprightScoreDown = 280;
    Node& holder =
        panel.Add(Node("BoardHolder").Size(kBoard.x, kBoard.y))
            .With("UprightLayout", {{"scale", kUprightScoreScale}, {"position", engine::Vec2{0, -kUprightScoreDown}}});
    holder.Add(GrowsIn(ui::Untouchable(ui::Icon("Aura", "sparkles", 220)).At(0, 250)));
    Node& board = holder.Add(ui::Panel("Board", kBoard.x, kBoard.y));
    PopsIn(board, {{"autoKill", false}});
    board.Holding(
        {ui::Label("ScoreCaption", "Picnic points", 36).At(0, 150), ui::Title("Score", "0", 96).At(0, 75),
         GrowsIn(ui::Title("RecordLabel", "New best!", 40).At(180, 85).Rotated(12)),
         ui::Label("BestCaption", "Best:", 36).At(-50, -20), ui::Label("Best", "0", 40, kPurple).At(50, -20),
         GrowsIn(ui::Icon("BestStar", "star", 56).At(120, -20)),
         GrowsIn(ui::Button("Continue", "Continue", Call("ScorePanel", "Kill")).At(-160, -130).Size(280, 84))
             .Inactive(),
         GrowsIn(ui::Button("RaceAgain", "Again", Call("ScorePanel", "RaceAgain"), kBlue).At(160, -130).Size(280, 84))
             .Inactive()});
    holder.Add(GrowsIn(ui::Untouchable(ui::Icon("NewRecord", "star", 150)).At(0, 250)));
    return panel.With(Our("ScoreController"), {{"largeScoreText", "Score"},
                                               {"highScoreText", "Best"},
                                               {"newRecordLogo", "NewRecord"},
                                               {"cornerHighScoreLogo", "BestStar"},
                                               {"continueButton", "Continue"},
                                               {"raceAgainButton", "RaceAgain"},
                                               {"scorePanel", "Board"},
                                               {"blocker", "Dim"},
                                               {"nrAura", "Aura"},
                                               {"nrLabel", "RecordLabel"}});
}

void AddRaceModals(Bundle& bundle) {
    // A low, wide card on the screen's foot, where the drive controls wait: above it the chasing camera shows the car
    // at its line.
    bundle.AddTemplate(
        ui::Group("StartRaceModal")
            .Holding({ui::Shade("Dim"),
                      ui::Panel("Board", kStartCard.x, kStartCard.y)
                          .Anchor(0.5f, 0)
                          .At(0, kStartCardUp)
                          .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 0}},
                                                  {"position", engine::Vec2{0, kStartCardUp}},
                                                  {"scale", kUprightCardScale}})
                          .Holding({ui::Title("Ready", "Ready to race?", 56).At(-140, 0),
                                    ui::Button("Go", "Go!", Call("StartRaceModal", "Continue")).At(300, 0)})})
            .With(Our("StartRaceModalController")));
    bundle.Add("star", Emoji("⭐")).Add("sparkles", Emoji("✨"));
    bundle.AddTemplate(ScorePanel());
}

/// A choice of drive controls, ticked while it is the one on the screen.
Node ControlChoice(const std::string& name, std::string_view caption, int mode, const std::string& check) {
    return ui::Button(name, caption, Call("PauseModal", "SetDriveControls", mode))
        .Size(300, 84)
        .Holding({ui::Icon(check, "check", 48).At(130, 30).Inactive()});
}

Node HelpPage(const std::string& name, std::string_view picture, std::string_view text) {
    return ui::Group(name).Holding(
        {ui::Icon("Picture", picture, 110).At(0, 60), ui::Paragraph("Text", text, 500, 110, 34).At(0, -60)});
}

/// The pause page (sound, help, and the choice of drive controls) and the help pages, which take turns in the middle
/// of the screen; Back turns from the help pages to the pause page, and from there closes.
Node PauseModal() {
    Node modal = ui::Group("PauseModal");
    const Json kept = {{"autoKill", false}};  // played backwards when the modal closes
    FadesIn(modal.Add(ui::Shade("Dim")), kept);
    Node& pause = modal.Add(ui::Panel("PausePanel", 760, 440).At(0, 30));
    PopsIn(pause, kept);
    pause.Holding({ui::Title("Paused", "Paused", 60).At(0, 160),
                   ui::PictureButton("Mute", "soundOn", Call("PauseModal", "Mute"), 110).At(-110, 55),
                   ui::RoundButton("Help", "?", Call("PauseModal", "Help")).At(110, 55),
                   ui::Label("DriveWith", "Drive with", 36).At(0, -45),
                   ControlChoice("StickOnly", "Stick", 1, "StickChecked").At(-170, -135),
                   ControlChoice("StickAndArrows", "Stick + arrows", 0, "ArrowsChecked").At(170, -135)});
    Node& help = modal.Add(ui::Panel("HelpPanel", 760, 440).At(0, 30).Scaled(0));
    Tweens(help, TweenKind::Scale, 1, 0.2f, {{"autoPlay", false}, {"autoKill", false}});
    help.Add(ui::PagedView("HelpPages", 560, 360,
                           {HelpPage("Drive", "helpStick", "Push the stick to drive your car."),
                            HelpPage("Race", "helpTray", "Put a starting line from the tray to race."),
                            HelpPage("Points", "helpPoints", "Picnic things give points to buy new things.")}));
    help.Add(ui::RoundButton("Previous", "<", Call("HelpPages", "PreviousPage")).At(-320, 0));
    help.Add(ui::RoundButton("Next", ">", Call("HelpPages", "NextPage")).At(320, 0));
    help.With(Our("HelpPanel"), {{"scrollSnap", "HelpPages"}, {"previousButton", "Previous"}, {"nextButton", "Next"}});
    PopsIn(modal.Add(ui::Button("Back", "Back", Call("PauseModal", "Back")).At(0, -270).Size(240, 84)), kept);
    return modal.With(Our("PauseController"), {{"unmutedSpr", "soundOn"},
                                               {"mutedSpr", "soundOff"},
                                               {"muteBtn", "Mute"},
                                               {"pausePanelTween", "PausePanel"},
                                               {"helpPanelTween", "HelpPanel"},
                                               {"backgroundTween", "Dim"},
                                               {"backButtonTween", "Back"},
                                               {"controlCheckJoystick", "StickChecked"},
                                               {"controlCheckButtons", "ArrowsChecked"}});
}

void AddWorldModals(Bundle& bundle) {
    bundle.AddTemplate(
        Modal("ClearPanel", 640, 300,
              {ui::Title("Ask", "Clear everything?", 52).At(0, 60),
               ui::Button("Yes", "Clear", Call("ClearPanel", "Confirm"), kRed).At(-160, -70).Size(260, 84),
               ui::Button("No", "Keep", Call("ClearPanel", "Cancel")).At(160, -70).Size(260, 84)})
            .With(Our("ClearPanelController")));
    bundle.AddTemplate(
        Modal("ResetWorldPanel", 640, 300,
              {ui::Title("Ask", "Put it all back?", 52).At(0, 60),
               ui::Button("Yes", "Reset", Call("ResetWorldPanel", "Confirm"), kOrange).At(-160, -70).Size(260, 84),
               ui::Button("No", "Keep", Call("ResetWorldPanel", "Cancel")).At(160, -70).Size(260, 84)})
            .With(Our("ResetWorldPanelController")));
    bundle.Add("soundOn", Emoji("🔊")).Add("soundOff", Emoji("🔇")).Add("check", Emoji("✅"));
    bundle.Add("helpStick", Emoji("🕹️")).Add("helpTray", Emoji("🏁")).Add("helpPoints", Emoji("🍎"));
    bundle.AddTemplate(PauseModal());
}

void AddTrayParts(Bundle& bundle) {
    bundle.Add("lock", Emoji("🔒")).Add("ring", Panel(150, 150, kYellow, 75));
    bundle.AddTemplate(
        ui::Box("TrayItem", 150, 150, kSky, 24)
            .Holding({ui::Icon("ItemImage", "", 110),
                      ui::Group("Listing").Holding(
                          {ui::Icon("Lock", "lock", 48).At(52, 52), ui::Label("Price", "", 36, kInk).At(-45, -50)}),
                      ui::Image("Ring", "ring", 150, 150)
                          .Set("Image", {{"imageType", 3}, {"fillAmount", 0}, {"raycastTarget", false}})})
            .With(Our("TrayItem"), {{"trayItemImage", "ItemImage"},
                                    {"priceLabel", "Price"},
                                    {"listing", "Listing"},
                                    {"priceTag", "Listing"},
                                    {"purchasePanel", "@PurchasePanel"},
                                    {"selectingImage", "Ring"}}));
    bundle.AddTemplate(
        Modal("PurchasePanel", 600, 360,
              {ui::Title("Ask", "Buy this?", 52).At(0, 120), ui::Icon("ItemImage", "", 110).At(-90, 20),
               ui::Label("Price", "", 56, kInk).At(90, 20),
               ui::Button("Buy", "Buy", Call("PurchasePanel", "Confirm")).At(-140, -110).Size(240, 84),
               ui::Button("NoThanks", "No", Call("PurchasePanel", "Decline"), kOrange).At(140, -110).Size(240, 84)})
            .With(Our("PurchasePanel"), {{"itemImage", "ItemImage"}, {"priceLabel", "Price"}}));
}

}  // namespace

void AddModals(Bundle& bundle) {
    AddTutorialPages(bundle);
    AddRaceModals(bundle);
    AddWorldModals(bundle);
    AddTrayParts(bundle);
}

}  // namespace samples::ride
