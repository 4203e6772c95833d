// The sample played by touches from its title to its results, with what the speaker, the save and the host get.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>

#include "frameworks/appshell/audio/UiAudio.h"
#include "games/dj/Register.h"
#include "games/dj/effects/EffectPanel.h"
#include "games/dj/effects/TrailLine.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/hud/GameplayHUD.h"
#include "games/dj/hud/HypeFeedback.h"
#include "games/dj/menus/LevelCarousel.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/requests/AudienceRequestFactory.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioTap.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Locate.h"
#include "platform/ui/Text.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "tools/content/Palette.h"

namespace Dj {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kSongRate = 22'050;  // the sample's clips
constexpr int kSongBar = 2 * kSongRate;
constexpr int kFrameSamples = 800;  // of the output, at 48 kHz and 60 frames a second
constexpr int kEase = 256;          // a volume change glides over this many output samples
constexpr float kShowSeconds = 45;  // longer than any of the sample's story shows, with its results' card

/// The left channel of what the speaker got since the tap began.
std::vector<float> Left(engine::AudioTap& tap) {
    const std::vector<float> stereo = tap.Take();
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

std::optional<int> FirstSound(const std::vector<float>& samples) {
    for (int i = 0; i < static_cast<int>(samples.size()); ++i)
        if (samples[i] != 0) return i;
    return std::nullopt;
}

/// Taps a loop and measures in the mixed output where it was first heard, as a song position of the click track.
/// It must be silent until the next bar start, and heard from the first frame after it.
int TapAndHearOnTheBar(rig::Rig& rig, const std::string& button) {
    const LoopManager& loops = rig.Find<LoopManager>();
    engine::AudioTap tap;
    const int start = loops.ClickTrack().timeSamples();
    rig.Tap(button);
    rig.RunFor(2.5f);
    const std::vector<float> heard = Left(tap);
    const int nextBar = (start / kSongBar + 1) * kSongBar;
    const double outputPerSong = engine::Audio::OutputSampleRate() / static_cast<double>(kSongRate);
    const auto onset = static_cast<int>((nextBar - start) * outputPerSong);
    const std::optional<int> first = FirstSound(heard);
    EXPECT_TRUE(first.has_value()) << button << " is never heard";
    if (!first) return -1;
    EXPECT_GE(*first, onset) << "heard before the bar start";
    EXPECT_LE(*first, onset + kFrameSamples + kEase) << "heard later than the first frame after the bar start";
    return nextBar;
}

/// The crowd murmurs all through a show. The measures of these tests are of the music alone, so it is hushed.
void HushTheCrowd(rig::Rig& rig) {
    rig.Find<engine::AudioSource>("Crowd").mute = true;
    rig.RunFor(0.05f);  // the mute glides in
}

std::string SaveFile(rig::Rig& rig) { return engine::Files::Join(rig.dataFolder(), "vlmo_dronkle/Save.json"); }

/// Launches the game past its title and main menu into the session gallery, until the jam `last` is listed.
void OpenTheGallery(rig::Rig& rig, const std::string& last) {
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Gallery");
    rig.Tap("Gallery");
    rig.RunUntilShown(last);
}

void OpenTheGalleryOfTwoJams(rig::Rig& rig) { OpenTheGallery(rig, "Session 2"); }

/// From a save in which the first level has two stars, through the menus to the level carousel.
void ToTheCarousel(rig::Rig& rig) {
    engine::Files::WriteText(SaveFile(rig), R"({"m_highScoresKeys":["Warm Up"],"m_highScoresValues":[2],)"
                                            R"("m_playerCompletedIntro":true})");
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.Tap("Performance");
    rig.Tap("Swipe");
    rig.RunUntilShown("Picture Warm Up");
}

std::vector<std::string> SessionFiles(rig::Rig& rig) {
    std::vector<std::string> files;
    const std::filesystem::path folder = std::filesystem::path(rig.dataFolder()) / "vlmo_dronkle/sessions";
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
    return files;
}

TEST(Dj, PlaysFromTheTitleThroughTheIntroToResultsAndReplaysTheSavedJamOnTheSameBars) {
    rig::Rig rig(Register);
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Screenshot("dj-title");
    rig.Tap("Play");

    // The first run: two slides, a name, an avatar, and the closing slide.
    rig.RunUntilShown("SlideZellaNext");
    rig.Screenshot("dj-intro-zella");
    rig.Tap("SlideZellaNext");
    rig.Tap("SlideFarloNext");
    rig.RunUntilShown("NextLeft");
    rig.Tap("NextLeft");
    EXPECT_EQ(rig.TextOf("NameConfirm"), "You are DJ Disco Fox!");
    rig.Screenshot("dj-intro-name");
    rig.Tap("SlideNameNext");
    rig.Tap("Avatar avatar_cat");
    rig.Screenshot("dj-intro-avatar");
    rig.Tap("SlideAvatarNext");
    rig.RunUntilShown("SlideAllSetNext");
    EXPECT_EQ(rig.TextOf("SlideAllSetLine"), "You're all set, DJ Disco Fox!");
    rig.Tap("SlideAllSetNext");

    // The intro card of the first level, which sends no level event.
    rig.RunUntilShown("HowToLoops1Next");
    rig.Screenshot("dj-how-to-play");
    rig.Tap("HowToLoops1Next");
    rig.Tap("HowToLoops2Next");
    rig.RunUntilShown("TapToStart");
    EXPECT_EQ(rig.TextOf("IntroLevel"), "Warm Up");
    EXPECT_EQ(rig.TextOf("GoalText"), "300");
    EXPECT_TRUE(rig.IsShown("GoalCaption"));
    rig.Screenshot("dj-intro-card");
    EXPECT_TRUE(Quillstep::UIMusicPersistance::Instance()) << "the menus' music has played on into the game";
    const float showSeconds = rig.Find<GameManager>().TimeRemaining();
    rig.RunFor(3);  // the card read aloud to the child
    rig.Tap("IntroCard");
    rig.Step();
    EXPECT_FALSE(Quillstep::UIMusicPersistance::Instance()) << "the play stops it";
    HushTheCrowd(rig);

    // A drum request comes a second into the song; drums tapped in are heard from the next bar.
    rig.RunUntilShown("Request1");
    rig.Screenshot("dj-request");
    const int liveBar = TapAndHearOnTheBar(rig, "Loop Boom Button");
    rig.RunFor(1.2f);
    EXPECT_EQ(rig.TextOf("RequestCount"), "1");
    EXPECT_EQ(rig.TextOf("ScoreText"), "300") << "fulfilled in its first zone";

    // An effect by touch: the filter's panel takes the finger, and a touch beside it turns it off again.
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    rig.Press(rig.ScreenPoint(0.3f, 0.45f));
    rig.MoveTo(rig.ScreenPoint(0.6f, 0.55f), 0.3f);
    rig.Screenshot("dj-filter");
    rig.Release();
    EXPECT_EQ(rig.Find<LoopManager>().Mode(), LoopManager::ControlMode::Effects);
    rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
    rig.RunUntilHidden("EffectPanel");
    EXPECT_EQ(rig.Find<LoopManager>().Mode(), LoopManager::ControlMode::Loops);
    // A second finger beside the panel ends the effect even while the first still drags on it.
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    rig.Press(rig.ScreenPoint(0.3f, 0.45f));
    rig.MoveTo(rig.ScreenPoint(0.5f, 0.5f), 0.2f);
    rig.Press(rig.ScreenPoint(0.5f, 0.95f), 1);
    rig.Step();
    rig.Release(1);
    rig.Release();
    rig.RunUntilHidden("EffectPanel", 0.5f);
    EXPECT_EQ(rig.Find<LoopManager>().Mode(), LoopManager::ControlMode::Loops);
    // Its stroke, cut off before it faded, does not come back with the next effect.
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    EXPECT_FALSE(rig.IsShown("Trail")) << "the trail waits for a finger";
    rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
    rig.RunUntilHidden("EffectPanel");

    // The song ends the level: three stars, and what they unlocked.
    rig.RunUntilShown("Exit", kShowSeconds);
    EXPECT_EQ(rig.TextOf("ResultScoreText"), "300 / 300");
    EXPECT_TRUE(rig.IsShown("ResultStar3"));
    EXPECT_EQ(rig.TextOf("UnlockSongs"), "1 Song");
    EXPECT_EQ(rig.TextOf("UnlockVenues"), "1 Venue");
    rig.Screenshot("dj-unlocks");
    rig.Tap("CloseUnlocks");
    rig.Screenshot("dj-results");
    EXPECT_FALSE(rig.IsShown("BeatCounter")) << "the beat leaves with the clock";
    EXPECT_FALSE(rig.IsShown("SaveSessionDone"));
    rig.RunFor(3);  // the stars looked at
    rig.Tap("SaveSession");
    ASSERT_EQ(SessionFiles(rig).size(), 1u);
    EXPECT_TRUE(rig.IsShown("SaveSessionDone")) << "a tick says that the jam is saved";
    const engine::Json save = engine::Json::Parse(engine::Files::ReadText(SaveFile(rig)));
    EXPECT_TRUE(save["m_playerCompletedIntro"].BoolOr(false));
    EXPECT_EQ(save["m_djName"].StringOr(""), "DJ Disco Fox");
    EXPECT_EQ(save["m_djAvatarName"].StringOr(""), "avatar_cat");
    EXPECT_EQ(save["m_highScoresKeys"][0].StringOr(""), "Warm Up");
    EXPECT_EQ(save["m_highScoresValues"][0].IntOr(0), 3);
    EXPECT_THAT(rig.host.events, Not(Contains("Tunzel_Level_1")));

    // The second level, quit from the pause menu.
    rig.Tap("Exit");
    rig.RunUntilShown("Level2");
    rig.Screenshot("dj-level-select");
    rig.Tap("Level2");
    EXPECT_THAT(rig.host.events, Contains("Tunzel_Level_2"));
    rig.RunUntilShown("Comic1Next");
    rig.Screenshot("dj-cutscene");
    rig.Tap("Comic1Next");
    rig.Tap("Comic2Next");
    rig.RunUntilShown("TapToStart");
    EXPECT_EQ(rig.TextOf("IntroLevel"), "Big Night");
    rig.Tap("IntroCard");
    rig.Tap("PauseButton");
    rig.Screenshot("dj-pause");
    rig.Tap("HowTo");
    rig.RunUntilShown("Page Loops");
    rig.Tap("Page Loops");
    rig.Tap("HowToLoops1Next");
    rig.Tap("HowToLoops2Next");
    rig.RunUntilHidden("HowToPlay");
    rig.Tap("Quit");
    rig.RunUntilShown("Back");
    rig.Tap("Back");

    // The gallery replays the saved jam: its drums come in on the same bar of the song.
    rig.RunUntilShown("Gallery");
    rig.Tap("Gallery");
    EXPECT_THAT(rig.host.events, Contains("Tunzel_Mode_Gallery"));
    rig.RunUntilShown("Session 1");
    rig.Tap("Session 1");
    EXPECT_EQ(rig.TextOf("SessionLevel"), "Warm Up");
    rig.Screenshot("dj-gallery");
    rig.Tap("PlaySession");
    rig.RunUntilShown("TapToStart");
    EXPECT_TRUE(rig.IsShown("ReplayBanner"));
    EXPECT_FALSE(rig.IsShown("GoalCaption")) << "a replay has no score to reach";
    EXPECT_EQ(rig.TextOf("GoalInfoText"), "");
    const int recorded = static_cast<int>(rig.Find<GameManager>().TimeRemaining());
    EXPECT_NEAR(rig.Find<GameManager>().TimeRemaining(), showSeconds, 0.1f)
        << "the replay lasts as long as its show, not the card before it or the results after it too";
    EXPECT_EQ(rig.TextOf("TimeText"), GameplayHUD::TimeText(recorded / 60, recorded % 60))
        << "the card shows how long the replay lasts";
    EXPECT_FALSE(rig.IsShown("Loop Boom Button")) << "a replay takes no taps";
    rig.RunFor(1);  // the crowd's cheer at the card has ended, and the held music makes no sound
    HushTheCrowd(rig);
    engine::AudioTap tap;
    rig.Tap("IntroCard");
    const LoopManager& replay = rig.Find<LoopManager>();
    int replayBar = -1;
    for (int frame = 0; frame < 6 * 60 && replayBar < 0; ++frame) {
        const int before = replay.SampleTime();
        rig.Step();
        if (FirstSound(Left(tap))) replayBar = before / kSongBar * kSongBar + (before % kSongBar ? kSongBar : 0);
    }
    EXPECT_EQ(replayBar, liveBar) << "the replayed drums begin on the bar where they were played";
    rig.Screenshot("dj-replay");
    rig.RunUntilShown("Exit", kShowSeconds);
    rig.Tap("Exit");
    rig.RunUntilShown("Session 1");

    rig.Relaunch();
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Performance");
}

/// For as long as it lasts, this thread reads only what the files' permissions let it, also as the superuser.
class ReadingByPermissions {
public:
    ReadingByPermissions() {
        ::syscall(SYS_capget, &header, held);
        __user_cap_data_struct bound[2] = {held[0], held[1]};
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        ::syscall(SYS_capset, &header, bound);
    }
    ~ReadingByPermissions() { ::syscall(SYS_capset, &header, held); }
    ReadingByPermissions(const ReadingByPermissions&) = delete;
    ReadingByPermissions& operator=(const ReadingByPermissions&) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // this thread
    __user_cap_data_struct held[2]{};
};

// The gallery stays on the screen while the change to the replay loads the show: a child's taps on its panel then
// reach nothing, so the jam that is about to play is not deleted under it.
TEST(Dj, TapsOnTheGalleryAsItClosesDeleteNoJam) {
    rig::Rig rig(Register);
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true})");
    const std::string jam =
        engine::Files::Join(rig.dataFolder(), "vlmo_dronkle/sessions/session_Warm Up_2026-12-30_10:00.json");
    engine::Files::WriteText(jam, R"({"m_levelName":"Warm Up","m_recordDate":"2026-12-30","m_recordTime":"10:00",)"
                                  R"("m_endTimeSeconds":12})");
    OpenTheGallery(rig, "Session 1");
    rig.Tap("Session 1");
    rig.RunUntilShown("PlaySession");
    const engine::Vec2 remove = rig.PositionOf("DeleteSession");
    rig.Tap("PlaySession");
    // A finger pressed in one frame and lifted in the next, over and over, until the show's card comes.
    for (int frame = 0; frame < 600 && !rig.IsShown("TapToStart"); ++frame) {
        const auto action = frame % 2 ? orvant::TouchAction::Up : orvant::TouchAction::Down;
        rig.module().Touch(0, action, remove.x, remove.y);
        rig.Step();
    }
    rig.RunUntilShown("TapToStart");
    EXPECT_THAT(SessionFiles(rig), testing::ElementsAre(jam)) << "the jam is deleted as it begins to play";
}

