/*
 * Tests which play button the title screen shows, the sounds chosen by brand or by chance, and the
 * mute toggle. The title tests prepare the permission and the saved face first, since the screen
 * acts on both as soon as it is created, and then press the button or call the screen's methods.
 * The sound tests look at audio sources, the global volume or the one-shot objects left in the
 * scene. The last test goes through the app and relaunches it to see the muted state come back.
 */
#include <functional>

#include <gmock/gmock.h>

#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "frameworks/appshell/saves/SaveStore.h"
#include "games/selfie/Register.h"
#include "games/selfie/brand/BrandSelection.h"
#include "games/selfie/tests/Graphs.h"
#include "games/selfie/tests/SelfieRig.h"
#include "games/selfie/title/AudioPrompts.h"
#include "games/selfie/title/TitleScreenFlow.h"
#include "platform/animation/Register.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/flow/FlowGraphOwner.h"
#include "platform/flow/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Register.h"
#include "platform/ui/Toggle.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using engine::SceneObject;

// Holds the title's three linked objects and the state it reacts to. The engine is declared first
// because the members after it are taken from it or made in it. The save is a reference, so it
// shows what the screen writes later.
struct TitleFlow : testing::Test {
    rig::TestEngine test{{engine::RegisterUi, engine::RegisterFlow, engine::RegisterAnimation, Register}};
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();
    Quillstep::ARSaveData& save = Quillstep::ARSaveUtility::Save();

    SceneObject& facePlay = SceneObject::Create("FacePlay");
    SceneObject& defaultPlay = SceneObject::Create("Play");
    SceneObject& popup = SceneObject::Create("Popup");

    /// The title, with the camera permission given or refused and a face photo saved or not.
    TitleScreenFlow& Open(bool permitted, bool faceSaved) {
        // A refusal has to be in place before the request, and the frame after it lets the answer
        // arrive before the title is created.
        if (!permitted) phone.refused = {engine::Permission::Camera};
        engine::Permissions::Request({engine::Permission::Camera});
        test.Step();
        if (faceSaved) {
            const std::string folder = Quillstep::ARSaveUtility::GetPathToFacePhotosFolder();
            // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
            // return the title.
            EXPECT_TRUE(Quillstep::SaveStore::WriteText(folder + "/face_page0_slot0.png", "face"));
        }
        popup.SetActive(false);
        // Both components must be on the play button before the title is added, as the title looks
        // for them at once and logs an error for each one missing.
        defaultPlay.AddComponent<engine::Button>();
        defaultPlay.AddComponent<engine::FlowGraphOwner>();
        return SceneObject::Create("Title").AddComponent<TitleScreenFlow>([&](TitleScreenFlow& made) {
            made.m_facePlayButton = facePlay;
            made.m_defaultPlayButton = defaultPlay;
            made.m_permissionsPopup = popup;
        });
    }

    // Raises the click event itself, so no pointer or layout is involved.
    void Press() { defaultPlay.GetComponent<engine::Button>()->onClick.Raise(); }
    // The play button leads on through its graph, so whether the graph's owner is enabled tells
    // what a press can do.
    bool GraphOn() { return defaultPlay.GetComponent<engine::FlowGraphOwner>()->enabled(); }
};

// The visible buttons go through three states: the default one alone at first, neither while the
// popup is open, and both once it is closed.
TEST_F(TitleFlow, WithoutThePermissionPlayExplainsItAndClosingShowsBothButtons) {
    TitleScreenFlow& title = Open(false, false);
    EXPECT_TRUE(defaultPlay.activeSelf());
    EXPECT_FALSE(facePlay.activeSelf());
    EXPECT_FALSE(GraphOn()) << "the button does not lead on";

    Press();
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_FALSE(defaultPlay.activeSelf());
    EXPECT_FALSE(facePlay.activeSelf());
    title.ClosePermissionsPopup();
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_TRUE(defaultPlay.activeSelf());
    EXPECT_TRUE(facePlay.activeSelf());
}

TEST_F(TitleFlow, WithThePermissionAChildWithoutAFaceMakesOneFirst) {
    TitleScreenFlow& title = Open(true, false);
    EXPECT_TRUE(facePlay.activeSelf());
    EXPECT_FALSE(defaultPlay.activeSelf());

    // Set to true beforehand, so that the false at the end must come from GoToMakeAFace.
    IPSelectionUI::SetDefaultShowModeMenu(true);
    // The fixture has no loading screen, so the scene change ends in this error; the modes must be
    // set all the same.
    test.log.ExpectError("No loading screen to change to Assets/Scenes/Gallery.orvant");
    title.GoToMakeAFace();
    EXPECT_EQ(Quillstep::selfieGlobals->currentSelfieMode, Quillstep::SelfieMode::MakeAFace);
    EXPECT_EQ(Quillstep::selfieGlobals->currentGalleryMode, Quillstep::GalleryMode::FACE_COLLECTION);
    EXPECT_FALSE(IPSelectionUI::DefaultShowModeMenu());
}

