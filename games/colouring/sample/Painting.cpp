#include <fmt/format.h>

#include <cmath>

#include "games/colouring/sample/Pages.h"
#include "games/colouring/sample/Screens.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace content::colouring {

namespace {

constexpr const char* kScene = "PaintingScene";
constexpr float kViewHalfHeight = 760;
constexpr float kPhoneShape = 16.f / 9;
// On a screen narrower than a phone's, as a tablet's, the page is laid across the screen but for the tools' column at
// its left: the view stands right of the column and keeps the page's width there, with a little room at its sides.
// What stood under the page or beside it on a phone moves down into the band that that leaves at the screen's foot,
// Done at the right; the lesson's hand, which points at the colour button and then at the colour panel's palette,
// and the panel with them.
constexpr float kTabletSeenWidth = kPageWidth + 40;
constexpr float kTabletToolsShare = 0.11f;  ///< Of the screen's width, which the canvas keeps 1280 wide there.
constexpr engine::Vec2 kTabletGuideMove{-60, -140};
// There the open colour panel keeps to that band, under the page's foot and the tools' column, left of the numbers'
// toggle and Done, so that the whole page stays to colour while it is open; the toggle and Done stand a finger's room
// apart. Its palettes stand at its top where the lesson's hand shows them, the numbered palette below the recent
// colours, and the colours in two rows at the left.
constexpr engine::Rect kTabletColourPanel = engine::Rect::MinMax({-600, -470}, {360, -295});
constexpr engine::Vec2 kTabletSwatchesPlace{-260, 0};  ///< From the panel's middle.
constexpr engine::Vec2 kHandsPalettePlace{5, -200};    ///< Where the lesson's hand shows the palette, from its holder.
constexpr float kFranchisePaletteX = 205;              ///< From the palettes' middle.
constexpr engine::Vec2 kTabletCloseColoursPlace{-50, -50};  ///< From the panel's top right corner.
constexpr engine::Vec2 kTabletSwatchPlace{-410, -360};
constexpr engine::Vec2 kTabletNumbersPlace{420, -380};
/// On a phone held sideways, in the margin right of the page under Done, well above the open colour panel, which takes
/// the band under the page to its right end, and the close button at its corner.
constexpr engine::Vec2 kNumbersPlace{562, 100};
constexpr engine::Vec2 kTabletDonePlace{560, -380};
constexpr engine::Vec2 kDoneSize{112, 80};
// Done's rim reaches this far round it, and round the lip under it, whose corners are a button's own.
constexpr float kDoneRim = 10, kDoneLip = 6, kDoneCorner = 28;
// Held upright, the view keeps the page's width and a little room at each side, so that the page takes the width;
// the controls beside it move above and below it, and grow to stay a finger's size.
constexpr float kUprightSeenWidth = kPageWidth + 100;
constexpr float kUprightControlsScale = 1.4f;
// Back and Done stand this far under the screen's top, and the row of tools this far over its foot, however tall the
// screen: a phone's page leaves bands above and below it that the controls would otherwise leave empty.
constexpr float kUprightTopRowFromTop = 140;
constexpr float kUprightToolRowFromFoot = 150;
constexpr float kUprightPageFoot = -308;  ///< Of the page, from the middle of an upright screen.
constexpr float kUprightToolsApart = 210;
constexpr engine::Vec2 kSideBarPlace{80, 0};  ///< From the middle of the screen's left side.
constexpr float kToolButtonInTheBar = 200;    ///< Over the bar's middle, sideways.
constexpr float kUprightToolButtonX = -340;   ///< In the top row, beside Back.
constexpr float kUprightEraserSizesOverTools = 160;
// Held upright, the colour button and the palette at the top of the colour panel, which opens under the page, stand
// farther under the page than sideways: the tutorial's hand, which shows them and then the page, stands in a holder
// grown about a point low on the page, so that its three places fall on the three. The palette's place is where the
// franchise's palette stands on a phone's panel and on a tablet's, whose choices shrink to its band (102 and 66 under
// the panel's top), each its finger's share in from the middle; its hand and the colour button are the lesson's own.
constexpr float kUprightGuideScale = 1.5f;
constexpr float kHandSize = 200;
// The hand's picture, upright, grows less than its places: on a tablet the tools stand close under the colour button.
// A phone's longer screen leaves a long stretch between them, and there the hand grows as much as its places.
constexpr float kUprightHandScale = 1.1f, kUprightPhoneHandScale = 1.5f;
constexpr float kSlimmerThan = 0.6f;  ///< Width over height: a phone held upright, beside a tablet.
// Sideways the colour button stands in the band under the page, 75 over the screen's foot on a phone and 55 on a
// tablet, and the hand reaches from its fingertip, on the button, to its wrist, half its picture's size lower: on a
// phone the picture is small enough for the whole hand to show. A tablet's foot leaves less room still, so there the
// hand is turned half round (scaled by a negative number both ways) and points down at what it shows, its wrist above
// its fingertip, in the room between the button and the page, where it can keep a child's size.
constexpr float kSidewaysHandScale = 0.7f;
constexpr float kTabletHandScale = -0.9f;
constexpr engine::Vec2 kUprightHandsPalette{5, -410};
constexpr engine::Vec2 kColourButtonPlace{-55, -285};  ///< Where the tutorial's hand shows it, sideways.
constexpr engine::Vec2 kUprightGuidePlace = kUprightHandsPalette - kHandsPalettePlace * kUprightGuideScale;
constexpr engine::Vec2 kUprightColourButtonPlace = kUprightGuidePlace + kColourButtonPlace * kUprightGuideScale;
constexpr float kUprightColourRow = kUprightColourButtonPlace.y;
// Held upright, the panels that open over the page grow as far as the screen's width allows: the tool panel and the
// camera panel that covers it as wide as they can stand: the tool panel nine tenths of the width, and the camera panel,
// which covers it and its close button, a little in from the screen's sides.
constexpr float kUprightToolPanelScale = 1.29f;
constexpr float kUprightQuestionScale = 1.6f;
// The colour panel, in a row sideways. Held upright its holder takes the screen's width under the page, down to the
// screen's foot, so that the page stays whole while the panel is open. Its choices stand at the holder's top: the
// palettes first, where the tutorial's hand shows them, then room for a page's numbered palette, which comes below the
// last of them, then the colours in two rows of a finger's size each. Where the screen leaves less room under the page
// than they take, as a tablet's does, they shrink together, and stay a finger's size. The panel springs open within
// its holder.
constexpr engine::Vec2 kColourPanelPlace{0, -190};
constexpr engine::Vec2 kColourPanelSize{1100, 290};
constexpr float kUprightColourPanelWidth = 1240;
constexpr float kUprightColourPanelUnderThePage = 22;
constexpr float kUprightColourPanelOverTheFoot = 20;
constexpr float kUprightPanelTop = -kUprightPageFoot + kUprightColourPanelUnderThePage;  ///< Under the middle.
constexpr engine::Vec2 kUprightColourChoicesSize{kUprightColourPanelWidth, 774};
constexpr float kSwatchesApart = 70;
constexpr engine::Vec2 kUprightSwatchesPlace{0, -167};
constexpr float kUprightSwatchScale = 3.2f;
constexpr int kUprightSwatchesInTopRow = 5;
/// Which stands the franchise's palette at (5, -432) from the middle of the screen, where the panel's choices take
/// their own size.
constexpr engine::Vec2 kUprightPalettesPlace{-405, 285};
constexpr float kUprightPaletteScale = 2;
// The recent colours' button stands beside the franchise's palette in the same place however the screen is held: the
// numbered palette takes its place from it when the page opens, while the colour panel is still closed.
constexpr engine::Vec2 kRecentPlace{405, 0};
constexpr engine::Vec2 kRecentSize{160, 64};
constexpr float kRecentDotsRow = -22;  ///< Under the button's middle.
constexpr engine::Vec2 kRecentStripSize{146, 18};
// Held upright the palette buttons are taller as well as larger, to a finger's height, and their pictures with them;
// the numbered palette, 83 below the recent colours, stays clear of their button's lip.
constexpr float kUprightPaletteHeight = 90;
constexpr float kUprightPaletteColourHeight = 58;
constexpr engine::Vec2 kUprightCloseColoursPlace{75, -75};  ///< From the panel's top left corner, beside the palettes.
constexpr float kUprightCloseColoursScale = 1.6f;
constexpr engine::Vec2 kToolPanelPlace{60, 20};
constexpr engine::Vec2 kPinchTextPlace{0, 200};  ///< Over the pinching hand, from the middle of the screen.
constexpr engine::Vec2 kTabRow{0, 160};          ///< In the tool panel.
constexpr float kTabPlaces[] = {-250, -50, 150};
const engine::Color kPaletteColours[] = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple, kPink, kInk};
/// The brush styles by their buttons' names, and the emoji whose shape stands for each.
constexpr std::pair<const char*, const char*> kBrushSwatches[] = {
    {"Round", "🖌️"}, {"Crayon", "🖍️"}, {"Spread", "🌊"}, {"FingerPaint", "☝️"}, {"Plasma", "⚡"}};