// A saved jam that cannot be read just now stays under its own name, and its button opens it once it can be read;
// one that was read and cannot be parsed is set aside, out of the gallery.
TEST(Dj, AJamThatCannotBeReadJustNowStaysInTheGalleryAndOneThatCannotBeParsedGoes) {
    rig::Rig rig(Register);
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true})");
    const std::filesystem::path sessions = std::filesystem::path(rig.dataFolder()) / "vlmo_dronkle/sessions";
    // Written in this order, and named so, the good jam comes first, also when both are written within a clock tick.
    const std::string broken = (sessions / "session_Warm Up_2026-12-30_10:05.json").string();
    const std::string jam = (sessions / "session_Warm Up_2026-12-30_10:00.json").string();
    engine::Files::WriteText(broken, R"({"m_levelName":"Warm)");
    engine::Files::WriteText(jam, R"({"m_levelName":"Warm Up","m_recordDate":"2026-12-30","m_recordTime":"10:00",)"
                                  R"("m_endTimeSeconds":12})");
    OpenTheGalleryOfTwoJams(rig);

    namespace fs = std::filesystem;
    fs::permissions(jam, fs::perms::none);
    rig.log.ExpectError("Failed to read json");
    {
        const ReadingByPermissions reading;
        rig.Tap("Session 1");
    }
    EXPECT_FALSE(rig.IsShown("PlaySession"));
    ASSERT_TRUE(fs::is_regular_file(jam)) << "still under its own name";
    fs::permissions(jam, fs::perms::owner_read | fs::perms::owner_write);
    rig.Tap("Session 1");
    rig.RunUntilShown("PlaySession");
    EXPECT_EQ(rig.TextOf("SessionLevel"), "Warm Up");
    rig.Tap("CloseSession");
    rig.RunUntilHidden("PlaySession");

    rig.log.ExpectError("Failed to parse JSON");
    rig.Tap("Session 2");
    EXPECT_FALSE(rig.IsShown("PlaySession"));
    EXPECT_THAT(SessionFiles(rig), testing::ElementsAre(jam)) << "the broken jam is set aside";
}

float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// The last sample that sounds, or none.
std::optional<int> LastSound(const std::vector<float>& samples) {
    for (int i = static_cast<int>(samples.size()) - 1; i >= 0; --i)
        if (samples[i] != 0) return i;
    return std::nullopt;
}

TEST(Dj, AFreestyleJamOnAnOpenedStageChangesSongOnTheBar) {
    rig::Rig rig(Register);
    // A child who finished the intro and earned a star on the first level, which opens Freestyle, a song and a stage.
    engine::Files::WriteText(SaveFile(rig), R"({"m_highScoresKeys":["Warm Up"],"m_highScoresValues":[1],)"
                                            R"("m_playerCompletedIntro":true,"m_djName":"DJ Beat Fox"})");
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Freestyle");
    rig.RunFor(0.3f);  // the locked modes have faded to their disabled look
    rig.Screenshot("dj-main-menu");
    EXPECT_FALSE(rig.Find<engine::Button>("Endless").interactable()) << "Endless needs a star on the last level";
    EXPECT_FALSE(rig.Find<engine::Button>("Gallery").interactable()) << "no jam is saved yet";
    // The locked buttons read as locked: greyed to about half their light, where a fifth less showed them as bright as
    // the open ones beside them.
    const engine::Rect gallery = rig::InkedArea(rig.Find("Gallery"));
    const engine::Color32 shown =
        rig.Pixels().GetPixel(static_cast<int>(gallery.x + 0.1f * gallery.width), static_cast<int>(gallery.center().y));
    const auto light = [](float r, float g, float b) { return 0.3f * r + 0.59f * g + 0.11f * b; };
    const float unlocked = 255 * light(content::kOrange.r, content::kOrange.g, content::kOrange.b);
    EXPECT_LT(light(shown.r, shown.g, shown.b), 0.6f * unlocked)
        << "the locked Gallery shows nearly as bright as it opens";
    rig.Tap("Freestyle");
    EXPECT_THAT(rig.host.events, Contains("Tunzel_Mode_Freestyle"));
    rig.RunUntilShown("Holi");
    rig.Screenshot("dj-venues");
    rig.Tap("Holi");
    rig.RunUntilShown("TapToStart");
    EXPECT_FALSE(rig.IsShown("GoalText")) << "a free jam has no goal";
    EXPECT_EQ(rig.TextOf("GoalInfoText"), "Get Creative:\nMake your own jam!\n(No crowd requests)");
    rig::ExpectWholeAndApart(rig, {"IntroLevel", "GoalInfoText", "TapToStart"});
    rig.Tap("IntroCard");
    rig.RunFor(1);  // the crowd's cheer at the card has ended
    {
        engine::AudioTap crowd;
        rig.RunFor(0.5f);
        EXPECT_GT(Rms(Left(crowd)), 0.001f) << "the crowd murmurs before any loop plays";
        rig.Tap("PauseButton");
        rig.RunFor(0.1f);
        Left(crowd);
        rig.RunFor(0.5f);
        EXPECT_EQ(Rms(Left(crowd)), 0) << "and is paused with the game";
        rig.Tap("Resume");
        rig.RunFor(0.2f);  // the button's click has ended
    }
    HushTheCrowd(rig);

    TapAndHearOnTheBar(rig, "Loop Walk Button");  // a bass that never fades to nothing, so its cut is sharp

    // The filter, set at the panel's left edge, takes the bass down; off again, the bass is as it was. Each
    // measure is one whole bar, a whole turn of the loop.
    const auto barLoudness = [&rig] {
        engine::AudioTap bar;
        rig.RunFor(2);
        return Rms(Left(bar));
    };
    const float open = barLoudness();
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    // A finger that slides off the panel works it at the nearest edge, and the value stays when it lifts.
    rig.Press(rig.ScreenPoint(0.2f, 0.45f));
    rig.MoveTo(rig.ScreenPoint(0.02f, 0.45f), 0.2f);
    rig.Release();
    rig.RunFor(0.1f);
    const float filtered = barLoudness();
    EXPECT_LT(filtered, open * 0.5f) << "the low-pass at its lowest cuts the bass";
    rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
    rig.RunUntilHidden("EffectPanel");
    rig.RunFor(0.1f);
    EXPECT_NEAR(barLoudness(), open, open * 0.01f) << "and lets go cleanly when it is off";

    rig.Tap("SongButton");
    rig.RunUntilShown("Song Moonlight");
    rig.Screenshot("dj-songs");
    const LoopManager& loops = rig.Find<LoopManager>();
    const auto areaOf = [&rig](const char* name) {
        return engine::Locate::ScreenRect(rig.Find<engine::RectTransform>(name).object()).value_or(engine::Rect{});
    };
    const engine::Rect sunrise = areaOf("LoopPanel1"), effectsBefore = areaOf("Footer");
    // The spacer's height is in the canvas's units, the areas in pixels.
    const engine::LayoutElement& spacer = rig.Find<engine::LayoutElement>("LoopPanelSpacer");
    const float pixelsPerUnit = sunrise.height / rig.Find<engine::RectTransform>("LoopPanel1").rect().height;
    const auto spacerHeight = [&] { return spacer.minHeight * pixelsPerUnit; };
    engine::AudioTap tap;
    const int start = loops.ClickTrack().timeSamples();
    rig.Tap("Song Moonlight");
    EXPECT_THAT(rig.host.events, Contains("Tunzel_Song_Moonlight"));
    rig.RunFor(0.1f);
    EXPECT_NEAR(spacerHeight(), sunrise.height, 1) << "the spacer holds the playing panel's place while the next is "
                                                      "measured";
    rig.RunFor(3);
    ASSERT_EQ(rig.Find<LoopManager>().Song().name, "Moonlight");
    // Four loops took two rows, three take one: the spacer shrinks to the new panel, whose top edge stays, and the
    // effects keep their place between the crowd's rows.
    const engine::Rect moonlight = areaOf("LoopPanel2");
    EXPECT_LT(moonlight.height, sunrise.height * 0.6f);
    EXPECT_NEAR(moonlight.yMax(), sunrise.yMax(), 1) << "the panels' top edges line up";
    EXPECT_NEAR(moonlight.x, sunrise.x, 1) << "the new panel has slid home";
    EXPECT_NEAR(spacerHeight(), moonlight.height, 1);
    EXPECT_EQ(areaOf("Footer"), effectsBefore);
    // The old song's bass ends on the bar where the new song begins, silent until its loops are tapped in.
    const int nextBar = (start / kSongBar + 1) * kSongBar;
    const int changeBar = nextBar - start < kSongRate / 4 ? nextBar + kSongBar : nextBar;
    const double outputPerSong = engine::Audio::OutputSampleRate() / static_cast<double>(kSongRate);
    const std::optional<int> last = LastSound(Left(tap));
    ASSERT_TRUE(last.has_value());
    EXPECT_NEAR(*last, (changeBar - start) * outputPerSong, 4);

    // Over the new song's silence, the scratch pad sounds each time the stroke turns, and is quiet after.
    rig.Tap("ScratchToggle");
    rig.RunUntilShown("ScratchBackground");
    engine::AudioTap scratches;
    rig.DragThrough({rig.ScreenPoint(0.3f, 0.45f), rig.ScreenPoint(0.7f, 0.45f), rig.ScreenPoint(0.3f, 0.45f)}, 0.2f);
    EXPECT_TRUE(FirstSound(Left(scratches)).has_value()) << "a scratch is heard";
    rig.RunFor(0.5f);
    Left(scratches);
    rig.RunFor(0.5f);
    EXPECT_FALSE(FirstSound(Left(scratches)).has_value()) << "and it stops when the finger has gone";
    rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
    rig.RunUntilHidden("EffectPanel");

    TapAndHearOnTheBar(rig, "Loop Hop Button");

    // A jam that cannot be written gets no tick; one that is written does.
    rig.Tap("PauseButton");
    const std::string sessions = engine::Files::Join(rig.dataFolder(), "vlmo_dronkle/sessions");
    engine::Files::WriteText(sessions, "a file where the folder should be");
    rig.log.ExpectError("Failed to create folder");
    rig.log.ExpectError("Failed to write JSON");
    rig.Tap("SaveFromPause");
    EXPECT_FALSE(rig.IsShown("SaveFromPauseDone")) << "a save that failed says it was kept";
    std::filesystem::remove(sessions);
    rig.Tap("SaveFromPause");
    EXPECT_TRUE(rig.IsShown("SaveFromPauseDone"));
    EXPECT_EQ(SessionFiles(rig).size(), 1u);

    rig.Tap("Quit");
    rig.RunUntilShown("Exit");
    EXPECT_EQ(rig.TextOf("Results/Panel/Title"), "Freestyle over");
    EXPECT_FALSE(rig.IsShown("ResultStars"));
    rig.Tap("SaveSession");
    EXPECT_TRUE(rig.IsShown("SaveSessionDone"));
    EXPECT_THAT(SessionFiles(rig), Not(IsEmpty())) << "saved again, under the same name within the same second";
    rig.Tap("Exit");
    rig.RunUntilShown("Gallery");
}

