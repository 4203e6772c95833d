#include "games/herosar/sample/Cast.h"
#include "tools/content/Devices.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples::herosar {
namespace {

constexpr Vec2 kView{1280, 576};  ///< The camera's picture; the buttons lie below it.
constexpr int kFilled = 2, kFromBottom = 1, kFromTop = 3, kMiddleCentre = 4, kHeightControlsWidth = 2;
constexpr float kViewShare = 0.8f;
constexpr Vec2 kMask{180, 80};  ///< The mask's picture.

Node Mark(std::string name, float x, float y) { return Node(std::move(name)).Size(0, 0).At(x, y); }

// A face is a share of the camera's picture's height, and held upright the picture is taller than the view's units. So
// a hero's figure is laid out in shares of the picture's height, as it stands on a phone held sideways, and its mask
// grows with the picture: it stays on the eyes and the name above the head whichever way the phone is held.

/// A share of the picture's height from its middle, for a height in the view's units on a phone held sideways.
float ShareAboveMiddle(float y) { return 0.5f + y / kView.y; }

/// Spans its parent's height, `width` wide, about its middle.
Node& Column(Node& node, float width) {
    return node.Set("RectTransform", {{"anchorMin", Vec2{0.5f, 0}}, {"anchorMax", Vec2{0.5f, 1}}}).Size(width, 0);
}

/// Stands at (x, y) of a phone held sideways, keeping its size.
Node AtShare(Node node, float x, float y) { return std::move(node.Anchor(0.5f, ShareAboveMiddle(y)).At(x, 0)); }

/// Stands at (x, y) of a phone held sideways, as high as `height` of it there, and `aspect` times as wide.
Node GrowingAtShare(Node node, float x, float y, float height, float aspect) {
    node.Set("RectTransform", {{"anchorMin", Vec2{0.5f, ShareAboveMiddle(y - height / 2)}},
                               {"anchorMax", Vec2{0.5f, ShareAboveMiddle(y + height / 2)}}})
        .Size(0, 0)
        .At(x, 0);
    return std::move(node.With("AspectRatioFitter", {{"aspectMode", kHeightControlsWidth}, {"aspectRatio", aspect}}));
}

// Held upright the bar is as wide as the screen, too narrow for its six buttons grown to fit a finger: the heroes stand
// in a row above the shutter and the switches. An upright tablet's bar is the lowest, and the two rows fill it.
constexpr float kUprightBarGrowth = 1.25f;
constexpr float kUprightHeroesRow = 82, kUprightControlsRow = -82, kUprightSwitchX = 240;

/// Stands at `sideways` in the bar of a phone held sideways, and upright at `upright`, grown.
Node InBar(Node node, Vec2 sideways, Vec2 upright) {
    return std::move(
        node.Size(0, 0).At(sideways).With("UprightLayout", {{"position", upright}, {"scale", kUprightBarGrowth}}));
}

/// Holds a button of the bar's lower row at `sideways`, and upright at `x` switches' places from the middle.
Node InControlsRow(Node button, Vec2 sideways, float x) {
    Node holder = InBar(Node(button.name() + "Holder"), sideways, {x * kUprightSwitchX, kUprightControlsRow});
    holder.Add(std::move(button));
    return holder;
}

Json AddClips(Bundle& bundle) {
    Json clips = {{"introVO", Say(bundle, "Who will you be")},
                  {"introPromptVO", Say(bundle, "Pick a hero")},
                  {"promptRoboSkeel", Say(bundle, "Call the robot")},
                  {"promptVillain1", Say(bundle, "Find a villain")},
                  {"promptVillain2", "Find a villain"},
                  {"promptPhoto1", Say(bundle, "Strike a pose")},
                  {"promptPhoto2", Say(bundle, "Take a photo")},
                  {"confirmPhoto1", Say(bundle, "Looking good")},
                  {"confirmPhoto2", Say(bundle, "Keep it")},
                  {"continueToNext", Say(bundle, "Time to train")},
                  {"backgroundMusic", "music"},
                  {"takePhotoSFX", "puff"},
                  {"senseSFX", "chime"},
                  {"robotHitSFX", Json::Array({"oops"})},
                  {"stickerSFX", Json::Array({"tap"})}};
    for (const char* effect : {"faceScanSFX", "villainSFX", "robotJump1SFX", "robotToWallSFX"})
        clips.Set(effect, "whoosh");
    for (const char* effect : {"buttonTapSFX", "robotAnim1SFX", "robotAnim2SFX", "robotJump2SFX"})
        clips.Set(effect, "tap");
    Json heroes, villains;
    for (const Hero& hero : kHeroes)
        heroes.Add({{"skeel", hero.pick},
                    {"name", Say(bundle, "I am " + hero.name)},
                    {"roboResponse", Say(bundle, "Beep hello")}});
    for (const Villain& villain : kVillains)
        villains.Add({{"villain", villain.pick}, {"hitVO", Json::Array({Say(bundle, "Ouch", 0.4f)})}});
    return clips.Merge({{"skeelVO", heroes}, {"villainVO", villains}});
}

Json AddHeroes(Bundle& bundle, Node& view, Node& bar) {
    // The heroes beside the chosen one wait just past the edges of a 1280 x 576 view; a longer phone would show them
    // cut in half, and in the photo too.
    Node& window = Column(view.Add(Node("CarouselWindow").With("RectMask")), kView.x);
    Node& carousel = Column(window.Add("Carousel"), 0);
    // The highlight stands behind the chosen hero's button, in the same row.
    constexpr Vec2 kHeroesMiddle{-344, 0};
    Node& row = bar.Add(InBar(Node("Heroes"), kHeroesMiddle, {0, kUprightHeroesRow}));
    row.Add(ui::Box("Highlight", 128, 128, kWhite, 32).Inactive());
    Json characters, buttons;
    int index = 0;
    for (const Hero& hero : kHeroes) {
        bundle.Add(hero.name + "Mask",
                   Picture(kMask.x, kMask.y)
                       .Polygon({{-88, 38}, {0, 24}, {88, 38}, {66, -26}, {0, -16}, {-66, -26}}, hero.color)
                       .Ellipse({-30, 4}, {36, 24}, kWhite)
                       .Ellipse({30, 4}, {36, 24}, kWhite)
                       .Disc({-28, 4}, 8, kInk)
                       .Disc({28, 4}, 8, kInk));
        Node& figure = Column(carousel.Add(hero.name + "Figure"), 0);
        figure.Add(AtShare(ui::Icon("Sense", "glow", 300), 220, -110));
        // Grown on the longest phone held upright, it keeps clear of the masks a carousel's spacing beside it.
        constexpr float kMaskHeight = 71;
        figure.Add(
            GrowingAtShare(ui::Icon("Mask", hero.name + "Mask", kMaskHeight), 0, 48, kMaskHeight, kMask.x / kMask.y));
        figure.Add(AtShare(ui::Icon("Hero", hero.name, 200), 220, -110));
        // Upright the view is narrower than its units: the name grows as the buttons do, to read as large as held
        // sideways.
        constexpr Vec2 kOverTheHead{0, 230};
        const Vec2 overTheHead{0.5f, ShareAboveMiddle(kOverTheHead.y)};
        figure.Add(AtShare(ui::Title("Name", hero.name, 56), kOverTheHead.x, kOverTheHead.y)
                       .With("UprightLayout", {{"anchor", overTheHead}, {"scale", kUprightGrowth}}));

        // The hero's own drawing on a pale wash of its colour, which its picture of that colour stands out from.
        constexpr int kTilePixels = 128;
        bundle.Add(hero.name + "Tile",
                   Panel(kTilePixels, kTilePixels, Lerp(hero.color, kWhite, 0.6f), kTilePixels / 6.f)
                       .Draw(HeroPicture(hero.pick, kTilePixels * 3 / 4)));
        const Node& button = row.Add(Springy(ui::PictureButton("Pick" + hero.name, hero.name + "Tile",
                                                               Call("Overlay", "SelectCharacter", index), 112))
                                         .At(-136.f + 136.f * static_cast<float>(index), 0));
        characters.Add({{"skeel", hero.pick}, {"uiButton", button.name()}, {"character", figure.name()}});
        buttons.Add(button.name());
        ++index;
    }
    return {{"characters", characters},
            {"characterButtons", buttons},
            {"charactersCarousel", "Carousel"},
            {"maskUIHighlight", "Highlight"}};
}

Json AddVillains(Node& view) {
    view.Holding({Mark("LairRight", 520, -205), Mark("LairLeft", -520, -205), Mark("LairTop", -340, 205).Rotated(180)});
    Json villains;
    for (const Villain& villain : kVillains) {
        const Node& figure =
            view.Add(ui::PictureButton(villain.name + "Villain", villain.name, Call("Overlay", "HitVillain"), 170));
        villains.Add({{"rectTransform", figure.name()}, {"villainType", villain.pick}});
    }
    return {{"villains", villains}, {"villainSpots", Json::Array({"LairRight", "LairLeft", "LairTop"})}};
}

Json AddRobot(Bundle& bundle, Node& view) {
    Node& robot = view.Add(
        ui::Box("Robot", 120, 160, kClear).Pivot(0.5f, 0).On("Button", "onClick", Call("Overlay", "HitRobot")));
    robot.Add(Mark("Mirror", 0, 0).Anchor(0.5f, 0)).Add(RobotAnimator(bundle));
    Json fields = {{"robot", "Robot"}};
    for (const std::string side : {"Left", "Right"}) {
        const float x = side == "Left" ? -1 : 1;
        view.Holding(
            {Mark(side + "Door", x * 740, -60), Mark(side + "Step", x * 480, -60), Mark(side + "Stand", x * 480, -40)});
        fields.Set("robot" + side + "HandSpots", Json::Array({side + "Door", side + "Step", side + "Stand"}));
        fields.Set("robot" + side + "ExitSpot", side + "Door");
    }
    return fields;
}

Json AddStickers(Bundle& bundle) {
    bundle.Add("heart", Emoji("💖")).Add("bolt", Emoji("⚡"));
    Node sticker = Node("Sticker").Size(100, 100);
    sticker.Add(ui::Icon("Front", "heart", 100).Set("Image", {{"imageType", kFilled}, {"fillOrigin", kFromBottom}}));
    sticker.Add(ui::Icon("Back", "heart", 100)
                    .Scaled(1, -1)
                    .Set("Image", {{"imageType", kFilled}, {"fillOrigin", kFromTop}, {"color", kGrey}}));
    bundle.AddTemplate(sticker.With(Own("FaceTrackSticker"), {{"stickerImage", "Front"}, {"stickerBack", "Back"}}));
    return {{"stickerPrefab", "@Sticker"}, {"stickerImages", Json::Array({"heart", "bolt"})}};
}

Node Switch(Bundle& bundle, const std::string& name, std::string_view emoji, std::string_view method) {
    bundle.Add(name + "On", Tile(emoji, kYellow)).Add(name + "Off", Tile(emoji, kSky));
    return Springy(ui::PictureButton(name, name + "Off", Call("Overlay", method), 112))
        .With(Own("ToggleSprite"), {{"image", "."}, {"onSprite", name + "On"}, {"offSprite", name + "Off"}});
}

/// Left where a layout group puts its children.
Node OutOfLayout(Node node) { return node.With("LayoutElement", {{"ignoreLayout", true}}); }

void AddPhotoWindow(Node& canvas) {
    Node& window = canvas.Add(ui::Shade("PhotoWindow").Inactive());
    // The photo has the shape of the screen, taller on a tablet: the frame fits it, and the buttons hang below.
    Node& frame =
        window.Add(ui::Panel("Frame", 0, 0).At(0, 70))
            .With("ContentSizeFitter", {{"fitsWidth", true}, {"fitsHeight", true}})
            .With("HorizontalLayoutGroup", {{"padding", engine::Vec4::One * 30}, {"childAlignment", kMiddleCentre}});
    frame.Add(ui::RawImage("Photo", 800, 800));
    constexpr Vec2 kBelow{0.5f, 0};
    frame.Add(OutOfLayout(
        GrownUpright(Springy(ui::Button("Retake", "Again", {}, kOrange)), {-180, -70}, {-260, -85}, kBelow)));
    frame.Add(OutOfLayout(GrownUpright(Springy(ui::Button("Keep", "Keep it!")), {180, -70}, {260, -85}, kBelow)));
    window.Add(StarBurst("Stars").At(0, 260));
    canvas.Add(ui::Group("Flash").With(Own("SceneFadeIn"), {{"fadePanel", "FlashPanel"}, {"fadeInImmediately", false}}))
        .Add(ui::RawImage("FlashPanel", 0, 0).Stretch().Inactive());
}

}  // namespace