std::string At(std::string_view object, std::string_view type) { return std::string(object) + ":" + Our(type); }

/// Where `node` stands on an upright screen, from the middle of its parent, and how much larger it is there.
constexpr engine::Color kPatternInk{0.6f, 0.6f, 0.6f, 1};
constexpr engine::Color kPatternTintInk{0.3f, 0.3f, 0.3f, 1};

enum class Repeat { Dots, Stripes };

/// A pattern's swatch: a white disc with several of the pattern's 32-pixel repeats, so that the swatch shows the
/// pattern a region takes, where one repeat stretched over the swatch showed a single blot on a white square.
Picture PatternSwatch(Repeat repeat, engine::Color ink) {
    constexpr float kRadius = 64, kRepeat = 32, kDot = 9, kStripe = 12;
    constexpr int kSide = static_cast<int>(2 * kRadius);
    Picture swatch = Picture(kSide, kSide).Disc({}, kRadius, kWhite);
    if (repeat == Repeat::Dots) {
        for (float y = -kRepeat; y <= kRepeat; y += kRepeat) {
            for (float x = -kRepeat; x <= kRepeat; x += kRepeat) swatch.Disc({x, y}, kDot, ink);
        }
        return swatch;
    }
    // Each stripe ends where its farther edge meets the disc's rim.
    for (float y = -kRepeat - kStripe / 2 - 2; y + kStripe / 2 < kRadius; y += kRepeat) {
        const float edge = std::abs(y) + kStripe / 2;
        swatch.Box({0, y}, {2 * std::sqrt(kRadius * kRadius - edge * edge), kStripe}, ink);
    }
    return swatch;
}

Node& Upright(Node& node, engine::Vec2 position, float scale = kUprightControlsScale) {
    return node.With("UprightLayout", {{"position", position}, {"scale", scale}});
}

/// Where `node`, whose upright place is given already, stands on a screen narrower than a phone's held sideways, from
/// the middle of its parent.
Node& OnTablets(Node& node, engine::Vec2 position) {
    return node.Set("UprightLayout", {{"narrowerThan", kPhoneShape}, {"narrowPosition", position}});
}

/// Where `node` stands on an upright screen, `fromTop` under the middle of its parent's top edge.
Node& UprightUnderTheTop(Node& node, engine::Vec2 fromTop, float scale = kUprightControlsScale) {
    return node.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 1}}, {"position", fromTop}, {"scale", scale}});
}

/// Where `node` stands on an upright screen, from the middle of its parent, and the size it takes there.
Node& UprightSized(Node& node, engine::Vec2 position, engine::Vec2 size) {
    return node.With("UprightLayout", {{"position", position}, {"size", size}});
}
Node UprightSized(Node&& node, engine::Vec2 position, engine::Vec2 size) {
    UprightSized(node, position, size);
    return std::move(node);
}

/// A holder that stands `node` at `place` sideways and at `uprightPlace` upright, where the tutorial's hand finds it,
/// leaving the node's own scale to its animations.
Node Guided(std::string name, engine::Vec2 place, engine::Vec2 uprightPlace, float uprightScale, Node node) {
    Node holder = Node(std::move(name)).Anchor(0.5f, 0.5f).At(place);
    Upright(holder, uprightPlace, uprightScale);
    OnTablets(holder, place + kTabletGuideMove);
    holder.Add(std::move(node).At(0, 0));
    return holder;
}

/// The tutorial's tapping hand, whose fingertip is its middle. Held upright its places grow with its holder, and on a
/// tablet its picture less, so that its wrist stays clear of the tools under the colour button; sideways on a phone
/// its picture shrinks to show whole over the screen's foot, and on a tablet it points down from above.
Node TapHand() {
    Node hand = Node("TapHand").Size(kHandSize, kHandSize).Inactive();
    hand.Add(ui::Icon("Picture", "hand", kHandSize)
                 .Scaled(kSidewaysHandScale, kSidewaysHandScale, 1)
                 .With("UprightLayout", {{"scale", kUprightHandScale / kUprightGuideScale},
                                         {"narrowerThan", kPhoneShape},
                                         {"narrowScale", kTabletHandScale},
                                         {"slimmerThan", kSlimmerThan},
                                         {"slimScale", kUprightPhoneHandScale / kUprightGuideScale}}));
    return hand;
}

/// A round colour button of the panel; its third child is the number shown on colour-by-number pages.
Node ColourSwatch(std::string name, engine::Color colour, std::string_view group, std::string_view number = "") {
    Node swatch = ui::Box(std::move(name), 60, 60, colour, 30).With("Button");
    // An outline, drawn over the swatch without hiding its colour.
    swatch.Add(ui::Image("Ring", "swatch_ring", 76, 76).Set("Image", {{"enabled", false}}));
    swatch.Add(Node("Shine"));
    swatch.Add(ui::Label("Number", number, 28, kInk).Inactive());
    swatch.With(Our("ColorButton"), {{"highlight", "Ring"}, {"colorSwatch", "."}, {"buttonGroup", std::string(group)}});
    swatch.On("Button", "onClick", Call(".", "ButtonPressed"));
    return swatch;
}