/// A save whose first run is seen and whose two story levels have earned `stars` (a list of two counts).
void SaveStoryStars(rig::Rig& rig, std::string_view stars) {
    engine::Files::WriteText(SaveFile(rig),
                             fmt::format(R"({{"m_highScoresKeys":["Warm Up","Big Night"],"m_highScoresValues":{},)"
                                         R"("m_playerCompletedIntro":true}})",
                                         stars));
}

/// Through the main menu, on a save whose stars on the last level opened the endless mode, to its stage choice.
void ToTheStageChoice(rig::Rig& rig, std::string_view stars) {
    SaveStoryStars(rig, stars);
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("Endless");
    EXPECT_TRUE(rig.Find<engine::Button>("Endless").interactable());
    rig.Tap("Endless");
}

/// On to an endless game's intro card on Holi.
void ToTheEndlessIntro(rig::Rig& rig) {
    ToTheStageChoice(rig, "[1,1]");
    rig.Tap("Holi");
    rig.RunUntilShown("TapToStart");
}

TEST(Dj, AnEndlessGameCountsItsTimeUpAndTheCrowdAsksOnItsOwn) {
    rig::Rig rig(Register);
    ToTheEndlessIntro(rig);
    EXPECT_THAT(rig.host.events, Contains("Tunzel_Mode_Endless"));
    EXPECT_EQ(rig.TextOf("GoalInfoText"), "Just keep jamming\nand taking requests");
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1", 3);  // the first request comes after a second of play
    EXPECT_TRUE(rig.Find<engine::Image>("Request1Face").sprite) << "whoever asks shows their face";
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("TimeText"), "0m 02s") << "the clock counts the time played";
    EXPECT_TRUE(rig.IsShown("SongButton"));
    rig.Tap("PauseButton");
    rig.Tap("Quit");
    rig.RunUntilShown("Performance");  // an endless game goes back to the main menu
}

/// For as long as it lasts, each frame is a quarter of a second long, as on a phone that draws slowly.
class LongFrames {
public:
    LongFrames() { engine::Time::SetScale(15); }
    ~LongFrames() { engine::Time::SetScale(1); }
    LongFrames(const LongFrames&) = delete;
    LongFrames& operator=(const LongFrames&) = delete;
};

/// Through the main menu to an endless game on Holi, past its intro card.
void ToAnEndlessGame(rig::Rig& rig) {
    ToTheEndlessIntro(rig);
    rig.Tap("IntroCard");
}

// A request's card comes white even when its arrival passes within one long frame, rather than in the red of the
// request that ran out before it in the same place.
TEST(Dj, ARequestThatComesInALongFrameComesOnAWhiteCard) {
    rig::Rig rig(Register);
    ToAnEndlessGame(rig);
    const RequestSlot& first = rig.Find<GameManager>().Requests().Slots().front();
    rig.RunUntil([&] { return first.state == RequestSlot::State::FEEDBACK; }, 15);
    ASSERT_FALSE(first.success) << "the first request runs out untouched";
    rig.RunUntil([&] { return !first.Busy(); }, 1);
    {
        const LongFrames slow;
        rig.RunUntil([&] { return first.Busy(); }, 15);
    }
    ASSERT_EQ(first.state, RequestSlot::State::WAITING) << "the arrival passed within the frame";
    rig.Step();
    // Between the face and what is asked for, the card itself shows.
    const engine::Rect card = rig::Sight::AreaOf(rig.Find("Request1")).value_or(engine::Rect{});
    const engine::Color32 pixel = rig.Pixels().GetPixel(static_cast<int>(card.x + 0.45f * card.width),
                                                        static_cast<int>(card.y + 0.5f * card.height));
    EXPECT_GT(pixel.g, 160) << "the card keeps the red of the request before it: " << int{pixel.r} << ", "
                            << int{pixel.g} << ", " << int{pixel.b};
}

// An endless cue request asks for no more loops waiting for the bar than the song has types of loop that wait: the
// horn plays at once, so each of the sample's songs can cue two.
TEST(Dj, AnEndlessCueRequestAsksForNoMoreLoopsThanTheSongCanCue) {
    rig::Rig rig(Register);
    ToAnEndlessGame(rig);
    const LoopManager& loops = rig.Find<LoopManager>();
    const auto cueable = std::ranges::count_if(loops.LoopSets(), [&](const LoopManager::LoopTypeSet& set) {
        return std::ranges::any_of(set.loops, [&](int loop) { return !loops.Loops().at(loop).data.oneShot; });
    });
    std::vector<std::shared_ptr<IAudienceRequest>> cues;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        rig.Step();
        for (const RequestSlot& slot : rig.Find<GameManager>().Requests().Slots())
            if (slot.Busy() && slot.request->RequestData().requestType == RequestTypeEnum::CueLoops &&
                std::ranges::find(cues, slot.request) == cues.end())
                cues.push_back(slot.request);
    }
    ASSERT_GE(cues.size(), 3u) << "the crowd asks for cues now and then";
    for (const auto& cue : cues) EXPECT_LE(cue->Goal(), cueable) << "a cue that no play can meet";
}

// Whatever the crowd asks for, its card shows it in a picture beside the face, for a child who cannot read the words:
// a loop's icon to play or to stop it, the effects' icon, and for a count of loops to play or to cue, the loops to tap.
TEST(Dj, EveryKindOfRequestShowsAPictureOfWhatItAsksForBesideTheFace) {
    rig::Rig rig(Register);
    ToAnEndlessGame(rig);
    rig.Tap("Loop Tick Button");  // effect and stop requests wait for a loop that plays
    struct Kind {
        RequestTypeEnum type;
        const char* part;  ///< What the card shows for the request, under its name.
    };
    constexpr Kind kKinds[] = {{RequestTypeEnum::PlayLoopType, "Play"},
                               {RequestTypeEnum::StopLoopType, "Stop"},
                               {RequestTypeEnum::AudioFX, "Effect"},
                               {RequestTypeEnum::NumLoops, "Goal"},
                               {RequestTypeEnum::CueLoops, "Goal"}};
    std::set<RequestTypeEnum> seen;
    const std::vector<RequestSlot>& slots = rig.Find<GameManager>().Requests().Slots();
    rig.RunUntil(
        [&] {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                const RequestSlot& slot = slots[i];
                if (!slot.Busy() || slot.state == RequestSlot::State::FEEDBACK) continue;
                const RequestTypeEnum type = slot.request->RequestData().requestType;
                if (!seen.insert(type).second) continue;
                const auto kind = std::ranges::find(kKinds, type, &Kind::type);
                const std::string card = fmt::format("Request{}", i + 1);
                const engine::Rect whole = rig::Sight::AreaOf(rig.Find(card)).value_or(engine::Rect{});
                const engine::Rect face = rig::Sight::AreaOf(rig.Find(card + "Face")).value_or(engine::Rect{});
                const std::optional<engine::Rect> picture = rig::Sight::PicturesArea(rig.Find(card + kind->part));
                EXPECT_TRUE(picture && picture->height >= 0.35f * whole.height)
                    << "a " << AudienceRequestFactory::NameOf(type)
                    << " request shows no picture of what it asks, only \"" << rig.TextOf(card + "GoalText") << "\"";
                if (picture) EXPECT_FALSE(picture->Overlaps(face)) << "the picture lies on the face";
            }
            return seen.size() == std::size(kKinds);
        },
        240);
}
/// Taps a loop of the set so that it waits for the next bar: another loop of its type, or the audible one silenced and
/// tapped again when it is the set's only loop.
void QueueALoopOf(rig::Rig& rig, const LoopManager::LoopTypeSet& set) {
    const LoopManager& loops = rig.Find<LoopManager>();
    const auto other = std::ranges::find_if(set.loops, [&](int loop) { return loop != set.current; });
    const int loop = other != set.loops.end() ? *other : set.loops.front();
    const std::string button = loops.Loops().at(loop).data.name + " Button";
    if (set.current == loop) rig.Tap(button);
    rig.Tap(button);
}

/// The sets of the song whose loops wait for the bar; the horn plays at once.
std::vector<const LoopManager::LoopTypeSet*> SetsThatWait(const LoopManager& loops) {
    std::vector<const LoopManager::LoopTypeSet*> sets;
    for (const LoopManager::LoopTypeSet& set : loops.LoopSets())
        if (!loops.Loops().at(set.loops.front()).data.oneShot) sets.push_back(&set);
    return sets;
}

/// What a child does for the request: the loop asked for, the audible loop silenced, loops started or cued one after
/// another, or a finger on an effect's panel.
void MeetByTouch(rig::Rig& rig, const IAudienceRequest& request) {
    const LoopManager& loops = rig.Find<LoopManager>();
    const AudienceRequestData& data = request.RequestData();
    const auto setOf = [&](std::string_view name) -> const LoopManager::LoopTypeSet& {
        return *std::ranges::find(loops.LoopSets(), *AudienceRequestFactory::ParseLoopType(name),
                                  &LoopManager::LoopTypeSet::type);
    };
    switch (data.requestType) {
        case RequestTypeEnum::PlayLoopType: QueueALoopOf(rig, setOf(data.requestParams)); break;
        case RequestTypeEnum::StopLoopType: {
            const LoopManager::LoopTypeSet& set = setOf(data.requestParams);
            rig.Tap(loops.Loops().at(*set.current).data.name + " Button");
            break;
        }
        case RequestTypeEnum::NumLoops:
            for (int started = 0; started < request.Goal(); ++started) {
                const LoopManager::LoopTypeSet& set = *SetsThatWait(loops).at(started % 2);
                QueueALoopOf(rig, set);
                const int queued = *set.next;
                rig.RunUntil([&] { return set.current == queued; }, 3);
            }
            break;
        case RequestTypeEnum::CueLoops:
            for (const LoopManager::LoopTypeSet* set : SetsThatWait(loops)) QueueALoopOf(rig, *set);
            break;
        case RequestTypeEnum::AudioFX:
            rig.Tap("FilterToggle");
            rig.RunUntilShown("FilterBackground");
            rig.Press(rig.ScreenPoint(0.3f, 0.45f));
            rig.MoveTo(rig.ScreenPoint(0.6f, 0.55f), std::stof(data.requestParams) + 0.5f);
            rig.Release();
            rig.Tap(rig.ScreenPoint(0.5f, 0.95f));
            rig.RunUntilHidden("EffectPanel");
            break;
        default: FAIL() << "no such request in endless play";
    }
}

/// A request to play a loop type is taken only while that type plays already, so that another loop of it must replace
/// the audible one; every other request is taken as it comes.
bool AskedForWhatPlays(const LoopManager& loops, const RequestSlot& slot) {
    const AudienceRequestData& data = slot.request->RequestData();
    if (data.requestType != RequestTypeEnum::PlayLoopType) return true;
    const auto type = AudienceRequestFactory::ParseLoopType(data.requestParams);
    const auto set = std::ranges::find(loops.LoopSets(), type, &LoopManager::LoopTypeSet::type);
    return set != loops.LoopSets().end() && set->current.has_value();
}

