/*
 * Launches whole games under different profiles and checks what the application passes on to its
 * router, its log, its sounds and the engine. Most tests go through AppRig: they start the game,
 * clear the events of the start where these would be in the way, change one input and compare the
 * result. Two tests use a bare TestEngine, where the profile has to be put in place by hand. Where
 * profiles differ, the expected value is chosen by the profile's name or by one of its settings.
 */
#include <functional>
#include <limits>

#include "frameworks/pavo/app/SEventTriggerHandler.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/tests/AppRig.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"
#include "testing/fixture/TestEngine.h"

namespace Pavo::test {
namespace {

using testing::ElementsAre;
using App = SApplication;

TEST(PavoApplication, StartsClampsItsStepAndLeavesNothingBehind) {
    for (Profile profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        int teardowns = 0;
        // Counts only a teardown during which the application reports its destruction and the GUI
        // manager is already gone.
        profile.game.onTeardown = [&] { teardowns += App::IsBeingDestroyed() && !App::guiManager(); };
        AppRig rig(profile);
        rig.sample.screens.String("STR_HELLO", "Hello");
        engine::Pointers::DragThreshold();  // The first use of the UI makes its service, which stays.
        const engine::Census before = engine::Engine::TakeCensus();
        rig.Start();
        EXPECT_THAT(rig.router().events, ElementsAre("gui_loader_preload"));
        EXPECT_EQ(App::GetText("STR_HELLO"), "Hello");

        engine::Time::SetScale(7.2f);  // Frames of 120 ms.
        rig.Step(2);
        // A scale of 7.2 turns a frame of 1/60 s into 120 ms. One profile passes that on whole,
        // and the others cut it to 50.
        EXPECT_NEAR(rig.router().lastStep, profile.name == "Kz9Tower" ? 120 : 50, 0.01f);

        rig.Exit();
        EXPECT_EQ(teardowns, 1);
        EXPECT_EQ(engine::Engine::TakeCensus(), before);
        rig.Launch(rig.game);
        rig.RunUntilLoaded();
        // The second launch makes a new router, whose count starts from 0, so 1 stands for this
        // launch alone.
        EXPECT_EQ(rig.router().completions, 1);
    }
}

TEST(PavoApplication, KeepsItsStepLimitWhenAGameGivesNoneThatWorks) {
    // Zero, a negative number, NaN and infinity leave the limit at 50, and only 30 replaces it.
    // The frames of 120 ms exceed both limits, so the step that arrives is the limit itself.
    const struct {
        float given, step;
    } cases[] = {{0, 50},
                 {-5, 50},
                 {std::numeric_limits<float>::quiet_NaN(), 50},
                 {std::numeric_limits<float>::infinity(), 50},
                 {30, 30}};
    for (const auto& [given, step] : cases) {
        SCOPED_TRACE(given);
        AppRig rig(QEL());
        rig.Start();
        App::SetMaxDeltaTime(given);
        engine::Time::SetScale(7.2f);  // Frames of 120 ms.
        rig.Step(2);
        EXPECT_NEAR(rig.router().lastStep, step, 0.01f);
    }
}

TEST(PavoApplication, CanBeLeftInAnyFrameOfItsStart) {
    for (const Profile& profile : {test::QEL(), test::Plinkett(), test::Kz9Tower()}) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        // One complete run comes first, so that whatever stays for good after a first launch is
        // already part of the clean census.
        rig.Start();
        rig.Exit();
        const engine::Census clean = engine::Engine::TakeCensus();
        const std::string url = rig.Serve(rig.game);
        // Each round leaves the start at a different point, from before its first frame up to 13
        // frames in, and must come back to the same census.
        for (int frames = 0; frames < 14; ++frames) {
            rig.LaunchUrl(url);
            rig.Step(frames);
            rig.Exit();
            EXPECT_EQ(engine::Engine::TakeCensus(), clean) << "after " << frames << " frames";
        }
    }
}

TEST(PavoApplication, GivesTouchAsMouseBackAtTeardown) {
    AppRig rig(test::QEL());
    rig.Start();
    EXPECT_FALSE(engine::Input::TouchAsMouse());
    // DestroyNow acts at once, so no frame has to pass before the next check.
    engine::DestroyNow(App::instance()->object());
    EXPECT_TRUE(engine::Input::TouchAsMouse());
}

TEST(PavoApplication, TakesItsUrlFromTheSceneWhenThereIsNoContainer) {
    Profile profile = test::Zipwick();
    // AppRig would supply this router. Without it the profile needs one before it is registered.
    profile.game.makeRouter = [] { return engine::MakeOwned<RecordingRouter>(); };
    rig::TestEngine test({[](engine::TypeRegistry&) {}});
    Register(engine::Use<engine::TypeRegistry>(), profile);
    content::Scene scene;
    scene.Add("Application").With(profile.ApplicationType());
    scene.Add("Url").With(profile.TypeName("Data.AssetBundles.AssetBundleUrlProvider"), {{"url", "file:///nowhere/"}});
    test.Load(scene.ToJson());
    test.RunFor(0.1f);
    // The address in the scene is not taken up at once: the log lacks it after 0.1 s and has it
    // exactly once after 0.4 s.
    EXPECT_FALSE(test.log.Has("SetGameURL:"));
    test.RunFor(0.3f);
    EXPECT_EQ(test.log.Count("SetGameURL:file:///nowhere/"), 1);
}

TEST(PavoApplication, PassesThePointerToTheRouter) {
    AppRig rig(test::Zipwick());
    rig.Start();
    // The id of the first screen is already among the events and would upset the comparison below.
    rig.router().events.clear();
    rig.Press(engine::Vec2{100, 200});
    rig.MoveTo(engine::Vec2{150, 200});
    // The release is given no position, so the router is told the last one, 150 200.
    rig.Release();
    rig.Step();
    EXPECT_THAT(rig.router().events, ElementsAre("down 100 200", "move 150 200", "up 150 200"));
}

TEST(PavoApplication, TakesOverANewSizeAfterTheProfilesDelay) {
    AppRig rig(test::QEL());
    rig.Start();
    rig.router().events.clear();
    engine::Screen::Resize(1080, 1920);
    // The first check does not take over the new size yet, and the second does. The third finds
    // nothing new, so the router hears of the size just once.
    EXPECT_FALSE(App::CheckScreenResolution(false));
    EXPECT_TRUE(App::CheckScreenResolution(false));
    App::CheckScreenResolution(false);
    EXPECT_THAT(rig.router().events, ElementsAre("size 1080 1920"));
    EXPECT_EQ(App::RealHeight(), 1920);
}

TEST(PavoApplication, FollowsTheOrientationAndSwitchesANotch) {
    AppRig rig(test::Kz9Tower(), {.width = 720, .height = 1280});
    rig.Start();
    engine::Screen::SetOrientation(engine::Orientation::PortraitUpsideDown);
    rig.Step();
    // Upside down still counts as portrait, so the change to landscape below is a real turn.
    ASSERT_EQ(App::isPortrait(), true);
    rig.router().events.clear();
    engine::Screen::SetOrientation(engine::Orientation::LandscapeLeft);
    rig.Step(2);
    EXPECT_THAT(rig.router().events, ElementsAre("turn 1"));

    App::MeasureScreen();
    App::SetFakeNotchEnabled(true);
    // The turned screen is 1280 wide and 720 high. The safe area keeps 1280 - 63 = 1217 of the
    // width and starts at 0.0542 of the height, about 39.
    EXPECT_EQ(App::safeArea().width, 1280 - 63);
    EXPECT_FLOAT_EQ(App::safeArea().y, 0.0542f * 720);
}

TEST(PavoApplication, ShowsTheSceneObjectsThatSuitTheScreen) {
    // At a width of 720 these heights make ratios of 2 and about 2.2, one on each side of what the
    // profile takes for a tall screen. The object on layer 9 shows at the first, and the one on
    // layer 10 at the second.
    for (const int height : {1440, 1600}) {
        AppRig rig(test::Plinkett());
        rig.sample.bootScene().Add("Stage").Layer(8);
        rig.sample.bootScene().Add("Ordinary").Layer(9);
        rig.sample.bootScene().Add("Tall").Layer(10);
        rig.host.landscape = false;
        engine::Screen::Resize(720, height);
        rig.Start();
        EXPECT_EQ(rig.Find("Tall").IsActive(), height == 1600);
        EXPECT_EQ(rig.Find("Ordinary").IsActive(), height == 1440);
        // The object on layer 8 stays hidden at both heights until it is asked for.
        EXPECT_FALSE(rig.Find("Stage").IsActive());
        App::ShowStageBackgroundObjects(true);
        EXPECT_TRUE(rig.Find("Stage").IsActive());
    }
}

TEST(PavoApplication, StandsInForMissingResources) {
    {
        AppRig rig(test::QEL());
        rig.Start();
        EXPECT_EQ(App::GetAnimation("ghost")->name(), "KINETRA_Error");
        EXPECT_EQ(App::GetLocalImageObject("error_image", "x_")->GetSize(), engine::Vec2(32, 32));
        // An expected error has to be announced before the call that logs it.
        rig.log.ExpectError("String id not found: STR_GHOST");
        EXPECT_EQ(App::GetText("STR_GHOST"), "");
        rig.log.ExpectError("JSON id [ghost] was not found");
        EXPECT_TRUE(App::GetJSONData("ghost").IsNull());
    }
    AppRig rig(test::Kz9Tower());
    rig.Start();
    EXPECT_FALSE(App::GetAnimation("ghost"));
    EXPECT_EQ(rig.log.Count("SApplication::GetKinetraData ["), 2);
}

// An id that the content or a table names may be of any length: a message about it quotes its beginning.
TEST(PavoApplication, QuotesALongIdByItsBeginning) {
    const std::string id(900'000, 'i');
    AppRig rig(test::QEL());
    rig.Start();
    rig.log.AllowError("");
    const struct {
        const char* lookup;
        std::function<void()> run;
    } cases[] = {
        {"a clip", [&] { App::GetAnimation(id); }},          {"a text", [&] { App::GetText(id); }},
        {"a table", [&] { App::GetJSONData(id); }},          {"a sound", [&] { App::PlaySound(id); }},
        {"a resource", [&] { App::Instantiate(id, 0, 0); }},
    };
    for (const auto& [lookup, run] : cases) {
        const std::size_t before = rig.log.entries.size();
        run();
        // Without this check a lookup that logs nothing would also pass the one on length.
        // Starting at the earlier count keeps the messages of previous lookups out.
        EXPECT_GT(rig.log.entries.size(), before) << lookup << " says nothing";
        EXPECT_EQ(rig.log.LineOfAtLeast(400, before), "") << lookup;
    }
}

TEST(PavoApplication, PlaysTheSoundsOfItsTable) {
    for (const Profile& profile : EveryProfile()) {
        SCOPED_TRACE(profile.name);
        AppRig rig(profile);
        rig.sample.AddSound("pop", content::Tone(440));
        const int tune = rig.sample.AddMusic("tune", content::Tone(220, 1), 2);
        rig.Start();
        EXPECT_EQ(App::GetSoundHandle("tune"), tune);

        App::PlaySound("tune", 0.5f);
        const engine::AudioSource& channel = *App::soundManager()->GetMusicChannel(2);
        EXPECT_TRUE(channel.IsPlaying());
        // The entry's own volume of 0.5 is multiplied by the 0.5 asked for.
        EXPECT_FLOAT_EQ(channel.volume, 0.25f);
        App::ToggleMuteBg();
        EXPECT_TRUE(channel.mute);
        App::StopSoundsBgs();
        // The reference to the channel is still good here, because stopping music clears the clip
        // and leaves the source in place.
        EXPECT_FALSE(channel.IsPlaying());
        // Under one profile, stopping also takes the clip out of the table entry; under the others
        // the entry keeps it.
        EXPECT_EQ(!App::GetSoundData(tune)->audioClip, profile.name == "QEL");

        rig.log.AllowError("SApplication::");
        App::PlaySound("ghost");
        EXPECT_TRUE(rig.log.Has("Sound not registered [ghost]."));
        // The unknown name turns into the handle -1, and the lookup by that handle then logs an
        // error of its own.
        EXPECT_TRUE(rig.log.Has("index out of range: -1"));
    }
}

TEST(PavoApplication, SwitchesAllSoundByTheMusicsState) {
    // Both mutes end up as the opposite of the music's, and the effects' earlier state has no say:
    // with music on and effects muted, both end up muted.
    const struct {
        bool music, effects;  ///< Muted before the switch.
        bool after;
    } cases[] = {{false, false, true}, {true, true, false}, {true, false, false}, {false, true, true}};
    AppRig rig(test::QEL());
    rig.Start();
    for (const auto& [music, effects, after] : cases) {
        App::SetMuteBg(music);
        App::SetMuteFx(effects);
        App::ToggleMuteAll();
        EXPECT_EQ(App::GetMuteBg(), after) << "music " << music << ", effects " << effects;
        EXPECT_EQ(App::GetMuteFx(), after) << "music " << music << ", effects " << effects;
    }
}

TEST(PavoApplication, FlipsEachMuteOnItsOwn) {
    const struct {
        // The two mixed cases tell this switch from the one for all sound: muted music with
        // audible effects becomes audible music with muted effects.
        bool music, effects;  ///< Muted before the switch.
    } cases[] = {{false, false}, {true, true}, {true, false}, {false, true}};
    AppRig rig(test::QEL());
    rig.Start();
    for (const auto& [music, effects] : cases) {
        App::SetMuteBg(music);
        App::SetMuteFx(effects);
        App::ToggleMuteEach();
        EXPECT_EQ(App::GetMuteBg(), !music) << "music " << music << ", effects " << effects;
        EXPECT_EQ(App::GetMuteFx(), !effects) << "music " << music << ", effects " << effects;
    }
}

TEST(PavoPointerHandler, KeepsOneListenerForEachTypeOfEvent) {
    using enum engine::PointerEventType;
    for (const Profile& profile : {test::QEL(), test::Plinkett()}) {
        SCOPED_TRACE(profile.name);
        const bool isBasic = profile.app.hasBasicPointerHandlers;
        rig::TestEngine test;
        UseProfile(profile);
        engine::SceneObject& card = engine::SceneObject::Create("Card");
        SEventTriggerHandler handler(card);
        // A basic profile gets its trigger with the first listener, while the other has it as soon
        // as the handler is constructed.
        EXPECT_EQ(!card.GetComponent<engine::EventTrigger>(), isBasic);

        std::string heard;
        const auto says = [&](char letter) {
            return SEventTriggerHandler::Listener(card, [&heard, letter] { heard += letter; });
        };
        const engine::PointerEvent finger;
        EXPECT_TRUE(handler.AddEventListener(PointerDown, says('a')));
        // A second listener for the same event is refused and does not replace the first, so a is
        // the one that answers. Once a is removed, the place is free for c.
        EXPECT_FALSE(handler.AddEventListener(PointerDown, says('b')));
        engine::EventTrigger& trigger = card.RequireComponent<engine::EventTrigger>();
        trigger.OnPointerDown(finger);
        EXPECT_TRUE(handler.RemoveEventListener(PointerDown));
        EXPECT_FALSE(handler.RemoveEventListener(PointerDown));
        handler.AddEventListener(PointerDown, says('c'));
        trigger.OnPointerDown(finger);
        // Basic handlers refuse Drag with an error, so d is heard only under the other profile.
        if (isBasic) test.log.ExpectError("Event type not supported: Drag");
        handler.AddEventListener(Drag, says('d'));
        trigger.OnDrag(finger);
        EXPECT_EQ(heard, isBasic ? "ac" : "acd");

        handler.Free();
        // The check on the component comes after a frame, which gives its removal time to take
        // effect. Only the basic profile leaves the trigger on the card.
        test.Step();
        EXPECT_EQ(static_cast<bool>(card.GetComponent<engine::EventTrigger>()), isBasic);
    }
}

}  // namespace
}  // namespace Pavo::test