TEST_F(TitleFlow, WithAFaceSavedPlayLeadsOnAndEachPressFlipsTheAlternatePictures) {
    Open(true, true);
    EXPECT_TRUE(defaultPlay.activeSelf());
    EXPECT_FALSE(facePlay.activeSelf());
    EXPECT_TRUE(GraphOn());

    IPSelectionUI::SetDefaultShowModeMenu(true);
    // Read and not assumed, as the starting value does not matter: one press must change it and a
    // second must bring it back.
    const bool before = save.m_showAlternateImages;
    Press();
    EXPECT_NE(save.m_showAlternateImages, before);
    EXPECT_FALSE(IPSelectionUI::DefaultShowModeMenu()) << "the hub opens without its menu";
    Press();
    EXPECT_EQ(save.m_showAlternateImages, before);
    EXPECT_FALSE(popup.activeSelf());
}

// A title set up without its links, or with a play button that is no button and runs no graph, says which is missing
// and still shows what it has.
TEST_F(TitleFlow, SaysWhichOfItsLinksIsMissing) {
    // All three links are reported, so the first one missing does not keep the others from being
    // checked.
    test.log.ExpectError("Missing m_defaultPlayButton on Bare");
    test.log.ExpectError("Missing m_facePlayButton on Bare");
    test.log.ExpectError("Missing m_permissionsPopup on Bare");
    SceneObject::Create("Bare").AddComponent<TitleScreenFlow>();

    // Open is not used here, so Play has neither a Button nor a graph owner, although all three
    // links are set.
    test.log.ExpectError("Failed getting button component on m_defaultPlayButton on Plain");
    test.log.ExpectError("Failed getting FSM Owner component on m_defaultPlayButton on Plain");
    SceneObject::Create("Plain").AddComponent<TitleScreenFlow>([&](TitleScreenFlow& made) {
        made.m_facePlayButton = facePlay;
        made.m_defaultPlayButton = defaultPlay;
        made.m_permissionsPopup = popup;
    });
    EXPECT_TRUE(defaultPlay.activeSelf()) << "no face is saved, and no permission known";
    EXPECT_FALSE(facePlay.activeSelf());
}

struct AudioPrompts : testing::Test {
    rig::TestEngine test{{engine::RegisterUi, engine::RegisterFlow, engine::RegisterAnimation, Register}};
    engine::Owned<engine::Asset> graph;

    // The clips differ in name alone, which is enough to tell which one was chosen.
    static engine::Ref<engine::AudioClip> Clip(const std::string& name) {
        return engine::AudioClip::Create(name, 22'050, 1, 44'100);
    }
    static void PlayBrand(int brand) { Quillstep::App::Of("ARSelfieApp").currentBrand = brand; }
    // Counts the one-shot objects by removing them, as Find gives one at a time. Each must be
    // destroyed at once, or the same object would be found again and the loop would not end. The
    // next count then starts from zero.
    static int OneShots() {
        int count = 0;
        for (SceneObject* found = SceneObject::Find("One shot audio").Get(); found;
             found = SceneObject::Find("One shot audio").Get()) {
            ++count;
            engine::DestroyNow(*found);
        }
        return count;
    }

    /// Runs a dress-up sound task `times` times, by one graph that loops on it.
    void RunDressUp(float likelihood, int times, const engine::ObjectList& clips) {
        graph = MakeGraph(content::Flow("DressUp")
                              .Slot("clips", "objects")
                              .Action("play", "Selfie.PlayRandomDressUpAudio",
                                      {{"audioClips", {{"slot", "clips"}}}, {"likelihood", likelihood}}));
        // Each round puts the same graph on a new runner, fills its clips, steps one frame and
        // destroys the runner, so the task gets one chance per round.
        for (int i = 0; i < times; ++i) {
            SceneObject& runner = SceneObject::Create("Runner");
            RunGraph(runner, *graph).blackboard().Set("clips", clips);
            test.Step();
            engine::DestroyNow(runner);
        }
    }
};

TEST_F(AudioPrompts, TheMuteToggleKeepsItsStateInTheSaveAndSilencesEverything) {
    // The saved state is set before the toggle exists, since the component takes it over when it
    // is added.
    Quillstep::ARSaveUtility::Save().m_isAudioMuted = true;
    SceneObject& button = SceneObject::Create("Mute");
    engine::Toggle& toggle = button.AddComponent<engine::Toggle>();
    button.AddComponent<SetAudioMutedOnToggle>([&](SetAudioMutedOnToggle& made) { made.m_toggle = toggle; });
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(engine::Audio::Volume(), 0);

    toggle.SetIsOn(false);
    EXPECT_FALSE(Quillstep::ARSaveUtility::Save().m_isAudioMuted);
    EXPECT_EQ(engine::Audio::Volume(), 1);
    // The toggle can still change while its object is inactive, but that change must not reach the
    // save.
    button.SetActive(false);
    toggle.SetIsOn(true);
    EXPECT_FALSE(Quillstep::ARSaveUtility::Save().m_isAudioMuted) << "a hidden toggle is not heard";
}