// Each kind of request that the crowd makes in endless play, met by touch while its time runs, counts on the header
// and pays the points of its card's zone.
TEST(Dj, EveryKindOfEndlessRequestMetByTouchCountsAndPaysOnTheHeader) {
    rig::Rig rig(Register);
    ToAnEndlessGame(rig);
    rig.Tap("Loop Tick Button");  // drums play already when the crowd asks for them
    const GameManager& game = rig.Find<GameManager>();
    const std::vector<RequestSlot>& slots = game.Requests().Slots();
    const LoopManager& loops = rig.Find<LoopManager>();
    constexpr int kEarlyPoints = 300, kLatePoints = 200;  // the sample's two zones, before and after half the time
    std::set<RequestTypeEnum> met;
    // Held, not only their addresses: a request that has gone frees its memory, and the next one may take its place.
    std::set<std::shared_ptr<IAudienceRequest>> tried;
    int counted = 0;
    for (int frame = 0; frame < 60 * 300 && met.size() < 5; ++frame) {
        rig.Step();
        const auto fresh = std::ranges::find_if(slots, [&](const RequestSlot& slot) {
            return slot.state == RequestSlot::State::WAITING && !tried.contains(slot.request) &&
                   !met.contains(slot.request->RequestData().requestType) && AskedForWhatPlays(loops, slot);
        });
        if (fresh == slots.end()) continue;
        const RequestSlot& slot = *fresh;
        const std::shared_ptr<IAudienceRequest> request = slot.request;
        tried.insert(request);
        const std::string asked =
            fmt::format("{} {}", AudienceRequestFactory::NameOf(request->RequestData().requestType),
                        request->RequestData().requestParams);
        const int scoreBefore = game.Score();
        MeetByTouch(rig, *request);
        // Its card goes once its thanks or its red is over, and the header counts it as the thanks end.
        rig.RunUntil([&] { return slot.request != request; }, 15);
        const std::string count = std::to_string(counted + 1);
        for (int wait = 0; wait < 60 * 4 && rig.TextOf("RequestCount") != count; ++wait) rig.Step();
        EXPECT_EQ(rig.TextOf("RequestCount"), count) << "the child met \"" << asked << "\" by touch";
        if (rig.TextOf("RequestCount") != count) continue;
        EXPECT_GE(game.Score() - scoreBefore, kLatePoints) << "\"" << asked << "\" met, and it paid too little";
        met.insert(request->RequestData().requestType);
        ++counted;
    }
    EXPECT_EQ(met.size(), 5u) << "every kind was asked for and met";
    // Every request met paid the points of its card's zone, and the header shows them all once their scores landed.
    rig.RunUntil([&] { return game.ScoreDisplay() == game.Score(); }, 4);
    EXPECT_EQ(rig.TextOf("ScoreText"), std::to_string(game.Score()));
    const int requests = std::stoi(rig.TextOf("RequestCount"));
    EXPECT_GE(game.Score(), kLatePoints * requests) << requests << " requests met";
    EXPECT_LE(game.Score(), kEarlyPoints * requests) << requests << " requests met";
}

TEST(Dj, TheCarouselSwipesToALevelAndATapOnTheMiddlePicturePlaysIt) {
    rig::Rig rig(Register);
    ToTheCarousel(rig);
    EXPECT_TRUE(rig.IsShown("PictureStar2")) << "the first level shows its two stars";
    EXPECT_FALSE(rig.IsShown("PictureStar3"));
    rig::ExpectWholeAndApart(rig,
                             {"Heading", "PictureStar1", "PictureStar2", "PictureStarPlace3", "PictureNew", "Back"});
    rig.Swipe(rig.PositionOf("CentreSlot"), {-300, 0});
    rig.RunFor(0.8f);
    const ImageSelectionUI& strip = rig.Find<ImageSelectionUI>();
    EXPECT_EQ(strip.ImageIndex(), 1) << "a drag to the left pulls in the next picture";
    EXPECT_FALSE(strip.IsTransitioning());
    rig.Screenshot("dj-carousel");
    rig.Tap(rig.PositionOf("CentreSlot"));
    rig.RunUntilShown("TapToStart");
    EXPECT_EQ(rig.TextOf("IntroLevel"), "Big Night") << "straight to the game, without its cutscene";
}

}  // namespace
}  // namespace Dj

namespace Dj {
namespace {

struct GameScreens : testing::TestWithParam<engine::Vec2> {
    GameScreens() { rig.host.landscape = GetParam().x > GetParam().y; }  // The host app says how the phone is held.

    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

/// From the title to the first level, through Play and the performance's levels.
void OpenTheFirstLevel(rig::Rig& rig) {
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.Tap("Performance");
    rig.Tap("Level1");
}

/// The first level's intro card, with the intro and the level's page behind the child.
void ToTheFirstLevel(rig::Rig& rig) {
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true,"m_djAvatarName":"avatar_fox",)"
                                            R"("m_newFlagKeys":["HTP-Loops"],"m_newFlagValues":[false]})");
    OpenTheFirstLevel(rig);
    rig.RunUntilShown("TapToStart");
}

/// The areas on the screen of the shown objects under `parent`.
std::vector<engine::Rect> AreasUnder(rig::Rig& rig, const std::string& parent) {
    std::vector<engine::Rect> areas;
    const engine::Transform& holder = rig.Find(parent).transform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
        engine::SceneObject& child = holder.Child(i).object();
        if (rig::Sight::IsShown(child)) areas.push_back(rig::Sight::AreaOf(child).value_or(engine::Rect{}));
    }
    return areas;
}

/// How many of the areas of `ones` lie on an area of `others`.
int Overlaps(const std::vector<engine::Rect>& ones, const std::vector<engine::Rect>& others) {
    int overlaps = 0;
    for (const engine::Rect& one : ones)
        overlaps += static_cast<int>(
            std::ranges::count_if(others, [&](const engine::Rect& other) { return one.Overlaps(other); }));
    return overlaps;
}

/// Big Night's intro card, with the cutscene before it: its song has one row of loops, where the first level's has two.
/// `moreSaved` adds fields to the save that opens it.
void ToBigNight(rig::Rig& rig, std::string_view moreSaved = "") {
    engine::Files::WriteText(SaveFile(rig),
                             fmt::format(R"({{"m_playerCompletedIntro":true,"m_djAvatarName":"avatar_fox",)"
                                         R"("m_highScoresKeys":["Warm Up"],"m_highScoresValues":[3]{}}})",
                                         moreSaved));
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.Tap("Performance");
    rig.Tap("Level2");
    rig.Tap("Comic1Next");
    rig.Tap("Comic2Next");
    rig.RunUntilShown("TapToStart");
}

/// Over a whole bob of the crowd, which rises and falls once a second, on each of the four stages in turn (they are
/// shown one at a time, and each has its own crowd): how often the effects' card or the music's level dots lay on a
/// face of either row, the loops on a face of the back row, and the dots on a request. Then the back row at the top of
/// the highest bob that the hype gives it, under the loops. The stage that plays is shown again at the end.
void ExpectTheCrowdsClearOfTheEffectsAndTheDots(rig::Rig& rig, const std::string& show) {
    constexpr int kStages = 4, kBobFrames = 60;
    std::vector<engine::Ref<engine::SceneObject>> stages;
    for (int stage = 0; stage < kStages; ++stage) stages.push_back(&rig.Find(fmt::format("Stage{}", stage)));
    const auto playing = std::ranges::find_if(stages, [](const auto& stage) { return stage->activeSelf(); });
    ASSERT_NE(playing, stages.end()) << show;
    for (int shown = 0; shown < kStages; ++shown) {
        for (int stage = 0; stage < kStages; ++stage) stages[stage]->SetActive(stage == shown);
        const std::string name = fmt::format("Stage{}", shown);
        engine::Transform& backRow = rig.Find(name + "CrowdBack").transform();
        float rest = backRow.localPosition().y;
        int onTheFront = 0, onTheBack = 0, loopsOnTheBack = 0, onTheRequests = 0;
        for (int frame = 0; frame < kBobFrames; ++frame) {
            rig.Step();
            const std::vector<engine::Rect> card{rig::Sight::AreaOf(rig.Find("Footer")).value_or(engine::Rect{})};
            const std::vector<engine::Rect> dots = AreasUnder(rig, "LevelBars"), loops = AreasUnder(rig, "LoopPanel1");
            const std::vector<engine::Rect> front = AreasUnder(rig, name + "CrowdFront"),
                                            back = AreasUnder(rig, name + "CrowdBack");
            ASSERT_FALSE(dots.empty() || loops.empty() || front.empty() || back.empty()) << show << ", " << name;
            onTheFront += Overlaps(card, front) + Overlaps(dots, front);
            onTheBack += Overlaps(card, back) + Overlaps(dots, back);
            loopsOnTheBack += Overlaps(loops, back);
            onTheRequests += Overlaps(dots, AreasUnder(rig, "Slots"));
            rest = std::min(rest, backRow.localPosition().y);
        }
        EXPECT_EQ(onTheFront, 0) << show << ", " << name << ": the effects' card or the level dots over the front row";
        EXPECT_EQ(onTheBack, 0) << show << ", " << name << ": the effects' card or the level dots over the back row";
        EXPECT_EQ(loopsOnTheBack, 0) << show << ", " << name << ": a loop over a face of the back row as it bobs";
        EXPECT_EQ(onTheRequests, 0) << show << ", " << name << ": the level dots over the requests";
        const engine::Vec3 bobbing = backRow.localPosition();
        backRow.SetLocalPosition({bobbing.x, rest + HypeFeedback::BackEndFor(HypeFeedback::kHypeMax).y, bobbing.z});
        EXPECT_EQ(Overlaps(AreasUnder(rig, "LoopPanel1"), AreasUnder(rig, name + "CrowdBack")), 0)
            << show << ", " << name << ": a loop over a face of the back row at the top of its highest bob";
        backRow.SetLocalPosition(bobbing);
    }
    for (const auto& stage : stages) stage->SetActive(stage == *playing);
}

/// The highest and the lowest edge of the areas.
float TopOf(const std::vector<engine::Rect>& areas) {
    return std::ranges::max(areas | std::views::transform([](const engine::Rect& area) { return area.yMax(); }));
}
float BottomOf(const std::vector<engine::Rect>& areas) {
    return std::ranges::min(areas | std::views::transform([](const engine::Rect& area) { return area.y; }));
}

/// Held upright, the screen is far taller than the layout: up from the crowd, the effects, the DJ and the loops stand
/// down the screen, with no wide empty band between any two of them, the crowd and the header.
void ExpectTheGameSpreadDownTheScreen(rig::Rig& rig) {
    constexpr float kWidestBand = 0.15f;  ///< Of the screen's height.
    const auto area = [&](const std::string& name) {
        return std::vector{rig::Sight::AreaOf(rig.Find(name)).value_or(engine::Rect{})};
    };
    std::vector<engine::Rect> crowd = AreasUnder(rig, "Stage0CrowdBack"), header = area("Request1");
    std::ranges::copy(AreasUnder(rig, "Stage0CrowdFront"), std::back_inserter(crowd));
    std::ranges::copy(area("BarProgress"), std::back_inserter(header));
    std::vector<engine::Rect> loops;
    for (const char* loop : {"Loop Boom Button", "Loop Tick Button", "Loop Walk Button", "Horn Button"})
        std::ranges::copy(area(loop), std::back_inserter(loops));
    const struct {
        const char* below;
        std::vector<engine::Rect> lower;
        const char* above;
        std::vector<engine::Rect> upper;
    } bands[] = {{"the crowd", crowd, "the effects", area("Footer")},
                 {"the effects", area("Footer"), "the DJ", area("Stage0Avatar")},
                 {"the DJ", area("Stage0Avatar"), "the loops", loops},
                 {"the loops", loops, "the header", header}};
    const float height = engine::Screen::Size().y;
    for (const auto& band : bands) {
        EXPECT_LT(BottomOf(band.upper) - TopOf(band.lower), kWidestBand * height)
            << "an empty band between " << band.below << " and " << band.above;
        EXPECT_GT(BottomOf(band.upper), TopOf(band.lower))
            << band.above << " and " << band.below << " are out of order";
    }
}

/// Held sideways, the loops and the DJ stand above the crowd's back row with no wide empty band between them, on a
/// tablet's taller screen as on a phone's.
void ExpectTheStageFillsTheHeight(rig::Rig& rig) {
    constexpr float kWidestBand = 0.15f;  ///< Of the screen's height.
    std::vector<engine::Rect> stage;
    for (const char* part : {"Loop Boom Button", "Loop Tick Button", "Loop Walk Button", "Horn Button", "Stage0Avatar"})
        stage.push_back(rig::Sight::AreaOf(rig.Find(part)).value_or(engine::Rect{}));
    const float band = BottomOf(stage) - TopOf(AreasUnder(rig, "Stage0CrowdBack"));
    EXPECT_LT(band, kWidestBand * engine::Screen::Size().y)
        << "an empty band of " << band << " pixels between the loops and the DJ, and the crowd";
}