void BuildSelfie(Bundle& bundle) {
    Scene& scene = bundle.AddScene(StringConst::Scenes::CharacterSelect);
    scene.Add(SelfieCamera("FaceAnchor")
                  .Set("Camera", {{"rect", engine::Rect{0, 1 - kViewShare, 1, kViewShare}}, {"backgroundColor", kInk}})
                  .Inactive());
    scene.Add("FaceAnchor").Inactive().Add(WorldSprite("Badge", "star").At(0, 0.62f).Scaled(0.6f));
    scene.Add("FaceTracking").With(Own("EditorFaceTrackingBypass"), {{"faceTrackContainer", "SelfieCamera"}});

    // What is on this canvas is in the photo.
    Node& view = scene.Add(ui::CameraCanvas("View", "SelfieCamera", kView, 0, 5));
    Node& canvas = scene.Add(ui::Canvas());
    Node& bar = canvas.Add(ui::Shade("Bar", kInk).Set("RectTransform", {{"anchorMax", Vec2{1, 1 - kViewShare}}}));
    Json overlay = {
        {"audioPlayerPrefab", "@AudioPlayer"}, {"storagePrefab", "@Session"},  {"audioList", "Clips"},
        {"overlayContainer", "Stickers"},      {"robotButton", "RobotButton"}, {"villainButton", "VillainButton"},
        {"cameraButton", "Shutter"},           {"acceptWindow", "PhotoWindow"}};
    overlay.Merge(AddHeroes(bundle, view, bar))
        .Merge(AddVillains(view))
        .Merge(AddRobot(bundle, view))
        .Merge(AddStickers(bundle));
    view.Add(ui::Group("Stickers"));
    bundle.Add("camera", Tile("📷", kGreen));
    bar.Add(InControlsRow(Springy(ui::PictureButton("Shutter", "camera", {}, 128)), {40, 0}, 0));
    bar.Add(InControlsRow(Switch(bundle, "RobotButton", "🤖", "ToggleRobot"), {344, 0}, -1));
    bar.Add(InControlsRow(Switch(bundle, "VillainButton", "😈", "ToggleVillain"), {480, 0}, 1));
    AddPhotoWindow(canvas);
    AddLoader(canvas);

    scene.Add("Clips").With(Own("AudioListFaceTracking"), AddClips(bundle));
    scene.Add("Overlay").With(Own("CharacterSelectOverlayControl"), overlay);
    scene.Add("Snapshot")
        .With(Own("SnapshotControl"), {{"camLayers", Json::Array({"SelfieCamera"})},
                                       {"cameraButton", "Shutter"},
                                       {"acceptButton", "Keep"},
                                       {"backButton", "Retake"},
                                       {"acceptWindow", "PhotoWindow"},
                                       {"acceptStars", Json::Array({"Stars"})},
                                       {"photoDisplay", "Photo"},
                                       {"flashDisplay", "Flash"},
                                       {"characterSelect", "Overlay"},
                                       {"loaderBox", "Loader"},
                                       {"storagePrefab", "@Session"},
                                       {"audioList", "Clips"}});
}

}  // namespace samples::herosar
