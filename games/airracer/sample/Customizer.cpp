#include "games/airracer/sample/Content.h"
#include "games/airracer/shell/Roster.h"
#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Timeline.h"
#include "tools/content/Tweens.h"

namespace samples::racer {
namespace {

using TQVarlowRacer::UnlockType;

constexpr float kShipSpacing = 45;
/// Where the fitting stands below the ship, from the screen's middle: the part pickers and the skin buttons.
constexpr Vec2 kWingPicker{-400, -170}, kEnginePicker{400, -170}, kSkins{0, -305};
/// The words under a part picker: as large as the menu's other words on a tablet, whose canvas grows less than its
/// short side, and held upright, where the pickers grow with the narrow canvas.
constexpr float kFittedWords = 32;

Node PartSelector(const std::string& part, UnlockType type) {
    Node selector = Node(part + "Selector").Size(0, 0).With("CanvasGroup");
    selector.Add(ui::Image("Plate", "", 170, 140)).With("CanvasGroup");
    std::vector<Node> pages;
    std::vector<std::string> images;
    for (const char* index : {"0", "1", "2"}) {
        pages.push_back(ui::Group("Page").Holding({ui::Icon(part + index, part + index, 110)}));
        images.push_back(part + index);
    }
    const std::string view = part + "s";
    AddPager(selector, ui::PagedView(view, 170, 140, pages), {}, 140);
    selector.Holding({ui::Icon("Lock", "lock", 44).At(68, 55), ui::Icon("Check", "check", 44).At(68, 55),
                      ui::Title("Fitted", part + " fitted", kFittedWords).At(0, -98)});
    return selector.With(Our("PartSelectorController"), {{"customizerManager", "Cindrel"},
                                                         {"type", type},
                                                         {"scrollSnap", view},
                                                         {"previousButton", view + "Previous"},
                                                         {"nextButton", view + "Next"},
                                                         {"partImages", images},
                                                         {"background", "Plate"},
                                                         {"backgroundLockSprite", "plateLocked"},
                                                         {"backgroundUnlockSprite", "plateOpen"},
                                                         {"unlockedColor", kWhite},
                                                         {"lockedColor", kGrey},
                                                         {"lockIcon", "Lock"},
                                                         {"checkIcon", "Check"},
                                                         {"selectedText", "Fitted"}});
}

/// A row of buttons named SHIP + "Skin0" and so on, each of which calls the methods with its skin.
Node SkinButtons(const std::string& ship, const std::array<Color, 6>& colors,
                 const std::vector<std::pair<std::string, std::string>>& calls) {
    Node row = Node(ship + "Skins").Size(0, 0).With("CanvasGroup");
    if (ship == "Cindrel") row.Add(ui::Box("Marker", 76, 76, kGreen, 38));
    for (int skin = 0; skin < std::ssize(colors); ++skin) {
        Node& button =
            row.Add(ui::Box(ship + "Skin" + std::to_string(skin), 60, 60, colors[skin], 30).At(76.f * skin - 190, 0));
        for (const auto& [target, method] : calls) button.On("Button", "onClick", Call(target, method, skin));
    }
    return row;
}

Node StatPanel() {
    // Held upright, its words grow as the corner buttons do, to stay readable on the narrow canvas.
    constexpr Vec2 kUprightStats{251, -139};
    Node panel = ui::Panel("Stats", 330, 170)
                     .Anchor(0, 1)
                     .At(185, -105)
                     .With("UprightLayout", UprightPlace(kUprightStats, kUprightCornerGrowth, {0, 1}));
    for (float y = 50; const std::string stat : {"Agility", "Speed"}) {
        panel.Holding({ui::Label(stat, stat, 26).At(-100, y), ui::Box("Track", 180, 24, kGrey, 8).At(55, y),
                       ui::Box(stat + "Bar", 180, 24, kOrange, 8).Pivot(0, 0.5f).At(-35, y)});
        y -= 48;
    }
    panel.Add(ui::Label("Shields", "Shields", 26).At(-100, -48));
    for (int shield = 1; shield <= 3; ++shield) {
        PopsIn(panel.Add(ui::Icon("Shield" + std::to_string(shield), "shield", 46).At(56.f * shield - 68, -48)))
            .With(Our("ConfigShield"));
    }
    return panel.With(Our("ShipConfigController"), {{"agilityBar", "AgilityBar"},
                                                    {"speedBar", "SpeedBar"},
                                                    {"shield1", "Shield1"},
                                                    {"shield2", "Shield2"},
                                                    {"shield3", "Shield3"}});
}

void AddShips(Bundle& bundle, Scene& scene) {
    Node& ships = scene.Add("Hangar").At(0, 2.2f, 0);
    std::vector<std::string> skinButtons;
    for (std::size_t skin = 0; skin < kCindrelSkins.size(); ++skin)
        skinButtons.push_back("CindrelSkin" + std::to_string(skin));
    const Json spin = {{"rotationDirection", Vec3::Up}, {"RotationSpeed", 25}};
    ships.Add(Cindrel(bundle).Rotated(0, 130, 0))
        .With(Our("RotatingObsticle"), spin)
        .With(Our("Skin_Toggle"), {{"ship", "."}, {"skinSelector", "Marker"}, {"buttons", skinButtons}})
        .With(Our("PartsController"), {{"wingSelector", "WingSelector"}, {"engineSelector", "EngineSelector"}})
        .With(Our("CustomizerManager"), {{"shipConfigController", "Stats"}});
    ships.Add(QFin(bundle).At(kShipSpacing, 0).Rotated(0, 130, 0))
        .With(Our("RotatingObsticle"), spin)
        .With(Our("QFinCustomizerManager"), {{"shipConfigController", "Stats"}});
}

void AddShipSlider(Node& canvas) {
    const Node name = ui::Title("Name", "Cindrel", 56).At(0, 170);
    const Node qFinPage =
        ui::Group("QFinPage").Holding({Node(name).Set("Text", {{"text", "Q-Fin"}}), ui::Icon("QFinLock", "lock", 110)});
    AddPager(canvas, ui::PagedView("Ships", 560, 420, {ui::Group("CindrelPage").Holding({name}), qFinPage}), {0, 130},
             340)
        .Set("PagedScrollView", {{"pageDots", "Dots"}, {"dotOn", "radioButton_on"}, {"dotOff", "radioButton_off"}})
        .With(Our("ShipSlider"), {{"customizerController", "Customizer"},
                                  {"sliderContentRectTransform", "Ships/Viewport/Content"},
                                  {"shipContainer", "Hangar"},
                                  {"qfinPositionOffset", -kShipSpacing},
                                  {"qFinLockIcon", "QFinLock"},
                                  {"previousButton", "ShipsPrevious"},
                                  {"nextButton", "ShipsNext"},
                                  {"lastRadioButton", "QFinDot"}});
    for (const char* arrow : {"ShipsPrevious", "ShipsNext"})
        canvas.Child(arrow).At(arrow == std::string_view("ShipsNext") ? 340 : -340, 70);
    canvas.Add(ui::Row("Dots", {ui::Icon("CindrelDot", "", 20), ui::Icon("QFinDot", "", 20)}, 12).At(0, -60));
}

/// Held upright, the ship's name, its arrows and the fitting below it grow and stand further apart round the ship,
/// which the menus' camera shows larger there, and below the corners' stats and buttons, which a tablet brings close.
/// The name and the fitting stand at shares of the screen's height, so that on a long phone they reach up and down the
/// screen as it grows, rather than leave wide bands of sky above and below; on a tablet they stay clear of the ship.
void PlaceUpright(Node& canvas) {
    // The colours are buttons as well as pictures, smaller than the others: they grow further, to a finger across.
    constexpr float kGrowth = 1.4f, kSkinsGrowth = 1.9f;
    constexpr float kArrowsX = 480, kShipY = 110, kSelectorsX = 330;
    constexpr float kNameInItsPage = 170 * kGrowth;
    constexpr Vec2 kMiddle{0.5f, 0.5f}, kNameRow{0.5f, 0.75f}, kSelectorsRow{0.5f, 0.3f}, kSkinsRow{0.5f, 0.12f};
    const struct {
        const char* part;
        Vec2 upright;
        Vec2 anchor;
        float growth = kGrowth;
    } parts[] = {{"Ships", {0, -kNameInItsPage}, kNameRow},
                 {"ShipsPrevious", {-kArrowsX, kShipY}, kMiddle},
                 {"ShipsNext", {kArrowsX, kShipY}, kMiddle},
                 {"Dots", {0, -110}, kMiddle},
                 {"Options/CindrelPanel/WingSelector", {-kSelectorsX, 0}, kSelectorsRow},
                 {"Options/CindrelPanel/EngineSelector", {kSelectorsX, 0}, kSelectorsRow},
                 {"Options/QFinPanel/Bubble", {0, 0}, kSelectorsRow},
                 {"Options/CindrelPanel/CindrelSkins", {0, 0}, kSkinsRow, kSkinsGrowth},
                 {"Options/QFinPanel/QFinSkins", {0, 0}, kSkinsRow, kSkinsGrowth}};
    for (const auto& [part, upright, anchor, growth] : parts)
        canvas.Child(part).With("UprightLayout", UprightPlace(upright, growth, anchor));
}

/// Sideways on a tablet the camera keeps the phone's width and sees more sky above and below the ship, and the corners'
/// stats and buttons fill the sky above it: the fitting below the ship grows a little and stands lower, into the sky
/// that the taller screen would otherwise leave bare at its foot.
void PlaceOnASidewaysTablet(Node& canvas) {
    constexpr float kGrowth = 1.1f, kLower = 60;
    const struct {
        const char* part;
        Vec2 sideways;
    } parts[] = {{"Options/CindrelPanel/WingSelector", kWingPicker},
                 {"Options/CindrelPanel/EngineSelector", kEnginePicker},
                 {"Options/QFinPanel/Bubble", {0, kWingPicker.y}},
                 {"Options/CindrelPanel/CindrelSkins", kSkins},
                 {"Options/QFinPanel/QFinSkins", kSkins}};
    for (const auto& [part, sideways] : parts) {
        canvas.Child(part).Set("UprightLayout", OnASidewaysTablet(sideways + Vec2{0, -kLower}, kGrowth));
    }
}

}  // namespace

void AddCustomizer(Bundle& bundle) {
    bundle.Add("plateOpen", Panel(170, 140, kCream))
        .Add("plateLocked", Panel(170, 140, kGrey))
        .Add("check", Emoji("✅"))
        .Add("robot", Emoji("🤖"));
    bundle.Add("radioButton_on", Disc(32, kInk)).Add("radioButton_off", Disc(32, kWhite));
    Scene& scene = MenuScene(bundle, "Customizer");
    AddShips(bundle, scene);

    Node& canvas = scene.Child("Canvas");
    AddShipSlider(canvas);
    canvas.Add(StatPanel());
    Node& options = canvas.Add(ui::Group("Options"));
    options.Add(
        ui::Group("CindrelPanel")
            .Holding({PartSelector("Wing", UnlockType::Wing).At(kWingPicker),
                      PartSelector("Engine", UnlockType::Engine).At(kEnginePicker),
                      SkinButtons("Cindrel", kCindrelSkins, {{"Cindrel:" + Our("CustomizerManager"), "SetMaterial"}})
                          .At(kSkins)}));
    Node& qFinPanel = options.Add(ui::Group("QFinPanel").Inactive());
    qFinPanel.Add(SkinButtons("QFin", kQFinSkins, {{"QFin", "SetMaterial"}, {"QFin", "SetSkin"}}).At(kSkins));
    qFinPanel.Add(ui::Panel("Bubble", 640, 130).At(0, kWingPicker.y))
        .Holding({ui::Icon("Zibbo", "robot", 100).At(-250, 0), ui::Label("Header", "", 38).At(50, 24),
                  ui::Label("SubHeader", "", 26).At(50, -26)});
    PlaceUpright(canvas);
    PlaceOnASidewaysTablet(canvas);
    Graph("Options")
        .Bool("show", true)
        .State("QFin", Clip().On("CindrelPanel").Set("active", false).On("QFinPanel").Set("active", true))
        .State("Cindrel", Clip().On("CindrelPanel").Set("active", true).On("QFinPanel").Set("active", false))
        .While("show")
        .AttachTo(bundle, options);

    constexpr Vec2 kUprightContinue{-175, -kUprightCornerY}, kUprightPilot{-90, -250};
    constexpr float kPilotScale = 0.6f;
    canvas
        .Add(ui::Button("Continue", "Race!", Call("Customizer", "SaveConfig")).Size(220, 84).Anchor(1, 1).At(-140, -70))
        .With("CanvasGroup")
        .With("UprightLayout", UprightPlace(kUprightContinue, kUprightCornerGrowth, {1, 1}))
        .On("Button", "onClick", Call("Customizer", "Continue"));
    canvas
        .Add(ui::PictureButton("Pilot", "plateOpen", Call(".", "ToggleCharacter"), 150)
                 .Scaled(kPilotScale)
                 .Anchor(1, 1)
                 .At(-75, -175))
        .With("UprightLayout", UprightPlace(kUprightPilot, kPilotScale * kUprightCornerGrowth, {1, 1}))
        .With(Our("CharacterToggle"), {{"currentCharacterImage", "currentCharacter"},
                                       {"toggleButton", "."},
                                       {"characterSprites", List({"dorvFace", "yemmFace"})}})
        .Add(ui::Icon("currentCharacter", ""));

    Node& controller = scene.Add("Customizer").Holding({Node("QFinHint"), Node("CindrelHint")});
    Timeline("Presenter").Animate("Zibbo", 0, Clip::Wiggle()).AttachTo(bundle, controller);
    controller.With(Our("CustomizerController"),
                    {{"continueButton", "Continue"},
                     {"cindRelPanelAnimator", "Options"},
                     {"cindrelCustomizerManager", "Cindrel"},
                     {"cindrel_btn", "CindrelHint"},
                     {"cindrelSkinPanel", "CindrelSkins"},
                     {"wingPartSelector", "WingSelector"},
                     {"enginePartSelector", "EngineSelector"},
                     {"qFinCustomizerManager", "QFin"},
                     {"qfin_btn", "QFinHint"},
                     {"VOZibboChoices", List({"zibbo"})},
                     {"ZibboTimeline", "."},
                     {"ZibboHeader", "Header"},
                     {"ZibboSubHeader", "SubHeader"},
                     {"ZibboHeaderTextQFinLocked", "Not yet!"},
                     {"ZibboSubHeaderTextQFinLocked", "Win the Sunset Cup to fly the Q-Fin."},
                     {"ZibboHeaderTextQFinUnlocked", "All yours!"},
                     {"ZibboSubHeaderTextQFinUnlocked", "The best ship in the sky."}});
}

}  // namespace samples::racer