TEST_P(GameScreens, TheHudLoopsAndEffectsLieWholeAndApart) {
    ToTheFirstLevel(rig);
    // The intro card holds time, and with it the beat counter at the height of its swell.
    rig::ExpectWholeAndApart(rig, {"TimeText", "BeatCounter", "Beat0", "Beat3", "BarProgress", "ScoreCaption",
                                   "ScoreText", "RequestCaption", "RequestCount", "PauseButton"});
    rig.Tap("IntroCard");
    rig.RunFor(1.5f);
    rig.Screenshot(fmt::format("dj-game-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(
        rig, {"TimeText", "BeatCounter", "ScoreCaption", "ScoreText", "RequestCaption", "RequestCount", "PauseButton",
              "Request1", "Loop Boom Button", "Loop Tick Button", "Loop Walk Button", "Horn Button", "FilterToggle",
              "LooperToggle", "ScratchToggle", "Stage0Avatar"});
    // The crowd shows whole round the effects' card, and the music's level dots stand clear of both.
    ExpectTheCrowdsClearOfTheEffectsAndTheDots(rig, "Warm Up");
    // Held upright the header grows with the rest, to a finger's size, and the crowd's faces with it.
    const engine::Vec2 screen = GetParam();
    if (screen.y < screen.x) ExpectTheStageFillsTheHeight(rig);
    if (screen.y > screen.x) {
        ExpectTheGameSpreadDownTheScreen(rig);
        EXPECT_GT(rig::InkedArea(rig.Find("PauseButton")).height, 0.08f * screen.x) << "the pause button";
        EXPECT_GT(rig::InkedArea(rig.Find("Request1")).height, 0.12f * screen.x) << "a request's card";
        for (const char* face : {"Stage0CrowdFront0", "Stage0CrowdBack0"})
            EXPECT_GT(rig::InkedArea(rig.Find(face)).height, 0.045f * screen.x) << "a face of the crowd";
    }
    // The first level asks for one thing at a time; the endless crowd fills the second slot too.
    rig.Find("Request2").SetActive(true);
    rig::ExpectWholeAndApart(rig, {"BeatCounter", "Request1", "Request2", "ScoreCaption", "ScoreText", "RequestCaption",
                                   "RequestCount", "PauseButton"});

    // Big Night's song has one row of loops, so the loops end higher: the effects and the crowds stay as they were.
    rig.Exit();
    ToBigNight(rig);
    rig.Tap("IntroCard");
    rig.RunFor(1.5f);
    rig.Screenshot(fmt::format("dj-big-night-{}x{}", GetParam().x, GetParam().y));
    // Its one row of loops left the stage plain between them and the DJ, a fifth of an upright tablet.
    rig::ExpectNoTallBareBand(rig.Pixels(), "Big Night's show");
    rig::ExpectWholeAndApart(
        rig, {"TimeText", "BeatCounter", "ScoreText", "RequestCount", "PauseButton", "Request1", "Loop Tick Button",
              "Loop Hop Button", "Horn Button", "FilterToggle", "LooperToggle", "ScratchToggle", "Stage3Avatar"});
    ExpectTheCrowdsClearOfTheEffectsAndTheDots(rig, "Big Night");
}

// The loops' pictures and the request card's face and picture are drawn from pictures no smaller than they show: the
// emoji font's glyphs, grown with the loops on a tablet and held upright, showed soft.
TEST_P(GameScreens, TheLoopsAndTheRequestsPicturesAreDrawnSharp) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1");
    for (const std::string loop : {"Loop Boom Button", "Loop Walk Button", "Horn Button"}) {
        rig::ExpectDrawnSharp(rig.Find(loop + "/LoopIcon"), loop + "'s picture", 1);
        rig::ExpectCrispOutline(rig.Find(loop + "/LoopIcon"), loop + "'s picture");
    }
    for (const auto& [part, name] :
         {std::pair{"Request1Face", "the request's face"}, std::pair{"Request1Play", "the request's loop"}}) {
        rig::ExpectDrawnSharp(rig.Find(part), name, 1);
        rig::ExpectCrispOutline(rig.Find(part), name);
    }
}

// Each face of the endless crowd's requests, and the loops under a finger that a count of loops shows, is drawn from a
// picture no smaller than the card shows it: the emoji font's glyphs showed soft on the card, grown on a tablet.
TEST_P(GameScreens, TheEndlessRequestsCardsAreDrawnSharp) {
    ToAnEndlessGame(rig);
    const std::vector<RequestSlot>& slots = rig.Find<GameManager>().Requests().Slots();
    std::set<std::string> seen;
    constexpr std::size_t kFacesAndTheGoal = 5;
    const auto expectSharp = [&](engine::SceneObject& part) {
        const engine::Ref<engine::Sprite> picture = part.GetComponent<engine::Image>()->activeSprite();
        if (!picture || !rig::Sight::IsShown(part) || !seen.insert(picture->name()).second) return;
        rig::ExpectDrawnSharp(part, picture->name(), 1);
        rig::ExpectCrispOutline(part, picture->name());
    };
    const bool enough = rig.TryRunUntil(
        [&] {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].Busy()) continue;
                expectSharp(rig.Find(fmt::format("Request{}Face", i + 1)));
                expectSharp(rig.Find(fmt::format("Request{}GoalPicture", i + 1)));
            }
            return seen.size() >= kFacesAndTheGoal && seen.contains("icon_tap_loops");
        },
        240);
    EXPECT_TRUE(enough) << "the crowd's cards showed " << seen.size() << " pictures";
}

// The music's level dots leap with the loudness of the mix: with the drums, the bass and the horn playing they keep
// on the screen, clear of the request cards, the loops, the DJ and the crowd.
TEST_P(GameScreens, TheLevelDotsKeepClearOfTheRequestsAndTheLoopsWhileTheMusicPlays) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1");
    rig.Tap("Loop Boom Button");
    rig.Tap("Loop Walk Button");
    rig.RunFor(2.5f);  // both are heard from the next bar
    std::vector<engine::Rect> dots;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        if (frame % 30 == 0) rig.Tap("Horn Button");
        rig.Step();
        std::ranges::copy(AreasUnder(rig, "LevelBars"), std::back_inserter(dots));
    }
    ASSERT_GT(TopOf(dots) - BottomOf(dots), 20.0f) << "the dots hardly moved: is the music heard?";
    std::vector<engine::Rect> loops;
    for (const char* loop : {"Loop Boom Button", "Loop Tick Button", "Loop Walk Button", "Horn Button"})
        loops.push_back(rig::Sight::AreaOf(rig.Find(loop)).value_or(engine::Rect{}));
    for (const char* card : {"Request1", "Request2"}) rig.Find(card).SetActive(true);
    const std::vector<engine::Rect> cards = AreasUnder(rig, "Slots");
    EXPECT_EQ(Overlaps(dots, cards), 0) << "the dots leap onto the request cards, up to " << TopOf(dots)
                                        << " against the cards' foot at " << BottomOf(cards);
    EXPECT_EQ(Overlaps(dots, loops), 0) << "the dots fall onto the loops, down to " << BottomOf(dots)
                                        << " against the loops' top at " << TopOf(loops);
    EXPECT_EQ(Overlaps(dots, {rig::Sight::AreaOf(rig.Find("Stage0Avatar")).value_or(engine::Rect{})}), 0)
        << "the dots over the DJ";
    EXPECT_EQ(Overlaps(dots, AreasUnder(rig, "Stage0CrowdBack")), 0) << "the dots over the crowd";
    const engine::Vec2 screen = GetParam();
    EXPECT_TRUE(std::ranges::all_of(dots, [&](const engine::Rect& dot) {
        return dot.x >= 0 && dot.y >= 0 && dot.xMax() <= screen.x && dot.yMax() <= screen.y;
    })) << "the dots leave the screen";
}

// The clock swells at each of the last seconds of a countdown, and stays whole on the screen as it does, clear of
// the beat counter beside it however far the counter swells on its beats.
TEST_P(GameScreens, TheClockStaysOnTheScreenAndClearOfTheBeatCounterAsItSwellsInTheLastSeconds) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.RunUntil([&] { return rig.TextOf("TimeText") == "0m 11s"; }, kShowSeconds);
    // The swell is read from the ink's height, since the width changes with the figures shown as well; frames catch
    // the punch short of its height (about 1.45 of the clock at rest), so a third more is taken as swelling.
    engine::Rect widest = rig::InkedArea(rig.Find("TimeText"));
    const float restHeight = widest.height;
    float tallest = restHeight;
    std::vector<engine::Rect> counter;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        rig.Step();
        const engine::Rect clock = rig::InkedArea(rig.Find("TimeText"));
        if (clock.width > widest.width) widest = clock;
        tallest = std::max(tallest, clock.height);
        counter.push_back(rig::InkedArea(rig.Find("BeatCounter")));
    }
    ASSERT_GT(tallest, 1.3f * restHeight) << "the clock never swelled";
    const engine::Vec2 screen = GetParam();
    EXPECT_TRUE(widest.x >= 0 && widest.y >= 0 && widest.xMax() <= screen.x && widest.yMax() <= screen.y)
        << "the swelling clock leaves the screen: " << widest.x << "," << widest.y << " to " << widest.xMax() << ","
        << widest.yMax();
    // Frames catch the punch's quick swings short of their height, so the clock is measured at its largest size.
    constexpr float kPunchHeight = 1 + 1.1f;
    rig.Find("TimeText").transform().SetLocalScale({kPunchHeight, kPunchHeight, 1});
    const engine::Rect largest = rig::InkedArea(rig.Find("TimeText"));
    EXPECT_EQ(Overlaps({largest}, counter), 0)
        << "the swollen clock, " << largest.x << "," << largest.y << " to " << largest.xMax() << "," << largest.yMax()
        << ", runs over the beat counter, whose left edge comes to "
        << std::ranges::min(counter | std::views::transform([](const engine::Rect& area) { return area.x; }));
}

// The beat counter counts the song's beats, to two digits before the song comes round, and swells to twice its size
// on each: at its largest, whatever the two digits, it keeps clear of the header beside it and of both request cards.
TEST_P(GameScreens, ATwoDigitBeatAtItsLargestKeepsClearOfTheHeaderAndTheRequests) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    for (const char* card : {"Request1", "Request2"}) rig.Find(card).SetActive(true);
    std::vector<std::pair<std::string, engine::Rect>> others;
    for (const char* part :
         {"TimeText", "ScoreCaption", "ScoreText", "RequestCaption", "RequestCount", "PauseButton", "Request1",
          "Request2", "SongButton", "Beat3", "BarProgress", "Loop Boom Button", "Loop Tick Button"})
        if (rig.IsShown(part)) others.emplace_back(part, rig::InkedArea(rig.Find(part)));
    engine::Text& counter = rig.Find<engine::Text>("BeatCounter");
    constexpr float kLargest = 2 * 65;  // the counter's size swells from 65 to twice that on a beat
    counter.fontSize = kLargest;
    engine::Rect widest{};
    for (int beat = 10; beat < 100; ++beat) {
        counter.text = std::to_string(beat);
        const engine::Rect area = rig::InkedArea(counter.object());
        if (area.width > widest.width) widest = area;
    }
    const engine::Vec2 screen = GetParam();
    EXPECT_TRUE(widest.x >= 0 && widest.y >= 0 && widest.xMax() <= screen.x && widest.yMax() <= screen.y)
        << "the largest beat leaves the screen";
    for (const auto& [name, other] : others)
        EXPECT_FALSE(widest.Overlaps(other))
            << "the two-digit beat at its largest, " << widest.x << "," << widest.y << " to " << widest.xMax() << ","
            << widest.yMax() << ", touches " << name << " at " << other.x << "," << other.y << " to " << other.xMax()
            << "," << other.yMax();
}

TEST_P(GameScreens, TheFirstTapOnPauseWithAnEffectOnOpensThePauseMenu) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    rig.Tap("PauseButton");
    EXPECT_TRUE(rig.IsShown("PauseMenu"));
    EXPECT_EQ(rig.Find<LoopManager>().Mode(), LoopManager::ControlMode::Loops) << "and the effect is off";
}

/// The share of the pixels in `area` that are within a few steps of `color` on every channel.
float ShareOfColour(const engine::Bitmap& pixels, const engine::Rect& area, engine::Color32 color) {
    constexpr int kNear = 12;
    const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(int{a} - int{b}) <= kNear; };
    int matching = 0, all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x, ++all) {
            const engine::Color32 pixel = pixels.GetPixel(x, y);
            matching += near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b);
        }
    return all == 0 ? 0 : static_cast<float>(matching) / static_cast<float>(all);
}

