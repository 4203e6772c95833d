/*
 * Tests the small menu and feedback components on stages built for one purpose each. A test puts
 * nodes with the copy's own component types into a canvas, launches the game and then reads the
 * resulting images, sounds, materials or logs. Where copies of the framework differ in behaviour,
 * the same stage is run for several of them with the expected difference in a table. Bindings are
 * made as scene content, so clicks travel through the same events as in a real scene.
 */
#include <gtest/gtest.h>

#include "frameworks/musicvideo/interactive/SeekObj.h"
#include "frameworks/musicvideo/menus/ButtonFeedback.h"
#include "frameworks/musicvideo/tests/Stage.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fitters.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"

namespace MusicVideo {
using namespace engine;
namespace ui = content::ui;
using content::Call, content::Node, content::Picture, content::RefTo;
namespace {

constexpr std::string_view kReference = "Video_Flip_Framework_3_2";

// Builds the same themed elements for five copies and expects most results to agree. Only the
// injected sprite, the prompt's tint and the state of the fitter vary with the copy.
TEST(Themes, DressElementsInTheCopysWay) {
    const struct {
        std::string_view copy, injected;
        bool tintsPrompt, enablesFitter;
    } cases[] = {{kReference, "Set0", true, false},
                 {"Pipkins_Theme_Song", "Set0", false, false},
                 {"NXB_Numbers", "Set0", true, false},
                 {"Tobbin_Vole_Jelly_Bean_Jig", "Set1", false, false},
                 {"KWF_Always_In_Bloom", "Set0", false, true}};
    for (const auto& [copy, injected, tintsPrompt, enablesFitter] : cases) {
        SCOPED_TRACE(copy);
        Stage stage(copy);
        const Sample::Kit& kit = stage.kit;
        // Makes the sprites Set0 of 8 by 4 and Set1 of 4 by 4. Their different shapes let the
        // checks below tell which one was used.
        const std::string set = kit.SpriteSet("Set", {Picture(8, 4), Picture(4, 4)});
        // A theme entry with a colour but no sprite, shared by the elements Empty, Plain and
        // Prompt.
        kit.bundle.AddTemplate(Node("Red").With(
            kit.Type("ImageSprite"), {{"imageSprites", Json::Array({nullptr})}, {"imageColor", Color::Red}}));
        kit.bundle.AddTemplate(Node("Board").With(kit.Type("PanelSprite"), {{"panelSprite", "Set0"}}));
        stage.canvas.Add(kit.ThemedImage("Dancer", set))
            .Set(kit.Type("ImageCreator"), {{"isAnimated", true}, {"isBookend", true}})
            .With("AspectRatioFitter", {{"enabled", false}})
            .With(kit.Type("AspectRatioCalc"))
            .With(kit.Type("AnimationSpriteInjector"), {{"targetImage", "."}});
        // Both have no sprite to show. Without isColored the image is switched off, while with it
        // the image stays on as a plain area of the theme's colour.
        stage.canvas.Add(kit.ThemedImage("Empty", "@Red"));
        stage.canvas.Add(kit.ThemedImage("Plain", "@Red")).Set(kit.Type("ImageCreator"), {{"isColored", true}});
        stage.canvas.Add(ui::Image("Panel", "", 0, 0))
            .With(kit.Type("PanelCreator"), {{"PanelPrefab", "@Board"}})
            .With(kit.Type("Opacity"), {{"alpha", 0.5f}});
        stage.canvas.Add(kit.Prompt("Prompt", 64)).Set(kit.Type("CallToAction"), {{"ctaPrefab", "@Red"}});
        SongRig& rig = stage.rig;
        rig.Launch(stage.game);

        EXPECT_EQ(rig.Find<Image>("Dancer").overrideSprite->name(), injected);
        // Taken from Set0, 8 / 4 = 2, even in the copy whose injector shows Set1, which would give
        // 1. The ratio is set whether or not the fitter is enabled.
        EXPECT_EQ(rig.Find<AspectRatioFitter>("Dancer").aspectRatio(), 2);
        EXPECT_EQ(rig.Find<AspectRatioFitter>("Dancer").enabled(), enablesFitter);
        EXPECT_FALSE(rig.Find<Image>("Empty").enabled());
        EXPECT_TRUE(rig.Find<Image>("Plain").enabled());
        EXPECT_EQ(rig.Find<Image>("Plain").color, Color::Red);
        // The panel was placed with no size at all, so this size can only come from the sprite of
        // its template.
        EXPECT_EQ(rig.Find("Panel").rect().size(), (Vec2{8, 4}));
        EXPECT_EQ(rig.Find<Image>("Panel").alpha(), 0.5f);
        EXPECT_EQ(rig.Find<Image>("Hand").color, tintsPrompt ? Color::Red : Color::White);
    }
}

// Follows scene events from one object to another: the proxy disables the target, passes its own
// click on to it and reports its start and end by showing pages.
TEST(Relays, CarryAScenesBindings) {
    Stage stage(kReference);
    const Sample::Kit& kit = stage.kit;
    const std::string helper = kit.Type("OrvantEventHelper");
    stage.canvas.With(kit.Type("Builder"));
    // The pages begin hidden, so a page that shows proves that its event arrived.
    for (const char* page : {"Started", "Clicked", "Closed"}) stage.canvas.Add(page).Inactive();
    // Asks the canvas to show one page. The page shown before goes away, as the check on Started
    // confirms after the click.
    const auto show = [](const char* page) { return Call("Canvas", "ShowHide", RefTo(page)); };
    stage.canvas.Add(kit.TextButton("Target", "", content::kRed).At(0, 200))
        .With(kit.Type("DisableInteraction"), {{"buttonToDisable", "."}})
        .On("Button", "onClick", show("Clicked"));
    // One click runs both calls: it fires the target's click handler and starts the effect that
    // hides the proxy's image for a while.
    stage.canvas.Add(kit.TextButton("Proxy", "", content::kRed))
        .With(kit.Type("FullScreenButtonOverride"), {{"targetButton", "Target"}})
        .On("Button", "onClick", Call(".", "ExecuteTargetButtonOnClick"))
        .On("Button", "onClick", Call(".", "TestBlowUp"))
        .On(helper, "_OnEnable", Call("Target", "DisableButton"))
        .On(helper, "_OnStart", show("Started"))
        .On(helper, "_OnDisable", show("Closed"));
    SongRig& rig = stage.rig;
    rig.Launch(stage.game);
    EXPECT_TRUE(rig.IsShown("Started"));

    // The target was disabled by the proxy, so a touch on it does nothing. The tap on the proxy
    // below still runs the target's handler, since that path does not go through a touch.
    rig.Tap(rig.PositionOf("Target"));
    EXPECT_FALSE(rig.IsShown("Clicked"));
    rig.Tap("Proxy");
    EXPECT_TRUE(rig.IsShown("Clicked"));
    EXPECT_FALSE(rig.IsShown("Started"));

    // After one second the proxy's image is still gone; after two it is back.
    for (const bool isBack : {false, true}) {
        rig.RunFor(1);
        EXPECT_EQ(rig.Find<Image>("Proxy").enabled(), isBack);
    }
    // Switching the object off raises its disable event, which must still reach the canvas.
    rig.Find("Proxy").SetActive(false);
    EXPECT_TRUE(rig.IsShown("Closed"));
}

// Runs two kinds of endless content, a template that creates itself and a button that clicks
// itself, and expects both to end in a logged error instead of a hang.
TEST(Relays, ContentThatRunsInACircleIsCutOff) {
    Stage stage(kReference);
    const Sample::Kit& kit = stage.kit;
    const Json endless = {{"hasVideoSwitchEffect", true}, {"vse", "@Again"}};
    // The template refers back to itself twice, once on its root and once on the child, so copies
    // would double with each generation: 1, 2, 4, 8 and so on.
    kit.bundle.AddTemplate(ui::RawImage("Again", 9, 9))
        .With(kit.Type("ToggleUV"), endless)
        .With(kit.Type("VideoSwitchEffect"))
        .Add(ui::RawImage("Fork", 9, 9))
        .With(kit.Type("ToggleUV"), endless);
    stage.canvas.Add(ui::RawImage("Picture", 9, 9).At(0, 200)).With(kit.Type("ToggleUV"), endless);
    // The button is its own target and has two such calls, so each click would cause two more.
    stage.canvas.Add(kit.TextButton("Echo", "", content::kRed))
        .With(kit.Type("FullScreenButtonOverride"), {{"targetButton", "."}})
        .On("Button", "onClick", Call(".", "ExecuteTargetButtonOnClick"))
        .On("Button", "onClick", Call(".", "ExecuteTargetButtonOnClick"));
    // Has to be announced before the launch, because the self-creating template already reports
    // its error while the game starts.
    stage.rig.log.ExpectError("without end");
    stage.rig.Launch(stage.game);
    // Remembers the errors caused by the template, so that the check after the tap sees only what
    // the button adds.
    const int forClones = stage.rig.log.Count("without end");
    EXPECT_GT(forClones, 0);
    stage.rig.Tap("Echo");
    EXPECT_GT(stage.rig.log.Count("without end"), forClones);
}

TEST(ButtonFeedback, AButtonHiddenWhileItIsHeldComesBackAtRest) {
    // One copy wires the feedback itself, the other has the scene bind it.
    for (const std::string_view copy : {kReference, std::string_view{"Video_Flip_Mossfolk_2"}}) {
        SCOPED_TRACE(copy);
        Stage stage(copy);
        stage.canvas.Add(ui::Group("Menu")).Add(stage.kit.TextButton("Play", "", content::kRed));
        SongRig& rig = stage.rig;
        rig.Launch(stage.game);
        const Image& face = rig.Find<Image>("Play");
        rig.Press("Play");
        rig.RunFor(0.2f);
        EXPECT_EQ(face.sprite->name(), "PlayDown");

        SceneObject& menu = rig.Find("Menu");
        // The order matters: the finger lifts while the menu is hidden, so the button cannot react
        // to the release and has to return to rest through being hidden or shown.
        menu.SetActive(false);
        rig.Release();
        menu.SetActive(true);
        rig.RunFor(0.2f);
        // Both the sprite and the scale must be back, or the button would look held with no finger
        // on it.
        EXPECT_EQ(face.sprite->name(), "PlayUp");
        EXPECT_EQ(face.transform().localScale(), Vec3::One);
    }
}

// The component is disabled in the scene and Flash is called directly. The reference copy flashes
// all the same, whereas the hoops copy leaves the border dark.
TEST(BorderFlash, OnlyTheHoopsMindADisabledComponent) {
    for (const auto& [copy, flashes] : {std::pair{kReference, true}, {"RVJ_Twirly_Hoops", false}}) {
        Stage stage(copy);
        Node& border = stage.canvas.Add(ui::Image("Border", "", 9, 9));
        // The two states differ only in opacity, so the alpha read after one step tells which
        // state the animation is in.
        content::Graph("Flash")
            .State("Dark", content::Clip().Set("color.a", 0))
            .State("borderFlash", content::Clip().Set("color.a", 1))
            .AttachTo(stage.kit.bundle, border.With(stage.kit.Type("BorderFlash"), {{"enabled", false}}));
        stage.Launch<BorderFlash>().Flash();
        stage.rig.Step();
        EXPECT_EQ(stage.rig.Find<Image>("Border").alpha(), flashes ? 1 : 0) << copy;
    }
}

// Both buttons call the same method name, and the type of the bound argument decides what is
// meant: 1 is the index of the second clip, 1.0 is a delay of one second.
TEST(PlayAudio, TakesAWholeNumberAsAClipAndADecimalAsADelay) {
    Stage stage(kReference);
    stage.kit.bundle.Add("first", content::Tone(440)).Add("second", content::Tone(880));
    stage.game.MainScene()
        .Add(content::SoundSource("Sound"))
        .With(stage.kit.Type("PlayAudio"), {{"clips", Json::Array({"first", "second"})}});
    stage.canvas.Add(ui::PictureButton("Now", "", Call("Sound", "PlayClip", 1), 99).At(-200, 0));
    stage.canvas.Add(ui::PictureButton("Later", "", Call("Sound", "PlayClip", 1.0), 99));
    stage.rig.Launch(stage.game);
    const AudioSource& sound = stage.rig.Find<AudioSource>("Sound");

    stage.rig.Tap("Now");
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.clip()->name(), "second");
    stage.rig.RunFor(0.5f);
    stage.rig.Tap("Later");
    // The delayed call has not started its sound yet in the frame of the tap; a second later it
    // has.
    EXPECT_FALSE(sound.IsPlaying());
    stage.rig.RunFor(1);
    EXPECT_TRUE(sound.IsPlaying());
    // Two calls were made, but only one of them writes this message.
    EXPECT_EQ(stage.rig.log.Count("playing sound?"), 1);
}

// Both bursts begin with one shared material. If the helper wrote the cell into that material, the
// later value would replace the earlier and both would read the same.
TEST(FlipbookHelper, GivesEachEffectAMaterialWithItsOwnCell) {
    Stage stage(kReference);
    const std::string shared = content::AddMaterial(stage.kit.bundle, "cells", "Sprites/Default");
    for (const int cell : {2, 3}) {
        stage.canvas.Add(InCanvas(ParticleBurst(stage.kit.bundle, fmt::format("Burst{}", cell), content::kRed, 9)))
            .Set("UiParticles", {{"material", shared}})
            .With(stage.kit.Type("FlipbookHelper"), {{"targetIndex", cell}});
    }
    stage.rig.Launch(stage.game);
    EXPECT_EQ(stage.rig.Find<UiParticles>("Burst2").material->GetInt("_Index"), 2);
    EXPECT_EQ(stage.rig.Find<UiParticles>("Burst3").material->GetInt("_Index"), 3);
}

}  // namespace
}  // namespace MusicVideo
