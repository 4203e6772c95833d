/*
 * Builds the record screen's three pop-ups as node trees: the tips, the settings and the sound
 * alert. RecordScene.cpp places them, the tips as a template and the other two inside the scene,
 * where they start inactive. Components find their targets by node name, so a renamed node must be
 * renamed in each table and Call that mentions it, in RecordScene.cpp too.
 */
#include "games/recorder/sample/Scenes.h"
#include "tools/content/Graph.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace samples::recorder {

using namespace content;

namespace {

// One tap calls ToggleOnOff twice, on the switch itself and on ClapSection, so the look and the
// setting change together.
Node Switch(Bundle& bundle) {
    Node button = ui::Box("Switch", 130, 64, kGrey, 32).With("Button").With(Own("RadioButton"), {{"animator", "."}});
    button.On("Button", "onClick", Call(".", "ToggleOnOff"))
        .On("Button", "onClick", Call("ClapSection", "ToggleOnOff"));
    button.Add(ui::Untouchable(ui::Box("Knob", 52, 52, kWhite, 26)));
    // The knob's travel leaves an even margin: 33 plus half its width of 52 is 59, 6 short of the
    // box's edge at 65, and the heights of 64 and 52 leave 6 as well.
    return Graph("Switch")
        .State("Off", Clip().Set("color", kGrey).On("Knob").Set("anchoredPosition.x", -33))
        .State("On", Clip().Set("color", kGreen).On("Knob").Set("anchoredPosition.x", 33))
        .While("toggle")
        .AttachTo(bundle, button);
}

Node ClapControls(Bundle& bundle) {
    Node controls = ui::Group("ClapControls");
    controls.Add(ui::Label("SliderCaption", "Clap loudness", 32).At(-190, 70));
    // The lowest value is above zero, so the slider cannot set a loudness of 0.
    controls.Add(ui::Slider("Threshold").At(130, 70).Set("Slider", {{"minValue", 0.02f}, {"maxValue", 0.8f}}));
    controls.Add(ui::Untouchable(ui::Box("Flash", 620, 170, kYellow.WithAlpha(0), 24)).At(0, -65));
    // Starts clear, at the same centre as the backing but 10 wider, so a rim of 5 shows around it
    // once the alpha rises.
    controls.Add(ui::Icon("HandFlash", "disc", 160).At(-190, -65).Set("Image", {{"color", kWhite.WithAlpha(0)}}));
    Node& backing = controls.Add(ui::Icon("HandsBacking", "disc", 150).At(-190, -65).Set("Image", {{"color", kSky}}));
    // The graph sits on the icon rather than on its backing, so the hands wiggle while the disc
    // stays still.
    Graph("TestHands")
        .State("Rest")
        .State("Clap", Clip::Wiggle().Loop())
        .While("active")
        .AttachTo(bundle, backing.Add(ui::Icon("TestHands", "hands")));
    controls.Add(ui::Box("TryClapping", 360, 76, kSky, 24).At(100, -65))
        .Add(ui::Label("Label", "Try clapping twice", 32));
    // Shares the place and size of TryClapping, so only one of the two can be read at a time.
    controls.Add(ui::Box("ClapHeard", 360, 76, kGreen, 24).At(100, -65))
        .Add(ui::Label("Label", "I heard you!", 32, kWhite));
    return controls;
}

// Held upright the canvas is only as wide as the screen: the cards grow so that their buttons stay a finger across.
constexpr float kUprightGrowth = 1.4f;

}  // namespace

Node TipsPanel() {
    const Node demo = ui::RawImage("Demo", 320, 180)
                          .With(Own("UIVideo"), {{"image", "."}, {"videoToPlay", "intro"}})
                          .With("Button")
                          .On("Button", "onClick", Call(".", "PlayVideo"));
    // Order 10 puts the tips above the Alerts canvas, which has order 5.
    Node panel = ui::Canvas("TipsModal", ui::kLandscape, 10).With(Own("TipsModal"));
    // The growth goes to the dialog's inner Panel, so the shade around it keeps its size.
    panel
        .Add(ui::Dialog("Shade", "Tips",
                        {demo, ui::Label("Advice", "Prop up the phone, and step back.\nThen copy the moves!", 32),
                         ui::Button("CloseTips", "Got it", Call("TipsModal", "CloseModal"))}))
        .Child("Panel")
        .With("UprightLayout", {{"scale", kUprightGrowth}});
    return panel;
}

Node SettingsPanel(Bundle& bundle) {
    Node modal = ui::Shade("SettingsModal").Inactive().With("CanvasGroup");
    FadesIn(modal).With(Own("SettingsModal"), {{"fadeTween", "."}, {"moveTween", "ClapSection"}});

    Node& section = modal.Add(ui::Panel("ClapSection", 720, 600).With("UprightLayout", {{"scale", kUprightGrowth}}));
    // With "from" set, the offset is the start of the move: the card rises from y -80 to its place
    // in 0.3 seconds.
    Tweens(section, TweenKind::AnchoredMove, engine::Vec2{0, -80}, 0.3f, {{"from", true}});
    section.Add(ui::Label("Title", "Settings", 56).At(0, 245));
    section.Add(ui::Label("SwitchCaption", "Clap to start", 32).At(-200, 155));
    section.Add(Switch(bundle).At(245, 155));
    section.Add(ClapControls(bundle));
    section.Add(ui::Button("CloseSettings", "Done", Call("SettingsModal", "CloseModal")).At(0, -225));
    // Clapper is the one name here from outside this modal, so the scene must hold a node called
    // that.
    section.With(Own("SettingsClapperController"), {{"controlsGO", "ClapControls"},
                                                    {"toggleButton", "Switch"},
                                                    {"clapper", "Clapper"},
                                                    {"volumeSlider", "Threshold"},
                                                    {"flashBackground", "Flash"},
                                                    {"handBGFlash", "HandFlash"},
                                                    {"handsBG", "HandsBacking"},
                                                    {"tryClappingImage", "TryClapping"},
                                                    {"clapHeardImage", "ClapHeard"},
                                                    {"clapAnimator", "TestHands"}});
    return modal;
}

// Has no upright growth of its own, as the canvas it is put on has a reference size chosen for it.
Node VolumeAlert() {
    return ui::Dialog(
               "VolumeModal", "Turn the sound up!",
               {ui::Icon("Speaker", "speaker", 140), ui::Button("CloseAlert", "OK", Call("VolumeModal", "CloseModal"))})
        .Inactive()
        .With(Own("VolumeModal"), {{"recordController", "Record"}});
}

}  // namespace samples::recorder