// Held sideways, the effect panel lies over the first row of loops, and its hint at the panel's top with it: each
// hint stands on a cream plate of its own, so that it reads whatever colour the loops under it are.
TEST_P(GameScreens, AnEffectsHintReadsOnAPlateOverTheLoops) {
    constexpr engine::Color32 kPlate{0xFF, 0xF6, 0xE0, 0xFF};  // the sample's cream
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    const char* hints[] = {"FilterBackground", "LooperBackground", "ScratchBackground"};
    for (const char* hint : hints) {
        for (const char* other : hints) rig.Find(other).SetActive(other == hint);
        const engine::Ref<engine::Text> text = rig.Find(hint).GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(text) << hint;
        const engine::Rect area = rig::InkedArea(text->object());
        EXPECT_GT(ShareOfColour(rig.Pixels(), area, kPlate), 0.5f)
            << hint << " stands on what lies under it, not on a plate of its own";
    }
}

TEST_P(GameScreens, TheTrailFollowsTheFingerFromWhereItWentDownAtTheSpacingOfTheContentInPixels) {
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.Tap("FilterToggle");
    rig.RunUntilShown("FilterBackground");
    const engine::Vec2 down = rig.ScreenPoint(0.3f, 0.45f), to = rig.ScreenPoint(0.6f, 0.55f);
    rig.Press(down);
    rig.MoveTo(to, 0.3f);

    // The sample's canvas lies over the screen, so its world units are pixels.
    const float spacing = rig.Find<EffectPanel>().m_lineIncrement;
    const TrailLine& line = rig.Find<TrailLine>();
    std::vector<engine::Vec2> pixels;
    for (const engine::Vec2 point : line.positions)
        pixels.push_back(line.transform().TransformPoint({point.x, point.y, 0}).xy());
    ASSERT_GT(pixels.size(), 20u);
    EXPECT_LT(engine::Distance(pixels.front(), down), 1.0f) << "the trail starts where the finger went down";
    EXPECT_LT(engine::Distance(pixels.back(), to), 2 * spacing) << "and ends by the finger";
    // The spline's steps are even in its parameter, so along a bend they stretch a little past the spacing.
    float length = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const float step = engine::Distance(pixels[i - 1], pixels[i]);
        ASSERT_LE(step, 1.25f * spacing) << "step " << i;
        length += step;
    }
    const float meanStep = length / static_cast<float>(pixels.size() - 1);
    EXPECT_GT(meanStep, 0.6f * spacing);
    rig.Release();
    rig.RunFor(0.55f);
    EXPECT_TRUE(line.positions.empty()) << "the trail fades half a second after its last point";
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, GameScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, GameScreens, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

using MenuScreens = GameScreens;

/// The object stands in from both sides of the screen by a twentieth of its width, clear of a phone's rounded corners
/// and of the hand that holds it.
void ExpectInFromTheSides(rig::Rig& rig, const std::string& name) {
    constexpr float kShareOfTheWidth = 0.05f;
    const float width = engine::Screen::Size().x;
    const engine::Rect area = rig::InkedArea(rig.Find(name));
    EXPECT_GT(area.x, kShareOfTheWidth * width) << name << " stands against the left side";
    EXPECT_LT(area.xMax(), (1 - kShareOfTheWidth) * width) << name << " stands against the right side";
}

/// The objects stand whole and apart, and in from the screen's top and foot by a fiftieth of its height: a heading
/// against the top edge or a button on the foot reads as cut, and sits under a phone's rounded corners.
void ExpectWholeApartAndClearOfTheEnds(rig::Rig& rig, const std::vector<std::string>& names) {
    rig::ExpectWholeAndApart(rig, names);
    constexpr float kShareOfTheHeight = 1.f / 50;
    const float height = engine::Screen::Size().y, margin = kShareOfTheHeight * height;
    for (const std::string& name : names) {
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        EXPECT_GT(area.y, margin) << name << " stands " << area.y << " pixels from the screen's edge, of " << height;
        EXPECT_LT(area.yMax(), height - margin)
            << name << " stands " << height - area.yMax() << " pixels from the screen's edge, of " << height;
    }
}

/// Of the share of an upright screen's width that a menu's part takes on a phone, what it takes upright on a tablet:
/// there the menus' column shrinks to fit the shorter screen, its parts with it.
float UprightWidthShare(engine::Vec2 screen) {
    constexpr float kPhoneShape = 16.f / 9, kOnATablet = 0.85f;
    return screen.y < kPhoneShape * screen.x ? kOnATablet : 1;
}

// Held upright, the first screen, the title, the main menu and the level select stand their parts in a column over the
// height, where the sideways layout left them small in a band across the middle. Each level shows the places of the
// stars it lacks.
TEST_P(MenuScreens, TheTitleTheMainMenuAndTheLevelSelectSpreadOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    const std::string shape = fmt::format("{}x{}", screen.x, screen.y);
    SaveStoryStars(rig, "[3,2]");
    rig.Launch("dj");
    const std::vector<std::string> first{"StubBall", "StubTitle", "Start"};
    ExpectWholeApartAndClearOfTheEnds(rig, first);
    EXPECT_GT(rig::InkedArea(rig, first).height, 0.5f * screen.y) << "the first screen";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the first screen");
    // The disco ball is the largest picture of the first screen and the title: drawn from a small one, it shows soft.
    rig::ExpectDrawnSharp(rig.Find("StubBall"), "the first screen's disco ball");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    const std::vector<std::string> title{"Ball", "Menu"};
    ExpectWholeApartAndClearOfTheEnds(rig, title);
    EXPECT_GT(rig::InkedArea(rig, title).height, 0.5f * screen.y) << "the title";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
    rig::ExpectDrawnSharp(rig.Find("Ball"), "the title's disco ball");
    rig.Screenshot("dj-title-" + shape);

    rig.Tap("Play");
    rig.RunUntilShown("Performance");
    ExpectWholeApartAndClearOfTheEnds(rig, {"Performance", "Endless", "Freestyle", "Gallery"});
    EXPECT_GT(rig::InkedArea(rig.Find("Menu")).height, 0.3f * screen.y) << "the main menu";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the main menu");
    rig.Screenshot("dj-main-menu-" + shape);

    rig.Tap("Performance");
    rig.RunUntilShown("Level2");
    const std::vector<std::string> levels{"Heading", "Level1", "Level2", "Swipe", "Back"};
    ExpectWholeApartAndClearOfTheEnds(rig, levels);
    EXPECT_GT(rig::InkedArea(rig, levels).height, 0.55f * screen.y) << "the level select";
    if (screen.y > screen.x)
        EXPECT_GT(rig::InkedArea(rig.Find("Level2")).width, 0.3f * UprightWidthShare(screen) * screen.x) << "a level";
    ExpectWholeApartAndClearOfTheEnds(rig, {"Level1Star1", "Level1Star2", "Level1Star3", "Level2Star1", "Level2Star2",
                                            "Level2StarPlace3", "Level2New"});
    for (const char* part : {"Level1", "Level2New"}) ExpectInFromTheSides(rig, part);
    EXPECT_FALSE(rig.IsShown("Level2Star3")) << "Big Night has two stars";
    rig.Screenshot("dj-level-select-" + shape);
    rig.Exit();
}

// Held upright, the stages of Endless and Freestyle stand with their heading and Back over the height: the row,
// bound by the width, left a third of the upright tablet bare between it and Back.
TEST_P(MenuScreens, TheVenueGallerySpreadsOverTheScreen) {
    ToTheStageChoice(rig, "[3,2]");
    rig.RunUntilShown("Venues");
    rig.RunFor(0.5f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"Heading", "Venues", "Back"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the venue gallery");
    rig.Screenshot(fmt::format("dj-venues-{}x{}", GetParam().x, GetParam().y));
    rig.Exit();
}

// Each stage's picture is drawn from a picture no smaller than it shows: grown with the column upright on a tablet,
// the venues' 256-pixel pictures and their emoji showed soft.
TEST_P(MenuScreens, TheStagesPicturesAreDrawnSharp) {
    ToTheStageChoice(rig, "[3,2]");
    rig.RunUntilShown("Venues");
    rig.RunFor(0.5f);
    for (const char* stage : {"Restuarant", "Holi", "GrooveHall"}) rig::ExpectDrawnSharp(rig.Find(stage), stage, 1);
    rig.Exit();
}

// Held upright, each slide of the first run stands its parts in a column over the height, as the menus do.
TEST_P(MenuScreens, TheIntroSlidesSpreadOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    const float spread = screen.y > screen.x ? 0.5f : 0.3f;
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.RunUntilShown("SlideZellaNext");
    rig.RunFor(0.5f);
    const std::vector<std::string> zella{"SlideZellaFace", "SlideZellaLine", "SlideZellaNext"};
    ExpectWholeApartAndClearOfTheEnds(rig, zella);
    EXPECT_GT(rig::InkedArea(rig, zella).height, spread * screen.y) << "the first slide";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the first slide");
    // The faces are the slides' largest pictures: drawn from small ones, they show soft where they grow.
    rig::ExpectDrawnSharp(rig.Find("SlideZellaFace"), "Zella's face");
    rig.Tap("SlideZellaNext");
    // The longest line keeps clear of the screen's sides.
    rig.RunUntilShown("SlideFarloNext");
    rig.RunFor(0.5f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"SlideFarloFace", "SlideFarloLine", "SlideFarloNext"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "Farlo's slide");
    rig::ExpectDrawnSharp(rig.Find("SlideFarloFace"), "Farlo's face");
    constexpr float kMargin = 0.03f;
    const engine::Rect farlo = rig::InkedArea(rig.Find("SlideFarloLine"));
    EXPECT_GT(farlo.x, kMargin * screen.x) << "Farlo's line";
    EXPECT_LT(farlo.xMax(), (1 - kMargin) * screen.x) << "Farlo's line";
    rig.Screenshot(fmt::format("dj-intro-farlo-{}x{}", screen.x, screen.y));
    rig.Tap("SlideFarloNext");
    rig.RunUntilShown("NextLeft");
    rig.RunFor(0.5f);
    const std::vector<std::string> name{"SlideNameLine", "DJPrefix",  "LeftWord",    "RightWord",
                                        "NextLeft",      "NextRight", "NameConfirm", "SlideNameNext"};
    ExpectWholeApartAndClearOfTheEnds(rig, name);
    EXPECT_GT(rig::InkedArea(rig, name).height, spread * screen.y) << "the name slide";
    rig.Screenshot(fmt::format("dj-intro-name-{}x{}", screen.x, screen.y));
    rig.Tap("SlideNameNext");
    rig.RunUntilShown("SlideAvatarNext");
    rig.RunFor(0.5f);
    const std::vector<std::string> look{"SlideAvatarLine", "AvatarRow", "ChosenAvatar", "SlideAvatarNext"};
    ExpectWholeApartAndClearOfTheEnds(rig, look);
    EXPECT_GT(rig::InkedArea(rig, look).height, spread * screen.y) << "the look slide";
    // The chosen look shows as large as the one it stood for.
    const float unchosen = rig::InkedArea(rig.Find("ChosenAvatar")).height;
    rig::ExpectDrawnSharp(rig.Find("ChosenAvatar"), "the look not yet chosen", 1);
    rig::ExpectCrispOutline(rig.Find("ChosenAvatar"), "the look not yet chosen");
    rig.Tap("Avatar avatar_fox");
    rig.RunFor(1);
    EXPECT_GT(rig::InkedArea(rig.Find("ChosenAvatar")).height, 0.8f * unchosen) << "the chosen look";
    // The looks are the slide's largest pictures, drawn from pictures no smaller than they show, with crisp outlines:
    // the emoji font's glyphs showed soft, enlarged on a tablet held upright.
    for (const auto& [look, name] :
         {std::pair{"Avatar avatar_fox", "the fox look"}, std::pair{"Avatar avatar_cat", "the cat look"},
          std::pair{"ChosenAvatar", "the chosen look"}}) {
        rig::ExpectDrawnSharp(rig.Find(look), name, 1);
        rig::ExpectCrispOutline(rig.Find(look), name);
    }
    rig.Screenshot(fmt::format("dj-intro-look-{}x{}", screen.x, screen.y));
    rig.Tap("SlideAvatarNext");
    rig.RunUntilShown("SlideAllSetNext");
    rig.RunFor(0.5f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"SlideAllSetFace", "SlideAllSetLine", "SlideAllSetNext"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the last slide");
    rig.Screenshot(fmt::format("dj-intro-all-set-{}x{}", screen.x, screen.y));
}

// Held upright, the stage choice stands its heading, its stages and Back in a column, each stage grown to the width
// and the outer ones clear of the screen's sides: a row of the three across the middle left a fifth of the screen bare
// above it and below it.
TEST_P(MenuScreens, TheStageChoiceSpreadsOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    ToTheStageChoice(rig, "[3,2]");
    rig.RunUntilShown("Holi");
    rig.RunFor(0.5f);
    const std::vector<std::string> stages{"Heading", "Restuarant", "Holi", "GrooveHall", "Back"};
    ExpectWholeApartAndClearOfTheEnds(rig, stages);
    EXPECT_GT(rig::InkedArea(rig, stages).height, 0.55f * screen.y) << "the stage choice";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the stage choice");
    if (screen.y > screen.x) {
        EXPECT_GT(rig::InkedArea(rig.Find("Holi")).width, 0.25f * UprightWidthShare(screen) * screen.x) << "a stage";
        const engine::Rect first = rig::InkedArea(rig.Find("Restuarant")), second = rig::InkedArea(rig.Find("Holi"));
        EXPECT_GT(first.y, second.yMax()) << "upright the stages stand in a row, not one above another";
    }
    for (const char* side : {"Restuarant", "GrooveHall"}) ExpectInFromTheSides(rig, side);
    rig.Screenshot(fmt::format("dj-stages-{}x{}", screen.x, screen.y));
    rig.Exit();
}

// A stage that the story has not opened yet shows greyed whole: faded, the backdrop's notes showed through it and
// blurred its name.
TEST_P(MenuScreens, ALockedStageHidesTheNotesBehindIt) {
    ToTheStageChoice(rig, "[1,1]");
    rig.RunUntilShown("Holi");
    rig.RunFor(0.5f);
    ASSERT_FALSE(rig.Find<engine::Button>("Restuarant").interactable()) << "the Diner is open on this save";
    constexpr float kInset = 4;  // pixels, clear of the card's edge
    const engine::Rect card = rig::InkedArea(rig.Find("Restuarant"));
    const engine::Rect inside{card.x + kInset, card.y + kInset, card.width - 2 * kInset, card.height - 2 * kInset};
    EXPECT_EQ(rig::PixelsShownWithin(rig, rig.Find("Notes"), inside), 0) << "the notes show through the locked Diner";
    rig.Exit();
}

/// Saves jams of Warm Up, `seconds` long, one recorded at each of the `times`, and the save of a child who played them.
void SaveJams(rig::Rig& rig, const std::vector<std::string>& times, float seconds) {
    // The first level's page was seen when the jams were played.
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true,"m_newFlagKeys":["HTP-Loops"],)"
                                            R"("m_newFlagValues":[false]})");
    const std::filesystem::path sessions = std::filesystem::path(rig.dataFolder()) / "vlmo_dronkle/sessions";
    std::filesystem::create_directories(sessions);
    for (const std::string& time : times)
        engine::Files::WriteText((sessions / fmt::format("session_Warm Up_2026-12-30_{}.json", time)).string(),
                                 fmt::format(R"({{"m_levelName":"Warm Up","m_recordDate":"2026-12-30",)"
                                             R"("m_recordTime":"{}","m_endTimeSeconds":{}}})",
                                             time, seconds));
}

