#include "frameworks/appshell/saves/MediaFiles.h"
#include "games/selfie/Register.h"
#include "games/selfie/capture/VideoRecording.h"
#include "games/selfie/microgames/MouthCatchMicrogame.h"
#include "games/selfie/tests/SelfieRig.h"
#include "games/selfie/tutorials/TutorialTriggers.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/devices/Microphone.h"
#include "platform/render/Register.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Register.h"
#include "platform/video/VideoPlayer.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using testing::Contains;

TEST(Video, IsNeverLargerThan360By640NorScaledUp) {
    const struct {
        int width, height;
        engine::Vec2 size;
    } cases[] = {{1080, 1920, {360, 640}}, {1080, 2340, {295, 640}}, {320, 480, {320, 480}}, {720, 1280, {360, 640}}};
    for (const auto& c : cases) EXPECT_EQ(VideoSizeFor(c.width, c.height), c.size) << c.width << " x " << c.height;
}

// A tap takes a photo and leaves the capture button's tutorial playing; the hold that starts a recording stops it.
TEST(CaptureButton, ARecordingStopsTheButtonsTutorial) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi, Register}};
    engine::SceneObject& button = engine::SceneObject::Create("Capture");
    const CheckTutorialPlayed& tutorial = button.AddComponent<CheckTutorialPlayed>();
    PhotoButtonManager& capture = button.AddComponent<PhotoButtonManager>(
        [&](PhotoButtonManager& made) { made.m_tutorialDirector = button.GetComponent<CheckTutorialPlayed>(); });
    capture.Press();
    test.RunFor(0.2f);
    capture.Release();
    test.RunFor(0.1f);
    EXPECT_TRUE(capture.tookPicture());
    EXPECT_FALSE(tutorial.isDone());

    capture.Press();
    test.RunFor(0.5f);
    EXPECT_TRUE(tutorial.isDone());
    capture.Release();
    test.RunFor(0.1f);
    EXPECT_TRUE(capture.tookVideo());
}

using Videos = SelfieRig;

// A hold of a second records a video, which plays back at once; keeping it moves the video and its thumbnail into the
// gallery and writes its record.
TEST_F(Videos, AHoldRecordsAVideoThatPlaysBackAndIsKept) {
    OpenSelfieMode();
    const engine::AudioSource& music = rig.Find<engine::AudioSource>("PhotoMusic");
    EXPECT_TRUE(music.IsPlaying()) << "the brand's song";
    EXPECT_FALSE(music.mute);
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    EXPECT_FALSE(rig.IsShown("SaveToGallery")) << "a hold films and takes no photo";
    engine::VideoPlayer& player = *rig.Find("Playback").GetComponent<engine::VideoPlayer>();
    rig.RunUntil([&] { return player.IsPlaying(); });
    EXPECT_TRUE(music.mute) << "silent while the video plays";
    rig.Screenshot("selfie-video");
    rig.Tap("SaveVideo");
    rig.RunFor(0.5f);

    const std::vector<std::string> videos = FilesUnder(SaveFolder() + "/selfie_videos_720_1280");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_TRUE(videos[0].ends_with(".mp4"));
    const std::vector<std::string> records = FilesUnder(SaveFolder() + "/selfie_video_metadata_720_1280");
    ASSERT_EQ(records.size(), 1u);
    const std::optional<Quillstep::VideoMetadata> record = Quillstep::ARSaveUtility::LoadVideoMetadata(records[0]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_videoPath, videos[0]);
    EXPECT_TRUE(engine::Files::Exists(record->m_thumbnailPath));
    EXPECT_GT(PictureIn(record->m_thumbnailPath).width(), 0);
    EXPECT_THAT(rig.host.events, Contains("PixQuirk_Mode_SaveToGallery"));
    EXPECT_FALSE(rig.IsShown("SaveVideo")) << "a video is kept once";

    // The kept video's voice: the chooser opens on the first effect, goes round them, and keeps the one chosen.
    const engine::AudioSource& voice = rig.Find<engine::AudioSource>("Playback");
    EXPECT_FALSE(voice.output);
    rig.Tap("VoiceButton");
    rig.RunUntilShown("VoicePanel");
    EXPECT_EQ(voice.output.name, "Echo");
    // Each arrow shows and lets the child hear what it changed: the speaker bounces, and the video plays again.
    for (const char* effect : {"Deep", "Tiny", "Echo", "Deep"}) {
        rig.Tap("NextVoice");
        EXPECT_EQ(voice.output.name, effect);
        rig.RunFor(0.2f);
        EXPECT_GT(rig.Find("HearVoice").transform().localScale().x, 1.05f) << effect;
        rig.RunUntil([&] { return player.IsPlaying(); });
    }
    rig.Tap("HearVoice");
    rig.RunUntil([&] { return player.IsPlaying(); });
    rig.Screenshot("selfie-video-voice");
    EXPECT_EQ(voice.output.name, "Deep") << "played again through the effect";
    rig.Tap("KeepVoice");
    rig.RunUntilShown("VoiceButton");
    EXPECT_FALSE(rig.IsShown("VoicePanel"));
    EXPECT_EQ(Quillstep::ARSaveUtility::LoadVideoMetadata(records[0])->m_audioEffectName, "Deep");
    rig.Tap("VoiceButton");
    rig.Tap("PlainVoice");
    EXPECT_FALSE(voice.output);
    EXPECT_EQ(Quillstep::ARSaveUtility::LoadVideoMetadata(records[0])->m_audioEffectName, "");
}