/// `button` made a style button of the tool panel, with its own highlight.
Node StyleButtonOf(Node button, std::string_view group, Json fields) {
    // A frame round the button: a highlight laid over it would tint its picture.
    button.Add(ui::Image("Highlight", "style_frame", 136, 136).Set("Image", {{"enabled", false}}));
    fields.Set("highlight", "Highlight");
    if (!group.empty()) fields.Set("buttonGroup", std::string(group));
    button.With(Our("StyleButton"), fields);
    button.On("Button", "onClick", Call(".", "ButtonPressed"));
    return button;
}

/// A style button of the tool panel showing its picture.
Node Style(std::string name, std::string_view icon, std::string_view group, Json fields) {
    return StyleButtonOf(ui::Image(std::move(name), icon, 120, 120).With("Button"), group, std::move(fields));
}

/// A brush's style button: the brush's white shape, the button's first child, shows the colour chosen when the brushes
/// open.
Node BrushStyle(std::string name, Json fields) {
    Node button = ui::Box(name, 120, 120, kCream, 24).With("Button");
    button.Add(ui::Untouchable(ui::Image("Shape", name + "_swatch", 104, 104)));
    return StyleButtonOf(std::move(button), "BrushStyles", std::move(fields));
}

Node Tab(std::string name, std::string_view caption, std::string_view method) {
    Node tab = ui::Button(std::move(name), caption, Call(kScene, method), kBlue).Size(180, 64);
    tab.Add(ui::Box("Highlight", 190, 8, kYellow, 4).Anchor(0.5f, 0).Set("Image", {{"enabled", false}}));
    return tab;
}

Node SizeButton(std::string name, std::string_view caption, std::string_view method) {
    Node button = ui::RoundButton(std::move(name), caption, Call(kScene, method), kPurple);
    button.Add(ui::Box("Highlight", 96, 8, kYellow, 4).Anchor(0.5f, 0).Set("Image", {{"enabled", false}}));
    return button;
}

/// The stamp tool on the tool button: a rubber stamp over its red print, which looks like none of the stamps.
Picture RubberStamp() {
    constexpr engine::Color kWood = engine::Color::Hex(0xB07A52), kRubber = engine::Color::Hex(0x455A64);
    return Picture(128, 128)
        .Ellipse({0, -48}, {104, 22}, kRed)
        .Box({0, -30}, {88, 16}, kRubber, 4)
        .Box({0, -12}, {76, 24}, kWood, 8)
        .Box({0, 12}, {24, 30}, kBrown)
        .Disc({0, 38}, 22, kRed);
}

void AddArt(Bundle& bundle) {
    const std::pair<const char*, const char*> icons[] = {
        {"tools_icon", "🖌️"}, {"colours_icon", "🎨"}, {"undo_icon", "↩️"},   {"wand_icon", "🪄"},  {"region_icon", "🔲"},
        {"zoom_icon", "🔍"},  {"bucket_icon", "🪣"},  {"brush_icon", "🖌️"}, {"water_icon", "💧"}, {"eraser_icon", "🧽"},
        {"pinch", "🤏"},      {"draw_hand", "✍️"},     {"heart_icon", "💖"}, {"photo_icon", "📷"}};
    for (const auto& [name, emoji] : icons) bundle.Add(name, Emoji(emoji, 128));
    bundle.Add("stamp_icon", RubberStamp());
    // The swatch takes the chosen colour on a brush's white shape, with a rim a shade darker: the shape shows the
    // colour itself, where a coloured picture would darken it.
    for (const auto& [name, emoji] : kBrushSwatches) {
        Picture rim = Picture(128, 128).Emoji(emoji, {}, 104).Tint({0.7f, 0.7f, 0.7f, 1});
        Picture shape = Picture(128, 128).Emoji(emoji, {}, 104).Tint(kWhite);
        bundle.Add(std::string(name) + "_swatch", Picture(128, 128).Draw(rim, {}, {1.12f, 1.12f}).Draw(shape));
    }
    bundle.Add("style_frame", Picture(136, 136).Frame({}, {136, 136}, kOrange, 8, 24));
    bundle.Add("palette_frame", Picture(214, 84).Frame({}, {214, 84}, kOrange, 6, 16));
    // The finger's tip lies at the middle of the picture: there the tutorial's hand points.
    bundle.Add("swatch_ring", Picture(76, 76).Ring({}, 38, kInk, 6));
    bundle.Add("hand", Picture(256, 256).Emoji("👆", {22, -60}, 136));
    bundle.Add("star", Emoji("⭐", 256)).Add("heart", Emoji("💖", 256));
    bundle.Add("dots", Picture(32, 32, kWhite).Disc({0, 0}, 9, kPatternInk), {{"wrap", 0}});
    bundle.Add("dots_tint", Picture(32, 32, kWhite).Disc({0, 0}, 9, kPatternTintInk), {{"wrap", 0}});
    bundle.Add("dots_swatch", PatternSwatch(Repeat::Dots, kPatternInk));
    bundle.Add("dots_swatch_tint", PatternSwatch(Repeat::Dots, kPatternTintInk));
    bundle.Add("logo", Picture(360, 80).Text("qrtnx colouring", {0, 0}, 40, kInk), {{"pixelsPerUnit", 1}});
    const std::pair<const char*, Json> brushes[] = {{"Fill", {{"kind", 1}}},
                                                    {"Pattern Fill", {{"kind", 1}}},
                                                    {"Stamp", {{"kind", 2}}},
                                                    {"Eraser", {{"erases", true}}},
                                                    {"Round", {}},
                                                    {"Crayon", {{"randomBrightness", true}}},
                                                    {"Spread Tool", {}},
                                                    {"FingerPaint Tool", {}},
                                                    {"Plasma Tool", {}}};
    for (const auto& [name, fields] : brushes) bundle.AddData(name, Our("Brush"), fields);
}

Node Page() {
    Node page = Node("Page").With(Our("PaintCanvas"), {{"lineConfig", At(kScene, "LineConfig")},
                                                       {"backRenderer", "Page/Back:SpriteRenderer"},
                                                       {"revealRenderer", "Page/Reveal:SpriteRenderer"},
                                                       {"outlineRenderer", "Page/Outline:SpriteRenderer"},
                                                       {"historySize", 8}});
    page.Add(Node("Back").With("SpriteRenderer", {{"sortingOrder", 0}}));
    page.Add(Node("Reveal").With("SpriteRenderer", {{"sortingOrder", 1}}));
    page.Add(Node("Outline").With("SpriteRenderer", {{"sortingOrder", 2}}));
    page.Add(Node("Animations"));
    page.Add(WorldSprite("Logo", "logo", 40).At(-800, -560).Inactive());
    return page;
}

