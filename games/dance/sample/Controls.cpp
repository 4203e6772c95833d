#include <optional>

#include "games/dance/sample/Show.h"
#include "tools/content/Particles.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::dance {
namespace {

constexpr float kSlotPitch = 124;
// Held upright, the dancers take the width of the screen, and the dance buttons at its sides stand under the stage,
// just above the track, grown to a finger's size on a canvas only as wide as the screen: from the screen's bottom
// rather than its middle, and the camera's view stands on them, on a phone of any length.
constexpr float kUprightRise = 392, kUprightGrowth = 1.2f;
constexpr engine::Vec2 kLeftSide{0, 0.5f}, kRightSide{1, 0.5f};

/// Stands at `at` from the middle of the screen's side, and held upright at `upright` from the bottom of that side, or
/// at `at` raised by the rise.
Node BesideTheStage(Node node, engine::Vec2 side, engine::Vec2 at, std::optional<engine::Vec2> upright = {}) {
    return GrownUpright(std::move(node), side, at, upright.value_or(at + engine::Vec2{0, kUprightRise}), kUprightGrowth,
                        engine::Vec2{side.x, 0});
}

std::string PictureOf(int dance) { return fmt::format("dance{}", dance); }

void AddPictures(Bundle& bundle) {
    const std::pair<const char*, engine::Color> tiles[] = {
        {"🐔", kSky}, {"🐒", kGreen}, {"🐴", kTeal}, {"✨", kPurple}, {"🌸", kBlue}, {"👏", kRed}, {"🌟", kInk}};
    bundle.Add(PictureOf(0), Panel(128, 128, kGrey)).Add("inviting", Panel(128, 128, kYellow).Text("+", {}, 80));
    for (int dance = 1; const auto& [emoji, color] : tiles) {
        bundle.Add(PictureOf(dance), Tile(emoji, color));
        bundle.Add(PictureOf(dance++) + "-lit", Tile(emoji, color).Frame({}, {128, 128}, kYellow, 12, 24));
    }
    bundle.Add("dice", Tile("🎲", kOrange))
        .Add("play", Disc(128, kGreen).Polygon({{-20, 32}, {36, 0}, {-20, -32}}, kWhite))
        .Add("stop", Disc(128, kRed).Box({}, {52, 52}, kWhite, 8));
    bundle.AddTemplate(InCanvas(Confetti(bundle, "Burst", 150)));
}

/// Has a canvas of its own, which the tour can bring to the front.
Node Focusable(Node node) {
    return node.With("Canvas").With("GraphicRaycaster").With(Nivra("UI.Pulsing"), {{"endScale", 1.04f}});
}

Node Draggable(Node node, int dragging) {
    return node.With(Nivra("UI.DragAndDrop"), {{"dragging", dragging},
                                               {"canvas", "Controls"},
                                               {"danceBlock", "DragPicture"},
                                               {"danceController", "Game"},
                                               {"danceTrackView", "Game"}});
}

Node DancePanel(int stage) {
    Node panel = ui::Group(fmt::format("Dances{}", stage));
    for (int number = 1; const int dance : kStages[stage].dances) {
        // The press names the dance, so that a drag carries it; only a tap selects the button.
        panel
            .Add(Draggable(ui::PictureButton(fmt::format("Dance{}", number), PictureOf(dance),
                                             Call("Game", "DanceSelect", number), 100),
                           0))
            .At(0, 280 - 112.f * number)
            .On(Nivra("UI.ButtonClicker"), "ButtonDown", Call("Game", "CurrentAnimation", dance))
            .With(Nivra("UI.SwapUI"),
                  {{"imageToSwap", "."}, {"normal", PictureOf(dance)}, {"highlighted", PictureOf(dance) + "-lit"}});
        ++number;
    }
    return stage == kFirstStage ? panel : panel.Inactive();
}

Node Track() {
    Node track = Focusable(ui::Panel("Track", kSlots * kSlotPitch + 24, 140)).Anchor(0.5f, 0).At(0, 90);
    for (int slot = 0; slot < kSlots; ++slot) {
        const float x = (slot - 2.5f) * kSlotPitch;
        track.Add(ui::Box(fmt::format("Glow{}", slot), 124, 124, kOrange.WithAlpha(0), 26)).At(x, 0);
        track.Add(Draggable(ui::PictureButton(std::to_string(slot), PictureOf(0), {}, 106), 1))
            .At(x, 0)
            .With(Nivra("DanceTracks.UpdateDanceBlock"), {{"danceTrackView", "Game"},
                                                          {"danceController", "Game"},
                                                          {"audioPrompts", "Game"},
                                                          {"RemoveBlockPrompts", "RemovePrompts"},
                                                          {"gameData", "Game"}});
    }
    return track;
}

Node Transport() {
    Node transport = Focusable(Node("Transport").Size(120, 120)).Anchor(0.5f, 0).At(480, 90);
    transport.Add(ui::PictureButton("PlayTrack", "play", Call("Game", "PlayTrackNow")))
        .On("Button", "onClick", Call("Game", "UpdateTimeLine"))
        .On("Button", "onClick", Call("Game:" + Nivra("DanceTracks.DanceController"), "isPlaying"));
    transport.Add(ui::PictureButton("StopTrack", "stop", Call("Game", "OnPaused")))
        .On("Button", "onClick", Call("Game", "isPaused"))
        .Inactive();
    return transport;
}

Node Recording() {
    Node record = ui::Group("Recording").Inactive();
    record.Add(ui::Slider("Progress", 0, {}, kOrange))
        .Size(kSlots * kSlotPitch, 44)
        .Anchor(0.5f, 0)
        .At(0, 182)
        .Set("Slider", {{"interactable", false}, {"transition", 0}, {"maxValue", kPassSeconds}});
    record.With(Nivra("UI.LiveRecordVisual"), {{"slider", "Progress"},
                                               {"iconGlowSprites", Numbered("Glow{}", kSlots)},
                                               {"stageIndex", kFirstStage},
                                               {"gameData", "Game"}});
    // Upright, the buttons grow, and so do the steps between them.
    constexpr float kTop = 110, kStep = 108;
    const auto upright = [](float y) { return engine::Vec2{-120, kTop + kUprightRise + (y - kTop) * kUprightGrowth}; };
    record.Add(BesideTheStage(ui::Title("Hint", "Hold!", 36), kRightSide, {-120, 190}, upright(190)));
    for (const int dance : {5, 6, 7}) {
        const float y = kTop - kStep * (dance - 5);
        record.Add(BesideTheStage(
            ui::PictureButton(fmt::format("Record{}", dance), PictureOf(dance), {}, 96)
                .On(Nivra("UI.ButtonClicker"), "ButtonDown", Call("Game", "HandleRecordButtonDown", dance))
                .On(Nivra("UI.ButtonClicker"), "ButtonUp", Call("Game", "HandleRecordButtonUp", dance)),
            kRightSide, {-120, y}, upright(y)));
    }
    return record;
}

Node Curtain(std::string name, float side) {
    // As tall as the canvas of the tallest phone held upright.
    constexpr float kHeight = 3200;
    Node curtain =
        ui::Box(std::move(name), 1200, kHeight, kRed).Anchor(side, 0.5f).Pivot(1 - side, 0.5f).At(side ? -24 : 24, 0);
    for (int fold = -7; fold <= 7; ++fold)
        curtain.Add(ui::Box("Fold", 24, kHeight, kShade.WithAlpha(0.15f))).At(80.f * fold, 0);
    return curtain;
}

void AddPauseMenu(Scene& scene) {
    Node& canvas = scene.Add(ui::Canvas("Menus", ui::kLandscape, 5));
    // Held upright, the canvas is only as wide as the screen: the button grows there to stay a finger across.
    constexpr engine::Vec2 kUprightPause{-100, -80};
    constexpr float kUprightPauseGrowth = 1.4f;
    canvas.Add(ui::RoundButton("Pause", "II"))
        .Anchor(1, 1)
        .At(-90, -64)
        .With("UprightLayout",
              {{"anchor", engine::Vec2{1, 1}}, {"position", kUprightPause}, {"scale", kUprightPauseGrowth}});
    Node& menu = canvas.Add(ui::Dialog(
        "PauseMenu", "Paused",
        {ui::Button("Resume", "Go on"), ui::Button("Help", "Help", {}, kBlue),
         ui::Button("Mute", "Sound off", {}, kPurple), ui::Button("Unmute", "Sound on", {}, kPurple).Inactive(),
         ui::Button("Home", "Home", {}, kOrange)}));
    // Held upright, its card grows as the pause button does, for its buttons to stay a finger tall.
    menu.Child("Panel").With("UprightLayout", {{"scale", kUprightPauseGrowth}});
    menu.Inactive()
        .With("Selectable", {{"transition", 0}})  // A control, so that swipes leave it alone.
        .With(Nivra("UI.PauseMenu"), {{"pauseButton", "Pause"},
                                      {"playButton", "Resume"},
                                      {"helpButton", "Help"},
                                      {"muteButton", "Mute"},
                                      {"unmuteButton", "Unmute"},
                                      {"homeButton", "Home"},
                                      {"onBoardingObject", "Tour"},
                                      {"onBoardingController", "Tour"},
                                      {"characterController", "Game"},
                                      {"danceTrackView", "Game"},
                                      {"onBoardingAudio", "Source2"}});
}

}  // namespace