TEST_F(AudioPrompts, EachBrandHasItsSongAndQuipsAndTheBrandWithoutQuipsIsSilent) {
    // Brands 1 and 2 find a song at their own index. Brands 9 and 100 lie beyond the three songs
    // and fall back to song0, and they have no quip either.
    const struct {
        int brand;
        const char* song;  ///< The first for a brand without its own.
        const char* quip;  ///< None for a brand without quips.
    } cases[] = {{1, "song1", "quip1"}, {2, "song2", "quip2"}, {9, "song0", nullptr}, {100, "song0", nullptr}};
    for (const auto& [brand, song, quip] : cases) {
        // Set before the components are added, since they choose their clips by the current brand.
        PlayBrand(brand);
        SceneObject& music = SceneObject::Create("Music");
        engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
        music.AddComponent<SelectBGM>([&](SelectBGM& made) {
            made.m_audioSource = source;
            made.m_songs = {Clip("song0"), Clip("song1"), Clip("song2")};
        });
        SceneObject& voice = SceneObject::Create("Voice");
        engine::AudioSource& speaker = voice.AddComponent<engine::AudioSource>();
        voice.AddComponent<PlayRandomVOQuip>([&](PlayRandomVOQuip& made) {
            made.m_audioSource = speaker;
            // Brand 2 comes first in the quips' order, brand 1 fifth.
            made.m_quips = {{Clip("quip2")}, {}, {}, {}, {Clip("quip1")}};
        });
        test.Step();
        ASSERT_TRUE(source.clip()) << brand;
        EXPECT_EQ(source.clip()->name(), song) << brand;
        EXPECT_TRUE(source.IsPlaying()) << brand;
        EXPECT_EQ(speaker.IsPlaying(), quip != nullptr) << brand;
        if (quip) EXPECT_EQ(speaker.clip()->name(), quip) << brand;
        // Both objects go at once, so the next brand starts without the sources of this one.
        engine::DestroyNow(music);
        engine::DestroyNow(voice);
    }
}

// Likelihood 1 and 0 make the outcome certain, so a task that works by chance can be checked by
// exact counts: six rounds give six sounds or none.
TEST_F(AudioPrompts, ADressUpSoundPlaysAsOftenAsItsLikelihoodSays) {
    const engine::ObjectList clips = {Clip("giggle"), Clip("wow")};
    RunDressUp(1, 6, clips);
    EXPECT_EQ(OneShots(), 6);
    RunDressUp(0, 6, clips);
    EXPECT_EQ(OneShots(), 0);
    RunDressUp(1, 2, {});
    EXPECT_EQ(OneShots(), 0) << "no clips, no sound";
}

TEST_F(AudioPrompts, APromptIsOneOfTheTimelinesPlayedFromItsStart) {
    auto& first = engine::MakeAsset<engine::Timeline>();
    auto& second = engine::MakeAsset<engine::Timeline>();
    // A length of 2 leaves room for the time of 1.5 set below and keeps the prompt playing past
    // the first frame.
    first.minDuration = second.minDuration = 2;
    engine::TimelinePlayer& director = SceneObject::Create("Director").AddComponent<engine::TimelinePlayer>();
    graph = MakeGraph(content::Flow("Prompt")
                          .Slot("prompts", "objects")
                          .Slot("director", "object")
                          .Action("play", "Selfie.PlayRandomPrompt",
                                  {{"prompts", {{"slot", "prompts"}}}, {"playableDirector", {{"slot", "director"}}}}));
    engine::FlowGraphOwner& owner = RunGraph(SceneObject::Create("Runner"), *graph);
    owner.blackboard().Set("prompts", engine::ObjectList{first, second});
    owner.blackboard().Set("director", engine::Ref<engine::TimelinePlayer>(director));
    // The director is left at 1.5 in the first timeline. If chance picks that same one, a time
    // below 0.5 still shows that it was started over.
    director.SetTimeline(first);
    director.SetTime(1.5);
    test.Step();
    EXPECT_TRUE(director.IsPlaying());
    EXPECT_LT(director.time(), 0.5) << "from its start";
    // The pick is random, so either timeline is right.
    EXPECT_THAT((std::vector<engine::Timeline*>{&first, &second}), testing::Contains(director.timeline().Get()));
}

using Quiet = SelfieRig;

// The hub's toggle silences the app, and the next launch is still quiet until it is tapped again.
TEST_F(Quiet, TheMuteToggleOnTheHubLastsAcrossLaunches) {
    OpenHub();
    // The full volume is checked first, so the 0 that follows must come from the tap.
    EXPECT_EQ(engine::Audio::Volume(), 1);
    rig.Tap("MuteToggle");
    EXPECT_EQ(engine::Audio::Volume(), 0);
    rig.Screenshot("selfie-hub-quiet");

    rig.Relaunch();
    // The app starts at the title again. The toggle is not touched on the way to the hub, so its
    // state there must come from what was kept.
    GoFromTheTitleToTheHub(rig);
    EXPECT_TRUE(rig.Find<engine::Toggle>("MuteToggle").isOn());
    EXPECT_EQ(engine::Audio::Volume(), 0);
    rig.Tap("MuteToggle");
    EXPECT_EQ(engine::Audio::Volume(), 1);
}

}  // namespace
}  // namespace Selfie