// Held upright, the gallery stands its jams in a column grown to the width, and a jam's panel grows with it.
TEST_P(MenuScreens, TheGalleryAndAJamsPanelSpreadOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    constexpr float kJamSeconds = 12;
    SaveJams(rig, {"10:00", "10:05"}, kJamSeconds);
    OpenTheGalleryOfTwoJams(rig);
    const std::vector<std::string> gallery{"Heading", "Session 1", "Session 2", "Back"};
    ExpectWholeApartAndClearOfTheEnds(rig, gallery);
    EXPECT_GT(rig::InkedArea(rig, gallery).height, 0.55f * screen.y) << "the gallery";
    rig::ExpectNoTallBareBand(rig.Pixels(), "the gallery of two jams");
    if (screen.y > screen.x)
        EXPECT_GT(rig::InkedArea(rig.Find("Session 1")).width, 0.4f * UprightWidthShare(screen) * screen.x) << "a jam";
    rig.Screenshot(fmt::format("dj-gallery-{}x{}", screen.x, screen.y));

    rig.Tap("Session 1");
    rig.RunUntilShown("PlaySession");
    ExpectWholeApartAndClearOfTheEnds(
        rig, {"SessionLevel", "SessionDate", "SessionTime", "PlaySession", "DeleteSession", "CloseSession"});
    EXPECT_GT(rig::InkedArea(rig.Find("SessionPanel/Panel")).height, 0.3f * screen.y) << "a jam's panel";
    rig.Screenshot(fmt::format("dj-gallery-panel-{}x{}", screen.x, screen.y));

    // The replay's card names its level alone, with no empty band where a story's goal would stand.
    rig.Tap("PlaySession");
    rig.RunUntilShown("TapToStart");
    rig.RunFor(0.2f);
    const engine::Rect level = rig::InkedArea(rig.Find("IntroLevel")), start = rig::InkedArea(rig.Find("TapToStart"));
    const float band = std::max(level.y, start.y) - std::min(level.yMax(), start.yMax());
    EXPECT_LT(band, 2 * level.height) << "the replay's card leaves " << band << " pixels empty between " << level.height
                                      << " pixels high \"Warm Up\" and \"Tap to start\"";
    rig.Screenshot(fmt::format("dj-replay-card-{}x{}", screen.x, screen.y));

    // The replay's banner stands whole, and held upright it grows with the rest where the loops would stand.
    rig.Tap("IntroCard");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"ReplayBanner", "Stage0Avatar", "TimeText", "PauseButton"});
    if (screen.y > screen.x) EXPECT_GT(rig::InkedArea(rig.Find("ReplayBanner")).width, 0.5f * screen.x) << "the banner";
    rig.Screenshot(fmt::format("dj-replay-{}x{}", screen.x, screen.y));
    // With the loops out of sight, the stage still fills the screen between the header and the crowd.
    rig::ExpectNoTallBareBand(rig.Pixels(), "the replay");

    // At the replay's end the banner leaves with the clock, and shows neither round nor over the end card.
    rig.RunUntilShown("Replay", kJamSeconds + 5);
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ReplayBanner")) << "the banner says the jam replays at its end";
    ExpectWholeApartAndClearOfTheEnds(rig, {"Results/Panel/Title", "Exit", "Replay"});
    rig.Screenshot(fmt::format("dj-replay-over-{}x{}", screen.x, screen.y));
    rig.Exit();
}

// A child who saves a jam after each show soon has more than stand between the heading and Back: they stood over the
// heading and behind Back, the oldest off the screen. The jams scroll between the two, and the oldest, dragged into
// sight, opens.
TEST_P(MenuScreens, AGalleryOfManyJamsScrollsBetweenItsHeadingAndBack) {
    constexpr int kJams = 9;
    std::vector<std::string> times;
    for (int jam = 0; jam < kJams; ++jam) times.push_back(fmt::format("10:0{}", jam));
    SaveJams(rig, times, 12);
    const std::string oldest = fmt::format("Session {}", kJams);
    OpenTheGallery(rig, "Session 1");
    rig.RunFor(0.3f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"Heading", "Session 1", "Session 2", "Back"});
    const engine::Vec2 from = rig.PositionOf("Session 2"), to = rig.PositionOf("Heading");
    for (int drag = 0; drag < 3; ++drag) rig.Drag(from, to);
    rig.RunFor(0.5f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"Heading", oldest, "Back"});
    rig.Screenshot(fmt::format("dj-gallery-many-{}x{}", GetParam().x, GetParam().y));
    rig.Tap(oldest);
    rig.RunUntilShown("PlaySession");
    EXPECT_EQ(rig.TextOf("SessionLevel"), "Warm Up");
    rig.Exit();
}

// Held upright, the carousel's picture grows to the width between its heading and Back, and still swipes and plays.
TEST_P(MenuScreens, TheCarouselSpreadsOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    ToTheCarousel(rig);
    rig.RunFor(0.5f);
    const std::vector<std::string> carousel{"Heading", "PictureName", "PictureStar1", "PictureStarPlace3", "Back"};
    ExpectWholeApartAndClearOfTheEnds(rig, carousel);
    EXPECT_GT(rig::InkedArea(rig, carousel).height, 0.55f * screen.y) << "the carousel";
    if (screen.y > screen.x)
        EXPECT_GT(rig::InkedArea(rig.Find("CentreSlot")).width, 0.5f * UprightWidthShare(screen) * screen.x)
            << "the picture";
    rig.Screenshot(fmt::format("dj-carousel-{}x{}", screen.x, screen.y));
    // The level's picture is the carousel's largest part: drawn from a small one, it would show soft.
    rig::ExpectDrawnSharp(rig.Find("Picture Warm Up/PictureImage"), "the first level's picture");
    rig.Swipe(rig.PositionOf("CentreSlot"), {-0.3f * screen.x, 0});
    rig.RunFor(0.8f);
    EXPECT_EQ(rig.Find<ImageSelectionUI>().ImageIndex(), 1) << "a drag to the left pulls in the next picture";
    // The picture pulled in stands in the middle slot.
    const engine::Rect slot = rig::Sight::AreaOf(rig.Find("CentreSlot")).value_or(engine::Rect{});
    const engine::Rect pulledIn = rig::Sight::AreaOf(rig.Find("Picture Big Night")).value_or(engine::Rect{});
    EXPECT_NEAR(pulledIn.center().x, slot.center().x, 0.05f * slot.width) << "Big Night's picture beside the slot";
    rig.Screenshot(fmt::format("dj-carousel-next-{}x{}", screen.x, screen.y));
    rig.Tap(rig.PositionOf("CentreSlot"));
    rig.RunUntilShown("TapToStart");
    EXPECT_EQ(rig.TextOf("IntroLevel"), "Big Night");
}

/// The badge's picture is no smaller than it shows, and its outline is its own, not a small picture's grown soft.
void ExpectBadgeDrawnSharp(rig::Rig& rig, const std::string& badge) {
    rig::ExpectDrawnSharp(rig.Find(badge), badge, 1);
    rig::ExpectCrispOutline(rig.Find(badge), badge);
}

// The stars and the "new" badges of the level select, and the carousel's lock, are drawn from pictures no smaller
// than they show: the emoji font's glyphs, grown with the carousel's picture upright and on a tablet, showed soft.
TEST_P(MenuScreens, TheLevelsBadgesAreDrawnSharp) {
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true})");
    rig.Launch("dj");
    rig.Tap("Start");
    rig.RunUntilShown("Play");
    rig.Tap("Play");
    rig.Tap("Performance");
    rig.RunUntilShown("Level1New");
    for (const char* badge : {"Level1New", "Level1StarPlace1"}) ExpectBadgeDrawnSharp(rig, badge);
    rig.Tap("Swipe");
    rig.RunUntilShown("Picture Warm Up");
    rig.RunFor(0.5f);
    for (const char* badge : {"Picture Warm Up/PictureNew", "Picture Warm Up/PictureStarPlace1"})
        ExpectBadgeDrawnSharp(rig, badge);
    rig.Swipe(rig.PositionOf("CentreSlot"), {-0.3f * GetParam().x, 0});
    rig.RunFor(0.8f);
    ExpectBadgeDrawnSharp(rig, "Picture Big Night/PictureLock");
    rig.Exit();
}

// A level's first lesson comes up over its intro card: each slide covers the card whole, which showed cut above and
// below it, and once the lesson is read the card stands whole.
TEST_P(MenuScreens, TheFirstLessonCoversTheIntroCardBehindIt) {
    engine::Files::WriteText(SaveFile(rig), R"({"m_playerCompletedIntro":true,"m_djAvatarName":"avatar_fox"})");
    OpenTheFirstLevel(rig);
    for (const char* slide : {"HowToLoops1", "HowToLoops2"}) {
        rig.RunUntilShown(std::string(slide) + "Next");
        const engine::Rect card = rig::InkedArea(rig.Find("IntroCardPanel")), lesson = rig::InkedArea(rig.Find(slide));
        EXPECT_TRUE(lesson.Contains(card.min()) && lesson.Contains(card.max()))
            << "the intro card, " << card.width << " by " << card.height << " pixels, shows round " << slide << ", "
            << lesson.width << " by " << lesson.height;
        rig.Screenshot(fmt::format("dj-lesson-over-the-card-{}x{}", GetParam().x, GetParam().y));
        rig.Tap(std::string(slide) + "Next");
    }
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("HowToPlay")) << "the lesson stays after its last slide";
    ExpectWholeApartAndClearOfTheEnds(rig, {"IntroLevel", "GoalCaption", "GoalText", "TapToStart"});
}

