#include "games/ride/sample/Content.h"

#include <cmath>

#include "platform/core/math/Math.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"

namespace samples::ride {
namespace {

/// The menus need this much room, and no more: a narrow reference lets them grow on an upright phone.
constexpr engine::Vec2 kMenuReference{900, 720};

/// Titles hang from the top and the main button stands on the bottom, so that held upright a screen is not a band.
Scene& ScreenScene(Bundle& bundle, const std::string& name) {
    Scene& scene = bundle.AddScene(name);
    scene.Add(Camera2D());
    scene.Add(ui::Canvas("Canvas", kMenuReference)).Add(ui::Background(kSky, kCream));
    return scene;
}

/// Painted at the size that an upright tablet shows the largest of them, where an emoji's small bitmap would blur.
constexpr int kPaintedSize = 1024;
/// An emoji's own size, in units: the vehicle's picture in the menu is shown at it.
constexpr float kEmojiUnits = 128;

/// The box car of the title and of the menu, painted with shapes: the blue of its body in the chooser, a cream cabin
/// and dark wheels. The shapes are drawn on a square of 640.
Picture PaintedCar() {
    constexpr float kGrows = kPaintedSize / 640.f;
    const auto v = [](float x, float y) { return engine::Vec2{x * kGrows, y * kGrows}; };
    Picture car(kPaintedSize, kPaintedSize);
    car.Box(v(-20, 80), v(340, 170), kBlue, 60 * kGrows).Box(v(0, -40), v(580, 180), kBlue, 40 * kGrows);
    car.Box(v(-105, 85), v(130, 105), kCream, 22 * kGrows).Box(v(55, 85), v(130, 105), kCream, 22 * kGrows);
    car.Box(v(275, -30), v(30, 44), kYellow, 10 * kGrows).Box(v(-280, -30), v(24, 44), kOrange, 8 * kGrows);
    for (const float x : {-165.f, 165.f}) car.Disc(v(x, -135), 72 * kGrows, kInk).Disc(v(x, -135), 30 * kGrows, kGrey);
    return car;
}

/// The meadow's flower, painted with shapes: a ring of round yellow petals about an orange heart.
Picture PaintedFlower() {
    constexpr int kPetals = 8;
    constexpr float kRing = 0.3f * kPaintedSize, kPetal = 0.13f * kPaintedSize, kHeart = 0.18f * kPaintedSize;
    Picture flower(kPaintedSize, kPaintedSize);
    for (int i = 0; i < kPetals; ++i) {
        const float turn = 2 * engine::Math::kPi * static_cast<float>(i) / kPetals;
        flower.Disc({kRing * std::cos(turn), kRing * std::sin(turn)}, kPetal, kYellow);
    }
    return flower.Disc({}, kHeart, kOrange);
}

/// The pictures of the title's car and of the menu's vehicle and world, mipmapped, since the chosen vehicle stands
/// small beside the world. The vehicle's keeps an emoji's size in units, at which the menu shows it.
void AddMenuPictures(Bundle& bundle) {
    bundle.Add("carPicture", PaintedCar(), {{"pixelsPerUnit", 100 * kPaintedSize / kEmojiUnits}});
    bundle.Add("meadowPicture", PaintedFlower());
}

void AddHome(Game& game) {
    Bundle& bundle = game.bundle();
    game.MainScene(bundle, "Home");
    Scene& scene = ScreenScene(bundle, "Home");
    scene.Add(GameManager());
    scene.Add(AudioManager());
    scene.Add("Home").With(Our("HomeController"));
    Node& canvas = scene.Child("Canvas");
    // Hills under the car and clouds about the title, so that the sky is not bare round them: held upright over the
    // tall screen's height, sideways the hills' tops behind Play and the clouds' lowest by the title.
    constexpr UprightScenery kHomeScenery{
        .hillsTop = 0.34f, .cloudsFrom = 0.6f, .sidewaysHills = 240, .sidewaysClouds = 480};
    AddUprightScenery(canvas, kHomeScenery);
    canvas.Add(ui::Title("Title", "Trundle Ride", 96).Anchor(0.5f, 1).At(0, -160));
    // The car grows to fill the room between the title and Play: held upright the column, sideways the middle.
    constexpr float kCarGrowsUpright = 3, kCarGrowsSideways = 1.45f;
    canvas.Add(ui::Icon("Car", "carPicture", 200)
                   .At(0, -5)
                   .Scaled(kCarGrowsSideways)
                   .With("UprightLayout", {{"position", Vec2{0, 20}}, {"scale", kCarGrowsUpright}}));
    // Held upright Play grows as the menu's Choose does, to stay a fingertip's size on the narrower canvas.
    // It is orange, to stand out on the green hills that stand behind it.
    constexpr float kPlayGrowsUpright = 1.4f;
    canvas
        .Add(ui::Button("Play", "Play", Call("Home", "ClickPlay"), kOrange)
                 .Anchor(0.5f, 0)
                 .At(0, 160)
                 .With("UprightLayout",
                       {{"anchor", Vec2{0.5f, 0}}, {"position", Vec2{0, 160}}, {"scale", kPlayGrowsUpright}}))
        .On("Button", "onClick", Call("Home", "PlayNow"));
}

/// Held upright, the menu stands its parts at shares of the screen's height, the picture large under the prompt, so
/// that a tall phone shows no wide band of sky and an upright tablet, whose canvas is the shortest, still holds them
/// apart. The panels stretch over the screen, so their parts are placed by the same shares.
struct UprightMenu {
    static constexpr float kNameRow = 0.4f, kDots = 0.335f, kChosenVehicle = 0.225f, kSelect = 0.12f;
    /// A vehicle's picture is shown at its own size, an emoji's, which is smaller than the world's icon; and a car
    /// is lower than it is wide and drawn low in its square, so it grows more and its square stands higher.
    static constexpr engine::Vec2 kVehicleAt{0.5f, 0.75f}, kVehicleUp{0, -80}, kWorldAt{0.5f, 0.58f}, kWorldUp{0, 110};
    static constexpr float kVehicleGrows = 4, kWorldGrows = 2.4f, kChosenVehicleGrows = 1;
    /// Held sideways the vehicle's picture grows to about the world icon's size, so it does not stand small in the sky.
    static constexpr float kVehicleGrowsSideways = 1.75f;
    static constexpr float kRowGrows = 1.5f, kSelectGrows = 1.4f, kArrowsIn = 100;
    /// Held upright the prompt spans the narrower screen: the way back stands in the corner under it, a fingertip
    /// clear.
    static constexpr engine::Vec2 kBackUpright{90, -230};
    /// Width over height below which an upright screen is a phone's; above it, a tablet's.
    static constexpr float kSlimmerThan = 0.6f;
    static constexpr float kTabletHillsHigher = 110;  ///< Units, on an upright tablet.
};

Node Upright(Node node, engine::Vec2 anchor, float scale, engine::Vec2 position = {}) {
    return node.With("UprightLayout", {{"anchor", anchor}, {"position", position}, {"scale", scale}});
}

/// A panel that shows one entry: its picture and, below, the menu's name label.
Node ChoicePanel(const std::string& name, const std::string& image, engine::Vec2 at, engine::Vec2 up, float grows,
                 float growsSideways = 1) {
    return ui::Group(name).Holding({Upright(ui::Icon(image, "", 220).At(0, 40).Scaled(growsSideways), at, grows, up)});
}

void AddMenu(Bundle& bundle) {
    using M = UprightMenu;
    bundle.Add("dotOff", Panel(28, 28, kGrey)).Add("dotOn", Panel(28, 28, kBlue));
    Scene& scene = ScreenScene(bundle, "Menu");
    Node& canvas = scene.Child("Canvas");
    // The title's hills and clouds, so that the sky is not bare between the menu's parts. Held upright the hills
    // reach up to the picture to choose, which stands on them, the row, the dots and Choose on the grass, and the
    // clouds hang round the prompt. Sideways the hills rise behind Choose and the clouds hang down to the picture.
    constexpr UprightScenery kMenuScenery{
        .hillsTop = 0.55f, .cloudsFrom = 0.78f, .sidewaysHills = 160, .sidewaysClouds = 400};
    AddUprightScenery(canvas, kMenuScenery);
    // The hills' picture hangs as tall as the screen is wide, so that on an upright tablet, wider for its height than
    // a phone, its trees came down behind the name and its arrows. There the hills stand higher, and the trees
    // between the picture to choose and the row.
    canvas.Child("Hills").Set(
        "UprightLayout",
        {{"position", Vec2{0, M::kTabletHillsHigher}}, {"slimmerThan", M::kSlimmerThan}, {"slimPosition", Vec2{}}});
    canvas.Add(ui::Title("Prompt", "", 64).Anchor(0.5f, 1).At(0, -80));
    canvas.Add(ChoicePanel("Vehicles", "VehicleImage", M::kVehicleAt, M::kVehicleUp, M::kVehicleGrows,
                           M::kVehicleGrowsSideways));
    // The chosen car stands by the world's name, clear of the arrows and of the way back on a screen of any shape;
    // held upright, below the dots.
    canvas.Add(ChoicePanel("Worlds", "WorldImage", M::kWorldAt, M::kWorldUp, M::kWorldGrows).Inactive())
        .Add(Upright(ui::Icon("ChosenVehicle", "", 110).At(-250, -130), {0.5f, M::kChosenVehicle},
                     M::kChosenVehicleGrows));
    canvas.Add(Upright(ui::Label("Name", "", 48).At(0, -130), {0.5f, M::kNameRow}, M::kRowGrows));
    canvas.Add(Upright(ui::Row("Dots", {ui::Icon("Dot0", "dotOn", 28)}).At(0, -190).Size(200, 40), {0.5f, M::kDots},
                       M::kRowGrows));
    canvas.Add(Upright(ui::RoundButton("Nav_Left", "<", Call("Menu", "Navigate", RefTo("Nav_Left:Button")))
                           .Anchor(0, 0.5f)
                           .At(180, 40),
                       {0, M::kNameRow}, M::kRowGrows, {M::kArrowsIn, 0}));
    canvas.Add(Upright(ui::RoundButton("Nav_Right", ">", Call("Menu", "Navigate", RefTo("Nav_Right:Button")))
                           .Anchor(1, 0.5f)
                           .At(-180, 40),
                       {1, M::kNameRow}, M::kRowGrows, {-M::kArrowsIn, 0}));
    // Held upright the way back grows as the arrows do, a fingertip across.
    canvas.Add(Upright(
        ui::RoundButton("Back", "<", Call("Menu", "StartVehicleSelect"), kOrange).Anchor(0, 1).At(80, -80).Inactive(),
        {0, 1}, M::kRowGrows, M::kBackUpright));
    // Orange as the title's Play, to stand out on the hills.
    canvas.Add(Upright(ui::Button("Select", "Choose", Call("Menu", "Select"), kOrange).Anchor(0.5f, 0).At(0, 80),
                       {0.5f, M::kSelect}, M::kSelectGrows));
    scene.Add("Menu")
        .With(Our("MenuController"))
        .With(Our("MenuNavigation"), {{"menuController", "Menu"},
                                      {"vehicleSelectGO", "Vehicles"},
                                      {"worldSelectGO", "Worlds"},
                                      {"nameLabel", "Name"},
                                      {"promptLabel", "Prompt"},
                                      {"vehicleImage", "VehicleImage"},
                                      {"worldImage", "WorldImage"},
                                      {"selectedVehicle", "ChosenVehicle"},
                                      {"leftNavBtn", "Nav_Left"},
                                      {"rightNavBtn", "Nav_Right"},
                                      {"backNavBtn", "Back"},
                                      {"selectBtn", "Select"},
                                      {"breadCrumbs", List({"Dot0"})},
                                      {"tobbinSounds", List({"Tobbin Lets Go"})},
                                      {"onOffSprites", List({"dotOff", "dotOn"})}});
}

}  // namespace

void AddScreens(Game& game) {
    AddMenuPictures(game.bundle());
    AddUprightSceneryPictures(game.bundle());
    AddHome(game);
    AddMenu(game.bundle());
}

}  // namespace samples::ride