Node Controller() {
    Node scene(kScene);
    scene.With(Our("LineConfig"), {{"color", kRed}, {"scale", 0.2f}});
    Json tables = Json::Object();
    tables.Set(kWandPage, GardenTable());
    scene.With(Our("DataConfig"), {{"magicTables", tables}});
    scene.With(Our("ScreenCameraController"), {{"canvas", "Page"},
                                               {"camera", "CanvasCamera"},
                                               {"lineConfig", At(kScene, "LineConfig")},
                                               {"aquaBlush", At(kScene, "AquaBlush")},
                                               {"overLine", "OverLine"}});
    scene.With(Our("AquaBlush"),
               {{"canvasController", "Page"}, {"lineConfig", At(kScene, "LineConfig")}, {"effect", "Sparkle"}});
    // Its own object: it has methods of the same names as the scene's tool buttons, which do nothing.
    scene.Add(Node("TutorialManager"))
        .With(Our("TutorialManager"), {{"paintingScene", "PaintingScene"},
                                       {"tapHand", "TapHand"},
                                       {"drawHand", "DrawHand"},
                                       {"pinchHand", "PinchHand"},
                                       {"pinchText", "PinchText"},
                                       {"toolButton", "ToolButton"},
                                       {"brushButtonTarget", "BrushTarget"},
                                       {"bucketButtonTarget", "BucketTarget"},
                                       {"stampButtonTarget", "StampTarget"}});
    const Json fields = {{"curtain", "Curtain"},
                         {"brushUI", "BrushUI"},
                         {"colorUI", "ColorUI"},
                         {"cameraUI", "CameraUI"},
                         {"eraserSizeUI", "EraserSizeUI"},
                         {"deleteConfirmation", "DeleteConfirmation"},
                         {"doneConfirmation", "DoneConfirmation"},
                         {"colorbuttonGroup", "Swatches"},
                         {"sizeButtons", "SizeButtons"},
                         {"brushStyles", "BrushStyles"},
                         {"bucketStyles", "BucketStyles"},
                         {"stampStyles", "StampStyles"},
                         {"lineConfig", At(kScene, "LineConfig")},
                         {"defaultBrush", "@Fill"},
                         {"stampBrush", "@Stamp"},
                         {"eraserBrush", "@Eraser"},
                         {"currentColor", kRed},
                         {"regionDisabledHighlight", "FreePainting"},
                         {"canvasController", "Page"},
                         {"swatches", "Swatches"},
                         {"swatchManager", "Swatch"},
                         {"recentColorsDisplay", "Recent"},
                         {"toolImage", "ToolButton"},
                         {"brushToolImage", "@brush_icon"},
                         {"bucketToolImage", "@bucket_icon"},
                         {"stampToolImage", "@stamp_icon"},
                         {"bucketGroup", "BucketStyles"},
                         {"brushGroup", "BrushStyles"},
                         {"stampGroup", "StampStyles"},
                         {"brushButtonHighlight", "BrushTab/Highlight"},
                         {"bucketButtonHighlight", "BucketTab/Highlight"},
                         {"stampButtonHighlight", "StampTab/Highlight"},
                         {"largeButtonHighlight", "Large/Highlight"},
                         {"mediumButtonHighlight", "Medium/Highlight"},
                         {"smallButtonHighlight", "Small/Highlight"},
                         {"floodFillEraserButtonHighlight", "EraseFill/Highlight"},
                         {"largeEraserButtonHighlight", "EraseLarge/Highlight"},
                         {"mediumEraserButtonHighlight", "EraseMedium/Highlight"},
                         {"smallEraserButtonHighlight", "EraseSmall/Highlight"},
                         {"eraserHighlight", "EraserButton/Highlight"},
                         {"colorButton", "ColorButton"},
                         {"toolButton", "ToolButton"},
                         {"brushToolButton", "BrushTab"},
                         {"bucketToolButton", "BucketTab"},
                         {"stampToolButton", "StampTab"},
                         {"scaleToggleButton", "ZoomToggle"},
                         {"wandHighlight", "WandButton/Glow"},
                         {"dataConfig", At(kScene, "DataConfig")},
                         {"animationContainer", "Page/Animations"},
                         {"wandButton", "WandButton"},
                         {"paintCanvas", "Page"},
                         {"paletteButtonGroup", "Palettes"},
                         {"cbnScrollview", "ColorUI"},
                         {"cbnToggleButton", "NumbersToggle"},
                         {"camController", At(kScene, "ScreenCameraController")},
                         {"canvasCamera", "CanvasCamera"},
                         {"VisibleArea", "VisibleArea"},
                         {"swatchScrollView", "Swatches"},
                         {"velmoraNowLogo", "Page/Logo"},
                         {"aquaBlush", At(kScene, "AquaBlush")},
                         {"aquaBlushButton", "WaterButton"}};
    scene.With(Our("PaintingScene"), fields);
    return scene;
}

/// Reports the tutorial steps that a control's use stands for.
Node Emitting(Node control, std::vector<std::string> events) {
    control.With(Our("TutorialEventEmitter"), {{"tutorialEvents", events}});
    control.On("Button", "onClick", Call(".", "EmitTutorialEvent"));
    return control;
}

/// Held upright, where the `i`th colour button stands among the swatches: the first five in the upper row, the others
/// and then the water button in the lower.
engine::Vec2 UprightSwatchPlace(int i) {
    const bool top = i < kUprightSwatchesInTopRow;
    const float column = top ? static_cast<float>(i - (kUprightSwatchesInTopRow - 1) / 2)
                             : static_cast<float>(i - kUprightSwatchesInTopRow) - 1.5f;
    return {column * kSwatchesApart, (top ? 0.5f : -0.5f) * kSwatchesApart};
}

