#include "games/ride/sample/Content.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"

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

/// The box car of the title, painted with shapes as large as it stands held upright, where the emoji's small bitmap
/// would blur: the blue of its body in the chooser, a cream cabin and dark wheels.
Picture TitleCar() {
    constexpr int kSize = 640;
    Picture car(kSize, kSize);
    car.Box({-20, 80}, {340, 170}, kBlue, 60).Box({0, -40}, {580, 180}, kBlue, 56);
    car.Box({-105, 85}, {130, 105}, kCream, 22).Box({55, 85}, {130, 105}, kCream, 22);
    car.Box({275, -20}, {30, 44}, kYellow, 10).Box({-280, -20}, {24, 44}, kOrange, 8);
    for (const float x : {-165.f, 165.f}) car.Disc({x, -135}, 72, kInk).Disc({x, -135}, 30, kGrey);
    return car;
}

void AddHome(Game& game) {
    Bundle& bundle = game.bundle();
    game.MainScene(bundle, "Home");
    Scene& scene = ScreenScene(bundle, "Home");
    scene.Add(GameManager());
    scene.Add(AudioManager());
    scene.Add("Home").With(Our("HomeController"));
    Node& canvas = scene.Child("Canvas");
    canvas.Add(ui::Title("Title", "Trundle Ride", 96).Anchor(0.5f, 1).At(0, -160));
    // Held upright, the car grows to fill the column between the title and Play.
    constexpr float kCarGrowsUpright = 3;
    bundle.Add("titleCar", TitleCar());
    canvas.Add(ui::Icon("Car", "titleCar", 200)
                   .At(0, 20)
                   .With("UprightLayout", {{"position", Vec2{0, 20}}, {"scale", kCarGrowsUpright}}));
    canvas.Add(ui::Button("Play", "Play", Call("Home", "ClickPlay")).Anchor(0.5f, 0).At(0, 160))
        .On("Button", "onClick", Call("Home", "PlayNow"));
}

/// A panel that shows one entry: its picture and, below, the menu's name label.
Node ChoicePanel(const std::string& name, const std::string& image) {
    return ui::Group(name).Holding({ui::Icon(image, "", 220).At(0, 40)});
}

void AddMenu(Bundle& bundle) {
    bundle.Add("dotOff", Panel(28, 28, kGrey)).Add("dotOn", Panel(28, 28, kBlue));
    Scene& scene = ScreenScene(bundle, "Menu");
    Node& canvas = scene.Child("Canvas");
    canvas.Add(ui::Title("Prompt", "", 64).Anchor(0.5f, 1).At(0, -80));
    canvas.Add(ChoicePanel("Vehicles", "VehicleImage"));
    // The chosen car stands by the world's name, clear of the arrows and of the way back on a screen of any shape.
    canvas.Add(ChoicePanel("Worlds", "WorldImage").Inactive()).Add(ui::Icon("ChosenVehicle", "", 110).At(-250, -130));
    canvas.Add(ui::Label("Name", "", 48).At(0, -130));
    canvas.Add(ui::Row("Dots", {ui::Icon("Dot0", "dotOn", 28)}).At(0, -190).Size(200, 40));
    canvas.Add(ui::RoundButton("Nav_Left", "<", Call("Menu", "Navigate", RefTo("Nav_Left:Button")))
                   .Anchor(0, 0.5f)
                   .At(180, 40));
    canvas.Add(ui::RoundButton("Nav_Right", ">", Call("Menu", "Navigate", RefTo("Nav_Right:Button")))
                   .Anchor(1, 0.5f)
                   .At(-180, 40));
    canvas.Add(
        ui::RoundButton("Back", "<", Call("Menu", "StartVehicleSelect"), kOrange).Anchor(0, 1).At(80, -80).Inactive());
    canvas.Add(ui::Button("Select", "Choose", Call("Menu", "Select")).Anchor(0.5f, 0).At(0, 80));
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
    AddHome(game);
    AddMenu(game.bundle());
}

}  // namespace samples::ride
