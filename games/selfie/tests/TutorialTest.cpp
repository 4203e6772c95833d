// The tutorial triggers: once a save, in order, apart by their pause; a loop until it is called off.
#include <gmock/gmock.h>

#include "frameworks/appshell/app/Constants.h"
#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/gallery/GalleryManager.h"
#include "games/selfie/tests/SelfieRig.h"
#include "games/selfie/tutorials/TutorialControllers.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/animation/Register.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

struct Tutorials : testing::Test {
    engine::Timeline& Clip(double seconds) {
        engine::Timeline& clip = engine::MakeAsset<engine::Timeline>();
        clip.minDuration = seconds;
        return clip;
    }
    /// When the player is playing, sampled every tenth of a second for `seconds`.
    std::string PlayingOver(float seconds) {
        std::string seen;
        for (int tenth = 0; tenth < static_cast<int>(seconds * 10 + 0.5f); ++tenth) {
            seen += director.IsPlaying() ? '#' : '.';
            test.RunFor(0.1f);
        }
        return seen;
    }

    rig::TestEngine test{{engine::RegisterAnimation, engine::RegisterRender, engine::RegisterUi, Register}};
    engine::SceneObject& screen = engine::SceneObject::Create("Screen");
    engine::TimelinePlayer& director = screen.AddComponent<engine::TimelinePlayer>();
};

TEST_F(Tutorials, PlayOnceASaveEachLaterClipAPauseAfterTheLast) {
    engine::Timeline& first = Clip(1);
    engine::Timeline& second = Clip(0.5);
    const auto trigger = [&](engine::SceneObject& on) -> CheckTutorialPlayed& {
        return on.AddComponent<CheckTutorialPlayed>([&](auto& c) {
            c.m_tutorialGlobal = GameScenes::HUB;
            c.m_director = director;
            c.m_lastInScene = true;
            c.m_timelineAssets = {first, second};
            c.m_accesoryCraftingState = TutorialTrigger::currentState::MINIGAME;
        });
    };
    CheckTutorialPlayed& once = trigger(engine::SceneObject::Create("First"));
    EXPECT_EQ(Quillstep::ARSaveUtility::Save().GetNumTimesWatched("HUB", 2), 1);
    // The first clip at once for 1 s; its end is seen a frame on, then 1.5 s of pause, then the second for 0.5 s.
    EXPECT_EQ(PlayingOver(3.5f), ".#########................#####....");
    EXPECT_TRUE(once.isDone());

    CheckTutorialPlayed& again = trigger(engine::SceneObject::Create("Again"));
    EXPECT_FALSE(again.canPlay());
    EXPECT_EQ(PlayingOver(1), "..........") << "watched already";
}

TEST_F(Tutorials, StoppingDuringThePauseCancelsTheNextClip) {
    CheckTutorialPlayed& trigger =
        engine::SceneObject::Create("Trigger").AddComponent<CheckTutorialPlayed>([&](auto& c) {
            c.m_tutorialGlobal = GameScenes::GALLERY;
            c.m_director = director;
            c.m_timelineAssets = {Clip(0.5), Clip(0.5)};
        });
    test.RunFor(1);
    trigger.StopPlayback();
    EXPECT_EQ(PlayingOver(3), "..............................");
    EXPECT_EQ(Quillstep::ARSaveUtility::Save().GetNumTimesWatched("GALLERY", 0), 0) << "only the last records it";
}

TEST_F(Tutorials, ATriggerWithNoClipIsDoneAtOnceAndSaysNothing) {
    CheckTutorialPlayed& trigger =
        engine::SceneObject::Create("Trigger").AddComponent<CheckTutorialPlayed>([&](auto& c) {
            c.m_tutorialGlobal = GameScenes::GALLERY;
            c.m_director = director;
            c.m_lastInScene = true;
        });
    ASSERT_TRUE(trigger.canPlay());
    EXPECT_EQ(PlayingOver(1), "..........");
    EXPECT_TRUE(trigger.isDone());
    EXPECT_EQ(Quillstep::ARSaveUtility::Save().GetNumTimesWatched("GALLERY", 0), 1);
}

TEST_F(Tutorials, ALoopPlaysAgainTwoSecondsAfterEachEndUntilCalledOff) {
    LoopTutorialUntilCondition& loop =
        engine::SceneObject::Create("Loop").AddComponent<LoopTutorialUntilCondition>([&](auto& c) {
            c.m_tutorialGlobal = GameScenes::ACCESSORY_CRAFTING;
            c.m_director = director;
            c.m_timelineAsset = Clip(3);
        });
    // Plays 0 to 3 s, again from 5 s and from 10 s.
    const std::string seen = PlayingOver(12);
    for (const float at : {0.5f, 2.5f, 5.5f, 7.5f, 10.5f}) EXPECT_EQ(seen.at(int(at * 10)), '#') << at;
    for (const float at : {3.5f, 4.5f, 8.5f, 9.5f}) EXPECT_EQ(seen.at(int(at * 10)), '.') << at;
    loop.StopPlayback();
    EXPECT_EQ(PlayingOver(6).find('#'), std::string::npos);
}