/// The colour panel, filling its holder.
Node ColourPanel() {
    // The franchise's palette lies where the tutorial's hand shows it, at (5, -200) from the middle of the screen.
    Node panel = ui::Panel("ColorUI", 0, 0).Stretch();
    // Held upright the choices keep their size at the top of the panel, shrunk only to fit in it.
    Node& choices =
        panel.Add(Node("ColourChoices")
                      .Stretch()
                      .Pivot(0.5f, 1)
                      .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 1}}, {"size", kUprightColourChoicesSize}})
                      .With("FitInsideFitter"));
    // On a wide screen the scene shows the swatches half as large again: they still fit beside the water button.
    Node& swatches = choices.Add(Node("Swatches").At(-90, 90).Size(8 * kSwatchesApart, kSwatchesApart));
    OnTablets(Upright(swatches, kUprightSwatchesPlace, kUprightSwatchScale), kTabletSwatchesPlace);
    for (int i = 0; i < 8; ++i) {
        Node swatch =
            ColourSwatch(fmt::format("Colour{}", i), kPaletteColours[i], "Swatches", fmt::format("{}", i + 1));
        swatches.Add(OnTablets(Upright(swatch.At(-245 + kSwatchesApart * i, 0), UprightSwatchPlace(i), 1),
                               UprightSwatchPlace(i)));
    }
    swatches.With(Our("ColorButtonGroup"),
                  {{"messageParent", kScene}, {"defaultColorButton", "Colour0"}, {"blushButton", "WaterButton"}});
    Node water = ColourSwatch("WaterButton", kSky, "Swatches").At(415, 90);
    Upright(water, kUprightSwatchesPlace + UprightSwatchPlace(8) * kUprightSwatchScale, kUprightSwatchScale);
    OnTablets(water, kTabletSwatchesPlace + UprightSwatchPlace(8));
    water.Add(ui::Icon("Drop", "water_icon", 50));
    water.On("Button", "onClick", Call(kScene, "EnableAquaBlush"));
    choices.Add(std::move(water));
    Node& palettes = choices.Add(Node("Palettes").At(-200, -10).Size(600, 80));
    Upright(palettes, kUprightPalettesPlace, kUprightPaletteScale);
    // On a tablet the franchise's palette stands where the lesson's hand shows it.
    OnTablets(palettes, kHandsPalettePlace + kTabletGuideMove - engine::Vec2{kFranchisePaletteX, 0} -
                            kTabletColourPanel.center());
    Node& content = palettes.Add(Node("PaletteContent"));
    Node franchise = ui::Box(std::string("Palette_") + kFranchise, 200, 70, kCream, 12).With("Button");
    UprightSized(franchise, {kFranchisePaletteX, 0}, {200, kUprightPaletteHeight});
    // A frame round the palette, which every colour of it shows against.
    franchise.Add(
        UprightSized(ui::Image("Glow", "palette_frame", 214, 84).Inactive(), {}, {214, kUprightPaletteHeight + 14}));
    for (int i = 0; i < 8; ++i) {
        const engine::Vec2 place{-84.f + 24 * static_cast<float>(i), 0};
        franchise.Add(Node(fmt::format("Swatch{}", i)).At(place))
            .Add(UprightSized(ui::Box("Colour", 20, 40, kPaletteColours[i], 6), {}, {20, kUprightPaletteColourHeight}));
    }
    franchise.With(Our("PaletteSelectButton"),
                   {{"paintingScene", kScene}, {"highlight", "Glow"}, {"buttonGroup", "Palettes"}});
    franchise.On("Button", "onClick", Call(".", "SelectButtonPressed"));
    franchise = Emitting(std::move(franchise), {"FirstPage,openpalette"});
    content.Add(std::move(franchise).At(kFranchisePaletteX, 0));
    // The button carries a palette button too, whose press would take no colours: the recent colours' own display
    // answers.
    Node recent =
        ui::Button("Recent", "Recent", Call(At("Recent", "RecentColorsDisplay"), "SelectButtonPressed"), kOrange)
            .Size(kRecentSize.x, kRecentSize.y)
            .At(kRecentPlace);
    UprightSized(recent, kRecentPlace, {kRecentSize.x, kUprightPaletteHeight});
    recent.Add(ui::Box("Glow", kRecentSize.x + 10, 8, kYellow, 4).Anchor(0.5f, 0).Inactive());
    // Above the row of recent colours along the bottom: the word fits between the dots and the button's top, where
    // filling the whole button it grew over the dots on the taller upright button.
    recent.Child("Label")
        .Set("RectTransform", {{"anchorMin", engine::Vec2{0, 0.5f}}, {"anchorMax", engine::Vec2{1, 1}}})
        .Size(-20, 8)
        .At(0, -8);
    recent.With(Our("PaletteSelectButton"),
                {{"paintingScene", kScene}, {"highlight", "Glow"}, {"buttonGroup", "Palettes"}});
    // The recent colours show as small swatches of its own on the button, along a cream strip: on the button's orange
    // an orange one would not show.
    recent.Add(ui::Untouchable(ui::Box("Strip", kRecentStripSize.x, kRecentStripSize.y, kCream, kRecentStripSize.y / 2))
                   .At(0, kRecentDotsRow));
    std::vector<Json> recentButtons;
    for (int i = 0; i < 8; ++i) {
        const std::string name = fmt::format("Recent{}", i);
        recent.Add(ui::Untouchable(ui::Box(name, 14, 14, kWhite, 7))
                       .At(-63 + 18 * i, kRecentDotsRow)
                       .With(Our("ColorButton"), {{"colorSwatch", "."}}));
        recentButtons.push_back(name);
    }
    recent.With(Our("RecentColorsDisplay"), {{"colorButtons", recentButtons},
                                             {"paintingScene", kScene},
                                             {"buttonGroup", "Palettes"},
                                             {"highlight", "Glow"}});
    content.Add(std::move(recent));
    palettes.With(Our("PaletteButtonGroup"), {{"paletteContent", "PaletteContent"}});
    std::vector<Json> cbnButtons;
    for (int i = 0; i < 8; ++i) cbnButtons.push_back(fmt::format("Colour{}", i));
    panel.With(Our("CBNScrollview"), {{"cbnButtons", cbnButtons}, {"contentView", "Swatches"}});
    choices.Add(ui::RoundButton("CloseColours", "✕", Call(kScene, "CloseColorButtonPressed"), kOrange)
                    .Anchor(1, 1)
                    .At(-30, -30)
                    .With("UprightLayout", {{"anchor", engine::Vec2{0, 1}},
                                            {"position", kUprightCloseColoursPlace},
                                            {"scale", kUprightCloseColoursScale},
                                            {"narrowerThan", kPhoneShape},
                                            {"narrowAnchor", engine::Vec2{1, 1}},
                                            {"narrowPosition", kTabletCloseColoursPlace}}));
    return panel.Inactive();
}

Node ToolPanel() {
    Node panel = ui::Panel("BrushUI", 900, 420);
    panel.Add(Tab("BrushTab", "Brush", "BrushButtonPressed").At(kTabPlaces[0], kTabRow.y));
    panel.Add(Tab("BucketTab", "Bucket", "BucketButtonPressed").At(kTabPlaces[1], kTabRow.y));
    panel.Add(Tab("StampTab", "Stamp", "StampButtonPressed").At(kTabPlaces[2], kTabRow.y));
    // A chooser keeps its buttons three levels down, where the franchise's own buttons join them.
    const auto list = [](std::string name, std::string_view message, std::vector<Node> buttons,
                         std::string defaultButton) {
        // Two rows of buttons 150 apart, the first 100 below the top: both whole inside the panel.
        Node styles = Node(name).At(-350, 120).Size(600, 320).Pivot(0, 1).Anchor(0.5f, 0.5f);
        Node& holder = styles.Add(Node("Scroll").Stretch())
                           .Add(Node("Viewport").Stretch())
                           .Add(Node("Buttons").Stretch().Pivot(0, 1));
        for (Node& button : buttons) holder.Add(std::move(button));
        holder.With(Our("BrushSelector_OptionsPositioning"));
        styles.With(Our("StyleButtonGroup"),
                    {{"container", name + "/Scroll/Viewport/Buttons"},
                     {"messageParent", kScene},
                     {"defaultStyleButton", name + "/Scroll/Viewport/Buttons/" + defaultButton},
                     {"message", message},
                     {"swatchManager", "Swatch"}});
        return styles;
    };
    // The brushes come from no franchise: their buttons are the list's own children, whose first children the scene
    // colours with the colour chosen.
    Node brushes = Node("BrushStyles").At(-350, 120).Size(600, 320).Pivot(0, 1).Anchor(0.5f, 0.5f);
    for (const auto& [name, brush] : {std::pair{"Round", "@Round"},
                                      {"Crayon", "@Crayon"},
                                      {"Spread", "@Spread Tool"},
                                      {"FingerPaint", "@FingerPaint Tool"},
                                      {"Plasma", "@Plasma Tool"}})
        brushes.Add(BrushStyle(name, {{"brushStyle", brush}}));
    brushes.With(Our("BrushSelector_OptionsPositioning"));
    brushes.With(Our("StyleButtonGroup"), {{"container", "BrushStyles"},
                                           {"messageParent", kScene},
                                           {"defaultStyleButton", "BrushStyles/Round"},
                                           {"message", "ChangeBrushStyle"},
                                           {"swatchManager", "Swatch"}});
    panel.Add(std::move(brushes));
    panel
        .Add(list("BucketStyles", "ChangeBucketStyle",
                  {Style("color", "bucket_icon", "BucketStyles", {{"brushStyle", "@Fill"}}),
                   Style("pattern_dots", "dots_swatch", "BucketStyles",
                         {{"brushStyle", "@Pattern Fill"},
                          {"tintableBrushStyle", "@Pattern Fill"},
                          {"texture", "@dots"},
                          {"tinatableTexture", "@dots_tint"}})},
                  "color"))
        .Set(Our("StyleButtonGroup"), {{"solidColorButton", "BucketStyles/Scroll/Viewport/Buttons/color"}});
    panel.Add(list("StampStyles", "ChangeStampStyle",
                   {Style("stamp_star", "star", "StampStyles", {{"texture", "@star"}}),
                    Style("stamp_heart", "heart", "StampStyles", {{"texture", "@heart"}})},
                   "stamp_star"));
    // The sizes show for brushes only: otherwise the row slides down out of its window.
    Node& window = panel.Add(Node("SizeWindow").Size(330, 100).At(275, -160).With("RectMask"));
    Node& sizes = window.Add(Node("SizeButtons").At(0, -130));
    sizes.Add(SizeButton("Large", "L", "LargeButtonPressed").At(-110, 0));
    sizes.Add(SizeButton("Medium", "M", "MediumButtonPressed").At(0, 0));
    sizes.Add(SizeButton("Small", "S", "SmallButtonPressed").At(110, 0));
    Node photo = ui::PictureButton("PhotoButton", "photo_icon", Call("CameraUI", "SetActive", true), 90).At(360, 0);
    photo.Add(ui::Box("Ready", 20, 20, kGreen, 10).Anchor(1, 1).Inactive());
    photo.With(Our("PhotoButton"));
    panel.Add(std::move(photo));
    // Far enough into the corner that the camera panel, a little larger than this one, covers it with its lip.
    panel.Add(Emitting(
        ui::RoundButton("CloseTools", "✕", Call(kScene, "ToolCloseButtonPressed"), kOrange).Anchor(1, 1).At(-45, -45),
        {"FirstPage,closetools"}));
    return panel.Inactive();
}