// Held upright, the cutscene and the game's dialogs grow to the width, where the sideways fit left them in a band.
TEST_P(MenuScreens, TheCutsceneAndTheGamesDialogsSpreadOverTheScreen) {
    const engine::Vec2 screen = GetParam();
    const bool upright = screen.y > screen.x;
    // The card grows to the width, and its parts stay whole and apart on it.
    const auto spreads = [&](const std::string& card, const std::vector<std::string>& parts, const std::string& what) {
        ExpectWholeApartAndClearOfTheEnds(rig, parts);
        if (upright) EXPECT_GT(rig::InkedArea(rig.Find(card)).width, 0.6f * screen.x) << what;
        rig.Screenshot(fmt::format("dj-{}-{}x{}", what, screen.x, screen.y));
    };
    ToTheFirstLevel(rig);
    spreads("IntroCardPanel", {"IntroLevel", "GoalCaption", "GoalText", "TapToStart"}, "intro-card");
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1");
    rig.Tap("Loop Boom Button");
    rig.RunUntilShown("CloseUnlocks", kShowSeconds);
    spreads("UnlockPanel/Panel", {"UnlockSongs", "UnlockVenues", "CloseUnlocks"}, "unlocks");
    ExpectInFromTheSides(rig, "UnlockPanel/Panel");
    // The unlocks come up over the results: their card covers the results' card, whose heading and Save jam showed
    // round it.
    const engine::Rect unlocks = rig::InkedArea(rig.Find("UnlockPanel/Panel")),
                       results = rig::InkedArea(rig.Find("Results/Panel"));
    EXPECT_TRUE(unlocks.Contains(results.min()) && unlocks.Contains(results.max()))
        << "the results' card, " << results.width << " by " << results.height << " pixels, shows round the unlocks', "
        << unlocks.width << " by " << unlocks.height;
    rig.Tap("CloseUnlocks");
    spreads("Results/Panel",
            {"ResultScoreText", "ResultStarPlace1", "ResultStarPlace3", "Exit", "Replay", "SaveSession"}, "results");
    // The stars and the tick that a saved jam puts on its button are drawn at their size, as the levels' badges are.
    ExpectBadgeDrawnSharp(rig, "ResultStarPlace1");
    rig.Tap("SaveSession");
    rig.RunUntilShown("SaveSessionDone");
    ExpectBadgeDrawnSharp(rig, "SaveSessionDone");

    rig.Tap("Exit");
    rig.RunUntilShown("Level2");
    rig.Tap("Level2");
    rig.RunUntilShown("Comic1Next");
    rig.RunFor(0.5f);
    spreads("Comic1Line", {"Comic1Face", "Comic1Line", "Comic1Next"}, "cutscene");
    rig::ExpectNoTallBareBand(rig.Pixels(), "the cutscene");
    rig::ExpectDrawnSharp(rig.Find("Comic1Face"), "the cutscene's first face");
    if (upright)
        EXPECT_GT(rig::InkedArea(rig, {"Comic1Face", "Comic1Line", "Comic1Next"}).height, 0.5f * screen.y)
            << "the cutscene's column";
    rig.Tap("Comic1Next");
    // The longer line wraps clear of the screen's sides.
    rig.RunUntilShown("Comic2Next");
    rig.RunFor(0.5f);
    ExpectWholeApartAndClearOfTheEnds(rig, {"Comic2Face", "Comic2Line", "Comic2Next"});
    rig::ExpectDrawnSharp(rig.Find("Comic2Face"), "the cutscene's second face");
    const engine::Rect line = rig::InkedArea(rig.Find("Comic2Line"));
    constexpr float kMargin = 0.03f;
    EXPECT_GT(line.x, kMargin * screen.x) << "the cutscene's second line";
    EXPECT_LT(line.xMax(), (1 - kMargin) * screen.x) << "the cutscene's second line";
    rig.Tap("Comic2Next");
    rig.RunUntilShown("TapToStart");
    rig.Tap("IntroCard");
    rig.Tap("PauseButton");
    spreads("PauseMenu/Panel", {"Resume", "SaveFromPause", "HowTo", "Quit"}, "pause");
    rig.Tap("HowTo");
    rig.RunUntilShown("Page Loops");
    spreads("HowToPlayPages/Panel", {"Page Loops", "ClosePages"}, "how-to-play-pages");
    // A child who opened the list by chance goes back to the pause menu without reading a page.
    rig.Tap("ClosePages");
    EXPECT_FALSE(rig.IsShown("HowToPlayPages")) << "the list of pages stays after Back";
    EXPECT_TRUE(rig.IsShown("Resume")) << "the pause menu is gone after the list's Back";
    rig.Tap("HowTo");
    rig.RunUntilShown("Page Loops");
    rig.Tap("Page Loops");
    rig.RunUntilShown("HowToLoops1Next");
    spreads("HowToLoops1", {"HowToLoops1Text", "HowToLoops1Next"}, "how-to-play");
}

INSTANTIATE_TEST_SUITE_P(PhoneUprightAndTablet, MenuScreens,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2400}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}, engine::Vec2{2048, 2732}),
                         rig::SizeName);

/// Whether the label is drawn in the clock's warning red.
bool DrawnRed(rig::Rig& rig, const std::string& label) {
    constexpr int kFewestPixels = 20;
    const engine::Rect area = rig::InkedArea(rig.Find(label));
    const engine::Bitmap shown = rig.Pixels();
    int red = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const engine::Color32 pixel = shown.GetPixel(x, y);
            red += pixel.r > 200 && pixel.g < 80 && pixel.b < 80;
        }
    return red >= kFewestPixels;
}

// The clock turns red at a countdown's last ten seconds. A child reads a clock that is red over most of a show as
// failing, so the first level's show leaves it white for two thirds of its time, through the crowd's request.
TEST(Dj, TheFirstLevelsClockTurnsRedOnlyNearTheShowsEnd) {
    rig::Rig rig(Register);
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    int seconds = 0, red = 0;
    for (; seconds < kShowSeconds; ++seconds) {
        rig.RunFor(1);
        if (!rig.IsShown("TimeText")) break;
        red += DrawnRed(rig, "TimeText");
    }
    ASSERT_GT(red, 0) << "the clock never turned red";
    EXPECT_LE(3 * red, seconds) << "the clock reads red for " << red << " of the show's " << seconds << " seconds";
}

/// How many pixels of the drawn picture within `area` show the orange of the results' Exit, shaded or not.
int OrangePixels(rig::Rig& rig, const engine::Rect& area) {
    const engine::Bitmap shown = rig.Pixels();
    int orange = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const engine::Color32 pixel = shown.GetPixel(x, y);
            orange += pixel.r > 60 && pixel.r > 1.3f * pixel.g && pixel.g > 1.5f * pixel.b;
        }
    return orange;
}

// The banner that opens the Endless mode comes over the results: its words stand on a card of their own, where no
// button of the results shows through them.
TEST(Dj, TheEndlessBannerStandsOnACardOverTheResults) {
    rig::Rig rig(Register);
    ToBigNight(rig, R"(,"m_newFlagKeys":["HTP-Loops"],"m_newFlagValues":[false])");
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1");
    rig.Tap("Loop Tick Button");
    rig.RunUntilShown("EndGameTap", kShowSeconds);
    rig.RunFor(0.5f);
    rig.Screenshot("dj-endless-open");
    for (const char* words : {"EndGameText", "EndGameTap"})
        EXPECT_EQ(OrangePixels(rig, rig::InkedArea(rig.Find(words))), 0)
            << "the results' Exit shows through \"" << rig.TextOf(words) << "\"";
    rig.Tap(rig.ScreenPoint(0.1f, 0.5f));
    rig.RunUntilHidden("EndGameTap", 1);
    rig.Tap("Exit");
    rig.RunUntilShown("Level2");
}

// A request to stop a loop names its loop with the same picture as a request to play it: its card marks it apart, or
// a child asked to stop the drums that play would read it as asked for them.
TEST(Dj, ARequestToStopALoopLooksApartFromOneToPlayIt) {
    rig::Rig rig(Register);
    ToTheFirstLevel(rig);
    rig.Tap("IntroCard");
    rig.RunUntilShown("Request1Play");
    rig.RunFor(0.5f);
    const engine::Rect card = rig::InkedArea(rig.Find("Request1"));
    const auto shown = [&](bool stop) {
        rig.Find("Request1Play").SetActive(!stop);
        rig.Find("Request1Stop").SetActive(stop);
        rig.Step();
        return rig.Pixels();
    };
    const engine::Bitmap play = shown(false), stop = shown(true);
    int differing = 0, all = 0;
    for (int y = static_cast<int>(card.y); y < static_cast<int>(card.yMax()); ++y)
        for (int x = static_cast<int>(card.x); x < static_cast<int>(card.xMax()); ++x, ++all)
            differing += !(play.GetPixel(x, y) == stop.GetPixel(x, y));
    EXPECT_GT(differing, all / 20) << "a request to stop the drums shows as one to play them: " << differing << " of "
                                   << all << " pixels of its card differ";
}

// A request to cue a count of loops is met by loops of as many kinds waiting for the bar together; two loops of one
// kind take turns to wait. A child who cannot read its words taps the loops that its card pictures, and so meets it.
TEST(Dj, ACueRequestsCardPicturesLoopsThatMeetIt) {
    rig::Rig rig(Register);
    ToAnEndlessGame(rig);
    const std::vector<RequestSlot>& slots = rig.Find<GameManager>().Requests().Slots();
    const auto waitingCue = [&] {
        return std::ranges::find_if(slots, [](const RequestSlot& slot) {
            return slot.state == RequestSlot::State::WAITING &&
                   slot.request->RequestData().requestType == RequestTypeEnum::CueLoops;
        });
    };
    rig.RunUntil([&] { return waitingCue() != slots.end(); }, 240);
    rig.Screenshot("dj-cue-request");
    const RequestSlot& slot = *waitingCue();
    const std::shared_ptr<IAudienceRequest> request = slot.request;
    const std::string card = fmt::format("Request{}", std::distance(slots.data(), &slot) + 1);
    const engine::Rect picture = rig::Sight::AreaOf(rig.Find(card + "GoalPicture")).value_or(engine::Rect{});
    // A loop is pictured where a fair share of the picture shows its button's own colour.
    constexpr float kPicturedShare = 0.05f;
    const engine::Bitmap shown = rig.Pixels();
    std::string pictured;
    for (const LoopManager::Loop& loop : rig.Find<LoopManager>().Loops()) {
        if (ShareOfColour(shown, picture, engine::Color32::From(loop.data.color)) < kPicturedShare) continue;
        rig.Tap(loop.data.name + " Button");
        pictured += (pictured.empty() ? "" : ", ") + loop.data.name;
    }
    rig.RunFor(0.1f);
    EXPECT_TRUE(slot.request == request && slot.success)
        << "\"" << rig.TextOf(card + "GoalText") << "\" pictures " << pictured << ": tapped, they cue "
        << request->Count() << " kinds of loop of " << request->Goal();
}

// A loop joins at the next bar. A story request's card runs out just after a bar begins, so that a child who answers
// while it still runs, however late, is counted: all but in its last half beat.
TEST(Dj, AStoryRequestAnsweredByTouchWhileItsCardRunsIsMet) {
    for (const float shareOfTheCard : {0.05f, 0.4f, 0.6f, 0.8f, 0.9f}) {
        rig::Rig rig(Register);
        ToTheFirstLevel(rig);
        rig.Tap("IntroCard");
        rig.RunUntilShown("Request1");
        const RequestSlot& card = rig.Find<GameManager>().Requests().Slots().front();
        rig.RunUntil([&] { return card.elapsed >= shareOfTheCard * card.lifetime; });
        ASSERT_EQ(card.state, RequestSlot::State::WAITING) << "the card still runs";
        rig.Tap("Loop Tick Button");
        rig.RunUntilShown("Exit", kShowSeconds);
        EXPECT_EQ(rig.TextOf("RequestCount"), "1")
            << "drums tapped at " << shareOfTheCard << " of the card's time are not counted";
        EXPECT_NE(rig.TextOf("ResultScoreText"), "0 / 300") << shareOfTheCard;
        rig.Exit();
    }
}

}  // namespace
}  // namespace Dj