// After a kept video the next one is offered for keeping again, and its voice goes into its own record, not into the
// last one's.
TEST_F(Videos, EachVideoOfAVisitIsKeptWithItsOwnVoice) {
    OpenSelfieMode();
    const std::string records = SaveFolder() + "/selfie_video_metadata_720_1280";
    const auto voiceOf = [](const std::string& record) {
        return Quillstep::ARSaveUtility::LoadVideoMetadata(record)->m_audioEffectName;
    };
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    KeepTheVideoInAVoice(1);
    rig.Tap("CloseVideo");
    rig.RunUntilHidden("Playback");
    const std::vector<std::string> first = FilesUnder(records);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(voiceOf(first[0]), "Deep");

    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    rig.RunFor(0.5f);
    ASSERT_TRUE(rig.IsShown("SaveVideo")) << "the second video offers no way to keep it";
    EXPECT_FALSE(rig.IsShown("VoiceButton")) << "the voice is offered before the video is kept";
    KeepTheVideoInAVoice(0);
    const std::vector<std::string> both = FilesUnder(records);
    ASSERT_EQ(both.size(), 2u);
    const std::string& second = both[0] == first[0] ? both[1] : both[0];
    EXPECT_EQ(voiceOf(second), "Echo");
    EXPECT_EQ(voiceOf(first[0]), "Deep") << "the first video keeps its voice";
    rig.Tap("CloseVideo");
    rig.RunUntilHidden("Playback");
}

// A video films the whole scene: the treat game's world, which a camera of its own draws over the picture, is in its
// frames as the screen shows it under the HUD. The world stands still while it is filmed, so that each treat keeps its
// place.
TEST_F(Videos, AVideoFilmsTheTreatGameOverThePicture) {
    OpenSelfieMode();
    PlayTheMicrogame("Treat");
    const MouthCatchMicrogame& game = *rig.Find("TreatGame").GetComponent<MouthCatchMicrogame>();
    const engine::Camera& treats = rig.Find<engine::Camera>("TreatsCamera");
    const auto inView = [&](const engine::Ref<engine::SceneObject>& treat) {
        const engine::Vec3 at = treats.WorldToViewportPoint(treat->transform().position());
        return at.x > 0.2f && at.x < 0.8f && at.y > 0.2f && at.y < 0.8f;
    };
    rig.RunUntil([&] { return std::ranges::any_of(game.spawnedPickups(), inView); }, 15);
    engine::Time::SetScale(0);

    TextureToVideo& recorder = rig.Find<TextureToVideo>("Recorder");
    recorder.StartRecording();
    rig.RunFor(0.5f);
    recorder.StopRecording();
    engine::VideoPlayer& player = *rig.Find("Playback").GetComponent<engine::VideoPlayer>();
    rig.RunUntil([&] { return player.IsPlaying(); });
    player.UpdateTexture();
    const engine::Bitmap frame = player.texture()->bitmap();
    ASSERT_EQ(frame.width(), 360);
    // The screen under the HUD, which the playback is on, with the treats and without them.
    std::vector<engine::Ref<engine::SceneObject>> shown;
    std::ranges::copy_if(game.spawnedPickups(), back_inserter(shown), inView);
    engine::Canvas& hud = rig.Find<engine::Canvas>("Hud");
    hud.SetEnabled(false);
    const engine::Bitmap withTreats = rig.Pixels().Resized(360, 640);
    for (const engine::Ref<engine::SceneObject>& treat : shown) treat->SetActive(false);
    const engine::Bitmap withoutTreats = rig.Pixels().Resized(360, 640);
    hud.SetEnabled(true);

    const auto apart = [](engine::Color32 a, engine::Color32 b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    ASSERT_FALSE(shown.empty());
    for (const engine::Ref<engine::SceneObject>& treat : shown) {
        const engine::Vec3 at = treats.WorldToViewportPoint(treat->transform().position()) * engine::Vec3{360, 640, 0};
        const auto x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        SCOPED_TRACE(testing::Message() << "the treat at " << x << ", " << y);
        ASSERT_GT(apart(withTreats.GetPixel(x, y), withoutTreats.GetPixel(x, y)), 120) << "the screen shows it";
        EXPECT_LT(apart(frame.GetPixel(x, y), withTreats.GetPixel(x, y)), 60);
    }
}

// A video filmed while a microgame's start card is open plays back over the card, which no finger reaches then.
TEST_F(Videos, AVideoPlaysBackOverAnOpenStartCard) {
    OpenSelfieMode();
    rig.Tap("BalanceWearMicrogame");
    rig.RunUntilShown("BalancePlayMicrogame");
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    EXPECT_FALSE(engine::Locate::TouchPoint(rig.Find("BalancePlayMicrogame"))) << "the card is over the video";
    KeepTheVideoInAVoice(1);
    rig.Tap("CloseVideo");
    rig.RunUntilHidden("Playback");
    rig.Tap("BalancePlayMicrogame");
}

TEST_F(Videos, LeavingWithoutKeepingDeletesTheRecording) {
    OpenSelfieMode();
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    rig.RunFor(0.5f);
    rig.Tap("CloseVideo");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.Find<engine::AudioSource>("PhotoMusic").mute) << "the music is back once the video is closed";
    EXPECT_TRUE(FilesUnder(SaveFolder() + "/selfie_videos_720_1280").empty());
    for (const std::string& file : FilesUnder(SaveFolder() + "/selfie_temp_folder_720_1280"))
        EXPECT_TRUE(file.ends_with("_thumb")) << file << " is left";
}