Node EraserSizes() {
    Node panel = ui::Panel("EraserSizeUI", 520, 130);
    panel.Add(SizeButton("EraseFill", "▣", "FloodFillEraserButtonPressed").At(-180, 0));
    panel.Add(SizeButton("EraseLarge", "L", "LargeEraserButtonPressed").At(-60, 0));
    panel.Add(SizeButton("EraseMedium", "M", "MediumEraserButtonPressed").At(60, 0));
    panel.Add(SizeButton("EraseSmall", "S", "SmallEraserButtonPressed").At(180, 0));
    return panel.Inactive();
}

/// The tool buttons: a column by the page's left side, and a row along the screen's foot held upright.
Node SideBar() {
    Node bar = Node("SideBar").Anchor(0, 0.5f).At(kSideBarPlace).Size(140, 720);
    bar.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 0}},
                               {"position", engine::Vec2{0, kUprightToolRowFromFoot}},
                               {"size", engine::Vec2{1280, 160}}});
    Node undo = ui::PictureButton("UndoButton", "undo_icon", Call("Page", "Undo"), 86).At(0, 100);
    undo.On("Button", "onClick", Call(kScene, "PlayUndoSound"));
    undo.On("Button", "onClick", Call(kScene, "UndoCBNState"));
    bar.Add(std::move(undo));
    Node wand = ui::PictureButton("WandButton", "wand_icon", Call(kScene, "WandButtonPressed"), 86).At(0, 10);
    wand.Add(ui::Box("Glow", 100, 100, {1, 1, 0.5f, 0.4f}, 50).Inactive());
    bar.Add(std::move(wand));
    // The eraser sits on the bar, not in the tool panel: its sizes show while the page stays free to erase.
    Node eraser = ui::PictureButton("EraserButton", "eraser_icon", Call(kScene, "EraserButtonPressed"), 80).At(0, -78);
    eraser.Add(ui::Box("Highlight", 84, 8, kYellow, 4).Anchor(0.5f, 0).Set("Image", {{"enabled", false}}));
    bar.Add(std::move(eraser));
    bar.Add(ui::PictureButton("RegionToggle", "region_icon", Call(kScene, "RegionTogglePressed"), 76).At(0, -162));
    Node zoom = ui::PictureButton("ZoomToggle", "zoom_icon", Call(kScene, "ScaleButtonToggle"), 76).At(0, -250);
    zoom.Add(Node("ZoomedOut"));
    bar.Add(std::move(zoom));
    const char* row[] = {"UndoButton", "WandButton", "EraserButton", "RegionToggle", "ZoomToggle"};
    for (int i = 0; const char* button : row) Upright(bar.Child(button), {(i++ - 2.f) * kUprightToolsApart, 0});
    return bar;
}

/// The tool button heads the tools' column sideways. Held upright it stands in the top row beside Back, above the
/// page: the colour panel, which stays open while a child fills with a chosen colour, covers the row along the foot,
/// and the tutorial's hand shows the tool button next.
Node ToolButton() {
    Node button = Emitting(ui::PictureButton("ToolButton", "bucket_icon", Call(kScene, "ToolButtonPressed"), 96)
                               .Anchor(0, 0.5f)
                               .At(kSideBarPlace.x, kToolButtonInTheBar),
                           {"FirstPage,choosepaint"});
    UprightUnderTheTop(button, {kUprightToolButtonX, -kUprightTopRowFromTop});
    return button;
}

Node Swatch() {
    // Below the page's bottom edge.
    Node swatch = ui::Box("Swatch", 110, 110, kCream, 55).Anchor(0.5f, 0.5f).At(-410, -302);
    OnTablets(Upright(swatch, {-480, kUprightColourRow}), kTabletSwatchPlace);
    swatch.Add(ui::Box("SwatchColour", 80, 80, kRed, 40));
    // The pattern's tint is its own picture, which takes the chosen colour where the pattern's white is.
    swatch.Add(ui::Image("pattern_dots", "dots_swatch", 80, 80).Inactive())
        .Add(ui::Image("Tint", "dots_swatch_tint", 80, 80).Inactive());
    for (const auto& [name, icon] : {std::pair{"stamp_star", "star"}, {"stamp_heart", "heart"}}) {
        swatch.Add(ui::Image(name, icon, 80, 80).Inactive()).Add(ui::Box("Tint", 80, 80, kClear, 40).Inactive());
    }
    for (const auto& [name, emoji] : kBrushSwatches) {
        swatch.Add(ui::Image(name, std::string(name) + "_swatch", 80, 80).Inactive())
            .Add(ui::Box("Tint", 80, 80, kClear, 40).Inactive());
    }
    // Like every swatch, the photo's holder has its tint first, which showing a swatch hides, and the photo after it.
    Node& photo = swatch.Add(Node("PhotoHolder").Inactive());
    photo.Add(ui::Box("Tint", 66, 66, kClear, 0).Inactive());
    photo.Add(ui::Image("Photo", "", 66, 66));
    swatch.Add(ui::Icon("Water", "water_icon", 60).Inactive());
    swatch.With(
        Our("SwatchManager"),
        {{"colorSwatch", "Swatch/SwatchColour"}, {"photoSwatch", "PhotoHolder/Photo"}, {"blushSwatch", "Water"}});
    return swatch;
}