void AddControls(Bundle& bundle, Scene& scene) {
    AddPictures(bundle);
    scene.Add(ui::Canvas("Curtains", ui::kLandscape, -1))
        .Holding({Curtain("LeftCurtain", 0), Curtain("RightCurtain", 1), Node("Middle").Size(0, 0)})
        .With(Nivra("Managers.CurtainController"),
              {{"leftCurtain", "LeftCurtain"}, {"rightCurtain", "RightCurtain"}, {"centerPos", "Middle"}});

    Node& canvas = scene.Add(ui::Canvas("Controls"));
    Node shelf = Focusable(ui::Panel("Shelf", 128, 470));
    for (int stage = 0; stage < kStageCount; ++stage) shelf.Add(DancePanel(stage));
    canvas.Add(BesideTheStage(std::move(shelf), kLeftSide, {110, 70}));
    canvas.Add(Focusable(ui::PictureButton("Dice", "dice", Call("Game", "AutoPopulate"), 110)))
        .Anchor(0.5f, 0)
        .At(-480, 90)
        .With(Nivra("UI.ButtonParticles"), {{"effect", "@Burst"}});
    canvas.Holding({Track(), Transport(), Recording()});
    canvas.Add(ui::Image("DragPicture", "", 110, 110))
        .Inactive()
        .With("Canvas", {{"overrideSorting", true}, {"sortingOrder", 4}})
        .With("CanvasGroup")
        .With(Nivra("UI.DragDropController"), {{"gameData", "Game"}});
    Node& pictures = canvas.Add(ui::Group("Pictures")).Inactive();
    for (int dance = 0; dance <= 7; ++dance) pictures.Add(ui::Icon(fmt::format("Picture{}", dance), PictureOf(dance)));
    AddPauseMenu(scene);
}

}  // namespace samples::dance