// A fresh save in the selfie mode: four tutorials, the first at once, each later one 1.5 s after the last ended; the
// next visit plays none of them.
TEST_F(Tutorials, TheSelfieModesFourTutorialsPlayOnceASave) {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeASelfie;
    const auto controller = [&](engine::SceneObject& on) -> TutorialController_AccessoryCrafting& {
        return on.AddComponent<TutorialController_AccessoryCrafting>([&](auto& c) {
            c.m_director = director;
            c.m_makeASelfie_CameraButton_Tutorial = Clip(0.5);
            c.m_makeASelfie_SelfieBuddy_Tutorial = Clip(0.5);
            c.m_makeASelfie_FrameSwipe_Tutorial = Clip(0.5);
            c.m_makeASelfie_Filter_Tutorial = Clip(0.5);
        });
    };
    TutorialController_AccessoryCrafting& first = controller(engine::SceneObject::Create("Editing"));
    EXPECT_EQ(first.queued(), 4);
    for (const int counted : {12, 13, 16, 17})
        EXPECT_EQ(Quillstep::ARSaveUtility::Save().GetNumTimesWatched("ACCESSORY_CRAFTING", counted), 1) << counted;
    EXPECT_EQ(PlayingOver(8), ".#####...............#####...............#####...............#####..............");
    EXPECT_FALSE(first.playing());

    TutorialController_AccessoryCrafting& again = controller(engine::SceneObject::Create("EditingAgain"));
    EXPECT_EQ(again.queued(), 0);
}

// Making a face: never the feature stickers' tutorial, and the voice line after the last tutorial, chosen by the face's
// slot, once it has ended.
TEST_F(Tutorials, MakingAFaceSkipsTheFeatureStickersAndEndsWithItsVoice) {
    Quillstep::selfieGlobals->currentSelfieMode = Quillstep::SelfieMode::MakeAFace;
    engine::AudioSource& voice = screen.AddComponent<engine::AudioSource>();
    const engine::Ref<engine::AudioClip> line = engine::AudioClip::Create("line", 22'050, 1, 44'100);
    TutorialController_AccessoryCrafting& controller =
        engine::SceneObject::Create("Editing").AddComponent<TutorialController_AccessoryCrafting>([&](auto& c) {
            c.m_director = director;
            c.m_makeAFace_CaptureFace_Tutorial = Clip(1);
            c.m_addFeatures_Tutorial = Clip(1);
            c.m_voSrc = voice;
            c.m_makeAFaceVO = {line, line};
        });
    controller.PlayFeatureStickerTutorials();
    controller.PlayTutorial(SelfieTutorial::MAKEAMEME_ADD_FEATURES);
    EXPECT_EQ(controller.queued(), 1) << "the face's capture only";
    test.RunFor(0.5f);
    EXPECT_FALSE(voice.IsPlaying()) << "not before the tutorial has ended";
    test.RunFor(1);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.clip(), line);

    voice.Stop();
    controller.PlayMakeAFaceEntryTutorials();
    EXPECT_EQ(controller.queued(), 0) << "the capture's tutorial was watched";
    test.RunFor(0.1f);
    EXPECT_TRUE(voice.IsPlaying()) << "an empty queue is done at once, and its voice follows";
}

// A photo shown large asks for the selected photo's tutorials, also with nothing selected; closing it asks for the
// gallery's main ones again, which were watched as the gallery opened, so the photo's tutorial stops.
TEST_F(Tutorials, TheGalleryZoomAsksForThePhotosTutorialsAndClosingItForTheMainOnes) {
    Quillstep::selfieGlobals->currentGalleryMode = Quillstep::GalleryMode::GALLERY;
    engine::Timeline& save = Clip(1);
    TutorialController_Gallery& tutorials =
        engine::SceneObject::Create("Tutorials").AddComponent<TutorialController_Gallery>([&](auto& c) {
            c.m_director = director;
            c.m_enterGalleryTutorial = Clip(0.1);
            c.m_selectPhotoTutorial = Clip(0.1);
            c.m_savePhotoTutorial = save;
            c.m_deletePhotoTutorial = Clip(1);
        });
    EXPECT_EQ(tutorials.queued(), 2) << "the main ones, as the gallery opens";
    engine::SceneObject& zoom = engine::SceneObject::Create("Zoom");
    engine::SceneObject& back = engine::SceneObject::Create("Back");
    GalleryManager& gallery = engine::SceneObject::Create("Gallery").AddComponent<GalleryManager>([&](auto& c) {
        c.m_galleryTutorialController = tutorials;
        c.m_galleryZoom = zoom;
        c.m_backButton = back;
    });

    test.log.ExpectError("Selected image path is null OR empty");
    gallery.ShowZoomedImage(true);
    EXPECT_TRUE(zoom.IsActive());
    EXPECT_FALSE(back.IsActive());
    EXPECT_EQ(tutorials.queued(), 2) << "save and delete";
    test.RunFor(0.2f);
    EXPECT_EQ(director.timeline(), &save);
    EXPECT_TRUE(director.IsPlaying());

    gallery.ShowZoomedImage(false);
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_TRUE(back.IsActive());
    EXPECT_EQ(tutorials.queued(), 0);
    EXPECT_FALSE(director.IsPlaying());
}

using HubTutorials = SelfieRig;

// Until a face is made, the hub asks for one on every visit; its swipe tutorial plays once a save, after it.
TEST_F(HubTutorials, AskForAFaceOnEveryVisitAndShowTheSwipeOnce) {
    OpenHub();
    rig.RunUntilShown("FaceFirstHint", 1);
    rig.RunUntilShown("SwipeHint", 6);
    rig.Screenshot("selfie-hub-tutorial");
    EXPECT_FALSE(rig.IsShown("FaceFirstHint"));
    rig.RunFor(3.5f);
    EXPECT_FALSE(rig.IsShown("SwipeHint"));

    rig.Exit();
    OpenHub();
    rig.RunUntilShown("FaceFirstHint", 1);
    rig.RunFor(6);
    EXPECT_FALSE(rig.IsShown("SwipeHint")) << "watched already";
}

}  // namespace
}  // namespace Selfie