Node CameraPanel() {
    // It opens from the tool panel, and covers it whole, so that one close button shows; sideways its top stays under
    // the page's Done, which stands over the tool panel's corner.
    Node panel = ui::Panel("CameraUI", 940, 460).At(0, -10);
    panel.Add(ui::RawImage("LiveImage", 533, 300).At(0, 50).With("AspectRatioFitter", {{"aspectMode", 2}}));
    panel.Add(ui::Button("TakePhoto", "Take photo", Call("CameraUI", "CapturePhoto"), kGreen).At(-120, -160));
    panel.Add(
        ui::Button("SwitchCamera", "Switch", Call("CameraUI", "ChangeCamera"), kBlue).Size(200, 84).At(200, -160));
    panel.Add(ui::RoundButton("FlipCamera", "↻", Call("CameraUI", "ToggleCamFlip"), kPurple).Anchor(0, 1).At(50, -50));
    panel.Add(
        ui::RoundButton("CloseCamera", "✕", Call("CameraUI", "CloseButtonPressed"), kOrange).Anchor(1, 1).At(-50, -50));
    panel.With(Our("CameraStampManager"), {{"liveImage", "LiveImage"},
                                           {"aspectFitter", "LiveImage:AspectRatioFitter"},
                                           {"cameraChangeButton", "SwitchCamera"},
                                           {"captureDelegate", kScene}});
    return panel.Inactive();
}

/// A question over the whole screen. Its shade springs open as a whole, so upright its panel alone grows.
Node Confirmation(std::string name, std::string_view title, std::vector<Node> buttons) {
    Node dialog = ui::Dialog(std::move(name), title, std::move(buttons));
    Upright(dialog.Child("Panel"), {}, kUprightQuestionScale);
    return dialog.Inactive();
}

/// The franchise's own pattern and stamp for the choosers.
void AddFranchisePainting(Game& game, Bundle& painting) {
    Bundle& bundle = game.AddBundle(std::string("qrtnx_") + kFranchiseShort + "_painting").DependsOn(painting);
    bundle.Add("stripes", Picture(32, 32, kWhite).Box({0, 8}, {32, 12}, kPatternInk), {{"wrap", 0}});
    bundle.Add("stripes_tint", Picture(32, 32, kWhite).Box({0, 8}, {32, 12}, kPatternTintInk), {{"wrap", 0}});
    bundle.Add("stripes_swatch", PatternSwatch(Repeat::Stripes, kPatternInk));
    bundle.Add("stripes_swatch_tint", PatternSwatch(Repeat::Stripes, kPatternTintInk));
    bundle.Add("rocket", Emoji("🚀", 256));
    Node pattern = Style("pattern_stripes", "stripes_swatch", "",
                         {{"brushStyle", "@Pattern Fill"},
                          {"tintableBrushStyle", "@Pattern Fill"},
                          {"texture", "@stripes"},
                          {"tinatableTexture", "@stripes_tint"},
                          {"icon", "@stripes_swatch"},
                          {"tintableIcon", "@stripes_swatch_tint"}});
    bundle.AddTemplate(std::move(pattern));
    bundle.AddTemplate(Style("stamp_rocket", "rocket", "", {{"texture", "@rocket"}, {"icon", "@rocket"}}));
}

/// Held upright on a phone, whose long screen leaves bands of the desk bare above the page and between the colours and
/// the tools, a few pale painting things lie in them, behind the page and the controls: a rainbow above the page and
/// crayons below the colours. A tablet's screen, and a sideways one, leave no such band, and there they do not show.
void AddUprightDesk(Bundle& bundle, Node& canvas) {
    // From the middle of the screen, and from its top and foot: the page's top, the colours' foot, the foot of the row
    // of Back and Done and the top of the row of tools.
    constexpr float kSeenPageHeight = ui::kLandscape.x * kPageHeight / kUprightSeenWidth;
    constexpr float kPageTop = kUprightPageFoot + kSeenPageHeight, kColoursFoot = -600;
    constexpr float kTopRowFoot = 200, kToolRowTop = 220;
    constexpr float kDeskWidth = 1200;
    constexpr engine::Color kPale{1, 1, 1, 0.45f};
    bundle.Add("desk_rainbow", Emoji("🌈", 256)).Add("desk_crayon", Emoji("🖍️", 192));
    const auto band = [&](const char* name, engine::Vec2 from, engine::Vec2 to, float lower, float upper) -> Node& {
        return canvas.Add(Node(name).Anchor(0.5f, 0.5f).Size(0, 0).Scaled(0, 0, 1))
            .With("UprightLayout", {{"anchor", from},
                                    {"anchorMax", to},
                                    {"position", engine::Vec2{0, (lower + upper) / 2}},
                                    {"size", engine::Vec2{kDeskWidth, upper - lower}},
                                    {"scale", 0},
                                    {"slimmerThan", kSlimmerThan},
                                    {"slimPosition", engine::Vec2{0, (lower + upper) / 2}},
                                    {"slimScale", 1}});
    };
    band("DeskAbove", {0.5f, 0.5f}, {0.5f, 1}, kPageTop, -kTopRowFoot)
        .Add(ui::Untouchable(ui::Icon("Rainbow", "desk_rainbow", 300)).Set("Image", {{"color", kPale}}));
    Node& below = band("DeskBelow", {0.5f, 0}, {0.5f, 0.5f}, kToolRowTop, kColoursFoot);
    constexpr float kCrayonsApart = 380;
    for (const int i : {-1, 0, 1})
        below.Add(ui::Untouchable(ui::Icon("Crayon" + std::to_string(i + 2), "desk_crayon", 200))
                      .At(static_cast<float>(i) * kCrayonsApart, 0)
                      .Set("Image", {{"color", kPale}}));
}

}  // namespace