TEST_F(Videos, TheMicrophoneListensOnlyWhileTheAppHasTheFocus) {
    OpenSelfieMode();
    EXPECT_FALSE(engine::Microphone::Heard().IsEmpty());
    rig.module().Pause();
    EXPECT_TRUE(engine::Microphone::Heard().IsEmpty());
    rig.module().Resume();
    rig.RunFor(0.1f);
    EXPECT_FALSE(engine::Microphone::Heard().IsEmpty());
}

// A video that could not be moved into the gallery is not reported as kept: no record, no event, the thumbnail back
// where it was, and the recording still there to be kept again.
TEST_F(Videos, AVideoThatCannotBeMovedIsNotKept) {
    OpenSelfieMode();
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    rig.RunFor(0.5f);
    engine::Files::WriteBytes(SaveFolder() + "/selfie_videos_720_1280", std::vector<std::uint8_t>{0});  // Not a folder.
    for (const char* error : {"selfie_videos", "Failed to create folder"}) rig.log.AllowError(error);
    const std::vector<std::string> before = FilesUnder(SaveFolder() + "/selfie_temp_folder_720_1280");
    rig.Tap("SaveVideo");
    rig.RunFor(0.5f);
    EXPECT_TRUE(FilesUnder(SaveFolder() + "/selfie_video_metadata_720_1280").empty());
    EXPECT_TRUE(FilesUnder(SaveFolder() + "/selfie_video_thumbnails_720_1280").empty()) << "the thumbnail went back";
    EXPECT_EQ(FilesUnder(SaveFolder() + "/selfie_temp_folder_720_1280"), before);
    EXPECT_THAT(rig.host.events, testing::Not(Contains("PixQuirk_Mode_SaveToGallery")));
    EXPECT_TRUE(rig.IsShown("SaveVideo"));
}

// A video that never prepares does not hold back the next one.
TEST_F(Videos, AVideoThatFailsToPrepareLetsTheNextPlay) {
    OpenSelfieMode();
    rig.Hold("Shutter", 1);
    rig.RunUntilShown("Playback");
    VideoPlayback& playback = *rig.Find("Playback").GetComponent<VideoPlayback>();
    rig.RunUntil([&] { return !playback.isPreparing(); });
    rig.log.AllowError("missing.mp4");
    playback.OnPlayVideo(rig.dataFolder() + "/missing.mp4");
    rig.RunFor(1);
    EXPECT_FALSE(playback.isPreparing());
}

}  // namespace
}  // namespace Selfie