void AddPainting(Game& game) {
    Bundle& bundle = game.AddBundle("qrtnx_painting_lite");
    AddArt(bundle);
    Scene& scene = bundle.AddScene("Painting");
    // A phone shows the page's whole height, with the tools in the margins beside it, and a tablet the page's width
    // right of the tools' column. Upright the view keeps the page's own width.
    scene.Add(Camera2D(kViewHalfHeight, kCream, {{"keepsWidthBelowAspect", kTabletSeenWidth / (2 * kViewHalfHeight)}})
                  .With("UprightView", {{"keepsWidthBelowAspect", kUprightSeenWidth / (2 * kViewHalfHeight)},
                                        {"narrowerThan", kPhoneShape},
                                        {"narrowRect", engine::Rect{kTabletToolsShare, 0, 1 - kTabletToolsShare, 1}}})
                  .Named("CanvasCamera")
                  .At(0, -120, -10));
    // Under the tools' column of a tablet, where the view leaves the screen to it.
    scene.Add(
        Node("Backdrop")
            .With("Camera", {{"orthographic", true}, {"depth", -1}, {"cullingMask", 0}, {"backgroundColor", kCream}}));
    scene.Add(Page());
    scene.Add(Node("VisibleArea").Scaled(920, 600, 1));
    scene.Add(Node("OverLine").With(Our("LineConfig"), {{"color", kWhite}, {"scale", 0.1f}}));
    scene.Add(Node("Sparkle").With(Our("DrawingSparkle"), {{"cam", "CanvasCamera"}}));
    scene.Add(Controller());
    scene.Add(Node("PaintingIpLoader").With(Our("PaintingIpLoader"), {{"paintingScene", kScene}}));
    AddFranchisePainting(game, bundle);

    // The desk lies before the page's camera, behind the page, so that a page zoomed in covers it.
    constexpr int kBehindThePage = -1;
    AddUprightDesk(bundle, scene.Add(ui::CameraCanvas("PaintingDesk", "CanvasCamera", ui::kLandscape, kBehindThePage)));
    Node& canvas = scene.Add(ui::Canvas("PaintingUI"));
    // The page's controls keep their places by the page, which lies in the middle of a phone's screen; upright, Back
    // and Done stand under the screen's top. Sideways Back keeps under the top as well, above the tools' column.
    UprightUnderTheTop(canvas.Add(ui::RoundButton("BackButton", "←", Call(kScene, "BackButtonPressed"), kOrange)
                                      .Anchor(0.5f, 1)
                                      .At(-570, -60)),
                       {-520, -kUprightTopRowFromTop});
    // In the margin right of the page, which the centred view leaves 155 wide on a 16:9 screen, with room to spare on
    // either side of the button; on a tablet under the page. A rim of the margin's cream round it keeps it apart from
    // the page zoomed in under it, whatever colour the child gave the page there.
    Node& donePlace =
        UprightUnderTheTop(canvas.Add(Node("DonePlace").Size(kDoneSize.x, kDoneSize.y).Anchor(0.5f, 0.5f).At(562, 300)),
                           {510, -kUprightTopRowFromTop});
    OnTablets(donePlace, kTabletDonePlace);
    donePlace.Add(ui::Untouchable(ui::Box("DoneRim", kDoneSize.x + 2 * kDoneRim, kDoneSize.y + 2 * kDoneRim + kDoneLip,
                                          kCream, kDoneCorner + kDoneRim))
                      .At(0, -kDoneLip / 2));
    Node& done = donePlace.Add(
        ui::Button("DoneButton", "Done", Call(kScene, "DoneButtonPressed"), kGreen).Size(kDoneSize.x, kDoneSize.y));
    done.Child("Label").Set("Text", {{"fontSize", 34}});
    canvas.Add(SideBar());
    canvas.Add(ToolButton());
    // Under the page, where the tutorial's hand shows it.
    canvas.Add(Guided("ColorButtonPlace", kColourButtonPlace, kUprightColourButtonPlace, kUprightControlsScale,
                      Emitting(ui::PictureButton("ColorButton", "colours_icon", Call(kScene, "ColorButtonPressed"), 86),
                               {"FirstPage,pickcolor"})));
    canvas.Add(Swatch());
    // The toggle's "#" comes and goes with the numbers, and its face stays in sight to bring them back.
    OnTablets(Upright(canvas.Add(Node("NumbersHolder").Anchor(0.5f, 0.5f).At(kNumbersPlace)), {480, kUprightColourRow}),
              kTabletNumbersPlace)
        .Add(ui::RoundButton("NumbersToggle", "#", Call(kScene, "ToggleCBNButton"), kBlue)
                 .Set("Button", {{"targetGraphic", "NumbersToggle/Label"}}));
    UprightUnderTheTop(
        canvas.Add(ui::Label("FreePainting", "Painting everywhere", 28, kInk).Anchor(0.5f, 0.5f).At(0, 320)),
        {0, -kUprightTopRowFromTop})
        .Inactive();
    canvas
        .Add(Node("ColourPanelPlace")
                 .Anchor(0.5f, 0.5f)
                 .At(kColourPanelPlace)
                 .Size(kColourPanelSize.x, kColourPanelSize.y)
                 .With("UprightLayout",
                       {{"anchor", engine::Vec2{0.5f, 0}},
                        {"anchorMax", engine::Vec2{0.5f, 0.5f}},
                        {"position", engine::Vec2{0, (kUprightColourPanelOverTheFoot - kUprightPanelTop) / 2}},
                        {"size",
                         engine::Vec2{kUprightColourPanelWidth, -kUprightPanelTop - kUprightColourPanelOverTheFoot}}})
                 .Set("UprightLayout", {{"narrowerThan", kPhoneShape},
                                        {"narrowPosition", kTabletColourPanel.center()},
                                        {"narrowSize", kTabletColourPanel.size()}}))
        .Add(ColourPanel());
    // The tool panel springs open from its own scale; its holder grows it upright, with the camera panel that covers
    // it and the places of its tabs, where the tutorial's hand heads while the panel still springs open. It stands
    // over the colour panel, which stays open while a child colours, so that it opens whole over it.
    Node& tools = canvas.Add(Node("ToolPanelPlace").Anchor(0.5f, 0.5f).At(kToolPanelPlace));
    Upright(tools, {0, kToolPanelPlace.y}, kUprightToolPanelScale);
    tools.Add(ToolPanel());
    // Sideways over the page's foot; upright over the row of tools.
    canvas.Add(Node("EraserSizePlace").Anchor(0.5f, 0.5f).At(60, -200))
        .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 0}},
                                {"position", engine::Vec2{0, kUprightToolRowFromFoot + kUprightEraserSizesOverTools}}})
        .Add(EraserSizes());
    tools.Add(CameraPanel());
    tools.Add(Node("BrushTarget").At(kTabPlaces[0], kTabRow.y));
    tools.Add(Node("BucketTarget").At(kTabPlaces[1], kTabRow.y));
    tools.Add(Node("StampTarget").At(kTabPlaces[2], kTabRow.y));
    canvas.Add(Guided("Guide", {}, kUprightGuidePlace, kUprightGuideScale, TapHand()));
    canvas.Add(ui::Icon("DrawHand", "draw_hand", 110).Inactive());
    // The pinch hint grows upright with the controls: the canvas would otherwise leave it small in the page's middle.
    Upright(canvas.Add(ui::Icon("PinchHand", "pinch", 130).Inactive()), {});
    Upright(canvas.Add(ui::Label("PinchText", "Pinch to zoom!", 40).At(kPinchTextPlace).Inactive()),
            kPinchTextPlace * kUprightControlsScale);
    // Over the tutorial's hand: a question covers whatever it points at.
    canvas.Add(Confirmation("DoneConfirmation", "All done?",
                            {ui::Button("DoneYes", "Yes", Call(kScene, "DoneYesPressed")),
                             SaveToPhotosButton("SaveToPhotos", Call(kScene, "SavetoCameraRollPressed"), kBlue),
                             ui::Button("DoneNo", "Not yet", Call(kScene, "DoneNoPressed"), kOrange)}));
    canvas.Add(Confirmation("DeleteConfirmation", "Leave this painting?",
                            {ui::Button("DeleteYes", "Yes", Call(kScene, "DeleteYesPressed")),
                             ui::Button("DeleteNo", "No", Call(kScene, "DeleteNoPressed"), kOrange)}));
    canvas.Add(ui::Untouchable(ui::Box("Curtain", 0, 0, kCream).Stretch()));
}

}  // namespace content::colouring
